/*
 * Checks what StartContractUnits leaves in the interface and type registries for six fiscal units:
 * golden dumps, counts, batch sizes, look-ups, SOAP actions and the objects their classes create.
 * The suites share one fixture, which starts the units before the first test and picks a unit's
 * entries out of the type registry. From an entry a test gets to its SchemaType, and from there to
 * members, parents and item types. Both registries are shared state that the tests read and do not
 * reset. Several expectations depend on the order in which the units register, because a look-up
 * by name answers the first type registered.
 */
#include "contracts/Startup.h"
#include "contracts/fiscal/InvoiceCareServices1.h"
#include "contracts/fiscal/WSCTe.h"
#include "contracts/fiscal/WSMDFe.h"
#include "contracts/fiscal/WSMDFeSchema.h"
#include "contracts/fiscal/WSNFe.h"
#include "contracts/fiscal/WS_CEP.h"
#include "contracts/fiscal/WS_MDE.h"
#include "contracts/logistics/WSCargas.h"
#include "platform/soap/Runtime.h"
#include "tests/contracts/RegistryDump.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using contracts::SchemaType;
using kv::soap::InvRegistry;
using kv::soap::RemClassRegistry;
using kv::soap::TypeKind;

namespace {

class FiscalUnits : public ::testing::Test
{
protected:
    // GoogleTest runs this once per suite, and the two parameterised fixtures below inherit it, so
    // one process can call StartContractUnits several times. That works because a repeated start
    // adds no entries, which the last test checks.
    static void SetUpTestSuite() { StartContractUnits(); }

    // Filters the whole type registry by the unit name in each entry's SchemaType. The result
    // keeps registry order and includes root elements as entries of their own, so a caller that
    // wants the plain types must skip those with rootElement set.
    static QList<kv::soap::RemotableEntry> entriesOf(const QString &unit)
    {
        QList<kv::soap::RemotableEntry> own;
        for (const auto &e : RemClassRegistry().entries()) {
            if (SchemaType::of(*e.type()).unit() == unit)
                own.append(e);
        }
        return own;
    }

