/*
 * Checks the type registry that the contract library fills at start-up, limited to the entries of
 * the cargo unit. The suite starts the units once, and the tests then read that shared registry
 * through `entries`, which picks the cargo types out of everything registered. One test compares
 * the registry with a stored dump, while the others check rules that a dump does not explain: no
 * type left unregistered, names that follow their payload, look-ups that tell equal names apart,
 * and new objects that start empty. The last test starts the units again and expects no new
 * entries.
 */
#include "contracts/Startup.h"
#include "contracts/logistics/CargoSchema.h"
#include "contracts/logistics/WSCargas.h"
#include "platform/soap/Runtime.h"
#include "tests/contracts/RegistryDump.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using contracts::SchemaType;
using kv::soap::RemClassRegistry;
using kv::soap::TypeKind;

namespace {

// The schema as the library's start-up leaves it.
class CargoSchema : public ::testing::Test
{
protected:
    // Runs once for the whole suite. The registry belongs to the process, so the tests share it
    // and should not depend on being the first to see it.
    static void SetUpTestSuite() { StartContractUnits(); }

    // The cargo unit's entries; the fiscal units register some of the same types again.
    static QList<kv::soap::RemotableEntry> entries()
    {
        // Ownership is read from the type's own description, not from its namespace or name, which
        // other units may share. The result is a copy of the entries, built anew on each call.
        QList<kv::soap::RemotableEntry> own;
        for (const auto &e : RemClassRegistry().entries()) {
            if (SchemaType::of(*e.type()).unit() == QLatin1String(WSCargas::kUnit))
                own.append(e);
        }
        return own;
    }

