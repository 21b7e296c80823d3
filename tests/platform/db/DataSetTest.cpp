/*
 * Checks how a query turns server rows into typed fields and lets a client move through, edit,
 * filter, order and total them. Values arrive as text, are read by field type, and changes go
 * through an edit buffer into an in-memory cache on Post. Events, validation and notifications
 * hang on those same steps. Ordering and sums work over all the rows and are compared with the
 * server's own ORDER BY and sum, or with a plain loop over the rows. The fixture prepares its
 * query without opening it, because handlers, added fields and the row order are set before Open.
 */
#include "DbFixture.h"

#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Errors.h"
#include "platform/db/UpdateSQL.h"

#include <QSignalSpy>

using kv::Money;
using kv::db::DataSet;
using kv::db::DataSetState;
using kv::db::EDatabaseError;
using kv::db::FieldKind;
using kv::db::FieldType;
using kv::db::Query;
using kv::db::UpdateSQL;

namespace {

// A cached query over three rows whose update statements are comments: an in-memory list.
class DataSetTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Each nullable case occurs once or more: row 3 has no price, row 2 no due date, and just
        // row 2 has a note. The totals, filters and displayed texts below depend on these rows.
        exec("INSERT INTO item VALUES (1, 'Ana', 10.5, '2024-01-31', NULL),"
             " (2, 'bia', 1234.56, NULL, 'x'), (3, 'Caio', NULL, '2024-03-01', NULL)");
        q.SQL().Add(QStringLiteral("SELECT id, name, price, due, note FROM item ORDER BY id"));
        for (auto kind : {kv::db::UpdateKind::Modify, kv::db::UpdateKind::Insert,
                          kv::db::UpdateKind::Delete})
            upd.SQL(kind).Add(QStringLiteral("/* kept in memory */"));
        // Cached mode together with the comment statements lets the tests edit and post freely
        // while the item table keeps these three rows.
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
    }

    // Every row as one string, so a failure shows the whole list.
    QString rows()
    {
        QStringList out;
        // The walk moves the real cursor, so the position is kept first and the controls are
        // silenced for its duration.
        const auto b = q.GetBookmark();
        q.DisableControls();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cells;
            for (auto *f : q.FieldList())
                cells << f->DisplayText();
            out << cells.join(QLatin1Char('|'));
        }
        // Go back before EnableControls, so that what listens to the dataset finds it on its
        // former row and not at the end.
        if (q.BookmarkValid(b))
            q.GotoBookmark(b);
        q.EnableControls();
        return out.join(QLatin1Char('\n'));
    }

    Query q;
    UpdateSQL upd;
};

