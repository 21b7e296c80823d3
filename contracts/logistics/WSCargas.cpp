/*
 * Registers the cargo port type first and then its schema types, batch by batch, in the order
 * typeBatches() holds them.
 */
#include "contracts/logistics/WSCargas.h"

#include "contracts/logistics/CargoSchema.h"
#include "contracts/logistics/ICargas.h"
#include "platform/soap/Runtime.h"

namespace WSCargas {

namespace {

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), ICargas::portType());
    for (const auto &batch : typeBatches())
        contracts::registerTypes(kv::soap::RemClassRegistry(), batch);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

const std::vector<std::vector<contracts::Registration>> &typeBatches()
{
    // The split runs on the first call only; later calls return the same vectors, so references to
    // them stay valid.
    static const auto batches = contracts::splitIntoBatches(typeRegistrations(), kBatchSize);
    return batches;
}

} // namespace WSCargas
