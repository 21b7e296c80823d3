// Freight values, taxes, accounting and documentation records.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Codigo is text here, unlike the int Codigo found in the accounting records below. The freight
// amounts are independent optional decimals, and no rule says which one wins or how they add up.
// rotaSemFrete and tabelas are AnyType, so the schema says nothing about their content and the
// consumer must inspect what arrives. They and situacao come last because lower-case letters sort
// after capitals.
constexpr contracts::Member FreteRota_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"DescricaoDestinos", &contracts::xs::String, OptNil},
    {"Destino", &contracts::xs::String, OptNil},
    {"ModeloVeicularCarga", &contracts::xs::String, OptNil},
    {"Origem", &contracts::xs::String, OptNil},
    {"Tabela", &contracts::xs::String, OptNil},
    {"TipoCarga", &contracts::xs::String, OptNil},
    {"ValorFrete", &contracts::xs::Decimal, Opt},
    {"ValorFreteAPagar", &contracts::xs::Decimal, Opt},
    {"ValorFreteLeilao", &contracts::xs::Decimal, Opt},
    {"ValorFreteOperador", &contracts::xs::Decimal, Opt},
    {"ValorFreteTabelaFrete", &contracts::xs::Decimal, Opt},
    {"ValorPedagio", &contracts::xs::Decimal, Opt},
    {"rotaSemFrete", &contracts::xs::AnyType, OptNil},
    {"situacao", &SituacaoRetornoFreteRota, Opt},
    {"tabelas", &contracts::xs::AnyType, OptNil}};
}
constinit const contracts::SchemaType FreteRota::type
    = contracts::complexType<FreteRota>("FreteRota", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frete, FreteRota_members);

namespace {
// This record only describes a kind of charge and holds no amount. The money is in the wrapper
// below, so one description can accompany different values.
constexpr contracts::Member Componente_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"TipoComponenteFrete", &TipoComponenteFrete, Opt}};
}
constinit const contracts::SchemaType Componente::type
    = contracts::complexType<Componente>("Componente", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frete, Componente_members);

