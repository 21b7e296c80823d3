#pragma once

#include "platform/core/Money.h"

#include <QString>

namespace kv::text {

// The words of an amount in Portuguese, as written on receipts and cheques: "um real",
// "dois reais e cinquenta centavos", "um milhão de reais". The amount is rounded to cents first.
// The currency words are settings so that the same spelling serves other currencies.
class Extenso
{
public:
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    QString Texto(kv::Money valor) const;
};

// The words of a whole number ("trezentos e quarenta e cinco mil seiscentos e setenta e oito");
// "zero" for 0. Every qint64 has its words (up to the quintillions).
QString NumeroPorExtenso(qint64 numero);

// The amount in reais with the default currency words.
QString ValorPorExtenso(kv::Money valor);

} // namespace kv::text
