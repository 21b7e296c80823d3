#pragma once

// A platform Database logging in to this process's test database by the host's lines, as the
// owner: for tests of the platform's own connection, data sets, grids and reports, which run
// none of the module's SQL.

#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <QString>

#include <memory>

namespace kvtest {

// Adds the "SERVER NAME=" and "DATABASE NAME=" lines of this process's test database.
inline void addTestLoginLines(kv::db::Database &db)
{
    db.Params().Add(QStringLiteral("SERVER NAME=") + QString::fromStdString(pgHost()));
    db.Params().Add(QStringLiteral("DATABASE NAME=") + QString::fromStdString(testDatabaseName()));
}

// A "Data_Base" logged in by those lines.
inline std::unique_ptr<kv::db::Database> openTestLogin()
{
    auto db = std::make_unique<kv::db::Database>();
    addTestLoginLines(*db);
    db->Open();
    return db;
}

} // namespace kvtest
