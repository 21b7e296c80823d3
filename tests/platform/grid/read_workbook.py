#!/usr/bin/python3
"""Prints every non-empty cell of the first sheet of an .xlsx or .xls file, one per line:
row<TAB>column<TAB>type<TAB>value<TAB>number format (rows and columns from 0).
Types: text, number, date, bool. Dates are printed as ISO text, numbers with repr."""
import sys


def xlsx(path):
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None or cell.value == "":
                continue
            if isinstance(cell.value, bool):
                kind, value = "bool", str(cell.value)
            elif cell.is_date:
                kind, value = "date", cell.value.date().isoformat() if cell.value.time().isoformat() == "00:00:00" else cell.value.isoformat()
            elif isinstance(cell.value, (int, float)):
                kind, value = "number", repr(float(cell.value))
            else:
                kind, value = "text", cell.value
            yield cell.row - 1, cell.column - 1, kind, value, cell.number_format
    merged = getattr(sheet, "merged_cells", None)
    for rng in (merged.ranges if merged else []):
        yield rng.min_row - 1, rng.min_col - 1, "merge", str(rng.max_col - 1), ""


def xls(path):
    import datetime
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                continue
            if cell.ctype == xlrd.XL_CELL_DATE:
                value = xlrd.xldate_as_datetime(cell.value, book.datemode)
                text = value.date().isoformat() if value.time() == datetime.time() else value.isoformat()
                yield r, c, "date", text, fmt
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                yield r, c, "bool", str(bool(cell.value)), fmt
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                yield r, c, "number", repr(float(cell.value)), fmt
            else:
                yield r, c, "text", cell.value, fmt
    for (r0, r1, c0, c1) in sheet.merged_cells:
        yield r0, c0, "merge", str(c1 - 1), ""


def main():
    path = sys.argv[1]
    cells = xls(path) if path.lower().endswith(".xls") else xlsx(path)
    out = sys.stdout
    for r, c, kind, value, fmt in cells:
        out.write("%d\t%d\t%s\t%s\t%s\n" % (r, c, kind, str(value).replace("\n", "\\n"), fmt))


main()
