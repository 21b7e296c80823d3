#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/RowWrite.h"
#include "platform/db/UpdateSQL.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using kv::db::Database;
using kv::db::DataSetState;
using kv::db::ERecordChanged;
using kv::db::Query;
using kv::db::UpdateSQL;

namespace {

std::unique_ptr<Database> sessao(const QString &alias)
{
    auto db = std::make_unique<Database>(alias);
    db->Params().Add(QStringLiteral("CONNECT STRING=")
                     + QString::fromStdString(kvtest::testConnectionString()));
    db->Open();
    return db;
}

// Two sessions of the module's role on one table: the window's ("Data_Base"), whose query reads
// the rows' version, and another user's.
class RowVersionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvtest::execSql("DROP TABLE IF EXISTS linha;"
                        "CREATE TABLE linha (id integer PRIMARY KEY, nome varchar(40),"
                        " valor numeric(15,2), nota text);"
                        "INSERT INTO linha VALUES (1, 'um', 1.10, NULL), (2, 'dois', 2.20, 'x')");
        janela = sessao(QStringLiteral("Data_Base"));
        outra = sessao(QStringLiteral("Outra_Sessao"));
        abre(q, upd, true);
    }

    void abre(Query &query, UpdateSQL &update, bool versao, bool cache = true)
    {
        query.SQL().Add(QStringLiteral("SELECT L.id, L.nome, L.valor, L.nota")
                        + (versao ? QStringLiteral(", L.xmin VERSAO_REGISTRO") : QString())
                        + QStringLiteral(" FROM linha L ORDER BY L.id"));
        update.ModifySQL().Add(QStringLiteral(
            "UPDATE linha SET id = :ID, nome = :NOME, valor = :VALOR, nota = coalesce(:NOTA, '-')"
            " WHERE id = :OLD_ID"));
        update.InsertSQL().Add(
            QStringLiteral("INSERT INTO linha (id, nome, valor) VALUES (:ID, :NOME, :VALOR)"));
        update.DeleteSQL().Add(QStringLiteral("DELETE FROM linha WHERE id = :OLD_ID"));
        query.setCachedUpdates(cache);
        query.setUpdateObject(&update);
        query.Open();
    }

    void altera(Query &query, int id, const char *campo, const QVariant &valor)
    {
        ASSERT_TRUE(query.Locate(QStringLiteral("ID"), id));
        query.Edit();
        query.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        query.Post();
    }

    void grava(Query &query)
    {
        janela->StartTransaction();
        try {
            query.ApplyUpdates();
            janela->Commit();
        } catch (...) {
            janela->Rollback();
            throw;
        }
        query.CommitUpdates();
    }

    void naOutraSessao(const char *sql) { outra->Execute(QString::fromUtf8(sql)); }

    // A statement of the window's own that writes `v` into row 1's value.
    static std::unique_ptr<Query> escreveValor(const char *v)
    {
        auto u = std::make_unique<Query>();
        u->SQL().Add(QStringLiteral("UPDATE linha SET valor = :VALOR WHERE id = :ID"));
        u->ParamByName(QStringLiteral("VALOR")).setAsString(QString::fromLatin1(v));
        u->ParamByName(QStringLiteral("ID")).setAsInteger(1);
        return u;
    }

    QString gravado()
    {
        Query g(*outra);
        g.SQL().Add(QStringLiteral(
            "SELECT string_agg(concat(id, ':', nome, ':', valor, ':', nota), ',' ORDER BY id)"
            " FROM linha"));
        g.Open();
        return g.Fields(0).AsString();
    }

    std::unique_ptr<Database> janela;
    std::unique_ptr<Database> outra;
    Query q;
    UpdateSQL upd;
};

TEST_F(RowVersionTest, ASaveOverAnotherSessionsChangeWritesNothingAndTheRereadRowSaves)
{
    // Given the window changed two rows, the second one after another user changed it
    altera(q, 2, "NOME", QStringLiteral("dois*"));
    naOutraSessao("UPDATE linha SET nota = 'da outra' WHERE id = 1");
    altera(q, 1, "NOME", QStringLiteral("um*"));

    // When it saves, the whole save is refused: the first row's write is undone with it
    EXPECT_THROW(grava(q), ERecordChanged);
    EXPECT_EQ(gravado(), QStringLiteral("1:um:1.10:da outra,2:dois:2.20:x"));
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(ERecordChanged().message(),
              QStringLiteral("O registro foi alterado por outro usuário. "
                             "Os dados gravados foram recarregados."));

    // Then, the rows read again, the user's change goes over what is stored
    q.CancelUpdates();
    q.Refresh();
    altera(q, 1, "NOME", QStringLiteral("um*"));
    grava(q);
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:1.10:da outra,2:dois:2.20:x"));
}

