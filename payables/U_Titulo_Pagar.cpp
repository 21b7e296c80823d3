/*
 * Shows payable titles in a grid, filters them by company and situation, and starts editing,
 * deletion, receipts, cheque requests and the printed listing from them. The constructor builds
 * the controls, sets the SQL and connects the handlers; FormCreate makes the two helper windows
 * and keeps the list's SQL text; FormShow fills the companies and runs the first search. A search
 * closes Q_TituloPagar, binds the filters from the controls and opens it again. The grid, the
 * detail window and the listing share that one dataset, so whatever closes or moves it affects
 * them all.
 */
#include "payables/U_Titulo_Pagar.h"

#include "framework/C_Global_Form.h"
#include "framework/GridControl.h"
#include "framework/reports/U_Preview.h"
#include "payables/RelatorioTitulosPagar.h"
#include "payables/SQLTituloPagar.h"
#include "payables/SelecaoTitulos.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/grid/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

using namespace kv::ui;
using kv::grid::GridColumn;
using RegrasTituloPagar::ModoDetalhe;

namespace {

// One grid column: the field of Q_TituloPagar it shows, its caption as UTF-8 text and its starting
// width.
struct Coluna
{
    const char *campo;
    const char *legenda;
    int largura;
};

// The order here is the order on screen. RETORNO must stay in the table: configuraGrade and
// DBGrid1MouseUp look its column up by name and use the result without testing it.
const Coluna ColunasGrade[] = {
    {"CODIGO_EMPRESA", "Empresa", 70},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 60},
    {"CODIGO_ESPECIE", "Espécie", 65},
    {"NUMERO_TITULO", "Número", 90},
    {"CODIGO_FORNECEDOR", "Fornecedor", 85},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 220},
    {"DATA_VENCIMENTO", "Vencimento", 90},
    {"CIFRA", "Moeda", 60},
    {"VALOR", "Valor", 90},
    {"SITUACAO", "Situação", 80},
    {"RETORNO", "PagFor", 40},
    {"VALOR_ATUALIZADO", "Valor Atualizado", 115},
    {"VALOR_PAGO", "Valor Pago", 90},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco", 110},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 110},
    {"DATA_BAIXA", "Liquidação", 85},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 80},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 170},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 125},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 140},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 180},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento", 160},
    {"NUMERO_ORDEM_VENDA", "No. Ordem Venda", 125},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 170},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente", 150},
};

