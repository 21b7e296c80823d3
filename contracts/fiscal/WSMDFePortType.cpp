// The port type IMDFe: its operations with their parameters, in declaration order, and what is
// registered for each.
#include "contracts/fiscal/WSMDFe.h"

#include "contracts/fiscal/WSMDFeSchema.h"

namespace WSMDFe {

namespace {

constexpr contracts::Parameter BuscarMDFes_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarMDFesPorCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarMDFesPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, true, 4},
    {"dataFinal", &contracts::xs::String, true, 4},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarMDFePorProtocolo_params[] = {
    {"protocoloMDFe", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0}};
constexpr contracts::Parameter SolicitarEncerramentoMDFePorChaveCTe_params[] = {
    {"chaveCTe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnviarArquivoXMLMDFe_params[] = {
    {"arquivo", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter ConsultaStatusMDFePorChaveCTe_params[] = {
    {"chaveCTe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter SolicitarEmissaoMDFe_params[] = {
    {"mdfeManual", &WSMDFe::MDFeManual::type, true, 4}};
constexpr contracts::Parameter BuscarMDFesPorMDFeManual_params[] = {
    {"protocoloIntegracaoMDFeManual", &contracts::xs::Int, false, 0},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, true, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter EnviarMDFeAquaviario_params[] = {
    {"mdfeAquaviario", &WSMDFe::MDFeAquaviario::type, true, 4}};
constexpr contracts::Parameter AtualizarSituacaoMDFeAquaviario_params[] = {
    {"chaveMDFe", &contracts::xs::String, true, 4},
    {"statusMDFe", &WSCargas::StatusMDFe, true, 0},
    {"protocolo", &contracts::xs::String, true, 4},
    {"dataEvento", &contracts::xs::DateTime, false, 0},
    {"mensagemRetornoSefaz", &contracts::xs::String, true, 4},
    {"motivo", &contracts::xs::String, true, 4}};

constexpr contracts::Operation kOperations[] = {
    {"BuscarMDFes", BuscarMDFes_params, &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::type},
    {"BuscarMDFesPorCarga", BuscarMDFesPorCarga_params, &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::type},
    {"BuscarMDFesPorPeriodo", BuscarMDFesPorPeriodo_params, &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::type},
    {"BuscarMDFePorProtocolo", BuscarMDFePorProtocolo_params, &WSMDFe::RetornoOfMDFeUBGeyIFJ::type},
    {"SolicitarEncerramentoMDFePorChaveCTe", SolicitarEncerramentoMDFePorChaveCTe_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarArquivoXMLMDFe", EnviarArquivoXMLMDFe_params, &WSCargas::RetornoOfstring::type},
    {"ConsultaStatusMDFePorChaveCTe", ConsultaStatusMDFePorChaveCTe_params, &WSMDFe::RetornoOfStatusMDFeCgwIm_SdB::type},
    {"SolicitarEmissaoMDFe", SolicitarEmissaoMDFe_params, &WSMDFe::RetornoOfProtocoloMDFeManualUBGeyIFJ::type},
    {"BuscarMDFesPorMDFeManual", BuscarMDFesPorMDFeManual_params, &WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::type},
    {"EnviarMDFeAquaviario", EnviarMDFeAquaviario_params, &WSCargas::RetornoOfboolean::type},
    {"AtualizarSituacaoMDFeAquaviario", AtualizarSituacaoMDFeAquaviario_params, &WSCargas::RetornoOfboolean::type}};

} // namespace

constinit const contracts::PortType IMDFe = {
    {"IMDFe", QUuid(0x5C66A51F, 0x2581, 0x396D, 0x29, 0xFE, 0x2E, 0xF0, 0xCA, 0x82, 0x52, 0x75), kUnit},
    {contracts::NsPrefix::Tns, ""},
    "IMDFe/%operationName%",
    true,
    true,
    ns::Dc_VEZ_WebService,
    kOperations};

} // namespace WSMDFe
