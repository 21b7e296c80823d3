#pragma once

#include <QDialog>

#include <memory>

class QAction;

namespace kv::report {

class Document;
class ReportViewer;

// The engine's own preview: page buttons, zoom, print and save as PDF over a viewer, shown
// maximised with the whole page in view.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewWindow(std::shared_ptr<const Document> doc, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Runs through the dialog service.
    int exec() override;

    ReportViewer *viewer() const { return m_viewer; }
    // Asks for a file name (PDF first) and writes the report there; false when cancelled.
    bool saveAs();
    bool print();

private:
    std::shared_ptr<const Document> m_doc;
    ReportViewer *m_viewer = nullptr;
};

} // namespace kv::report