TEST_F(RowVersionTest, RereadingAfterARefusalStandsOnTheSameRowByItsKey)
{
    naOutraSessao("INSERT INTO linha VALUES (3, 'tres', 3, NULL)");
    q.Refresh();
    altera(q, 3, "NOME", QStringLiteral("três*"));
    // Another user deletes the first row and changes the third: the rows move up by one.
    naOutraSessao("DELETE FROM linha WHERE id = 1; UPDATE linha SET nome = 'TRES' WHERE id = 3");
    EXPECT_THROW(grava(q), ERecordChanged);

    EXPECT_TRUE(kv::db::RereadAfterConflict(q));
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("TRES"));

    // A row that is gone leaves nothing to stand on.
    altera(q, 3, "NOME", QStringLiteral("três*"));
    naOutraSessao("DELETE FROM linha WHERE id = 3");
    EXPECT_THROW(grava(q), ERecordChanged);
    EXPECT_FALSE(kv::db::RereadAfterConflict(q));
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(RowVersionTest, DeletingARowAnotherSessionChangedOrDeletedIsRefused)
{
    naOutraSessao("UPDATE linha SET valor = 5 WHERE id = 1; DELETE FROM linha WHERE id = 2");
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), id));
        q.Delete();
        EXPECT_THROW(grava(q), ERecordChanged);
        q.CancelUpdates();
    }
    EXPECT_EQ(gravado(), QStringLiteral("1:um:5.00:"));
}

TEST_F(RowVersionTest, WithoutVersionsAVanishedRowIsRefusedAndOtherColumnsSurvive)
{
    Query semVersao;
    UpdateSQL updSemVersao;
    abre(semVersao, updSemVersao, false);
    naOutraSessao("UPDATE linha SET valor = 7 WHERE id = 1; DELETE FROM linha WHERE id = 2");

    // Only the changed column is written: the other user's value stays.
    altera(semVersao, 1, "NOME", QStringLiteral("um*"));
    grava(semVersao);
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:7.00:-"));

    altera(semVersao, 2, "NOME", QStringLiteral("dois*"));
    EXPECT_THROW(grava(semVersao), ERecordChanged);
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:7.00:-"));
}

TEST_F(RowVersionTest, TheWindowsOwnSavesFollowOneAnother)
{
    altera(q, 1, "VALOR", QStringLiteral("3,30"));
    grava(q);
    altera(q, 1, "VALOR", QStringLiteral("4,40"));
    grava(q);
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(3);
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("três"));
    q.Post();
    grava(q);
    altera(q, 3, "NOME", QStringLiteral("três*"));
    grava(q);
    EXPECT_EQ(gravado(), QStringLiteral("1:um:4.40:-,2:dois:2.20:x,3:três*::-"));

    // A query that writes each post at once proves its row as well, and stays in edit when
    // refused.
    Query direta;
    UpdateSQL updDireta;
    abre(direta, updDireta, true, false);
    altera(direta, 2, "VALOR", QStringLiteral("8"));
    altera(direta, 2, "VALOR", QStringLiteral("9"));
    naOutraSessao("UPDATE linha SET nota = 'y' WHERE id = 2");
    direta.Edit();
    direta.FieldByName(QStringLiteral("VALOR")).setAsInteger(10);
    EXPECT_THROW(direta.Post(), ERecordChanged);
    EXPECT_EQ(direta.State(), DataSetState::Edit);
    EXPECT_EQ(gravado(), QStringLiteral("1:um:4.40:-,2:dois:9.00:y,3:três*::-"));
}

