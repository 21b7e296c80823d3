/*
 * Turns a numeric display pattern into formatted pt-BR text or an Excel format code. The
 * constructor cuts the pattern into sections and parses each stored one into a prefix, a suffix
 * and digit counts; later calls only read that result. Formatting works on digit strings: split
 * off the sign, round, choose the section, fit the decimals, then render. A double is first
 * written out as decimal text and then takes the same path.
 */
#include "platform/core/DisplayFormat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// In the output the two signs swap the roles they have in a pattern, where ',' groups and '.' is
// the decimal point.
constexpr QChar kGroupSeparator = u'.';
constexpr QChar kDecimalSeparator = u',';

// Adds one unit at the last place of a digit string; returns true when it carried out
// of the leftmost place.
bool incrementDigits(QString &digits)
{
    // Walks from the right while it meets nines: "199" becomes "200" and returns false, "99"
    // becomes "00" and returns true. An empty string also returns true, which lets rounding to
    // zero decimals carry straight into the integer part.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

QString quotedForExcel(const QString &literal)
{
    // An empty literal adds nothing to the code, not even a pair of quotes.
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
    // A null character means outside quotes; otherwise it holds the quote that must close the
    // text, so the other kind of quote inside it is plain text.
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            if (m_sectionCount < 2)
                m_sections[m_sectionCount++] = parseSection(current);
            current.clear();
            continue;
        }
        // The quote characters are kept, because parseSection needs them to tell literals from
        // digit places.
        current += c;
    }
    // The text after the last ';' has no separator to end it and is stored here. A pattern without
    // ';' gives one section, even when it is empty.
    if (m_sectionCount < 3)
        m_sections[m_sectionCount++] = parseSection(current);
}

DisplayFormat::Section DisplayFormat::parseSection(const QString &text)
{
    Section s;
    s.empty = text.isEmpty();
    bool inNumber = false;
    bool afterPoint = false;
    bool numberDone = false;
    // Text goes to the prefix until the number starts and to the suffix from then on.
    const auto literal = [&](const QString &t) { (inNumber || numberDone ? s.suffix : s.prefix) += t; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = text.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text, and the index then
            // moves to the end.
            literal(text.mid(i + 1, close < 0 ? -1 : close - i - 1));
            if (inNumber) {
                inNumber = false;
                numberDone = true;
            }
            i = close < 0 ? text.size() : close;
            continue;
        }
        const bool place = c == u'0' || c == u'#';
        // A section has one number. Once it has ended, further '0', '#', ',' and '.' are copied as
        // text.
        if (!numberDone && (place || c == u',' || c == u'.')) {
            inNumber = true;
            s.hasDigits = s.hasDigits || place;
            if (c == u'.') {
                afterPoint = true;
            } else if (c == u',') {
                s.grouping = s.grouping || !afterPoint;
            } else if (afterPoint) {
                // minFrac follows the last '0', so "0.00##" gives minFrac 2 and maxFrac 4, and
                // "0.0#0" gives 3 and 3.
                ++s.maxFrac;
                if (c == u'0')
                    s.minFrac = s.maxFrac;
            } else if (c == u'0') {
                ++s.minInt;
            }
            continue;
        }
        if (inNumber) {
            inNumber = false;
            numberDone = true;
        }
        literal(QString(c));
    }
    return s;
}

const DisplayFormat::Section &DisplayFormat::section(int index) const
{
    // Returns a reference into m_sections on purpose: formatDecimal compares addresses to learn
    // whether it fell back to the positive section.
    return index < m_sectionCount && !m_sections[index].empty ? m_sections[index] : m_sections[0];
}

QString DisplayFormat::render(const Section &s, const QString &intDigits, const QString &fracDigits)
{
    // A section without digit places, such as a bare "-", shows its text and no number.
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    QString integer = intDigits;
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    // With no forced integer place the lone zero disappears, so 0.5 under "#.00" shows ",50".
    if (integer == u"0" && s.minInt == 0)
        integer.clear();
    while (integer.size() < s.minInt)
        integer.prepend(u'0');
    if (s.grouping) {
        // Inserting from right to left keeps the remaining positions valid: "1234567" becomes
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
    // Expects machine form; the digits are not validated here. Empty text counts as zero.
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
    // Round half away from zero at the last place a section shows.
    const auto rounded = [&](const Section &s, QString &i, QString &f) {
        if (f.size() > s.maxFrac) {
            // The first dropped digit alone decides a half-away rounding. For "9.995" at two
            // places, "99" turns to "00" and carries, "9" turns to "0" and carries, and the
            // prepended 1 gives 10.00.
            const bool roundUp = f[s.maxFrac] >= u'5';
            f.truncate(s.maxFrac);
            if (roundUp && incrementDigits(f) && incrementDigits(i))
                i.prepend(u'1');
        }
    };

    // A value that the positive section shows as zero takes the zero section, unsigned; any
    // other takes the negative or the positive one. An empty section is the positive one.
    int index = negative ? 1 : 0;
    {
        // Works on copies, since the section finally chosen may show more decimals than the
        // positive one. With ",0.00", "-0.004" rounds to zero here and shows "0,00" without a
        // minus.
        QString i = intDigits, f = fracDigits;
        rounded(m_sections[0], i, f);
        if (isZero(i, f)) {
            index = 2;
            negative = false;
            intDigits = i;
            fracDigits = f;
        }
    }
    const Section &s = section(index);
    rounded(s, intDigits, fracDigits);
    // Drops zeros in optional places, then pads to the forced ones: under "0.00##", "1.5000" shows
    // "1,50".
    while (fracDigits.size() > s.minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);
    while (fracDigits.size() < s.minFrac)
        fracDigits += u'0';

    QString result = render(s, intDigits, fracDigits);
    // A section of its own carries its sign as written; the positive one gets a minus.
    if (negative && &s == &m_sections[0] && !isZero(intDigits, fracDigits))
        result.prepend(u'-');
    return result;
}

QString DisplayFormat::formatDouble(double value) const
{
    // Infinity and NaN have no digits to round, so they bypass the pattern.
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
        QString code = quotedForExcel(s.prefix);
        if (s.hasDigits) {
            if (s.grouping) {
                // One forced place gives "#,##0", none gives "#,###"; a grouped code forces at
                // most three integer digits.
                const int zeros = std::min(s.minInt, 3);
                code += QStringLiteral("#,") + QString(3 - zeros, u'#') + QString(zeros, u'0');
            } else {
                code += s.minInt == 0 ? QStringLiteral("#") : QString(s.minInt, u'0');
            }
            if (s.maxFrac > 0)
                code += u'.' + QString(s.minFrac, u'0') + QString(s.maxFrac - s.minFrac, u'#');
        }
        code += quotedForExcel(s.suffix);
        sections << code;
    }
    return sections.join(u';');
}

} // namespace kv
