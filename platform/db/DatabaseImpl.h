#pragma once

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <vector>

// What the units of Database share: the connection's state and the reading of a result.
namespace kv::db {

// The error a result (or, without one, the connection) carries, with the SQL that caused it.
EDatabaseError resultError(const PGresult *res, const pg_conn *conn, const QString &sql);
// A result that ran to completion (with or without rows).
bool resultOk(const PGresult *res);

struct Database::Impl
{
    std::shared_ptr<Database *> self;
    QString name;
    Strings params;
    PgConnPtr owned;
    pg_conn *adopted = nullptr;
    bool inTransaction = false;
    bool statementSavepoints = true;
    bool loggedIn = false; // logged in by itself from Params at least once
    bool lossReported = false; // the loss of the current connection has been thrown
    std::vector<DataSet *> dataSets;
    bool logEnabled = false;
    QList<LoggedStatement> log;
    QHash<QByteArray, QByteArray> prepared; // SQL + types -> statement name
    int preparedCount = 0;
    QHash<unsigned int, QPair<FieldType, int>> typeCache;
    QHash<QString, Database::TableColumns> tableCache; // by the name a statement writes
    Database::TableColumns noColumns;
    std::vector<std::function<void()>> undoOnRollback; // of the open transaction
    QHash<QString, QVariant> session;

    // A new connection, or none: what the last one knew goes.
    void forgetSession()
    {
        prepared.clear();
        typeCache.clear();
        tableCache.clear();
        session.clear();
    }

    pg_conn *conn() const { return owned ? owned.get() : adopted; }

    // The transaction is over: what its writes taught the client stands only if it committed.
    void transactionEnded(bool committed)
    {
        inTransaction = false;
        std::vector<std::function<void()>> undo = std::move(undoOnRollback);
        undoOnRollback.clear();
        if (committed)
            return;
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            try {
                (*it)();
            } catch (...) { // NOLINT(bugprone-empty-catch): the end of the transaction stands
            }
        }
    }
};

} // namespace kv::db
