#pragma once

#include "framework/C_PesquisaPredicado.h"

// The "2" look-up dialog: operators "Contendo", "Iniciado", "Finalizado", "=", ... in that
// order, search button always enabled. One shared instance, F_PesquisaGlobal2.
class TF_PesquisaGlobal2 : public TF_PesquisaPredicado
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget *owner = nullptr);

    kv::ui::Button *B_Pesquisa;
    kv::ui::MenuItem *Localizar1;

    // Column ResultField (1-based) of the chosen row, or null when nothing was chosen.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);
    void B_PesquisaClick() { Pesquisa(); }
};

inline QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