// Amounts arrive as the server writes numeric; every form reads to the exact amount, those
// with more places than the scale rounded half to even.
TEST_F(DataSetTest, AmountsReadExactlyInEveryForm)
{
    struct Caso
    {
        const char *sql;
        const char *esperado;
    };
    // The expected text has four decimal places. For ties the last kept digit decides: 1.23455
    // lies between 1.2345 and 1.2346 and goes to the even 6, while 1.23445 goes to the even 4. The
    // 18 digits of -98765432109876.1234 are more than a double holds exactly, so a detour through
    // floating point would show.
    const Caso casos[] = {
        {"CAST(1234.56 AS numeric(15,2))", "1234.5600"},
        {"CAST(-0.5 AS numeric(15,2))", "-0.5000"},
        {"CAST(12 AS numeric)", "12.0000"},
        {"CAST(7 AS numeric(20,0))", "7.0000"},
        {"CAST(0 AS numeric)", "0.0000"},
        {"CAST(-98765432109876.1234 AS numeric)", "-98765432109876.1234"},
        {"CAST(1.23455 AS numeric)", "1.2346"},
        {"CAST(1.23445 AS numeric)", "1.2344"},
        {"CAST(123456789012345.5 AS numeric)", "123456789012345.5000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        Query v;
        v.SQL().Add(QStringLiteral("SELECT %1 V").arg(QString::fromLatin1(c.sql)));
        v.Open();
        // A numeric counts as an amount whether or not it declares a scale, numeric(20,0)
        // included.
        ASSERT_EQ(v.Fields(0).DataType(), FieldType::Currency);
        EXPECT_EQ(v.Fields(0).AsCurrency().toMachineString().toStdString(), std::string(c.esperado));
    }
}

TEST_F(DataSetTest, FieldsCarryTypesNamesAndFormats)
{
    q.Open();
    ASSERT_EQ(q.FieldCount(), 5);
    // Field names come out in upper case although the statement writes them in lower case, and a
    // lookup ignores case. "Price" gives the very same object as index 2.
    EXPECT_EQ(q.Fields(0).FieldName(), QStringLiteral("ID"));
    EXPECT_EQ(&q.FieldByName(QStringLiteral("Price")), &q.Fields(2));
    // FindField answers null for an unknown name; FieldByName throws, so its result can be used as
    // a reference without a test.
    EXPECT_EQ(q.FindField(QStringLiteral("nope")), nullptr);
    EXPECT_THROW(q.FieldByName(QStringLiteral("nope")), EDatabaseError);
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::Integer);
    EXPECT_EQ(q.Fields(1).DataType(), FieldType::String);
    EXPECT_EQ(q.Fields(1).Size(), 40);
    EXPECT_EQ(q.Fields(2).DataType(), FieldType::Currency);
    // DATE columns are orafce's, with a time of day like the ERP's.
    EXPECT_EQ(q.Fields(3).DataType(), FieldType::DateTime);
    // In the pattern the comma groups thousands and the point marks the decimals; the output uses
    // the Brazilian signs, so 1234.56 shows as 1.234,56.
    q.FieldByName(QStringLiteral("PRICE")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // Nulls show as empty text, and a date whose time is midnight shows the day alone.
    EXPECT_EQ(rows(), QStringLiteral("1|Ana|10,50|31/01/2024|\n"
                                     "2|bia|1.234,56||x\n"
                                     "3|Caio||01/03/2024|"));
    // Settings stay with the field across reopening.
    q.Close();
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("PRICE")).DisplayFormat(),
              QStringLiteral("##,###,##0.00"));
}

// RecNo counts from 1. Last sets Eof at once while staying on row 3, a further Next does not move,
// and Prior both goes to row 2 and clears Eof.
TEST_F(DataSetTest, NavigationLocateAndBookmarks)
{
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Bof());
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3);
    q.Next();
    EXPECT_EQ(q.RecNo(), 3);
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("bia"));
    const auto mark = q.GetBookmark();
    // With both options "CA" matches the start of "Caio" in any case.
    EXPECT_TRUE(q.Locate(QStringLiteral("NAME"), QStringLiteral("CA"),
                         kv::db::LocateOption::CaseInsensitive | kv::db::LocateOption::PartialKey));
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
    // Without options the whole value must match exactly, so "ca" finds nothing; the field name
    // may still be in any case.
    EXPECT_FALSE(q.Locate(QStringLiteral("name"), QStringLiteral("ca")));
    // Several keys are separated by semicolons and take a list of values in the same order. The
    // amount may be given as local text: "1.234,56" finds 1234.56.
    EXPECT_TRUE(q.Locate(QStringLiteral("ID;PRICE"), QVariantList{2, QStringLiteral("1.234,56")}));
    // The Locate above ended on row 2, the bookmarked row, so move off it first or the jump would
    // prove nothing.
    q.First();
    q.GotoBookmark(mark);
    EXPECT_EQ(q.RecNo(), 2);
    // Lookup reads a value from another row and leaves the cursor where it is, as the unchanged
    // RecNo shows.
    EXPECT_EQ(q.Lookup(QStringLiteral("ID"), 1, QStringLiteral("NAME")).toString(),
              QStringLiteral("Ana"));
    EXPECT_EQ(q.RecNo(), 2);
}

