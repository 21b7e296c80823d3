/*
 * Declares the schema descriptions of the CT-e service unit: contract classes with a static type
 * object for its complex types, bare SchemaType objects for its arrays and enumerations, and
 * aliases that wrap cargo types for this unit. WSCTeTypes.cpp defines the unit's own objects, each
 * built from the unit name, one of the namespaces below and a member table, element type or value
 * list. The tables link types by address, so a paged reply leads from envelope to page, to array,
 * to item type. The aliases bind the Unit tag to WSCargas classes, while the tables themselves
 * point at the WSCargas descriptions directly.
 */
#pragma once

// The CT-e service unit's schema: its own types, and its own classes for the shared types of the
// transport-management schema that its port type reaches. Names follow the schema's own
// names, dots written as underscores.

#include "contracts/fiscal/WSNFeSchema.h"
#include "contracts/fiscal/SharedType.h"
#include "contracts/logistics/CargoSchema.h"

namespace WSCTe {

// The descriptions in WSCTeTypes.cpp pass this pointer as their unit argument. The inline keyword
// gives the constant external linkage, so the files that include this header share one variable
// and one pointer value; without it each file would hold its own copy.
inline constexpr const char *kUnit = "WSCTe";
// Empty tag that stands for this unit where a template needs a type, which a string can't supply.
// SharedClass<Unit, WSCargas::Pais> is therefore a different instantiation from the same template
// applied to another unit's tag, and one cargo type can be registered by several units without a
// clash of C++ types.
struct Unit
{
    // Taken from kUnit instead of repeating the literal, so the name reached through the tag and
    // the name passed for the unit's own types can't drift apart.
    static constexpr const char *name = kUnit;
};

namespace ns {
// Used by three enumerations: IntegradoraAverbacao, StatusCCe and TipoCampoCCe. The unit's
// remaining enumerations belong to the Embarcador.Enumeradores namespace, so pick the namespace
// per type and not by kind.
inline constexpr contracts::Namespace Dc_Dominio_Enumeradores{contracts::NsPrefix::Dc, "Dominio.Enumeradores"};
// Covers the insurance side (ApoliceSeguro, Seguradora, DadosAverbacao) and TokenCte, together
// with the arrays of the last two. An array is described in the same namespace as its item type
// throughout this unit.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_CTe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.CTe"};
// Seven enumerations live here. SeguradoraAverbacao is one of them, while the similar
// IntegradoraAverbacao is under Dominio.Enumeradores.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Enumeradores"};
// Serves a single type of the unit, RetornoIntegracaoPagamento.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Escrituracao{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Escrituracao"};
// Home of the business types that the replies carry and of their arrays. The envelopes and pages
// around them are in VEZ.WebService, so a reply crosses from one namespace to the other on its way
// down to the items.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_CTe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.CTe"};
// Groups Ocorrencia with its own small order type and the array of that type.
// WebService_CTe_CTeComplementar refers to Ocorrencia from the WebService.CTe namespace.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_Ocorrencia{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.Ocorrencia"};
// Holds the RetornoOf envelopes and PaginacaoOf pages. RetornoIntegracaoPagamento is not among
// them in spite of its prefix.
inline constexpr contracts::Namespace Dc_VEZ_WebService{contracts::NsPrefix::Dc, "VEZ.WebService"};
} // namespace ns

// Own types of the unit: one contract class per complex type (member tables in WSCTeTypes.cpp).
KV_CONTRACT_CLASS(CamposCCe)
KV_CONTRACT_CLASS(DadosDoMercante)
KV_CONTRACT_CLASS(FaturasCTe)
KV_CONTRACT_CLASS(RequestAnulacaoGerencial)
KV_CONTRACT_CLASS(CTeAverbacao)
KV_CONTRACT_CLASS(CCe)
KV_CONTRACT_CLASS(WebService_CTe_CTeComplementar)
KV_CONTRACT_CLASS(CampoCCe)
KV_CONTRACT_CLASS(Faturas)
KV_CONTRACT_CLASS(CTeFatura)
KV_CONTRACT_CLASS(Titulo)
KV_CONTRACT_CLASS(SituacaoCTe)
KV_CONTRACT_CLASS(DadosCTes)
KV_CONTRACT_CLASS(ApoliceSeguro)
KV_CONTRACT_CLASS(Seguradora)
KV_CONTRACT_CLASS(DadosAverbacao)
KV_CONTRACT_CLASS(TokenCte)
KV_CONTRACT_CLASS(RetornoIntegracaoPagamento)
KV_CONTRACT_CLASS(Ocorrencia)
KV_CONTRACT_CLASS(WebService_Ocorrencia_Pedido)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfCTepIzbOyUQ)
KV_CONTRACT_CLASS(PaginacaoOfCTeComplementarpIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfCTeAverbacaopIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU)
KV_CONTRACT_CLASS(PaginacaoOfCTeFaturapIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfDocumentosCTepIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfFaturasCTepIzbOyUQ)
KV_CONTRACT_CLASS(PaginacaoOfTitulopIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfCTepIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfArrayOfSituacaoCTepIzbOyUQ)
KV_CONTRACT_CLASS(RetornoOfCTe_S2VakUsz)
KV_CONTRACT_CLASS(RetornoOfArrayOfDadosAverbacao_S2VakUsz)
extern const contracts::SchemaType ArrayOfCampoCCe;
// A const object at namespace scope has internal linkage unless it was declared extern first. The
// definitions in WSCTeTypes.cpp leave the word out and get external linkage from these
// declarations, so a new array or enumeration needs its line here as well, or other files can't
// link to it.
extern const contracts::SchemaType ArrayOfCTeComplementar;
extern const contracts::SchemaType ArrayOfCTeAverbacao;
extern const contracts::SchemaType ArrayOfCTeFatura;
extern const contracts::SchemaType ArrayOfTitulo;
extern const contracts::SchemaType ArrayOfSituacaoCTe;
// The item type is called Faturas too, so the plural alone doesn't tell an invoice from a list of
// them.
extern const contracts::SchemaType ArrayOfFaturas;
// Keeps the longer prefix of its item class, WebService_Ocorrencia_Pedido, and the schema name has
// the same parts joined by dots.
extern const contracts::SchemaType WebService_Ocorrencia_ArrayOfPedido;
extern const contracts::SchemaType ArrayOfDadosAverbacao;
extern const contracts::SchemaType ArrayOfTokenCte;
// Not interchangeable with SeguradoraAverbacao: the value lists differ, and the member called
// SeguradoraAverbacao in DadosAverbacao is typed with this one.
extern const contracts::SchemaType IntegradoraAverbacao;
extern const contracts::SchemaType StatusCCe;
extern const contracts::SchemaType TipoCampoCCe;
extern const contracts::SchemaType ResponsavelSeguro;
// Types the policy's member of the same name in ApoliceSeguro; DadosAverbacao uses
// IntegradoraAverbacao for its own.
extern const contracts::SchemaType SeguradoraAverbacao;
extern const contracts::SchemaType SituacaoAverbacaoFechamento;
extern const contracts::SchemaType SituacaoDocumento;
// Shared by Faturas and CTeFatura, and nullable in both.
extern const contracts::SchemaType SituacaoFatura;
extern const contracts::SchemaType StatusTitulo;
extern const contracts::SchemaType TipoDocumentoRetorno;

