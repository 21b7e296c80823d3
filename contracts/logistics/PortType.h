#pragma once

#include "contracts/logistics/Schema.h"
#include "platform/soap/InvokableRegistry.h"

#include <span>

namespace contracts {

// A parameter that has no parameter information: its wire name is its own, with no namespace
// and no flags.
constexpr int kNoParamInfo = -1;

// One parameter of an operation, in the operation's order.
struct Parameter
{
    const char *name = "";
    const SchemaType *type = nullptr;
    int flags = kNoParamInfo;           // the flags of its parameter information
    const char *itemName = nullptr;     // an array parameter's item element name
};

struct Operation
{
    const char *name = "";
    std::span<const Parameter> params;
    const SchemaType *result = nullptr;
};

// A port type as its unit registers it: the interface, its target namespace and encoding, the
// SOAP-action template (the namespace base followed by `actionPath`), whether the unit adds
// document style, and the operations with the flags of every result and return element.
struct PortType
{
    const kv::soap::InterfaceInfo *intf = nullptr;
    Namespace ns;
    const char *wsdlEncoding = "";
    const char *actionPath = "";
    bool document = false;
    int resultFlags = 0;
    int returnElementFlags = 0;
    std::span<const Operation> operations;
};

// The attribute texts of method and parameter information.
QString returnNameText(const QString &returnName);
// The namespace in which `type` is registered and, for an array, the item name; empty for a
// built-in type.
QString paramNamespaceText(const SchemaType &type, const char *itemName);
// The return element of an operation is named by the operation followed by "Result".
QString returnNameOf(const Operation &operation);

// RegisterInterface, RegisterDefaultSOAPAction, RegisterInvokeOptions where the unit gives
// document style, then per operation its method information, the information of each parameter
// that has some, in order, and last that of the return element.
void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port);

} // namespace contracts
