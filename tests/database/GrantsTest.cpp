// The module works as kalvo_user. These tests walk the catalogue and the module's SQL texts so
// that an object added without its grant fails here, not in front of a user.
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Rows = std::vector<std::vector<std::string>>;

Rows rows(PGconn *conn, const std::string &sql, const std::vector<std::string> &params = {})
{
    std::vector<const char *> values;
    for (const auto &p : params)
        values.push_back(p.c_str());
    std::unique_ptr<PGresult, decltype(&PQclear)> res(
        PQexecParams(conn, sql.c_str(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
        PQclear);
    EXPECT_EQ(PQresultStatus(res.get()), PGRES_TUPLES_OK) << sql << ": " << PQerrorMessage(conn);
    Rows out;
    for (int r = 0; r < PQntuples(res.get()); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < PQnfields(res.get()); ++c)
            row.emplace_back(PQgetvalue(res.get(), r, c));
        out.push_back(std::move(row));
    }
    return out;
}

// The schemas of the ERP and of its packages, as the grants file names them.
constexpr const char *ErpSchemas =
    "(n.nspname = 'kalvo' OR n.nspname LIKE 'kalvo\\_%' OR n.nspname LIKE 'pkg\\_%')";

std::string lines(const Rows &r)
{
    std::string s;
    for (const auto &row : r)
        s += "\n  " + row[0];
    return s;
}

// The tables behind the session-private views: each session reaches its own rows through the
// view, and the tables themselves stay closed to the role.
constexpr const char *ClosedTables =
    "(concat(n.nspname, '.', c.relname) IN ('kalvo.kalvo_session_rows', 'kalvo.clausula_in_rows',"
    " 'kalvo_fis.inconsistencia_contabilizacao_rows'))";

// Every object of every ERP and package schema: a routine of a package reads and writes with
// the caller's rights, so the objects it uses inside need their grants as much as those the
// module names itself.
TEST(Grants, ModuleRoleReachesEveryObjectOfTheErpSchemas)
{
    Conn conn(kvtest::connectTestDatabaseAsOwner(), PQfinish);
    const std::string role = kvtest::moduleRole;

    const Rows schemas = rows(conn.get(), "SELECT n.nspname FROM pg_namespace n WHERE " + std::string(ErpSchemas)
                                              + " AND NOT has_schema_privilege($1, n.oid, 'USAGE') ORDER BY 1",
                              {role});
    EXPECT_TRUE(schemas.empty()) << "schemas without USAGE for " << role << ":" << lines(schemas);

    // has_table_privilege with a list is true when any one is held: ask for each.
    const Rows partial = rows(
        conn.get(),
        "SELECT concat(n.nspname, '.', c.relname, ' (', p.priv, ')') FROM pg_class c"
        "  JOIN pg_namespace n ON n.oid = c.relnamespace"
        " CROSS JOIN (VALUES ('SELECT'), ('INSERT'), ('UPDATE'), ('DELETE')) p(priv)"
        " WHERE " + std::string(ErpSchemas) + " AND c.relkind IN ('r', 'p', 'v', 'm', 'f')"
        "   AND NOT " + ClosedTables + " AND NOT has_table_privilege($1, c.oid, p.priv) ORDER BY 1",
        {role});
    EXPECT_TRUE(partial.empty()) << "tables without their grant:" << lines(partial);
    const Rows open = rows(
        conn.get(),
        "SELECT concat(n.nspname, '.', c.relname) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        " WHERE " + std::string(ClosedTables) + " AND has_table_privilege($1, c.oid, 'SELECT, INSERT, UPDATE, DELETE')"
        " ORDER BY 1",
        {role});
    EXPECT_TRUE(open.empty()) << "session tables the role reaches directly:" << lines(open);
    EXPECT_EQ(rows(conn.get(), "SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                               " WHERE " + std::string(ClosedTables)),
              (Rows{{"3"}}));

    const Rows sequences = rows(
        conn.get(),
        "SELECT concat(n.nspname, '.', c.relname) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        " WHERE " + std::string(ErpSchemas) + " AND c.relkind = 'S'"
        "   AND NOT (has_sequence_privilege($1, c.oid, 'USAGE') AND has_sequence_privilege($1, c.oid, 'SELECT'))"
        " ORDER BY 1",
        {role});
    EXPECT_TRUE(sequences.empty()) << "sequences without USAGE and SELECT:" << lines(sequences);

    const Rows routines = rows(
        conn.get(),
        "SELECT p.oid::regprocedure::text FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        " WHERE " + std::string(ErpSchemas) + " AND NOT has_function_privilege($1, p.oid, 'EXECUTE') ORDER BY 1",
        {role});
    EXPECT_TRUE(routines.empty()) << "routines without EXECUTE:" << lines(routines);

    // Nothing above means anything if the role may bypass the checks.
    EXPECT_EQ(rows(conn.get(), "SELECT concat(rolsuper, rolbypassrls) FROM pg_roles WHERE rolname = $1", {role}),
              (Rows{{"ff"}}));
}

// The schema-qualified names inside the string literals of the module's sources.
std::map<std::string, std::string> namesInModuleSql()
{
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    const std::regex name(R"(\b(kalvo|kalvo_[a-z0-9]+|pkg_[a-z0-9_]+)\.([a-z_][a-z0-9_]*))", std::regex::icase);
    std::map<std::string, std::string> found; // name -> first file that sends it
    const fs::path top(KV_SOURCE_DIR);
    for (const char *layer : {"shell", "framework", "dda", "payables", "modality", "module"}) {
        if (!fs::exists(top / layer))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(top / layer)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator l(source.begin(), source.end(), literal), end; l != end; ++l) {
                const std::string inside = (*l)[1];
                for (std::sregex_iterator m(inside.begin(), inside.end(), name); m != end; ++m) {
                    std::string n = (*m)[0];
                    for (char &c : n)
                        c = char(std::tolower(static_cast<unsigned char>(c)));
                    found.emplace(n, fs::relative(entry.path(), top).string());
                }
            }
        }
    }
    return found;
}

