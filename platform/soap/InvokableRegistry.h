#pragma once

#include "platform/soap/Invokable.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

namespace kv::soap {

struct ParamEntry
{
    QString name;
    QString externalName;
    QString namespaceText;
    int flags = 0;
};

struct MethodEntry
{
    QString name; // as first registered
    QString externalName;
    QString returnName; // the attribute text, e.g. [ReturnName="XResult"]
    int flags = 0;
    QList<ParamEntry> params;
};

struct InterfaceEntry
{
    const InterfaceInfo *intf = nullptr;
    QString name;
    QUuid guid;
    QString namespaceUri;
    QString wsdlEncoding;
    QString documentation;
    QString externalName;
    QString soapActionTemplate;
    quint16 options = 0; // bit n = option of ordinal n
    QList<MethodEntry> methods;

    bool hasOption(TIntfInvokeOption option) const
    {
        return options & (1u << static_cast<int>(option));
    }
};

// What the registry answers for an operation or a parameter, registered or not.
struct MethodInfo
{
    QString externalName;
    QString returnName;
    int flags = 0;
};
struct ParamInfo
{
    QString externalName;
    QString namespaceText;
    int flags = 0;
};

// The invokable-interface registry: port types with their namespaces, SOAP actions, options and
// per-operation and per-parameter information. Registration never reports a failure: a repeat
// or information for an unknown port type is simply ignored. Operation and parameter names are
// matched ignoring letter case, everything else exactly.
class TInvokableClassRegistry
{
public:
    void RegisterInterface(const InterfaceInfo &intf, const QString &namespaceUri,
                           const QString &wsdlEncoding, const QString &documentation,
                           const QString &externalName);
    void RegisterDefaultSOAPAction(const InterfaceInfo &intf, const QString &actionTemplate);
    void RegisterInvokeOptions(const InterfaceInfo &intf, TIntfInvokeOption option);
    void RegisterMethodInfo(const InterfaceInfo &intf, const QString &methodName,
                            const QString &externalName, const QString &returnName, int flags);
    void RegisterParamInfo(const InterfaceInfo &intf, const QString &methodName,
                           const QString &paramName, const QString &externalName,
                           const QString &namespaceText, int flags);

    std::optional<InterfaceEntry> entry(const InterfaceInfo &intf) const;
    // The SOAP action of an operation; empty for a port type that has no entry.
    QString GetActionURIOfInfo(const InterfaceInfo &intf, const QString &methodName) const;
    MethodInfo GetMethodInfo(const InterfaceInfo &intf, const QString &methodName) const;
    ParamInfo GetParamInfo(const InterfaceInfo &intf, const QString &methodName,
                           const QString &paramName) const;

    // Every entry, in registration order.
    QList<InterfaceEntry> entries() const;

private:
    InterfaceEntry *find(const InterfaceInfo &intf);
    const InterfaceEntry *find(const InterfaceInfo &intf) const;
    static MethodEntry &methodOf(InterfaceEntry &entry, const QString &methodName);

    mutable QMutex m_lock;
    QList<InterfaceEntry> m_entries;
};

} // namespace kv::soap