// The "PagFor" pictures: a clock face while a return is awaited, a tick otherwise.
QPixmap figuraPagFor(bool aguardando)
{
    // A new QPixmap has undefined content, so it is filled with transparency before drawing; the
    // cell's background then shows around the figure.
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (aguardando) {
        g.setPen(QPen(QColor(200, 120, 0), 1.5));
        g.drawEllipse(QRectF(1, 1, 10, 10));
        // Both hands start at the centre (6, 6): one goes up to the twelve, the other right to the
        // three.
        g.drawLine(QPointF(6, 6), QPointF(6, 3));
        g.drawLine(QPointF(6, 6), QPointF(8.5, 6));
    } else {
        g.setPen(QPen(QColor(0, 140, 0), 2));
        g.drawLine(QPointF(2, 6), QPointF(5, 9));
        g.drawLine(QPointF(5, 9), QPointF(10, 3));
    }
    return p;
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget *owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_Titulo_Pagar"))
{
    SetCaption(QStringLiteral("Título a Pagar"));
    resize(1100, 600);

    // Toolbar: receipts and the (hidden) cheque request after the base's buttons.
    B_Recibo = BotaoToolBar(ToolBar1, QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                            QStringLiteral("Imprime o recibo de pagamento"), 60);
    b_solicitacao = BotaoToolBar(ToolBar1, QStringLiteral("b_solicitacao"),
                                 QStringLiteral("Solicitação de C&heque"),
                                 QStringLiteral("Solicitação de Cheque"), 130);
    b_solicitacao->SetVisible(false);
    // The list prints its own report.
    B_Print->SetEnabled(true);

    // Filter panel.
    Panel_Filtro = new Panel(this, QStringLiteral("Panel_Filtro"));
    auto *lEmpresa = new Label(Panel_Filtro, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"));
    Combo_Empresa = new ComboBox(Panel_Filtro, QStringLiteral("Combo_Empresa"), false,
                                 kinds::DBLookupComboBox);
    Combo_Empresa->setMinimumWidth(260);
    CheckBox1 = new CheckBox(Panel_Filtro, QStringLiteral("CheckBox1"), QStringLiteral("Abertos"));
    CheckBox1->SetChecked(true);
    CheckBox2 = new CheckBox(Panel_Filtro, QStringLiteral("CheckBox2"), QStringLiteral("Liquidados"));
    CheckBox3 = new CheckBox(Panel_Filtro, QStringLiteral("CheckBox3"), QStringLiteral("Vencidos"));
    CheckBox4 = new CheckBox(Panel_Filtro, QStringLiteral("CheckBox4"), QStringLiteral("PagFor"));
    ComboBox1 = new ComboBox(Panel_Filtro, QStringLiteral("ComboBox1"));
    QStringList campos;
    for (const RegrasTituloPagar::CampoPesquisa &c : RegrasTituloPagar::CamposPesquisa())
        campos << c.item;
    ComboBox1->SetItems(campos);
    ComboBox2 = new ComboBox(Panel_Filtro, QStringLiteral("ComboBox2"));
    // Loaded by hand for field 0, since ComboBox1 is not yet connected to ComboBox1Change at this
    // point. From then on the operators follow the chosen field.
    ComboBox2->SetItems(RegrasTituloPagar::OperadoresDoCampo(0));
    Word_Search = new Edit(Panel_Filtro, QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(160);
    B_Pesquisa = new SpeedButton(Panel_Filtro, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    B_Pesquisa->SetHint(QStringLiteral("Pesquisa (F9)"));
    RadioMaiuscula = new RadioButton(Panel_Filtro, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new RadioButton(Panel_Filtro, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"));
    RadioIdentico = new RadioButton(Panel_Filtro, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"));

    auto *coluna = new QVBoxLayout(Panel_Filtro);
    auto *linha1 = new QHBoxLayout;
    linha1->addWidget(lEmpresa);
    linha1->addWidget(Combo_Empresa);
    linha1->addSpacing(12);
    for (CheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        linha1->addWidget(c);
    linha1->addStretch(1);
    auto *linha2 = new QHBoxLayout;
    linha2->addWidget(ComboBox1);
    linha2->addWidget(ComboBox2);
    linha2->addWidget(Word_Search, 1);
    linha2->addWidget(B_Pesquisa);
    linha2->addWidget(RadioMaiuscula);
    linha2->addWidget(RadioMinuscula);
    linha2->addWidget(RadioIdentico);
    coluna->addLayout(linha1);
    coluna->addLayout(linha2);
    clientLayout()->addWidget(Panel_Filtro);

    Pesquisa1 = new MenuItem(PopupMenu1, QStringLiteral("Pesquisa1"), QStringLiteral("&Pesquisar"),
                             QKeySequence(Qt::Key_F9));
    Recibo1 = new MenuItem(PopupMenu1, QStringLiteral("Recibo1"), QStringLiteral("&Recibo"));
    Solicitacao1 = new MenuItem(PopupMenu1, QStringLiteral("Solicitacao1"),
                                QStringLiteral("Solicitação de C&heque"));
    Solicitacao1->SetVisible(false);
    // The menu items click the toolbar and panel buttons instead of having handlers of their own,
    // so F9, the menu and the button run the same code.
    Pesquisa1->clicks(*B_Pesquisa);
    Recibo1->clicks(*B_Recibo);
    Solicitacao1->clicks(*b_solicitacao);

    // The query, its update statements and the data sources.
    Q_TituloPagar.SQL().SetText(SQLTituloPagar::Titulos().join(QLatin1Char('\n')));
    // The rows come from a join, so changes are written through these separate statements. A field
    // added to the list that must also be saved has to be added to them too.
    UpdateSQL1.ModifySQL().SetText(SQLTituloPagar::Modifica().join(QLatin1Char('\n')));
    UpdateSQL1.InsertSQL().SetText(SQLTituloPagar::Insere().join(QLatin1Char('\n')));
    UpdateSQL1.DeleteSQL().SetText(SQLTituloPagar::Exclui().join(QLatin1Char('\n')));
    Q_TituloPagar.setCachedUpdates(true);
    Q_TituloPagar.setUpdateObject(&UpdateSQL1);
    // The list's query joins some twenty tables, and planning it costs more than running it for
    // one title: prepared once per session, the server settles on a plan it reuses for every
    // title the session opens (a search whose best plan depends on its values keeps its own).
    Q_TituloPagar.setPrepared(true);
    DS_TituloPagar.setDataSet(&Q_TituloPagar);
    Q_Empresa.SQL().SetText(SQLTituloPagar::Empresas().join(QLatin1Char('\n')));
    DS_Empresa.setDataSet(&Q_Empresa);
    Q_BloqueiaAlteracaoTitulo.SQL().SetText(
        SQLTituloPagar::BloqueiaAlteracaoTitulo().join(QLatin1Char('\n')));

    DBGrid1 = new GridControl(this, QStringLiteral("DBGrid1"), kv::grid::GridView::Kind::DataGrid);
    clientLayout()->addWidget(DBGrid1, 1);
    configuraGrade();
    Grid = DBGrid1;

    Q_TituloPagar.BeforeOpen = [this](kv::db::DataSet &) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar.AfterOpen = [this](kv::db::DataSet &) { Q_TituloPagarAfterOpen(); };
    Q_TituloPagar.AfterInsert = [this](kv::db::DataSet &) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar.AfterEdit = [this](kv::db::DataSet &) { Q_TituloPagarAfterEdit(); };
    Q_TituloPagar.BeforePost = [this](kv::db::DataSet &) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar.AfterPost = [this](kv::db::DataSet &) { Q_TituloPagarAfterPost(); };
    Q_TituloPagar.BeforeDelete = [this](kv::db::DataSet &) { Q_TituloPagarBeforeDelete(); };

    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    B_Recibo->OnClick = [this] { B_ReciboClick(); };
    b_solicitacao->OnClick = [this] { b_solicitacaoClick(); };
    // activated is emitted only when the user picks an entry, not when code changes the index, so
    // filling the combo or calling SelecionaEmpresa does not reload the list.
    connect(Combo_Empresa, &QComboBox::activated, this, guarded([this] { Combo_EmpresaCloseUp(); }));
    connect(CheckBox2, &QCheckBox::toggled, this, guarded([this] { CheckBox2Click(); }));
    connect(CheckBox4, &QCheckBox::toggled, this, guarded([this] { CheckBox4Click(); }));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, guarded([this] { ComboBox1Change(); }));
    connect(DBGrid1, &kv::grid::GridView::doubleClicked, this, guarded([this] { B_Altera->Click(); }));
    connect(DBGrid1, &kv::grid::GridView::titleClicked, this,
            guarded([this](GridColumn *c) { OnCliqueTitulo(c); }));
    // Mouse events over the cells go to the table's viewport and not to the table view itself, so
    // the filter has to sit on the viewport.
    DBGrid1->tableView()->viewport()->installEventFilter(this);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnDestroy = [this] { FormDestroy(); };
    // Enter moves on; in the grid to the next column, wrapping to the first.
    OnKeyPress = [this](QChar &key) { EnterKeyRule(key, false); };
    // Comes last because FormCreate depends on what is set above: it copies the SQL text of
    // Q_TituloPagar and opens Q_BloqueiaAlteracaoTitulo.
    Create();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    // The grid and the detail window (a child, freed after this window's members) let go of
    // the query before it goes.
    DBGrid1->setDataSource(nullptr);
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->MainTable = nullptr;
        F_Titulo_Pagar_Detalhe->TituloLista = nullptr;
    }
}

// Builds the columns from ColunasGrade and installs the drawing rule. The grid is read-only, so
// titles are changed through the detail window; several rows can be selected, which the receipts
// and the cheque request use.
void TF_Titulo_Pagar::configuraGrade()
{
    DBGrid1->setDataSource(&DS_TituloPagar);
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);
    for (const Coluna &c : ColunasGrade) {
        GridColumn &col = DBGrid1->addColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.legenda));
        col.setWidth(c.largura);
        col.setEditable(false);
    }
    DBGrid1->columnByField(QStringLiteral("RETORNO"))->setAlignment(Qt::AlignCenter);
    // Runs for each cell drawn, so it must stay cheap. It reads the row being drawn with valueAt,
    // because that row is seldom the dataset's current one, and moving the cursor while painting
    // would disturb the detail window and the selection.
    DBGrid1->onCustomDrawCell = [this](kv::grid::CellStyle &s) {
        // A selected row is written in white only while the grid has the focus. Without the focus
        // it keeps the colour given by CorDaLinha, which depends on whether DATA_BAIXA is filled,
        // on the due date and on today's date.
        if (s.selected && DBGrid1->tableView()->hasFocus()) {
            s.foreground = Qt::white;
        } else {
            const int linha = DBGrid1->dataRow(s.row);
            const bool liquidado = !Q_TituloPagar.valueAt(linha, Q_TituloPagar.FieldByName(QStringLiteral("DATA_BAIXA")).Index()).isNull();
            const QDate vencimento = Q_TituloPagar.valueAt(linha, Q_TituloPagar.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Index()).toDate();
            switch (RegrasTituloPagar::CorDaLinha(liquidado, vencimento, QDate::currentDate())) {
            case RegrasTituloPagar::CorLinha::Vermelho:
                s.foreground = Qt::red;
                break;
            case RegrasTituloPagar::CorLinha::Azul:
                s.foreground = Qt::blue;
                break;
            case RegrasTituloPagar::CorLinha::Padrao:
                break;
            }
        }
        // Stands outside the colour choice above, so selected rows get their picture too.
        if (s.column && s.column->fieldName() == QLatin1String("RETORNO")) {
            const int linha = DBGrid1->dataRow(s.row);
            const QVariant retorno = Q_TituloPagar.valueAt(linha, Q_TituloPagar.FieldByName(QStringLiteral("RETORNO")).Index());
            // Each picture is drawn once, when the first RETORNO cell is painted, and then reused
            // for every cell. Being local statics, they are created only after the application
            // object exists, which QPixmap requires.
            static const QPixmap aguardando = figuraPagFor(true);
            static const QPixmap recebido = figuraPagFor(false);
            // A null RETORNO converts to 0 and shows the tick, the same as a stored 0; a value
            // such as 1 shows the clock.
            s.picture = retorno.toLongLong() != 0 ? aguardando : recebido;
            // Centres the picture in the column's width of 40: 14 on the left, 12 for the picture,
            // 14 on the right. Another column width or picture size needs another offset.
            s.pictureAt = QPoint(14, 2);
            s.hideText = true;
        }
    };
}

// Only watches the release: the event still goes on to the base class, so clicking and selecting
// work as usual.
bool TF_Titulo_Pagar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == DBGrid1->tableView()->viewport())
        guarded([this] { DBGrid1MouseUp(); })();
    return TF_EntryGrid2::eventFilter(watched, event);
}

// Puts the RETORNO column back to 40, the width for which the picture's offset was chosen. It runs
// on a release over the cells; the header is a widget of its own, so a width dragged there lasts
// until the next such release.
void TF_Titulo_Pagar::DBGrid1MouseUp()
{
    DBGrid1->columnByField(QStringLiteral("RETORNO"))->setWidth(40);
}

// Runs once per window, after the base's own creation. The detail window receives plain pointers
// to Q_TituloPagar, a member of this window, which is why the destructor sets them to null.
void TF_Titulo_Pagar::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    F_Titulo_Pagar_Detalhe->Lista = this;
    F_Titulo_Pagar_Detalhe->TituloLista = &Q_TituloPagar;
    MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
    F_Titulo_Pagar_DataPagamento = kv::ui::createWindow<TF_Titulo_Pagar_DataPagamento>(this);
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // The text as the constructor left it. B_PesquisaClick starts each search from this copy, so a
    // lasting change to the list's SQL must be made before this line.
    sql_titulo_pagar = Q_TituloPagar.SQL().Text();
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo.Open();
    // The issue-date window of loose titles, from the accounting parameters.
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(SQLTituloPagar::ParametroContabil().join(QLatin1Char('\n')));
    q.ParamByName(QStringLiteral("NOME")).setAsString(QStringLiteral("p$dias_emissao_titulo_avulso"));
    q.Open();
    // Without a row for the parameter the number of days is 0.
    DiasEmissaoTituloAvulso = q.IsEmpty() ? 0 : int(q.Fields(0).AsInteger());
}

