/*
 * Shows a bank's payment documents beside the payable titles they are linked to, and lets the user
 * tick, link, export and import them. Showing the window loads companies and parameters and then
 * runs the search, which binds the filter, reopens the listing and enables the commands if there
 * are rows. The parameters must be open before the search, because they decide bank and layout.
 * Bulk ticks go through the dataset's Edit and Post, as cached updates, and so fire its post
 * events. The import works on the listing through callbacks.
 */
#include "dda/U_IntegracaoDDA.h"

#include "dda/ImportacaoArquivoDDA.h"
#include "dda/ImportacaoDDA.h"
#include "dda/SQLIntegracaoDDA.h"
#include "framework/GridControl.h"
#include "framework/U_Funcoes_Interface.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/grid/GridView.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditData.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::grid::EditorKind;
using kv::grid::GridColumn;
using kv::grid::SummaryKind;

namespace {

// Shared by the footer sums and the value fields, so that a total and the amounts above it read
// alike.
const QString FormatoValor = QStringLiteral("##,###,##0.00");
// Limit given to widenToFit after a search, so that one long text does not take over the grid.
const int LarguraMaximaColuna = 360;
// The first screens' worth of rows decide a column's width: measuring the whole of a long
// listing makes every "Localizar" wait on rows no one sees at first.
const int LinhasMedidas = 250;

// Both pointers refer to UTF-8 string literals, hence the fromUtf8 where they are used. campo has
// to be a column alias of Listagem.
struct Coluna
{
    const char *campo;
    const char *legenda; // nullptr: hidden, or a check box without caption
};

// One heading of the grid with the columns under it; cor serves for both the band and its header.
struct Banda
{
    const char *legenda;
    QColor cor;
    std::vector<Coluna> colunas;
};

// The order here is the order on screen, since the constructor adds bands and columns as they
// stand. The list is built at the first call and kept, so the reference stays valid. A name used
// in ConteudoTipico or CamposSomados has to appear here too, because the constructor uses what
// columnByField returns without testing it.
const std::vector<Banda> &bandas()
{
    static const std::vector<Banda> b = {
        {"Dados DDA",
         QColor(219, 219, 183),
         {{"CNPJ_FORNECEDOR", "CNPJ Fornecedor"},
          {"NOME_FORNECEDOR", "Nome Fornecedor"},
          {"CODIGO_BANCO_FORNECEDOR", "Banco"},
          {"AGENCIA_FORNECEDOR", "Agência"},
          {"CONTA_FORNECEDOR", "Conta"},
          {"NUMERO_PAGAMENTO", "Número Pagamento"},
          {"NOSSO_NUMERO", "Nosso Número"},
          {"SEU_NUMERO", "Seu Número"},
          {"DATA_VENCIMENTO", "Vencimento"},
          {"DATA_EMISSAO_DOC", "Emissão"},
          {"VALOR_DOC", "Valor Documento"},
          {"VALOR_DESCONTO", "Desconto"},
          {"VALOR_ACRESCIMO", "Acréscimo"},
          {"VALOR_PAGAMENTO", "Valor Pagamento"},
          {"MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
          {"DATA_EFETIVACAO_PAG", "Data Efetivação"},
          {"MOEDA", "Moeda"},
          {"SITUACAO_AGENDAMENTO", "Situação Agendamento"},
          {"ID_IMPORTACAO_DDA_ITEM", nullptr}}},
        {"Dados Título a Pagar",
         QColor(167, 243, 186),
         {{"ATUALIZADO", nullptr},
          {"CHAVE_TIT", "Chave"},
          {"NUMERO_TIT", "Número"},
          {"DATA_EMISSAO_TIT", "Emissão"},
          {"DATA_VENCIMENTO_TIT", "Vencimento"},
          {"CODIGO_FORNECEDOR_TIT", "Fornecedor"},
          {"RAZAO_FORNECEDOR_TIT", "Razão Social"},
          {"VALOR_TIT", "Valor"},
          {"VALOR_ABERTO_TIT", "Valor Aberto"}}},
        {"Dados Nota Entrada",
         QColor(255, 220, 185),
         {{"CODIGO_MODELO_DOCUMENTO", "Mod."},
          {"ESPECIE", "Esp."},
          {"SERIE", "Série"},
          {"NOTA_ENTRADA", "Número"},
          {"VALOR_TOTAL_NOTA", "Valor Total"}}},
        {"Dados PAGFOR",
         QColor(180, 217, 254),
         {{"MODALIDADE_PAGAMENTO_TIT", "Modalidade"},
          {"VALOR_MODALIDADE", "Valor"},
          {"REMESSA", "Remessa"},
          {"DATA", "Data"},
          {"RETORNO", "Retorno"},
          {"DATA_PAGAMENTO", "Data Pagamento"}}},
    };
    return b;
}

// What a column typically holds, to size it: its caption and this text both fit.
const std::pair<const char *, const char *> ConteudoTipico[] = {
    {"CNPJ_FORNECEDOR", "00.000.000/0000-00"},
    {"NOME_FORNECEDOR", "DISTRIBUIDORA DE MATERIAIS LTDA"},
    {"CODIGO_BANCO_FORNECEDOR", "000"},
    {"AGENCIA_FORNECEDOR", "00000-0"},
    {"CONTA_FORNECEDOR", "0000000000000-0"},
    {"NUMERO_PAGAMENTO", "PAG0000000000001"},
    {"NOSSO_NUMERO", "00000000000000000000"},
    {"SEU_NUMERO", "000000000000000"},
    {"DATA_VENCIMENTO", "00/00/0000"},
    {"DATA_EMISSAO_DOC", "00/00/0000"},
    {"VALOR_DOC", "0.000.000,00"},
    {"VALOR_DESCONTO", "000.000,00"},
    {"VALOR_ACRESCIMO", "000.000,00"},
    {"VALOR_PAGAMENTO", "0.000.000,00"},
    {"MODALIDADE_PAGAMENTO", "Rastreamento de Titulos (DDA)"},
    {"DATA_EFETIVACAO_PAG", "00/00/0000"},
    {"MOEDA", "00"},
    {"SITUACAO_AGENDAMENTO", "00"},
    {"CHAVE_TIT", "00000000"},
    {"NUMERO_TIT", "0000000000"},
    {"DATA_EMISSAO_TIT", "00/00/0000"},
    {"DATA_VENCIMENTO_TIT", "00/00/0000"},
    {"CODIGO_FORNECEDOR_TIT", "000000"},
    {"RAZAO_FORNECEDOR_TIT", "DISTRIBUIDORA DE MATERIAIS LTDA"},
    {"VALOR_TIT", "0.000.000,00"},
    {"VALOR_ABERTO_TIT", "0.000.000,00"},
    {"CODIGO_MODELO_DOCUMENTO", "00"},
    {"ESPECIE", "NFE"},
    {"SERIE", "000"},
    {"NOTA_ENTRADA", "000000000"},
    {"VALOR_TOTAL_NOTA", "0.000.000,00"},
    {"MODALIDADE_PAGAMENTO_TIT", "BOLETO DDA"},
    {"VALOR_MODALIDADE", "0.000.000,00"},
    {"REMESSA", "0000000"},
    {"DATA", "00/00/0000 00:00"},
    {"RETORNO", "RECUSADO"},
    {"DATA_PAGAMENTO", "00/00/0000"},
};

// Columns with a sum in the footer, looked up among the grid's columns.
const char *const CamposSomados[] = {"VALOR_ABERTO_TIT", "VALOR_ACRESCIMO", "VALOR_DESCONTO",
                                     "VALOR_DOC",        "VALOR_MODALIDADE", "VALOR_PAGAMENTO",
                                     "VALOR_TIT",        "VALOR_TOTAL_NOTA"};

// The same eight names as CamposSomados, but looked up among the dataset's fields, where the cells
// get their format. A new amount column that is to be summed goes in both lists.
const char *const CamposValor[] = {"VALOR_DOC",        "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                                   "VALOR_PAGAMENTO",  "VALOR_TIT",      "VALOR_ABERTO_TIT",
                                   "VALOR_TOTAL_NOTA", "VALOR_MODALIDADE"};

} // namespace

// Builds the window in order of dependency: controls, then the grid's columns, then the datasets,
// and last the handlers, which use all of them. The queries get their text here and are opened by
// FormShow and the search.
TF_IntegracaoDDA::TF_IntegracaoDDA(QWidget *owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_IntegracaoDDA"))
{
    SetCaption(QStringLiteral("Integração DDA"));
    resize(1100, 600);

    // The inherited detail and print buttons are given new captions and serve as the title and
    // import commands, which is why their handlers keep the old names.
    b_detalhe->SetCaption(QStringLiteral("&Título"));
    b_detalhe->SetHint(QStringLiteral("Exibir Detalhes do Titulo a Pagar selecionado"));
    b_imprime->SetCaption(QStringLiteral("&Importar"));
    b_imprime->SetHint(QStringLiteral("Importar Arquivo DDA"));
    btnVincular = BotaoToolBar(ToolBar1, QStringLiteral("btnVincular"),
                               QStringLiteral("&Vincular Títulos"),
                               QStringLiteral("Vincula os Títulos Pendentes"), 124);
    // The hidden chart button keeps no place on the bar.
    btnVincular->move(b_imprime->x() + b_imprime->width() + 4, b_imprime->y());

    // Filter panel: company, period, layout, and the tick and export buttons.
    auto *filtro = new Panel(this, QStringLiteral("Panel_Filtro"));
    Label_Empresa = new Label(filtro, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"));
    // Holds the labels only; the codes are kept apart in m_codigosEmpresa, which carregaEmpresas
    // fills.
    Cmb_Empresa = new ComboBox(filtro, QStringLiteral("Cmb_Empresa"), false, kinds::DBLookupComboBox);
    // As wide as the longest company where there is room; narrower (the name cut) rather than
    // covering the period beside it where there is not.
    Cmb_Empresa->setMinimumWidth(170);
    Label_Periodo = new Label(filtro, QStringLiteral("Label_Periodo"), QStringLiteral("Período"));
    AdtInicialInstrucao = new EditData(filtro, QStringLiteral("AdtInicialInstrucao"));
    AdtFinalInstrucao = new EditData(filtro, QStringLiteral("AdtFinalInstrucao"));
    // A date needs no more than its ten characters: the room the dates do not take is left to
    // the company's name.
    for (EditData *edit : {AdtInicialInstrucao, AdtFinalInstrucao})
        edit->setMaximumWidth(edit->minimumWidth());
    Label_Layout = new Label(filtro, QStringLiteral("Label_Layout"), QStringLiteral("Layout"));
    lbl_Layout = new DBText(filtro, QStringLiteral("lbl_Layout"));
    b_SelecionarTodosEtqOV = new SpeedButton(filtro, QStringLiteral("b_SelecionarTodosEtqOV"),
                                             QStringLiteral("Marcar"));
    b_SelecionarTodosEtqOV->SetHint(QStringLiteral("Marcar todas"));
    b_DesmarcarTodosEtqOv = new SpeedButton(filtro, QStringLiteral("b_DesmarcarTodosEtqOv"),
                                            QStringLiteral("Desmarcar"));
    b_DesmarcarTodosEtqOv->SetHint(QStringLiteral("Desmarcar todas"));
    b_InverterSelecaoEtqOV = new SpeedButton(filtro, QStringLiteral("b_InverterSelecaoEtqOV"),
                                             QStringLiteral("Inverter"));
    b_InverterSelecaoEtqOV->SetHint(QStringLiteral("Inverter"));
    btnExportaExcel = new SpeedButton(filtro, QStringLiteral("btnExportaExcel"),
                                      QStringLiteral("Excel"));
    btnExportaExcel->SetHint(QStringLiteral("Exportar"));
    for (SpeedButton *b : {b_SelecionarTodosEtqOV, b_DesmarcarTodosEtqOv, b_InverterSelecaoEtqOV,
                           btnExportaExcel})
        b->setAutoRaise(true);

    auto *linha = new QHBoxLayout(filtro);
    // Close enough together, and to the window's sides, that the whole row, the company's name
    // included, fits 900 pixels.
    linha->setSpacing(4);
    // The top and bottom margins are read first so that they keep their values; just the sides
    // change.
    const QMargins margens = linha->contentsMargins();
    linha->setContentsMargins(4, margens.top(), 4, margens.bottom());
    linha->addWidget(Label_Empresa);
    linha->addWidget(Cmb_Empresa);
    linha->addSpacing(8);
    linha->addWidget(Label_Periodo);
    linha->addWidget(AdtInicialInstrucao);
    linha->addWidget(new QLabel(QStringLiteral("a"), filtro));
    linha->addWidget(AdtFinalInstrucao);
    linha->addSpacing(8);
    linha->addWidget(Label_Layout);
    linha->addWidget(lbl_Layout);
    // The stretch takes up the spare width, which pushes the tick and export buttons to the right
    // edge.
    linha->addStretch(1);
    linha->addWidget(b_SelecionarTodosEtqOV);
    linha->addWidget(b_DesmarcarTodosEtqOv);
    linha->addWidget(b_InverterSelecaoEtqOV);
    linha->addWidget(btnExportaExcel);
    clientLayout()->addWidget(filtro);

    // The listing.
    cxGridDDA = new GridControl(this, QStringLiteral("cxGridDDA"), kv::grid::GridView::Kind::Banded);
    // The stretch factor gives the grid the height that the filter panel does not need.
    clientLayout()->addWidget(cxGridDDA, 1);
    cxGridDDA->setShowFooter(true);
    for (const Banda &b : bandas()) {
        const int banda = cxGridDDA->addBand(QString::fromUtf8(b.legenda));
        cxGridDDA->band(banda).color = b.cor;
        cxGridDDA->band(banda).headerColor = b.cor;
        for (const Coluna &c : b.colunas) {
            GridColumn &coluna = cxGridDDA->addColumn(
                QString::fromUtf8(c.campo), c.legenda ? QString::fromUtf8(c.legenda) : QString(),
                banda);
            coluna.setName(QStringLiteral("cxGrid") + QString::fromUtf8(c.campo));
            // Every column starts read-only; the tick and the title key are opened for editing
            // further down.
            coluna.setEditable(false);
            // Captions stand over their values: numbers and dates to the right.
            coluna.setHeaderAlignment({});
        }
    }
    // Hidden but still a grid column, because marca reads the documents' keys from the grid's
    // rows.
    cxGridDDA->columnByField(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"))->setVisible(false);
    // Each column as wide as its caption (with room for the sort mark) and its typical content.
    const QFontMetrics letra(cxGridDDA->tableView()->font());
    const QFontMetrics cabecalho(cxGridDDA->tableView()->horizontalHeader()->font());
    // A caption of 60 pixels and a content of 90 give max(60 + 28, 90 + 16) = 106. ATUALIZADO and
    // ID_IMPORTACAO_DDA_ITEM are not in the list: the one gets a fixed width below and the other
    // is hidden.
    for (const auto &[campo, tipico] : ConteudoTipico) {
        GridColumn *coluna = cxGridDDA->columnByField(QString::fromUtf8(campo));
        coluna->setWidth(std::max(cabecalho.horizontalAdvance(coluna->caption()) + 28,
                                  letra.horizontalAdvance(QString::fromUtf8(tipico)) + 16));
    }
    for (const char *campo : CamposSomados)
        cxGridDDA->columnByField(QString::fromUtf8(campo))->setSummary(SummaryKind::Sum, FormatoValor);
    cxGridATUALIZADO = cxGridDDA->columnByField(QStringLiteral("ATUALIZADO"));
    cxGridATUALIZADO->setCaption(QStringLiteral(" "));
    cxGridATUALIZADO->setEditor(EditorKind::CheckBox);
    // The check box stores the texts 1 and 0, the same ones that marca writes into the field.
    cxGridATUALIZADO->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    cxGridATUALIZADO->setEditable(true);
    cxGridATUALIZADO->setWidth(24);
    cxGridCHAVE_TIT = cxGridDDA->columnByField(QStringLiteral("CHAVE_TIT"));
    cxGridCHAVE_TIT->setEditor(EditorKind::ButtonEdit);
    // F3 is set as the key for the cell's button, whose click runs
    // cxGridCHAVE_TITPropertiesButtonClick; a typed key goes to cxGridCHAVE_TITPropertiesValidate
    // instead.
    cxGridCHAVE_TIT->setButtonKey(Qt::Key_F3);
    cxGridCHAVE_TIT->setValidateOnEnter(false);
    cxGridCHAVE_TIT->setEditable(true);
    cxGridDDA->updateLayout();

    // Pop-up items of the inherited menu.
    Localizar1 = new MenuItem(PopupMenu3, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"));
    Titulo1 = new MenuItem(PopupMenu3, QStringLiteral("Titulo1"), QStringLiteral("&Título"));
    Importar1 = new MenuItem(PopupMenu3, QStringLiteral("Importar1"), QStringLiteral("&Importar"));
    // The menu items are tied to the buttons, so that menu and bar share one handler for a
    // command.
    Localizar1->clicks(*B_Localiza);
    Titulo1->clicks(*b_detalhe);
    Importar1->clicks(*b_imprime);

    // Data.
    Q_Empresa.SQL().Assign(SQLIntegracaoDDA::Empresas());
    Ds_Empresa.setDataSet(&Q_Empresa);
    Q_ParametrosDDA.SQL().Assign(SQLIntegracaoDDA::ParametrosDDA());
    Ds_ParametrosDDA.setDataSet(&Q_ParametrosDDA);
    lbl_Layout->bind(&Ds_ParametrosDDA, QStringLiteral("LAYOUT"));
    Q_IntegracaoDDA.SQL().Assign(SQLIntegracaoDDA::Listagem());
    // Listagem has no ORDER BY, so without this the rows would show in whatever order the server
    // sent them.
    Q_IntegracaoDDA.setRowOrder(SQLIntegracaoDDA::OrdemListagem());
    Upd_IntegracaoDDA.ModifySQL().Assign(SQLIntegracaoDDA::AtualizaItem());
    // Rows are never inserted or deleted through the listing.
    Upd_IntegracaoDDA.InsertSQL().Add(QStringLiteral("/* */"));
    Upd_IntegracaoDDA.DeleteSQL().Add(QStringLiteral("/* */"));
    // The listing is a join of many tables, so a changed row is written with AtualizaItem's
    // statement, which touches the document's table alone.
    Q_IntegracaoDDA.setUpdateObject(&Upd_IntegracaoDDA);
    // Posted changes are held in the dataset until ApplyUpdates sends them, so a post by itself
    // does not reach the database.
    Q_IntegracaoDDA.setCachedUpdates(true);
    DS_IntegracaoDDA.setDataSet(&Q_IntegracaoDDA);
    cxGridDDA->setDataSource(&DS_IntegracaoDDA);

    // Handlers.
    OnShow = [this] { FormShow(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    b_detalhe->OnClick = [this] { b_detalheClick(); };
    b_imprime->OnClick = [this] { b_imprimeClick(); };
    btnVincular->OnClick = [this] { btnVincularClick(); };
    b_SelecionarTodosEtqOV->OnClick = [this] { b_SelecionarTodosEtqOVClick(); };
    b_DesmarcarTodosEtqOv->OnClick = [this] { b_DesmarcarTodosEtqOvClick(); };
    b_InverterSelecaoEtqOV->OnClick = [this] { b_InverterSelecaoEtqOVClick(); };
    btnExportaExcel->OnClick = [this] { btnExportaExcelClick(); };
    Q_IntegracaoDDA.AfterOpen = [this](kv::db::DataSet &) { Q_IntegracaoDDAAfterOpen(); };
    // m_semRegrasDePost switches off both this handler and the AfterPost one, for a post that has
    // to store values without running the rules. Code that sets it has to clear it again, or the
    // user's later edits would skip the rules too.
    Q_IntegracaoDDA.BeforePost = [this](kv::db::DataSet &) {
        if (!m_semRegrasDePost)
            Q_IntegracaoDDABeforePost();
    };
    Q_IntegracaoDDA.AfterPost = [this](kv::db::DataSet &) {
        if (!m_semRegrasDePost)
            Q_IntegracaoDDAAfterPost();
    };
    cxGridATUALIZADO->onChange = [this](GridColumn &) { cxGridATUALIZADOPropertiesChange(); };
    cxGridCHAVE_TIT->onButtonClick = [this](GridColumn &) {
        cxGridCHAVE_TITPropertiesButtonClick();
    };
    cxGridCHAVE_TIT->onValidate = [this](GridColumn &, QVariant &value, QString &text, bool &error) {
        cxGridCHAVE_TITPropertiesValidate(value, text, error);
    };
    connect(cxGridDDA, &kv::grid::GridView::titleClicked, this,
            guarded([this](GridColumn *) { SetActiveControl(nullptr); }));
    // Comes last, once controls, datasets and handlers are in place.
    Create();
}

// The datasets are members and are destroyed once this body ends, while the grid is a child widget
// that QWidget's destructor deletes later. Without the detachment the grid would, in between,
// point at a data source that is gone.
TF_IntegracaoDDA::~TF_IntegracaoDDA()
{
    // The grid goes before the datasets it shows.
    cxGridDDA->setDataSource(nullptr);
}

// Gives an empty string when the dataset is closed or has no row, so callers can compare the
// result without testing first. With no parameter row the search therefore runs with bank 237 and
// an empty layout.
QString TF_IntegracaoDDA::parametro(const QString &campo) const
{
    if (!Q_ParametrosDDA.Active() || Q_ParametrosDDA.IsEmpty())
        return {};
    return Q_ParametrosDDA.FieldByName(campo).AsString();
}

// Returns a default Money in the same cases in which parametro gives an empty string.
kv::Money TF_IntegracaoDDA::margemValor() const
{
    if (!Q_ParametrosDDA.Active() || Q_ParametrosDDA.IsEmpty())
        return {};
    return Q_ParametrosDDA.FieldByName(QStringLiteral("MARGEM_VALOR")).AsCurrency();
}

// Only the text 1 turns it on; a missing parameter row gives an empty text and so false.
bool TF_IntegracaoDDA::similaridade() const
{
    return parametro(QStringLiteral("UTILIZA_SIMILARIDADE")) == QLatin1String("1");
}

// Fills the combo box and m_codigosEmpresa in step: entry i of the one belongs to entry i of the
// other, so both are cleared and added to together. SelecionaEmpresa and EmpresaFiltro rely on
// this match.
void TF_IntegracaoDDA::carregaEmpresas()
{
    Cmb_Empresa->clear();
    m_codigosEmpresa.clear();
    const kv::db::Field &codigo = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    const kv::db::Field &nome = Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL"));
    for (int r = 0; r < Q_Empresa.RecordCount(); ++r) {
        m_codigosEmpresa.push_back(Q_Empresa.valueAt(r, codigo.Index()));
        Cmb_Empresa->addItem(Q_Empresa.valueAt(r, nome.Index()).toString());
    }
}

// Looks for the code's position and selects the item there: with the codes 0, 1 and 5, code 5
// selects item 2. An unknown code returns false and leaves the selection as it was.
bool TF_IntegracaoDDA::SelecionaEmpresa(qint64 codigo)
{
    for (size_t i = 0; i < m_codigosEmpresa.size(); ++i) {
        if (m_codigosEmpresa[i].toLongLong() == codigo) {
            Cmb_Empresa->SetItemIndex(int(i));
            return true;
        }
    }
    return false;
}

// Turns the selected position back into a code. The range test covers a box with nothing selected;
// the result is then 0, which is also the code of '( 00) TODAS' and makes the listing take all
// companies.
qint64 TF_IntegracaoDDA::EmpresaFiltro() const
{
    const int i = Cmb_Empresa->ItemIndex();
    return i >= 0 && size_t(i) < m_codigosEmpresa.size() ? m_codigosEmpresa[size_t(i)].toLongLong()
                                                          : 0;
}

// The order matters: the company box has to be filled before SelecionaEmpresa can find the current
// company, and the parameters have to be open before the caption and the search read them. Close
// before Open makes both queries run again at each showing.
void TF_IntegracaoDDA::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_Empresa.Close();
    Q_Empresa.Open();
    carregaEmpresas();
    Q_ParametrosDDA.Close();
    Q_ParametrosDDA.Open();
    SetCaption(QStringLiteral("Integração DDA - ") + parametro(QStringLiteral("DESCRICAO_TIPO")));
    SelecionaEmpresa(EmpresaAtual());
    // The server's date, not the workstation's, sets the default period: on 10 March it runs from
    // the 9th to the 10th.
    const QDate hoje = DataHoraServidor().date();
    AdtInicialInstrucao->SetDate(hoje.addDays(-1));
    AdtFinalInstrucao->SetDate(hoje);
    // Presses the search button, so the window comes up with that period already listed.
    B_Localiza->Click();
}

// Binds every parameter of Listagem again, from the filter and the parameter row, and reopens it.
// The import can call it too, through the localiza callback.
void TF_IntegracaoDDA::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    // Until the listing is open again there is nothing to open or link: a listing that fails
    // (the connection ended) leaves the two commands off with it.
    b_detalhe->SetEnabled(false);
    btnVincular->SetEnabled(false);
    // An open dataset would go on showing the old rows; new parameter values take effect when it
    // is opened again.
    Q_IntegracaoDDA.Close();
    Q_IntegracaoDDA.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(EmpresaFiltro());
    Q_IntegracaoDDA.ParamByName(QStringLiteral("DATA_INICIAL")).setAsDate(AdtInicialInstrucao->Date());
    Q_IntegracaoDDA.ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(AdtFinalInstrucao->Date());
    // 'SA' selects bank 33; anything else, an absent parameter row included, selects 237.
    Q_IntegracaoDDA.ParamByName(QStringLiteral("CODIGO_BANCO"))
        .setAsInteger(parametro(QStringLiteral("TIPO_BANCO")) == QLatin1String("SA") ? 33 : 237);
    Q_IntegracaoDDA.ParamByName(QStringLiteral("layout")).setAsString(parametro(QStringLiteral("LAYOUT")));
    Q_IntegracaoDDA.Open();
    // A value longer than its column's typical one (a modality line's description, a payment
    // run's date and time) widens the column instead of being cut; the first rows decide.
    cxGridDDA->widenToFit(LarguraMaximaColuna, LinhasMedidas);
    // An empty listing also leaves the title and link commands off. The import button is not
    // touched, since importing needs no rows.
    const bool temLinhas = !Q_IntegracaoDDA.IsEmpty();
    b_detalhe->SetEnabled(temLinhas);
    btnVincular->SetEnabled(temLinhas);
}

// Puts on the fields the amount format, the tick's label and the hiding of the order columns. It
// runs within Open, so these are in place before B_LocalizaClick measures the column widths. A
// name in CamposValor or ColunasSoDeOrdem has to be a column of the listing, as it is looked up
// with FieldByName.
void TF_IntegracaoDDA::Q_IntegracaoDDAAfterOpen()
{
    for (const char *campo : CamposValor)
        Q_IntegracaoDDA.FieldByName(QString::fromUtf8(campo)).setDisplayFormat(FormatoValor);
    // The tick column shows no caption; the exported sheet names it as the window's messages
    // do ("desmarque a opção Atualizar").
    Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO")).setDisplayLabel(QStringLiteral("Atualizar"));
    for (const QString &campo : SQLIntegracaoDDA::ColunasSoDeOrdem())
        Q_IntegracaoDDA.FieldByName(campo).setVisible(false);
}

void TF_IntegracaoDDA::b_SelecionarTodosEtqOVClick()
{
    marca(Marcacao::Marcar);
}

void TF_IntegracaoDDA::b_DesmarcarTodosEtqOvClick()
{
    marca(Marcacao::Desmarcar);
}

void TF_IntegracaoDDA::b_InverterSelecaoEtqOVClick()
{
    marca(Marcacao::Inverter);
}

// Applies one mark to the rows shown, with an Edit and a Post for each. The records are found
// again by document key through Locate, so the grid may sort its rows anew in the meantime without
// one being missed.
void TF_IntegracaoDDA::marca(Marcacao marcacao)
{
    if (!Q_IntegracaoDDA.Active() || Q_IntegracaoDDA.IsEmpty())
        return;
    // A listing of exactly 1000 records is accepted and one of 1001 refused. Records are counted,
    // so a document repeated for its modality lines counts more than once.
    if (Q_IntegracaoDDA.RecordCount() > 1000) {
        const char *acao = marcacao == Marcacao::Marcar      ? "Marcar Todos"
                           : marcacao == Marcacao::Desmarcar ? "Desmarcar Todos"
                                                             : "Inverter Seleção";
        Dialogs::error(QStringLiteral("Só é permitido ") + QString::fromUtf8(acao)
                       + QStringLiteral(" se tiver listado até 1000 registros. Por favor, "
                                        "verifique os filtros! "));
        return;
    }
    // A local object, so the cursor lasts until the method is left, also when a post throws.
    BusyCursor ampulheta;
    // The items in the view's order, read before the rows start moving.
    std::vector<QVariant> itens;
    itens.reserve(size_t(cxGridDDA->rowCount()));
    for (int r = 0; r < cxGridDDA->rowCount(); ++r)
        itens.push_back(cxGridDDA->value(r, QStringLiteral("ID_IMPORTACAO_DDA_ITEM")));

    // The bulk operations redraw the grid once, at the end.
    kv::db::ControlsFrozen semControles(Q_IntegracaoDDA);
    kv::db::Field &atualizado = Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO"));
    // The key inverted last; it is null until the first inversion, so the first item is not
    // skipped.
    QVariant ultimo;
    for (const QVariant &item : itens) {
        // A document shown on two neighbouring rows gives its key twice, and Locate would find the
        // same record both times: a tick of 0 would go to 1 and back to 0. Marcar and Desmarcar
        // need no such test, as they write the same value again.
        if (marcacao == Marcacao::Inverter && !ultimo.isNull() && ultimo == item)
            continue;
        // Moves the current record, which is the one that Edit, the atualizado reference and Post
        // then work on.
        Q_IntegracaoDDA.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), item);
        Q_IntegracaoDDA.Edit();
        switch (marcacao) {
        case Marcacao::Marcar:
            atualizado.setAsString(QStringLiteral("1"));
            break;
        case Marcacao::Desmarcar:
            atualizado.setAsString(QStringLiteral("0"));
            break;
        case Marcacao::Inverter:
            // Any text other than 1 counts as unticked and becomes 1.
            atualizado.setAsString(atualizado.AsString() == QLatin1String("1") ? QStringLiteral("0")
                                                                               : QStringLiteral("1"));
            ultimo = item;
            break;
        }
        // Fires BeforePost and AfterPost for this record, so the post rules run here as well
        // unless m_semRegrasDePost is set.
        Q_IntegracaoDDA.Post();
    }
}

// With a closed or empty listing the click does nothing and shows no message.
void TF_IntegracaoDDA::btnExportaExcelClick()
{
    if (Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty())
        ExportaGridExcel(*cxGridDDA);
}

// Opens the title linked to the current row. A closed listing, a document with no title and a key
// of 0 or less all end in the same message; the order of the tests keeps a null pointer or a null
// field from being read.
void TF_IntegracaoDDA::b_detalheClick()
{
    const kv::db::Field *chave = Q_IntegracaoDDA.Active()
        ? Q_IntegracaoDDA.FindField(QStringLiteral("CHAVE_TIT"))
        : nullptr;
    if (!chave || chave->IsNull() || chave->AsInteger() <= 0) {
        Dialogs::error(QStringLiteral("Título não identificado! Por favor, verifique!"));
        return;
    }
    // AbreTitulo is a callback that has to be assigned before use; the test turns an empty one
    // into a readable message.
    if (!AbreTitulo)
        throw kv::Error(QStringLiteral("A consulta do título a pagar não foi instalada nesta janela."));
    // The company passed is the title's own, which can differ from the one chosen in the filter.
    AbreTitulo(*this, Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_EMPRESA_TITULO")).Value(),
               chave->Value());
}

// Gives the import values and callbacks in place of the window itself, so that it can drive the
// listing without knowing this class. janela is a local object and its callbacks capture this
// window, so they are meant for use during the call to ImportaArquivoDDA.
void TF_IntegracaoDDA::b_imprimeClick()
{
    // The import gets the listing's own connection, so both work in the same database session.
    kv::db::Database *db = Q_IntegracaoDDA.database();
    JanelaImportacaoDDA janela(*db);
    janela.tipoBanco = parametro(QStringLiteral("TIPO_BANCO"));
    janela.layout = parametro(QStringLiteral("LAYOUT"));
    janela.empresaFiltro = EmpresaFiltro();
    // The listing may be closed, for instance after a search that failed; hence the Active test
    // here and in the callbacks that apply changes and edit the row.
    janela.limpaAlteracoes = [this] {
        if (Q_IntegracaoDDA.Active())
            Q_IntegracaoDDA.CommitUpdates();
    };
    // Lets the window repaint during a long import. Clicks and keys are held back meanwhile, or
    // the user could start a search or a second import in the middle of this one.
    janela.repinta = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // Sends the changes waiting in the cache; with none pending the call is left out.
    janela.aplicaAtualizacoes = [this] {
        if (Q_IntegracaoDDA.Active() && Q_IntegracaoDDA.UpdatesPending())
            Q_IntegracaoDDA.ApplyUpdates();
    };
    // Edit needs a current row, so an empty listing is left alone.
    janela.editaLinhaAtual = [this] {
        if (Q_IntegracaoDDA.Active() && !Q_IntegracaoDDA.IsEmpty())
            Q_IntegracaoDDA.Edit();
    };
    // The search reads the filter again, so the new listing follows the company and dates on
    // screen at that moment, not the empresaFiltro copied above.
    janela.localiza = [this] { B_LocalizaClick(); };
    ImportaArquivoDDA(janela);
}
