#pragma once

#include <QFlags>

namespace kv::db {

enum class FieldType {
    Unknown,
    String,   // varchar, char, text up to a size
    Memo,     // text without a size
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Currency, // numeric: exact, read and written as kv::Money
    Boolean,
    Date,
    DateTime,
    Blob,
};

// Where a field's value comes from.
enum class FieldKind {
    Data,       // a column of the result
    Calculated, // filled by OnCalcFields on the client row
    Lookup,     // filled by the client (rules or a look-up) on the client row
};

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };

enum class UpdateKind { Modify, Insert, Delete };

// The cached-update status of a row.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

} // namespace kv::db
