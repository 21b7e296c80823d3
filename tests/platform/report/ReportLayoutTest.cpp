/*
 * Generates reports into a Document and checks its pages through their texts and drawing
 * operations, without painting anything. Most tests lay out rows of the fixture's query with
 * Listing, then change its bands or attach events before calling generate(). The others build a
 * small report of their own for memos, subdetails, item kinds and wrapping. Positions and sizes
 * are in millimetres, so expected values follow from the sheet, its margins and the band heights.
 */
#include "ReportFixture.h"

#include "platform/core/Errors.h"
#include "platform/report/PageSetup.h"

#include <QStringList>

using namespace kv::report;

namespace {

// Page header, column header, a detail with ID and NOME, a footer with "Página: n/total".
struct Listing
{
    // The dataset is given to the report, which walks its rows, and to each DBText, which reads
    // its field from the current row. The caller keeps the dataset alive while the report is in
    // use.
    explicit Listing(kv::db::DataSet *ds)
    {
        report.setDataSet(ds);
        Band &header = report.addBand(BandType::PageHeader, QStringLiteral("Cabecalho"), 12);
        header.add<Label>(QStringLiteral("Titulo")).setCaption(QStringLiteral("Relação de Itens"));
        Band &columns = report.addBand(BandType::ColumnHeader, QStringLiteral("Colunas"), 6);
        columns.add<Label>(QStringLiteral("LId")).setCaption(QStringLiteral("Código"));
        // The pointer is kept so that tests can reach the detail's items and attach its
        // BeforePrint event.
        detail = &report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 5);
        auto &id = detail->add<DBText>(QStringLiteral("DId"));
        id.setDataSet(ds);
        id.setFieldName(QStringLiteral("ID"));
        auto &nome = detail->add<DBText>(QStringLiteral("DNome"));
        nome.setDataSet(ds);
        nome.setFieldName(QStringLiteral("NOME"));
        nome.setLeft(30);
        Band &footer = report.addBand(BandType::PageFooter, QStringLiteral("Rodape"), 6);
        auto &page = footer.add<SysData>(QStringLiteral("Pagina"));
        page.setData(SysDataKind::PageNumber);
        page.setText(QStringLiteral("Página: "));
        // Number and total are separate items, so a page yields two texts, such as "Página: 1" and
        // "de 3". The total appears on the first page too, although it is known only once all
        // pages are laid out.
        auto &count = footer.add<SysData>(QStringLiteral("Paginas"));
        count.setData(SysDataKind::PageCount);
        count.setText(QStringLiteral("de "));
        count.setLeft(40);
    }
    Report report;
    Band *detail = nullptr;
};

// The detail texts of every page, in order ("1|Item 1", ...).
QStringList detailRows(const Document &doc)
{
    QStringList rows;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList texts = doc.pageTexts(p);
        for (int i = 0; i + 1 < texts.size(); ++i) {
            if (texts[i + 1].startsWith(QStringLiteral("Item ")))
                rows << texts[i] + u'|' + texts[i + 1];
        }
    }
    return rows;
}

TEST_F(ReportFixture, RowsFlowOverPagesWithHeadersAndNumberedFootersOnEachPage)
{
    // At 5 mm a row, the 253 mm left on a page hold 50 rows, so 120 rows split into 50, 50 and 20
    // and the last page stays short.
    openRows(120);
    // A row other than the first, so that the check at the end can tell a restored position from a
    // rewound one.
    query.setRecNo(7);
    Listing l(&query);

    const auto doc = l.report.generate();

    // 297 mm less 20 mm of margins, 12 + 6 of headers and 6 of footer leave room for 50 rows
    ASSERT_EQ(doc->pageCount(), 3);
    QStringList expected;
    for (int n = 1; n <= 120; ++n)
        expected << QStringLiteral("%1|Item %1").arg(n);
    EXPECT_EQ(detailRows(*doc), expected);
    for (int p = 0; p < 3; ++p) {
        const QStringList texts = doc->pageTexts(p);
        EXPECT_EQ(texts.mid(0, 2), QStringList({"Relação de Itens", "Código"})) << p;
        EXPECT_EQ(texts.mid(texts.size() - 2),
                  QStringList({QStringLiteral("Página: %1").arg(p + 1), "de 3"}))
            << p;
    }
    // The footer sits on the bottom margin, also on the last, short page
    const PageOp &last = doc->pages.back().ops.back();
    // The last operation of a page belongs to the footer, whose top is 281 mm whatever the number
    // of rows above it.
    EXPECT_DOUBLE_EQ(last.rect.top(), 297.0 - 10.0 - 6.0);
    // The dataset is back on its row
    EXPECT_EQ(query.RecNo(), 7);
}

