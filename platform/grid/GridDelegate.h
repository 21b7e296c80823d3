#pragma once

#include <QStyledItemDelegate>

namespace kv::grid {

class GridView;

// Draws the cells with the bands' colours and the view's custom drawing, and gives each kind
// of column its editor: a line edit, or a line edit with a button for button-edit columns.
class GridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(GridView &view, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GridView &m_view;
};

} // namespace kv::grid
