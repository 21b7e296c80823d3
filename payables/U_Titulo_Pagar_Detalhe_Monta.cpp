// The title detail window's controls: the header, the document page and the other pages, the
// links of its data-aware controls to the title and of its events to their handlers.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/GridControl.h"
#include "framework/RolagemConteudo.h"
#include "payables/RegrasTituloDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Comum.h"
#include "platform/db/Field.h"
#include "shell/U_Funcoes_Banco.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::db::Field;
using kv::db::Query;
using DetalheTituloComum::s;

namespace {

// The short edits (codes, dates, values, the number) keep this width however wide the window.
constexpr int LarguraCampoCurto = 150;

// A panel inside a scroll area of a page: to the walks over the window's controls (the locks of
// the read-only road and of tax withholding) it is one of the page's.
class PainelDaPagina : public Panel
{
public:
    // The widget parent and the page are passed separately because the panel sits in a scroll
    // area: pai places it in the widget tree, pagina is what container() answers.
    PainelDaPagina(QWidget *pai, const QObject *pagina, const QString &nome)
        : Panel(pai, nome)
        , m_pagina(pagina)
    {
    }
    // Without this override a walk that asks each control for its container would have to know
    // about the scroll area between the panel and its page.
    const QObject *container() const override { return m_pagina; }

private:
    // Only a reference to the page, not owned here, so the page must live as long as the panel
    // does.
    const QObject *m_pagina;
};

// Makes a grid owned by pai, as a plain data grid when simples is true and as a table view
// otherwise. It comes back without source or columns; the caller adds both and places it on its
// page.
GridControl *grade(QWidget *pai, const char *nome, bool simples)
{
    return new GridControl(pai, s(nome),
                           simples ? kv::grid::GridView::Kind::DataGrid : kv::grid::GridView::Kind::Table);
}

} // namespace

// Builds the window in a fixed order. The header comes first because criaPaginas adds a label to
// Panel1, and the document comes before the other pages because it creates the PageControl1 they
// belong to. ligaEventos dereferences controls from all three steps, so it follows them, and
// Create() runs last, with the controls built and OnCreate already assigned. The title's fields
// are not bound here: that is left to LigaTitulo.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe"))
{
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    // The tool bar: the installments after a divider.
    Divisor_ToolBar = BotaoToolBar(ToolBar1, s("Divisor_ToolBar"), QString(), QString(), 8);
    // The divider is a tool button without a caption, disabled so that it cannot be pressed. Its
    // width of 8 matters to FormShow, which for origin T puts it at 152 and b_parcela at 160,
    // directly after it.
    Divisor_ToolBar->SetEnabled(false);
    b_parcela = BotaoToolBar(ToolBar1, s("b_parcela"), s("G&erar Parcelas"), s("Gerar Parcelas"), 110);
    criaCabecalho();
    criaDocumento();
    criaPaginas();
    ligaEventos();
    Create();
}

// Lays the header out as a grid: caption in column 0, edit in 1, search button in 2, the name that
// goes with the code in 3 and the origin group in 4. The row counter linha is shared by the helper
// and by the rows added by hand, so rows come out in the order the code adds them.
void TF_Titulo_Pagar_Detalhe::criaCabecalho()
{
    Panel1 = new Panel(this, s("Panel1"));
    auto *g = new QGridLayout(Panel1);
    int linha = 0;
    // Adds one header row and moves on to the next. A missing b or c just leaves its cell empty,
    // as for the key, the CNPJ and the number. The caption is a plain QLabel that nothing keeps,
    // so a row whose caption must be hidden later cannot be made with this helper.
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
    // The key is displayed but cannot be typed over; LigaTitulo binds it to
    // SEQUENCIAL_TITULO_PAGAR.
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
    // The group spans the rows added so far. Seven calls of campo have left linha at 7, so it
    // covers rows 0 to 6 in column 4, and a header row added above this point stretches it by one.
    g->addWidget(RG_Origem, 0, 4, linha, 1);
    Label40 = new Label(Panel1, s("Label40"), s("Contrato"));
    DBEdit18 = new DBEdit(Panel1, s("DBEdit18"));
    B_Contrato = new SpeedButton(Panel1, s("B_Contrato"), s("..."));
    // The contract goes to row 7 and the document to row 8. The increment sits in the last call of
    // each row, so that its three controls share the row; moving it to an earlier call would split
    // them.
    g->addWidget(Label40, linha, 0);
    g->addWidget(DBEdit18, linha, 1);
    g->addWidget(B_Contrato, linha++, 2);
    lblDocumento = new Label(Panel1, s("lblDocumento"), s("Documento"));
    dbdtDocumento = new DBEdit(Panel1, s("dbdtDocumento"));
    b_Matricula = new SpeedButton(Panel1, s("b_Matricula"), s("..."));
    g->addWidget(lblDocumento, linha, 0);
    g->addWidget(dbdtDocumento, linha, 1);
    g->addWidget(b_Matricula, linha++, 2);
    // Both rows start hidden, captions included, which is why their labels are members and not
    // made by campo. A Qt layout gives hidden widgets no room, so the header stays at its seven
    // rows until they are shown.
    for (Control *c : std::initializer_list<Control *>{Label40, DBEdit18, B_Contrato, lblDocumento,
                                                        dbdtDocumento, b_Matricula})
        c->SetVisible(false);
    // Widened, the names take the room; the codes and the number keep their width.
    g->setColumnStretch(3, 1);
    // Only the edits are capped. The DBText names in column 3 are left free, since that is the
    // column that stretches.
    for (DBEdit *e : {DBEditChave, DBEdit20, DBEdit15, DBEdit2, DBEdit1, DBEdit13, DBEdit18, dbdtDocumento})
        e->setMaximumWidth(LarguraCampoCurto);
    clientLayout()->addWidget(Panel1);

    // Pairs each code edit with the button beside it. What a click does is assigned separately in
    // ligaEventos, so a new lookup needs an entry in both places.
    DBEdit20->SetLookupButton(b_Empresa);
    DBEdit15->SetLookupButton(B_Especie);
    DBEdit2->SetLookupButton(b_Fornecedor);
    DBEdit13->SetLookupButton(B_Local);
    DBEdit18->SetLookupButton(B_Contrato);
    dbdtDocumento->SetLookupButton(b_Matricula);
}

