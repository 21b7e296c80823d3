#pragma once

#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/report/PageSetup.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kv::db {
class DataSet;
}

namespace kv::report {

// A banded report built in code: page set-up, bands with their items, the dataset that drives
// the detail band (items may show fields of any other dataset's current row) and the outputs.
//
// Generating walks the dataset from its first row with its controls disabled and puts it back
// on the row where it was. Exceptions of the before-print events end the generation and reach
// the caller.
class Report
{
public:
    explicit Report(const QString &name = {});
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;
    virtual ~Report();

    const QString &name() const { return m_name; }
    PageSetup &page() { return m_page; }
    const PageSetup &page() const { return m_page; }
    // Shown by the preview and stored in the PDF.
    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    kv::db::DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(kv::db::DataSet *dataSet) { m_dataSet = dataSet; }
    // Off: a dataset without rows gives a report without pages.
    bool printIfEmpty() const { return m_printIfEmpty; }
    void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }

    Band &addBand(BandType type, const QString &name, double heightMm);
    Band *band(const QString &name) const;
    const std::vector<std::unique_ptr<Band>> &bands() const { return m_bands; }

    // Runs once at the start of every generation.
    std::function<void(Report &)> BeforePrint;

    // Lays the report out.
    std::unique_ptr<Document> generate();

    // Generates and writes a PDF; returns the pages written (none, and no file, for a report
    // without pages). Throws kv::Error when the file cannot be written.
    int exportToPdf(const QString &path);
    // Generates and prints after the print dialog; false when the user cancelled or there was
    // nothing to print.
    bool print();
    // Generates and shows the engine's own preview, modally.
    void preview();

private:
    QString m_name;
    PageSetup m_page;
    QString m_title;
    kv::db::DataSet *m_dataSet = nullptr;
    bool m_printIfEmpty = true;
    std::vector<std::unique_ptr<Band>> m_bands;
};

} // namespace kv::report
