/*
 * Keeps a date only as the text of a masked line edit: SetDate formats into that text, Date parses
 * it back, and leaving the control runs the same parse as its check.
 */
#include "platform/ui/EditData.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"

#include <QStyle>
#include <QStyleOptionFrame>

EditData::EditData(QWidget *parent, const QString &name)
    : kv::ui::Edit(parent, name, kv::ui::kinds::RxDateEdit)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    // However narrow the window, a whole date stays readable.
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QSize texto(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * 2 + 4,
                      fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, this).width());
}

QDate EditData::Date() const
{
    return kv::ui::readTypedDate(text());
}

void EditData::SetDate(const QDate &date)
{
    setText(kv::ui::formatDate(date));
}

// An untouched mask holds only separators, which read as no date, so an empty box can be left;
// 12/0 half typed throws and is refused.
void EditData::DoExit()
{
    try {
        (void)Date();
    } catch (const kv::Error &) {
        kv::ui::Dialogs::error(QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA"));
        kv::Abort();
    }
    kv::ui::Edit::DoExit();
}