// Each object the module's SQL names exists and is usable by the role: a table or view with
// its four rights, a sequence with USAGE, a routine (every overload) with EXECUTE.
TEST(Grants, EveryObjectTheModuleNamesIsThereAndGranted)
{
    const auto names = namesInModuleSql();
    ASSERT_GT(names.size(), 20u) << "the scan found too few names to be reading the module's SQL";
    EXPECT_TRUE(names.count("pkg_importacao_dda_item.atualiza_titulo_dda"));

    Conn conn(kvtest::connectTestDatabaseAsOwner(), PQfinish);
    const std::string role = kvtest::moduleRole;
    std::string faults;
    for (const auto &[qualified, file] : names) {
        const auto dot = qualified.find('.');
        const std::string schema = qualified.substr(0, dot), object = qualified.substr(dot + 1);
        const Rows r = rows(
            conn.get(),
            "SELECT CASE c.relkind WHEN 'S' THEN"
            "         has_schema_privilege($3, n.oid, 'USAGE') AND has_sequence_privilege($3, c.oid, 'USAGE')"
            "       ELSE has_schema_privilege($3, n.oid, 'USAGE') AND has_table_privilege($3, c.oid, 'SELECT')"
            "        AND has_table_privilege($3, c.oid, 'INSERT') AND has_table_privilege($3, c.oid, 'UPDATE')"
            "        AND has_table_privilege($3, c.oid, 'DELETE') END"
            "  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
            " WHERE n.nspname = $1 AND c.relname = $2 AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S')"
            " UNION ALL"
            " SELECT has_schema_privilege($3, n.oid, 'USAGE') AND has_function_privilege($3, p.oid, 'EXECUTE')"
            "  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
            " WHERE n.nspname = $1 AND p.proname = $2",
            {schema, object, role});
        if (r.empty())
            faults += "\n  " + qualified + " (" + file + "): no such table, view, sequence or routine";
        for (const auto &row : r)
            if (row[0] != "t") {
                faults += "\n  " + qualified + " (" + file + "): not granted to " + role;
                break;
            }
    }
    EXPECT_TRUE(faults.empty()) << "objects the module's SQL names:" << faults;
}

// The DDA import stages a file in temporary tables of its session and fills them and the item
// table with COPY ... FROM STDIN: the role must be able to do both.
TEST(Grants, ModuleRoleCanStageWithTemporaryTablesAndCopy)
{
    Conn conn(kvtest::connectTestDatabase(), PQfinish);
    EXPECT_EQ(rows(conn.get(), "SELECT current_user")[0][0], kvtest::moduleRole);
    auto command = [&](const char *sql) {
        PGresult *r = PQexec(conn.get(), sql);
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << sql << ": " << PQerrorMessage(conn.get());
        PQclear(r);
    };
    command("BEGIN");
    command("CREATE TEMPORARY TABLE kv_grants_copy (n integer, t text) ON COMMIT DROP");
    for (const char *copy : {"COPY kv_grants_copy (n, t) FROM STDIN",
                             "COPY kalvo_fin.importacao_dda_item (id_importacao_dda_item, nome_fornecedor) "
                             "FROM STDIN"}) {
        PGresult *start = PQexec(conn.get(), copy);
        EXPECT_EQ(PQresultStatus(start), PGRES_COPY_IN) << copy << ": " << PQerrorMessage(conn.get());
        PQclear(start);
        const std::string row = "1\tabc\n";
        EXPECT_EQ(PQputCopyData(conn.get(), row.data(), int(row.size())), 1);
        EXPECT_EQ(PQputCopyEnd(conn.get(), nullptr), 1);
        while (PGresult *r = PQgetResult(conn.get())) {
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << copy << ": " << PQresultErrorMessage(r);
            PQclear(r);
        }
    }
    EXPECT_EQ(rows(conn.get(), "SELECT t FROM kv_grants_copy"), (Rows{{"abc"}}));
    command("ROLLBACK");
}

// The helpers every test uses hand out the module's role; only the owner's helpers do not.
TEST(Grants, TestSessionsWorkAsTheModuleRole)
{
    Conn handed(kvtest::connectTestDatabase(), PQfinish);
    EXPECT_EQ(rows(handed.get(), "SELECT concat(current_user, '/', current_setting('is_superuser'))"),
              (Rows{{"kalvo_user/off"}}));
    Conn login(PQconnectdb(kvtest::testConnectionString().c_str()), PQfinish);
    ASSERT_EQ(PQstatus(login.get()), CONNECTION_OK) << PQerrorMessage(login.get());
    PQclear(PQexec(login.get(), "RESET ROLE"));
    EXPECT_EQ(rows(login.get(), "SELECT concat(current_user, '/', current_setting('is_superuser'))"),
              (Rows{{"kalvo_user/off"}}));
}

} // namespace
