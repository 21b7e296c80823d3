#pragma once

// The SQL-text routines on a query: replacement line by line and the switching of named
// optional blocks (see U_Funcoes_Texto.h for the text rules).

#include <QString>
#include <QStringList>

namespace kv::db {
class Query;
}

void SubstituiTextoSQL(kv::db::Query &query, const QString &procurado, const QString &substituto);
// The query must be closed (an open one raises and keeps its text); its parameters are rebuilt
// from the new text.
void AlternaBlocosSQL(kv::db::Query &query, const QStringList &blocos, bool liga);
