/*
 * Turns a workbook format into its writer, owned by the caller through the common interface; any
 * value other than Xls gives the Xlsx writer.
 */
#include "platform/grid/SheetWriter.h"

#include "platform/grid/XlsSheetWriter.h"
#include "platform/grid/XlsxSheetWriter.h"

namespace kv::grid {

std::unique_ptr<SheetWriter> createSheetWriter(WorkbookFormat format, const QString &fileName,
                                               const QString &sheetName)
{
    if (format == WorkbookFormat::Xls)
        return std::make_unique<XlsSheetWriter>(fileName, sheetName);
    return std::make_unique<XlsxSheetWriter>(fileName, sheetName);
}

} // namespace kv::grid