TEST_F(ReportFixture, EmptyDataPrintsNothingOrAnEmptyPageByTheReportsRule)
{
    // generate_series(1, 0) returns no rows, so the query is open but empty.
    openRows(0);
    Listing l(&query);

    l.report.setPrintIfEmpty(false);
    EXPECT_EQ(l.report.generate()->pageCount(), 0);
    // With no pages to write the export returns 0, without failing over a directory that is not
    // expected to exist.
    EXPECT_EQ(l.report.exportToPdf(QStringLiteral("/nonexistent/x.pdf")), 0);

    l.report.setPrintIfEmpty(true);
    const auto doc = l.report.generate();
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(doc->pageTexts(0),
              QStringList({"Relação de Itens", "Código", "Página: 1", "de 1"}));
}

TEST_F(ReportFixture, FirstPageHeaderAndLastPageFooterCanBeLeftOut)
{
    // 60 rows need two pages even if the first one regains the header's 12 mm: (297 - 20 - 6 - 6)
    // / 5 gives at most 53 rows.
    openRows(60);
    Listing l(&query);
    l.report.band(QStringLiteral("Cabecalho"))->setPrintOnFirstPage(false);
    l.report.band(QStringLiteral("Rodape"))->setPrintOnLastPage(false);

    const auto doc = l.report.generate();

    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_FALSE(doc->pageTexts(0).contains(QStringLiteral("Relação de Itens")));
    EXPECT_TRUE(doc->pageTexts(0).contains(QStringLiteral("Página: 1")));
    EXPECT_TRUE(doc->pageTexts(1).contains(QStringLiteral("Relação de Itens")));
    EXPECT_FALSE(doc->pageTexts(1).contains(QStringLiteral("Página: 2")));
}

TEST_F(ReportFixture, BeforePrintEventsFillItemsAndSkipBands)
{
    openRows(5);
    Listing l(&query);
    int reportRuns = 0;
    l.report.BeforePrint = [&](Report &) { ++reportRuns; };
    auto &nome = static_cast<DBText &>(*l.detail->item(QStringLiteral("DNome")));
    // Odd rows are skipped; the title is set while printing
    l.detail->BeforePrint = [&](Band &, bool &print) {
        // Setting print to false drops the band for this row only; the report still moves on to
        // the next one, so rows 2 and 4 remain of the five.
        print = query.FieldByName(QStringLiteral("ID")).AsInteger() % 2 == 0;
    };
    // The event runs before the band's items are drawn, so the new caption already shows on the
    // page being laid out.
    l.report.band(QStringLiteral("Cabecalho"))->BeforePrint = [&](Band &b, bool &) {
        static_cast<Label *>(b.item(QStringLiteral("Titulo")))->setCaption(QStringLiteral("Pares"));
    };
    nome.setEnabled(true);

    const auto doc = l.report.generate();

    // The report's own event fires once per generate(), not once per page or row.
    EXPECT_EQ(reportRuns, 1);
    EXPECT_EQ(detailRows(*doc), QStringList({"2|Item 2", "4|Item 4"}));
    EXPECT_EQ(doc->pageTexts(0).front(), QStringLiteral("Pares"));
}

TEST_F(ReportFixture, AnAbortInAnEventEndsTheReportAndLeavesTheDataSetUsable)
{
    openRows(5);
    query.setRecNo(2);
    Listing l(&query);
    // Rows 1 and 2 pass and the abort comes on row 3, in the middle of the walk, when the dataset
    // has moved away from its starting row.
    l.detail->BeforePrint = [&](Band &, bool &) {
        if (query.RecNo() == 3)
            kv::Abort();
    };

    EXPECT_THROW(l.report.generate(), kv::EAbort);
    // The position and the controls must be restored on the exception path as well, or the screens
    // bound to this dataset would stay on the wrong row or frozen.
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_FALSE(query.ControlsDisabled());
}

