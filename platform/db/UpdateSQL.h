#pragma once

#include "platform/db/Strings.h"
#include "platform/db/Types.h"

#include <memory>

namespace kv::db {

class DataSet;

// The modify, insert and delete statements of a dataset with cached updates. Binds name the
// dataset's fields: :FIELD is the row as edited, :OLD_FIELD the row as read. A statement that
// is only comments does nothing, which makes the dataset an in-memory editable list. The
// statements can be replaced at run time and put back.
class UpdateSQL
{
public:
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

    // Runs the statement for the dataset's current row (what ApplyUpdates does per row).
    void Apply(UpdateKind kind);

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
