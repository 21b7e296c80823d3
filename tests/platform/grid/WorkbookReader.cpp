/*
 * Runs a Python script on a workbook and turns its output into a map of cells. The script prints
 * one tab-separated line per entry: row, column, type, value and format.
 */
#include "WorkbookReader.h"

#include <QProcess>

#include <stdexcept>

namespace kvtest {

SheetCells readWorkbook(const QString &path)
{
    // The environment variable wins over the source directory compiled in.
    const QString script = qEnvironmentVariable("KV_SOURCE_DIR", QStringLiteral(KV_SOURCE_DIR))
        + QStringLiteral("/tests/platform/grid/read_workbook.py");
    QProcess python;
    // The Debian interpreter: the one that carries python3-openpyxl and python3-xlrd.
    python.start(QStringLiteral("/usr/bin/python3"), {script, path});
    // A failed start, a timeout of two minutes or a nonzero exit code throws, so that a failed
    // read is not mistaken for an empty sheet.
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        throw std::runtime_error("reading " + path.toStdString() + " failed: "
                                 + python.readAllStandardError().toStdString());
    SheetCells cells;
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() < 5)
            continue;
        const int row = parts[0].toInt();
        int column = parts[1].toInt();
        // Real columns are zero or more, so the negative key lets a merge and the text of its
        // first cell coexist: column 0 becomes -1, column 2 becomes -3.
        if (parts[2] == u"merge")
            column = -1 - column;
        cells[{row, column}] = SheetCell {parts[2], parts[3], parts[4]};
    }
    return cells;
}

QString cellText(const SheetCells &cells, int row, int column)
{
    const auto it = cells.find({row, column});
    return it == cells.end() ? QString() : it->second.type + u':' + it->second.value;
}

} // namespace kvtest