    // The key is "namespace|name", because a name alone is not unique: Empresa exists in two
    // namespaces. A root element and its type can share one key, and the set then holds it once.
    static QSet<QString> registeredNames()
    {
        QSet<QString> names;
        for (const auto &e : entries())
            names.insert(e.namespaceUri + QLatin1Char('|') + e.xmlName());
        return names;
    }
};

// Reads the stored dump from the folder in KV_TEST_DATA, or from the source tree when that
// variable is unset or empty.
QString expectedDump()
{
    QString dir = qEnvironmentVariable("KV_TEST_DATA");
    if (dir.isEmpty())
        dir = QStringLiteral(KV_SOURCE_DIR "/tests/data");
    QFile file(dir + QStringLiteral("/contracts/cargo-shared-schema.tsv"));
    // The message is returned in place of the dump, so the comparison fails on its first line and
    // shows the path that could not be read.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + file.fileName();
    return QString::fromUtf8(file.readAll());
}

TEST_F(CargoSchema, RegistriesMatchTheGoldenDump)
{
    const QStringList actual = kvtest::dumpRegistries(WSCargas::kUnit).split(QLatin1Char('\n'));
    const QStringList expected = expectedDump().split(QLatin1Char('\n'));
    // Stops at the first line that differs, since one missing entry would shift the lines after it
    // and bury the cause. The loop covers the shorter of the two dumps.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    // Catches lines left over at the end of either dump, which the loop does not reach.
    EXPECT_EQ(actual.size(), expected.size());
}

TEST_F(CargoSchema, EveryMemberAndItemTypeIsRegistered)
{
    const QSet<QString> names = registeredNames();
    QStringList missing;
    // Gaps are collected with the place that refers to them, so one run reports them together.
    // Built-in types are skipped because the cargo unit does not register them.
    auto check = [&](const SchemaType &type, const QString &where) {
        if (!type.isBuiltIn() && !names.contains(type.ns.uri() + QLatin1Char('|') + type.xml()))
            missing.append(where + QStringLiteral(": ") + type.specName());
    };
    for (const auto &e : entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        // A type still marked pending counts as a failure, even if its name is registered.
        EXPECT_FALSE(type.pending) << type.specName().toStdString();
        // Covers the members declared by the type itself, not those it inherits.
        for (const contracts::Member &m : type.ownMembers())
            check(*m.type, type.specName() + QLatin1Char('.') + QString::fromUtf8(m.name));
        if (type.kind == TypeKind::Array) {
            // An array without an item type would be dereferenced on the next line, so the test
            // ends here in that case.
            ASSERT_NE(type.itemType, nullptr) << type.specName().toStdString();
            check(*type.itemType, type.specName());
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CargoSchema, EnumerationsHaveTheirValueCounts)
{
    // Keyed by the specification name, which for one entry includes its namespace. Adding a value
    // or an enumeration to the contract means changing this table, and a new enumeration also
    // changes the total below.
    const std::map<QString, int> counts = {
        {"Dominio.Enumeradores.UnidadeMedida", 7}, {"FormaAverbacaoCTE", 2}, {"OpcaoSimNao", 3}, {"StatusAverbacaoCTe", 8}, {"StatusMDFe", 13}, {"TipoAmbiente", 3}, {"TipoAverbacaoCTe", 2}, {"TipoCTE", 5}, {"TipoDocumentoAnulacao", 3}, {"TipoDocumentoAverbacao", 2}, {"TipoDocumentoCTe", 3}, {"TipoImpressao", 2}, {"TipoPagamento", 3}, {"TipoPessoa", 2}, {"TipoPropostaFeeder", 4}, {"TipoProprietarioVeiculo", 3}, {"TipoRateioProdutos", 3}, {"TipoSeguro", 6}, {"TipoServico", 8}, {"TipoTomador", 7}, {"AcondicionamentoCarga", 6}, {"ClassificacaoNFe", 9}, {"DiaSemana", 7}, {"DirecaoViagemMultimodal", 5}, {"Escolaridade", 7}, {"EstadoCivil", 6}, {"FerroviaResponsavel", 2}, {"FretePrepaid", 3}, {"IndicadorIE", 3}, {"IndicativoColetaEntrega", 3}, {"InformacaoManuseio", 16}, {"ModalidadePagamentoFrete", 4}, {"ModalPropostaMultimodal", 5}, {"ModeloNotaFiscal", 2}, {"ModoCompraValePedagioTarget", 4}, {"PagamentoMaritimo", 4}, {"ParametroRateioFormula", 12}, {"RegimeTributario", 4}, {"RetornoSolicitacaoCancelamento", 4}, {"SituacaoAlteracaoPedido", 4}, {"SituacaoCancelamentoCarga", 14}, {"SituacaoCanhoto", 9}, {"SituacaoCarga", 17}, {"SituacaoCTeSefaz", 18}, {"SituacaoDigitalizacaoCanhoto", 6}, {"SituacaoFilial", 9}, {"SituacaoNFeSefaz", 3}, {"SituacaoRetornoFreteRota", 6}, {"SituacaoTrackingDocumentacao", 3}, {"StatusEXP", 8}, {"StatusPedidoEmbarcador", 8}, {"TipoArea", 3}, {"TipoCalculoCargaFracionada", 3}, {"TipoCancelamentoCarga", 2}, {"TipoCanhoto", 5}, {"TipoCarroceria", 8}, {"TipoCobrancaMultimodal", 6}, {"TipoComercial", 9}, {"TipoComponenteFrete", 13}, {"TipoContaBanco", 4}, {"TipoEmbarcacao", 56}, {"TipoEmissaoCTeDocumentos", 6}, {"TipoFavorecidoCIOT", 2}, {"TipoFilial", 3}, {"TipoIMO", 3}, {"TipoInclusaoPedagioBaseCalculoICMS", 3}, {"TipoIntegracao", 117}, {"TipoModal", 7}, {"TipoModeloVeicularCarga", 5}, {"TipoMotorista", 3}, {"TipoOperacaoNotaFiscal", 2}, {"TipoOutroDocumento", 3}, {"TipoPagamentoCIOT", 4}, {"TipoParentesco", 18}, {"TipoPedido", 3}, {"TipoProbe", 3}, {"TipoPropostaMultimodal", 9}, {"TipoPropriedadeContainer", 3}, {"TipoPropriedadeVeiculo", 2}, {"TipoRodado", 7}, {"TipoServicoCarga", 9}, {"TipoServicoMultimodal", 7}, {"TipoTipoSubareaCliente", 6}, {"TipoTrackingDocumentacao", 3}, {"TipoTrafego", 4}, {"TipoUltimoPontoRoteirizacao", 4}, {"TipoVeiculo", 2}, {"UnidadeDeMedidaCTeAereo", 5}, {"UsoMaterial", 4}, {"Vazio", 3}, {"OrgaoEmissorRG", 17}};
    int enumerations = 0;
    for (const auto &e : entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        if (type.kind != TypeKind::Enumeration)
            continue;
        ++enumerations;
        const auto it = counts.find(type.specName());
        // An enumeration that is not in the table ends the test, which also keeps the iterator
        // from being read when nothing was found.
        ASSERT_NE(it, counts.end()) << type.specName().toStdString();
        EXPECT_EQ(type.valueCount, it->second) << type.specName().toStdString();
    }
    // The loop sees just what is registered. An enumeration that had dropped out would go
    // unnoticed without this total.
    EXPECT_EQ(enumerations, 91);
}

// "RetornoOf" + payload XML name + payload namespace suffix; "PaginacaoOf" + item XML name +
// item namespace suffix; built-in payloads and items take no suffix.
TEST_F(CargoSchema, EnvelopeAndPageNamesFollowTheirPayloads)
{
    // Maps a namespace path to the suffix that its types carry inside a composed name. An item of
    // Dominio.ObjetosDeValor.Embarcador.Carga, for example, adds YCIsJlsP after its own XML name.
    const QHash<QString, QString> suffix = {
        {"VEZ.WebService", "51p1vPsU"},
        {"Dominio.ObjetosDeValor.WebService.Carga", "VQbIXuKl"},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "pqvO6z3K"},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", "g6I2ue_Sm"},
        {"Dominio.ObjetosDeValor.WebService.Pedido", "R2jBdO9H"},
        {"Dominio.ObjetosDeValor.WebService.CTe", "pIzbOyUQ"},
        {"Dominio.ObjetosDeValor.WebService.NFe", "gj5B5PAD"},
        {"Dominio.ObjetosDeValor.WebService.MDFe", "UBGeyIFJ"},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "YCIsJlsP"},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "_S2VakUsz"},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", "6G1AQy_Sx"},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", "oGuvdyq5"},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", "knUzgH84"},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TRAZTvlX"},
        {"Dominio.Enumeradores", "CgwIm_SdB"},
    };
    // Gives the part that follows "RetornoOf" or "PaginacaoOf". For a boolean payload it is plain
    // "boolean", hence RetornoOfboolean.
    auto nameOf = [&](const SchemaType &type) -> QString {
        if (type.isBuiltIn())
            return type.xml();
        // The array namespace is recognised by its prefix and has a fixed suffix. For a path
        // missing from the table the question mark makes the name comparison fail, so a new
        // namespace cannot pass unnoticed.
        const QString s = type.ns.prefix == contracts::NsPrefix::Arr
                              ? QStringLiteral("uHEDJ7Dj")
                              : suffix.value(QString::fromUtf8(type.ns.path), QStringLiteral("?"));
        return type.xml() + s;
    };
    int envelopes = 0;
    int pages = 0;
    for (const auto &e : entries()) {
        // Entries without a class have no members to look at. Root elements are left out because
        // they repeat the name of their type and would be counted a second time.
        if (!e.classType || SchemaType::of(*e.classType).rootElement)
            continue;
        const SchemaType &type = SchemaType::of(*e.classType);
        const auto members = type.ownMembers();
        if (type.xml().startsWith(QLatin1String("RetornoOf"))) {
            ++envelopes;
            // Must hold before `members[3]` is read. The payload is the fourth of the envelope's
            // five members, and its type decides the name.
            ASSERT_EQ(members.size(), 5u);
            EXPECT_EQ(type.xml(), QStringLiteral("RetornoOf") + nameOf(*members[3].type));
        } else if (type.xml().startsWith(QLatin1String("PaginacaoOf"))) {
            ++pages;
            ASSERT_EQ(members.size(), 2u);
            // The first member of a page is the array of its items. The name follows the item
            // type, so the array itself must have one.
            ASSERT_NE(members[0].type->itemType, nullptr);
            EXPECT_EQ(type.xml(), QStringLiteral("PaginacaoOf") + nameOf(*members[0].type->itemType));
        }
    }
    // The checks above run just for names with these beginnings. The totals catch envelopes or
    // pages that are no longer registered or have lost their prefix.
    EXPECT_EQ(envelopes, 29);
    EXPECT_EQ(pages, 9);
}

