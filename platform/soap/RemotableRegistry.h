#pragma once

#include "platform/soap/TypeInfo.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <optional>
#include <utility>

namespace kv::soap {

enum class MultiRefOption { ocDefault, ocMultiRef, ocNoMultiRef };

struct RemotableEntry
{
    const TypeInfo *classType = nullptr; // set for a class registration
    const TypeInfo *info = nullptr;      // set for an array, enumeration or simple type
    QString namespaceUri;
    QString name;         // internal name
    QString externalName; // XML name where it differs from the internal name, else empty
    bool isScalar = false;
    MultiRefOption multiRef = MultiRefOption::ocDefault;
    QList<std::pair<QString, QString>> externalPropNames; // (member, attribute text)

    const TypeInfo *type() const { return classType ? classType : info; }
    // The XML name this entry answers to.
    QString xmlName() const { return externalName.isEmpty() ? name : externalName; }
};

// The remotable-type registry: classes and type descriptions under a namespace and a name, in
// registration order. A repeat registration (same type, same internal name) is ignored; the
// earliest entry answers every look-up by name.
class TRemotableTypeRegistry
{
public:
    void RegisterXSClass(const TypeInfo &cls, const QString &namespaceUri, const QString &name,
                         const QString &externalName, bool isScalar = false,
                         MultiRefOption multiRef = MultiRefOption::ocDefault);
    void RegisterXSInfo(const TypeInfo &info, const QString &namespaceUri, const QString &name,
                        const QString &externalName);
    void RegisterExternalPropName(const TypeInfo &info, const QString &member,
                                  const QString &externalText);

    const TypeInfo *URIToClass(const QString &namespaceUri, const QString &name) const;
    const TypeInfo *URIToInfo(const QString &namespaceUri, const QString &name) const;
    // Namespace and XML name of the first entry of `cls`.
    std::optional<std::pair<QString, QString>> ClassToURI(const TypeInfo &cls) const;
    QString GetExternalPropName(const TypeInfo &info, const QString &member) const;

    // Every entry, in registration order.
    QList<RemotableEntry> entries() const;

private:
    void add(const TypeInfo &type, bool isClass, const QString &namespaceUri,
             const QString &name, const QString &externalName, bool isScalar,
             MultiRefOption multiRef);
    const RemotableEntry *firstOf(const TypeInfo &type) const;

    mutable QMutex m_lock;
    QList<RemotableEntry> m_entries;
};

} // namespace kv::soap
