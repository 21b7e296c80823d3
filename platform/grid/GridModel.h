#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace kv::grid {

class GridView;
class GridColumn;

// The item model behind a grid view: one row per dataset row, read on demand through the
// dataset's valueAt, in the view's order. Only the order of row numbers is kept here.
class GridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(GridView &view);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int dataRow(int viewRow) const;
    int viewRow(int dataRow) const;
    // Orders the rows by a column (none: the dataset's order).
    void sortBy(const GridColumn *column, bool descending);

    void reset();
    // Runs a change of the view's columns inside a model reset.
    void resetWith(const std::function<void()> &change);
    void rowChanged(int viewRow);

private:
    GridView &m_view;
    std::vector<int> m_order;   // view row -> dataset row; empty: the same
    std::vector<int> m_inverse; // dataset row -> view row
};

} // namespace kv::grid