TEST_F(DataSetTest, EventsFireOnceInOrder)
{
    QStringList log;
    // Makes a handler that appends its own name to the log. It keeps the bare pointer, which is
    // fine for the string literals passed here, as they live as long as the program.
    auto rec = [&log](const char *name) {
        return [&log, name](DataSet &) { log << QString::fromLatin1(name); };
    };
    q.BeforeOpen = rec("BeforeOpen");
    q.AfterOpen = rec("AfterOpen");
    q.BeforeInsert = rec("BeforeInsert");
    // Runs between BeforeInsert and AfterInsert, when the new row can already take values.
    q.OnNewRecord = [&log](DataSet &ds) {
        log << QStringLiteral("OnNewRecord");
        ds.FieldByName(QStringLiteral("ID")).setAsInteger(99);
    };
    q.AfterInsert = rec("AfterInsert");
    q.BeforeEdit = rec("BeforeEdit");
    q.AfterEdit = rec("AfterEdit");
    q.BeforePost = rec("BeforePost");
    q.AfterPost = rec("AfterPost");
    q.BeforeCancel = rec("BeforeCancel");
    q.AfterCancel = rec("AfterCancel");
    q.BeforeDelete = rec("BeforeDelete");
    q.AfterDelete = rec("AfterDelete");
    q.AfterScroll = rec("AfterScroll");

    q.Open();
    q.Append();
    EXPECT_FALSE(q.Modified()); // defaults of OnNewRecord are no user change
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Novo"));
    q.Post();
    q.Edit();
    q.Cancel();
    // Removes the row just appended, which is still the current one, so the count returns to 3.
    q.Delete();
    // By call: Open gives three events, Append four, Post, Edit and Cancel two each, Delete three.
    // Assigning NAME logs none, and AfterScroll comes last wherever the current row changes.
    EXPECT_EQ(log.join(QLatin1Char(',')),
              QStringLiteral("BeforeOpen,AfterOpen,AfterScroll,BeforeInsert,OnNewRecord,"
                             "AfterInsert,AfterScroll,BeforePost,AfterPost,BeforeEdit,AfterEdit,"
                             "BeforeCancel,AfterCancel,BeforeDelete,AfterDelete,AfterScroll"));
    EXPECT_EQ(q.RecordCount(), 3);
}

