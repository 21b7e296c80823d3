// The port type INFe: its operations with their parameters, in declaration order. Parameters
// without flags have no parameter information of their own.
#include "contracts/fiscal/WSNFe.h"

#include "contracts/fiscal/WSNFeSchema.h"

using namespace contracts::flags;

namespace WSNFe {

// constinit demands constant initialisation, so static constructors in other files can already
// read this object whatever order they run in. kPortType keeps its address, which makes the GUID
// part of what gets registered; changing it turns INFe into a different interface for anything
// that looks it up by GUID.
constinit const kv::soap::InterfaceInfo INFe::info{"INFe", QUuid(0x962A44B6, 0x80C1, 0x3A54, 0x84, 0xD7, 0x09, 0xA8, 0x93, 0xF3, 0x6B, 0xCC), kUnit};

namespace {

// A row holds the parameter's name, the address of its schema type, then flags and, for arrays, an
// item name. Throughout these tables xs::Int and xs::Decimal rows leave the flags out, while
// strings, the one date, structures and item arrays carry Nil: chaveCTe may be sent as nil, inicio
// is not marked so. The tables sit at namespace scope because the constexpr kOperations below can
// only refer to objects with static storage.
constexpr contracts::Parameter BuscarNotasFiscaisVinculadas_params[] = {
    {"protocoloCarga", &contracts::xs::Int},
    {"protocoloPedido", &contracts::xs::Int},
    {"chaveCTe", &contracts::xs::String, Nil},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
// StreamBody is the sole parameter of the four operations that send raw bytes, and its flags are
// written as 0, not Nil. The same four are the ones that return RetornoOfstring.
constexpr contracts::Parameter EnviarStreamImagemCanhoto_params[] = {
    {"imagem", &WSNFe::StreamBody, 0}};
// The image is not sent here: tokenImagem is a string, where EnviarStreamImagemCanhoto takes the
// bytes themselves.
constexpr contracts::Parameter EnviarImagemCanhotoLeituraOCR_params[] = {
    {"usuario", &contracts::xs::Int},
    {"tokenImagem", &contracts::xs::String, Nil}};
// With ten rows this is the longest list. dataEntregaNotaCliente is the only xs::DateTime
// parameter and is nillable, so a missing date can be sent as nil; numeroNota and serieNota have
// no such way out, being plain integers.
constexpr contracts::Parameter EnviarImagemCanhoto_params[] = {
    {"latitude", &contracts::xs::String, Nil},
    {"longitude", &contracts::xs::String, Nil},
    {"usuario", &contracts::xs::Int},
    {"canhoto", &contracts::xs::Int},
    {"tokenImagem", &contracts::xs::String, Nil},
    {"dataEntregaNotaCliente", &contracts::xs::DateTime, Nil},
    {"chaveNFe", &contracts::xs::String, Nil},
    {"numeroNota", &contracts::xs::Int},
    {"serieNota", &contracts::xs::Int},
    {"cnpjCpfEmissor", &contracts::xs::String, Nil}};
// inicio and limite come first here but last in BuscarCanhotosAvulsos, so code that fills
// parameters by position must follow each table and not assume one place for the pair.
constexpr contracts::Parameter BuscarCargasAguardandoNotasFiscais_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int},
    {"codigoTipoOperacao", &contracts::xs::String, Nil}};
// protocolo is a structure here, whereas BuscarCanhoto and
// ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais use the same name for an xs::Int. Check the
// type per operation before copying a row.
constexpr contracts::Parameter ConfirmarRecebimentoCargaAguardandoNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil}};
constexpr contracts::Parameter EnviarArquivoXMLNFe_params[] = {
    {"arquivo", &WSNFe::StreamBody, 0}};
// The fourth field names the items inside the array: each entry of TokensXMLNotasFiscais is a
// TokenNF. Capitals in parameter names vary from row to row and must be kept, since XML names are
// case-sensitive.
constexpr contracts::Parameter IntegrarNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"TokensXMLNotasFiscais", &WSNFe::ArrayOfTokenNF, Nil, "TokenNF"}};
// The first two rows match IntegrarNotasFiscais. Of the two added structures, Averbacao comes from
// the WSCargas schema and ValePedagio from this unit's own types.
constexpr contracts::Parameter IntegrarNotasFiscaisComAverbacaoeValePedagio_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"TokensXMLNotasFiscais", &WSNFe::ArrayOfTokenNF, Nil, "TokenNF"},
    {"Averbacao", &WSCargas::Averbacao::type, Nil},
    {"ValePedagio", &WSNFe::MDFe_ValePedagio::type, Nil}};
// Takes a single TokenNF, not the array, and is the only operation whose result is RetornoOfint.
constexpr contracts::Parameter IntegrarNotaFiscal_params[] = {
    {"tokenXML", &WSNFe::TokenNF::type, Nil}};
constexpr contracts::Parameter InformarCancelamentoNotaFiscal_params[] = {
    {"protocoloNFe", &contracts::xs::Int}};
