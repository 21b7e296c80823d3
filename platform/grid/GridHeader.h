#pragma once

#include <QHeaderView>

namespace kv::grid {

// The grids' column header. Qt measures every caption again (text shaping) whenever the
// columns change or the data is reset, and a window builds and fills a dozen grids each time it
// opens: the size of a caption is kept, for every grid of the program, by what decides it (text,
// font, sort arrow, style and resolution) and measured once.
class GridHeader : public QHeaderView
{
public:
    explicit GridHeader(QWidget *parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace kv::grid
