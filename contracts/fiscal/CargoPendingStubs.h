/*
 * Lets fiscal units name cargo schema types by declaring them in the cargo unit's own namespace.
 * Array types appear as external description constants, while the other types are declared through
 * the class macro. The constants are only declared here, so each one that is used needs exactly
 * one definition in a source file. A port type's parameter table takes the address of such a
 * description, and that address is the link between an operation and its type.
 */
#pragma once

// Types of the cargo unit's schema that the fiscal units reach but whose transcription has not
// landed yet: each stands with its kind and namespace only and is never registered by the cargo
// unit. Removed as the cargo unit's own declarations arrive.

#include "contracts/logistics/CargoSchema.h"

namespace WSCargas {

// External linkage matters: sharedInfo takes a description as a reference template argument, and
// that reference must mean the same object in all the source files that use it.
extern const contracts::SchemaType ArrayOfCTeAnterior;
extern const contracts::SchemaType ArrayOfCTeAnteriorNota;
extern const contracts::SchemaType ArrayOfCargaPedidoProduto;
extern const contracts::SchemaType ArrayOfDivisaoCapacidadeModeloVeicular;
extern const contracts::SchemaType ArrayOfDocumentoAnterior;
extern const contracts::SchemaType ArrayOfDocumentoAnteriorPapel;
extern const contracts::SchemaType ArrayOfDocumentosCTe;
extern const contracts::SchemaType ArrayOfModalAereoManuseio;
extern const contracts::SchemaType ArrayOfModalAquaviarioBalsa;
extern const contracts::SchemaType ArrayOfModalAquaviarioContainer;
extern const contracts::SchemaType ArrayOfModalAquaviarioContainerDocumento;
extern const contracts::SchemaType ArrayOfModalFerroviarioFerrovia;
extern const contracts::SchemaType ArrayOfModalMultimodalContainer;
extern const contracts::SchemaType ArrayOfModalMultimodalContainerDocumento;
extern const contracts::SchemaType ArrayOfMotoristaContato;
extern const contracts::SchemaType ArrayOfNFe;
extern const contracts::SchemaType ArrayOfOutroDocumento;
extern const contracts::SchemaType ArrayOfProdutoPerigoso;
extern const contracts::SchemaType ArrayOfQuantidadeCarga;
extern const contracts::SchemaType ArrayOfSchedule;
extern const contracts::SchemaType ArrayOfSeguro;
extern const contracts::SchemaType ArrayOfTransbordo;
// The prefix keeps apart types with the same short name, since they share one C++ namespace: this
// one and Embarcador_CTe_ArrayOfObservacao are two separate descriptions.
extern const contracts::SchemaType CTe_ArrayOfObservacao;
// ICTe's IntegrarDadosCTesAnteriores points here for its Ctes parameter and gives the item name
// CTe itself. The address of an external object is a constant expression, so that table can stay
// constexpr.
extern const contracts::SchemaType Embarcador_CTe_ArrayOfCTe;
extern const contracts::SchemaType Embarcador_CTe_ArrayOfNotaFiscal;
extern const contracts::SchemaType Embarcador_CTe_ArrayOfObservacao;
// Not interchangeable with Embarcador_CTe_ArrayOfCTe above, although both names end in ArrayOfCTe.
extern const contracts::SchemaType WebService_CTe_ArrayOfCTe;
extern const contracts::SchemaType WebService_Carga_ArrayOfNotaFiscal;
// These names become classes whose description is the static member type, written as
// Embarcador_CTe_CTe::type in the ICTe tables. SharedClass reads the same member to build a unit's
// own copy, so an entry moved to the constants above would no longer fit there.
KV_CONTRACT_CLASS(Averbacao)
KV_CONTRACT_CLASS(CTeAnterior)
KV_CONTRACT_CLASS(CTeAnteriorNota)
KV_CONTRACT_CLASS(CTeAnulacao)
KV_CONTRACT_CLASS(CTeSubstituicao)
KV_CONTRACT_CLASS(CTe_Observacao)
KV_CONTRACT_CLASS(CargaPedidoProduto)
KV_CONTRACT_CLASS(CentroCusto)
KV_CONTRACT_CLASS(DivisaoCapacidadeModeloVeicular)
KV_CONTRACT_CLASS(DocumentoAnterior)
KV_CONTRACT_CLASS(DocumentoAnteriorPapel)
KV_CONTRACT_CLASS(DocumentosCTe)
KV_CONTRACT_CLASS(Duplicata)
KV_CONTRACT_CLASS(Embarcador_CTe_CTe)
KV_CONTRACT_CLASS(Embarcador_CTe_CTeComplementar)
KV_CONTRACT_CLASS(Embarcador_CTe_NotaFiscal)
KV_CONTRACT_CLASS(Embarcador_CTe_Observacao)
KV_CONTRACT_CLASS(Embarcador_CTe_UnidadeMedida)
KV_CONTRACT_CLASS(InformacaoCarga)
KV_CONTRACT_CLASS(InformacaoModal)
KV_CONTRACT_CLASS(ModalAereo)
KV_CONTRACT_CLASS(ModalAereoManuseio)
KV_CONTRACT_CLASS(ModalAquaviario)
KV_CONTRACT_CLASS(ModalAquaviarioBalsa)
KV_CONTRACT_CLASS(ModalAquaviarioContainer)
KV_CONTRACT_CLASS(ModalAquaviarioContainerDocumento)
KV_CONTRACT_CLASS(ModalDutoviario)
KV_CONTRACT_CLASS(ModalFerroviario)
KV_CONTRACT_CLASS(ModalFerroviarioFerrovia)
KV_CONTRACT_CLASS(ModalMultimodal)
KV_CONTRACT_CLASS(ModalMultimodalContainer)
KV_CONTRACT_CLASS(ModalMultimodalContainerDocumento)
KV_CONTRACT_CLASS(ModalRodoviario)
KV_CONTRACT_CLASS(MotoristaContato)
KV_CONTRACT_CLASS(NFe)
KV_CONTRACT_CLASS(Navio)
KV_CONTRACT_CLASS(OutroDocumento)
KV_CONTRACT_CLASS(ProdutoPerigoso)
KV_CONTRACT_CLASS(PropostaComercial)
KV_CONTRACT_CLASS(QuantidadeCarga)
KV_CONTRACT_CLASS(Schedule)
KV_CONTRACT_CLASS(Seguro)
KV_CONTRACT_CLASS(TerminalPorto)
KV_CONTRACT_CLASS(TipoContainer)
KV_CONTRACT_CLASS(Transbordo)
KV_CONTRACT_CLASS(WebService_CTe_CTe)
KV_CONTRACT_CLASS(WebService_Carga_NotaFiscal)
KV_CONTRACT_CLASS(WebService_Carga_Pedido)

} // namespace WSCargas
