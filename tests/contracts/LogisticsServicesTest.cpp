// The outside logistics services' contracts as the library's start-up leaves them: risk
// management, trip monitoring, traceability, route planning, freight payment and insurance.
#include "contracts/Startup.h"
#include "contracts/logistics/ApisulLog.h"
#include "contracts/logistics/CargoSchema.h"
#include "contracts/logistics/U_AverbacaoSeguroATM.h"
#include "contracts/logistics/U_RoterizacaoVisilogWS.h"
#include "contracts/logistics/WSIntegracaoRavex.h"
#include "contracts/logistics/WSIntegracaoSafeTrace.h"
#include "contracts/logistics/WS_PamCard.h"
#include "platform/soap/Runtime.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"
#include "tests/contracts/RegistryDump.h"

#include <QFile>

#include <gtest/gtest.h>

using contracts::Namespace;
using contracts::NsPrefix;
using contracts::ObjectArray;
using contracts::RootElement;
using contracts::SchemaType;
using kv::soap::InvRegistry;
using kv::soap::RemClassRegistry;

namespace {

// Fixture of the tests that take no parameter. The dump, figures and SOAP-action suites have the
// same set-up of their own, so a suite run alone under a filter still finds the registries filled.
class LogisticsServices : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartContractUnits(); }
};

// ---- Golden dumps, one per unit, written from the service descriptions.

QString goldenDump(const QString &unit)
{
    // KV_TEST_DATA, when set and not empty, replaces the data directory of the source tree. The
    // file name is the unit name itself, so a unit added to the list below needs a .tsv file
    // spelled exactly like it.
    QString dir = qEnvironmentVariable("KV_TEST_DATA");
    if (dir.isEmpty())
        dir = QStringLiteral(KV_SOURCE_DIR "/tests/data");
    QFile file(dir + QStringLiteral("/contracts/") + unit + QStringLiteral(".tsv"));
    // The message takes the place of the expected dump, so the test fails on its first line and
    // shows the path.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + file.fileName();
    return QString::fromUtf8(file.readAll());
}

class UnitDump : public ::testing::TestWithParam<const char *>
{
protected:
    static void SetUpTestSuite() { StartContractUnits(); }
};

TEST_P(UnitDump, RegistriesMatchTheGoldenDump)
{
    const QString unit = QString::fromUtf8(GetParam());
    const QStringList actual = kvtest::dumpRegistries(unit).split(QLatin1Char('\n'));
    const QStringList expected = goldenDump(unit).split(QLatin1Char('\n'));
    // The bound is the shorter list, which keeps the index valid in both. Lines left over in
    // either one show up as a size difference after the loop.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Units, UnitDump,
                         ::testing::Values("WSIntegracaoRavex", "WSIntegracaoSafeTrace",
                                           "U_RoterizacaoVisilogWS", "ApisulLog", "WS_PamCard",
                                           "U_AverbacaoSeguroATM"),
                         [](const auto &p) { return std::string(p.param); });

// ---- Figures per unit, counted in the live registries.

struct Figures
{
    const char *unit;
    int interfaces;
    // Methods that have a return name. The others are passed over, so 0 does not mean that the
    // service has no operations: WSIntegracaoRavex has 0 here, yet its SOAP actions are tested
    // below.
    int methodInfos;
    int paramInfos;
    int complexTypes; // class registrations that are not root elements
    int rootClasses;
    int arrays;       // type descriptions that are not root elements
    int arrayRoots;
    int itemNames;
};

// GoogleTest finds this by argument-dependent look-up, so it has to stay in the namespace of
// Figures. A failing case then shows its unit name instead of the raw bytes of the struct.
void PrintTo(const Figures &f, std::ostream *os)
{
    *os << f.unit;
}

