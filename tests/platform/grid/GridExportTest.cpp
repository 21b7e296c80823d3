#include "GridFixture.h"
#include "WorkbookReader.h"

#include "platform/core/Errors.h"
#include "platform/grid/GridExport.h"

#include <QFile>
#include <QTemporaryDir>

using kv::grid::GridColumn;
using kv::grid::GridView;
using kv::grid::SummaryKind;
using kv::grid::WorkbookFormat;
using kvtest::cellText;

namespace {

class GridExportTest : public GridFixture, public ::testing::WithParamInterface<WorkbookFormat>
{
protected:
    QString file() const
    {
        return dir.filePath(GetParam() == WorkbookFormat::Xls ? QStringLiteral("grid.xls")
                                                              : QStringLiteral("grid.xlsx"));
    }
    QTemporaryDir dir;
};

TEST_P(GridExportTest, RowsInViewOrderWithTypedCellsAndNoHiddenColumn)
{
    GridView &v = makeView(GridView::Kind::Banded);
    const int a = v.addBand(QStringLiteral("Dados DDA"));
    const int b = v.addBand(QStringLiteral("Título"));
    v.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), a);
    v.addColumn(QStringLiteral("ID"), QStringLiteral("Id"), a).setVisible(false);
    v.addColumn(QStringLiteral("QTD"), QStringLiteral("Qtd"), a);
    GridColumn &valor = v.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), b);
    valor.setDisplayFormat(QStringLiteral("##,###,##0.00"));
    valor.setSummary(SummaryKind::Sum, QStringLiteral("##,###,##0.00"));
    v.addColumn(QStringLiteral("VENC"), QStringLiteral("Vencimento"), b);
    v.setShowFooter(true);
    query.Open();
    v.clickTitle(valor); // ascending: Gama, alfa, Beta

    kv::grid::exportGrid(v, file(), GetParam());
    const kvtest::SheetCells cells = kvtest::readWorkbook(file());

    EXPECT_EQ(cellText(cells, 0, 0), QStringLiteral("text:Dados DDA"));
    EXPECT_EQ(cellText(cells, 0, -1), QStringLiteral("merge:1"));
    EXPECT_EQ(cellText(cells, 0, 2), QStringLiteral("text:Título"));
    const QStringList header {cellText(cells, 1, 0), cellText(cells, 1, 1), cellText(cells, 1, 2),
                              cellText(cells, 1, 3), cellText(cells, 1, 4)};
    EXPECT_EQ(header, QStringList({"text:Nome", "text:Qtd", "text:Valor", "text:Vencimento", ""}));
    const auto row = [&](int r) {
        return QStringList {cellText(cells, r, 0), cellText(cells, r, 1), cellText(cells, r, 2),
                            cellText(cells, r, 3)}
            .join(u" | ");
    };
    EXPECT_EQ(row(2), QStringLiteral("text:Gama |  | number:34.0 | "));
    EXPECT_EQ(row(3), QStringLiteral("text:alfa | number:5.0 | number:200.0 | date:2024-01-02"));
    EXPECT_EQ(row(4), QStringLiteral("text:Beta | number:10.0 | number:1000.5 | date:2024-03-15"));
    EXPECT_EQ(cells.at({4, 2}).format, QStringLiteral("#,##0.00"));
    EXPECT_EQ(cellText(cells, 5, 2), QStringLiteral("number:1234.5"));
}

// A date column is written as a date shown "dd/mm/yyyy" (the ERP's dates carry a time, zero
// here, that the grid does not show); a value with a time keeps it; a check box column is a
// logical cell.
TEST_P(GridExportTest, DatesAsDatesAndCheckBoxesAsLogicalCells)
{
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("SELECT id, venc, atualizado, CASE WHEN id = 1 THEN "
                                   "CAST('2024-03-15 13:30:00' AS timestamp) END AS quando "
                                   "FROM grid_item ORDER BY id"));
    GridView &v = makeView(GridView::Kind::Table);
    v.addColumn(QStringLiteral("VENC"), QStringLiteral("Vencimento"));
    GridColumn &marca = v.addColumn(QStringLiteral("ATUALIZADO"), QStringLiteral(" "));
    marca.setEditor(kv::grid::EditorKind::CheckBox);
    marca.setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    v.addColumn(QStringLiteral("QUANDO"), QStringLiteral("Quando"));
    query.Open();

    kv::grid::exportGrid(v, file(), GetParam());
    const kvtest::SheetCells cells = kvtest::readWorkbook(file());
    EXPECT_EQ(cellText(cells, 1, 0), QStringLiteral("date:2024-03-15"));
    EXPECT_EQ(cells.at({1, 0}).format, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(cells.at({2, 0}).format, QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(cellText(cells, 1, 1), QStringLiteral("bool:False"));
    EXPECT_EQ(cellText(cells, 2, 1), QStringLiteral("bool:True"));
    EXPECT_EQ(cellText(cells, 1, 2), QStringLiteral("date:2024-03-15T13:30:00"));
    EXPECT_EQ(cells.at({1, 2}).format, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
}

INSTANTIATE_TEST_SUITE_P(Formats, GridExportTest,
                         ::testing::Values(WorkbookFormat::Xlsx, WorkbookFormat::Xls),
                         [](const auto &p) {
                             return std::string(p.param == WorkbookFormat::Xls ? "Xls" : "Xlsx");
                         });

TEST_F(GridFixture, XlsRefusesMoreRowsThanASheetHoldsAndWritesNothing)
{
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("SELECT g AS id FROM generate_series(1, 65536) g"));
    GridView &v = makeView(GridView::Kind::Table);
    v.addColumn(QStringLiteral("ID"));
    query.Open();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xls"));
    EXPECT_THROW(kv::grid::exportGrid(v, path, WorkbookFormat::Xls), kv::Error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WorkbookFormatOf, ByExtensionIgnoringCase)
{
    WorkbookFormat f {};
    EXPECT_TRUE(kv::grid::workbookFormatOf(QStringLiteral("/tmp/a.XLSX"), f));
    EXPECT_EQ(f, WorkbookFormat::Xlsx);
    EXPECT_TRUE(kv::grid::workbookFormatOf(QStringLiteral("/tmp/a.xls"), f));
    EXPECT_EQ(f, WorkbookFormat::Xls);
    EXPECT_FALSE(kv::grid::workbookFormatOf(QStringLiteral("/tmp/a.csv"), f));
}

} // namespace
