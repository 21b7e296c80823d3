/*
 * Describes the ISMP port type to the SOAP runtime. Parameter tables feed the operation table,
 * which feeds kPortType; registerAll then registers that port and, after it, the types listed by
 * typeRegistrations(). The tables hold addresses of type descriptions defined in another source
 * file, so they can be compile-time constants without those descriptions being readable here. The
 * ContractUnit keeps registerAll as its callback.
 */
#include "contracts/logistics/ApisulLog.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace ApisulLog {

constinit const kv::soap::InterfaceInfo ISMP::info{
    "ISMP", QUuid(0x5B2B023F, 0xCFF0, 0x626F, 0x90, 0x7F, 0x64, 0x61, 0xA5, 0xC8, 0xAB, 0x92), kUnit};

namespace {

using contracts::Operation;
using contracts::Parameter;
using contracts::flags::Nil;
using contracts::flags::OptNil;

// Every operation takes the caller's token first; it (and InserePontoSMP's idSMP) has no
// parameter information. The request parameter and the return element "<operation>Result"
// carry their types' namespaces.
constexpr Parameter kToken{"token", &contracts::xs::Int};

// Each table repeats the parameter names and order of the ISMP method it belongs to, so a changed
// signature in the header has to be matched here.
constexpr Parameter InsereSMP_params[] = {
    kToken, {"smp", &SMPModeloIntegracao::type, Nil}};
constexpr Parameter BuscaSMP_params[] = {
    kToken, {"buscaSMPModeloIntegracao", &BuscaSMPModeloIntegracao::type, Nil}};
constexpr Parameter BuscaListaSMP_params[] = {kToken};
constexpr Parameter CancelaSMP_params[] = {
    kToken, {"cancelaSMPModeloIntegracao", &CancelaSMPModeloIntegracao::type, Nil}};
// The list parameter also gives the name of its item type as a fourth field. idSMP is a Long, in
// step with the method's qint64.
constexpr Parameter InserePontoSMP_params[] = {
    kToken,
    {"listPontoSMP", &ArrayOfSMPPontoModeloIntegracao, Nil, "SMPPontoModeloIntegracao"},
    {"idSMP", &contracts::xs::Long}};
constexpr Parameter FinalizaSMP_params[] = {
    kToken, {"finalizaSMPModeloIntegracao", &FinalizaSMPModeloIntegracao::type, Nil}};
constexpr Parameter BuscaTiposCarga_params[] = {
    kToken, {"buscaTiposCargaModeloIntegracao", &BuscaTiposCargaModeloIntegracao::type, Nil}};
constexpr Parameter BuscaTipoCarga_params[] = {
    kToken, {"buscaTipoCargaModeloIntegracao", &BuscaTipoCargaModeloIntegracao::type, Nil}};
constexpr Parameter BuscaSMPPlanoViagem_params[] = {
    kToken, {"buscaSMPPlanoViagem", &BuscaSMPPlanoViagemModeloIntegracao::type, Nil}};
constexpr Parameter AtualizaPreSMPCarregamento_params[] = {
    kToken, {"preSMPModeloIntegracao", &PreSMPCarregamentoModeloIntegracao::type, Nil}};
constexpr Parameter ReprogramaSMP_params[] = {
    kToken, {"reprogramacaoModeloIntegracao", &ReprogramaSMPModeloIntegracao::type, Nil}};
constexpr Parameter InserePreSMP_params[] = {
    kToken, {"preSMP", &PreSMPModeloIntegracao::type, Nil}};

// Entries follow the declaration order of the ISMP methods. Each joins a name, a parameter table
// and a result type; with the action template below, the first one gets the SOAP action
// ISMP/InsereSMP.
constexpr Operation kOperations[] = {
    {"InsereSMP", InsereSMP_params, &RetornoInsereSMP::type},
    {"BuscaSMP", BuscaSMP_params, &RetornoBuscaSMP::type},
    {"BuscaListaSMP", BuscaListaSMP_params, &RetornoBuscaListaSMP::type},
    {"CancelaSMP", CancelaSMP_params, &RetornoCancelaSMP::type},
    {"InserePontoSMP", InserePontoSMP_params, &RetornoInserePontoSMP::type},
    {"FinalizaSMP", FinalizaSMP_params, &RetornoFinalizaSMP::type},
    {"BuscaTiposCarga", BuscaTiposCarga_params, &RetornoBuscaTiposCarga::type},
    {"BuscaTipoCarga", BuscaTipoCarga_params, &RetornoBuscaTipoCarga::type},
    {"BuscaSMPPlanoViagem", BuscaSMPPlanoViagem_params, &RetornoBuscaSMPPlanoViagem::type},
    {"AtualizaPreSMPCarregamento", AtualizaPreSMPCarregamento_params,
     &RetornoAtualizaPreSMPCarregamento::type},
    {"ReprogramaSMP", ReprogramaSMP_params, &RetornoReprogramaSMP::type},
    {"InserePreSMP", InserePreSMP_params, &RetornoInserePreSMP::type},
};

// Results are optional and nillable, return elements nillable.
constexpr contracts::PortType kPortType{&ISMP::info, {contracts::NsPrefix::Tns, ""}, "utf-8",
                                        "ISMP/%operationName%", true, OptNil, Nil, kOperations};

void registerAll()
{
    // The interface and the types go to two different registries, so both calls are needed for a
    // complete unit.
    contracts::registerPortType(kv::soap::InvRegistry(), kPortType);
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

// Holds the callback by address; unit() hands out this same object on each call.
contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace ApisulLog
