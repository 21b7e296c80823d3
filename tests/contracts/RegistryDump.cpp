/*
 * Walks the interface registry and then the registry of remotable types, adding one line per item
 * whose first field names the kind of record. Detail lines come right after their owner:
 * operations and params under an interface, members and item names under a class. The helpers
 * above the dump only turn a type or an option set into the text of one field. Registrations must
 * be in place before the call, since the dump only reads what the registries hold.
 */
#include "tests/contracts/RegistryDump.h"

#include "contracts/logistics/Schema.h"
#include "platform/soap/Runtime.h"

#include <QStringList>

namespace kvtest {

namespace {

using contracts::SchemaType;
using contracts::toPrefixForm;

QString line(const QStringList &fields)
{
    // An empty field still keeps its tab, so the later columns stay in place: "a", "", "b" gives
    // a, two tabs, b.
    return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString optionsText(quint16 options)
{
    QStringList names;
    // Bit n stands for the option with ordinal n, and sixteen rounds cover the whole quint16. A
    // value of 5 gives the names of ordinals 0 and 2 joined by a bar; 0 gives an empty field.
    for (int ordinal = 0; ordinal < 16; ++ordinal) {
        if (options & (1u << ordinal))
            names.append(QString::fromUtf8(
                kv::soap::invokeOptionName(static_cast<kv::soap::TIntfInvokeOption>(ordinal))));
    }
    return names.join(QLatin1Char('|'));
}

QString baseText(const SchemaType &type)
{
    const SchemaType *parent = type.parentType();
    // The dash marks a type without a parent.
    return parent ? parent->specName() : QStringLiteral("-");
}

// The built-in type a named simple type holds its value as.
QString valueTypeText(const SchemaType &type)
{
    namespace xs = contracts::xs;
    // The first built-in with the same valueKind wins, so the order of this list decides between
    // any that share one.
    for (const SchemaType *builtIn : {&xs::String, &xs::Int, &xs::Long, &xs::Short,
                                      &xs::UnsignedByte, &xs::Boolean, &xs::Double, &xs::AnyType,
                                      &xs::Decimal, &xs::DateTime, &xs::Document}) {
        if (builtIn->valueKind == type.valueKind)
            return builtIn->specName();
    }
    return {};
}

QString infoText(const SchemaType &type)
{
    switch (type.kind) {
    case kv::soap::TypeKind::Array:
        return type.itemType ? type.itemType->specName() : QString();
    case kv::soap::TypeKind::Simple:
        return valueTypeText(type);
    case kv::soap::TypeKind::Enumeration: {
        QStringList values;
        for (int i = 0; i < type.valueCount; ++i)
            values.append(type.valueName(i));
        return values.join(QLatin1Char('|'));
    }
    default:
        return {};
    }
}

QString kindText(const SchemaType &type)
{
    switch (type.kind) {
    case kv::soap::TypeKind::Array:
        return QStringLiteral("array");
    case kv::soap::TypeKind::Enumeration:
        return QStringLiteral("enum");
    // Any kind other than array and enumeration reads "simple", even one for which infoText leaves
    // its field empty.
    default:
        return QStringLiteral("simple");
    }
}

} // namespace

QString dumpRegistries(const QString &unit)
{
    QString out;
    for (const kv::soap::InterfaceEntry &e : kv::soap::InvRegistry().entries()) {
        // Skipping the interface skips its operations and params too; an empty unit lets
        // everything through.
        if (!unit.isEmpty() && QString::fromUtf8(e.intf->unitName) != unit)
            continue;
        out += line({QStringLiteral("interface"), e.name, toPrefixForm(e.namespaceUri),
                     e.wsdlEncoding, toPrefixForm(e.soapActionTemplate), optionsText(e.options)});
        for (const kv::soap::MethodEntry &m : e.methods) {
            out += line({QStringLiteral("operation"), m.name, m.returnName,
                         QString::number(m.flags)});
            for (const kv::soap::ParamEntry &p : m.params) {
                out += line({QStringLiteral("param"), m.name, p.name, p.externalName,
                             toPrefixForm(p.namespaceText), QString::number(p.flags)});
            }
        }
    }
    for (const kv::soap::RemotableEntry &e : kv::soap::RemClassRegistry().entries()) {
        const SchemaType &type = SchemaType::of(*e.type());
        if (!unit.isEmpty() && type.unit() != unit)
            continue;
        if (e.classType) {
            out += line({QStringLiteral("class"), type.unit(), toPrefixForm(e.namespaceUri),
                         e.name, e.externalName, baseText(type)});
            // Positions start at 1 again for each class and count its own members only; the class
            // line names the base.
            int position = 0;
            for (const contracts::Member &m : type.ownMembers()) {
                out += line({QStringLiteral("member"), QString::number(++position),
                             QString::fromUtf8(m.name), m.type->specName(),
                             QString::number(m.flags)});
            }
            for (const auto &[member, text] : e.externalPropNames)
                out += line({QStringLiteral("itemname"), member, text});
        } else {
            out += line({QStringLiteral("info"), type.unit(), kindText(type),
                         toPrefixForm(e.namespaceUri), e.name, e.externalName, infoText(type)});
        }
    }
    return out;
}

} // namespace kvtest
