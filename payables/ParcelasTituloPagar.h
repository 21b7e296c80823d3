#pragma once

#include "platform/core/Money.h"

#include <QString>
#include <vector>

// How the installments of a title are numbered: the source's number (with "/" read as "-")
// split at its first and second "-" into a prefix, the installment and a suffix. Installment i
// (from 1) is prefix + "-" + (first + i - 1), followed by "/" + suffix when there is one.
struct NumeracaoParcela
{
    QString prefixo;
    QString sufixo;
    qint64 primeiro = 1;

    QString numero(int parcela) const;
    static NumeracaoParcela de(const QString &numeroFonte);
};

// The amounts of the allocation lines copied onto an installment of value `valor`: the source
// lines, the last one taking the difference. Where that would leave the last line below zero
// the lines are scaled to the value instead, the largest line taking the cents of the rounding
// (the last of the largest on a tie), so that no line goes below zero. The result always adds
// up to the value when there is a line.
std::vector<kv::Money> ValoresCopiados(const std::vector<kv::Money> &linhas, kv::Money valor);

// What an invoice's titles add up to once `parcelas` installments of a source of value `valor`
// are added as the generation adds them: each the source's value, the last one what is left of
// the invoice when something is. `somaTitulos` is what they add up to now, the source included.
kv::Money SomaTitulosNotaAposParcelas(kv::Money totalNota, kv::Money somaTitulos, kv::Money valor, int parcelas);
