/*
 * Builds the SOAP description of a postal-code look-up and hands it to the runtime's registries.
 * Constant tables describe the record, its array and the port; registerAll passes them on through
 * registerLookup, and unit() gives out the ContractUnit that holds this callback.
 */
#include "contracts/fiscal/WS_CEP.h"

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

namespace WS_CEP {

namespace {

constexpr contracts::Namespace kActionWebService{contracts::NsPrefix::None, "urn:ActionWebService"};

// All six fields are strings, so a code such as 01001000 keeps the leading zero that an integer
// would drop.
constexpr contracts::Member CepStruct_members[] = {
    {"cod_munic", &String, 0},
    {"cep", &String, 0},
    {"endereco", &String, 0},
    {"uf", &String, 0},
    {"nome_munic", &String, 0},
    {"bairro", &String, 0}};

void registerAll()
{
    registerLookup(ISDMCep::portType(), CepStruct::type, CepStructArray);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

constinit const contracts::SchemaType CepStruct::type
    = contracts::complexType<CepStruct>("CepStruct", kUnit, kActionWebService, CepStruct_members);
// Constant initialization sets this up before any dynamic initializer runs, whichever source file
// that initializer is in.
constinit const contracts::SchemaType CepStructArray
    = contracts::arrayType("CepStructArray", kUnit, kActionWebService, CepStruct::type);

constinit const kv::soap::InterfaceInfo ISDMCep::info{"ISDMCep", QUuid(0xFBC15975, 0x7967, 0xBAC4, 0x30, 0x87, 0x4A, 0xD4, 0x30, 0x87, 0xF3, 0x4B), kUnit};

const contracts::PortType &ISDMCep::portType()
{
    // The port's namespace is not the one of the struct and array, which use urn:ActionWebService.
    static constexpr contracts::PortType port{&info, contracts::Namespace{contracts::NsPrefix::None, "urn:U_SDM-ISDMCep"}, "utf-8", "#%operationName%", false, 0, 0, {}};
    return port;
}

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WS_CEP