void TF_Titulo_Pagar::FormDestroy()
{
    TF_EntryGrid2::FormDestroy();
    if (F_Titulo_Pagar_Detalhe)
        F_Titulo_Pagar_Detalhe->Release();
    if (F_Titulo_Pagar_DataPagamento)
        F_Titulo_Pagar_DataPagamento->Release();
}

// Rebuilds the combo and m_codigosEmpresa together. Position i in one must match position i in the
// other: with the codes 1 and 5 loaded, index 1 means company 5. Sorting or filtering only the
// combo would make it return the wrong company.
void TF_Titulo_Pagar::carregaEmpresas()
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    m_codigosEmpresa.clear();
    QStringList nomes;
    kv::db::ControlsFrozen parado(Q_Empresa);
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
        m_codigosEmpresa.push_back(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
        nomes << Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    }
    const QSignalBlocker bloqueio(Combo_Empresa);
    Combo_Empresa->SetItems(nomes);
}

// Gives 0 when nothing is chosen or the index lies outside the loaded codes, so callers get a
// number in every case.
qint64 TF_Titulo_Pagar::EmpresaEscolhida() const
{
    const int i = Combo_Empresa->ItemIndex();
    return i >= 0 && i < int(m_codigosEmpresa.size()) ? m_codigosEmpresa[size_t(i)] : 0;
}

