#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The grid's own texts in another language, read from the localizer file that sits next to the
// host executable. The file is an ini file with one section per language, in the file's order,
// whose keys name the grid's texts:
//
//   [Portuguese]
//   FilterBoxCustomizeButtonCaption=Personalizar...
//   [Spanish]
//   ...
//
// Until a file is loaded and a language chosen the grid keeps its built-in texts.
class TcxLocalizer
{
public:
    // False when the file cannot be read; nothing changes then.
    bool LoadFromFile(const QString &path);
    const QStringList &Languages() const { return m_languages; }
    // Index into Languages(); false (nothing changes) when out of range.
    bool setLanguageIndex(int index);
    int LanguageIndex() const { return m_languageIndex; }

    bool Active() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // The text of the chosen language when active and present, else the built-in one.
    QString text(const QString &key, const QString &builtIn) const;

private:
    QStringList m_languages;
    QList<QHash<QString, QString>> m_texts;
    int m_languageIndex = -1;
    bool m_active = false;
};
