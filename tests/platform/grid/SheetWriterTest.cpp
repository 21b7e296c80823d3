/*
 * Writes workbooks through the object createSheetWriter returns, then reads them back with
 * readWorkbook and compares cells, so the checks rest on the saved file and not on the writer's
 * own state. One round trip runs for both formats through the parameterized fixture. The XLS-only
 * tests cover a very long string table and the row and column limits. A writer is closed before
 * its file is read.
 */
#include "WorkbookReader.h"

#include "platform/grid/SheetWriter.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kv::grid::WorkbookFormat;
using kvtest::cellText;

namespace {

class SheetWriterTest : public ::testing::TestWithParam<WorkbookFormat>
{
protected:
    QString path(const char *base) const
    {
        return dir.filePath(QString::fromUtf8(base)
                            + (GetParam() == WorkbookFormat::Xls ? u".xls" : u".xlsx"));
    }
    QTemporaryDir dir;
};

TEST_P(SheetWriterTest, CellsReadBackWithTheirTypesAndFormats)
{
    const QString file = path("cells");
    auto w = kv::grid::createSheetWriter(GetParam(), file, QStringLiteral("Dados"));
    // Each addStyle result is the style number that later write calls take as their last argument;
    // -1 is passed for cells that use none of them.
    const int bold = w->addStyle({}, true);
    const int integer = w->addStyle(QStringLiteral("0"), false);
    const int money = w->addStyle(QStringLiteral("#,##0.00"), false);
    const int date = w->addStyle(QStringLiteral("dd/mm/yyyy"), false);
    w->setColumnWidth(0, 20);
    // Covers columns 0 to 2 of row 0. The reader files the range under column -1 - 0 = -1 with the
    // last column as its value, hence "merge:2" below.
    w->writeMergedText(0, 0, 2, QStringLiteral("Dados DDA"), bold);
    w->writeText(1, 0, QStringLiteral("Nome"), bold);
    w->writeText(2, 0, QStringLiteral("Ação Ñ – €"), -1);
    w->writeNumber(2, 1, 42, integer);
    w->writeNumber(2, 2, 1234.56, money);
    // Dates are written as plain day counts from 1899-12-30, here 45366; only the date format
    // makes the cell read back as a date.
    w->writeNumber(2, 3, double(QDate(2024, 3, 15).toJulianDay() - QDate(1899, 12, 30).toJulianDay()),
                   date);
    w->writeText(3, 0, QStringLiteral("Ação Ñ – €"), -1); // the same text twice
    w->close();

    const kvtest::SheetCells cells = kvtest::readWorkbook(file);
    EXPECT_EQ(cellText(cells, 0, 0), QStringLiteral("text:Dados DDA"));
    EXPECT_EQ(cellText(cells, 0, -1), QStringLiteral("merge:2"));
    EXPECT_EQ(cellText(cells, 1, 0), QStringLiteral("text:Nome"));
    EXPECT_EQ(cellText(cells, 2, 0), QStringLiteral("text:Ação Ñ – €"));
    EXPECT_EQ(cellText(cells, 3, 0), QStringLiteral("text:Ação Ñ – €"));
    EXPECT_EQ(cellText(cells, 2, 1), QStringLiteral("number:42.0"));
    EXPECT_EQ(cellText(cells, 2, 2), QStringLiteral("number:1234.56"));
    EXPECT_EQ(cells.at({2, 2}).format, QStringLiteral("#,##0.00"));
    EXPECT_EQ(cellText(cells, 2, 3), QStringLiteral("date:2024-03-15"));
}

INSTANTIATE_TEST_SUITE_P(Formats, SheetWriterTest,
                         ::testing::Values(WorkbookFormat::Xlsx, WorkbookFormat::Xls),
                         [](const auto &p) {
                             return std::string(p.param == WorkbookFormat::Xls ? "Xls" : "Xlsx");
                         });

// Long texts run the string table over many continuation records (a string split between two
// of them, in both encodings), and the file past the 109 allocation-table sectors that the
// header alone can index.
TEST(XlsSheetWriter, LargeStringTableSurvivesContinuationsAndExtraIndexSectors)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.xls"));
    auto w = kv::grid::createSheetWriter(WorkbookFormat::Xls, file, QStringLiteral("S"));
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        // Ω (U+03A9) does not fit in one byte while ç (U+00E7) does, so even and odd rows exercise
        // the two encodings alternately.
        const QChar c = i % 2 ? QChar(u'ç') : QChar(u'Ω'); // one-byte and two-byte runs
        // The number prefix and the growing length make every text distinct, so sharing equal
        // strings cannot shrink the table. The longest, 29303 characters, stays under Excel's
        // limit of 32767 per cell.
        QString text = QString::number(i) + u':' + QString(29000 + i, c);
        w->writeText(i, 0, text, -1);
        expected << text;
    }
    w->close();
    // One 512-byte allocation sector indexes 128 sectors, so 109 of them cover 7,143,424 bytes.
    // The texts alone take about 13 MB; a smaller file would leave the extra index sectors
    // untested.
    EXPECT_GT(QFile(file).size(), 110 * 128 * 512);

    const kvtest::SheetCells cells = kvtest::readWorkbook(file);
    ASSERT_EQ(cells.size(), size_t(300));
    for (int i : {0, 1, 2, 137, 298, 299})
        EXPECT_EQ(cells.at({i, 0}).value, expected[i]) << "row " << i;
}

TEST(XlsSheetWriter, RefusesCellsBeyondTheFormatLimits)
{
    QTemporaryDir dir;
    auto w = kv::grid::createSheetWriter(WorkbookFormat::Xls, dir.filePath(QStringLiteral("x.xls")),
                                         QStringLiteral("S"));
    // Indexes are zero-based: row 65536 and column 256 are the first ones refused, and 65535 with
    // 255 is the last cell accepted, even after the two failed writes.
    EXPECT_THROW(w->writeNumber(65536, 0, 1, -1), std::runtime_error);
    EXPECT_THROW(w->writeNumber(0, 256, 1, -1), std::runtime_error);
    EXPECT_NO_THROW(w->writeNumber(65535, 255, 1, -1));
}

} // namespace
