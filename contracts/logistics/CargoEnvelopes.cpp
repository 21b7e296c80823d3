// Result envelopes and pages of the transport-management services, and the arrays of
// built-in values.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

constinit const contracts::SchemaType ArrayOfstring = contracts::arrayType("ArrayOfstring", kUnit, ns::Arr, contracts::xs::String);
constinit const contracts::SchemaType ArrayOfanyType = contracts::arrayType("ArrayOfanyType", kUnit, ns::Arr, contracts::xs::AnyType);
constinit const contracts::SchemaType ArrayOfint = contracts::arrayType("ArrayOfint", kUnit, ns::Arr, contracts::xs::Int);

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfProtocolosVQbIXuKl::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfProtocolosoGuvdyq5, "PaginacaoOfProtocolosoGuvdyq5", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &Embarcador_Documentos_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfProtocolosoGuvdyq5::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfint, "PaginacaoOfint", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfint, OptNil, "int"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfint51p1vPsU, "RetornoOfPaginacaoOfint51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfint::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfDocumentacaooGuvdyq5, "RetornoOfArrayOfDocumentacaooGuvdyq5", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfDocumentacao, OptNil, "Documentacao"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfModeloVeicularYCIsJlsP, "PaginacaoOfModeloVeicularYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfModeloVeicular, OptNil, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfProtocolosVQbIXuKl, "RetornoOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Protocolos::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfCargaSituacaoVQbIXuKl, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaSituacao, OptNil, "CargaSituacao"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaAgrupadaAguardandoIntegracao, OptNil, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfCargaIntegracaoVQbIXuKl, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaIntegracao, OptNil, "CargaIntegracao"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfCargaCancelamentoVQbIXuKl, "RetornoOfCargaCancelamentoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_CargaCancelamento::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfAgrupamentoCargaYCIsJlsP, "RetornoOfAgrupamentoCargaYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &AgrupamentoCarga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfRetornoAlteracaoPedido, OptNil, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfValePedagioVQbIXuKl::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfCargaVQbIXuKl, "RetornoOfCargaVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Carga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfValePedagioVQbIXuKl, "PaginacaoOfValePedagioVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &WebService_Carga_ArrayOfValePedagio, OptNil, "ValePedagio"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfCarregamentoYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfCargapqvO6z3K, "RetornoOfCargapqvO6z3K", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Resumo_Carga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfstringuHEDJ7Dj, "RetornoOfArrayOfstringuHEDJ7Dj", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfstring, OptNil, "string"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaCancelamento, OptNil, "CargaCancelamento"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfCarregamentoPreCargaYCIsJlsP, "RetornoOfCarregamentoPreCargaYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &CarregamentoPreCarga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfCargaVQbIXuKl, "RetornoOfArrayOfCargaVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCarga, OptNil, "Carga"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfint, "RetornoOfint", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::Int, Opt},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfboolean, "RetornoOfboolean", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::Boolean, Opt},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfstring, "RetornoOfstring", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfModeloVeicularYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfTipoOperacaoYCIsJlsP, "PaginacaoOfTipoOperacaoYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfTipoOperacao, OptNil, "TipoOperacao"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfTipoOperacaoYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &RetornoSolicitacaoCancelamento, Opt},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfProtocolosVQbIXuKl, "PaginacaoOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &WebService_Carga_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfProtocolosVQbIXuKl, "RetornoOfArrayOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfTipoCargaEmbarcador, OptNil, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfRateioFreteProdutoknUzgH84, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfRateioFreteProduto, OptNil, "RateioFreteProduto"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(RetornoOfArrayOfEDINotfisYCIsJlsP, "RetornoOfArrayOfEDINotfisYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfEDINotfis, OptNil, "EDINotfis"},
    {"Status", &contracts::xs::Boolean, Opt})

KV_COMPLEX_TYPE(PaginacaoOfCarregamentoYCIsJlsP, "PaginacaoOfCarregamentoYCIsJlsP", kUnit, ns::Dc_VEZ_WebService,
    {"Itens", &ArrayOfCarregamento, OptNil, "Carregamento"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt})

} // namespace WSCargas