TEST_F(RowVersionTest, OnlyChangedColumnsAndExpressionsThatChangeTheRowAreSent)
{
    auto updates = [this] {
        QStringList out;
        for (const auto &logged : janela->statementLog())
            if (logged.sql.startsWith(QLatin1String("UPDATE")))
                out << logged.sql.section(QLatin1Char('\n'), 0, 0);
        janela->clearStatementLog();
        return out;
    };
    janela->setLogEnabled(true);
    // An empty text is NULL to the database: no change, but the default is written over the
    // stored NULL; the other row holds its note already and sends nothing.
    altera(q, 1, "NOTA", QString(""));
    altera(q, 2, "VALOR", QStringLiteral("2,20"));
    grava(q);
    EXPECT_EQ(updates(), QStringList{QStringLiteral("UPDATE linha SET nota = coalesce(:NOTA, '-') "
                                                    "WHERE (id = :OLD_ID)")});
    EXPECT_EQ(gravado(), QStringLiteral("1:um:1.10:-,2:dois:2.20:x"));

    // A day written for an unchanged date is sent only where the stored value has a time.
    kvtest::execSql("DROP TABLE IF EXISTS prazo; CREATE TABLE prazo (id integer PRIMARY KEY, dia timestamp);"
                    "INSERT INTO prazo VALUES (1, '2026-01-05 10:30'), (2, '2026-01-05'), (3, NULL)");
    Query prazo;
    UpdateSQL updPrazo;
    updPrazo.ModifySQL().Add(
        QStringLiteral("UPDATE prazo SET dia = trunc(CAST(:DIA AS timestamp)) WHERE id = :OLD_ID"));
    prazo.SQL().Add(QStringLiteral("SELECT P.id, P.dia FROM prazo P ORDER BY P.id"));
    prazo.setCachedUpdates(true);
    prazo.setUpdateObject(&updPrazo);
    prazo.Open();
    for (int id : {1, 2, 3})
        altera(prazo, id, "DIA", prazo.Lookup(QStringLiteral("ID"), id, QStringLiteral("DIA")));
    grava(prazo);
    EXPECT_EQ(updates(), QStringList{QStringLiteral(
                             "UPDATE prazo SET dia = trunc(CAST(:DIA AS timestamp)) WHERE id = :OLD_ID")});

    // A field the query computed, or read from another column, is written even unchanged: it
    // is not what the row holds there.
    Query calculada;
    UpdateSQL updCalculada;
    updCalculada.ModifySQL().Add(QStringLiteral(
        "UPDATE linha SET nome = :NOME, nota = :NOTA, valor = :VALOR WHERE id = :OLD_ID"));
    calculada.SQL().Add(QStringLiteral("SELECT L.id, coalesce(L.nome, 'sem nome') NOME,"
                                       " L.nome NOTA, L.valor FROM linha L ORDER BY L.id"));
    calculada.setCachedUpdates(true);
    calculada.setUpdateObject(&updCalculada);
    naOutraSessao("UPDATE linha SET nome = NULL WHERE id = 2");
    calculada.Open();
    altera(calculada, 2, "VALOR", QStringLiteral("9"));
    grava(calculada);
    EXPECT_EQ(updates(), QStringList({"UPDATE linha SET nome = :NOME, nota = :NOTA, valor = :VALOR "
                                       "WHERE id = :OLD_ID"}));
    EXPECT_EQ(gravado(), QStringLiteral("1:um:1.10:-,2:sem nome:9.00:"));
}

TEST_F(RowVersionTest, AWindowsOwnStatementOnTheRowChecksAndCarriesTheVersion)
{
    naOutraSessao("UPDATE linha SET nota = 'da outra' WHERE id = 1");
    EXPECT_THROW(kv::db::ExecSQLOnRow(*escreveValor("6.60"), q), ERecordChanged);

    // Read again, the statement and then the cached save of the same row go through in one
    // transaction.
    q.Refresh();
    q.Edit();
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("um*"));
    janela->StartTransaction();
    kv::db::ExecSQLOnRow(*escreveValor("6.60"), q);
    q.Post();
    q.ApplyUpdates();
    janela->Commit();
    q.CommitUpdates();
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:6.60:da outra,2:dois:2.20:x"));
}

TEST_F(RowVersionTest, AVersionLearntInATransactionThatRolledBackIsGivenBack)
{
    Query direta;
    UpdateSQL updDireta;
    abre(direta, updDireta, true, false);
    // Given the window's own writes of a row, each in a transaction that is then rolled back: a
    // statement of its own, a cached save whose cache was committed before the transaction
    // ended, and a query that writes each post at once
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), 1));
    janela->StartTransaction();
    kv::db::ExecSQLOnRow(*escreveValor("6.60"), q);
    janela->Rollback();
    altera(q, 1, "NOME", QStringLiteral("um*"));
    janela->StartTransaction();
    q.ApplyUpdates();
    q.CommitUpdates();
    janela->Rollback();
    ASSERT_TRUE(direta.Locate(QStringLiteral("ID"), 2));
    janela->StartTransaction();
    altera(direta, 2, "VALOR", QStringLiteral("8"));
    janela->Rollback();

    // When it saves the rows again, alone on them
    altera(q, 1, "NOME", QStringLiteral("um**"));
    grava(q);
    altera(direta, 2, "VALOR", QStringLiteral("9"));

    // Then nothing is taken for another user's change
    EXPECT_EQ(gravado(), QStringLiteral("1:um**:1.10:-,2:dois:9.00:x"));
    // And the version of a committed transaction stands: the row saves again
    janela->StartTransaction();
    kv::db::ExecSQLOnRow(*escreveValor("7.70"), q);
    janela->Commit();
    altera(q, 1, "NOME", QStringLiteral("um"));
    grava(q);
    EXPECT_EQ(gravado(), QStringLiteral("1:um:1.10:-,2:dois:9.00:x"));
}