// Builds the page control and its first page in three blocks stacked in one grid: the document
// fields two to a row, the exchange closing line, and the two memos. The memos and the closing
// line take their rows from the number of fields added before them, so fields can be added or
// removed without renumbering anything.
void TF_Titulo_Pagar_Detalhe::criaDocumento()
{
    PageControl1 = new PageControl(this, s("PageControl1"));
    // The stretch of 1 gives the page control the height left over by the header, which was added
    // without one.
    clientLayout()->addWidget(PageControl1, 1);
    TabSheet1 = new TabSheet(PageControl1, s("TabSheet1"), s("Documento"));
    // The document scrolls within its page where the screen is lower than the page: every
    // field stays reachable on a small screen, the header and the tabs stay in view.
    auto *rolagem = new RolagemConteudo(TabSheet1);
    auto *pagina = new QVBoxLayout(TabSheet1);
    pagina->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(rolagem);
    // The panel's widget parent is the scroll area, but it reports TabSheet1 as its container, as
    // if it lay directly on the page.
    pnlDocumento = new PainelDaPagina(rolagem, TabSheet1, s("pnlDocumento"));
    rolagem->setWidget(pnlDocumento);
    auto *g = new QGridLayout(pnlDocumento);
    int n = 0;
    // Places the next field, two to a grid row, four columns each: caption, edit, button, text.
    // The counter n gives the place: the currency is the fourth field, n = 3, so it goes to row 1
    // starting at column 4, with its edit in 5, its button in 6 and its description in 7. Because
    // place follows order, inserting a field shifts all those after it.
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
    // For captions nothing refers to again. Label6 and Label45 are members instead, because
    // FormShow renames the first under one billing setting and hides the second when no quotation
    // applies.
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
    // Caption and value are shown or hidden together by FormShow: they appear only for a title
    // whose currency is set and is neither the national one nor the first foreign one of the
    // configuration.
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

    // Caption, date and amount share one panel, which takes a single cell range of the page's grid
    // and keeps the three side by side without following the two-to-a-row order.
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
    // The first row certain to be free below the fields. With 19 fields added, the last one stands
    // in row 9 and 19 / 2 + 1 gives 10. An even count leaves one empty row between, never an
    // overlap.
    const int fim = n / 2 + 1;
    // Nine columns are the two groups of four plus column 8, the one that takes the spare width.
    g->addWidget(pnlFechamentoCambio, fim, 0, 1, 9);
    // A wider window gives its room to the right of the fields, which keep their width.
    g->setColumnStretch(8, 1);
    for (QWidget *e : std::initializer_list<QWidget *>{
             DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, DBEdit4, DBEdit7, AdrockDBCalcEdit4, DBEdit8,
             dbMultaPerc, dbMoraPerc, DBEdit9, DBEdit12, DBEdit16, DBEdit14, DBEdit11, DBEdit10, dbEdtTaxaBoleto})
        e->setMaximumWidth(LarguraCampoCurto);

    // A page control within the page, so the two texts share one space. FormShow brings
    // tbsObservacao to the front each time the window shows.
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
    // The limits differ widely, 1024 characters against 40, so text that fits the first memo may
    // not fit the second.
    edmObservacao->MaxLength = 1024;
    edmObservacaoPagEletronico->MaxLength = 40;
}

