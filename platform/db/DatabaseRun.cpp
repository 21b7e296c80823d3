/*
 * Sends statements to the server and turns failed results into EDatabaseError. Execute sends plain
 * text, run sends one statement with parameters, and runBatch sends many through a pipeline. All
 * of them get the connection from ready and log before sending, so a failed statement is logged as
 * well. run and runBatch share the cache of prepared statements, and inside a transaction each can
 * work under a savepoint so that a failure takes back only its own work. Errors are read before
 * that undo, which would replace the connection's message.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/PgHandles.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>

namespace kv::db {

// The result may be null, as when sending failed; the text then comes from the connection. An
// error without an SQLSTATE gets 08006, the connection failure code that EConexaoPerdida also
// carries.
EDatabaseError resultError(const PGresult *res, const pg_conn *conn, const QString &sql)
{
    const char *primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    QString message = primary ? QString::fromUtf8(primary)
                              : QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Database error");
    return EDatabaseError(message, state ? QString::fromLatin1(state) : QStringLiteral("08006"),
                          sql);
}

// A null result counts as failed, since libpq reports it as a fatal error. The COPY states are not
// accepted either, so a COPY has to go through copyIn or copyOut.
bool resultOk(const PGresult *res)
{
    const ExecStatusType st = PQresultStatus(res);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
}

namespace {

// Parameter type a typed setter asks for; everything else goes untyped so the server reads the
// text as the column or argument needs. Only types with implicit casts to their relatives are
// fixed here (int4 widens to int8/numeric/float, numeric to float, date to timestamp).
Oid wireType(const Param &p)
{
    switch (p.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        // The value picks the width: 2147483647 goes as 23 and 2147483648 as 20. The same SQL can
        // therefore be sent with different parameter types from one call to the next.
        const qint64 v = p.Value().toLongLong();
        return (v >= INT32_MIN && v <= INT32_MAX) ? 23 : 20;
    }
    case FieldType::Currency:
        return 1700;
    case FieldType::Date:
        return 1082;
    case FieldType::Blob:
        return 17;
    default:
        return 0;
    }
}

// Parameters in the parallel arrays libpq expects. The pointers in values lead into the byte
// arrays in data, so the object must live until the send call has taken them.
struct Bound
{
    std::vector<QByteArray> data;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;

    explicit Bound(const std::vector<const Param *> &params)
    {
        const std::size_t n = params.size();
        data.resize(n);
        values.resize(n);
        lengths.resize(n);
        formats.resize(n);
        types.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Param &p = *params[i];
            const bool null = p.IsNull();
            types[i] = wireType(p);
            formats[i] = p.isBinary() ? 1 : 0;
            // A null parameter keeps its null pointer, which libpq sends as NULL. An empty text
            // has a valid pointer and length 0, so the two stay distinct.
            if (!null) {
                data[i] = p.wireValue();
                values[i] = data[i].constData();
                lengths[i] = int(data[i].size());
            }
        }
    }
    int count() const { return int(values.size()); }
};

// Reads what is left of a pipeline up to its sync result, which closes it.
void readToSync(pg_conn *conn)
{
    // Expects the results of every statement to have been read already, which leaves the sync
    // result next.
    while (PGresult *r = PQgetResult(conn)) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync)
            break;
    }
}

} // namespace

// The text may hold several statements separated by semicolons, and any rows they return are
// discarded. Savepoints, BEGIN and the like go through here.
void Database::Execute(const QString &sql)
{
    pg_conn *conn = ready(sql);
    if (d->logEnabled)
        d->log.append({sql, {}});
    PgResultPtr res(PQexec(conn, sql.toUtf8().constData()));
    if (!res || !resultOk(res.get()))
        fail(resultError(res.get(), conn, sql));
}

void Database::setLogEnabled(bool enabled)
{
    d->logEnabled = enabled;
}

bool Database::logEnabled() const
{
    return d->logEnabled;
}

// This is the live list, which grows with each logged statement and is emptied by
// clearStatementLog; copy it to keep a snapshot.
const QList<LoggedStatement> &Database::statementLog() const
{
    return d->log;
}

void Database::clearStatementLog()
{
    d->log.clear();
}

// The caller owns the returned result and must clear it. The text in sql is what the server gets,
// while logSql appears in the log and in errors.
pg_result *Database::run(const QByteArray &sql, const std::vector<const Param *> &values,
                         const QString &logSql, bool prepared)
{
    pg_conn *conn = ready(logSql);
    if (d->logEnabled) {
        LoggedStatement entry{logSql, {}};
        for (const Param *p : values)
            entry.params << p->Name() + QLatin1Char('=') + p->logText();
        d->log.append(entry);
    }
    const Bound b(values);
    const bool savepoint = d->inTransaction && d->statementSavepoints;

    // Statements prepared once per connection, keyed by text and parameter types.
    QByteArray stmtName;
    QByteArray pendingKey; // prepared in the pipeline below; cached once that succeeded
    if (prepared) {
        // A prepared statement has fixed parameter types, so they are part of the key. One SQL
        // text run with 5 and then with 3000000000 gives keys ending in 23 and 20, and so two
        // statements.
        QByteArray key = sql;
        for (Oid t : b.types)
            key += '\x01' + QByteArray::number(t);
        auto it = d->prepared.constFind(key);
        if (it != d->prepared.constEnd()) {
            stmtName = it.value();
        } else {
            // The counter moves on even if the prepare fails, so a name is not tried twice.
            stmtName = "kv_stmt_" + QByteArray::number(++d->preparedCount);
            // Under a savepoint the prepare travels in the pipeline and its outcome is not known
            // yet. Caching the name now would make later calls use a statement the server may have
            // refused.
            if (savepoint) {
                pendingKey = key;
            } else {
                PgResultPtr pr(PQprepare(conn, stmtName.constData(), sql.constData(), b.count(),
                                         b.types.data()));
                if (!pr || !resultOk(pr.get()))
                    fail(resultError(pr.get(), conn, logSql));
                d->prepared.insert(key, stmtName);
            }
        }
    }
    const bool needPrepare = !pendingKey.isEmpty();

    auto sendMain = [&]() {
        if (prepared)
            return PQsendQueryPrepared(conn, stmtName.constData(), b.count(), b.values.data(),
                                       b.lengths.data(), b.formats.data(), 0);
        return PQsendQueryParams(conn, sql.constData(), b.count(), b.types.data(),
                                 b.values.data(), b.lengths.data(), b.formats.data(), 0);
    };

    if (!savepoint) {
        PgResultPtr res(prepared ? PQexecPrepared(conn, stmtName.constData(), b.count(),
                                                  b.values.data(), b.lengths.data(),
                                                  b.formats.data(), 0)
                                 : PQexecParams(conn, sql.constData(), b.count(), b.types.data(),
                                                b.values.data(), b.lengths.data(),
                                                b.formats.data(), 0));
        if (!res || !resultOk(res.get()))
            fail(resultError(res.get(), conn, logSql));
        return res.release();
    }

    // Inside a transaction the statement runs under a savepoint, sent in one round trip
    // with it: a failure the caller catches then undoes only this statement, as the ERP's
    // database does, instead of aborting the whole transaction.
    if (!PQenterPipelineMode(conn))
        fail(resultError(nullptr, conn, logSql));
    // Counts the commands accepted for sending; results come back in the same order, so a position
    // identifies its command. A new prepared statement gives prepare 1, main 2 and 4 sent; a
    // cached one gives main 1 and 3 sent.
    int sent = 0;
    bool ok = PQsendQueryParams(conn, "SAVEPOINT kv_statement", 0, nullptr, nullptr, nullptr,
                                nullptr, 0);
    sent += ok;
    const int prepareIndex = needPrepare ? sent : -1;
    if (ok && needPrepare) {
        ok = PQsendPrepare(conn, stmtName.constData(), sql.constData(), b.count(),
                           b.types.data());
        sent += ok;
    }
    const int mainIndex = sent;
    if (ok) {
        ok = sendMain();
        sent += ok;
    }
    if (ok) {
        ok = PQsendQueryParams(conn, "RELEASE SAVEPOINT kv_statement", 0, nullptr, nullptr,
                               nullptr, nullptr, 0);
        sent += ok;
    }
    // The sync makes the server answer what was queued, and after an error it skips the remaining
    // commands up to this point.
    PQpipelineSync(conn);

    PgResultPtr main;
    PgResultPtr failure;
    bool failed = !ok;
    // Each command's results end with a null, so one run of the inner loop consumes exactly one
    // command. After the first fatal error the rest report as aborted, which is why only the first
    // is kept.
    for (int i = 0; i < sent; ++i) {
        while (PGresult *r = PQgetResult(conn)) {
            PgResultPtr holder(r);
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_FATAL_ERROR) {
                failed = true;
                if (!failure)
                    failure = std::move(holder);
            } else if (i == mainIndex && st != PGRES_PIPELINE_ABORTED) {
                main = std::move(holder);
            }
            // A prepared statement survives a rollback to a savepoint, so it is cached even if the
            // main statement then fails.
            if (i == prepareIndex && st == PGRES_COMMAND_OK)
                d->prepared.insert(pendingKey, stmtName);
        }
    }
    readToSync(conn);
    // PQexec is refused in pipeline mode, so this has to come before the undo.
    PQexitPipelineMode(conn);

    if (failed) {
        EDatabaseError error = resultError(failure.get(), conn, logSql);
        PgResultPtr undo(PQexec(conn, "ROLLBACK TO SAVEPOINT kv_statement; "
                                      "RELEASE SAVEPOINT kv_statement"));
        fail(error);
    }
    return main.release();
}

// On success failedIndex is -1; otherwise it is the position of the item that failed or matched no
// row. Taking back the whole batch relies on the savepoint, so it needs an open transaction with
// statementSavepoints on.
void Database::runBatch(const std::vector<BatchItem> &items, int &failedIndex,
                        QStringList *returned)
{
    failedIndex = -1;
    if (returned) {
        returned->clear();
        // One entry per item lets results be stored by position; items that return nothing keep a
        // null string.
        for (std::size_t i = 0; i < items.size(); ++i)
            returned->append(QString());
    }
    bool conflict = false;
    if (items.empty())
        return;
    pg_conn *conn = ready(items.front().logSql);
    const bool savepoint = d->inTransaction && d->statementSavepoints;
    if (savepoint)
        Execute(QStringLiteral("SAVEPOINT kv_batch"));
    if (!PQenterPipelineMode(conn))
        fail(resultError(nullptr, conn, items.front().logSql));

    // Statements are sent in chunks and their results read after each, so neither side's
    // socket buffer fills while the other waits.
    constexpr std::size_t Chunk = 500;
    // One entry per command sent, in order, so that results can be matched to items. An item
    // needing a prepare has two entries, and only the prepare carries a key and a name.
    struct Sent
    {
        int item;
        bool prepare;
        QByteArray key;
        QByteArray name;
    };
    PgResultPtr failure;
    std::size_t next = 0;
    // For example, 1200 items go out as 500, 500 and 200. A failure or conflict stops further
    // chunks, but the current one has been sent whole.
    while (next < items.size() && !failure && !conflict) {
        std::vector<Sent> sent;
        std::vector<std::unique_ptr<Bound>> bound;
        const std::size_t end = std::min(items.size(), next + Chunk);
        // Names prepared in this chunk but not yet confirmed. A second item with the same key
        // reuses the name instead of preparing again, and a name the server never confirms does
        // not reach the lasting cache.
        QHash<QByteArray, QByteArray> pending;
        for (; next < end; ++next) {
            const BatchItem &item = items[next];
            if (d->logEnabled) {
                LoggedStatement entry{item.logSql, {}};
                for (const Param *p : item.values)
                    entry.params << p->Name() + QLatin1Char('=') + p->logText();
                d->log.append(entry);
            }
            bound.push_back(std::make_unique<Bound>(item.values));
            const Bound &b = *bound.back();
            QByteArray key = item.sql;
            for (Oid t : b.types)
                key += '\x01' + QByteArray::number(t);
            QByteArray name = d->prepared.value(key, pending.value(key));
            if (name.isEmpty()) {
                name = "kv_stmt_" + QByteArray::number(++d->preparedCount);
                pending.insert(key, name);
                PQsendPrepare(conn, name.constData(), item.sql.constData(), b.count(),
                              b.types.data());
                sent.push_back({int(next), true, key, name});
            }
            PQsendQueryPrepared(conn, name.constData(), b.count(), b.values.data(),
                                b.lengths.data(), b.formats.data(), 0);
            sent.push_back({int(next), false, QByteArray(), QByteArray()});
        }
        PQpipelineSync(conn);
        // The loop goes on after a failure, because every command's results must be read before
        // the pipeline can be closed.
        for (const Sent &s : sent) {
            while (PGresult *r = PQgetResult(conn)) {
                PgResultPtr holder(r);
                const ExecStatusType st = PQresultStatus(r);
                if (st == PGRES_FATAL_ERROR && !failure && !conflict) {
                    failure = std::move(holder);
                    failedIndex = s.item;
                } else if (s.prepare && st == PGRES_COMMAND_OK) {
                    d->prepared.insert(s.key, s.name);
                } else if (!s.prepare && (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)) {
                    const BatchItem &item = items[std::size_t(s.item)];
                    // An UPDATE or DELETE that matches no row is a success to the server, so the
                    // count is checked here. Statements after it in the chunk still run, and the
                    // savepoint takes them back.
                    if (item.checksRow && !failure && !conflict
                        && std::atoll(PQcmdTuples(r)) == 0) {
                        conflict = true;
                        failedIndex = s.item;
                    }
                    // Only the first column of the first row is kept, and a NULL there leaves the
                    // entry null.
                    if (item.returnsValue && returned && PQntuples(r) > 0
                        && !PQgetisnull(r, 0, 0))
                        (*returned)[s.item] = QString::fromUtf8(PQgetvalue(r, 0, 0));
                }
            }
        }
        readToSync(conn);
    }
    PQexitPipelineMode(conn);
    if (failure || conflict) {
        const QString &sql = items[std::size_t(failedIndex)].logSql;
        // Read before the undo below replaces the connection's last error.
        const EDatabaseError error = failure ? resultError(failure.get(), conn, sql)
                                             : EDatabaseError(QString());
        if (savepoint) {
            PgResultPtr undo(PQexec(conn, "ROLLBACK TO SAVEPOINT kv_batch; "
                                          "RELEASE SAVEPOINT kv_batch"));
        }
        // A conflict has no failed result to report, so it is thrown as its own type with the SQL
        // of the item that matched nothing.
        if (!failure)
            throw ERecordChanged(sql);
        fail(error);
    }
    if (savepoint)
        Execute(QStringLiteral("RELEASE SAVEPOINT kv_batch"));
}

} // namespace kv::db
