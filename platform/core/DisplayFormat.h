#pragma once

#include <QString>

namespace kv {

// A numeric display format of the windows ("##,###,##0.00", ",0.00;-,0.00", "Total:,0"):
// up to three sections (positive; negative; zero; an empty or missing one falls back to the
// positive section), '0' and '#' digit places, '.' the decimal point, ',' among the integer
// places turns on digit grouping, quoted or other characters are shown as written before or
// after the number. Output uses the pt-BR separators ("1.234,56"), as every window shows
// numbers. The one formatter of money fields, grids, reports and exports.
class DisplayFormat
{
public:
    DisplayFormat() = default;
    explicit DisplayFormat(const QString &pattern);

    bool isEmpty() const { return m_pattern.isEmpty(); }
    const QString &pattern() const { return m_pattern; }

    // Formats an exact decimal given in machine form ("-1234.5", "12", "0.125"), so that
    // money never passes through a double. Rounds half away from zero at the shown places;
    // the zero section applies to a value that is zero once rounded.
    QString formatDecimal(const QString &machineText) const;
    QString formatDouble(double value) const;

    // The same format as an Excel number-format code (invariant separators, literals quoted).
    QString toExcel() const;

private:
    struct Section
    {
        QString prefix;
        QString suffix;
        int minInt = 0;  // '0' places before the point
        int minFrac = 0; // decimals always shown: up to the last '0' after the point
        int maxFrac = 0; // '0' and '#' places after the point
        bool grouping = false;
        bool hasDigits = false;
        bool empty = true; // nothing written for this section
    };
    static Section parseSection(const QString &text);
    static QString render(const Section &s, const QString &intDigits, const QString &fracDigits);
    const Section &section(int index) const;

    QString m_pattern;
    Section m_sections[3];
    int m_sectionCount = 0;
};

} // namespace kv
