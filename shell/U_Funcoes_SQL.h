#pragma once

// The SQL-text routines on a query: replacement line by line and the switching of named
// optional blocks (see U_Funcoes_Texto.h for the text rules).

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kv::db {
class Query;
}

void SubstituiTextoSQL(kv::db::Query &query, const QString &procurado, const QString &substituto);
// The query must be closed (an open one raises and keeps its text); its parameters are rebuilt
// from the new text.
void AlternaBlocosSQL(kv::db::Query &query, const QStringList &blocos, bool liga);

// The lines of an SQL text written in the program as UTF-8 literals, one per line.
QStringList LinhasSQL(std::initializer_list<const char *> texto);