// Counts one unit's share of both registries, with one pass over each. For WSIntegracaoRavex the
// second pass finds 31 complex types, 4 root classes, 13 arrays and 3 array roots, 51 entries in
// all; the 4 and the 3 are the seven root elements of the HTTP port types.
Figures countFigures(const char *unit)
{
    Figures f{unit, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto &e : InvRegistry().entries()) {
        // Compares the text of the names, since equal C strings need not have the same address.
        if (qstrcmp(e.intf->unitName, unit) != 0)
            continue;
        ++f.interfaces;
        for (const auto &m : e.methods) {
            f.methodInfos += m.returnName.isEmpty() ? 0 : 1;
            f.paramInfos += int(m.params.size());
        }
    }
    for (const auto &e : RemClassRegistry().entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        if (qstrcmp(type.unitName, unit) != 0)
            continue;
        // The conditional chooses a counter, not a value: both branches are int members of f, so
        // the result is an lvalue that ++ can change. An entry without a classType lands in the
        // array counters whatever its kind.
        if (e.classType)
            ++(type.rootElement ? f.rootClasses : f.complexTypes);
        else
            ++(type.rootElement ? f.arrayRoots : f.arrays);
        f.itemNames += int(e.externalPropNames.size());
    }
    return f;
}

class UnitFigures : public ::testing::TestWithParam<Figures>
{
protected:
    static void SetUpTestSuite() { StartContractUnits(); }
};

TEST_P(UnitFigures, RegistrationsCountAsTheServiceGivesThem)
{
    const Figures &want = GetParam();
    const Figures got = countFigures(want.unit);
    // EXPECT lets the test go on after a wrong figure, so one run shows each count that is off.
    EXPECT_EQ(got.interfaces, want.interfaces);
    EXPECT_EQ(got.methodInfos, want.methodInfos);
    EXPECT_EQ(got.paramInfos, want.paramInfos);
    EXPECT_EQ(got.complexTypes, want.complexTypes);
    EXPECT_EQ(got.rootClasses, want.rootClasses);
    EXPECT_EQ(got.arrays, want.arrays);
    EXPECT_EQ(got.arrayRoots, want.arrayRoots);
    EXPECT_EQ(got.itemNames, want.itemNames);
}

// Trip monitoring: 15 records sent and 15 returned, ReturnDataset registered twice; root
// elements only for the seven results of the HTTP port types.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitFigures,
    ::testing::Values(Figures{"WSIntegracaoRavex", 3, 0, 0, 31, 4, 13, 3, 6},
                      Figures{"WSIntegracaoSafeTrace", 1, 0, 0, 0, 0, 0, 0, 0},
                      Figures{"U_RoterizacaoVisilogWS", 1, 0, 0, 0, 0, 0, 0, 0},
                      Figures{"ApisulLog", 1, 12, 23, 44, 44, 19, 0, 29},
                      Figures{"WS_PamCard", 1, 1, 2, 2, 0, 1, 0, 1},
                      Figures{"U_AverbacaoSeguroATM", 1, 0, 0, 0, 0, 0, 0, 0}),
    [](const auto &p) { return std::string(p.param.unit); });

// Every array member of the risk-management types has an item name, and it is the XML name of
// the array's item type.
TEST_F(LogisticsServices, RiskManagementArrayMembersNameTheirItemsByTheItemType)
{
    int arrayMembers = 0;
    for (const auto &e : RemClassRegistry().entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        if (type.unit() != QLatin1String("ApisulLog") || !e.classType || type.rootElement)
            continue;
        // ownMembers leaves inherited members to the type that declares them, so a member of a
        // base is not counted again for its derived types.
        for (const contracts::Member &m : type.ownMembers()) {
            if (m.type->kind != kv::soap::TypeKind::Array)
                continue;
            ++arrayMembers;
            // An array member without a registered item name would get its bare name back, as
            // "Entregas" does further down, and fail here.
            EXPECT_EQ(RemClassRegistry().GetExternalPropName(type, QString::fromUtf8(m.name)),
                      QStringLiteral("[ArrayItemName=\"%1\"]").arg(m.type->itemType->xml()))
                << type.specName().toStdString() << "." << m.name;
            EXPECT_TRUE(m.type->itemType->isClass());
        }
    }
    // The same 29 as the item names of ApisulLog in the figures above. It also keeps the test from
    // passing when the filter lets no type through.
    EXPECT_EQ(arrayMembers, 29);
}

// ---- SOAP actions.

struct ActionCase
{
    const kv::soap::InterfaceInfo *intf;
    const char *operation;
    QString action;
};

void PrintTo(const ActionCase &c, std::ostream *os)
{
    *os << c.intf->name << "." << c.operation;
}

class SoapAction : public ::testing::TestWithParam<ActionCase>
{
protected:
    static void SetUpTestSuite() { StartContractUnits(); }
};

