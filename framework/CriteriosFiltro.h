#pragma once

#include "framework/ExpressaoFiltro.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kv::db {
class Query;
class UpdateSQL;
class DataSet;
} // namespace kv::db

// The criteria rows of the "5" filter: CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2, kept in
// memory in a query over DUAL whose update statements are only comments.
void PreparaQueryCriterios(kv::db::Query &query, kv::db::UpdateSQL &update);
// Reopens the target (which empties it) and appends every row of the source, field by field.
void CopiaCriterios(kv::db::DataSet &origem, kv::db::Query &destino);

struct LinhaCriterio
{
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

// The operators of the criteria rows, in the order the operator list shows them.
QStringList OperadoresCriterio();

// A refused row (a field or operator that is not on the lists).
class ErroCriterio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
// A value that is not a date on a date field.
class ErroDataCriterio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A typed value that the number column it is compared with cannot take: the database reads it
// as the ERP reads a typed number (decimal comma, no group separators) and refused it.
class ErroNumeroCriterio : public ErroExpressaoFiltro
{
public:
    using ErroExpressaoFiltro::ErroExpressaoFiltro;
};

// The fields of a list and what each holds, as the filters compare them.
std::vector<CampoCriterio> CamposCriterio(const kv::db::DataSet &lista);

// Asks the database to read every value bound against a number column (ValorLigado::campoNumero)
// as it will when the list is filtered; throws ErroNumeroCriterio for the first that is no number.
void ConfereNumerosDigitados(const std::vector<ValorLigado> &valores);

// The lines after the WHERE marker: "WHERE " and one line per row, every value a bound
// parameter named prefixo + n (1, 2, ...).
struct CriteriosTraduzidos
{
    QStringList linhas;
    std::vector<ValorLigado> valores;
};
CriteriosTraduzidos TraduzCriterios(const std::vector<LinhaCriterio> &linhas,
                                    const std::vector<CampoCriterio> &campos,
                                    const QString &prefixo = QStringLiteral("KV_CRITERIO_"));
