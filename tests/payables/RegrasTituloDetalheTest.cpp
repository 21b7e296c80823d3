// The detail window's value and text rules without a window: the net value on a given day, the
// title number made safe, the rounding of modality values, the document masks and the origin
// choices.

#include "payables/RegrasTituloDetalhe.h"
#include "tests/shell/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace RegrasTituloDetalhe;
using kv::Money;

// The text must be a valid amount in machine form, because the parsed optional is dereferenced
// without a check.
Money m(const char *texto)
{
    return *Money::parseMachine(QString::fromLatin1(texto));
}

// 16/03/2024 is a Saturday.
const QDate Sabado(2024, 3, 16);
// These dates and the case table below are built in the order they are written, so Sabado has to
// stay ahead of everything derived from it.
const QDate Domingo = Sabado.addDays(1);
const QDate Segunda = Sabado.addDays(2);
const QDate Terca = Sabado.addDays(3);

// One row of the net value table. The day is passed in as data, so no expected amount depends on
// the date the test runs.
struct CasoLiquido
{
    const char *nome;
    ValoresTitulo titulo;
    QDate hoje;
    const char *esperado;
};

// Builds a title of 100 due on the Saturday, with a fine of 10, 1 per day of delay and discounts
// read as amounts. The adjustment runs last, so a case only states what differs from this base.
// Being a plain function pointer, it accepts only lambdas that capture nothing.
ValoresTitulo titulo(void (*ajusta)(ValoresTitulo &))
{
    ValoresTitulo t;
    t.valor = Money(100);
    t.vencimentoOriginal = Sabado;
    t.multa = Money(10);
    t.moraDiaria = Money(1);
    t.tipoDesconto = QStringLiteral("$");
    ajusta(t);
    return t;
}

class ValorLiquidoTest : public ::testing::TestWithParam<CasoLiquido>
{
};

TEST_P(ValorLiquidoTest, NetValueOnTheDay)
{
    const CasoLiquido &c = GetParam();
    // Both sides are written out in the same machine form, so a row may say "100" or "109.5"
    // without padding the decimals, and a failure prints readable amounts.
    EXPECT_EQ(ValorLiquidoCalculado(c.titulo, c.hoje).toMachineString(), m(c.esperado).toMachineString());
}