TEST_P(SoapAction, OfEachOperation)
{
    const ActionCase &c = GetParam();
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(*c.intf, QString::fromUtf8(c.operation)), c.action);
}

// Runs while GoogleTest builds the parameter list, which is before SetUpTestSuite has started the
// units, so it must not depend on what the registries hold.
QString base(NsPrefix prefix)
{
    return contracts::namespaceBase(prefix);
}

// Shows the different templates side by side: ISMP puts the port name between base and operation,
// the route-planning port puts the operation straight after the base, and the Ravex port adds a
// slash of its own before it.
INSTANTIATE_TEST_SUITE_P(
    Operations, SoapAction,
    ::testing::Values(
        ActionCase{&ApisulLog::ISMP::info, "InsereSMP", base(NsPrefix::Tns) + "ISMP/InsereSMP"},
        ActionCase{&ApisulLog::ISMP::info, "BuscaListaSMP",
                   base(NsPrefix::Tns) + "ISMP/BuscaListaSMP"},
        ActionCase{&WSIntegracaoRavex::SiviraFullWebServiceSoap::info, "ImportarViagem",
                   base(NsPrefix::Ravex) + "/ImportarViagem"},
        ActionCase{&WSIntegracaoRavex::SiviraFullWebServiceHttpGet::info, "Autenticar", ""},
        ActionCase{&WSIntegracaoRavex::SiviraFullWebServiceHttpPost::info, "GravarLog", ""},
        ActionCase{&WSIntegracaoSafeTrace::LeitorCarnesWS::info, "xml", ""},
        ActionCase{&U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap::info, "getRotasPer",
                   base(NsPrefix::Tns) + "getRotasPer"},
        ActionCase{&WS_PamCard::WSTransacional::info, "execute", ""},
        ActionCase{&U_AverbacaoSeguroATM::ATMWebSvrPortType::info, "averbaATM",
                   "urn:ATMWebSvr#averbaATM"}),
    [](const auto &p) {
        // GoogleTest wants names that are unique in the suite and made of letters, digits and
        // underscores, so the dot that PrintTo writes cannot be used here.
        return std::string(p.param.intf->name) + "_" + p.param.operation;
    });

// ---- Look-ups.

TEST_F(LogisticsServices, ANameUsedByTwoSchemasIsToldApartByNamespace)
{
    const QString ravex = WSIntegracaoRavex::ns::Ravex.uri();
    EXPECT_EQ(RemClassRegistry().URIToClass(ravex, "Pessoa"), &WSIntegracaoRavex::Pessoa::type);
    EXPECT_EQ(RemClassRegistry().URIToClass(WSCargas::Pessoa::type.ns.uri(), "Pessoa"),
              &WSCargas::Pessoa::type);
    EXPECT_EQ(RemClassRegistry().URIToClass(ravex, "Cliente"), &WSIntegracaoRavex::Cliente::type);
    EXPECT_EQ(RemClassRegistry().URIToClass(WSCargas::Cliente::type.ns.uri(), "Cliente"),
              &WSCargas::Cliente::type);
    // The trip-monitoring record answers its XML name; its own name is only internal.
    EXPECT_EQ(RemClassRegistry().ClassToURI(WSIntegracaoRavex::Viagem::type),
              std::make_pair(ravex, QStringLiteral("Viagem")));
    // The internal name must not work as a key: what arrives in a message is the XML name, and
    // that is what the registry is searched by.
    EXPECT_EQ(RemClassRegistry().URIToClass(ravex, "ravex:Viagem"), nullptr);
}

