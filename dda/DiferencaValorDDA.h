#pragma once

#include "platform/core/Money.h"

#include <QString>

#include <optional>

// What a flagged DDA document records when its value differs from its title's open value: a
// discount when the title owes more than the document, an addition when it owes less.
struct DiferencaValorDDA
{
    enum class Tipo { Desconto, Acrescimo };
    Tipo tipo;
    kv::Money valor; // always positive
    // The amount as the occurrence stores it: exact, decimal comma, no grouping ("10", "0,05").
    QString complemento() const;
};

// Nothing when the two values are equal.
std::optional<DiferencaValorDDA> DiferencaValor(kv::Money valorAberto, kv::Money valorDocumento);
