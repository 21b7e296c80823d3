#pragma once

#include <QString>

namespace kv::db {
class Database;
}

// The next value of a named sequence; any failure becomes "Sequence <name> não existe!".
qint64 ProximoValorSequenciaDDA(kv::db::Database &db, const QString &sequencia);
