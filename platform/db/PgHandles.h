#pragma once

#include <memory>

struct pg_conn;
struct pg_result;

namespace kv::db {

// Owners of libpq handles, so every handle is freed by the one who created it.
struct PgResultDeleter
{
    void operator()(pg_result *result) const noexcept;
};
using PgResultPtr = std::unique_ptr<pg_result, PgResultDeleter>;

struct PgConnDeleter
{
    void operator()(pg_conn *conn) const noexcept;
};
using PgConnPtr = std::unique_ptr<pg_conn, PgConnDeleter>;

} // namespace kv::db
