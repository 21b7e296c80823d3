/*
 * Turns a unit's list of registration steps into calls on the SOAP type registry.
 * ContractUnit::Initialization guards the unit's own registration function, registerTypes runs
 * steps in their given order, and splitIntoBatches cuts a list into groups by the number of
 * registry calls counted by registrationCount.
 */
#include "contracts/logistics/ContractUnit.h"

namespace contracts {

namespace {

QString externalNameOf(const SchemaType &type)
{
    const QString xml = type.xml();
    return xml == type.specName() ? QString() : xml;
}

} // namespace

QString arrayItemNameText(const QString &itemName)
{
    return QStringLiteral("[ArrayItemName=\"") + itemName + QStringLiteral("\"]");
}

void registerComplexType(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &type)
{
    registry.RegisterXSClass(type, type.ns.uri(), type.specName(), externalNameOf(type));
    // Only the type's own members are walked; inherited ones belong to the base type's
    // registration. For an item name int the text is [ArrayItemName="int"].
    for (const Member &m : type.ownMembers()) {
        if (m.type->kind == kv::soap::TypeKind::Array && m.itemName) {
            registry.RegisterExternalPropName(type, QString::fromUtf8(m.name),
                                              arrayItemNameText(QString::fromUtf8(m.itemName)));
        }
    }
}

void registerRootElement(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &root)
{
    registry.RegisterXSClass(root, root.ns.uri(), root.specName(), externalNameOf(root));
}

void registerTypeInfo(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &type)
{
    registry.RegisterXSInfo(type, type.ns.uri(), type.specName(), externalNameOf(type));
}

int registrationCount(const Registration &step)
{
    return step.kind == Registration::TypeWithRoot ? 2 : 1;
}

std::vector<std::vector<Registration>> splitIntoBatches(std::span<const Registration> steps,
                                                        int size)
{
    std::vector<std::vector<Registration>> batches;
    // Starting at size makes the first step open a batch.
    int inBatch = size;
    auto add = [&](const Registration &step) {
        if (inBatch == size) {
            batches.emplace_back();
            inBatch = 0;
        }
        batches.back().push_back(step);
        inBatch += registrationCount(step);
    };
    for (const Registration &step : steps) {
        // With a size of 3 and the steps Info, Type, TypeWithRoot, two places are taken when the
        // last step comes. Its type fills the third and its root starts batch two. The root goes
        // into the type field, where registerTypes looks for it.
        if (step.kind == Registration::TypeWithRoot && inBatch == size - 1) {
            // The type closes this batch and its root element opens the next.
            add({Registration::Type, step.type, nullptr});
            add({Registration::Root, step.root, nullptr});
        } else {
            add(step);
        }
    }
    return batches;
}

void registerTypes(kv::soap::TRemotableTypeRegistry &registry,
                   std::span<const Registration> steps)
{
    for (const Registration &step : steps) {
        switch (step.kind) {
        case Registration::Info:
            registerTypeInfo(registry, *step.type);
            break;
        case Registration::Type:
            registerComplexType(registry, *step.type);
            break;
        case Registration::TypeWithRoot:
            registerComplexType(registry, *step.type);
            registerRootElement(registry, *step.root);
            break;
        case Registration::Root:
            registerRootElement(registry, *step.type);
            break;
        }
    }
}

void ContractUnit::Initialization()
{
    // A unit may be reached more than once (every unit that uses it starts it); only the
    // first start registers.
    if (m_counter-- != 0)
        return;
    // The counter has already gone from 0 to -1 here, so a start that comes back to this unit
    // during registration returns at once.
    m_registerAll();
}

} // namespace contracts
