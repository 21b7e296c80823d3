#pragma once

#include "contracts/logistics/PortType.h"
#include "platform/soap/Invokable.h"

#include <span>

namespace WSCargas {

// The cargo service's port type. Nothing in the module invokes it: what it is to the module is
// its registration, so the operations stand as a table (name, parameters in order, result).
class ICargas : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;
    static const contracts::PortType &portType();
    static std::span<const contracts::Operation> operations();
};

} // namespace WSCargas