// A late title adds the fine once and the daily charge per day: three days give 100 + 10 + 3 × 1 =
// 113. The weekend rule forgives Monday completely, but by Tuesday the count runs from the
// original due date again, not from Monday.
const CasoLiquido casosLiquido[] = {
    // The Monday after a weekend due date is still on time.
    {"SabadoVistoNaSegunda", titulo([](ValoresTitulo &) {}), Segunda, "100"},
    {"DomingoVistoNaSegunda", titulo([](ValoresTitulo &t) { t.vencimentoOriginal = Domingo; }), Segunda, "100"},
    // Only Monday moves the reference: a Saturday title seen on Tuesday is three days late.
    {"SabadoVistoNaTerca", titulo([](ValoresTitulo &) {}), Terca, "113"},
    {"SextaVistaNaSegunda", titulo([](ValoresTitulo &t) { t.vencimentoOriginal = Sabado.addDays(-1); }), Segunda,
     "113"},
    {"NoDiaSemAtraso", titulo([](ValoresTitulo &) {}), Sabado, "100"},
    {"Liquidado", titulo([](ValoresTitulo &t) { t.liquidado = true; }), Terca, "0"},
    // An abatement lets only one discount through: the fixed one when there is one.
    {"AbatimentoComDescontoFixo",
     titulo([](ValoresTitulo &t) {
         // Due in five days, so the daily discount alone would be worth 5. With the abatement only
         // the fixed discount counts: 100 - 10 - 5 = 85, where taking both would give 80.
         t.vencimentoOriginal = Sabado.addDays(5);
         t.abatimento = Money(10);
         t.desconto = Money(5);
         t.dataDesconto = Sabado.addDays(1);
         t.descontoDiario = Money(1);
     }),
     Sabado, "85"},
    {"AbatimentoSoDescontoDiario",
     titulo([](ValoresTitulo &t) {
         // With no fixed discount the daily one gets through: 100 - 10 - 5 days × 1 = 85.
         t.vencimentoOriginal = Sabado.addDays(5);
         t.abatimento = Money(10);
         t.descontoDiario = Money(1);
     }),
     Sabado, "85"},
    {"SemAbatimentoOsDoisDescontos",
     titulo([](ValoresTitulo &t) {
         // Without an abatement the two discounts add up: 100 - 5 - 5 × 1 = 90. The discount date
         // is today, which shows that its last day still counts.
         t.vencimentoOriginal = Sabado.addDays(5);
         t.desconto = Money(5);
         t.dataDesconto = Sabado;
         t.descontoDiario = Money(1);
     }),
     Sabado, "90"},
    {"DescontoPercentual",
     titulo([](ValoresTitulo &t) {
         // The value is 200 so that a percentage and an amount differ: 10% takes off 20, while the
         // same 10 as an amount, in the next case, takes off 10.
         t.valor = Money(200);
         t.vencimentoOriginal = Sabado.addDays(5);
         t.desconto = Money(10);
         t.tipoDesconto = QStringLiteral("%");
         t.dataDesconto = Sabado;
     }),
     Sabado, "180"},
    {"DescontoEmValor",
     titulo([](ValoresTitulo &t) {
         t.valor = Money(200);
         t.vencimentoOriginal = Sabado.addDays(5);
         t.desconto = Money(10);
         t.dataDesconto = Sabado;
     }),
     Sabado, "190"},
    {"DescontoVencido",
     titulo([](ValoresTitulo &t) {
         // The discount date was yesterday, so the full 100 is due even though the title itself is
         // not late.
         t.vencimentoOriginal = Sabado.addDays(5);
         t.desconto = Money(10);
         t.dataDesconto = Sabado.addDays(-1);
     }),
     Sabado, "100"},
    {"JurosFixosETaxaBoleto",
     titulo([](ValoresTitulo &t) {
         // Seen on the due date, so no fine enters: 100 + 7 + 2.50 = 109.50. Interest and slip fee
         // are charged without any delay.
         t.valorJuros = Money(7);
         t.taxaBoleto = m("2.50");
     }),
     Sabado, "109.5"},
    // Without an original due date every title is long overdue.
    {"SemVencimento",
     titulo([](ValoresTitulo &t) {
         // The daily charge is cleared because the number of days late has no useful meaning here;
         // what remains is 100 plus the fine of 10.
         t.vencimentoOriginal = QDate();
         t.moraDiaria = Money();
     }),
     Sabado, "110"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Casos, ValorLiquidoTest, ::testing::ValuesIn(casosLiquido),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST(RegrasTituloDetalheTest, TitleNumberNormalised)
{
    // Vowels lose their accents but keep their case, while Ç and Ñ stay as typed. Each listed
    // symbol turns into one dot, so seven symbols give seven dots and the length does not change.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("NF-Ação 12ª"), QStringLiteral("NF-Açao 12.")},
        {QStringLiteral("$@^`~´º"), QStringLiteral(".......")},
        {QStringLiteral("ÀÁÂÃÄ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ"), QStringLiteral("AAAAA EEEE IIII OOOOO UUUU")},
        {QStringLiteral("àáâãä èéêë ìíîï òóôõö ùúûü"), QStringLiteral("aaaaa eeee iiii ooooo uuuu")},
        {QStringLiteral("ÇçÑñ-123/A"), QStringLiteral("ÇçÑñ-123/A")},
        {QString(), QString()},
    };
    for (const auto &[typed, stored] : casos)
        EXPECT_EQ(NormalizaNumeroTitulo(typed), stored) << typed.toStdString();
}

TEST(RegrasTituloDetalheTest, RoundsToTheDecimalsHalfToEven)
{
    // Only exact ties look at the neighbouring digit: 1.005 goes down to 1.00 and 1.015 up to
    // 1.02, while 1.0251 is past the tie and goes up to 1.03.
    const std::tuple<int, const char *, const char *> casos[] = {
        {2, "1.005", "1.00"}, {2, "1.015", "1.02"}, {2, "1.0251", "1.03"},
        {2, "-1.005", "-1.00"}, {0, "2.5", "2"}, {0, "3.5", "4"}, {3, "1.2345", "1.234"},
    };
    for (const auto &[decimais, valor, esperado] : casos)
        EXPECT_EQ(ArredondaValor(decimais, m(valor)).toMachineString(), m(esperado).toMachineString())
            << decimais << " " << valor;
}

TEST(RegrasTituloDetalheTest, DocumentMasksBecomeInputMasks)
{
    // The digits 0 and 9 trade places and L becomes A, so two replacements run one after the other
    // would merge the digits. An escaped character passes through untouched. The middle section is
    // dropped, the last one gives the blank character, and "_" is used when there is none.
    const std::pair<const char *, const char *> casos[] = {
        {"99.999.999/9999-99;0;_", "00.000.000/0000-00;_"},
        {"000.000.000-00;1; ", "999.999.999-99; "},
        {"00\\A-LL", "99\\A-AA;_"},
        {"", ""},
    };
    for (const auto &[config, entrada] : casos)
        EXPECT_EQ(MascaraEntrada(QString::fromLatin1(config)), QString::fromLatin1(entrada)) << config;
}

TEST(RegrasTituloDetalheTest, OriginChoicesWithAndWithoutTheAcademicOne)
{
    // Joins the codes in list order, so one comparison checks both which origins are offered and
    // their sequence.
    auto codigos = [](bool academico) {
        QString r;
        for (const ItemOrigem &i : ItensOrigem(academico))
            r += i.codigo;
        return r;
    };
    EXPECT_EQ(codigos(true), "MTADPCOL");
    EXPECT_EQ(codigos(false), "MTADPOL");
    EXPECT_EQ(ItensOrigem(false)[0].legenda, "Notas de Entradas");
    EXPECT_EQ(ItensOrigem(true)[5].legenda, "Acadêmico");
    // Without the academic origin, the entries after it move up one place, which puts payroll at
    // index 6 instead of 7.
    EXPECT_EQ(ItensOrigem(false)[6].legenda, "Folha Pagamento");
}

} // namespace
