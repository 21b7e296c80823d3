/*
 * Holds the cargo unit to its known figures, from the totals in the global SOAP registries down to
 * the contents of single registration batches. The CargoUnit tests start the contract units once
 * and then read the interface and class registries. The CargoBatches and RegistrationBatches tests
 * look at lists of registration steps before any registry takes them in, so they make no start-up
 * call. The operation table of ICargas serves as a second source: the types reachable from it and
 * the action addresses built from its names must agree with what was registered.
 */
#include "contracts/Startup.h"
#include "contracts/logistics/CargoSchema.h"
#include "contracts/logistics/ICargas.h"
#include "contracts/logistics/WSCargas.h"
#include "platform/soap/Runtime.h"
#include "tests/contracts/Fixture.h"

#include <QSet>

#include <gtest/gtest.h>

using contracts::Registration;
using contracts::SchemaType;
using kv::soap::InvRegistry;
using kv::soap::RemClassRegistry;
using kv::soap::TypeKind;
using WSCargas::ICargas;

namespace {

// The registries are shared by the whole process, so the units are started once for the suite and
// not before each test. The tests here only read them, which keeps them independent of their
// order.
class CargoUnit : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartContractUnits(); }
    // Returns a copy of the registered entry. The dereference relies on the port type being
    // registered, so this may be called only after the suite's set-up has run.
    static kv::soap::InterfaceEntry icargas() { return *InvRegistry().entry(ICargas::info); }
};

// The figures the cargo unit's start-up is known by, counted in what the registries hold.
TEST_F(CargoUnit, RegistriesHoldThePortTypeAndTypeFigures)
{
    const auto port = icargas();
    int params = 0;
    // The size of params includes the return element, so 187 entries over 101 methods leave 86
    // real parameters.
    for (const auto &m : port.methods) {
        params += m.params.size();
        EXPECT_EQ(m.flags, 5) << m.name.toStdString();
        // The return element's information comes last, also where nothing precedes it.
        ASSERT_FALSE(m.params.isEmpty());
        // The assertion before this ends the test on an empty list, because last() may not be
        // called on one.
        EXPECT_EQ(m.params.last().name, m.name + QStringLiteral("Result"));
    }
    EXPECT_EQ(port.methods.size(), 101);
    EXPECT_EQ(params, 187);

    // Each registry entry of the unit lands in exactly one of the first four counters; itemNames
    // is added up across all of them.
    int classes = 0, roots = 0, arrays = 0, enumerations = 0, itemNames = 0;
    for (const auto &e : RemClassRegistry().entries()) {
        // Entries with another unit name are passed over, or the figures would change with
        // whatever else has been started.
        if (QString::fromUtf8(e.type()->unitName) != QLatin1String("WSCargas"))
            continue;
        const SchemaType &type = SchemaType::of(*e.type());
        itemNames += e.externalPropNames.size();
        // A complex type and its root element are separate entries of kind Class, told apart by
        // rootElement. What is neither a class nor an array counts as an enumeration.
        if (type.kind == TypeKind::Class)
            ++(type.rootElement ? roots : classes);
        else
            ++(type.kind == TypeKind::Array ? arrays : enumerations);
    }
    EXPECT_EQ(classes, 234);
    EXPECT_EQ(roots, 234);
    EXPECT_EQ(arrays, 89);
    EXPECT_EQ(enumerations, 91);
    EXPECT_EQ(itemNames, 117);
    // Interface, default action and document option, then method and parameter information,
    // then every type registration and item name.
    EXPECT_EQ(3 + port.methods.size() + params, 291);
    // 291 + 234 + 234 + 89 + 91 + 117 = 1056.
    EXPECT_EQ(3 + port.methods.size() + params + classes + roots + arrays + enumerations
                  + itemNames,
              1056);
}

// The expected make-up of one batch. The columns add up over the seven cases to the registry
// totals, for example 48 + 42 + 1 = 91 enumerations, so a step moved between batches changes two
// rows but no total.
struct BatchCase
{
    // Serves as the test's name suffix and also selects the batch by the number after its first
    // five characters.
    const char *name;
    // A step that registers a type with its root counts under both complexTypes and roots.
    int enumerations, arrays, complexTypes, roots, itemNames;
    const char *first, *last; // kind and schema name of the first and last registration
};

