#pragma once

#include "platform/grid/SheetWriter.h"

#include <QString>

namespace kv::grid {

class GridView;

// Writes a view to a workbook: the band captions (banded views that show them), the column
// captions, every row in the view's order and the footer summaries, over the visible
// columns only. Numbers go as numbers and dates as dates, each with the column's display
// format; text as text. Throws kv::Error when the view does not fit the format, and
// std::runtime_error when the file cannot be written; no file is left behind then.
void exportGrid(const GridView &view, const QString &fileName, WorkbookFormat format);

// The format of a file name by its extension (".xlsx" or ".xls", any case); false otherwise.
bool workbookFormatOf(const QString &fileName, WorkbookFormat &format);

} // namespace kv::grid
