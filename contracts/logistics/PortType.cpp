/*
 * Walks a port type's table and feeds it to the invokable registry, the interface first and then
 * its operations one by one. The small text helpers build the bracketed attribute strings and the
 * return element's name that those calls take. An operation Foo, for example, gets the return name
 * FooResult in both its method information and its return element, so the two agree.
 */
#include "contracts/logistics/PortType.h"

namespace contracts {

QString returnNameText(const QString &returnName)
{
    return QStringLiteral("[ReturnName=\"") + returnName + QStringLiteral("\"]");
}

QString paramNamespaceText(const SchemaType &type, const char *itemName)
{
    if (type.isBuiltIn())
        return {};
    QString text = QStringLiteral("[Namespace=\"") + type.ns.uri() + QLatin1Char('"');
    if (itemName)
        text += QStringLiteral(", ArrayItemName=\"") + QString::fromUtf8(itemName) + QLatin1Char('"');
    return text + QLatin1Char(']');
}

QString returnNameOf(const Operation &operation)
{
    return QString::fromUtf8(operation.name) + QStringLiteral("Result");
}

void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port)
{
    using kv::soap::TIntfInvokeOption;
    const kv::soap::InterfaceInfo &intf = *port.intf;
    registry.RegisterInterface(intf, port.ns.uri(), QString::fromUtf8(port.wsdlEncoding), {}, {});
    registry.RegisterDefaultSOAPAction(intf, port.ns.uri() + QString::fromUtf8(port.actionPath));
    if (port.document)
        registry.RegisterInvokeOptions(intf, TIntfInvokeOption::ioDocument);
    for (const Operation &op : port.operations) {
        const QString name = QString::fromUtf8(op.name);
        const QString returnName = returnNameOf(op);
        registry.RegisterMethodInfo(intf, name, {}, returnNameText(returnName), port.resultFlags);
        for (const Parameter &p : op.params) {
            // Only the -1 marker skips a parameter; flags of 0 still register it, and then its
            // type must not be null.
            if (p.flags == kNoParamInfo)
                continue;
            registry.RegisterParamInfo(intf, name, QString::fromUtf8(p.name), {},
                                       paramNamespaceText(*p.type, p.itemName), p.flags);
        }
        // Runs even for an operation without parameters, so each operation needs a result type; a
        // built-in one gives an empty attribute text.
        registry.RegisterParamInfo(intf, name, returnName, {},
                                   paramNamespaceText(*op.result, nullptr),
                                   port.returnElementFlags);
    }
}

} // namespace contracts
