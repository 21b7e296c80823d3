#pragma once

#include "platform/core/Money.h"
#include "platform/db/Field.h"
#include "platform/db/Types.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct pg_result;

namespace kv::db {

class Database;
class DataSource;
class UpdateSQL;

// A position in a dataset that survives inserts, deletes and filtering.
struct Bookmark
{
    quint64 id = 0;
    bool isValid() const { return id != 0; }
    friend bool operator==(const Bookmark &, const Bookmark &) = default;
};

// Rows of a result with a current row, editing, client fields, events and cached updates.
// Query adds the SQL and parameters; this class holds everything that works on the rows.
//
// Events are plain replaceable handlers. A Before event that throws kv::EAbort cancels the
// action: the exception reaches the caller and the state is as before. Every other exception
// of a handler propagates as well, after the dataset has been put back as it was.
class DataSet
{
public:
    using Event = std::function<void(DataSet &)>;

    DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;
    virtual ~DataSet();

    // Open and close.
    void Open();
    void Close();
    bool Active() const;
    void setActive(bool active);
    DataSetState State() const;
    // Re-reads the rows (closing and opening), keeping the current position by bookmark when
    // that row is still there.
    virtual void Refresh();

    // Fields: the result's columns in order, then the client fields.
    int FieldCount() const;
    Field &Fields(int index) const;
    QList<Field *> FieldList() const;
    Field *FindField(const QString &name) const;
    // Throws EDatabaseError ("Field 'X' not found") when missing.
    Field &FieldByName(const QString &name) const;
    // Declares a field before opening: a client field (Calculated or Lookup) that rules can
    // write on any row, or a data field whose settings should exist before the first open.
    Field &AddField(const QString &name, FieldType type, FieldKind kind = FieldKind::Calculated,
                    int size = 0);

    // Navigation over the visible (filtered) rows.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const; // 1-based, 0 when empty
    void setRecNo(int recNo);
    Bookmark GetBookmark() const;
    void GotoBookmark(const Bookmark &bookmark); // throws EDatabaseError if the row is gone
    bool BookmarkValid(const Bookmark &bookmark) const;
    // Key fields separated by ';', one value per key field (a single QVariant for one field).
    bool Locate(const QString &keyFields, const QVariant &keyValues, LocateOptions options = {});
    // The result fields' values of the first row matching, without moving; null when none.
    QVariant Lookup(const QString &keyFields, const QVariant &keyValues,
                    const QString &resultFields);

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const; // the row being edited has changes
    // The current row's values as read are the database's, not what this dataset wrote since:
    // an unchanged value then needs no writing back.
    bool RowAsRead() const;
    // Changes whenever the fields change (a new result, a field added), and differs between
    // datasets: what holds a Field pointer knows from it when to find the field again.
    quint64 FieldsGeneration() const;
    // Writes values into the current row and into the row as read, logging no change (a
    // refresh of what the database now holds, e.g. after a stored procedure changed the row).
    void SetFieldsWithoutChange(const QList<QPair<QString, QVariant>> &values);
    // Same for one field by name.
    void SetFieldWithoutChange(const QString &name, const QVariant &value);
    // The version a write of its own left on the current row (RowVersionField, as read and as
    // edited). Should the transaction of that write roll back, the row takes back the version
    // it had, so that its next save still proves the row as stored.
    void SetRowVersion(const QVariant &version);

    // Rows as read put in the ascending order of these integer fields, nulls last: the order an
    // ORDER BY of those columns gives. For a long result whose sort would cost the server more
    // than ordering the rows here; rows equal in every key keep the statement's order. Read at
    // each open; an empty list leaves the statement's order.
    void setRowOrder(const QStringList &fieldNames);
    const QStringList &RowOrder() const;

    // Filtering with OnFilterRecord.
    bool Filtered() const;
    void setFiltered(bool filtered);

    // Controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

    // Cached updates: edits stay in memory until ApplyUpdates runs the update object's
    // statements. Changing the mode needs a closed dataset.
    bool CachedUpdates() const;
    void setCachedUpdates(bool cached);
    UpdateSQL *UpdateObject() const;
    void setUpdateObject(UpdateSQL *updateObject);
    bool UpdatesPending() const;
    // Rows posted to the cache and not yet applied; a record in edit whose fields were only
    // given the values they hold is not among them.
    bool CachedRowsPending() const;
    kv::db::UpdateStatus UpdateStatus() const; // of the current row
    // Runs the statements for every changed row in change order, inside the database's
    // transaction when one is open. On failure throws, the cache stays and the position is
    // on the failing row. The cache is kept until CommitUpdates.
    void ApplyUpdates();
    void CommitUpdates();  // forgets the cache, the edited rows become the rows as read
    // An edit whose save would write nothing (no cached change waits, and every column the
    // modify statement writes already holds what it would write once the before-post event
    // has run, as a post runs it first) becomes the record as read, as such a save leaves it,
    // without a statement and without the after-post event; the dataset stays in edit,
    // unmodified. Returns false when there is something to write, the record as the
    // before-post event left it, for the save to post.
    bool SettleEditWithoutWrite();
    void CancelUpdates();  // puts every row back as read
    void RevertRecord();   // puts the current row back as read

    // Rows for grids without moving the current row; row is 0-based among visible rows.
    QVariant valueAt(int row, int fieldIndex) const;
    // The totals of Currency fields over the visible rows, nulls left out, the row in edit as
    // edited: what adding valueAt of every row gives, read in one pass straight from the result's
    // text where a row holds its values as read (a long listing's footer).
    std::vector<kv::Money> SumCurrency(const std::vector<int> &fieldIndexes) const;
    int currentRow() const; // 0-based, -1 when empty

    // Data sources see state, data and scroll changes.
    void attachDataSource(DataSource *source);
    void detachDataSource(DataSource *source);

    // The database the update statements run on.
    virtual Database *database() const { return nullptr; }

    struct Impl; // the row store, internal to the layer

    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll;
    Event OnCalcFields;
    std::function<bool(DataSet &)> OnFilterRecord; // true accepts the row

protected:
    // Subclasses fill the rows here (Query runs its SQL); takes ownership of the result.
    virtual void openCursor() {}
    void setResult(pg_result *result);

private:
    friend class Field;
    std::unique_ptr<Impl> d;

    QVariant fieldValue(const Field &field) const;
    QVariant fieldOldValue(const Field &field) const;
    void setFieldValue(Field &field, const QVariant &value);
};

// Keeps a dataset's controls still for a bulk walk and lets them redraw once at its end, also
// when the walk fails.
class ControlsFrozen
{
public:
    explicit ControlsFrozen(DataSet &dataSet)
        : m_ds(dataSet)
    {
        m_ds.DisableControls();
    }
    ~ControlsFrozen()
    {
        try {
            m_ds.EnableControls();
        } catch (...) { // NOLINT(bugprone-empty-catch): a redraw never outranks the walk's error
        }
    }
    ControlsFrozen(const ControlsFrozen &) = delete;
    ControlsFrozen &operator=(const ControlsFrozen &) = delete;

private:
    DataSet &m_ds;
};

// Whether `dataSet` is editing a row, an edit or an insert; false when there is none.
inline bool IsEditing(const DataSet *dataSet)
{
    return dataSet
        && (dataSet->State() == DataSetState::Edit || dataSet->State() == DataSetState::Insert);
}

} // namespace kv::db
