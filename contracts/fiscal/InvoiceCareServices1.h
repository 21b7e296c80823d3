#pragma once

#include "contracts/logistics/ContractUnit.h"
#include "contracts/logistics/PortType.h"
#include "platform/soap/Invokable.h"

// The NF-e data service's contract unit: the port type InvoiceCareServicesSoap and its two
// named string result types.
namespace InvoiceCareServices1 {

inline constexpr const char *kUnit = "InvoiceCareServices1";

contracts::ContractUnit &unit();

class InvoiceCareServicesSoap : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;
    static const contracts::PortType &portType();
};
extern const contracts::SchemaType ObterDadosNFeResult;
extern const contracts::SchemaType ObterListagemNFeResult;

} // namespace InvoiceCareServices1
