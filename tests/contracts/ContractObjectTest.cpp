/*
 * Pins down how contract objects store, refuse and free their members, first with the small
 * fixture classes and then with real cargo classes. Members are addressed by name, and a write to
 * an optional member sets a flag that decides whether it counts as stored, whatever the value.
 * Refused writes throw std::invalid_argument and must leave both the target and the object passed
 * in as they were. Objects own what is put into them, so the tests also fix the order of
 * destruction and forbid ownership cycles.
 */
#include "contracts/logistics/CargoSchema.h"
#include "platform/soap/XSDecimal.h"
#include "tests/contracts/Fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>

using contracts::ObjectArray;
using fixture::Holder;
using fixture::Leaf;
using fixture::Node;
using fixture::ProbeLeaf;
using fixture::Special;

namespace {

// Name and Count are optional and start out unset; Plain is not and is stored from the beginning.
// Only optional members have a specified flag, so asking for that of Plain is an error and not
// simply true.
TEST(ContractObject, NewObjectStoresOnlyItsNonOptionalMembers)
{
    Leaf leaf;
    EXPECT_EQ(leaf.memberNames(), QStringList({"Name", "Count", "Plain"}));
    EXPECT_EQ(leaf.storedMembers(), QStringList({"Plain"}));
    EXPECT_FALSE(leaf.isSpecified(u"Name"));
    EXPECT_TRUE(leaf.isStored(u"Plain"));
    EXPECT_THROW(leaf.isSpecified(u"Plain"), std::invalid_argument);
    EXPECT_EQ(leaf.string(u"Name"), "");
    EXPECT_EQ(leaf.integer(u"Count"), 0);

    Holder holder;
    EXPECT_TRUE(holder.storedMembers().isEmpty());
    EXPECT_EQ(holder.object(u"Single"), nullptr);
    EXPECT_TRUE(holder.objects(u"Items").empty());
    // An unset enumeration reads as its value with ordinal 0, so reading alone cannot tell "unset"
    // from "set to the first value".
    EXPECT_EQ(holder.enumName(u"Color"), "Vermelho");
}

// Any write of an optional member, of an empty value too, makes it stored for good.
struct WriteCase
{
    // Also used as the test's name suffix, so it has to be unique among the cases and free of
    // characters that GoogleTest refuses in names.
    const char *member;
    // Gets a fresh Holder and should write the named member and no other.
    std::function<void(Holder &)> write;
};

class ContractObjectWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(ContractObjectWrite, EmptyValueStillSetsTheSpecifiedFlag)
{
    const WriteCase &c = GetParam();
    Holder h;
    c.write(h);
    // Comparing the whole list shows two things: the member became stored, and no other member did
    // along with it.
    EXPECT_EQ(h.storedMembers(), QStringList({QString::fromUtf8(c.member)}));
    EXPECT_TRUE(h.isSpecified(QString::fromUtf8(c.member)));
}

// One case per way of writing, each with the emptiest value it takes: null, an empty list, zero,
// false or an invalid QVariant.
INSTANTIATE_TEST_SUITE_P(
    Members, ContractObjectWrite,
    ::testing::Values(
        WriteCase{"Single", [](Holder &h) { h.setObject(u"Single", nullptr); }},
        WriteCase{"Amount", [](Holder &h) { h.setObject(u"Amount", nullptr); }},
        WriteCase{"Items", [](Holder &h) { h.setObjects(u"Items", ObjectArray{}); }},
        WriteCase{"Texts", [](Holder &h) { h.setValues(u"Texts", {}); }},
        WriteCase{"Color", [](Holder &h) { h.setEnum(u"Color", 0); }},
        WriteCase{"Flag", [](Holder &h) { h.setBoolean(u"Flag", false); }},
        WriteCase{"Small", [](Holder &h) { h.setInteger(u"Small", 0); }},
        WriteCase{"Any", [](Holder &h) { h.setAny(u"Any", QVariant()); }}),
    [](const auto &param) { return std::string(param.param.member); });

// A refused write throws and leaves the object as it was.
struct RefusalCase
{
    // Describes the case in failure messages and, with its spaces replaced, names the test.
    const char *what;
    std::function<void(Holder &)> write;
};

class ContractObjectRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

// The throw alone is not enough: a setter that raised the flag before checking the value would
// pass the first expectation and fail the second.
TEST_P(ContractObjectRefusal, ThrowsAndChangesNothing)
{
    Holder h;
    EXPECT_THROW(GetParam().write(h), std::invalid_argument) << GetParam().what;
    EXPECT_TRUE(h.storedMembers().isEmpty()) << GetParam().what;
}

// The values lie close to valid ones where that matters: 256 is one past the range of a byte,
// "flag" differs from "Flag" only in case, and "Poupanca" lacks the cedilla of the real name.
INSTANTIATE_TEST_SUITE_P(
    Writes, ContractObjectRefusal,
    ::testing::Values(
        RefusalCase{"unknown member", [](Holder &h) { h.setBoolean(u"Nope", true); }},
        RefusalCase{"member names are exact", [](Holder &h) { h.setBoolean(u"flag", true); }},
        RefusalCase{"wrong kind", [](Holder &h) { h.setString(u"Flag", "x"); }},
        RefusalCase{"enum ordinal", [](Holder &h) { h.setEnum(u"Color", 3); }},
        RefusalCase{"enum name", [](Holder &h) { h.setEnum(u"Color", QStringLiteral("Poupanca")); }},
        RefusalCase{"byte range", [](Holder &h) { h.setInteger(u"Small", 256); }},
        RefusalCase{"item type", [](Holder &h) { h.setValues(u"Texts", {QVariant(1)}); }},
        RefusalCase{"enum items", [](Holder &h) { h.setValues(u"Colors", {QVariant(7)}); }},
        RefusalCase{"object type",
                    [](Holder &h) { h.setObject(u"Single", std::make_unique<Node>()); }},
        RefusalCase{"holder type",
                    [](Holder &h) { h.setObject(u"Amount", std::make_unique<Leaf>()); }},
        RefusalCase{"array item type", [](Holder &h) {
                        // Filled with push_back because the items are unique pointers, which
                        // cannot be copied out of an initializer list.
                        ObjectArray items;
                        items.push_back(std::make_unique<Node>());
                        h.setObjects(u"Items", std::move(items));
                    }}),
    [](const auto &param) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "enum
        // ordinal" becomes "enum_ordinal". Two descriptions must not become equal this way, since
        // the names have to be unique.
        std::string name = param.param.what;
        for (char &c : name) {
            // The cast is needed because isalnum is undefined for negative values other than EOF,
            // which a plain char may hold.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

TEST(ContractObject, EnumerationValuesByNameKeepTheirAccents)
{
    Holder h;
    h.setEnum(u"Color", QStringLiteral("Poupança"));
    // The name is stored as its ordinal and turned back into the accented text on reading.
    EXPECT_EQ(h.enumOrdinal(u"Color"), 1);
    EXPECT_EQ(h.enumName(u"Color"), QStringLiteral("Poupança"));
}

TEST(ContractObject, FreesArraysOfObjectsBeforeSingleObjectsAndOwnLevelBeforeBase)
{
    // Declared outside the inner block because the probes write to it while they are destroyed; it
    // has to outlive the object that owns them.
    QStringList log;
    {
        Special s;
        s.setObject(u"Single", std::make_unique<ProbeLeaf>(log, "single"));
        ObjectArray items;
        items.push_back(std::make_unique<ProbeLeaf>(log, "item 0"));
        items.push_back(std::make_unique<ProbeLeaf>(log, "item 1"));
        s.setObjects(u"Items", std::move(items));
        s.setObject(u"Extra", std::make_unique<ProbeLeaf>(log, "extra"));
        s.setObject(u"Amount", std::make_unique<kv::soap::TXSDecimal>(QStringLiteral("1.5")));
        // Moving the probes into the object must not destroy any of them.
        EXPECT_TRUE(log.isEmpty());
    }
    // The members were set in the order single, items, extra, and are freed as extra, items,
    // single. "Extra" belongs to the derived level and so goes first; the items keep their order
    // within the array. The decimal in Amount leaves no entry in the log.
    EXPECT_EQ(log, QStringList({"extra", "item 0", "item 1", "single"}));
}

TEST(ContractObject, ReplacingAnObjectMemberFreesTheOldObjectAtOnce)
{
    QStringList log;
    Holder h;
    h.setObject(u"Single", std::make_unique<ProbeLeaf>(log, "first"));
    h.setObject(u"Single", std::make_unique<ProbeLeaf>(log, "second"));
    // The second object is still alive here; it is freed with the holder, after the last check.
    EXPECT_EQ(log, QStringList({"first"}));
    ObjectArray items;
    items.push_back(std::make_unique<ProbeLeaf>(log, "old item"));
    h.setObjects(u"Items", std::move(items));
    // Replacing an array with an empty one frees the old items just as replacing a single object
    // does.
    h.setObjects(u"Items", ObjectArray{});
    EXPECT_EQ(log, QStringList({"first", "old item"}));
}

TEST(ContractObject, RefusesToHoldItselfOrItsOwnerAndLeavesTheCallerTheObject)
{
    auto outer = std::make_unique<Node>();
    // The raw pointer stays usable after ownership passes to outer, but only for as long as outer
    // lives.
    auto *inner = new Node;
    outer->setObject(u"Next", std::unique_ptr<kv::soap::TRemotable>(inner));

    // Converted to the base pointer type beforehand. Passing a unique_ptr<Node> would create a
    // temporary, and the refused object would be destroyed with it instead of staying with the
    // caller.
    std::unique_ptr<kv::soap::TRemotable> outerAsRemotable = std::move(outer);
    // inner is already owned by outer, so accepting outer would close a ring that nobody outside
    // owns. std::move by itself transfers nothing, which is why the pointer can still be set after
    // the refusal.
    EXPECT_THROW(inner->setObject(u"Next", std::move(outerAsRemotable)), std::invalid_argument);
    // cppcheck-suppress accessMoved
    ASSERT_NE(outerAsRemotable, nullptr);

    ObjectArray self;
    self.push_back(std::move(outerAsRemotable));
    // The same rule for arrays: the vector must come back with its item in place, not merely with
    // its size.
    EXPECT_THROW(inner->setObjects(u"Children", std::move(self)), std::invalid_argument);
    ASSERT_EQ(self.size(), 1u);
    EXPECT_NE(self[0], nullptr);
    EXPECT_FALSE(inner->isSpecified(u"Children"));
}

TEST(ContractObject, DerivedAndRootElementObjectsCarryTheWholeMemberList)
{
    Special s;
    // The inherited members come first and the derived ones after them, hence "Single" at the
    // front and "Extra" at the end.
    EXPECT_EQ(s.memberNames().size(), 11);
    EXPECT_EQ(s.memberNames().last(), "Extra");
    EXPECT_EQ(s.memberNames().first(), "Single");

    contracts::RootElement<Leaf> root;
    root.setInteger(u"Count", 0);
    EXPECT_EQ(root.storedMembers(), QStringList({"Count", "Plain"}));
    // A root element type counts as derived from its complex type, which is why the member Single,
    // declared for Leaf, accepts it below.
    EXPECT_EQ(root.schemaType().parentType(), &Leaf::type);
    Holder h;
    h.setObject(u"Single", std::make_unique<contracts::RootElement<Leaf>>());
    EXPECT_NE(h.objectAs<Leaf>(u"Single"), nullptr);
}

TEST(CargoObjects, PresenceFollowsTheSpecifiedFlagNotTheValue)
{
    WSCargas::Cliente cliente;
    EXPECT_TRUE(cliente.storedMembers().isEmpty());
    cliente.setDouble(u"Codigo", 0);
    EXPECT_EQ(cliente.storedMembers(), QStringList({"Codigo"}));
    cliente.setObjects(u"Subareas", ObjectArray{});
    // A string and a number are accepted side by side here, whereas the Texts member of the
    // fixture refuses a number.
    cliente.setValues(u"Cidades", {QVariant(QStringLiteral("Curitiba")), QVariant(4106902)});
    // The list does not follow the order of the writes: Cidades was written last and comes first.
    EXPECT_EQ(cliente.storedMembers(), QStringList({"Cidades", "Codigo", "Subareas"}));

    WSCargas::DadosBancarios dados;
    dados.setEnum(u"TipoContaBanco", 2);
    // Ordinals belong to the enumeration: "Poupança" is 2 here but 1 in the fixture's Color.
    EXPECT_EQ(dados.enumName(u"TipoContaBanco"), QStringLiteral("Poupança"));
    EXPECT_THROW(dados.setEnum(u"TipoContaBanco", QStringLiteral("Poupanca")),
                 std::invalid_argument);
}

TEST(CargoObjects, MutuallyReferringPartiesAreFreedFromTheHead)
{
    // Bank data whose holder has bank data whose holder has bank data: freed from the head.
    auto head = std::make_unique<WSCargas::DadosBancarios>();
    WSCargas::DadosBancarios *level = head.get();
    // Each round adds a Pessoa and another DadosBancarios below the current level. After three
    // rounds the head owns a chain of six further objects, and level points to the innermost.
    for (int depth = 0; depth < 3; ++depth) {
        auto holder = std::make_unique<WSCargas::Pessoa>();
        auto next = std::make_unique<WSCargas::DadosBancarios>();
        // Taken before the move, because next is null afterwards.
        auto *nextRaw = next.get();
        holder->setObject(u"DadosBancarios", std::move(next));
        level->setObject(u"PortadorConta", std::move(holder));
        level = nextRaw;
    }
    // A party that holds the head cannot become the holder of the innermost bank data.
    auto holder = std::make_unique<WSCargas::Pessoa>();
    holder->setObject(u"DadosBancarios", std::move(head));
    std::unique_ptr<kv::soap::TRemotable> cycle = std::move(holder);
    // The ring would close across the whole chain, not between direct neighbours, so the check has
    // to look further than the immediate owner.
    EXPECT_THROW(level->setObject(u"PortadorConta", std::move(cycle)), std::invalid_argument);
    // cppcheck-suppress accessMoved
    EXPECT_NE(cycle, nullptr);
    cycle.reset(); // frees the whole chain; the sanitizer build would flag a double free
}

} // namespace
