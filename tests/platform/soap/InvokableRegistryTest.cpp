/*
 * Checks what TInvokableClassRegistry keeps about interfaces, their operations and parameters, and
 * the SOAP action it makes from them. An interface has to be registered first, because later
 * details attach to its entry and are dropped when there is none. Repeated calls follow different
 * rules: the first interface registration stays, a later action template or method flags replace
 * the earlier ones, and parameter flags add up. Each test uses its own registry, so no state
 * passes between them.
 */
#include "platform/soap/InvokableRegistry.h"

#include <gtest/gtest.h>

using kv::soap::InterfaceInfo;
using kv::soap::TIntfInvokeOption;
using kv::soap::TInvokableClassRegistry;

namespace {

const InterfaceInfo IFixture{"IFixture", QUuid("{84AE44A1-D31A-3469-0250-07F89224BC94}"),
                             "U_Fixture"};
const InterfaceInfo IUnregistered{"IUnregistered", QUuid(), "U_Fixture"};
const QString NS = QStringLiteral("http://tempuri.org/");

// The second call differs in namespace and encoding, yet neither reaches the entry: it is ignored
// as a whole, not merged.
TEST(InvokableRegistry, FirstRegistrationOfAnInterfaceStays)
{
    TInvokableClassRegistry r;
    r.RegisterInterface(IFixture, NS, "utf-8", "", "");
    r.RegisterInterface(IFixture, "http://other/", "latin1", "doc", "ext");

    const auto e = r.entry(IFixture);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(r.entries().size(), 1);
    EXPECT_EQ(e->name, "IFixture");
    EXPECT_EQ(e->guid, IFixture.guid);
    EXPECT_EQ(e->namespaceUri, NS);
    EXPECT_EQ(e->wsdlEncoding, "utf-8");
    EXPECT_TRUE(e->hasOption(TIntfInvokeOption::ioHasNamespace));
}

TEST(InvokableRegistry, EmptyNamespaceIsMadeFromUnitAndInterface)
{
    TInvokableClassRegistry r;
    r.RegisterInterface(IFixture, "", "utf-8", "", "");
    // Built as "urn:", the unit, a hyphen and the interface name. The ioHasNamespace option stays
    // off, which tells a generated namespace from a given one.
    EXPECT_EQ(r.entry(IFixture)->namespaceUri, "urn:U_Fixture-IFixture");
    EXPECT_FALSE(r.entry(IFixture)->hasOption(TIntfInvokeOption::ioHasNamespace));
}

TEST(InvokableRegistry, SoapActionTemplateAndOptions)
{
    TInvokableClassRegistry r;
    r.RegisterInterface(IFixture, NS, "utf-8", "", "");
    // Without a template the action is the namespace followed by "#" and the operation name.
    EXPECT_EQ(r.GetActionURIOfInfo(IFixture, "Op"), NS + "#Op");

    r.RegisterDefaultSOAPAction(IFixture, NS + "IFixture/%operationName%");
    r.RegisterDefaultSOAPAction(IFixture, NS + "IFixture/%operationName%/%operationName%");
    r.RegisterInvokeOptions(IFixture, TIntfInvokeOption::ioDocument);
    // Option 16 would need bit 16, but the expected set has 16 bits, numbered 0 to 15, so this
    // call must leave no trace.
    r.RegisterInvokeOptions(IFixture, static_cast<TIntfInvokeOption>(16));

    const auto e = r.entry(IFixture);
    // The later template replaces the first; only the first placeholder is filled in.
    EXPECT_EQ(r.GetActionURIOfInfo(IFixture, "FecharCarga"),
              NS + "IFixture/FecharCarga/%operationName%");
    // Bits 1, 3 and 5 give 2 + 8 + 32 = 42.
    const quint16 expected = (1u << 1) | (1u << 3) | (1u << 5);
    EXPECT_EQ(e->options, expected);

    // An empty template is still a template: the action becomes empty and does not fall back to
    // the namespace form.
    r.RegisterDefaultSOAPAction(IFixture, "");
    EXPECT_EQ(r.GetActionURIOfInfo(IFixture, "FecharCarga"), "");
}

TEST(InvokableRegistry, MethodAndParameterNamesIgnoreCaseAndParameterFlagsAccumulate)
{
    TInvokableClassRegistry r;
    r.RegisterInterface(IFixture, NS, "utf-8", "", "");
    r.RegisterMethodInfo(IFixture, "AdicionarCarga", "", "[ReturnName=\"A\"]", 5);
    r.RegisterMethodInfo(IFixture, "adicionarcarga", "", "[ReturnName=\"B\"]", 9);
    r.RegisterParamInfo(IFixture, "ADICIONARCARGA", "carga", "", "[Namespace=\"x\"]", 1);
    r.RegisterParamInfo(IFixture, "AdicionarCarga", "Carga", "", "[Namespace=\"y\"]", 4);
    r.RegisterParamInfo(IFixture, "OutraOperacao", "p", "", "", 8);

    const auto e = r.entry(IFixture);
    ASSERT_EQ(e->methods.size(), 2);
    EXPECT_EQ(e->methods[0].name, "AdicionarCarga");
    EXPECT_EQ(e->methods[0].returnName, "[ReturnName=\"B\"]");
    // Method flags are replaced: adding 9 to the earlier 5 bit by bit would have given 13. The
    // name keeps the spelling of the first call.
    EXPECT_EQ(e->methods[0].flags, 9);
    ASSERT_EQ(e->methods[0].params.size(), 1);
    EXPECT_EQ(e->methods[0].params[0].name, "carga");
    EXPECT_EQ(e->methods[0].params[0].namespaceText, "[Namespace=\"y\"]");
    // Parameter flags are combined, 1 | 4 = 5, while the namespace text is taken from the later
    // call.
    EXPECT_EQ(e->methods[0].params[0].flags, 5);
    // A parameter for an operation without method information appends the operation.
    EXPECT_EQ(e->methods[1].name, "OutraOperacao");

    // No external name was registered, so the answer repeats the name as the caller spelled it,
    // not as it was stored. An unknown method is answered the same way, with empty text and flags
    // 0.
    const auto param = r.GetParamInfo(IFixture, "adicionarCARGA", "CARGA");
    EXPECT_EQ(param.externalName, "CARGA");
    EXPECT_EQ(param.flags, 5);
    const auto unknown = r.GetMethodInfo(IFixture, "Nenhuma");
    EXPECT_EQ(unknown.externalName, "Nenhuma");
    EXPECT_EQ(unknown.returnName, "");
    EXPECT_EQ(unknown.flags, 0);
}

// None of these calls may create an entry as a side effect, and the action of an unknown interface
// is empty.
TEST(InvokableRegistry, InformationForAnUnregisteredInterfaceIsIgnored)
{
    TInvokableClassRegistry r;
    r.RegisterDefaultSOAPAction(IUnregistered, "x");
    r.RegisterInvokeOptions(IUnregistered, TIntfInvokeOption::ioDocument);
    r.RegisterMethodInfo(IUnregistered, "Op", "", "", 5);
    r.RegisterParamInfo(IUnregistered, "Op", "p", "", "", 4);
    EXPECT_TRUE(r.entries().isEmpty());
    EXPECT_EQ(r.GetActionURIOfInfo(IUnregistered, "Op"), "");
}

} // namespace
