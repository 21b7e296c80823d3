#pragma once

#include "framework/C_DetailGrid2.h"
#include "modality/BoletoJanelaModalidade.h"
#include "modality/CreditoPix.h"
#include "modality/LeitorCodBar.h"
#include "modality/PaginasModalidade.h"
#include "payables/JanelaModalidade.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class ModalidadesTitulo;
class RolagemConteudo;
struct EfeitoLista;

// The payment-modality window: edits one modality line of a payable title, the current row of
// the title detail's Q_Titulo_Modalidade, on one page per paying bank and, inside it, one
// sub-page per kind of payment. The screen set-up by bank and modality code (ConfiguraTela) is
// a table of rules per bank that reads and writes the controls' own state, whether or not the
// window is on screen.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2, public JanelaModalidade
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(ModalidadesTitulo &aba, QWidget *owner = nullptr);

    // JanelaModalidade
    TF_DetailGrid2 &registro() override { return *this; }
    void SetaValorCampoBoleto(bool todosCampos) override;
    QString leiautePagfor() const override { return leiaute_pagfor; }
    void focaValor() override;
    void focaModalidadePagfor() override;

    void Grava() override;

    void MostraTabBanco();
    // Sizes the window for the page on screen within the free area of a screen (what does not
    // fit scrolls); each show does it with the window's own screen.
    void AjustaTamanhoTela(const QRect &disponivel);
    void SetarCodBarraBoleto();
    void ConfiguraTela();
    void SetaModalidadeBB();
    // The opening set-up of the Bradesco PAGFOR page, or else of the HSBC page.
    void ConfiguraAberturaPagforHSBC();

    QString leiaute_pagfor;
    QString V_ModalidadePagamento;
    double NovoCodBanco = 0;
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;

    kv::db::Query Q_EmpresaLocal{QStringLiteral("Data_Base")};

    kv::ui::SpeedButton *B_AtualizaCadForn;
    kv::ui::SpeedButton *B_Leitor;
    kv::ui::Panel *Panel1;
    kv::ui::DBEdit *DBEdit2;
    kv::ui::DBText *DBText2;
    kv::ui::SpeedButton *SpeedButton6;
    kv::ui::SpeedButton *SpeedButton7;
    kv::ui::PageControl *PageControl1;
    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBComboBox *DBComboBox1;
    kv::ui::DBComboBox *DBComboBox2;
    kv::ui::DBComboBox *dbFormaLancamento;

    // The bank page of a COMPE code (237: by the layout); null for a bank without a page.
    kv::ui::TabSheet *PaginaDoBanco(int banco, const QString &leiaute) const;

    // Any control of the window by its name (kv::Error when there is none).
    kv::ui::Control &c(const QString &nome) const { return control(nome); }

    // The bank pages in their order, with the COMPE code and the sub-page control.
    using PaginaBanco = ::PaginaBanco;
    static const std::vector<PaginaBanco> &Paginas() { return PaginasBanco(); }

    // Set-up and clean-up of the banks whose modalities come from the database lists
    // (U_Titulo_Pagar_Detalhe_Modalidade_Listas.cpp).
    virtual void ConfiguraTelaBanrisul();
    virtual void LimpaCamposBanrisul();
    virtual void ConfiguraTelaSafra();
    virtual void LimpaCamposSafra();
    virtual void ConfiguraTelaSofisa();
    virtual void LimpaCamposSofisa();
    virtual void ConfiguraTelaSicoob();
    virtual void LimpaCamposSicoob();
    virtual void AbreConsultasBanco();
    void MontaGridCamposBoleto();
    // The boleto and collection controls of the pages, with the field grid Q_Grid.
    BoletoJanelaModalidade &boleto() const { return *m_boleto; }
    void ConfiguraContasTributos(const QString &modo);
    virtual void AbreLeitorCodBar();
    // The supplier-bank exits of the Bradesco PAGFOR and HSBC boleto pages.
    void edBancoExit();
    void DBEdit13Exit();
    virtual void DBEdit19Exit();
    virtual void dbeFilialCitiBankExit();
    virtual void AdrockRadioGroup2Click();
    virtual void DBM_chave_pixExit();

    // The serial bar-code reader: its port, packet splitter and parameter query.
    LeitorCodBar Leitor;
    void B_LeitorClick();
    // A packet of the reader: the code goes to the entry field of the line's bank.
    void ComDataPacketLeitorPacket(const QString &pacote);
    void B_AtualizaCadFornClick();
    // The supplier of the title being edited (0 without a title).
    qint64 CodigoFornecedorTitulo() const;

    // The modality bank, the fixed lists and the tax payment codes
    // (U_Titulo_Pagar_Detalhe_Modalidade_Listas.cpp).
    void DBEdit2Exit();
    void SpeedButton6Click();
    void DBComboBox1Change();
    void DBComboBox2Change();
    void dbFormaLancamentoRealChange();
    void dbFormaLancamentoUnbChange();
    void dbFormaLancamentoCtbChange();
    void dbFormaLancamentoItauChange();
    void dbFormaLancamentoSantanderChange();
    void DBCBFormaLancamentoBradescoChange();
    void DBEdit11Exit();
    void SpeedButton9Click();
    // The payment-code search and exit of the CNAB 240 pages, by the code edit's name.
    void CodigoPagamentoClick(const QString &edit);
    void CodigoPagamentoExit();
    void psqCodPagGPSUnbClick();
    void psqTipoDocUnbClick();
    // Whether a rule's action ("ConfiguraTela", "<control>Exit", "<control>Click", ...) is one
    // the window can run.
    bool AcaoConhecida(const QString &acao) const;

    // The per-bank lists of the banks whose modalities are data.
    kv::db::Query Q_ModalidadePagFor{QStringLiteral("Data_Base")};
    kv::db::Query Q_FinalidadeDocPagto{QStringLiteral("Data_Base")};
    kv::db::Query Q_CompTipoServicoPagto{QStringLiteral("Data_Base")};
    kv::db::Query Q_FinalidadeTedPagto{QStringLiteral("Data_Base")};
    kv::db::DataSource *DS_ModalidadePagFor;
    kv::db::DataSource *DS_FinalidadeDocPagto;
    kv::db::DataSource *DS_CompTipoServicoPagto;
    kv::db::DataSource *DS_FinalidadeTedPagto;

