#pragma once

#include "platform/db/Param.h"
#include "platform/db/Strings.h"
#include "platform/db/Types.h"

#include <QByteArray>
#include <QVariant>

#include <memory>
#include <vector>

namespace kv::db {

class DataSet;

// The modify, insert and delete statements of a dataset with cached updates. Binds name the
// dataset's fields: :FIELD is the row as edited, :OLD_FIELD the row as read. A statement that
// is only comments does nothing, which makes the dataset an in-memory editable list. The
// statements can be replaced at run time and put back.
//
// No save overwrites another session's work: an UPDATE or DELETE that names its row in a WHERE
// must touch it, or ERecordChanged is thrown. When the dataset reads its rows' version
// (RowVersionField), the WHERE also demands the version as read, so a row another session
// changed since is refused too, and the writes return the version they leave. A modify writes
// only the columns whose "column = :FIELD" value changed, for fields read straight from a
// column of a row as the database gave it; expressions, fields the query computed and rows
// this dataset saved before are written whole.
class UpdateSQL
{
public:
    // One row's statement, ready to send.
    struct BoundRow
    {
        std::vector<Param> params;
        QByteArray wire;              // SQL with $n binds
        QString logSql;               // SQL with :NAME binds, for the log and errors
        bool checksRow = false;       // touching no row means another session got there first
        bool returnsVersion = false;  // its one value is the row's version after the write
    };

    UpdateSQL();
    UpdateSQL(const UpdateSQL &) = delete;
    UpdateSQL &operator=(const UpdateSQL &) = delete;
    ~UpdateSQL();

    Strings &ModifySQL() { return m_modify; }
    Strings &InsertSQL() { return m_insert; }
    Strings &DeleteSQL() { return m_delete; }
    Strings &SQL(UpdateKind kind);
    const Strings &SQL(UpdateKind kind) const;

    DataSet *dataSet() const { return m_dataSet; }

    // Runs the statement for the dataset's current row (what ApplyUpdates does per row). Returns
    // the row's version after the write when the statement learns it, null otherwise.
    QVariant Apply(UpdateKind kind);
    // Binds the statement to the dataset's current row without running it. False when there is
    // nothing to send: the statement is only comments, or a modify finds no column changed.
    bool bindRow(UpdateKind kind, BoundRow &row);
    // Whether the statement would send anything for the dataset's current row.
    bool writes(UpdateKind kind);

private:
    friend class DataSet;
    DataSet *m_dataSet = nullptr;
    Strings m_modify;
    Strings m_insert;
    Strings m_delete;
    struct Prepared;
    std::unique_ptr<Prepared> m_prepared[3];
};

} // namespace kv::db
