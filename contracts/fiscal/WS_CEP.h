#pragma once

#include "contracts/logistics/ContractUnit.h"
#include "contracts/logistics/PortType.h"
#include "platform/soap/Invokable.h"

// The data-module server's postal-code look-up: the port type ISDMCep (rpc style, in a urn:
// namespace), CepStruct with plain, always-written members and no root-element class, and CepStructArray.
namespace WS_CEP {

inline constexpr const char *kUnit = "WS_CEP";

KV_CONTRACT_CLASS(CepStruct)
extern const contracts::SchemaType CepStructArray;
class ISDMCep : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;
    static const contracts::PortType &portType();
};

contracts::ContractUnit &unit();

} // namespace WS_CEP
