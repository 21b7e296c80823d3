/*
 * Checks the routines that switch the controls of a container on and off, lay out a tool bar and
 * export a grid to Excel. The lock tests build a fresh tree of controls, call a routine with off
 * and then on, and read back the properties it may change. The export tests share a window with a
 * grid and a temporary folder. Their dialog answers must be queued before the call, since the
 * routine asks its questions while it runs.
 */
#include "framework/U_Funcoes_Interface.h"

#include "framework/GridControl.h"
#include "platform/core/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv::ui;

namespace {

// A descendant of the plain edit: the editing routine leaves descendants alone.
inline constexpr ControlKind EditDerivado{"EditDerivado", &kinds::Edit};

// Panel > group box > one edit, beside a memo, a button and a descendant edit.
struct Layout
{
    // Members are initialised in declaration order, so a parent must be declared above the
    // controls built on it.
    Window janela;
    Panel *painel = new Panel(&janela, "Panel1");
    GroupBox *grupo = new GroupBox(painel, "GroupBox1");
    Edit *editNoGrupo = new Edit(grupo, "E_NoGrupo");
    Memo *memo = new Memo(painel, "Memo1");
    Button *botao = new Button(painel, "B_Ok");
    Edit *derivado = new Edit(painel, "E_Derivado", EditDerivado);
    DBComboBox *combo = new DBComboBox(painel, "CB_Tipo");
};

TEST(HabilitaControles, EntersAContainerWithOneControl)
{
    Layout l;
    HabilitaControles(*l.painel, false);
    EXPECT_TRUE(l.editNoGrupo->ReadOnly());
    EXPECT_TRUE(l.editNoGrupo->Enabled());
    EXPECT_FALSE(l.memo->Enabled()); // other text editors are disabled
    EXPECT_FALSE(l.botao->Enabled());
    EXPECT_TRUE(l.derivado->ReadOnly()); // "is an edit" counts descendants here
    HabilitaControles(*l.painel, true);
    EXPECT_FALSE(l.editNoGrupo->ReadOnly());
    EXPECT_TRUE(l.memo->Enabled());
}

TEST(HabilitaEdicaoControles, ContainerWithOneControlIsNotEnteredAndDescendantsAreLeft)
{
    Layout l;
    HabilitaEdicaoControles(*l.painel, 0);
    // The group box holds a single control: it is treated by its own class, its edit stays.
    EXPECT_FALSE(l.editNoGrupo->ReadOnly());
    EXPECT_EQ(l.memo->ReadOnly(), true);
    EXPECT_TRUE(l.memo->TabStop()); // memos keep their tab stop
    EXPECT_EQ(l.memo->Color(), colors::menu());
    EXPECT_FALSE(l.botao->Enabled());
    EXPECT_TRUE(l.combo->ReadOnly());
    EXPECT_FALSE(l.combo->TabStop());
    // Only exact classes are edited.
    EXPECT_FALSE(l.derivado->ReadOnly());
    // A default UiColor here means no colour was set, so the routine passed this control by
    // altogether and did not just spare its read-only flag.
    EXPECT_EQ(l.derivado->Color(), UiColor());

    HabilitaEdicaoControles(*l.painel, 1);
    EXPECT_FALSE(l.memo->ReadOnly());
    EXPECT_EQ(l.memo->Color(), colors::white());
    EXPECT_TRUE(l.botao->Enabled());
}

// Panel > page control > two tabs, each with two data-aware edits (and a button on the first);
// an edit beside the page control, so that the editing routine enters the panel too.
// Qt moves the tabs into an inner stack of the page control; the walk must still find them.
struct Paginas
{
    Window janela;
    Panel *painel = new Panel(&janela, "Panel1");
    DBEdit *cabecalho = new DBEdit(painel, "E_Cabecalho");
    PageControl *paginas = new PageControl(painel, "PageControl1");
    TabSheet *aba1 = new TabSheet(paginas, "TabSheet1", "Um");
    DBEdit *a1 = new DBEdit(aba1, "E_A1");
    DBEdit *a2 = new DBEdit(aba1, "E_A2");
    SpeedButton *botao = new SpeedButton(aba1, "B_Aba1");
    TabSheet *aba2 = new TabSheet(paginas, "TabSheet2", "Dois");
    DBEdit *b1 = new DBEdit(aba2, "E_B1");
    DBEdit *b2 = new DBEdit(aba2, "E_B2");

