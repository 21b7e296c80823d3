#pragma once

#include "contracts/fiscal/PortType.h"
#include "contracts/logistics/ContractUnit.h"

#include <span>

// The CT-e service's contract unit: the port type ICTe and, under classes of its own, every
// type of the schema that its operations reach.
namespace WSCTe {

contracts::ContractUnit &unit();

extern const contracts::PortType ICTe;

// The unit's type registrations, batch by batch, in registration order.
std::span<const std::span<const contracts::Registration>> typeBatches();

} // namespace WSCTe
