// Open-and-walk of 100,000 rows against psql's COPY of the same rows, and 10,000 cached
// inserts applied in one transaction. Run by hand: build/bench/db/kv_db_bench
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Shared by both read benchmarks so that they fetch the same rows. It is also pasted into a
// single-quoted shell word and into copy (...), so it must hold no single quote and no closing
// semicolon.
const char *const Rows = "SELECT id, name, price, due FROM bench_rows ORDER BY id";

// The first call builds the tables and opens the connection, and later calls return the same
// object. Benchmarks call it before their timed loop so that this setup is not measured.
kv::db::Database &database()
{
    static std::unique_ptr<kv::db::Database> db = [] {
        // Tables left by an earlier run are dropped first. Row g = 1 gets price 1.25 and due date
        // 2024-01-02, and at g = 365 the remainder is 0, so the date wraps back to 2024-01-01.
        kvtest::execSql("DROP TABLE IF EXISTS bench_rows; DROP TABLE IF EXISTS bench_insert;"
                        "CREATE TABLE bench_rows AS SELECT g AS id,"
                        " CAST('name ' || g AS varchar(40)) AS name,"
                        " CAST(g * 1.25 AS numeric(15,2)) AS price,"
                        " CAST(DATE '2024-01-01' + g % 365 AS date) AS due"
                        " FROM generate_series(1, 100000) g;"
                        "CREATE TABLE bench_insert (id integer, name varchar(40),"
                        " price numeric(15,2));");
        auto d = std::make_unique<kv::db::Database>();
        d->Params().Add(QStringLiteral("SERVER NAME=") + QString::fromStdString(kvtest::pgHost()));
        d->Params().Add(QStringLiteral("DATABASE NAME=")
                        + QString::fromStdString(kvtest::testDatabaseName()));
        d->Open();
        return d;
    }();
    return *db;
}

void BM_OpenAndWalk100k(benchmark::State &state)
{
    database();
    for (auto _ : state) {
        kv::db::Query q;
        q.SQL().Add(QString::fromLatin1(Rows));
        q.Open();
        qint64 sum = 0;
        // Reads the value of each field, so converting it is part of the cost; with four filled
        // columns the sum reaches 400,000.
        for (; !q.Eof(); q.Next())
            for (int f = 0; f < q.FieldCount(); ++f)
                sum += q.Fields(f).Value().isNull() ? 0 : 1;
        benchmark::DoNotOptimize(sum);
        if (q.RecordCount() != 100000)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_OpenAndWalk100k)->Unit(benchmark::kMillisecond);

// The baseline: psql writing the same rows as COPY text, read to the end through a pipe.
void BM_PsqlCopy100k(benchmark::State &state)
{
    // Called only so that bench_rows exists; psql opens a connection of its own.
    database();
    const std::string cmd = "psql -X -q -h '" + kvtest::pgHost() + "' -d '"
        + kvtest::testDatabaseName() + "' -c 'copy (" + Rows + ") to stdout'";
    for (auto _ : state) {
        // A new psql runs in each iteration, so its start and its connection count in the
        // baseline's time.
        FILE *pipe = popen(cmd.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("psql not started");
            break;
        }
        char buffer[65536];
        std::size_t total = 0;
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
            total += n;
        pclose(pipe);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PsqlCopy100k)->Unit(benchmark::kMillisecond);

void BM_CachedInserts10k(benchmark::State &state)
{
    kv::db::Database &db = database();
    for (auto _ : state) {
        state.PauseTiming();
        db.Execute(QStringLiteral("TRUNCATE bench_insert"));
        // Declared before the query that is given its address, so it is destroyed after the query.
        kv::db::UpdateSQL upd;
        upd.InsertSQL().Add(QStringLiteral(
            "INSERT INTO bench_insert (id, name, price) VALUES (:ID, :NAME, :PRICE)"));
        kv::db::Query q;
        q.SQL().Add(QStringLiteral("SELECT id, name, price FROM bench_insert"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.Open();
        // Timing covers filling the cache as well as applying it; emptying the table and opening
        // the query stay outside.
        state.ResumeTiming();
        for (int i = 1; i <= 10000; ++i) {
            q.Append();
            q.Fields(0).setAsInteger(i);
            q.Fields(1).setAsString(QStringLiteral("row %1").arg(i));
            // The amount is in cents: i = 10000 gives 70000, which is 700.00.
            q.Fields(2).setAsCurrency(kv::Money::fromCents(i * 7));
            q.Post();
        }
        db.StartTransaction();
        // One transaction spans all 10,000 inserts, which spares a commit per row. CommitUpdates
        // comes last, once the database has accepted the rows.
        q.ApplyUpdates();
        db.Commit();
        q.CommitUpdates();
    }
}
BENCHMARK(BM_CachedInserts10k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
