#pragma once

// What a step that must fail stops with, for checks on the error itself in place of try/catch
// blocks in each test.

#include <QString>

#include <optional>
#include <utility>

namespace kvtest {

// The error of type Erro that `passo` stops with, or none when it goes through; an error of
// another type is let through.
template <class Erro, class Passo>
std::optional<Erro> erroDe(Passo &&passo)
{
    try {
        std::forward<Passo>(passo)();
    } catch (const Erro &e) {
        return e;
    }
    return std::nullopt;
}

// The message of that error, or "<no error>" when `passo` goes through.
template <class Erro, class Passo>
QString mensagemDoErro(Passo &&passo)
{
    try {
        std::forward<Passo>(passo)();
    } catch (const Erro &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace kvtest
