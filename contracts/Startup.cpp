#include "contracts/Startup.h"

#include "contracts/logistics/WSCargas.h"
#include "platform/soap/Runtime.h"

#include <array>

namespace {

// The contract units in start-up order; units still to come take their places in this list.
std::array<contracts::ContractUnit *, 1> units()
{
    return {&WSCargas::unit()};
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
