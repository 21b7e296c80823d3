/*
 * Opens one libpq connection, puts it in the application's role and working company, and later
 * writes the session rows from what that connection reports. The constructor does the connecting
 * and the set-up, so a session that exists has passed all of those steps. Statements go through
 * exec, which turns a failed one into an exception. Impl owns the connection and closes it with
 * the session, so the pointer from handle() must not be used after that.
 */
#include "host/HostSession.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

struct ConnDeleter
{
    void operator()(PGconn *c) const noexcept { PQfinish(c); }
};
struct ResultDeleter
{
    void operator()(PGresult *r) const noexcept { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

void exec(PGconn *conn, const char *sql, const QList<QByteArray> &values = {})
{
    std::vector<const char *> params;
    // The pointers borrow the bytes held in values. constData() of a null QByteArray is an empty
    // string, so a missing value is sent as '' and not as SQL NULL.
    for (const QByteArray &v : values)
        params.push_back(v.constData());
    ResultPtr res(PQexecParams(conn, sql, int(params.size()), nullptr, params.data(), nullptr,
                               nullptr, 0));
    // PQresultStatus reports a fatal error for a null result, so that case ends in the throw too.
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(sql) + ": " + PQerrorMessage(conn));
}

} // namespace

struct HostSession::Impl
{
    Options options;
    std::unique_ptr<PGconn, ConnDeleter> conn;
};

HostSession::HostSession(const Options &options)
    : d(std::make_unique<Impl>())
{
    d->options = options;
    // Keyword arrays keep names and values apart: nothing the caller passes is parsed as a
    // connection string.
    QList<QByteArray> keys{"dbname", "application_name"};
    QList<QByteArray> values{options.database.toUtf8(), "erp-host"};
    if (!options.host.isEmpty()) {
        keys.prepend("host");
        values.prepend(options.host.toUtf8());
    }
    std::vector<const char *> k, v;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    // libpq finds the end of the arrays by the null keyword.
    k.push_back(nullptr);
    v.push_back(nullptr);
    d->conn.reset(PQconnectdbParams(k.data(), v.data(), 0));
    // PQstatus also answers CONNECTION_BAD for a null handle.
    if (PQstatus(d->conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect to ") + options.database.toStdString()
                                 + ": " + PQerrorMessage(d->conn.get()));
    // The host's own login steps: the application role and the working company.
    exec(d->conn.get(), "SET ROLE kalvo_user");
    exec(d->conn.get(), "CALL kalvo.set_nls_parameters()");
    exec(d->conn.get(), "CALL pkg_kalvo.set_empresa($1)",
         {QByteArray::number(options.company)});
}

HostSession::~HostSession() = default;

pg_conn *HostSession::handle() const
{
    return d->conn.get();
}

void HostSession::writeHandOverRows()
{
    PGconn *conn = d->conn.get();
    const char *host = PQhost(conn);
    const QList<QPair<QByteArray, QByteArray>> rows{
        {"SERVER NAME", host ? QByteArray(host) : QByteArray()},
        {"USER NAME", QByteArray(PQuser(conn))},
        {"DATABASE NAME", QByteArray(PQdb(conn))},
        {"LANGUAGE", QByteArray::number(d->options.language)},
        {"DEFAULT COMPANY", QByteArray::number(d->options.company)},
    };
    // n_value numbers the rows in list order: SERVER NAME gets 1 and DEFAULT COMPANY gets 5.
    int order = 1;
    for (const auto &[name, value] : rows)
        exec(conn, "INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES ($1, $2, $3)",
             {"*BDE*" + name, value, QByteArray::number(order++)});
}
