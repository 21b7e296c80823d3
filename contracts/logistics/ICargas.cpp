/*
 * Describes the ICargas SOAP interface as constant tables, with no run-time code beyond two
 * getters. An operation with parameters has its own array giving names, types and, where present,
 * flags and an item name. kOperations joins the operation name, its parameters and its result
 * type, and kPortType ties that list to the interface information and the settings for the whole
 * port. portType and operations lead to the same list, so a caller sees one description whichever
 * it asks. The tables refer to schema types by address and so share their descriptions.
 */
#include "contracts/logistics/ICargas.h"

#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;
using contracts::Operation;
using contracts::Parameter;

namespace WSCargas {

// constinit makes the compiler reject this definition if it ever needs run-time initialization.
// The information is therefore ready before any dynamic initializer runs, and start-up code in
// another unit can use it whatever order the units start in.
constinit const kv::soap::InterfaceInfo ICargas::info{
    "ICargas", QUuid(0x84AE44A1, 0xD31A, 0x3469, 0x02, 0x50, 0x07, 0xF8, 0x92, 0x24, 0xBC, 0x94),
    kUnit};

namespace {

// Parameters without a flags column have no parameter information of their own.
constexpr Parameter GerarEncaixeRetira_params[] = {
    {"carregamentoIntegracao", &WebService_Carregamento_EncaixeRetira_Carregamento::type, Nil}};
// An array parameter fills the fourth column, the element name of each item: a list of two entries
// is described as two PostagemCorreios elements inside postagensCorreios. Array types are named
// directly, as ArrayOfPostagemCorreios, while contract classes supply their description through
// the static member type.
constexpr Parameter AtualizarPLPeObejtoPostalCorreios_params[] = {
    {"postagensCorreios", &ArrayOfPostagemCorreios, Nil, "PostagemCorreios"}};
constexpr Parameter RecebimentoBooking_params[] = {
    {"booking", &Booking::type, Nil}};
constexpr Parameter SolicitarPreCalculoCarga_params[] = {
    {"cargaIntegracaoPreCalculo", &CargaPreCalculoFrete::type, Nil}};
constexpr Parameter InformarRotaCarga_params[] = {
    {"rotaFrete", &CargaRotaFrete::type, Nil}};
constexpr Parameter IntegrarValePedagioCarga_params[] = {
    {"integracaoValePedagio", &WebService_Carga_ValePedagio::type, Nil}};
constexpr Parameter InformarDadosTransporteCarga_params[] = {
    {"dadosTransporte", &DadosTransporte::type, Nil}};
constexpr Parameter InformarEmbarqueContainer_params[] = {
    {"embarqueContainer", &EmbarqueContainer::type, Nil}};
// carregamento is described by Embarcador_Carga_Carregamento here, whereas carregamentoIntegracao
// of GerarEncaixeRetira uses WebService_Carregamento_EncaixeRetira_Carregamento. The shared ending
// does not make them interchangeable, so keep the full name when copying a row.
constexpr Parameter GerarCarregamento_params[] = {
    {"carregamento", &Embarcador_Carga_Carregamento::type, Nil}};
constexpr Parameter AjustarDatasPedido_params[] = {
    {"ajusteDatasPedido", &AjusteDatasPedido::type, Nil}};
constexpr Parameter CallbackIntegracaoBooking_params[] = {
    {"retornoBooking", &RetornoBooking::type, Nil}};
constexpr Parameter SalvarDocumentoTransporte_params[] = {
    {"documentoTransporte", &DocumentoTransporte::type, Nil}};
constexpr Parameter AdicionarCargaCompleta_params[] = {
    {"cargaIntegracaoCompleta", &CargaIntegracaoCompleta::type, Nil}};
constexpr Parameter EnviarCancelamentoCarga_params[] = {
    {"envioCancelamentoCarga", &EnvioCancelamentoCarga::type, Nil}};
constexpr Parameter EnviarCargaDocumentos_params[] = {
    {"cargaDocumentos", &CargaDocumentos::type, Nil}};
// Here protocolo is a WebService_Carga_Protocolos object. The same parameter name stands for a
// plain integer in InformarSeparacaoMercadoria and for Embarcador_Documentos_Protocolos in
// BuscarDocumentacao, so the type has to be looked up per operation and cannot be inferred from
// the name.
constexpr Parameter ConfirmarFrete_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter InformarSeparacaoMercadoria_params[] = {
    {"protocolo", &contracts::xs::Int},
    {"percentualSeparacao", &contracts::xs::Int},
    {"separacaoMercadoriaConfirmada", &contracts::xs::Boolean}};
constexpr Parameter SalvarNavioViagemDirecao_params[] = {
    {"viagem", &Viagem::type, Nil}};
// The two rows show a pattern kept throughout these tables: an xs::Int parameter has no flags
// column, while an xs::String parameter carries Nil, so that a null string can be told from an
// empty one. A new row of either type should follow it.
constexpr Parameter AlterarQuantidadeContainerBooking_params[] = {
    {"novaQuantidade", &contracts::xs::Int},
    {"numeroBooking", &contracts::xs::String, Nil}};
// This boolean is nillable, unlike separacaoMercadoriaConfirmada in InformarSeparacaoMercadoria,
// so it has three states: true, false and null. Dropping Nil would take the null state away.
// BuscarCargasPorTransportador, without the suffix, takes no parameters and has the same result
// type.
constexpr Parameter BuscarCargasPorTransportadorV2_params[] = {
    {"naoRetornarCargasComplementares", &contracts::xs::Boolean, Nil}};
constexpr Parameter ConfirmarIntegracaoCargaTransportador_params[] = {
    {"protocolo", &contracts::xs::Int}};
// The capital O of ObservacaoEncerramento is part of the name. XML names are case-sensitive, so
// bringing it in line with protocoloIntegracaoCarga would describe a different element. Agrupador,
// ProtocoloCargas and ListaProtocoloCarga below start with a capital as well.
constexpr Parameter EncerrarCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"ObservacaoEncerramento", &contracts::xs::String, Nil}};
// inicio and limite come as a pair, and each operation here that takes both returns a
// RetornoOfPaginacaoOf type. The reverse does not hold: BuscarDetalhesValePedagio returns such a
// type but takes only protocoloCarga.
constexpr Parameter BuscaTiposDeOperacao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// These rows equal those of BuscaTiposDeOperacao, yet each operation keeps an array of its own. A
// parameter can then be added to one operation without changing the description of the others.
constexpr Parameter BuscarModelosVeiculares_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter BuscarTiposDeCargaEmbarcador_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter ConsultarCargaAtivaPorNumero_params[] = {
    {"numeroCarga", &contracts::xs::String, Nil}};
