// A grid over 100,000 rows x 20 columns of a real query: sorting, footer sums, and the xlsx
// export measured against libxlsxwriter writing the same cells from plain arrays.
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/grid/GridExport.h"
#include "platform/grid/GridView.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Also the length of generate_series in the fixture, so kRows - 1 is the last row of the grid,
// counted from zero.
constexpr int kRows = 100000;
constexpr int kGroups = 5; // text, integer, money, date: five columns of each

// The data and the grid that the benchmarks share. Members are destroyed in reverse order, so the
// view goes before the source it reads, the source before the query, and the query before the
// database.
struct Fixture
{
    Fixture()
    {
        db.Params().Add(QStringLiteral("SERVER NAME=") + QString::fromStdString(kvtest::pgHost()));
        db.Params().Add(QStringLiteral("DATABASE NAME=")
                        + QString::fromStdString(kvtest::testDatabaseName()));
        db.Open();
        QString select = QStringLiteral("SELECT ");
        // Each pass adds one column of every kind, with i in place of each %1; the modulo signs
        // are followed by a space, so arg leaves them alone. For i = 1 and g = 1 the row holds
        // 'Fornecedor 1', 8, 0.38 and 2024-01-03.
        for (int i = 0; i < kGroups; ++i) {
            select += QStringLiteral("concat('Fornecedor ', (g * %1) % 9973) AS t%1, "
                                     "(g * 7 + %1) % 100000 AS n%1, "
                                     "CAST(((g * 37 + %1) % 1000000) / 100.0 AS numeric(15,2)) AS m%1, "
                                     "DATE '2024-01-01' + (g + %1) % 3650 AS d%1")
                          .arg(i);
            // No comma after the last group, because FROM follows it.
            select += i + 1 < kGroups ? QStringLiteral(", ") : QString();
        }
        query.SQL().Add(select);
        query.SQL().Add(QStringLiteral("FROM generate_series(1, %1) g").arg(kRows));
        source.setDataSet(&query);
        view = std::make_unique<kv::grid::GridView>(kv::grid::GridView::Kind::Table);
        view->setDataSource(&source);
        // Columns are bound by field name and grouped by kind: T at indexes 0 to 4, N at 5 to 9, M
        // at 10 to 14, D at 15 to 19. The indexes used by the benchmarks depend on this order.
        for (const char *prefix : {"T", "N", "M", "D"}) {
            for (int i = 0; i < kGroups; ++i)
                view->addColumn(QString::fromLatin1(prefix) + QString::number(i));
        }
        // Column 10 is M0, the money column that the footer benchmark sums.
        view->column(10).setSummary(kv::grid::SummaryKind::Sum, QStringLiteral("##,###,##0.00"));
        view->column(10).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        query.Open();
    }
    kv::db::Database db;
    kv::db::Query query;
    kv::db::DataSource source;
    std::unique_ptr<kv::grid::GridView> view;
};

// Built on the first call and then shared. The benchmarks call it before their timed loop, so the
// query's cost stays out of the figures, and whatever one of them changes in the view is seen by
// the next.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Each round builds a new view over the already open source, so the query is not run again;
// destroying the view is part of the round.
void BM_OpenGridOver100kRows(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        kv::grid::GridView view(kv::grid::GridView::Kind::Table);
        for (int i = 0; i < 20; ++i)
            view.addColumn(f.view->column(i).fieldName());
        view.setDataSource(&f.source);
        view.resize(1200, 800);
        // Painting a screenful and jumping to the end reads only what is shown.
        view.grab();
        view.setFocusedRow(kRows - 1);
        view.grab();
        benchmark::DoNotOptimize(view.rowCount());
    }
}
BENCHMARK(BM_OpenGridOver100kRows)->Unit(benchmark::kMillisecond);

// The argument is the view's column index. The direction flips each round, so a round does not ask
// for the order already in place; the figure therefore mixes ascending and descending sorts.
void BM_Sort100kRows(benchmark::State &state)
{
    Fixture &f = fixture();
    kv::grid::GridColumn &column = f.view->column(int(state.range(0)));
    bool descending = false;
    for (auto _ : state) {
        f.view->setSortOrder(column, descending ? kv::grid::SortOrder::Descending
                                                : kv::grid::SortOrder::Ascending);
        descending = !descending;
    }
    // The view is shared, and the export benchmark would otherwise start from sorted rows.
    f.view->clearSorting();
}
// A text, an integer, a money and a date column.
BENCHMARK(BM_Sort100kRows)->Arg(0)->Arg(5)->Arg(10)->Arg(15)->Unit(benchmark::kMillisecond);

