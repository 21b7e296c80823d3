#include "contracts/logistics/ApisulLog.h"

#include "contracts/logistics/PortType.h"
#include "platform/soap/Runtime.h"

namespace ApisulLog {

constinit const kv::soap::InterfaceInfo ISMP::info{
    "ISMP", QUuid(0x5B2B023F, 0xCFF0, 0x626F, 0x90, 0x7F, 0x64, 0x61, 0xA5, 0xC8, 0xAB, 0x92), kUnit};

namespace {

using contracts::methodInfo;
using contracts::paramInfo;
using contracts::flags::Nil;
using contracts::flags::OptNil;

constexpr contracts::Namespace kTns{contracts::NsPrefix::Tns, ""};

// Every operation returns "<operation>Result"; the request parameter and the return element
// carry their types' namespaces. The token (and InserePontoSMP's idSMP) has no information.
constexpr contracts::OperationInfo kOperations[] = {
    methodInfo("InsereSMP", "InsereSMPResult", OptNil),
    paramInfo("InsereSMP", "smp", SMPModeloIntegracao::type, Nil),
    paramInfo("InsereSMP", "InsereSMPResult", RetornoInsereSMP::type, Nil),
    methodInfo("BuscaSMP", "BuscaSMPResult", OptNil),
    paramInfo("BuscaSMP", "buscaSMPModeloIntegracao", BuscaSMPModeloIntegracao::type, Nil),
    paramInfo("BuscaSMP", "BuscaSMPResult", RetornoBuscaSMP::type, Nil),
    methodInfo("BuscaListaSMP", "BuscaListaSMPResult", OptNil),
    paramInfo("BuscaListaSMP", "BuscaListaSMPResult", RetornoBuscaListaSMP::type, Nil),
    methodInfo("CancelaSMP", "CancelaSMPResult", OptNil),
    paramInfo("CancelaSMP", "cancelaSMPModeloIntegracao", CancelaSMPModeloIntegracao::type, Nil),
    paramInfo("CancelaSMP", "CancelaSMPResult", RetornoCancelaSMP::type, Nil),
    methodInfo("InserePontoSMP", "InserePontoSMPResult", OptNil),
    paramInfo("InserePontoSMP", "listPontoSMP", ArrayOfSMPPontoModeloIntegracao, Nil,
              "SMPPontoModeloIntegracao"),
    paramInfo("InserePontoSMP", "InserePontoSMPResult", RetornoInserePontoSMP::type, Nil),
    methodInfo("FinalizaSMP", "FinalizaSMPResult", OptNil),
    paramInfo("FinalizaSMP", "finalizaSMPModeloIntegracao", FinalizaSMPModeloIntegracao::type,
              Nil),
    paramInfo("FinalizaSMP", "FinalizaSMPResult", RetornoFinalizaSMP::type, Nil),
    methodInfo("BuscaTiposCarga", "BuscaTiposCargaResult", OptNil),
    paramInfo("BuscaTiposCarga", "buscaTiposCargaModeloIntegracao",
              BuscaTiposCargaModeloIntegracao::type, Nil),
    paramInfo("BuscaTiposCarga", "BuscaTiposCargaResult", RetornoBuscaTiposCarga::type, Nil),
    methodInfo("BuscaTipoCarga", "BuscaTipoCargaResult", OptNil),
    paramInfo("BuscaTipoCarga", "buscaTipoCargaModeloIntegracao",
              BuscaTipoCargaModeloIntegracao::type, Nil),
    paramInfo("BuscaTipoCarga", "BuscaTipoCargaResult", RetornoBuscaTipoCarga::type, Nil),
    methodInfo("BuscaSMPPlanoViagem", "BuscaSMPPlanoViagemResult", OptNil),
    paramInfo("BuscaSMPPlanoViagem", "buscaSMPPlanoViagem",
              BuscaSMPPlanoViagemModeloIntegracao::type, Nil),
    paramInfo("BuscaSMPPlanoViagem", "BuscaSMPPlanoViagemResult",
              RetornoBuscaSMPPlanoViagem::type, Nil),
    methodInfo("AtualizaPreSMPCarregamento", "AtualizaPreSMPCarregamentoResult", OptNil),
    paramInfo("AtualizaPreSMPCarregamento", "preSMPModeloIntegracao",
              PreSMPCarregamentoModeloIntegracao::type, Nil),
    paramInfo("AtualizaPreSMPCarregamento", "AtualizaPreSMPCarregamentoResult",
              RetornoAtualizaPreSMPCarregamento::type, Nil),
    methodInfo("ReprogramaSMP", "ReprogramaSMPResult", OptNil),
    paramInfo("ReprogramaSMP", "reprogramacaoModeloIntegracao",
              ReprogramaSMPModeloIntegracao::type, Nil),
    paramInfo("ReprogramaSMP", "ReprogramaSMPResult", RetornoReprogramaSMP::type, Nil),
    methodInfo("InserePreSMP", "InserePreSMPResult", OptNil),
    paramInfo("InserePreSMP", "preSMP", PreSMPModeloIntegracao::type, Nil),
    paramInfo("InserePreSMP", "InserePreSMPResult", RetornoInserePreSMP::type, Nil),
};

void registerAll()
{
    contracts::PortType port;
    port.intf = &ISMP::info;
    port.ns = kTns;
    port.encoding = "utf-8";
    port.actionNs = kTns;
    port.actionSuffix = "ISMP/%operationName%";
    port.document = true;
    port.operations = kOperations;
    contracts::registerPortType(kv::soap::InvRegistry(), port);
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace ApisulLog
