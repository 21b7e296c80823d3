#pragma once

#include "contracts/logistics/Schema.h"
#include "platform/soap/InvokableRegistry.h"

#include <span>

namespace contracts {

// One method or parameter registration of a port type, in the unit's order.
struct OperationInfo
{
    enum Kind : unsigned char { Method, Param };
    Kind kind = Method;
    const char *operation = "";
    // Method: the return element's name; Param: the parameter's (or return element's) name.
    const char *name = "";
    int flags = 0;
    // Param: the parameter's type, whose namespace is registered; a built-in type has none.
    const SchemaType *type = nullptr;
    // Param: the item element name of an array parameter.
    const char *itemName = nullptr;
};

constexpr OperationInfo methodInfo(const char *operation, const char *returnName, int flags)
{
    return {OperationInfo::Method, operation, returnName, flags, nullptr, nullptr};
}

constexpr OperationInfo paramInfo(const char *operation, const char *param,
                                  const SchemaType &type, int flags,
                                  const char *itemName = nullptr)
{
    return {OperationInfo::Param, operation, param, flags, &type, itemName};
}

// What a unit registers for one port type: its entry, its default SOAP action, its style and
// its method and parameter information.
struct PortType
{
    const kv::soap::InterfaceInfo *intf = nullptr;
    Namespace ns;
    const char *encoding = ""; // empty: none registered
    // The default SOAP action: the base of `actionNs` followed by `actionSuffix`; a null suffix
    // registers an empty template.
    Namespace actionNs;
    const char *actionSuffix = nullptr;
    bool document = false; // registers ioDocument
    std::span<const OperationInfo> operations;

    QString actionTemplate() const;
};

// The attribute texts the registry keeps for a return name and a parameter's namespace.
QString returnNameText(const QString &returnName);
QString paramNamespaceText(const OperationInfo &param);

void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port);

} // namespace contracts
