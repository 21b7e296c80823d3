/*
 * Checks the logo on the default reports, the entry points that print a grid as a listing, and the
 * report of accounting inconsistencies. The logo tests count picture operations in generated
 * documents and logo reads in the statement log. The printing tests register a scripted dialog
 * answer first, then call the entry point, and compare the texts copied from the previewed
 * document or the dialogs logged.
 */
#include "RelatorioFixture.h"

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/ImpressaoListagem.h"
#include "framework/reports/ImpressaoRelatorios.h"
#include "framework/reports/RelatorioInconsistencias.h"
#include "framework/reports/U_Listagem5.h"
#include "framework/reports/U_Relatorio_Default.h"
#include "framework/reports/U_Relatorio_Default5.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportViewer.h"

#include <QBuffer>

using namespace kv::report;

namespace {

// Adds one for each picture operation, the comparison counting as 0 or 1. Pages are numbered from
// 0 and the page must exist.
int picturesOn(const Document &doc, int page)
{
    int n = 0;
    for (const PageOp &op : doc.pages[size_t(page)].ops)
        n += op.kind == PageOp::Kind::Picture;
    return n;
}

// The search is case-sensitive, so it counts statements that spell LOGOTIPO in capitals; the
// lower-case UPDATE in the Logotipo fixture would not be counted even without clearing the log.
int logoQueries(const kv::db::Database &db)
{
    int n = 0;
    for (const auto &s : db.statementLog())
        n += s.sql.contains(QStringLiteral("LOGOTIPO"));
    return n;
}

class Logotipo : public RelatorioFixture
{
protected:
    void SetUp() override
    {
        RelatorioFixture::SetUp();
        QImage imagem(30, 10, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        // Rows already there are kept, so the setup can run before each test. The logo is then
        // written to company 2 in a separate UPDATE, which works whether the row is new or old.
        exec(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social)"
                            " VALUES (1, 'Sem logo'), (2, 'Com logo') ON CONFLICT DO NOTHING"));
        kv::db::Query q(*db);
        q.SQL().Add(QStringLiteral("UPDATE kalvo_fis.empresa SET logotipo = :LOGO WHERE codigo_empresa = 2"));
        q.ParamByName(QStringLiteral("LOGO")).setAsBlob(png);
        q.ExecSQL();
    }
};

TEST_F(Logotipo, LidoUmaVezPorRelatorioEmAmbasAsGeracoes)
{
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(2)"));
    abre(80); // two pages
    db->clearStatementLog();
    TF_Relatorio_Default r2;
    r2.setDataSet(&query);
    TF_Relatorio_Default5 r5;
    r5.setDataSet(&query);
    // At 4.5 mm a row, the 80 rows need 360 mm, more than the 297 mm height of an A4 sheet, so the
    // logo can also be checked on a second page.
    r5.addBand(BandType::Detail, QStringLiteral("Detalhe"), 4.5);
    r2.addBand(BandType::Detail, QStringLiteral("Detalhe"), 4.5);

    const auto a = r2.generate();
    const auto b = r2.generate();
    const auto c = r5.generate();

    EXPECT_EQ(logoQueries(*db), 2); // one per report object, however often it prints
    ASSERT_GE(c->pageCount(), 2);
    EXPECT_EQ(picturesOn(*a, 0), 1);
    EXPECT_EQ(picturesOn(*b, 1), 1);
    EXPECT_EQ(picturesOn(*c, 1), 1);
}

TEST_F(Logotipo, EmpresaSemLogoOuImagemDesligadaImprimeSemFigura)
{
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(1)"));
    TF_Relatorio_Default5 semLogo;
    EXPECT_EQ(picturesOn(*semLogo.generate(), 0), 0);

    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(2)"));
    // Cleared after the first report has printed, so the zero expected below speaks for the
    // disabled image alone: switching it off spares the query too, not just the drawing.
    db->clearStatementLog();
    TF_Relatorio_Default5 desligada;
    desligada.QRImage1->setEnabled(false);
    EXPECT_EQ(picturesOn(*desligada.generate(), 0), 0);
    EXPECT_EQ(logoQueries(*db), 0);
}

