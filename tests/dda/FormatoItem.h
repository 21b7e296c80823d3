#pragma once

#include "dda/RegistrosDDA.h"

#include "platform/ui/testing/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <utility>

// A document as one line, so a failed comparison shows every column.
QString descreve(const ItemDDA &item);
QString descreve(const CabecalhoDDA &cabecalho);
QString valorTexto(const std::optional<kv::Money> &valor);

// The matching fields of every document as each reading gives them: first with proximaChave,
// then, from the start again, with proximoDocumento. The two lists must be equal.
std::pair<QStringList, QStringList> chavesDasDuasLeituras(LeitorDDA &leitor);
