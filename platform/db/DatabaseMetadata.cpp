/*
 * Answers from the server's catalog which columns a table has and which FieldType a server type
 * becomes. Answers are kept in the connection's Impl until forgetSession clears them, so repeated
 * questions cost no round trip. The queries run directly on the current connection and do not
 * enter the statement log.
 */
#include "platform/db/Database.h"

#include "platform/db/DatabaseImpl.h"
#include "platform/db/PgHandles.h"

#include "platform/core/Money.h"

#include <libpq-fe.h>

namespace kv::db {

// The reference points into the cache or to the shared empty value, so it should not be held
// across another lookup or a change of session. A name that to_regclass cannot resolve gives no
// rows, and that empty answer is cached too.
const Database::TableColumns &Database::tableColumns(const QString &table)
{
    auto it = d->tableCache.constFind(table);
    if (it != d->tableCache.constEnd())
        return *it;
    TableColumns columns;
    pg_conn *conn = d->conn();
    if (!conn)
        return d->noColumns;
    const QByteArray name = table.toUtf8();
    const char *vals[] = {name.constData()};
    PgResultPtr res(PQexecParams(conn,
                                 "SELECT a.attrelid, a.attname, a.attnum FROM pg_attribute a"
                                 " WHERE a.attrelid = to_regclass($1) AND a.attnum > 0"
                                 " AND NOT a.attisdropped",
                                 1, nullptr, vals, nullptr, nullptr, 0));
    if (!res || PQresultStatus(res.get()) != PGRES_TUPLES_OK)
        return d->noColumns; // not known now: asked again next time
    // The table's oid comes with every row and is the same in each; it stays unset when there are
    // no rows.
    for (int r = 0; r < PQntuples(res.get()); ++r) {
        columns.oid = unsigned(QByteArray(PQgetvalue(res.get(), r, 0)).toUInt());
        columns.attnums.insert(QString::fromUtf8(PQgetvalue(res.get(), r, 1)),
                               QByteArray(PQgetvalue(res.get(), r, 2)).toInt());
    }
    return *d->tableCache.insert(table, columns);
}

// The built-in types are decided by their fixed OIDs without a query. The size is a length for
// text and a scale for numerics, and 0 where neither is declared.
FieldType Database::columnType(unsigned int typeOid, int typmod, int &size)
{
    size = 0;
    switch (typeOid) {
    case 16:
        return FieldType::Boolean;
    case 17:
        return FieldType::Blob;
    case 18:
    case 19:
    case 25:
        return FieldType::String;
    case 1042:
    case 1043:
        // The modifier holds the declared length plus 4: varchar(40) arrives as 44 and gives 40,
        // while an undeclared length arrives as -1 and gives 0.
        size = typmod > 4 ? typmod - 4 : 0;
        return FieldType::String;
    case 21:
        return FieldType::SmallInt;
    case 23:
    case 26:
        return FieldType::Integer;
    case 20:
        return FieldType::LargeInt;
    case 700:
    case 701:
        return FieldType::Float;
    case 1700: {
        if (typmod < 4)
            return FieldType::Currency;
        // Precision sits in the upper 16 bits and scale in the lower, after the same offset of 4.
        // For numeric(12,2) the modifier is 786438; less 4 it is 12 * 65536 + 2.
        const int precision = ((typmod - 4) >> 16) & 0xffff;
        const int scale = (typmod - 4) & 0xffff;
        size = scale;
        // Any whole number of up to 18 digits fits in 64 bits; a longer one might not.
        if (scale == 0)
            return precision <= 18 ? FieldType::LargeInt : FieldType::Currency;
        return scale <= kv::Money::Scale ? FieldType::Currency : FieldType::Float;
    }
    case 1082:
        return FieldType::Date;
    case 1114:
    case 1184:
        return FieldType::DateTime;
    default:
        break;
    }
    // Domains and extension types (orafce's varchar2 and date): ask the catalog once.
    auto it = d->typeCache.constFind(typeOid);
    if (it != d->typeCache.constEnd()) {
        size = it->second;
        return it->first;
    }
    FieldType type = FieldType::String;
    pg_conn *conn = d->conn();
    if (conn) {
        const QByteArray oid = QByteArray::number(typeOid);
        const char *vals[] = {oid.constData()};
        PgResultPtr res(PQexecParams(
            conn,
            "SELECT CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE 0 END, t.typname "
            "FROM pg_type t WHERE t.oid = $1",
            1, nullptr, vals, nullptr, nullptr, 0));
        if (res && PQresultStatus(res.get()) == PGRES_TUPLES_OK && PQntuples(res.get()) == 1) {
            const unsigned int base = unsigned(QByteArray(PQgetvalue(res.get(), 0, 0)).toUInt());
            const QByteArray name = PQgetvalue(res.get(), 0, 1);
            // A domain takes the type of its base. The call repeats for a domain over another
            // domain, one level at a time, until it reaches a type that is not one.
            if (base != 0 && base != typeOid)
                type = columnType(base, typmod, size);
            else if (name == "date")
                type = FieldType::DateTime; // orafce's date carries a time like Oracle's
            else if (name == "varchar2" || name == "nvarchar2")
                size = typmod > 4 ? typmod - 4 : 0;
        }
    }
    d->typeCache.insert(typeOid, {type, size});
    return type;
}

} // namespace kv::db
