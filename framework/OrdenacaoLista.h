#pragma once

// Title-click orderings of the list and record bases, on top of the marker lines of
// ClausulaSQL.h.

#include <QString>

namespace kv::db {
class Strings;
}

// The "2" list's ordering, ascending then descending: cuts the text before the ORDER BY marker
// (or wraps the whole text as a sub-select when it has none) and appends the marker and the
// ORDER BY line with the direction and its comment. Returns the quoted column name.
QString OrdenacaoAlternada(kv::db::Strings &sql, const QString &coluna);

// The "5" bases' ordering: drops the last ORDER BY marker and what follows, appends the WHERE
// marker when the text holds none anywhere, then the ORDER BY marker and the ORDER BY line
// (with " " + direcao when direcao is not empty).
void OrdenacaoComMarcadores(kv::db::Strings &sql, const QString &coluna, const QString &direcao = {});
