/*
 * Adds four buttons to the toolbar of the single-form window and supplies two actions for query
 * windows: releasing the active control before a search, and reordering a grid's query by a
 * column. A descendant adds its own search and calls the inherited step first.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/grid/GridView.h"
#include "platform/ui/Dialogs.h"

using namespace kv::ui;

TF_Consult_Form5::TF_Consult_Form5(QWidget *owner, const QString &name)
    : TF_Single_Form5(owner, name)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Localiza = BotaoToolBar(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                              QStringLiteral("Localiza um registro"), 65);
    b_detalhe = BotaoToolBar(ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                             QStringLiteral("Exibir detalhes do item selecionado"), 65);
    b_imprime = BotaoToolBar(ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                             QStringLiteral("Imprimir os dados da consulta"), 65);
    b_grafico = BotaoToolBar(ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                             QStringLiteral("Exibir o gráfico da consulta"), 65);
    b_grafico->SetVisible(false);
    // Bound to this class's version, as the method is not virtual; a descendant with its own
    // search must assign OnClick again.
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
}

void TF_Consult_Form5::B_LocalizaClick()
{
    SetActiveControl(nullptr);
}

void TF_Consult_Form5::CliqueTitulo(kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!Column)
        return;
    auto *query = dynamic_cast<kv::db::Query *>(Column->view().dataSet());
    if (!query)
        throw kv::Error(QStringLiteral("A grade não está ligada a uma consulta."));
    // The name as the result gives it: the server compares quoted names exactly.
    const kv::db::Field *field = Column->field();
    // The name is copied before Close, so the reordering does not depend on the field afterwards.
    // A column without a field falls back to its configured name.
    const QString nome = field ? field->FieldName() : Column->fieldName();
    // The ORDER BY is changed while the query is closed, and the new order shows once Open runs it
    // again.
    query->Close();
    TrocaOrdenacao(query->SQL(), nome, true);
    query->Open();
}
