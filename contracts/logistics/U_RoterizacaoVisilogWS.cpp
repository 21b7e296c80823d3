/*
 * Describes the route-planning port type for the invocation registry. The callback held by theUnit
 * hands over kPortType, whose intf pointer leads to the name, identifier and unit in info; no
 * schema types are registered.
 */
#include "contracts/logistics/U_RoterizacaoVisilogWS.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace U_RoterizacaoVisilogWS {

// Constant-initialized, so code that runs during startup can already read it through kPortType.
constinit const kv::soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap::info{
    "VisiLog_Rotas_PRO_WSSoap",
    QUuid(0x9077118E, 0x58D1, 0x808B, 0x06, 0x17, 0x66, 0xBC, 0xB2, 0x29, 0xFB, 0xDB), kUnit};

namespace {

// The operation name follows the namespace directly, with no port-type name between.
constexpr contracts::PortType kPortType{.intf = &VisiLog_Rotas_PRO_WSSoap::info,
                                        .ns = {contracts::NsPrefix::Tns, ""},
                                        .encoding = "utf-8",
                                        .actionPath = "%operationName%",
                                        .document = true};

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), kPortType);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace U_RoterizacaoVisilogWS
