/*
 * A masked date field that leaves conversion between its text and QDate to the shared UI format
 * helpers.
 */
#include "dda/EditData.h"

#include "platform/ui/Format.h"

EditData::EditData(QWidget *parent, const QString &name)
    : kv::ui::Edit(parent, name, kv::ui::kinds::RxDateEdit)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate EditData::Date() const
{
    return kv::ui::readTypedDate(text());
}

void EditData::SetDate(const QDate &date)
{
    setText(kv::ui::formatDate(date));
}