// protocoloCarga and protocoloPedido have the same type, so exchanging their values would still
// match the description; only name and position keep them apart. The contract type CargaIntegracao
// goes under dadosIntegracao here but under cargaIntegracao in AdicionarCarga, AtualizarCarga and
// AdicionarPedido.
constexpr Parameter AtualizarPedido_params[] = {
    {"dadosIntegracao", &CargaIntegracao::type, Nil},
    {"protocoloCarga", &contracts::xs::Int},
    {"protocoloPedido", &contracts::xs::Int}};
constexpr Parameter AdicionarCarga_params[] = {
    {"cargaIntegracao", &CargaIntegracao::type, Nil}};
constexpr Parameter AdicionarAgrupamentoDeCargas_params[] = {
    {"Agrupador", &Agrupador::type, Nil}};
// The items of ArrayOfint are elements named int: the list 12, 15 becomes two int elements inside
// ProtocoloCargas. ConfirmarIntegracaoCargasAgrupadas and
// ConfirmarConsultaAlteracoesPedidosFinalizadas use the same type and item name under other
// parameter names.
constexpr Parameter AgruparCargas_params[] = {
    {"ProtocoloCargas", &ArrayOfint, Nil, "int"}};
// The contract comes first and the protocol second, while AdicionarPedido lists the same two types
// the other way round. Code that lines up arguments by position has to follow the order of the
// operation it calls, not that of a similar one.
constexpr Parameter AtualizarCarga_params[] = {
    {"cargaIntegracao", &CargaIntegracao::type, Nil},
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter AtualizarValorFrete_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil},
    {"valorFrete", &FreteValor::type, Nil}};
