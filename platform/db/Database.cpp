#include "platform/db/Database.h"

#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/PgHandles.h"
#include "platform/db/Segredos.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>

#include <poll.h>

namespace kv::db {

namespace {

QList<Database *> &registry()
{
    static QList<Database *> list;
    return list;
}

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

bool resultOk(const PGresult *res)
{
    const ExecStatusType st = PQresultStatus(res);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
}

// Parameter type a typed setter asks for; everything else goes untyped so the server reads the
// text as the column or argument needs. Only types with implicit casts to their relatives are
// fixed here (int4 widens to int8/numeric/float, numeric to float, date to timestamp).
Oid wireType(const Param &p)
{
    switch (p.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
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
            if (!null) {
                data[i] = p.wireValue();
                values[i] = data[i].constData();
                lengths[i] = int(data[i].size());
            }
        }
    }
    int count() const { return int(values.size()); }
};

} // namespace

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

Database::Database(const QString &databaseName)
    : d(std::make_unique<Impl>())
{
    d->self = std::make_shared<Database *>(this);
    d->name = databaseName;
    registry().append(this);
}

Database::~Database()
{
    d->self.reset();
    registry().removeAll(this);
    const auto sets = d->dataSets;
    for (DataSet *ds : sets) {
        try {
            ds->Close();
        } catch (...) {
            // A closing dataset's handlers must not keep the database alive.
        }
    }
    d->dataSets.clear();
}

Database *Database::byName(const QString &databaseName)
{
    const auto &list = registry();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->d->name.compare(databaseName, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

const QString &Database::DatabaseName() const
{
    return d->name;
}

void Database::setDatabaseName(const QString &databaseName)
{
    d->name = databaseName;
}

Strings &Database::Params()
{
    return d->params;
}

const Strings &Database::Params() const
{
    return d->params;
}

void Database::Open()
{
    if (Connected())
        return;
    if (BeforeConnect)
        BeforeConnect(*this);
    login();
}

bool Database::CanLogin() const
{
    if (d->loggedIn)
        return true;
    for (const QString &line : d->params.lines()) {
        const QString key = line.left(line.indexOf(QLatin1Char('='))).trimmed().toUpper();
        if (key == QLatin1String("SERVER NAME") || key == QLatin1String("HOST")
            || key == QLatin1String("DATABASE NAME") || key == QLatin1String("USER NAME")
            || key == QLatin1String("CONNECT STRING"))
            return true;
    }
    return false;
}

void Database::login()
{
    // Keyword/value arrays: nothing from the parameter lines is ever spliced into a
    // connection string, so a value cannot add keywords of its own.
    QList<QByteArray> keys;
    QList<QByteArray> vals;
    QString role;
    auto set = [&](const char *key, const QString &value) {
        const qsizetype i = keys.indexOf(QByteArray(key));
        if (i >= 0)
            vals[i] = value.toUtf8();
        else {
            keys << QByteArray(key);
            vals << value.toUtf8();
        }
    };
    QString connectString;
    for (const QString &line : d->params.lines()) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("CONNECT STRING"))
            connectString = value;
    }
    // Passwords that libpq's messages must never carry back.
    QStringList senhas;
    if (!connectString.isEmpty()) {
        // libpq expands a connection string given as dbname (a text with "=" or a URI; anything
        // else is a database name). A malformed one is refused here: libpq's message would echo
        // pieces of it, a password's among them.
        if (connectString.contains(QLatin1Char('='))
            || connectString.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)
            || connectString.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)) {
            char *erro = nullptr;
            PQconninfoOption *opcoes = PQconninfoParse(connectString.toUtf8().constData(), &erro);
            PQfreemem(erro);
            if (!opcoes)
                throw EDatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados: o texto "
                                                    "de conexão (CONNECT STRING) é inválido."),
                                     QStringLiteral("08001"));
            for (PQconninfoOption *o = opcoes; o->keyword; ++o)
                if (o->val && qstrcmp(o->keyword, "password") == 0)
                    senhas << QString::fromUtf8(o->val);
            PQconninfoFree(opcoes);
        }
        set("dbname", connectString);
    }
    for (const QString &line : d->params.lines()) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("SERVER NAME") || key == QLatin1String("HOST")) {
            const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
            if (colon > 0 && !value.startsWith(QLatin1Char('/'))) {
                set("host", value.left(colon));
                set("port", value.mid(colon + 1));
            } else {
                set("host", value);
            }
        } else if (key == QLatin1String("PORT")) {
            set("port", value);
        } else if (key == QLatin1String("DATABASE NAME")) {
            if (connectString.isEmpty())
                set("dbname", value);
        } else if (key == QLatin1String("USER NAME")) {
            set("user", value);
        } else if (key == QLatin1String("PASSWORD")) {
            set("password", value);
            senhas << value;
        } else if (key == QLatin1String("ROLE")) {
            role = value;
        }
    }
    set("client_encoding", QStringLiteral("UTF8"));
    std::vector<const char *> kw;
    std::vector<const char *> vv;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        kw.push_back(keys[i].constData());
        vv.push_back(vals[i].constData());
    }
    kw.push_back(nullptr);
    vv.push_back(nullptr);
    PgConnPtr conn(PQconnectdbParams(kw.data(), vv.data(), 1));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK) {
        // libpq's message names host and user; a password, should it ever be echoed, is masked.
        QString why = conn ? QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()
                           : QStringLiteral("out of memory");
        for (const QString &senha : std::as_const(senhas))
            if (!senha.isEmpty())
                why.replace(senha, QStringLiteral("***"));
        why = OcultaSenhas(why);
        throw EDatabaseError(QStringLiteral("Unable to connect to the database: %1").arg(why),
                             QStringLiteral("08001"));
    }
    // An adopted handle that is being replaced is the host's to close.
    d->adopted = nullptr;
    d->owned = std::move(conn);
    d->loggedIn = true;
    d->lossReported = false;
    d->forgetSession();
    d->transactionEnded(false);
    try {
        if (!role.isEmpty()) {
            const QByteArray r = role.toUtf8();
            char *quoted = PQescapeIdentifier(d->owned.get(), r.constData(), std::size_t(r.size()));
            const QString sql = QStringLiteral("SET ROLE ") + QString::fromUtf8(quoted);
            PQfreemem(quoted);
            Execute(sql);
        }
        if (AfterConnect)
            AfterConnect(*this);
    } catch (...) {
        // A connect whose set-up failed is no connect.
        d->owned.reset();
        throw;
    }
}

