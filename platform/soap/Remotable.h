#pragma once

#include "platform/soap/TypeInfo.h"

namespace kv::soap {

// Base of every object the SOAP runtime can carry: contract objects and the value holders.
class TRemotable
{
public:
    TRemotable() = default;
    TRemotable(const TRemotable &) = delete;
    TRemotable &operator=(const TRemotable &) = delete;
    virtual ~TRemotable() = default;

    // The registered class of this object.
    virtual const TypeInfo &classType() const = 0;
};

} // namespace kv::soap
