#pragma once

#include "platform/db/DataSet.h"
#include "platform/db/Param.h"
#include "platform/db/Strings.h"

#include <QString>

namespace kv::db {

class Database;

// A dataset over an SQL text with :NAME binds. The text is a list of lines that may be
// rewritten while the query is closed (also from BeforeOpen); changing it while open closes
// the query first. Parameter values are kept by name across text changes.
class Query : public DataSet
{
public:
    explicit Query(const QString &databaseName = QStringLiteral("Data_Base"));
    explicit Query(Database &database);
    ~Query() override;

    Strings &SQL();
    const Strings &SQL() const;

    const QString &DatabaseName() const;
    void setDatabaseName(const QString &databaseName);
    void setDatabase(Database *database);
    // The database by its alias; throws EDatabaseError when no such alias is registered.
    Database *database() const override;

    kv::db::Params &Params();
    int ParamCount();
    Param &ParamByName(const QString &name); // throws EDatabaseError when the SQL has no such bind
    Param *FindParam(const QString &name);

    // Runs a statement that returns no rows. A text that is only comments (or blank) does
    // nothing and succeeds.
    void ExecSQL();
    // Rows touched by the last ExecSQL.
    int RowsAffected() const;

    // Prepare the statement once and reuse it on every run (for statements run many times).
    bool Prepared() const;
    void setPrepared(bool prepared);

    // Single-row read: opens, checks that exactly one row came, and stays open on it. Throws
    // EDatabaseError otherwise.
    void OpenSingleRow();

    struct Impl; // internal to the layer

protected:
    void openCursor() override;

private:
    std::unique_ptr<Impl> q;
};

} // namespace kv::db
