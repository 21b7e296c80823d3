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

void registerTypes(kv::soap::TRemotableTypeRegistry &registry,
                   std::span<const Registration> steps)
{
    // The original splits long lists into batches of a hundred registrations; the split changes
    // nothing in what the registry ends up holding, so the list is simply walked in order.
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
    m_registerAll();
}

} // namespace contracts