// etapas is nillable as a whole: Nil belongs to the array parameter, while the item name concerns
// only the elements inside it. A null array and an array with no items are therefore two different
// inputs.
constexpr Parameter AtualizarStatusPreCarga_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil},
    {"etapas", &ArrayOfAtualizacaoStatusEtapa, Nil, "AtualizacaoStatusEtapa"}};
constexpr Parameter AtualizarRolagemCarga_params[] = {
    {"cargaAtualizacaoRolagem", &CargaAtualizacaoRolagem::type, Nil},
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter BuscarCarga_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter ConfirmarIntegracaoCargasAgrupadas_params[] = {
    {"ListaProtocoloCarga", &ArrayOfint, Nil, "int"}};
constexpr Parameter BuscarSituacaoCarga_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter BuscarDocumentacao_params[] = {
    {"protocolo", &Embarcador_Documentos_Protocolos::type, Nil}};
constexpr Parameter BuscarDocumentacoesPendentesIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Extends the inicio and limite pair with two strings. Both carry Nil, so a caller may give
// codigoIntegracaoTipoOperacao and leave codigoIntegracaoFilial null, or the reverse; the two
// integers have no such null state.
constexpr Parameter BuscarCargasPendentesIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int},
    {"codigoIntegracaoTipoOperacao", &contracts::xs::String, Nil},
    {"codigoIntegracaoFilial", &contracts::xs::String, Nil}};
constexpr Parameter BuscarCargasRedespachoPendenteIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter AdicionarPedido_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil},
    {"cargaIntegracao", &CargaIntegracao::type, Nil}};
// Both parameters share one type, so a swapped call still matches the description but exchanges
// protocoloOriginal and protocoloFinal. Keep the rows in this order and fill them by name.
constexpr Parameter TransferirPedidoEntreCargas_params[] = {
    {"protocoloOriginal", &WebService_Carga_Protocolos::type, Nil},
    {"protocoloFinal", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter RemoverPedido_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter ConfirmarIntegracaoCarga_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter FecharCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int}};
// The first five rows are also the whole of BloquearCancelamentoCarga and the start of
// InformarSinitroAvariaCarga, so a change to one of them may concern all three tables. forma
// states its flags column as 0 instead of leaving it out, which is not the same under the rule at
// the top of these tables: novoValorMercadoria, with no such column, has no parameter information.
constexpr Parameter AverbarCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"codigoBooking", &contracts::xs::Int},
    {"numeroBooking", &contracts::xs::String, Nil},
    {"codigoOrdemServico", &contracts::xs::Int},
    {"numeroOrgemServico", &contracts::xs::String, Nil},
    {"forma", &FormaAverbacaoCTE, 0},
    {"novoValorMercadoria", &contracts::xs::Decimal}};
constexpr Parameter BloquearCancelamentoCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"codigoBooking", &contracts::xs::Int},
    {"numeroBooking", &contracts::xs::String, Nil},
    {"codigoOrdemServico", &contracts::xs::Int},
    {"numeroOrgemServico", &contracts::xs::String, Nil}};
constexpr Parameter InformarSinitroAvariaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"codigoBooking", &contracts::xs::Int},
    {"numeroBooking", &contracts::xs::String, Nil},
    {"codigoOrdemServico", &contracts::xs::Int},
    {"numeroOrgemServico", &contracts::xs::String, Nil},
    {"chaveCTe", &contracts::xs::String, Nil}};
constexpr Parameter BuscarCargasAguardandoConfirmacaoCancelamento_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter ConfirmarRecebimentoCancelamentoCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int}};
// Takes an integer and two nillable strings. SolicitarCancelamentoDosDocumentosDaCarga declares
// the same rows and the same result type, so only the operation name decides which of the two
// requests is made.
constexpr Parameter SolicitarCancelamentoDaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"motivoDoCancelamento", &contracts::xs::String, Nil},
    {"usuarioERPSolicitouCancelamento", &contracts::xs::String, Nil}};
constexpr Parameter SolicitarCancelamentoDosDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"motivoDoCancelamento", &contracts::xs::String, Nil},
    {"usuarioERPSolicitouCancelamento", &contracts::xs::String, Nil}};
// Has no usuarioERPSolicitouCancelamento, and its integer is protocoloIntegracaoPedido instead of
// protocoloIntegracaoCarga, though the result type matches the two operations above. An argument
// list built for those has three values and does not fit here.
constexpr Parameter SolicitarCancelamentoDoPedido_params[] = {
    {"protocoloIntegracaoPedido", &contracts::xs::Int},
    {"motivoDoCancelamento", &contracts::xs::String, Nil}};
constexpr Parameter ConsultarDetalhesCancelamentoDaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int}};
constexpr Parameter ConsultarDetalhesCancelamentoDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int}};
constexpr Parameter ConsultarRateioFreteProdutos_params[] = {
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter BuscarCargaPorCodigosIntegracao_params[] = {
    {"codigosIntegracao", &CodigosIntegracao::type, Nil}};
// Takes the same parameter as BuscarCargaPorCodigosIntegracao but has another result: that one
// returns RetornoOfArrayOfCargaIntegracaoVQbIXuKl, this one RetornoOfCargapqvO6z3K. Go by the
// entry in kOperations when reading an answer, not by the likeness of the requests.
constexpr Parameter BuscarResumoCargaPorCodigosIntegracao_params[] = {
    {"codigosIntegracao", &CodigosIntegracao::type, Nil}};
constexpr Parameter BuscarCarregamentoEmMontagemPendenteIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter BuscarCarregamentosPendentesIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter BuscarPreCarga_params[] = {
    {"protocoloPreCarga", &contracts::xs::Int}};
constexpr Parameter ConfirmarIntegracaoCarregamento_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter ConfirmarIntegracaoCarregamentoEmMontagem_params[] = {
    {"protocolo", &contracts::xs::Int}};
// The parameter is protocolos in lower case and each item Protocolos with a capital. The two names
// differ only in case, and XML treats them as different elements.
constexpr Parameter VincularCargas_params[] = {
    {"protocolos", &WebService_Carga_ArrayOfProtocolos, Nil, "Protocolos"}};
// BloquearCargaFilaCarregamento and LiberarCargaFilaCarregamento have equal parameters and
// results. Nothing in the arguments shows which of the two was meant, so a mix-up of the names
// would go unnoticed.
constexpr Parameter BloquearCargaFilaCarregamento_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter LiberarCargaFilaCarregamento_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter LiberarEmissaoSemNFe_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int}};
constexpr Parameter SolicitarEnvioEmailDocumentosDaCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"emails", &contracts::xs::String, Nil}};
constexpr Parameter ConfirmarImpressaoCarga_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter ConfirmarIntegracaoCargaComCanhotosDigitalizados_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter AlterarNumeroCarga_params[] = {
    {"protocoloCarga", &contracts::xs::Int},
    {"numeroCarga", &contracts::xs::String, Nil}};
constexpr Parameter RemoverOutrosNumerosCarga_params[] = {
    {"protocoloCarga", &contracts::xs::Int},
    {"numeroCarga", &contracts::xs::String, Nil}};
constexpr Parameter ConsultarCargaPedido_params[] = {
    {"protocoloPedido", &contracts::xs::Int}};
// dataHora is described as xs::String, not as a dateTime type, so the description sets no format
// and a malformed date passes like any other text. The same holds for dataHoraInicio,
// dataInicioViagem, dataFinalViagem and dataPrevisaoEntrega below.
constexpr Parameter InformarInicioViagemCarga_params[] = {
    {"protocoloCarga", &contracts::xs::Int},
    {"dataHora", &contracts::xs::String, Nil}};
constexpr Parameter ConfirmarIntegracaoCancelamentoTransportador_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter BuscarDiarioBordo_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter AlterarPedido_params[] = {
    {"alteracaoPedido", &AlteracaoPedido::type, Nil}};
constexpr Parameter AtualizarModeloVeicularCarga_params[] = {
    {"modeloVeicular", &ModeloVeicular::type, Nil},
    {"protocolo", &WebService_Carga_Protocolos::type, Nil}};
