#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_Global_Form.h"
#include "framework/GridControl.h"
#include "framework/RolagemConteudo.h"
#include "framework/RegistroAlterado.h"
#include "payables/AtualizaTituloDoBanco.h"
#include "payables/CustoTituloPagar.h"
#include "payables/RegrasTituloDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/RowWrite.h"
#include "platform/db/UpdateSQL.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QFormLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableView>

#include <algorithm>

using namespace kv::ui;
using kv::db::DataSetState;
using kv::db::Field;
using kv::db::Query;

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The short edits (codes, dates, values, the number) keep this width however wide the window.
constexpr int LarguraCampoCurto = 150;
// The window opens wide enough for its tabs and for the payment history's summary (its panels
// end at 880), and as high as a 1366x768 screen less its task bar, within the screen it is on.
constexpr int LarguraMinima = 900;
constexpr int LarguraMaxima = 1340;
constexpr int AlturaPadrao = 722;

// A panel inside a scroll area of a page: to the walks over the window's controls (the locks of
// the read-only road and of tax withholding) it is one of the page's.
class PainelDaPagina : public Panel
{
public:
    PainelDaPagina(QWidget *pai, const QObject *pagina, const QString &nome)
        : Panel(pai, nome)
        , m_pagina(pagina)
    {
    }
    const QObject *container() const override { return m_pagina; }

private:
    const QObject *m_pagina;
};

GridControl *grade(QWidget *pai, const char *nome, bool simples)
{
    return new GridControl(pai, s(nome),
                           simples ? kv::grid::GridView::Kind::DataGrid : kv::grid::GridView::Kind::Table);
}

} // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe"))
{
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    // The tool bar: the installments after a divider.
    Divisor_ToolBar = BotaoToolBar(ToolBar1, s("Divisor_ToolBar"), QString(), QString(), 8);
    Divisor_ToolBar->SetEnabled(false);
    b_parcela = BotaoToolBar(ToolBar1, s("b_parcela"), s("G&erar Parcelas"), s("Gerar Parcelas"), 110);
    criaCabecalho();
    criaDocumento();
    criaPaginas();
    ligaEventos();
    Create();
}

void TF_Titulo_Pagar_Detalhe::criaCabecalho()
{
    Panel1 = new Panel(this, s("Panel1"));
    auto *g = new QGridLayout(Panel1);
    int linha = 0;
    auto campo = [&](const char *legenda, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        g->addWidget(new QLabel(s(legenda), Panel1), linha, 0);
        g->addWidget(a, linha, 1);
        if (b)
            g->addWidget(b, linha, 2);
        if (c)
            g->addWidget(c, linha, 3);
        ++linha;
    };
    DBEditChave = new DBEdit(Panel1, s("DBEditChave"));
    DBEditChave->SetEnabled(false);
    campo("Chave", DBEditChave);
    DBEdit20 = new DBEdit(Panel1, s("DBEdit20"));
    b_Empresa = new SpeedButton(Panel1, s("b_Empresa"), s("..."));
    DBTextEmpresa = new DBText(Panel1, s("DBTextEmpresa"));
    campo("Empresa", DBEdit20, b_Empresa, DBTextEmpresa);
    DBEdit15 = new DBEdit(Panel1, s("DBEdit15"));
    B_Especie = new SpeedButton(Panel1, s("B_Especie"), s("..."));
    DBTextEspecie = new DBText(Panel1, s("DBTextEspecie"));
    campo("Espécie", DBEdit15, B_Especie, DBTextEspecie);
    DBEdit2 = new DBEdit(Panel1, s("DBEdit2"));
    b_Fornecedor = new SpeedButton(Panel1, s("b_Fornecedor"), s("..."));
    DBTextFornecedor = new DBText(Panel1, s("DBTextFornecedor"));
    campo("Fornecedor", DBEdit2, b_Fornecedor, DBTextFornecedor);
    DBTextCNPJ = new DBText(Panel1, s("DBTextCNPJ"));
    campo("CNPJ", DBTextCNPJ);
    DBEdit1 = new DBEdit(Panel1, s("DBEdit1"));
    campo("Número", DBEdit1);
    DBEdit13 = new DBEdit(Panel1, s("DBEdit13"));
    B_Local = new SpeedButton(Panel1, s("B_Local"), s("..."));
    DBTextLocal = new DBText(Panel1, s("DBTextLocal"));
    campo("Empresa Local", DBEdit13, B_Local, DBTextLocal);
    RG_Origem = new DBRadioGroup(Panel1, s("RG_Origem"), s("Origem"), kinds::PackDBRadioGroup);
    g->addWidget(RG_Origem, 0, 4, linha, 1);
    Label40 = new Label(Panel1, s("Label40"), s("Contrato"));
    DBEdit18 = new DBEdit(Panel1, s("DBEdit18"));
    B_Contrato = new SpeedButton(Panel1, s("B_Contrato"), s("..."));
    g->addWidget(Label40, linha, 0);
    g->addWidget(DBEdit18, linha, 1);
    g->addWidget(B_Contrato, linha++, 2);
    lblDocumento = new Label(Panel1, s("lblDocumento"), s("Documento"));
    dbdtDocumento = new DBEdit(Panel1, s("dbdtDocumento"));
    b_Matricula = new SpeedButton(Panel1, s("b_Matricula"), s("..."));
    g->addWidget(lblDocumento, linha, 0);
    g->addWidget(dbdtDocumento, linha, 1);
    g->addWidget(b_Matricula, linha++, 2);
    for (Control *c : std::initializer_list<Control *>{Label40, DBEdit18, B_Contrato, lblDocumento,
                                                        dbdtDocumento, b_Matricula})
        c->SetVisible(false);
    // Widened, the names take the room; the codes and the number keep their width.
    g->setColumnStretch(3, 1);
    for (DBEdit *e : {DBEditChave, DBEdit20, DBEdit15, DBEdit2, DBEdit1, DBEdit13, DBEdit18, dbdtDocumento})
        e->setMaximumWidth(LarguraCampoCurto);
    clientLayout()->addWidget(Panel1);

    DBEdit20->SetLookupButton(b_Empresa);
    DBEdit15->SetLookupButton(B_Especie);
    DBEdit2->SetLookupButton(b_Fornecedor);
    DBEdit13->SetLookupButton(B_Local);
    DBEdit18->SetLookupButton(B_Contrato);
    dbdtDocumento->SetLookupButton(b_Matricula);
}

