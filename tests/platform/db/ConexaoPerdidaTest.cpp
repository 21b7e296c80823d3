// The server ends the session (as an administrator's pg_terminate_backend does): what was
// pending is gone and the user is told so in Portuguese; the next statement logs in again
// where the database can, or says to restart where it cannot.
#include "DbFixture.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "tests/support/ErroEsperado.h"

#include <libpq-fe.h>

namespace {

using kv::db::Database;
using kv::db::EConexaoPerdida;

const QString NadaGravado = QStringLiteral(
    "A conexão com o banco de dados foi perdida e a operação não foi concluída: nada foi gravado.");

// Ends the backend of a database from an owner session, and waits until it is gone.
void encerra(Database &db)
{
    kv::db::Query q(db);
    q.SQL().Add(QStringLiteral("SELECT pg_backend_pid()"));
    q.Open();
    kvtest::execSql("SELECT pg_terminate_backend(" + q.Fields(0).AsString().toStdString() + ", 5000)");
}

QString um(Database &db, const QString &sql)
{
    kv::db::Query q(db);
    q.SQL().Add(sql);
    q.Open();
    return q.Fields(0).AsString();
}

class ConexaoPerdida : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("GRANT ALL ON item TO kalvo_user");
        db->Params().Add(QStringLiteral("ROLE=kalvo_user"));
        db->AfterConnect = [this](Database &d) {
            ++logins;
            d.Execute(QStringLiteral("SET application_name = 'sessao do modulo'"));
        };
        db->Close();
        db->Open();
    }
    int logins = 0;
};

// Ended between two statements: the first after it is told (what the session held, its key
// lists among them, is gone, and the action that needed it stops there); the one after that
// logs in again, and the open datasets stay.
TEST_F(ConexaoPerdida, WhileIdleTheUserIsToldOnceThenTheNextStatementLogsInAgain)
{
    kv::db::Query lista(*db);
    lista.SQL().Add(QStringLiteral("SELECT 1 N UNION ALL SELECT 2"));
    lista.Open();
    encerra(*db);

    // The statement does not run on a new session as though nothing had happened.
    EXPECT_EQ(kvtest::mensagemDoErro<EConexaoPerdida>([&] { um(*db, QStringLiteral("SELECT 1")); }),
              NadaGravado + QStringLiteral(" A conexão será refeita na próxima operação."));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(um(*db, QStringLiteral("SELECT concat(current_user, '|', current_setting('application_name'))")),
              "kalvo_user|sessao do modulo");
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(lista.Active());
    EXPECT_EQ(lista.RecordCount(), 2);
}

// Ended inside a transaction: before a later statement, or before the commit.
class PerdaNaTransacao : public ConexaoPerdida, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PerdaNaTransacao, NothingIsStoredTheUserIsToldAndTheNextStatementWorks)
{
    const bool noCommit = GetParam();
    db->StartTransaction();
    exec("INSERT INTO item (id, name) VALUES (1, 'primeiro')");
    encerra(*db);
    const std::optional<EConexaoPerdida> erro = kvtest::erroDe<EConexaoPerdida>([&] {
        if (noCommit)
            db->Commit();
        else
            exec("INSERT INTO item (id, name) VALUES (2, 'segundo')");
    });
    ASSERT_TRUE(erro) << "the statement ran on a connection that is gone";
    EXPECT_EQ(erro->message(), NadaGravado + QStringLiteral(" A conexão será refeita na próxima operação."));
    EXPECT_FALSE(erro->tecnica().isEmpty());
    EXPECT_EQ(erro->sqlState(), "08006");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(um(*db, QStringLiteral("SELECT count(*) FROM item")), "0");
    EXPECT_EQ(um(*db, QStringLiteral("SELECT current_user")), "kalvo_user");
}

// Ended while a COPY streams its rows out: the reader learns that nothing was stored, in the
// same words as anywhere else, and the transaction is over.
TEST_F(ConexaoPerdida, MidwayThroughACopyOutTheUserIsToldNothingWasStored)
{
    kvtest::execSql("CREATE OR REPLACE FUNCTION public.encerra_sessao() RETURNS integer LANGUAGE sql "
                    "SECURITY DEFINER AS 'SELECT CASE WHEN pg_terminate_backend(pg_backend_pid()) THEN 1 END'; "
                    "GRANT EXECUTE ON FUNCTION public.encerra_sessao() TO kalvo_user");
    db->StartTransaction();
    exec("INSERT INTO item (id, name) VALUES (1, 'primeiro')");
    int vistas = 0;
    const std::optional<EConexaoPerdida> erro = kvtest::erroDe<EConexaoPerdida>([&] {
        db->copyOut(QStringLiteral("COPY (SELECT i, CASE WHEN i = 20000 THEN public.encerra_sessao() END "
                                   "FROM generate_series(1, 40000) i) TO STDOUT"),
                    [&](QByteArrayView) { ++vistas; });
    });
    ASSERT_TRUE(erro) << "the rows read as though the session had not ended";
    EXPECT_GT(vistas, 0);
    EXPECT_LT(vistas, 40000);
    EXPECT_TRUE(erro->message().startsWith(NadaGravado)) << erro->message().toStdString();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(um(*db, QStringLiteral("SELECT count(*) FROM item")), "0");
}

INSTANTIATE_TEST_SUITE_P(Momentos, PerdaNaTransacao, ::testing::Values(false, true),
                         [](const auto &caso) { return caso.param ? "AtCommit" : "BeforeAStatement"; });

TEST(ConexaoAdotada, WithoutLoginLinesTheUserIsToldToRestart)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(kvtest::connectTestDatabase(), PQfinish);
    Database db(QStringLiteral("Adotada"));
    db.setHandle(host.get());
    encerra(db);
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(kvtest::mensagemDoErro<EConexaoPerdida>([&] { um(db, QStringLiteral("SELECT 1")); }),
                  NadaGravado + QStringLiteral(" Feche o sistema e abra-o novamente para restabelecer a conexão."));
    }
    db.setHandle(nullptr);
}

// The host's hand-over lines name the server, database and user: the module logs in by itself
// in place of the host's connection that is gone, and runs its session set-up again.
TEST(ConexaoAdotada, WithTheHostsLinesTheModuleLogsInByItself)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> host(kvtest::connectTestDatabase(), PQfinish);
    Database db(QStringLiteral("Adotada"));
    db.setHandle(host.get());
    kvtest::addTestLoginLines(db);
    db.Params().Add(QStringLiteral("ROLE=kalvo_user"));
    encerra(db);
    EXPECT_THROW(um(db, QStringLiteral("SELECT 1")), EConexaoPerdida);
    EXPECT_EQ(um(db, QStringLiteral("SELECT current_user")), "kalvo_user");
    EXPECT_NE(db.Handle(), host.get());
    db.Close();
}

// The host hands over a new connection after a loss the user was told of, before the module
// logged in by itself: a loss of that one is news again, told before anything runs on a login of
// the module's own.
TEST(ConexaoAdotada, ALossOfAConnectionHandedOverAgainIsToldAgain)
{
    Database db(QStringLiteral("Adotada"));
    kvtest::addTestLoginLines(db);
    db.Params().Add(QStringLiteral("ROLE=kalvo_user"));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        std::unique_ptr<PGconn, decltype(&PQfinish)> host(kvtest::connectTestDatabase(), PQfinish);
        db.setHandle(host.get());
        encerra(db);
        EXPECT_THROW(um(db, QStringLiteral("SELECT 1")), EConexaoPerdida);
        db.setHandle(nullptr);
    }
}

} // namespace
