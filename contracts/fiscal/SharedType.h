#pragma once

#include "contracts/logistics/ContractUnit.h"

namespace contracts {

// Builds a unit's own description of a type that another unit declares: same name, namespace,
// XML name, member table (shared, not copied), item type and values, but a type identity of
// its own, so that the registries keep it as a further entry.
SchemaType sharedTypeCopy(const SchemaType &source, const char *unit,
                          std::unique_ptr<kv::soap::TRemotable> (*create)());

// A unit's own class for a complex type of the shared schema (a fiscal unit registers again
// every shared type its port type reaches). Its description is built on first use from the
// declaring unit's: the library's load code starts the units before other files' dynamic
// initialisers have run. `Unit` names the registering unit (`Unit::name`).
template <class Unit, class Shared>
class SharedClass : public ContractObject
{
public:
    static const SchemaType &schema()
    {
        static const SchemaType type
            = sharedTypeCopy(Shared::type, Unit::name, &createObject<SharedClass>);
        return type;
    }

    SharedClass()
        : ContractObject(schema())
    {
    }

protected:
    explicit SharedClass(const SchemaType &derived)
        : ContractObject(derived)
    {
    }
};

// The root-element class of a SharedClass.
template <class T>
class SharedRoot final : public T
{
public:
    static const SchemaType &rootType()
    {
        static const SchemaType type = rootElementType(T::schema(), &createObject<SharedRoot<T>>);
        return type;
    }

    SharedRoot()
        : T(rootType())
    {
    }
};

// A unit's own description of an array type or enumeration of the shared schema.
template <class Unit, const SchemaType &Shared>
const SchemaType &sharedInfo()
{
    static const SchemaType type = sharedTypeCopy(Shared, Unit::name, nullptr);
    return type;
}

// Registration steps for shared classes, as withRoot, typeOnly and rootOf are for a unit's own.
template <class T>
Registration sharedWithRoot()
{
    return {Registration::TypeWithRoot, &T::schema(), &SharedRoot<T>::rootType()};
}
template <class T>
Registration sharedTypeOnly()
{
    return {Registration::Type, &T::schema(), nullptr};
}
template <class T>
Registration sharedRootOf()
{
    return {Registration::Root, &SharedRoot<T>::rootType(), nullptr};
}

} // namespace contracts
