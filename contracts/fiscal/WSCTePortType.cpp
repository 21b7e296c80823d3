// The port type ICTe: its operations with their parameters, in declaration order, and what is
// registered for each.
#include "contracts/fiscal/WSCTe.h"

#include "contracts/fiscal/WSCTeSchema.h"

namespace WSCTe {

namespace {

constexpr contracts::Parameter BuscarAverbacaoCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTesTk_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"token", &contracts::xs::String, true, 4},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTesPorCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTesPorOcorrencia_params[] = {
    {"protocoloIntegracaoOcorrencia", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTesPorBoleto_params[] = {
    {"nossoNumeroBoleto", &contracts::xs::String, true, 4},
    {"numeroBanco", &contracts::xs::String, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTesPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, true, 4},
    {"dataFinal", &contracts::xs::String, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0},
    {"codigoTipoOperacao", &contracts::xs::String, true, 4},
    {"situacao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCTesPorPeriodoTk_params[] = {
    {"dataInicial", &contracts::xs::String, true, 4},
    {"dataFinal", &contracts::xs::String, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0},
    {"codigoTipoOperacao", &contracts::xs::String, true, 4},
    {"situacao", &contracts::xs::String, true, 4},
    {"token", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCTesComplementaresAguardandoIntegracao_params[] = {
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"codificarUTF8", &contracts::xs::String, true, 4},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter ConfirmarIntegracaoCTeComplementar_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter GerarCCe_params[] = {
    {"camposCCe", &WSCTe::CamposCCe::type, true, 4},
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter EnviarCCe_params[] = {
    {"cce", &WSCTe::CCe::type, true, 4}};
constexpr contracts::Parameter ConfirmarRecebimentoCancelamentoCTeComplementar_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCTePorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0}};
constexpr contracts::Parameter InformarPrevisaoPagamentoCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0},
    {"dataPrevisaoPagamento", &contracts::xs::String, true, 4},
    {"observacao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter ConfirmarPagamentoCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0},
    {"dataPagamento", &contracts::xs::String, true, 4},
    {"observacao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarTitulosPorPeriodo_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0},
    {"dataInicial", &contracts::xs::String, true, 4},
    {"dataFinal", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCTeCanceladoPorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0},
    {"statusCTe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter ConfirmarConsultaCTeCancelado_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarOutrosDocsPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, true, 4},
    {"dataFinal", &contracts::xs::String, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarFaturaCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter QuitarTituloCTe_params[] = {
    {"codigoTitulo", &contracts::xs::Int, false, 0},
    {"dataPagamento", &contracts::xs::String, true, 4},
    {"observacao", &contracts::xs::String, true, 4},
    {"valorAcrescimo", &contracts::xs::Decimal, false, 0},
    {"valorDesconto", &contracts::xs::Decimal, false, 0}};
constexpr contracts::Parameter BuscarFaturasCTePorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarNotaFiscal_params[] = {
    {"chaveNFe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCTesFaturadosPendenteDeIntegracao_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter ConfirmarIntegracaoCTeFaturado_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter VerificarSituacaoCTe_params[] = {
    {"chavesCTe", &WSCargas::ArrayOfstring, true, 4, "string"}};
constexpr contracts::Parameter EnviarArquivoXMLCTe_params[] = {
    {"arquivo", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter AnularCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int, false, 0},
    {"dataEventoDesacordo", &contracts::xs::String, true, 4},
    {"valorCTeSustituicao", &contracts::xs::Decimal, false, 0},
    {"cnpjTomador", &contracts::xs::String, true, 4},
    {"observacaoCTeAnulacao", &contracts::xs::String, true, 4},
    {"observacaoCTeSustituicao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter IntegrarDadosCTesAnteriores_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"Ctes", &WSCargas::Embarcador_CTe_ArrayOfCTe, true, 4, "CTe"}};
constexpr contracts::Parameter IntegrarCTesAnteriores_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"TokensXMLCtes", &WSCTe::ArrayOfTokenCte, true, 4, "TokenCte"}};
constexpr contracts::Parameter ReemitirCTesRejeitados_params[] = {
    {"protocoloCarga", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter RetornarIntegracaoPagamento_params[] = {
    {"retornoIntegracaoPagamento", &WSCTe::RetornoIntegracaoPagamento::type, true, 4}};
constexpr contracts::Parameter BuscarCTePorChave_params[] = {
    {"chaveCTe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnviarCTeAnterior_params[] = {
    {"cte", &WSCargas::Embarcador_CTe_CTe::type, true, 4},
    {"numeroCarga", &contracts::xs::String, true, 4},
    {"numeroBooking", &contracts::xs::String, true, 4},
    {"numeroOS", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnviarDadosAverbacao_params[] = {
    {"dadosAverbacao", &WSCTe::DadosAverbacao::type, true, 4},
    {"numeroCarga", &contracts::xs::String, true, 4},
    {"numeroBooking", &contracts::xs::String, true, 4},
    {"numeroOS", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarDadosAverbacao_params[] = {
    {"chaveCTe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter SalvarDadosDoMercante_params[] = {
    {"dadosDoMercante", &WSCTe::DadosDoMercante::type, true, 4}};
constexpr contracts::Parameter IntegrarDadosCTeAnteriores_params[] = {
    {"dadosCtes", &WSCTe::DadosCTes::type, true, 4}};
constexpr contracts::Parameter RealizarAnulacaoGerencial_params[] = {
    {"requestAnulacao", &WSCTe::RequestAnulacaoGerencial::type, true, 4}};
constexpr contracts::Parameter EnviarCTe_params[] = {
    {"cte", &WSCargas::Embarcador_CTe_CTe::type, true, 4},
    {"protocoloCarga", &contracts::xs::Int, false, 0}};

constexpr contracts::Operation kOperations[] = {
    {"BuscarAverbacaoCTes", BuscarAverbacaoCTes_params, &WSCTe::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::type},
    {"BuscarCTes", BuscarCTes_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesTk", BuscarCTesTk_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesPorCarga", BuscarCTesPorCarga_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesPorOcorrencia", BuscarCTesPorOcorrencia_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesPorBoleto", BuscarCTesPorBoleto_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesPorPeriodo", BuscarCTesPorPeriodo_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesPorPeriodoTk", BuscarCTesPorPeriodoTk_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarCTesComplementaresAguardandoIntegracao", BuscarCTesComplementaresAguardandoIntegracao_params, &WSCTe::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::type},
    {"ConfirmarIntegracaoCTeComplementar", ConfirmarIntegracaoCTeComplementar_params, &WSCargas::RetornoOfboolean::type},
    {"GerarCCe", GerarCCe_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarCCe", EnviarCCe_params, &WSCargas::RetornoOfboolean::type},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", ConfirmarRecebimentoCancelamentoCTeComplementar_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCTePorProtocolo", BuscarCTePorProtocolo_params, &WSCTe::RetornoOfCTepIzbOyUQ::type},
    {"InformarPrevisaoPagamentoCTe", InformarPrevisaoPagamentoCTe_params, &WSCargas::RetornoOfboolean::type},
    {"ConfirmarPagamentoCTe", ConfirmarPagamentoCTe_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta_params, &WSCargas::RetornoOfPaginacaoOfint51p1vPsU::type},
    {"BuscarTitulosPorPeriodo", BuscarTitulosPorPeriodo_params, &WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::type},
    {"BuscarCTeCanceladoPorProtocolo", BuscarCTeCanceladoPorProtocolo_params, &WSCTe::RetornoOfCTepIzbOyUQ::type},
    {"ConfirmarConsultaCTeCancelado", ConfirmarConsultaCTeCancelado_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarOutrosDocsPorPeriodo", BuscarOutrosDocsPorPeriodo_params, &WSCTe::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type},
    {"BuscarFaturaCTes", BuscarFaturaCTes_params, &WSCTe::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::type},
    {"QuitarTituloCTe", QuitarTituloCTe_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarFaturasCTePorProtocolo", BuscarFaturasCTePorProtocolo_params, &WSCTe::RetornoOfFaturasCTepIzbOyUQ::type},
    {"BuscarNotaFiscal", BuscarNotaFiscal_params, &WSCTe::RetornoOfDocumentosCTepIzbOyUQ::type},
    {"BuscarCTesFaturadosPendenteDeIntegracao", BuscarCTesFaturadosPendenteDeIntegracao_params, &WSCargas::RetornoOfPaginacaoOfint51p1vPsU::type},
    {"ConfirmarIntegracaoCTeFaturado", ConfirmarIntegracaoCTeFaturado_params, &WSCargas::RetornoOfboolean::type},
    {"VerificarSituacaoCTe", VerificarSituacaoCTe_params, &WSCTe::RetornoOfArrayOfSituacaoCTepIzbOyUQ::type},
    {"EnviarArquivoXMLCTe", EnviarArquivoXMLCTe_params, &WSCargas::RetornoOfstring::type},
    {"AnularCTe", AnularCTe_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarDadosCTesAnteriores", IntegrarDadosCTesAnteriores_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarCTesAnteriores", IntegrarCTesAnteriores_params, &WSCargas::RetornoOfboolean::type},
    {"ReemitirCTesRejeitados", ReemitirCTesRejeitados_params, &WSCargas::RetornoOfboolean::type},
    {"RetornarIntegracaoPagamento", RetornarIntegracaoPagamento_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCTePorChave", BuscarCTePorChave_params, &WSCTe::RetornoOfCTe_S2VakUsz::type},
    {"EnviarCTeAnterior", EnviarCTeAnterior_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarDadosAverbacao", EnviarDadosAverbacao_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarDadosAverbacao", BuscarDadosAverbacao_params, &WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz::type},
    {"SalvarDadosDoMercante", SalvarDadosDoMercante_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarDadosCTeAnteriores", IntegrarDadosCTeAnteriores_params, &WSCargas::RetornoOfboolean::type},
    {"RealizarAnulacaoGerencial", RealizarAnulacaoGerencial_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarCTe", EnviarCTe_params, &WSCargas::RetornoOfboolean::type}};

} // namespace

constinit const contracts::PortType ICTe = {
    {"ICTe", QUuid(0x34419398, 0x8DEB, 0x8BCA, 0x36, 0x92, 0x08, 0xAB, 0xF2, 0xF5, 0xE6, 0x22), kUnit},
    {contracts::NsPrefix::Tns, ""},
    "ICTe/%operationName%",
    true,
    true,
    ns::Dc_VEZ_WebService,
    kOperations};

} // namespace WSCTe
