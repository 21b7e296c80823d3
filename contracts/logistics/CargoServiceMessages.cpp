// Grouping, summary, cancellation, pick-up, yard, order and transport-document records.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Pedidos and Roteirizacao are arrays of records described further down. They can be named this
// early because a row takes an address and reads nothing from the descriptor. The fourth field
// names the repeated item and is given just for arrays; the other rows leave it at its default.
constexpr contracts::Member Agrupador_members[] = {
    {"CodigoAgrupador", &contracts::xs::String, OptNil},
    {"DataPrevisaoInicioViagem", &contracts::xs::String, OptNil},
    {"Pedidos", &ArrayOfPedidoAgrupamento, OptNil, "PedidoAgrupamento"},
    {"Roteirizacao", &ArrayOfRoteirizacao, OptNil, "Roteirizacao"},
    {"TipoViagem", &contracts::xs::String, OptNil},
    {"Transportadora", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
// The descriptor needs no run-time construction, so start-up code in another translation unit can
// already use it. The addresses in its rows are settled by the time the program is loaded, which
// is why rows may point at descriptors defined in other translation units.
constinit const contracts::SchemaType Agrupador::type
    = contracts::complexType<Agrupador>("Agrupador", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, Agrupador_members);

namespace {
// IDIntegracao, PedidoDeEncaixe and Reentrega carry Opt because they are Int or Boolean; text,
// Pessoa and the NotaFiscal array carry OptNil. Expedidor and Recebedor share one Pessoa::type, so
// neither can gain a member without the other.
constexpr contracts::Member PedidoAgrupamento_members[] = {
    {"DataCarregamento", &contracts::xs::String, OptNil},
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"Expedidor", &Pessoa::type, OptNil},
    {"IDIntegracao", &contracts::xs::Int, Opt},
    {"NotasFiscal", &Embarcador_NFe_ArrayOfNotaFiscal, OptNil, "NotaFiscal"},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"PedidoDeEncaixe", &contracts::xs::Boolean, Opt},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Reentrega", &contracts::xs::Boolean, Opt}};
}
// The namespace constant is the one used by Agrupador, which repeats this record, and by
// ArrayOfPedidoAgrupamento. A move to another namespace has to keep the record and its array in
// step.
constinit const contracts::SchemaType PedidoAgrupamento::type
    = contracts::complexType<PedidoAgrupamento>("PedidoAgrupamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, PedidoAgrupamento_members);

namespace {
// TempoDescarregamentoMinutos is a bare Int and its unit appears in the name alone: an hour and a
// half is 90. The two dates and JanelaDeRecebimento are text, so nothing in this table checks
// their format.
constexpr contracts::Member Roteirizacao_members[] = {
    {"DataInicioDescarregamento", &contracts::xs::String, OptNil},
    {"DataPrevisaoChegada", &contracts::xs::String, OptNil},
    {"Destinatario", &Pessoa::type, OptNil},
    {"IdEntrega", &contracts::xs::String, OptNil},
    {"JanelaDeRecebimento", &contracts::xs::String, OptNil},
    {"Sequencia", &contracts::xs::Int, Opt},
    {"TempoDescarregamentoMinutos", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType Roteirizacao::type
    = contracts::complexType<Roteirizacao>("Roteirizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, Roteirizacao_members);

namespace {
// Three different records in this file are repeated under the item name Pedido: this summary one,
// the EncaixeRetira one and the Tarvenic one. The C++ prefix of the array chooses between them, so
// check it when copying a Pedidos row.
constexpr contracts::Member WebService_Carga_Resumo_Carga_members[] = {
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"Pedidos", &WebService_Carga_Resumo_ArrayOfPedido, OptNil, "Pedido"},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"Situacao", &contracts::xs::String, OptNil}};
}
// The quoted name is not derived from the C++ name. Renaming the C++ type leaves the schema as it
// was, while editing the string changes the schema.
constinit const contracts::SchemaType WebService_Carga_Resumo_Carga::type
    = contracts::complexType<WebService_Carga_Resumo_Carga>("WebService.Carga.Resumo.Carga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo, WebService_Carga_Resumo_Carga_members);

namespace {
// CTe and NFSe point at the same array descriptor, so the member name alone tells which list an
// entry belongs to. A member added to Documento shows up in both lists.
constexpr contracts::Member WebService_Carga_Resumo_Pedido_members[] = {
    {"CTe", &ArrayOfDocumento, OptNil, "Documento"},
    {"NFSe", &ArrayOfDocumento, OptNil, "Documento"},
    {"NumeroPedidoEmbarcador", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType WebService_Carga_Resumo_Pedido::type
    = contracts::complexType<WebService_Carga_Resumo_Pedido>("WebService.Carga.Resumo.Pedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo, WebService_Carga_Resumo_Pedido_members);

namespace {
// Because NFSe repeats this record as well, its entries have the same four members, ChaveCTe
// included. Status and CodigoMensagem are text, so the schema does not limit them to a fixed set
// of values.
constexpr contracts::Member Documento_members[] = {
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"CodigoMensagem", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Documento::type
    = contracts::complexType<Documento>("Documento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo, Documento_members);

namespace {
// CTes stands before CancelarDocumentosEmitidosNoEmbarcador because names are in ordinal order:
// capital T sorts before small a. DataCancelamento is a DateTime yet carries OptNil, unlike the
// Int and Boolean rows with Opt. Justificativa and JustificativaCancelamento are separate records
// with separate descriptors. Situacao and SituacaoCargaNoCancelamento also differ in type: the
// first uses SituacaoCancelamentoCarga, the second SituacaoCarga, so their values are not
// interchangeable.
constexpr contracts::Member EnvioCancelamentoCarga_members[] = {
    {"AverbacaoCTes", &ArrayOfEnvioCancelamentoAverbacaoCTe, OptNil, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", &ArrayOfEnvioCancelamentoCTe, OptNil, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", &contracts::xs::Boolean, Opt},
    {"DataCancelamento", &contracts::xs::DateTime, OptNil},
    {"DuplicarCarga", &contracts::xs::Boolean, Opt},
    {"EnviouAverbacoesCTesParaCancelamento", &contracts::xs::Boolean, Opt},
    {"Justificativa", &Justificativa::type, OptNil},
    {"JustificativaCancelamento", &JustificativaCancelamento::type, OptNil},
    {"LiberarPedidosParaMontagemCarga", &contracts::xs::Boolean, Opt},
    {"MotivoCancelamento", &contracts::xs::String, OptNil},
    {"OperadorResponsavel", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"Situacao", &SituacaoCancelamentoCarga, Opt},
    {"SituacaoCargaNoCancelamento", &SituacaoCarga, Opt},
    {"Tipo", &TipoCancelamentoCarga, Opt},
    {"Usuario", &contracts::xs::String, OptNil}};
}
// One cancellation can carry two lists side by side, CTes and AverbacaoCTes. Their entries both
// have ChaveCTe, by which they can be matched, and both have Status, but that is text in the first
// list and StatusAverbacaoCTe in the second.
constinit const contracts::SchemaType EnvioCancelamentoCarga::type
    = contracts::complexType<EnvioCancelamentoCarga>("EnvioCancelamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, EnvioCancelamentoCarga_members);

namespace {
// Cancelado is text, not Boolean, so the schema does not restrict it to true and false. The three
// dates are DateTime, whereas WebService_CTe_CTe holds its DataCancelamento as text; copying a
// date between the two records needs a conversion.
constexpr contracts::Member EnvioCancelamentoCTe_members[] = {
    {"Cancelado", &contracts::xs::String, OptNil},
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"DataAnulacao", &contracts::xs::DateTime, OptNil},
    {"DataCancelamento", &contracts::xs::DateTime, OptNil},
    {"DataRetornoSefaz", &contracts::xs::DateTime, OptNil},
    {"MensagemRetornoSefaz", &contracts::xs::String, OptNil},
    {"ObservacaoCancelamento", &contracts::xs::String, OptNil},
    {"ProtocoloCancelamentoInutilizacao", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType EnvioCancelamentoCTe::type
    = contracts::complexType<EnvioCancelamentoCTe>("EnvioCancelamentoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, EnvioCancelamentoCTe_members);

namespace {
// Protocolo is text here but an Int in the summary records, so the two cannot be compared
// directly. CodigoRetorno is text as well, which keeps a code such as "007" whole, while
// CodigoIntegracao is an Int and would lose the zeros.
constexpr contracts::Member EnvioCancelamentoAverbacaoCTe_members[] = {
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"CodigoRetorno", &contracts::xs::String, OptNil},
    {"DataRetorno", &contracts::xs::DateTime, OptNil},
    {"MensagemRetorno", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::String, OptNil},
    {"Status", &StatusAverbacaoCTe, Opt},
    {"Tipo", &TipoAverbacaoCTe, Opt}};
}
constinit const contracts::SchemaType EnvioCancelamentoAverbacaoCTe::type
    = contracts::complexType<EnvioCancelamentoAverbacaoCTe>("EnvioCancelamentoAverbacaoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, EnvioCancelamentoAverbacaoCTe_members);

namespace {
// EnvioCancelamentoCarga holds this record directly and not through an array, so a cancellation
// has room for one such justification, beside the separate Justificativa record.
constexpr contracts::Member JustificativaCancelamento_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegradao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType JustificativaCancelamento::type
    = contracts::complexType<JustificativaCancelamento>("JustificativaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, JustificativaCancelamento_members);

namespace {
// ProtocoloCancelamento and ProtocoloCarga are both Int, so a swap between them passes any type
// check. Their order follows the first differing letter, n before r.
constexpr contracts::Member WebService_CargaCancelamento_CargaCancelamento_members[] = {
    {"DataCancelamento", &contracts::xs::DateTime, OptNil},
    {"MotivoCancelamento", &contracts::xs::String, OptNil},
    {"PossuiDocumentoCancelado", &contracts::xs::Boolean, Opt},
    {"ProtocoloCancelamento", &contracts::xs::Int, Opt},
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}
// The last two parts of the quoted name are the same word; both belong to it. The array built on
// this record is nevertheless called plain ArrayOfCargaCancelamento, with no prefix.
constinit const contracts::SchemaType WebService_CargaCancelamento_CargaCancelamento::type
    = contracts::complexType<WebService_CargaCancelamento_CargaCancelamento>("WebService.CargaCancelamento.CargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, WebService_CargaCancelamento_CargaCancelamento_members);

namespace {
// Filial, Motorista and Veiculo use the Embarcador descriptors, while DocumentoTransporte has
// Filial and Veiculo members backed by other records. Equal member names do not mean equal types,
// so a row cannot be copied between the two tables unchecked. Motorista is a single record here,
// not a list.
constexpr contracts::Member WebService_Carregamento_EncaixeRetira_Carregamento_members[] = {
    {"DataHoraEncaixe", &contracts::xs::String, OptNil},
    {"Filial", &Embarcador_Filial_Filial::type, OptNil},
    {"ModeloVeicular", &ModeloVeicular::type, OptNil},
    {"Motorista", &Embarcador_Carga_Motorista::type, OptNil},
    {"Pedidos", &WebService_Carregamento_EncaixeRetira_ArrayOfPedido, OptNil, "Pedido"},
    {"TipoCarga", &TipoCargaEmbarcador::type, OptNil},
    {"TipoOperacao", &TipoOperacao::type, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
constinit const contracts::SchemaType WebService_Carregamento_EncaixeRetira_Carregamento::type
    = contracts::complexType<WebService_Carregamento_EncaixeRetira_Carregamento>("WebService.Carregamento.EncaixeRetira.Carregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, WebService_Carregamento_EncaixeRetira_Carregamento_members);

namespace {
// CodigoIntegracao is an Int for the order but text for the products nested under it. A code such
// as "A10" therefore fits a product and not an order.
constexpr contracts::Member WebService_Carregamento_EncaixeRetira_Pedido_members[] = {
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"IdLote", &contracts::xs::Int, Opt},
    {"IdProposta", &contracts::xs::Int, Opt},
    {"Produtos", &WebService_Carregamento_EncaixeRetira_ArrayOfProduto, OptNil, "Produto"}};
}
constinit const contracts::SchemaType WebService_Carregamento_EncaixeRetira_Pedido::type
    = contracts::complexType<WebService_Carregamento_EncaixeRetira_Pedido>("WebService.Carregamento.EncaixeRetira.Pedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, WebService_Carregamento_EncaixeRetira_Pedido_members);

namespace {
// Quantidade is a Decimal, so a fractional amount such as 2.5 can be carried; an Int could not
// hold it.
constexpr contracts::Member WebService_Carregamento_EncaixeRetira_Produto_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"Quantidade", &contracts::xs::Decimal, Opt}};
}
// This is the innermost of three levels: Carregamento repeats Pedido through Pedidos, and Pedido
// repeats this record through Produtos. All three use the EncaixeRetira namespace constant.
constinit const contracts::SchemaType WebService_Carregamento_EncaixeRetira_Produto::type
    = contracts::complexType<WebService_Carregamento_EncaixeRetira_Produto>("WebService.Carregamento.EncaixeRetira.Produto", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, WebService_Carregamento_EncaixeRetira_Produto_members);

namespace {
// Date and time of day are two separate text members, each with its own flags. The schema does not
// tie them together, so a reader has to cope with one arriving without the other.
constexpr contracts::Member AtualizacaoStatusEtapa_members[] = {
    {"Data", &contracts::xs::String, OptNil},
    {"Hora", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType AtualizacaoStatusEtapa::type
    = contracts::complexType<AtualizacaoStatusEtapa>("AtualizacaoStatusEtapa", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_GestaoPatio, AtualizacaoStatusEtapa_members);

namespace {
// PesoBrutoTotal and ProtocoloIntegracaoPedido are the two numeric members; the remaining simple
// ones are text, ETA and DataPrevisaoEntrega included. Temperatura as text can hold "-18" as well
// as a range such as "2 to 8", so it can't be used in arithmetic without parsing.
constexpr contracts::Member AlteracaoPedido_members[] = {
    {"Companhia", &contracts::xs::String, OptNil},
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"Destinatario", &Pessoa::type, OptNil},
    {"ETA", &contracts::xs::String, OptNil},
    {"Navio", &contracts::xs::String, OptNil},
    {"Ordem", &contracts::xs::String, OptNil},
    {"PesoBrutoTotal", &contracts::xs::Decimal, Opt},
    {"PortoChegada", &contracts::xs::String, OptNil},
    {"PortoSaida", &contracts::xs::String, OptNil},
    {"ProtocoloIntegracaoPedido", &contracts::xs::Int, Opt},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Remetente", &Pessoa::type, OptNil},
    {"Reserva", &contracts::xs::String, OptNil},
    {"Resumo", &contracts::xs::String, OptNil},
    {"Temperatura", &contracts::xs::String, OptNil},
    {"TipoEmbarque", &contracts::xs::String, OptNil},
    {"Vendedor", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType AlteracaoPedido::type
    = contracts::complexType<AlteracaoPedido>("AlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, AlteracaoPedido_members);

namespace {
// ProtocoloIntegracaoPedido has the same name and type as in AlteracaoPedido, which allows a
// result to be matched to the change it answers. Situacao and MotivoRejeicao are independent
// members: the schema does not demand a reason when a change is refused.
constexpr contracts::Member RetornoAlteracaoPedido_members[] = {
    {"MotivoRejeicao", &contracts::xs::String, OptNil},
    {"ProtocoloIntegracaoPedido", &contracts::xs::Int, Opt},
    {"Situacao", &SituacaoAlteracaoPedido, Opt}};
}
constinit const contracts::SchemaType RetornoAlteracaoPedido::type
    = contracts::complexType<RetornoAlteracaoPedido>("RetornoAlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, RetornoAlteracaoPedido_members);

namespace {
// Despite the plural name this describes a single entry; the list is ArrayOfFiliais. Situacao and
// UsoMaterial name descriptors without ::type and so take Opt, while the two codes are text with
// OptNil.
constexpr contracts::Member Filiais_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"NCM", &contracts::xs::String, OptNil},
    {"Situacao", &SituacaoFilial, Opt},
    {"UsoMaterial", &UsoMaterial, Opt}};
}
constinit const contracts::SchemaType Filiais::type
    = contracts::complexType<Filiais>("Filiais", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, Filiais_members);

namespace {
// Nivel is text like the other members. Ordering by it directly would put "10" before "2", so
// convert it first if numeric order is wanted.
constexpr contracts::Member Organizacao_members[] = {
    {"Canal", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"DescricaoHierarquia", &contracts::xs::String, OptNil},
    {"Hierarquia", &contracts::xs::String, OptNil},
    {"Nivel", &contracts::xs::String, OptNil},
    {"Setor", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Organizacao::type
    = contracts::complexType<Organizacao>("Organizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, Organizacao_members);

namespace {
// Pedido is an array in spite of its singular name, with Pedido as the item name too. Lacres
// repeats plain text, hence the item name string. Motoristas and Veiculo use the WebService_Rest
// records, which are much smaller than a full document: a driver is just CPF and Nome.
// TransportadoraEmitente, by contrast, uses the Embarcador_Pessoas_Empresa record that other
// tables here use for a carrier.
constexpr contracts::Member DocumentoTransporte_members[] = {
    {"DataCriacaoCarga", &contracts::xs::String, OptNil},
    {"DataInicioCarregamento", &contracts::xs::String, OptNil},
    {"DataTerminoCarregamento", &contracts::xs::String, OptNil},
    {"DocumentoGlobalizado", &contracts::xs::Boolean, Opt},
    {"ExternalID1", &contracts::xs::String, OptNil},
    {"ExternalID2", &contracts::xs::String, OptNil},
    {"Filial", &Dominio_ObjetosDeValor_Filial::type, OptNil},
    {"InformacoesAdicionais", &InformacoesAdicionais::type, OptNil},
    {"Lacres", &ArrayOfstring, OptNil, "string"},
    {"Motoristas", &WebService_Rest_ArrayOfMotorista, OptNil, "Motorista"},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"Pedido", &WebService_Rest_Tarvenic_ArrayOfPedido, OptNil, "Pedido"},
    {"TipoCargaEmbarcador", &TipoCargaEmbarcador::type, OptNil},
    {"TipoDT", &TipoDT::type, OptNil},
    {"TipoOperacao", &TipoOperacao::type, OptNil},
    {"TransportadoraEmitente", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"UnidadeNegocio", &UnidadeNegocio::type, OptNil},
    {"Veiculo", &WebService_Rest_Veiculo::type, OptNil}};
}
// This record is in the Rest namespace, but the items of its Pedido member are in Rest_Tarvenic.
// The change of namespace comes from the array and element descriptors, not from anything in the
// row.
constinit const contracts::SchemaType DocumentoTransporte::type
    = contracts::complexType<DocumentoTransporte>("DocumentoTransporte", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest, DocumentoTransporte_members);

namespace {
// Reboques repeats the same record, so the type graph has a loop: Veiculo to ArrayOfVeiculo and
// back to Veiculo. Code that walks descriptors recursively must remember the ones it has visited,
// or it will not end. The data itself ends where a vehicle has no Reboques.
constexpr contracts::Member WebService_Rest_Veiculo_members[] = {
    {"Placa", &contracts::xs::String, OptNil},
    {"Reboques", &WebService_Rest_ArrayOfVeiculo, OptNil, "Veiculo"}};
}
// The loop is no obstacle to compile-time construction. The table takes the address of the array
// descriptor without reading it, so neither definition waits for the other.
constinit const contracts::SchemaType WebService_Rest_Veiculo::type
    = contracts::complexType<WebService_Rest_Veiculo>("WebService.Rest.Veiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest, WebService_Rest_Veiculo_members);

namespace {
// CPF must stay text. It has 11 digits, more than an xs:int can hold, and may begin with a zero
// that a number would drop.
constexpr contracts::Member WebService_Rest_Motorista_members[] = {
    {"CPF", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType WebService_Rest_Motorista::type
    = contracts::complexType<WebService_Rest_Motorista>("WebService.Rest.Motorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest, WebService_Rest_Motorista_members);

namespace {
// Stage is an array whose member name and item name are the same word. ProtocoloPedido is text,
// whereas AlteracaoPedido has its order protocol as an Int. TipoPercurso is a full record here,
// unlike the member of the same name inside Stage.
constexpr contracts::Member WebService_Rest_Tarvenic_Pedido_members[] = {
    {"ProtocoloPedido", &contracts::xs::String, OptNil},
    {"Stage", &ArrayOfStage, OptNil, "Stage"},
    {"TipoPercurso", &TipoPercurso::type, OptNil}};
}
constinit const contracts::SchemaType WebService_Rest_Tarvenic_Pedido::type
    = contracts::complexType<WebService_Rest_Tarvenic_Pedido>("WebService.Rest.Tarvenic.Pedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest_Tarvenic, WebService_Rest_Tarvenic_Pedido_members);

namespace {
// Expedidor and Recebedor use Cliente::type, not the Pessoa::type behind the same names in
// PedidoAgrupamento. TipoPercurso points at Vazio with Opt, so it can't take the value of the
// order's TipoPercurso record. NumeroStage is text while NumeroVeiculo and OrdemEntrega are Ints.
// Distancia is a Decimal with no unit stated.
constexpr contracts::Member Stage_members[] = {
    {"Agrupamento", &contracts::xs::String, OptNil},
    {"CanalEntrega", &CanalEntrega::type, OptNil},
    {"CanalVenda", &CanalVenda::type, OptNil},
    {"Distancia", &contracts::xs::Decimal, Opt},
    {"Expedidor", &Cliente::type, OptNil},
    {"ModeloVeicular", &ModeloVeicular::type, OptNil},
    {"NaoPossuiValePedagio", &contracts::xs::Boolean, Opt},
    {"NumeroStage", &contracts::xs::String, OptNil},
    {"NumeroVeiculo", &contracts::xs::Int, Opt},
    {"OrdemEntrega", &contracts::xs::Int, Opt},
    {"Recebedor", &Cliente::type, OptNil},
    {"RelevanciaCusto", &contracts::xs::Boolean, Opt},
    {"TipoModal", &TipoModal, Opt},
    {"TipoPercurso", &Vazio, Opt}};
}
// This is the end of the path from DocumentoTransporte through Pedido to Stage, two arrays deep.
constinit const contracts::SchemaType Stage::type
    = contracts::complexType<Stage>("Stage", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest_Tarvenic, Stage_members);

// The array descriptors come after the records, yet tables higher up already refer to them; that
// works through their earlier declarations. Each array here takes the namespace constant of its
// element, so a new one should copy it from the record.
constinit const contracts::SchemaType ArrayOfPedidoAgrupamento = contracts::arrayType("ArrayOfPedidoAgrupamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, PedidoAgrupamento::type);
constinit const contracts::SchemaType ArrayOfRoteirizacao = contracts::arrayType("ArrayOfRoteirizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, Roteirizacao::type);
// This one descriptor serves both CTe and NFSe in the summary order, so replacing its element type
// would change both lists.
constinit const contracts::SchemaType ArrayOfDocumento = contracts::arrayType("ArrayOfDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo, Documento::type);
// The quoted name keeps its prefix, so it differs from the other two Pedido arrays in name as well
// as in namespace.
constinit const contracts::SchemaType WebService_Carga_Resumo_ArrayOfPedido = contracts::arrayType("WebService.Carga.Resumo.ArrayOfPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo, WebService_Carga_Resumo_Pedido::type);
// The element argument needs the long C++ name even though the array's own name is short.
constinit const contracts::SchemaType ArrayOfCargaCancelamento = contracts::arrayType("ArrayOfCargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, WebService_CargaCancelamento_CargaCancelamento::type);
constinit const contracts::SchemaType ArrayOfEnvioCancelamentoCTe = contracts::arrayType("ArrayOfEnvioCancelamentoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, EnvioCancelamentoCTe::type);
constinit const contracts::SchemaType ArrayOfEnvioCancelamentoAverbacaoCTe = contracts::arrayType("ArrayOfEnvioCancelamentoAverbacaoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, EnvioCancelamentoAverbacaoCTe::type);
// The element here is the EncaixeRetira order, which has products. Passing one of the other Pedido
// descriptors would still be a valid argument, so the compiler would not catch the mix-up.
constinit const contracts::SchemaType WebService_Carregamento_EncaixeRetira_ArrayOfPedido = contracts::arrayType("WebService.Carregamento.EncaixeRetira.ArrayOfPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, WebService_Carregamento_EncaixeRetira_Pedido::type);
constinit const contracts::SchemaType WebService_Carregamento_EncaixeRetira_ArrayOfProduto = contracts::arrayType("WebService.Carregamento.EncaixeRetira.ArrayOfProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, WebService_Carregamento_EncaixeRetira_Produto::type);
constinit const contracts::SchemaType ArrayOfAtualizacaoStatusEtapa = contracts::arrayType("ArrayOfAtualizacaoStatusEtapa", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_GestaoPatio, AtualizacaoStatusEtapa::type);
constinit const contracts::SchemaType ArrayOfOrganizacao = contracts::arrayType("ArrayOfOrganizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, Organizacao::type);
constinit const contracts::SchemaType ArrayOfRetornoAlteracaoPedido = contracts::arrayType("ArrayOfRetornoAlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, RetornoAlteracaoPedido::type);
// The element is Filiais itself, so the plural word names one item as well as the list.
constinit const contracts::SchemaType ArrayOfFiliais = contracts::arrayType("ArrayOfFiliais", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, Filiais::type);
// This closes the loop begun by Reboques: the element is the vehicle record whose own table points
// back at this array.
constinit const contracts::SchemaType WebService_Rest_ArrayOfVeiculo = contracts::arrayType("WebService.Rest.ArrayOfVeiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest, WebService_Rest_Veiculo::type);
// Repeats the two-member driver record, not the Embarcador_Carga one that the cargo's CT-e record
// uses for its Motoristas.
constinit const contracts::SchemaType WebService_Rest_ArrayOfMotorista = contracts::arrayType("WebService.Rest.ArrayOfMotorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest, WebService_Rest_Motorista::type);
// Both the array and its element are in Rest_Tarvenic, although DocumentoTransporte, which refers
// to this array, is in Rest.
constinit const contracts::SchemaType WebService_Rest_Tarvenic_ArrayOfPedido = contracts::arrayType("WebService.Rest.Tarvenic.ArrayOfPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest_Tarvenic, WebService_Rest_Tarvenic_Pedido::type);
constinit const contracts::SchemaType ArrayOfStage = contracts::arrayType("ArrayOfStage", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Rest_Tarvenic, Stage::type);

} // namespace WSCargas
