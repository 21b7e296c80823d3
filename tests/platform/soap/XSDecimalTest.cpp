/*
 * Checks which texts the decimal type accepts, with one parameterised run per table entry. The
 * static check must agree with the table, and a text it refuses also goes to the setter, so both
 * ways in are held to the same answer for bad input.
 */
#include "platform/soap/XSDecimal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using kv::soap::TXSDecimal;

namespace {

struct Case
{
    const char *text;
    bool valid;
};

class XSDecimalLexical : public ::testing::TestWithParam<Case>
{
};

TEST_P(XSDecimalLexical, AcceptsOnlyDecimalText)
{
    const Case c = GetParam();
    EXPECT_EQ(TXSDecimal::isValidLexical(QString::fromUtf8(c.text)), c.valid) << c.text;
    if (!c.valid) {
        // Starting from 7.5 shows that a set which throws leaves the previous value in place.
        TXSDecimal d(QStringLiteral("7.5"));
        EXPECT_THROW(d.setDecimalString(QString::fromUtf8(c.text)), std::invalid_argument);
        EXPECT_EQ(d.decimalString(), "7.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, XSDecimalLexical,
                         ::testing::Values(Case{"0", true}, Case{"-12.50", true},
                                           Case{"+3.", true}, Case{".5", true},
                                           Case{"123456789012345678901234.0001", true},
                                           Case{"", false}, Case{"1,5", false},
                                           Case{"1e3", false}, Case{"1.2.3", false},
                                           Case{" 1", false}, Case{"NaN", false}),
                         [](const auto &param) { return "case" + std::to_string(param.index); });

} // namespace
