/*
 * Defines the built-in simple types that member tables point to, and answers questions about a
 * SchemaType: its XML name, and the conversion between ordinals and value names. The built-ins are
 * constant-initialised, so they are ready before dynamic initialisers run. rootElementType copies
 * a complex type's names and namespace into a new description linked back to it.
 */
#include "contracts/logistics/Schema.h"

#include <cstring>

namespace contracts {

namespace {

constexpr SchemaType builtIn(const char *name, ValueKind kind)
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Simple;
    t.name = name;
    t.unitName = "XSBuiltIns";
    t.valueKind = kind;
    return t;
}

} // namespace

namespace xs {
constinit const SchemaType String = builtIn("string", ValueKind::String);
constinit const SchemaType Int = builtIn("int", ValueKind::Int);
constinit const SchemaType Long = builtIn("long", ValueKind::Long);
constinit const SchemaType Short = builtIn("short", ValueKind::Short);
constinit const SchemaType UnsignedByte = builtIn("unsignedByte", ValueKind::UnsignedByte);
constinit const SchemaType Boolean = builtIn("boolean", ValueKind::Boolean);
constinit const SchemaType Double = builtIn("double", ValueKind::Double);
constinit const SchemaType AnyType = builtIn("anyType", ValueKind::AnyType);
constinit const SchemaType Decimal = builtIn("decimal", ValueKind::Decimal);
constinit const SchemaType DateTime = builtIn("dateTime", ValueKind::DateTime);
constinit const SchemaType Document = builtIn("document", ValueKind::Document);
} // namespace xs

QString SchemaType::xml() const
{
    if (xmlName)
        return QString::fromUtf8(xmlName);
    // A name without a dot is used whole; "a.b.Item" gives "Item".
    const char *lastDot = std::strrchr(name, '.');
    return QString::fromUtf8(lastDot ? lastDot + 1 : name);
}

QString SchemaType::valueName(int ordinal) const
{
    if (ordinal < 0 || ordinal >= valueCount)
        return {};
    return QString::fromUtf8(values[ordinal]);
}

int SchemaType::ordinalOf(const QString &valueName) const
{
    for (int i = 0; i < valueCount; ++i) {
        if (QString::fromUtf8(values[i]) == valueName)
            return i;
    }
    // Passing this -1 to valueName gives an empty string, so an unknown name stays unknown.
    return -1;
}

SchemaType rootElementType(const SchemaType &complex,
                           std::unique_ptr<kv::soap::TRemotable> (*create)())
{
    SchemaType t;
    t.kind = kv::soap::TypeKind::Class;
    t.name = complex.name;
    t.unitName = complex.unitName;
    // Only the address is kept, so the complex type must outlive the result.
    t.parent = &complex;
    t.create = create;
    t.ns = complex.ns;
    t.xmlName = complex.xmlName;
    t.rootElement = true;
    return t;
}

} // namespace contracts