// Chooses the entry with this code while the combo's signals are blocked. When the code is not in
// the list it returns false and leaves the combo as it was.
bool TF_Titulo_Pagar::SelecionaEmpresa(qint64 codigo)
{
    for (size_t i = 0; i < m_codigosEmpresa.size(); ++i) {
        if (m_codigosEmpresa[i] == codigo) {
            const QSignalBlocker bloqueio(Combo_Empresa);
            Combo_Empresa->SetItemIndex(int(i));
            return true;
        }
    }
    return false;
}

// The order matters: the companies are loaded before the search, because the search reads the
// chosen company from the combo. The flags below are set again at each showing, so values left by
// an earlier use do not carry over, and v_origem changes from the "O" of FormCreate to "T".
void TF_Titulo_Pagar::FormShow()
{
    carregaEmpresas();
    SelecionaEmpresa(0);
    ComboBox1->SetItemIndex(0);
    // Called directly because setting index 0 emits no change signal when 0 was already the
    // current index, and the operators would then stay as they were.
    ComboBox1Change();
    B_PesquisaClick();
    // The receipt button and its menu item appear only when the setting is exactly 1; an empty or
    // non-numeric setting converts to 0 and hides both.
    B_Recibo->SetVisible(BuscaConfiguracao(QStringLiteral("RECIBO_TITULO_PAGAR")).toLongLong() == 1);
    Recibo1->SetVisible(B_Recibo->Visible());
    titulo = false;
    v_CadastroContrato = false;
    utiliza_devolucao = 0;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow();
}