namespace {
// DescontarValorTotalAReceber and IncluirBaseCalculoICMS qualify ValorComponente, but the schema
// does not apply them. Code that computes totals has to read both flags with the amount, and must
// choose a meaning for a missing flag, which is not the same as an explicit false.
constexpr contracts::Member ComponenteAdicional_members[] = {
    {"Componente", &Componente::type, OptNil},
    {"DescontarValorTotalAReceber", &contracts::xs::Boolean, Opt},
    {"IncluirBaseCalculoICMS", &contracts::xs::Boolean, Opt},
    {"ValorComponente", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ComponenteAdicional::type
    = contracts::complexType<ComponenteAdicional>("ComponenteAdicional", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frete, ComponenteAdicional_members);

namespace {
// Totals and their parts travel together without any consistency check: a ValorTotalAReceber of
// 100 beside components adding up to 120 still fits this table. ICMS and ISS are separate nested
// records, and either, both or neither may be present. Their schemas are defined further down,
// which is fine because only their addresses are taken here.
constexpr contracts::Member FreteValor_members[] = {
    {"ComponentesAdicionais", &ArrayOfComponenteAdicional, OptNil, "ComponenteAdicional"},
    {"FreteFilialEmissora", &contracts::xs::Decimal, Opt},
    {"FreteProprio", &contracts::xs::Decimal, Opt},
    {"ICMS", &ICMS::type, OptNil},
    {"ISS", &ISS::type, OptNil},
    {"ValorAReceberSemImpostoIncluso", &contracts::xs::Decimal, Opt},
    {"ValorPrestacaoServico", &contracts::xs::Decimal, Opt},
    {"ValorTotalAReceber", &contracts::xs::Decimal, Opt}};
}
// The namespace given here belongs to this type alone. The nested ICMS and ISS types name their
// own namespaces, so moving one of these records to another namespace does not move the types it
// refers to.
constinit const contracts::SchemaType FreteValor::type
    = contracts::complexType<FreteValor>("FreteValor", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frete, FreteValor_members);

namespace {
// Percentages and amounts are both plain decimals, so the scale of a rate is not stated: 12 and
// 0.12 are equally acceptable to the schema. The base, rate and tax are also carried separately,
// with no rule tying ValorICMS to the other two.
constexpr contracts::Member ICMS_members[] = {
    {"Aliquota", &contracts::xs::Decimal, Opt},
    {"CST", &contracts::xs::String, OptNil},
    {"ExibirNaDacte", &contracts::xs::Boolean, Opt},
    {"IncluirICMSBC", &contracts::xs::Boolean, Opt},
    {"ObservacaoCTe", &contracts::xs::String, OptNil},
    {"PercentualInclusaoBC", &contracts::xs::Decimal, Opt},
    {"PercentualReducaoBC", &contracts::xs::Decimal, Opt},
    {"SimplesNacional", &contracts::xs::Boolean, Opt},
    {"ValorBaseCalculoICMS", &contracts::xs::Decimal, Opt},
    {"ValorCreditoPresumido", &contracts::xs::Decimal, Opt},
    {"ValorICMS", &contracts::xs::Decimal, Opt},
    {"ValorTotalTributos", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ICMS::type
    = contracts::complexType<ICMS>("ICMS", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_ICMS, ICMS_members);

namespace {
// This is not a copy of the ICMS layout: it has withholding members, PercentualRetencao and
// ValorRetencaoISS, and no CST or base-reduction percentage. Code shared between the two taxes can
// count on only Aliquota having the same name in both.
constexpr contracts::Member ISS_members[] = {
    {"Aliquota", &contracts::xs::Decimal, Opt},
    {"IncluirISSBaseCalculo", &contracts::xs::Boolean, Opt},
    {"PercentualRetencao", &contracts::xs::Decimal, Opt},
    {"ValorBaseCalculoISS", &contracts::xs::Decimal, Opt},
    {"ValorISS", &contracts::xs::Decimal, Opt},
    {"ValorRetencaoISS", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ISS::type
    = contracts::complexType<ISS>("ISS", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_ISS, ISS_members);

namespace {
constexpr contracts::Member Embarcador_Financeiro_CentroResultado_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
// Two types have the short name CentroResultado, so the full prefix is kept in both the C++ and
// the schema name. This one has Codigo and Descricao and is the one that vehicles and equipment
// refer to.
constinit const contracts::SchemaType Embarcador_Financeiro_CentroResultado::type
    = contracts::complexType<Embarcador_Financeiro_CentroResultado>("Embarcador.Financeiro.CentroResultado", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Financeiro, Embarcador_Financeiro_CentroResultado_members);

namespace {
constexpr contracts::Member PlanoDeConta_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Plano", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType PlanoDeConta::type
    = contracts::complexType<PlanoDeConta>("PlanoDeConta", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Financeiro, PlanoDeConta_members);

namespace {
constexpr contracts::Member Justificativa_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegradao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Justificativa::type
    = contracts::complexType<Justificativa>("Justificativa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Financeiro, Justificativa_members);

namespace {
// A single-member record still adds a level of nesting: the code sits inside a ContaContabil item
// and is not itself the array item.
constexpr contracts::Member ContaContabil_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ContaContabil::type
    = contracts::complexType<ContaContabil>("ContaContabil", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, ContaContabil_members);

namespace {
constexpr contracts::Member Embarcador_ConfiguracaoContabil_CentroResultado_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
// The accounting-configuration variant carries an integration code and a decimal Valor instead of
// an int code and a description. The two CentroResultado types share no member name, so swapping
// their schemas would leave every member unmatched.
constinit const contracts::SchemaType Embarcador_ConfiguracaoContabil_CentroResultado::type
    = contracts::complexType<Embarcador_ConfiguracaoContabil_CentroResultado>("Embarcador.ConfiguracaoContabil.CentroResultado", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, Embarcador_ConfiguracaoContabil_CentroResultado_members);

namespace {
// Protocolo is a 64-bit long, so storing it in an int would lose values above 2147483647.
// Documentacao uses the same width for its own Protocolo, and the two should be changed together
// if they are compared.
constexpr contracts::Member Embarcador_Documentos_Protocolos_members[] = {
    {"Protocolo", &contracts::xs::Long, Opt}};
}
constinit const contracts::SchemaType Embarcador_Documentos_Protocolos::type
    = contracts::complexType<Embarcador_Documentos_Protocolos>("Embarcador.Documentos.Protocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Documentos, Embarcador_Documentos_Protocolos_members);

namespace {
// PortoDestino and PortoOrigem share the Porto schema, so swapped ports would still be valid and
// only the member name separates them. DataGeracao is text with no format enforced.
// CPFOperadorCarga is text too, which preserves leading zeros that a numeric type would drop.
// CargaIMO and TipoIMO are independent: the table permits a type without the flag, and the flag
// without a type.
constexpr contracts::Member Documentacao_members[] = {
    {"CPFOperadorCarga", &contracts::xs::String, OptNil},
    {"CargaIMO", &contracts::xs::Boolean, Opt},
    {"DataGeracao", &contracts::xs::String, OptNil},
    {"EmailOperadorCarga", &contracts::xs::String, OptNil},
    {"EmailOperadorTrakingDocumentacao", &contracts::xs::String, OptNil},
    {"NomeOperadorCarga", &contracts::xs::String, OptNil},
    {"PortoDestino", &Porto::type, OptNil},
    {"PortoOrigem", &Porto::type, OptNil},
    {"Protocolo", &contracts::xs::Long, Opt},
    {"SituacaoTrackingDocumentacao", &SituacaoTrackingDocumentacao, Opt},
    {"TipoIMO", &TipoIMO, Opt},
    {"TipoTrackingDocumentacao", &TipoTrackingDocumentacao, Opt},
    {"Viagem", &Viagem::type, OptNil}};
}
constinit const contracts::SchemaType Documentacao::type
    = contracts::complexType<Documentacao>("Documentacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Documentos, Documentacao_members);

namespace {
// NivelPrioridade is an optional int with no stated range or direction, so sorting code must
// decide where a missing priority goes rather than treat it as 0.
constexpr contracts::Member EnderecoProduto_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil},
    {"NivelPrioridade", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType EnderecoProduto::type
    = contracts::complexType<EnderecoProduto>("EnderecoProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Produtos, EnderecoProduto_members);

// This array is what ComponentesAdicionais in FreteValor points to, and its item type name matches
// the item name given in that row. Renaming the item type calls for checking both places.
constinit const contracts::SchemaType ArrayOfComponenteAdicional = contracts::arrayType("ArrayOfComponenteAdicional", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frete, *&ComponenteAdicional::type);
constinit const contracts::SchemaType ArrayOfContaContabil = contracts::arrayType("ArrayOfContaContabil", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, *&ContaContabil::type);
constinit const contracts::SchemaType ArrayOfDocumentacao = contracts::arrayType("ArrayOfDocumentacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Documentos, *&Documentacao::type);
// Each item is a whole Protocolos record holding one Protocolo, not a bare number. For two
// protocols, 10 and 11, the array has two records with one long in each.
constinit const contracts::SchemaType Embarcador_Documentos_ArrayOfProtocolos = contracts::arrayType("Embarcador.Documentos.ArrayOfProtocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Documentos, *&Embarcador_Documentos_Protocolos::type);

} // namespace WSCargas
