/*
 * Shows a browse window that owns its query, its data source and the filter criteria of the
 * current showing. FormShow opens the criteria query first, then reads the rights, opens MainTable
 * and sets the buttons, which depend on both the rights and the rows. The filter dialog works on a
 * copy of the criteria that comes back only when confirmed. Title clicks close the query, rewrite
 * the order in its SQL and open it again. Captions come from a translation table filled in the
 * constructor and applied in FormCreate, and closing the window drops the criteria.
 */
#include "framework/C_EntryGrid5.h"

#include "framework/C_FiltroGlobal2.h"
#include "framework/C_Global_Form.h"
#include "framework/CriteriosFiltro.h"
#include "framework/DireitosUsuario.h"
#include "framework/ImpressaoListagem.h"
#include "framework/OrdenacaoLista.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

#include <memory>

using namespace kv::ui;

TF_EntryGrid5::TF_EntryGrid5(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    // The query, its update object and the data source are linked before any control is built, so
    // grids added later can attach to a source that already has its data set.
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    DS_MainTable.setDataSet(&MainTable);
    PreparaQueryCriterios(Q_Criterio_Filtro2, m_updCriterio);

    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, true);
    Panel_ToolBar = s.Panel_ToolBar;
    ToolBar1 = s.ToolBar1;
    auto botao = [this](const char *nome, const QString &legenda, const QString &dica) {
        return BotaoToolBar(ToolBar1, QString::fromLatin1(nome), legenda, dica, 65);
    };
    B_Novo = botao("B_Novo", QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = botao("B_Altera", QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    B_Exclui = botao("B_Exclui", QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    B_Filtro = botao("B_Filtro", QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Localiza = botao("B_Localiza", QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = botao("B_Pesquisa_Principal", QStringLiteral("&Pesquisa"), QStringLiteral("Localiza um registro"));
    // Starts hidden, and gets neither a click handler nor a translation in this constructor; a
    // window that shows it has to supply them.
    B_Pesquisa_Principal->SetVisible(false);
    B_Print = botao("B_Print", QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"));
    B_Sair = botao("B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = new MenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = new MenuItem(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new MenuItem(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = new MenuItem(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = new MenuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = new MenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // Each of these items works through its button, so replacing a button's OnClick also changes
    // what the menu and the shortcut do.
    Novo1->clicks(*B_Novo);
    Altera1->clicks(*B_Altera);
    Exclui1->clicks(*B_Exclui);
    Filtro1->clicks(*B_Filtro);
    Imprime1->clicks(*B_Print);
    Sair1->clicks(*B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    // Texts are listed in the order Portuguese, Spanish, English and keyed by component name, so
    // the names must match those given to the controls above. A button and its menu item get the
    // same entry; B_Localiza has no menu item and is added alone. Nothing changes on screen until
    // FormCreate applies the table.
    siLang = new kv::lang::Translator(this);
    const QString caption = QStringLiteral("Caption");
    for (const char *nome : {"B_Novo", "Novo1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
    for (const char *nome : {"B_Altera", "Altera1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Altera"), QStringLiteral("&Edita"), QStringLiteral("&Edit")});
    for (const char *nome : {"B_Exclui", "Exclui1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")});
    for (const char *nome : {"B_Filtro", "Filtro1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Filtro"), QStringLiteral("&Filtro"), QStringLiteral("&Filter")});
    siLang->add(QStringLiteral("B_Localiza"), caption, {QStringLiteral("&Localiza"), QStringLiteral("En&contra"), QStringLiteral("&Find")});
    for (const char *nome : {"B_Print", "Imprime1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")});
    for (const char *nome : {"B_Sair", "Sair1"})
        siLang->add(QString::fromLatin1(nome), caption, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang->addConstant(QStringLiteral("IDS_0"), {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});

    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    MainTable.AfterOpen = [this](kv::db::DataSet &) { MainTableAfterOpen(); };
    MainTable.AfterPost = [this](kv::db::DataSet &) { MainTableAfterPost(); };
    MainTable.AfterDelete = [this](kv::db::DataSet &) { MainTableAfterDelete(); };
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](CloseAction &) { FormClose(); };
    OnDestroy = [this] { FormDestroy(); };
    // Without key preview: the Enter rule sees only the keys that reach the window itself.
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

// Qt deletes child widgets in the base destructor, after this class's members are gone, so the
// grids have to be deleted here while MainTable still exists. Deleting through the QPointers copes
// with unset ones, and with two naming the same grid: the first delete clears both, and deleting
// null does nothing.
TF_EntryGrid5::~TF_EntryGrid5()
{
    // Grids a descendant put on the window read MainTable while they go.
    for (QPointer<GridControl> *g : {&Grid, &cxGridTV, &cxGridBandTV})
        delete g->data();
    // Once detached, the data source no longer refers to MainTable, whichever of the two is
    // destroyed first.
    DS_MainTable.setDataSet(nullptr);
}

void TF_EntryGrid5::FormCreate()
{
    siLang->apply();
}

void TF_EntryGrid5::FormShow()
{
    // Closing before opening makes the query run afresh even if it was still open. It has to be
    // open before B_FiltroClick copies criteria from it.
    Q_Criterio_Filtro2.Close();
    Q_Criterio_Filtro2.Open();
    QCoreApplication::processEvents();
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable.Open();
    // Comes last because it looks at the rights just read and at whether the opened list has rows.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose()
{
    // Forgets the criteria of this showing.
    Q_Criterio_Filtro2.Close();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable.Close();
}

void TF_EntryGrid5::FormKeyPress(QChar &key)
{
    EnterKeyRule(key, false);
}

// Sets buttons and menu items from the rights and the presence of a row. For an empty list with
// all rights, Novo is enabled while Altera, Exclui and Imprime are disabled; with rows but
// NO_Delete set, only Exclui is disabled. NO_Update plays no part: Altera needs just a row.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->SetEnabled(!NO_Insert);
    const bool temLinha = MainTable.Active() && !MainTable.IsEmpty();
    // A hidden button keeps its state.
    if (B_Altera->Visible())
        B_Altera->SetEnabled(temLinha);
    if (B_Print->Visible())
        B_Print->SetEnabled(temLinha);
    if (B_Exclui->Visible())
        B_Exclui->SetEnabled(temLinha && !NO_Delete);
    // The menu copies the buttons' final state, so this has to follow the changes above. The item
    // of a hidden button takes whatever state that button kept.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_SairClick()
{
    Close();
}

void TF_EntryGrid5::B_LocalizaClick()
{
    SetActiveControl(nullptr);
}

// Lets the user filter MainTable, starting from the criteria of the last confirmed dialog. They
// are copied in before the dialog runs and copied back only when OK is set, so a cancelled dialog
// leaves the remembered ones untouched.
void TF_EntryGrid5::B_FiltroClick()
{
    auto *dialogo = new TF_FiltroGlobal2(this);
    m_filtro = dialogo;
    // Destroys the dialog on every way out, including an exception. It must outlive the copy back,
    // which reads the dialog's own query.
    std::unique_ptr<TF_FiltroGlobal2> dono(dialogo);
    CopiaCriterios(Q_Criterio_Filtro2, dialogo->Q_Criterio);
    dialogo->Filtro(MainTable);
    if (dialogo->OK)
        CopiaCriterios(dialogo->Q_Criterio, Q_Criterio_Filtro2);
}

// Orders the list by the clicked column. A grid whose data set is not a Query is left alone, since
// there is no SQL text to rewrite.
void TF_EntryGrid5::CliqueTitulo(kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!Column)
        return;
    auto *query = dynamic_cast<kv::db::Query *>(Column->view().dataSet());
    if (!query)
        return;
    const kv::db::Field *field = Column->field();
    query->Close();
    // A column without a field falls back to the field name it was configured with. No direction
    // is passed here, unlike in CliqueTituloCxGrid.
    OrdenacaoComMarcadores(query->SQL(), field ? field->FieldName() : Column->fieldName());
    query->Open();
}

// Orders by a column of the given grid, choosing the direction from the column's present sort
// state. Without a column it takes the focused one, and with neither it does nothing.
void TF_EntryGrid5::CliqueTituloCxGrid(GridControl *pGrid, kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!pGrid)
        return;
    kv::grid::GridColumn *coluna = Column ? Column : pGrid->focusedColumn();
    if (!coluna)
        return;
    // A column sorted ascending turns to DESC; a descending or unsorted one gets ASC. Starting
    // unsorted, and with the grid showing each new order, successive clicks give ASC, DESC, ASC.
    const QString direcao = coluna->sortOrder() == kv::grid::SortOrder::Ascending
        ? QStringLiteral("DESC")
        : QStringLiteral("ASC");
    // The view is found among the window's components by its name.
    auto *vista = dynamic_cast<GridControl *>(findControl(pGrid->Name()));
    // The error is raised before the query is closed, so a grid whose name is not found in this
    // window leaves the list open as it was.
    if (!vista)
        throw kv::Error(QStringLiteral("Grade não encontrada: ") + pGrid->Name());
    auto *query = dynamic_cast<kv::db::Query *>(vista->dataSet());
    if (!query)
        return;
    const kv::db::Field *field = coluna->field();
    // The query is closed before its text is changed and reopened afterwards, so the rows are read
    // again in the new order.
    query->Close();
    OrdenacaoComMarcadores(query->SQL(), field ? field->FieldName() : coluna->fieldName(), direcao);
    query->Open();
}

// Prints the first grid set, tested in the order Grid, cxGridTV, cxGridBandTV, and does nothing
// when none is. All three use the same listing model, and the title joins the translated IDS_0
// text to the window's caption.
void TF_EntryGrid5::B_PrintClick()
{
    const QString titulo = siLang->constant(QStringLiteral("IDS_0")) + Caption();
    if (Grid)
        ImprimeListagemDaGrade(ModeloListagem::Listagem5, *Grid, titulo);
    else if (cxGridTV)
        ImprimeListagemDaGrade(ModeloListagem::Listagem5, *cxGridTV, titulo);
    else if (cxGridBandTV)
        ImprimeListagemDaGrade(ModeloListagem::Listagem5, *cxGridBandTV, titulo);
}