// Binds the filters that a search and a change of company have in common; RETORNO_PAGFOR is bound
// by B_PesquisaClick. Check boxes travel as "S" or "N": with only CheckBox1 ticked, ABERTO is "S"
// while LIQUIDADO and VENCIDO are "N".
void TF_Titulo_Pagar::parametrosLista()
{
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(EmpresaEscolhida());
    Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual().trimmed());
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).setAsInteger(0);
    Q_TituloPagar.ParamByName(QStringLiteral("ABERTO")).setAsString(sn(CheckBox1->Checked()));
    Q_TituloPagar.ParamByName(QStringLiteral("LIQUIDADO")).setAsString(sn(CheckBox2->Checked()));
    Q_TituloPagar.ParamByName(QStringLiteral("VENCIDO")).setAsString(sn(CheckBox3->Checked()));
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp()
{
    Q_TituloPagar.Close();
    parametrosLista();
    Q_TituloPagar.Open();
}

// CheckBox2 and CheckBox4 exclude each other. Clearing CheckBox4 here fires its handler, which
// returns at once because the box is no longer ticked, so the two handlers do not call each other
// endlessly.
void TF_Titulo_Pagar::CheckBox2Click()
{
    if (CheckBox2->Checked())
        CheckBox4->SetChecked(false);
}

// Ticking the box forces the other three: CheckBox1 and CheckBox3 on, CheckBox2 off. Unticking it
// restores nothing, so the three stay as they were set.
void TF_Titulo_Pagar::CheckBox4Click()
{
    if (!CheckBox4->Checked())
        return;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
}

// The operators depend on the field, so the earlier choice may no longer exist; the first operator
// is selected instead.
void TF_Titulo_Pagar::ComboBox1Change()
{
    ComboBox2->SetItems(RegrasTituloPagar::OperadoresDoCampo(ComboBox1->ItemIndex()));
    ComboBox2->SetItemIndex(0);
}

// Runs the list again from the text kept in FormCreate, dropping any change made to the SQL since.
// The parameters are bound after the text is put back and before Open, and that order must hold.
void TF_Titulo_Pagar::B_PesquisaClick()
{
    BusyCursor ampulheta;
    Q_TituloPagar.Close();
    Q_TituloPagar.SQL().SetText(sql_titulo_pagar);
    parametrosLista();
    Q_TituloPagar.ParamByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(CheckBox4->Checked() ? 1 : 0);
    Q_TituloPagar.Open();
}

