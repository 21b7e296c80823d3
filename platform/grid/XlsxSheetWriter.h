#pragma once

#include "platform/grid/SheetWriter.h"

#include <QByteArray>

#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace kv::grid {

// An .xlsx worksheet through libxlsxwriter, in its constant-memory mode: rows stream to a
// temporary file as they are written, so a large grid never sits in memory twice.
class XlsxSheetWriter final : public SheetWriter
{
public:
    XlsxSheetWriter(const QString &fileName, const QString &sheetName);
    ~XlsxSheetWriter() override;
    XlsxSheetWriter(const XlsxSheetWriter &) = delete;
    XlsxSheetWriter &operator=(const XlsxSheetWriter &) = delete;

    int addStyle(const QString &numberFormat, bool bold) override;
    void setColumnWidth(int column, double characters) override;
    void writeText(int row, int column, const QString &text, int style) override;
    void writeNumber(int row, int column, double value, int style) override;
    void writeBoolean(int row, int column, bool value, int style) override;
    void writeMergedText(int row, int firstColumn, int lastColumn, const QString &text,
                         int style) override;
    void close() override;
    int maxRows() const override { return 1048576; }
    int maxColumns() const override { return 16384; }

private:
    void check(int error, const char *what) const;

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    std::vector<lxw_format *> m_styles; // owned by the workbook
    QByteArray m_utf8;                  // reused for every text cell
    QString m_fileName;
};

} // namespace kv::grid
