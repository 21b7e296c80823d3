#pragma once

#include "framework/ExpressaoFiltro.h"
#include "framework/ListBox.h"
#include "platform/db/Query.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <vector>

// The criterion editor of the "2" lists: the user composes a condition with field, operator
// and value buttons (or types it), picks order columns, and the dialog test-runs the new text
// before handing it back. The criterion is read by the filter grammar, so every value goes to
// the server as a bound parameter and only the list's columns can be named.
class TF_FiltroGlobal : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_FiltroGlobal(QWidget *owner = nullptr);

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString ResultCommand;
    // The list query's parameters followed by those that carry the criterion's values:
    // value, name and data type of each, to be given to the list query by name.
    int ParametersCount = 0;
    std::vector<ValorLigado> ParametersValues;

    kv::ui::Panel *ToolBar1;
    kv::ui::SpeedButton *B_OK;
    kv::ui::SpeedButton *B_Cancela;
    kv::ui::PageControl *PageControl1;
    kv::ui::TabSheet *TabCriterio;
    kv::ui::TabSheet *TabClassificacao;
    ListBox *ListFieldWhere;
    kv::ui::Memo *MemoWhere;
    kv::ui::Button *B_Limpar;
    kv::ui::Button *B_Restaurar;
    kv::ui::GroupBox *GroupOperadores;
    kv::ui::Button *B_Igual, *B_Diferente, *B_Menor, *B_Maior, *B_MenorIgual, *B_MaiorIgual;
    kv::ui::Button *B_AbreParenteses, *B_FechaParenteses, *B_E, *B_OU;
    kv::ui::Button *B_IniciadoPor, *B_Contendo, *B_FinalizadoPor, *B_Periodo;
    ListBox *ListFieldOrder;
    ListBox *ListFieldOrderSelect;
    kv::ui::Button *B_Adiciona;
    kv::ui::Button *B_Remove;
    kv::ui::CheckBox *ckDesc;

    // The chosen order columns as a comma-separated list, before and after Filtro.
    void SetOrdem(const QString &ordem);
    QString Ordem() const;

    // Returns the new text after OK, or the query's current text after Cancel. With Oculto the
    // dialog is not shown and OK is pressed at once; a refused criterion then ends the caller's
    // action silently (EAbort) after the message.
    QString Filtro(kv::db::Query &MainTable, bool Oculto);

    // The fragments of the operator buttons: empty when nothing is to be appended.
    QString Expressao(const QString &titulo, const QString &operador);
    QString ExpressaoLike(int opcao);

    void B_OKClick();
    void B_CancelaClick();

private:
    bool confirma();
    QString campoSelecionado() const;
    QString formataValor(const QString &campo, const QString &valor, bool &valido) const;
    void acrescenta(const QString &fragmento);
    void adicionaOrdem();
    void removeOrdem();
    void mostraErroFiltro(const QString &detalhe);

    kv::db::Query *MTable = nullptr;
    QString StrWhere;
    QStringList m_campos;
    std::vector<CampoCriterio> m_camposCriterio; // the same fields with what each holds
};
