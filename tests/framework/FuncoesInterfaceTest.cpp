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
    EXPECT_EQ(l.derivado->Color(), UiColor());

    HabilitaEdicaoControles(*l.painel, 1);
    EXPECT_FALSE(l.memo->ReadOnly());
    EXPECT_EQ(l.memo->Color(), colors::white());
    EXPECT_TRUE(l.botao->Enabled());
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
    for (SpeedButton *s : std::initializer_list<SpeedButton *>{a, b, c})
        s->setGeometry(500, 0, 40, 26);
    b->SetVisible(false);
    OrganizaToolBar(*barra);
    EXPECT_EQ(b->x(), 500); // tag 0 is invisible: not placed
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(c->x(), 40);
}

class ExportaGridExcelTest : public ::testing::Test
{
protected:
    QTemporaryDir pasta;
    Window janela;
    GridControl *grade = new GridControl(&janela, "cxGrid1", kv::grid::GridView::Kind::Table);
};

TEST_F(ExportaGridExcelTest, UnsupportedExtensionIsRefused)
{
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerFile(pasta.filePath("dados.csv"));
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
    QFile(arquivo).open(QIODevice::WriteOnly);
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerFile(arquivo).answer(ModalResult::No);
    EXPECT_EQ(EscolheArquivoExcel(), "");
    dialogs.answerFile(arquivo).answer(ModalResult::Yes);
    EXPECT_EQ(EscolheArquivoExcel(), arquivo);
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
    const QString arquivo = pasta.filePath("dados.XLS");
    dialogs.answerFile(arquivo);
    ExportaGridExcel(*grade);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(dialogs.log().last(), "Information: Exportação do grid concluída.");
}

} // namespace
