#pragma once

#include "contracts/logistics/Schema.h"
#include "platform/soap/InvokableRegistry.h"

#include <span>

namespace contracts {

// One parameter of an operation, in the operation's parameter order. Only parameters with
// `registered` set get parameter information; their namespace text is derived from the type
// (none for a built-in type) and, for an array, the item name.
struct Parameter
{
    const char *name = "";
    const SchemaType *type = nullptr;
    bool registered = false;
    int flags = 0;
    const char *itemName = nullptr;
};

struct Operation
{
    const char *name = "";
    std::span<const Parameter> params;
    const SchemaType *result = nullptr;
};

// A port type as its unit registers it.
struct PortType
{
    kv::soap::InterfaceInfo info;
    Namespace ns;
    // Appended to the namespace URI to give the default SOAP action template.
    const char *actionSuffix = "";
    bool document = false;
    // Whether the unit registers method and parameter information; a unit that does registers,
    // per operation, the return element "<operation>Result" (optional and nillable) and, after
    // the parameters, that element as a nillable parameter in `returnNs`.
    bool registersOperations = false;
    Namespace returnNs;
    std::span<const Operation> operations;
};

QString returnElementName(const Operation &op);
// The attribute texts of the registrations.
QString returnNameText(const QString &returnName);
QString namespaceText(const QString &uri, const char *itemName = nullptr);

// Registers the port type: interface, default SOAP action, invoke option, then per operation
// its method information, its registered parameters and its return element.
void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port);

} // namespace contracts
