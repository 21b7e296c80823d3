#pragma once

// What a read or an import of a malformed DDA file stops with.

#include "dda/LinhaDDA.h"

#include <QString>

#include <utility>

// The message of the conversion error that `passo` stops with, or "<no error>" when it goes
// through; any other error is let through.
template <class Passo>
QString erroDeConversao(Passo &&passo)
{
    try {
        std::forward<Passo>(passo)();
    } catch (const EConversaoDDA &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}
