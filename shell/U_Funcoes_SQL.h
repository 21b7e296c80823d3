#pragma once

// The SQL-text routines on a query: replacement line by line and the switching of named
// optional blocks (see U_Funcoes_Texto.h for the text rules).

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kv::db {
class Field;
class Query;
}

void SubstituiTextoSQL(kv::db::Query &query, const QString &procurado, const QString &substituto);
// The query must be closed (an open one raises and keeps its text); its parameters are rebuilt
// from the new text.
void AlternaBlocosSQL(kv::db::Query &query, const QStringList &blocos, bool liga);

// The lines of an SQL text written in the program as UTF-8 literals, one per line.
QStringList LinhasSQL(std::initializer_list<const char *> texto);

// SQL forms that answer on the stand-in database as they do on the ERP's Oracle database, each
// built from SQL expressions. Concatenation needs none: concat(...) skips a NULL part as
// Oracle's || does, and amounts kept as text are read with kalvo.numero_texto(...).

// The smaller (greater) of two values, NULL when either is NULL, as Oracle's LEAST (GREATEST).
QString SqlMenor(const QString &a, const QString &b);
QString SqlMaior(const QString &a, const QString &b);
// Whole days from `de` to `ate` (an integer), whatever time of day either date holds.
QString SqlDiasEntre(const QString &de, const QString &ate);
// The server's day, Oracle's TRUNC(SYSDATE), as a date without time of day.
QString SqlDiaServidor();

// A column that a search compares with what the user typed, as Oracle compares them: a number
// column reads a typed "812,37" as a number (kalvo.numero_texto) and, searched as text, shows its
// number as Oracle writes it, with the decimal comma (kalvo.texto_numero). `campo` is the column's
// field in the searched query (null when unknown: the column is then taken as it is).
QString SqlColunaComoTexto(const QString &coluna, const kv::db::Field *campo);
QString SqlValorDigitado(const QString &parametro, const kv::db::Field *campo);
// The same, for a builder that knows from elsewhere whether the column holds numbers.
QString SqlColunaComoTexto(const QString &coluna, bool numero);
QString SqlValorDigitado(const QString &parametro, bool numero);
// Whether a field of a query holds numbers (false for none), as the two above decide it.
bool CampoNumerico(const kv::db::Field *campo);