TEST_F(LogisticsServices, TypesRegisteredTwiceAnswerTheFirstByName)
{
    const QString ravex = WSIntegracaoRavex::ns::Ravex.uri();
    using WSIntegracaoRavex::ReturnDataset;
    using WSIntegracaoRavex::ReturnDataset2;
    // A namespace and name lead to a single class, the one registered first. The second class is
    // still reached through the members that point at it, and it maps back to the same name, as
    // the next check shows.
    EXPECT_EQ(RemClassRegistry().URIToClass(ravex, "ReturnDataset"), &ReturnDataset::type);
    EXPECT_EQ(RemClassRegistry().ClassToURI(ReturnDataset2::type),
              std::make_pair(ravex, QStringLiteral("ReturnDataset")));
    // Each schedule result holds its own registration of the data set.
    EXPECT_EQ(WSIntegracaoRavex::sgrAdicionarProgramacaoResult::type.members[2].type,
              &ReturnDataset::type);
    EXPECT_EQ(WSIntegracaoRavex::sgrEditarProgramacaoResult::type.members[2].type,
              &ReturnDataset2::type);

    // An array and its root element: the array answers by name.
    EXPECT_EQ(RemClassRegistry().URIToInfo(ravex, "ArrayOfAnomalia"),
              &WSIntegracaoRavex::ArrayOfAnomalia);
    // Class and root element share their name as well; the class answers the look-up, while the
    // root still translates back to that name.
    EXPECT_EQ(RemClassRegistry().URIToClass(ravex, "Retorno"), &WSIntegracaoRavex::Retorno::type);
    EXPECT_EQ(RemClassRegistry().ClassToURI(RootElement<WSIntegracaoRavex::Retorno>::rootType()),
              std::make_pair(ravex, QStringLiteral("Retorno")));
}

// ---- Derived types.

TEST_F(LogisticsServices, DerivedTypesCarryTheirBasesMembersFirstAndFindTheirItemNames)
{
    // Names run from the topmost base down to the type itself, which is the order XML Schema gives
    // the content of an extended type. The three SMP members therefore come last.
    ApisulLog::RetornoInsereSMP result;
    EXPECT_EQ(result.memberNames(),
              QStringList({"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso",
                           "AnoSMP", "IdSMP", "NumeroSMP"}));
    EXPECT_TRUE(result.storedMembers().isEmpty());
    // The members the bases declare keep the bases' namespace.
    EXPECT_EQ(ApisulLog::RetornoModelo::type.ns.uri(),
              Namespace(NsPrefix::Dc, "ApisulLog.Modelo.Retorno").uri());
    EXPECT_EQ(ApisulLog::RetornoInsereSMP::type.ns.uri(),
              Namespace(NsPrefix::Dc, "ApisulLog.Integracao.Modelo.Retorno").uri());

    const auto &reprogramado = RootElement<ApisulLog::SMPPontoReprogramacaoModeloIntegracao>::rootType();
    // The question is put to the root element and answered from the complex type behind it.
    // "StatusPonto", below, has no item name and comes back unchanged.
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(reprogramado, "Cargas"),
              "[ArrayItemName=\"SMPPontoCargaModeloIntegracao\"]");
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(reprogramado, "StatusPonto"), "StatusPonto");
    // "MensagensErro" is declared by a base, so the look-up has to climb the parents to find its
    // item name.
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(ApisulLog::RetornoInsereSMP::type,
                                                     "MensagensErro"),
              "[ArrayItemName=\"RetornoMensagem\"]");

    ApisulLog::SMPPontoReprogramacaoModeloIntegracao ponto;
    const QStringList names = ponto.memberNames();
    // ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), "Apelido");
    EXPECT_EQ(names.last(), "StatusPonto");
    EXPECT_TRUE(ApisulLog::BaseModeloIntegracao().memberNames().isEmpty());
    EXPECT_EQ(ApisulLog::RetornoInserePontoSMP().memberNames().size(), 4);
}

// ---- Trip-monitoring records: plain values are always written.

TEST_F(LogisticsServices, ANewTripWritesItsValueMembersOnly)
{
    // The 18 names are members that are written without having been set. Strings, objects and
    // lists are absent from a new trip until a setter is called.
    WSIntegracaoRavex::Viagem viagem;
    EXPECT_EQ(viagem.storedMembers(),
              QStringList({"EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador",
                           "IdUnidade", "IdCooperativa", "IdTransportadora", "TemperaturaMinima",
                           "TemperaturaMaxima", "Peso", "Valor", "Cubagem", "ViagemPrioritaria",
                           "QtdCaixas", "PossuiOrdemEspecial", "InicioCarregamento",
                           "FimCarregamento", "InicioPreFrio"}));
    // Peso is always written and so has no flag that says whether it was set; asking for one is an
    // error, not a false.
    EXPECT_THROW(viagem.isSpecified(u"Peso"), std::invalid_argument);
    // An empty list that has been set differs from a list that was not set: it counts as stored
    // and is written.
    viagem.setObjects(u"Entregas", {});
    EXPECT_TRUE(viagem.isStored(u"Entregas"));
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(WSIntegracaoRavex::Viagem::type, "Entregas"),
              "Entregas");

    WSIntegracaoRavex::ViagemPlanejada planejada;
    for (const char *member : {"PesoTotal", "PesoLiquidoTotal", "CubagemTotal", "ValorTotal"})
        EXPECT_TRUE(planejada.isStored(QString::fromUtf8(member))) << member;
    WSIntegracaoRavex::Retorno retorno;
    EXPECT_EQ(retorno.storedMembers(), QStringList({"Id"}));
    // Even a null string marks the member as set. What counts is the call of the setter, not the
    // value.
    retorno.setString(u"Mensagem", QString());
    EXPECT_EQ(retorno.storedMembers(), QStringList({"Id", "Mensagem"}));
}

