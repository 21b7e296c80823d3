/*
 * Drives the preview window as a user would, by keys, buttons and the zoom list, and checks that
 * viewer, page box and status text agree. SetUp builds one listing of 300 rows and a window;
 * executa then shows the window modally and runs the test's steps while it is open. Steps
 * therefore belong inside executa, and what follows it sees the window after the modal run has
 * ended.
 */
#include "RelatorioFixture.h"

#include "framework/reports/U_Listagem5.h"
#include "framework/reports/U_Preview.h"

#include <QTest>

using kv::report::ReportViewer;

namespace {

class Preview : public RelatorioFixture
{
protected:
    void SetUp() override
    {
        RelatorioFixture::SetUp();
        abre(300); // six pages
        kv::grid::GridView &g = criaGrade(kv::grid::GridView::Kind::Table);
        g.addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        g.addColumn(QStringLiteral("NOME"), QStringLiteral("Fornecedor")).setWidth(200);
        listagem.CriaRelatorio(g);
        f = kv::ui::createWindow<TF_Preview>();
    }
    // The window goes before the base class resets the grid and closes the query. The listing is a
    // member, so it outlives both steps and is destroyed with the fixture.
    void TearDown() override
    {
        delete f;
        RelatorioFixture::TearDown();
    }

    // Runs the viewer modally on the listing; `passos` drives it while it is on screen.
    void executa(const std::function<void()> &passos)
    {
        // The answer has to be registered before Execute, which does not return until the modal
        // run is over. Waiting for the window to be active matters because the steps check focus
        // and send keys.
        dialogs.answerModal([&](QDialog &d) {
            d.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            passos();
            return 0;
        });
        f->Execute(listagem);
    }

    TF_Listagem5 listagem;
    kv::ui::testing::TestDialogs dialogs;
    TF_Preview *f = nullptr;
};

TEST_F(Preview, AbreGerandoOnTheFirstPageAtPageWidth)
{
    executa([&] {
        EXPECT_EQ(f->ppViewer1->pageCount(), 6);
        EXPECT_EQ(f->ppViewer1->currentPage(), 1);
        EXPECT_EQ(f->NumEdit1->Value(), 1.0);
        EXPECT_EQ(f->AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(f->ppViewer1->zoomMode(), ReportViewer::ZoomMode::PageWidth);
        EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Página 1 de 6"));
        EXPECT_EQ(f->ActiveControl(), f->NumEdit1);
        EXPECT_EQ(f->Caption(), QStringLiteral("Visualização"));
    });
}

TEST_F(Preview, PageBoxButtonsAndKeysMoveTogether)
{
    executa([&] {
        // Typing 3 and Enter in the page box shows page 3
        QTest::keyClicks(f->NumEdit1, QStringLiteral("3"));
        // The 3 was typed without selecting the opening 1 first. Were the 1 kept, 13 or 31 would
        // land on the last page, as 99 does further down, and the next check would fail.
        QTest::keyClick(f->NumEdit1, Qt::Key_Return);
        EXPECT_EQ(f->ppViewer1->currentPage(), 3);
        EXPECT_EQ(f->L_Status->Caption(), QStringLiteral("Página 3 de 6"));
        // The box follows the page buttons
        f->SpeedButton5->Click();
        EXPECT_EQ(f->NumEdit1->Value(), 4.0);
        f->SpeedButton4->Click();
        f->SpeedButton4->Click();
        EXPECT_EQ(f->NumEdit1->Value(), 2.0);
        // Ctrl+End and Ctrl+Home in the box go to the last and first pages
        QTest::keyClick(f->NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(f->ppViewer1->currentPage(), 6);
        EXPECT_EQ(f->NumEdit1->Value(), 6.0);
        QTest::keyClick(f->NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(f->ppViewer1->currentPage(), 1);
        // A number past the end lands on the last page, and the box says so
        f->NumEdit1->selectAll();
        QTest::keyClicks(f->NumEdit1, QStringLiteral("99"));
        QTest::keyClick(f->NumEdit1, Qt::Key_Enter);
        EXPECT_EQ(f->ppViewer1->currentPage(), 6);
        EXPECT_EQ(f->NumEdit1->Value(), 6.0);
        // Esc closes the window
        QTest::keyClick(f->NumEdit1, Qt::Key_Escape);
        // Closing must leave the object alive: it is still read here and deleted in TearDown.
        EXPECT_FALSE(f->isVisible());
    });
}

TEST_F(Preview, ZoomEntriesSetTheScaleAndGiveTheFocusBack)
{
    struct Caso
    {
        const char *texto;
        ReportViewer::ZoomMode modo;
        double escala; // for the fixed zooms
    };
    // The page-width entry comes last because the window opens in that mode; tried after 150%, it
    // has to make a real change.
    const Caso casos[] = {
        {"Página Inteira", ReportViewer::ZoomMode::WholePage, 0},
        {"Tamanho Normal", ReportViewer::ZoomMode::Percentage, 1.0},
        {"10%", ReportViewer::ZoomMode::Percentage, 0.10},
        {"25%", ReportViewer::ZoomMode::Percentage, 0.25},
        {"50%", ReportViewer::ZoomMode::Percentage, 0.50},
        {"75%", ReportViewer::ZoomMode::Percentage, 0.75},
        {"100%", ReportViewer::ZoomMode::Percentage, 1.0},
        {"150%", ReportViewer::ZoomMode::Percentage, 1.5},
        {"Largura da Página", ReportViewer::ZoomMode::PageWidth, 0},
    };
    executa([&] {
        for (const Caso &c : casos) {
            const int i = f->AdrockComboBox1->findText(QString::fromUtf8(c.texto));
            ASSERT_GE(i, 0) << c.texto;
            // Focus is put on the list first, otherwise its return to the page box could not be
            // seen.
            f->SetActiveControl(f->AdrockComboBox1);
            f->AdrockComboBox1->setCurrentIndex(i);
            // Qt does not emit activated for a change made by setCurrentIndex, so the user's
            // choice is signalled by hand.
            Q_EMIT f->AdrockComboBox1->activated(i);
            EXPECT_EQ(f->ppViewer1->zoomMode(), c.modo) << c.texto;
            if (c.escala > 0) {
                EXPECT_DOUBLE_EQ(f->ppViewer1->zoom(), c.escala) << c.texto;
            }
            EXPECT_EQ(f->ActiveControl(), f->NumEdit1) << c.texto;
        }
        EXPECT_EQ(f->AdrockComboBox1->count(), 9);
    });
}

TEST_F(Preview, EachShowingGeneratesOnceAndMenuKeysReachTheBoxAndList)
{
    int geracoes = 0;
    // Wraps the handler already set and still calls it, so the listing prints as usual while being
    // counted. The counter is a local held by reference, so the listing must not be generated
    // again after this test body.
    listagem.BeforePrint = [&, anterior = listagem.BeforePrint](kv::report::Report &r) {
        ++geracoes;
        anterior(r);
    };
    executa([&] {
        QTest::keyClick(f->NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f->ActiveControl(), f->AdrockComboBox1);
        QTest::keyClick(f->AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(f->ActiveControl(), f->NumEdit1);
        // Ctrl+P prints what the viewer holds, through the print dialog
        dialogs.answerPrint(false);
        QTest::keyClick(f->NumEdit1, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(dialogs.log().last(), QStringLiteral("Print: Visualização"));
    });
    // Still one: printing from the open window reuses the document it shows. Only a new showing
    // generates again.
    EXPECT_EQ(geracoes, 1);
    executa([] {});
    EXPECT_EQ(geracoes, 2);
}

} // namespace
