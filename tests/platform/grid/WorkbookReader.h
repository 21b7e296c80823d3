#pragma once

#include <QString>

#include <map>
#include <utility>

namespace kvtest {

struct SheetCell
{
    QString type; // text, number, date, bool, merge (value = last column of the range)
    QString value;
    QString format;
};

using SheetCells = std::map<std::pair<int, int>, SheetCell>;

// Reads the first sheet of a workbook back through python3's openpyxl (.xlsx) or xlrd (.xls),
// as a spreadsheet program would see it. Merged ranges come keyed by (row, -1 - column).
SheetCells readWorkbook(const QString &path);

// "type:value" of a cell, "" when absent; for compact expectations.
QString cellText(const SheetCells &cells, int row, int column);

} // namespace kvtest