TEST_F(ReportFixture, GroupsPrintHeaderAndFooterAroundEachGroupAndMayStartPages)
{
    // The rows come ordered by n, which keeps each group together; a group changes when the value
    // of GRUPO differs from one row to the next.
    openRows(25); // groups 0 (1-10), 1 (11-20), 2 (21-25)
    Listing l(&query);
    // The group bands are added after the detail and the page footer, yet they print around the
    // rows: the band type decides the place, not the order of the calls.
    Band &gh = l.report.addBand(BandType::GroupHeader, QStringLiteral("Grupo"), 6);
    gh.setGroupField(QStringLiteral("GRUPO"));
    auto &title = gh.add<DBText>(QStringLiteral("GTitulo"));
    title.setDataSet(&query);
    title.setFieldName(QStringLiteral("GRUPO"));
    Band &gf = l.report.addBand(BandType::GroupFooter, QStringLiteral("FimGrupo"), 6);
    gf.setGroupHeader(&gh);
    gf.add<Label>(QStringLiteral("Fim")).setCaption(QStringLiteral("fim do grupo"));

    const auto one = l.report.generate();
    // Headers 18, rows 125, six group bands 36 and footer 6 add up to 185 mm, within the 277 mm
    // available.
    ASSERT_EQ(one->pageCount(), 1);
    const QStringList texts = one->pageTexts(0);
    EXPECT_EQ(texts.count(QStringLiteral("fim do grupo")), 3);
    // Each group's footer follows its last row, the next group's header comes before its first
    const qsizetype end = texts.indexOf(QStringLiteral("Item 10"));
    // After the last row of group 0 come its footer, the header text of group 1 and the ID of row
    // 11.
    EXPECT_EQ(texts.mid(end, 4), QStringList({"Item 10", "fim do grupo", "1", "11"}));

    // Three groups give exactly three pages, so the first group must not leave an empty page
    // before it.
    gh.setForceNewPage(true);
    const auto paged = l.report.generate();
    ASSERT_EQ(paged->pageCount(), 3);
    EXPECT_TRUE(paged->pageTexts(2).contains(QStringLiteral("Item 21")));
    EXPECT_FALSE(paged->pageTexts(1).contains(QStringLiteral("Item 21")));
}

TEST_F(ReportFixture, StretchingMemoGrowsItsBandAndPushesTheNextRowDown)
{
    openRows(2);
    kv::db::Query memoRows(*db);
    memoRows.SQL().Add(QStringLiteral(
        "SELECT n AS id, CASE WHEN n = 1 THEN repeat('palavra ', 60) ELSE 'curta' END AS obs"
        " FROM generate_series(1, 2) n ORDER BY n"));
    memoRows.Open();
    Report report;
    report.setDataSet(&memoRows);
    Band &detail = report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 5);
    auto &memo = detail.add<DBMemo>(QStringLiteral("Obs"));
    memo.setDataSet(&memoRows);
    memo.setFieldName(QStringLiteral("OBS"));
    // The band and the memo both start at 5 mm; the width of 50 mm is what forces the long text to
    // wrap and grow downwards.
    memo.setGeometry(0, 0, 50, 5);

    const auto doc = report.generate();

    const auto &ops = doc->pages[0].ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_GT(ops[0].rect.height(), 20.0); // 480 characters in 50 mm take many lines
    // The second row starts where the stretched memo ends, which shows that the band grew with it.
    // Its own height is 5 mm again, so the growth does not carry over to later rows.
    EXPECT_DOUBLE_EQ(ops[1].rect.top(), ops[0].rect.bottom());
    EXPECT_DOUBLE_EQ(ops[1].rect.height(), 5.0);
    EXPECT_TRUE(ops[0].align & Qt::TextWordWrap);
}

TEST_F(ReportFixture, SubDetailPrintsItsOwnRowsAfterEachMasterRow)
{
    openRows(2);
    kv::db::Query lines(*db);
    lines.SQL().Add(QStringLiteral(
        "SELECT 'linha ' || :MESTRE || '.' || n AS texto FROM generate_series(1, 2) n"));
    Report report;
    report.setDataSet(&query);
    Band &detail = report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 5);
    auto &nome = detail.add<DBText>(QStringLiteral("Nome"));
    nome.setDataSet(&query);
    nome.setFieldName(QStringLiteral("NOME"));
    // The master's event reopens the lines for its row, as the receipts do per supplier
    detail.BeforePrint = [&](Band &, bool &) {
        // The query is closed before its parameter changes and reopened so that it runs for the
        // current master row. This event is the only place that opens it, so it has to run before
        // the subdetail reads its rows.
        lines.Close();
        lines.ParamByName(QStringLiteral("MESTRE")).setValue(
            query.FieldByName(QStringLiteral("ID")).AsInteger());
        lines.Open();
    };
    Band &sub = report.addBand(BandType::SubDetail, QStringLiteral("Linhas"), 5);
    // The subdetail walks this dataset from start to end for each master row: ID 1 gives "linha
    // 1.1" and "linha 1.2" before "Item 2" appears.
    sub.setDataSet(&lines);
    auto &texto = sub.add<DBText>(QStringLiteral("Texto"));
    texto.setDataSet(&lines);
    texto.setFieldName(QStringLiteral("TEXTO"));

    const auto doc = report.generate();

    EXPECT_EQ(doc->pageTexts(0), QStringList({"Item 1", "linha 1.1", "linha 1.2", "Item 2",
                                              "linha 2.1", "linha 2.2"}));
}

