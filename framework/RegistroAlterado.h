#pragma once

#include "platform/core/Errors.h"

#include <functional>

namespace kv::db {
class Database;
}

// The silent end of a save that another session got ahead of: the window already shows what is
// stored again and the user has read why. A silent abort like any other, for whoever wants to
// go on after it (a window opening to be looked at).
class ERegistroRecarregado : public kv::EAbort
{
};

// Ends a save that failed with kv::db::ERecordChanged, from the catch of its transaction's
// owner, after the rollback: `recarrega` puts the window on what is stored, the user reads the
// one message, and ERegistroRecarregado ends the action. While a caller's transaction is still
// open the error only goes on: that caller rolls back first and ends the save.
[[noreturn]] void RegistroAlterado(kv::db::Database &db, const std::function<void()> &recarrega);
