#include "contracts/logistics/PortType.h"

#include <QStringList>

namespace contracts {

QString PortType::actionTemplate() const
{
    if (!actionPath)
        return {};
    return ns.uri() + QString::fromUtf8(actionPath);
}

QString returnNameText(const QString &returnName)
{
    return QStringLiteral("[ReturnName=\"") + returnName + QStringLiteral("\"]");
}

QString paramNamespaceText(const SchemaType &type, const char *itemName)
{
    QStringList keys;
    if (!type.isBuiltIn())
        keys.append(QStringLiteral("Namespace=\"") + type.ns.uri() + QLatin1Char('"'));
    if (itemName)
        keys.append(QStringLiteral("ArrayItemName=\"") + QString::fromUtf8(itemName)
                    + QLatin1Char('"'));
    if (keys.isEmpty())
        return {};
    return QLatin1Char('[') + keys.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString returnNameOf(const Operation &operation)
{
    if (operation.returnName)
        return QString::fromUtf8(operation.returnName);
    return QString::fromUtf8(operation.name) + QStringLiteral("Result");
}

void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port)
{
    using kv::soap::TIntfInvokeOption;
    const kv::soap::InterfaceInfo &intf = *port.intf;
    registry.RegisterInterface(intf, port.ns.uri(), QString::fromUtf8(port.encoding), {}, {});
    registry.RegisterDefaultSOAPAction(intf, port.actionTemplate());
    if (port.document)
        registry.RegisterInvokeOptions(intf, TIntfInvokeOption::ioDocument);
    for (const Operation &op : port.operations) {
        const QString name = QString::fromUtf8(op.name);
        const QString returnName = returnNameOf(op);
        registry.RegisterMethodInfo(intf, name, {}, returnNameText(returnName), port.resultFlags);
        for (const Parameter &p : op.params) {
            if (p.flags == kNoParamInfo)
                continue;
            registry.RegisterParamInfo(intf, name, QString::fromUtf8(p.name), {},
                                       paramNamespaceText(*p.type, p.itemName), p.flags);
        }
        registry.RegisterParamInfo(intf, name, returnName, {},
                                   paramNamespaceText(*op.result, op.resultItemName),
                                   port.returnElementFlags);
    }
}

} // namespace contracts
