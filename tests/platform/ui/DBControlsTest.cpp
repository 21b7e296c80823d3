/*
 * Runs data-aware edits and a memo against a real table to see where typing stops. The fixture
 * opens a one-row query, places the controls in a window and binds them through a data source. The
 * tests then send keys or insert text, compare what the control kept, and call the exit method to
 * see the same text arrive in the query's field.
 */
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <libpq-fe.h>

#include <gtest/gtest.h>

using namespace kv::ui;

namespace {

// Data-aware edits over columns of a fixed size: what is typed past the size never reaches the
// control, so the user sees the cut before saving.
class DBControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The column types are the test data: two sized varchars of 30 and 40, an unbounded text,
        // and a numeric whose precision the edit does not enforce.
        kvtest::execSql("drop table if exists tamanho;"
                        "create table tamanho (id integer primary key, numero varchar(30),"
                        " obs varchar(40), livre text, valor numeric(15,2));"
                        "insert into tamanho values (1, 'abc', 'linha', null, 1)");
        conexao = kvtest::connectTestDatabase();
        // The query is given no database of its own, so the connection has to be in place before
        // it opens.
        database.setHandle(conexao);
        q.SQL().Add(QStringLiteral("select id, numero, obs, livre, valor from tamanho"));
        upd.ModifySQL().Add(QStringLiteral("update tamanho set numero = :NUMERO, obs = :OBS,"
                                           " livre = :LIVRE, valor = :VALOR where id = :OLD_ID"));
        // No test applies the updates, so what is typed is checked in the query's fields and not
        // in the table.
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.Open();
        fonte.setDataSet(&q);
        auto *layout = new QVBoxLayout(&janela);
        numero = new DBEdit(&janela, QStringLiteral("numero"));
        livre = new DBEdit(&janela, QStringLiteral("livre"));
        valor = new DBEdit(&janela, QStringLiteral("valor"));
        obs = new DBMemo(&janela, QStringLiteral("obs"));
        for (QWidget *w : std::initializer_list<QWidget *>{numero, livre, valor, obs})
            layout->addWidget(w);
        numero->bind(&fonte, QStringLiteral("NUMERO"));
        livre->bind(&fonte, QStringLiteral("LIVRE"));
        valor->bind(&fonte, QStringLiteral("VALOR"));
        obs->bind(&fonte, QStringLiteral("OBS"));
        janela.show();
    }

    void TearDown() override
    {
        // The members are destroyed after this method, so the controls lose their data set, the
        // query closes and the database drops its handle before PQfinish frees the connection.
        fonte.setDataSet(nullptr);
        q.Close();
        database.setHandle(nullptr);
        PQfinish(conexao);
    }

    kv::ui::testing::TestDialogs dialogs;
    kv::db::Database database;
    pg_conn *conexao = nullptr;
    kv::db::Query q;
    kv::db::UpdateSQL upd;
    kv::db::DataSource fonte;
    // Declared after the query and the data source, so it is destroyed before them and takes its
    // child controls with it. The pointers below are owned by this window.
    QWidget janela;
    DBEdit *numero = nullptr;
    DBEdit *livre = nullptr;
    DBEdit *valor = nullptr;
    DBMemo *obs = nullptr;
};

TEST_F(DBControlsTest, AnEditHoldsWhatItsColumnTakes)
{
    // Forty characters are ten more than numero holds.
    const QString quarenta = QString(40, QLatin1Char('7'));
    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, quarenta);
    EXPECT_EQ(numero->text(), QString(30, QLatin1Char('7')));
    // Calling the exit directly writes the text to the field without depending on a real focus
    // change.
    numero->DoExit();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO")).AsString(), QString(30, QLatin1Char('7')));

    // Text and numbers have no column size to keep to.
    QTest::keyClicks(livre, quarenta);
    EXPECT_EQ(livre->text(), quarenta);
    valor->selectAll();
    // Fourteen digits are one more than numeric(15,2) allows before the decimal point, yet the
    // edit keeps them.
    QTest::keyClicks(valor, QStringLiteral("12345678901234"));
    EXPECT_EQ(valor->text(), QStringLiteral("12345678901234"));
}

TEST_F(DBControlsTest, AMemoHoldsWhatItsColumnTakesWhereverTheTextGoesIn)
{
    // Typed at the end: the last characters are refused.
    obs->setFocus();
    obs->moveCursor(QTextCursor::End);
    QTest::keyClicks(obs, QString(50, QLatin1Char('x')));
    // "linha" already takes 5 of the 40 places, so 35 of the 50 typed characters fit.
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("linha") + QString(35, QLatin1Char('x')));

    // Pasted in the middle: what did not fit is cut where it went in; the text after it stays.
    obs->setPlainText(QStringLiteral("inicio fim"));
    QTextCursor c = obs->textCursor();
    // Position 7 is just after "inicio ". The text has 10 characters, so 30 of the 40 inserted
    // ones fit and "fim" is kept.
    c.setPosition(7);
    obs->setTextCursor(c);
    obs->insertPlainText(QString(40, QLatin1Char('m')));
    EXPECT_EQ(obs->toPlainText(), QStringLiteral("inicio ") + QString(30, QLatin1Char('m'))
                                      + QStringLiteral("fim"));
    EXPECT_EQ(obs->toPlainText().size(), 40);
    obs->DoExit();
    EXPECT_EQ(q.FieldByName(QStringLiteral("OBS")).AsString().size(), 40);
}

} // namespace
