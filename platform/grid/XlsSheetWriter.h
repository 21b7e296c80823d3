#pragma once

#include "platform/grid/SheetWriter.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <vector>

namespace kv::grid {

// An .xls worksheet (BIFF8 records in a compound document). Cells are collected in memory
// and the workbook is laid out at close, when the shared-string table and the sheet's
// position are known.
class XlsSheetWriter final : public SheetWriter
{
public:
    XlsSheetWriter(const QString &fileName, const QString &sheetName);

    int addStyle(const QString &numberFormat, bool bold) override;
    void setColumnWidth(int column, double characters) override;
    void writeText(int row, int column, const QString &text, int style) override;
    void writeNumber(int row, int column, double value, int style) override;
    void writeBoolean(int row, int column, bool value, int style) override;
    void writeMergedText(int row, int firstColumn, int lastColumn, const QString &text,
                         int style) override;
    void close() override;
    int maxRows() const override { return 65536; }
    int maxColumns() const override { return 256; }

private:
    struct Style
    {
        int formatIndex;
        bool bold;
    };
    struct Merge
    {
        int row, firstColumn, lastColumn;
    };

    void checkCell(int row, int column);
    QByteArray globals(uint32_t sheetOffset) const;
    QByteArray sharedStrings() const;
    QByteArray sheet() const;

    QString m_fileName;
    QString m_sheetName;
    QStringList m_formats; // custom number formats, numbered from 164
    std::vector<Style> m_styles;
    QHash<QString, uint32_t> m_stringIndex;
    QStringList m_strings;
    uint32_t m_stringUses = 0;
    QByteArray m_cells;
    std::vector<std::pair<int, double>> m_widths;
    std::vector<Merge> m_merges;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

} // namespace kv::grid