// ---- Ownership.

// A record of type T that writes its tag to a log when its destruction begins.
template <class T>
class Probe final : public T
{
public:
    // Hands T's own schema type to the base, so the probe passes for a plain T wherever a member
    // checks the type of its object. The log is held by reference and must outlive the probe,
    // which is why the tests declare it outside the inner block.
    Probe(QStringList &log, QString tag)
        : T(T::type)
        , m_log(log)
        , m_tag(std::move(tag))
    {
    }
    // A copy would write the same tag a second time and spoil the order that the tests compare.
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;
    // The body runs before the members and bases are destroyed, so a parent logs ahead of its
    // children. The lists delete their items through a base pointer; override makes sure that the
    // base destructor is virtual and this one gets called.
    ~Probe() override { m_log.append(m_tag); }

private:
    QStringList &m_log;
    QString m_tag;
};

TEST_F(LogisticsServices, DestroyingATripDestroysDeliveriesInvoicesAndItems)
{
    using namespace WSIntegracaoRavex;
    QStringList log;
    {
        // The tree is built from the inside out, because a record has to be complete before it is
        // moved into its parent's list; after the move the local pointer is null.
        auto nota = std::make_unique<Probe<NotaFiscal>>(log, "nota");
        ObjectArray itens;
        itens.push_back(std::make_unique<Probe<Item>>(log, "item1"));
        itens.push_back(std::make_unique<Probe<Item>>(log, "item2"));
        nota->setObjects(u"Itens", std::move(itens));
        // Not a probe, so it leaves nothing in the log; it puts a plain object next to the list
        // among the members to be freed.
        nota->setObject(u"Peso", std::make_unique<kv::soap::TXSDecimal>(QStringLiteral("1.5")));
        auto entrega = std::make_unique<Probe<Entrega>>(log, "entrega");
        ObjectArray notas;
        notas.push_back(std::move(nota));
        entrega->setObjects(u"NotasFiscais", std::move(notas));
        // The trip is a local object and the sole owner of the tree. The end of this block
        // destroys it, and that sets off the whole chain before the log is read.
        Viagem viagem;
        ObjectArray entregas;
        entregas.push_back(std::move(entrega));
        viagem.setObjects(u"Entregas", std::move(entregas));
    }
    // A probe logs as its destruction begins, before its own members go: the whole tree goes,
    // level by level, items in order.
    EXPECT_EQ(log, QStringList({"entrega", "nota", "item1", "item2"}));
}

TEST_F(LogisticsServices, ResultsFreeTheirOwnListsBeforeTheirBasesLists)
{
    using ApisulLog::RetornoMensagem;
    QStringList log;
    {
        ApisulLog::RetornoMensagemModelo retorno;
        // The lists are set with "MensagensErro" first, yet the expected order has it last. So the
        // order of freeing comes from the class levels, the derived class's two lists before the
        // base's one, and not from the order of the calls.
        for (const char *list : {"MensagensErro", "MensagensAviso", "MensagensSucesso"}) {
            ObjectArray items;
            items.push_back(std::make_unique<Probe<RetornoMensagem>>(log, QString::fromUtf8(list)));
            retorno.setObjects(QString::fromUtf8(list), std::move(items));
        }
    }
    EXPECT_EQ(log, QStringList({"MensagensAviso", "MensagensSucesso", "MensagensErro"}));
}

