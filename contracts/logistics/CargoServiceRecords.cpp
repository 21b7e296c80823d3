// The cargo service's own request and result records.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Builds constant descriptors for the load-level records, pairing a field table with a class for
// each one, then defines the list types together at the end. Nesting goes by address: a load
// points at the order list, a grouped load at its child loads, a ValePedagio at its
// PracaValePedagio entries, and a freight pre-calculation at its per-order data. Lists may
// therefore be defined after the tables that use them, while each table must come before its own
// complexType call. Rows stay in ordinal name order, and list rows add a fourth value naming the
// item.
constexpr contracts::Member WebService_Carga_Carga_members[] = {
    {"CargaDePreCarga", &contracts::xs::Boolean, Opt},
    {"DataCriacaoCarga", &contracts::xs::String, OptNil},
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"Destino", &contracts::xs::String, OptNil},
    {"FilialOrigem", &contracts::xs::String, OptNil},
    {"Motoristas", &Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"Origem", &contracts::xs::String, OptNil},
    {"Pedidos", &WebService_Carga_ArrayOfPedido, OptNil, "Pedido"},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"TipoCarga", &TipoCargaEmbarcador::type, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
// Origem and Destino are plain strings in this type, although the orders nested under Pedidos
// describe the same-named fields with Endereco records. Code that handles both levels cannot treat
// the two pairs alike.
constinit const contracts::SchemaType WebService_Carga_Carga::type
    = contracts::complexType<WebService_Carga_Carga>("WebService.Carga.Carga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Carga_members);

namespace {
// FecharCargaAutomaticamente carries OptNil, unlike CargaDePreCarga in the previous table, which
// is also Boolean but carries Opt. Choose the flag for each field rather than by its type. Pedidos
// reuses the order list of WebService_Carga_Carga, so a change to the order record affects both.
constexpr contracts::Member CargaIntegracaoCompleta_members[] = {
    {"DataCriacaoCarga", &contracts::xs::String, OptNil},
    {"FecharCargaAutomaticamente", &contracts::xs::Boolean, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroPreCarga", &contracts::xs::String, OptNil},
    {"Pedidos", &WebService_Carga_ArrayOfPedido, OptNil, "Pedido"}};
}
// This registered name has no "WebService.Carga." prefix, whereas the load type above has one. The
// prefix cannot be derived from the namespace constant, which is the same for both, so copy each
// name exactly.
constinit const contracts::SchemaType CargaIntegracaoCompleta::type
    = contracts::complexType<CargaIntegracaoCompleta>("CargaIntegracaoCompleta", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaIntegracaoCompleta_members);

namespace {
// In the last row the string is the field name and the identifier after & is a descriptor object.
// They happen to match, but they are independent: changing one does not change the other.
constexpr contracts::Member CargaSituacao_members[] = {
    {"Mensagem", &contracts::xs::String, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"SituacaoCarga", &SituacaoCarga, Opt}};
}
constinit const contracts::SchemaType CargaSituacao::type
    = contracts::complexType<CargaSituacao>("CargaSituacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaSituacao_members);

namespace {
// The child list is defined near the end of the file, and taking its address here is still a
// constant expression. A group with two children is thus one ProtocoloCarga for the group plus two
// items named "CargaFilhaAguardandoIntegracao", each with its own ProtocoloCarga.
constexpr contracts::Member CargaAgrupadaAguardandoIntegracao_members[] = {
    {"CargasFilhas", &ArrayOfCargaFilhaAguardandoIntegracao, OptNil, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType CargaAgrupadaAguardandoIntegracao::type
    = contracts::complexType<CargaAgrupadaAguardandoIntegracao>("CargaAgrupadaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaAgrupadaAguardandoIntegracao_members);

namespace {
// Even with a single field this stays an array, since its length comes from the initializer and
// complexType receives it like the longer tables.
constexpr contracts::Member CargaFilhaAguardandoIntegracao_members[] = {
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType CargaFilhaAguardandoIntegracao::type
    = contracts::complexType<CargaFilhaAguardandoIntegracao>("CargaFilhaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaFilhaAguardandoIntegracao_members);

namespace {
// SituacaoCancelamento takes its values from RetornoSolicitacaoCancelamento, so here the field
// name and the descriptor name differ. The two motive fields are separate optional strings, and
// the table does not tie either one to a particular status.
constexpr contracts::Member WebService_Carga_CargaCancelamento_members[] = {
    {"DataCancelamento", &contracts::xs::String, OptNil},
    {"MotivoCancelamento", &contracts::xs::String, OptNil},
    {"MotivoRejeicaoCancelamento", &contracts::xs::String, OptNil},
    {"SituacaoCancelamento", &RetornoSolicitacaoCancelamento, Opt},
    {"UsuarioERP", &contracts::xs::String, OptNil},
    {"UsuarioRaruvavorozer", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType WebService_Carga_CargaCancelamento::type
    = contracts::complexType<WebService_Carga_CargaCancelamento>("WebService.Carga.CargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_CargaCancelamento_members);

namespace {
// All three identifiers are strings, in contrast to the integer protocol numbers in the next
// table, so leading zeros and letters can be represented.
constexpr contracts::Member CodigosIntegracao_members[] = {
    {"CodigoIntegracaoFilial", &contracts::xs::String, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroPedidoEmbarcador", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType CodigosIntegracao::type
    = contracts::complexType<CodigosIntegracao>("CodigosIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CodigosIntegracao_members);

namespace {
// The two lower-case names come last because ordinal order puts capitals first: 'R' is 0x52 and
// 'p' is 0x70. A case-insensitive sort would move them ahead of RastreamentoPedido. The case is
// part of each name, so do not normalize it to match ProtocoloCarga elsewhere.
constexpr contracts::Member WebService_Carga_Protocolos_members[] = {
    {"Destinatario", &Pessoa::type, OptNil},
    {"ParametroIdentificacaoCliente", &contracts::xs::String, OptNil},
    {"RastreamentoPedido", &contracts::xs::String, OptNil},
    {"Remetente", &Pessoa::type, OptNil},
    {"protocoloIntegracaoCarga", &contracts::xs::Int, Opt},
    {"protocoloIntegracaoPedido", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType WebService_Carga_Protocolos::type
    = contracts::complexType<WebService_Carga_Protocolos>("WebService.Carga.Protocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Protocolos_members);

namespace {
// The amounts are independent Decimal fields. Nothing in this table relates ValorFreteLiquido or
// ValorFreteAPagar to ValorFrete and ValorICMS, so any consistency between them has to come from
// the code that fills the record. The items of Conhecimentos are named "CTe", not after the field.
constexpr contracts::Member CargaDocumentos_members[] = {
    {"Conhecimentos", &WebService_CTe_ArrayOfCTe, OptNil, "CTe"},
    {"PesoBruto", &contracts::xs::Decimal, Opt},
    {"PesoLiquido", &contracts::xs::Decimal, Opt},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"ValorFrete", &contracts::xs::Decimal, Opt},
    {"ValorFreteAPagar", &contracts::xs::Decimal, Opt},
    {"ValorFreteEmbarcador", &contracts::xs::Decimal, Opt},
    {"ValorFreteLiquido", &contracts::xs::Decimal, Opt},
    {"ValorICMS", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType CargaDocumentos::type
    = contracts::complexType<CargaDocumentos>("CargaDocumentos", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaDocumentos_members);

namespace {
// Veiculo, Reboque1 and Reboque2 are fixed slots sharing one vehicle type, while drivers form a
// list. A further trailer would therefore need a new field, but a further driver only another
// item.
constexpr contracts::Member DadosTransporte_members[] = {
    {"Motoristas", &Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"Reboque1", &Embarcador_Frota_Veiculo::type, OptNil},
    {"Reboque2", &Embarcador_Frota_Veiculo::type, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
constinit const contracts::SchemaType DadosTransporte::type
    = contracts::complexType<DadosTransporte>("DadosTransporte", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, DadosTransporte_members);

namespace {
// Ports, terminals, container, voyage and Transbordo use the same descriptors as the order, so
// edits to those types reach both records. The seal fields do not share names: Lacre1 here
// corresponds in form to NumeroLacre1 there, both optional strings.
constexpr contracts::Member CargaAtualizacaoRolagem_members[] = {
    {"Container", &Container::type, OptNil},
    {"Lacre1", &contracts::xs::String, OptNil},
    {"Lacre2", &contracts::xs::String, OptNil},
    {"Lacre3", &contracts::xs::String, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"PortoDestino", &Porto::type, OptNil},
    {"PortoOrigem", &Porto::type, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"TerminalPortoDestino", &TerminalPorto::type, OptNil},
    {"TerminalPortoOrigem", &TerminalPorto::type, OptNil},
    {"Transbordo", &ArrayOfTransbordo, OptNil, "Transbordo"},
    {"Viagem", &Viagem::type, OptNil}};
}
constinit const contracts::SchemaType CargaAtualizacaoRolagem::type
    = contracts::complexType<CargaAtualizacaoRolagem>("CargaAtualizacaoRolagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaAtualizacaoRolagem_members);

namespace {
// DataEmbarque is declared as a string, so this table sets no date format for it.
constexpr contracts::Member EmbarqueContainer_members[] = {
    {"CodigoIntegracaoContainer", &contracts::xs::String, OptNil},
    {"DataEmbarque", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType EmbarqueContainer::type
    = contracts::complexType<EmbarqueContainer>("EmbarqueContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, EmbarqueContainer_members);

namespace {
// "PLP" sorts after the "Numero..." rows because the first letter already decides the order; its
// capitals matter only against other names starting with P.
constexpr contracts::Member PostagemCorreios_members[] = {
    {"NumeroEtiqueta", &contracts::xs::String, OptNil},
    {"NumeroPedidoEmbarcador", &contracts::xs::String, OptNil},
    {"PLP", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType PostagemCorreios::type
    = contracts::complexType<PostagemCorreios>("PostagemCorreios", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, PostagemCorreios_members);

namespace {
// Both dates are strings with OptNil, but ProtocoloPedido is an Int with Opt, so the number and
// the dates do not follow the same flag rule.
constexpr contracts::Member AjusteDatasPedido_members[] = {
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"DataValidade", &contracts::xs::String, OptNil},
    {"ProtocoloPedido", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType AjusteDatasPedido::type
    = contracts::complexType<AjusteDatasPedido>("AjusteDatasPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, AjusteDatasPedido_members);

namespace {
// TipoUltimoPontoRoteirizacao carries OptNil, while the enumeration fields of CargaSituacao and
// WebService_Carga_CargaCancelamento carry Opt. TempoViagemMinutos is a whole number, so a
// fraction of a minute cannot be expressed.
constexpr contracts::Member CargaRotaFrete_members[] = {
    {"Polilinha", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"TempoViagemMinutos", &contracts::xs::Int, Opt},
    {"TipoUltimoPontoRoteirizacao", &TipoUltimoPontoRoteirizacao, OptNil}};
}
constinit const contracts::SchemaType CargaRotaFrete::type
    = contracts::complexType<CargaRotaFrete>("CargaRotaFrete", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaRotaFrete_members);

namespace {
// ProtocoloTipoOperacao is a string although its neighbour ProtocoloCarga is an Int; do not assume
// that the Protocolo prefix means a number. The weights are not held here but in the items of
// DadosPedidos, one entry per order.
constexpr contracts::Member CargaPreCalculoFrete_members[] = {
    {"DadosPedidos", &ArrayOfCargaPreCalculoFreteDadosPedido, OptNil, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"ProtocoloTipoOperacao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType CargaPreCalculoFrete::type
    = contracts::complexType<CargaPreCalculoFrete>("CargaPreCalculoFrete", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaPreCalculoFrete_members);

namespace {
constexpr contracts::Member CargaPreCalculoFreteDadosPedido_members[] = {
    {"PesoCargaPedido", &contracts::xs::Decimal, Opt},
    {"ProtocoloPedido", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType CargaPreCalculoFreteDadosPedido::type
    = contracts::complexType<CargaPreCalculoFreteDadosPedido>("CargaPreCalculoFreteDadosPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaPreCalculoFreteDadosPedido_members);

namespace {
// ValorTotalValePedagio stands beside a list whose items each have their own Valor. With items of
// 10.50 and 8.00 the total would be expected to read 18.50, but the schema neither computes nor
// checks that sum.
constexpr contracts::Member WebService_Carga_ValePedagio_members[] = {
    {"CompraComEixosSuspensos", &contracts::xs::Boolean, Opt},
    {"NumeroValePedagio", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"PracasValePedagio", &ArrayOfPracaValePedagio, OptNil, "PracaValePedagio"},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"QuantidadeEixos", &contracts::xs::Int, Opt},
    {"TipoIntegradora", &TipoIntegracao, Opt},
    {"ValorTotalValePedagio", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType WebService_Carga_ValePedagio::type
    = contracts::complexType<WebService_Carga_ValePedagio>("WebService.Carga.ValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_ValePedagio_members);

namespace {
// The ConcessionariaCodigo and ConcessionariaNome pair is repeated in each item instead of being a
// nested record, so two items can carry the same code with different names as far as this table is
// concerned.
constexpr contracts::Member PracaValePedagio_members[] = {
    {"CodigoPraca", &contracts::xs::Int, Opt},
    {"ConcessionariaCodigo", &contracts::xs::Int, Opt},
    {"ConcessionariaNome", &contracts::xs::String, OptNil},
    {"NomePraca", &contracts::xs::String, OptNil},
    {"NomeRodovia", &contracts::xs::String, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType PracaValePedagio::type
    = contracts::complexType<PracaValePedagio>("PracaValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, PracaValePedagio_members);

// The list definitions from here on pass the item's type object itself, whereas member rows pass
// an address with &. Each list uses the same namespace constant as its item type.
constinit const contracts::SchemaType ArrayOfCarga = contracts::arrayType("ArrayOfCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Carga::type);
constinit const contracts::SchemaType ArrayOfCargaSituacao = contracts::arrayType("ArrayOfCargaSituacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaSituacao::type);
constinit const contracts::SchemaType ArrayOfCargaAgrupadaAguardandoIntegracao = contracts::arrayType("ArrayOfCargaAgrupadaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaAgrupadaAguardandoIntegracao::type);
// CargaAgrupadaAguardandoIntegracao points here through CargasFilhas, so the chain runs from the
// list above to a group, then to this list and its children.
constinit const contracts::SchemaType ArrayOfCargaFilhaAguardandoIntegracao = contracts::arrayType("ArrayOfCargaFilhaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaFilhaAguardandoIntegracao::type);
// This name keeps the "WebService.Carga." prefix of its item type, as the ValePedagio list does;
// the unprefixed lists have unprefixed items, apart from ArrayOfCarga.
constinit const contracts::SchemaType WebService_Carga_ArrayOfProtocolos = contracts::arrayType("WebService.Carga.ArrayOfProtocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Protocolos::type);
constinit const contracts::SchemaType ArrayOfPostagemCorreios = contracts::arrayType("ArrayOfPostagemCorreios", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, PostagemCorreios::type);
// DadosPedidos in CargaPreCalculoFrete points here and supplies the item name, which matches the
// item's registered name in this case.
constinit const contracts::SchemaType ArrayOfCargaPreCalculoFreteDadosPedido = contracts::arrayType("ArrayOfCargaPreCalculoFreteDadosPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, CargaPreCalculoFreteDadosPedido::type);
constinit const contracts::SchemaType WebService_Carga_ArrayOfValePedagio = contracts::arrayType("WebService.Carga.ArrayOfValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_ValePedagio::type);
// PracasValePedagio points at this list from inside the item type of the list above, giving two
// levels of nesting: vouchers, then their plazas.
constinit const contracts::SchemaType ArrayOfPracaValePedagio = contracts::arrayType("ArrayOfPracaValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, PracaValePedagio::type);

} // namespace WSCargas
