#pragma once

// What the units of the title detail window share.

#include <QString>

namespace DetalheTituloComum {

// The window's texts are written in UTF-8 in the source.
inline QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace DetalheTituloComum
