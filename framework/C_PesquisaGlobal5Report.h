#pragma once

#include "framework/C_PesquisaPredicado.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

#include <optional>

// What the caller of the multi-select look-up describes before every Open.
struct TParametrosPesquisa
{
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The fourth shared look-up dialog: as the "5" one, driven by a parameter record, with an
// active/inactive filter and, with multiple selection, ticks kept in memory and a list of the
// ticked values as the result. One shared instance, F_PesquisaGlobal5Report.
class TF_PesquisaGlobal5Report : public TF_PesquisaPredicado
{
    Q_OBJECT

public:
    // Nine data columns, plus the selection column before and the active flag after them.
    static constexpr int ColunasDeDados = 9;

    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    kv::ui::Button *B_Localiza;
    kv::ui::Panel *pnlAtivo;
    kv::ui::CheckBox *chkAtivos;
    kv::ui::CheckBox *chkInativos;
    kv::ui::Panel *pnlMultiplasSelecao;
    kv::ui::Button *b_SelecionarTodos;
    kv::ui::Button *b_DesmarcarTodos;
    kv::ui::Button *b_InverterSelecao;
    kv::grid::GridColumn *grdColunSelecionado = nullptr;
    kv::grid::GridColumn *grdAtivo = nullptr;

    // The chosen value or values as text; none when cancelled or when setting up failed.
    std::optional<QStringList> Open();

    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

private:
    std::optional<QStringList> abreDialogo();
    void montaGrade();
    void marcaTodos(int modo);
    void localiza();
    void duploClique();
    QStringList resultado();
    void reabre();

    kv::db::UpdateSQL m_update;
    Handler m_cliqueAtivos;
    Handler m_cliqueInativos;
    bool m_multipla = false;
};

inline QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