constexpr contracts::Parameter IntegrarNotaFiscalPorPedido_params[] = {
    {"Pedido", &WSCargas::WebService_Carga_Pedido::type, Nil},
    {"TokenXMLNotaFiscal", &WSNFe::TokenNF::type, Nil}};
constexpr contracts::Parameter SolicitarNotasFiscais_params[] = {
    {"protocoloCarga", &contracts::xs::Int}};
constexpr contracts::Parameter BuscarCanhotosAvulsos_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int},
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr contracts::Parameter BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr contracts::Parameter ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario_params[] = {
    {"protocoloNFe", &contracts::xs::Int}};
// Shares its first row with ExcluirNotaFiscal below; the second is a nillable string here and a
// plain integer there.
constexpr contracts::Parameter ExcluirNotaFiscalPorChave_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"chaveNFe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter ExcluirNotaFiscal_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"protocoloNotaFiscal", &contracts::xs::Int}};
constexpr contracts::Parameter RemoverNotaFiscal_params[] = {
    {"notaFiscal", &WSCargas::WebService_Carga_NotaFiscal::type, Nil}};
// The items are called NotaFiscal, but their array type is Embarcador_NFe_ArrayOfNotaFiscal.
// RemoverNotaFiscal above takes WebService_Carga_NotaFiscal, a separate schema type, so the two
// cannot stand in for each other.
constexpr contracts::Parameter InformarNotasFiscaisPorNumeroControle_params[] = {
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, Nil, "NotaFiscal"},
    {"NumeroControle", &contracts::xs::String, Nil}};
constexpr contracts::Parameter InformarDadosContabeisNotaFiscal_params[] = {
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, Nil, "NotaFiscal"}};
constexpr contracts::Parameter IntegrarDadosNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, Nil, "NotaFiscal"}};
constexpr contracts::Parameter EnviarStreamImagemOcorrencia_params[] = {
    {"imagem", &WSNFe::StreamBody, 0}};
constexpr contracts::Parameter EnviarDigitalizacaoCanhoto_params[] = {
    {"canhotoIntegracao", &WSCargas::Canhoto::type, Nil}};
constexpr contracts::Parameter EnviarImagemOcorrencia_params[] = {
    {"usuario", &contracts::xs::Int},
    {"ocorrencia", &contracts::xs::Int},
    {"tokenImagem", &contracts::xs::String, Nil}};
constexpr contracts::Parameter BuscarCanhotosNotasFiscaisDigitalizados_params[] = {
    {"inicio", &contracts::xs::Int},
    {"limite", &contracts::xs::Int}};
constexpr contracts::Parameter ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais_params[] = {
    {"protocolo", &contracts::xs::Int}};
// Shares its result type with BuscarCanhotoPorChaveNFe: both give one CanhotoNotaFiscal in Objeto,
// with no paging wrapper around it.
constexpr contracts::Parameter BuscarCanhoto_params[] = {
    {"protocolo", &contracts::xs::Int}};
constexpr contracts::Parameter BuscarCanhotoPorChaveNFe_params[] = {
    {"chaveNFe", &contracts::xs::String, Nil}};
constexpr contracts::Parameter SolicitarCancelamentoDoPedido_params[] = {
    {"protocoloIntegracaoPedido", &contracts::xs::Int},
    {"motivoDoCancelamento", &contracts::xs::String, Nil}};
// taraContainer is the only xs::Decimal parameter and has no Nil. The two lists have the same type
// and item name, so only the parameter names tell lacres from chaves.
constexpr contracts::Parameter EnvioNFeColeta_params[] = {
    {"numeroOS", &contracts::xs::String, Nil},
    {"numeroContainer", &contracts::xs::String, Nil},
    {"taraContainer", &contracts::xs::Decimal},
    {"listaLacres", &WSCargas::ArrayOfstring, Nil, "string"},
    {"listaChaves", &WSCargas::ArrayOfstring, Nil, "string"}};
// Both dates are strings, unlike the xs::DateTime in EnviarImagemCanhoto, so the type does not fix
// their format. The result is a paging wrapper although there is no inicio or limite with which to
// ask for a page.
constexpr contracts::Parameter BuscarNotasPorNumeroCarga_params[] = {
    {"numerosCarga", &WSCargas::ArrayOfstring, Nil, "string"},
    {"dataCriacaoCargaInicial", &contracts::xs::String, Nil},
    {"dataCriacaoCargaFinal", &contracts::xs::String, Nil},
    {"codigoIntegracaoFilial", &contracts::xs::String, Nil},
    {"destinatario", &contracts::xs::String, Nil},
    {"codigoTipoOperacao", &contracts::xs::String, Nil}};
constexpr contracts::Parameter EnviarXMLNotaFiscal_params[] = {
    {"arquivo", &WSNFe::StreamBody, 0}};
// The list holds NotaFiscalChave structures, which carry a status and a type beside the key, not
// bare strings like listaChaves in EnvioNFeColeta.
constexpr contracts::Parameter VincularNotaFiscal_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, Nil},
    {"listaNotasFiscaisChaves", &WSNFe::ArrayOfNotaFiscalChave, Nil, "NotaFiscalChave"}};

