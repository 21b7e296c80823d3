#pragma once

#include "contracts/logistics/RootElement.h"
#include "platform/soap/RemotableRegistry.h"

#include <span>
#include <vector>

namespace contracts {

// One step of a unit's type registration, in the unit's declaration order.
struct Registration
{
    enum Kind : unsigned char {
        Info,         // an array or enumeration (or simple type), by its type description
        Type,         // a complex type alone, followed at once by its item names
        TypeWithRoot, // a complex type, its item names, then its root-element class
        Root,         // a root-element class alone, later than its complex type
    };
    Kind kind = Info;
    const SchemaType *type = nullptr;
    const SchemaType *root = nullptr; // TypeWithRoot only
};

inline Registration info(const SchemaType &type)
{
    return {Registration::Info, &type, nullptr};
}
template <class T>
Registration withRoot()
{
    return {Registration::TypeWithRoot, &T::type, &RootElement<T>::rootType()};
}
template <class T>
Registration typeOnly()
{
    return {Registration::Type, &T::type, nullptr};
}
template <class T>
Registration rootOf()
{
    return {Registration::Root, &RootElement<T>::rootType(), nullptr};
}

// The attribute text that registers the item element name of an array member.
QString arrayItemNameText(const QString &itemName);

// Registers one complex type with its item names, one root-element class, or one array or
// enumeration, with the names the schema gives (internal name: the schema name; external name:
// the XML name where it differs).
void registerComplexType(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &type);
void registerRootElement(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &root);
void registerTypeInfo(kv::soap::TRemotableTypeRegistry &registry, const SchemaType &type);
// Splits a unit's registration steps into batches of exactly `size` registrations of types
// (the last batch the rest); the item names of a complex type ride with it and do not count. A
// complex type and its root-element class may fall into different batches.
std::vector<std::vector<Registration>> splitIntoBatches(std::span<const Registration> steps,
                                                        int size);
// The number of RegisterXSClass and RegisterXSInfo calls a step makes.
int registrationCount(const Registration &step);
// Runs a unit's registration steps in order.
void registerTypes(kv::soap::TRemotableTypeRegistry &registry,
                   std::span<const Registration> steps);

// A contract unit's start-up guard. The first start registers the unit's contracts; any further
// start only counts. Finalization only counts back: nothing is ever unregistered.
class ContractUnit
{
public:
    using RegisterAll = void (*)();

    constexpr ContractUnit(const char *name, RegisterAll registerAll)
        : m_name(name)
        , m_registerAll(registerAll)
    {
    }

    void Initialization();
    void Finalization() { ++m_counter; }

    const char *name() const { return m_name; }
    int startCounter() const { return m_counter; }

private:
    const char *m_name;
    RegisterAll m_registerAll;
    int m_counter = 0;
};

} // namespace contracts
