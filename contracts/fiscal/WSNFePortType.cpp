// The port type INFe: its operations with their parameters, in declaration order, and what is
// registered for each.
#include "contracts/fiscal/WSNFe.h"

#include "contracts/fiscal/WSNFeSchema.h"

namespace WSNFe {

namespace {

constexpr contracts::Parameter BuscarNotasFiscaisVinculadas_params[] = {
    {"protocoloCarga", &contracts::xs::Int, false, 0},
    {"protocoloPedido", &contracts::xs::Int, false, 0},
    {"chaveCTe", &contracts::xs::String, true, 4},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter EnviarStreamImagemCanhoto_params[] = {
    {"imagem", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter EnviarImagemCanhotoLeituraOCR_params[] = {
    {"usuario", &contracts::xs::Int, false, 0},
    {"tokenImagem", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnviarImagemCanhoto_params[] = {
    {"latitude", &contracts::xs::String, true, 4},
    {"longitude", &contracts::xs::String, true, 4},
    {"usuario", &contracts::xs::Int, false, 0},
    {"canhoto", &contracts::xs::Int, false, 0},
    {"tokenImagem", &contracts::xs::String, true, 4},
    {"dataEntregaNotaCliente", &contracts::xs::DateTime, true, 4},
    {"chaveNFe", &contracts::xs::String, true, 4},
    {"numeroNota", &contracts::xs::Int, false, 0},
    {"serieNota", &contracts::xs::Int, false, 0},
    {"cnpjCpfEmissor", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCargasAguardandoNotasFiscais_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0},
    {"codigoTipoOperacao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter ConfirmarRecebimentoCargaAguardandoNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4}};
constexpr contracts::Parameter EnviarArquivoXMLNFe_params[] = {
    {"arquivo", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter IntegrarNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"TokensXMLNotasFiscais", &WSNFe::ArrayOfTokenNF, true, 4, "TokenNF"}};
constexpr contracts::Parameter IntegrarNotasFiscaisComAverbacaoeValePedagio_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"TokensXMLNotasFiscais", &WSNFe::ArrayOfTokenNF, true, 4, "TokenNF"},
    {"Averbacao", &WSCargas::Averbacao::type, true, 4},
    {"ValePedagio", &WSNFe::MDFe_ValePedagio::type, true, 4}};
constexpr contracts::Parameter IntegrarNotaFiscal_params[] = {
    {"tokenXML", &WSNFe::TokenNF::type, true, 4}};
constexpr contracts::Parameter InformarCancelamentoNotaFiscal_params[] = {
    {"protocoloNFe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter IntegrarNotaFiscalPorPedido_params[] = {
    {"Pedido", &WSCargas::WebService_Carga_Pedido::type, true, 4},
    {"TokenXMLNotaFiscal", &WSNFe::TokenNF::type, true, 4}};
constexpr contracts::Parameter SolicitarNotasFiscais_params[] = {
    {"protocoloCarga", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCanhotosAvulsos_params[] = {
    {"protocoloIntegracaoCarga", &contracts::xs::Int, false, 0},
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario_params[] = {
    {"protocoloNFe", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter ExcluirNotaFiscalPorChave_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"chaveNFe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter ExcluirNotaFiscal_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"protocoloNotaFiscal", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter RemoverNotaFiscal_params[] = {
    {"notaFiscal", &WSCargas::WebService_Carga_NotaFiscal::type, true, 4}};
constexpr contracts::Parameter InformarNotasFiscaisPorNumeroControle_params[] = {
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, true, 4, "NotaFiscal"},
    {"NumeroControle", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter InformarDadosContabeisNotaFiscal_params[] = {
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, true, 4, "NotaFiscal"}};
constexpr contracts::Parameter IntegrarDadosNotasFiscais_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"notasFiscais", &WSCargas::Embarcador_NFe_ArrayOfNotaFiscal, true, 4, "NotaFiscal"}};
constexpr contracts::Parameter EnviarStreamImagemOcorrencia_params[] = {
    {"imagem", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter EnviarDigitalizacaoCanhoto_params[] = {
    {"canhotoIntegracao", &WSCargas::Canhoto::type, true, 4}};
constexpr contracts::Parameter EnviarImagemOcorrencia_params[] = {
    {"usuario", &contracts::xs::Int, false, 0},
    {"ocorrencia", &contracts::xs::Int, false, 0},
    {"tokenImagem", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter BuscarCanhotosNotasFiscaisDigitalizados_params[] = {
    {"inicio", &contracts::xs::Int, false, 0},
    {"limite", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais_params[] = {
    {"protocolo", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCanhoto_params[] = {
    {"protocolo", &contracts::xs::Int, false, 0}};
constexpr contracts::Parameter BuscarCanhotoPorChaveNFe_params[] = {
    {"chaveNFe", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter SolicitarCancelamentoDoPedido_params[] = {
    {"protocoloIntegracaoPedido", &contracts::xs::Int, false, 0},
    {"motivoDoCancelamento", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnvioNFeColeta_params[] = {
    {"numeroOS", &contracts::xs::String, true, 4},
    {"numeroContainer", &contracts::xs::String, true, 4},
    {"taraContainer", &contracts::xs::Decimal, false, 0},
    {"listaLacres", &WSCargas::ArrayOfstring, true, 4, "string"},
    {"listaChaves", &WSCargas::ArrayOfstring, true, 4, "string"}};
constexpr contracts::Parameter BuscarNotasPorNumeroCarga_params[] = {
    {"numerosCarga", &WSCargas::ArrayOfstring, true, 4, "string"},
    {"dataCriacaoCargaInicial", &contracts::xs::String, true, 4},
    {"dataCriacaoCargaFinal", &contracts::xs::String, true, 4},
    {"codigoIntegracaoFilial", &contracts::xs::String, true, 4},
    {"destinatario", &contracts::xs::String, true, 4},
    {"codigoTipoOperacao", &contracts::xs::String, true, 4}};
constexpr contracts::Parameter EnviarXMLNotaFiscal_params[] = {
    {"arquivo", &WSNFe::StreamBody, true, 0}};
constexpr contracts::Parameter VincularNotaFiscal_params[] = {
    {"protocolo", &WSCargas::WebService_Carga_Protocolos::type, true, 4},
    {"listaNotasFiscaisChaves", &WSNFe::ArrayOfNotaFiscalChave, true, 4, "NotaFiscalChave"}};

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

} // namespace

constinit const contracts::PortType INFe = {
    {"INFe", QUuid(0x962A44B6, 0x80C1, 0x3A54, 0x84, 0xD7, 0x09, 0xA8, 0x93, 0xF3, 0x6B, 0xCC), kUnit},
    {contracts::NsPrefix::Tns, ""},
    "INFe/%operationName%",
    true,
    true,
    ns::Dc_VEZ_WebService,
    kOperations};

} // namespace WSNFe