    // What identifies a type on the wire: namespace, XML name and whether it is a class.
    static QString keyOf(const SchemaType &type)
    {
        // Types are matched by this text and not by address, because a re-registered type shares
        // the member table of the first unit: its members point at that unit's SchemaType objects,
        // not at the copies of the registering unit. The last part keeps a class apart from an
        // array or enumeration with the same namespace and name, which the registry looks up
        // separately.
        return type.ns.uri() + QLatin1Char('|') + type.xml()
               + (type.isClass() ? QStringLiteral("|class") : QStringLiteral("|info"));
    }
};

QString golden(const QString &file)
{
    QString dir = qEnvironmentVariable("KV_TEST_DATA");
    if (dir.isEmpty())
        dir = QStringLiteral(KV_SOURCE_DIR "/tests/data");
    QFile f(dir + QStringLiteral("/contracts/") + file);
    // A file that cannot be opened is not reported here. The message becomes the expected text, so
    // the comparison fails on its first line and shows the path that was tried.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + f.fileName();
    return QString::fromUtf8(f.readAll());
}

struct GoldenCase
{
    const char *unit;
    const char *file;
};

class FiscalGolden : public FiscalUnits, public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(FiscalGolden, UnitRegistrationsMatchTheGoldenDump)
{
    const QStringList actual
        = kvtest::dumpRegistries(QString::fromUtf8(GetParam().unit)).split(QLatin1Char('\n'));
    const QStringList expected = golden(QString::fromUtf8(GetParam().file)).split(QLatin1Char('\n'));
    // Stops at the first line that differs and gives its 1-based number. The loop covers the
    // common length alone, so the size check after it is what catches a dump that is just the
    // beginning of the golden file, or the reverse.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Units, FiscalGolden,
                         ::testing::Values(GoldenCase{"WS_CEP", "cep-unit.tsv"},
                                           GoldenCase{"WSNFe", "nfe-unit.tsv"},
                                           GoldenCase{"WSCTe", "cte-unit.tsv"},
                                           GoldenCase{"WSMDFe", "mdfe-unit.tsv"},
                                           GoldenCase{"InvoiceCareServices1",
                                                      "invoicecare-unit.tsv"},
                                           GoldenCase{"WS_MDE", "mde-unit.tsv"}),
                         [](const auto &testCase) { return std::string(testCase.param.unit); });

struct Figures
{
    const char *unit;
    const kv::soap::InterfaceInfo *port;
    int operations;
    int paramRegistrations;
    // Counts entries, so a complex type and its root element make two: the CT-e unit's 238 are 119
    // types with a root each.
    int classes;
    int arrays;
    int enumerations;
    int simpleTypes;
    int itemNames;
};

class FiscalFigures : public FiscalUnits, public ::testing::WithParamInterface<Figures>
{
};

TEST_P(FiscalFigures, RegistryHoldsTheUnitsFigures)
{
    const Figures &f = GetParam();
    const auto port = InvRegistry().entry(*f.port);
    // ASSERT and not EXPECT: the optional is dereferenced below, so the test has to end here when
    // the port is not registered.
    ASSERT_TRUE(port.has_value());
    int params = 0;
    for (const auto &m : port->methods)
        params += static_cast<int>(m.params.size());
    EXPECT_EQ(port->methods.size(), f.operations);
    EXPECT_EQ(params, f.paramRegistrations);

    int classes = 0, arrays = 0, enumerations = 0, simple = 0, itemNames = 0;
    for (const auto &e : entriesOf(QString::fromUtf8(f.unit))) {
        itemNames += static_cast<int>(e.externalPropNames.size());
        switch (e.type()->kind) {
        case TypeKind::Class:
            ++classes;
            break;
        case TypeKind::Array:
            ++arrays;
            break;
        case TypeKind::Enumeration:
            ++enumerations;
            break;
        case TypeKind::Simple:
            ++simple;
            break;
        }
    }
    EXPECT_EQ(classes, f.classes);
    EXPECT_EQ(arrays, f.arrays);
    EXPECT_EQ(enumerations, f.enumerations);
    EXPECT_EQ(simple, f.simpleTypes);
    EXPECT_EQ(itemNames, f.itemNames);
}

// The rows can be checked against the batch sizes further down: for the NF-e unit, 174 + 30 + 50 =
// 254 type registrations, which is 100 + 100 + 54. A row with 0 operations, such as that of
// WS_CEP, is a port registered without method descriptions; its SOAP actions still resolve, as a
// later test shows.
INSTANTIATE_TEST_SUITE_P(
    Units, FiscalFigures,
    ::testing::Values(Figures{"WS_CEP", &WS_CEP::ISDMCep::info, 0, 0, 1, 1, 0, 0, 0},
                      Figures{"WSNFe", &WSNFe::INFe::info, 34, 82, 174, 30, 50, 0, 32},
                      Figures{"WSCTe", &WSCTe::ICTe::info, 42, 110, 238, 49, 62, 0, 53},
                      Figures{"WSMDFe", &WSMDFe::IMDFe::info, 11, 28, 94, 17, 32, 0, 21},
                      Figures{"InvoiceCareServices1",
                              &InvoiceCareServices1::InvoiceCareServicesSoap::info, 0, 0, 0, 0, 0,
                              2, 0},
                      Figures{"WS_MDE", &WS_MDE::ISDM::info, 0, 0, 1, 1, 0, 0, 0}),
    [](const auto &testCase) { return std::string(testCase.param.unit); });

// A batch holds a hundred type registrations (a complex type with its root counts two), the
// last one the rest.
TEST_F(FiscalUnits, BatchesHoldAHundredTypeRegistrationsEach)
{
    // Counts the registry entries a batch leads to, not its steps, since a single TypeWithRoot
    // step registers both the type and its root element.
    auto sizes = [](std::span<const std::span<const contracts::Registration>> batches) {
        std::vector<int> out;
        for (const auto batch : batches) {
            int n = 0;
            for (const auto &step : batch)
                n += step.kind == contracts::Registration::TypeWithRoot ? 2 : 1;
            out.push_back(n);
        }
        return out;
    };
    EXPECT_EQ(sizes(WSNFe::typeBatches()), (std::vector<int>{100, 100, 54}));
    // The CT-e unit has 238 + 49 + 62 = 349 registrations, hence three full batches and 49 over.
    // The 94 + 17 + 32 = 143 of the MDF-e unit stand in one batch.
    EXPECT_EQ(sizes(WSCTe::typeBatches()), (std::vector<int>{100, 100, 100, 49}));
    EXPECT_EQ(sizes(WSMDFe::typeBatches()), (std::vector<int>{143}));
}

// Each transport-management unit registers exactly what its operations reach through
// parameters, results, members and array items.
TEST_F(FiscalUnits, EachUnitRegistersExactlyWhatItsPortTypeReaches)
{
    struct Port
    {
        const char *unit;
        const contracts::PortType *port;
    };
    for (const Port &p : {Port{"WSNFe", &WSNFe::INFe::portType()},
                          Port{"WSCTe", &WSCTe::ICTe::portType()},
                          Port{"WSMDFe", &WSMDFe::IMDFe::portType()}}) {
        // The walk starts from the port's parameters and results. "reached" holds the keys of the
        // types met so far, "pending" the types whose members and items are still to be followed;
        // the order of the visits does not matter, because just the final set is compared.
        QSet<QString> reached;
        QList<const SchemaType *> pending;
        auto reach = [&](const SchemaType *t) {
            // Null means there is no type to follow, as with the item type of something that is
            // not an array. The key goes into the set before the type is queued, so a type that
            // refers back to itself is queued once and the walk ends.
            if (t && !t->isBuiltIn() && !reached.contains(keyOf(*t))) {
                reached.insert(keyOf(*t));
                pending.append(t);
            }
        };
        for (const contracts::Operation &op : p.port->operations) {
            for (const contracts::Parameter &param : op.params)
                reach(param.type);
            reach(op.result);
        }
        while (!pending.isEmpty()) {
            const SchemaType *t = pending.takeLast();
            // Climbs the parent chain because ownMembers leaves out what the bases declare. The
            // base itself is not marked as reached; that takes a parameter, result, member or
            // array item that names it.
            for (const SchemaType *level = t; level; level = level->parentType()) {
                for (const contracts::Member &m : level->ownMembers())
                    reach(m.type);
            }
            reach(t->itemType);
        }
        QSet<QString> registered;
        for (const auto &e : entriesOf(QString::fromUtf8(p.unit))) {
            // Root elements are left out, since the walk collects the types behind them and not
            // the elements.
            if (!SchemaType::of(*e.type()).rootElement)
                registered.insert(keyOf(SchemaType::of(*e.type())));
        }
        // The difference is taken both ways, so the two sets must be equal, and a failure names
        // the types on the side where they are wrong.
        const QSet<QString> missing = reached - registered;
        const QSet<QString> extra = registered - reached;
        EXPECT_TRUE(missing.isEmpty()) << p.unit << " misses " << missing.values().join(u' ').toStdString();
        EXPECT_TRUE(extra.isEmpty()) << p.unit << " adds " << extra.values().join(u' ').toStdString();
    }
}

TEST_F(FiscalUnits, SharedTypesAnswerTheCargoClassByNameAndEachUnitsClassByClass)
{
    const QString vez = WSCargas::ns::Dc_VEZ_WebService.uri();
    const QString name = QStringLiteral("RetornoOfboolean");
    EXPECT_EQ(RemClassRegistry().URIToClass(vez, name), &WSCargas::RetornoOfboolean::type);

    const std::vector<const SchemaType *> classes = {
        &WSCargas::RetornoOfboolean::type, &WSNFe::RetornoOfboolean::schema(),
        &WSCTe::RetornoOfboolean::schema(), &WSMDFe::RetornoOfboolean::schema()};
    // The reverse look-up starts from the class object, so four different classes can give the
    // same namespace and name, although that pair leads back to the cargo class alone.
    for (const SchemaType *cls : classes)
        EXPECT_EQ(RemClassRegistry().ClassToURI(*cls), std::make_pair(vez, name)) << cls->unit().toStdString();
    int entries = 0;
    for (const auto &e : RemClassRegistry().entries())
        entries += e.namespaceUri == vez && e.xmlName() == name;
    EXPECT_EQ(entries, 8); // four classes, each with its root element

    // A type that only fiscal units register answers the NF-e unit's, the first to register it.
    const QString mdfeNs = WSNFe::ns::Dc_Dominio_ObjetosDeValor_MDFe.uri();
    EXPECT_EQ(RemClassRegistry().URIToClass(mdfeNs, QStringLiteral("ValePedagio")),
              &WSNFe::MDFe_ValePedagio::type);
    EXPECT_EQ(RemClassRegistry().ClassToURI(WSMDFe::MDFe_ValePedagio::schema()),
              std::make_pair(mdfeNs, QStringLiteral("ValePedagio")));

    // Item names of a root element come through its complex type.
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(
                  contracts::RootElement<WSMDFe::MDFeManual>::rootType(), QStringLiteral("ListaCIOT")),
              QStringLiteral("[ArrayItemName=\"CIOT\"]"));
}