// Allows installments for a new title; AbreDetalheTitulo turns the same button off for an existing
// one. MainTable is the list's own query, so the new row is created in the dataset the grid shows.
void TF_Titulo_Pagar::B_NovoClick()
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

// Decides between editing and viewing from the title's approval fields and the company's rule,
// then opens the detail window. A company without a rule row counts as 0.
void TF_Titulo_Pagar::B_AlteraClick()
{
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty())
        return;
    // The change rule of approved titles belongs to the title's company.
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_BloqueiaAlteracaoTitulo.Open();
    const qint64 altera = Q_BloqueiaAlteracaoTitulo.IsEmpty()
        ? 0
        : Q_BloqueiaAlteracaoTitulo.Fields(0).AsInteger();
    // The key is copied before the detail window opens, so ReabreTotal still gets the chosen title
    // if the list's current row changes meanwhile.
    const QVariant chave = Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    AbreDetalheTitulo(RegrasTituloPagar::DecisaoAltera(
        Q_TituloPagar.FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger(),
        Q_TituloPagar.FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger(), altera));
    F_Titulo_Pagar_Detalhe->ReabreTotal(chave);
}

// In any mode other than Edita the window is shown with AtivaOuDesativa false and without
// AlteraRegistro. The flag is set before the window opens in both branches, since the same window
// object is used again and would otherwise keep the value of its last use.
void TF_Titulo_Pagar::AbreDetalheTitulo(ModoDetalhe modo)
{
    if (modo == ModoDetalhe::Edita) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(*MainTable);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
}

// Deletion also goes through the detail window, on the current row of the list and not on the rows
// selected in the grid.
void TF_Titulo_Pagar::B_ExcluiClick()
{
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty())
        return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*MainTable);
}

void TF_Titulo_Pagar::B_ReciboClick()
{
    // The button (or its menu item, which clicks it) previews the receipts.
    F_Titulo_Pagar_DataPagamento->Recibo(SelecaoDaGrade(*DBGrid1), true);
}

void TF_Titulo_Pagar::b_solicitacaoClick()
{
    SolicitacaoCheque(SelecaoDaGrade(*DBGrid1));
}

// The report is given the list's open query, so it covers the titles of the last search. dados
// describes the filters as the controls stand at the time of this call.
std::unique_ptr<kv::report::Report> TF_Titulo_Pagar::RelatorioListagem()
{
    DadosListagemTitulos dados;
    dados.abertos = CheckBox1->Checked();
    dados.liquidados = CheckBox2->Checked();
    dados.vencidos = CheckBox3->Checked();
    dados.pagFor = CheckBox4->Checked();
    dados.empresa = NomeEmpresa(EmpresaEscolhida());
    dados.usuario = UsuarioAtual();
    return CriaRelatorioTitulosPagar(Q_TituloPagar, dados);
}

// The order of the locals matters, as they are destroyed in reverse: the preview is released
// first, then the controls are enabled again, and the report it was showing is freed last. This
// holds on an exception as well.
void TF_Titulo_Pagar::B_PrintClick()
{
    std::unique_ptr<kv::report::Report> relatorio = RelatorioListagem();
    // The list stays still while the preview runs, and comes back also when it fails.
    struct Trava
    {
        TF_Titulo_Pagar &janela;
        explicit Trava(TF_Titulo_Pagar &j) : janela(j) { liga(false); }
        ~Trava() { liga(true); }
        // Copies and moves are ruled out because a second object's destructor would enable the
        // controls while the preview is still open.
        Trava(const Trava &) = delete;
        Trava &operator=(const Trava &) = delete;
        Trava(Trava &&) = delete;
        Trava &operator=(Trava &&) = delete;
        void liga(bool on)
        {
            janela.Panel_Filtro->SetEnabled(on);
            janela.DBGrid1->SetEnabled(on);
            janela.ToolBar1->SetEnabled(on);
        }
    } trava(*this);
    auto *visualizador = new TF_Preview(this);
    // Releases the preview on every way out, including an exception from Execute. Copying is ruled
    // out here too, since two objects would release the same window twice.
    struct Libera
    {
        TF_Preview *p;
        explicit Libera(TF_Preview *v) : p(v) {}
        ~Libera() { p->Release(); }
        Libera(const Libera &) = delete;
        Libera &operator=(const Libera &) = delete;
        Libera(Libera &&) = delete;
        Libera &operator=(Libera &&) = delete;
    } libera(visualizador);
    visualizador->Execute(*relatorio);
}
