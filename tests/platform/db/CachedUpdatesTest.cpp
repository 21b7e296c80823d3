/*
 * Drives a query that holds its edits in memory and checks when, and how, they reach the table.
 * Edit, Append and Delete followed by Post fill the cache. ApplyUpdates then runs the modify,
 * insert or delete statement of the update object for the changed rows, and CommitUpdates makes
 * the applied values the row as read. CancelUpdates or a reopen drops what is pending. The table
 * is read back with a separate SELECT, so the dataset's own view of a row cannot hide a missing or
 * early write.
 */
#include "DbFixture.h"

#include "platform/db/Errors.h"
#include "platform/db/UpdateSQL.h"

using kv::Money;
using kv::db::DataSetState;
using kv::db::EDatabaseError;
using kv::db::Query;
using kv::db::UpdateKind;
using kv::db::UpdateSQL;
using kv::db::UpdateStatus;

namespace {

class CachedUpdatesTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("INSERT INTO item (id, name, price) VALUES (1, 'one', 1.10), (2, 'two', 2.20)");
        q.SQL().Add(QStringLiteral("/*PRG #1*/ SELECT id, name, price FROM item ORDER BY id"));
        // A plain :NAME parameter takes the field's current value and :OLD_ID the value as read,
        // so a changed key still finds its row: an edit of ID from 1 to 10 runs as SET id = 10
        // WHERE id = 1.
        upd.ModifySQL().Add(QStringLiteral(
            "UPDATE item SET id = :ID, name = :NAME, price = :PRICE WHERE id = :OLD_ID"));
        upd.InsertSQL().Add(
            QStringLiteral("INSERT INTO item (id, name, price) VALUES (:ID, :NAME, :PRICE)"));
        upd.DeleteSQL().Add(QStringLiteral("DELETE FROM item WHERE id = :OLD_ID"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.Open();
    }

    // The whole table as one string in id order. concat turns a null into empty text, so a row
    // that has just an id shows as "5::".
    QString stored()
    {
        return scalar(QStringLiteral(
            "SELECT string_agg(concat(id, ':', name, ':', price), ',' ORDER BY id) FROM item"));
    }

    Query q;
    UpdateSQL upd;
};

TEST_F(CachedUpdatesTest, ChangesStayInMemoryUntilAppliedInTheTransaction)
{
    // Change the key itself: the WHERE must use the key as read.
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(10);
    // Text given to an amount field uses the decimal comma; it is stored as 0.30.
    q.FieldByName(QStringLiteral("PRICE")).setAsString(QStringLiteral("0,30"));
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(3);
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("três"));
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    // The cursor is still on the appended row, so this is the status of that row and not of the
    // whole dataset.
    EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Inserted);
    EXPECT_EQ(stored(), QStringLiteral("1:one:1.10,2:two:2.20"));

    // With a transaction already open, ApplyUpdates works inside it and leaves the commit to the
    // caller. CommitUpdates comes after the database commit, because once it has run the cache can
    // no longer repeat the changes.
    db->StartTransaction();
    q.ApplyUpdates();
    EXPECT_TRUE(db->InTransaction());
    db->Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // Row 2 is gone, and row 3 ends in a colon because its price was never set.
    EXPECT_EQ(stored(), QStringLiteral("3:três:,10:one:0.30"));
    // The edited values are now the row as read.
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).OldValue().toLongLong(), 10);
}

TEST_F(CachedUpdatesTest, FailedApplyRollsBackAndKeepsTheCache)
{
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("first"));
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(2); // duplicate key
    q.Post();

    db->StartTransaction();
    // Row 1 has a valid update and the appended row fails, so the error comes with part of the
    // work possibly done in the transaction; the rollback is what takes that part back.
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    db->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:one:1.10,2:two:2.20"));
    EXPECT_TRUE(q.UpdatesPending());
    // Two rows from the table plus the appended one make the failing row number 3. The retry
    // relies on this: its Edit changes the current row without searching for it.
    EXPECT_EQ(q.RecNo(), 3); // on the failing row

    // The user fixes the row and saves again.
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(5);
    q.Post();
    db->StartTransaction();
    // The update of row 1 has to be sent again, since the rollback undid it. "1:first" below shows
    // that the failed attempt did not mark it as done.
    q.ApplyUpdates();
    db->Commit();
    q.CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:first:1.10,2:two:2.20,5::"));
}

TEST_F(CachedUpdatesTest, ApplyWithoutATransactionIsAllOrNothing)
{
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("gone"));
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(1);
    q.Post();
    // No transaction is open here, so the call itself must undo the edit of row 1 when the insert
    // of a second id 1 fails, and must leave no transaction behind.
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(stored(), QStringLiteral("1:one:1.10,2:two:2.20"));
}

TEST_F(CachedUpdatesTest, CancelUpdatesAndReopenDropTheCache)
{
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("x"));
    q.Post();
    q.Last();
    q.Delete();
    q.Append();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(7);
    q.Post();
    // One change of each kind is pending. Cancelling restores the edited and the deleted row and
    // removes the appended one, which gives 2 rows again.
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("one"));

    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("y"));
    q.Post();
    // Closing with a posted edit pending writes nothing, so the reopened query reads 'one' from
    // the table.
    q.Close();
    q.Open();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("one"));
}

