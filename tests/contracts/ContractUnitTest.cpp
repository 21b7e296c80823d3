/*
 * Covers the start counter of a contract unit, the registration of steps in a type registry, and
 * the conversion between namespaces and their short prefix form. The counter test uses a unit
 * whose registration function merely counts its calls. The registration test fills a registry of
 * its own, so its entries can be checked by position without touching the global one.
 */
#include "contracts/logistics/ContractUnit.h"
#include "tests/contracts/Fixture.h"

#include <gtest/gtest.h>

using contracts::ContractUnit;
using contracts::toPrefixForm;
using fixture::Holder;
using fixture::Leaf;

namespace {

// Kept at namespace scope because the unit is given the address of a plain function, which cannot
// carry state of its own.
int registrations = 0;
void countRegistration()
{
    ++registrations;
}

TEST(ContractUnit, OnlyTheFirstStartRegistersAndFinalizationOnlyCountsBack)
{
    ContractUnit unit{"U_Counted", &countRegistration};
    // Reset here and not only at its definition, so the test also holds when it is repeated within
    // one process.
    registrations = 0;
    unit.Initialization();
    unit.Initialization();
    EXPECT_EQ(registrations, 1);
    // The counter runs downwards: Initialization takes one off, Finalization adds one, and zero
    // means not started. The whole test goes 0, -1, -2, -1, -2, -1, 0, and only the first step,
    // away from zero, registers.
    EXPECT_EQ(unit.startCounter(), -2);
    unit.Finalization();
    unit.Initialization(); // still started: -1 before, so nothing registers
    EXPECT_EQ(registrations, 1);
    unit.Finalization();
    unit.Finalization();
    EXPECT_EQ(unit.startCounter(), 0);
}

TEST(ContractUnit, RegistersTypesItemNamesAndRootElementsInStepOrder)
{
    kv::soap::TRemotableTypeRegistry r;
    // Five steps give six entries, because withRoot makes two: ArrayOfLeaf, Holder, Holder's root,
    // Special, Leaf, Leaf's root.
    const contracts::Registration steps[] = {
        contracts::info(fixture::ArrayOfLeaf),
        contracts::withRoot<Holder>(),
        contracts::typeOnly<fixture::Special>(),
        contracts::typeOnly<Leaf>(),
        contracts::rootOf<Leaf>(),
    };
    contracts::registerTypes(r, steps);

    const auto entries = r.entries();
    // Stops the test on a wrong size, since the entries are read by index below.
    ASSERT_EQ(entries.size(), 6);
    const QString ns = fixture::kNs.uri();
    EXPECT_EQ(entries[0].info, &fixture::ArrayOfLeaf);
    EXPECT_EQ(entries[1].classType, &Holder::type);
    // The two item names are those of Items and Texts. They stay with the type's entry; the root's
    // entry has none.
    EXPECT_EQ(entries[1].externalPropNames.size(), 2);
    EXPECT_EQ(entries[2].classType, &contracts::RootElement<Holder>::rootType());
    EXPECT_TRUE(entries[2].externalPropNames.isEmpty());
    // A schema name that differs from the XML name registers the XML name as external name.
    EXPECT_EQ(entries[3].name, "Fixture.Special");
    EXPECT_EQ(entries[3].externalName, "Special");
    EXPECT_EQ(entries[5].namespaceUri, ns);

    // The name look-up answers the complex type, the class look-up each class its own entry.
    EXPECT_EQ(r.URIToClass(ns, "Holder"), &Holder::type);
    // Found under its XML name "Special", although the entry's own name is "Fixture.Special".
    EXPECT_EQ(r.URIToClass(ns, "Special"), &fixture::Special::type);
    EXPECT_EQ(r.ClassToURI(contracts::RootElement<Holder>::rootType()),
              std::make_pair(ns, QStringLiteral("Holder")));
    // The root element finds its type's item names through its parent class.
    EXPECT_EQ(r.GetExternalPropName(contracts::RootElement<Holder>::rootType(), "Items"),
              "[ArrayItemName=\"Leaf\"]");
    // Special has no item name of its own for Texts; the answer comes from its parent Holder.
    EXPECT_EQ(r.GetExternalPropName(fixture::Special::type, "Texts"),
              "[ArrayItemName=\"string\"]");
    // Without a registered item name the look-up answers the member name it was given.
    EXPECT_EQ(r.GetExternalPropName(contracts::RootElement<Holder>::rootType(), "Single"), "Single");
    // An array member without an item name registers none.
    EXPECT_EQ(r.GetExternalPropName(Holder::type, "Colors"), "Colors");
}

TEST(Namespaces, PrefixesMapToTheirBasesAndBack)
{
    // One namespace for each way of building the address: a base with a tail, a base alone, and no
    // base, where the text is already the full address.
    const contracts::Namespace dc{contracts::NsPrefix::Dc, "VEZ.WebService"};
    const contracts::Namespace arr{contracts::NsPrefix::Arr, ""};
    const contracts::Namespace urn{contracts::NsPrefix::None, "urn:U_SDM-ISDMCep"};
    EXPECT_EQ(dc.uri(), "http://schemas.datacontract.org/2004/07/VEZ.WebService");
    EXPECT_EQ(arr.uri(), "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    EXPECT_EQ(urn.uri(), "urn:U_SDM-ISDMCep");
    EXPECT_EQ(toPrefixForm(dc.uri()), "dc:VEZ.WebService");
    EXPECT_EQ(toPrefixForm(arr.uri()), "arr:");
    // An address that starts with none of the known bases passes through unchanged.
    EXPECT_EQ(toPrefixForm(urn.uri()), "urn:U_SDM-ISDMCep");
    // The base is replaced inside a longer text too, which lets whole namespace notes be shortened
    // in one call.
    EXPECT_EQ(toPrefixForm("[Namespace=\"" + dc.uri() + "\"]"), "[Namespace=\"dc:VEZ.WebService\"]");
    EXPECT_EQ(toPrefixForm(contracts::namespaceBase(contracts::NsPrefix::Tns) + "ICargas/%operationName%"),
              "tns:ICargas/%operationName%");
}

} // namespace