// A re-registered type is an entry of its own over the declaring unit's member table.
TEST_F(FiscalUnits, ReRegisteredTypesShareTheDeclaringUnitsTables)
{
    int shared = 0;
    for (const char *unit : {"WSNFe", "WSCTe", "WSMDFe"}) {
        for (const auto &e : entriesOf(QString::fromUtf8(unit))) {
            const SchemaType &mine = SchemaType::of(*e.type());
            if (mine.rootElement)
                continue;
            // Arrays and enumerations have no classType and are found through URIToInfo; classes
            // have a look-up of their own. In both, the first type registered under a namespace
            // and name wins, so this finds the earlier unit's type if there is one.
            const auto *first = e.classType ? RemClassRegistry().URIToClass(e.namespaceUri, e.xmlName())
                                            : RemClassRegistry().URIToInfo(e.namespaceUri, e.name);
            ASSERT_NE(first, nullptr) << e.name.toStdString();
            if (first == &mine)
                continue; // this unit is the first to register it
            const SchemaType &theirs = SchemaType::of(*first);
            ++shared;
            // The comparison is between addresses of tables, not their contents: a copied table
            // with equal members would fail. The same goes for the values and the item type below.
            EXPECT_EQ(mine.members, theirs.members) << unit << " " << e.name.toStdString();
            EXPECT_EQ(mine.memberCount, theirs.memberCount) << e.name.toStdString();
            EXPECT_EQ(mine.values, theirs.values) << e.name.toStdString();
            EXPECT_EQ(mine.itemType, theirs.itemType) << e.name.toStdString();
            EXPECT_EQ(mine.specName(), theirs.specName());
        }
    }
    // NF-e 72 + 24 + 47; the CT-e unit all but its own 36 + 10 + 10 (TipoDocumentoRetorno
    // included, which it registers before the MDF-e unit); the MDF-e unit all but its 10 + 4 + 1.
    EXPECT_EQ(shared, (72 + 24 + 47) + (119 - 36 + 49 - 10 + 62 - 10) + (47 - 10 + 17 - 4 + 32 - 1));
}

