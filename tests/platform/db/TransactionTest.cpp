#include "DbFixture.h"

#include "platform/db/Errors.h"
#include "tests/support/ErroEsperado.h"

#include <libpq-fe.h>

using kv::db::Database;
using kv::db::EDatabaseError;
using kv::db::Query;

namespace {

using TransactionTest = DbTest;

TEST_F(TransactionTest, CaughtFailureLeavesTheTransactionUsable)
{
    db->StartTransaction();
    exec("INSERT INTO item (id, name) VALUES (1, 'kept')");
    Query dup;
    dup.SQL().Add(QStringLiteral("INSERT INTO item (id, name) VALUES (:ID, 'dup')"));
    dup.ParamByName(QStringLiteral("ID")).setAsInteger(1);
    EXPECT_THROW(dup.ExecSQL(), EDatabaseError);
    // The same transaction goes on and commits what came before and after.
    dup.ParamByName(QStringLiteral("ID")).setAsInteger(2);
    dup.ExecSQL();
    db->Commit();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(name, ',' ORDER BY id) FROM item")),
              QStringLiteral("kept,dup"));
}

TEST_F(TransactionTest, BulkWorkWithoutStatementSavepointsMustRollBackAfterAFailure)
{
    db->StartTransaction();
    {
        const kv::db::NoStatementSavepoints bulk(*db);
        EXPECT_FALSE(db->statementSavepoints());
        Query ins;
        ins.setPrepared(true);
        ins.SQL().Add(QStringLiteral("INSERT INTO item (id, name) VALUES (:ID, 'bulk')"));
        for (int id : {1, 2}) {
            ins.ParamByName(QStringLiteral("ID")).setAsInteger(id);
            ins.ExecSQL();
        }
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(1);
        EXPECT_THROW(ins.ExecSQL(), EDatabaseError);
        // No savepoint undid the failure alone: the server refuses everything until rollback.
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(3);
        EXPECT_THROW(ins.ExecSQL(), EDatabaseError);
        db->Rollback();
    }
    EXPECT_TRUE(db->statementSavepoints());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM item")), QStringLiteral("0"));
}

TEST_F(TransactionTest, RollbackUndoesAndNestingIsRefused)
{
    db->StartTransaction();
    EXPECT_THROW(db->StartTransaction(), EDatabaseError);
    exec("INSERT INTO item (id) VALUES (1)");
    db->Rollback();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM item")), QStringLiteral("0"));
    EXPECT_THROW(db->Commit(), EDatabaseError);
}

TEST_F(TransactionTest, QueryBoundToADatabaseThatIsGoneReachesNoOther)
{
    // Given a query bound to one database object, and another of the same name
    kv::db::Query q(*db);
    q.SQL().Add(QStringLiteral("SELECT 1 FROM kalvo.dual"));
    q.Open();
    db.reset();
    kv::db::Database other;

    // Then it neither runs on the other database nor touches the one that is gone
    EXPECT_EQ(q.database(), nullptr);
    EXPECT_THROW(q.Open(), kv::db::EDatabaseError);
}

TEST(DatabaseConnect, AdoptedHandleFiresNoAfterConnectWhileALoginDoes)
{
    int connects = 0;
    pg_conn *host = kvtest::connectTestDatabase();
    {
        Database adopted;
        adopted.AfterConnect = [&](Database &) { ++connects; };
        adopted.setHandle(host);
        EXPECT_TRUE(adopted.Connected());
        Query q;
        q.SQL().Add(QStringLiteral("SELECT 1 AS ONE"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 1);
        EXPECT_EQ(connects, 0);
        adopted.Close();
    }
    // Letting the handle go never closed it: the host can still use it.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PQfinish(host);

    Database login;
    kvtest::addTestLoginLines(login);
    QString seenName;
    login.AfterConnect = [&](Database &sender) {
        ++connects;
        seenName = sender.DatabaseName();
        sender.Execute(QStringLiteral("SET application_name = 'after-connect'"));
    };
    login.Open();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(seenName, QStringLiteral("Data_Base"));
    login.Close();
    EXPECT_FALSE(login.Connected());
}

TEST(DatabaseConnect, FailedLoginNeverShowsThePassword)
{
    Database login(QStringLiteral("Other"));
    login.Params().Add(QStringLiteral("SERVER NAME=") + QString::fromStdString(kvtest::pgHost()));
    login.Params().Add(QStringLiteral("DATABASE NAME=no_such_database_here"));
    login.Params().Add(QStringLiteral("PASSWORD=s3cr3t-value"));
    login.setLogEnabled(true);
    const QString erro = kvtest::mensagemDoErro<EDatabaseError>([&] { login.Open(); });
    EXPECT_FALSE(erro.contains(QStringLiteral("s3cr3t")));
    EXPECT_TRUE(erro.contains(QStringLiteral("no_such_database_here"))) << erro.toStdString();
    EXPECT_FALSE(login.Connected());
    EXPECT_EQ(Database::byName(QStringLiteral("other")), &login);
}

// libpq echoes pieces of a connection text it cannot parse; a password's must never show.
class ConnectStringMalformado : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ConnectStringMalformado, IsRefusedWithoutEchoingIt)
{
    Database login(QStringLiteral("Other"));
    login.Params().Add(QStringLiteral("CONNECT STRING=") + QString::fromUtf8(GetParam()));
    const QString erro = kvtest::mensagemDoErro<EDatabaseError>([&] { login.Open(); });
    EXPECT_FALSE(erro.contains(QStringLiteral("s3"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("cr3t"))) << erro.toStdString();
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Não foi possível conectar"))) << erro.toStdString();
    EXPECT_FALSE(login.Connected());
}

INSTANTIATE_TEST_SUITE_P(Textos, ConnectStringMalformado,
                         ::testing::Values("host=/tmp password=s3 cr3t", "host=/tmp password=s3 cr3t=1",
                                           "host=/tmp password='s3cr3t", "postgresql://ana:s3%ZZcr3t@srv/kalvo",
                                           "postgresql://ana:s3cr3t@[::1/kalvo"));

TEST(DatabaseConnect, FailingAfterConnectLeavesNoConnection)
{
    Database login;
    kvtest::addTestLoginLines(login);
    login.AfterConnect = [](Database &sender) {
        sender.Execute(QStringLiteral("CALL no_such_procedure()"));
    };
    EXPECT_THROW(login.Open(), EDatabaseError);
    EXPECT_FALSE(login.Connected());
}

TEST_F(TransactionTest, SessionRowsArePrivateToEachConnection)
{
    exec("INSERT INTO kalvo.clausula_in (chave, numero) VALUES (0, 1)");
    exec("INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES ('*BDE*X', 'a', 1)");
    Database other(QStringLiteral("Second"));
    kvtest::addTestLoginLines(other);
    other.Open();
    Query q(other);
    q.SQL().Add(QStringLiteral("SELECT (SELECT count(*) FROM kalvo.clausula_in) C,"
                               " (SELECT count(*) FROM kalvo.kalvo_session) S"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    EXPECT_EQ(q.Fields(1).AsInteger(), 0);
    q.Close();
    other.Execute(QStringLiteral("DELETE FROM kalvo.clausula_in"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM kalvo.clausula_in")),
              QStringLiteral("1"));
}

} // namespace
