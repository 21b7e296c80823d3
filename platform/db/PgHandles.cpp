/*
 * Frees libpq results and connections when their owning smart pointers are destroyed or reset.
 */
#include "platform/db/PgHandles.h"

#include <libpq-fe.h>

namespace kv::db {

void PgResultDeleter::operator()(pg_result *result) const noexcept
{
    PQclear(result);
}

void PgConnDeleter::operator()(pg_conn *conn) const noexcept
{
    PQfinish(conn);
}

} // namespace kv::db
