#include "contracts/logistics/PortType.h"

#include <QStringList>

namespace contracts {

QString PortType::actionTemplate() const
{
    if (!actionSuffix)
        return {};
    return actionNs.uri() + QString::fromUtf8(actionSuffix);
}

QString returnNameText(const QString &returnName)
{
    return QStringLiteral("[ReturnName=\"") + returnName + QStringLiteral("\"]");
}

QString paramNamespaceText(const OperationInfo &param)
{
    QStringList keys;
    if (param.type && !param.type->isBuiltIn())
        keys.append(QStringLiteral("Namespace=\"") + param.type->ns.uri() + QLatin1Char('"'));
    if (param.itemName)
        keys.append(QStringLiteral("ArrayItemName=\"") + QString::fromUtf8(param.itemName)
                    + QLatin1Char('"'));
    if (keys.isEmpty())
        return {};
    return QLatin1Char('[') + keys.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port)
{
    const kv::soap::InterfaceInfo &intf = *port.intf;
    registry.RegisterInterface(intf, port.ns.uri(), QString::fromUtf8(port.encoding), QString(),
                               QString());
    registry.RegisterDefaultSOAPAction(intf, port.actionTemplate());
    if (port.document)
        registry.RegisterInvokeOptions(intf, kv::soap::TIntfInvokeOption::ioDocument);
    for (const OperationInfo &op : port.operations) {
        const QString operation = QString::fromUtf8(op.operation);
        if (op.kind == OperationInfo::Method) {
            registry.RegisterMethodInfo(intf, operation, QString(),
                                        returnNameText(QString::fromUtf8(op.name)), op.flags);
        } else {
            registry.RegisterParamInfo(intf, operation, QString::fromUtf8(op.name), QString(),
                                       paramNamespaceText(op), op.flags);
        }
    }
}

} // namespace contracts
