/*
 * Declares the names through which the source files of the cargo schema refer to one another: a
 * unit name, the XML namespaces, a class for a complex type and a plain description object for an
 * array or enumeration. Member tables point at these descriptions by address, as &Pais::type for a
 * class or &TipoArea for an enumeration, so types can refer to each other across files and in any
 * order. A source file then defines its descriptions by passing kUnit, an ns constant and a member
 * table or item type to complexType or arrayType.
 */
#pragma once

// The transport-management schema as the cargo unit registers it: one contract class per
// complex type (its member table is in the Cargo*.cpp file of its part of the schema), and the
// array types and enumerations as type descriptions. Names follow the schema's own: the XML
// name, or, where one XML name stands for several types, the namespace path before it, with
// dots written as underscores.

#include "contracts/logistics/RootElement.h"

namespace WSCargas {

// Passed as the unit to the complexType and arrayType calls of the root value objects, so their
// types fall under one unit. Being inline, it is one variable for the whole program and not a copy
// per source file.
inline constexpr const char *kUnit = "WSCargas";

namespace ns {
// This is the one constant in the block with the Arr prefix; the others use Dc. A type given the
// wrong prefix lands in another XML namespace even when its path is right.
inline constexpr contracts::Namespace Arr{contracts::NsPrefix::Arr, ""};
// The identifier is the prefix followed by the path with dots turned into underscores, so Dc and
// Dominio.Enumeradores give Dc_Dominio_Enumeradores. Only the string goes into the constant;
// renaming the identifier alone leaves the schema as it is.
inline constexpr contracts::Namespace Dc_Dominio_Enumeradores{contracts::NsPrefix::Dc, "Dominio.Enumeradores"};
// Empresa, Filial, Motorista, Localidade and Cliente of the root value objects are defined with
// this constant, and so is the array of Motorista. A change to the string moves them all together.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor"};
// Classes with a clashing XML name take their prefix from such a path without the leading
// Dominio.ObjetosDeValor, as in Embarcador_Carga_Motorista. Where that lead is the whole path it
// stays, as in Dominio_ObjetosDeValor_Motorista.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Carga{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Carga"};
// One level below Embarcador.Carga. Both levels have a BlocoCarregamento, hence the classes
// Embarcador_Carga_BlocoCarregamento and Embarcador_Carga_MontagemCarga_BlocoCarregamento; don't
// swap the two constants.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"};
// CentroResultado exists under this path and under Embarcador.Financeiro as two classes, so the
// path is what tells them apart.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"};
// Protocolos of this path is the class Embarcador_Documentos_Protocolos;
// WebService_Carga_Protocolos is another type with the same last name.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Documentos{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Documentos"};
// Easy to confuse with Dominio.Enumeradores and with the singular
// Dominio.ObjetosDeValor.Enumerador. The three strings differ, so they name three namespaces, and
// an enumeration has to use its own.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Enumeradores"};
// The last part of the path and the type name coincide, which is why the class is called
// Embarcador_Filial_Filial: the first Filial is the namespace, the second the type.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Filial{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Filial"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Financeiro{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Financeiro"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Frete{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Frete"};
// Veiculo appears here as Embarcador_Frota_Veiculo and again as WebService_Rest_Veiculo, each with
// its own array description further down.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Frota{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Frota"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_ICMS{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.ICMS"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_ISS{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.ISS"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Localidade{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Localidade"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Logistica{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Logistica"};
// NotaFiscal has three classes, with the prefixes Embarcador_NFe, Embarcador_CTe and
// WebService_Carga. The separate class NFe doesn't clash with this constant, whose name carries
// the whole path.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_NFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.NFe"};
// Pedido is a namespace here, while in names such as WebService_Carga_Pedido it is the type.
// Produto under this path is the class Embarcador_Pedido_Produto.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Pedido{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Pedido"};
// Home of the second Empresa, the class Embarcador_Pessoas_Empresa, which shares only its last
// name with Dominio_ObjetosDeValor_Empresa.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Pessoas"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Produtos{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Produtos"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Usuarios{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Usuarios"};
// Singular Enumerador, without Embarcador in the path. Correcting it to the plural would make a
// different namespace.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Enumerador{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Enumerador"};
// MesoRegiao, InformacoesAdicionais, TipoDT, UnidadeNegocio and TipoPercurso are defined with this
// constant. It names the WebService level itself; the constants that extend the path are separate
// namespaces and take nothing from it.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService"};
// Several types under this path share their last name with types elsewhere, so their classes carry
// the prefix WebService_Carga: Carga, Pedido, NotaFiscal, Protocolos and CargaCancelamento among
// them.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Carga{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Carga"};
// Carga and Pedido exist at this level too, as WebService_Carga_Resumo_Carga and
// WebService_Carga_Resumo_Pedido. Leaving out the Resumo part still compiles, but names the types
// one level up.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Carga.Resumo"};
// CargaCancelamento is a sibling of Carga and not a level below it, since no dot parts the two
// words. So WebService_Carga_CargaCancelamento and WebService_CargaCancelamento_CargaCancelamento
// are different classes.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.CargaCancelamento"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Pedido{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Pedido"};
// The one path in this block that does not start with Dominio.
inline constexpr contracts::Namespace Dc_VEZ_WebService{contracts::NsPrefix::Dc, "VEZ.WebService"};
// First of three paths that end in CTe; the others go through Embarcador and WebService.
// Observacao is found under this one as CTe_Observacao and under the second as
// Embarcador_CTe_Observacao.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_CTe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.CTe"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_CTe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.CTe"};
// The type CTe has a class under this path, WebService_CTe_CTe, and one under Embarcador,
// Embarcador_CTe_CTe. Their array descriptions are likewise separate.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_CTe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.CTe"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"};
// Carregamento, Pedido and Produto have classes with this path as prefix. The Carregamento inside
// the path is a namespace level, so the full class name of that type contains the word twice.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_GestaoPatio{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.GestaoPatio"};
// Veiculo and Motorista of this level are the classes WebService_Rest_Veiculo and
// WebService_Rest_Motorista; the Pedido class belongs to the constant below, one level deeper.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Rest{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Rest"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Rest_Tarvenic{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Rest.Tarvenic"};
} // namespace ns

// Complex types.
KV_CONTRACT_CLASS(Dominio_ObjetosDeValor_Empresa)
KV_CONTRACT_CLASS(Dominio_ObjetosDeValor_Filial)
KV_CONTRACT_CLASS(Dominio_ObjetosDeValor_Motorista)
KV_CONTRACT_CLASS(Localidade)
KV_CONTRACT_CLASS(Cliente)
KV_CONTRACT_CLASS(MesoRegiao)
KV_CONTRACT_CLASS(InformacoesAdicionais)
KV_CONTRACT_CLASS(TipoDT)
KV_CONTRACT_CLASS(UnidadeNegocio)
KV_CONTRACT_CLASS(TipoPercurso)
KV_CONTRACT_CLASS(Certificado)
KV_CONTRACT_CLASS(Banco)
KV_CONTRACT_CLASS(GrupoPessoa)
KV_CONTRACT_CLASS(Embarcador_Pessoas_Empresa)
KV_CONTRACT_CLASS(DadosBancarios)
KV_CONTRACT_CLASS(Pessoa)
KV_CONTRACT_CLASS(Regiao)
KV_CONTRACT_CLASS(Pais)
KV_CONTRACT_CLASS(EnderecoDadosComplementares)
KV_CONTRACT_CLASS(Endereco)
KV_CONTRACT_CLASS(Embarcador_Filial_Filial)
KV_CONTRACT_CLASS(PerfilAcesso)
KV_CONTRACT_CLASS(Proprietario)
KV_CONTRACT_CLASS(TipoComunicacaoRastreador)
KV_CONTRACT_CLASS(Marca)
KV_CONTRACT_CLASS(SegmentoVeiculo)
KV_CONTRACT_CLASS(TecnologiaRastreador)
KV_CONTRACT_CLASS(Equipamento)
KV_CONTRACT_CLASS(Modelo)
KV_CONTRACT_CLASS(Embarcador_Frota_Veiculo)
KV_CONTRACT_CLASS(Fronteira)
KV_CONTRACT_CLASS(SubareaCliente)
KV_CONTRACT_CLASS(FreteRota)
KV_CONTRACT_CLASS(Componente)
KV_CONTRACT_CLASS(ComponenteAdicional)
KV_CONTRACT_CLASS(FreteValor)
KV_CONTRACT_CLASS(ICMS)
KV_CONTRACT_CLASS(ISS)
KV_CONTRACT_CLASS(Embarcador_Financeiro_CentroResultado)
KV_CONTRACT_CLASS(PlanoDeConta)
KV_CONTRACT_CLASS(Justificativa)
KV_CONTRACT_CLASS(ContaContabil)
KV_CONTRACT_CLASS(Embarcador_ConfiguracaoContabil_CentroResultado)
KV_CONTRACT_CLASS(Embarcador_Documentos_Protocolos)
KV_CONTRACT_CLASS(Documentacao)
KV_CONTRACT_CLASS(EnderecoProduto)
KV_CONTRACT_CLASS(Lote)
KV_CONTRACT_CLASS(Volume)
KV_CONTRACT_CLASS(NotaFiscalContabilizacao)
KV_CONTRACT_CLASS(Canhoto)
KV_CONTRACT_CLASS(Embarcador_NFe_NotaFiscal)
KV_CONTRACT_CLASS(FinalidadeProduto)
KV_CONTRACT_CLASS(MarcaProduto)
KV_CONTRACT_CLASS(CanalEntrega)
KV_CONTRACT_CLASS(CanalVenda)
KV_CONTRACT_CLASS(BlocosPedidosCarregamento)
KV_CONTRACT_CLASS(LinhaSeparacao)
KV_CONTRACT_CLASS(RateioFreteProdutoComponentes)
KV_CONTRACT_CLASS(RateioFreteProduto)
KV_CONTRACT_CLASS(ProdutoDivisaoCapacidade)
KV_CONTRACT_CLASS(TipoEmbalagem)
KV_CONTRACT_CLASS(Embarcador_Pedido_Produto)
KV_CONTRACT_CLASS(Deposito)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfProtocolosoGuvdyq5)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfint)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfint51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfArrayOfDocumentacaooGuvdyq5)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfModeloVeicularYCIsJlsP)
KV_CONTRACT_CLASS(RetornoOfProtocolosVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfArrayOfCargaSituacaoVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfArrayOfCargaIntegracaoVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfCargaCancelamentoVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfAgrupamentoCargaYCIsJlsP)
KV_CONTRACT_CLASS(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfCargaVQbIXuKl)
KV_CONTRACT_CLASS(PaginacaoOfValePedagioVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfCargapqvO6z3K)
KV_CONTRACT_CLASS(RetornoOfArrayOfstringuHEDJ7Dj)
KV_CONTRACT_CLASS(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm)
KV_CONTRACT_CLASS(RetornoOfCarregamentoPreCargaYCIsJlsP)
KV_CONTRACT_CLASS(RetornoOfArrayOfCargaVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfint)
KV_CONTRACT_CLASS(RetornoOfboolean)
KV_CONTRACT_CLASS(RetornoOfstring)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfTipoOperacaoYCIsJlsP)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX)
KV_CONTRACT_CLASS(PaginacaoOfProtocolosVQbIXuKl)
KV_CONTRACT_CLASS(RetornoOfArrayOfProtocolosVQbIXuKl)
KV_CONTRACT_CLASS(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP)
KV_CONTRACT_CLASS(RetornoOfArrayOfRateioFreteProdutoknUzgH84)
KV_CONTRACT_CLASS(RetornoOfArrayOfEDINotfisYCIsJlsP)
KV_CONTRACT_CLASS(PaginacaoOfCarregamentoYCIsJlsP)
KV_CONTRACT_CLASS(ModeloVeicular)
KV_CONTRACT_CLASS(TipoOperacao)
KV_CONTRACT_CLASS(Anexo)
KV_CONTRACT_CLASS(Embarcador_Carga_Motorista)
KV_CONTRACT_CLASS(Porto)
KV_CONTRACT_CLASS(Viagem)
KV_CONTRACT_CLASS(Container)
KV_CONTRACT_CLASS(TipoCargaEmbarcador)
KV_CONTRACT_CLASS(Embarcador_Carga_MontagemCarga_BlocoCarregamento)
KV_CONTRACT_CLASS(UnidadeDeMedida)
KV_CONTRACT_CLASS(Filiais)
KV_CONTRACT_CLASS(Organizacao)
KV_CONTRACT_CLASS(WebService_Carga_Protocolos)
KV_CONTRACT_CLASS(CargaSituacao)
KV_CONTRACT_CLASS(CargaAgrupadaAguardandoIntegracao)
KV_CONTRACT_CLASS(CargaIntegracao)
KV_CONTRACT_CLASS(WebService_Carga_CargaCancelamento)
KV_CONTRACT_CLASS(AgrupamentoCarga)
KV_CONTRACT_CLASS(RetornoAlteracaoPedido)
KV_CONTRACT_CLASS(WebService_Carga_Carga)
KV_CONTRACT_CLASS(WebService_Carga_ValePedagio)
KV_CONTRACT_CLASS(WebService_Carga_Resumo_Carga)
KV_CONTRACT_CLASS(WebService_CargaCancelamento_CargaCancelamento)
KV_CONTRACT_CLASS(CarregamentoPreCarga)
KV_CONTRACT_CLASS(EDINotfis)
KV_CONTRACT_CLASS(Embarcador_Carga_Carregamento)
KV_CONTRACT_CLASS(PropostaComercial)
KV_CONTRACT_CLASS(CargaPedidoProduto)
KV_CONTRACT_CLASS(Transbordo)
KV_CONTRACT_CLASS(TerminalPorto)
KV_CONTRACT_CLASS(MotoristaContato)
KV_CONTRACT_CLASS(TipoContainer)
KV_CONTRACT_CLASS(CentroCusto)
KV_CONTRACT_CLASS(Navio)
KV_CONTRACT_CLASS(Distribuicao)
KV_CONTRACT_CLASS(TipoDetalhe)
KV_CONTRACT_CLASS(FaixaTemperatura)
KV_CONTRACT_CLASS(EmpresaResponsavel)
KV_CONTRACT_CLASS(Doca)
KV_CONTRACT_CLASS(Embarcador_Carga_BlocoCarregamento)
KV_CONTRACT_CLASS(Schedule)
KV_CONTRACT_CLASS(Averbacao)
KV_CONTRACT_CLASS(DivisaoCapacidadeModeloVeicular)
KV_CONTRACT_CLASS(FreteNegociadoAprovador)
KV_CONTRACT_CLASS(FreteNegociado)
KV_CONTRACT_CLASS(Funcionario)
KV_CONTRACT_CLASS(InformacaoCarga)
KV_CONTRACT_CLASS(Duplicata)
KV_CONTRACT_CLASS(Embarcador_CTe_CTeComplementar)
KV_CONTRACT_CLASS(CTeAnulacao)
KV_CONTRACT_CLASS(CTeSubstituicao)
KV_CONTRACT_CLASS(Embarcador_CTe_Observacao)
KV_CONTRACT_CLASS(Embarcador_CTe_CTe)
KV_CONTRACT_CLASS(NFe)
KV_CONTRACT_CLASS(DocumentoAnteriorPapel)
KV_CONTRACT_CLASS(DocumentoAnterior)
KV_CONTRACT_CLASS(Embarcador_CTe_NotaFiscal)
KV_CONTRACT_CLASS(QuantidadeCarga)
KV_CONTRACT_CLASS(ProdutoPerigoso)
KV_CONTRACT_CLASS(OutroDocumento)
KV_CONTRACT_CLASS(Seguro)
KV_CONTRACT_CLASS(Embarcador_CTe_UnidadeMedida)
KV_CONTRACT_CLASS(CTe_Observacao)
KV_CONTRACT_CLASS(InformacaoModal)
KV_CONTRACT_CLASS(ModalDutoviario)
KV_CONTRACT_CLASS(ModalAquaviarioContainerDocumento)
KV_CONTRACT_CLASS(ModalAquaviarioContainer)
KV_CONTRACT_CLASS(ModalRodoviario)
KV_CONTRACT_CLASS(ModalMultimodal)
KV_CONTRACT_CLASS(ModalFerroviarioFerrovia)
KV_CONTRACT_CLASS(ModalMultimodalContainerDocumento)
KV_CONTRACT_CLASS(ModalMultimodalContainer)
KV_CONTRACT_CLASS(ModalFerroviario)
KV_CONTRACT_CLASS(ModalAereo)
KV_CONTRACT_CLASS(ModalAquaviarioBalsa)
KV_CONTRACT_CLASS(ModalAquaviario)
KV_CONTRACT_CLASS(ModalAereoManuseio)
KV_CONTRACT_CLASS(CTeAnteriorNota)
KV_CONTRACT_CLASS(CTeAnterior)
KV_CONTRACT_CLASS(DocumentosCTe)
KV_CONTRACT_CLASS(WebService_CTe_CTe)
KV_CONTRACT_CLASS(CargaIntegracaoCompleta)
KV_CONTRACT_CLASS(CargaFilhaAguardandoIntegracao)
KV_CONTRACT_CLASS(CodigosIntegracao)
KV_CONTRACT_CLASS(CargaDocumentos)
KV_CONTRACT_CLASS(DadosTransporte)
KV_CONTRACT_CLASS(CargaAtualizacaoRolagem)
KV_CONTRACT_CLASS(EmbarqueContainer)
KV_CONTRACT_CLASS(PostagemCorreios)
KV_CONTRACT_CLASS(AjusteDatasPedido)
KV_CONTRACT_CLASS(CargaRotaFrete)
KV_CONTRACT_CLASS(CargaPreCalculoFrete)
KV_CONTRACT_CLASS(CargaPreCalculoFreteDadosPedido)
KV_CONTRACT_CLASS(PracaValePedagio)
KV_CONTRACT_CLASS(DadosTransporteMaritimo)
KV_CONTRACT_CLASS(NavioViagem)
KV_CONTRACT_CLASS(PortoViagem)
KV_CONTRACT_CLASS(Despachante)
KV_CONTRACT_CLASS(Especie)
KV_CONTRACT_CLASS(InLand)
KV_CONTRACT_CLASS(ViaTransporte)
KV_CONTRACT_CLASS(WebService_Carga_Pedido)
KV_CONTRACT_CLASS(WebService_Carga_NotaFiscal)
KV_CONTRACT_CLASS(Booking)
KV_CONTRACT_CLASS(BookingStatus)
KV_CONTRACT_CLASS(BookingStatusMaritme)
KV_CONTRACT_CLASS(BookingStatusAir)
KV_CONTRACT_CLASS(BookingPortage)
KV_CONTRACT_CLASS(BookingPortageFreight)
KV_CONTRACT_CLASS(BookingPortageRoutingInformation)
KV_CONTRACT_CLASS(BookingPortageCargoDetails)
KV_CONTRACT_CLASS(BookingContainer)
KV_CONTRACT_CLASS(BookingContainerDetails)
KV_CONTRACT_CLASS(RetornoBooking)
KV_CONTRACT_CLASS(Agrupador)
KV_CONTRACT_CLASS(PedidoAgrupamento)
KV_CONTRACT_CLASS(Roteirizacao)
KV_CONTRACT_CLASS(WebService_Carga_Resumo_Pedido)
KV_CONTRACT_CLASS(Documento)
KV_CONTRACT_CLASS(EnvioCancelamentoCarga)
KV_CONTRACT_CLASS(EnvioCancelamentoCTe)
KV_CONTRACT_CLASS(EnvioCancelamentoAverbacaoCTe)
KV_CONTRACT_CLASS(JustificativaCancelamento)
KV_CONTRACT_CLASS(WebService_Carregamento_EncaixeRetira_Carregamento)
KV_CONTRACT_CLASS(WebService_Carregamento_EncaixeRetira_Pedido)
KV_CONTRACT_CLASS(WebService_Carregamento_EncaixeRetira_Produto)
KV_CONTRACT_CLASS(AtualizacaoStatusEtapa)
KV_CONTRACT_CLASS(AlteracaoPedido)
KV_CONTRACT_CLASS(DocumentoTransporte)
KV_CONTRACT_CLASS(WebService_Rest_Veiculo)
KV_CONTRACT_CLASS(WebService_Rest_Motorista)
KV_CONTRACT_CLASS(WebService_Rest_Tarvenic_Pedido)
KV_CONTRACT_CLASS(Stage)

