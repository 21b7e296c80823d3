/*
 * Stores and draws a laid-out report. Drawing steps refer to fonts and pictures by index into two
 * shared lists, which only grow, so an index once handed out stays valid. render replays one
 * page's steps on a painter, converting millimetres to device units, and renderImage wraps it with
 * a bitmap. Page numbers and counts are filled in by textOf at that moment, so they reflect the
 * final number of pages.
 */
#include "platform/report/Document.h"

#include <QPainter>
#include <QPen>

namespace kv::report {

int Document::fontIndex(const QFont &font)
{
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i] == font)
            return int(i);
    }
    m_fonts.push_back(font);
    return int(m_fonts.size() - 1);
}

int Document::pictureIndex(const QImage &picture)
{
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        // Copies of a QImage that share their pixels have the same cache key, so this avoids
        // comparing pixels; the same picture loaded twice is stored twice.
        if (m_pictures[i].cacheKey() == picture.cacheKey())
            return int(i);
    }
    m_pictures.push_back(picture);
    return int(m_pictures.size() - 1);
}

QString Document::textOf(const PageOp &op, int pageIndex) const
{
    switch (op.late) {
    case PageOp::Late::PageNumber:
        // pageIndex counts from zero, so a text "Page " on index 0 shows "Page 1".
        return op.text + QString::number(pageIndex + 1);
    case PageOp::Late::PageCount:
        return op.text + QString::number(pageCount());
    case PageOp::Late::None:
        break;
    }
    return op.text;
}

QStringList Document::pageTexts(int pageIndex) const
{
    QStringList texts;
    for (const PageOp &op : pages[size_t(pageIndex)].ops) {
        if (op.kind == PageOp::Kind::Text)
            texts << textOf(op, pageIndex);
    }
    return texts;
}

void Document::render(int pageIndex, QPainter &painter, double dpiX, double dpiY) const
{
    const auto dev = [&](const QRectF &mm) {
        return QRectF(mmToDevice(mm.x(), dpiX), mmToDevice(mm.y(), dpiY),
                      mmToDevice(mm.width(), dpiX), mmToDevice(mm.height(), dpiY));
    };
    const auto penOf = [&](const PageOp &op) {
        QPen pen(QColor::fromRgba(op.color));
        // Thin lines are kept at least one device unit wide: 0.1 mm at 96 dpi is about 0.38 and
        // becomes 1.
        pen.setWidthF(std::max(1.0, mmToDevice(op.pen, dpiX)));
        return pen;
    };
    // Font indexes are unsigned, so -1 matches none and the first text step sets its font; later
    // ones do so only when the font changes.
    int currentFont = -1;
    for (const PageOp &op : pages[size_t(pageIndex)].ops) {
        switch (op.kind) {
        case PageOp::Kind::Text: {
            if (op.font != currentFont) {
                painter.setFont(m_fonts[op.font]);
                currentFont = op.font;
            }
            painter.setPen(QColor::fromRgba(op.color));
            painter.drawText(dev(op.rect), op.align, textOf(op, pageIndex));
            break;
        }
        case PageOp::Kind::Fill:
            painter.fillRect(dev(op.rect), QColor::fromRgba(op.color));
            break;
        case PageOp::Kind::Line: {
            painter.setPen(penOf(op));
            const QRectF r = dev(op.rect);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case PageOp::Kind::Frame:
            painter.setPen(penOf(op));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(dev(op.rect));
            break;
        case PageOp::Kind::Picture:
            painter.drawImage(dev(op.rect), m_pictures[size_t(op.picture)]);
            break;
        case PageOp::Kind::Check: {
            painter.setPen(penOf(op));
            painter.setBrush(Qt::NoBrush);
            const QRectF r = dev(op.rect);
            painter.drawRect(r);
            if (op.flag) {
                // The cross is inset by a fifth on each side: in a box 10 units wide it runs from
                // 2 to 8.
                const QRectF in = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2,
                                             -r.height() * 0.2);
                painter.drawLine(in.topLeft(), in.bottomRight());
                painter.drawLine(in.bottomLeft(), in.topRight());
            }
            break;
        }
        }
    }
}

QImage Document::renderImage(int pageIndex, double dpi) const
{
    // A4 portrait at 96 dpi gives 794 by 1123 pixels.
    const QSize size(qRound(mmToDevice(page.pageWidthMm(), dpi)),
                     qRound(mmToDevice(page.pageHeightMm(), dpi)));
    QImage image(size, QImage::Format_RGB32);
    // Fonts sized in points scale by the image's own resolution, so it must match dpi or text
    // would not fit its rectangles. 96 dpi is 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has uninitialised pixels, so the paper is painted before any step.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    render(pageIndex, painter, dpi, dpi);
    return image;
}

} // namespace kv::report
