// CT-e modal types.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Describes the transport-mode part of a CT-e as static schema data. Each struct has a table whose
// rows hold a member name, the address of the member's type and an Opt or OptNil flag, and
// complexType joins that table to the struct's type object under a schema name and namespace.
// Array descriptors at the end wrap some of those type objects, and tables point at the arrays, so
// ModalAquaviario reaches ModalAquaviarioBalsa through ArrayOfModalAquaviarioBalsa. Everything is
// constant-initialised, so these cross-references work whatever the order of the definitions or of
// the translation units.
constexpr contracts::Member InformacaoModal_members[] = {
    {"CodigoDocumentacaoPortoDestino", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoOrigem", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoPassagemCinco", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoPassagemDois", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoPassagemQuatro", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoPassagemTres", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoPortoPassagemUm", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoTerminalDestino", &contracts::xs::String, OptNil},
    {"CodigoDocumentacaoTerminalOrigem", &contracts::xs::String, OptNil},
    {"DescricaoCarrier", &contracts::xs::String, OptNil},
    {"DescricaoViagem", &contracts::xs::String, OptNil},
    {"NumeroBooking", &contracts::xs::String, OptNil},
    {"NumeroControle", &contracts::xs::String, OptNil},
    {"OcorreuSinistroAvaria", &contracts::xs::Boolean, Opt},
    {"PortoDestino", &contracts::xs::Int, Opt},
    {"PortoOrigem", &contracts::xs::Int, Opt},
    {"PortoPassagemCinco", &contracts::xs::Int, Opt},
    {"PortoPassagemDois", &contracts::xs::Int, Opt},
    {"PortoPassagemQuatro", &contracts::xs::Int, Opt},
    {"PortoPassagemTres", &contracts::xs::Int, Opt},
    {"PortoPassagemUm", &contracts::xs::Int, Opt},
    {"TerminalDestino", &contracts::xs::Int, Opt},
    {"TerminalOrigem", &contracts::xs::Int, Opt},
    {"TipoPropostaFeeder", &TipoPropostaFeeder, Opt},
    {"Viagem", &contracts::xs::Int, Opt}};
}
// Stands outside the unnamed namespace because a static member must be defined in a namespace that
// encloses its class. The table's rows are in alphabetical order, so the passage ports run Cinco,
// Dois, Quatro, Tres, Um: the string code of the fifth port is at index 2 and that of the first at
// index 6. Find a port by its name, not by its row.
constinit const contracts::SchemaType InformacaoModal::type
    = contracts::complexType<InformacaoModal>("InformacaoModal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, InformacaoModal_members);

namespace {
// All three rows are OptNil, dates included, whereas DataPrevistaEntrega in ModalAereo is an
// xs::DateTime with plain Opt. The flag belongs to the member and cannot be worked out from its
// type.
constexpr contracts::Member ModalDutoviario_members[] = {
    {"DataFimPrestacaoServico", &contracts::xs::DateTime, OptNil},
    {"DataInicioPrestacaoServico", &contracts::xs::DateTime, OptNil},
    {"ValorTarifa", &contracts::xs::Decimal, OptNil}};
}
// With constinit the build fails if this initialiser ever needs run-time work. That matters
// because other static data may take the address of this object or read it during start-up.
constinit const contracts::SchemaType ModalDutoviario::type
    = contracts::complexType<ModalDutoviario>("ModalDutoviario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalDutoviario_members);

namespace {
// Same five rows as ModalMultimodalContainerDocumento_members, kept as a separate table for a
// separate struct, so a change meant for both has to be made twice. UnidadeMedidaRateada holds a
// decimal number, not a value from a unit enumeration.
constexpr contracts::Member ModalAquaviarioContainerDocumento_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"TipoDocumento", &TipoDocumentoCTe, Opt},
    {"UnidadeMedidaRateada", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ModalAquaviarioContainerDocumento::type
    = contracts::complexType<ModalAquaviarioContainerDocumento>("ModalAquaviarioContainerDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioContainerDocumento_members);

namespace {
// The fourth value in the Documentos row names the items inside the array and equals the item
// type's schema name; rows that are not arrays leave it out and get its default. The array object
// is defined near the end of the file, which is enough because the row takes just its address.
constexpr contracts::Member ModalAquaviarioContainer_members[] = {
    {"Container", &contracts::xs::Int, Opt},
    {"Documentos", &ArrayOfModalAquaviarioContainerDocumento, OptNil, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", &contracts::xs::String, OptNil},
    {"Lacre2", &contracts::xs::String, OptNil},
    {"Lacre3", &contracts::xs::String, OptNil},
    {"NumeroContainer", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ModalAquaviarioContainer::type
    = contracts::complexType<ModalAquaviarioContainer>("ModalAquaviarioContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioContainer_members);

namespace {
// DataEntrega is an xs::String, so the type itself imposes no date format, unlike the xs::DateTime
// members of the air and pipeline modes. Motoristas and Veiculos use array types that this group
// of modal definitions does not build itself.
constexpr contracts::Member ModalRodoviario_members[] = {
    {"CIOT", &contracts::xs::String, OptNil},
    {"DataEntrega", &contracts::xs::String, OptNil},
    {"Lotacao", &contracts::xs::Boolean, Opt},
    {"Motoristas", &Dominio_ObjetosDeValor_ArrayOfMotorista, OptNil, "Motorista"},
    {"RNTRC", &contracts::xs::String, OptNil},
    {"Veiculos", &Embarcador_Frota_ArrayOfVeiculo, OptNil, "Veiculo"}};
}
constinit const contracts::SchemaType ModalRodoviario::type
    = contracts::complexType<ModalRodoviario>("ModalRodoviario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalRodoviario_members);

namespace {
constexpr contracts::Member ModalMultimodal_members[] = {
    {"Containers", &ArrayOfModalMultimodalContainer, OptNil, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", &OpcaoSimNao, OptNil},
    {"NumeroCOTM", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ModalMultimodal::type
    = contracts::complexType<ModalMultimodal>("ModalMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalMultimodal_members);

namespace {
// A struct with one number still gets its own type, because the Ferrovias array of
// ModalFerroviario needs a named complex type for its items. The value is an xs::Double, whereas
// other numeric identifiers such as Navio are xs::Int.
constexpr contracts::Member ModalFerroviarioFerrovia_members[] = {
    {"Ferrovia", &contracts::xs::Double, Opt}};
}
constinit const contracts::SchemaType ModalFerroviarioFerrovia::type
    = contracts::complexType<ModalFerroviarioFerrovia>("ModalFerroviarioFerrovia", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalFerroviarioFerrovia_members);

namespace {
constexpr contracts::Member ModalMultimodalContainerDocumento_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"TipoDocumento", &TipoDocumentoCTe, Opt},
    {"UnidadeMedidaRateada", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ModalMultimodalContainerDocumento::type
    = contracts::complexType<ModalMultimodalContainerDocumento>("ModalMultimodalContainerDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalMultimodalContainerDocumento_members);

namespace {
// Differs from ModalAquaviarioContainer_members in two ways: there is no NumeroContainer row, and
// Documentos points to the multimodal document array. The two container types therefore cannot
// stand in for each other.
constexpr contracts::Member ModalMultimodalContainer_members[] = {
    {"Container", &contracts::xs::Int, Opt},
    {"Documentos", &ArrayOfModalMultimodalContainerDocumento, OptNil, "ModalMultimodalContainerDocumento"},
    {"Lacre1", &contracts::xs::String, OptNil},
    {"Lacre2", &contracts::xs::String, OptNil},
    {"Lacre3", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ModalMultimodalContainer::type
    = contracts::complexType<ModalMultimodalContainer>("ModalMultimodalContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalMultimodalContainer_members);

namespace {
// FerroviaEmitente and ResponsavelFaturamento share the type FerroviaResponsavel but are
// independent members, so one may say FerroviaOrigem while the other says FerroviaDestino. Both
// are OptNil, while TipoTrafego and ValorFrete are Opt.
constexpr contracts::Member ModalFerroviario_members[] = {
    {"ChaveCTeFerroviaOrigem", &contracts::xs::String, OptNil},
    {"FerroviaEmitente", &FerroviaResponsavel, OptNil},
    {"Ferrovias", &ArrayOfModalFerroviarioFerrovia, OptNil, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", &contracts::xs::String, OptNil},
    {"ResponsavelFaturamento", &FerroviaResponsavel, OptNil},
    {"TipoTrafego", &TipoTrafego, Opt},
    {"ValorFrete", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType ModalFerroviario::type
    = contracts::complexType<ModalFerroviario>("ModalFerroviario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalFerroviario_members);

namespace {
// The two long numbers are OptNil, so a plain integer field with zero as its empty value could not
// tell a missing number from a real 0. Manuseios leads through its array to ModalAereoManuseio,
// whose single row holds the InformacaoManuseio code.
constexpr contracts::Member ModalAereo_members[] = {
    {"ClasseTarifa", &contracts::xs::String, OptNil},
    {"CodigoTarifa", &contracts::xs::String, OptNil},
    {"DataPrevistaEntrega", &contracts::xs::DateTime, Opt},
    {"Dimensao", &contracts::xs::String, OptNil},
    {"Manuseios", &ArrayOfModalAereoManuseio, OptNil, "ModalAereoManuseio"},
    {"NumeroMinuta", &contracts::xs::Long, OptNil},
    {"NumeroOperacionalConhecimentoAereo", &contracts::xs::Long, OptNil},
    {"ValorTarifa", &contracts::xs::Decimal, OptNil}};
}
constinit const contracts::SchemaType ModalAereo::type
    = contracts::complexType<ModalAereo>("ModalAereo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAereo_members);

namespace {
constexpr contracts::Member ModalAquaviarioBalsa_members[] = {
    {"Balsa", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ModalAquaviarioBalsa::type
    = contracts::complexType<ModalAquaviarioBalsa>("ModalAquaviarioBalsa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioBalsa_members);

namespace {
// Direcao is free text here and is not tied to the DirecaoViagemMultimodal enumeration. Both Afrmm
// amounts are OptNil decimals, unlike the Opt decimal ValorFrete of the rail mode.
constexpr contracts::Member ModalAquaviario_members[] = {
    {"Balsas", &ArrayOfModalAquaviarioBalsa, OptNil, "ModalAquaviarioBalsa"},
    {"Direcao", &contracts::xs::String, OptNil},
    {"Navio", &contracts::xs::Int, Opt},
    {"NumeroViagem", &contracts::xs::String, OptNil},
    {"ValorAdicionalAfrmm", &contracts::xs::Decimal, OptNil},
    {"ValorPrestacaoAfrmm", &contracts::xs::Decimal, OptNil}};
}
constinit const contracts::SchemaType ModalAquaviario::type
    = contracts::complexType<ModalAquaviario>("ModalAquaviario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviario_members);

namespace {
// Wraps one enumeration value in a struct so that a list of handling codes becomes a list of
// complex items. Code reading ModalAereo has to go through two levels, the array item and then
// this member, to reach a code.
constexpr contracts::Member ModalAereoManuseio_members[] = {
    {"InformacaoManuseio", &InformacaoManuseio, Opt}};
}
constinit const contracts::SchemaType ModalAereoManuseio::type
    = contracts::complexType<ModalAereoManuseio>("ModalAereoManuseio", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAereoManuseio_members);

// Each array descriptor takes its item's type object, and its name is ArrayOf followed by the
// item's schema name. The tables above could use these objects early because declarations were
// already visible; a new array needs such a declaration too, as a const object at namespace scope
// otherwise has internal linkage.
constinit const contracts::SchemaType ArrayOfModalAquaviarioContainer = contracts::arrayType("ArrayOfModalAquaviarioContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioContainer::type);
constinit const contracts::SchemaType ArrayOfModalAquaviarioContainerDocumento = contracts::arrayType("ArrayOfModalAquaviarioContainerDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioContainerDocumento::type);
constinit const contracts::SchemaType ArrayOfModalMultimodalContainer = contracts::arrayType("ArrayOfModalMultimodalContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalMultimodalContainer::type);
constinit const contracts::SchemaType ArrayOfModalMultimodalContainerDocumento = contracts::arrayType("ArrayOfModalMultimodalContainerDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalMultimodalContainerDocumento::type);
constinit const contracts::SchemaType ArrayOfModalFerroviarioFerrovia = contracts::arrayType("ArrayOfModalFerroviarioFerrovia", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalFerroviarioFerrovia::type);
constinit const contracts::SchemaType ArrayOfModalAereoManuseio = contracts::arrayType("ArrayOfModalAereoManuseio", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAereoManuseio::type);
constinit const contracts::SchemaType ArrayOfModalAquaviarioBalsa = contracts::arrayType("ArrayOfModalAquaviarioBalsa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioBalsa::type);

} // namespace WSCargas
