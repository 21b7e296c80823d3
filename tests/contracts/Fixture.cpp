/*
 * Builds the constant schema descriptions of a few small test types: an enumeration, four classes,
 * one of them derived, and four arrays. Each class has a member table that points at the members'
 * SchemaType objects, and complexType ties the table to the class's static type. Some entries
 * point at arrays defined further down, which works because the header has declared them and just
 * their addresses are needed.
 */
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
// constinit makes the compiler refuse run-time initialisation, so these descriptions are ready
// before static constructors in other files run.
constinit const contracts::SchemaType Color = contracts::enumeration("Color", kUnit, kNs,
                                                                     Color_values);

namespace {
constexpr contracts::Member Leaf_members[] = {
    {"Name", &String, OptNil},
    {"Count", &Int, Opt},
    {"Plain", &String, 0}};
}
constinit const contracts::SchemaType Leaf::type
    = contracts::complexType<Leaf>("Leaf", kUnit, kNs, Leaf_members);

// The single object comes before the array on purpose: the array still goes first.
namespace {
constexpr contracts::Member Holder_members[] = {
    {"Single", &Leaf::type, OptNil},
    {"Amount", &Decimal, Opt},
    {"Items", &ArrayOfLeaf, OptNil, "Leaf"},
    {"Texts", &ArrayOfText, OptNil, "string"},
    {"Colors", &ArrayOfColor, Opt},
    {"Color", &Color, Opt},
    {"Flag", &Boolean, Opt},
    {"Small", &UnsignedByte, Opt},
    {"Any", &AnyType, OptNil},
    {"When", &DateTime, Opt}};
}
constinit const contracts::SchemaType Holder::type
    = contracts::complexType<Holder>("Holder", kUnit, kNs, Holder_members);

namespace {
constexpr contracts::Member Special_members[] = {
    {"Extra", &Leaf::type, OptNil}};
}
// The table has Special's own member alone; Holder's ten come through the parent pointer.
constinit const contracts::SchemaType Special::type
    = contracts::complexType<Special>("Fixture.Special", kUnit, kNs, Special_members, &Holder::type);

namespace {
// Node refers to itself, directly and through ArrayOfNode, so code that follows member types needs
// a guard against endless loops.
constexpr contracts::Member Node_members[] = {
    {"Next", &Node::type, OptNil},
    {"Children", &ArrayOfNode, OptNil, "Node"}};
}
constinit const contracts::SchemaType Node::type
    = contracts::complexType<Node>("Node", kUnit, kNs, Node_members);

constinit const contracts::SchemaType ArrayOfLeaf = contracts::arrayType("ArrayOfLeaf", kUnit,
                                                                         kNs, Leaf::type);
constinit const contracts::SchemaType ArrayOfNode = contracts::arrayType("ArrayOfNode", kUnit,
                                                                         kNs, Node::type);
constinit const contracts::SchemaType ArrayOfText
    = contracts::arrayType("ArrayOfText", kUnit, kNs, contracts::xs::String);
constinit const contracts::SchemaType ArrayOfColor = contracts::arrayType("ArrayOfColor", kUnit,
                                                                          kNs, Color);

} // namespace fixture
