#pragma once

#include "framework/C_PesquisaPredicado.h"

// The "5" look-up dialog: operators "Iniciado", "Finalizado", "Contendo", "=", ...; ROWID is
// neither searchable nor shown; an optional initial order; a search with one hit chooses it.
// One shared instance, F_PesquisaGlobal5.
class TF_PesquisaGlobal5 : public TF_PesquisaPredicado
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget *owner = nullptr);

    kv::ui::Button *B_Localiza;
    kv::ui::MenuItem *Localizar1;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = {});
    void B_LocalizaClick() { Pesquisa(); }
};

inline QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
