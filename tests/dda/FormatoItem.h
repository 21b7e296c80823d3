#pragma once

#include "dda/RegistrosDDA.h"

#include "platform/ui/testing/QtPrinters.h"

#include <QString>

// A document as one line, so a failed comparison shows every column.
QString descreve(const ItemDDA &item);
QString descreve(const CabecalhoDDA &cabecalho);
QString valorTexto(const std::optional<kv::Money> &valor);