constexpr Parameter BuscarReciboValePedagio_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
// Differs from BuscarReciboValePedagio only in name and result: that one is entered with
// RetornoOfstring and this one with RetornoOfArrayOfstringuHEDJ7Dj, so the two answers cannot be
// read by the same code.
constexpr Parameter BuscarListaReciboValePedagio_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter BuscarDocumentoCIOT_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter ConsultarAlteracoesPedidosFinalizadas_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter BuscarCargasComCanhotosDigitalizados_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr Parameter CriarFaixaTemperatura_params[] = {
    {"codigoIntegracao", &contracts::xs::String, Nil},
    {"descricao", &contracts::xs::String, Nil},
    {"faixaInicial", &contracts::xs::Decimal},
    {"faixaFinal", &contracts::xs::Decimal}};
// The names and types repeat CriarFaixaTemperatura, but here both decimals carry Nil. faixaInicial
// and faixaFinal may thus be null in this call, while CriarFaixaTemperatura gives them no flags
// column. Sharing one table between the two would lose that difference.
constexpr Parameter AtualizarFaixaTemperatura_params[] = {
    {"codigoIntegracao", &contracts::xs::String, Nil},
    {"descricao", &contracts::xs::String, Nil},
    {"faixaInicial", &contracts::xs::Decimal, Nil},
    {"faixaFinal", &contracts::xs::Decimal, Nil}};
constexpr Parameter BuscarEDINotfisCargas_params[] = {
    {"dataHoraInicio", &contracts::xs::String, Nil}};
constexpr Parameter BuscarAgrupamentoCarga_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter ConfirmarConsultaAlteracoesPedidosFinalizadas_params[] = {
    {"protocolosIntegracaoPedido", &ArrayOfint, Nil, "int"}};
constexpr Parameter BuscarDetalhesValePedagio_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter ConfirmarIntegracaoCargaPedidoDestinado_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr Parameter DisponibilizarCargaPedidosDestinadoParaSeparacao_params[] = {
    {"pedidos", &WebService_Carga_ArrayOfPedido, Nil, "Pedido"}};
constexpr Parameter BuscarCargaPorTransportador_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr Parameter SalvarProduto_params[] = {
    {"produto", &Embarcador_Pedido_Produto::type, Nil}};
// IniciarViagem, FinalizarViagem and AtualizarPrevisaoEntrega take the string chaveCTe where many
// other operations take an integer. All their rows are nillable, so the description accepts a call
// in which every value is null; it is up to the caller to fill them.
constexpr Parameter IniciarViagem_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil},
    {"dataInicioViagem", &contracts::xs::String, Nil},
    {"nomeEmpurrador", &contracts::xs::String, Nil}};
constexpr Parameter FinalizarViagem_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil},
    {"dataFinalViagem", &contracts::xs::String, Nil}};
constexpr Parameter AtualizarPrevisaoEntrega_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil},
    {"dataPrevisaoEntrega", &contracts::xs::String, Nil}};

