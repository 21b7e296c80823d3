/*
 * Describes an invoice look-up to the SOAP runtime. The port, the invoice record and its array are
 * compile-time constants; registerAll passes them to registerLookup, which puts the port in the
 * invocation registry and both types in the class registry. Callers reach the unit through unit().
 */
#include "contracts/fiscal/WS_MDE.h"

#include "platform/soap/Runtime.h"

using contracts::xs::Int;
using contracts::xs::String;

namespace {

// The port type registers no operation or parameter information: only the interface and its
// default SOAP action, "<namespace>#<operation>".
void registerLookup(const contracts::PortType &port, const contracts::SchemaType &structType,
                    const contracts::SchemaType &arrayType)
{
    contracts::registerPortType(kv::soap::InvRegistry(), port);
    contracts::registerComplexType(kv::soap::RemClassRegistry(), structType);
    contracts::registerTypeInfo(kv::soap::RemClassRegistry(), arrayType);
}

} // namespace

namespace WS_MDE {

namespace {

constexpr contracts::Namespace kUSdm{contracts::NsPrefix::None, "urn:U_SDM"};

// Only nnf, codnf and eventos are integers. The three dt fields are strings, so their type does
// not enforce a date format.
constexpr contracts::Member NFeStruct_members[] = {
    {"chave", &String, 0},
    {"situacao", &String, 0},
    {"serie", &String, 0},
    {"dtautorizacao", &String, 0},
    {"dtemissao", &String, 0},
    {"dtcancelamento", &String, 0},
    {"docdestinatario", &String, 0},
    {"nomedestinatario", &String, 0},
    {"cnpj", &String, 0},
    {"nnf", &Int, 0},
    {"codnf", &Int, 0},
    {"xmldestinatario", &String, 0},
    {"eventos", &Int, 0},
    {"email", &String, 0}};

void registerAll()
{
    registerLookup(ISDM::portType(), NFeStruct::type, NFeStructArray);
}

// Only the address of registerAll is handed over here; this statement does not itself call it.
contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

constinit const contracts::SchemaType NFeStruct::type
    = contracts::complexType<NFeStruct>("NFeStruct", kUnit, kUSdm, NFeStruct_members);
constinit const contracts::SchemaType NFeStructArray
    = contracts::arrayType("NFeStructArray", kUnit, kUSdm, NFeStruct::type);

constinit const kv::soap::InterfaceInfo ISDM::info{"ISDM", QUuid(0x6607CE3B, 0xB9F4, 0x6F4A, 0x23, 0xF9, 0xA2, 0xB5, 0xF0, 0x1A, 0xC1, 0x81), kUnit};

const contracts::PortType &ISDM::portType()
{
    // A static constexpr local lasts for the whole program, so the reference returned below stays
    // valid after the call.
    static constexpr contracts::PortType port{&info, contracts::Namespace{contracts::NsPrefix::None, "urn:U_SDM-ISDM"}, "utf-8", "#%operationName%", false, 0, 0, {}};
    return port;
}

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WS_MDE
