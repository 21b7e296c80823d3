/*
 * Puts the collection-code check on the write path of a digits-only edit, so a refused code stops
 * before it reaches the bound column.
 */
#include "modality/EditArrecadacao.h"

#include "modality/CodigoBarraArrecadacao.h"
#include "modality/FiltroDigitos.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

EditArrecadacao::EditArrecadacao(QWidget *parent, const QString &name)
    : DBEdit(parent, name)
{
    setValidator(new FiltroDigitos(this));
}

void EditArrecadacao::writeField()
{
    if (!text().isEmpty()) {
        const QString erro = RecusaArrecadacao(text());
        if (!erro.isEmpty()) {
            kv::ui::Dialogs::error(erro);
            // Abort leaves by exception, so the base write below is skipped.
            kv::Abort();
        }
    }
    DBEdit::writeField();
}
