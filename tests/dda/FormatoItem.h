#pragma once

#include "dda/RegistrosDDA.h"

#include <QString>

#include <ostream>

// A document as one line, so a failed comparison shows every column.
QString descreve(const ItemDDA &item);
QString descreve(const CabecalhoDDA &cabecalho);
QString valorTexto(const std::optional<kv::Money> &valor);

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
