#pragma once

#include <string>

struct pg_conn;

namespace kvtest {

// The socket folder of this checkout's private cluster (scripts/pg host), or $KV_PGHOST.
std::string pgHost();

// A database of this test process, cloned from kalvo_template on first use and dropped when
// the process ends, so test suites and cases can run in parallel without seeing each other's rows.
// Returns its name.
const std::string &testDatabaseName();

// The application role the module works as: the host, and the module's own login, enable it
// with SET ROLE. A superuser session would hide a missing grant, so every session a test
// opens through the helpers below works as this role unless its name says "owner".
inline constexpr const char *moduleRole = "kalvo_user";

// A libpq connection string for the test database whose sessions start as the module role
// (the role is set as the session starts, so RESET ROLE cannot fall back to the owner).
// A Database logged in from it may add "ROLE=kalvo_user" to run the module's own SET ROLE.
std::string testConnectionString();

// A connection string of an ERP user's own login: kalvo_demo, a member of the module role with
// no rights of its own, so its session can do nothing until it runs SET ROLE kalvo_user. For
// tests of the module's own login step.
std::string userLoginConnectionString();

// A new libpq connection to the test database, handed over as the host hands its own: logged
// in, then SET ROLE kalvo_user. The caller owns it (PQfinish).
pg_conn *connectTestDatabase();

// Fixture set-up only: a connection string and a connection of the database owner (a
// superuser), for what the module itself never does (DDL, failing stand-ins, catalogue work).
std::string ownerConnectionString();
pg_conn *connectTestDatabaseAsOwner();

// Fixture set-up: runs SQL as the owner on a short-lived connection of its own; throws
// std::runtime_error on failure. Tables it creates in public are usable by the module role.
void execSql(const std::string &sql);

// The pieces the above are made of, for tools that keep databases of their own on the private
// cluster (the benchmarks' company-sized ones).
// "host=... dbname=..." of the owner's login to a database of the cluster.
std::string ownerConnectionStringFor(const std::string &dbname);
// A connection of the owner to that database; throws std::runtime_error when it fails.
pg_conn *connectAsOwnerTo(const std::string &dbname);
// Runs SQL whose rows, if any, nobody reads; throws std::runtime_error on failure.
void runSql(pg_conn *conn, const std::string &sql);
// A new database of that name cloned from kalvo_template (one of the name is dropped first),
// with the database settings applied.
void cloneTemplate(const std::string &name);
// Drops the database, its sessions closed.
void dropDatabase(const std::string &name);

} // namespace kvtest