private:
    void ligaListas();
    void criaControlesListas();
    void aplicaEfeito(const EfeitoLista &efeito);
    void executaAcao(const QString &acao);
    void criaCodigoPagamento(const char *pai, const char *rotulo, const char *edit, const char *botao, const char *descricao,
                             const char *legenda);
    // The bank pages and their controls (MontaPaginas.cpp).
    void criaPaginas();
    // The tax sub-pages' panels get the fields they hold.
    void preencheTributos();
    // The credit pages' rules and the reader's lamps, bound once the pages stand.
    void ligaCredito();
    void criaControlesCredito();
    void ligaLeitor();
    std::vector<std::unique_ptr<ControlesChavePix>> m_chavesPix;
    void FormShowModalidade();
    // A bank page was made the one on screen.
    void PaginaMostrada();
    void travaFavorecido();
    void preencheContaDoFornecedor();
    void padroesFavorecido();
    bool inserindo() const;
    bool editandoLinha() const;
    kv::db::Field &campo(const char *nome) const;
    QString texto(const char *nome) const;
    int bancoModalidade() const;
    QString modalidade() const;

    ModalidadesTitulo &m_aba;
    RolagemConteudo *m_rolagem = nullptr;
    std::unique_ptr<BoletoJanelaModalidade> m_boleto;
    kv::db::DataSource *m_ds;
};

// The window of the title detail that created it last (the detail owns and frees it).
inline QPointer<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

// Creates the window for a modality tab; the module installs it as the tab's factory.
std::unique_ptr<JanelaModalidade> CriaF_Titulo_Pagar_Detalhe_Modalidade(ModalidadesTitulo &aba);
