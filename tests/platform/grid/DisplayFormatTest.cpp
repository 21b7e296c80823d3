#include "platform/grid/DisplayFormat.h"

#include <gtest/gtest.h>

using kv::grid::DisplayFormat;

namespace {

struct FormatCase
{
    const char *name;
    const char *pattern;
    const char *value; // machine form
    const char *shown;
};

class DisplayFormatCase : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(DisplayFormatCase, FormatsExactDecimals)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(DisplayFormat(QString::fromUtf8(c.pattern)).formatDecimal(QString::fromUtf8(c.value)),
              QString::fromUtf8(c.shown));
}

const FormatCase kCases[] = {
    {"GroupedMoney", "##,###,##0.00", "1234567.891", "1.234.567,89"},
    {"HalfAwayFromZero", "##,###,##0.00", "0.005", "0,01"},
    {"NegativeHalfAwayFromZero", "##,###,##0.00", "-2.345", "-2,35"},
    {"CarryIntoNewDigit", "##,###,##0.00", "999999.995", "1.000.000,00"},
    {"NegativeRoundingToZeroHasNoSign", "##,###,##0.00", "-0.004", "0,00"},
    {"NegativeSection", ",0.00;-,0.00", "-1234.5", "-1.234,50"},
    {"LiteralPrefixCount", "Total:,0", "12345", "Total:12.345"},
    {"OptionalIntegerDigit", "#.##", "0.5", ",5"},
    {"OptionalDecimalsDropped", "0.##", "3.10", "3,1"},
    {"ZeroSection", "0.00;(0.00);'zero'", "0", "zero"},
    {"NegativeInParentheses", "0.00;(0.00);'zero'", "-3", "(3,00)"},
    {"NoDecimalPlaces", ",0", "1234.5", "1.235"},
    {"EmptyNegativeSectionIsThePositive", "0.00;;'zero'", "-2", "-2,00"},
    {"ZeroSectionOnceRounded", "0.00;(0.00);'zero'", "-0.001", "zero"},
};

INSTANTIATE_TEST_SUITE_P(Patterns, DisplayFormatCase, ::testing::ValuesIn(kCases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(DisplayFormat, TranslatesToExcelCodes)
{
    EXPECT_EQ(DisplayFormat(QStringLiteral("##,###,##0.00")).toExcel(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(DisplayFormat(QStringLiteral(",0.00;-,0.00")).toExcel(),
              QStringLiteral("#,##0.00;\"-\"#,##0.00"));
    EXPECT_EQ(DisplayFormat(QStringLiteral("Total:,0")).toExcel(), QStringLiteral("\"Total:\"#,##0"));
    EXPECT_EQ(DisplayFormat(QStringLiteral("0.0#")).toExcel(), QStringLiteral("0.0#"));
}

TEST(DisplayFormat, FormatsDoublesWithoutBinaryNoise)
{
    EXPECT_EQ(DisplayFormat(QStringLiteral("0.00")).formatDouble(0.1 + 0.2), QStringLiteral("0,30"));
    EXPECT_EQ(DisplayFormat(QStringLiteral(",0.00")).formatDouble(-1234.565), QStringLiteral("-1.234,57"));
}

} // namespace
