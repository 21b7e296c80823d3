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
// the lines are scaled to the value instead, the last one taking the cents. The result always
// adds up to the value when there is a line.
std::vector<kv::Money> ValoresCopiados(const std::vector<kv::Money> &linhas, kv::Money valor);
