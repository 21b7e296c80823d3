#pragma once

// The "Data_Base" connection of a test: this process's own database, logged in from its
// parameters as the module logs in (SET ROLE kalvo_user), with the statement log on. Fixture
// rows go through exec on this same connection, so they are written with the module's rights;
// what only the owner may do goes through kvtest::execSql.

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/shell/QtPrint.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace kvtest {

inline QString connectString()
{
    return QStringLiteral("CONNECT STRING=") + QString::fromStdString(testConnectionString());
}

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
        db->Params().Add(connectString());
        db->Params().Add(QStringLiteral("ROLE=") + QLatin1String(moduleRole));
        db->Open();
        db->setLogEnabled(true);
    }

    // Runs a statement on the test's own connection (session-private rows stay visible).
    void exec(const QString &sql)
    {
        kv::db::Query q(*db);
        q.SQL().Add(sql);
        q.ExecSQL();
    }

    // Changes the installation's configuration (kalvo.config_kalvo). The module reads that row
    // once per session; the change reaches this session as it would reach a new login.
    void configura(const QString &sql)
    {
        exec(sql);
        db->forgetSessionValues();
    }

    QString valor(const QString &sql)
    {
        kv::db::Query q(*db);
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields(0).AsString();
    }

    // The first column of each row of a query, in its order.
    QStringList primeiraColuna(const QString &sql)
    {
        kv::db::Query q(*db);
        q.SQL().Add(sql);
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }

    // Values of the first row of a query joined by '|' (null for a null), or "<none>".
    QString registro(const QString &sql)
    {
        kv::db::Query q(*db);
        q.SQL().Add(sql);
        q.Open();
        if (q.IsEmpty())
            return QStringLiteral("<none>");
        QStringList valores;
        for (int i = 0; i < q.FieldCount(); ++i)
            valores << (q.Fields(i).IsNull() ? QStringLiteral("null") : q.Fields(i).AsString());
        return valores.join(QLatin1Char('|'));
    }

    // Applies the cached updates of `q` in a transaction of the test's connection, as a window's
    // save does: rolled back when they fail, committed to the data set when they pass.
    void aplicaEmTransacao(kv::db::DataSet &q)
    {
        db->StartTransaction();
        try {
            q.ApplyUpdates();
            db->Commit();
        } catch (...) {
            db->Rollback();
            throw;
        }
        q.CommitUpdates();
    }

    // Runs SQL files of the source tree (paths such as "/database/90-demo.sql") on the test's
    // connection, in order; a file that cannot be read fails the test.
    void executaArquivos(std::initializer_list<const char *> arquivos)
    {
        for (const char *arquivo : arquivos) {
            QFile sql(QStringLiteral(KV_SOURCE_DIR) + QString::fromLatin1(arquivo));
            ASSERT_TRUE(sql.open(QIODevice::ReadOnly)) << arquivo;
            db->Execute(QString::fromUtf8(sql.readAll()));
        }
    }

    // The server's day as the module reads it (DataHoraServidor). Tests of code that dates by the
    // server take "today" from here, not from the machine: the machine runs in UTC and the server
    // in the ERP's zone, so from 21:00 to midnight in Brasília their days differ.
    QDate diaServidor()
    {
        return QDate::fromString(valor(QStringLiteral("SELECT to_char(oracle.sysdate(), 'YYYY-MM-DD') FROM dual")),
                                 Qt::ISODate);
    }

    // The SQL texts sent since the log was last cleared.
    QStringList enviados() const
    {
        QStringList sql;
        for (const auto &s : db->statementLog())
            sql << s.sql;
        return sql;
    }

    std::unique_ptr<kv::db::Database> db;
};

} // namespace kvtest
