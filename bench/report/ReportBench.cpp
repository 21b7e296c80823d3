// A check listing of 10,000 rows x 10 columns of a real query: laying it out, writing it as
// PDF, and the viewer window opening on its first page.
#include "framework/reports/U_Listagem5.h"
#include "framework/reports/U_Preview.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/grid/GridView.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 10000;

// The open database, query and grid that the benchmarks share. Members are destroyed in reverse
// order, so the view goes before the source, query and database it depends on.
struct Fixture
{
    Fixture()
    {
        // The connection string must be set before Open, and the database must be open before the
        // query, which is tied to it by the shared name Data_Base.
        db.Params().Add(QStringLiteral("CONNECT STRING=")
                        + QString::fromStdString(kvtest::testConnectionString()));
        db.Open();
        // The columns are computed from g, so repeated runs see the same data. Row 1 has valor
        // 0.37, juros 0.13 and pago 0.07; row 9974 repeats row 1's name, as 9974 % 9973 = 1.
        query.SQL().Add(QStringLiteral(
            "SELECT g AS codigo, concat('Fornecedor ', g % 9973) AS nome,"
            " CAST((g * 37 % 1000000) / 100.0 AS numeric(15,2)) AS valor,"
            " DATE '2024-01-01' + g % 3650 AS vencimento, g % 7 AS especie,"
            " concat('NF ', g) AS documento, CAST((g * 13 % 100000) / 100.0 AS numeric(15,2)) AS juros,"
            " g % 50 AS empresa, concat('Obs ', g % 101) AS obs,"
            " CAST((g * 7 % 1000000) / 100.0 AS numeric(15,2)) AS pago"));
        query.SQL().Add(QStringLiteral("FROM generate_series(1, %1) g").arg(kRows));
        query.Open();
        for (const char *f : {"VALOR", "JUROS", "PAGO"})
            query.FieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        source.setDataSet(&query);
        view = std::make_unique<kv::grid::GridView>(kv::grid::GridView::Kind::Table);
        view->setDataSource(&source);
        for (const char *f : {"CODIGO", "NOME", "VALOR", "VENCIMENTO", "ESPECIE", "DOCUMENTO", "JUROS",
                              "EMPRESA", "OBS", "PAGO"})
            view->addColumn(QString::fromLatin1(f)).setWidth(90);
    }

    // Builds a new listing from the shared grid and hands its ownership to the caller.
    std::unique_ptr<TF_Listagem5> listagem()
    {
        auto l = std::make_unique<TF_Listagem5>();
        l->CriaRelatorio(*view);
        l->QRLabel1->setCaption(QStringLiteral("Listagem Títulos"));
        return l;
    }

    kv::db::Database db{QStringLiteral("Data_Base")};
    kv::db::Query query{QStringLiteral("Data_Base")};
    kv::db::DataSource source;
    std::unique_ptr<kv::grid::GridView> view;
};

Fixture &fixture()
{
    // Opened on first use and kept until the program ends, so the query is run once for the
    // benchmarks that follow.
    static Fixture f;
    return f;
}

void BM_LayOutListing10kRows(benchmark::State &state)
{
    // Created outside the loop, so that the time covers generate() and the page count, repeated on
    // one listing.
    auto l = fixture().listagem();
    int pages = 0;
    for (auto _ : state)
        pages = l->generate()->pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutListing10kRows)->Unit(benchmark::kMillisecond);

void BM_ListingToPdf10kRows(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    for (auto _ : state) {
        // Created inside the loop: here the time includes building the listing as well as writing
        // the file, and each pass writes to the same path.
        auto l = fixture().listagem();
        benchmark::DoNotOptimize(l->exportToPdf(path));
    }
}
// Fixes the run at three passes instead of letting the library choose the number.
BENCHMARK(BM_ListingToPdf10kRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// From Execute until the first page is drawn in the viewer window.
void BM_ViewerFirstPage10kRows(benchmark::State &state)
{
    auto l = fixture().listagem();
    kv::ui::ScriptedDialogs dialogs;
    for (auto _ : state) {
        auto *f = kv::ui::createWindow<TF_Preview>();
        // The script must be in place before Execute, whose modal window would otherwise wait for
        // a user. Asking for the page image inside it puts the drawing of the first page within
        // the measured time.
        dialogs.answerModal([&](QDialog &) {
            benchmark::DoNotOptimize(f->ppViewer1->pageImage());
            return 0;
        });
        f->Execute(*l);
        // Each pass needs a new window; destroying the old one is kept off the clock.
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewerFirstPage10kRows)->Unit(benchmark::kMillisecond);

} // namespace
