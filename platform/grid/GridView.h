#pragma once

#include "platform/grid/GridColumn.h"

#include "platform/db/DataSource.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTableView;
class QKeyEvent;

namespace kv::db {
class DataSet;
} // namespace kv::db

namespace kv::grid {

class GridModel;
class BandBar;
class FooterBar;

// What a custom-draw handler may change for one cell.
struct CellStyle
{
    int row = -1; // in the view's order
    const GridColumn *column = nullptr;
    bool selected = false;
    QColor background;
    QColor foreground;
    QFont font;
    // A small picture drawn over the cell, its corner this far from the cell's top-left one;
    // with hideText the cell shows only the picture.
    QPixmap picture;
    QPoint pictureAt;
    bool hideText = false;
};

// A grid over a data source: a plain data grid, a table view or a banded view. The rows are
// read from the dataset as they are painted, never copied; sorting keeps only an order of row
// numbers. The dataset's current row is the view's focused row, and edits go through the
// dataset's own states (edit, post) exactly as a data-aware control's do.
class GridView : public QWidget
{
    Q_OBJECT
public:
    enum class Kind {
        DataGrid, // a title click is only reported: the window reorders its query
        Table,    // a title click sorts the view
        Banded,   // a table view whose columns stand under bands
    };

    explicit GridView(Kind kind = Kind::Table, QWidget *parent = nullptr);
    ~GridView() override;

    Kind kind() const { return m_kind; }
    void setDataSource(kv::db::DataSource *source);
    kv::db::DataSource *dataSource() const { return m_source; }
    kv::db::DataSet *dataSet() const;

    // Columns and bands, in the order added (a banded view shows band by band).
    GridColumn &addColumn(const QString &fieldName, const QString &caption = {}, int band = -1);
    int columnCount() const { return int(m_columns.size()); }
    GridColumn &column(int index) const { return *m_columns[size_t(index)]; }
    GridColumn *columnByField(const QString &fieldName) const;
    GridColumn *columnByName(const QString &name) const;
    // A column for every field of the open dataset, when the grid has none of its own.
    void createColumnsFromFields();
    int addBand(const QString &caption);
    int bandCount() const { return int(m_bands.size()); }
    GridBand &band(int index) { return m_bands[size_t(index)]; }
    const GridBand &band(int index) const { return m_bands[size_t(index)]; }
    // The visible columns of a band, left to right.
    std::vector<GridColumn *> bandColumns(int band) const;
    // The visible columns left to right as shown.
    std::vector<GridColumn *> visibleColumns() const;

    // Options.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool multiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);
    void setRowSelect(bool on);
    void setShowBandHeaders(bool on);
    bool showBandHeaders() const { return m_showBandHeaders; }
    void setShowFooter(bool on);
    bool showFooter() const { return m_showFooter; }
    // Columns share the view's width instead of keeping their own.
    void setColumnAutoWidth(bool on);
    // Each visible column as wide as its caption and the widest shown value (of the first
    // `maxRows` rows in the view's order when that is not negative: a long listing is sized by
    // the rows a user sees first).
    void bestFit();
    void bestFit(GridColumn &column, int maxRows = -1);
    // Widens each visible column narrower than its best fit up to that fit, at most to
    // `limit` pixels; a column already wider keeps its width.
    void widenToFit(int limit = 360, int maxRows = -1);

    // Rows in the view's order.
    int rowCount() const;
    int dataRow(int viewRow) const;
    int viewRow(int dataRow) const;
    QVariant value(int viewRow, const GridColumn &column) const;
    QVariant value(int viewRow, const QString &fieldName) const;
    QString displayText(int viewRow, const GridColumn &column) const;

    int focusedRow() const;
    // Moves the dataset to the row; a row being edited is posted first.
    void setFocusedRow(int viewRow);
    GridColumn *focusedColumn() const;
    void setFocusedColumn(GridColumn *column);
    // Selected rows in the view's order (the focused row when multi-select is off).
    std::vector<int> selectedRows() const;

    // Sorting by one column; a title click on a table or banded view calls this.
    void setSortOrder(GridColumn &column, SortOrder order);
    void clearSorting();
    GridColumn *sortedColumn() const;
    // What a title click does: signals titleClicked, then sorts ascending first, then it
    // toggles; with Ctrl it clears.
    void clickTitle(GridColumn &column, Qt::KeyboardModifiers modifiers = {});

    // Footer summaries over all rows (the field's values; null values are not counted).
    QVariant footerValue(const GridColumn &column) const;
    QString footerText(const GridColumn &column) const;

    // In-grid editing of the focused row.
    void toggleCheck(GridColumn &column);
    void clickButton(GridColumn &column);
    // Stores an editor's text in the focused row: validation, then the field (pt-BR text).
    void commitText(GridColumn &column, const QString &text);
    // Posts the focused row when it is being edited.
    void post();

    QTableView *tableView() const { return m_table; }
    // The column shown in a column of the item model, and back.
    GridColumn *columnAt(int modelColumn) const;
    int modelColumn(const GridColumn *column) const;
    QRect bandRect(int band) const; // in the band bar, for drawing and tests
    // Where the band's caption is drawn: over the part of the band in view, so that a band
    // wider than the view keeps its caption readable while any of its columns shows. Empty
    // when none does.
    QRect bandCaptionRect(int band) const;
    // Re-applies columns, widths and visibility after a batch of settings.
    void updateLayout();

    // How a cell is drawn: the band's colour, then the custom-draw handler.
    CellStyle cellStyle(int viewRow, const GridColumn &column, bool selected,
                        const QFont &font = {}) const;

    std::function<void(CellStyle &)> onCustomDrawCell;
    // Keys reaching the grid; setting key to 0 consumes it.
    std::function<void(int &key, Qt::KeyboardModifiers modifiers)> onKeyDown;

Q_SIGNALS:
    void titleClicked(kv::grid::GridColumn *column);
    void doubleClicked();
    void focusedRowChanged(int viewRow);
    void focusedColumnChanged(kv::grid::GridColumn *column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class GridColumn;
    friend class GridModel;
    friend class BandBar;
    friend class FooterBar;

    void columnChanged();
    void rebuildOrder();
    void resort();
    void syncCurrentFromDataSet();
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    void onDataSetChanged();
    void onRowDataChanged();
    bool moveDataSetTo(int viewRow);
    void invalidateFooter();
    void handleKey(QKeyEvent *event, bool &consumed);

    Kind m_kind;
    QPointer<kv::db::DataSource> m_source;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    std::vector<GridColumn *> m_order; // model column order
    std::vector<GridBand> m_bands;
    std::unique_ptr<GridModel> m_model;
    QTableView *m_table = nullptr;
    BandBar *m_bandBar = nullptr;
    FooterBar *m_footerBar = nullptr;
    bool m_readOnly = false;
    bool m_multiSelect = false;
    bool m_showBandHeaders = true;
    bool m_showFooter = false;
    bool m_autoWidth = false;
    bool m_syncing = false;
    bool m_layingOut = false;
    int m_focusColumn = -1; // model column
    mutable std::vector<QVariant> m_footerCache;
    mutable bool m_footerValid = false;
    std::vector<QMetaObject::Connection> m_sourceConnections;
};

} // namespace kv::grid