// A Before handler vetoes its operation by throwing EAbort, which reaches the caller. The dataset
// must then be as it was before the call: same state, same rows, same typed values.
TEST_F(DataSetTest, AbortInABeforeEventCancelsSilently)
{
    q.Open();
    q.BeforeEdit = [](DataSet &) { kv::Abort(); };
    EXPECT_THROW(q.Edit(), kv::EAbort);
    EXPECT_EQ(q.State(), DataSetState::Browse);

    q.BeforeInsert = [](DataSet &) { throw kv::EAbort(); };
    EXPECT_THROW(q.Insert(), kv::EAbort);
    EXPECT_EQ(q.RecordCount(), 3);

    // An empty handler counts as none; without this reset the Edit below would be refused again.
    q.BeforeEdit = nullptr;
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("changed"));
    q.BeforePost = [](DataSet &) { throw kv::EAbort(); };
    EXPECT_THROW(q.Post(), kv::EAbort);
    // A refused Post keeps the row in edit with the typed name, so the user can correct it and
    // post again.
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("changed"));

    q.BeforePost = nullptr;
    q.Cancel();
    q.BeforeDelete = [](DataSet &) { throw kv::EAbort(); };
    EXPECT_THROW(q.Delete(), kv::EAbort);
    EXPECT_EQ(q.RecordCount(), 3);
    // The typed name was cancelled and the delete refused, so the cache holds nothing.
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(DataSetTest, FieldRulesValidateRequiredAndReadOnly)
{
    q.Open();
    auto &price = q.FieldByName(QStringLiteral("PRICE"));
    int changes = 0;
    // The handler reads the proposed value through the field itself. If it throws, the field
    // returns to the value it had, here 1000.25 after the refused -1.
    price.OnValidate = [](kv::db::Field &f) {
        if (f.AsCurrency() < Money())
            throw EDatabaseError(QStringLiteral("negative"));
    };
    price.OnChange = [&changes](kv::db::Field &) { ++changes; };
    EXPECT_THROW(price.setAsCurrency(Money(1)), EDatabaseError); // browsing: not editable
    q.Edit();
    price.setAsString(QStringLiteral("1.000,25"));
    EXPECT_EQ(price.AsCurrency(), *Money::parseMachine("1000.25"));
    EXPECT_THROW(price.setAsString(QStringLiteral("-1")), EDatabaseError);
    EXPECT_EQ(price.AsCurrency(), *Money::parseMachine("1000.25"));
    // Text that is no integer is refused on assignment, not later at Post.
    EXPECT_THROW(q.FieldByName(QStringLiteral("ID")).setAsString(QStringLiteral("abc")),
                 EDatabaseError);
    // One of the assignments to price was accepted. Those refused, by the browse state or by
    // OnValidate, must not call OnChange.
    EXPECT_EQ(changes, 1);
    // OldValue is still the 10.5 read from the server, however often the field changes during the
    // edit.
    EXPECT_EQ(price.OldValue().value<Money>(), *Money::parseMachine("10.5"));

    q.FieldByName(QStringLiteral("NAME")).setRequired(true);
    // Clearing a required field is allowed while typing; the check comes at Post, which leaves the
    // row in edit.
    q.FieldByName(QStringLiteral("NAME")).Clear();
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();

    q.FieldByName(QStringLiteral("ID")).setReadOnly(true);
    // Enter edit mode first, so that the refusal can come from the read-only field and not from
    // the browse state.
    q.Edit();
    EXPECT_THROW(q.FieldByName(QStringLiteral("ID")).setAsInteger(5), EDatabaseError);
    q.Cancel();
}

TEST_F(DataSetTest, ClientFieldsAreWritableWithoutEditing)
{
    // Fields added before Open come on top of the five in the statement, which makes seven. They
    // have no column behind them, so writing them needs no edit and leaves no pending update.
    q.AddField(QStringLiteral("TOTAL"), FieldType::Currency, FieldKind::Calculated);
    q.AddField(QStringLiteral("PICKED"), FieldType::Boolean, FieldKind::Lookup);
    q.OnCalcFields = [](DataSet &ds) {
        ds.FieldByName(QStringLiteral("TOTAL"))
            .setAsCurrency(ds.FieldByName(QStringLiteral("PRICE")).AsCurrency() * 2);
    };
    q.Open();
    EXPECT_EQ(q.FieldCount(), 7);
    // The first row's price of 10.5 times 2.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TOTAL")).AsCurrency(), Money(21));
    q.FieldByName(QStringLiteral("PICKED")).setAsBoolean(true);
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
    // Leave the row and return: the mark set by hand belongs to the row and must survive the move.
    q.Next();
    q.Prior();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("PICKED")).AsBoolean());
    q.Edit();
    q.FieldByName(QStringLiteral("PRICE")).setAsCurrency(Money(3));
    // The calculated field follows the new price of 3 while the row is still in edit, before any
    // Post.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TOTAL")).AsCurrency(), Money(6));
    q.Post();
    // valueAt counts rows from 0, unlike RecNo, and reads the row without moving the cursor.
    EXPECT_EQ(q.valueAt(0, q.FieldByName(QStringLiteral("TOTAL")).Index()).value<Money>(),
              Money(6));
}