TEST_F(RowVersionTest, RowsAJoinRepeatsAreOneRecordForTheirSaves)
{
    // Given a query that lists row 1 once for each of its two notes
    kvtest::execSql("DROP TABLE IF EXISTS anotacao;"
                    "CREATE TABLE anotacao (id integer, texto text);"
                    "INSERT INTO anotacao VALUES (1, 'a'), (1, 'b')");
    Query repetida;
    UpdateSQL updRepetida;
    repetida.SQL().Add(QStringLiteral("SELECT L.id, L.nome, L.valor, A.texto, L.xmin VERSAO_REGISTRO"
                                      " FROM linha L JOIN anotacao A ON A.id = L.id ORDER BY A.texto"));
    updRepetida.ModifySQL().Add(
        QStringLiteral("UPDATE linha SET nome = :NOME, valor = :VALOR WHERE id = :OLD_ID"));
    repetida.setCachedUpdates(true);
    repetida.setUpdateObject(&updRepetida);
    repetida.Open();
    auto linhas = [&] {
        QStringList r;
        for (repetida.First(); !repetida.Eof(); repetida.Next())
            r << repetida.FieldByName(QStringLiteral("NOME")).AsString() + QLatin1Char(':')
                    + repetida.FieldByName(QStringLiteral("VALOR")).AsString();
        return r;
    };

    // When the first listing of the row is saved, and then the second
    repetida.First();
    repetida.Edit();
    repetida.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("um*"));
    grava(repetida);
    EXPECT_EQ(linhas(), QStringList({"um*:1,1", "um*:1,1"}));
    repetida.Last();
    repetida.Edit();
    repetida.FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("5"));

    // Then the second save is no other user's change, and both listings show what is stored
    EXPECT_NO_THROW(grava(repetida));
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:5.00:,2:dois:2.20:x"));
    EXPECT_EQ(linhas(), QStringList({"um*:5", "um*:5"}));

    // And another user's change is still refused from either listing
    naOutraSessao("UPDATE linha SET nota = 'da outra' WHERE id = 1");
    repetida.First();
    repetida.Edit();
    repetida.FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("6"));
    EXPECT_THROW(grava(repetida), ERecordChanged);
}

TEST_F(RowVersionTest, AWindowsOwnStatementAfterItsSaveInOneTransactionFollowsThatSave)
{
    auto nota = [](int id, const char *v) {
        auto u = std::make_unique<Query>();
        u->SQL().Add(QStringLiteral("UPDATE linha SET nota = :NOTA WHERE id = :ID"));
        u->ParamByName(QStringLiteral("NOTA")).setAsString(QString::fromLatin1(v));
        u->ParamByName(QStringLiteral("ID")).setAsInteger(id);
        return u;
    };
    // A changed row and a new one, each saved and then given a column of their own by a
    // statement in the same transaction, as an attachment's content follows its row
    altera(q, 1, "NOME", QStringLiteral("um*"));
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(3);
    q.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("três"));
    q.Post();
    janela->StartTransaction();
    q.ApplyUpdates();
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), 1));
    kv::db::ExecSQLOnRow(*nota(1, "n1"), q);
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), 3));
    kv::db::ExecSQLOnRow(*nota(3, "n3"), q);
    janela->Commit();
    q.CommitUpdates();

    // Saved again, both rows go through
    altera(q, 1, "VALOR", QStringLiteral("1"));
    altera(q, 3, "VALOR", QStringLiteral("3"));
    EXPECT_NO_THROW(grava(q));
    // (the note is an expression of the fixture's modify statement, written from the window's copy)
    EXPECT_EQ(gravado(), QStringLiteral("1:um*:1.00:-,2:dois:2.20:x,3:três:3.00:-"));
}

// A window that puts what it shows back into the record, values the row holds already, takes
// it as the record as read without a statement, so the row keeps its version; an edit with
// something to write is left to its save.
TEST_F(RowVersionTest, AnEditThatWritesNothingSettlesWithoutAStatement)
{
    janela->setLogEnabled(true);
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), 2));
    q.Edit();
    q.FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("2,20"));
    q.FieldByName(QStringLiteral("NOTA")).setAsString(QStringLiteral("x"));
    EXPECT_TRUE(q.SettleEditWithoutWrite());
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_FALSE(q.Modified());
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_TRUE(janela->statementLog().isEmpty());

    // A real change is not settled, and its save still proves the row.
    q.FieldByName(QStringLiteral("NOTA")).setAsString(QStringLiteral("y"));
    EXPECT_FALSE(q.SettleEditWithoutWrite());
    EXPECT_TRUE(q.Modified());
    grava(q);
    EXPECT_EQ(gravado(), QStringLiteral("1:um:1.10:,2:dois:2.20:y"));
}

} // namespace
