/*
 * Gives report tests a database connection, a query of predictable rows and a grid bound to it.
 * SetUp opens the connection, then a test calls abre for the rows and criaGrade for the view; both
 * may be called again within a test.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/grid/GridView.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// "Data_Base" on this process's test database, with the statement log on, and a query of
// `linhas` generated titles: CODIGO (integer), NOME (varchar), VALOR (numeric, shown
// "##,###,##0.00"), VENCIMENTO (date), OBS (text), CRIADO (timestamp).
class RelatorioFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
        db->Params().Add(QStringLiteral("CONNECT STRING=")
                         + QString::fromStdString(kvtest::testConnectionString()));
        db->Open();
        db->setLogEnabled(true);
        fonte.setDataSet(&query);
    }

    // Released from the user down to the source: grid, then query, then connection.
    void TearDown() override
    {
        grade.reset();
        query.Close();
        db.reset();
    }

    // Row n is computed from n alone: for 2, valor is 2469.00 and vencimento 2024-02-03. Zero
    // gives an open but empty query. The display format is set after Open, when the field can be
    // looked up.
    void abre(int linhas)
    {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(QStringLiteral(
            "SELECT n AS codigo, 'Fornecedor ' || n AS nome,"
            " CAST(n * 1234.5 AS numeric(15,2)) AS valor, DATE '2024-02-01' + n AS vencimento,"
            " CAST('obs ' || n AS text) AS obs, TIMESTAMP '2024-02-01 10:00:00' AS criado"
            " FROM generate_series(1, :LINHAS) n ORDER BY n"));
        query.ParamByName(QStringLiteral("LINHAS")).setValue(linhas);
        query.Open();
        query.FieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    }

    // Destroys the grid made before, so references from an earlier call become invalid.
    kv::grid::GridView &criaGrade(kv::grid::GridView::Kind tipo)
    {
        grade = std::make_unique<kv::grid::GridView>(tipo);
        grade->setDataSource(&fonte);
        return *grade;
    }

    void exec(const QString &sql)
    {
        kv::db::Query q(*db);
        q.SQL().Add(sql);
        q.ExecSQL();
    }

    std::unique_ptr<kv::db::Database> db;
    kv::db::Query query{QStringLiteral("Data_Base")};
    kv::db::DataSource fonte;
    std::unique_ptr<kv::grid::GridView> grade;
};
