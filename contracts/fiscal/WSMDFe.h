#pragma once

#include "contracts/fiscal/PortType.h"
#include "contracts/logistics/ContractUnit.h"

#include <span>

// The MDF-e service's contract unit: the port type IMDFe and, under classes of its own, every
// type of the schema that its operations reach.
namespace WSMDFe {

contracts::ContractUnit &unit();

extern const contracts::PortType IMDFe;

// The unit's type registrations, batch by batch, in registration order.
std::span<const std::span<const contracts::Registration>> typeBatches();

} // namespace WSMDFe