struct ActionCase
{
    const kv::soap::InterfaceInfo *port;
    const char *operation;
    QString expected;
};

TEST_F(FiscalUnits, SoapActionsPutTheOperationInTheTemplate)
{
    const QString tns = contracts::namespaceBase(contracts::NsPrefix::Tns);
    // The templates differ by service: some put the port name before the operation, the invoice
    // data service puts the operation straight after the base, and the two urn forms join port and
    // operation with "#".
    const ActionCase cases[] = {
        {&WSNFe::INFe::info, "BuscarCanhoto", tns + QStringLiteral("INFe/BuscarCanhoto")},
        {&WSCTe::ICTe::info, "BuscarCTes", tns + QStringLiteral("ICTe/BuscarCTes")},
        {&WSMDFe::IMDFe::info, "BuscarMDFes", tns + QStringLiteral("IMDFe/BuscarMDFes")},
        {&InvoiceCareServices1::InvoiceCareServicesSoap::info, "ObterDadosNFe",
         tns + QStringLiteral("ObterDadosNFe")},
        {&WS_CEP::ISDMCep::info, "ConsultaCep", QStringLiteral("urn:U_SDM-ISDMCep#ConsultaCep")},
        {&WS_MDE::ISDM::info, "XmlArmazenado", QStringLiteral("urn:U_SDM-ISDM#XmlArmazenado")},
    };
    for (const ActionCase &c : cases) {
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(*c.port, QString::fromUtf8(c.operation)),
                  c.expected);
    }
}

