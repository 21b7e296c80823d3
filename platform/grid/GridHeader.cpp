#include "platform/grid/GridHeader.h"

#include <QFont>
#include <QHash>
#include <QStyle>

namespace kv::grid {

GridHeader::GridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *m = model();
    if (!m)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // A size or a picture of the model's own is measured as Qt does.
    if (m->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid()
        || m->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant fontRole = m->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QString key = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
        + QChar(0x1f) + (fontRole.canConvert<QFont>() ? fontRole.value<QFont>().key() : font().key())
        + QChar(0x1f) + (isSortIndicatorShown() ? QLatin1Char('s') : QLatin1Char('-'))
        + QChar(0x1f) + style()->name() + QChar(0x1f) + QString::number(logicalDpiY());
    // Widgets live on the GUI thread only, and so does this.
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(key);
    if (it == sizes.constEnd())
        it = sizes.insert(key, QHeaderView::sectionSizeFromContents(logicalIndex));
    return *it;
}

} // namespace kv::grid
