/*
 * Exercises a query's named binds against the real test server: a value set through ParamByName
 * travels with the statement, and the result is read back through fields or a scalar query. The
 * queries name no connection, so they run on the one the fixture logged in. Binds belong to names
 * found in the SQL text, which is why several tests change that text between setting a value and
 * opening. The last tests read the connection's statement log to see what was really sent.
 */
#include "DbFixture.h"

#include "platform/db/Errors.h"
#include "tests/support/ErroEsperado.h"

using kv::Money;
using kv::db::EDatabaseError;
using kv::db::FieldType;
using kv::db::Query;

namespace {

using ParamsTest = DbTest;

TEST_F(ParamsTest, EveryTypeRoundTripsThroughTheServer)
{
    Query q;
    // The casts fix each bind's server type. E appears twice but is set once; its second use asks
    // the server itself whether it received NULL, which the field alone could not prove.
    q.SQL().Add(QStringLiteral(
        "SELECT CAST(:S AS varchar(20)) S, CAST(:I AS integer) I, CAST(:B AS bigint) B,"
        " CAST(:F AS float8) F, CAST(:M AS numeric(18,4)) M, CAST(:D AS date) D,"
        " CAST(:T AS timestamp) T, CAST(:X AS bytea) X, CAST(:E AS text) E,"
        " CAST(:N AS integer) N, :E IS NULL EMPTY_IS_NULL"));
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58));
    // The explicit length is needed because the literal starts with a zero byte. The other bytes
    // are ones that text handling or escaping would spoil: a control byte, one that is invalid in
    // UTF-8, a quote and a backslash.
    const QByteArray blob("\x00\x01\xff'\\", 5);
    // Set as lower-case "s" for the :S of the text: bind names match without regard to case.
    q.ParamByName(QStringLiteral("s")).setAsString(QStringLiteral("Ação 'x'"));
    q.ParamByName(QStringLiteral("I")).setAsInteger(-42);
    // This is 2^53 + 1; a trip through a double would bring back 9007199254740992.
    q.ParamByName(QStringLiteral("B")).setAsInteger(9007199254740993LL); // not a double
    q.ParamByName(QStringLiteral("F")).setAsFloat(0.1);
    // 0.1 + 0.2 as a double is 0.30000000000000004; the amount stays exact.
    q.ParamByName(QStringLiteral("M")).setAsCurrency(*Money::parse(QStringLiteral("0,1"))
                                                     + *Money::parse(QStringLiteral("0,2")));
    q.ParamByName(QStringLiteral("D")).setAsDate(QDate(2024, 12, 31));
    q.ParamByName(QStringLiteral("T")).setAsDateTime(when);
    q.ParamByName(QStringLiteral("X")).setAsBlob(blob);
    // An empty text goes to the server as NULL, just as the cleared N does.
    q.ParamByName(QStringLiteral("E")).setAsString(QString());
    q.ParamByName(QStringLiteral("N")).Clear();
    q.Open();

    EXPECT_EQ(q.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("Ação 'x'"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsInteger(), -42);
    EXPECT_EQ(q.FieldByName(QStringLiteral("B")).AsInteger(), 9007199254740993LL);
    EXPECT_EQ(q.FieldByName(QStringLiteral("F")).AsFloat(), 0.1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("M")).DataType(), FieldType::Currency);
    // The server returns 0.3000 at scale 4, and it must equal 0.3: trailing zeros do not count in
    // the comparison.
    EXPECT_EQ(q.FieldByName(QStringLiteral("M")).AsCurrency(), *Money::parseMachine("0.3"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("D")).AsDate(), QDate(2024, 12, 31));
    EXPECT_EQ(q.FieldByName(QStringLiteral("T")).AsDateTime(), when);
    EXPECT_EQ(q.FieldByName(QStringLiteral("X")).AsBlob(), blob);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("E")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("N")).IsNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("EMPTY_IS_NULL")).AsBoolean());
}

TEST_F(ParamsTest, MoneyIsStoredWithoutDoubleDrift)
{
    Query ins;
    ins.SQL().Add(QStringLiteral("INSERT INTO item (id, price) VALUES (:ID, :PRICE)"));
    Money total;
    // One query is executed ten times, with only its values bound anew on each pass.
    for (int i = 1; i <= 10; ++i) {
        ins.ParamByName(QStringLiteral("ID")).setAsInteger(i);
        ins.ParamByName(QStringLiteral("PRICE")).setAsCurrency(*Money::parseMachine("0.10"));
        ins.ExecSQL();
    }
    // Ten times 0.10 is 1.00 on the server, read as the text "1" because trailing zeros are
    // dropped. The same sum in doubles ends at 0.9999999999999999.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CAST(sum(price) AS numeric(15,2)) FROM item")),
              QStringLiteral("1"));
    Query q;
    q.SQL().Add(QStringLiteral("SELECT price FROM item"));
    q.Open();
    for (; !q.Eof(); q.Next())
        total += q.Fields(0).AsCurrency();
    EXPECT_EQ(total, Money(1));
}

