#include "platform/db/Database.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"
#include "platform/db/Segredos.h"

#include <libpq-fe.h>

#include <algorithm>

#include <poll.h>

namespace kv::db {

namespace {

QList<Database *> &registry()
{
    static QList<Database *> list;
    return list;
}

} // namespace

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

} // namespace kv::db
