#pragma once

#include "framework/C_DetailGrid2.h"
#include "payables/SQLLinhaCusto.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"

class CustoTituloPagar;

// One cost-allocation line of a payable title, on the current row of the allocation's
// Q_Custo_Titulo_Pagar: the amount, the commitment (a ledger account under the unified chart),
// the cost object, a note and the accounting history. The look-ups offer only what the user may
// use; leaving a code validates it. The checks before the row is posted belong to the
// allocation (CustoTituloPagar).
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(CustoTituloPagar &custo, QWidget *owner = nullptr);

    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit2;
    kv::ui::SpeedButton *b_objeto;
    kv::ui::DBText *DBText1;
    kv::ui::Label *Label3;
    kv::ui::DBEdit *DBEdit3;
    kv::ui::SpeedButton *b_empenho;
    kv::ui::DBText *DBText2;
    kv::ui::Label *L_Conta_Contabil;
    kv::ui::DBMemo *DBMemo1;
    kv::ui::Panel *Panelhistorico;
    kv::ui::DBEdit *DBEdit4;
    kv::ui::SpeedButton *btn_historico;
    kv::ui::DBText *DBText4;
    kv::ui::DBText *DBText13;
    kv::ui::DBText *DBText12;

    kv::db::Query Q_ContaContabil { QStringLiteral("Data_Base") };
    int plano_contas_unificado = 0;

    void FormShow();
    void FormClose(kv::ui::CloseAction &action);
    void B_GravaClick();
    void verifica_conta_contabil(const QVariant &codigoEmpenho);
    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void b_objetoClick();
    void b_empenhoClick();
    void btn_historicoClick();

private:
    kv::db::Query &linha() const;
    sql_linha_custo::Valores valores() const;
    bool unificado() const { return plano_contas_unificado == 1; }
    void poeLinhaEmEdicao();
    // The cost-object look-up and check keep to the account's objects when it has several.
    bool soObjetosDaConta() const;
    void mostraConta(const QString &sql);
    QVariant pesquisa(const QString &sql, int resultado, int coluna, int operador);

    CustoTituloPagar &m_custo;
};