TEST_F(ParamsTest, ValuesSurviveEditsOfTheText)
{
    Query q;
    q.SQL().Add(QStringLiteral("SELECT CAST(:A AS integer) + 0 AS R"));
    q.ParamByName(QStringLiteral("A")).setAsInteger(7);
    q.SQL().Clear(); // the bind leaves the text for a moment...
    // The 7 set for :A is found again under :a, so the product is 7 * 3 = 21.
    q.SQL().Add(QStringLiteral("SELECT CAST(:a AS integer) * CAST(:B AS integer) AS R"));
    q.ParamByName(QStringLiteral("b")).setAsInteger(3);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 21);
    // Rewriting a line of an open query closes it; the values stay.
    q.SQL()[0] = QStringLiteral("SELECT CAST(:A AS integer) - CAST(:B AS integer) AS R");
    EXPECT_FALSE(q.Active());
    q.Open();
    // Neither value was set again: 7 - 3 = 4.
    EXPECT_EQ(q.Fields(0).AsInteger(), 4);
}

TEST_F(ParamsTest, TextCanBeRewrittenFromBeforeOpen)
{
    Query q;
    q.SQL().Add(QStringLiteral("SELECT 1 AS R"));
    // The handler must run before Open reads the text and its binds. Inside it the line is
    // replaced first, since V can be looked up only once the text names it.
    q.BeforeOpen = [](kv::db::DataSet &ds) {
        auto &query = static_cast<Query &>(ds);
        query.SQL()[0] = QStringLiteral("SELECT CAST(:V AS integer) AS R");
        query.ParamByName(QStringLiteral("V")).setAsInteger(5);
    };
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 5);
}

TEST_F(ParamsTest, UnknownBindAndBadStatementsAreErrors)
{
    Query q;
    q.SQL().Add(QStringLiteral("SELECT :A"));
    // The lookup itself throws, before anything is opened, so a misspelt bind name cannot pass
    // unnoticed.
    EXPECT_THROW(q.ParamByName(QStringLiteral("B")), EDatabaseError);

    Query bad;
    bad.SQL().Add(QStringLiteral("SELECT * FROM no_such_table"));
    const std::optional<EDatabaseError> erro = kvtest::erroDe<EDatabaseError>([&] { bad.Open(); });
    ASSERT_TRUE(erro) << "no error";
    // PostgreSQL's state for an undefined table.
    EXPECT_EQ(erro->sqlState(), QStringLiteral("42P01"));
    EXPECT_TRUE(erro->sql().contains(QStringLiteral("no_such_table")));
    EXPECT_TRUE(erro->message().contains(QStringLiteral("no_such_table")));
    EXPECT_FALSE(bad.Active());
}

TEST_F(ParamsTest, CommentOnlyStatementDoesNothing)
{
    // The log is on so that its being empty shows that no statement reached the server.
    db->setLogEnabled(true);
    Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    q.SQL().Add(QStringLiteral("-- disabled"));
    EXPECT_NO_THROW(q.ExecSQL());
    EXPECT_TRUE(db->statementLog().isEmpty());
}

TEST_F(ParamsTest, StatementLogRecordsTextAndValues)
{
    EXPECT_FALSE(db->logEnabled());
    // Switched on after the fixture created the table, so the insert is the single entry expected
    // below.
    db->setLogEnabled(true);
    Query q;
    q.SQL().Add(QStringLiteral("INSERT INTO item (id, name, price) VALUES (:ID, :NAME, :P)"));
    q.ParamByName(QStringLiteral("ID")).setAsInteger(1);
    q.ParamByName(QStringLiteral("NAME")).setAsString(QString());
    q.ParamByName(QStringLiteral("P")).setAsCurrency(*Money::parse(QStringLiteral("1.234,5")));
    q.ExecSQL();
    ASSERT_EQ(db->statementLog().size(), 1);
    EXPECT_EQ(db->statementLog()[0].sql, q.SQL().Text());
    // Values are logged in bind order as sent: the empty name as NULL, and "1.234,5", with a dot
    // for thousands and a comma for decimals, as 1234.50.
    EXPECT_EQ(db->statementLog()[0].params,
              QStringList({QStringLiteral("ID=1"), QStringLiteral("NAME=NULL"),
                           QStringLiteral("P=1234.50")}));
    EXPECT_EQ(q.RowsAffected(), 1);
}

} // namespace
