#pragma once

#include "platform/lang/LangDispatcher.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

namespace kv::lang {

// A text in the three languages; an empty Spanish or English text means "stays Portuguese".
struct Texts
{
    QString portuguese;
    QString spanish;
    QString english;

    const QString &in(Language language) const;
};

// One translated property of one control of a window: the control's object name (empty for
// the window itself) and the property name as the control declares it (Caption, Hint, ...).
struct TranslatedProperty
{
    QString control;
    QString property;
    Texts texts;
};

// The translation table of one window, applied when the window is created and again whenever
// the dispatcher's language changes. Controls and properties the table does not name keep
// their (Portuguese) texts.
class Translator : public QObject
{
    Q_OBJECT

public:
    // The translator is a child of root; it follows dispatcher (the module's by default).
    explicit Translator(QObject *root, LangDispatcher *dispatcher = nullptr);

    Translator &add(const QString &control, const QString &property, Texts texts);
    Translator &addConstant(const QString &name, Texts texts);

    // Applies the table in the dispatcher's current language. Entries naming a missing
    // control or property are skipped (reported once on stderr: a table out of step with
    // its window is a programming slip, not a user error).
    void apply();
    void apply(Language language);

    // A string constant in the active language; an unknown name gives empty text.
    QString constant(const QString &name) const;
    Language language() const;

private:
    QPointer<QObject> m_root;
    QPointer<LangDispatcher> m_dispatcher;
    std::vector<TranslatedProperty> m_properties;
    QHash<QString, Texts> m_constants;
};

} // namespace kv::lang
