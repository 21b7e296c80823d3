/*
 * Joins the grid view and the framework's control in one widget, deriving the control kind from
 * the grid kind, and adds column navigation that wraps around.
 */
#include "framework/GridControl.h"

#include <QTableView>

namespace {

const kv::ui::ControlKind &kindOf(kv::grid::GridView::Kind kind)
{
    return kind == kv::grid::GridView::Kind::DataGrid ? kv::ui::kinds::DBGrid
                                                      : kv::ui::kinds::PackGrid;
}

} // namespace

GridControl::GridControl(QWidget *parent, const QString &name, Kind kind)
    : kv::grid::GridView(kind, parent)
    , kv::ui::Control(this, kindOf(kind), name)
{
    // The table inside takes the focus; the window sees the grid.
    setFocusProxy(tableView());
    setFocusPolicy(Qt::StrongFocus);
}

void GridControl::selectNextColumnWrapping()
{
    const std::vector<kv::grid::GridColumn *> columns = visibleColumns();
    if (columns.empty())
        return;
    kv::grid::GridColumn *current = focusedColumn();
    auto it = std::find(columns.begin(), columns.end(), current);
    // From the last visible column, or when the focused one is absent or not visible, the focus
    // goes to the first.
    if (it == columns.end() || ++it == columns.end())
        it = columns.begin();
    setFocusedColumn(*it);
}
