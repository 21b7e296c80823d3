#pragma once

#include "contracts/logistics/Schema.h"
#include "platform/soap/XMLDocument.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <variant>
#include <vector>

namespace contracts {

using ObjectArray = std::vector<std::unique_ptr<kv::soap::TRemotable>>;

// The object behind every contract class: it keeps the values of the members its type's member
// table declares (the base type's members first), with a specified flag for each optional
// member, and owns the objects held by its object members and by its arrays of contract
// objects.
//
// Writing an optional member, with any value, empty included, sets its specified flag for good;
// only specified optional members and all non-optional members are stored (written to XML).
// Writing an object member frees the object it held before. One object has one owner: it moves
// in as a unique_ptr, and placing an object inside itself or its own parts is refused.
//
// Every accessor names the member by its element name and checks that the member exists and is
// of the kind asked for; a wrong name or kind throws std::invalid_argument and changes nothing.
class ContractObject : public kv::soap::TRemotable
{
public:
    ~ContractObject() override;

    const kv::soap::TypeInfo &classType() const override { return m_type; }
    const SchemaType &schemaType() const { return m_type; }

    // Every member in XML order, the base type's first.
    QStringList memberNames() const;
    bool hasMember(QStringView member) const;
    bool isStored(QStringView member) const;
    // The specified flag of an optional member (throws for a member without one).
    bool isSpecified(QStringView member) const;
    // The members that would be written, in XML order.
    QStringList storedMembers() const;

    void setString(QStringView member, const QString &value);
    // int, long, short and unsignedByte members; a value out of the type's range is refused.
    void setInteger(QStringView member, qint64 value);
    void setBoolean(QStringView member, bool value);
    void setDouble(QStringView member, double value);
    void setEnum(QStringView member, int ordinal);
    void setEnum(QStringView member, const QString &valueName);
    void setAny(QStringView member, const QVariant &value);
    // A document member shares the document: the object drops its reference when it goes, and
    // the document lives on while anyone else still holds it.
    void setDocument(QStringView member, kv::soap::XMLDocumentRef document);
    // Contract, decimal and dateTime members; null leaves the member empty (and specified).
    // The object moves in only when it is accepted: on a refusal the caller still owns it.
    void setObject(QStringView member, std::unique_ptr<kv::soap::TRemotable> &&object);
    // Arrays of contract objects: the object takes over the array, items included.
    void setObjects(QStringView member, ObjectArray &&items);
    // Arrays of built-in or enumeration values (enumeration items as their ordinals).
    void setValues(QStringView member, const QVariantList &items);

    QString string(QStringView member) const;
    qint64 integer(QStringView member) const;
    bool boolean(QStringView member) const;
    double real(QStringView member) const;
    int enumOrdinal(QStringView member) const;
    QString enumName(QStringView member) const;
    QVariant any(QStringView member) const;
    kv::soap::XMLDocumentRef document(QStringView member) const;
    kv::soap::TRemotable *object(QStringView member) const;
    const ObjectArray &objects(QStringView member) const;
    QVariantList values(QStringView member) const;

    template <class T>
    T *objectAs(QStringView member) const
    {
        return dynamic_cast<T *>(object(member));
    }

    // True when `target` is this object or one of the objects it owns, at any depth.
    bool owns(const kv::soap::TRemotable *target) const;

protected:
    explicit ContractObject(const SchemaType &type);

private:
    enum class Holding { Value, Object, Objects, Values };
    using Value = std::variant<std::monostate, QString, qint64, bool, double, QVariant,
                               std::unique_ptr<kv::soap::TRemotable>, ObjectArray, QVariantList,
                               kv::soap::XMLDocumentRef>;
    struct Slot
    {
        const Member *member = nullptr;
        const SchemaType *level = nullptr; // the type whose table declares the member
        Holding holding = Holding::Value;
        bool specified = false;
        Value value;
    };

    Slot &slot(QStringView member, Holding holding, ValueKind kind = ValueKind::None);
    const Slot &slot(QStringView member, Holding holding, ValueKind kind = ValueKind::None) const;
    const Slot *find(QStringView member) const;
    void written(Slot &s);
    void freeLevel(const SchemaType *level) noexcept;

    const SchemaType &m_type;
    std::vector<Slot> m_slots;
};

} // namespace contracts
