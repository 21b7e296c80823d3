// The port type ICTe: its operations with their parameters, in declaration order. Parameters
// without flags have no parameter information of their own.
#include "contracts/fiscal/WSCTe.h"

#include "contracts/fiscal/WSCTeSchema.h"

using namespace contracts::flags;

namespace WSCTe {

// constinit rejects any initializer that would have to run at load time, so the description is
// ready before code that starts the units early. The port type below keeps the address of this
// object.
constinit const kv::soap::InterfaceInfo ICTe::info{"ICTe", QUuid(0x34419398, 0x8DEB, 0x8BCA, 0x36, 0x92, 0x08, 0xAB, 0xF2, 0xF5, 0xE6, 0x22), kUnit};

namespace {

// Array order is parameter order. tipoDocumentoRetorno has its 0 written out, so it does carry
// flags, of value zero, whereas inicio and limite carry none.
constexpr contracts::Parameter BuscarAverbacaoCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Same parameters as BuscarAverbacaoCTes, but a different result type in kOperations. The arrays
// are kept per operation, so one can change without touching another.
constexpr contracts::Parameter BuscarCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// BuscarCTes with a token, which stands before inicio and limite here; BuscarCTesPorPeriodoTk has
// it last. The two must not be brought into one order.
constexpr contracts::Parameter BuscarCTesTk_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"token", &contracts::xs::String, Nil},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// The load is given as a plain integer instead of the nillable protocolo object of BuscarCTes, so
// this first parameter carries no flags.
constexpr contracts::Parameter BuscarCTesPorCarga_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Differs from BuscarCTesPorCarga in the name of the first parameter alone, and both give the same
// result type.
constexpr contracts::Parameter BuscarCTesPorOcorrencia_params[] = {
    {"protocoloIntegracaoOcorrencia", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Both boleto keys are strings, a type that keeps leading zeros, which an integer would lose.
constexpr contracts::Parameter BuscarCTesPorBoleto_params[] = {
    {"nossoNumeroBoleto", &contracts::xs::String, Nil},
    {"numeroBanco", &contracts::xs::String, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// The dates are declared as strings, so nothing in this table checks their format. The two filters
// come after the paging pair.
constexpr contracts::Parameter BuscarCTesPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, Nil},
    {"dataFinal", &contracts::xs::String, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int},
    {"codigoTipoOperacao", &contracts::xs::String, Nil},
    {"situacao", &contracts::xs::String, Nil}};
// Repeats BuscarCTesPorPeriodo entry by entry and adds token at the end; a change to the shared
// part has to be made in both arrays.
constexpr contracts::Parameter BuscarCTesPorPeriodoTk_params[] = {
    {"dataInicial", &contracts::xs::String, Nil},
    {"dataFinal", &contracts::xs::String, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int},
    {"codigoTipoOperacao", &contracts::xs::String, Nil},
    {"situacao", &contracts::xs::String, Nil},
    {"token", &contracts::xs::String, Nil}};
// codificarUTF8 is a nillable string in spite of its yes-or-no name, and it stands between the
// document type and the paging pair.
constexpr contracts::Parameter BuscarCTesComplementaresAguardandoIntegracao_params[] = {
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"codificarUTF8", &contracts::xs::String, Nil},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// A lone integer without flags: by the rule at the top of the file, such an operation has no
// parameter information of its own.
constexpr contracts::Parameter ConfirmarIntegracaoCTeComplementar_params[] = {
    {"protocoloCTe", &contracts::xs::Int}};
// The field values and the integer protocoloCTe are separate parameters here, while EnviarCCe
// below takes a single object.
constexpr contracts::Parameter GerarCCe_params[] = {
    {"camposCCe", &WSCTe::CamposCCe::type, Nil},
    {"protocoloCTe", &contracts::xs::Int}};
constexpr contracts::Parameter EnviarCCe_params[] = {
    {"cce", &WSCTe::CCe::type, Nil}};
constexpr contracts::Parameter ConfirmarRecebimentoCancelamentoCTeComplementar_params[] = {
    {"protocoloCTe", &contracts::xs::Int}};
// There is no paging pair because the result in kOperations is the single-document type, not a
// page.
constexpr contracts::Parameter BuscarCTePorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0}};
// Same shape as ConfirmarPagamentoCTe, but the date parameter has another name, so the arrays
// cannot be merged.
constexpr contracts::Parameter InformarPrevisaoPagamentoCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int},
    {"dataPrevisaoPagamento", &contracts::xs::String, Nil},
    {"observacao", &contracts::xs::String, Nil}};
