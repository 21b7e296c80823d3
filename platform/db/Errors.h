#pragma once

#include "platform/core/Errors.h"

#include <QString>

namespace kv::db {

// A failure of the database or of the dataset layer. Server failures carry the server's
// message, the SQLSTATE and the SQL text sent; layer failures (a missing field, a dataset
// in the wrong state) have an empty SQLSTATE.
class EDatabaseError : public kv::Error
{
public:
    explicit EDatabaseError(const QString &message, const QString &sqlState = QString(),
                            const QString &sql = QString())
        : kv::Error(message)
        , m_sqlState(sqlState)
        , m_sql(sql)
    {
    }
    const QString &sqlState() const noexcept { return m_sqlState; }
    const QString &sql() const noexcept { return m_sql; }

private:
    QString m_sqlState;
    QString m_sql;
};

} // namespace kv::db