void Database::Close()
{
    CloseDataSets();
    const bool was = Connected();
    d->owned.reset();
    d->adopted = nullptr;
    d->transactionEnded(false);
    d->lossReported = false;
    d->forgetSession();
    if (was && AfterDisconnect)
        AfterDisconnect(*this);
}

bool Database::Connected() const
{
    return d->conn() != nullptr;
}

void Database::setConnected(bool connected)
{
    if (connected)
        Open();
    else
        Close();
}

void Database::setHandle(pg_conn *handle)
{
    if (d->owned)
        Close();
    d->adopted = handle;
    d->lossReported = false;
    d->forgetSession();
    // The host may have a transaction open on its handle.
    d->transactionEnded(false);
    d->inTransaction = handle && PQtransactionStatus(handle) == PQTRANS_INTRANS;
}

bool Database::hasSessionValue(const QString &key) const
{
    return d->session.contains(key);
}

QVariant Database::sessionValue(const QString &key) const
{
    return d->session.value(key);
}

void Database::setSessionValue(const QString &key, const QVariant &value)
{
    d->session.insert(key, value);
}

void Database::forgetSessionValues()
{
    d->session.clear();
}

pg_conn *Database::Handle() const
{
    return d->conn();
}

void Database::CloseDataSets()
{
    const auto sets = d->dataSets;
    for (DataSet *ds : sets)
        ds->Close();
}

int Database::DataSetCount() const
{
    return int(d->dataSets.size());
}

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

pg_conn *Database::ready(const QString &sql)
{
    pg_conn *conn = d->conn();
    if (!conn)
        throw EDatabaseError(QStringLiteral("Database '%1' is not connected").arg(d->name),
                             QString(), sql);
    // A server that ended the session while the module was idle has left its last message and
    // the end of the stream in the socket: reading them shows the loss now, before a statement
    // is sent into it.
    for (int i = 0; i < 4 && PQstatus(conn) == CONNECTION_OK; ++i) {
        pollfd p{PQsocket(conn), POLLIN, 0};
        if (p.fd < 0 || ::poll(&p, 1, 0) <= 0 || !PQconsumeInput(conn))
            break;
    }
    if (PQstatus(conn) != CONNECTION_BAD)
        return conn;
    const QString why = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    // A loss is reported before anything runs on a new login, also when it is found between
    // transactions: the session's own rows (key lists) and settings went with it, and an action
    // begun on it must not go on, on a session without them, as though nothing had happened.
    // The statement after that logs in again.
    if (d->inTransaction || !d->lossReported || !CanLogin())
        lost(why, sql);
    try {
        login();
    } catch (const EDatabaseError &e) {
        throw EConexaoPerdida(QStringLiteral("A conexão com o banco de dados foi perdida e não pôde ser "
                                             "refeita. Feche o sistema e abra-o novamente."),
                              e.message(), sql);
    }
    return d->conn();
}

