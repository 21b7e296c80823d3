#pragma once

#include <QUuid>

namespace kv::soap {

// Base of every port type: an interface whose operations are a service's operations.
class IInvokable
{
public:
    IInvokable() = default;
    IInvokable(const IInvokable &) = delete;
    IInvokable &operator=(const IInvokable &) = delete;
    virtual ~IInvokable() = default;
};

// The run-time identity of a port type; entries are told apart by its address.
struct InterfaceInfo
{
    const char *name = "";
    QUuid guid;
    const char *unitName = "";
};

// Invoke options, in the runtime's ordinal order; a set of them is kept as bits by ordinal.
enum class TIntfInvokeOption : int {
    ioDefault,
    ioDocument,
    ioLiteral,
    ioHasDefaultSOAPAction,
    ioHasReturnParamNames,
    ioHasNamespace,
    ioIsAppServerSOAP,
    ioHasUDDIInfo,
    ioHasAllSOAPActions,
    ioSOAP12,
};

const char *invokeOptionName(TIntfInvokeOption option);

} // namespace kv::soap
