/*
 * Checks that a cloned database gives its sessions the expected settings, and that rows written to
 * the session tables on one connection neither show up on another nor can be deleted from it.
 */
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string queryOne(PGconn *conn, const char *sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql), PQclear);
    EXPECT_EQ(PQresultStatus(res.get()), PGRES_TUPLES_OK) << PQerrorMessage(conn);
    // The text is copied into the returned string before the result is cleared. A failed query has
    // no rows, so it gives "<no row>" besides the recorded failure.
    return PQntuples(res.get()) == 1 ? PQgetvalue(res.get(), 0, 0) : "<no row>";
}

TEST(TestDatabase, ClonedDatabaseCarriesTheSessionSettings)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(kvtest::connectTestDatabase(), PQfinish);
    EXPECT_EQ(queryOne(conn.get(), "SHOW search_path"), "\"$user\", public, oracle, pg_catalog");
    EXPECT_EQ(queryOne(conn.get(), "SHOW TimeZone"), "America/Sao_Paulo");
    EXPECT_EQ(queryOne(conn.get(), "SELECT dummy FROM kalvo.dual"), "X");
}

TEST(TestDatabase, SessionTablesArePrivateToEachConnection)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> a(kvtest::connectTestDatabase(), PQfinish);
    std::unique_ptr<PGconn, decltype(&PQfinish)> b(kvtest::connectTestDatabase(), PQfinish);
    // The insert results are discarded; a failed insert shows up below as a count of 0 instead of
    // 1.
    PQclear(PQexec(a.get(), "INSERT INTO kalvo.clausula_in (chave, numero) VALUES (0, 42)"));
    PQclear(PQexec(a.get(), "INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES ('*BDE*X', 'a', 1)"));
    EXPECT_EQ(queryOne(a.get(), "SELECT count(*) FROM kalvo.clausula_in"), "1");
    EXPECT_EQ(queryOne(b.get(), "SELECT count(*) FROM kalvo.clausula_in"), "0");
    EXPECT_EQ(queryOne(b.get(), "SELECT count(*) FROM kalvo.kalvo_session"), "0");
    // Deletes without a condition, so a shared table would leave the first session with 0 rows.
    PQclear(PQexec(b.get(), "DELETE FROM kalvo.kalvo_session"));
    EXPECT_EQ(queryOne(a.get(), "SELECT count(*) FROM kalvo.kalvo_session"), "1");
}

} // namespace
