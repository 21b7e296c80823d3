#pragma once

#include "contracts/logistics/Namespaces.h"
#include "platform/soap/Remotable.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <span>

namespace contracts {

// Facets of a member, a result or a parameter, as one bit set.
namespace flags {
constexpr int Optional = 1;    // minOccurs 0: has a specified flag, written only when set
constexpr int Unbounded = 2;   // maxOccurs unbounded: items written inline
constexpr int Nillable = 4;    // may carry xsi:nil
constexpr int Unqualified = 8; // element name without namespace
constexpr int Ref = 128;       // the member is a referenced top-level element
// Short forms for the member tables.
constexpr int Opt = Optional;
constexpr int Nil = Nillable;
constexpr int OptNil = Optional | Nillable;
} // namespace flags

// How a built-in XML type is held in memory.
enum class ValueKind : unsigned char {
    None, // not a built-in
    String,
    Int,
    Long,
    Short,
    UnsignedByte,
    Boolean,
    Double,
    AnyType,
    Decimal,  // object member: a TXSDecimal holder
    DateTime, // object member: a TXSDateTime holder
    Document, // a reference to an XML document
};

struct SchemaType;

// One row of a member table: the element name, its type, its flags and, for an array member,
// the element name of each item.
struct Member
{
    const char *name = "";
    const SchemaType *type = nullptr;
    int flags = 0;
    const char *itemName = nullptr;

    bool isOptional() const { return flags & flags::Optional; }
};

// A type of a contract schema: a complex type (a class, with its member table), a root-element
// class, an array type, an enumeration or a built-in XML type. All of them are plain data built
// at compile time; the registries see them through their TypeInfo base, by address.
struct SchemaType : kv::soap::TypeInfo
{
    Namespace ns;
    const char *xmlName = nullptr; // null: the schema name after its last dot
    ValueKind valueKind = ValueKind::None;
    // complex type
    const Member *members = nullptr;
    int memberCount = 0;
    bool rootElement = false;
    // array
    const SchemaType *itemType = nullptr;
    // enumeration
    const char *const *values = nullptr;
    int valueCount = 0;
    // A type of another part of the schema that is referred to here before its transcription
    // has landed: it has its kind, name and namespace but is never registered.
    bool pending = false;

    QString specName() const { return QString::fromUtf8(name); }
    QString xml() const;
    QString unit() const { return QString::fromUtf8(unitName); }
    std::span<const Member> ownMembers() const
    {
        return {members, static_cast<std::size_t>(memberCount)};
    }
    const SchemaType *parentType() const { return static_cast<const SchemaType *>(parent); }
    bool isBuiltIn() const
    {
        return kind == kv::soap::TypeKind::Simple && ns.prefix == NsPrefix::None && !ns.path[0];
    }
    // Held as an owned object: a contract type or a decimal or dateTime holder.
    bool isObjectType() const
    {
        return kind == kv::soap::TypeKind::Class || valueKind == ValueKind::Decimal
               || valueKind == ValueKind::DateTime;
    }
    QString valueName(int ordinal) const;
    int ordinalOf(const QString &valueName) const; // -1 when not a value of the list

    // Every TypeInfo that the contract units register is a SchemaType.
    static const SchemaType &of(const kv::soap::TypeInfo &info)
    {
        return static_cast<const SchemaType &>(info);
    }
};

template <class C>
std::unique_ptr<kv::soap::TRemotable> createObject()
{
    return std::make_unique<C>();
}

// Builders for the schema tables.

template <class C, std::size_t N>
constexpr SchemaType complexType(const char *specName, const char *unit, Namespace ns,
                                 const Member (&members)[N], const SchemaType *base = nullptr)
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Class;
    t.name = specName;
    t.unitName = unit;
    t.parent = base;
    t.create = &createObject<C>;
    t.ns = ns;
    t.members = members;
    t.memberCount = static_cast<int>(N);
    return t;
}

// A complex type without members of its own.
template <class C>
constexpr SchemaType emptyComplexType(const char *specName, const char *unit, Namespace ns,
                                      const SchemaType *base = nullptr)
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Class;
    t.name = specName;
    t.unitName = unit;
    t.parent = base;
    t.create = &createObject<C>;
    t.ns = ns;
    return t;
}

constexpr SchemaType arrayType(const char *specName, const char *unit, Namespace ns,
                               const SchemaType &item)
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Array;
    t.name = specName;
    t.unitName = unit;
    t.ns = ns;
    t.itemType = &item;
    return t;
}

template <std::size_t N>
constexpr SchemaType enumeration(const char *specName, const char *unit, Namespace ns,
                                 const char *const (&values)[N])
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Enumeration;
    t.name = specName;
    t.unitName = unit;
    t.ns = ns;
    t.values = values;
    t.valueCount = static_cast<int>(N);
    return t;
}

constexpr SchemaType pendingType(kv::soap::TypeKind kind, const char *specName,
                                 const char *unit, Namespace ns,
                                 const SchemaType *item = nullptr)
{
    SchemaType t;
    t.kind = kind;
    t.name = specName;
    t.unitName = unit;
    t.ns = ns;
    t.itemType = item;
    t.pending = true;
    return t;
}

template <class C>
constexpr SchemaType pendingComplexType(const char *specName, const char *unit, Namespace ns)
{
    SchemaType t = emptyComplexType<C>(specName, unit, ns);
    t.pending = true;
    return t;
}

// The root-element class of a complex type: same namespace and XML name, no members of its own.
SchemaType rootElementType(const SchemaType &complex, std::unique_ptr<kv::soap::TRemotable> (*create)());

// Built-in XML types, named as the schema writes them.
namespace xs {
extern const SchemaType String;
extern const SchemaType Int;
extern const SchemaType Long;
extern const SchemaType Short;
extern const SchemaType UnsignedByte;
extern const SchemaType Boolean;
extern const SchemaType Double;
extern const SchemaType AnyType;
extern const SchemaType Decimal;
extern const SchemaType DateTime;
extern const SchemaType Document;
} // namespace xs

} // namespace contracts