// Array types and enumerations.
extern const contracts::SchemaType Dominio_Enumeradores_UnidadeMedida;
// These lines only declare the objects; each one that is used needs exactly one definition in a
// source file. That file has to include this header, because a const variable at namespace scope
// is local to its file unless an extern declaration is seen first, and the linker would then miss
// it.
extern const contracts::SchemaType FormaAverbacaoCTE;
extern const contracts::SchemaType OpcaoSimNao;
extern const contracts::SchemaType StatusAverbacaoCTe;
extern const contracts::SchemaType StatusMDFe;
extern const contracts::SchemaType TipoAmbiente;
extern const contracts::SchemaType TipoAverbacaoCTe;
// The capitals differ between CTE here and CTe in names such as TipoDocumentoCTe. C++ tells them
// apart, so copy the spelling exactly.
extern const contracts::SchemaType TipoCTE;
extern const contracts::SchemaType TipoDocumentoAnulacao;
extern const contracts::SchemaType TipoDocumentoAverbacao;
extern const contracts::SchemaType TipoDocumentoCTe;
extern const contracts::SchemaType TipoImpressao;
extern const contracts::SchemaType TipoPagamento;
extern const contracts::SchemaType TipoPessoa;
extern const contracts::SchemaType TipoPropostaFeeder;
extern const contracts::SchemaType TipoProprietarioVeiculo;
extern const contracts::SchemaType TipoRateioProdutos;
extern const contracts::SchemaType TipoSeguro;
// TipoServicoCarga and TipoServicoMultimodal further down are descriptions of their own, so the
// shorter name can't stand in for them.
extern const contracts::SchemaType TipoServico;
extern const contracts::SchemaType TipoTomador;
extern const contracts::SchemaType AcondicionamentoCarga;
extern const contracts::SchemaType ClassificacaoNFe;
extern const contracts::SchemaType DiaSemana;
extern const contracts::SchemaType DirecaoViagemMultimodal;
extern const contracts::SchemaType Escolaridade;
extern const contracts::SchemaType EstadoCivil;
extern const contracts::SchemaType FerroviaResponsavel;
extern const contracts::SchemaType FretePrepaid;
extern const contracts::SchemaType IndicadorIE;
extern const contracts::SchemaType IndicativoColetaEntrega;
extern const contracts::SchemaType InformacaoManuseio;
extern const contracts::SchemaType ModalidadePagamentoFrete;
extern const contracts::SchemaType ModalPropostaMultimodal;
extern const contracts::SchemaType ModeloNotaFiscal;
extern const contracts::SchemaType ModoCompraValePedagioTarget;
extern const contracts::SchemaType PagamentoMaritimo;
extern const contracts::SchemaType ParametroRateioFormula;
extern const contracts::SchemaType RegimeTributario;
// A plain description in spite of its name; the matching RetornoOf class above is a complex type
// and is reached through ::type.
extern const contracts::SchemaType RetornoSolicitacaoCancelamento;
extern const contracts::SchemaType SituacaoAlteracaoPedido;
// Goes by the state of a cancellation, with TipoCancelamentoCarga as a separate description for
// its kind; both are distinct from the two CargaCancelamento classes.
extern const contracts::SchemaType SituacaoCancelamentoCarga;
extern const contracts::SchemaType SituacaoCanhoto;
extern const contracts::SchemaType SituacaoCarga;
extern const contracts::SchemaType SituacaoCTeSefaz;
extern const contracts::SchemaType SituacaoDigitalizacaoCanhoto;
extern const contracts::SchemaType SituacaoFilial;
extern const contracts::SchemaType SituacaoNFeSefaz;
extern const contracts::SchemaType SituacaoRetornoFreteRota;
extern const contracts::SchemaType SituacaoTrackingDocumentacao;
extern const contracts::SchemaType StatusEXP;
extern const contracts::SchemaType StatusPedidoEmbarcador;
// The Cliente table refers to this object for its TipoArea member, with the flag Opt. The address
// is enough there, so the definition can stay in another file.
extern const contracts::SchemaType TipoArea;
extern const contracts::SchemaType TipoCalculoCargaFracionada;
extern const contracts::SchemaType TipoCancelamentoCarga;
extern const contracts::SchemaType TipoCanhoto;
extern const contracts::SchemaType TipoCarroceria;
extern const contracts::SchemaType TipoCobrancaMultimodal;
extern const contracts::SchemaType TipoComercial;
extern const contracts::SchemaType TipoComponenteFrete;
extern const contracts::SchemaType TipoContaBanco;
extern const contracts::SchemaType TipoEmbarcacao;
extern const contracts::SchemaType TipoEmissaoCTeDocumentos;
extern const contracts::SchemaType TipoFavorecidoCIOT;
extern const contracts::SchemaType TipoFilial;
extern const contracts::SchemaType TipoIMO;
// Last row of the root Empresa table. The member and its type have the same name, but the string
// is the schema's and the identifier is the C++ object, so renaming one does not rename the other.
extern const contracts::SchemaType TipoInclusaoPedagioBaseCalculoICMS;
extern const contracts::SchemaType TipoIntegracao;
extern const contracts::SchemaType TipoModal;
// Not to be confused with the class ModeloVeicular, which is a complex type with a member table of
// its own.
extern const contracts::SchemaType TipoModeloVeicularCarga;
extern const contracts::SchemaType TipoMotorista;
// TipoOperacao without the suffix is a contract class. The prefix Tipo therefore doesn't tell
// which form to write in a member table: &TipoOperacao::type for the class, but
// &TipoOperacaoNotaFiscal for this object.
extern const contracts::SchemaType TipoOperacaoNotaFiscal;
extern const contracts::SchemaType TipoOutroDocumento;
extern const contracts::SchemaType TipoPagamentoCIOT;
extern const contracts::SchemaType TipoParentesco;
extern const contracts::SchemaType TipoPedido;
extern const contracts::SchemaType TipoProbe;
extern const contracts::SchemaType TipoPropostaMultimodal;
// TipoContainer, by contrast, is a contract class and needs ::type.
extern const contracts::SchemaType TipoPropriedadeContainer;
extern const contracts::SchemaType TipoPropriedadeVeiculo;
extern const contracts::SchemaType TipoRodado;
extern const contracts::SchemaType TipoServicoCarga;
extern const contracts::SchemaType TipoServicoMultimodal;
// The doubled Tipo is part of the identifier; a definition spelled with a single Tipo would be
// another object and leave this one undefined.
extern const contracts::SchemaType TipoTipoSubareaCliente;
extern const contracts::SchemaType TipoTrackingDocumentacao;
extern const contracts::SchemaType TipoTrafego;
extern const contracts::SchemaType TipoUltimoPontoRoteirizacao;
extern const contracts::SchemaType TipoVeiculo;
// Three similar names lie close together: this description, the class UnidadeDeMedida and the
// class Embarcador_CTe_UnidadeMedida. Dominio_Enumeradores_UnidadeMedida carries its path for the
// same reason.
extern const contracts::SchemaType UnidadeDeMedidaCTeAereo;
extern const contracts::SchemaType UsoMaterial;
extern const contracts::SchemaType Vazio;
extern const contracts::SchemaType OrgaoEmissorRG;
// Array descriptions begin here. This one takes its name from the enumeration DiaSemana and not
// from a contract class.
extern const contracts::SchemaType ArrayOfDiaSemana;
// The item names string, anyType and int keep the lower case of the XML Schema built-in types, so
// ArrayOfString would be an unknown name.
extern const contracts::SchemaType ArrayOfstring;
// The Cidades member of Cliente uses this description and repeats the item name "anyType" in its
// row. anyType is the XML Schema type that admits any content, so the table doesn't fix what a
// city entry looks like.
extern const contracts::SchemaType ArrayOfanyType;
extern const contracts::SchemaType ArrayOfint;
// Defined in the file of the root value objects, with Dominio_ObjetosDeValor_Motorista::type as
// its item. The path comes before ArrayOf in the identifier, as the arrays of the two other
// Motorista classes would otherwise have the same name.
extern const contracts::SchemaType Dominio_ObjetosDeValor_ArrayOfMotorista;
extern const contracts::SchemaType ArrayOfDadosBancarios;
extern const contracts::SchemaType ArrayOfEquipamento;
extern const contracts::SchemaType Embarcador_Frota_ArrayOfVeiculo;
// Used for the Subareas member of Cliente, whose row gives "SubareaCliente" as the item name. If
// the item is ever renamed, that string has to follow by hand, since the compiler doesn't connect
// the two.
extern const contracts::SchemaType ArrayOfSubareaCliente;
extern const contracts::SchemaType ArrayOfComponenteAdicional;
extern const contracts::SchemaType ArrayOfContaContabil;
extern const contracts::SchemaType ArrayOfDocumentacao;
// Pairs with the Protocolos of Embarcador.Documentos; WebService_Carga_ArrayOfProtocolos is the
// one for the other class. Both have the same C++ type, SchemaType, so the compiler accepts either
// in a member table.
extern const contracts::SchemaType Embarcador_Documentos_ArrayOfProtocolos;
extern const contracts::SchemaType ArrayOfVolume;
extern const contracts::SchemaType Embarcador_NFe_ArrayOfNotaFiscal;
extern const contracts::SchemaType ArrayOfLote;
extern const contracts::SchemaType Embarcador_Pedido_ArrayOfProduto;
extern const contracts::SchemaType ArrayOfBlocosPedidosCarregamento;
extern const contracts::SchemaType ArrayOfRateioFreteProdutoComponentes;
extern const contracts::SchemaType ArrayOfProdutoDivisaoCapacidade;
extern const contracts::SchemaType ArrayOfRateioFreteProduto;
extern const contracts::SchemaType ArrayOfModeloVeicular;
extern const contracts::SchemaType ArrayOfTipoOperacao;
extern const contracts::SchemaType ArrayOfAnexo;
// Second of the three Motorista arrays, next to the root one and WebService_Rest_ArrayOfMotorista.
// The item classes differ, so check the path before pointing a member at one of them.
extern const contracts::SchemaType Embarcador_Carga_ArrayOfMotorista;
extern const contracts::SchemaType ArrayOfContainer;
// Differs from Embarcador_Carga_ArrayOfBlocoCarregamento only by the MontagemCarga level, as the
// two item classes do.
extern const contracts::SchemaType Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento;
extern const contracts::SchemaType ArrayOfFiliais;
extern const contracts::SchemaType ArrayOfOrganizacao;
extern const contracts::SchemaType ArrayOfCargaSituacao;
extern const contracts::SchemaType ArrayOfCargaAgrupadaAguardandoIntegracao;
extern const contracts::SchemaType ArrayOfCargaIntegracao;
extern const contracts::SchemaType ArrayOfRetornoAlteracaoPedido;
extern const contracts::SchemaType WebService_Carga_ArrayOfValePedagio;
// The name has no path although two classes are called CargaCancelamento. Look at the item type in
// the definition before using it in a member table.
extern const contracts::SchemaType ArrayOfCargaCancelamento;
// Here too the bare name leaves open which class is meant, as WebService_Carga_Carga and
// WebService_Carga_Resumo_Carga both exist; the definition settles it.
extern const contracts::SchemaType ArrayOfCarga;
extern const contracts::SchemaType WebService_Carga_ArrayOfProtocolos;
extern const contracts::SchemaType ArrayOfTipoCargaEmbarcador;
extern const contracts::SchemaType ArrayOfEDINotfis;
// Carregamento also has two classes, one under Embarcador.Carga and one under
// WebService.Carregamento.EncaixeRetira, so the item type has to be read from the definition.
extern const contracts::SchemaType ArrayOfCarregamento;
extern const contracts::SchemaType ArrayOfCargaPedidoProduto;
extern const contracts::SchemaType ArrayOfTransbordo;
extern const contracts::SchemaType ArrayOfDistribuicao;
extern const contracts::SchemaType ArrayOfSchedule;
extern const contracts::SchemaType Embarcador_Carga_ArrayOfBlocoCarregamento;
extern const contracts::SchemaType ArrayOfDivisaoCapacidadeModeloVeicular;
extern const contracts::SchemaType ArrayOfMotoristaContato;
extern const contracts::SchemaType ArrayOfFreteNegociadoAprovador;
// Papel is part of the item name: this array belongs to DocumentoAnteriorPapel and the next one to
// DocumentoAnterior.
extern const contracts::SchemaType ArrayOfDocumentoAnteriorPapel;
extern const contracts::SchemaType ArrayOfDocumentoAnterior;
extern const contracts::SchemaType ArrayOfSeguro;
extern const contracts::SchemaType ArrayOfQuantidadeCarga;
extern const contracts::SchemaType ArrayOfProdutoPerigoso;
extern const contracts::SchemaType ArrayOfOutroDocumento;
extern const contracts::SchemaType ArrayOfNFe;
// Observacao has two arrays, this one and CTe_ArrayOfObservacao, matching the classes
// Embarcador_CTe_Observacao and CTe_Observacao.
extern const contracts::SchemaType Embarcador_CTe_ArrayOfObservacao;
extern const contracts::SchemaType Embarcador_CTe_ArrayOfNotaFiscal;
extern const contracts::SchemaType Embarcador_CTe_ArrayOfCTe;
extern const contracts::SchemaType CTe_ArrayOfObservacao;
extern const contracts::SchemaType ArrayOfModalAquaviarioContainer;
// The container and the document of a container are separate items with separate arrays. The
// multimodal pair below is built the same way but has its own classes, so the two pairs are not
// interchangeable.
extern const contracts::SchemaType ArrayOfModalAquaviarioContainerDocumento;
extern const contracts::SchemaType ArrayOfModalMultimodalContainer;
extern const contracts::SchemaType ArrayOfModalMultimodalContainerDocumento;
extern const contracts::SchemaType ArrayOfModalFerroviarioFerrovia;
extern const contracts::SchemaType ArrayOfModalAereoManuseio;
extern const contracts::SchemaType ArrayOfModalAquaviarioBalsa;
extern const contracts::SchemaType ArrayOfCTeAnteriorNota;
// The counterpart of Embarcador_CTe_ArrayOfCTe for the WebService path.
extern const contracts::SchemaType WebService_CTe_ArrayOfCTe;
extern const contracts::SchemaType ArrayOfCTeAnterior;
extern const contracts::SchemaType ArrayOfDocumentosCTe;
extern const contracts::SchemaType ArrayOfCargaFilhaAguardandoIntegracao;
extern const contracts::SchemaType ArrayOfPostagemCorreios;
extern const contracts::SchemaType ArrayOfCargaPreCalculoFreteDadosPedido;
extern const contracts::SchemaType ArrayOfPracaValePedagio;
// Pedido has four array descriptions, told apart by path: this one, the Resumo one, the
// EncaixeRetira one and the one below WebService.Rest. A new member needs the array whose path
// matches its item class.
extern const contracts::SchemaType WebService_Carga_ArrayOfPedido;
extern const contracts::SchemaType WebService_Carga_ArrayOfNotaFiscal;
extern const contracts::SchemaType ArrayOfPedidoAgrupamento;
extern const contracts::SchemaType ArrayOfRoteirizacao;
extern const contracts::SchemaType ArrayOfDocumento;
extern const contracts::SchemaType WebService_Carga_Resumo_ArrayOfPedido;
extern const contracts::SchemaType ArrayOfEnvioCancelamentoCTe;
extern const contracts::SchemaType ArrayOfEnvioCancelamentoAverbacaoCTe;
extern const contracts::SchemaType WebService_Carregamento_EncaixeRetira_ArrayOfPedido;
// The Produto of the EncaixeRetira path; Embarcador_Pedido_ArrayOfProduto belongs to the other
// Produto class.
extern const contracts::SchemaType WebService_Carregamento_EncaixeRetira_ArrayOfProduto;
extern const contracts::SchemaType ArrayOfAtualizacaoStatusEtapa;
extern const contracts::SchemaType WebService_Rest_ArrayOfVeiculo;
extern const contracts::SchemaType WebService_Rest_ArrayOfMotorista;
extern const contracts::SchemaType WebService_Rest_Tarvenic_ArrayOfPedido;
// To add an array, declare it here and define it once through arrayType with the item's
// description, as the root value objects do for Motorista. If two items share an XML name, put the
// path before ArrayOf.
extern const contracts::SchemaType ArrayOfStage;

} // namespace WSCargas