TEST_F(DataSetTest, FilterAndDataSourceNotifications)
{
    kv::db::DataSource ds;
    // Attach the source while the query is closed, so that the opening itself is seen as the one
    // state change.
    ds.setDataSet(&q);
    QSignalSpy state(&ds, &kv::db::DataSource::stateChanged);
    QSignalSpy data(&ds, &kv::db::DataSource::dataChanged);
    QSignalSpy scroll(&ds, &kv::db::DataSource::scrolled);
    q.Open();
    EXPECT_EQ(state.count(), 1);
    q.Next();
    EXPECT_EQ(scroll.count(), 1);
    // Forget what opening and moving sent, so the count covers the edit alone.
    data.clear();
    EXPECT_TRUE(ds.Edit()); // AutoEdit
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bia"));
    // Stops the test when no signal came, since last() on an empty list is not allowed.
    ASSERT_GE(data.count(), 1);
    // The signal carries the field that changed, so a control can tell whether the change concerns
    // it.
    EXPECT_EQ(data.last().at(0).value<kv::db::Field *>(), &q.FieldByName(QStringLiteral("NAME")));
    q.Post();

    // Controls hear nothing while disabled and one change at the end.
    scroll.clear();
    QSignalSpy changed(&ds, &kv::db::DataSource::dataSetChanged);
    q.DisableControls();
    q.First();
    q.Last();
    EXPECT_EQ(scroll.count(), 0);
    q.EnableControls();
    EXPECT_EQ(changed.count(), 1);

    // Row 2 has no due date and is left out. RecordCount counts the rows that pass, 2 and not 3,
    // and the hidden row returns when the filter is switched off.
    q.OnFilterRecord = [](DataSet &d) { return !d.FieldByName(QStringLiteral("DUE")).IsNull(); };
    q.setFiltered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    q.setFiltered(false);
    EXPECT_EQ(q.RecordCount(), 3);

    ds.setAutoEdit(false);
    // Without AutoEdit the source answers false and does not throw.
    EXPECT_FALSE(ds.Edit());
}

// Rows put in order on the client come as ORDER BY of the same keys would give them (ascending,
// nulls last, later keys breaking ties, equal rows in the statement's order), and every row
// still reads and saves its own values.
TEST_F(DataSetTest, RowOrderGivesWhatOrderByWould)
{
    // The keys mix nulls, negatives and ties, and B holds the smallest and the largest 64-bit
    // integer, so comparing by subtraction would overflow and misplace p or q.
    const char *const linhas =
        "SELECT CAST(a AS numeric(10,0)) A, CAST(b AS bigint) B, CAST(c AS integer) C, tag FROM (VALUES"
        " (2, 1, 5, 'x'), (1, NULL, 1, 'y'), (2, NULL, NULL, 'z'), (10, -3, 7, 'w'), (1, 2, NULL, 'v'),"
        " (2, 1, 4, 'u'), (NULL, 0, 0, 't'), (1, 2, 3, 's'), (-4, 9, 9, 'r'),"
        " (10, 9223372036854775807, 0, 'q'), (10, -9223372036854775808, 0, 'p')) v(a, b, c, tag)";
    auto tags = [](Query &query) {
        QStringList out;
        for (query.First(); !query.Eof(); query.Next())
            out << query.FieldByName(QStringLiteral("TAG")).AsString();
        return out.join(QString());
    };
    Query servidor;
    // PostgreSQL's default order is ascending with nulls last, which is the rule the client order
    // has to match.
    servidor.SQL().Add(QString::fromUtf8(linhas) + QStringLiteral(" ORDER BY 1, 2, 3"));
    servidor.Open();
    Query cliente;
    cliente.SQL().Add(QString::fromUtf8(linhas));
    // Key names match in any case. The order is set before Open, which applies it as the rows are
    // loaded.
    cliente.setRowOrder({QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("C")});
    cliente.Open();
    // For A = 1 the rows are s (2, 3), v (2, null) and y (null, 1): B decides first, then C, with
    // nulls behind. The literal text guards against both queries being wrong in the same way.
    EXPECT_EQ(tags(cliente), QStringLiteral("rsvyuxzpwqt"));
    EXPECT_EQ(tags(cliente), tags(servidor));
    // Equal keys keep the statement's order: y, v and s as listed.
    cliente.Close();
    cliente.setRowOrder({QStringLiteral("A")});
    cliente.Open();
    EXPECT_EQ(tags(cliente), QStringLiteral("ryvsxzuwqpt"));

    // The fixture's rows in reverse, edited and saved through the cache after the reorder.
    q.SQL().Clear();
    // The server sends 3, 2, 1 and the client order turns it round, so a value read by the
    // position at which it arrived would belong to another row.
    q.SQL().Add(QStringLiteral("SELECT id, name, price, due, note FROM item ORDER BY id DESC"));
    q.setRowOrder({QStringLiteral("ID")});
    q.Open();
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.FieldByName(QStringLiteral("ID")).AsString() + q.FieldByName(QStringLiteral("NAME")).AsString();
    EXPECT_EQ(nomes.join(QLatin1Char(' ')), QStringLiteral("1Ana 2bia 3Caio"));
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(q.RecNo(), 2);
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Bia"));
    q.Post();
    q.First();
    // The neighbour must be untouched: the edit has to land in the row that was shown, and its old
    // value must come from that same row.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Ana"));
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Bia"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).OldValue().toString(), QStringLiteral("bia"));
}

