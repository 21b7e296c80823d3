/*
 * Owns the bands in the order they were added and has each output generate its own document, so
 * every export, print or preview runs the events and walks the dataset again.
 */
#include "platform/report/Report.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportOutput.h"

namespace kv::report {

Report::Report(const QString &name)
    : m_name(name)
{
}

Report::~Report() = default;

Band &Report::addBand(BandType type, const QString &name, double heightMm)
{
    // Each band has its own allocation, so the returned reference stays valid when later bands
    // make the vector grow.
    m_bands.push_back(std::make_unique<Band>(*this, type, name, heightMm));
    return *m_bands.back();
}

Band *Report::band(const QString &name) const
{
    for (const auto &b : m_bands) {
        if (b->name().compare(name, Qt::CaseInsensitive) == 0)
            return b.get();
    }
    return nullptr;
}

int Report::exportToPdf(const QString &path)
{
    const std::unique_ptr<Document> doc = generate();
    // writePdf creates the file as its first step, so an empty report has to stop here.
    if (doc->pageCount() == 0)
        return 0;
    writePdf(*doc, path);
    return doc->pageCount();
}

bool Report::print()
{
    const std::unique_ptr<Document> doc = generate();
    if (doc->pageCount() == 0)
        return false;
    return printDocument(*doc);
}

void Report::preview()
{
    std::shared_ptr<Document> doc = generate();
    PreviewWindow window(std::move(doc));
    window.exec();
}

} // namespace kv::report
