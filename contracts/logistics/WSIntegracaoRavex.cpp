#include "contracts/logistics/WSIntegracaoRavex.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace WSIntegracaoRavex {

constinit const kv::soap::InterfaceInfo SiviraFullWebServiceSoap::info{
    "SiviraFullWebServiceSoap",
    QUuid(0xE24CA0A5, 0x92F0, 0x51BF, 0x1A, 0xA6, 0x0E, 0x95, 0xE3, 0xA5, 0x5D, 0x99), kUnit};
constinit const kv::soap::InterfaceInfo SiviraFullWebServiceHttpGet::info{
    "SiviraFullWebServiceHttpGet",
    QUuid(0xB967EE7D, 0x5068, 0x8102, 0xA6, 0x88, 0xE8, 0x73, 0xE4, 0xCF, 0x59, 0xD9), kUnit};
constinit const kv::soap::InterfaceInfo SiviraFullWebServiceHttpPost::info{
    "SiviraFullWebServiceHttpPost",
    QUuid(0x6C49A10C, 0x1583, 0x6431, 0x6E, 0xDC, 0x3E, 0x77, 0x6C, 0xC2, 0x36, 0xE0), kUnit};

namespace {

// None of the three port types registers method or parameter information: every operation and
// parameter keeps the registry's defaults. Only the SOAP one is in document style with an
// action per operation; the HTTP ones register an empty template.
constexpr contracts::PortType kSoap{.intf = &SiviraFullWebServiceSoap::info,
                                    .ns = ns::Ravex,
                                    .encoding = "utf-8",
                                    .actionPath = "/%operationName%",
                                    .document = true};
constexpr contracts::PortType kHttpGet{
    .intf = &SiviraFullWebServiceHttpGet::info, .ns = ns::Ravex, .encoding = "utf-8"};
constexpr contracts::PortType kHttpPost{
    .intf = &SiviraFullWebServiceHttpPost::info, .ns = ns::Ravex, .encoding = "utf-8"};

void registerAll()
{
    for (const contracts::PortType *port : {&kSoap, &kHttpGet, &kHttpPost})
        contracts::registerPortType(kv::soap::InvRegistry(), *port);
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSIntegracaoRavex
