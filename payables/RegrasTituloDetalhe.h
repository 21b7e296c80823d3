#pragma once

// The value and text rules of the title detail window that need no window and no database: the
// rounding of modality values, the typed title number made safe for the banks' files, the net
// value a title would be paid with today, and the origin choices in the order they are shown.

#include "platform/core/Money.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <vector>

namespace RegrasTituloDetalhe {

// Rounds to the given number of decimals, ties to the even digit.
kv::Money ArredondaValor(int decimais, kv::Money valor);

// Signs the banks' files do not take become a full stop and accented vowels lose their accent;
// every other character (the cedilla and the ñ among them) stays.
QString NormalizaNumeroTitulo(const QString &numero);

// The columns the net value is computed from; an unset date is invalid.
struct ValoresTitulo
{
    bool liquidado = false; // DATA_BAIXA set
    kv::Money valor;
    kv::Money abatimento;
    QDate vencimentoOriginal;
    kv::Money multa;
    kv::Money moraDiaria;
    kv::Money valorJuros;
    QDate dataDesconto;
    kv::Money desconto;
    QString tipoDesconto; // "%" or "$"
    kv::Money descontoDiario;
    kv::Money taxaBoleto;
};

// What the title is worth when paid on `hoje`: value less abatement, plus fine and daily
// interest once overdue, plus a fixed interest value, less the discounts still due, plus the
// boleto fee. A title due on a weekend and paid on the Monday after is not overdue.
kv::Money ValorLiquidoCalculado(const ValoresTitulo &t, const QDate &hoje);

// The configuration's document masks are written as the old edit masks ("99.999.999/9999-99;0;_":
// mask, whether literals are stored, blank character); the input mask of the same shape
// ("00.000.000/0000-00;_"). Required and optional digits swap their letters between the two.
QString MascaraEntrada(const QString &mascara);

struct ItemOrigem
{
    QChar codigo;
    QString legenda;
};

// The origin choices: M, T, A, D, P, C, O, L with the academic one, without it the seven others.
std::vector<ItemOrigem> ItensOrigem(bool academico);

} // namespace RegrasTituloDetalhe