// Adds the remaining pages to PageControl1, then gives the window's queries their sources and SQL.
// Three kinds of page result: the payee page with edits bound later by LigaTitulo, grid pages
// filled from the window's own queries, and pages left without a layout. PageControl1 and Panel1
// must already exist.
void TF_Titulo_Pagar_Detalhe::criaPaginas()
{
    // Makes a page that already has a vertical layout, as poe requires.
    auto pagina = [this](const char *nome, const char *legenda) {
        auto *p = new TabSheet(PageControl1, s(nome), s(legenda));
        new QVBoxLayout(p);
        return p;
    };
    // The cast holds only for pages made by pagina, whose layout is known to be a QVBoxLayout. A
    // page made directly with new TabSheet has no layout here and must not be passed in.
    auto poe = [](TabSheet *p, QWidget *w) { static_cast<QVBoxLayout *>(p->layout())->addWidget(w); };
    // Pages whose tabs build their own controls stay bare here.
    TabSheet2 = new TabSheet(PageControl1, s("TabSheet2"), s("Distribuição Financeira"));

    tbFavorecido = pagina("tbFavorecido", "Favorecido");
    // A panel, not a bare widget: the locks that walk the window's controls reach the payee.
    auto *fav = new Panel(tbFavorecido, s("pnlFavorecido"));
    auto *ff = new QFormLayout(fav);
    edtFavorecido = new DBEdit(fav, s("edtFavorecido"));
    btnFavorecido = new SpeedButton(fav, s("btnFavorecido"), s("..."));
    // Created without a parent; addRow below hands it to the form layout, which then owns it.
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
    // This label belongs to the header and not to the page just made: it goes to row 0, column 5,
    // right of the origin group. The cast relies on criaCabecalho having given Panel1 a
    // QGridLayout.
    Label32 = new Label(Panel1, s("Label32"), s("Nota Entrada"));
    static_cast<QGridLayout *>(Panel1->layout())->addWidget(Label32, 0, 5);

    TabSheet7 = pagina("TabSheet7", "Histórico Cancelamento PagFor");
    DBGrid6 = grade(TabSheet7, "DBGrid6", true);
    DBGrid6->setDataSource(&DS_HistoricoCancelamentoPagFor);
    // Each pair is a field name of the query and the caption of its column, in display order. Only
    // the first entry spells out std::pair: the list's element type is deduced from it and the
    // other entries convert to that type.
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
    // The grid is tied to the source and not to the query, so it can be set up here although the
    // source gets its data set only further down.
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
    // Until this link is made the three history grids have no data behind them. A new history
    // needs its pair in the table above as well as its SQL below.
    for (const auto &[fonte, q] : fontes)
        fonte->setDataSet(q);
    // Only SQL text is set from here on; nothing is opened. FormShow reopens this query at once,
    // because an empty result hides TabSheet7, while the settlement and approval histories wait
    // until their tabs are first shown.
    Q_HistoricoCancelamentoPagFor.SQL().SetText(SQLTituloDetalhe::HistoricoCancelamentoPagFor());
    Q_HistoricoCancelamento.SQL().SetText(SQLTituloDetalhe::HistoricoCancelamento());
    // The format is set after opening, when the field can be found in the result, and so applies
    // again on every reopening. A result without VALOR is simply left alone.
    Q_HistoricoCancelamento.AfterOpen = [](kv::db::DataSet &d) {
        if (Field *valor = d.FindField(s("VALOR")))
            valor->setDisplayFormat(s("##,###,##0.00"));
    };
    Q_HistoricoAprovacao.SQL().SetText(SQLTituloDetalhe::HistoricoAprovacao());
    // FormShow opens this one with the title's company in EMPRESA and shows the approval tab only
    // when the first field is above 1.
    Q_Parametros.SQL().SetText(SQLTituloDetalhe::Parametros());
    Q_Conversao.SQL().SetText(SQLTituloDetalhe::ConversaoDestino());
    Q_Aux.SQL().SetText(SQLTituloDetalhe::Mascara());
}

