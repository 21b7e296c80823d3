#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace kv {

// An exact amount with four decimal places, stored as a count of ten-thousandths.
// Money that is stored, compared or summed never passes through double.
class Money
{
public:
    static constexpr int Scale = 4;
    static constexpr std::int64_t One = 10000;

    constexpr Money() = default;
    // Whole units: Money(5) is 5.0000.
    constexpr explicit Money(int units) : m_units(std::int64_t(units) * One) {}

    // From a count of ten-thousandths.
    static constexpr Money fromRaw(std::int64_t raw)
    {
        Money m;
        m.m_units = raw;
        return m;
    }
    // Scaled from cents or from whole units; an amount beyond the store throws kv::Error.
    static Money fromCents(std::int64_t cents);
    static Money fromUnits(std::int64_t units);
    // Nearest amount (half away from zero at the fourth place); for values that arrive as
    // floating point (a spin box, a float field), never for stored amounts.
    static Money fromDouble(double value);

    // Parses "1234.56", "-0.5", "1.234,56", "1234,56", "R$ 1.234,56" with optional sign.
    // A single separator followed by exactly three digits ("1.234") is read as grouping when
    // it is a dot and as a decimal comma when it is a comma (pt-BR input). More than four
    // decimals are rounded half to even. Returns nullopt for anything else.
    static std::optional<Money> parse(const QString &text);
    // Machine form only ("-1234.5600", "12", "0.5"): what the database sends.
    static std::optional<Money> parseMachine(const QString &text);
    // Like parse but throws kv::Error with a user message when the text is no amount.
    static Money fromString(const QString &text);

    constexpr std::int64_t raw() const { return m_units; }
    double toDouble() const { return double(m_units) / double(One); }
    // Whole part, truncated toward zero.
    std::int64_t toInt64() const { return m_units / One; }

    // Machine form with the trailing zeros of the scale dropped, at least two decimals
    // ("1234.56", "-0.50", "10.1234"): how amounts go to the database.
    QString toString() const;
    // Full scale, "1234.5600".
    QString toMachineString() const;
    // pt-BR with a format string of the "#,##0.00" family: '0' a forced digit, '#' an optional
    // one, ',' anywhere before the point asks for thousands grouping ('.'), '.' the decimal
    // comma; up to three sections "positive;negative;zero"; text in quotes and other characters
    // are copied. Rounds half away from zero to the decimals shown. An empty format gives the
    // shortest pt-BR form ("1234,5").
    QString format(const QString &pattern) const;
    // "1.234,56"
    QString toBrazilian() const { return format(QStringLiteral("#,##0.00")); }

    // Rounding to a number of decimals (0..4).
    Money roundedHalfEven(int decimals) const;
    Money roundedHalfAwayFromZero(int decimals) const;
    Money roundToCents() const { return roundedHalfEven(2); }
    Money truncated(int decimals) const;

    // The most negative amount has no positive counterpart: abs and negation throw kv::Error.
    Money abs() const { return m_units < 0 ? -*this : *this; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    Money operator-() const;
    Money &operator+=(Money other);
    Money &operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }

    // Products and quotients are exact in a 128-bit intermediate and rounded half to even to
    // the fourth place. Division by zero throws kv::Error. Overflow of the 64-bit store throws
    // kv::Error.
    friend Money operator*(Money a, Money b);
    friend Money operator*(Money a, std::int64_t factor);
    friend Money operator*(std::int64_t factor, Money a) { return a * factor; }
    friend Money operator/(Money a, Money b);
    friend Money operator/(Money a, std::int64_t divisor);
    // a * numerator / denominator with a single rounding (percentages, proportional splits).
    static Money mulDiv(Money a, Money numerator, Money denominator);

    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr std::strong_ordering operator<=>(Money a, Money b)
    {
        return a.m_units <=> b.m_units;
    }

private:
    std::int64_t m_units = 0;
};

} // namespace kv

Q_DECLARE_METATYPE(kv::Money)
