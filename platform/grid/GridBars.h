#pragma once

#include <QWidget>

namespace kv::grid {

class GridView;

// The row of band captions above a banded view's column headers; each band spans the header
// sections of its visible columns and follows their widths and the horizontal scroll.
class BandBar final : public QWidget
{
    Q_OBJECT
public:
    explicit BandBar(GridView &view);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GridView &m_view;
};

// The footer under the rows: each column's summary under its own section.
class FooterBar final : public QWidget
{
    Q_OBJECT
public:
    explicit FooterBar(GridView &view);
    QSize sizeHint() const override;
    // The footer cell of a model column, in this bar's coordinates.
    QRect cellRect(int modelColumn) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GridView &m_view;
};

} // namespace kv::grid
