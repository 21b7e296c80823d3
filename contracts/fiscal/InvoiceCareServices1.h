#pragma once

#include "contracts/fiscal/PortType.h"
#include "contracts/logistics/ContractUnit.h"

// The NF-e data service's contract unit: the port type InvoiceCareServicesSoap and its two
// named string result types.
namespace InvoiceCareServices1 {

inline constexpr const char *kUnit = "InvoiceCareServices1";

contracts::ContractUnit &unit();

extern const contracts::PortType InvoiceCareServicesSoap;
extern const contracts::SchemaType ObterDadosNFeResult;
extern const contracts::SchemaType ObterListagemNFeResult;

} // namespace InvoiceCareServices1
