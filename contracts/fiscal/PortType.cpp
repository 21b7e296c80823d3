/*
 * Turns a port type's constant description into registry calls. The interface comes first, then
 * its action and invoke option, and then, if the port asks for it, the information on its
 * operations. The small text helpers build the bracketed attribute strings that those calls carry,
 * and returnElementName gives the name used both in the method's text and for its return
 * parameter.
 */
#include "contracts/fiscal/PortType.h"

namespace contracts {

namespace {

constexpr int kReturnFlags = flags::Optional | flags::Nillable;

} // namespace

QString returnElementName(const Operation &op)
{
    return QString::fromUtf8(op.name) + QStringLiteral("Result");
}

QString returnNameText(const QString &returnName)
{
    return QStringLiteral("[ReturnName=\"") + returnName + QStringLiteral("\"]");
}

// With the URI urn:x and the item name CTe the result is [Namespace="urn:x", ArrayItemName="CTe"];
// a null item name leaves out the second part.
QString namespaceText(const QString &uri, const char *itemName)
{
    QString text = QStringLiteral("[Namespace=\"") + uri + QLatin1Char('"');
    if (itemName)
        text += QStringLiteral(", ArrayItemName=\"") + QString::fromUtf8(itemName) + QLatin1Char('"');
    return text + QLatin1Char(']');
}

void registerPortType(kv::soap::TInvokableClassRegistry &registry, const PortType &port)
{
    const QString uri = port.ns.uri();
    registry.RegisterInterface(port.info, uri, QStringLiteral("utf-8"), QString(), QString());
    // The suffix is joined on with no separator, so any slash needed must already be in the URI or
    // the suffix.
    registry.RegisterDefaultSOAPAction(port.info, uri + QString::fromUtf8(port.actionSuffix));
    if (port.document)
        registry.RegisterInvokeOptions(port.info, kv::soap::TIntfInvokeOption::ioDocument);
    if (!port.registersOperations)
        return;
    for (const Operation &op : port.operations) {
        const QString opName = QString::fromUtf8(op.name);
        const QString returnName = returnElementName(op);
        registry.RegisterMethodInfo(port.info, opName, QString(), returnNameText(returnName),
                                    kReturnFlags);
        for (const Parameter &p : op.params) {
            if (!p.registered)
                continue;
            // Built-in types get an empty text, so an item name given with one is ignored.
            const QString ns = p.type->isBuiltIn() ? QString()
                                                   : namespaceText(p.type->ns.uri(), p.itemName);
            registry.RegisterParamInfo(port.info, opName, QString::fromUtf8(p.name), QString(), ns,
                                       p.flags);
        }
        registry.RegisterParamInfo(port.info, opName, returnName, QString(),
                                   namespaceText(port.returnNs.uri()), flags::Nillable);
    }
}

} // namespace contracts
