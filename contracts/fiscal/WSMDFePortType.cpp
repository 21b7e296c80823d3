// The port type IMDFe: its operations with their parameters, in declaration order. Parameters
// without flags have no parameter information of their own.
#include "contracts/fiscal/WSMDFe.h"

#include "contracts/fiscal/WSMDFeSchema.h"

using namespace contracts::flags;

namespace WSMDFe {

// constinit makes the build fail if this initializer ever needs run-time code, so the object is
// complete before dynamic initialization starts in any translation unit.
constinit const kv::soap::InterfaceInfo IMDFe::info{"IMDFe", QUuid(0x5C66A51F, 0x2581, 0x396D, 0x29, 0xFE, 0x2E, 0xF0, 0xCA, 0x82, 0x52, 0x75), kUnit};

namespace {

// The 0 on tipoDocumentoRetorno is written out on purpose of the table: it sets flags with neither
// Opt nor Nil, whereas the three xs::Int entries leave the field to its default. Keep that
// difference when editing.
constexpr contracts::Parameter BuscarMDFes_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Equal to BuscarMDFes_params entry for entry, but a separate array, so changing one operation's
// parameters leaves the other's alone.
constexpr contracts::Parameter BuscarMDFesPorCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Both dates are nillable strings, not xs::DateTime, so the type does not fix their format.
constexpr contracts::Parameter BuscarMDFesPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, Nil},
    {"dataFinal", &contracts::xs::String, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// No inicio or limite here, because the operation returns a single MDFe instead of a page.
constexpr contracts::Parameter BuscarMDFePorProtocolo_params[] = {
    {"protocoloMDFe", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0}};
constexpr contracts::Parameter SolicitarEncerramentoMDFePorChaveCTe_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter EnviarArquivoXMLMDFe_params[] = {
    {"arquivo", &WSNFe::StreamBody, 0}};
constexpr contracts::Parameter ConsultaStatusMDFePorChaveCTe_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter SolicitarEmissaoMDFe_params[] = {
    {"mdfeManual", &WSMDFe::MDFeManual::type, Nil}};
constexpr contracts::Parameter BuscarMDFesPorMDFeManual_params[] = {
    {"protocoloIntegracaoMDFeManual", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr contracts::Parameter EnviarMDFeAquaviario_params[] = {
    {"mdfeAquaviario", &WSMDFe::MDFeAquaviario::type, Nil}};
// Here dataEvento is a real xs::DateTime without flags, unlike the string dates of
// BuscarMDFesPorPeriodo, so it is not marked nillable.
constexpr contracts::Parameter AtualizarSituacaoMDFeAquaviario_params[] = {
    {"chaveMDFe", &contracts::xs::String, Nil},
    {"statusMDFe", &WSCargas::StatusMDFe, 0},
    {"protocolo", &contracts::xs::String, Nil},
    {"dataEvento", &contracts::xs::DateTime},
    {"mensagemRetornoSefaz", &contracts::xs::String, Nil},
    {"motivo", &contracts::xs::String, Nil}};

// Each row joins an operation name, its parameter array and its result descriptor. The four paged
// searches share one result type: its Objeto is a page, whose Itens is ArrayOfMDFe. The boolean
// and string results point at the WSCargas descriptors, not at this unit's aliases of the same
// name.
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

// Results are optional and nillable; the return elements, in the envelopes' namespace, nillable.
constexpr contracts::PortType kPortType{&IMDFe::info, contracts::Namespace{contracts::NsPrefix::Tns, ""},
                                        "utf-8", "IMDFe/%operationName%", true, OptNil, Nil,
                                        kOperations};

} // namespace

// Returns a reference to a constant with static storage, so the address stays valid for the whole
// run; registerAll passes it to the invocation registry.
const contracts::PortType &IMDFe::portType()
{
    return kPortType;
}

// The span views the same array that kPortType is built from, so a row added there shows up in
// both. Nothing is copied, and the view never dangles.
std::span<const contracts::Operation> IMDFe::operations()
{
    return kOperations;
}

} // namespace WSMDFe
