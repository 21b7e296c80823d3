/*
 * Copies a type description whole, then replaces just its unit name and its creation function.
 */
#include "contracts/fiscal/SharedType.h"

namespace contracts {

SchemaType sharedTypeCopy(const SchemaType &source, const char *unit,
                          std::unique_ptr<kv::soap::TRemotable> (*create)())
{
    SchemaType copy = source;
    copy.unitName = unit;
    copy.create = create;
    return copy;
}

} // namespace contracts
