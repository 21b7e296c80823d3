/*
 * Writes one worksheet to an .xlsx file through libxlsxwriter. The constructor opens the workbook
 * and its sheet, addStyle hands out indexes into m_styles, and the write methods take such an
 * index or a negative number for no format. Cells must arrive in ascending row order, because in
 * constant-memory mode the library flushes a row as soon as a later one begins. Calling close()
 * keeps the file, while a writer destroyed before that removes it.
 */
#include "platform/grid/XlsxSheetWriter.h"

#include <QFile>

#include <xlsxwriter.h>

#include <stdexcept>

namespace kv::grid {

XlsxSheetWriter::XlsxSheetWriter(const QString &fileName, const QString &sheetName)
    : m_fileName(fileName)
{
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(fileName);
    m_workbook = workbook_new_opt(name.constData(), &options);
    if (!m_workbook)
        throw std::runtime_error("cannot create workbook " + name.toStdString());
    // Excel limits sheet names to 31 characters, so a longer name is cut rather than refused by
    // the library.
    m_sheet = workbook_add_worksheet(m_workbook, sheetName.left(31).toUtf8().constData());
    if (!m_sheet)
        throw std::runtime_error("cannot add worksheet to " + name.toStdString());
}

XlsxSheetWriter::~XlsxSheetWriter()
{
    // An export abandoned half way must not leave a file behind: closing writes it, so the
    // half-written workbook is written and then removed.
    if (m_workbook) {
        workbook_close(m_workbook);
        QFile::remove(m_fileName);
    }
}

void XlsxSheetWriter::check(int error, const char *what) const
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(what) + ": " + lxw_strerror(lxw_error(error)));
}

int XlsxSheetWriter::addStyle(const QString &numberFormat, bool bold)
{
    lxw_format *format = workbook_add_format(m_workbook);
    if (!numberFormat.isEmpty())
        format_set_num_format(format, numberFormat.toUtf8().constData());
    if (bold)
        format_set_bold(format);
    m_styles.push_back(format);
    // The index of the format just added: the first call returns 0, the second 1.
    return int(m_styles.size()) - 1;
}

void XlsxSheetWriter::setColumnWidth(int column, double characters)
{
    check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), characters, nullptr),
          "worksheet column");
}

void XlsxSheetWriter::writeText(int row, int column, const QString &text, int style)
{
    m_utf8 = text.toUtf8();
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), m_utf8.constData(),
                                 style < 0 ? nullptr : m_styles[size_t(style)]),
          "worksheet cell");
}

void XlsxSheetWriter::writeNumber(int row, int column, double value, int style)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value,
                                 style < 0 ? nullptr : m_styles[size_t(style)]),
          "worksheet cell");
}

void XlsxSheetWriter::writeBoolean(int row, int column, bool value, int style)
{
    check(worksheet_write_boolean(m_sheet, lxw_row_t(row), lxw_col_t(column), value ? 1 : 0,
                                  style < 0 ? nullptr : m_styles[size_t(style)]),
          "worksheet cell");
}

void XlsxSheetWriter::writeMergedText(int row, int firstColumn, int lastColumn,
                                      const QString &text, int style)
{
    // libxlsxwriter refuses to merge a single cell, so a range from column 3 to column 3 is
    // written as ordinary text.
    if (firstColumn == lastColumn) {
        writeText(row, firstColumn, text, style);
        return;
    }
    m_utf8 = text.toUtf8();
    check(worksheet_merge_range(m_sheet, lxw_row_t(row), lxw_col_t(firstColumn), lxw_row_t(row),
                                lxw_col_t(lastColumn), m_utf8.constData(),
                                style < 0 ? nullptr : m_styles[size_t(style)]),
          "merged cells");
}

void XlsxSheetWriter::close()
{
    lxw_workbook *workbook = m_workbook;
    // workbook_close frees the workbook even when it fails, so the member is cleared first;
    // otherwise the destructor would close it again and delete the finished file.
    m_workbook = nullptr;
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        // The file is removed before check throws, so a failed export leaves nothing behind.
        QFile::remove(m_fileName);
        check(error, "writing workbook");
    }
}

} // namespace kv::grid