// A row joins an operation's name, its parameter table and its result type, in the same order as
// the tables above. Only the matching names tie them together: the tables are all arrays of
// Parameter, so the compiler accepts a row that points at another operation's table. A new
// operation needs both a table above this point and a row here.
constexpr contracts::Operation kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", BuscarNotasFiscaisVinculadas_params, &WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::type},
    {"EnviarStreamImagemCanhoto", EnviarStreamImagemCanhoto_params, &WSCargas::RetornoOfstring::type},
    {"EnviarImagemCanhotoLeituraOCR", EnviarImagemCanhotoLeituraOCR_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarImagemCanhoto", EnviarImagemCanhoto_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCargasAguardandoNotasFiscais", BuscarCargasAguardandoNotasFiscais_params, &WSCargas::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::type},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", ConfirmarRecebimentoCargaAguardandoNotasFiscais_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarArquivoXMLNFe", EnviarArquivoXMLNFe_params, &WSCargas::RetornoOfstring::type},
    {"IntegrarNotasFiscais", IntegrarNotasFiscais_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", IntegrarNotasFiscaisComAverbacaoeValePedagio_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarNotaFiscal", IntegrarNotaFiscal_params, &WSCargas::RetornoOfint::type},
    {"InformarCancelamentoNotaFiscal", InformarCancelamentoNotaFiscal_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarNotaFiscalPorPedido", IntegrarNotaFiscalPorPedido_params, &WSCargas::RetornoOfboolean::type},
    {"SolicitarNotasFiscais", SolicitarNotasFiscais_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCanhotosAvulsos", BuscarCanhotosAvulsos_params, &WSNFe::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::type},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario_params, &WSNFe::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::type},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario_params, &WSCargas::RetornoOfboolean::type},
    {"ExcluirNotaFiscalPorChave", ExcluirNotaFiscalPorChave_params, &WSCargas::RetornoOfboolean::type},
    {"ExcluirNotaFiscal", ExcluirNotaFiscal_params, &WSCargas::RetornoOfboolean::type},
    {"RemoverNotaFiscal", RemoverNotaFiscal_params, &WSCargas::RetornoOfboolean::type},
    {"InformarNotasFiscaisPorNumeroControle", InformarNotasFiscaisPorNumeroControle_params, &WSCargas::RetornoOfboolean::type},
    {"InformarDadosContabeisNotaFiscal", InformarDadosContabeisNotaFiscal_params, &WSCargas::RetornoOfboolean::type},
    {"IntegrarDadosNotasFiscais", IntegrarDadosNotasFiscais_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarStreamImagemOcorrencia", EnviarStreamImagemOcorrencia_params, &WSCargas::RetornoOfstring::type},
    {"EnviarDigitalizacaoCanhoto", EnviarDigitalizacaoCanhoto_params, &WSCargas::RetornoOfboolean::type},
    {"EnviarImagemOcorrencia", EnviarImagemOcorrencia_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCanhotosNotasFiscaisDigitalizados", BuscarCanhotosNotasFiscaisDigitalizados_params, &WSNFe::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::type},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarCanhoto", BuscarCanhoto_params, &WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx::type},
    {"BuscarCanhotoPorChaveNFe", BuscarCanhotoPorChaveNFe_params, &WSNFe::RetornoOfCanhotoNotaFiscal6G1AQy_Sx::type},
    {"SolicitarCancelamentoDoPedido", SolicitarCancelamentoDoPedido_params, &WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::type},
    {"EnvioNFeColeta", EnvioNFeColeta_params, &WSCargas::RetornoOfboolean::type},
    {"BuscarNotasPorNumeroCarga", BuscarNotasPorNumeroCarga_params, &WSNFe::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::type},
    {"EnviarXMLNotaFiscal", EnviarXMLNotaFiscal_params, &WSCargas::RetornoOfstring::type},
    {"VincularNotaFiscal", VincularNotaFiscal_params, &WSCargas::RetornoOfboolean::type}};

// Results are optional and nillable; the return elements, in the envelopes' namespace, nillable.
constexpr contracts::PortType kPortType{&INFe::info, contracts::Namespace{contracts::NsPrefix::Tns, ""},
                                        "utf-8", "INFe/%operationName%", true, OptNil, Nil,
                                        kOperations};

} // namespace

// The reference stays valid for the whole run, as kPortType is a constexpr object at namespace
// scope. registerAll in WSNFe.cpp passes it to the invocation registry. Its action pattern has a
// placeholder for the operation: filled in for BuscarCanhoto, INFe/%operationName% reads
// INFe/BuscarCanhoto.
const contracts::PortType &INFe::portType()
{
    return kPortType;
}

// The array converts to a span whose length comes from the rows, 34 of them, so no count has to be
// kept in step. kPortType is built from the same array, so both views show the same operations.
std::span<const contracts::Operation> INFe::operations()
{
    return kOperations;
}

} // namespace WSNFe
