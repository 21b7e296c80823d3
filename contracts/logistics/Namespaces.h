#pragma once

#include <QString>

namespace contracts {

// The namespace prefixes the service contracts are written with. Every namespace URI of the
// contracts is one of these bases followed by a path; the bases live in one table
// (Namespaces.cpp) and nowhere else.
enum class NsPrefix : unsigned char {
    None, // the path is the whole URI (the urn: namespaces)
    Dc,   // data contracts
    Tns,  // the default service namespace
    Arr,  // serialization arrays
    Msg,  // message streams
    Ravex,
    Safetrace,
    Pamcard,
};

struct Namespace
{
    NsPrefix prefix = NsPrefix::None;
    const char *path = ""; // what follows the base, e.g. "Dominio.ObjetosDeValor"

    QString uri() const;
    bool operator==(const Namespace &other) const;
};

// The base URI behind a prefix, and the prefix as written ("dc:").
QString namespaceBase(NsPrefix prefix);
QString prefixText(NsPrefix prefix);

// Rewrites every namespace base found in `text` to its prefix form, so that
// "http://schemas.datacontract.org/2004/07/VEZ.WebService" reads "dc:VEZ.WebService".
QString toPrefixForm(const QString &text);

} // namespace contracts
