/*
 * Checks an exact money amount held as a 64-bit count of ten-thousandths: reading it, showing it,
 * rounding it and calculating with it. Two tables drive the parsing and formatting cases, and the
 * remaining tests call the operations directly. Rounding depends on the operation: parsing,
 * multiplying and dividing send ties to the even digit, while display sends them away from zero.
 * An amount that does not fit raises kv::Error in arithmetic, but is an empty optional when
 * parsed.
 */
#include "platform/core/Errors.h"
#include "platform/core/Money.h"

#include <gtest/gtest.h>

#include <functional>

using kv::Money;

namespace {

// Only for literals known to be valid: the optional is dereferenced without a check.
Money m(const char *machine)
{
    return *Money::parseMachine(QString::fromLatin1(machine));
}

struct ParseCase
{
    const char *text;
    const char *expected; // machine form, nullptr when the text is no amount
};

class MoneyParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MoneyParse, ReadsMachineAndBrazilianText)
{
    const ParseCase c = GetParam();
    const auto got = Money::parse(QString::fromUtf8(c.text));
    if (!c.expected) {
        // The streamed part runs only when the expectation fails, which is exactly when there is a
        // value to dereference.
        EXPECT_FALSE(got.has_value()) << c.text << " -> " << got->toString().toStdString();
        return;
    }
    // ASSERT leaves the test here, so the next line never dereferences an empty optional.
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_EQ(got->toMachineString().toStdString(), c.expected) << c.text;
}

// A single dot is ambiguous: "1.234" is read as grouped thousands, but "0.125" and "12.50" as
// decimals. When both separators appear, the last one is the decimal, so "1.234,56" and "1,234.5"
// both work. Repeated commas, misplaced groups, a lone sign and amounts too large for the store
// give no value.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyParse,
    ::testing::Values(ParseCase{"1234.56", "1234.5600"}, ParseCase{"1.234,56", "1234.5600"},
                      ParseCase{"1234,56", "1234.5600"}, ParseCase{"-0,5", "-0.5000"},
                      ParseCase{"R$ 1.234.567,89", "1234567.8900"},
                      ParseCase{"1.234", "1234.0000"}, ParseCase{"0.125", "0.1250"},
                      ParseCase{"12.50", "12.5000"}, ParseCase{"1,234.5", "1234.5000"},
                      ParseCase{"  42 ", "42.0000"},
                      // extra decimals round half to even at the fourth place
                      ParseCase{"0.00005", "0.0000"}, ParseCase{"0.00015", "0.0002"},
                      ParseCase{"0.000051", "0.0001"}, ParseCase{"abc", nullptr},
                      ParseCase{"", nullptr}, ParseCase{"1,2,3", nullptr},
                      ParseCase{"12.34.5", nullptr}, ParseCase{"-", nullptr},
                      ParseCase{"99999999999999999999", nullptr}));

// The pattern is written with a dot for decimals and a comma for grouping, whereas the expected
// text has them the Brazilian way round.
struct FormatCase
{
    const char *value;
    const char *pattern;
    const char *expected;
};

class MoneyFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(MoneyFormat, FormatsInBrazilianStyle)
{
    const FormatCase c = GetParam();
    EXPECT_EQ(m(c.value).format(QString::fromUtf8(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << c.pattern;
}

// The semicolons separate positive, negative and zero sections, and a negative section supplies
// its own sign, so -3 becomes "(3,00)". A value that rounds to zero drops its minus: -0.001 shows
// "0,00". A "#" leaves out an unneeded digit, "0" forces one, and an empty pattern gives a decimal
// comma with no grouping.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyFormat,
    ::testing::Values(FormatCase{"1234567.891", "##,###,##0.00", "1.234.567,89"},
                      FormatCase{"0", "##,###,##0.00", "0,00"},
                      FormatCase{"-1234.5", "##,###,##0.00", "-1.234,50"},
                      FormatCase{"1234.5", ",0.00", "1.234,50"},
                      FormatCase{"999.995", ",0.00", "1.000,00"}, // display rounds half up
                      FormatCase{"0.125", "0.00", "0,13"},
                      FormatCase{"-0.001", "0.00", "0,00"},
                      FormatCase{"12.5", "#.##", "12,5"},
                      FormatCase{"7", "000", "007"},
                      FormatCase{"-3", "0.00;(0.00)", "(3,00)"},
                      FormatCase{"0", "0.00;-0.00;\"zero\"", "zero"},
                      FormatCase{"15.5", "R$ ,0.00", "R$ 15,50"},
                      FormatCase{"1234.5", "", "1234,5"}));

TEST(Money, RoundsToCentsHalfToEven)
{
    // 0.125 lies midway between 0.12 and 0.13 and goes to the even 0.12, although the display
    // cases above show it as 0,13. 0.1251 is past the middle and simply goes up.
    EXPECT_EQ(m("0.125").roundToCents(), m("0.12"));
    EXPECT_EQ(m("0.135").roundToCents(), m("0.14"));
    EXPECT_EQ(m("-0.125").roundToCents(), m("-0.12"));
    EXPECT_EQ(m("0.1251").roundToCents(), m("0.13"));
    // The other rounding rule needs its own check: half to even would give 2 and -2 here.
    EXPECT_EQ(m("2.5").roundedHalfAwayFromZero(0), m("3"));
    EXPECT_EQ(m("-2.5").roundedHalfAwayFromZero(0), m("-3"));
}

TEST(Money, SumsExactlyWhereDoubleDrifts)
{
    Money sum;
    double dsum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += m("0.1");
        dsum += 0.1;
    }
    EXPECT_EQ(sum, m("1"));
    // 0.1 has no exact binary form, so ten additions miss 1.0 in double, while the amount adds
    // 1000 ten-thousandths each time.
    EXPECT_NE(dsum, 1.0);
    EXPECT_EQ((m("0.1") + m("0.2")).toString(), QStringLiteral("0.30"));
}

TEST(Money, MultipliesAndDividesWithOneHalfEvenRounding)
{
    EXPECT_EQ(m("10.00") * m("0.015"), m("0.15"));
    EXPECT_EQ(m("0.0001") * m("0.5"), m("0")); // 0.00005 -> even
    // The exact product is 0.00015, a tie whose even neighbour is 0.0002; the line above has the
    // tie that falls to zero.
    EXPECT_EQ(m("0.0003") * m("0.5"), m("0.0002"));
    EXPECT_EQ(m("100") / m("3"), m("33.3333"));
    EXPECT_EQ(m("-100") / 3, m("-33.3333"));
    // Multiplies first and rounds once after the division: 1000 × 1 / 3 gives 333.3333.
    EXPECT_EQ(Money::mulDiv(m("1000"), m("1"), m("3")), m("333.3333"));
    EXPECT_EQ(m("2") * 3, m("6"));
    EXPECT_THROW(m("1") / m("0"), kv::Error);
    EXPECT_THROW(Money::fromRaw(INT64_MAX) + m("1"), kv::Error);
}

TEST(Money, MachineStringsRoundTrip)
{
    // This form shows at least two decimals and up to four when they are needed, unlike
    // toMachineString, which writes all four.
    EXPECT_EQ(m("-1234.5").toString(), QStringLiteral("-1234.50"));
    EXPECT_EQ(m("10.1234").toString(), QStringLiteral("10.1234"));
    EXPECT_EQ(m("0").toString(), QStringLiteral("0.00"));
    // The double sum is slightly above 0.3; rounding to four places removes the excess.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2), m("0.3"));
    // Unlike parse, which returns an empty optional for bad text, fromString throws.
    EXPECT_THROW(Money::fromString(QStringLiteral("x")), kv::Error);
    EXPECT_LT(m("-1"), m("0.5"));
}

// Every operation at the ends of the store: the result fits, or kv::Error; never a wrapped value.
TEST(Money, NeverWrapsAtItsLimits)
{
    // Raw units are ten-thousandths, so the largest amount is 922337203685477.5807 and the
    // smallest ends in .5808, one step further from zero. That is why the minimum cannot be
    // negated.
    const Money maior = Money::fromRaw(INT64_MAX);
    const Money menor = Money::fromRaw(INT64_MIN);
    // Each calculation is stored as a function so that it runs inside the checks below, not while
    // the table is being built. Doubling the maximum and halving it again must succeed, so mulDiv
    // needs an intermediate wider than 64 bits. For cents, 92233720368547758 scales to a raw value
    // ending in 5800 and fits; one cent more ends in 5900 and does not.
    struct Caso
    {
        const char *nome;
        std::function<Money()> conta;
        const char *esperado; // machine form, nullptr when it must throw
    } casos[] = {
        {"negate min", [&] { return -menor; }, nullptr},
        {"abs min", [&] { return menor.abs(); }, nullptr},
        {"negate max", [&] { return -maior; }, "-922337203685477.5807"},
        {"abs min+1", [&] { return Money::fromRaw(INT64_MIN + 1).abs(); }, "922337203685477.5807"},
        {"times -1 min", [&] { return menor * -1; }, nullptr},
        {"times 2 max", [&] { return maior * 2; }, nullptr},
        {"times money", [&] { return maior * m("1.0001"); }, nullptr},
        {"times huge rate", [&] { return m("1234.56") * m("9999999999999.99"); }, nullptr},
        {"times one", [&] { return maior * m("1"); }, "922337203685477.5807"},
        {"divide min by -1", [&] { return menor / -1; }, nullptr},
        {"divide by small", [&] { return maior / m("0.5"); }, nullptr},
        {"mulDiv", [&] { return Money::mulDiv(maior, m("3"), m("2")); }, nullptr},
        {"mulDiv back in range", [&] { return Money::mulDiv(maior, m("2"), m("2")); },
         "922337203685477.5807"},
        {"minus from min", [&] { return menor - m("0.0001"); }, nullptr},
        {"cents max", [&] { return Money::fromCents(92233720368547758LL); }, "922337203685477.5800"},
        {"cents over", [&] { return Money::fromCents(92233720368547759LL); }, nullptr},
        {"cents 17 digits", [&] { return Money::fromCents(99999999999999999LL); }, nullptr},
        {"cents negative over", [&] { return Money::fromCents(-92233720368547759LL); }, nullptr},
        {"units over", [&] { return Money::fromUnits(922337203685478LL); }, nullptr},
        {"units max", [&] { return Money::fromUnits(922337203685477LL); }, "922337203685477.0000"},
        {"round up past max", [&] { return maior.roundedHalfEven(0); }, nullptr},
        {"round down at min", [&] { return menor.roundedHalfAwayFromZero(0); }, nullptr},
        {"truncate min", [&] { return menor.truncated(2); }, "-922337203685477.5800"},
        {"double", [] { return Money::fromDouble(1e300); }, nullptr},
    };
    for (const Caso &c : casos) {
        if (!c.esperado) {
            EXPECT_THROW(c.conta(), kv::Error) << c.nome;
            continue;
        }
        // An unexpected kv::Error is caught here so that it is reported under the case's name and
        // the remaining rows still run.
        try {
            EXPECT_EQ(c.conta().toMachineString().toStdString(), c.esperado) << c.nome;
        } catch (const kv::Error &e) {
            ADD_FAILURE() << c.nome << ": " << e.message().toStdString();
        }
    }
    // Parsing an amount beyond the store is no amount at all.
    EXPECT_FALSE(Money::parseMachine(QStringLiteral("922337203685477.5808")).has_value());
    // The negative limit ends in .5808, so .5809 is the first amount beyond it; on the positive
    // side .5808 is already too much.
    EXPECT_FALSE(Money::parse(QStringLiteral("-922.337.203.685.477,5809")).has_value());
}

} // namespace