TEST_F(FiscalUnits, NfeDataServiceResultsAreNamedStringTypes)
{
    const QString tns = contracts::namespaceBase(contracts::NsPrefix::Tns);
    for (const char *name : {"ObterDadosNFeResult", "ObterListagemNFeResult"}) {
        const auto *info = RemClassRegistry().URIToInfo(tns, QString::fromUtf8(name));
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->kind, TypeKind::Simple);
        EXPECT_EQ(SchemaType::of(*info).valueKind, contracts::ValueKind::String);
        // A simple type has a description but no class, so the class look-up must come back empty
        // for a name that the look-up above has just found.
        EXPECT_EQ(RemClassRegistry().URIToClass(tns, QString::fromUtf8(name)), nullptr);
    }
}

TEST_F(FiscalUnits, EveryRegisteredClassCreatesAnEmptyObjectOfItself)
{
    for (const char *unit : {"WS_CEP", "WSNFe", "WSCTe", "WSMDFe", "WS_MDE"}) {
        for (const auto &e : entriesOf(QString::fromUtf8(unit))) {
            // Arrays, enumerations and simple types have nothing to create. Root elements do have
            // a classType and stay in, so their objects must report the root's type and not that
            // of the complex type behind it.
            if (!e.classType)
                continue;
            const auto object = e.classType->create();
            const auto *contract = dynamic_cast<const contracts::ContractObject *>(object.get());
            ASSERT_NE(contract, nullptr) << e.name.toStdString();
            EXPECT_EQ(&contract->classType(), e.classType) << e.name.toStdString();
        }
    }
}

TEST_F(FiscalUnits, MembersHoldValuesOfTheirXmlTypeWhicheverUnitsClass)
{
    // Required members are always written; optional ones once set, whatever the value.
    EXPECT_EQ(WS_MDE::NFeStruct().storedMembers().size(), 14);
    WSMDFe::ProtocoloMDFeManual protocol;
    EXPECT_TRUE(protocol.storedMembers().isEmpty());
    // Zero is the value an unset integer could be mistaken for; setting it must still mark the
    // member as written.
    protocol.setInteger(u"protocoloMDFeManual", 0);
    EXPECT_EQ(protocol.storedMembers(), QStringList{QStringLiteral("protocoloMDFeManual")});

    // A member takes the cargo unit's object or any unit's own copy of the same XML type.
    WSNFe::CanhotoAvulso stub;
    stub.setObject(u"Destinatario", std::make_unique<WSNFe::Pessoa>());
    // Replaces the object set one line above, so the member accepts both classes in turn. TokenNF,
    // below, is a different XML type and is refused with an exception.
    stub.setObject(u"Destinatario", std::make_unique<WSCargas::Pessoa>());
    EXPECT_THROW(stub.setObject(u"Destinatario", std::make_unique<WSNFe::TokenNF>()),
                 std::invalid_argument);

    // An envelope of an enumeration holds the value, not an object.
    WSMDFe::RetornoOfStatusMDFeCgwIm_SdB status;
    status.setEnum(u"Objeto", QStringLiteral("Encerrado"));
    EXPECT_EQ(status.enumName(u"Objeto"), QStringLiteral("Encerrado"));
}

TEST_F(FiscalUnits, StartingAgainRegistersNothing)
{
    const auto types = RemClassRegistry().entries().size();
    const auto ports = InvRegistry().entries().size();
    // The fixture has already started the units, so this call is a repeat and both counts must
    // stay as they were.
    StartContractUnits();
    EXPECT_EQ(RemClassRegistry().entries().size(), types);
    EXPECT_EQ(InvRegistry().entries().size(), ports);
    for (contracts::ContractUnit *u : {&WS_CEP::unit(), &WSNFe::unit(), &WSCTe::unit(),
                                       &WSMDFe::unit(), &InvoiceCareServices1::unit(),
                                       &WS_MDE::unit()})
        EXPECT_LT(u->startCounter(), -1) << u->name();
}

} // namespace
