#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/platform/db/LoginTeste.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A "Data_Base" that logged in to this process's test database, and a fresh table `item`.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = kvtest::openTestLogin();
        db->Execute(QStringLiteral(
            "DROP TABLE IF EXISTS item; "
            "CREATE TABLE item (id integer PRIMARY KEY, name varchar(40), price numeric(15,2),"
            " due date, note text)"));
    }

    // Runs a statement with no binds on the fixture's connection.
    void exec(const char *sql) { db->Execute(QString::fromUtf8(sql)); }

    // One value of a one-row query, as text ("" for NULL).
    QString scalar(const QString &sql)
    {
        kv::db::Query q;
        q.SQL().Add(sql);
        q.Open();
        return q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString();
    }

    std::unique_ptr<kv::db::Database> db;
};
