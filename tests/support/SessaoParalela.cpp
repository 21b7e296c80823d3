/*
 * Runs SQL on a libpq connection of its own, so that a test can hold or watch locks beside the
 * session it is checking. roda marks the test as failed when a statement fails, while estadoDe
 * hands back the SQLSTATE. quandoAlguemEsperar polls from a thread for a lock wait, then runs its
 * callback.
 */
#include "tests/support/SessaoParalela.h"

#include "tests/support/TestDatabase.h"

#include <QThread>

#include <libpq-fe.h>
#include <gtest/gtest.h>

#include <memory>

namespace kvtest {

SessaoParalela::SessaoParalela(Papel papel)
    : m_conexao(papel == Papel::Dono ? connectTestDatabaseAsOwner() : connectTestDatabase())
{
}

SessaoParalela::~SessaoParalela()
{
    PQfinish(m_conexao);
}

QString SessaoParalela::roda(const QString &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(m_conexao, sql.toUtf8().constData()), PQclear);
    const auto estado = PQresultStatus(r.get());
    EXPECT_TRUE(estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK)
        << sql.toStdString() << ": " << PQerrorMessage(m_conexao);
    return QString::fromUtf8(PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : "");
}

// A statement that succeeds has no SQLSTATE and gives an empty string.
QString SessaoParalela::estadoDe(const QString &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(m_conexao, sql.toUtf8().constData()), PQclear);
    return QString::fromLatin1(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE));
}

bool alguemEsperaTrava(SessaoParalela &dono)
{
    return dono.roda(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                    "AND wait_event_type = 'Lock'"))
        != QLatin1String("0");
}

// The caller must join the returned thread, since destroying it while joinable ends the program.
std::thread quandoAlguemEsperar(std::function<void()> depois)
{
    // The owner session is opened here, before the caller goes on to the statement that waits.
    auto dono = std::make_shared<SessaoParalela>(SessaoParalela::Papel::Dono);
    return std::thread([dono, depois = std::move(depois)] {
        // 400 pauses of 25 ms limit the wait to about ten seconds plus query time; depois runs
        // even if no wait was seen.
        for (int i = 0; i < 400 && !alguemEsperaTrava(*dono); ++i)
            QThread::msleep(25);
        depois();
    });
}

} // namespace kvtest
