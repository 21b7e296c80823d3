#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/PgHandles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <memory>
#include <vector>

namespace kv::db {

// One row of a dataset. Rows as read live in the libpq result (src); only rows that were
// edited, inserted or refreshed carry arrays of their own, so a large read-only result costs
// one small struct per row.
struct RowData
{
    quint64 id = 0;
    int src = -1;                              // row of the result, -1 for inserted rows
    std::unique_ptr<QVariant[]> cur;           // data values as edited
    std::unique_ptr<QVariant[]> old;           // data values as read when they differ from src
    std::unique_ptr<QVariant[]> client;        // calculated and look-up values
    UpdateStatus status = UpdateStatus::Unmodified;
    quint64 changeSeq = 0;                     // order of the first cached change
    // Saved by this dataset since it was read: its values as read are what the dataset wrote,
    // which the update statements' expressions may have stored otherwise.
    bool written = false;
};

struct DataSet::Impl
{
    std::vector<std::unique_ptr<Field>> fields; // result columns first, then client fields
    // FindField by name: as written, and case-folded, each to the first field it matches
    // ignoring case (what a walk of `fields` answers). Rebuilt when the fields change.
    mutable QHash<QString, Field *> fieldsByName;
    mutable QHash<QString, Field *> fieldsByFoldedName;
    mutable bool fieldIndexValid = false;
    // Changes whenever the fields do (a new result, a field added), unique across datasets.
    quint64 fieldsGeneration = 0;
    void fieldsChanged()
    {
        static std::atomic<quint64> next{0};
        fieldIndexValid = false;
        fieldsGeneration = ++next;
    }
    int dataCount = 0;                          // fields bound to result columns
    PgResultPtr result;
    std::vector<RowData> rows;                  // every row, deleted ones included
    std::vector<int> visible;                   // indexes into rows, in order
    int pos = -1;                               // index into visible
    bool eof = true;
    bool bof = true;
    DataSetState state = DataSetState::Inactive;
    bool active = false;
    quint64 nextId = 1;
    quint64 nextChange = 1;

    // Edit buffer of the row being edited or inserted.
    std::vector<QVariant> editValues;
    bool editModified = false;
    int insertedRow = -1; // rows index of the row being inserted

    int peekRow = -1; // rows index read instead of the current row (calc, filter, apply)
    bool applying = false;
    bool calculating = false; // OnCalcFields is running

    QStringList rowOrder; // integer fields the rows as read are ordered by, see setRowOrder
    bool filtered = false;
    int disableCount = 0;
    bool pendingChange = false;
    bool cached = false;
    UpdateSQL *updateObject = nullptr;
    std::vector<DataSource *> sources;
    // Expires with the dataset: what a transaction's rollback puts back checks it first.
    std::shared_ptr<char> life = std::make_shared<char>();
};

// The helpers the dataset's units share; each is defined in the unit named above it.

// DataSet.cpp: errors, events, value arrays, what the data sources are told, browse mode, the
// visible position of a row.
EDatabaseError inactive();
void fire(const DataSet::Event &event, DataSet &ds);
QVariant *newValues(int count);
enum class Note { State, Data, Scroll, DataSet, UpdateData };
void notify(DataSet::Impl &d, Note what, Field *field = nullptr);
void checkBrowseMode(DataSet &ds, DataSet::Impl &d);
int visibleIndexOf(const DataSet::Impl &d, quint64 id);
// The rows as read in the order of rowOrder (setRowOrder); throws when a key is not an integer.
void orderRows(DataSet::Impl &d);

// DataSetFields.cpp: a row's values as read, as edited and as first read; the row field reads go
// to; the calculated fields.
QVariant readSource(const DataSet::Impl &d, const RowData &row, const Field &f);
QVariant rowValue(const DataSet::Impl &d, const RowData &row, const Field &f);
QVariant rowOldValue(const DataSet::Impl &d, const RowData &row, const Field &f);
int targetRow(const DataSet::Impl &d);
bool editingTarget(const DataSet::Impl &d);
void recalc(DataSet &ds, DataSet::Impl &d);

// DataSetEdit.cpp: dropping the row being inserted.
void removeInsertedRow(DataSet::Impl &d);
// The edit buffer's data values into `data` (made when missing) and its client values into the
// row's own.
void storeEditValues(DataSet::Impl &d, RowData &row, std::unique_ptr<QVariant[]> &data);

// DataSetCachedUpdates.cpp: the row versions a save leaves.
void keepVersionUntilCommit(DataSet &ds, DataSet::Impl &d, int r);
void shareSavedRows(DataSet &ds, DataSet::Impl &d, const QList<quint64> &saved);

} // namespace kv::db
