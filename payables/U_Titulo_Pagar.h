#pragma once

#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaBase.h"
#include "payables/RegrasTituloPagar.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <vector>

class GridControl;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

namespace kv::report {
class Report;
}

// The payable titles: the list window over the title query Q_TituloPagar, by company, status
// and a word search. The query is also the record the detail window edits, so its record
// events (defaults of a new title, refresh on edit, checks before post, delete rules) live
// here and run whenever the detail window inserts, edits, posts or deletes a title.
//
// The DDA window creates this window only to host the query for one title and never shows it.
class TF_Titulo_Pagar : public TF_EntryGrid2
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar() override;

    // Filter panel.
    kv::ui::Panel *Panel_Filtro;
    kv::ui::ComboBox *Combo_Empresa;
    kv::ui::CheckBox *CheckBox1;
    kv::ui::CheckBox *CheckBox2;
    kv::ui::CheckBox *CheckBox3;
    kv::ui::CheckBox *CheckBox4;
    kv::ui::ComboBox *ComboBox1;
    kv::ui::ComboBox *ComboBox2;
    kv::ui::Edit *Word_Search;
    RadioButton *RadioMaiuscula;
    RadioButton *RadioMinuscula;
    RadioButton *RadioIdentico;
    kv::ui::SpeedButton *B_Pesquisa;
    kv::ui::SpeedButton *B_Recibo;
    kv::ui::SpeedButton *b_solicitacao;
    kv::ui::MenuItem *Pesquisa1;
    kv::ui::MenuItem *Recibo1;
    kv::ui::MenuItem *Solicitacao1;
    GridControl *DBGrid1;

    kv::db::Query Q_TituloPagar{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL UpdateSQL1;
    kv::db::DataSource DS_TituloPagar;
    kv::db::Query Q_Empresa{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Empresa;
    kv::db::Query Q_BloqueiaAlteracaoTitulo{QStringLiteral("Data_Base")};

    // Fields other windows read and write.
    QString sql_titulo_pagar;
    QString v_origem;
    int utiliza_devolucao = 0;
    bool titulo = false;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    bool v_atualiza_modalidade = false;
    qint64 v_EmpresaDevolucao = 0;
    qint64 v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;
    double v_ValorContrato = 0;
    double v_valor_titulo = 0;

    // The detail window, owned by this window.
    QPointer<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;
    // The payment receipts with their payment-date dialog, owned by this window.
    QPointer<TF_Titulo_Pagar_DataPagamento> F_Titulo_Pagar_DataPagamento;

    // Loose titles may be issued this many days back (accounting parameter); 0 = any date.
    int DiasEmissaoTituloAvulso = 0;
    // True while a new loose title ("D") is being inserted and the issue-date window applies.
    bool habilitarDataEmissao(const kv::db::DataSet &dataSet) const;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Combo_EmpresaCloseUp();
    void CheckBox2Click();
    void CheckBox4Click();
    void ComboBox1Change();
    void B_PesquisaClick();
    void B_NovoClick();
    void B_AlteraClick();
    void B_ExcluiClick();
    void B_PrintClick();
    // The payment receipts and the cheque request.
    void B_ReciboClick();
    void b_solicitacaoClick();
    void DBGrid1MouseUp();

    // Record events of Q_TituloPagar.
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarBeforeDelete();

    // The company of Combo_Empresa (0 = every company).
    qint64 EmpresaEscolhida() const;
    bool SelecionaEmpresa(qint64 codigo);
    // The issue-date check of a new loose title; false after its warning.
    bool ValidaDataEmissao();
    // The list report, built on the list query (the caller previews and frees it).
    std::unique_ptr<kv::report::Report> RelatorioListagem();

    // Opens the detail window on the current title for editing or for viewing only; the
    // detail window's work fills in its pages.
    void AbreDetalheTitulo(RegrasTituloPagar::ModoDetalhe modo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void carregaEmpresas();
    void configuraGrade();
    void listaEmpresa();
    RegrasTituloPagar::Caixa caixa() const;
    void regrasOrigem();
    bool restringeTitulosUsuario();
    // Sets every parameter that the status boxes and the company give, and the search field.
    void parametrosLista();

    std::vector<qint64> m_codigosEmpresa;
    bool m_marcandoCaixas = false;
};

// The list window while the DDA window uses it.
inline QPointer<TF_Titulo_Pagar> F_Titulo_Pagar;
