/*
 * Parses the sections into parallel lists of names and key tables, so one index picks both a
 * language and its texts, with the caller's own text as fallback.
 */
#include "shell/TcxLocalizer.h"

#include <QFile>
#include <QStringDecoder>

bool TcxLocalizer::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString conteudo = utf8(file.readAll());

    QStringList languages;
    QList<QHash<QString, QString>> texts;
    for (QString linha : conteudo.split(u'\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';') || linha.startsWith(u'#'))
            continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            languages << linha.mid(1, linha.size() - 2).trimmed();
            texts.append(QHash<QString, QString>());
            continue;
        }
        // Splits at the first '=', so "A=b=c" gives key "A" and value "b=c"; a line with an empty
        // key or ahead of the first section is dropped.
        const qsizetype igual = linha.indexOf(u'=');
        if (igual <= 0 || texts.isEmpty())
            continue;
        texts.last().insert(linha.left(igual).trimmed(), linha.mid(igual + 1));
    }
    m_languages = languages;
    m_texts = texts;
    // An earlier index may not fit the new lists, and text() relies on its range, so each load
    // needs a new choice.
    m_languageIndex = -1;
    return true;
}

bool TcxLocalizer::setLanguageIndex(int index)
{
    if (index < 0 || index >= m_languages.size())
        return false;
    m_languageIndex = index;
    return true;
}

QString TcxLocalizer::text(const QString &key, const QString &builtIn) const
{
    if (!m_active || m_languageIndex < 0)
        return builtIn;
    return m_texts.at(m_languageIndex).value(key, builtIn);
}
