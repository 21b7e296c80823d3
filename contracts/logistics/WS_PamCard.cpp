#include "contracts/logistics/WS_PamCard.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

using namespace contracts::flags;

namespace WS_PamCard {

constinit const kv::soap::InterfaceInfo WSTransacional::info{
    "WSTransacional",
    QUuid(0xA6A849BF, 0x5D18, 0xB19D, 0x67, 0x4A, 0x39, 0xB2, 0x61, 0xFB, 0x95, 0x39), kUnit};

namespace {
constexpr contracts::Member requestTO_members[] = {
    {"context", &contracts::xs::String, Opt | Unqualified},
    {"fields", &responseTO, Opt | Unbounded | Nil | Unqualified, "fields"}};
}
constinit const contracts::SchemaType requestTO::type
    = contracts::complexType<requestTO>("requestTO", kUnit, ns::Pamcard, requestTO_members);

namespace {
constexpr contracts::Member fieldTO_members[] = {
    {"key", &contracts::xs::String, Opt | Unqualified},
    {"value", &contracts::xs::String, Opt | Unqualified}};
}
constinit const contracts::SchemaType fieldTO::type
    = contracts::complexType<fieldTO>("fieldTO", kUnit, ns::Pamcard, fieldTO_members);

constinit const contracts::SchemaType responseTO
    = contracts::arrayType("responseTO", kUnit, ns::Pamcard, fieldTO::type);

std::span<const contracts::Registration> typeRegistrations()
{
    static const contracts::Registration steps[] = {
        contracts::info(responseTO),
        contracts::typeOnly<requestTO>(),
        contracts::typeOnly<fieldTO>(),
    };
    return steps;
}

namespace {

using contracts::methodInfo;
using contracts::paramInfo;

constexpr contracts::OperationInfo kOperations[] = {
    methodInfo("execute", "return", Opt | Unqualified),
    paramInfo("execute", "arg0", requestTO::type, Unqualified),
    paramInfo("execute", "return", responseTO, Unqualified, "fields"),
};

void registerAll()
{
    contracts::PortType port;
    port.intf = &WSTransacional::info;
    port.ns = ns::Pamcard;
    port.encoding = ""; // the service gives none
    port.document = true; // with an empty action template
    port.operations = kOperations;
    contracts::registerPortType(kv::soap::InvRegistry(), port);
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WS_PamCard