// Ties the window's data-aware controls to the fields of the title behind fonte. It needs the
// controls the constructor builds, and keeps the pointer in m_fonte without taking ownership, so
// the source must outlive its use here. A control added to the window shows nothing of the title
// until it has an entry here.
void TF_Titulo_Pagar_Detalhe::LigaTitulo(kv::db::DataSource *fonte)
{
    m_fonte = fonte;
    // Date edits and the discount's calculator edit stand in the same table as the plain edits,
    // since all of them can be handled as DBEdit.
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
    // Display only: descriptions that go with the codes above, the day's quotation, the net value
    // and the payee's bank details.
    const std::pair<DBText *, const char *> textos[] = {
        {DBTextEmpresa, "RAZAO_SOCIAL_EMPRESA"}, {DBTextEspecie, "DESCRICAO_ESPECIE_TITULO"},
        {DBTextFornecedor, "RAZAO_SOCIAL_FORNECEDOR"}, {DBTextCNPJ, "CGC_FORNECEDOR"},
        {DBTextLocal, "RAZAO_SOCIAL_LOCAL"}, {DBTextIndice, "DESCRICAO_INDICE"}, {DBText28, "COTACAO_DIA"},
        {DBTextBanco, "NOME_BANCO"}, {DBTextLiquido, "VALOR_LIQUIDO"}, {txtFavorecido, "RAZAO_FAVORECIDO"},
        {txtCNPJ, "CGC_FAVORECIDO"}, {txtBanco, "BANCO_FAV"}, {txtAgencia, "CODIGO_AGENCIA_FAV"},
        {txtConta, "CONTA_CORRENTE_FAV"}};
    for (const auto &[t, c] : textos)
        t->bind(fonte, s(c));
    // These controls are of other types than the two tables hold, so they are bound one by one.
    // For RG_Origem the field holds a code, which the Values list from criaItensOrigem matches to
    // a button.
    DBComboBox1->bind(fonte, s("DESC_TIPO_DESCONTO"));
    edmObservacao->bind(fonte, s("OBSERVACAO"));
    edmObservacaoPagEletronico->bind(fonte, s("OBSERVACAO_PAGFOR"));
    RG_Origem->bind(fonte, s("ORIGEM"));
}

// Sends events to the window's methods: first those of the form, the tool bar and the tabs, then
// the origin group, and last two tables of member function pointers for leaving an edit and for
// clicking a search button. It runs before Create(), so the form's own handlers are in place by
// then.
void TF_Titulo_Pagar_Detalhe::ligaEventos()
{
    OnCreate = [this] { FormCreate(); };
    OnDestroy = [this] { FormDestroy(); };
    // The handler takes the place of whatever was assigned before, so FormShow itself calls
    // TF_DetailGrid2::FormShow() at the point of its sequence where the base step belongs.
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &action) { FormClose(action); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    PageControl1->OnPageChange = [this] { PageControl1Change(); };

    RG_Origem->OnChange = [this] { RG_OrigemChange(); };
    RG_Origem->OnEnter = [this] { RG_OrigemEnter(); };
    RG_Origem->OnClick = [this] { RG_OrigemClick(); };
    RG_Origem->OnExit = [this] { RG_OrigemExit(); };

    // Two handlers serve two controls each: DBEdit7Exit runs for the title's value and for the
    // exchange closing value, DBEdit8Exit for the fine and for the discount's limit date. A change
    // to either must suit both.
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
    // The pointer is copied into the handler with m = m, because the table is local and gone when
    // the event fires, and because a structured binding cannot be captured by plain name in C++17.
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

// Fills the origin group with two parallel lists: the captions to show and, at the same positions,
// the codes to store. Both must grow together, as IndiceOrigem and OrigemEscolhida translate
// between position and code through them.
void TF_Titulo_Pagar_Detalhe::criaItensOrigem()
{
    // Any value other than 1 counts as no, including a missing setting, which converts to 0.
    m_academico = BuscaConfiguracao(s("UTILIZA_ACADEMICO")).toLongLong() == 1;
    QStringList itens, valores;
    for (const RegrasTituloDetalhe::ItemOrigem &i : RegrasTituloDetalhe::ItensOrigem(m_academico)) {
        itens << i.legenda;
        valores << QString(i.codigo);
    }
    RG_Origem->SetItems(itens);
    RG_Origem->Values = valores;
}

// Position of an origin code in the group, or -1 when the current list does not offer it, so check
// the result before using it as an index. Were the codes M and T, in that order, T would give 1.
int TF_Titulo_Pagar_Detalhe::IndiceOrigem(QChar codigo) const
{
    return int(RG_Origem->Values.indexOf(QString(codigo)));
}

// The opposite way to IndiceOrigem: the code of the button now selected, taken from the group and
// not from the title's ORIGEM field.
QString TF_Titulo_Pagar_Detalhe::OrigemEscolhida() const
{
    return RG_Origem->valueOf(RG_Origem->ItemIndex());
}
