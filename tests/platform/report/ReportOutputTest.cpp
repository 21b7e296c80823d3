/*
 * Sends a small listing report to a PDF file, to a printer and to the preview window, then reads
 * the written PDF back to check it. valueListing ties the report to the fixture's query, and the
 * tests pick the way out: exportToPdf, printTo on a generated document, or the preview's Save
 * action. Answers for dialogs are queued on TestDialogs before the call that opens the dialog.
 * Sixty rows are expected to fill two pages, so the date of row 60 marks the second page and that
 * of row 1 the first.
 */
#include "PdfReader.h"
#include "ReportFixture.h"

#include "platform/core/Errors.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>

using namespace kv::report;

namespace {

Report &valueListing(Report &report, kv::db::DataSet *ds)
{
    report.setDataSet(ds);
    report.setTitle(QStringLiteral("Valores"));
    Band &header = report.addBand(BandType::PageHeader, QStringLiteral("Cabecalho"), 10);
    header.add<Label>(QStringLiteral("Titulo")).setCaption(QStringLiteral("Relação de Títulos"));
    Band &detail = report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 5);
    // One name serves as both component name and field name, so it must match a column of the data
    // set. Lefts of 0, 40 and 80 with width 35 leave a gap of 5 between columns.
    const auto field = [&](const char *name, double left) {
        auto &t = detail.add<DBText>(QString::fromLatin1(name));
        t.setDataSet(ds);
        t.setFieldName(QString::fromLatin1(name));
        t.setLeft(left);
        t.setWidth(35);
        t.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    field("ID", 0);
    field("VALOR", 40);
    field("VENC", 80);
    return report;
}

TEST_F(ReportFixture, PdfHoldsEveryPageWithItsTextsInLandscapeWhenAsked)
{
    openRows(60);
    query.FieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    Report report;
    valueListing(report, &query);
    report.page().orientation = Orientation::Landscape;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("valores.pdf"));

    EXPECT_EQ(report.exportToPdf(path), 2);

    EXPECT_EQ(kvtest::pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("2"));
    // A4 on its side: 297 mm is about 842 points and 210 mm about 595. Only the start is compared,
    // because more text may follow the size.
    EXPECT_TRUE(kvtest::pdfInfo(path, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
        << kvtest::pdfInfo(path, QStringLiteral("Page size")).toStdString();
    EXPECT_EQ(kvtest::pdfInfo(path, QStringLiteral("Title")), QStringLiteral("Valores"));
    const QString text = kvtest::pdfText(path);
    // The caption sits in the page header band, so it is found once for each of the two pages.
    EXPECT_EQ(text.count(QStringLiteral("Relação de Títulos")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("1.000,50"))) << text.left(400).toStdString();
    // Row 60 holds 60 times the 1000.50 of row 1, which is 60030.00, written with a point for
    // thousands and a comma for decimals.
    EXPECT_TRUE(text.contains(QStringLiteral("60.030,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024"))); // 2024-01-01 + 60
}

TEST_F(ReportFixture, PdfToAFolderThatCannotBeWrittenIsAnError)
{
    openRows(1);
    Report report;
    valueListing(report, &query);
    EXPECT_THROW(report.exportToPdf(QStringLiteral("/nonexistent/dir/x.pdf")), kv::Error);
}

TEST_F(ReportFixture, PrintAsksThePrintDialogAndPrintsTheRangeChosen)
{
    openRows(60);
    Report report;
    valueListing(report, &query);
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerPrint(false);
    // A refused dialog makes print() return false; the log shows that the dialog was asked under
    // the report's title.
    EXPECT_FALSE(report.print());
    EXPECT_EQ(dialogs.log(), QStringList({"Print: Valores"}));

    // What the dialog hands back is a printer set up by the user: here only page 2, to a file
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    // Page numbers start at 1 and both ends are included, so 2 to 2 is a single page.
    printer.setFromTo(2, 2);
    printTo(*report.generate(), printer);
    EXPECT_EQ(kvtest::pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = kvtest::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("01/03/2024"))); // row 60
    EXPECT_FALSE(text.contains(QStringLiteral("02/01/2024"))); // row 1
}

TEST_F(ReportFixture, EnginePreviewOpensOnTheWholeFirstPageAndSavesAsPdf)
{
    openRows(60);
    Report report;
    valueListing(report, &query);
    kv::ui::testing::TestDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salvo.pdf"));

    // The checks run inside preview(), while the window is open. The cast to a reference throws if
    // another kind of dialog appears.
    dialogs.answerModal([&](QDialog &dialog) {
        auto &preview = dynamic_cast<PreviewWindow &>(dialog);
        EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(preview.viewer()->zoomMode(), ReportViewer::ZoomMode::WholePage);
        EXPECT_EQ(preview.viewer()->currentPage(), 1);
        EXPECT_EQ(preview.viewer()->pageCount(), 2);
        preview.findChild<QAction *>(QStringLiteral("Save"))->trigger();
        return 0;
    });
    // Must be queued before preview(), since Save is triggered during that call and asks for the
    // file name.
    dialogs.answerFile(path);
    report.preview();

    EXPECT_EQ(kvtest::pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("2"));
}

} // namespace