TEST_F(CargoSchema, LookUpsAnswerTheComplexTypeAndEachClassItsOwnEntry)
{
    const QString vez = WSCargas::ns::Dc_VEZ_WebService.uri();
    // The type and its root element are registered under the same namespace and name. Looking up
    // that pair must give the type, while each class still finds its own entry in the other
    // direction.
    EXPECT_EQ(RemClassRegistry().URIToClass(vez, "RetornoOfboolean"), &WSCargas::RetornoOfboolean::type);
    const auto root = RemClassRegistry().ClassToURI(
        contracts::RootElement<WSCargas::RetornoOfboolean>::rootType());
    EXPECT_EQ(root, std::make_pair(vez, QStringLiteral("RetornoOfboolean")));

    // One XML name, two namespaces, two types.
    const auto *empresa = RemClassRegistry().URIToClass(
        WSCargas::ns::Dc_Dominio_ObjetosDeValor.uri(), "Empresa");
    const auto *pessoasEmpresa = RemClassRegistry().URIToClass(
        WSCargas::ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas.uri(), "Empresa");
    // Both look-ups must succeed before the pointers are dereferenced below.
    ASSERT_NE(empresa, nullptr);
    ASSERT_NE(pessoasEmpresa, nullptr);
    // The member counts, 37 against 19, show that each namespace leads to its own type and not
    // twice to the same one.
    EXPECT_EQ(SchemaType::of(*empresa).memberCount, 37);
    EXPECT_EQ(SchemaType::of(*pessoasEmpresa).memberCount, 19);

    // Item names through the root element; a member without one answers its own name.
    const auto &clienteRoot = contracts::RootElement<WSCargas::Cliente>::rootType();
    // The question goes through the root element, which has to pass it on to the type it wraps.
    // Subareas answers with the name of its array items.
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(clienteRoot, "Subareas"),
              "[ArrayItemName=\"SubareaCliente\"]");
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(clienteRoot, "Nome"), "Nome");
}

