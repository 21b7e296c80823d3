#include "platform/db/Database.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"

#include <libpq-fe.h>

namespace kv::db {

void Database::StartTransaction()
{
    if (d->inTransaction)
        throw EDatabaseError(QStringLiteral("A transaction is already active"));
    Execute(QStringLiteral("BEGIN"));
    d->inTransaction = true;
}

void Database::Commit()
{
    if (!d->inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    const QString sql = QStringLiteral("COMMIT");
    // A connection found lost here took the transaction with it: nothing was committed.
    pg_conn *conn = ready(sql);
    d->inTransaction = false;
    if (d->logEnabled)
        d->log.append({sql, {}});
    PgResultPtr res(PQexec(conn, "COMMIT"));
    // A commit the server refused rolled back; one lost on the way may not have happened.
    d->transactionEnded(res && resultOk(res.get()));
    if (!res || !resultOk(res.get())) {
        const EDatabaseError error = resultError(res.get(), conn, sql);
        // Lost while committing: the server may or may not have committed.
        if (PQstatus(conn) == CONNECTION_BAD)
            lost(error.message(), sql, true);
        throw error;
    }
}

void Database::Rollback()
{
    if (!d->inTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    d->transactionEnded(false);
    const QString sql = QStringLiteral("ROLLBACK");
    pg_conn *conn = d->conn();
    // The server rolled back what a lost connection had begun when the session ended.
    if (!conn || PQstatus(conn) == CONNECTION_BAD)
        return;
    if (d->logEnabled)
        d->log.append({sql, {}});
    PgResultPtr res(PQexec(conn, "ROLLBACK"));
    if ((!res || !resultOk(res.get())) && PQstatus(conn) != CONNECTION_BAD)
        throw resultError(res.get(), conn, sql);
}

bool Database::InTransaction() const
{
    return d->inTransaction;
}

void Database::whenRolledBack(std::function<void()> undo)
{
    if (d->inTransaction && undo)
        d->undoOnRollback.push_back(std::move(undo));
}

bool Database::statementSavepoints() const
{
    return d->statementSavepoints;
}

void Database::setStatementSavepoints(bool on)
{
    d->statementSavepoints = on;
}

} // namespace kv::db
