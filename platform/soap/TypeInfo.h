#pragma once

#include <memory>

namespace kv::soap {

class TRemotable;

enum class TypeKind : unsigned char { Class, Array, Enumeration, Simple };

// The run-time identity of a type, as the registries know it: a class (something that can be
// created), or the description of an array, enumeration or simple type. Entries are told apart
// by the address of their TypeInfo, never by name, so two units may register look-alike types
// of their own. Kept a plain aggregate so that layers above can build their tables as
// constant-initialised data, with no start-up order to worry about.
struct TypeInfo
{
    TypeKind kind = TypeKind::Simple;
    const char *name = "";     // the type's own name (UTF-8)
    const char *unitName = ""; // the unit that declares the type
    // For a class: its parent class, or null when it derives straight from TRemotable.
    const TypeInfo *parent = nullptr;
    // For a class: creates an empty object of exactly this class (the virtual constructor).
    std::unique_ptr<TRemotable> (*create)() = nullptr;

    bool isClass() const { return kind == TypeKind::Class; }
    // True when this class is `ancestor` or derives from it.
    bool inheritsFrom(const TypeInfo *ancestor) const
    {
        for (const TypeInfo *t = this; t; t = t->parent) {
            if (t == ancestor)
                return true;
        }
        return false;
    }
};

} // namespace kv::soap