TEST_F(CargoSchema, EveryRegisteredClassCreatesAnEmptyObject)
{
    for (const auto &e : entries()) {
        if (!e.classType)
            continue;
        // Without a factory the next line would call through a null pointer.
        ASSERT_NE(e.classType->create, nullptr);
        const auto object = e.classType->create();
        const auto *contract = dynamic_cast<const contracts::ContractObject *>(object.get());
        ASSERT_NE(contract, nullptr);
        // Compares addresses, so a factory that builds an object of another class is caught even
        // if the two have the same members.
        EXPECT_EQ(&contract->classType(), e.classType);
        // A new object stores only the members that are always written (those without the
        // optional flag), base members first.
        QList<const SchemaType *> levels;
        // Climbs from the class to its topmost base and puts each level in front, so the list ends
        // up with the base first.
        for (const SchemaType *t = &SchemaType::of(*e.classType); t; t = t->parentType())
            levels.prepend(t);
        QStringList alwaysWritten;
        for (const SchemaType *level : levels) {
            for (const contracts::Member &m : level->ownMembers()) {
                // An optional member stays out of a new object until it is set; the others are
                // stored from the start.
                if (!m.isOptional())
                    alwaysWritten.append(QString::fromUtf8(m.name));
            }
        }
        // Order matters as well as content: a base member listed after one of its descendant's
        // would fail here.
        EXPECT_EQ(contract->storedMembers(), alwaysWritten) << e.name.toStdString();
    }
}

TEST_F(CargoSchema, StartingAgainRegistersNothing)
{
    // The size covers the whole registry and not just the cargo unit, so a repeated registration
    // by any unit started here would show.
    const auto before = RemClassRegistry().entries().size();
    StartContractUnits();
    EXPECT_EQ(RemClassRegistry().entries().size(), before);
    // The units have been started at least twice by now, and the counter has to reflect that
    // although the second start added no entries.
    EXPECT_LT(WSCargas::unit().startCounter(), -1);
}

} // namespace
