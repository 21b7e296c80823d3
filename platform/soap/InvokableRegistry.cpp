/*
 * Keeps the names, namespace, options and method details of registered SOAP interfaces, and works
 * out SOAP action strings from them. RegisterInterface has to come first: the other Register
 * methods do nothing for an interface without an entry, and the getters answer with defaults or an
 * empty result. Interfaces are matched by the address of their InterfaceInfo, methods and
 * parameters by name without regard to case. The Register methods and the getters take m_lock, and
 * results leave as copies, so they stay valid after later registrations.
 */
#include "platform/soap/InvokableRegistry.h"

namespace kv::soap {

namespace {

constexpr int kLastOptionOrdinal = 15; // the option set holds ordinals 0..15

// Unlike methodOf, adds nothing when the name is unknown, so the const getters can use it.
const MethodEntry *findMethod(const InterfaceEntry &entry, const QString &name)
{
    for (const MethodEntry &m : entry.methods) {
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

void addOption(InterfaceEntry &entry, TIntfInvokeOption option)
{
    // Each option is one bit at its ordinal: ioHasDefaultSOAPAction (3) sets 8 and ioHasNamespace
    // (5) sets 32, so both together give 40. An ordinal past 15 is ignored.
    const int ordinal = static_cast<int>(option);
    if (ordinal >= 0 && ordinal <= kLastOptionOrdinal)
        entry.options |= static_cast<quint16>(1u << ordinal);
}

} // namespace

const char *invokeOptionName(TIntfInvokeOption option)
{
    // Indexed by ordinal, so the order must match TIntfInvokeOption; a value beyond the table
    // gives an empty string.
    static const char *const names[] = {"ioDefault", "ioDocument", "ioLiteral",
                                        "ioHasDefaultSOAPAction", "ioHasReturnParamNames",
                                        "ioHasNamespace", "ioIsAppServerSOAP", "ioHasUDDIInfo",
                                        "ioHasAllSOAPActions", "ioSOAP12"};
    const int ordinal = static_cast<int>(option);
    if (ordinal < 0 || ordinal >= static_cast<int>(std::size(names)))
        return "";
    return names[ordinal];
}

// Takes no lock, so callers must hold m_lock. The pointer goes into m_entries and may dangle once
// another entry is appended. Because addresses are compared, two InterfaceInfo objects with equal
// contents count as different interfaces.
InterfaceEntry *TInvokableClassRegistry::find(const InterfaceInfo &intf)
{
    for (InterfaceEntry &e : m_entries) {
        if (e.intf == &intf)
            return &e;
    }
    return nullptr;
}

const InterfaceEntry *TInvokableClassRegistry::find(const InterfaceInfo &intf) const
{
    for (const InterfaceEntry &e : m_entries) {
        if (e.intf == &intf)
            return &e;
    }
    return nullptr;
}

MethodEntry &TInvokableClassRegistry::methodOf(InterfaceEntry &entry, const QString &methodName)
{
    for (MethodEntry &m : entry.methods) {
        if (m.name.compare(methodName, Qt::CaseInsensitive) == 0)
            return m;
    }
    MethodEntry added;
    added.name = methodName;
    entry.methods.append(added);
    return entry.methods.last();
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceInfo &intf,
                                                const QString &namespaceUri,
                                                const QString &wsdlEncoding,
                                                const QString &documentation,
                                                const QString &externalName)
{
    QMutexLocker locker(&m_lock);
    // The first registration wins: a repeat changes nothing, even with other arguments, so details
    // already added to the entry survive.
    if (find(intf))
        return;
    InterfaceEntry entry;
    entry.intf = &intf;
    entry.name = QString::fromUtf8(intf.name);
    entry.guid = intf.guid;
    // Without a namespace one is built from the unit and interface names: unit Vendas and
    // interface IPedidos give urn:Vendas-IPedidos. ioHasNamespace is set here only when the caller
    // supplied one.
    if (namespaceUri.isEmpty()) {
        entry.namespaceUri = QStringLiteral("urn:") + QString::fromUtf8(intf.unitName)
                             + QLatin1Char('-') + entry.name;
    } else {
        entry.namespaceUri = namespaceUri;
        addOption(entry, TIntfInvokeOption::ioHasNamespace);
    }
    entry.wsdlEncoding = wsdlEncoding;
    entry.documentation = documentation;
    entry.externalName = externalName;
    m_entries.append(entry);
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceInfo &intf,
                                                        const QString &actionTemplate)
{
    QMutexLocker locker(&m_lock);
    if (InterfaceEntry *entry = find(intf)) {
        entry->soapActionTemplate = actionTemplate;
        addOption(*entry, TIntfInvokeOption::ioHasDefaultSOAPAction);
    }
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceInfo &intf,
                                                    TIntfInvokeOption option)
{
    QMutexLocker locker(&m_lock);
    if (InterfaceEntry *entry = find(intf))
        addOption(*entry, option);
}

void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceInfo &intf,
                                                 const QString &methodName,
                                                 const QString &externalName,
                                                 const QString &returnName, int flags)
{
    QMutexLocker locker(&m_lock);
    InterfaceEntry *entry = find(intf);
    if (!entry)
        return;
    // Creates the method if RegisterParamInfo has not done so already; the two may come in either
    // order, and parameters stay when these fields are overwritten.
    MethodEntry &method = methodOf(*entry, methodName);
    method.externalName = externalName;
    method.returnName = returnName;
    method.flags = flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceInfo &intf,
                                                const QString &methodName,
                                                const QString &paramName,
                                                const QString &externalName,
                                                const QString &namespaceText, int flags)
{
    QMutexLocker locker(&m_lock);
    InterfaceEntry *entry = find(intf);
    if (!entry)
        return;
    MethodEntry &method = methodOf(*entry, methodName);
    for (ParamEntry &p : method.params) {
        if (p.name.compare(paramName, Qt::CaseInsensitive) == 0) {
            p.externalName = externalName;
            p.namespaceText = namespaceText;
            // A repeat replaces the names but adds its flags to the earlier ones: 1 and then 4
            // leaves 5, where RegisterMethodInfo would leave 4.
            p.flags |= flags;
            return;
        }
    }
    method.params.append(ParamEntry{paramName, externalName, namespaceText, flags});
}

std::optional<InterfaceEntry> TInvokableClassRegistry::entry(const InterfaceInfo &intf) const
{
    QMutexLocker locker(&m_lock);
    if (const InterfaceEntry *e = find(intf))
        return *e;
    return std::nullopt;
}

QString TInvokableClassRegistry::GetActionURIOfInfo(const InterfaceInfo &intf,
                                                    const QString &methodName) const
{
    QMutexLocker locker(&m_lock);
    const InterfaceEntry *e = find(intf);
    if (!e)
        return {};
    // The default is the namespace, a # and the method name as passed, for example
    // urn:Vendas-IPedidos#Grava; the method need not be registered.
    if (!e->hasOption(TIntfInvokeOption::ioHasDefaultSOAPAction))
        return e->namespaceUri + QLatin1Char('#') + methodName;
    QString action = e->soapActionTemplate;
    const QString placeholder = QStringLiteral("%operationName%");
    const qsizetype at = action.indexOf(placeholder);
    // Only the first placeholder is filled in; a template without one is returned unchanged and so
    // gives the same action for each method.
    if (at >= 0)
        action.replace(at, placeholder.size(), methodName);
    return action;
}

MethodInfo TInvokableClassRegistry::GetMethodInfo(const InterfaceInfo &intf,
                                                  const QString &methodName) const
{
    QMutexLocker locker(&m_lock);
    // Starts from the caller's own spelling, which stays the external name if the method is
    // unknown or was registered without one.
    MethodInfo info{methodName, {}, 0};
    const InterfaceEntry *e = find(intf);
    const MethodEntry *method = e ? findMethod(*e, methodName) : nullptr;
    if (method) {
        if (!method->externalName.isEmpty())
            info.externalName = method->externalName;
        info.returnName = method->returnName;
        info.flags = method->flags;
    }
    return info;
}

ParamInfo TInvokableClassRegistry::GetParamInfo(const InterfaceInfo &intf,
                                                const QString &methodName,
                                                const QString &paramName) const
{
    QMutexLocker locker(&m_lock);
    ParamInfo info{paramName, {}, 0};
    const InterfaceEntry *e = find(intf);
    const MethodEntry *method = e ? findMethod(*e, methodName) : nullptr;
    if (!method)
        return info;
    for (const ParamEntry &p : method->params) {
        if (p.name.compare(paramName, Qt::CaseInsensitive) == 0) {
            if (!p.externalName.isEmpty())
                info.externalName = p.externalName;
            info.namespaceText = p.namespaceText;
            info.flags = p.flags;
            // RegisterParamInfo keeps one entry per name, so the first match is the only one.
            break;
        }
    }
    return info;
}

QList<InterfaceEntry> TInvokableClassRegistry::entries() const
{
    QMutexLocker locker(&m_lock);
    return m_entries;
}

} // namespace kv::soap