TEST_F(ReportFixture, ItemsDrawAsTheirKindsAskAndDisabledOnesNotAtAll)
{
    openRows(2);
    Report report; // no dataset: the detail prints once
    Band &detail = report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 10);
    detail.setColor(Qt::lightGray);
    auto &fromField = detail.add<CheckBox>(QStringLiteral("Ativo"));
    fromField.setDataSet(&query);
    fromField.setFieldName(QStringLiteral("ATIVO"));
    // The report has no dataset and so does not move the query; the check box reads whichever row
    // is current here.
    query.setRecNo(2); // ATIVO '1'
    detail.add<CheckBox>(QStringLiteral("Fixo")).setChecked(false);
    auto &line = detail.add<Shape>(QStringLiteral("Linha"));
    // The shape is a 4 mm high box, but only a line through its middle is drawn, so the
    // operation's rectangle has no height.
    line.setGeometry(0, 2, 100, 4);
    auto &date = detail.add<SysData>(QStringLiteral("Data"));
    date.setFormat(QStringLiteral("yyyy"));
    detail.add<Image>(QStringLiteral("SemLogo")); // no picture: nothing drawn
    // A 40 x 20 picture in a 30 x 30 frame is scaled by 0.75, the largest factor that fits the
    // width, which gives 30 x 15.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    auto &picture = detail.add<Image>(QStringLiteral("Logo"));
    picture.setPicture(logo);
    picture.setStretch(false);
    picture.setGeometry(0, 0, 30, 30);
    auto &hidden = detail.add<Label>(QStringLiteral("Oculto"));
    hidden.setCaption(QStringLiteral("não sai"));
    hidden.setEnabled(false);

    const auto doc = report.generate();

    // The band's background comes first and the items follow in the order they were added. The
    // image without a picture and the disabled label leave no operation at all.
    QStringList kinds;
    for (const PageOp &op : doc->pages[0].ops)
        kinds << QString::number(int(op.kind));
    using K = PageOp::Kind;
    const auto k = [](K kind) { return QString::number(int(kind)); };
    EXPECT_EQ(kinds, QStringList({k(K::Fill), k(K::Check), k(K::Check), k(K::Line), k(K::Text),
                                  k(K::Picture)}));
    const auto &ops = doc->pages[0].ops;
    EXPECT_TRUE(ops[1].flag);
    EXPECT_FALSE(ops[2].flag);
    EXPECT_DOUBLE_EQ(ops[3].rect.top(), ops[3].rect.bottom()); // horizontal through the middle
    EXPECT_EQ(ops[4].text, QString::number(QDate::currentDate().year()));
    EXPECT_DOUBLE_EQ(ops[5].rect.width(), 30.0); // 2:1 picture kept in proportion
    EXPECT_DOUBLE_EQ(ops[5].rect.height(), 15.0);
}

TEST(ReportLayout, WrappedLabelKeepsItsFrameAndWraps)
{
    Report report;
    Band &detail = report.addBand(BandType::Detail, QStringLiteral("Detalhe"), 20);
    auto &wrapped = detail.add<Label>(QStringLiteral("Longo"));
    wrapped.setGeometry(0, 0, 40, 20);
    wrapped.setWordWrap(true);
    // Automatic size is turned on together with wrapping to show that wrapping wins: the width
    // stays at 40 mm instead of following the text.
    wrapped.setAutoSize(true);
    wrapped.setCaption(QStringLiteral("um texto longo que não cabe numa só linha de quarenta milímetros"));
    auto &single = detail.add<Label>(QStringLiteral("Curto"));
    single.setGeometry(0, 0, 40, 5);
    // The same long caption without wrapping must stay on one line, so the difference between the
    // two operations comes from the settings and not from the text.
    single.setCaption(wrapped.caption());

    const auto doc = report.generate();
    const auto &ops = doc->pages[0].ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_TRUE(ops[0].align & Qt::TextWordWrap);
    EXPECT_DOUBLE_EQ(ops[0].rect.width(), 40.0); // wrapping never widens the frame
    EXPECT_TRUE(ops[1].align & Qt::TextSingleLine);
    EXPECT_FALSE(ops[1].align & Qt::TextWordWrap);
}

TEST(PageSetup, LandscapeSwapsTheSheetAndScreenPixelsConvertAt96Dpi)
{
    PageSetup page;
    // The default is a portrait A4 sheet with 10 mm margins: 210 - 20 = 190 wide. Landscape gives
    // 297 - 20 = 277 wide and 190 high.
    EXPECT_DOUBLE_EQ(page.bodyWidthMm(), 190.0);
    page.orientation = Orientation::Landscape;
    EXPECT_DOUBLE_EQ(page.bodyWidthMm(), 277.0);
    EXPECT_DOUBLE_EQ(page.bodyHeightMm(), 190.0);
    // The 328 pixels a landscape A4 gains on screen are about 86.8 mm, the 87 mm it gains
    EXPECT_NEAR(pixelsToMm(328), 86.78, 0.01);
}

} // namespace
