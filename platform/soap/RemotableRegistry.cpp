/*
 * Maps type descriptions to XML namespaces and names, and back, over one list guarded by a mutex.
 * Both registration calls end in add, and the look-ups scan from the front, so registration order
 * decides which of several matches answers. External member names are stored on an entry, so a
 * type must be registered before they are. The mutex is not recursive: code that already holds it
 * must not call a method that locks it again.
 */
#include "platform/soap/RemotableRegistry.h"

namespace kv::soap {

void TRemotableTypeRegistry::add(const TypeInfo &type, bool isClass,
                                 const QString &namespaceUri, const QString &name,
                                 const QString &externalName, bool isScalar,
                                 MultiRefOption multiRef)
{
    QMutexLocker locker(&m_lock);
    // The fallback name is settled before the duplicate test, so registering a type with an empty
    // name and again under its own name counts as a repeat.
    const QString internalName = name.isEmpty() ? QString::fromUtf8(type.name) : name;
    // One type may have several entries under different internal names. A repeat is dropped whole,
    // even when its namespace or external name differs from the first.
    for (const RemotableEntry &e : std::as_const(m_entries)) {
        if (e.type() == &type && e.name == internalName)
            return;
    }
    RemotableEntry entry;
    (isClass ? entry.classType : entry.info) = &type;
    // Without a namespace, a type declared in unit XSBuiltIns lands under "urn:XSBuiltIns".
    entry.namespaceUri = namespaceUri.isEmpty()
                             ? QStringLiteral("urn:") + QString::fromUtf8(type.unitName)
                             : namespaceUri;
    entry.name = internalName;
    entry.externalName = externalName;
    entry.isScalar = isScalar;
    entry.multiRef = multiRef;
    m_entries.append(entry);
}

void TRemotableTypeRegistry::RegisterXSClass(const TypeInfo &cls, const QString &namespaceUri,
                                             const QString &name, const QString &externalName,
                                             bool isScalar, MultiRefOption multiRef)
{
    add(cls, true, namespaceUri, name, externalName, isScalar, multiRef);
}

void TRemotableTypeRegistry::RegisterXSInfo(const TypeInfo &info, const QString &namespaceUri,
                                            const QString &name, const QString &externalName)
{
    add(info, false, namespaceUri, name, externalName, false, MultiRefOption::ocDefault);
}

void TRemotableTypeRegistry::RegisterExternalPropName(const TypeInfo &info,
                                                      const QString &member,
                                                      const QString &externalText)
{
    QMutexLocker locker(&m_lock);
    for (RemotableEntry &e : m_entries) {
        // Only the first entry of the type takes the pair, the same one firstOf hands to
        // GetExternalPropName. With no entry the call has no effect.
        if (e.type() == &info) {
            e.externalPropNames.append({member, externalText});
            return;
        }
    }
}

// The caller must hold m_lock for as long as it uses the result, which points into m_entries and
// can be invalidated by a later append.
const RemotableEntry *TRemotableTypeRegistry::firstOf(const TypeInfo &type) const
{
    for (const RemotableEntry &e : m_entries) {
        if (e.type() == &type)
            return &e;
    }
    return nullptr;
}

const TypeInfo *TRemotableTypeRegistry::URIToClass(const QString &namespaceUri,
                                                   const QString &name) const
{
    QMutexLocker locker(&m_lock);
    for (const RemotableEntry &e : m_entries) {
        // An entry with an external name answers to that name only, not to its internal one.
        // Entries made by RegisterXSInfo have no classType and are passed over.
        if (e.classType && e.namespaceUri == namespaceUri && e.xmlName() == name)
            return e.classType;
    }
    return nullptr;
}

const TypeInfo *TRemotableTypeRegistry::URIToInfo(const QString &namespaceUri,
                                                  const QString &name) const
{
    QMutexLocker locker(&m_lock);
    for (const RemotableEntry &e : m_entries) {
        if (e.namespaceUri == namespaceUri && e.name == name)
            return e.type();
    }
    return nullptr;
}

std::optional<std::pair<QString, QString>> TRemotableTypeRegistry::ClassToURI(
    const TypeInfo &cls) const
{
    QMutexLocker locker(&m_lock);
    for (const RemotableEntry &e : m_entries) {
        if (e.classType == &cls)
            return std::make_pair(e.namespaceUri, e.xmlName());
    }
    return std::nullopt;
}

QString TRemotableTypeRegistry::GetExternalPropName(const TypeInfo &info,
                                                    const QString &member) const
{
    QMutexLocker locker(&m_lock);
    // A class without a pair of its own answers through its parents (a root-element class
    // finds the item names of its complex type this way); the walk ends at the contract base.
    for (const TypeInfo *t = &info; t; t = t->isClass() ? t->parent : nullptr) {
        // An ancestor without an entry is skipped, not treated as the end of the walk. The nearest
        // class that has the member wins, so a class can override its parent's text.
        if (const RemotableEntry *e = firstOf(*t)) {
            for (const auto &[name, text] : e->externalPropNames) {
                if (name == member)
                    return text;
            }
        }
    }
    return member;
}

QList<RemotableEntry> TRemotableTypeRegistry::entries() const
{
    QMutexLocker locker(&m_lock);
    // The list is copied while the lock is held, so the caller can iterate over it without
    // locking.
    return m_entries;
}

} // namespace kv::soap