// A long result that comes as a few runs already in order is merged as a full sort would order
// it: here three runs over the same keys, and rows equal in their key in the statement's order.
TEST_F(DataSetTest, RowOrderMergesRunsAsASortWould)
{
    // Integer division keeps each run in order while repeating keys. Key 25 occurs in all three: g
    // = 75, 76, 77 in the first, 50 and 51 in the second, 25 in the third. Those rows must come
    // out in exactly that sequence.
    const QString linhas = QStringLiteral(
        "SELECT CAST(k AS numeric(10,0)) K, run, n FROM ("
        " SELECT g / 3 k, 1 run, g n FROM generate_series(0, 299) g UNION ALL"
        " SELECT g / 2, 2, g FROM generate_series(50, 250) g UNION ALL"
        " SELECT g, 3, g FROM generate_series(-5, 120) g) x");
    // Reads by index with valueAt, so the cursor stays put, and puts key, run and n into the text
    // so that two rows with equal keys can be told apart.
    auto ordem = [](Query &query) {
        QStringList out;
        const int k = query.FieldByName(QStringLiteral("K")).Index();
        const int run = query.FieldByName(QStringLiteral("RUN")).Index();
        const int n = query.FieldByName(QStringLiteral("N")).Index();
        for (int r = 0; r < query.RecordCount(); ++r)
            out << query.valueAt(r, k).toString() + QLatin1Char('/') + query.valueAt(r, run).toString()
                       + QLatin1Char('/') + query.valueAt(r, n).toString();
        return out;
    };
    Query servidor;
    // SQL promises no order among equal keys, so the server is given run and n as well; together
    // they spell out the order in which the statement lists the rows.
    servidor.SQL().Add(linhas + QStringLiteral(" ORDER BY k, run, n"));
    servidor.Open();
    Query cliente;
    cliente.SQL().Add(linhas);
    cliente.setRowOrder({QStringLiteral("K")});
    cliente.Open();
    ASSERT_EQ(cliente.RecordCount(), 300 + 201 + 126);
    EXPECT_EQ(ordem(cliente), ordem(servidor));
}