void Database::fail(const EDatabaseError &error)
{
    pg_conn *conn = d->conn();
    if (conn && PQstatus(conn) == CONNECTION_BAD)
        lost(error.message(), error.sql());
    throw error;
}

void Database::lost(const QString &technical, const QString &sql, bool committing)
{
    d->transactionEnded(false);
    d->lossReported = true;
    QString message = committing
        ? QStringLiteral("A conexão com o banco de dados foi perdida ao confirmar a gravação. "
                         "Verifique se os dados foram gravados antes de repetir a operação.")
        : QStringLiteral("A conexão com o banco de dados foi perdida e a operação não foi "
                         "concluída: nada foi gravado.");
    message += CanLogin() ? QStringLiteral(" A conexão será refeita na próxima operação.")
                          : QStringLiteral(" Feche o sistema e abra-o novamente para restabelecer a "
                                           "conexão.");
    throw EConexaoPerdida(message, technical, sql);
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

void Database::Execute(const QString &sql)
{
    pg_conn *conn = ready(sql);
    if (d->logEnabled)
        d->log.append({sql, {}});
    PgResultPtr res(PQexec(conn, sql.toUtf8().constData()));
    if (!res || !resultOk(res.get()))
        fail(resultError(res.get(), conn, sql));
}

qint64 Database::copyIn(const QString &sql, const std::function<bool(QByteArray &)> &rows)
{
    pg_conn *conn = ready(sql);
    if (d->logEnabled)
        d->log.append({sql, {}});
    const bool savepoint = d->inTransaction && d->statementSavepoints;
    if (savepoint)
        Execute(QStringLiteral("SAVEPOINT kv_copy"));
    auto undo = [&] {
        if (savepoint)
            PgResultPtr(PQexec(conn, "ROLLBACK TO SAVEPOINT kv_copy; RELEASE SAVEPOINT kv_copy"));
    };
    // Reads what the server says after the data; the first failure is the one to report.
    auto finish = [&](bool reportFailure) -> qint64 {
        PgResultPtr failure;
        qint64 copied = 0;
        while (PGresult *r = PQgetResult(conn)) {
            PgResultPtr holder(r);
            if (PQresultStatus(r) == PGRES_COMMAND_OK)
                copied = QByteArray(PQcmdTuples(r)).toLongLong();
            else if (!failure && PQresultStatus(r) != PGRES_COPY_IN)
                failure = std::move(holder);
        }
        if (failure && reportFailure) {
            EDatabaseError error = resultError(failure.get(), conn, sql);
            undo();
            fail(error);
        }
        return copied;
    };

    {
        PgResultPtr start(PQexec(conn, sql.toUtf8().constData()));
        if (PQresultStatus(start.get()) != PGRES_COPY_IN) {
            EDatabaseError error = resultError(start.get(), conn, sql);
            undo();
            fail(error);
        }
    }
    QByteArray buffer;
    try {
        bool more = true;
        while (more) {
            buffer.clear();
            more = rows(buffer);
            if (!buffer.isEmpty()
                && PQputCopyData(conn, buffer.constData(), int(buffer.size())) != 1)
                fail(resultError(nullptr, conn, sql));
        }
    } catch (...) {
        PQputCopyEnd(conn, "cancelled by the client");
        finish(false);
        undo();
        throw;
    }
    if (PQputCopyEnd(conn, nullptr) != 1) {
        EDatabaseError error = resultError(nullptr, conn, sql);
        finish(false);
        undo();
        fail(error);
    }
    const qint64 copied = finish(true);
    if (savepoint)
        Execute(QStringLiteral("RELEASE SAVEPOINT kv_copy"));
    return copied;
}

void appendCopyText(QByteArray &out, QStringView text, bool isNull)
{
    if (isNull) {
        appendCopyNull(out);
        return;
    }
    qsizetype i = 0;
    while (i < text.size()) {
        // ASCII without the four escaped characters, nearly all of what is copied, goes in runs.
        qsizetype runEnd = i;
        while (runEnd < text.size()) {
            const char16_t c = text[runEnd].unicode();
            if (c >= 0x80 || c == u'\\' || c == u'\t' || c == u'\n' || c == u'\r')
                break;
            ++runEnd;
        }
        if (runEnd > i) {
            const qsizetype base = out.size();
            out.resize(base + (runEnd - i));
            char *dest = out.data() + base;
            for (qsizetype k = i; k < runEnd; ++k)
                *dest++ = char(text[k].unicode());
            i = runEnd;
            continue;
        }
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            out += "\\\\";
            ++i;
            continue;
        case u'\t':
            out += "\\t";
            ++i;
            continue;
        case u'\n':
            out += "\\n";
            ++i;
            continue;
        case u'\r':
            out += "\\r";
            ++i;
            continue;
        default:
            break;
        }
        // Anything else: the character (a surrogate pair whole) in UTF-8.
        const qsizetype length =
            (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        out += text.sliced(i, length).toUtf8();
        i += length;
    }
}

void appendCopyUtf8(QByteArray &out, QByteArrayView utf8)
{
    // Multi-byte characters never contain ASCII bytes, so escaping byte by byte is safe.
    out.reserve(out.size() + utf8.size() + utf8.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char *escape = c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : nullptr;
        if (!escape)
            continue;
        out.append(utf8.sliced(start, i - start));
        out += escape;
        start = i + 1;
    }
    out.append(utf8.sliced(start));
}

void Database::setLogEnabled(bool enabled)
{
    d->logEnabled = enabled;
}

bool Database::logEnabled() const
{
    return d->logEnabled;
}

const QList<LoggedStatement> &Database::statementLog() const
{
    return d->log;
}

void Database::clearStatementLog()
{
    d->log.clear();
}

void Database::registerDataSet(DataSet *dataSet)
{
    if (std::find(d->dataSets.begin(), d->dataSets.end(), dataSet) == d->dataSets.end())
        d->dataSets.push_back(dataSet);
}

std::weak_ptr<Database *> Database::lifeToken() const
{
    return d->self;
}

void Database::unregisterDataSet(DataSet *dataSet)
{
    d->dataSets.erase(std::remove(d->dataSets.begin(), d->dataSets.end(), dataSet),
                      d->dataSets.end());
}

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
        QByteArray key = sql;
        for (Oid t : b.types)
            key += '\x01' + QByteArray::number(t);
        auto it = d->prepared.constFind(key);
        if (it != d->prepared.constEnd()) {
            stmtName = it.value();
        } else {
            stmtName = "kv_stmt_" + QByteArray::number(++d->preparedCount);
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
    PQpipelineSync(conn);

    PgResultPtr main;
    PgResultPtr failure;
    bool failed = !ok;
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
            if (i == prepareIndex && st == PGRES_COMMAND_OK)
                d->prepared.insert(pendingKey, stmtName);
        }
    }
    // The sync result closes the pipeline.
    while (PGresult *r = PQgetResult(conn)) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync)
            break;
    }
    PQexitPipelineMode(conn);

    if (failed) {
        EDatabaseError error = resultError(failure.get(), conn, logSql);
        PgResultPtr undo(PQexec(conn, "ROLLBACK TO SAVEPOINT kv_statement; "
                                      "RELEASE SAVEPOINT kv_statement"));
        fail(error);
    }
    return main.release();
}

