#pragma once

#include "contracts/logistics/ContractUnit.h"

#include <span>
#include <vector>

// The cargo service's contract unit: the port type ICargas and the transport-management schema
// that the fiscal units share.
namespace WSCargas {

contracts::ContractUnit &unit();

// The unit's type registrations, in registration order.
std::span<const contracts::Registration> typeRegistrations();

// The unit registers its types in batches of this many registrations (item names ride along).
constexpr int kBatchSize = 100;
const std::vector<std::vector<contracts::Registration>> &typeBatches();

} // namespace WSCargas