// The unit's own classes for the shared types it registers again.
using DadosBancarios = contracts::SharedClass<Unit, WSCargas::DadosBancarios>;
using Anexo = contracts::SharedClass<Unit, WSCargas::Anexo>;
using MesoRegiao = contracts::SharedClass<Unit, WSCargas::MesoRegiao>;
using CTeAnteriorNota = contracts::SharedClass<Unit, WSCargas::CTeAnteriorNota>;
using DocumentosCTe = contracts::SharedClass<Unit, WSCargas::DocumentosCTe>;
using TipoOperacao = contracts::SharedClass<Unit, WSCargas::TipoOperacao>;
using Schedule = contracts::SharedClass<Unit, WSCargas::Schedule>;
using Localidade = contracts::SharedClass<Unit, WSCargas::Localidade>;
using Regiao = contracts::SharedClass<Unit, WSCargas::Regiao>;
using Pais = contracts::SharedClass<Unit, WSCargas::Pais>;
using TipoContainer = contracts::SharedClass<Unit, WSCargas::TipoContainer>;
using DivisaoCapacidadeModeloVeicular = contracts::SharedClass<Unit, WSCargas::DivisaoCapacidadeModeloVeicular>;
using ModeloVeicular = contracts::SharedClass<Unit, WSCargas::ModeloVeicular>;
using UnidadeDeMedida = contracts::SharedClass<Unit, WSCargas::UnidadeDeMedida>;
using TerminalPorto = contracts::SharedClass<Unit, WSCargas::TerminalPorto>;
using Porto = contracts::SharedClass<Unit, WSCargas::Porto>;
using RetornoOfboolean = contracts::SharedClass<Unit, WSCargas::RetornoOfboolean>;
using RetornoOfPaginacaoOfint51p1vPsU = contracts::SharedClass<Unit, WSCargas::RetornoOfPaginacaoOfint51p1vPsU>;
using PaginacaoOfint = contracts::SharedClass<Unit, WSCargas::PaginacaoOfint>;
using RetornoOfstring = contracts::SharedClass<Unit, WSCargas::RetornoOfstring>;
using CTeAnterior = contracts::SharedClass<Unit, WSCargas::CTeAnterior>;
using EnderecoDadosComplementares = contracts::SharedClass<Unit, WSCargas::EnderecoDadosComplementares>;
using Endereco = contracts::SharedClass<Unit, WSCargas::Endereco>;
using Dominio_ObjetosDeValor_Motorista = contracts::SharedClass<Unit, WSCargas::Dominio_ObjetosDeValor_Motorista>;
using Viagem = contracts::SharedClass<Unit, WSCargas::Viagem>;
using Navio = contracts::SharedClass<Unit, WSCargas::Navio>;
using Container = contracts::SharedClass<Unit, WSCargas::Container>;
using Embarcador_Pessoas_Empresa = contracts::SharedClass<Unit, WSCargas::Embarcador_Pessoas_Empresa>;
using Pessoa = contracts::SharedClass<Unit, WSCargas::Pessoa>;
using MotoristaContato = contracts::SharedClass<Unit, WSCargas::MotoristaContato>;
using Embarcador_Carga_Motorista = contracts::SharedClass<Unit, WSCargas::Embarcador_Carga_Motorista>;
using ModalDutoviario = contracts::SharedClass<Unit, WSCargas::ModalDutoviario>;
using InformacaoModal = contracts::SharedClass<Unit, WSCargas::InformacaoModal>;
using Embarcador_CTe_Observacao = contracts::SharedClass<Unit, WSCargas::Embarcador_CTe_Observacao>;
using InformacaoCarga = contracts::SharedClass<Unit, WSCargas::InformacaoCarga>;
using Duplicata = contracts::SharedClass<Unit, WSCargas::Duplicata>;
using CTeAnulacao = contracts::SharedClass<Unit, WSCargas::CTeAnulacao>;
using Embarcador_CTe_CTeComplementar = contracts::SharedClass<Unit, WSCargas::Embarcador_CTe_CTeComplementar>;
using CTeSubstituicao = contracts::SharedClass<Unit, WSCargas::CTeSubstituicao>;
using ProdutoPerigoso = contracts::SharedClass<Unit, WSCargas::ProdutoPerigoso>;
using QuantidadeCarga = contracts::SharedClass<Unit, WSCargas::QuantidadeCarga>;
using Embarcador_CTe_UnidadeMedida = contracts::SharedClass<Unit, WSCargas::Embarcador_CTe_UnidadeMedida>;
using OutroDocumento = contracts::SharedClass<Unit, WSCargas::OutroDocumento>;
using ModalMultimodalContainerDocumento = contracts::SharedClass<Unit, WSCargas::ModalMultimodalContainerDocumento>;
using NFe = contracts::SharedClass<Unit, WSCargas::NFe>;
using Embarcador_CTe_NotaFiscal = contracts::SharedClass<Unit, WSCargas::Embarcador_CTe_NotaFiscal>;
using Seguro = contracts::SharedClass<Unit, WSCargas::Seguro>;
using DocumentoAnterior = contracts::SharedClass<Unit, WSCargas::DocumentoAnterior>;
using DocumentoAnteriorPapel = contracts::SharedClass<Unit, WSCargas::DocumentoAnteriorPapel>;
using ModalAereo = contracts::SharedClass<Unit, WSCargas::ModalAereo>;
using ModalAquaviarioContainerDocumento = contracts::SharedClass<Unit, WSCargas::ModalAquaviarioContainerDocumento>;
using Embarcador_CTe_CTe = contracts::SharedClass<Unit, WSCargas::Embarcador_CTe_CTe>;
using ModalAquaviarioContainer = contracts::SharedClass<Unit, WSCargas::ModalAquaviarioContainer>;
using ModalFerroviarioFerrovia = contracts::SharedClass<Unit, WSCargas::ModalFerroviarioFerrovia>;
using ModalMultimodal = contracts::SharedClass<Unit, WSCargas::ModalMultimodal>;
using ModalMultimodalContainer = contracts::SharedClass<Unit, WSCargas::ModalMultimodalContainer>;
using ModalFerroviario = contracts::SharedClass<Unit, WSCargas::ModalFerroviario>;
using ModalAereoManuseio = contracts::SharedClass<Unit, WSCargas::ModalAereoManuseio>;
using ModalAquaviario = contracts::SharedClass<Unit, WSCargas::ModalAquaviario>;
using ModalAquaviarioBalsa = contracts::SharedClass<Unit, WSCargas::ModalAquaviarioBalsa>;
using Embarcador_ConfiguracaoContabil_CentroResultado = contracts::SharedClass<Unit, WSCargas::Embarcador_ConfiguracaoContabil_CentroResultado>;
using WebService_Carga_Protocolos = contracts::SharedClass<Unit, WSCargas::WebService_Carga_Protocolos>;
using CTe_Observacao = contracts::SharedClass<Unit, WSCargas::CTe_Observacao>;
using ICMS = contracts::SharedClass<Unit, WSCargas::ICMS>;
using WebService_CTe_CTe = contracts::SharedClass<Unit, WSCargas::WebService_CTe_CTe>;
using ContaContabil = contracts::SharedClass<Unit, WSCargas::ContaContabil>;
using Certificado = contracts::SharedClass<Unit, WSCargas::Certificado>;
using Banco = contracts::SharedClass<Unit, WSCargas::Banco>;
using GrupoPessoa = contracts::SharedClass<Unit, WSCargas::GrupoPessoa>;
using TipoComunicacaoRastreador = contracts::SharedClass<Unit, WSCargas::TipoComunicacaoRastreador>;
using Equipamento = contracts::SharedClass<Unit, WSCargas::Equipamento>;
using Marca = contracts::SharedClass<Unit, WSCargas::Marca>;
using TecnologiaRastreador = contracts::SharedClass<Unit, WSCargas::TecnologiaRastreador>;
using Proprietario = contracts::SharedClass<Unit, WSCargas::Proprietario>;
using ModalRodoviario = contracts::SharedClass<Unit, WSCargas::ModalRodoviario>;
using SegmentoVeiculo = contracts::SharedClass<Unit, WSCargas::SegmentoVeiculo>;
using Modelo = contracts::SharedClass<Unit, WSCargas::Modelo>;
using ComponenteAdicional = contracts::SharedClass<Unit, WSCargas::ComponenteAdicional>;
using Componente = contracts::SharedClass<Unit, WSCargas::Componente>;
using FreteValor = contracts::SharedClass<Unit, WSCargas::FreteValor>;
using ISS = contracts::SharedClass<Unit, WSCargas::ISS>;
using Embarcador_Frota_Veiculo = contracts::SharedClass<Unit, WSCargas::Embarcador_Frota_Veiculo>;
using Embarcador_Financeiro_CentroResultado = contracts::SharedClass<Unit, WSCargas::Embarcador_Financeiro_CentroResultado>;

} // namespace WSCTe