constexpr contracts::Parameter ConfirmarPagamentoCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int},
    {"dataPagamento", &contracts::xs::String, Nil},
    {"observacao", &contracts::xs::String, Nil}};
// Paging is the whole input; the result type is a page of integers.
constexpr contracts::Parameter BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Here the paging pair comes before the dates, the reverse of BuscarCTesPorPeriodo. Copying that
// array's order would change the declared order of this operation.
constexpr contracts::Parameter BuscarTitulosPorPeriodo_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int},
    {"dataInicial", &contracts::xs::String, Nil},
    {"dataFinal", &contracts::xs::String, Nil}};
// Gives the same result type as BuscarCTePorProtocolo, but the second parameter is a status string
// in place of the document type.
constexpr contracts::Parameter BuscarCTeCanceladoPorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int},
    {"statusCTe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter ConfirmarConsultaCTeCancelado_params[] = {
    {"protocoloCTe", &contracts::xs::Int}};
// Matches the first five entries of BuscarCTesPorPeriodo and stops there, without the two filter
// strings.
constexpr contracts::Parameter BuscarOutrosDocsPorPeriodo_params[] = {
    {"dataInicial", &contracts::xs::String, Nil},
    {"dataFinal", &contracts::xs::String, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// Takes what BuscarCTes takes and returns a page of invoice entries. BuscarFaturasCTePorProtocolo,
// close in name, takes one integer and has an unpaged result.
constexpr contracts::Parameter BuscarFaturaCTes_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"tipoDocumentoRetorno", &WSCTe::TipoDocumentoRetorno, 0},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// The two decimal amounts are given without flags, as the integers are; the strings among the
// parameters are nillable.
constexpr contracts::Parameter QuitarTituloCTe_params[] = {
    {"codigoTitulo", &contracts::xs::Int},
    {"dataPagamento", &contracts::xs::String, Nil},
    {"observacao", &contracts::xs::String, Nil},
    {"valorAcrescimo", &contracts::xs::Decimal},
    {"valorDesconto", &contracts::xs::Decimal}};
constexpr contracts::Parameter BuscarFaturasCTePorProtocolo_params[] = {
    {"protocoloCTe", &contracts::xs::Int}};
// An NF-e access key has 44 digits, more than the built-in integer types hold, so it travels as a
// string.
constexpr contracts::Parameter BuscarNotaFiscal_params[] = {
    {"chaveNFe", &contracts::xs::String, Nil}};
// Same input and result type as the cancelled-protocol query above: a paging pair in, a page of
// integers out.
constexpr contracts::Parameter BuscarCTesFaturadosPendenteDeIntegracao_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr contracts::Parameter ConfirmarIntegracaoCTeFaturado_params[] = {
    {"protocoloCTe", &contracts::xs::Int}};
// The fourth value names the elements inside the array, here string. Array parameters need it
// because their own name covers the outer element alone.
constexpr contracts::Parameter VerificarSituacaoCTe_params[] = {
    {"chavesCTe", &WSCargas::ArrayOfstring, Nil, "string"}};
// The type belongs to the WSNFe unit. Just its address is stored, so this table does not depend on
// which unit starts first.
constexpr contracts::Parameter EnviarArquivoXMLCTe_params[] = {
    {"arquivo", &WSNFe::StreamBody, 0}};
// The spelling Sustituicao is part of two parameter names. XML names are compared exactly, so
// tidying it here would change the element names.
constexpr contracts::Parameter AnularCTe_params[] = {
    {"protocoloCTe", &contracts::xs::Int},
    {"dataEventoDesacordo", &contracts::xs::String, Nil},
    {"valorCTeSustituicao", &contracts::xs::Decimal},
    {"cnpjTomador", &contracts::xs::String, Nil},
    {"observacaoCTeAnulacao", &contracts::xs::String, Nil},
    {"observacaoCTeSustituicao", &contracts::xs::String, Nil}};
// The operation name differs by one letter from IntegrarDadosCTeAnteriores further down, which
// takes one object and not a protocol with an array. Ctes, with its small letters, is likewise
// part of the contract.
constexpr contracts::Parameter IntegrarDadosCTesAnteriores_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"Ctes", &WSCargas::Embarcador_CTe_ArrayOfCTe, Nil, "CTe"}};
// Here the array holds TokenCte items, described by this unit's own array type, where the
// operation above uses the cargo unit's.
constexpr contracts::Parameter IntegrarCTesAnteriores_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"TokensXMLCtes", &WSCTe::ArrayOfTokenCte, Nil, "TokenCte"}};
constexpr contracts::Parameter ReemitirCTesRejeitados_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
// A single nillable object is the whole request, so a new value belongs in that type's members and
// not in this array.
constexpr contracts::Parameter RetornarIntegracaoPagamento_params[] = {
    {"retornoIntegracaoPagamento", &WSCTe::RetornoIntegracaoPagamento::type, Nil}};
