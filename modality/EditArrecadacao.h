#pragma once

#include "platform/ui/DBControls.h"

// The bar-code edit of a collection sub-page ("Contas e Tributos com Código de Barras"), bound
// to the line's CODIGO_BARRA_BOLETO. It takes digits only, and it writes into the line only a
// collection code (RecusaArrecadacao): anything else is refused with its box when the edit is
// left or the line is posted, the line keeps what it held and the text stays in the edit for the
// user to mend. An emptied edit clears the column.
class EditArrecadacao : public kv::ui::DBEdit
{
    Q_OBJECT

public:
    EditArrecadacao(QWidget *parent, const QString &name);

protected:
    void writeField() override;
};
