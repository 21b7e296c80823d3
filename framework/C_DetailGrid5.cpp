/*
 * Supplies the insert, save and delete steps the base reaches through its hooks, and reorders a
 * query by column. Grava does not run the exit rule, so a direct caller must do that first, as the
 * base's buttons do.
 */
#include "framework/C_DetailGrid5.h"

#include "framework/ClausulaSQL.h"
#include "platform/grid/GridView.h"
#include "platform/ui/Dialogs.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner, const QString &name)
    : TF_DetailGridBase(owner, name, Geracao{true})
{
}

void TF_DetailGrid5::Novo()
{
    insereRegistro();
}

void TF_DetailGrid5::Grava()
{
    gravaTransacao();
}

void TF_DetailGrid5::ExcluiRegistro(kv::db::Query &query, bool Pergunta, int Retorno)
{
    // The answer overwrites Retorno, so the caller's value counts only when no question is asked.
    // The Portuguese text can be empty because pergunta uses the translated constant for this
    // generation.
    if (Pergunta)
        Retorno = kv::ui::Dialogs::confirm(pergunta(QStringLiteral("IDS_0"), {})) ? 6 : 7;
    if (Retorno != 6)
        return;
    excluiNaTransacao(query);
}

void TF_DetailGrid5::CliqueTitulo(kv::grid::GridColumn *Column)
{
    kv::ui::BusyCursor ampulheta;
    if (!Column)
        return;
    auto *query = dynamic_cast<kv::db::Query *>(Column->view().dataSet());
    if (!query)
        return;
    const kv::db::Field *field = Column->field();
    query->Close();
    TrocaOrdenacao(query->SQL(), field ? field->FieldName() : Column->fieldName(), true);
    query->Open();
}
