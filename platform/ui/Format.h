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

} // namespace kv::ui
