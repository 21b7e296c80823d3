#include "contracts/logistics/WSCargas.h"

#include "contracts/logistics/CargoSchema.h"
#include "platform/soap/Runtime.h"

namespace WSCargas {

namespace {

void registerAll()
{
    contracts::registerTypes(kv::soap::RemClassRegistry(), typeRegistrations());
}

contracts::ContractUnit theUnit{kUnit, &registerAll};

} // namespace

contracts::ContractUnit &unit()
{
    return theUnit;
}

} // namespace WSCargas
