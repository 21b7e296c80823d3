#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "tests/platform/db/LoginTeste.h"

#include <gtest/gtest.h>

#include <memory>

// A "Data_Base" on this process's test database and a query over `count` generated rows:
// ID 1..count, NOME "Item n", VALOR n * 1000.5, VENC 2024-01-01 + n days, GRUPO (n-1)/10.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = kvtest::openTestLogin();
    }

    void TearDown() override
    {
        query.Close();
        db.reset();
    }

    void openRows(int count)
    {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(QStringLiteral(
            "SELECT n AS id, 'Item ' || n AS nome, CAST(n * 1000.5 AS numeric(15,2)) AS valor,"
            " DATE '2024-01-01' + n AS venc, (n - 1) / 10 AS grupo,"
            " CASE WHEN n % 2 = 0 THEN '1' ELSE '0' END AS ativo"
            " FROM generate_series(1, :QTD) n ORDER BY n"));
        query.ParamByName(QStringLiteral("QTD")).setValue(count);
        query.Open();
    }

    std::unique_ptr<kv::db::Database> db;
    kv::db::Query query;
};
