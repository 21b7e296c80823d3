#pragma once

#include "framework/C_Form5.h"

namespace kv::grid {
class GridColumn;
}

// The query window of the "5" generation: search, details, print and a hidden chart button,
// and ordering of a grid's query by a click on a column title.
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget *owner = nullptr, const QString &name = {});

    kv::ui::SpeedButton *B_Localiza;
    kv::ui::SpeedButton *b_detalhe;
    kv::ui::SpeedButton *b_imprime;
    kv::ui::SpeedButton *b_grafico;

    // Leaves no control active, so that the edit being typed in writes its field before a
    // search; descendants call it first and then search.
    void B_LocalizaClick();
    // Orders the query behind the clicked column's grid by that column, ascending. The query
    // is reopened with its current parameters; a failure leaves it closed with the new text.
    void CliqueTitulo(kv::grid::GridColumn *Column);
};
