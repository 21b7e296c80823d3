#pragma once

#include "contracts/logistics/ContractUnit.h"
#include "contracts/logistics/PortType.h"
#include "platform/soap/Invokable.h"

// The data-module server's invoice look-up: the port type ISDM (rpc style, in a urn:
// namespace), NFeStruct with plain, always-written members and no root-element class, and NFeStructArray.
namespace WS_MDE {

inline constexpr const char *kUnit = "WS_MDE";

KV_CONTRACT_CLASS(NFeStruct)
extern const contracts::SchemaType NFeStructArray;
class ISDM : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;
    static const contracts::PortType &portType();
};

contracts::ContractUnit &unit();

} // namespace WS_MDE
