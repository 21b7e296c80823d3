#pragma once

#include "platform/report/PageSetup.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace kv::report {

// One drawing step of a generated page, in millimetres from the sheet's top-left corner.
struct PageOp
{
    enum class Kind : quint8 { Text, Fill, Line, Frame, Picture, Check };
    // Page numbers are known only once the whole report is laid out, so they are drawn late.
    enum class Late : quint8 { None, PageNumber, PageCount };

    Kind kind = Kind::Text;
    Late late = Late::None;
    bool flag = false; // Check: ticked
    quint16 font = 0;
    int align = 0;     // Qt::Alignment | Qt::TextWordWrap
    int picture = -1;
    QRgb color = 0xff000000;
    double pen = 0;    // Line, Frame: width in mm
    QRectF rect;       // Line: from top-left to bottom-right
    QString text;
};

struct Page
{
    std::vector<PageOp> ops;
};

// A laid-out report: pages of drawing steps that any device renders on demand (PDF, printer,
// a viewer page at any zoom), so showing one page never draws the others.
class Document
{
public:
    PageSetup page;
    QString title;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    int fontIndex(const QFont &font);
    int pictureIndex(const QImage &picture);
    const QFont &font(int index) const { return m_fonts[size_t(index)]; }

    // Draws one page with the painter's origin at the sheet's corner; dpi is the device's.
    void render(int pageIndex, QPainter &painter, double dpiX, double dpiY) const;
    // The page as a picture at that resolution.
    QImage renderImage(int pageIndex, double dpi) const;
    // The texts of a page in drawing order, page numbers filled in (for checks and search).
    QStringList pageTexts(int pageIndex) const;
    // What a late text shows on that page.
    QString textOf(const PageOp &op, int pageIndex) const;

private:
    std::vector<QFont> m_fonts;
    std::vector<QImage> m_pictures;
};

} // namespace kv::report