// Each entry pairs an operation name with its parameter array and result type; {} means no
// parameters, as for BuscarCargasPorTransportador. The name is plain text, so the compiler does
// not notice an entry given another operation's array; compare both when adding one. Result type
// names may differ in their ending alone, as RetornoOfCargaVQbIXuKl and RetornoOfCargapqvO6z3K do,
// so copy them whole. Since kPortType and operations both read this array, a new entry reaches
// either path.
constexpr Operation kOperations[] = {
    {"GerarEncaixeRetira", GerarEncaixeRetira_params, &RetornoOfArrayOfProtocolosVQbIXuKl::type},
    {"AtualizarPLPeObejtoPostalCorreios", AtualizarPLPeObejtoPostalCorreios_params, &RetornoOfboolean::type},
    {"RecebimentoBooking", RecebimentoBooking_params, &RetornoOfboolean::type},
    {"SolicitarPreCalculoCarga", SolicitarPreCalculoCarga_params, &RetornoOfboolean::type},
    {"InformarRotaCarga", InformarRotaCarga_params, &RetornoOfboolean::type},
    {"IntegrarValePedagioCarga", IntegrarValePedagioCarga_params, &RetornoOfboolean::type},
    {"InformarDadosTransporteCarga", InformarDadosTransporteCarga_params, &RetornoOfboolean::type},
    {"InformarEmbarqueContainer", InformarEmbarqueContainer_params, &RetornoOfboolean::type},
    {"GerarCarregamento", GerarCarregamento_params, &RetornoOfint::type},
    {"AjustarDatasPedido", AjustarDatasPedido_params, &RetornoOfboolean::type},
    {"CallbackIntegracaoBooking", CallbackIntegracaoBooking_params, &RetornoOfboolean::type},
    {"SalvarDocumentoTransporte", SalvarDocumentoTransporte_params, &RetornoOfint::type},
    {"AdicionarCargaCompleta", AdicionarCargaCompleta_params, &RetornoOfint::type},
    {"EnviarCancelamentoCarga", EnviarCancelamentoCarga_params, &RetornoOfboolean::type},
    {"EnviarCargaDocumentos", EnviarCargaDocumentos_params, &RetornoOfboolean::type},
    {"ConfirmarFrete", ConfirmarFrete_params, &RetornoOfboolean::type},
    {"InformarSeparacaoMercadoria", InformarSeparacaoMercadoria_params, &RetornoOfboolean::type},
    {"SalvarNavioViagemDirecao", SalvarNavioViagemDirecao_params, &RetornoOfboolean::type},
    {"AlterarQuantidadeContainerBooking", AlterarQuantidadeContainerBooking_params, &RetornoOfboolean::type},
    {"BuscarCargasPorTransportador", {}, &RetornoOfArrayOfCargaVQbIXuKl::type},
    {"BuscarCargasPorTransportadorV2", BuscarCargasPorTransportadorV2_params, &RetornoOfArrayOfCargaVQbIXuKl::type},
    {"ConfirmarIntegracaoCargaTransportador", ConfirmarIntegracaoCargaTransportador_params, &RetornoOfstring::type},
    {"EncerrarCarga", EncerrarCarga_params, &RetornoOfboolean::type},
    {"BuscaTiposDeOperacao", BuscaTiposDeOperacao_params, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU::type},
    {"BuscarModelosVeiculares", BuscarModelosVeiculares_params, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU::type},
    {"BuscarTiposDeCargaEmbarcador", BuscarTiposDeCargaEmbarcador_params, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU::type},
    {"ConsultarCargaAtivaPorNumero", ConsultarCargaAtivaPorNumero_params, &RetornoOfProtocolosVQbIXuKl::type},
    {"AtualizarPedido", AtualizarPedido_params, &RetornoOfboolean::type},
    {"AdicionarCarga", AdicionarCarga_params, &RetornoOfProtocolosVQbIXuKl::type},
    {"AdicionarAgrupamentoDeCargas", AdicionarAgrupamentoDeCargas_params, &RetornoOfint::type},
    {"AgruparCargas", AgruparCargas_params, &RetornoOfint::type},
    {"AtualizarCarga", AtualizarCarga_params, &RetornoOfboolean::type},
    {"AtualizarValorFrete", AtualizarValorFrete_params, &RetornoOfboolean::type},
    {"AtualizarStatusPreCarga", AtualizarStatusPreCarga_params, &RetornoOfboolean::type},
    {"AtualizarRolagemCarga", AtualizarRolagemCarga_params, &RetornoOfboolean::type},
    {"BuscarCarga", BuscarCarga_params, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl::type},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl::type},
    {"ConfirmarIntegracaoCargasAgrupadas", ConfirmarIntegracaoCargasAgrupadas_params, &RetornoOfboolean::type},
    {"BuscarSituacaoCarga", BuscarSituacaoCarga_params, &RetornoOfArrayOfCargaSituacaoVQbIXuKl::type},
    {"BuscarDocumentacao", BuscarDocumentacao_params, &RetornoOfArrayOfDocumentacaooGuvdyq5::type},
    {"BuscarDocumentacoesPendentesIntegracao", BuscarDocumentacoesPendentesIntegracao_params, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU::type},
    {"BuscarCargasPendentesIntegracao", BuscarCargasPendentesIntegracao_params, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::type},
    {"BuscarCargasRedespachoPendenteIntegracao", BuscarCargasRedespachoPendenteIntegracao_params, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::type},
    {"AdicionarPedido", AdicionarPedido_params, &RetornoOfProtocolosVQbIXuKl::type},
    {"TransferirPedidoEntreCargas", TransferirPedidoEntreCargas_params, &RetornoOfboolean::type},
    {"RemoverPedido", RemoverPedido_params, &RetornoOfboolean::type},
    {"ConfirmarIntegracaoCarga", ConfirmarIntegracaoCarga_params, &RetornoOfboolean::type},
    {"FecharCarga", FecharCarga_params, &RetornoOfboolean::type},
    {"AverbarCarga", AverbarCarga_params, &RetornoOfboolean::type},
    {"BloquearCancelamentoCarga", BloquearCancelamentoCarga_params, &RetornoOfboolean::type},
    {"InformarSinitroAvariaCarga", InformarSinitroAvariaCarga_params, &RetornoOfboolean::type},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", BuscarCargasAguardandoConfirmacaoCancelamento_params, &RetornoOfPaginacaoOfint51p1vPsU::type},
    {"ConfirmarRecebimentoCancelamentoCarga", ConfirmarRecebimentoCancelamentoCarga_params, &RetornoOfboolean::type},
    {"SolicitarCancelamentoDaCarga", SolicitarCancelamentoDaCarga_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::type},
    {"SolicitarCancelamentoDosDocumentosDaCarga", SolicitarCancelamentoDosDocumentosDaCarga_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::type},
    {"SolicitarCancelamentoDoPedido", SolicitarCancelamentoDoPedido_params, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::type},
    {"ConsultarDetalhesCancelamentoDaCarga", ConsultarDetalhesCancelamentoDaCarga_params, &RetornoOfCargaCancelamentoVQbIXuKl::type},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", ConsultarDetalhesCancelamentoDocumentosDaCarga_params, &RetornoOfCargaCancelamentoVQbIXuKl::type},
    {"ConsultarRateioFreteProdutos", ConsultarRateioFreteProdutos_params, &RetornoOfArrayOfRateioFreteProdutoknUzgH84::type},
    {"BuscarCargaPorCodigosIntegracao", BuscarCargaPorCodigosIntegracao_params, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl::type},
    {"BuscarResumoCargaPorCodigosIntegracao", BuscarResumoCargaPorCodigosIntegracao_params, &RetornoOfCargapqvO6z3K::type},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", BuscarCarregamentoEmMontagemPendenteIntegracao_params, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::type},
    {"BuscarCarregamentosPendentesIntegracao", BuscarCarregamentosPendentesIntegracao_params, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::type},
    {"BuscarPreCarga", BuscarPreCarga_params, &RetornoOfCarregamentoPreCargaYCIsJlsP::type},
    {"ConfirmarIntegracaoCarregamento", ConfirmarIntegracaoCarregamento_params, &RetornoOfboolean::type},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", ConfirmarIntegracaoCarregamentoEmMontagem_params, &RetornoOfboolean::type},
    {"VincularCargas", VincularCargas_params, &RetornoOfboolean::type},
    {"BloquearCargaFilaCarregamento", BloquearCargaFilaCarregamento_params, &RetornoOfboolean::type},
    {"LiberarCargaFilaCarregamento", LiberarCargaFilaCarregamento_params, &RetornoOfboolean::type},
    {"LiberarEmissaoSemNFe", LiberarEmissaoSemNFe_params, &RetornoOfboolean::type},
    {"SolicitarEnvioEmailDocumentosDaCarga", SolicitarEnvioEmailDocumentosDaCarga_params, &RetornoOfboolean::type},
    {"ConfirmarImpressaoCarga", ConfirmarImpressaoCarga_params, &RetornoOfboolean::type},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", ConfirmarIntegracaoCargaComCanhotosDigitalizados_params, &RetornoOfboolean::type},
    {"AlterarNumeroCarga", AlterarNumeroCarga_params, &RetornoOfboolean::type},
    {"RemoverOutrosNumerosCarga", RemoverOutrosNumerosCarga_params, &RetornoOfboolean::type},
    {"ConsultarCargaPedido", ConsultarCargaPedido_params, &RetornoOfboolean::type},
    {"InformarInicioViagemCarga", InformarInicioViagemCarga_params, &RetornoOfboolean::type},
    {"BuscarCargasCanceladasPorTransportador", {}, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm::type},
    {"ConfirmarIntegracaoCancelamentoTransportador", ConfirmarIntegracaoCancelamentoTransportador_params, &RetornoOfstring::type},
    {"BuscarDiarioBordo", BuscarDiarioBordo_params, &RetornoOfstring::type},
    {"AlterarPedido", AlterarPedido_params, &RetornoOfboolean::type},
    {"AtualizarModeloVeicularCarga", AtualizarModeloVeicularCarga_params, &RetornoOfboolean::type},
    {"BuscarReciboValePedagio", BuscarReciboValePedagio_params, &RetornoOfstring::type},
    {"BuscarListaReciboValePedagio", BuscarListaReciboValePedagio_params, &RetornoOfArrayOfstringuHEDJ7Dj::type},
    {"BuscarDocumentoCIOT", BuscarDocumentoCIOT_params, &RetornoOfstring::type},
    {"ConsultarAlteracoesPedidosFinalizadas", ConsultarAlteracoesPedidosFinalizadas_params, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU::type},
    {"BuscarCargasComCanhotosDigitalizados", BuscarCargasComCanhotosDigitalizados_params, &RetornoOfPaginacaoOfint51p1vPsU::type},
    {"CriarFaixaTemperatura", CriarFaixaTemperatura_params, &RetornoOfboolean::type},
    {"AtualizarFaixaTemperatura", AtualizarFaixaTemperatura_params, &RetornoOfboolean::type},
    {"BuscarEDINotfisCargas", BuscarEDINotfisCargas_params, &RetornoOfArrayOfEDINotfisYCIsJlsP::type},
    {"BuscarAgrupamentoCarga", BuscarAgrupamentoCarga_params, &RetornoOfAgrupamentoCargaYCIsJlsP::type},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", ConfirmarConsultaAlteracoesPedidosFinalizadas_params, &RetornoOfboolean::type},
    {"BuscarCargaPedidoDestinado", {}, &RetornoOfArrayOfCargaVQbIXuKl::type},
    {"BuscarDetalhesValePedagio", BuscarDetalhesValePedagio_params, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU::type},
    {"ConfirmarIntegracaoCargaPedidoDestinado", ConfirmarIntegracaoCargaPedidoDestinado_params, &RetornoOfboolean::type},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", DisponibilizarCargaPedidosDestinadoParaSeparacao_params, &RetornoOfboolean::type},
    {"BuscarCargaPorTransportador", BuscarCargaPorTransportador_params, &RetornoOfCargaVQbIXuKl::type},
    {"SalvarProduto", SalvarProduto_params, &RetornoOfboolean::type},
    {"IniciarViagem", IniciarViagem_params, &RetornoOfboolean::type},
    {"FinalizarViagem", FinalizarViagem_params, &RetornoOfboolean::type},
    {"AtualizarPrevisaoEntrega", AtualizarPrevisaoEntrega_params, &RetornoOfboolean::type},
};

// Results are optional and nillable; the return elements, whose information names the
// envelope's namespace, nillable.
constexpr contracts::PortType kPortType{&ICargas::info, contracts::Namespace{contracts::NsPrefix::Tns, ""},
                                        "utf-8", "ICargas/%operationName%", true, OptNil, Nil,
                                        kOperations};

} // namespace

// The reference is to a constant with static storage, so callers may keep it for the life of the
// program and have nothing to free. Its action pattern has a placeholder for the operation name:
// with AdicionarCarga filled in, ICargas/%operationName% reads ICargas/AdicionarCarga.
const contracts::PortType &ICargas::portType()
{
    return kPortType;
}

// Gives the operation list without the port settings. The span takes its length from the array, so
// no count has to be updated when entries are added or removed, and it stays valid while the
// program runs.
std::span<const contracts::Operation> ICargas::operations()
{
    return kOperations;
}

} // namespace WSCargas
