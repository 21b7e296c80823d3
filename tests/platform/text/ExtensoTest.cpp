/*
 * Checks amounts and whole numbers written out in Portuguese words. A table covers the default
 * currency through the free function, and the later tests cover rounding to cents, replaced
 * currency words and plain integers up to the ends of the 64-bit range. The expected texts pin the
 * joining words as much as the numbers.
 */
#include "platform/text/Extenso.h"

#include "platform/ui/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using kv::Money;
using kv::text::Extenso;
using kv::text::NumeroPorExtenso;
using kv::text::ValorPorExtenso;

namespace {

struct Caso
{
    const char *valor;
    const char *texto;
};

class ValorEmPalavras : public ::testing::TestWithParam<Caso>
{
};

TEST_P(ValorEmPalavras, EscritoComoNoRecibo)
{
    EXPECT_EQ(ValorPorExtenso(Money::fromString(QString::fromUtf8(GetParam().valor))),
              QString::fromUtf8(GetParam().texto));
}

// Two joining rules show in these rows. The last non-zero group takes "e" when it is below 100 or
// an exact hundred: 1.100 is "mil e cem", but 1.101 is "mil cento e um". "de" comes before the
// currency when nothing follows the millions or billions: 1.000.000 has it, 1.000.001 does not.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ValorEmPalavras,
    ::testing::Values(
        Caso{"0,01", "um centavo"},
        Caso{"1,00", "um real"},
        Caso{"2,50", "dois reais e cinquenta centavos"},
        Caso{"1.000,00", "mil reais"},
        Caso{"1.000.000,00", "um milhão de reais"},
        Caso{"2.345.678,90",
             "dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais e "
             "noventa centavos"},
        Caso{"100,00", "cem reais"},
        Caso{"101,00", "cento e um reais"},
        Caso{"1,01", "um real e um centavo"},
        Caso{"0,99", "noventa e nove centavos"},
        Caso{"15,00", "quinze reais"},
        Caso{"1.100,00", "mil e cem reais"},
        Caso{"1.101,00", "mil cento e um reais"},
        Caso{"2.000,05", "dois mil reais e cinco centavos"},
        Caso{"21.013,00", "vinte e um mil e treze reais"},
        Caso{"3.000.000,00", "três milhões de reais"},
        Caso{"1.500.000,00", "um milhão e quinhentos mil reais"},
        Caso{"1.000.001,00", "um milhão e um reais"},
        Caso{"1.000.000.000,00", "um bilhão de reais"},
        Caso{"999.999,99",
             "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove "
             "centavos"},
        Caso{"0,00", "zero reais"},
        Caso{"-2,00", "menos dois reais"}));

TEST(Extenso, ArredondaAosCentavosAntesDeEscrever)
{
    // Money keeps four decimals; half a cent rounds to the even cent.
    EXPECT_EQ(ValorPorExtenso(Money::fromRaw(10050)), QStringLiteral("um real"));
    // Raw 10050 is 100.5 cents and goes down to 100, while raw 10150 is 101.5 cents and goes up to
    // 102.
    EXPECT_EQ(ValorPorExtenso(Money::fromRaw(10150)), QStringLiteral("um real e dois centavos"));
}

TEST(Extenso, PalavrasDaMoedaConfiguraveis)
{
    Extenso e;
    // The cent words are left at their defaults, so the first check mixes both.
    e.MoedaSingular = QStringLiteral("dólar");
    e.MoedaPlural = QStringLiteral("dólares");
    EXPECT_EQ(e.Texto(Money::fromString(QStringLiteral("1,01"))), QStringLiteral("um dólar e um centavo"));
    EXPECT_EQ(e.Texto(Money::fromString(QStringLiteral("2.000.000,00"))),
              QStringLiteral("dois milhões de dólares"));
}

TEST(Extenso, NumerosInteiros)
{
    EXPECT_EQ(NumeroPorExtenso(0), QStringLiteral("zero"));
    EXPECT_EQ(NumeroPorExtenso(14), QStringLiteral("quatorze"));
    EXPECT_EQ(NumeroPorExtenso(1000100), QStringLiteral("um milhão e cem"));
    EXPECT_EQ(NumeroPorExtenso(2001000), QStringLiteral("dois milhões e mil"));
    // The middle "mil" gets no "e" because another group follows it; in 2001000 it is the last
    // group and does.
    EXPECT_EQ(NumeroPorExtenso(1001001), QStringLiteral("um milhão mil e um"));
    // The whole range of the type, its ends included.
    EXPECT_EQ(NumeroPorExtenso(1000000000000000), QStringLiteral("um quatrilhão"));
    const QString maior = QStringLiteral(
        "nove quintilhões duzentos e vinte e três quatrilhões trezentos e setenta e dois trilhões "
        "trinta e seis bilhões oitocentos e cinquenta e quatro milhões setecentos e setenta e cinco "
        "mil oitocentos e ");
    EXPECT_EQ(NumeroPorExtenso(std::numeric_limits<qint64>::max()), maior + QStringLiteral("sete"));
    // The minimum has no positive counterpart in 64 bits, so its digits cannot be had by negating
    // it in the same type.
    EXPECT_EQ(NumeroPorExtenso(std::numeric_limits<qint64>::min()),
              QStringLiteral("menos ") + maior + QStringLiteral("oito"));
}

} // namespace
