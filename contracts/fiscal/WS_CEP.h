#pragma once

#include "contracts/fiscal/PortType.h"
#include "contracts/logistics/ContractUnit.h"

// The data-module server's postal-code look-up: the port type ISDMCep (rpc style, in a urn:
// namespace), CepStruct with plain, always-written members and no root-element class, and CepStructArray.
namespace WS_CEP {

inline constexpr const char *kUnit = "WS_CEP";

KV_CONTRACT_CLASS(CepStruct)
extern const contracts::SchemaType CepStructArray;
extern const contracts::PortType ISDMCep;

contracts::ContractUnit &unit();

} // namespace WS_CEP
