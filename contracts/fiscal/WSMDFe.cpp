/*
 * Hands the port type and then the type batches to the SOAP registries through one callback, held
 * by the static ContractUnit that unit() returns.
 */
#include "contracts/fiscal/WSMDFe.h"

#include "contracts/fiscal/WSMDFeSchema.h"
#include "platform/soap/Runtime.h"

namespace WSMDFe {

namespace {

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), IMDFe::portType());
    for (const auto batch : typeBatches())
        contracts::registerTypes(kv::soap::RemClassRegistry(), batch);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSMDFe
