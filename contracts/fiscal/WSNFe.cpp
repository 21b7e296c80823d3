/*
 * Builds the unit object whose callback registers the INFe port type first and then each type
 * batch in order; unit() exposes that one object.
 */
#include "contracts/fiscal/WSNFe.h"

#include "contracts/fiscal/WSNFeSchema.h"
#include "platform/soap/Runtime.h"

namespace WSNFe {

namespace {

void registerAll()
{
    contracts::registerPortType(kv::soap::InvRegistry(), INFe::portType());
    for (const auto batch : typeBatches())
        contracts::registerTypes(kv::soap::RemClassRegistry(), batch);
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSNFe
