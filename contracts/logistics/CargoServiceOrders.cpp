// The cargo service's order and invoice.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Describes the order and invoice records, and a list type for each, as constant schema data. A
// member table names the fields, complexType joins that table to its C++ class, and arrayType
// builds a list from the resulting type. An order reaches its invoices through NotasFiscais, which
// points at a list defined at the end of the file; this works because only the address is needed
// there. Rows keep ordinal name order, so "CNPJs..." precedes "Carga..." because 'N' sorts before
// 'a'. Flags mostly follow the field type, but ExecaoCap and TipoServicoCarga carry OptNil where
// other Booleans and enumerations here carry Opt.
constexpr contracts::Member WebService_Carga_Pedido_members[] = {
    {"CNPJsDestinatariosNaoAutorizados", &ArrayOfstring, OptNil, "string"},
    {"CargaRefrigeradaPrecisaEnergia", &contracts::xs::Boolean, Opt},
    {"CentroCusto", &CentroCusto::type, OptNil},
    {"CodigoBooking", &contracts::xs::Int, Opt},
    {"CodigoOrdemServico", &contracts::xs::Int, Opt},
    {"Container", &Container::type, OptNil},
    {"ContainerADefinir", &contracts::xs::Boolean, Opt},
    {"ContemCargaPerigosa", &contracts::xs::Boolean, Opt},
    {"ContemCargaRefrigerada", &contracts::xs::Boolean, Opt},
    {"CubagemTotal", &contracts::xs::Decimal, Opt},
    {"DataFinalCarregamento", &contracts::xs::String, OptNil},
    {"DataInicioCarregamento", &contracts::xs::String, OptNil},
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"DescricaoCarrierNavioViagem", &contracts::xs::String, OptNil},
    {"DescricaoTipoPropostaFeeder", &contracts::xs::String, OptNil},
    {"Destinatario", &Pessoa::type, OptNil},
    {"Destino", &Endereco::type, OptNil},
    {"Embarcador", &Pessoa::type, OptNil},
    {"EmpresaResponsavel", &Dominio_ObjetosDeValor_Empresa::type, OptNil},
    {"ExecaoCap", &contracts::xs::Boolean, OptNil},
    {"Expedidor", &Pessoa::type, OptNil},
    {"FormaAverbacaoCTE", &FormaAverbacaoCTE, Opt},
    {"NecessitaAverbacao", &contracts::xs::Boolean, Opt},
    {"NotasFiscais", &WebService_Carga_ArrayOfNotaFiscal, OptNil, "NotaFiscal"},
    {"NumeroBL", &contracts::xs::String, OptNil},
    {"NumeroBooking", &contracts::xs::String, OptNil},
    {"NumeroLacre1", &contracts::xs::String, OptNil},
    {"NumeroLacre2", &contracts::xs::String, OptNil},
    {"NumeroLacre3", &contracts::xs::String, OptNil},
    {"NumeroOrdemServico", &contracts::xs::String, OptNil},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"NumeroPedidoEmbarcador", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"ObservacaoLocalEntrega", &contracts::xs::String, OptNil},
    {"ObservacaoProposta", &contracts::xs::String, OptNil},
    {"Ordem", &contracts::xs::String, OptNil},
    {"Origem", &Endereco::type, OptNil},
    {"PalletAgrupamento", &contracts::xs::String, OptNil},
    {"PedidoCancelado", &contracts::xs::Boolean, Opt},
    {"PercentualADValorem", &contracts::xs::Decimal, Opt},
    {"PesoBruto", &contracts::xs::Decimal, Opt},
    {"PortoDestino", &Porto::type, OptNil},
    {"PortoOrigem", &Porto::type, OptNil},
    {"PossuiCTe", &contracts::xs::Boolean, Opt},
    {"PossuiNFS", &contracts::xs::Boolean, Opt},
    {"PossuiNFSManual", &contracts::xs::Boolean, Opt},
    {"Produtos", &ArrayOfCargaPedidoProduto, OptNil, "CargaPedidoProduto"},
    {"ProdutosPedido", &Embarcador_Pedido_ArrayOfProduto, OptNil, "Produto"},
    {"PropostaComercial", &PropostaComercial::type, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"ProvedorOS", &Pessoa::type, OptNil},
    {"QuantidadeConhecimentosTaxaDocumentacao", &contracts::xs::Int, Opt},
    {"QuantidadeContainerBooking", &contracts::xs::Int, Opt},
    {"QuantidadeTipoContainerReserva", &contracts::xs::Int, Opt},
    {"QuantidadeVolumes", &contracts::xs::Int, Opt},
    {"RealizarCobrancaTaxaDocumentacao", &contracts::xs::Boolean, Opt},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Remetente", &Pessoa::type, OptNil},
    {"TaraContainer", &contracts::xs::Int, Opt},
    {"Temperatura", &contracts::xs::String, OptNil},
    {"TemperaturaObservacao", &contracts::xs::String, OptNil},
    {"TerminalPortoDestino", &TerminalPorto::type, OptNil},
    {"TerminalPortoOrigem", &TerminalPorto::type, OptNil},
    {"TipoCargaEmbarcador", &TipoCargaEmbarcador::type, OptNil},
    {"TipoContainerReserva", &TipoContainer::type, OptNil},
    {"TipoDocumentoAverbacao", &TipoDocumentoAverbacao, Opt},
    {"TipoOperacao", &TipoOperacao::type, OptNil},
    {"TipoPagamento", &TipoPagamento, Opt},
    {"TipoPropostaFeeder", &TipoPropostaFeeder, Opt},
    {"TipoRateio", &TipoEmissaoCTeDocumentos, Opt},
    {"TipoServicoCarga", &TipoServicoCarga, OptNil},
    {"TipoTomador", &TipoTomador, Opt},
    {"Tomador", &Pessoa::type, OptNil},
    {"Transbordo", &ArrayOfTransbordo, OptNil, "Transbordo"},
    {"TransportadoraEmitente", &Dominio_ObjetosDeValor_Empresa::type, OptNil},
    {"TransportadoraEmitentePedido", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"UsarOutroEnderecoDestino", &contracts::xs::Boolean, Opt},
    {"UsarOutroEnderecoOrigem", &contracts::xs::Boolean, Opt},
    {"ValidarNumeroContainer", &contracts::xs::Boolean, Opt},
    {"ValorDescarga", &contracts::xs::Decimal, Opt},
    {"ValorFrete", &FreteValor::type, OptNil},
    {"ValorFreteCalculado", &contracts::xs::Boolean, Opt},
    {"ValorPedagio", &contracts::xs::Decimal, Opt},
    {"ValorTaxaDocumento", &contracts::xs::Decimal, Opt},
    {"ValorTotalPaletes", &contracts::xs::Decimal, Opt},
    {"Viagem", &Viagem::type, OptNil},
    {"ViagemJaFoiFinalizada", &contracts::xs::Boolean, Opt},
    {"ViagemLongoCurso", &Viagem::type, OptNil}};
}
// constinit makes the build fail if this initializer ever needs run-time code, so the descriptor
// is ready before any dynamic initialization and can be used from other static objects. The quoted
// name uses dots where the C++ class uses underscores, and renaming the class does not change it.
// Every member table has the same element type, so passing another record's table here would not
// be a type mismatch; keep class, name and table in step.
constinit const contracts::SchemaType WebService_Carga_Pedido::type
    = contracts::complexType<WebService_Carga_Pedido>("WebService.Carga.Pedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Pedido_members);

namespace {
// Field names shared with the order do not imply shared types. Produtos here uses the list that
// the order exposes as ProdutosPedido, while the order's own Produtos holds CargaPedidoProduto
// items. ValorFrete is a plain Decimal here but a FreteValor record in the order, and DataEmissao
// is a DateTime where the order keeps its dates as strings. Copying a row between the two tables
// can therefore change the contract.
constexpr contracts::Member WebService_Carga_NotaFiscal_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"Destinatario", &Pessoa::type, OptNil},
    {"Emitente", &Pessoa::type, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"PossuiCTe", &contracts::xs::Boolean, Opt},
    {"PossuiNFS", &contracts::xs::Boolean, Opt},
    {"PossuiNFSManual", &contracts::xs::Boolean, Opt},
    {"Produtos", &Embarcador_Pedido_ArrayOfProduto, OptNil, "Produto"},
    {"Serie", &contracts::xs::String, OptNil},
    {"TipoOperacaoNotaFiscal", &TipoOperacaoNotaFiscal, Opt},
    {"Valor", &contracts::xs::Decimal, Opt},
    {"ValorFrete", &contracts::xs::Decimal, Opt},
    {"Volumes", &contracts::xs::Int, Opt}};
}
// The definition has to follow its table, because the table lives in an unnamed namespace and has
// no earlier declaration. The table has static storage duration, so its address stays valid for
// the whole program.
constinit const contracts::SchemaType WebService_Carga_NotaFiscal::type
    = contracts::complexType<WebService_Carga_NotaFiscal>("WebService.Carga.NotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_NotaFiscal_members);

// The Pedidos rows of WebService_Carga_Carga and CargaIntegracaoCompleta point at this list from
// another source file. A const object at namespace scope has internal linkage by default, so that
// use relies on an earlier extern declaration being visible here.
constinit const contracts::SchemaType WebService_Carga_ArrayOfPedido = contracts::arrayType("WebService.Carga.ArrayOfPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Pedido::type);
// arrayType receives the item type but no separate item name. The row that uses the list supplies
// it: NotasFiscais passes "NotaFiscal", while the item type itself is registered as
// "WebService.Carga.NotaFiscal".
constinit const contracts::SchemaType WebService_Carga_ArrayOfNotaFiscal = contracts::arrayType("WebService.Carga.ArrayOfNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_NotaFiscal::type);

} // namespace WSCargas
