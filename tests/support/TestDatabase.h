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

// A libpq connection string for the test database ("host=... dbname=...").
std::string testConnectionString();

// A new libpq connection to the test database; the caller owns it (PQfinish).
pg_conn *connectTestDatabase();

// Runs SQL on a short-lived connection of its own; throws std::runtime_error on failure.
void execSql(const std::string &sql);

} // namespace kvtest
