#include "contracts/logistics/WSIntegracaoSafeTrace.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace WSIntegracaoSafeTrace {

constinit const kv::soap::InterfaceInfo LeitorCarnesWS::info{
    "LeitorCarnesWS",
    QUuid(0xA48CE8A4, 0xA109, 0x2C0F, 0x7C, 0x19, 0x6F, 0x8A, 0x7C, 0xD7, 0x53, 0xCD), kUnit};

namespace {

void registerAll()
{
    contracts::PortType port;
    port.intf = &LeitorCarnesWS::info;
    port.ns = {contracts::NsPrefix::Safetrace, ""};
    port.encoding = "UTF-8"; // upper case, as the service gives it
    port.document = true;    // with an empty action template
    contracts::registerPortType(kv::soap::InvRegistry(), port);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSIntegracaoSafeTrace
