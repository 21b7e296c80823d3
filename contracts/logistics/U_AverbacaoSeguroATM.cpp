/*
 * Ties the insurance interface to its identity and wire settings. registerAll passes kPortType,
 * which points at ATMWebSvrPortType::info, to the invocation registry; unit() exposes the object
 * that holds this callback. The type registry is not touched.
 */
#include "contracts/logistics/U_AverbacaoSeguroATM.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace U_AverbacaoSeguroATM {

// With constinit the initializer must be constant, so info is complete before any startup
// constructor runs.
constinit const kv::soap::InterfaceInfo ATMWebSvrPortType::info{
    "ATMWebSvrPortType",
    QUuid(0x7B838219, 0x78E4, 0xEEC2, 0x9C, 0xDB, 0xE5, 0x8C, 0x0C, 0xBE, 0x84, 0x35), kUnit};

namespace {

// No invoke option: rpc style with SOAP encoding.
constexpr contracts::PortType kPortType{.intf = &ATMWebSvrPortType::info,
                                        .ns = {contracts::NsPrefix::None, "urn:ATMWebSvr"},
                                        .encoding = "ISO-8859-1",
                                        .actionPath = "#%operationName%"};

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

} // namespace U_AverbacaoSeguroATM