// Names a step as seen from one end of a batch. A TypeWithRoot step stands for two registrations,
// the type and then its root, so it reads as "type" at the front and as "root" at the back; the
// other kinds ignore the last flag.
QString describe(const Registration &step, bool last)
{
    const SchemaType &type = *step.type;
    switch (step.kind) {
    case Registration::Info:
        return (type.kind == TypeKind::Array ? QStringLiteral("array ")
                                             : QStringLiteral("enumeration "))
               + type.specName();
    case Registration::TypeWithRoot:
        return (last ? QStringLiteral("root ") : QStringLiteral("type ")) + type.specName();
    case Registration::Type:
        return QStringLiteral("type ") + type.specName();
    case Registration::Root:
        return QStringLiteral("root ") + type.specName();
    }
    // Reached only by a kind outside the four cases. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point here when a kind is added.
    return {};
}

class CargoBatches : public ::testing::TestWithParam<BatchCase>
{
};

// Recounts one batch step by step and compares it with its row. Unlike the registry test, it finds
// a type that slipped into a neighbouring batch.
TEST_P(CargoBatches, HoldTheirMakeUp)
{
    const BatchCase &c = GetParam();
    const auto &batches = WSCargas::typeBatches();
    // Must be an assertion that stops the test, since the index below is taken from the case's
    // name and presumes seven batches.
    ASSERT_EQ(batches.size(), 7u);
    // "batch3" + 5 leaves "3", which gives index 2.
    const auto &batch = batches.at(std::stoi(c.name + 5) - 1);
    int enumerations = 0, arrays = 0, complexTypes = 0, roots = 0, itemNames = 0;
    for (const Registration &step : batch) {
        // An Info step is one registration, an array or an enumeration, and has neither a root nor
        // members to count.
        if (step.kind == Registration::Info) {
            ++(step.type->kind == TypeKind::Array ? arrays : enumerations);
            continue;
        }
        // A Root step on its own adds no type and no item names; those were counted with the step
        // that registered the type.
        if (step.kind != Registration::Root) {
            ++complexTypes;
            for (const auto &m : step.type->ownMembers())
                itemNames += m.itemName != nullptr;
        }
        // Adds one for Root and for TypeWithRoot.
        roots += step.kind != Registration::Type;
    }
    EXPECT_EQ(enumerations, c.enumerations);
    EXPECT_EQ(arrays, c.arrays);
    EXPECT_EQ(complexTypes, c.complexTypes);
    EXPECT_EQ(roots, c.roots);
    EXPECT_EQ(itemNames, c.itemNames);
    // Compared as std::string, so the test checks the text and not the address of the expected
    // literal.
    EXPECT_EQ(describe(batch.front(), false).toStdString(), c.first);
    EXPECT_EQ(describe(batch.back(), true).toStdString(), c.last);
}