void TF_Titulo_Pagar_Detalhe::criaDocumento()
{
    PageControl1 = new PageControl(this, s("PageControl1"));
    clientLayout()->addWidget(PageControl1, 1);
    TabSheet1 = new TabSheet(PageControl1, s("TabSheet1"), s("Documento"));
    // The document scrolls within its page where the screen is lower than the page: every
    // field stays reachable on a small screen, the header and the tabs stay in view.
    auto *rolagem = new RolagemConteudo(TabSheet1);
    auto *pagina = new QVBoxLayout(TabSheet1);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(rolagem);
    pnlDocumento = new PainelDaPagina(rolagem, TabSheet1, s("pnlDocumento"));
    rolagem->setWidget(pnlDocumento);
    auto *g = new QGridLayout(pnlDocumento);
    int n = 0;
    auto par = [&](QWidget *rotulo, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        const int linha = n / 2, coluna = (n % 2) * 4;
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(a, linha, coluna + 1);
        if (b)
            g->addWidget(b, linha, coluna + 2);
        if (c)
            g->addWidget(c, linha, coluna + 3);
        ++n;
    };
    auto rot = [this](const char *t) { return new QLabel(s(t), pnlDocumento); };
    Label6 = new Label(pnlDocumento, s("Label6"), s("Emissão"));
    DBDateEdit1 = new DBDateEdit(pnlDocumento, s("DBDateEdit1"));
    par(Label6, DBDateEdit1);
    DBDateEdit2 = new DBDateEdit(pnlDocumento, s("DBDateEdit2"));
    par(rot("Vencimento Original"), DBDateEdit2);
    DBDateEdit3 = new DBDateEdit(pnlDocumento, s("DBDateEdit3"));
    par(rot("Vencimento"), DBDateEdit3);
    DBEdit4 = new DBEdit(pnlDocumento, s("DBEdit4"));
    b_indice = new SpeedButton(pnlDocumento, s("b_indice"), s("..."));
    DBTextIndice = new DBText(pnlDocumento, s("DBTextIndice"));
    par(rot("Moeda"), DBEdit4, b_indice, DBTextIndice);
    DBEdit4->SetLookupButton(b_indice);
    DBEdit7 = new DBEdit(pnlDocumento, s("DBEdit7"));
    par(rot("Valor"), DBEdit7);
    Label45 = new Label(pnlDocumento, s("Label45"), s("Cotação Dia"));
    DBText28 = new DBText(pnlDocumento, s("DBText28"));
    par(Label45, DBText28);
    AdrockDBCalcEdit4 = new DBEdit(pnlDocumento, s("AdrockDBCalcEdit4"), kinds::PackDBCalcEdit);
    DBComboBox1 = new DBComboBox(pnlDocumento, s("DBComboBox1"));
    DBComboBox1->SetItems({s("%"), s("$")});
    par(rot("Desconto"), AdrockDBCalcEdit4, DBComboBox1);
    DBDateEdit4 = new DBDateEdit(pnlDocumento, s("DBDateEdit4"));
    par(rot("Data Limite Desconto"), DBDateEdit4);
    DBEdit16 = new DBEdit(pnlDocumento, s("DBEdit16"));
    par(rot("Desconto Diário"), DBEdit16);
    dbMultaPerc = new DBEdit(pnlDocumento, s("dbMultaPerc"));
    par(rot("% Multa"), dbMultaPerc);
    DBEdit8 = new DBEdit(pnlDocumento, s("DBEdit8"));
    par(rot("Multa"), DBEdit8);
    dbMoraPerc = new DBEdit(pnlDocumento, s("dbMoraPerc"));
    par(rot("% Juros"), dbMoraPerc);
    DBEdit9 = new DBEdit(pnlDocumento, s("DBEdit9"));
    par(rot("Mora Diária"), DBEdit9);
    DBEdit12 = new DBEdit(pnlDocumento, s("DBEdit12"));
    par(rot("Valor Juros"), DBEdit12);
    DBEdit14 = new DBEdit(pnlDocumento, s("DBEdit14"));
    par(rot("Despesas"), DBEdit14);
    dbEdtTaxaBoleto = new DBEdit(pnlDocumento, s("dbEdtTaxaBoleto"));
    par(rot("Taxa Boleto"), dbEdtTaxaBoleto);
    DBEdit11 = new DBEdit(pnlDocumento, s("DBEdit11"));
    par(rot("Número Banco"), DBEdit11);
    DBEdit10 = new DBEdit(pnlDocumento, s("DBEdit10"));
    b_Banco = new SpeedButton(pnlDocumento, s("b_Banco"), s("..."));
    DBTextBanco = new DBText(pnlDocumento, s("DBTextBanco"));
    par(rot("Banco"), DBEdit10, b_Banco, DBTextBanco);
    DBEdit10->SetLookupButton(b_Banco);
    DBTextLiquido = new DBText(pnlDocumento, s("DBTextLiquido"));
    par(rot("Valor Líquido"), DBTextLiquido);

    pnlFechamentoCambio = new Panel(pnlDocumento, s("pnlFechamentoCambio"));
    auto *f = new QHBoxLayout(pnlFechamentoCambio);
    f->setContentsMargins(0, 0, 0, 0);
    f->addWidget(new QLabel(s("Fechamento Câmbio"), pnlFechamentoCambio));
    DBDateEdit5 = new DBDateEdit(pnlFechamentoCambio, s("DBDateEdit5"));
    DBEdit3 = new DBEdit(pnlFechamentoCambio, s("DBEdit3"));
    f->addWidget(DBDateEdit5);
    f->addWidget(DBEdit3);
    f->addStretch(1);
    DBDateEdit5->setMaximumWidth(LarguraCampoCurto);
    DBEdit3->setMaximumWidth(LarguraCampoCurto);
    const int fim = n / 2 + 1;
    g->addWidget(pnlFechamentoCambio, fim, 0, 1, 9);
    // A wider window gives its room to the right of the fields, which keep their width.
    g->setColumnStretch(8, 1);
    for (QWidget *e : std::initializer_list<QWidget *>{
             DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, DBEdit4, DBEdit7, AdrockDBCalcEdit4, DBEdit8,
             dbMultaPerc, dbMoraPerc, DBEdit9, DBEdit12, DBEdit16, DBEdit14, DBEdit11, DBEdit10, dbEdtTaxaBoleto})
        e->setMaximumWidth(LarguraCampoCurto);

    pgcObservacao = new PageControl(pnlDocumento, s("pgcObservacao"));
    tbsObservacao = new TabSheet(pgcObservacao, s("tbsObservacao"), s("Observação"));
    edmObservacao = new DBMemo(tbsObservacao, s("edmObservacao"));
    (new QHBoxLayout(tbsObservacao))->addWidget(edmObservacao);
    tbsObservacaoPagEletronico = new TabSheet(pgcObservacao, s("tbsObservacaoPagEletronico"),
                                              s("Observação Pagamento Eletrônico"));
    edmObservacaoPagEletronico = new DBMemo(tbsObservacaoPagEletronico, s("edmObservacaoPagEletronico"));
    (new QHBoxLayout(tbsObservacaoPagEletronico))->addWidget(edmObservacaoPagEletronico);
    g->addWidget(pgcObservacao, fim + 1, 0, 1, 9);
    // Two lines at the least, so that a title with every document field shown still opens
    // within a 768-pixel screen; a taller window gives the memos the rest.
    for (DBMemo *m : {edmObservacao, edmObservacaoPagEletronico})
        m->setMinimumHeight(2 * m->fontMetrics().lineSpacing() + 12);
    edmObservacao->MaxLength = 1024;
    edmObservacaoPagEletronico->MaxLength = 40;
}

