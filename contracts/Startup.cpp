#include "contracts/Startup.h"

#include "contracts/logistics/ApisulLog.h"
#include "contracts/logistics/U_AverbacaoSeguroATM.h"
#include "contracts/logistics/U_RoterizacaoVisilogWS.h"
#include "contracts/logistics/WSCargas.h"
#include "contracts/logistics/WSIntegracaoRavex.h"
#include "contracts/logistics/WSIntegracaoSafeTrace.h"
#include "contracts/logistics/WS_PamCard.h"
#include "platform/soap/Runtime.h"

#include <array>

namespace {

// The contract units in start-up order; units still to come take their places in this list.
std::array<contracts::ContractUnit *, 7> units()
{
    return {
        &WSIntegracaoRavex::unit(),
        &WSIntegracaoSafeTrace::unit(),
        &WSCargas::unit(),
        &U_RoterizacaoVisilogWS::unit(),
        &ApisulLog::unit(),
        &WS_PamCard::unit(),
        &U_AverbacaoSeguroATM::unit(),
    };
}

} // namespace

void StartContractUnits()
{
    kv::soap::StartRuntime();
    for (contracts::ContractUnit *u : units())
        u->Initialization();
}

void FinalizeContractUnits()
{
    const auto all = units();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)->Finalization();
    kv::soap::FinalizeRuntime();
}