// The summary is set again before each read, so a round covers both setting it and producing the
// footer text. Kind and format are the fixture's own, which leaves the shared view as it was.
void BM_FooterSum100kRows(benchmark::State &state)
{
    Fixture &f = fixture();
    kv::grid::GridColumn &column = f.view->column(10);
    for (auto _ : state) {
        column.setSummary(kv::grid::SummaryKind::Sum, QStringLiteral("##,###,##0.00"));
        benchmark::DoNotOptimize(f.view->footerText(column));
    }
}
BENCHMARK(BM_FooterSum100kRows)->Unit(benchmark::kMillisecond);

// Every round writes to the same path, and the directory is removed with dir at the end. The time
// includes writing the file.
void BM_ExportGridToXlsx(benchmark::State &state)
{
    Fixture &f = fixture();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.xlsx"));
    for (auto _ : state)
        kv::grid::exportGrid(*f.view, path, kv::grid::WorkbookFormat::Xlsx);
}
BENCHMARK(BM_ExportGridToXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

// libxlsxwriter alone: the same header, cells and formats from arrays prepared beforehand.
void BM_PlainArrayToXlsx(benchmark::State &state)
{
    Fixture &f = fixture();
    const int rows = f.query.RecordCount();
    std::vector<std::string> texts;
    std::vector<double> numbers;
    // Five texts and fifteen numbers per row: 500,000 and 1,500,000 entries at 100,000 rows.
    // Filling them happens before the timed loop.
    texts.reserve(size_t(rows) * kGroups);
    numbers.reserve(size_t(rows) * 15);
    // Day 0 of the spreadsheet's date serials, which makes 2024-01-01 the number 45292.
    const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 20; ++c) {
            const QVariant v = f.query.valueAt(r, c);
            if (c < kGroups)
                texts.push_back(v.toString().toStdString());
            else if (c < 2 * kGroups)
                numbers.push_back(double(v.toLongLong()));
            else if (c < 3 * kGroups)
                numbers.push_back(v.value<kv::Money>().toDouble());
            else {
                // A null date has no day number to subtract from (its Julian day is the
                // smallest qint64); the export leaves such a cell empty.
                const QDate dia = v.toDate();
                numbers.push_back(dia.isValid() ? double(dia.toJulianDay() - epoch) : 0.0);
            }
        }
    }
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("plain.xlsx")).toStdString();
    for (auto _ : state) {
        lxw_workbook_options options {};
        // In this mode libxlsxwriter writes a row out once the next one begins, to keep memory
        // low, so cells must be written row by row from the top, as the loops below do.
        options.constant_memory = LXW_TRUE;
        lxw_workbook *wb = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
        lxw_format *bold = workbook_add_format(wb);
        format_set_bold(bold);
        lxw_format *money = workbook_add_format(wb);
        format_set_num_format(money, "#,##0.00");
        lxw_format *date = workbook_add_format(wb);
        format_set_num_format(date, "dd/mm/yyyy");
        for (int c = 0; c < 20; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), "Header", bold);
        // Reading positions in texts and numbers. They advance in the order the arrays were
        // filled, so row r starts at 5r and 15r; both loops must split the columns at the same
        // index.
        size_t t = 0;
        size_t n = 0;
        // Data goes to r + 1 because row 0 holds the header.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 20; ++c) {
                if (c < kGroups)
                    worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), texts[t++].c_str(), nullptr);
                else
                    worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), numbers[n++],
                                           c >= 3 * kGroups ? date : c >= 2 * kGroups ? money : nullptr);
            }
        }
        // Assembles the file and frees the workbook with its sheet and formats, so it belongs in
        // the timed part, and each round needs a new workbook.
        workbook_close(wb);
    }
}
// Three rounds, as for the grid's export, so that both figures rest on the same number of files.
BENCHMARK(BM_PlainArrayToXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