// A key that is missing or not an integer fails the open, which shows no rows.
TEST_F(DataSetTest, RowOrderRefusesWhatItCannotOrderBy)
{
    // A text field, an amount with decimals and a name that does not exist. The valid ID stands
    // first, so the later keys have to be checked too.
    for (const char *campo : {"NAME", "PRICE", "NADA"}) {
        SCOPED_TRACE(campo);
        q.Close();
        q.setRowOrder({QStringLiteral("ID"), QString::fromLatin1(campo)});
        EXPECT_THROW(q.Open(), EDatabaseError);
        EXPECT_FALSE(q.Active());
    }
    // An empty list switches the ordering off, and the query opens normally after the failed
    // attempts.
    q.setRowOrder({});
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

// The total of an amount column is what its rows show: read as stored, posted edits and inserts
// as edited, the row in edit as typed, nulls and filtered rows left out, forms the fast reading
// does not take read the long way.
TEST_F(DataSetTest, SumOfAmountsIsWhatTheRowsShow)
{
    // The reference result: adds the visible rows one at a time through valueAt and skips nulls.
    auto somaDasLinhas = [this] {
        const int preco = q.FieldByName(QStringLiteral("PRICE")).Index();
        Money m;
        for (int r = 0; r < q.RecordCount(); ++r)
            if (const QVariant v = q.valueAt(r, preco); !v.isNull())
                m += v.value<Money>();
        return m;
    };
    q.Open();
    const int preco = q.FieldByName(QStringLiteral("PRICE")).Index();
    // 10.50 + 1234.56 = 1245.06; the third row is null.
    EXPECT_EQ(q.SumCurrency({preco}).at(0), Money::fromCents(124506));
    q.First();
    q.Edit();
    q.FieldByName(QStringLiteral("PRICE")).setAsCurrency(Money::fromCents(100));
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(4);
    q.FieldByName(QStringLiteral("PRICE")).setAsCurrency(Money::fromCents(5));
    q.Post();
    q.Locate(QStringLiteral("ID"), 2);
    q.Edit();
    // Not posted on purpose: the sum must take the typed 0.07 from the row in edit, beside the
    // posted 1.00 and the inserted 0.05.
    q.FieldByName(QStringLiteral("PRICE")).setAsCurrency(Money::fromCents(7));
    EXPECT_EQ(q.SumCurrency({preco}).at(0), Money::fromCents(100 + 7 + 5));
    EXPECT_EQ(q.SumCurrency({preco}).at(0), somaDasLinhas());
    q.Cancel();
    q.OnFilterRecord = [](DataSet &d) { return d.FieldByName(QStringLiteral("ID")).AsInteger() != 1; };
    q.setFiltered(true);
    // Cancel brought 1234.56 back to row 2 and the filter hides row 1, so 1234.56 and the inserted
    // 0.05 remain.
    EXPECT_EQ(q.SumCurrency({preco}).at(0), Money::fromCents(123456 + 5));
    EXPECT_EQ(q.SumCurrency({preco}).at(0), somaDasLinhas());

    Query longo;
    // The values differ in their number of decimals and in size, and one is null. Each is rounded
    // to four places before it is added, so 1.23456 counts as 1.2346.
    longo.SQL().Add(QStringLiteral("SELECT CAST(v AS numeric) V FROM (VALUES ('1.23456'), ('-2.5'), ('1e3'), (NULL),"
                                   " ('123456789012345.5')) x(v)"));
    longo.Open();
    ASSERT_EQ(longo.Fields(0).DataType(), FieldType::Currency);
    Money esperado;
    for (int r = 0; r < longo.RecordCount(); ++r)
        if (const QVariant v = longo.valueAt(r, 0); !v.isNull())
            esperado += v.value<Money>();
    EXPECT_EQ(longo.SumCurrency({0}).at(0), esperado);
    // A column asked for twice gets a total in each place. 1.2346 - 2.5 + 1000 + 123456789012345.5
    // = 123456789013344.2346.
    EXPECT_EQ(longo.SumCurrency({0, 0}).at(1).toString(), QStringLiteral("123456789013344.2346"));
}

// A long result's passes over every row are split among threads: its sums and its order are
// those of the rows one by one, an edited row counts as edited wherever it lies, and an amount
// beyond the store in the last rows still fails the sum.
TEST_F(DataSetTest, LongResultsSumAndOrderAsRowByRow)
{
    // 7919 shares no factor with 100000, so the keys are the numbers 0 to 99999, each once, in
    // scattered order. With no ties, K alone fixes the order. Every eleventh V is null, from g = 0
    // on.
    const QString linhas = QStringLiteral(
        "SELECT CAST(mod(g * 7919, 100000) AS numeric(10,0)) K, g N,"
        "       CASE WHEN mod(g, 11) = 0 THEN NULL ELSE CAST(g - 50000 AS numeric) / 100 END V"
        "  FROM generate_series(0, 99999) g");
    Query servidor;
    // The window sum repeats the total on each row, so one query yields both the expected order
    // and the expected sum.
    servidor.SQL().Add(QStringLiteral("SELECT N, sum(V) OVER () TOTAL FROM (") + linhas
                       + QStringLiteral(") x ORDER BY K"));
    servidor.Open();
    Query cliente;
    cliente.SQL().Add(linhas);
    cliente.setRowOrder({QStringLiteral("K")});
    cliente.setCachedUpdates(true);
    cliente.setUpdateObject(&upd);
    cliente.Open();
    ASSERT_EQ(cliente.RecordCount(), 100000);
    const int n = cliente.FieldByName(QStringLiteral("N")).Index();
    // Counts the misplaced rows and checks once, so a wrong order gives one failure and not up to
    // 100000.
    int fora = 0;
    for (int r = 0; r < 100000; ++r)
        fora += cliente.valueAt(r, n) != servidor.valueAt(r, 0);
    EXPECT_EQ(fora, 0);

    const int v = cliente.FieldByName(QStringLiteral("V")).Index();
    Money total = servidor.FieldByName(QStringLiteral("TOTAL")).AsCurrency();
    EXPECT_EQ(cliente.SumCurrency({v, v}), std::vector<Money>({total, total}));
    // A posted edit in the last rows, then a row held in edit in the first ones.
    cliente.Last();
    const Money antes = cliente.FieldByName(QStringLiteral("V")).AsCurrency();
    cliente.Edit();
    cliente.FieldByName(QStringLiteral("V")).setAsCurrency(Money::fromCents(123456));
    cliente.Post();
    // Adjusts the expected total by the difference. The last key, 99999, comes from g = 82321, so
    // V goes from 323.21 to 1234.56.
    total += Money::fromCents(123456) - antes;
    EXPECT_EQ(cliente.SumCurrency({v}).at(0), total);
    cliente.First();
    // The first row is g = 0, whose V is null and would not change the sum. The next has key 1,
    // from g = 17679, and V = -323.21.
    cliente.Next();
    cliente.Edit();
    const Money segunda = cliente.FieldByName(QStringLiteral("V")).AsCurrency();
    cliente.FieldByName(QStringLiteral("V")).Clear();
    // The cleared amount is not posted, yet it must already be missing from the total.
    EXPECT_EQ(cliente.SumCurrency({v}).at(0), total - segunda);
    cliente.Cancel();

    Query grande;
    // The last two rows hold 500000000000000 each and the others 1, so the total would be
    // 1000000000099998. The failure arises at the very end of the pass and still has to reach the
    // caller.
    grande.SQL().Add(QStringLiteral("SELECT CAST(CASE WHEN g >= 99998 THEN 500000000000000 ELSE 1 END AS numeric) V"
                                    "  FROM generate_series(0, 99999) g"));
    grande.Open();
    ASSERT_EQ(grande.Fields(0).DataType(), FieldType::Currency);
    EXPECT_THROW(grande.SumCurrency({0}), kv::Error);
}

} // namespace
