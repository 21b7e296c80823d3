/*
 * Translates both ways between the prefixes of the service contracts and their full URIs, with one
 * constant table behind both directions. Going to a URI, a lookup finds the prefix's row and the
 * path is appended to its base with no separator, so a base that needs a closing slash carries it
 * itself. Going back, a scan over arbitrary text swaps each base it meets for the short form.
 */
#include "contracts/logistics/Namespaces.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace contracts {

namespace {

struct PrefixBase
{
    NsPrefix prefix;
    const char *text;
    const char *base;
};

// The data-contract, arrays, message and default service bases are the platform's standard
// ones; the vendors' hosts are not known to the module and stand here as reserved placeholders.
constexpr PrefixBase kBases[] = {
    {NsPrefix::Dc, "dc:", "http://schemas.datacontract.org/2004/07/"},
    {NsPrefix::Tns, "tns:", "http://tempuri.org/"},
    {NsPrefix::Arr, "arr:", "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
    {NsPrefix::Msg, "msg:", "http://schemas.microsoft.com/Message"},
    {NsPrefix::Ravex, "ravex:", "http://ravex.invalid/sivirafull/Service.asmx"},
    {NsPrefix::Safetrace, "safetrace:", "http://safetrace.invalid/"},
    {NsPrefix::Pamcard, "pamcard:", "http://pamcard.invalid"},
};

const PrefixBase *baseOf(NsPrefix prefix)
{
    for (const PrefixBase &b : kBases) {
        if (b.prefix == prefix)
            return &b;
    }
    // None has no row and ends here; both callers turn the null into an empty string.
    return nullptr;
}

} // namespace

QString namespaceBase(NsPrefix prefix)
{
    const PrefixBase *b = baseOf(prefix);
    return b ? QString::fromUtf8(b->base) : QString();
}

QString prefixText(NsPrefix prefix)
{
    const PrefixBase *b = baseOf(prefix);
    return b ? QString::fromUtf8(b->text) : QString();
}

QString Namespace::uri() const
{
    return namespaceBase(prefix) + QString::fromUtf8(path);
}

bool Namespace::operator==(const Namespace &other) const
{
    // strcmp compares characters, so equal paths stored at different addresses still match;
    // neither path may be null.
    return prefix == other.prefix && std::strcmp(path, other.path) == 0;
}

QString toPrefixForm(const QString &text)
{
    // Longest base first, so that a base that extends another is never cut short.
    QList<const PrefixBase *> bases;
    for (const PrefixBase &b : kBases)
        bases.append(&b);
    std::sort(bases.begin(), bases.end(), [](const PrefixBase *a, const PrefixBase *b) {
        return std::strlen(a->base) > std::strlen(b->base);
    });
    QString result;
    qsizetype at = 0;
    while (at < text.size()) {
        bool replaced = false;
        for (const PrefixBase *b : std::as_const(bases)) {
            const QString base = QString::fromUtf8(b->base);
            // A base matches anywhere in the text, not just at its start. For the Tns base
            // followed by "X", this writes "tns:" and skips 19 characters, then the next pass
            // copies "X", giving "tns:X".
            if (QStringView(text).mid(at).startsWith(base)) {
                result += QString::fromUtf8(b->text);
                at += base.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += text.at(at++);
    }
    return result;
}

} // namespace contracts