void TF_Titulo_Pagar_Detalhe::criaPaginas()
{
    auto pagina = [this](const char *nome, const char *legenda) {
        auto *p = new TabSheet(PageControl1, s(nome), s(legenda));
        new QVBoxLayout(p);
        return p;
    };
    auto poe = [](TabSheet *p, QWidget *w) { static_cast<QVBoxLayout *>(p->layout())->addWidget(w); };
    // Pages whose tabs build their own controls stay bare here.
    TabSheet2 = new TabSheet(PageControl1, s("TabSheet2"), s("Distribuição Financeira"));

    tbFavorecido = pagina("tbFavorecido", "Favorecido");
    // A panel, not a bare widget: the locks that walk the window's controls reach the payee.
    auto *fav = new Panel(tbFavorecido, s("pnlFavorecido"));
    auto *ff = new QFormLayout(fav);
    edtFavorecido = new DBEdit(fav, s("edtFavorecido"));
    btnFavorecido = new SpeedButton(fav, s("btnFavorecido"), s("..."));
    auto *linhaFav = new QHBoxLayout;
    linhaFav->addWidget(edtFavorecido);
    linhaFav->addWidget(btnFavorecido);
    ff->addRow(s("Favorecido"), linhaFav);
    txtFavorecido = new DBText(fav, s("txtFavorecido"));
    ff->addRow(s("Razão Social"), txtFavorecido);
    lblCNPJ = new Label(fav, s("lblCNPJ"), s("CNPJ"));
    txtCNPJ = new DBText(fav, s("txtCNPJ"));
    ff->addRow(lblCNPJ, txtCNPJ);
    txtBanco = new DBText(fav, s("txtBanco"));
    ff->addRow(s("Banco"), txtBanco);
    txtAgencia = new DBText(fav, s("txtAgencia"));
    ff->addRow(s("Agência"), txtAgencia);
    txtConta = new DBText(fav, s("txtConta"));
    ff->addRow(s("Conta"), txtConta);
    poe(tbFavorecido, fav);
    edtFavorecido->SetLookupButton(btnFavorecido);

    TabSheet4 = new TabSheet(PageControl1, s("TabSheet4"), s("Modalidade Pagamento"));

    TabSheet3 = new TabSheet(PageControl1, s("TabSheet3"), s("Histórico Pagamento"));

    TabSheet5 = new TabSheet(PageControl1, s("TabSheet5"), s("Ocorrências"));
    tabAnexos = new TabSheet(PageControl1, s("tabAnexos"), s("Anexos"));

    TabSheet6 = new TabSheet(PageControl1, s("TabSheet6"), s("Nota Entrada"));
    Label32 = new Label(Panel1, s("Label32"), s("Nota Entrada"));
    static_cast<QGridLayout *>(Panel1->layout())->addWidget(Label32, 0, 5);

    TabSheet7 = pagina("TabSheet7", "Histórico Cancelamento PagFor");
    DBGrid6 = grade(TabSheet7, "DBGrid6", true);
    DBGrid6->setDataSource(&DS_HistoricoCancelamentoPagFor);
    for (const auto &[c, l] : {std::pair{"SEQUENCIAL_PAGAMENTO", "Chave"}, {"NUMERO_PAGAMENTO", "Número Pagamento"},
                               {"DATA_PAGAMENTO", "Data Pagamento"}, {"DESCRICAO_MODALIDADE", "Modalidade"},
                               {"RETORNO", "Retorno"}, {"DATA_BAIXA", "Data Baixa"}, {"USUARIO", "Usuário"},
                               {"DATA", "Data"}})
        DBGrid6->addColumn(s(c), s(l));
    poe(TabSheet7, DBGrid6);

    tbs_Conversao = new TabSheet(PageControl1, s("tbs_Conversao"), s("Conversão"));
    tabTitulosAdiantamento = new TabSheet(PageControl1, s("tabTitulosAdiantamento"), s("Títulos de Adiantamento"));

    tbHistoricoCancelamentoBaixa = pagina("tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
    cxGridCancelamentoBaixa = grade(tbHistoricoCancelamentoBaixa, "cxGridCancelamentoBaixa", false);
    cxGridCancelamentoBaixa->setDataSource(&DS_HistoricoCancelamento);
    for (const auto &[c, l] : {std::pair{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"},
                               {"DATA_BAIXA", "Baixa"}, {"VALOR", "Valor"}})
        cxGridCancelamentoBaixa->addColumn(s(c), s(l));
    poe(tbHistoricoCancelamentoBaixa, cxGridCancelamentoBaixa);

    tbsHistoricoAprovacao = pagina("tbsHistoricoAprovacao", "Histórico Aprovação");
    cxGridAprovacao = grade(tbsHistoricoAprovacao, "cxGridAprovacao", false);
    cxGridAprovacao->setDataSource(&DS_HistoricoAprovacao);
    for (const auto &[c, l] : {std::pair{"TIPO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}})
        cxGridAprovacao->addColumn(s(c), s(l));
    poe(tbsHistoricoAprovacao, cxGridAprovacao);

    // Queries and their sources.
    const std::pair<kv::db::DataSource *, Query *> fontes[] = {
        {&DS_HistoricoCancelamentoPagFor, &Q_HistoricoCancelamentoPagFor},
        {&DS_HistoricoCancelamento, &Q_HistoricoCancelamento}, {&DS_HistoricoAprovacao, &Q_HistoricoAprovacao}};
    for (const auto &[fonte, q] : fontes)
        fonte->setDataSet(q);
    Q_HistoricoCancelamentoPagFor.SQL().SetText(SQLTituloDetalhe::HistoricoCancelamentoPagFor());
    Q_HistoricoCancelamento.SQL().SetText(SQLTituloDetalhe::HistoricoCancelamento());
    Q_HistoricoCancelamento.AfterOpen = [](kv::db::DataSet &d) {
        if (Field *valor = d.FindField(s("VALOR")))
            valor->setDisplayFormat(s("##,###,##0.00"));
    };
    Q_HistoricoAprovacao.SQL().SetText(SQLTituloDetalhe::HistoricoAprovacao());
    Q_Parametros.SQL().SetText(SQLTituloDetalhe::Parametros());
    Q_Conversao.SQL().SetText(SQLTituloDetalhe::ConversaoDestino());
    Q_Aux.SQL().SetText(SQLTituloDetalhe::Mascara());
}

void TF_Titulo_Pagar_Detalhe::LigaTitulo(kv::db::DataSource *fonte)
{
    m_fonte = fonte;
    const std::pair<DBEdit *, const char *> edits[] = {
        {DBEditChave, "SEQUENCIAL_TITULO_PAGAR"}, {DBEdit20, "CODIGO_EMPRESA"}, {DBEdit15, "CODIGO_ESPECIE"},
        {DBEdit2, "CODIGO_FORNECEDOR"}, {DBEdit1, "NUMERO_TITULO"}, {DBEdit13, "CODIGO_EMPRESA_LOCAL"},
        {DBEdit18, "ID_CONTRATO"}, {dbdtDocumento, "DOCUMENTO"}, {DBDateEdit1, "DATA_EMISSAO"},
        {DBDateEdit2, "DATA_VENCIMENTO_ORIGINAL"}, {DBDateEdit3, "DATA_VENCIMENTO"},
        {DBDateEdit4, "DATA_DESCONTO"}, {DBEdit4, "CODIGO_INDICE"}, {DBEdit7, "VALOR"},
        {AdrockDBCalcEdit4, "DESCONTO"}, {DBEdit8, "MULTA"}, {dbMultaPerc, "JUROS_MULTA"},
        {dbMoraPerc, "JUROS_MORA"}, {DBEdit9, "MORA_DIARIA"}, {DBEdit12, "VALOR_JUROS"},
        {DBEdit16, "DESCONTO_DIARIO"}, {DBEdit14, "DESPESAS"}, {DBEdit11, "NUMERO_TITULO_BANCO"},
        {DBEdit10, "CODIGO_BANCO"}, {dbEdtTaxaBoleto, "TAXA_BOLETO"}, {DBDateEdit5, "DATA_FECHAMENTO_CAMBIO"},
        {DBEdit3, "VALOR_FECHAMENTO_CAMBIO"}, {edtFavorecido, "CODIGO_FAVORECIDO"}};
    for (const auto &[e, c] : edits)
        e->bind(fonte, s(c));
    const std::pair<DBText *, const char *> textos[] = {
        {DBTextEmpresa, "RAZAO_SOCIAL_EMPRESA"}, {DBTextEspecie, "DESCRICAO_ESPECIE_TITULO"},
        {DBTextFornecedor, "RAZAO_SOCIAL_FORNECEDOR"}, {DBTextCNPJ, "CGC_FORNECEDOR"},
        {DBTextLocal, "RAZAO_SOCIAL_LOCAL"}, {DBTextIndice, "DESCRICAO_INDICE"}, {DBText28, "COTACAO_DIA"},
        {DBTextBanco, "NOME_BANCO"}, {DBTextLiquido, "VALOR_LIQUIDO"}, {txtFavorecido, "RAZAO_FAVORECIDO"},
        {txtCNPJ, "CGC_FAVORECIDO"}, {txtBanco, "BANCO_FAV"}, {txtAgencia, "CODIGO_AGENCIA_FAV"},
        {txtConta, "CONTA_CORRENTE_FAV"}};
    for (const auto &[t, c] : textos)
        t->bind(fonte, s(c));
    DBComboBox1->bind(fonte, s("DESC_TIPO_DESCONTO"));
    edmObservacao->bind(fonte, s("OBSERVACAO"));
    edmObservacaoPagEletronico->bind(fonte, s("OBSERVACAO_PAGFOR"));
    RG_Origem->bind(fonte, s("ORIGEM"));
}

void TF_Titulo_Pagar_Detalhe::ligaEventos()
{
    OnCreate = [this] { FormCreate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &action) { FormClose(action); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    PageControl1->OnPageChange = [this] { PageControl1Change(); };

    RG_Origem->OnChange = [this] { RG_OrigemChange(); };
    RG_Origem->OnEnter = [this] { RG_OrigemEnter(); };
    RG_Origem->OnClick = [this] { RG_OrigemClick(); };
    RG_Origem->OnExit = [this] { RG_OrigemExit(); };

    const std::pair<Control *, void (TF_Titulo_Pagar_Detalhe::*)()> saidas[] = {
        {DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit}, {DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit},
        {DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit}, {DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit},
        {DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit}, {DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit},
        {DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit}, {DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit},
        {DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit}, {dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit},
        {dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit}, {DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit},
        {DBEdit9, &TF_Titulo_Pagar_Detalhe::DBEdit9Exit}, {DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit},
        {AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit},
        {DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit}, {DBEdit8, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},
        {DBDateEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit8Exit},
        {dbEdtTaxaBoleto, &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit},
        {DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit},
        {DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit}, {DBEdit18, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit},
        {edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit}};
    for (const auto &[c, m] : saidas)
        c->OnExit = [this, m = m] { (this->*m)(); };
    const std::pair<Control *, void (TF_Titulo_Pagar_Detalhe::*)()> cliques[] = {
        {b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick}, {B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick},
        {B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick},
        {b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick},
        {b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick}, {b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick},
        {B_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick},
        {b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick},
        {btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick}};
    for (const auto &[c, m] : cliques)
        c->OnClick = [this, m = m] { (this->*m)(); };
}

void TF_Titulo_Pagar_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // The list window that creates this one hands it its title query.
    if (auto *lista = qobject_cast<TF_Titulo_Pagar *>(parent())) {
        Lista = lista;
        TituloLista = &lista->Q_TituloPagar;
        MainTable = TituloLista;
        LigaTitulo(&lista->DS_TituloPagar);
    }
    nao_gravou = false;
    criaJanelaCusto();
    criaJanelaModalidade();
    criaJanelaParcelas();
    criaAbasOcorrenciaAnexos();
    criaAbasHistorico();
    criaItensOrigem();
    RG_Origem->SetItemEnabled(IndiceOrigem(QLatin1Char('A')), AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::criaItensOrigem()
{
    m_academico = BuscaConfiguracao(s("UTILIZA_ACADEMICO")).toLongLong() == 1;
    QStringList itens, valores;
    for (const RegrasTituloDetalhe::ItemOrigem &i : RegrasTituloDetalhe::ItensOrigem(m_academico)) {
        itens << i.legenda;
        valores << QString(i.codigo);
    }
    RG_Origem->SetItems(itens);
    RG_Origem->Values = valores;
}

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(QChar codigo) const
{
    return int(RG_Origem->Values.indexOf(QString(codigo)));
}

QString TF_Titulo_Pagar_Detalhe::OrigemEscolhida() const
{
    return RG_Origem->valueOf(RG_Origem->ItemIndex());
}

LigacaoTitulo TF_Titulo_Pagar_Detalhe::ligacao()
{
    LigacaoTitulo l;
    l.titulo = TituloLista;
    l.grava = [this] { Grava(); };
    l.atualizaTituloDoBanco = [this] { AtualizaTituloDoBanco(); };
    return l;
}

TituloPagarHospedeiro TF_Titulo_Pagar_Detalhe::hospedeiro()
{
    TituloPagarHospedeiro h;
    static_cast<LigacaoTitulo &>(h) = ligacao();
    h.Gravar = [this] { Gravar(*TituloLista); };
    h.AtivaOuDesativa = [this] { return AtivaOuDesativa; };
    h.plano_contas_unificado = [this] { return plano_contas_unificado; };
    h.desabilita_origem_avulso = [this] { desabilita_origem_avulso(); };
    h.PostaValorDigitado = [this] {
        if (ActiveControl() == DBEdit7)
            SetActiveControl(*dbMultaPerc);
    };
    h.DataVencimentoTela = [this] { return DBDateEdit3->Date(); };
    h.DataVencimentoOriginalTela = [this] { return DBDateEdit2->Date(); };
    h.ValorDigitado = [this] { return !DBEdit7->Text().trimmed().isEmpty(); };
    h.FocaMoeda = [this] {
        if (DBEdit4->isVisible() && DBEdit4->isEnabled())
            SetActiveControl(*DBEdit4);
    };
    h.ReabreTitulo = [this](qint64 chave) {
        Query &q = *TituloLista;
        q.Close();
        // The list's text as it was shown, before any filter: a filter that leaves the new
        // installment out would leave the window on no title.
        auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
        if (lista && !lista->GetSQLPrincipal().isEmpty())
            q.SQL().SetText(lista->GetSQLPrincipal());
        if (kv::db::Param *usuario = q.FindParam(s("USUARIO")))
            usuario->setAsString(UsuarioAtual().trimmed());
        q.ParamByName(s("EMPRESA")).setAsInteger(0);
        q.ParamByName(s("CHAVE")).setAsInteger(chave);
        for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(s(p)).setAsString(s("S"));
        q.Open();
        if (!q.IsEmpty())
            q.Edit();
    };
    h.AposGerarParcelas = [this] {
        PageControl1->SetActivePage(TabSheet1);
        if (DBDateEdit2->isVisible() && DBDateEdit2->isEnabled())
            SetActiveControl(*DBDateEdit2);
        gerou_parcela = 1;
        // The window goes on with another title: what the user changes is measured from it.
        guardaRegistroMostrado();
    };
    return h;
}

// The allocation tab with its line window; the rules reach its buttons and table panel.
void TF_Titulo_Pagar_Detalhe::criaJanelaCusto()
{
    Custo = CustoTituloPagar::Cria(*this, TabSheet2, hospedeiro());
    Panel12 = Custo->Panel12;
    b_adiciona = Custo->b_adiciona;
    b_modifica = Custo->b_modifica;
    b_exclui = Custo->b_exclui;
    F_Titulo_Pagar_Detalhe_Custo = Custo->F_Titulo_Pagar_Detalhe_Custo.data();
    // The detail lines' menu belongs to the allocation grid: Ins, Alt+Enter, Ctrl+Del and its
    // pop-up there click the tab's buttons, and only while they are enabled.
    AssociaMenuDetalhe(Custo->DBGrid2);
    const std::pair<MenuItem *, SpeedButton *> itens[] = {
        {Adiciona1, b_adiciona}, {Modifica1, b_modifica}, {Exclui1, b_exclui}};
    for (const auto &[item, botao] : itens)
        item->OnClick = [botao = botao] {
            if (botao->Enabled())
                botao->Click();
        };
}

// The modality lines tab and, through the factory the module installed, the modality window.
void TF_Titulo_Pagar_Detalhe::criaJanelaModalidade()
{
    LigacaoModalidade l;
    static_cast<LigacaoTitulo &>(l) = ligacao();
    l.valorLiquidoCalculado = [this] { return ValorLiquidoCalculado().toDouble(); };
    l.valorPagoSemModalidade = [this] { return Historico.historico->ValorPagoSemModalidade().toDouble(); };
    l.calculaValorLiquido = [this] { Calcula_Valor_Liquido(); };
    l.atualizaModalidade = [this] {
        auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
        return lista && lista->v_atualiza_modalidade;
    };
    // The settlement list is read again after the lines, but not within the show sequence,
    // which read it a moment before.
    l.reabrePagamentos = [this] {
        if (!m_mostrando)
            Historico.historico->ReabreBaixa();
    };
    l.habilitaFavorecido = [this](bool habilita) {
        edtFavorecido->SetEnabled(habilita);
        btnFavorecido->SetEnabled(habilita && !SomenteLeitura);
    };
    // The tab creates the modality window when a line is first worked on.
    l.janelaCriada = [this](JanelaModalidade &janela) { F_Titulo_Pagar_Detalhe_Modalidade = &janela.registro(); };
    Modalidades = new ModalidadesTitulo(TabSheet4, l);
    SpeedButton2 = Modalidades->SpeedButton2;
    SpeedButton3 = Modalidades->SpeedButton3;
}

void TF_Titulo_Pagar_Detalhe::criaJanelaParcelas()
{
    // The installments window is made at the first click: a title only looked at never needs it.
    b_parcela->OnClick = [this] {
        // A title only looked at generates nothing, whoever clicks.
        if (SomenteLeitura)
            return;
        if (!F_GerarParcelasContasPagar)
            F_GerarParcelasContasPagar = CriaGerarParcelas(*Custo);
        b_parcelaClick(*Custo, static_cast<TF_GerarParcelasContasPagar &>(*F_GerarParcelasContasPagar));
    };
}

void TF_Titulo_Pagar_Detalhe::criaAbasHistorico()
{
    PaginasHistoricoTitulo paginas;
    paginas.historicoPagamento = TabSheet3;
    paginas.notaEntrada = TabSheet6;
    paginas.conversao = tbs_Conversao;
    paginas.titulosAdiantamento = tabTitulosAdiantamento;
    Historico = CriaAbasHistoricoTitulo(paginas, ligacao(), [this] { return OrigemEscolhida(); });
    if (Abas.anexos)
        Historico.notaEntrada->OnModificaAnexo = [this] {
            leAba(tabAnexos);
            Abas.anexos->cxGridAnexosDBTVDblClick();
        };
}

void TF_Titulo_Pagar_Detalhe::AtualizaTituloDoBanco()
{
    if (!TituloLista)
        return;
    ::AtualizaTituloDoBanco(*TituloLista, [this] {
        Custo->AbreCustos(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
        for (Control *c : std::initializer_list<Control *>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie,
                                                            DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                                                            DBEdit7, DBEdit2, b_Fornecedor})
            c->SetEnabled(false);
        const bool nota = OrigemMostraNotaEntrada(campo("ORIGEM").AsString());
        TabSheet6->SetTabVisible(nota);
        Label32->SetVisible(nota);
    });
}

// The occurrence tab first, then the attachments; each creates its own window.
void TF_Titulo_Pagar_Detalhe::criaAbasOcorrenciaAnexos()
{
    LigacaoTitulo ligacao;
    ligacao.titulo = TituloLista;
    ligacao.grava = [this] { Grava(); };
    ligacao.somenteLeitura = [this] { return SomenteLeitura; };
    Abas = CriaAbasOcorrenciaAnexos(TabSheet5, tabAnexos, ligacao);
    b_add_ocorrencia = Abas.ocorrencias->b_add_ocorrencia;
    b_del_ocorrencia = Abas.ocorrencias->b_del_ocorrencia;
    cxGridAnexos = Abas.anexos->cxGridAnexosDBTV;
    F_Titulo_Pagar_Detalhe_Ocorrencia = Abas.ocorrencias->F_Titulo_Pagar_Detalhe_Ocorrencia.data();
    F_Titulo_Pagar_Detalhe_Anexos = Abas.anexos->F_Titulo_Pagar_Detalhe_Anexos.data();
}

void TF_Titulo_Pagar_Detalhe::FormDestroy()
{
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->Release();
    F_GerarParcelasContasPagar = nullptr;
    F_Titulo_Pagar_Detalhe_Custo = nullptr;
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    return kv::db::IsEditing(MainTable);
}

bool TF_Titulo_Pagar_Detalhe::inserindo() const
{
    return MainTable && MainTable->State() == DataSetState::Insert;
}

Field &TF_Titulo_Pagar_Detalhe::campo(const char *nome) const
{
    if (!MainTable)
        throw kv::Error(s("A janela do título não tem título."));
    return MainTable->FieldByName(s(nome));
}

void TF_Titulo_Pagar_Detalhe::reabre(Query &q, const QString &parametro)
{
    q.Close();
    // Queries whose work has not come yet have no text.
    if (q.SQL().Text().trimmed().isEmpty())
        return;
    q.ParamByName(parametro).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
}

void TF_Titulo_Pagar_Detalhe::ReabreTotal(const QVariant &chave)
{
    Historico.notaEntrada->AbreTotal(chave.toLongLong());
}

void TF_Titulo_Pagar_Detalhe::FormShow()
{
    // One reading of the server's clock serves the whole sequence.
    const MesmaHoraServidor hora;
    struct Mostrando
    {
        bool &flag;
        explicit Mostrando(bool &f) : flag(f) { flag = true; }
        ~Mostrando() { flag = false; }
    } mostrando(m_mostrando);
    if (TituloLista)
        MainTable = TituloLista;
    const QString origem = campo("ORIGEM").AsString();
    pgcObservacao->SetActivePage(tbsObservacao);
    ReabreTotal(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Historico.notaEntrada->Layout(origem);
    aprovacao = false;
    sql_baixa = Historico.historico->Q_Baixa.SQL().Text();
    if (BuscaConfiguracao(s("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"))
        Label6->SetCaption(s("Movimento"));
    if (RG_Origem->Enabled())
        FirstTabField = RG_Origem;
    else if (DBEdit13->Enabled())
        FirstTabField = DBEdit13;
    else if (DBEdit20->Enabled())
        FirstTabField = DBEdit20;
    else
        FirstTabField = DBEdit15;
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = int(BuscaConfiguracao(s("PLANO_CONTAS_UNIFICADO")).toLongLong());
    PageControl1->SetActivePage(TabSheet1);
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                          "DESCONTO", "DESCONTO_DIARIO"})
        if (Field *f = MainTable->FindField(s(c)))
            f->setDisplayFormat(formato);
    const QVariant indice = campo("CODIGO_INDICE").Value();
    Historico.historico->ExibePaineisMoeda(indice.toLongLong() != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong());
    const bool cotacao = !campo("CODIGO_INDICE").IsNull()
        && indice.toLongLong() != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong()
        && indice.toLongLong() != BuscaConfiguracao(s("MOEDA_ESTRANGEIRA1")).toLongLong();
    Label45->SetVisible(cotacao);
    DBText28->SetVisible(cotacao);
    const qint64 chave = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    Historico.historico->Abre();
    Historico.cotacao->Abre();
    Custo->AbreCustos(chave);
    Modalidades->Abre(chave);
    // The occurrences, attachments, approval history and cancelled settlements only fill their
    // own tabs: each is read when its tab is first shown in this showing.
    m_abasPorLer = {TabSheet5, tabAnexos, tbsHistoricoAprovacao, tbHistoricoCancelamentoBaixa};
    reabre(Q_HistoricoCancelamentoPagFor, s("CHAVE"));
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    Q_Parametros.Close();
    Q_Parametros.ParamByName(s("EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    tbsHistoricoAprovacao->SetTabVisible(!Q_Parametros.IsEmpty() && Q_Parametros.Fields(0).AsInteger() > 1);
    // The balance was opened at the start of the sequence.
    Historico.notaEntrada->AbreNotas(chave);
    if (editando() && campo("ORIGEM").AsString().isEmpty())
        campo("ORIGEM").setAsString(s("M"));
    {
        Query q(QStringLiteral("Data_Base"));
        q.SQL().SetText(SQLTituloDetalhe::TituloArmazenado());
        q.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        q.ParamByName(s("VENCIMENTO_ORIGINAL")).setValue(QVariant());
        q.Open();
        if (!q.IsEmpty() && q.FieldByName(s("PEDIDO_CHEQUE")).AsInteger() == 1)
            Dialogs::information(s("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    }
    RegrasEstado();
    gerou_parcela = 0;
    AtivaDesativaControle();
    RegrasFaturamento();
    PreencheLocalCobranca();
    Custo->AjustaPlanoContas(plano_contas_unificado);
    RegrasOrigem();
    ExibeFechamentoCambio();
    RegrasAdiantamento();
    RegraTributacao();
    habilita_origem_previsao();
    Historico.conversao->Abre(chave);
    Historico.titulosAdiantamento->Abre(chave);
    // The origin as it is now: a title without one has become an invoice title above.
    const QString origemAtual = campo("ORIGEM").AsString();
    if (origemAtual == QLatin1String("T")) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        B_Grava->widget()->move(0, B_Grava->widget()->y());
        B_Sair->widget()->move(76, B_Sair->widget()->y());
        Divisor_ToolBar->widget()->move(152, Divisor_ToolBar->widget()->y());
        b_parcela->widget()->move(160, b_parcela->widget()->y());
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut(QKeySequence());
    }
    if (origemAtual == QLatin1String("M")) {
        for (Control *c : std::initializer_list<Control *>{DBEdit20, b_Empresa, DBEdit2, b_Fornecedor})
            c->SetEnabled(false);
    }
    coresCabecalho();
    // The issue date opens only where the list allows it for this title.
    auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
    const bool emissao = lista && lista->habilitarDataEmissao(*MainTable);
    DBDateEdit1->SetEnabled(emissao);
    DBDateEdit1->SetColor(emissao ? colors::window() : colors::btnFace());
    travaSomenteLeitura();
    // Every list of the window, its tabs' included, wide enough for its captions and this
    // title's rows (a tab read later widens its own).
    for (GridControl *g : findChildren<GridControl *>())
        g->widenToFit();
    leAba(PageControl1->ActivePage());
    ajustaTamanho();
    guardaRegistroMostrado();
}

namespace {

// The fields a title's save writes: those its modify statement binds as the row is now.
QStringList camposGravados(const Query &titulo)
{
    QStringList campos;
    const kv::db::UpdateSQL *upd = titulo.UpdateObject();
    if (!upd)
        return campos;
    static const QRegularExpression bind(QStringLiteral("(?<![:\\w]):(\\w+)"));
    const QString texto = upd->SQL(kv::db::UpdateKind::Modify).Text();
    for (auto m = bind.globalMatch(texto); m.hasNext();) {
        const QString nome = m.next().captured(1).toUpper();
        if (!nome.startsWith(QLatin1String("OLD_")) && !campos.contains(nome))
            campos << nome;
    }
    return campos;
}

QString valorDe(const Field &f, const QVariant &v)
{
    return f.formatValue(v, false);
}

} // namespace

void TF_Titulo_Pagar_Detalhe::guardaRegistroMostrado()
{
    m_registroMostrado.clear();
    m_registroGuardado = false;
    if (!MainTable || !MainTable->Active())
        return;
    for (const QString &nome : camposGravados(*MainTable))
        if (const Field *f = MainTable->FindField(nome))
            m_registroMostrado.insert(nome, {valorDe(*f, f->Value()), valorDe(*f, f->OldValue())});
    m_registroGuardado = true;
}

bool TF_Titulo_Pagar_Detalhe::alteradoPeloUsuario() const
{
    // Without a picture of the showing, every change counts.
    if (!m_registroGuardado || !MainTable)
        return true;
    for (auto i = m_registroMostrado.cbegin(); i != m_registroMostrado.cend(); ++i) {
        const Field *f = MainTable->FindField(i.key());
        if (!f)
            continue;
        const QString agora = valorDe(*f, f->Value());
        const QString armazenado = valorDe(*f, f->OldValue());
        if (agora != armazenado && std::pair(agora, armazenado) != i.value())
            return true;
    }
    return false;
}

void TF_Titulo_Pagar_Detalhe::ajustaTamanho()
{
    if (QScreen *tela = screen())
        AjustaTamanhoTela(tela->availableGeometry());
}

void TF_Titulo_Pagar_Detalhe::AjustaTamanhoTela(const QRect &disponivel)
{
    // Room around the page control: the window's margins and the page frame.
    const int moldura = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 8;
    const int abas = PageControl1->tabBar()->sizeHint().width() + moldura;
    const int largura = std::clamp(abas, LarguraMinima, LarguraMaxima);
    // The window manager's frame is known once the window was on screen; before that, room
    // for a title bar.
    const QSize margens = (frameGeometry().size() - size()).expandedTo(QSize(16, 40));
    // Only grows, so a window the user made larger stays so; but never higher than the screen's
    // free height: there the document scrolls within its page.
    QSize tamanho = size().expandedTo(QSize(largura, AlturaPadrao));
    tamanho.setHeight(std::min(tamanho.height(), disponivel.height() - margens.height()));
    if (tamanho != size())
        resize(tamanho);
}

void TF_Titulo_Pagar_Detalhe::travaSomenteLeitura()
{
    if (!SomenteLeitura)
        return;
    // Off whatever the rules above opened: the installments, the company, the local company,
    // the payee, the currency, the bank and the contract, the occurrences.
    for (Control *c : std::initializer_list<Control *>{b_parcela, b_Empresa, B_Local, btnFavorecido, b_indice,
                                                        b_Banco, B_Contrato, b_add_ocorrencia, b_del_ocorrencia})
        c->SetEnabled(false);
    for (Control *c : std::initializer_list<Control *>{DBEdit20, DBEdit13, edtFavorecido, DBEdit18, dbdtDocumento})
        c->SetReadOnly(true);
    // The tabs' pop-up menus with them: an item that can do nothing must not look usable.
    for (Control *c : std::initializer_list<Control *>{Abas.ocorrencias->Adiciona2, Abas.ocorrencias->Exclui2,
                                                        Abas.anexos->MenuItem4, Abas.anexos->MenuItem5,
                                                        Abas.anexos->MenuItem7, Modalidades->MenuItem1,
                                                        Modalidades->MenuItem2, Modalidades->MenuItem3})
        c->SetEnabled(false);
    // The allocation only by the user's right to change it (rule D).
    if (!altera_distribuicao)
        for (Control *c : std::initializer_list<Control *>{b_adiciona, b_modifica, b_exclui})
            c->SetEnabled(false);
    // Without the company's leave to change titles here, nothing of the document either, also
    // where a forecast title's rule opened it again.
    if (m_alteraTitulo == 0) {
        for (Control *c : std::initializer_list<Control *>{B_Especie, b_Fornecedor, b_Matricula, DBDateEdit1,
                                                            DBDateEdit2, DBDateEdit3, DBDateEdit4, DBComboBox1})
            c->SetEnabled(false);
        for (Control *c : std::initializer_list<Control *>{AdrockDBCalcEdit4, edmObservacao, edmObservacaoPagEletronico})
            c->SetReadOnly(true);
        DBComboBox1->SetColor(colors::menu());
    }
    // A locked date looks it (a colour set white would show white even when locked).
    for (Control *c : std::initializer_list<Control *>{DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, DBDateEdit5})
        c->SetColor(c->Enabled() ? colors::window() : colors::btnFace());
}

void TF_Titulo_Pagar_Detalhe::coresCabecalho()
{
    for (Control *c : std::initializer_list<Control *>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2,
                                                        DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
        c->SetColor(c->Enabled() ? colors::window() : colors::btnFace());
}

bool TF_Titulo_Pagar_Detalhe::prazoVencimentoAceito()
{
    const bool alterado = MainTable->UpdatesPending() || DatasetAlterado(MainTable);
    Query p(QStringLiteral("Data_Base"));
    p.SQL().SetText(SQLTituloDetalhe::PrazoMinimo());
    p.ParamByName(s("EMPRESA_LOCAL")).setValue(campo("CODIGO_EMPRESA_LOCAL").Value());
    p.ParamByName(s("VENCIMENTO")).setAsDate(campo("DATA_VENCIMENTO").AsDate());
    p.ParamByName(s("EMISSAO")).setAsDate(campo("DATA_EMISSAO").AsDate());
    p.Open();
    qint64 minimo = 0;
    qint64 dias = 0;
    if (!p.IsEmpty()) {
        minimo = p.FieldByName(s("DIAS_MINIMO_VENCIMENTO")).AsInteger();
        dias = p.FieldByName(s("DIAS")).AsInteger();
    }
    if (alterado) {
        Query e(QStringLiteral("Data_Base"));
        e.SQL().SetText(SQLTituloDetalhe::PrazoMinimoEmpenho());
        e.ParamByName(s("EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
        e.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        e.Open();
        const qint64 empenho = e.Fields(0).AsInteger();
        if (empenho >= 0)
            minimo = empenho;
    }
    if (minimo <= 0 || dias >= minimo)
        return true;
    Q_Conversao.Close();
    Q_Conversao.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Conversao.Open();
    if (!Q_Conversao.IsEmpty())
        return true;
    Dialogs::information(s("O prazo de vencimento deve ser maior que ") + QString::number(minimo)
                         + s(" dias!"));
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit3->Enabled() && DBDateEdit3->isVisible())
        SetActiveControl(*DBDateEdit3);
    return false;
}

void TF_Titulo_Pagar_Detalhe::FormClose(CloseAction &action)
{
    if (!MainTable)
        return;
    const bool prazo = AtivaOuDesativa && !aprovacao;
    bool prazoVisto = false;
    // Esc in a field being typed into does not drop the typing unasked.
    const bool digitadoInvalido = !NO_Update && !EscreveDigitado();
    const bool pendente = digitadoInvalido || MainTable->UpdatesPending() || DatasetAlterado(MainTable);
    if (!NO_Update && MainTable->CachedUpdates() && pendente && !digitadoInvalido && !alteradoPeloUsuario()) {
        // What is pending is only what the window wrote itself while showing: no one changed
        // anything, so nothing is asked, and the record goes back to what is stored.
        Cancela();
    } else if (!NO_Update && MainTable->CachedUpdates() && pendente) {
        const ModalResult r = Dialogs::confirmYesNoCancel(s("Dados alterados. Deseja gravar o registro?"));
        if (r == ModalResult::Cancel) {
            action = CloseAction::None;
            kv::Abort();
        }
        if (r == ModalResult::Yes) {
            // A title refused for its due term is not stored with it.
            if (prazo && !prazoVencimentoAceito()) {
                action = CloseAction::None;
                kv::Abort();
            }
            prazoVisto = prazo;
            Grava();
        } else {
            Cancela();
            nao_gravou = true;
        }
    }
    if (AtivaOuDesativa) {
        try {
            Verifica_Rateio();
        } catch (...) {
            action = CloseAction::None;
            throw;
        }
        if (gerou_parcela == 1) {
            if (auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data())) {
                lista->Q_TituloPagar.Close();
                lista->Q_TituloPagar.ParamByName(s("chave")).setAsInteger(0);
                lista->SelecionaEmpresa(0);
                lista->CheckBox1->SetChecked(true);
                lista->CheckBox2->SetChecked(false);
                lista->CheckBox3->SetChecked(false);
                lista->ComboBox1->SetItemIndex(0);
                lista->ComboBox2->SetItemIndex(0);
                lista->Word_Search->SetText(numero);
                lista->B_Pesquisa->Click();
            }
        }
        if (prazo && !prazoVisto && !prazoVencimentoAceito()) {
            action = CloseAction::None;
            kv::Abort();
        }
    }
    Historico.historico->LbNacional->SetCaption(s("Liquidado"));
    Historico.historico->LbEstrangeira1->SetCaption(s("Liquidado"));
    Historico.historico->lbMoedaNacional->SetCaption(s("Moeda Nacional"));
    habilitaDocumento();
    if (editando())
        MainTable->Cancel();
}

void TF_Titulo_Pagar_Detalhe::habilitaDocumento()
{
    for (Control *c : std::initializer_list<Control *>{
             DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
             DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento,
             B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco,
             DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1,
             AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    if (campo("NUMERO_TITULO").AsString().isEmpty()) {
        Dialogs::error(s("Numero do Titulo Precisa Ser Preenchido !"));
        return;
    }
    if (campo("CODIGO_ESPECIE").AsString().isEmpty()) {
        Dialogs::error(s("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        return;
    }
    // The minimum due term is checked before the title is stored, as the close question does,
    // on the dates as typed (the field being left has its text written first, its exit rule
    // still runs once, in the save).
    if (AtivaOuDesativa && !aprovacao) {
        if (auto *edit = dynamic_cast<DBEdit *>(Control::of(ActiveControl())))
            edit->link().updateRecord();
        if (!prazoVencimentoAceito())
            kv::Abort();
    }
    if (!editando())
        MainTable->Edit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!editando())
        MainTable->Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->isVisible())
        SetActiveControl(*RG_Origem);
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(colors::window());
    for (Control *c : std::initializer_list<Control *>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                        edmObservacaoPagEletronico})
        c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(Query &query)
{
    try {
        query.Post();
        query.ApplyUpdates();
        query.CommitUpdates();
        query.Edit();
    } catch (const kv::db::ERecordChanged &) {
        RegistroAlterado(*query.database(), [&query] {
            if (kv::db::RereadAfterConflict(query))
                query.Edit();
        });
    } catch (...) {
        try {
            if (query.State() != DataSetState::Edit && query.State() != DataSetState::Insert)
                query.Edit();
        } catch (...) {
        }
        throw;
    }
}

kv::Money TF_Titulo_Pagar_Detalhe::ArredondaValor(int decimais, kv::Money valor)
{
    return RegrasTituloDetalhe::ArredondaValor(decimais, valor);
}

void TF_Titulo_Pagar_Detalhe::leAba(TabSheet *aba)
{
    if (!aba || !m_abasPorLer.contains(aba))
        return;
    m_abasPorLer.remove(aba);
    const qint64 chave = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    if (aba == TabSheet5)
        Abas.ocorrencias->Abre(chave);
    else if (aba == tabAnexos)
        Abas.anexos->Abre(chave);
    else if (aba == tbsHistoricoAprovacao)
        reabre(Q_HistoricoAprovacao, s("CHAVE"));
    else if (aba == tbHistoricoCancelamentoBaixa)
        reabre(Q_HistoricoCancelamento, s("CHAVE"));
    for (GridControl *g : aba->findChildren<GridControl *>())
        g->widenToFit();
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    TabSheet *p = PageControl1->ActivePage();
    leAba(p);
    if (p == TabSheet4) {
        Modalidades->Abre(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    } else if (p == TabSheet2) {
        GeraCustoTituloPagar();
    } else if (p == TabSheet3) {
        Historico.historico->ExibePaineisMoeda(campo("CODIGO_INDICE").AsInteger()
                                               != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong());
        Field *aberto = MainTable->FindField(s("VALOR_ABERTO"));
        Field *hoje = MainTable->FindField(s("COTACAO_HOJE"));
        if (aberto && hoje && !aberto->IsNull() && aberto->AsCurrency().isZero() && editando())
            hoje->setAsInteger(0);
    } else if (p == tabAnexos) {
        Abas.anexos->TabShow();
    } else if (p == tbFavorecido) {
        const QString tipo = campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
        lblCNPJ->SetCaption(tipo == QLatin1String("J") ? s("CNPJ") : s("CPF"));
        MascaraFavorecido(tipo);
    }
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    Custo->GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    Custo->Verifica_Rateio();
}