void Database::runBatch(const std::vector<BatchItem> &items, int &failedIndex,
                        QStringList *returned)
{
    failedIndex = -1;
    if (returned) {
        returned->clear();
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
    struct Sent
    {
        int item;
        bool prepare;
        QByteArray key;
        QByteArray name;
    };
    PgResultPtr failure;
    std::size_t next = 0;
    while (next < items.size() && !failure && !conflict) {
        std::vector<Sent> sent;
        std::vector<std::unique_ptr<Bound>> bound;
        const std::size_t end = std::min(items.size(), next + Chunk);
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
                    if (item.checksRow && !failure && !conflict
                        && std::atoll(PQcmdTuples(r)) == 0) {
                        conflict = true;
                        failedIndex = s.item;
                    }
                    if (item.returnsValue && returned && PQntuples(r) > 0
                        && !PQgetisnull(r, 0, 0))
                        (*returned)[s.item] = QString::fromUtf8(PQgetvalue(r, 0, 0));
                }
            }
        }
        while (PGresult *r = PQgetResult(conn)) {
            const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (sync)
                break;
        }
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
        if (!failure)
            throw ERecordChanged(sql);
        fail(error);
    }
    if (savepoint)
        Execute(QStringLiteral("RELEASE SAVEPOINT kv_batch"));
}