constexpr contracts::Parameter BuscarCTePorChave_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil}};
// The three reference numbers are independent nillable strings; nothing here requires one of them
// to be filled in.
constexpr contracts::Parameter EnviarCTeAnterior_params[] = {
    {"cte", &WSCargas::Embarcador_CTe_CTe::type, Nil},
    {"numeroCarga", &contracts::xs::String, Nil},
    {"numeroBooking", &contracts::xs::String, Nil},
    {"numeroOS", &contracts::xs::String, Nil}};
// The last three entries repeat those of EnviarCTeAnterior, and only the leading object differs.
constexpr contracts::Parameter EnviarDadosAverbacao_params[] = {
    {"dadosAverbacao", &WSCTe::DadosAverbacao::type, Nil},
    {"numeroCarga", &contracts::xs::String, Nil},
    {"numeroBooking", &contracts::xs::String, Nil},
    {"numeroOS", &contracts::xs::String, Nil}};
// Returns an array result in kOperations, not a page, which is why there is no inicio or limite.
constexpr contracts::Parameter BuscarDadosAverbacao_params[] = {
    {"chaveCTe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter SalvarDadosDoMercante_params[] = {
    {"dadosDoMercante", &WSCTe::DadosDoMercante::type, Nil}};
constexpr contracts::Parameter IntegrarDadosCTeAnteriores_params[] = {
    {"dadosCtes", &WSCTe::DadosCTes::type, Nil}};
constexpr contracts::Parameter RealizarAnulacaoGerencial_params[] = {
    {"requestAnulacao", &WSCTe::RequestAnulacaoGerencial::type, Nil}};
// Uses the same cte type as EnviarCTeAnterior, but ties it to a load by one integer instead of
// three strings.
constexpr contracts::Parameter EnviarCTe_params[] = {
    {"cte", &WSCargas::Embarcador_CTe_CTe::type, Nil},
    {"protocoloCarga", &contracts::xs::Int}};

// Each row joins an operation name to its parameter array and its result type. The array converts
// to a span that carries its own length, so adding a parameter needs no count changed here. Result
// names can be nearly alike: BuscarCTePorProtocolo gives RetornoOfCTepIzbOyUQ, while
// BuscarCTePorChave gives RetornoOfCTe_S2VakUsz, which is another type, so suffixes must be copied
// exactly. The addresses are constant expressions, which lets the whole table be built without any
// code running at load time.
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

// Results are optional and nillable; the return elements, in the envelopes' namespace, nillable.
constexpr contracts::PortType kPortType{&ICTe::info, contracts::Namespace{contracts::NsPrefix::Tns, ""},
                                        "utf-8", "ICTe/%operationName%", true, OptNil, Nil,
                                        kOperations};

} // namespace

// The action template is the namespace URI followed by ICTe/ and the operation name, so for
// BuscarCTes it ends in ICTe/BuscarCTes. Renaming a row of kOperations therefore changes its
// action too. The returned object lives as long as the program.
const contracts::PortType &ICTe::portType()
{
    return kPortType;
}

// A view of the table itself, not a copy; it stays valid for the whole run and keeps declaration
// order.
std::span<const contracts::Operation> ICTe::operations()
{
    return kOperations;
}

} // namespace WSCTe