TEST_F(CachedUpdatesTest, StatementsReplacedAtRunTimeAndPutBack)
{
    db->setLogEnabled(true);
    const QStringList kept = upd.ModifySQL().lines();
    upd.ModifySQL().Clear();
    // This statement uses no parameter of the row and writes to another table. It runs once for
    // the one edited row, hence the count of 1 below, while item keeps its values.
    upd.ModifySQL().Add(QStringLiteral("INSERT INTO kalvo.clausula_in(numero)VALUES(NULL)"));
    q.Edit();
    q.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("not stored"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    upd.ModifySQL().Assign(kept);
    EXPECT_EQ(stored(), QStringLiteral("1:one:1.10,2:two:2.20"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM kalvo.clausula_in")),
              QStringLiteral("1"));
    ASSERT_FALSE(db->statementLog().isEmpty());

    // Refreshing the row from the database logs no change.
    q.SetFieldsWithoutChange({{QStringLiteral("NAME"), QStringLiteral("from db")},
                              {QStringLiteral("PRICE"), QStringLiteral("9,99")}});
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName(QStringLiteral("NAME")).OldValue().toString(),
              QStringLiteral("from db"));
    q.Edit();
    q.FieldByName(QStringLiteral("ID")).setAsInteger(4);
    q.Post();
    q.ApplyUpdates();
    // The restored statement sets all three columns, so the refreshed name and price are written
    // along with the new id, and :OLD_ID is still 1.
    EXPECT_EQ(stored(), QStringLiteral("2:two:2.20,4:from db:9.99"));
}

TEST_F(CachedUpdatesTest, CommentOnlyStatementsMakeAnInMemoryList)
{
    UpdateSQL memory;
    for (auto kind : {UpdateKind::Modify, UpdateKind::Insert, UpdateKind::Delete})
        memory.SQL(kind).Add(QStringLiteral("-- nothing to store"));
    Query list;
    // The condition is false for each row, so the query supplies the columns and no data.
    list.SQL().Add(QStringLiteral("SELECT id, name FROM item WHERE 1 = 0"));
    list.setCachedUpdates(true);
    list.setUpdateObject(&memory);
    list.Open();
    EXPECT_TRUE(list.IsEmpty());
    for (int i = 1; i <= 3; ++i) {
        list.Append();
        list.FieldByName(QStringLiteral("ID")).setAsInteger(i * 100);
        list.Post();
    }
    list.First();
    // The deleted row was inserted in this same cache and never applied. Of 100, 200 and 300 the
    // last two remain, and the cursor moves on to 200.
    list.Delete();
    list.ApplyUpdates();
    list.CommitUpdates();
    EXPECT_EQ(list.RecordCount(), 2);
    EXPECT_EQ(list.FieldByName(QStringLiteral("ID")).AsInteger(), 200);
    EXPECT_EQ(stored(), QStringLiteral("1:one:1.10,2:two:2.20"));
}

TEST_F(CachedUpdatesTest, BlobModifiedFlag)
{
    exec("ALTER TABLE item ADD COLUMN pic bytea");
    Query b;
    b.SQL().Add(QStringLiteral("SELECT id, pic FROM item"));
    b.setCachedUpdates(true);
    b.Open();
    // The reference stays valid through Edit and Cancel, and Modified follows the edit in
    // progress: set by the assignment, cleared by Cancel.
    auto &pic = b.FieldByName(QStringLiteral("PIC"));
    EXPECT_EQ(pic.DataType(), kv::db::FieldType::Blob);
    EXPECT_FALSE(pic.Modified());
    b.Edit();
    pic.setAsBlob(QByteArray("img"));
    EXPECT_TRUE(pic.Modified());
    b.Cancel();
    EXPECT_FALSE(pic.Modified());
}

TEST_F(CachedUpdatesTest, NonCachedDatasetWritesOnPost)
{
    Query live;
    live.SQL().Add(QStringLiteral("SELECT id, name, price FROM item ORDER BY id"));
    UpdateSQL liveUpd;
    // Without cached updates Post runs this statement at once. It sets the name alone, so the
    // other columns of the row are not written.
    liveUpd.ModifySQL().Add(QStringLiteral("UPDATE item SET name = :NAME WHERE id = :OLD_ID"));
    live.setUpdateObject(&liveUpd);
    live.Open();
    live.Edit();
    live.FieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("direct"));
    live.Post();
    EXPECT_EQ(live.State(), DataSetState::Browse);
    EXPECT_EQ(stored(), QStringLiteral("1:direct:1.10,2:two:2.20"));
    // Neither cached updates nor an update object is set, so the refusal comes at Edit, before the
    // user can type anything that could not be saved.
    Query readOnly;
    readOnly.SQL().Add(QStringLiteral("SELECT id FROM item"));
    readOnly.Open();
    EXPECT_THROW(readOnly.Edit(), EDatabaseError);
}

} // namespace
