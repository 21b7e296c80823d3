// Editing the dataset's rows: Edit, Insert and Append, Post, Cancel and Delete, and the values
// set without counting as a change.

#include "platform/db/DataSet.h"

#include "platform/db/DataSetImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/RowStatement.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/Values.h"

#include <algorithm>

namespace kv::db {

static void loadEditBuffer(DataSet::Impl &d, const RowData &row)
{
    // The buffer holds one slot per field, data and client alike, in the order of d.fields, so
    // Field::Index() addresses it directly.
    d.editValues.assign(d.fields.size(), QVariant());
    for (std::size_t i = 0; i < d.fields.size(); ++i)
        d.editValues[i] = rowValue(d, row, *d.fields[i]);
    d.editModified = false;
}

// Splits the edit buffer at dataCount: the first dataCount slots go to the array the caller passes
// (Post gives row.cur), the rest to row.client, counted from zero again. With five fields and
// dataCount 3, slots 3 and 4 of the buffer land in row.client[0] and row.client[1].
void storeEditValues(DataSet::Impl &d, RowData &row, std::unique_ptr<QVariant[]> &data)
{
    // A row that has not been edited yet has no array of its own, so it is allocated on the first
    // store.
    if (!data)
        data.reset(newValues(d.dataCount));
    for (int i = 0; i < d.dataCount; ++i)
        data[std::size_t(i)] = d.editValues[std::size_t(i)];
    const int clientCount = int(d.fields.size()) - d.dataCount;
    if (clientCount > 0) {
        if (!row.client)
            row.client.reset(newValues(clientCount));
        for (int i = 0; i < clientCount; ++i)
            row.client[std::size_t(i)] = d.editValues[std::size_t(d.dataCount + i)];
    }
}

// A cached dataset may be changed without an update object, because Post and Delete then only
// record the change in the row. Uncached, both call the update object's Apply at once, so it must
// exist.
static void checkCanModify(const DataSet &ds, const DataSet::Impl &d)
{
    if (!d.active)
        throw inactive();
    if (!d.cached && !ds.UpdateObject())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::Edit()
{
    // Loading the buffer again would throw away the values entered so far, so a second Edit does
    // nothing.
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        return;
    checkCanModify(*this, *d);
    // With no row to edit this becomes an insert, and the insert events run instead of BeforeEdit
    // and AfterEdit.
    if (d->visible.empty()) {
        Insert();
        return;
    }
    fire(BeforeEdit, *this);
    // The buffer must be filled before the state changes: once the state is Edit, fieldValue reads
    // editValues by index without checking its size.
    loadEditBuffer(*d, d->rows[std::size_t(targetRow(*d))]);
    d->state = DataSetState::Edit;
    notify(*d, Note::State);
    fire(AfterEdit, *this);
}

static void beginInsert(DataSet &ds, DataSet::Impl &d, bool append)
{
    checkBrowseMode(ds, d);
    checkCanModify(ds, d);
    ds.BeforeInsert ? ds.BeforeInsert(ds) : void();
    ds.BeforeScroll ? ds.BeforeScroll(ds) : void();
    RowData row;
    // The id stays with the row, while its index in d.rows shifts whenever a row before it is
    // inserted or erased.
    row.id = d.nextId++;
    row.cur.reset(newValues(d.dataCount));
    const int clientCount = int(d.fields.size()) - d.dataCount;
    if (clientCount > 0)
        row.client.reset(newValues(clientCount));
    row.status = UpdateStatus::Inserted;
    // The new row sits before the current one (Insert) or after the last (Append).
    int at = append || d.pos < 0 ? int(d.visible.size()) : d.pos;
    // The new row takes the rows index of the row it pushes down. With visible {0, 2, 5} and pos
    // 1, rowIndex is 2, the shift below gives {0, 3, 6}, and inserting 2 at position 1 gives {0,
    // 2, 3, 6}. The shift has to come before that insertion, or the new entry would be moved too.
    // An append takes rows.size(), so nothing shifts.
    const int rowIndex = at < int(d.visible.size()) ? d.visible[std::size_t(at)]
                                                    : int(d.rows.size());
    d.rows.insert(d.rows.begin() + rowIndex, std::move(row));
    for (int &v : d.visible)
        if (v >= rowIndex)
            ++v;
    d.visible.insert(d.visible.begin() + at, rowIndex);
    d.pos = at;
    d.eof = d.bof = false;
    // Remembered so that Cancel, through removeInsertedRow, can find the row to take out again.
    d.insertedRow = rowIndex;
    // Buffer and state are ready before OnNewRecord runs, so the default values it sets go through
    // setFieldValue into the buffer.
    d.editValues.assign(d.fields.size(), QVariant());
    d.state = DataSetState::Insert;
    for (auto &f : d.fields)
        f->setModified(false);
    try {
        if (ds.OnNewRecord)
            ds.OnNewRecord(ds);
        recalc(ds, d);
    } catch (...) {
        // A failing new-record rule leaves no row behind.
        d.state = DataSetState::Browse;
        // Undoes the insertion in full: the new entry leaves visible first, then every index above
        // rowIndex drops by one. If no row is left, pos becomes -1.
        d.rows.erase(d.rows.begin() + rowIndex);
        d.visible.erase(d.visible.begin() + at);
        for (int &v : d.visible)
            if (v > rowIndex)
                --v;
        d.insertedRow = -1;
        d.pos = std::min(at, int(d.visible.size()) - 1);
        throw;
    }
    // Cleared after OnNewRecord, so defaults alone do not make Modified() return true.
    d.editModified = false;
    notify(d, Note::State);
    notify(d, Note::DataSet);
    ds.AfterInsert ? ds.AfterInsert(ds) : void();
    ds.AfterScroll ? ds.AfterScroll(ds) : void();
}

void DataSet::Insert()
{
    beginInsert(*this, *d, false);
}

void DataSet::Append()
{
    beginInsert(*this, *d, true);
}

void removeInsertedRow(DataSet::Impl &d)
{
    const int rowIndex = d.insertedRow;
    if (rowIndex < 0)
        return;
    // The entry is looked up by its rows index, not taken from pos. The indexes above it are then
    // lowered, mirroring the shift in beginInsert.
    const auto it = std::find(d.visible.begin(), d.visible.end(), rowIndex);
    if (it != d.visible.end())
        d.visible.erase(it);
    d.rows.erase(d.rows.begin() + rowIndex);
    for (int &v : d.visible)
        if (v > rowIndex)
            --v;
    d.insertedRow = -1;
    if (d.pos >= int(d.visible.size()))
        d.pos = int(d.visible.size()) - 1;
    d.eof = d.visible.empty();
    d.bof = d.visible.empty();
}

// Zero means the row has no change number yet. A row posted twice, or posted and then deleted,
// keeps the number of its first change.
static void markChanged(DataSet::Impl &d, RowData &row)
{
    if (row.changeSeq == 0)
        row.changeSeq = d.nextChange++;
}

void DataSet::Post()
{
    if (!d->active)
        throw inactive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    // Sent before the required check and before the buffer is stored, so a field value written in
    // response still takes part in this post.
    notify(*d, Note::UpdateData);
    fire(BeforePost, *this);
    // A throw here leaves state and buffer untouched, so editing can go on. Calculated and other
    // non-data fields are not checked.
    for (auto &f : d->fields)
        if (f->Required() && f->Kind() == FieldKind::Data
            && d->editValues[std::size_t(f->Index())].isNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value")
                                     .arg(f->DisplayLabel()));
    const int r = targetRow(*d);
    RowData &row = d->rows[std::size_t(r)];
    const bool inserting = d->state == DataSetState::Insert;
    // Keep the row as it was, to put it back when a direct write fails.
    std::unique_ptr<QVariant[]> previous;
    // A row edited for the first time has no cur. previous then stays null, and putting it back
    // makes reads fall through to the old values or the result again.
    if (row.cur) {
        previous.reset(newValues(d->dataCount));
        std::copy(row.cur.get(), row.cur.get() + d->dataCount, previous.get());
    }
    storeEditValues(*d, row, row.cur);
    const kv::db::UpdateStatus previousStatus = row.status;
    // An inserted row that is edited again before it is applied stays Inserted; only an Unmodified
    // row becomes Modified.
    if (!inserting && row.status == UpdateStatus::Unmodified)
        row.status = UpdateStatus::Modified;
    if (!d->cached) {
        // Without a cache the row is written at once through the update object.
        try {
            // While Apply runs, peekRow sends field reads to the stored row instead of the edit
            // buffer, and fieldOldValue returns the row's values from before the edit. Both exits
            // must set it back to -1, or later reads would stay pinned to this row.
            d->state = DataSetState::Browse;
            d->peekRow = r;
            const QVariant version =
                d->updateObject->Apply(inserting ? UpdateKind::Insert : UpdateKind::Modify);
            d->peekRow = -1;
            const Field *versionField = FindField(QLatin1String(RowVersionField));
            // The returned version goes into cur before cur becomes old below, so the saved row
            // carries it. A field beyond dataCount has no slot in cur.
            if (!version.isNull() && versionField && versionField->Index() < d->dataCount)
                row.cur[std::size_t(versionField->Index())] = versionField->convert(version);
        } catch (...) {
            d->peekRow = -1;
            d->state = inserting ? DataSetState::Insert : DataSetState::Edit;
            row.cur = std::move(previous);
            if (!row.cur && inserting)
                row.cur.reset(newValues(d->dataCount));
            row.status = previousStatus;
            throw;
        }
        keepVersionUntilCommit(*this, *d, r);
        // The values just written become the row's old values. With cur empty, rowValue and
        // rowOldValue both read them from old, and written makes RowAsRead return false.
        row.old = std::move(row.cur);
        row.cur.reset();
        row.status = UpdateStatus::Unmodified;
        row.written = true;
        shareSavedRows(*this, *d, {row.id});
    } else {
        // The cached row keeps cur beside its old or source values, so both the edited and the
        // earlier values remain readable.
        markChanged(*d, row);
    }
    d->insertedRow = -1;
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterPost, *this);
}

void DataSet::Cancel()
{
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    fire(BeforeCancel, *this);
    // For an edit, dropping the buffer is enough, since setFieldValue has not touched the row
    // itself. An insert has already placed a row, which must be removed.
    if (d->state == DataSetState::Insert)
        removeInsertedRow(*d);
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    for (auto &f : d->fields)
        f->setModified(false);
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterCancel, *this);
}

