#pragma once

#include "contracts/logistics/ContractUnit.h"

#include <span>

// The cargo service's contract unit: the port type ICargas and the transport-management schema
// that the fiscal units share.
namespace WSCargas {

contracts::ContractUnit &unit();

// The unit's type registrations, in registration order.
std::span<const contracts::Registration> typeRegistrations();

} // namespace WSCargas
