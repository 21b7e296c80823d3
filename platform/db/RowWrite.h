#pragma once

namespace kv::db {

class DataSet;
class Query;

// Runs `statement`, an UPDATE or DELETE of the row `dataSet` stands on, as a save of that row,
// for the writes a window sends of its own beside the dataset's cached updates. Touching no row
// throws ERecordChanged. When the dataset reads its rows' version, the statement's WHERE also
// demands the version the row has as far as the dataset knows (as read, or as its own saves
// left it, also one applied in the open transaction), and the version an UPDATE leaves is
// written into the row (as read and as edited), so the dataset's own next save proves the row
// as it now is. A row the dataset inserted is not checked, but learns its version all the same.
void ExecSQLOnRow(Query &statement, DataSet &dataSet);

// Reads the query's rows again after a save another session got ahead of: the cache and any
// edit are dropped, and the query stands on the row it stood on, found by the keys its update
// statements name (their :OLD_ binds). False when that row is no longer there.
bool RereadAfterConflict(DataSet &query);

} // namespace kv::db