void DataSet::Delete()
{
    if (!d->active)
        throw inactive();
    // The new row was never posted, so deleting it is a cancel: the cancel events run, not the
    // delete ones.
    if (d->state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (d->visible.empty())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify(*this, *d);
    fire(BeforeDelete, *this);
    fire(BeforeScroll, *this);
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    const int r = targetRow(*d);
    RowData &row = d->rows[std::size_t(r)];
    if (!d->cached) {
        // Apply reads the fields of row r through peekRow. If it throws, the row stays in rows and
        // visible.
        d->peekRow = r;
        try {
            d->updateObject->Apply(UpdateKind::Delete);
        } catch (...) {
            d->peekRow = -1;
            throw;
        }
        d->peekRow = -1;
    }
    if (row.status == UpdateStatus::Inserted || !d->cached) {
        // Never stored (or already gone from the database): nothing to remember.
        d->rows.erase(d->rows.begin() + r);
        for (int &v : d->visible)
            if (v > r)
                --v;
    } else {
        // The row stays in d.rows with its change number and only leaves visible below, so no
        // other index shifts.
        row.status = UpdateStatus::Deleted;
        markChanged(*d, row);
    }
    // The next row moves into the same position. Deleting the last one steps back: with three
    // visible rows and pos 2, pos becomes 1; with a single row it becomes -1.
    d->visible.erase(d->visible.begin() + d->pos);
    if (d->pos >= int(d->visible.size()))
        d->pos = int(d->visible.size()) - 1;
    d->eof = d->visible.empty() || d->pos == int(d->visible.size()) - 1;
    d->bof = d->visible.empty();
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterDelete, *this);
    fire(AfterScroll, *this);
}

