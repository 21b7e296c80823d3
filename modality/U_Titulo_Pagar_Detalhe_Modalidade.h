#pragma once

#include "framework/C_DetailGrid2.h"
#include "payables/JanelaModalidade.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class ModalidadesTitulo;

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
    struct PaginaBanco
    {
        int banco;
        const char *pagina;
        const char *legenda;
        const char *subPaginas;
        std::vector<const char *> abas;
        const char *modalidade;
        const char *sufixo;
    };
    static const std::vector<PaginaBanco> &Paginas();

    // Set-up and clean-up of the banks whose modalities come from the database lists; their
    // contents belong to those banks' own set-up.
    virtual void ConfiguraTelaBanrisul() {}
    virtual void LimpaCamposBanrisul() {}
    virtual void ConfiguraTelaSafra() {}
    virtual void LimpaCamposSafra() {}
    virtual void ConfiguraTelaSofisa() {}
    virtual void LimpaCamposSofisa() {}
    virtual void ConfiguraTelaSicoob() {}
    virtual void LimpaCamposSicoob() {}
    virtual void AbreConsultasBanco() {}
    virtual void MontaGridCamposBoleto() {}
    virtual void ConfiguraContasTributos(const QString &) {}
    virtual void AbreLeitorCodBar() {}
    virtual void edBancoExit() {}
    virtual void DBEdit13Exit() {}
    virtual void DBEdit19Exit() {}
    virtual void dbeFilialCitiBankExit() {}
    virtual void AdrockRadioGroup2Click() {}
    virtual void DBM_chave_pixExit() {}

private:
    void criaPaginas();
    void FormShowModalidade();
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
    kv::db::DataSource *m_ds;
};

// The window of the title detail that created it last (the detail owns and frees it).
inline QPointer<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

// Creates the window for a modality tab; the module installs it as the tab's factory.
std::unique_ptr<JanelaModalidade> CriaF_Titulo_Pagar_Detalhe_Modalidade(ModalidadesTitulo &aba);
