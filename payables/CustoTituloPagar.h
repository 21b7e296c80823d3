#pragma once

#include "payables/TituloPagarHospedeiro.h"
#include "platform/core/Money.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class GridControl;
class TF_Titulo_Pagar_Detalhe_Custo;

namespace kv::db {
class Database;
}
namespace kv::ui {
class Window;
}

// The cost allocation of a payable title, as the tab "Distribuição Financeira" of the title
// detail window shows it: the lines and their totals, add, modify and delete through the line
// window, the allocation table, the regeneration from the entry invoice, the sum check and the
// checks every line passes before it is posted.
//
// The detail window makes one with Cria, giving the page to fill and what it lends of the title
// (TituloPagarHospedeiro); the controls register with the detail window like its own. The line
// window is created here once and released with this object. The detail window then calls:
// AbreCustos when it shows and after each reload of the title, AjustaPlanoContas at its show,
// GeraCustoTituloPagar on entering the tab, leaving the value edit, after each post of the title
// and before "&Novo", and Verifica_Rateio before "&Novo" and at close.
class CustoTituloPagar : public QObject
{
    Q_OBJECT

public:
    enum Acao { Adicionar = 0, Alterar = 1, Excluir = 2 };

    // The creation point: fills `pagina` (the tab's sheet, inside `janela`) and creates the line
    // window. The object belongs to `janela`.
    static CustoTituloPagar *Cria(
        kv::ui::Window &janela, QWidget *pagina, TituloPagarHospedeiro hospedeiro);
    ~CustoTituloPagar() override;

    kv::db::Query Q_Custo_Titulo_Pagar { QStringLiteral("Data_Base") };
    kv::db::UpdateSQL Upd_Custo_Titulo_Pagar;
    kv::db::DataSource DS_Custo_Titulo_Pagar;
    kv::db::Query Q_Total_Custo { QStringLiteral("Data_Base") };
    kv::db::DataSource DS_Total_Custo;
    kv::db::DataSource DS_Titulo;

    kv::ui::SpeedButton *b_adiciona;
    kv::ui::SpeedButton *b_modifica;
    kv::ui::SpeedButton *b_exclui;
    GridControl *DBGrid2;
    kv::ui::DBText *DBText14;
    kv::ui::DBText *DBText13;
    kv::ui::DBText *DBText12;
    kv::ui::Panel *Panel12;
    kv::ui::Edit *Edit2;
    kv::ui::SpeedButton *SpeedButton4;
    kv::ui::Label *Label44;
    kv::ui::SpeedButton *SpeedButton5;

    QPointer<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;
    // What the sum check does to the installment window when it fails (sets its
    // v_new_sequencial to 0); set by the installment generation.
    std::function<void()> ZeraNovoSequencialParcela;

    // Opens the lines and the totals of a title (show of the detail window, reloads).
    void AbreCustos(qint64 sequencialTitulo);
    void AbreTotal();
    // Show step of the detail window: the allocation table panel and the commitment column's
    // title under the unified chart.
    void AjustaPlanoContas(int planoContasUnificado);

    void VerificaPermissaoDistribuicao(Acao acao);
    void Verifica_Rateio();
    void GeraCustoTituloPagar();
    // Whether GeraCustoTituloPagar would generate the invoice's allocation now: an invoice
    // title without lines or whose value changed, issued since the company allocates invoices.
    bool GeraCustoPendente() const;

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton4Click();
    void Edit2Exit();
    void SpeedButton5Click();

    // Dataset events of Q_Custo_Titulo_Pagar.
    void Q_Custo_Titulo_PagarAfterInsert();
    void Q_Custo_Titulo_PagarBeforeDelete();
    void Q_Custo_Titulo_PagarAfterPost();
    void Q_Custo_Titulo_PagarBeforePost();

    // The title's values as the query holds them.
    qint64 ChaveTitulo() const;
    QVariant CampoTitulo(const QString &campo) const;
    kv::Money ValorTitulo() const;
    bool TituloEditando() const;
    bool TituloInserindo() const;
    bool ValorAlterado() const;

    const TituloPagarHospedeiro &hospedeiro() const { return m_host; }

private:
    CustoTituloPagar(kv::ui::Window &janela, QWidget *pagina, TituloPagarHospedeiro hospedeiro);
    void montaAba(QWidget *pagina);
    void mostraTotais();
    QString mascara() const;
    void poeTituloEmEdicao();
    // The entry-invoice rule of deletions and of new or changed lines: true when the title's
    // allocation must be adjusted on the invoice instead.
    bool bloqueadoPelaNota() const;
    void salvaTituloParaTabela();
    // The entry invoice's allocation regenerated, with the title's value written and saved
    // first when it is being edited; one transaction.
    void geraCustoDaNota(kv::db::Database &db, qint64 chave, const QVariant &nota, const QDate &vencimento,
                         bool &gravou);
    // The fields of the title being edited that differ from the row as read, and putting them
    // back on the row as stored (read again), pending.
    std::vector<std::pair<QString, QVariant>> alteracoesDoTitulo() const;
    void devolveAlteracoes(const std::vector<std::pair<QString, QVariant>> &alterados);

    // Checks before a line is posted (CustoTituloPagar_Verificacao.cpp).
    void verificaPermissaoUsuario(bool unificado, int objetosDaConta);
    void verificaEmpenhoObjeto(bool unificado, int objetosDaConta);
    void verificaObjetoUsuario(bool unificado, int objetosDaConta);
    void verificaGrupoEmpenho();
    void verificaPrazoMinimo();
    void verificaPlanoUnificado();
    void verificaNotaEntrada();
    int objetosDaContaNaJanela() const;

    TituloPagarHospedeiro m_host;
    // How many times the totals were opened: the lines' opening scrolls to their first row,
    // which opens them already.
    int m_aberturasTotal = 0;
    kv::ui::Window &m_janela;
};

// Runs work of the database's rules and commits it (in the caller's transaction when one is
// open); on failure rolls back and raises again.
void ExecutaNaTransacao(kv::db::Database &db, const std::function<void()> &trabalho);

// The refusal of deletions and of new or changed lines of titles whose allocation belongs to
// their entry invoice.
QString MensagemAjusteNota();
// The message the sum check shows, from the two formatted amounts.
QString MensagemRateio(const QString &soma, const QString &valor);
// The sum check's comparison: both amounts formatted with two decimals.
bool RateioConfere(kv::Money soma, kv::Money valor);
