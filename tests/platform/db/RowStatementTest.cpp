/*
 * Checks, purely on text and without a database, how a row's write statement is taken apart and
 * put together again. Parsing finds the verb, the SET assignments and the clauses; composing then
 * drops unwanted assignments, adds a test of the row's version to the WHERE and asks for the new
 * version back. The version is PostgreSQL's xmin, which changes whenever the row is updated.
 */
#include "platform/db/RowStatement.h"

#include <gtest/gtest.h>

using kv::db::RowStatement;

namespace {

struct Case
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    const char *sql;
    // One flag for each SET assignment, in order; an empty list keeps them all.
    std::vector<bool> keep;
    bool checkVersion;
    bool returnVersion;
    const char *expected; // nullptr: nothing to send
};

// A version check puts the old condition in parentheses, because AND binds tighter than OR:
// without them "ID = :OLD_ID OR ID = 0 AND xmin = ..." would test the version on the second half
// only. Where the table has an alias, xmin is qualified with it. Additions go before a trailing
// comment or semicolon, and a dropped assignment takes its comma along but leaves comments in
// place.
const Case Cases[] = {
    {"DropsUnchangedColumnsAndChecksTheVersion",
     "UPDATE KALVO_FIN.ITEM SET A = :A, B = coalesce(:B, 0), C = :C WHERE ID = :OLD_ID",
     {false, true, true}, true, true,
     "UPDATE KALVO_FIN.ITEM SET B = coalesce(:B, 0),\n       C = :C WHERE (ID = :OLD_ID)\n"
     "   AND xmin = CAST(:OLD_VERSAO_REGISTRO AS xid)\n RETURNING xmin"},
    {"AnOrInTheWhereStaysInsideItsParentheses",
     "DELETE FROM ITEM I WHERE I.ID = :OLD_ID OR I.ID = 0 -- the old key\n", {}, true, false,
     "DELETE FROM ITEM I WHERE (I.ID = :OLD_ID OR I.ID = 0)\n"
     "   AND I.xmin = CAST(:OLD_VERSAO_REGISTRO AS xid) -- the old key\n"},
    {"KeywordsInsideParenthesesQuotesAndCommentsAreNoClauses",
     "/*PRG #1*/ UPDATE ITEM AS X SET A = (SELECT max(B) FROM T WHERE C = 'WHERE, x'), "
     "D = :D /* , WHERE */ WHERE X.ID = :OLD_ID;",
     {true, false}, false, true,
     "/*PRG #1*/ UPDATE ITEM AS X SET A = (SELECT max(B) FROM T WHERE C = 'WHERE, x') "
     "/* , WHERE */ WHERE X.ID = :OLD_ID\n RETURNING X.xmin;"},
    {"AnUpdateThatKeepsNothingSendsNothing", "UPDATE ITEM SET A = :A WHERE ID = :OLD_ID", {false},
     true, true, nullptr},
    {"AnInsertLearnsTheVersionOfItsRow", "INSERT INTO ITEM (ID, A) VALUES (:ID, :A)", {}, false,
     true, "INSERT INTO ITEM (ID, A) VALUES (:ID, :A)\n RETURNING xmin"},
    {"AStatementThatReturnsAlreadyIsLeftAsItIs",
     "UPDATE ITEM SET A = :A WHERE ID = :OLD_ID RETURNING A", {}, true, true,
     "UPDATE ITEM SET A = :A WHERE (ID = :OLD_ID)\n   AND xmin = CAST(:OLD_VERSAO_REGISTRO AS xid) "
     "RETURNING A"},
};

class RowStatementCompose : public ::testing::TestWithParam<Case>
{
};

TEST_P(RowStatementCompose, ComposesTheRowsStatement)
{
    const Case &c = GetParam();
    const QString out = RowStatement::parse(QString::fromUtf8(c.sql))
                            .compose(c.keep, c.checkVersion, c.returnVersion);
    // A null and an empty QString compare equal, so a case that sends nothing only requires empty
    // text.
    EXPECT_EQ(out, c.expected ? QString::fromUtf8(c.expected) : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, RowStatementCompose, ::testing::ValuesIn(Cases),
                         [](const auto &caso) { return std::string(caso.param.name); });

TEST(RowStatement, ReadsVerbAssignmentsAndWhetherItNamesOneRow)
{
    const RowStatement upd = RowStatement::parse(QStringLiteral(
        "UPDATE T SET A = :A, B = trunc(CAST(:B AS timestamp)), C = :OLD_C, \"D\" = :d_1 "
        "WHERE K = :OLD_K"));
    EXPECT_EQ(upd.verb(), RowStatement::Verb::Update);
    QStringList binds;
    for (const auto &a : upd.assignments())
        binds << a.bareBind;
    // Only a bind standing alone counts as bare. B is wrapped in a function and C takes an OLD_
    // bind, so both give an empty name; d_1 keeps its case.
    EXPECT_EQ(binds, QStringList({"A", "", "", "d_1"}));
    using Form = RowStatement::Assignment::Form;
    QList<std::pair<Form, QString>> forms;
    // Near misses come out as Other, with no bind: D falls back to a bind instead of a literal, E
    // truncates without the timestamp cast, F reads an OLD_ value and G has a comment inside the
    // call.
    const RowStatement normalised = RowStatement::parse(QStringLiteral(
        "UPDATE T SET A = coalesce(:A, 0), B = COALESCE( :B , '.' ), C = trunc(CAST(:C AS timestamp)),"
        " D = coalesce(:D, :E), E = trunc(:E), F = coalesce(:OLD_F, 0), G = coalesce(:G /* x */, 0),"
        " H = :H WHERE K = :OLD_K"));
    for (const auto &a : normalised.assignments())
        forms << std::pair{a.form, a.bind};
    EXPECT_EQ(forms, (QList<std::pair<Form, QString>>{{Form::OrLiteral, "A"},
                                                      {Form::OrLiteral, "B"},
                                                      {Form::Day, "C"},
                                                      {Form::Other, ""},
                                                      {Form::Other, ""},
                                                      {Form::Other, ""},
                                                      {Form::Other, ""},
                                                      {Form::Bare, "H"}}));
    EXPECT_TRUE(upd.writesOneRow());

    EXPECT_FALSE(RowStatement::parse(QStringLiteral("UPDATE T SET A = 1")).writesOneRow());
    // This WHERE belongs to the inner SELECT, which may yield many rows, so it does not make the
    // insert a one-row write.
    EXPECT_FALSE(RowStatement::parse(QStringLiteral("INSERT INTO T SELECT * FROM U WHERE 1 = 1"))
                     .writesOneRow());
    EXPECT_FALSE(RowStatement::parse(QStringLiteral("CALL P(:A)")).writesOneRow());
    // The verb is found behind a leading comment and in lower case.
    EXPECT_EQ(RowStatement::parse(QStringLiteral("/* x */ delete from t where k = :OLD_K")).verb(),
              RowStatement::Verb::Delete);
}

} // namespace
