#pragma once

#include "framework/C_DetailGrid2.h"
#include "payables/AbasHistoricoTitulo.h"
#include "payables/AbasOcorrenciaAnexos.h"
#include "payables/ModalidadesTitulo.h"
#include "payables/TituloPagarHospedeiro.h"
#include "platform/core/Money.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QDate>
#include <QPointer>
#include <QHash>
#include <QSet>

#include <functional>

class CustoTituloPagar;
class GridControl;
class TF_GerarParcelasContasPagar;

// The detail window of a payable title: the current record of the list window's query, its
// header and document fields, the origin, the payee, and the pages of the title's sub-records
// and histories. Each showing decides afresh which controls may be used; leaving asks to save
// what changed. The list window creates it with itself and hands it its query and data source.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe(QWidget *owner = nullptr);

    // Fields the callers and the sub-record windows read and set.
    int gerou_parcela = 0;
    QString numero;
    bool aprovacao = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    bool nao_gravou = false;
    // True when the list's own new and change commands open the window.
    bool AtivaOuDesativa = false;
    // The origin "Adiantamento" may be chosen.
    bool AdiantamentoFornecedorDetalhe = false;
    // The workstation's day the net value is computed for (tests fix it).
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

    // Header.
    kv::ui::Panel *Panel1;
    kv::ui::DBEdit *DBEditChave;
    kv::ui::DBEdit *DBEdit20;
    kv::ui::SpeedButton *b_Empresa;
    kv::ui::DBText *DBTextEmpresa;
    kv::ui::DBEdit *DBEdit15;
    kv::ui::SpeedButton *B_Especie;
    kv::ui::DBText *DBTextEspecie;
    kv::ui::DBEdit *DBEdit2;
    kv::ui::SpeedButton *b_Fornecedor;
    kv::ui::DBText *DBTextFornecedor;
    kv::ui::DBText *DBTextCNPJ;
    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit13;
    kv::ui::SpeedButton *B_Local;
    kv::ui::DBText *DBTextLocal;
    kv::ui::DBRadioGroup *RG_Origem;
    kv::ui::Label *Label40;
    kv::ui::DBEdit *DBEdit18;
    kv::ui::SpeedButton *B_Contrato;
    kv::ui::Label *lblDocumento;
    kv::ui::DBEdit *dbdtDocumento;
    kv::ui::SpeedButton *b_Matricula;

    kv::ui::PageControl *PageControl1;
    // "Documento": its fields on a panel that scrolls within the page.
    kv::ui::TabSheet *TabSheet1;
    kv::ui::Panel *pnlDocumento;
    kv::ui::Label *Label6;
    kv::ui::DBDateEdit *DBDateEdit1;
    kv::ui::DBDateEdit *DBDateEdit2;
    kv::ui::DBDateEdit *DBDateEdit3;
    kv::ui::DBDateEdit *DBDateEdit4;
    kv::ui::DBEdit *DBEdit4;
    kv::ui::SpeedButton *b_indice;
    kv::ui::DBText *DBTextIndice;
    kv::ui::Label *Label45;
    kv::ui::DBText *DBText28;
    kv::ui::DBEdit *DBEdit7;
    kv::ui::DBEdit *AdrockDBCalcEdit4;
    kv::ui::DBComboBox *DBComboBox1;
    kv::ui::DBEdit *DBEdit8;
    kv::ui::DBEdit *dbMultaPerc;
    kv::ui::DBEdit *dbMoraPerc;
    kv::ui::DBEdit *DBEdit9;
    kv::ui::DBEdit *DBEdit12;
    kv::ui::DBEdit *DBEdit16;
    kv::ui::DBEdit *DBEdit14;
    kv::ui::DBEdit *DBEdit11;
    kv::ui::DBEdit *DBEdit10;
    kv::ui::SpeedButton *b_Banco;
    kv::ui::DBText *DBTextBanco;
    kv::ui::DBEdit *dbEdtTaxaBoleto;
    kv::ui::DBText *DBTextLiquido;
    kv::ui::Panel *pnlFechamentoCambio;
    kv::ui::DBDateEdit *DBDateEdit5;
    kv::ui::DBEdit *DBEdit3;
    kv::ui::PageControl *pgcObservacao;
    kv::ui::TabSheet *tbsObservacao;
    kv::ui::TabSheet *tbsObservacaoPagEletronico;
    kv::ui::DBMemo *edmObservacao;
    kv::ui::DBMemo *edmObservacaoPagEletronico;
    // "Distribuição Financeira": the allocation builds its controls on the page; the rules reach
    // its buttons and table panel through these pointers.
    kv::ui::TabSheet *TabSheet2;
    CustoTituloPagar *Custo = nullptr;
    kv::ui::Panel *Panel12 = nullptr;
    kv::ui::SpeedButton *b_adiciona = nullptr;
    kv::ui::SpeedButton *b_modifica = nullptr;
    kv::ui::SpeedButton *b_exclui = nullptr;
    // "Favorecido".
    kv::ui::TabSheet *tbFavorecido;
    kv::ui::DBEdit *edtFavorecido;
    kv::ui::SpeedButton *btnFavorecido;
    kv::ui::DBText *txtFavorecido;
    kv::ui::Label *lblCNPJ;
    kv::ui::DBText *txtCNPJ;
    kv::ui::DBText *txtBanco;
    kv::ui::DBText *txtAgencia;
    kv::ui::DBText *txtConta;
    // "Modalidade Pagamento": the modality lines tab builds its controls on the page and creates
    // the modality window; the rules reach its buttons through these pointers.
    kv::ui::TabSheet *TabSheet4;
    ModalidadesTitulo *Modalidades = nullptr;
    kv::ui::SpeedButton *SpeedButton2 = nullptr;
    kv::ui::SpeedButton *SpeedButton3 = nullptr;
    // "Histórico Pagamento", "Nota Entrada" / "Compensação", "Conversão" and "Títulos de
    // Adiantamento": tabs built on their pages, with the day's quotation.
    kv::ui::TabSheet *TabSheet3;
    AbasHistoricoTitulo Historico;
    // "Ocorrências" and "Anexos": the tabs build their own controls on these pages; the rules
    // reach the buttons and the grid through these pointers.
    kv::ui::TabSheet *TabSheet5;
    kv::ui::TabSheet *tabAnexos;
    AbasOcorrenciaAnexos Abas;
    kv::ui::SpeedButton *b_add_ocorrencia = nullptr;
    kv::ui::SpeedButton *b_del_ocorrencia = nullptr;
    GridControl *cxGridAnexos = nullptr;
    // "Nota Entrada" / "Compensação".
    kv::ui::TabSheet *TabSheet6;
    kv::ui::Label *Label32;
    kv::ui::TabSheet *TabSheet7;
    GridControl *DBGrid6;
    kv::ui::TabSheet *tbs_Conversao;
    kv::ui::TabSheet *tabTitulosAdiantamento;
    kv::ui::TabSheet *tbHistoricoCancelamentoBaixa;
    GridControl *cxGridCancelamentoBaixa;
    kv::ui::TabSheet *tbsHistoricoAprovacao;
    GridControl *cxGridAprovacao;
    kv::ui::SpeedButton *Divisor_ToolBar;
    kv::ui::SpeedButton *b_parcela;

    // Queries of the window; those of sub-records that other work fills stay without text and
    // are skipped until then.
    kv::db::Query Q_HistoricoCancelamentoPagFor{QStringLiteral("Data_Base")};
    kv::db::Query Q_HistoricoCancelamento{QStringLiteral("Data_Base")};
    kv::db::Query Q_HistoricoAprovacao{QStringLiteral("Data_Base")};
    kv::db::Query Q_Parametros{QStringLiteral("Data_Base")};
    kv::db::Query Q_Conversao{QStringLiteral("Data_Base")};
    kv::db::Query Q_Aux{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_HistoricoCancelamentoPagFor;
    kv::db::DataSource DS_HistoricoCancelamento;
    kv::db::DataSource DS_HistoricoAprovacao;

    // The sub-windows, created once by this window and released with it. Each has one creation
    // point below. The allocation line, modality, occurrence and attachment windows belong to
    // their tabs, which release them; the installment window is released here.
    QPointer<kv::ui::Window> F_Titulo_Pagar_Detalhe_Custo;
    TF_DetailGrid2 *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    QPointer<kv::ui::Window> F_GerarParcelasContasPagar;
    QPointer<kv::ui::Window> F_Titulo_Pagar_Detalhe_Ocorrencia;
    QPointer<kv::ui::Window> F_Titulo_Pagar_Detalhe_Anexos;

    // The list whose query the window edits: the window's owner.
    QPointer<kv::ui::Window> Lista;
    kv::db::Query *TituloLista = nullptr;
    // The list's data source the document controls are bound to.
    void LigaTitulo(kv::db::DataSource *fonte);

    // Window events and commands.
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void FormClose(kv::ui::CloseAction &action);
    void B_GravaClick();
    void B_NovoClick();
    void Gravar(kv::db::Query &query);
    void PageControl1Change();
    static kv::Money ArredondaValor(int decimais, kv::Money valor);

    // Control rules of each showing.
    void AtivaDesativaControle();
    void RegrasEstado();       // S1 to S5
    void RegrasFaturamento();  // S6 to S8
    void RegraTributacao();    // S9
    void RegrasOrigem();       // O1 to O3
    void RegrasAdiantamento(); // O4, O5
    void habilita_origem_previsao();
    void desabilita_origem_avulso();

    // Origin group.
    void RG_OrigemChange();
    void RG_OrigemEnter();
    void RG_OrigemClick();
    void RG_OrigemExit();
    // The item index of an origin code in the group as built (-1 when it has none).
    int IndiceOrigem(QChar codigo) const;
    QString OrigemEscolhida() const;

    // Document fields.
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit2Exit();
    void DBEdit1Exit();
    void DBEdit10Exit();
    void DBEdit4Exit();
    void DBEdit7Exit();
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit9Exit();
    void DBEdit16Exit();
    void AdrockDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void DBEdit8Exit();
    void dbEdtTaxaBoletoExit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void DBEdit18Exit();
    void b_EmpresaClick();
    void B_LocalClick();
    void B_EspecieClick();
    void b_FornecedorClick();
    void b_BancoClick();
    void b_indiceClick();
    void B_ContratoClick();
    void b_MatriculaClick();
    void Calcula_Valor_Liquido();
    kv::Money ValorLiquidoCalculado();
    kv::Money ValorIndiceHoje(const QVariant &indice);
    void VerificaEmpresaPermitida(const QVariant &empresa, kv::ui::Control &campo);
    void PreencheLocalCobranca();
    void ExibeFechamentoCambio();

    // Payee.
    void btnFavorecidoClick();
    void edtFavorecidoExit();
    void MascaraFavorecido(const QString &tipoPessoa);

    // The allocation's regeneration from the entry invoice and its sum check (which refuses
    // with its message and a silent abort).
    void GeraCustoTituloPagar();
    void Verifica_Rateio();
    // Reopens the advance balance of the title.
    void ReabreTotal(const QVariant &chave);
    // Reloads the title from the database after the database's rules changed it.
    void AtualizaTituloDoBanco();
    // Sized for its tabs and the screen's free area (tests give a screen of their own).
    void AjustaTamanhoTela(const QRect &disponivel);

private:
    void criaCabecalho();
    void criaDocumento();
    void criaPaginas();
    void ligaEventos();
    // One creation point per sub-window.
    void criaJanelaCusto();
    void criaJanelaModalidade();
    void criaJanelaParcelas();
    void criaAbasOcorrenciaAnexos();
    void criaAbasHistorico();
    TituloPagarHospedeiro hospedeiro();
    LigacaoTitulo ligacao();
    void criaItensOrigem();
    // The minimum due term at close; false after its message.
    bool prazoVencimentoAceito();
    void reabre(kv::db::Query &q, const QString &parametro);
    void habilitaDocumento();
    bool editando() const;
    bool inserindo() const;
    kv::db::Field &campo(const char *nome) const;
    void regraEmpresa();     // R
    void regraDistribuicao(); // D
    void coresCabecalho();
    // The size of each showing: wide enough for the tabs, never smaller than the user made it.
    void ajustaTamanho();

    int oldOrigem = 0;
    QString sql_baixa;
    bool m_academico = false;
    bool m_restaurandoOrigem = false;
    // True while the show sequence runs: what it has just read is not read again within it.
    bool m_mostrando = false;
    // Reads the rows of a tab that fills only itself, the first time it shows in a showing.
    void leAba(kv::ui::TabSheet *aba);
    QSet<kv::ui::TabSheet *> m_abasPorLer;
    kv::db::DataSource *m_fonte = nullptr;
};
