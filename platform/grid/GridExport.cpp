/*
 * Writes a grid view to a one-sheet workbook, driven by a single list of columns in which a
 * column's position is also its sheet column. exportGrid collects the visible columns that have a
 * field, checks the size limits, and only then creates the writer. It registers styles and widths,
 * then writes downwards: bands, captions, data rows, totals. The kind settled for each column
 * chooses both its number format and the writer call for its values. Cells refer to styles by the
 * number addStyle returned, so styles are added before the cells that use them.
 */
#include "platform/grid/GridExport.h"

#include "platform/grid/DisplayFormat.h"
#include "platform/grid/GridLocalizer.h"
#include "platform/grid/GridView.h"

#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

#include <vector>

namespace kv::grid {

namespace {

enum class CellKind { Text, Integer, Money, Float, Date, DateTime, Boolean };

// The pointers are borrowed from the view and its dataset, so an entry is good only while the
// export runs and the fields stay in place.
struct ExportColumn
{
    const GridColumn *column;
    const kv::db::Field *field;
    CellKind kind;
    // A number from addStyle, or -1 when the column needs no number format.
    int style;
    // A date and time column whose value has no time is shown, and written, as a date.
    int dateStyle = -1;
};

// Excel counts a 29 February 1900 that never existed; starting from this day makes 1 March 1900
// come out as 61, as Excel has it.
const qint64 kExcelEpoch = QDate(1899, 12, 30).toJulianDay();

CellKind cellKind(const kv::db::Field &field)
{
    using kv::db::FieldType;
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return CellKind::Integer;
    case FieldType::Currency:
        return CellKind::Money;
    case FieldType::Float:
        return CellKind::Float;
    case FieldType::Date:
        return CellKind::Date;
    case FieldType::DateTime:
        return CellKind::DateTime;
    // Boolean fields land here too: the Boolean kind is given by exportGrid to check-box columns
    // only.
    default:
        return CellKind::Text;
    }
}

// An empty result means no number format is needed. Date kinds have fixed formats and do not look
// at displayFormat.
QString excelFormat(const ExportColumn &c, const QString &displayFormat)
{
    switch (c.kind) {
    case CellKind::Date:
        return QStringLiteral("dd/mm/yyyy");
    case CellKind::DateTime:
        return QStringLiteral("dd/mm/yyyy hh:mm:ss");
    case CellKind::Text:
    case CellKind::Boolean:
        return {};
    default:
        return displayFormat.isEmpty() ? QString() : DisplayFormat(displayFormat).toExcel();
    }
}

double excelDate(const QDate &date)
{
    return double(date.toJulianDay() - kExcelEpoch);
}

double excelDateTime(const QDateTime &dt)
{
    // The time is a fraction of a day: 18:00 is 64800000 / 86400000 = 0.75, so 18:00 on 1 January
    // 2000 becomes 36526.75.
    return excelDate(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

bool workbookFormatOf(const QString &fileName, WorkbookFormat &format)
{
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (suffix == u"XLSX")
        format = WorkbookFormat::Xlsx;
    else if (suffix == u"XLS")
        format = WorkbookFormat::Xls;
    else
        return false;
    return true;
}

void exportGrid(const GridView &view, const QString &fileName, WorkbookFormat format)
{
    const kv::db::DataSet *ds = view.dataSet();
    std::vector<ExportColumn> columns;
    bool anySummary = false;
    for (const GridColumn *c : view.visibleColumns()) {
        const kv::db::Field *field = c->field();
        // A column without a field is left out altogether, so later columns move left and sheet
        // positions can differ from the grid's.
        if (!field)
            continue;
        // The check-box editor outranks the field's type, so a text or integer field shown as a
        // check box is written as true or false.
        const CellKind kind = c->editor() == EditorKind::CheckBox ? CellKind::Boolean : cellKind(*field);
        columns.push_back({c, field, kind, -1});
        anySummary = anySummary || c->summary() != SummaryKind::None;
    }
    const bool bandRow = view.kind() == GridView::Kind::Banded && view.showBandHeaders()
        && view.bandCount() > 0;
    const bool footerRow = anySummary && view.showFooter();
    const int rows = view.rowCount();
    const int headerRows = bandRow ? 2 : 1;

    const int maxRows = format == WorkbookFormat::Xls ? 65536 : 1048576;
    const int maxColumns = format == WorkbookFormat::Xls ? 256 : 16384;
    // The sum is made in 64 bits so that it cannot overflow. With a band row and a footer, an XLS
    // sheet holds 65536 - 2 - 1 = 65533 data rows.
    if (qint64(headerRows) + rows + (footerRow ? 1 : 0) > maxRows)
        throw kv::Error(GridLocalizer::text(GridText::XlsRowLimit));
    if (int(columns.size()) > maxColumns)
        throw kv::Error(GridLocalizer::text(GridText::XlsColumnLimit));

    // Both limits have been checked by now, so a view that does not fit is refused before any
    // writer exists.
    const std::unique_ptr<SheetWriter> writer = createSheetWriter(format, fileName, QStringLiteral("Sheet1"));
    const int headerStyle = writer->addStyle({}, true);
    for (size_t i = 0; i < columns.size(); ++i) {
        ExportColumn &c = columns[i];
        const QString displayFormat = c.column->displayFormat().isEmpty() ? c.field->DisplayFormat()
                                                                          : c.column->displayFormat();
        const QString code = excelFormat(c, displayFormat);
        c.style = code.isEmpty() ? -1 : writer->addStyle(code, false);
        // The date-only style is set up just when neither the column nor the field names a format;
        // otherwise dateStyle stays -1 and every value uses the full style.
        if (c.kind == CellKind::DateTime && c.column->displayFormat().isEmpty() && c.field->DisplayFormat().isEmpty())
            c.dateStyle = writer->addStyle(QStringLiteral("dd/mm/yyyy"), false);
        // Pixels of the grid to characters of the sheet's default font.
        writer->setColumnWidth(int(i), std::max(1.0, c.column->width() / 7.0));
    }

    int row = 0;
    if (bandRow) {
        size_t i = 0;
        while (i < columns.size()) {
            const int band = columns[i].column->band();
            size_t last = i;
            // Only neighbours with the same band are merged: bands 0, 0, 1, 0 give three cells,
            // over columns 0 to 1, 2 and 3.
            while (last + 1 < columns.size() && columns[last + 1].column->band() == band)
                ++last;
            // Columns outside any existing band, such as the default -1, get a blank caption cell.
            const QString caption = band >= 0 && band < view.bandCount() ? view.band(band).caption
                                                                         : QString();
            writer->writeMergedText(row, int(i), int(last), caption, headerStyle);
            i = last + 1;
        }
        ++row;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        // A column the grid shows without a caption (a narrow check box) is named in the sheet
        // by its field's label: a header cell never stands blank over its values.
        const QString caption = columns[i].column->caption();
        writer->writeText(row, int(i), caption.trimmed().isEmpty() ? columns[i].field->DisplayLabel() : caption,
                          headerStyle);
    }
    ++row;

    const bool editing = kv::db::IsEditing(ds);
    const int current = ds ? ds->currentRow() : -1;
    for (int r = 0; r < rows; ++r, ++row) {
        // Maps the position in the view to the dataset's row, which keeps the rows in the order
        // the grid shows.
        const int dataRow = view.dataRow(r);
        for (size_t i = 0; i < columns.size(); ++i) {
            const ExportColumn &c = columns[i];
            // The row being edited is read through its field, so it is exported as the field holds
            // it now; other rows come from the dataset by row number.
            const QVariant v = editing && dataRow == current ? c.field->Value()
                                                             : ds->valueAt(dataRow, c.field->Index());
            // An empty check box is shown unticked, and written so.
            if (v.isNull() && c.kind != CellKind::Boolean)
                continue;
            const int col = int(i);
            switch (c.kind) {
            case CellKind::Integer:
                writer->writeNumber(row, col, double(v.toLongLong()), c.style);
                break;
            case CellKind::Money:
                writer->writeNumber(row, col, v.value<kv::Money>().toDouble(), c.style);
                break;
            case CellKind::Float:
                writer->writeNumber(row, col, v.toDouble(), c.style);
                break;
            case CellKind::Date:
                writer->writeNumber(row, col, excelDate(v.toDate()), c.style);
                break;
            case CellKind::DateTime: {
                const QDateTime quando = v.toDateTime();
                // Midnight counts as having no time: 14 March 2024 00:00 uses the date style,
                // 08:30 the same day the full one. The number written is worked out the same way
                // for both.
                const bool soData = c.dateStyle >= 0 && quando.time() == QTime(0, 0);
                writer->writeNumber(row, col, excelDateTime(quando), soData ? c.dateStyle : c.style);
                break;
            }
            case CellKind::Boolean:
                // Ticked is decided by comparing texts. A null gives an empty text, which differs
                // from the default "1" and is written as false.
                writer->writeBoolean(row, col, v.toString() == c.column->valueChecked(), c.style);
                break;
            case CellKind::Text:
                // Strings go out unchanged; other values are turned into text by the field's own
                // formatting.
                writer->writeText(row, col,
                                  v.metaType().id() == QMetaType::QString
                                      ? v.toString()
                                      : c.field->formatValue(v, true),
                                  c.style);
                break;
            }
        }
    }

    if (footerRow) {
        // The totals row says what it is, in the first column that has no sum of its own.
        for (size_t i = 0; i < columns.size(); ++i) {
            // When every column has a summary, no cell is free and the row carries no label.
            if (columns[i].column->summary() == SummaryKind::None) {
                writer->writeText(row, int(i), GridLocalizer::text(GridText::SummaryRow), headerStyle);
                break;
            }
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const GridColumn &column = *columns[i].column;
            if (column.summary() == SummaryKind::None)
                continue;
            const QVariant v = view.footerValue(column);
            if (v.isNull())
                continue;
            // Money is unwrapped and converted by its own method; other totals convert straight
            // from the variant.
            const double number = v.metaType() == QMetaType::fromType<kv::Money>()
                ? v.value<kv::Money>().toDouble()
                : v.toDouble();
            const QString code = column.summaryFormat().isEmpty()
                ? QString()
                : DisplayFormat(column.summaryFormat()).toExcel();
            // The style carries the same flag as the header's, so a total gets one even when its
            // format is empty, unlike a data cell.
            writer->writeNumber(row, int(i), number, writer->addStyle(code, true));
        }
    }
    // Reached only when everything was written; an exception on the way skips it and destroys the
    // writer through its owning pointer.
    writer->close();
}

} // namespace kv::grid
