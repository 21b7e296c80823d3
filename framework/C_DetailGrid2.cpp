/*
 * Supplies the insert, save and delete steps the base reaches through its hooks. Grava runs the
 * exit rule itself, because the base's buttons skip it for this generation.
 */
#include "framework/C_DetailGrid2.h"

#include "platform/ui/Dialogs.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget *owner, const QString &name)
    : TF_DetailGridBase(owner, name, Geracao{false})
{
}

void TF_DetailGrid2::Novo()
{
    insereRegistro();
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    gravaTransacao();
}

void TF_DetailGrid2::ExcluiRegistro(kv::db::Query &query)
{
    if (!kv::ui::Dialogs::confirm(QStringLiteral("Deseja excluir registro?")))
        return;
    excluiNaTransacao(query);
}
