/*
 * Paints the two strips that frame a grid view's table, band captions and footer summaries.
 * Neither keeps state of its own: each paint reads the bands, columns, positions and texts afresh
 * from the view, so a repaint is enough to show a change there. The view is both parent and data
 * source, held by reference.
 */
#include "platform/grid/GridBars.h"

#include "platform/grid/GridView.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace kv::grid {

BandBar::BandBar(GridView &view)
    : QWidget(&view)
    , m_view(view)
{
}

QSize BandBar::sizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

void BandBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int b = 0; b < m_view.bandCount(); ++b) {
        const GridBand &band = m_view.band(b);
        const QRect r = m_view.bandRect(b);
        // A band can be visible and still have an empty rectangle, which would leave nothing to
        // fill.
        if (!band.visible || r.isEmpty())
            continue;
        p.fillRect(r, band.headerColor.isValid() ? band.headerColor : palette().button().color());
        p.setPen(palette().mid().color());
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's right and
        // bottom, so it is shrunk to stay inside the band.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().buttonText().color());
        p.drawText(m_view.bandCaptionRect(b), Qt::AlignCenter, band.caption);
    }
}

FooterBar::FooterBar(GridView &view)
    : QWidget(&view)
    , m_view(view)
{
}

QSize FooterBar::sizeHint() const
{
    return {100, fontMetrics().height() + 8};
}

QRect FooterBar::cellRect(int modelColumn) const
{
    const QTableView *table = m_view.tableView();
    const QHeaderView *header = table->horizontalHeader();
    // Sections are measured from the viewport's left edge, which need not be this bar's. With the
    // viewport at 30 in the view, the bar at 0 and a section scrolled to -20, the cell starts at
    // 10.
    const int offset = table->viewport()->mapTo(&m_view, QPoint(0, 0)).x() - x();
    return {offset + header->sectionViewportPosition(modelColumn), 0,
            header->sectionSize(modelColumn), height()};
}

void FooterBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    for (int i = 0; i < m_view.columnCount(); ++i) {
        const GridColumn &column = m_view.column(i);
        if (column.summary() == SummaryKind::None || !column.isVisible())
            continue;
        const int modelColumn = m_view.modelColumn(&column);
        if (modelColumn < 0 || m_view.tableView()->isColumnHidden(modelColumn))
            continue;
        const QRect r = cellRect(modelColumn).adjusted(2, 0, -3, 0);
        p.setPen(palette().buttonText().color());
        p.drawText(r, Qt::AlignVCenter | Qt::AlignRight, m_view.footerText(column));
    }
}

} // namespace kv::grid
