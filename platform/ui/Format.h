#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Money.h"

#include <QDate>
#include <QString>

namespace kv::ui {

// The display formats of the module's windows, in pt-BR.
inline const QString MoneyFormat = QStringLiteral("##,###,##0.00");
inline const QString MoneyFormatShort = QStringLiteral(",0.00");

// "1.234,56" for MoneyFormat and MoneyFormatShort alike.
inline QString formatMoney(const kv::Money &value, const QString &pattern = MoneyFormat)
{
    return value.format(pattern);
}

// "dd/mm/yyyy"; empty text for an invalid (empty) date.
inline QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Reads "dd/mm/yyyy"; an invalid QDate for anything else.
inline QDate parseDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A date typed in a masked "dd/mm/yyyy" editor: an invalid QDate (no date) when nothing was
// typed, the date when it is one, an error naming the text otherwise.
inline QDate readTypedDate(const QString &typed)
{
    QString digits = typed;
    digits.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    if (digits.isEmpty())
        return {};
    const QDate date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        throw kv::Error(QStringLiteral("'") + typed + QStringLiteral("' não é uma data válida"));
    return date;
}

// A stored text shown through an input mask ("99.999.999/9999-99;_"): the mask's literals
// between the stored characters, "11111111000111" read as "11.111.111/0001-11". Literals the
// text already holds are taken as they are; a text longer than the mask has places for is shown
// as stored.
inline QString formatMaskText(const QString &mask, const QString &text)
{
    if (mask.isEmpty() || text.isEmpty())
        return text;
    static const QString lugares = QStringLiteral("AaNnXx90DdHhBb#");
    QString corpo = mask;
    // The blank character after the last unescaped ';' is no part of the mask.
    for (qsizetype i = corpo.size() - 1; i >= 0; --i) {
        if (corpo[i] == QLatin1Char(';') && (i == 0 || corpo[i - 1] != QLatin1Char('\\'))) {
            corpo.truncate(i);
            break;
        }
    }
    QString r;
    qsizetype v = 0;
    int caixa = 0; // 1 upper, -1 lower
    for (qsizetype i = 0; i < corpo.size() && v < text.size(); ++i) {
        QChar c = corpo[i];
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!')) {
            caixa = c == QLatin1Char('>') ? 1 : c == QLatin1Char('<') ? -1 : 0;
            continue;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        bool literal = true;
        if (c == QLatin1Char('\\') && i + 1 < corpo.size())
            c = corpo[++i];
        else if (lugares.contains(c))
            literal = false;
        if (literal) {
            r += c;
            if (text[v] == c)
                ++v;
            continue;
        }
        const QChar t = text[v++];
        r += caixa > 0 ? t.toUpper() : caixa < 0 ? t.toLower() : t;
    }
    return v < text.size() ? text : r;
}

} // namespace kv::ui
