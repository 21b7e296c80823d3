#pragma once

#include "platform/grid/GridView.h"
#include "platform/ui/Control.h"

// A grid view that takes part in the window like any other control: it has a name and a kind
// that the window routines test, it is found through the focus of its inner table, and the
// Enter rule moves its selected column. Data grids (the old toolkit's DBGrid) only report a
// title click; the grid pack's table views sort by themselves.
class GridControl : public kv::grid::GridView, public kv::ui::Control, public kv::ui::GridNavigation
{
    Q_OBJECT

public:
    GridControl(QWidget *parent, const QString &name, Kind kind = Kind::DataGrid);

    void selectNextColumnWrapping() override;

protected:
    // Read-only mode of the record windows blocks a data grid through the control's state.
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
};