    // E_Cabecalho is not in the list, so the tests that loop over it check the edits on the tabs
    // alone.
    std::vector<DBEdit *> edits() const { return {a1, a2, b1, b2}; }
};

TEST(ControlWalk, PageControlHoldsItsPagesInCreationOrder)
{
    Paginas p;
    QStringList nomes;
    for (Control *c : p.janela.controlsOf(p.paginas))
        nomes << c->Name();
    EXPECT_EQ(nomes, QStringList({"TabSheet1", "TabSheet2"}));
    EXPECT_EQ(p.janela.controlsOf(p.aba2).size(), 2u);
}

TEST(HabilitaControles, ReachesTheEditsOnEveryTab)
{
    Paginas p;
    // The three pointers differ in type, so the list needs its element type spelt out. Each pass
    // ends with the controls enabled again, so the next container starts from an unlocked tree.
    for (Control *container : std::initializer_list<Control *>{&p.janela, p.painel, p.paginas}) {
        SCOPED_TRACE(container->Name().toStdString());
        HabilitaControles(*container, false);
        for (DBEdit *e : p.edits())
            EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
        EXPECT_FALSE(p.botao->Enabled());
        HabilitaControles(*container, true);
        for (DBEdit *e : p.edits())
            EXPECT_FALSE(e->ReadOnly()) << e->Name().toStdString();
        EXPECT_TRUE(p.botao->Enabled());
    }
}

TEST(HabilitaEdicaoControles, ReachesTheEditsOnEveryTab)
{
    Paginas p;
    // The window holds one control, the panel, yet the edits are reached: the one-control rule
    // applies to nested containers, not to the one passed in. Below it each level holds at least
    // two controls: the panel 2, the page control 2, the tabs 3 and 2.
    for (Control *container : std::initializer_list<Control *>{&p.janela, p.painel, p.paginas}) {
        SCOPED_TRACE(container->Name().toStdString());
        HabilitaEdicaoControles(*container, 0);
        for (DBEdit *e : p.edits()) {
            EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
            EXPECT_EQ(e->Color(), colors::menu()) << e->Name().toStdString();
        }
        EXPECT_FALSE(p.botao->Enabled());
        HabilitaEdicaoControles(*container, 1);
        for (DBEdit *e : p.edits()) {
            EXPECT_FALSE(e->ReadOnly()) << e->Name().toStdString();
            EXPECT_EQ(e->Color(), colors::white()) << e->Name().toStdString();
        }
        EXPECT_TRUE(p.botao->Enabled());
    }
}

TEST(HabilitaEdicaoControle, ReadOnlyEditStaysEnabled)
{
    Window janela;
    auto *edit = new Edit(&janela, "E_Codigo");
    HabilitaEdicaoControle(*edit, false);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->Color(), colors::menu());
    HabilitaEdicaoControle(*edit, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_EQ(edit->Color(), colors::white());
}

TEST(OrganizaToolBar, PlacesVisibleControlsByTag)
{
    Window janela;
    auto *barra = new Panel(&janela, "ToolBar1", kinds::ToolBar);
    auto *a = new SpeedButton(barra, "A");
    auto *b = new SpeedButton(barra, "B");
    auto *c = new SpeedButton(barra, "C");
    a->Tag = 1;
    b->Tag = 0;
    c->Tag = 2;
    // All three start at x = 500, away from where the layout puts its controls, so one that is
    // still there was not moved.
    for (SpeedButton *s : std::initializer_list<SpeedButton *>{a, b, c})
        s->setGeometry(500, 0, 40, 26);
    b->SetVisible(false);
    OrganizaToolBar(*barra);
    EXPECT_EQ(b->x(), 500); // tag 0 is invisible: not placed
    // B takes up no room although its tag is the lowest: A (tag 1) starts at 0 and C (tag 2) at 0
    // + 40 = 40, the width of A.
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(c->x(), 40);
}

class ExportaGridExcelTest : public ::testing::Test
{
protected:
    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, and gtest
    // builds a new fixture for each test, so a file made by one test cannot trigger the replace
    // question in another.
    QTemporaryDir pasta;
    Window janela;
    GridControl *grade = new GridControl(&janela, "cxGrid1", kv::grid::GridView::Kind::Table);
};

TEST_F(ExportaGridExcelTest, UnsupportedExtensionIsRefused)
{
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerFile(pasta.filePath("dados.csv"));
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and can check its type. Without the rethrow it would report that nothing was
    // thrown.
    EXPECT_THROW(
        {
            try {
                ExportaGridExcel(*grade);
            } catch (const kv::Error &e) {
                EXPECT_EQ(e.message(), "Extensão de arquivo não suportada!");
                throw;
            }
        },
        kv::Error);
    const FileRequest pedido = *dialogs.lastFileRequest();
    EXPECT_EQ(pedido.title, "Exportar dados do grid");
    EXPECT_EQ(pedido.filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    EXPECT_EQ(pedido.defaultExt, "Null");
}

TEST_F(ExportaGridExcelTest, ExistingFileNeedsConfirmation)
{
    const QString arquivo = pasta.filePath("dados.xlsx");
    // The temporary QFile creates an empty file and closes it at the end of the statement; the
    // question depends on the file being there, not on its contents.
    QFile(arquivo).open(QIODevice::WriteOnly);
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerFile(arquivo).answer(ModalResult::No);
    EXPECT_EQ(EscolheArquivoExcel(), "");
    dialogs.answerFile(arquivo).answer(ModalResult::Yes);
    EXPECT_EQ(EscolheArquivoExcel(), arquivo);
    // A No ends the call with an empty name instead of asking for another one: the entry after the
    // first confirmation is already the file dialog of the second call.
    EXPECT_EQ(dialogs.log(), QStringList({"SaveFile: Exportar dados do grid",
                                          "Confirmation: Arquivo já existe. Deseja substituí-lo?",
                                          "SaveFile: Exportar dados do grid",
                                          "Confirmation: Arquivo já existe. Deseja substituí-lo?"}));
}

TEST_F(ExportaGridExcelTest, CancelEndsQuietlyAndUpperCaseExtensionExports)
{
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerFile(QString());
    ExportaGridExcel(*grade);
    // No such file exists yet, so one answer is enough and no replace question is expected. The
    // upper-case extension must pass the check that refuses csv.
    const QString arquivo = pasta.filePath("dados.XLS");
    dialogs.answerFile(arquivo);
    ExportaGridExcel(*grade);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(dialogs.log().last(), "Information: Exportação do grid concluída.");
}

} // namespace
