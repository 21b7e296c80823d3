/*
 * Checks how TRemotableTypeRegistry maps types to XML names and back, and how it finds the
 * external names of properties. Entries are kept in the order of registration, and look-ups by
 * name or for property names depend on that order. An entry has an internal name and may have an
 * external one, and the look-ups differ in which of them they use. Look-ups are expected to return
 * the address of the registered TypeInfo, so the constants here are compared by identity.
 */
#include "platform/soap/RemotableRegistry.h"

#include <gtest/gtest.h>

using kv::soap::TRemotableTypeRegistry;
using kv::soap::TypeInfo;
using kv::soap::TypeKind;

namespace {

// A small family of types: Base, Child derived from Base, Grandchild from Child, and an array.
const TypeInfo Base{TypeKind::Class, "TBase", "U_Fixture", nullptr, nullptr};
// The pointer to the parent is the only link between these types; property look-ups climb from
// Grandchild to Child to Base along it.
const TypeInfo Child{TypeKind::Class, "TChild", "U_Fixture", &Base, nullptr};
const TypeInfo Grandchild{TypeKind::Class, "TGrandchild", "U_Fixture", &Child, nullptr};
const TypeInfo Other{TypeKind::Class, "TOther", "U_Fixture", nullptr, nullptr};
const TypeInfo Array{TypeKind::Array, "ArrayOfBase", "U_Fixture", nullptr, nullptr};

const QString NS = QStringLiteral("http://example.org/ns");

// Type and internal name together identify an entry. Five calls leave three entries, and the
// repeats change neither the namespace nor the external name of the first.
TEST(RemotableRegistry, RepeatedRegistrationOfTheSameTypeAndNameIsIgnored)
{
    TRemotableTypeRegistry r;
    r.RegisterXSClass(Base, NS, "TBase", "Base");
    r.RegisterXSClass(Base, "http://other", "TBase", "Changed");
    r.RegisterXSInfo(Array, NS, "ArrayOfBase", "");
    r.RegisterXSInfo(Array, NS, "ArrayOfBase", "Changed");
    // Under another internal name the same type is a further entry.
    r.RegisterXSClass(Base, NS, "TBase2", "Base");

    const auto entries = r.entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].namespaceUri, NS);
    EXPECT_EQ(entries[0].externalName, "Base");
    EXPECT_EQ(entries[1].externalName, "");
    EXPECT_EQ(entries[2].name, "TBase2");
}

TEST(RemotableRegistry, EmptyNamesFallBackToTheClassAndItsUnit)
{
    TRemotableTypeRegistry r;
    r.RegisterXSClass(Base, "", "", "");
    const auto entries = r.entries();
    ASSERT_EQ(entries.size(), 1);
    // An empty namespace becomes "urn:" and the unit, and an empty name becomes the class name.
    EXPECT_EQ(entries[0].namespaceUri, "urn:U_Fixture");
    EXPECT_EQ(entries[0].name, "TBase");
    EXPECT_FALSE(entries[0].isScalar);
    EXPECT_EQ(entries[0].multiRef, kv::soap::MultiRefOption::ocDefault);
}

TEST(RemotableRegistry, NameLookUpAnswersTheFirstEntryAndClassLookUpEachOwn)
{
    TRemotableTypeRegistry r;
    r.RegisterXSClass(Base, NS, "TBase", "Thing");
    r.RegisterXSClass(Other, NS, "Thing", "");
    r.RegisterXSInfo(Array, NS, "Thing", "");

    // All three entries answer to "Thing", Base by its external name and the others by their
    // internal one; Base wins because it was registered first.
    EXPECT_EQ(r.URIToClass(NS, "Thing"), &Base);
    EXPECT_EQ(r.URIToClass("http://other", "Thing"), nullptr);
    EXPECT_EQ(r.ClassToURI(Other), std::make_pair(NS, QStringLiteral("Thing")));
    EXPECT_EQ(r.ClassToURI(Base), std::make_pair(NS, QStringLiteral("Thing")));
    // Base is registered, but a derived class does not inherit its entry here, unlike in the
    // property look-up.
    EXPECT_FALSE(r.ClassToURI(Child).has_value());
    // By internal name only: Base is registered as "TBase".
    EXPECT_EQ(r.URIToInfo(NS, "Thing"), &Other);
    EXPECT_EQ(r.URIToInfo(NS, "TBase"), &Base);
    // Names are compared exactly.
    EXPECT_EQ(r.URIToClass(NS, "thing"), nullptr);
}

// The array is registered and found as type information, but the class look-up answers null
// because its kind is not Class.
TEST(RemotableRegistry, ArraysAnswerNoClass)
{
    TRemotableTypeRegistry r;
    r.RegisterXSInfo(Array, NS, "ArrayOfBase", "");
    EXPECT_EQ(r.URIToClass(NS, "ArrayOfBase"), nullptr);
    EXPECT_EQ(r.URIToInfo(NS, "ArrayOfBase"), &Array);
}

TEST(RemotableRegistry, ItemNamesGoToTheFirstEntryAndAreFoundThroughParents)
{
    TRemotableTypeRegistry r;
    r.RegisterXSClass(Base, NS, "TBase", "");
    r.RegisterXSClass(Base, NS, "TBaseAgain", "");
    r.RegisterXSClass(Child, NS, "TChild", "");
    r.RegisterXSClass(Grandchild, NS, "TGrandchild", "");
    r.RegisterExternalPropName(Base, "Items", "[ArrayItemName=\"Item\"]");
    r.RegisterExternalPropName(Base, "Items", "[ArrayItemName=\"Second\"]");
    r.RegisterExternalPropName(Child, "Lines", "[ArrayItemName=\"Line\"]");
    r.RegisterExternalPropName(Other, "Items", "ignored: Other has no entry");

    const auto entries = r.entries();
    // Both names for "Items" are stored, on the first of the two Base entries; the second entry
    // gets none. The look-up then answers the earlier one.
    EXPECT_EQ(entries[0].externalPropNames.size(), 2);
    EXPECT_TRUE(entries[1].externalPropNames.isEmpty());

    EXPECT_EQ(r.GetExternalPropName(Base, "Items"), "[ArrayItemName=\"Item\"]");
    // Neither Grandchild nor Child has a name for "Items", so the search ends at Base, two steps
    // up.
    EXPECT_EQ(r.GetExternalPropName(Grandchild, "Items"), "[ArrayItemName=\"Item\"]");
    EXPECT_EQ(r.GetExternalPropName(Grandchild, "Lines"), "[ArrayItemName=\"Line\"]");
    // When no type up the chain has a name for the property, the property's own name comes back,
    // so callers need no check for a missing result.
    EXPECT_EQ(r.GetExternalPropName(Grandchild, "Plain"), "Plain");
    EXPECT_EQ(r.GetExternalPropName(Other, "Items"), "Items");
}

} // namespace
