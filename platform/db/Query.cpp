/*
 * Runs an SQL text with named binds and either feeds the rows to the DataSet base or records the
 * affected count. Changing the text closes an open cursor and clears the parsed flag; syncParams
 * parses again on the next run or parameter access, before runQuery sends the wire text with its
 * values. The database is bound as an object through a weak token or looked up by name at each
 * use.
 */
#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"
#include "platform/db/SqlText.h"

#include <libpq-fe.h>

namespace kv::db {

struct Query::Impl
{
    Strings sql;
    QString databaseName;
    std::weak_ptr<Database *> database; // expires with the database it names
    bool boundByObject = false;
    kv::db::Params params;

    Database *bound() const
    {
        const auto alive = database.lock();
        return alive ? *alive : nullptr;
    }
    bool parsed = false;
    SqlText text;
    int rowsAffected = 0;
    bool prepared = false;
};

Query::Query(const QString &databaseName)
    : q(std::make_unique<Impl>())
{
    q->databaseName = databaseName;
    q->sql.OnChange = [this] {
        // A new text needs a new cursor, and its binds are read again on next use.
        if (Active())
            Close();
        q->parsed = false;
    };
}

Query::Query(Database &database)
    : Query(database.DatabaseName())
{
    q->database = database.lifeToken();
    q->boundByObject = true;
}

Query::~Query()
{
    try {
        Close();
    } catch (...) {
        // Closing handlers must not escape a destructor.
    }
    if (Database *db = Database::byName(q->databaseName))
        db->unregisterDataSet(this);
    // The bound database can differ from the one registered under the same name, so it is told
    // separately; the comparison keeps one database from being told twice.
    if (Database *bound = q->bound(); bound && bound != Database::byName(q->databaseName))
        bound->unregisterDataSet(this);
}

Strings &Query::SQL()
{
    return q->sql;
}

const Strings &Query::SQL() const
{
    return q->sql;
}

const QString &Query::DatabaseName() const
{
    return q->databaseName;
}

void Query::setDatabaseName(const QString &databaseName)
{
    q->databaseName = databaseName;
    // Choosing by name drops the object binding; otherwise database() would go on returning the
    // bound one.
    q->database.reset();
    q->boundByObject = false;
}

void Query::setDatabase(Database *database)
{
    // A null pointer removes the binding but keeps the name, so lookup by name applies again.
    q->database = database ? database->lifeToken() : std::weak_ptr<Database *>();
    q->boundByObject = database != nullptr;
    if (database)
        q->databaseName = database->DatabaseName();
}

Database *Query::database() const
{
    if (Database *bound = q->bound())
        return bound;
    // A query bound to a database that is gone has no database, rather than another one of
    // the same name.
    if (q->boundByObject)
        return nullptr;
    return Database::byName(q->databaseName);
}

static void syncParams(Query::Impl &q)
{
    if (q.parsed)
        return;
    // The flag is set last, so a parse that throws is tried again on the next use.
    q.text = SqlText::parse(q.sql.Text());
    q.params.rebuild(q.text.names);
    q.parsed = true;
}

Params &Query::Params()
{
    syncParams(*q);
    return q->params;
}

int Query::ParamCount()
{
    return Params().Count();
}

Param &Query::ParamByName(const QString &name)
{
    syncParams(*q);
    if (Param *p = q->params.FindParam(name))
        return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name), QString(),
                         q->sql.Text());
}

Param *Query::FindParam(const QString &name)
{
    syncParams(*q);
    return q->params.FindParam(name);
}

bool Query::Prepared() const
{
    return q->prepared;
}

void Query::setPrepared(bool prepared)
{
    q->prepared = prepared;
}

int Query::RowsAffected() const
{
    return q->rowsAffected;
}

static pg_result *runQuery(Query &query, Query::Impl &q)
{
    Database *db = query.database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Database '%1' not found").arg(q.databaseName),
                             QString(), q.sql.Text());
    syncParams(q);
    std::vector<const Param *> values;
    values.reserve(std::size_t(q.params.Count()));
    for (int i = 0; i < q.params.Count(); ++i)
        values.push_back(&q.params[i]);
    // The caller owns the returned result, so openCursor and ExecSQL put it in a PgResultPtr at
    // once.
    return db->run(q.text.wire, values, q.sql.Text(), q.prepared);
}

void Query::openCursor()
{
    syncParams(*q);
    if (q->text.onlyComments)
        throw EDatabaseError(QStringLiteral("No SQL statement available"), QString(),
                             q->sql.Text());
    PgResultPtr res(runQuery(*this, *q));
    // The statement has already run at this point. An UPDATE without RETURNING reports
    // PGRES_COMMAND_OK and is refused here; such texts belong in ExecSQL.
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        throw EDatabaseError(QStringLiteral("The statement returns no rows"), QString(),
                             q->sql.Text());
    // After release the PgResultPtr no longer frees the result; it passes to the dataset.
    setResult(res.release());
}

void Query::ExecSQL()
{
    syncParams(*q);
    // Reset first, so a comment-only text or a failed run leaves 0 and not the previous
    // statement's count.
    q->rowsAffected = 0;
    if (q->text.onlyComments)
        return; // a statement that is only a comment does nothing, by design of its author
    PgResultPtr res(runQuery(*this, *q));
    // libpq gives the count as text inside the result, so it is read while res is alive: "3" after
    // an UPDATE of three rows, and an empty string after CREATE TABLE, which becomes 0.
    const char *tuples = PQcmdTuples(res.get());
    q->rowsAffected = tuples && *tuples ? QByteArray(tuples).toInt() : 0;
}

void Query::OpenSingleRow()
{
    Open();
    if (RecordCount() != 1) {
        // Taken before Close, so the message reports the rows the query returned.
        const int n = RecordCount();
        Close();
        throw EDatabaseError(QStringLiteral("Expected one row, the query returned %1").arg(n),
                             QString(), q->sql.Text());
    }
}

} // namespace kv::db
