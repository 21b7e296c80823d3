#pragma once

#include "contracts/logistics/ContractUnit.h"
#include "contracts/logistics/PortType.h"
#include "platform/soap/Invokable.h"

#include <span>

// The NF-e service's contract unit: the port type INFe and, under classes of its own, every
// type of the schema that its operations reach.
namespace WSNFe {

// Nothing in the module invokes the port type: what it is to the module is its registration,
// so the operations stand as a table (name, parameters in order, result).
class INFe : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;
    static const contracts::PortType &portType();
    static std::span<const contracts::Operation> operations();
};

contracts::ContractUnit &unit();

// The unit's type registrations, batch by batch, in registration order.
std::span<const std::span<const contracts::Registration>> typeBatches();

} // namespace WSNFe