const Database::TableColumns &Database::tableColumns(const QString &table)
{
    auto it = d->tableCache.constFind(table);
    if (it != d->tableCache.constEnd())
        return *it;
    TableColumns columns;
    pg_conn *conn = d->conn();
    if (!conn)
        return d->noColumns;
    const QByteArray name = table.toUtf8();
    const char *vals[] = {name.constData()};
    PgResultPtr res(PQexecParams(conn,
                                 "SELECT a.attrelid, a.attname, a.attnum FROM pg_attribute a"
                                 " WHERE a.attrelid = to_regclass($1) AND a.attnum > 0"
                                 " AND NOT a.attisdropped",
                                 1, nullptr, vals, nullptr, nullptr, 0));
    if (!res || PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        return d->noColumns; // not known now: asked again next time
    for (int r = 0; r < PQntuples(res.get()); ++r) {
        columns.oid = unsigned(QByteArray(PQgetvalue(res.get(), r, 0)).toUInt());
        columns.attnums.insert(QString::fromUtf8(PQgetvalue(res.get(), r, 1)),
                               QByteArray(PQgetvalue(res.get(), r, 2)).toInt());
    }
    return *d->tableCache.insert(table, columns);
}

FieldType Database::columnType(unsigned int typeOid, int typmod, int &size)
{
    size = 0;
    switch (typeOid) {
    case 16:
        return FieldType::Boolean;
    case 17:
        return FieldType::Blob;
    case 18:
    case 19:
    case 25:
        return FieldType::String;
    case 1042:
    case 1043:
        size = typmod > 4 ? typmod - 4 : 0;
        return FieldType::String;
    case 21:
        return FieldType::SmallInt;
    case 23:
    case 26:
        return FieldType::Integer;
    case 20:
        return FieldType::LargeInt;
    case 700:
    case 701:
        return FieldType::Float;
    case 1700: {
        if (typmod < 4)
            return FieldType::Currency;
        const int precision = ((typmod - 4) >> 16) & 0xffff;
        const int scale = (typmod - 4) & 0xffff;
        size = scale;
        if (scale == 0)
            return precision <= 18 ? FieldType::LargeInt : FieldType::Currency;
        return scale <= kv::Money::Scale ? FieldType::Currency : FieldType::Float;
    }
    case 1082:
        return FieldType::Date;
    case 1114:
    case 1184:
        return FieldType::DateTime;
    default:
        break;
    }
    // Domains and extension types (orafce's varchar2 and date): ask the catalog once.
    auto it = d->typeCache.constFind(typeOid);
    if (it != d->typeCache.constEnd()) {
        size = it->second;
        return it->first;
    }
    FieldType type = FieldType::String;
    pg_conn *conn = d->conn();
    if (conn) {
        const QByteArray oid = QByteArray::number(typeOid);
        const char *vals[] = {oid.constData()};
        PgResultPtr res(PQexecParams(
            conn,
            "SELECT CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE 0 END, t.typname "
            "FROM pg_type t WHERE t.oid = $1",
            1, nullptr, vals, nullptr, nullptr, 0));
        if (res && PQresultStatus(res.get()) == PGRES_TUPLES_OK && PQntuples(res.get()) == 1) {
            const unsigned int base = unsigned(QByteArray(PQgetvalue(res.get(), 0, 0)).toUInt());
            const QByteArray name = PQgetvalue(res.get(), 0, 1);
            if (base != 0 && base != typeOid)
                type = columnType(base, typmod, size);
            else if (name == "date")
                type = FieldType::DateTime; // orafce's date carries a time like Oracle's
            else if (name == "varchar2" || name == "nvarchar2")
                size = typmod > 4 ? typmod - 4 : 0;
        }
    }
    d->typeCache.insert(typeOid, {type, size});
    return type;
}

} // namespace kv::db
