#pragma once

// The freight-payment card service's contract unit: one generic transaction, a context name
// with key and value fields in and key and value fields out. Every element is unqualified.

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"

#include <span>

namespace WS_PamCard {

inline constexpr const char *kUnit = "WS_PamCard";

namespace ns {
inline constexpr contracts::Namespace Pamcard{contracts::NsPrefix::Pamcard, ""};
} // namespace ns

KV_CONTRACT_CLASS(requestTO)
KV_CONTRACT_CLASS(fieldTO)
// A list of fieldTO: the result of execute, and the request's fields written inline.
extern const contracts::SchemaType responseTO;

class WSTransacional : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;

    virtual contracts::ObjectArray execute(const requestTO &arg0) = 0;
};

contracts::ContractUnit &unit();

// The unit's type registrations, in registration order.
std::span<const contracts::Registration> typeRegistrations();

} // namespace WS_PamCard
