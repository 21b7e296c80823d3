#include "dda/EditData.h"

#include "platform/core/Errors.h"

EditData::EditData(QWidget *parent, const QString &name)
    : kv::ui::Edit(parent, name, kv::ui::kinds::RxDateEdit)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate EditData::Date() const
{
    QString digitos = text();
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    if (digitos.isEmpty())
        return {};
    const QDate dia = QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        throw kv::Error(QStringLiteral("'") + text() + QStringLiteral("' não é uma data válida"));
    return dia;
}

void EditData::SetDate(const QDate &date)
{
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}
