#pragma once

#include "contracts/fiscal/PortType.h"
#include "contracts/logistics/ContractUnit.h"

// The data-module server's invoice look-up: the port type ISDM (rpc style, in a urn:
// namespace), NFeStruct with plain, always-written members and no root-element class, and NFeStructArray.
namespace WS_MDE {

inline constexpr const char *kUnit = "WS_MDE";

KV_CONTRACT_CLASS(NFeStruct)
extern const contracts::SchemaType NFeStructArray;
extern const contracts::PortType ISDM;

contracts::ContractUnit &unit();

} // namespace WS_MDE