// True only for a row that came from the result and has not been written by an uncached Post
// since.
bool DataSet::RowAsRead() const
{
    const int r = d->active ? targetRow(*d) : -1;
    return r >= 0 && d->rows[std::size_t(r)].src >= 0 && !d->rows[std::size_t(r)].written;
}

bool DataSet::Modified() const
{
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        && d->editModified;
}

// Writes straight into the row and leaves editModified, the row's status and its change number
// alone, so the new values do not turn an untouched row into a changed one.
void DataSet::SetFieldsWithoutChange(const QList<QPair<QString, QVariant>> &values)
{
    if (!d->active)
        throw inactive();
    const int r = targetRow(*d);
    if (r < 0)
        throw EDatabaseError(QStringLiteral("Dataset has no current record"));
    RowData &row = d->rows[std::size_t(r)];
    const bool editing = editingTarget(*d);
    for (const auto &[name, value] : values) {
        Field &f = FieldByName(name);
        const QVariant v = f.convert(value);
        const int i = f.Index();
        if (i >= d->dataCount) {
            if (!row.client)
                row.client.reset(newValues(int(d->fields.size()) - d->dataCount));
            row.client[std::size_t(i - d->dataCount)] = v;
        } else {
            // Both the row as read and the row as edited take the value.
            if (!row.old) {
                // Once old exists, rowOldValue no longer looks at the result. All data fields are
                // therefore copied first, or those not named in values would read as null.
                row.old.reset(newValues(d->dataCount));
                for (int k = 0; k < d->dataCount; ++k)
                    row.old[std::size_t(k)] = readSource(*d, row, *d->fields[std::size_t(k)]);
            }
            row.old[std::size_t(i)] = v;
            if (row.cur)
                row.cur[std::size_t(i)] = v;
        }
        // An open edit holds its own copy, and without this the next Post would store the former
        // value over the new one.
        if (editing)
            d->editValues[std::size_t(i)] = v;
    }
    // Only the controls of the fields refreshed show their field again: a choice the user has
    // not yet left elsewhere stays as it is.
    for (const auto &[name, value] : values)
        notify(*d, Note::Data, &FieldByName(name));
}

void DataSet::SetFieldWithoutChange(const QString &name, const QVariant &value)
{
    SetFieldsWithoutChange({{name, value}});
}

void DataSet::SetRowVersion(const QVariant &version)
{
    const int r = d->active ? targetRow(*d) : -1;
    if (r < 0)
        throw EDatabaseError(QStringLiteral("Dataset has no current record"));
    // As in Post, this call comes before old is overwritten, while the row still carries its
    // earlier version.
    keepVersionUntilCommit(*this, *d, r);
    SetFieldWithoutChange(QLatin1String(RowVersionField), version);
    shareSavedRows(*this, *d, {d->rows[std::size_t(r)].id});
}

} // namespace kv::db
