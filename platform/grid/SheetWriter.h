#pragma once

#include <QString>

#include <memory>

namespace kv::grid {

// One worksheet being written cell by cell, rows in ascending order. The grid export walks a
// view once and hands every cell to one of these; the two workbook formats sit behind it.
// Every call may throw std::runtime_error (file not writable, a limit of the format).
class SheetWriter
{
public:
    virtual ~SheetWriter() = default;

    // A cell style: an Excel number-format code (empty = General) and bold text.
    virtual int addStyle(const QString &numberFormat, bool bold) = 0;
    // Width in characters of the default font.
    virtual void setColumnWidth(int column, double characters) = 0;
    virtual void writeText(int row, int column, const QString &text, int style) = 0;
    virtual void writeNumber(int row, int column, double value, int style) = 0;
    // A logical cell (TRUE/FALSE), as a check box column is.
    virtual void writeBoolean(int row, int column, bool value, int style) = 0;
    // A text over several columns of one row, shown as one merged cell.
    virtual void writeMergedText(int row, int firstColumn, int lastColumn, const QString &text,
                                 int style) = 0;
    // Writes the file out; nothing is on disk before this returns.
    virtual void close() = 0;

    virtual int maxRows() const = 0;
    virtual int maxColumns() const = 0;
};

enum class WorkbookFormat { Xlsx, Xls };

std::unique_ptr<SheetWriter> createSheetWriter(WorkbookFormat format, const QString &fileName,
                                               const QString &sheetName);

} // namespace kv::grid
