/*
 * Shows one page of a document at a time and moves over it by scroll bars, zoom and keys. Pages
 * count from 1, and 0 means there is no page to show; gotoPage keeps the number in range. The
 * fitted zooms are worked out from the viewport whenever they are needed, so a change of size,
 * zoom or dead space has to refresh the scroll ranges. Painting takes its picture from pageImage,
 * which renders again only when its stored one no longer matches.
 */
#include "platform/report/ReportViewer.h"

#include "platform/report/Document.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace kv::report {

namespace {
constexpr int kScrollStep = 20;
constexpr int kPageKeySteps = 10;
} // namespace

ReportViewer::ReportViewer(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    // paintEvent reads the bar values to place the page, so each move has to repaint. The overload
    // without arguments is chosen because QWidget has several update functions.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setDocument(std::shared_ptr<const Document> doc)
{
    m_doc = std::move(doc);
    // The new document may have the same page number and size as the old one, so the stored
    // picture has to go or it would be shown again.
    m_image = QImage();
    m_imagePage = 0;
    // From 0, gotoPage(1) sees a change even when page 1 was showing, and so repaints and signals.
    m_page = 0;
    updateScrollBars();
    gotoPage(1);
    emitStatus();
}

int ReportViewer::pageCount() const
{
    return m_doc ? m_doc->pageCount() : 0;
}

void ReportViewer::gotoPage(int page)
{
    // std::clamp needs a lower bound no higher than the upper one, so a document without pages is
    // handled apart. With 5 pages, 9 becomes 5 and -2 becomes 1.
    const int target = pageCount() == 0 ? 0 : std::clamp(page, 1, pageCount());
    if (target == m_page)
        return;
    m_page = target;
    viewport()->update();
    Q_EMIT pageChanged(m_page);
    emitStatus();
}

void ReportViewer::setZoomMode(ZoomMode mode)
{
    m_zoomMode = mode;
    updateScrollBars();
    viewport()->update();
    Q_EMIT zoomChanged();
}

void ReportViewer::setZoomPercentage(int percent)
{
    m_percent = std::max(1, percent);
    setZoomMode(ZoomMode::Percentage);
}

QSizeF ReportViewer::naturalPageSize() const
{
    // Without a document the size of an A4 sheet is used, so that zoom() has something to divide
    // by.
    if (!m_doc)
        return QSizeF(mmToPixels(210), mmToPixels(297));
    return QSizeF(mmToPixels(m_doc->page.pageWidthMm()), mmToPixels(m_doc->page.pageHeightMm()));
}

double ReportViewer::zoom() const
{
    const QSizeF natural = naturalPageSize();
    // The dead space is taken off on both sides: a viewport 820 wide with a dead space of 10 and a
    // page 1000 wide gives 0.8. A viewport smaller than its margins counts as 1 pixel, and the
    // fitted modes stop at 0.05.
    const QSize area = viewport()->size() - QSize(2 * m_deadSpace, 2 * m_deadSpace);
    const double byWidth = std::max(1, area.width()) / natural.width();
    switch (m_zoomMode) {
    case ZoomMode::PageWidth:
        return std::max(0.05, byWidth);
    case ZoomMode::WholePage:
        return std::max(0.05, std::min(byWidth, std::max(1, area.height()) / natural.height()));
    case ZoomMode::Percentage:
        break;
    }
    return m_percent / 100.0;
}

QSize ReportViewer::scaledPageSize() const
{
    const QSizeF natural = naturalPageSize();
    const double z = zoom();
    return QSize(qRound(natural.width() * z), qRound(natural.height() * z));
}

void ReportViewer::setDeadSpace(int pixels)
{
    m_deadSpace = pixels;
    updateScrollBars();
}

void ReportViewer::updateScrollBars()
{
    const QSize page = scaledPageSize();
    const QSize area = viewport()->size();
    // The range is the part that does not fit: a page 1000 wide with a dead space of 10 in an area
    // of 700 scrolls from 0 to 320. A page that fits gets 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * m_deadSpace - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * m_deadSpace - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void ReportViewer::scrollVertically(int steps)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void ReportViewer::scrollHorizontally(int steps)
{
    QScrollBar *bar = horizontalScrollBar();
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void ReportViewer::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ReportViewer::scrollToBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool ReportViewer::atTop() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool ReportViewer::atBottom() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

bool ReportViewer::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        // Going back lands at the bottom of the previous page, where reading upwards continues. A
        // page that fits is at its top and bottom at once, so each press turns it. Otherwise a
        // press moves 10 steps of 20 pixels.
        if (atTop() && m_page > 1) {
            priorPage();
            scrollToBottom();
        } else {
            scrollVertically(-kPageKeySteps);
        }
        return true;
    case Qt::Key_PageDown:
        if (atBottom() && m_page < pageCount()) {
            nextPage();
            scrollToTop();
        } else {
            scrollVertically(kPageKeySteps);
        }
        return true;
    case Qt::Key_Home:
        if (ctrl)
            firstPage();
        else
            scrollToTop();
        return true;
    case Qt::Key_End:
        if (ctrl)
            lastPage();
        else
            scrollToBottom();
        return true;
    case Qt::Key_Up:
        scrollVertically(-1);
        return true;
    case Qt::Key_Down:
        scrollVertically(1);
        return true;
    case Qt::Key_Left:
        scrollHorizontally(-1);
        return true;
    case Qt::Key_Right:
        scrollHorizontally(1);
        return true;
    default:
        return false;
    }
}

QString ReportViewer::statusText() const
{
    if (pageCount() == 0)
        return QStringLiteral("Nenhuma página");
    return QStringLiteral("Página %1 de %2").arg(m_page).arg(pageCount());
}

void ReportViewer::emitStatus()
{
    Q_EMIT statusChanged(statusText());
}

QImage ReportViewer::pageImage()
{
    if (m_page == 0)
        return QImage();
    const QSize size = scaledPageSize();
    if (m_imagePage != m_page || m_imageSize != size || m_image.isNull()) {
        const double ratio = devicePixelRatioF();
        // Rendered in device pixels, so that it stays sharp on a dense screen: with a ratio of 2,
        // a zoom of 0.5 renders at kScreenDpi. The ratio set on the image brings it back to the
        // size in widget pixels.
        const double dpi = kScreenDpi * zoom() * ratio;
        m_image = m_doc->renderImage(m_page - 1, dpi);
        m_image.setDevicePixelRatio(ratio);
        m_imagePage = m_page;
        m_imageSize = size;
        ++m_renderCount;
    }
    return m_image;
}

void ReportViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (m_page == 0)
        return;
    const QSize size = scaledPageSize();
    int x = m_deadSpace - horizontalScrollBar()->value();
    // A page narrower than the viewport is centred: 600 in 1000 starts at 200. In height it starts
    // at the dead space and is not centred.
    if (size.width() + 2 * m_deadSpace < viewport()->width())
        x = (viewport()->width() - size.width()) / 2;
    const int y = m_deadSpace - verticalScrollBar()->value();
    const QRect pageRect(QPoint(x, y), size);
    painter.fillRect(pageRect.translated(4, 4), palette().color(QPalette::Shadow));
    painter.fillRect(pageRect, m_pageColor);
    painter.drawImage(pageRect, pageImage());
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page and thumb sizes follow the viewport, and in the fitted modes the zoom does too.
    updateScrollBars();
}

void ReportViewer::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event->key(), event->modifiers()))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace kv::report
