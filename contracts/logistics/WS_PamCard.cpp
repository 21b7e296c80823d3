/*
 * Describes a service whose single operation sends a requestTO and receives a list of key and
 * value fields. The array type responseTO serves both as the request's fields member and as the
 * result, so a change to it affects both directions. Constant tables link these types by address,
 * and registerAll hands over the port type before the types.
 */
#include "contracts/logistics/WS_PamCard.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

using namespace contracts::flags;

namespace WS_PamCard {

constinit const kv::soap::InterfaceInfo WSTransacional::info{
    "WSTransacional",
    QUuid(0xA6A849BF, 0x5D18, 0xB19D, 0x67, 0x4A, 0x39, 0xB2, 0x61, 0xFB, 0x95, 0x39), kUnit};

namespace {
// Needs only the address of responseTO, which is defined further down. The flags add up to 1 + 2 +
// 4 + 8 = 15; with Unbounded the items are written inline, so two items become two sibling
// "fields" elements without a wrapper.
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

// An array despite its record-like name; its items are fieldTO objects.
constinit const contracts::SchemaType responseTO
    = contracts::arrayType("responseTO", kUnit, ns::Pamcard, fieldTO::type);

std::span<const contracts::Registration> typeRegistrations()
{
    // Static because the function returns a span, which does not own the elements; a local array
    // would be gone after the return.
    static const contracts::Registration steps[] = {
        contracts::info(responseTO),
        contracts::typeOnly<requestTO>(),
        contracts::typeOnly<fieldTO>(),
    };
    return steps;
}

namespace {

constexpr contracts::Parameter execute_params[] = {{"arg0", &requestTO::type, Unqualified}};

// The one operation returns "return", a bare list of fields; every element is unqualified.
constexpr contracts::Operation kOperations[] = {
    {"execute", execute_params, &responseTO, "return", "fields"},
};

// No encoding and an empty action template, in document style.
constexpr contracts::PortType kPortType{.intf = &WSTransacional::info,
                                        .ns = ns::Pamcard,
                                        .document = true,
                                        .resultFlags = Opt | Unqualified,
                                        .returnElementFlags = Unqualified,
                                        .operations = kOperations};

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), kPortType);
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WS_PamCard
