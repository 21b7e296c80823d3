#pragma once

#include <QDate>
#include <QString>

namespace kv::text {

// Month names in Portuguese, lower case ("janeiro" ... "dezembro"), kept here rather than taken
// from a locale, whether the workstation's or the database's. Empty outside 1 to 12.
QString NomeMes(int mes);

// "05 de dezembro de 2026" (the day in two digits); empty
// for an invalid date.
QString DataPorExtenso(const QDate &data);

// A SQL expression giving the Portuguese month name of a date expression, spelled from the
// names above so that the database's language settings never reach a printed date.
QString SqlNomeMes(const QString &expressaoData);
// The same as a SQL expression over a date expression; null when the date is null.
QString SqlDataPorExtenso(const QString &expressaoData);

} // namespace kv::text
