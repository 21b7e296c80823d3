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

// A save that found the row it writes changed or deleted by another session since the row was
// read: the statement touched nothing, and the save as a whole is to be rolled back. The message
// is the one the user reads once the window shows what is stored again.
class ERecordChanged : public EDatabaseError
{
public:
    explicit ERecordChanged(const QString &sql = QString())
        : EDatabaseError(message(), QString(), sql)
    {
    }
    static QString message()
    {
        return QStringLiteral("O registro foi alterado por outro usuário. "
                              "Os dados gravados foram recarregados.");
    }
};

// The connection to the server was lost (the server went away or ended the session). The
// message is the user's, in Portuguese; the driver's own text is kept as the technical one.
class EConexaoPerdida : public EDatabaseError
{
public:
    EConexaoPerdida(const QString &message, const QString &tecnica, const QString &sql = QString())
        : EDatabaseError(message, QStringLiteral("08006"), sql)
        , m_tecnica(tecnica)
    {
    }
    const QString &tecnica() const noexcept { return m_tecnica; }

private:
    QString m_tecnica;
};

} // namespace kv::db
