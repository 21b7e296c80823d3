/*
 * Implements exact amounts as 64-bit counts of ten-thousandths. Arithmetic widens to 128 bits,
 * rounds at most once and narrows through checked, which throws when the result does not fit. The
 * parsers reduce text to a sign and two digit strings, and fromDigits turns those into raw units,
 * reporting failure as nullopt instead of throwing. Output starts from the full four-decimal
 * machine string, which is trimmed or handed to DisplayFormat, so no double is involved.
 */
#include "platform/core/Money.h"

#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace kv {

namespace {

// 128-bit intermediates keep products of two amounts exact before rounding.
__extension__ typedef __int128 Wide;

// Callers here pass 0 to 4; from n = 19 on the result would no longer fit in 64 bits.
constexpr std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Tests the range before narrowing, because the cast alone would silently change the amount. The
// largest one is 922337203685477.5807.
Money checked(Wide value)
{
    if (value > std::numeric_limits<std::int64_t>::max()
        || value < std::numeric_limits<std::int64_t>::min())
        throw Error(QStringLiteral("Valor fora do limite"));
    return Money::fromRaw(std::int64_t(value));
}

// value / divisor rounded half to even (divisor > 0).
Wide divHalfEven(Wide value, Wide divisor)
{
    // C++ division truncates toward zero and the remainder takes the sign of the dividend. By
    // tens, 25 stays at 2, 35 goes to 4 and -35 goes to -4.
    Wide q = value / divisor;
    Wide r = value % divisor;
    if (r == 0)
        return q;
    const Wide twice = (r < 0 ? -r : r) * 2;
    // The sign comes from value because q may be 0: -7 by 10 has q = 0 and must become -1.
    const int sign = value < 0 ? -1 : 1;
    if (twice > divisor || (twice == divisor && (q % 2) != 0))
        q += sign;
    return q;
}

// Needs a positive divisor too. Ties move outward: 25 by 10 gives 3 and -25 gives -3.
Wide divHalfAway(Wide value, Wide divisor)
{
    Wide q = value / divisor;
    Wide r = value % divisor;
    if ((r < 0 ? -r : r) * 2 >= divisor)
        q += value < 0 ? -1 : 1;
    return q;
}

// Signed quotient of two wide values rounded half to even, any signs.
Wide divideHalfEven(Wide num, Wide den)
{
    // Moves the sign to the numerator, since divHalfEven compares the remainder with a positive
    // divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return divHalfEven(num, den);
}

// Digits to raw units: `intDigits` and `fracDigits` are plain digit strings.
std::optional<Money> fromDigits(bool negative, const QString &intDigits, const QString &fracDigits)
{
    // Rejects a lone "." but accepts ".5" and "5.", where one side is empty.
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return std::nullopt;
    Wide value = 0;
    for (QChar c : intDigits) {
        value = value * 10 + (c.unicode() - '0');
        // Stopping inside the loop keeps a very long digit string from overflowing even the
        // 128-bit value.
        if (value > Wide(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
    }
    const int keep = std::min<int>(int(fracDigits.size()), Money::Scale);
    Wide frac = 0;
    for (int i = 0; i < keep; ++i)
        frac = frac * 10 + (fracDigits[i].unicode() - '0');
    // Scales short fractions up: "5" has keep = 1 and becomes 5 * 1000 = 5000 units.
    frac *= pow10(Money::Scale - keep);
    value = value * Money::One + frac;
    if (fracDigits.size() > Money::Scale) {
        // Extra places decide the rounding of the last kept one: half to even.
        const QString rest = fracDigits.mid(Money::Scale);
        const int first = rest[0].unicode() - '0';
        bool restNonZero = false;
        for (int i = 1; i < rest.size(); ++i)
            restNonZero = restNonZero || rest[i] != QLatin1Char('0');
        // "0.00005" is a tie on an even 0 and stays 0, "0.00015" is a tie on an odd 1 and becomes
        // 0.0002, and "0.000051" lies above the tie and becomes 0.0001.
        if (first > 5 || (first == 5 && (restNonZero || value % 2 != 0)))
            value += 1;
    }
    // The sign is applied after rounding, so both signs round alike, and before the range test,
    // which allows one more unit on the negative side.
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int64_t>::max()
        || value < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Money::fromRaw(std::int64_t(value));
}

// Accepts ASCII digits only, as the subtraction of '0' in fromDigits requires. An empty string
// passes.
bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Splits off the sign; returns false when the sign is malformed.
bool takeSign(QString &s, bool &negative)
{
    negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s = s.mid(1).trimmed();
    }
    // A sign with nothing after it is malformed. A second sign stays in the text and fails the
    // later digit check.
    return !s.isEmpty();
}

// Groups after the first must be three digits, the first one to three.
bool validGroups(const QStringList &groups)
{
    if (groups.isEmpty() || groups[0].isEmpty() || groups[0].size() > 3)
        return false;
    for (const QString &g : groups)
        if (!allDigits(g))
            return false;
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

} // namespace

Money Money::fromCents(std::int64_t cents)
{
    // One cent is 100 raw units, so 150 cents become 15000.
    return checked(Wide(cents) * (One / 100));
}

Money Money::fromUnits(std::int64_t units)
{
    return checked(Wide(units) * One);
}

Money Money::operator-() const
{
    // Widened first, because negating the lowest 64-bit value would overflow.
    return checked(-Wide(m_units));
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw Error(QStringLiteral("Valor inválido"));
    const double scaled = std::round(value * double(One));
    // The bound lies a little inside the 64-bit range, so the cast below cannot overflow.
    if (scaled >= 9.2e18 || scaled <= -9.2e18)
        throw Error(QStringLiteral("Valor fora do limite"));
    return fromRaw(std::int64_t(scaled));
}

std::optional<Money> Money::parseMachine(const QString &text)
{
    QString s = text.trimmed();
    bool negative = false;
    if (!takeSign(s, negative))
        return std::nullopt;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? s : s.left(dot);
    const QString fracPart = dot < 0 ? QString() : s.mid(dot + 1);
    // A second dot ends up in fracPart and is refused here, as are commas and spaces.
    if (!allDigits(intPart) || !allDigits(fracPart))
        return std::nullopt;
    return fromDigits(negative, intPart, fracPart);
}

std::optional<Money> Money::parse(const QString &text)
{
    QString s = text.trimmed();
    if (s.startsWith(QStringLiteral("R$")))
        s = s.mid(2).trimmed();
    bool negative = false;
    if (!takeSign(s, negative))
        return std::nullopt;
    // The currency mark is looked for on both sides of the sign, so "R$ -5" and "-R$ 5" both
    // parse.
    if (s.startsWith(QStringLiteral("R$")))
        s = s.mid(2).trimmed();
    const qsizetype lastDot = s.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = s.lastIndexOf(QLatin1Char(','));
    QString intPart;
    QString fracPart;
    if (lastDot >= 0 && lastComma >= 0) {
        // When both separators occur, the last one is the decimal: "1.234,56" and "1,234.56" give
        // the same amount.
        const bool commaDecimal = lastComma > lastDot;
        const qsizetype point = commaDecimal ? lastComma : lastDot;
        const QChar group = commaDecimal ? QLatin1Char('.') : QLatin1Char(',');
        fracPart = s.mid(point + 1);
        const QStringList groups = s.left(point).split(group);
        if (!validGroups(groups) || fracPart.contains(QLatin1Char('.'))
            || fracPart.contains(QLatin1Char(',')))
            return std::nullopt;
        intPart = groups.join(QString());
    } else if (lastComma >= 0) {
        if (s.count(QLatin1Char(',')) > 1)
            return std::nullopt;
        intPart = s.left(lastComma);
        fracPart = s.mid(lastComma + 1);
    } else if (lastDot >= 0) {
        const QStringList groups = s.split(QLatin1Char('.'));
        // "1.234" is read as 1234, but "0.123" stays a decimal because a grouped number of two
        // groups does not start with 0. "1234.56" fails the group test and is split at its dot.
        const bool grouped = validGroups(groups)
            && (groups.size() > 2 || !groups[0].startsWith(QLatin1Char('0')));
        if (grouped) {
            intPart = groups.join(QString());
        } else if (groups.size() == 2) {
            intPart = groups[0];
            fracPart = groups[1];
        } else {
            return std::nullopt;
        }
    } else {
        intPart = s;
    }
    if (!allDigits(intPart) || !allDigits(fracPart))
        return std::nullopt;
    return fromDigits(negative, intPart, fracPart);
}

Money Money::fromString(const QString &text)
{
    if (auto m = parse(text))
        return *m;
    throw Error(QStringLiteral("'%1' não é um valor válido").arg(text));
}

QString Money::toMachineString() const
{
    const Wide v = m_units;
    const Wide a = v < 0 ? -v : v;
    // Whole and fraction come from the magnitude and the sign is written apart, otherwise -0.5
    // would lose its minus along with a whole part of 0.
    const std::int64_t whole = std::int64_t(a / One);
    const std::int64_t frac = std::int64_t(a % One);
    QString out = v < 0 ? QStringLiteral("-") : QString();
    out += QString::number(whole) + QLatin1Char('.')
        + QStringLiteral("%1").arg(frac, Scale, 10, QLatin1Char('0'));
    return out;
}

QString Money::toString() const
{
    QString s = toMachineString();
    // The distance to the dot exceeds 3 while more than two decimals remain: "1234.5600" stops at
    // "1234.56".
    while (s.endsWith(QLatin1Char('0')) && s.size() - s.indexOf(QLatin1Char('.')) > 3)
        s.chop(1);
    return s;
}

QString Money::format(const QString &pattern) const
{
    if (pattern.isEmpty()) {
        QString s = toMachineString();
        // The machine string contains a dot, which stops this loop before the integer zeros:
        // "100.0000" becomes "100." and then "100".
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    return DisplayFormat(pattern).formatDecimal(toMachineString());
}

Money Money::roundedHalfEven(int decimals) const
{
    if (decimals >= Scale)
        return *this;
    // A negative count is treated as 0. For two decimals the unit is 100: 1.2350 is 123.5 units
    // and goes to 1.24, while 1.2250 is 122.5 and goes to 1.22.
    const std::int64_t unit = pow10(Scale - std::max(decimals, 0));
    return checked(divHalfEven(m_units, unit) * unit);
}

Money Money::roundedHalfAwayFromZero(int decimals) const
{
    if (decimals >= Scale)
        return *this;
    const std::int64_t unit = pow10(Scale - std::max(decimals, 0));
    // Here the tie moves outward, so 1.2250 gives 1.23. Rounding can pass the 64-bit limit, hence
    // checked.
    return checked(divHalfAway(m_units, unit) * unit);
}

Money Money::truncated(int decimals) const
{
    if (decimals >= Scale)
        return *this;
    const std::int64_t unit = pow10(Scale - std::max(decimals, 0));
    // Integer division cuts toward zero, so -1.2399 gives -1.23. The magnitude cannot grow, so no
    // range check is needed.
    return fromRaw(m_units / unit * unit);
}

// checked throws before the assignment, so an overflow leaves the amount as it was.
Money &Money::operator+=(Money other)
{
    *this = checked(Wide(m_units) + other.m_units);
    return *this;
}

Money &Money::operator-=(Money other)
{
    *this = checked(Wide(m_units) - other.m_units);
    return *this;
}

Money operator*(Money a, Money b)
{
    // The raw product carries the scale twice, and dividing by One removes it once: 15000 * 22500
    // / 10000 = 33750, which is 3.3750.
    return checked(divideHalfEven(Wide(a.m_units) * b.m_units, Money::One));
}

Money operator*(Money a, std::int64_t factor)
{
    // A plain integer carries no scale, so the product is exact and needs no rounding.
    return checked(Wide(a.m_units) * factor);
}

Money operator/(Money a, Money b)
{
    if (b.m_units == 0)
        throw Error(QStringLiteral("Divisão por zero"));
    // Scaling the numerator up first keeps four decimals: 10 / 3 is 100000 * 10000 / 30000,
    // rounded to 33333, or 3.3333.
    return checked(divideHalfEven(Wide(a.m_units) * Money::One, b.m_units));
}

Money operator/(Money a, std::int64_t divisor)
{
    if (divisor == 0)
        throw Error(QStringLiteral("Divisão por zero"));
    return checked(divideHalfEven(a.m_units, divisor));
}

// One rounding at the end keeps precision: 100 * 1 / 3 gives 33.3333, while dividing 1 by 3 first
// and then multiplying gives 33.3300.
Money Money::mulDiv(Money a, Money numerator, Money denominator)
{
    if (denominator.m_units == 0)
        throw Error(QStringLiteral("Divisão por zero"));
    // a * n / d in raw units: (a * n / One) / (d / One) = a * n / d.
    return checked(divideHalfEven(Wide(a.m_units) * numerator.m_units, denominator.m_units));
}

} // namespace kv
