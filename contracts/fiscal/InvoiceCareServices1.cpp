#include "contracts/fiscal/InvoiceCareServices1.h"

#include "platform/soap/Runtime.h"

namespace InvoiceCareServices1 {

namespace {

constexpr contracts::Namespace kTns{contracts::NsPrefix::Tns, ""};

// A string type of its own name: registered by its description, not as the plain string.
constexpr contracts::SchemaType namedString(const char *name)
{
    contracts::SchemaType t;
    t.kind = kv::soap::TypeKind::Simple;
    t.name = name;
    t.unitName = kUnit;
    t.ns = kTns;
    t.valueKind = contracts::ValueKind::String;
    return t;
}

// The service takes its user name and password as ordinary parameters of each call; the module
// holds neither. Nothing registers operation or parameter information for this port type, so
// the operations are not listed.
void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), InvoiceCareServicesSoap::portType());
    contracts::registerTypeInfo(kv::soap::RemClassRegistry(), ObterDadosNFeResult);
    contracts::registerTypeInfo(kv::soap::RemClassRegistry(), ObterListagemNFeResult);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

constinit const contracts::SchemaType ObterDadosNFeResult = namedString("ObterDadosNFeResult");
constinit const contracts::SchemaType ObterListagemNFeResult = namedString("ObterListagemNFeResult");

// The action is the namespace followed directly by the operation: no port-type segment.
constinit const kv::soap::InterfaceInfo InvoiceCareServicesSoap::info{"InvoiceCareServicesSoap", QUuid(0xFD8528D2, 0x28B5, 0x6B58, 0xDB, 0x7B, 0x2B, 0x48, 0x0F, 0x85, 0x64, 0x75), kUnit};

const contracts::PortType &InvoiceCareServicesSoap::portType()
{
    static constexpr contracts::PortType port{&info, kTns, "utf-8", "%operationName%", true, 0, 0, {}};
    return port;
}

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace InvoiceCareServices1
