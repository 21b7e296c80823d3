#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

#include <memory>

namespace kv::report {

class Document;

// Shows one page of a generated report at a time. Only the page on screen is drawn, and only
// when it is first shown or the zoom changes, so a report of hundreds of pages opens at once.
// Pages are sized as on a 96 dots-per-inch screen at 100%.
class ReportViewer : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setDocument(std::shared_ptr<const Document> doc);
    const Document *document() const { return m_doc.get(); }
    int pageCount() const;
    // 1-based; 0 without pages.
    int currentPage() const { return m_page; }

    // Clamped to the pages there are.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_page - 1); }
    void nextPage() { gotoPage(m_page + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomMode zoomMode() const { return m_zoomMode; }
    void setZoomMode(ZoomMode mode);
    // Sets a fixed zoom (100 = natural size).
    void setZoomPercentage(int percent);
    // The scale in effect: 1.0 is 100%.
    double zoom() const;

    // Space around the page, in pixels.
    int deadSpace() const { return m_deadSpace; }
    void setDeadSpace(int pixels);
    void setPageColor(const QColor &color) { m_pageColor = color; }

    // Scrolling by the scroll bars' steps (negative: up or left).
    void scrollVertically(int steps);
    void scrollHorizontally(int steps);
    void scrollToTop();
    void scrollToBottom();
    bool atTop() const;
    bool atBottom() const;

    // The keys of the viewer: Page Up/Down scroll by ten steps and turn the page at its edge,
    // Ctrl+Home/End go to the first/last page, Home/End to the page's top/bottom, arrows
    // scroll one step. True when the key was one of these.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

    // "Página 3 de 12".
    QString statusText() const;
    // How many times a page was drawn (to check that pages are drawn on demand).
    int renderCount() const { return m_renderCount; }
    // The current page as drawn on screen (drawing it now if needed).
    QImage pageImage();

Q_SIGNALS:
    void pageChanged(int page);
    void statusChanged(const QString &text);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSizeF naturalPageSize() const; // pixels at 100%
    QSize scaledPageSize() const;
    void updateScrollBars();
    void emitStatus();

    std::shared_ptr<const Document> m_doc;
    int m_page = 0;
    ZoomMode m_zoomMode = ZoomMode::PageWidth;
    int m_percent = 100;
    int m_deadSpace = 30;
    QColor m_pageColor = Qt::white;
    QImage m_image;
    int m_imagePage = 0;
    QSize m_imageSize;
    int m_renderCount = 0;
};

} // namespace kv::report
