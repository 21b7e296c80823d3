/*
 * Shows a laid-out report in a maximized dialog with a toolbar, a viewer and a status line. The
 * navigation and zoom actions are passed to the viewer, while printing and saving work on the
 * document itself, so the page or zoom on screen does not affect them. The window shares ownership
 * of the document, which therefore stays alive as long as the preview does.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/Document.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace kv::report {

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> doc, QWidget *parent)
    : QDialog(parent)
    , m_doc(std::move(doc))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    // The doc parameter has been moved from by now, so the body must read m_doc.
    setWindowTitle(m_doc->title.isEmpty() ? QStringLiteral("Visualização") : m_doc->title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    m_viewer = new ReportViewer(this);
    auto *status = new QLabel(this);
    layout->addWidget(bar);
    // The stretch factor gives the viewer the spare height, leaving the toolbar and status line at
    // their natural size.
    layout->addWidget(m_viewer, 1);
    layout->addWidget(status);

    // Adds one toolbar button; its name becomes the action's object name, by which it can be found
    // apart from the visible text. The actions capture this and not the constructor's locals,
    // since they run after it has returned.
    const auto add = [&](const QString &name, const QString &text, auto action) {
        QAction *a = bar->addAction(text);
        a->setObjectName(name);
        kv::ui::connectGuarded(a, &QAction::triggered, this, action);
    };
    add(QStringLiteral("First"), QStringLiteral("Primeira página"), [this] { m_viewer->firstPage(); });
    add(QStringLiteral("Prior"), QStringLiteral("Página anterior"), [this] { m_viewer->priorPage(); });
    add(QStringLiteral("Next"), QStringLiteral("Próxima página"), [this] { m_viewer->nextPage(); });
    add(QStringLiteral("Last"), QStringLiteral("Última página"), [this] { m_viewer->lastPage(); });
    bar->addSeparator();
    add(QStringLiteral("WholePage"), QStringLiteral("Página inteira"),
        [this] { m_viewer->setZoomMode(ReportViewer::ZoomMode::WholePage); });
    add(QStringLiteral("PageWidth"), QStringLiteral("Largura da página"),
        [this] { m_viewer->setZoomMode(ReportViewer::ZoomMode::PageWidth); });
    add(QStringLiteral("Normal"), QStringLiteral("100%"), [this] { m_viewer->setZoomPercentage(100); });
    bar->addSeparator();
    add(QStringLiteral("Print"), QStringLiteral("Imprimir"), [this] { print(); });
    add(QStringLiteral("Save"), QStringLiteral("Salvar"), [this] { saveAs(); });
    add(QStringLiteral("Close"), QStringLiteral("Fechar"), [this] { reject(); });

    // Connected before the document is set, so a status emitted while it loads already reaches the
    // label.
    connect(m_viewer, &ReportViewer::statusChanged, status, &QLabel::setText);
    m_viewer->setZoomMode(ReportViewer::ZoomMode::WholePage);
    m_viewer->setDocument(m_doc);
    setWindowState(Qt::WindowMaximized);
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::exec()
{
    return kv::ui::Dialogs::execModal(*this);
}

bool PreviewWindow::saveAs()
{
    kv::ui::FileRequest request;
    request.mode = kv::ui::FileRequest::Mode::Save;
    request.title = QStringLiteral("Salvar relatório");
    request.filter = QStringLiteral("Arquivo PDF (*.pdf)|*.pdf");
    request.defaultExt = QStringLiteral("pdf");
    const QString path = kv::ui::Dialogs::saveFileName(request);
    // An empty path means no file was chosen; nothing is written and the caller gets false.
    if (path.isEmpty())
        return false;
    // True is returned only once writePdf has come back; an exception from it passes to the caller
    // instead.
    writePdf(*m_doc, path);
    return true;
}

bool PreviewWindow::print()
{
    return printDocument(*m_doc);
}

} // namespace kv::report
