#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/PgHandles.h"

#include <QHash>
#include <QString>
#include <QVariant>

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

    bool filtered = false;
    int disableCount = 0;
    bool pendingChange = false;
    bool cached = false;
    UpdateSQL *updateObject = nullptr;
    std::vector<DataSource *> sources;
    // Expires with the dataset: what a transaction's rollback puts back checks it first.
    std::shared_ptr<char> life = std::make_shared<char>();
};

} // namespace kv::db