// In batches 1 to 6 the four registration columns add up to 100, in batch 7 to 48; itemNames stays
// outside that sum. Batches 2, 5 and 6 have 7, 8 and 4 more types than roots, and batch 7 evens
// this out with 31 roots for 12 types.
INSTANTIATE_TEST_SUITE_P(
    WSCargas, CargoBatches,
    ::testing::Values(
        BatchCase{"batch1", 48, 42, 5, 5, 0, "array ArrayOfDocumentacao", "root Proprietario"},
        BatchCase{"batch2", 0, 3, 52, 45, 16, "type TipoComunicacaoRastreador",
                  "root AlteracaoPedido"},
        BatchCase{"batch3", 0, 0, 50, 50, 22,
                  "type RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
                  "root BookingPortageRoutingInformation"},
        BatchCase{"batch4", 42, 2, 28, 28, 9, "type BookingPortageFreight",
                  "enumeration StatusPedidoEmbarcador"},
        BatchCase{"batch5", 1, 25, 41, 33, 30, "enumeration StatusEXP", "root ModalAereoManuseio"},
        BatchCase{"batch6", 0, 12, 46, 42, 33, "type Embarcador.CTe.NotaFiscal",
                  "root FreteValor"},
        BatchCase{"batch7", 0, 5, 12, 31, 7, "type ISS", "root Embarcador.Carga.Carregamento"}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(CargoUnit, EveryBatchButTheLastHoldsAHundredRegistrations)
{
    const auto &batches = WSCargas::typeBatches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        int count = 0;
        for (const Registration &step : batches[i])
            count += contracts::registrationCount(step);
        // The registry totals fix these numbers: 234 + 234 + 89 + 91 = 648 registrations, which is
        // six batches of 100 and a rest of 48.
        EXPECT_EQ(count, i + 1 < batches.size() ? 100 : 48) << "batch " << i + 1;
    }
}

// Everything the port type reaches through parameters, results, members and array items is
// what the unit registered, and nothing more.
TEST_F(CargoUnit, RegistersExactlyTheTypesItsPortTypeReaches)
{
    // Types are compared by address, so the walk and the registry must refer to the same
    // SchemaType objects.
    QSet<const SchemaType *> reached;
    QList<const SchemaType *> pending;
    for (const contracts::Operation &op : ICargas::operations()) {
        pending.append(op.result);
        for (const contracts::Parameter &p : op.params)
            pending.append(p.type);
    }
    // Walks the type graph with an explicit work list. The order in which types are taken does not
    // matter, since only the resulting set is used.
    while (!pending.isEmpty()) {
        const SchemaType *type = pending.takeLast();
        // Skipping types already seen is what ends the walk, because contract types may refer to
        // each other in a circle, as DadosBancarios and Pessoa do. Built-in types are not followed
        // and do not count as reached.
        if (type->isBuiltIn() || reached.contains(type))
            continue;
        reached.insert(type);
        for (const auto &m : type->ownMembers())
            pending.append(m.type);
        // Only types with an item type lead on this way; for the others the pointer is null.
        if (type->itemType)
            pending.append(type->itemType);
    }
    QSet<const SchemaType *> registered;
    for (const auto &e : RemClassRegistry().entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        // Root elements are left out because they have type objects of their own, which would show
        // up as registered but not reached.
        if (!type.rootElement && QString::fromUtf8(type.unitName) == QLatin1String("WSCargas"))
            registered.insert(&type);
    }
    // The differences are collected by name in both directions, so that a failure says which types
    // are concerned.
    QStringList onlyReached, onlyRegistered;
    for (const SchemaType *t : reached - registered)
        onlyReached.append(t->specName());
    for (const SchemaType *t : registered - reached)
        onlyRegistered.append(t->specName());
    EXPECT_TRUE(onlyReached.isEmpty()) << onlyReached.join(u' ').toStdString();
    EXPECT_TRUE(onlyRegistered.isEmpty()) << onlyRegistered.join(u' ').toStdString();
    // 414 types, the registry figures without the root elements. This also catches a type missing
    // from both sides, which the two differences would not show.
    EXPECT_EQ(reached.size(), 234 + 89 + 91);
}

TEST_F(CargoUnit, EveryOperationsActionIsTheTemplateWithItsName)
{
    // The template holds a placeholder where the operation name goes. For AverbarCarga the look-up
    // has to answer the base followed by "ICargas/AverbarCarga".
    const QString base = contracts::namespaceBase(contracts::NsPrefix::Tns);
    ASSERT_EQ(icargas().soapActionTemplate, base + QStringLiteral("ICargas/%operationName%"));
    for (const contracts::Operation &op : ICargas::operations()) {
        const QString name = QString::fromUtf8(op.name);
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(ICargas::info, name),
                  base + QStringLiteral("ICargas/") + name);
    }
}

TEST_F(CargoUnit, ParameterInformationIsPerOperation)
{
    // ConfirmarFrete and InformarSeparacaoMercadoria both have a parameter called "protocolo" but
    // get different answers, so the look-up has to go by operation as well as by parameter name.
    const QString wsCarga = WSCargas::ns::Dc_Dominio_ObjetosDeValor_WebService_Carga.uri();
    const auto protocolos = InvRegistry().GetParamInfo(ICargas::info, "ConfirmarFrete", "protocolo");
    EXPECT_EQ(protocolos.namespaceText, QStringLiteral("[Namespace=\"") + wsCarga + u'"' + u']');
    EXPECT_EQ(protocolos.flags, 4);
    // An int parameter has no information of its own: its name, no namespace, no flags.
    const auto plain = InvRegistry().GetParamInfo(ICargas::info, "InformarSeparacaoMercadoria",
                                                  "protocolo");
    EXPECT_EQ(plain.externalName, QStringLiteral("protocolo"));
    EXPECT_TRUE(plain.namespaceText.isEmpty());
    EXPECT_EQ(plain.flags, 0);
    // The enumeration parameter of AverbarCarga: a namespace and no flags.
    const auto forma = InvRegistry().GetParamInfo(ICargas::info, "AverbarCarga", "forma");
    EXPECT_EQ(forma.namespaceText, QStringLiteral("[Namespace=\"")
                                       + WSCargas::ns::Dc_Dominio_Enumeradores.uri() + u'"'
                                       + u']');
    EXPECT_EQ(forma.flags, 0);
}

