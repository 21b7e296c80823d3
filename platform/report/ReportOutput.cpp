/*
 * Sends a laid-out document to a PDF file or a printer through one page loop, paintPages. Both
 * routes set the page layout before painting starts, with zero margins because the document's
 * positions already include its own. printDocument asks the user first, and the chosen range
 * reaches printTo inside the printer object.
 */
#include "platform/report/ReportOutput.h"

#include "platform/core/Errors.h"
#include "platform/report/Document.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kv::report {

namespace {

QPageLayout layoutOf(const Document &doc)
{
    return QPageLayout(doc.page.pageSize(),
                       doc.page.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                     : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Draws pages first..last (0-based) on a device whose painter starts at the sheet's corner.
template <class Device>
void paintPages(const Document &doc, Device &device, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw kv::Error(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    for (int i = first; i <= last; ++i) {
        // The device begins with a page open, so newPage comes only between pages; calling it
        // before the first would give a blank sheet.
        if (i > first)
            device.newPage();
        doc.render(i, painter, dpiX, dpiY);
    }
    painter.end();
}

} // namespace

void writePdf(const Document &doc, const QString &path)
{
    {
        // Opening for writing creates the file or empties an existing one, so a bad path fails
        // here with a message that names it. The inner scope closes the probe before QPdfWriter
        // uses the same path.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path + u'.');
    }
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("KALVO - Sistemas Corporativos"));
    writer.setPageLayout(layoutOf(doc));
    paintPages(doc, writer, 0, doc.pageCount() - 1);
}

void printTo(const Document &doc, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(doc));
    printer.setDocName(doc.title);
    int first = 0;
    int last = doc.pageCount() - 1;
    // The printer counts pages from 1 and the loop from 0. In a document of 5 pages, 2 to 9 gives
    // first 1 and last 4, while 7 to 9 gives first 6 above last 4 and paints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(0, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    if (first > last)
        return;
    paintPages(doc, printer, first, last);
}

bool printDocument(const Document &doc)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layoutOf(doc));
    printer.setFromTo(1, std::max(1, doc.pageCount()));
    if (!kv::ui::Dialogs::printDialog(printer, doc.title))
        return false;
    printTo(doc, printer);
    return true;
}

} // namespace kv::report