TEST_F(RelatorioFixture, ImprimeListagemEscolheAGradeEPoeOTitulo)
{
    abre(3);
    kv::grid::GridView tabela(kv::grid::GridView::Kind::Table);
    tabela.setDataSource(&fonte);
    tabela.addColumn(QStringLiteral("NOME"), QStringLiteral("Fornecedor"));
    kv::ui::testing::TestDialogs dialogs;
    QStringList vistos;
    // Registered before the call because the preview is modal. The texts are copied out while the
    // window is open; the reference cast throws if some other dialog appears.
    dialogs.answerModal([&](QDialog &d) {
        const Document &doc = *dynamic_cast<PreviewWindow &>(d).viewer()->document();
        vistos = doc.pageTexts(0);
        return 0;
    });

    // The table is the one view passed and the other two pointers are null, so the listing has to
    // pick it.
    ImprimeListagem(GeracaoListagem::Base2, nullptr, &tabela, nullptr, QStringLiteral("Listagem Bancos"));

    EXPECT_EQ(vistos.mid(0, 5), QStringList({"Listagem Bancos", "Fornecedor", "Fornecedor 1",
                                             "Fornecedor 2", "Fornecedor 3"}));
    // Nothing set: nothing happens
    ImprimeListagem(GeracaoListagem::Base5, nullptr, nullptr, nullptr, QStringLiteral("x"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(RelatorioFixture, AsListasImprimemPelaListagemInstalada)
{
    // Given the report printing installed as the module does at load
    abre(2);
    kv::grid::GridView tabela(kv::grid::GridView::Kind::Table);
    tabela.setDataSource(&fonte);
    tabela.addColumn(QStringLiteral("NOME"), QStringLiteral("Fornecedor"));
    kv::ui::testing::TestDialogs dialogs;
    QStringList vistos;
    dialogs.answerModal([&](QDialog &d) {
        vistos = dynamic_cast<PreviewWindow &>(d).viewer()->document()->pageTexts(0);
        return 0;
    });
    // Has to come before the list's print call, which reaches the listing through what is
    // installed here.
    InstalaImpressaoRelatorios();

    // When a list window prints its grid
    ImprimeListagemDaGrade(ModeloListagem::Listagem5, tabela, QStringLiteral("Listagem Bancos"));

    // Then the listing is previewed with the list's title and rows
    EXPECT_EQ(vistos.mid(0, 4),
              QStringList({"Listagem Bancos", "Fornecedor", "Fornecedor 1", "Fornecedor 2"}));
}

TEST_F(RelatorioFixture, InconsistenciasImpressasComEmpresaPeriodoETextoInteiro)
{
    const QString longa = QStringLiteral("Conta contábil inexistente. ").repeated(15); // 420 characters
    exec(QStringLiteral("INSERT INTO kalvo_fis.inconsistencia_contabilizacao"
                        " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                        " VALUES (1, DATE '2024-05-02', 'K1', 'NF', 'DOC-9', '")
         + longa + QStringLiteral("')"));
    // Company and period are plain members of the window, filled by hand here; the report's
    // heading prints them as they stand. The query is opened before the report is built on it.
    TF_ProcessarContabilizacaoInconsistencia janela;
    janela.sEmpresaContabil = QStringLiteral("EMPRESA TESTE");
    janela.sPeriodoContabil = QStringLiteral("02/05/2024 a 02/05/2024");
    janela.Q_Inconsistencia.Open();

    RelatorioInconsistencias relatorio(janela);
    const auto doc = relatorio.generate();

    ASSERT_EQ(doc->pageCount(), 1);
    const QStringList t = doc->pageTexts(0);
    EXPECT_EQ(t.mid(0, 5), QStringList({"Relação Inconsistências Contabilização", "Empresa:",
                                        "EMPRESA TESTE", "Período:", "02/05/2024 a 02/05/2024"}));
    EXPECT_TRUE(t.contains(QStringLiteral("DOC-9")));
    // The list comparison is on whole strings, so a text cut short or split into several items
    // would fail, as would one without its final blank.
    EXPECT_TRUE(t.contains(longa)); // the whole text, not the grid's 250 characters
    EXPECT_TRUE(t.contains(QStringLiteral("Pag.:")));
    EXPECT_TRUE(t.contains(QStringLiteral("1")));

    // The window's print button goes to the printer through the print dialog
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerPrint(false);
    InstalaImpressaoRelatorios();
    janela.B_ImprimeClick();
    EXPECT_EQ(dialogs.log(), QStringList({"Print: Relação Inconsistências Contabilização"}));
}

} // namespace
