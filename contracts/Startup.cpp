/*
 * Brings the contract units up and down around the SOAP runtime. Both entry points walk the same
 * fixed list, forwards to initialize and backwards to finalize, so a unit's place in it sets its
 * turn in both directions. The runtime encloses the units because their registrations go into its
 * registries.
 */
#include "contracts/Startup.h"

#include "contracts/fiscal/InvoiceCareServices1.h"
#include "contracts/fiscal/WSCTe.h"
#include "contracts/fiscal/WSMDFe.h"
#include "contracts/fiscal/WSNFe.h"
#include "contracts/fiscal/WS_CEP.h"
#include "contracts/fiscal/WS_MDE.h"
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

// The contract units in start-up order.
std::array<contracts::ContractUnit *, 13> units()
{
    // The array size is part of the return type: one entry too many does not compile, but one too
    // few leaves a null pointer at the end, which both loops would follow.
    return {
        &WS_CEP::unit(),
        &WSIntegracaoRavex::unit(),
        &WSIntegracaoSafeTrace::unit(),
        &WSCargas::unit(),
        &WSNFe::unit(),
        &WSCTe::unit(),
        &WSMDFe::unit(),
        &InvoiceCareServices1::unit(),
        &WS_MDE::unit(),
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
    // units() returns a new array by value, so both iterators must come from this one copy.
    const auto all = units();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        (*it)->Finalization();
    kv::soap::FinalizeRuntime();
}
