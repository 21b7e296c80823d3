/*
 * Declares the client-side view of the service: contract classes for the data, SchemaType objects
 * that describe them, and an abstract interface with one method per remote operation. Each
 * operation takes a token and, in all but one case, a request object or list, and returns an owned
 * result object. The schema tables that give the classes their members are defined in
 * ApisulLogTypes.cpp, and the operation table in ApisulLog.cpp, so a change to a class or method
 * here usually has a counterpart in one of them.
 */
#pragma once

// The cargo risk-management service's contract unit: the port type ISMP, which keeps SMPs
// (monitoring requests of cargo trips), and the SMP, pre-SMP, request and result types it
// exchanges. These types live in namespaces of their own and share nothing with the
// transport-management schema.

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"

#include <span>

namespace ApisulLog {

// Inline gives the program one shared constant, although several source files include this header.
inline constexpr const char *kUnit = "ApisulLog";

namespace ns {
// Holds the SMP model with its points, vehicles, drivers and trackers, and also
// PreSMPCarregamentoModeloIntegracao.
inline constexpr contracts::Namespace Dc_ApisulLog_Integracao_Modelo{contracts::NsPrefix::Dc, "ApisulLog.Integracao.Modelo"};
// For the search, finish and cancel requests. The insert and reprogramming requests are model
// types and stay out of it.
inline constexpr contracts::Namespace Dc_ApisulLog_Integracao_Modelo_Chamada{contracts::NsPrefix::Dc, "ApisulLog.Integracao.Modelo.Chamada"};
// For the result types of the operations, apart from RetornoInserePreSMP.
inline constexpr contracts::Namespace Dc_ApisulLog_Integracao_Modelo_Retorno{contracts::NsPrefix::Dc, "ApisulLog.Integracao.Modelo.Retorno"};
// Used by the travel plan filter and its array alone.
inline constexpr contracts::Namespace Dc_ApisulLog_Modelo_Filtro_SMPPlanoViagem{contracts::NsPrefix::Dc, "ApisulLog.Modelo.Filtro.SMPPlanoViagem"};
// Holds the message type, its array and the two base types that the results extend.
inline constexpr contracts::Namespace Dc_ApisulLog_Modelo_Retorno{contracts::NsPrefix::Dc, "ApisulLog.Modelo.Retorno"};
// For the pre-SMP types and their arrays, which do not share the SMP model's namespace.
inline constexpr contracts::Namespace Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP{contracts::NsPrefix::Dc, "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"};
// Used by RetornoInserePreSMP alone; the other operation results have a different namespace.
inline constexpr contracts::Namespace Dc_ApisulLog_Negocio_Integracao_Modelo_Retorno{contracts::NsPrefix::Dc, "ApisulLog.Negocio.Integracao.Modelo.Retorno"};
} // namespace ns

// Complex types, bases before the types that extend them.
KV_CONTRACT_CLASS(BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(SMPModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(ReprogramaSMPModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_CLASS(SMPResumidaModeloIntegracao)
KV_CONTRACT_CLASS(TipoCargaModeloIntegracao)
KV_CONTRACT_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPCarregamentoModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_CLASS(SMPPlanoViagemModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(SMPPontoCargaModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_CLASS(Coordenada)
KV_CONTRACT_DERIVED_CLASS(MotoristaModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(RastreadorModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(VeiculoModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(SMPPontoDocumentoSMPModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(SMPPontoModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(SMPPontoReprogramacaoModeloIntegracao, SMPPontoModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPMotoristaModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPPontoCargaModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPVeiculoModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPRastreadorModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_DERIVED_CLASS(PreSMPPontoModeloIntegracao, BaseModeloIntegracao)
KV_CONTRACT_CLASS(BuscaTiposCargaModeloIntegracao)
KV_CONTRACT_CLASS(FinalizaSMPModeloIntegracao)
KV_CONTRACT_CLASS(BuscaTipoCargaModeloIntegracao)
KV_CONTRACT_CLASS(CancelaSMPModeloIntegracao)
KV_CONTRACT_CLASS(BuscaSMPPlanoViagemModeloIntegracao)
KV_CONTRACT_CLASS(BuscaSMPModeloIntegracao)
KV_CONTRACT_CLASS(FiltroBuscaSMPPlanoViagem)
KV_CONTRACT_CLASS(RetornoMensagem)
KV_CONTRACT_CLASS(RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoMensagemModelo, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoReprogramaSMP, RetornoMensagemModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoAtualizaPreSMPCarregamento, RetornoMensagemModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoFinalizaSMP, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoInserePontoSMP, RetornoMensagemModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoBuscaTiposCarga, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoBuscaSMPPlanoViagem, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoBuscaTipoCarga, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoCancelaSMP, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoInsereSMP, RetornoMensagemModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoBuscaListaSMP, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoBuscaSMP, RetornoModelo)
KV_CONTRACT_DERIVED_CLASS(RetornoInserePreSMP, RetornoMensagemModelo)

// Array types; every item is a contract object.
extern const contracts::SchemaType ArrayOfPreSMPPontoModeloIntegracao;
// Extern matters on these declarations: a const object at namespace scope would otherwise have
// internal linkage, and the definitions could not be reached from other source files.
extern const contracts::SchemaType ArrayOfPreSMPVeiculoModeloIntegracao;
extern const contracts::SchemaType ArrayOfPreSMPRastreadorModeloIntegracao;
extern const contracts::SchemaType ArrayOfPreSMPMotoristaModeloIntegracao;
extern const contracts::SchemaType ArrayOfPreSMPPontoCargaModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPPlanoViagemModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPResumidaModeloIntegracao;
extern const contracts::SchemaType ArrayOfTipoCargaModeloIntegracao;
// Items extend SMPPontoModeloIntegracao, but this is a separate array type from
// ArrayOfSMPPontoModeloIntegracao.
extern const contracts::SchemaType ArrayOfSMPPontoReprogramacaoModeloIntegracao;
extern const contracts::SchemaType ArrayOfMotoristaModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPPontoModeloIntegracao;
extern const contracts::SchemaType ArrayOfVeiculoModeloIntegracao;
extern const contracts::SchemaType ArrayOfRastreadorModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPPontoCargaModeloIntegracao;
extern const contracts::SchemaType ArrayOfSMPPontoDocumentoSMPModeloIntegracao;
// Used by the points of both the SMP and the pre-SMP model.
extern const contracts::SchemaType ArrayOfCoordenada;
extern const contracts::SchemaType ArrayOfFiltroBuscaSMPPlanoViagem;
// Serves the error, warning and success lists of the results alike.
extern const contracts::SchemaType ArrayOfRetornoMensagem;

// The port type. Every operation takes the caller's access token first; a result is the
// caller's to keep.
class ISMP : public kv::soap::IInvokable
{
public:
    // The port type's table refers to this object by address.
    static const kv::soap::InterfaceInfo info;

    // The unique_ptr return passes ownership to the caller, while the request is taken by const
    // reference and stays with the caller.
    virtual std::unique_ptr<RetornoInsereSMP> InsereSMP(int token, const SMPModeloIntegracao &smp) = 0;
    virtual std::unique_ptr<RetornoBuscaSMP> BuscaSMP(int token, const BuscaSMPModeloIntegracao &buscaSMPModeloIntegracao) = 0;
    // The one operation without a request: the token is its whole input.
    virtual std::unique_ptr<RetornoBuscaListaSMP> BuscaListaSMP(int token) = 0;
    virtual std::unique_ptr<RetornoCancelaSMP> CancelaSMP(int token, const CancelaSMPModeloIntegracao &cancelaSMPModeloIntegracao) = 0;
    // The points come as a generic ObjectArray, so the C++ signature does not enforce the item
    // type; the parameter table names it as SMPPontoModeloIntegracao.
    virtual std::unique_ptr<RetornoInserePontoSMP> InserePontoSMP(int token, const contracts::ObjectArray &listPontoSMP, qint64 idSMP) = 0;
    virtual std::unique_ptr<RetornoFinalizaSMP> FinalizaSMP(int token, const FinalizaSMPModeloIntegracao &finalizaSMPModeloIntegracao) = 0;
    // Easily confused with BuscaTipoCarga below: this one returns a list of cargo types, the other
    // a single object.
    virtual std::unique_ptr<RetornoBuscaTiposCarga> BuscaTiposCarga(int token, const BuscaTiposCargaModeloIntegracao &buscaTiposCargaModeloIntegracao) = 0;
    virtual std::unique_ptr<RetornoBuscaTipoCarga> BuscaTipoCarga(int token, const BuscaTipoCargaModeloIntegracao &buscaTipoCargaModeloIntegracao) = 0;
    virtual std::unique_ptr<RetornoBuscaSMPPlanoViagem> BuscaSMPPlanoViagem(int token, const BuscaSMPPlanoViagemModeloIntegracao &buscaSMPPlanoViagem) = 0;
    // Takes the loading variant of the pre-SMP, whose points and vehicles are the full SMP types,
    // not those of InserePreSMP.
    virtual std::unique_ptr<RetornoAtualizaPreSMPCarregamento> AtualizaPreSMPCarregamento(int token, const PreSMPCarregamentoModeloIntegracao &preSMPModeloIntegracao) = 0;
    virtual std::unique_ptr<RetornoReprogramaSMP> ReprogramaSMP(int token, const ReprogramaSMPModeloIntegracao &reprogramacaoModeloIntegracao) = 0;
    // The request has no SMP number or year; the result has members for both.
    virtual std::unique_ptr<RetornoInserePreSMP> InserePreSMP(int token, const PreSMPModeloIntegracao &preSMP) = 0;
};

// Returns a reference to the unit's one static object, so callers must not delete it.
contracts::ContractUnit &unit();

// The unit's type registrations, in registration order.
std::span<const contracts::Registration> typeRegistrations();

} // namespace ApisulLog
