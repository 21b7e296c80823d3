#include "tests/contracts/Fixture.h"

using namespace contracts::flags;
using contracts::xs::AnyType;
using contracts::xs::Boolean;
using contracts::xs::DateTime;
using contracts::xs::Decimal;
using contracts::xs::Int;
using contracts::xs::String;
using contracts::xs::UnsignedByte;

namespace fixture {

namespace {
constexpr const char *Color_values[] = {"Vermelho", "Poupança", "Azul"};
}
constinit const contracts::SchemaType Color = contracts::enumeration("Color", kUnit, kNs,
                                                                     Color_values);

KV_COMPLEX_TYPE(Leaf, "Leaf", kUnit, kNs,
    {"Name", &String, OptNil},
    {"Count", &Int, Opt},
    {"Plain", &String, 0})

// The single object comes before the array on purpose: the array still goes first.
KV_COMPLEX_TYPE(Holder, "Holder", kUnit, kNs,
    {"Single", &Leaf::type, OptNil},
    {"Amount", &Decimal, Opt},
    {"Items", &ArrayOfLeaf, OptNil, "Leaf"},
    {"Texts", &ArrayOfText, OptNil, "string"},
    {"Colors", &ArrayOfColor, Opt},
    {"Color", &Color, Opt},
    {"Flag", &Boolean, Opt},
    {"Small", &UnsignedByte, Opt},
    {"Any", &AnyType, OptNil},
    {"When", &DateTime, Opt})

KV_DERIVED_COMPLEX_TYPE(Special, Holder, "Fixture.Special", kUnit, kNs,
    {"Extra", &Leaf::type, OptNil})

KV_COMPLEX_TYPE(Node, "Node", kUnit, kNs,
    {"Next", &Node::type, OptNil},
    {"Children", &ArrayOfNode, OptNil, "Node"})

constinit const contracts::SchemaType ArrayOfLeaf = contracts::arrayType("ArrayOfLeaf", kUnit,
                                                                         kNs, Leaf::type);
constinit const contracts::SchemaType ArrayOfNode = contracts::arrayType("ArrayOfNode", kUnit,
                                                                         kNs, Node::type);
constinit const contracts::SchemaType ArrayOfText
    = contracts::arrayType("ArrayOfText", kUnit, kNs, contracts::xs::String);
constinit const contracts::SchemaType ArrayOfColor = contracts::arrayType("ArrayOfColor", kUnit,
                                                                          kNs, Color);

} // namespace fixture
