#pragma once

#include "platform/db/Strings.h"
#include "platform/db/Types.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kv::db {

class DataSet;
class EDatabaseError;
class Param;

// One statement as the layer sent it, for tests and diagnostics: the SQL with :NAME binds and
// the values as "NAME=value" (NULL for null, blobs as their size).
struct LoggedStatement
{
    QString sql;
    QStringList params;
};

// A named connection. Queries find it by alias ("Data_Base") through byName. It either logs in
// from its Params or adopts a connection handle that the host owns.
//
// Params are "NAME=value" lines. These names are read (case-insensitive), everything else is
// ignored:
//   SERVER NAME     -> host (a socket folder or host name; "host:port" also sets the port)
//   HOST            -> host
//   PORT            -> port
//   DATABASE NAME   -> dbname
//   USER NAME       -> user
//   PASSWORD        -> password (never logged nor put into an error text)
//   CONNECT STRING  -> a whole libpq connection string, taken as it is (keywords above win)
// A ROLE line asks for SET ROLE after the login (the application role, e.g. kalvo_user).
class Database
{
public:
    explicit Database(const QString &databaseName = QStringLiteral("Data_Base"));
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    // The registered database of that alias (case-insensitive), or nullptr.
    static Database *byName(const QString &databaseName);

    const QString &DatabaseName() const;
    void setDatabaseName(const QString &databaseName);
    Strings &Params();
    const Strings &Params() const;

    // Logs in from Params; AfterConnect fires once connected. Throws EDatabaseError (without
    // the password) when the login fails.
    void Open();
    // Closes every dataset of this database, then the connection (an adopted handle is only
    // let go, never closed).
    void Close();
    bool Connected() const;
    void setConnected(bool connected);

    // Adopts a connection that someone else owns: no login, no AfterConnect, never closed here.
    // nullptr lets the adopted handle go.
    void setHandle(pg_conn *handle);
    pg_conn *Handle() const;

    void CloseDataSets();
    int DataSetCount() const;

    void StartTransaction(); // throws EDatabaseError when one is already open
    void Commit();
    // On a lost connection there is nothing left to roll back: the transaction just ends.
    void Rollback();
    bool InTransaction() const;
    // Client state that a write of the open transaction changed, such as the row versions a
    // dataset learnt from it, and that must go back unless the transaction commits: `undo` runs
    // when the transaction rolls back, fails to commit or is lost, and is dropped once it
    // commits. Outside a transaction there is nothing to undo later and it is not kept.
    void whenRolledBack(std::function<void()> undo);

    // A connection the server has closed is found before the next statement or by its failure;
    // either way that statement throws EConexaoPerdida (a transaction is lost with the
    // connection, and so are the session's own rows), and the statement after that first logs
    // in again from Params, as Open does (ROLE and AfterConnect included), also in place of an
    // adopted handle; the datasets stay as they are. Without a way to log in (no login lines in
    // Params) the message tells the user to restart.
    bool CanLogin() const;

    // Inside a transaction each statement normally runs under its own savepoint, so that a
    // failure the caller catches undoes that statement alone. Off, statements (and batches) run
    // bare: a failure then leaves the transaction unusable until Rollback. For bulk work that
    // rolls back whole on any failure, where a subtransaction per statement only costs.
    // NoStatementSavepoints scopes it.
    bool statementSavepoints() const;
    void setStatementSavepoints(bool on);

    // Runs a statement that has no :NAME binds (SET, DDL, a plain CALL); throws on failure.
    void Execute(const QString &sql);

    // Runs a `COPY ... FROM STDIN` statement (text format) and streams the rows that `rows`
    // writes: each call appends whole or partial rows to the buffer it is given (see
    // appendCopyText) and returns false when there are no more. The rows never have to be held
    // together. Inside a transaction it runs under a savepoint as any statement does. A throw
    // from `rows` cancels the COPY, so the server keeps none of it, and is passed on; a row the
    // server refuses throws EDatabaseError. Returns the number of rows copied.
    qint64 copyIn(const QString &sql, const std::function<bool(QByteArray &)> &rows);
    // Runs a `COPY ... TO STDOUT` statement (text format) and hands each row to `row` as it
    // arrives, without its line feed and with COPY's escapes as sent: a large result is never
    // held whole. Inside a transaction it runs under a savepoint as any statement does. A throw
    // from `row` reads the rest of the rows unseen and is passed on. Returns the number of rows.
    qint64 copyOut(const QString &sql, const std::function<void(QByteArrayView)> &row);

