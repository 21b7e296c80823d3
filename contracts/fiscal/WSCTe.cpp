/*
 * Ties the ICTe port type and the type batches to one contract unit, whose callback registers the
 * port first and then the batches in order.
 */
#include "contracts/fiscal/WSCTe.h"

#include "contracts/fiscal/WSCTeSchema.h"
#include "platform/soap/Runtime.h"

namespace WSCTe {

namespace {

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), ICTe::portType());
    for (const auto batch : typeBatches())
        contracts::registerTypes(kv::soap::RemClassRegistry(), batch);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSCTe
