// The ERP's clock is the server's SYSDATE in the ERP's time zone. The stand-in is built in one
// session that starts with orafce's own zone (GMT), so the build must set the ERP's zone before
// anything stamps a row with oracle.sysdate(): else a demo built in the evening dates its
// imports tomorrow, out of the window's default period.
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string primeiro(PGconn *c, const std::string &sql)
{
    Result r(PQexec(c, sql.c_str()), PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << sql << ": " << PQerrorMessage(c);
    return PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "<none>";
}

TEST(FusoHorario, BuildSessionStampsTheErpsHour)
{
    Conn c(kvtest::connectTestDatabaseAsOwner(), PQfinish);
    Result zona(PQexec(c.get(), "SET orafce.timezone = 'GMT'"), PQclear);
    ASSERT_EQ(PQresultStatus(zona.get()), PGRES_COMMAND_OK) << PQerrorMessage(c.get());

    std::ifstream arquivo(std::string(KV_SOURCE_DIR) + "/database/00-extensions.sql");
    ASSERT_TRUE(arquivo) << "database/00-extensions.sql";
    std::stringstream texto;
    texto << arquivo.rdbuf();
    Result feito(PQexec(c.get(), texto.str().c_str()), PQclear);
    ASSERT_EQ(PQresultStatus(feito.get()), PGRES_COMMAND_OK) << PQerrorMessage(c.get());

    EXPECT_EQ(primeiro(c.get(), "SELECT CASE WHEN abs(extract(epoch FROM oracle.sysdate() - "
                                "CAST(now() AT TIME ZONE 'America/Sao_Paulo' AS timestamp(0)))) < 5 "
                                "THEN 'hora do ERP' ELSE CAST(oracle.sysdate() AS text) END"),
              "hora do ERP");
}

} // namespace