    std::function<void(Database &)> BeforeConnect;
    std::function<void(Database &)> AfterConnect;
    std::function<void(Database &)> AfterDisconnect;

    // What holds for the whole session and is read once in it (the login, the configuration
    // row): kept beside the connection and forgotten whenever the connection changes (Open,
    // Close, setHandle).
    bool hasSessionValue(const QString &key) const;
    QVariant sessionValue(const QString &key) const;
    void setSessionValue(const QString &key, const QVariant &value);
    // Forgets them, as a new login would start: for what the session itself changed.
    void forgetSessionValues();

    // Statement log, off by default.
    void setLogEnabled(bool enabled);
    bool logEnabled() const;
    const QList<LoggedStatement> &statementLog() const;
    void clearStatementLog();

    // --- used by the layer itself ---------------------------------------------------------
    // Runs SQL whose binds were turned into $1..$n with these values, under a savepoint when a
    // transaction is open. `logSql` is the text with :NAME binds as the caller wrote it.
    // With `prepared`, the statement is prepared once per connection and reused.
    // Returns the result (the caller owns it); throws EDatabaseError on failure.
    pg_result *run(const QByteArray &sql, const std::vector<const Param *> &values,
                   const QString &logSql, bool prepared = false);
    // One statement of a batch: SQL with $n binds, its values and the text for the log.
    struct BatchItem
    {
        QByteArray sql;
        std::vector<const Param *> values;
        QString logSql;
        bool checksRow = false;    // touching no row fails the batch with ERecordChanged
        bool returnsValue = false; // the first value it returns is kept
    };
    // Runs statements back to back in a pipeline, each prepared once per connection. Inside a
    // transaction the whole batch runs under one savepoint: a failure undoes the batch and
    // leaves the transaction usable. Throws EDatabaseError (ERecordChanged for a row that was
    // not there to touch) and sets failedIndex on failure. `returned`, when given, receives
    // one text per item: the first value of an item that returns one, null otherwise.
    void runBatch(const std::vector<BatchItem> &items, int &failedIndex,
                  QStringList *returned = nullptr);

    // The field type of a result column (domains and the orafce types resolved to their base).
    FieldType columnType(unsigned int typeOid, int typmod, int &size);
    // A table's OID and its columns' numbers, by the table's name as a statement writes it
    // (asked of the catalog once per connection); empty when there is no such table.
    struct TableColumns
    {
        unsigned int oid = 0;
        QHash<QString, int> attnums; // by the catalog's (lower-case) name
    };
    const TableColumns &tableColumns(const QString &table);
    void registerDataSet(DataSet *dataSet);
    // Expires when this database is destroyed, so a query bound to it never reaches a dead one.
    std::weak_ptr<Database *> lifeToken() const;
    void unregisterDataSet(DataSet *dataSet);

private:
    // Logs in from Params and runs ROLE and AfterConnect (Open without its checks).
    void login();
    // The connection to run a statement on: a lost one is found here and replaced when it may be.
    pg_conn *ready(const QString &sql);
    // The connection a COPY runs on, the statement logged and, inside a transaction whose
    // statements each stand in a savepoint, that savepoint set.
    pg_conn *startCopy(const QString &sql, bool &savepoint);
    // Throws the error, as EConexaoPerdida when the connection was lost with it.
    [[noreturn]] void fail(const EDatabaseError &error);
    [[noreturn]] void lost(const QString &technical, const QString &sql, bool committing = false);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// Appends a value in the text form of COPY: backslash, tab, line feed and carriage return
// escaped, UTF-8. A null QString is written as \N (SQL NULL); an empty one as an empty text.
void appendCopyText(QByteArray &out, QStringView text, bool isNull);
inline void appendCopyText(QByteArray &out, const QString &text)
{
    appendCopyText(out, text, text.isNull());
}
// The same for text that is UTF-8 already.
void appendCopyUtf8(QByteArray &out, QByteArrayView utf8);
inline void appendCopyNull(QByteArray &out)
{
    out += "\\N";
}

// Turns the per-statement savepoints of a database off for its lifetime, then restores them.
class NoStatementSavepoints
{
public:
    explicit NoStatementSavepoints(Database &database)
        : m_database(database), m_previous(database.statementSavepoints())
    {
        m_database.setStatementSavepoints(false);
    }
    ~NoStatementSavepoints() { m_database.setStatementSavepoints(m_previous); }
    NoStatementSavepoints(const NoStatementSavepoints &) = delete;
    NoStatementSavepoints &operator=(const NoStatementSavepoints &) = delete;

private:
    Database &m_database;
    bool m_previous;
};

} // namespace kv::db
