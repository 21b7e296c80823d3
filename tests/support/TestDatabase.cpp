/*
 * Gives the test process a PostgreSQL database of its own. The first call that needs the name
 * clones the template, grants the module role extra rights and registers the drop for exit; later
 * calls reuse the stored name. The connection helpers build on that name, while cloning and
 * dropping work from the postgres database, since a session cannot drop the database it is in. SQL
 * failures surface as std::runtime_error, except at exit, where they are only printed.
 */
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace kvtest {
namespace {

struct ConnDeleter
{
    void operator()(PGconn *c) const noexcept { PQfinish(c); }
};
using ConnPtr = std::unique_ptr<PGconn, ConnDeleter>;

struct ResultDeleter
{
    void operator()(PGresult *r) const noexcept { PQclear(r); }
};

std::string quoteLiteral(const std::string &s)
{
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

ConnPtr connectTo(const std::string &dbname)
{
    // A failed login still yields an object that holds the error text and must be finished; the
    // owner frees it after the throw has copied the message.
    ConnPtr conn(PQconnectdb(ownerConnectionStringFor(dbname).c_str()));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect to " + dbname + ": " + PQerrorMessage(conn.get())
                                 + " (is the private cluster running? scripts/pg start)");
    return conn;
}

void run(PGconn *conn, const std::string &sql)
{
    // Statements sent in one string share an implicit transaction, so CREATE DATABASE and DROP
    // DATABASE, which refuse to run inside one, each need a call of their own.
    std::unique_ptr<PGresult, ResultDeleter> res(PQexec(conn, sql.c_str()));
    const auto status = PQresultStatus(res.get());
    // A generator's script is long: its start says which it was.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("SQL failed: " + sql.substr(0, 300) + ": " + PQerrorMessage(conn));
}

std::string g_name;
std::once_flag g_created;

void dropAtExit()
{
    if (g_name.empty())
        return;
    // An exception leaving an exit handler would terminate the process, so a failed drop is only
    // reported.
    try {
        dropDatabase(g_name);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "test database %s not dropped: %s\n", g_name.c_str(), e.what());
    }
}

} // namespace

std::string pgHost()
{
    if (const char *h = std::getenv("KV_PGHOST"); h && *h)
        return h;
    // The script runs once and its answer is kept; if it throws, nothing is stored and the next
    // call tries again. A non-empty KV_PGHOST is returned before this is reached.
    static const std::string host = [] {
        std::string cmd = std::string(KV_SOURCE_DIR) + "/scripts/pg host";
        std::unique_ptr<FILE, int (*)(FILE *)> p(popen(cmd.c_str(), "r"), pclose);
        char buf[512] = {};
        if (!p || !std::fgets(buf, sizeof buf, p.get()))
            throw std::runtime_error("scripts/pg host gave no answer");
        std::string s(buf);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
            s.pop_back();
        return s;
    }();
    return host;
}

const std::string &testDatabaseName()
{
    std::call_once(g_created, [] {
        std::string name = "kvt_" + std::to_string(getpid());
        cloneTemplate(name);
        // Set only after cloning succeeds. Registering the handler after pgHost() has built its
        // static also makes the drop run before that string is destroyed.
        g_name = name;
        std::atexit(dropAtExit);
        // Connects by the local name: execSql() would call testDatabaseName() again and deadlock
        // inside call_once.
        auto conn = connectTo(name);
        // Scratch tables of the tests live in public; the module's own objects never do, so
        // this opens nothing that the module relies on.
        run(conn.get(), std::string("GRANT CREATE ON SCHEMA public TO ") + moduleRole);
        // Default privileges cover only objects that this same owner login creates later, such as
        // the tables made through execSql().
        for (const char *kind : {"TABLES", "SEQUENCES", "FUNCTIONS"})
            run(conn.get(), std::string("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT ALL ON ")
                                + kind + " TO " + moduleRole);
        // Fixtures empty the ERP tables with TRUNCATE on the test's own connection; the module
        // never does, so only the test databases give the role that right.
        run(conn.get(), std::string("DO $$ DECLARE s text; BEGIN FOR s IN SELECT nspname FROM pg_namespace"
                                    " WHERE nspname = 'kalvo' OR nspname LIKE 'kalvo\\_%' OR nspname LIKE 'pkg\\_%'"
                                    " LOOP EXECUTE format('GRANT TRUNCATE ON ALL TABLES IN SCHEMA %I TO ")
                            + moduleRole + "', s); END LOOP; END $$");
    });
    return g_name;
}

std::string ownerConnectionStringFor(const std::string &dbname)
{
    return "host=" + quoteLiteral(pgHost()) + " dbname=" + quoteLiteral(dbname);
}

pg_conn *connectAsOwnerTo(const std::string &dbname)
{
    return connectTo(dbname).release();
}

void runSql(pg_conn *conn, const std::string &sql)
{
    run(conn, sql);
}

void cloneTemplate(const std::string &name)
{
    auto admin = connectTo("postgres");
    run(admin.get(), "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
    // Cloning fails while another session is connected to the template; that only happens for
    // a moment while scripts/pg rebuilds it, so try a few times.
    for (int attempt = 0;; ++attempt) {
        try {
            run(admin.get(), "CREATE DATABASE \"" + name + "\" TEMPLATE kalvo_template");
            break;
        } catch (const std::runtime_error &) {
            // Attempts 0 to 20 make 21 tries with 20 pauses of 200 ms, about four seconds, before
            // the last error is passed on.
            if (attempt >= 20)
                throw;
            usleep(200 * 1000);
        }
    }
    auto conn = connectTo(name);
    run(conn.get(), "CALL public.kv_apply_database_settings()");
}

void dropDatabase(const std::string &name)
{
    auto conn = connectTo("postgres");
    run(conn.get(), "DROP DATABASE IF EXISTS \"" + name + "\" WITH (FORCE)");
}

std::string ownerConnectionString()
{
    return ownerConnectionStringFor(testDatabaseName());
}

std::string testConnectionString()
{
    // The quotes keep the space in "-c role=..." inside one options value.
    return ownerConnectionString() + " options=" + quoteLiteral(std::string("-c role=") + moduleRole);
}

std::string userLoginConnectionString()
{
    return ownerConnectionString() + " user=kalvo_demo";
}

pg_conn *connectTestDatabase()
{
    auto conn = connectTo(testDatabaseName());
    // If this throws, conn still closes the session; ownership passes to the caller only after the
    // role is set.
    run(conn.get(), std::string("SET ROLE ") + moduleRole);
    return conn.release();
}

pg_conn *connectTestDatabaseAsOwner()
{
    return connectTo(testDatabaseName()).release();
}

void execSql(const std::string &sql)
{
    auto conn = connectTo(testDatabaseName());
    run(conn.get(), sql);
}

} // namespace kvtest
