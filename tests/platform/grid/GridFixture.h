#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/grid/GridView.h"
#include "tests/platform/db/LoginTeste.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A "Data_Base" on this process's test database with three DDA-like rows, a cached-update
// query over them and a data source, as the windows set them up.
class GridFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = kvtest::openTestLogin();
        db->Execute(QStringLiteral(
            "DROP TABLE IF EXISTS grid_item; "
            "CREATE TABLE grid_item (id integer PRIMARY KEY, nome varchar(40), qtd integer,"
            " valor numeric(15,2), venc date, atualizado varchar(1), chave integer, obs text); "
            "INSERT INTO grid_item VALUES"
            " (1, 'Beta', 10, 1000.50, DATE '2024-03-15', '0', NULL, 'x'),"
            " (2, 'alfa', 5, 200.00, DATE '2024-01-02', '1', 77, 'y'),"
            " (3, 'Gama', NULL, 34.00, NULL, '0', NULL, 'z')"));
        query.SQL().Add(QStringLiteral("SELECT id, nome, qtd, valor, venc, atualizado, chave, obs"));
        query.SQL().Add(QStringLiteral("FROM grid_item ORDER BY id"));
        update.ModifySQL().Add(QStringLiteral(
            "UPDATE grid_item SET atualizado = :ATUALIZADO, chave = :CHAVE, valor = :VALOR"
            " WHERE id = :OLD_ID"));
        query.setCachedUpdates(true);
        query.setUpdateObject(&update);
        source.setDataSet(&query);
    }

    void TearDown() override
    {
        view.reset();
        query.Close();
    }

    kv::grid::GridView &makeView(kv::grid::GridView::Kind kind)
    {
        view = std::make_unique<kv::grid::GridView>(kind);
        view->setDataSource(&source);
        return *view;
    }

    // The shown texts of one column, top to bottom.
    QStringList columnTexts(const kv::grid::GridColumn &column) const
    {
        QStringList texts;
        for (int r = 0; r < view->rowCount(); ++r)
            texts << view->displayText(r, column);
        return texts;
    }

    std::unique_ptr<kv::db::Database> db;
    kv::db::Query query;
    kv::db::UpdateSQL update;
    kv::db::DataSource source;
    std::unique_ptr<kv::grid::GridView> view;
};