TEST_F(LogisticsServices, NestedDocumentListsAreFreedAsAWholeTree)
{
    using ApisulLog::SMPPontoDocumentoSMPModeloIntegracao;
    QStringList log;
    {
        // The document type holds a list of its own type. Here "leaf" sits in "inner" and "inner"
        // in the outer record, which is no probe and logs nothing, so two tags are expected for
        // three levels.
        auto inner = std::make_unique<Probe<SMPPontoDocumentoSMPModeloIntegracao>>(log, "inner");
        ObjectArray innerList;
        innerList.push_back(std::make_unique<Probe<SMPPontoDocumentoSMPModeloIntegracao>>(log, "leaf"));
        inner->setObjects(u"ListDocumentoSMP", std::move(innerList));
        SMPPontoDocumentoSMPModeloIntegracao outer;
        ObjectArray outerList;
        outerList.push_back(std::move(inner));
        outer.setObjects(u"ListDocumentoSMP", std::move(outerList));
    }
    EXPECT_EQ(log, QStringList({"inner", "leaf"}));
}

TEST_F(LogisticsServices, ADataSetSharesItsSchemaDocument)
{
    // Shared and const: the test and the data set hold the same document, and neither can change
    // it for the other.
    auto schema = std::make_shared<const kv::soap::TXMLDocument>(
        QStringLiteral("<xs:schema id=\"NewDataSet\"/>"));
    {
        WSIntegracaoRavex::ReturnDataset dataSet;
        // The document member is a reference to a top-level element: always written, no flag.
        EXPECT_EQ(dataSet.storedMembers(), QStringList({"schema"}));
        // Being listed as stored says nothing about the value: the member has to be written, but
        // its document is null until one is set.
        EXPECT_EQ(dataSet.document(u"schema"), nullptr);
        dataSet.setDocument(u"schema", schema);
        EXPECT_EQ(dataSet.document(u"schema"), schema);
        // One reference is the test's and one the data set's, so the setter has kept the pointer
        // and made no copy of the document.
        EXPECT_EQ(schema.use_count(), 2);
    }
    // The data set has gone and has given up its reference; the document lives on with the test's
    // own.
    EXPECT_EQ(schema.use_count(), 1);
    EXPECT_EQ(schema->xml(), "<xs:schema id=\"NewDataSet\"/>");
}

TEST_F(LogisticsServices, FreightPaymentFieldsAreWrittenInlineUnderTheirItemName)
{
    WS_PamCard::requestTO request;
    ObjectArray fields;
    for (int i = 0; i < 3; ++i) {
        auto field = std::make_unique<WS_PamCard::fieldTO>();
        field->setString(u"key", QString::number(i));
        fields.push_back(std::move(field));
    }
    request.setString(u"context", QStringLiteral("FindCard"));
    request.setObjects(u"fields", std::move(fields));
    // The names come in the order of the member table, and "fields" counts once however many
    // records it holds, here three with the keys 0 to 2.
    EXPECT_EQ(request.storedMembers(), QStringList({"context", "fields"}));
    EXPECT_EQ(request.objects(u"fields").size(), 3u);

    const contracts::Member &member = WS_PamCard::requestTO::type.members[1];
    // Compares the whole set of flags, so an extra flag fails as well as a missing one. Unbounded
    // is what makes the items repeat as elements directly in the request, without an element
    // around the list.
    EXPECT_EQ(member.flags, contracts::flags::Optional | contracts::flags::Unbounded
                                | contracts::flags::Nillable | contracts::flags::Unqualified);
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(WS_PamCard::requestTO::type, "fields"),
              "[ArrayItemName=\"fields\"]");
    // The result is asked for like a parameter, under the name "RETURN". Its flags differ from
    // those of the request's list: Unqualified alone, without Optional, Unbounded or Nillable.
    const auto returned = InvRegistry().GetParamInfo(WS_PamCard::WSTransacional::info,
                                                     "execute", "RETURN");
    EXPECT_EQ(returned.flags, contracts::flags::Unqualified);
    // toPrefixForm puts a short prefix in place of the namespace address, so the expected text
    // does not have to spell it out.
    EXPECT_EQ(contracts::toPrefixForm(returned.namespaceText),
              "[Namespace=\"pamcard:\", ArrayItemName=\"fields\"]");
}

} // namespace
