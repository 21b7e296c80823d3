#pragma once

// The marker lines of look-up and list SQL: a text prepared for searching and ordering ends
// with "/* Clausula WHERE */" and "/* Clausula ORDER BY */"; the search predicate sits between
// them and the ordering after the second. Everything above the WHERE marker is the caller's.

#include <QString>

namespace kv::db {
class Strings;
}

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The last line that holds the marker text, or -1.
int UltimaLinhaCom(const kv::db::Strings &sql, const QString &marcador);

// A column name as an SQL identifier in double quotes (inner quotes doubled). An upper-case
// name stands for the server's unquoted, lower-case one.
QString NomeEntreAspas(const QString &nome);

// Drops the ordering (the last ORDER BY marker and every line after it) and appends the marker
// and "ORDER BY" on the column. Without an ORDER BY marker and with semWhereAcrescenta, the
// WHERE marker is appended first, so that the text is ready for a later search.
void TrocaOrdenacao(kv::db::Strings &sql, const QString &coluna, bool semMarcadorAcrescentaWhere);

// Replaces the lines from the WHERE marker up to the ORDER BY marker by the marker and the
// predicate line (none when empty). Throws kv::Error when the text lacks the markers.
void TrocaPredicado(kv::db::Strings &sql, const QString &linhaWhere);

// Upper and lower case of the letters a to z only; accented letters stay as typed.
QString MaiusculasAZ(const QString &texto);
QString MinusculasAZ(const QString &texto);
