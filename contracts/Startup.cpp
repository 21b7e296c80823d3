#include "contracts/Startup.h"

#include "contracts/fiscal/InvoiceCareServices1.h"
#include "contracts/fiscal/WSCTe.h"
#include "contracts/fiscal/WSMDFe.h"
#include "contracts/fiscal/WSNFe.h"
#include "contracts/fiscal/WS_CEP.h"
#include "contracts/fiscal/WS_MDE.h"
#include "contracts/logistics/WSCargas.h"
#include "platform/soap/Runtime.h"

#include <array>

namespace {

// The contract units in start-up order; units still to come take their places in this list.
std::array<contracts::ContractUnit *, 7> units()
{
    return {&WS_CEP::unit(),
            &WSCargas::unit(),
            &WSNFe::unit(),
            &WSCTe::unit(),
            &WSMDFe::unit(),
            &InvoiceCareServices1::unit(),
            &WS_MDE::unit()};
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