// A new Booking already stores its eight members, while a new RetornoBooking stores none. Writing
// 0 is enough to make CodigoMensagem stored, because presence does not depend on the value.
TEST_F(CargoUnit, BookingMembersAreAlwaysWrittenAndTheReplyOnlyWhenSet)
{
    WSCargas::Booking booking;
    EXPECT_EQ(booking.storedMembers().size(), 8);
    WSCargas::RetornoBooking reply;
    EXPECT_TRUE(reply.storedMembers().isEmpty());
    reply.setInteger(u"CodigoMensagem", 0);
    EXPECT_EQ(reply.storedMembers(), QStringList{QStringLiteral("CodigoMensagem")});
}

TEST_F(CargoUnit, OneXmlNameInTwoNamespacesAnswersTwoTypes)
{
    // The look-up key is namespace and XML name together. The C++ class names carry part of the
    // namespace, which is what lets two classes with the same XML name exist side by side.
    const auto &reg = RemClassRegistry();
    EXPECT_EQ(reg.URIToClass(WSCargas::ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga.uri(),
                             "BlocoCarregamento"),
              &WSCargas::Embarcador_Carga_BlocoCarregamento::type);
    EXPECT_EQ(reg.URIToClass(
                  WSCargas::ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga.uri(),
                  "BlocoCarregamento"),
              &WSCargas::Embarcador_Carga_MontagemCarga_BlocoCarregamento::type);
    EXPECT_EQ(reg.URIToClass(WSCargas::ns::Dc_Dominio_ObjetosDeValor_WebService_Carga.uri(),
                             "CargaCancelamento"),
              &WSCargas::WebService_Carga_CargaCancelamento::type);
    EXPECT_EQ(
        reg.URIToClass(WSCargas::ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento.uri(),
                       "CargaCancelamento"),
        &WSCargas::WebService_CargaCancelamento_CargaCancelamento::type);
}

// Batches count type registrations only; a type and its root element may be cut apart.
TEST(RegistrationBatches, CountTypesNotItemNamesAndMayCutATypeFromItsRoot)
{
    // Four steps make six registrations (1 + 2 + 2 + 1), hence three batches of two. The item name
    // takes no place, or the cuts would fall elsewhere.
    const Registration steps[] = {
        contracts::info(fixture::Color),
        contracts::withRoot<fixture::Holder>(), // has an array member with an item name
        contracts::withRoot<fixture::Leaf>(),
        contracts::info(fixture::ArrayOfLeaf),
    };
    const auto batches = contracts::splitIntoBatches(steps, 2);
    ASSERT_EQ(batches.size(), 3u);
    ASSERT_EQ(batches[0].size(), 2u);
    // A step cut at a batch border is split: its first half becomes a plain Type step here, and
    // its second half a Root step at the front of the next batch.
    EXPECT_EQ(batches[0][1].kind, Registration::Type);
    EXPECT_EQ(batches[0][1].type, &fixture::Holder::type);
    ASSERT_EQ(batches[1].size(), 2u);
    EXPECT_EQ(batches[1][0].kind, Registration::Root);
    EXPECT_EQ(batches[1][1].kind, Registration::Type);
    ASSERT_EQ(batches[2].size(), 2u);
    EXPECT_EQ(batches[2][0].kind, Registration::Root);
    // The split-off step points to the root element's own type object, not to Leaf::type.
    EXPECT_EQ(batches[2][0].type, &contracts::RootElement<fixture::Leaf>::rootType());
}

} // namespace
