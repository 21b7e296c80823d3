#pragma once

#include "contracts/logistics/ContractObject.h"

namespace contracts {

// The root-element class of a complex type T: T itself standing as a top-level element of its
// own name. It adds nothing to T and is registered after it, under the same namespace and XML
// name, so look-ups by name still answer T.
template <class T>
class RootElement final : public T
{
public:
    // Built on first use from T's own (constant-initialised) description: the library's load
    // code may start the units before the dynamic initialisers of other files have run.
    static const SchemaType &rootType()
    {
        static const SchemaType type = rootElementType(T::type, &createObject<RootElement<T>>);
        return type;
    }

    RootElement()
        : T(rootType())
    {
    }
};

} // namespace contracts

// Declares the contract class of one complex type: the class is the type's identity for the
// registries and the thing tests and callers create; its member table is data in the .cpp
// (contracts::complexType).
#define KV_CONTRACT_CLASS(Cls)                                                                   \
    class Cls : public ::contracts::ContractObject                                               \
    {                                                                                            \
    public:                                                                                      \
        static const ::contracts::SchemaType type;                                               \
        Cls()                                                                                    \
            : ContractObject(type)                                                               \
        {                                                                                        \
        }                                                                                        \
                                                                                                 \
    protected:                                                                                   \
        explicit Cls(const ::contracts::SchemaType &derived)                                     \
            : ContractObject(derived)                                                            \
        {                                                                                        \
        }                                                                                        \
    };

// A complex type that extends another: its class derives from the base type's class.
#define KV_CONTRACT_DERIVED_CLASS(Cls, Base)                                                     \
    class Cls : public Base                                                                      \
    {                                                                                            \
    public:                                                                                      \
        static const ::contracts::SchemaType type;                                               \
        Cls()                                                                                    \
            : Base(type)                                                                         \
        {                                                                                        \
        }                                                                                        \
                                                                                                 \
    protected:                                                                                   \
        explicit Cls(const ::contracts::SchemaType &derived)                                     \
            : Base(derived)                                                                      \
        {                                                                                        \
        }                                                                                        \
    };
