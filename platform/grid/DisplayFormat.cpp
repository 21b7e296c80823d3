/*
 * Formats numbers by a pattern such as "#,##0.00;(#,##0.00)", whose sections serve positive,
 * negative and zero values. The constructor parses the pattern once; formatDecimal then picks a
 * section, rounds the digits as text and has render assemble the result with Brazilian separators.
 * formatDouble goes the same way after turning the double into decimal text. toExcel writes the
 * parsed sections back as an Excel format code.
 */
#include "platform/grid/DisplayFormat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kv::grid {

namespace {

constexpr QChar kGroupSeparator = u'.';
constexpr QChar kDecimalSeparator = u',';

// Adds one unit at the last place of a digit string; returns true when it carried out
// of the leftmost place.
bool incrementDigits(QString &digits)
{
    // Goes from the right while it meets nines: "199" becomes "200" and stops, "99" becomes "00"
    // and carries out.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    // An empty string carries too, which passes the rounding on to the whole digits when no
    // decimals are shown.
    return true;
}

QString quotedForExcel(const QString &literal)
{
    if (literal.isEmpty())
        return {};
    QString escaped = literal;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

DisplayFormat::DisplayFormat(const QString &pattern)
    : m_pattern(pattern)
{
    // Quoted text may hold ';', so split by hand.
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            // Remembers which quote opened, so the other kind counts as plain text until this one
            // closes.
            quote = c;
        } else if (c == u';') {
            if (m_sectionCount < 2)
                m_sections[m_sectionCount++] = parseSection(current);
            current.clear();
            continue;
        }
        // The quotes are kept, because parseSection needs them to tell literals from digits.
        current += c;
    }
    // Runs for an empty pattern too, so there is a first section for formatDecimal to use.
    if (m_sectionCount < 3)
        m_sections[m_sectionCount++] = parseSection(current);
}

// Splits a section into the literals around the number and its digit counts. "#,##0.00" gives
// grouping, one whole digit at least, and two decimals both as minimum and maximum.
DisplayFormat::Section DisplayFormat::parseSection(const QString &text)
{
    Section s;
    bool afterPoint = false;
    QChar quote;
    for (QChar c : text) {
        // Inside quotes each character is literal; it goes before or after the number depending on
        // whether a digit place has been seen.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (s.hasDigits ? s.suffix : s.prefix) += c;
            continue;
        }
        switch (c.unicode()) {
        case u'"':
        case u'\'':
            quote = c;
            break;
        case u'0':
        case u'#':
            s.hasDigits = true;
            if (afterPoint) {
                ++s.maxFrac;
                if (c == u'0')
                    ++s.minFrac;
            } else if (c == u'0') {
                ++s.minInt;
            }
            break;
        case u'.':
            // The first point starts the decimals; a further one is plain text.
            if (afterPoint)
                s.suffix += c;
            afterPoint = true;
            break;
        case u',':
            // Where the comma stands doesn't matter: one anywhere before the point groups by
            // thousands.
            if (!afterPoint)
                s.grouping = true;
            break;
        default:
            (s.hasDigits ? s.suffix : s.prefix) += c;
        }
    }
    return s;
}

QString DisplayFormat::render(const Section &s, const QString &intDigits, const QString &fracDigits)
{
    // A section of literals only replaces the number altogether.
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    QString integer = intDigits;
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    // Without a required whole digit the zero disappears: 0.5 under "#.00" shows ",50".
    if (integer == u"0" && s.minInt == 0)
        integer.clear();
    while (integer.size() < s.minInt)
        integer.prepend(u'0');
    if (s.grouping) {
        // Works from the right so the positions still to come don't shift: "1234567" becomes
        // "1234.567", then "1.234.567".
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, kGroupSeparator);
    }
    QString result = s.prefix + integer;
    if (!fracDigits.isEmpty())
        result += kDecimalSeparator + fracDigits;
    return result + s.suffix;
}

QString DisplayFormat::formatDecimal(const QString &machineText) const
{
    QString text = machineText.trimmed();
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text.remove(0, 1);
    } else if (text.startsWith(u'+')) {
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    QString intDigits = point < 0 ? text : text.left(point);
    QString fracDigits = point < 0 ? QString() : text.mid(point + 1);
    if (intDigits.isEmpty())
        intDigits = QStringLiteral("0");

    const auto isZero = [](const QString &i, const QString &f) {
        const QString all = i + f;
        return std::all_of(all.cbegin(), all.cend(), [](QChar c) { return c == u'0'; });
    };

    // Judged before rounding, so 0.001 doesn't use the zero section even if it will show as zero.
    const bool zero = isZero(intDigits, fracDigits);
    int index = 0;
    if (zero && m_sectionCount >= 3)
        index = 2;
    else if (negative && !zero && m_sectionCount >= 2)
        index = 1;
    const Section &s = m_sections[index];

    // Round half away from zero at the last shown place.
    if (fracDigits.size() > s.maxFrac) {
        const bool roundUp = fracDigits[s.maxFrac] >= u'5';
        fracDigits.truncate(s.maxFrac);
        // Each carry moves on only if the one before ran out: 9.995 with two places turns "99"
        // into "00" and "9" into "0", then gains a leading 1 for "10,00".
        if (roundUp && incrementDigits(fracDigits) && incrementDigits(intDigits))
            intDigits.prepend(u'1');
    }
    // Drops the optional places a "#" stands for, down to those a "0" demands: 1.50 under "0.##"
    // shows "1,5".
    while (fracDigits.size() > s.minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);
    while (fracDigits.size() < s.minFrac)
        fracDigits += u'0';

    QString result = render(s, intDigits, fracDigits);
    // A negative section brings its own sign or brackets, so the minus is added only under the
    // first one. A value rounded to zero gets none: -0.001 under "0.00" shows "0,00".
    if (negative && index == 0 && !isZero(intDigits, fracDigits))
        result.prepend(u'-');
    return result;
}

// Each whole digit beyond the first takes one decimal away: 1234.5 is written with 12 places,
// anything below 10 with 15. formatDecimal then rounds to the pattern.
QString DisplayFormat::formatDouble(double value) const
{
    if (!std::isfinite(value))
        return QString::number(value);
    // 15 significant digits is what a double holds; more would show binary noise.
    return formatDecimal(QString::number(value, 'f', 15 - std::max(0, int(std::log10(std::max(1.0, std::abs(value)))))));
}

QString DisplayFormat::toExcel() const
{
    QStringList sections;
    for (int i = 0; i < m_sectionCount; ++i) {
        const Section &s = m_sections[i];
        // Literals go in quotes so Excel doesn't read their letters as format codes.
        QString code = quotedForExcel(s.prefix);
        if (s.hasDigits) {
            if (s.grouping) {
                // Excel shows grouping by a comma before three places, so one required digit gives
                // "#,##0". More than three required digits are cut to three here.
                const int zeros = std::min(s.minInt, 3);
                code += QStringLiteral("#,") + QString(3 - zeros, u'#') + QString(zeros, u'0');
            } else {
                code += s.minInt == 0 ? QStringLiteral("#") : QString(s.minInt, u'0');
            }
            // Required places come before the optional ones: a minimum of 1 and a maximum of 3
            // give ".0##".
            if (s.maxFrac > 0)
                code += u'.' + QString(s.minFrac, u'0') + QString(s.maxFrac - s.minFrac, u'#');
        }
        code += quotedForExcel(s.suffix);
        sections << code;
    }
    return sections.join(u';');
}

} // namespace kv::grid
