#include "contracts/logistics/WSIntegracaoSafeTrace.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace WSIntegracaoSafeTrace {

constinit const kv::soap::InterfaceInfo LeitorCarnesWS::info{
    "LeitorCarnesWS",
    QUuid(0xA48CE8A4, 0xA109, 0x2C0F, 0x7C, 0x19, 0x6F, 0x8A, 0x7C, 0xD7, 0x53, 0xCD), kUnit};

namespace {

// The encoding in upper case, as the service gives it; document style with an empty action
// template.
constexpr contracts::PortType kPortType{.intf = &LeitorCarnesWS::info,
                                        .ns = {contracts::NsPrefix::Safetrace, ""},
                                        .encoding = "UTF-8",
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

} // namespace WSIntegracaoSafeTrace
