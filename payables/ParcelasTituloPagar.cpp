/*
 * Works out numbers and values for the instalments of a payable title, in memory only: numbering
 * that continues from a source number, copied lines fitted to a new value, and the invoice's title
 * total after new instalments.
 */
#include "payables/ParcelasTituloPagar.h"

using kv::Money;

QString NumeracaoParcela::numero(int parcela) const
{
    QString n = prefixo + QLatin1Char('-') + QString::number(primeiro + parcela - 1);
    if (!sufixo.isNull())
        n += QLatin1Char('/') + sufixo;
    return n;
}

// "123-2/5" gives prefix "123", suffix "5" and first instalment 3, so numero(1) is "123-3/5". An
// empty instalment counts as 1; one that is not a whole number restarts at 1.
NumeracaoParcela NumeracaoParcela::de(const QString &numeroFonte)
{
    const QString numero = QString(numeroFonte).replace(QLatin1Char('/'), QLatin1Char('-'));
    NumeracaoParcela r;
    QString parcela;
    const qsizetype primeiro = numero.indexOf(QLatin1Char('-'));
    if (primeiro < 0) {
        parcela = numero;
    } else {
        r.prefixo = numero.left(primeiro);
        const qsizetype segundo = numero.indexOf(QLatin1Char('-'), primeiro + 1);
        if (segundo < 0) {
            parcela = numero.mid(primeiro + 1);
        } else {
            parcela = numero.mid(primeiro + 1, segundo - primeiro - 1);
            r.sufixo = numero.mid(segundo + 1);
            // Empty but not null, so numero still writes the final slash.
            if (r.sufixo.isNull())
                r.sufixo = QLatin1String("");
        }
    }
    parcela = parcela.trimmed();
    if (parcela.isEmpty())
        parcela = QStringLiteral("1");
    bool inteiro = false;
    const qint64 atual = parcela.toLongLong(&inteiro);
    r.primeiro = inteiro ? atual + 1 : 1;
    return r;
}

std::vector<Money> ValoresCopiados(const std::vector<Money> &linhas, Money valor)
{
    std::vector<Money> r = linhas;
    if (r.empty())
        return r;
    Money soma;
    for (Money m : linhas)
        soma += m;
    r.back() += valor - soma;
    // A zero sum also stops here, as the shares below divide by it.
    if (!r.back().isNegative() || soma.isZero())
        return r;
    // The last line cannot take the whole difference: every line keeps its share of the value,
    // and the cents the rounding leaves go to the largest line, which they cannot take below
    // zero (the last line may be zero itself).
    Money resto = valor;
    std::size_t maior = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i] = Money::mulDiv(linhas[i], valor, soma).roundToCents();
        resto -= r[i];
        if (linhas[i] >= linhas[maior])
            maior = i;
    }
    r[maior] += resto;
    return r;
}

// The last instalment closes the invoice if anything remains: total 100, three of 33.33 from zero
// gives 100, not 99.99. With a total of 60 it gives 99.99.
Money SomaTitulosNotaAposParcelas(Money totalNota, Money somaTitulos, Money valor, int parcelas)
{
    if (parcelas < 1)
        return somaTitulos;
    Money antesDaUltima = somaTitulos;
    for (int i = 1; i < parcelas; ++i)
        antesDaUltima += valor;
    const Money resto = totalNota - antesDaUltima;
    return resto > Money() ? totalNota : antesDaUltima + valor;
}
