/*
 * Joins a Qt table to a dataset so that the dataset's current row and the table's current cell
 * follow each other. Changes in the dataset arrive as data source signals and lead to a resort, a
 * model reset, a new layout and a cursor sync, in that order. Moves by the user arrive in
 * onCurrentChanged, which queues a change of row because leaving a row may post it. The flag
 * m_syncing keeps the two directions from triggering each other, and m_layingOut keeps widths set
 * by the layout from being stored as the user's. Columns are owned in m_columns, while m_order
 * lists them as the model numbers them.
 */
#include "platform/grid/GridView.h"

#include "platform/grid/GridHeader.h"
#include "platform/grid/DisplayFormat.h"
#include "platform/grid/GridBars.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridLocalizer.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridViewHelpers.h"
#include "platform/grid/Guard.h"

#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace kv::grid {

bool isEditing(const kv::db::DataSet *ds)
{
    return kv::db::IsEditing(ds);
}

QString formatMoney(const kv::Money &m, const QString &format)
{
    return m.format(format);
}

GridView::GridView(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_model(std::make_unique<GridModel>(*this))
{
    m_table = new QTableView(this);
    // The header is replaced before anything is set on it or connected to it; settings made on the
    // default header would be lost with it.
    m_table->setHorizontalHeader(new GridHeader(m_table));
    m_table->setModel(m_model.get());
    m_table->setItemDelegate(new GridDelegate(*this, m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setWordWrap(false);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);

    m_bandBar = new BandBar(*this);
    m_footerBar = new FooterBar(*this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bandBar);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_footerBar);
    m_bandBar->setVisible(m_kind == Kind::Banded && m_showBandHeaders);
    m_footerBar->setVisible(false);

    // The section number is the model column, because sections cannot be moved; columnAt turns it
    // into the column.
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        if (GridColumn *column = columnAt(section))
            detail::runGuarded([&] { clickTitle(*column, QGuiApplication::keyboardModifiers()); });
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // A width is remembered when the user drags a section. Sizes set by updateLayout or by
        // stretching are not, or they would overwrite the width the column was given.
        if (!m_layingOut && !m_autoWidth) {
            if (GridColumn *column = columnAt(section))
                column->m_width = size;
        }
        m_bandBar->update();
        m_footerBar->update();
    });
    // The bars are separate widgets beside the table, so a sideways scroll does not repaint them
    // by itself.
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_bandBar->update();
        m_footerBar->update();
    });
    // setModel creates the selection model, so this connection has to come after it; setting
    // another model would need it made again.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GridView::onCurrentChanged);
    connect(m_table, &QTableView::doubleClicked, this, [this] { Q_EMIT doubleClicked(); });
    // The filter sees key presses before the table does, which lets handleKey take a key that
    // would otherwise open an editor.
    m_table->installEventFilter(this);
}

GridView::~GridView()
{
    // The connections go first so that no signal from the data source reaches a view that is half
    // destroyed.
    for (const auto &c : m_sourceConnections)
        disconnect(c);
    // The table and its delegate go before the model they read.
    delete m_table;
    // Left to QWidget, the table would be deleted after the members, and so after m_model.
    m_table = nullptr;
}

kv::db::DataSet *GridView::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void GridView::setDataSource(kv::db::DataSource *source)
{
    // Just the connections made here are cut, so others between the same two objects stay. A null
    // source is accepted and leaves an empty grid.
    for (const auto &c : m_sourceConnections)
        disconnect(c);
    m_sourceConnections.clear();
    m_source = source;
    if (source) {
        using kv::db::DataSource;
        m_sourceConnections.push_back(
            connect(source, &DataSource::dataSetChanged, this, &GridView::onDataSetChanged));
        m_sourceConnections.push_back(
            connect(source, &DataSource::dataChanged, this, &GridView::onRowDataChanged));
        m_sourceConnections.push_back(
            connect(source, &DataSource::scrolled, this, &GridView::syncCurrentFromDataSet));
        // A change of state, such as the start of an edit, alters no row numbers, so a repaint of
        // the cells is enough.
        m_sourceConnections.push_back(connect(source, &DataSource::stateChanged,
                                              m_table->viewport(), qOverload<>(&QWidget::update)));
        m_sourceConnections.push_back(
            connect(source, &QObject::destroyed, this, &GridView::onDataSetChanged));
    }
    onDataSetChanged();
}

void GridView::onRowDataChanged()
{
    // The dataset's row is turned into a view row first, since with a sort the two differ.
    if (const kv::db::DataSet *ds = dataSet())
        m_model->rowChanged(viewRow(ds->currentRow()));
    invalidateFooter();
}

void GridView::onDataSetChanged()
{
    // A reset of the rows (a save, a sort, a refresh) leaves the view where the user had it:
    // the reset would scroll back to the first column.
    const int horizontal = m_table->horizontalScrollBar()->value();
    // The order is rebuilt before the reset, because views reading the model after it must already
    // get the new row numbers. The layout follows because a reset can rebuild the header's
    // sections, and the cursor comes after the layout because it needs to know which columns are
    // hidden.
    resort();
    m_model->reset();
    updateLayout();
    syncCurrentFromDataSet();
    // The scroll bar clamps a value to its range, so the table is laid out now, before the old
    // position is put back.
    m_table->doItemsLayout();
    m_table->horizontalScrollBar()->setValue(horizontal);
    invalidateFooter();
}

GridColumn &GridView::addColumn(const QString &fieldName, const QString &caption, int band)
{
    // Each column is a separate allocation, so the returned reference stays valid as more are
    // added. The band is set before columnChanged, because the layout places the column by it.
    m_columns.push_back(std::make_unique<GridColumn>(*this, fieldName, caption));
    m_columns.back()->m_band = band;
    columnChanged();
    return *m_columns.back();
}

GridColumn *GridView::columnByField(const QString &fieldName) const
{
    for (const auto &c : m_columns) {
        if (c->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

GridColumn *GridView::columnByName(const QString &name) const
{
    for (const auto &c : m_columns) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

void GridView::createColumnsFromFields()
{
    const kv::db::DataSet *ds = dataSet();
    // Columns already defined are left alone; fields fill in just an empty grid.
    if (!ds || !m_columns.empty())
        return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const kv::db::Field &f = ds->Fields(i);
        GridColumn &c = addColumn(f.FieldName());
        c.m_visible = f.Visible();
    }
}

int GridView::addBand(const QString &caption)
{
    m_bands.push_back(GridBand {caption, true, {}, {}});
    // The returned number is the band's position, counted from 0, and is what addColumn takes as
    // its band.
    columnChanged();
    return int(m_bands.size()) - 1;
}

std::vector<GridColumn *> GridView::bandColumns(int band) const
{
    std::vector<GridColumn *> result;
    // This tests the column's own visibility and not the band's, so it can list columns of a
    // hidden band. visibleColumns asks the table instead, where updateLayout has hidden those too.
    for (GridColumn *c : m_order) {
        if (c->band() == band && c->isVisible())
            result.push_back(c);
    }
    return result;
}

std::vector<GridColumn *> GridView::visibleColumns() const
{
    std::vector<GridColumn *> result;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (!m_table->isColumnHidden(int(i)))
            result.push_back(m_order[i]);
    }
    return result;
}

GridColumn *GridView::columnAt(int modelColumn) const
{
    // Model columns count hidden columns as well, so a position on the screen is not a valid
    // argument here.
    return modelColumn >= 0 && modelColumn < int(m_order.size()) ? m_order[size_t(modelColumn)]
                                                                  : nullptr;
}

int GridView::modelColumn(const GridColumn *column) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), column);
    return it == m_order.end() ? -1 : int(it - m_order.begin());
}

void GridView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // The triggers stop just the opening of text editors. Check boxes and buttons do not use them,
    // which is why toggleCheck, clickButton and commitText test m_readOnly themselves.
    m_table->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked
                                          | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed);
}

void GridView::setMultiSelect(bool on)
{
    m_multiSelect = on;
    m_table->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                 : QAbstractItemView::SingleSelection);
    if (on)
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void GridView::setRowSelect(bool on)
{
    m_table->setSelectionBehavior(on ? QAbstractItemView::SelectRows
                                     : QAbstractItemView::SelectItems);
}

void GridView::setShowBandHeaders(bool on)
{
    m_showBandHeaders = on;
    updateLayout();
}

void GridView::setShowFooter(bool on)
{
    m_showFooter = on;
    updateLayout();
}

void GridView::setColumnAutoWidth(bool on)
{
    m_autoWidth = on;
    updateLayout();
}

int GridView::rowCount() const
{
    return m_model->rowCount();
}

int GridView::dataRow(int viewRow) const
{
    return m_model->dataRow(viewRow);
}

int GridView::viewRow(int dataRow) const
{
    return m_model->viewRow(dataRow);
}

QVariant GridView::value(int viewRow, const GridColumn &column) const
{
    const kv::db::DataSet *ds = dataSet();
    const kv::db::Field *field = column.field();
    // viewRow is checked against the view before it is translated, since dataRow passes numbers
    // through when nothing is sorted.
    if (!ds || !field || viewRow < 0 || viewRow >= rowCount())
        return {};
    const int row = dataRow(viewRow);
    // The row being edited shows its new values before they are posted.
    if (row == ds->currentRow() && isEditing(ds))
        return field->Value();
    return ds->valueAt(row, field->Index());
}

QVariant GridView::value(int viewRow, const QString &fieldName) const
{
    const kv::db::DataSet *ds = dataSet();
    // The field is looked up in the dataset, so this also reads fields that no column shows.
    const kv::db::Field *field = ds ? ds->FindField(fieldName) : nullptr;
    if (!field || viewRow < 0 || viewRow >= rowCount())
        return {};
    const int row = dataRow(viewRow);
    if (row == ds->currentRow() && isEditing(ds))
        return field->Value();
    return ds->valueAt(row, field->Index());
}

QString GridView::displayText(int viewRow, const GridColumn &column) const
{
    const kv::db::Field *field = column.field();
    if (!field)
        return {};
    const QVariant v = value(viewRow, column);
    // A null skips the column's format and is left to the field, so that it is not formatted as a
    // zero.
    if (!column.displayFormat().isEmpty() && !v.isNull()) {
        // Money is recognised by the type of the value, ahead of the switch on the field's type,
        // so it is not turned into a plain number.
        if (v.metaType() == QMetaType::fromType<kv::Money>())
            return formatMoney(v.value<kv::Money>(), column.displayFormat());
        switch (field->DataType()) {
        case kv::db::FieldType::SmallInt:
        case kv::db::FieldType::Integer:
        case kv::db::FieldType::LargeInt:
            return DisplayFormat(column.displayFormat()).formatDecimal(QString::number(v.toLongLong()));
        case kv::db::FieldType::Float:
            return DisplayFormat(column.displayFormat()).formatDouble(v.toDouble());
        // Other types, such as dates and text, fall through to the field's own formatting.
        default:
            break;
        }
    }
    return field->formatValue(v, true);
}

CellStyle GridView::cellStyle(int viewRow, const GridColumn &column, bool selected,
                             const QFont &font) const
{
    CellStyle style;
    style.row = viewRow;
    style.column = &column;
    style.selected = selected;
    style.font = font;
    // A selected cell gets no band colour, leaving the selection visible. The range is checked
    // because a column may belong to no band.
    if (!selected && column.band() >= 0 && column.band() < bandCount())
        style.background = band(column.band()).color;
    // The handler runs last and receives the filled style, so what it sets wins over the band's
    // colour.
    if (onCustomDrawCell)
        onCustomDrawCell(style);
    return style;
}

int GridView::focusedRow() const
{
    const kv::db::DataSet *ds = dataSet();
    return ds && ds->Active() ? viewRow(ds->currentRow()) : -1;
}

bool GridView::moveDataSetTo(int viewRow)
{
    kv::db::DataSet *ds = dataSet();
    if (!ds || !ds->Active() || viewRow < 0 || viewRow >= rowCount())
        return false;
    // Leaving a row saves it, as a data-aware grid does; a refused post keeps the row.
    const int target = dataRow(viewRow);
    // Staying on the same row must not post it, or a move to another cell of that row would end
    // the edit.
    if (target == ds->currentRow())
        return true;
    if (isEditing(ds))
        ds->Post();
    // Rows here count from 0 and record numbers from 1, so dataset row 4 is record 5.
    ds->setRecNo(target + 1);
    return true;
}

void GridView::setFocusedRow(int viewRow)
{
    const int before = focusedRow();
    // While the dataset moves, changes of the table's current cell are results of that move and
    // not wishes of the user, so onCurrentChanged has to ignore them.
    m_syncing = true;
    try {
        moveDataSetTo(viewRow);
    } catch (...) {
        // If the post is refused, the table may already stand on the new row. The sync takes it
        // back to the dataset's row, and the exception goes on to the caller.
        m_syncing = false;
        syncCurrentFromDataSet();
        throw;
    }
    m_syncing = false;
    syncCurrentFromDataSet();
    // The rows are compared after the move, so a call that ends on the same view row sends no
    // signal.
    if (focusedRow() != before)
        Q_EMIT focusedRowChanged(focusedRow());
}

GridColumn *GridView::focusedColumn() const
{
    return columnAt(m_focusColumn);
}

void GridView::setFocusedColumn(GridColumn *column)
{
    // A null or foreign column gives -1, and the sync below then falls back to the first visible
    // column.
    const int index = modelColumn(column);
    if (index == m_focusColumn)
        return;
    // The index is stored before the sync, because the sync moves the table's cursor to the column
    // it finds here.
    m_focusColumn = index;
    syncCurrentFromDataSet();
    Q_EMIT focusedColumnChanged(column);
}

std::vector<int> GridView::selectedRows() const
{
    std::vector<int> rows;
    if (m_multiSelect) {
        for (const QModelIndex &i : m_table->selectionModel()->selectedRows())
            rows.push_back(i.row());
        // The selection model promises no order, so the view rows are sorted from top to bottom.
        std::sort(rows.begin(), rows.end());
    } else if (focusedRow() >= 0) {
        rows.push_back(focusedRow());
    }
    return rows;
}

void GridView::syncCurrentFromDataSet()
{
    const kv::db::DataSet *ds = dataSet();
    const int row = ds && ds->Active() ? viewRow(ds->currentRow()) : -1;
    // The remembered column may have been hidden or removed since. The first visible one replaces
    // it, or -1 if none is left.
    if (m_focusColumn < 0 || m_focusColumn >= int(m_order.size())
        || m_table->isColumnHidden(m_focusColumn)) {
        m_focusColumn = -1;
        for (size_t i = 0; i < m_order.size(); ++i) {
            if (!m_table->isColumnHidden(int(i))) {
                m_focusColumn = int(i);
                break;
            }
        }
    }
    // An invalid row makes the target an invalid index, which clears the current cell. The column
    // is raised to 0 so that a missing column alone does not do that.
    const QModelIndex target = m_model->index(row, std::max(m_focusColumn, 0));
    if (target == m_table->currentIndex())
        return;
    // The old value is restored at the end, not simply false, because this also runs inside
    // setFocusedRow when the dataset reports its move, and the flag must then stay set.
    const bool was = m_syncing;
    m_syncing = true;
    // With multiple selection the rows the user has picked stay selected while the cursor moves.
    // Otherwise the selection follows the cursor, by cell or by whole row.
    const auto flags = m_multiSelect ? QItemSelectionModel::NoUpdate
                                     : QItemSelectionModel::ClearAndSelect
            | (m_table->selectionBehavior() == QAbstractItemView::SelectRows
                   ? QItemSelectionModel::Rows
                   : QItemSelectionModel::NoUpdate);
    // Following the dataset's row may scroll up or down; sideways only to bring a column into
    // view that the user cannot see at all.
    QScrollBar *sideways = m_table->horizontalScrollBar();
    const int before = sideways->value();
    const int x = target.isValid() ? m_table->columnViewportPosition(target.column()) : -1;
    // A column shown in part counts as in view. At x = -40 and 100 wide, its right edge is at 60,
    // so the sideways position is kept; at 40 wide the edge is at 0 and the table may scroll to
    // it.
    const bool inView = target.isValid() && x + m_table->columnWidth(target.column()) > 0
        && x < m_table->viewport()->width();
    m_table->selectionModel()->setCurrentIndex(target, flags);
    if (inView)
        sideways->setValue(before);
    m_syncing = was;
}

void GridView::onCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Moves made by syncCurrentFromDataSet or during setFocusedRow already come from the dataset
    // and must not be sent back to it.
    if (m_syncing)
        return;
    // A new column touches no data, so it is taken at once; just the row has to wait.
    if (current.column() != previous.column() && current.isValid()) {
        m_focusColumn = current.column();
        Q_EMIT focusedColumnChanged(columnAt(m_focusColumn));
    }
    if (current.row() != previous.row() && current.isValid()) {
        const int row = current.row();
        // Deferred: the post that leaving a row runs may reset the model under this signal.
        QMetaObject::invokeMethod(
            this, [this, row] { detail::runGuarded([&] { setFocusedRow(row); }); },
            Qt::QueuedConnection);
    }
}

void GridView::setSortOrder(GridColumn &column, SortOrder order)
{
    // At most one column is sorted, so the others are cleared first. Passing None therefore leaves
    // the dataset's order.
    for (const auto &c : m_columns)
        c->m_sortOrder = SortOrder::None;
    column.m_sortOrder = order;
    onDataSetChanged();
}

void GridView::clearSorting()
{
    for (const auto &c : m_columns)
        c->m_sortOrder = SortOrder::None;
    onDataSetChanged();
}

GridColumn *GridView::sortedColumn() const
{
    for (const auto &c : m_columns) {
        if (c->sortOrder() != SortOrder::None)
            return c.get();
    }
    return nullptr;
}

void GridView::clickTitle(GridColumn &column, Qt::KeyboardModifiers modifiers)
{
    // The window hears the click while the view still shows the order it had: a handler that
    // orders the query reads that order and asks for the next one, the one the view turns to
    // right after.
    Q_EMIT titleClicked(&column);
    // In a DataGrid a click just sends the signal and the view does not sort. In the other kinds
    // an unsorted column turns ascending, a second click makes it descending and a third ascending
    // again, while Ctrl removes the sort.
    if (m_kind != Kind::DataGrid) {
        if (modifiers.testFlag(Qt::ControlModifier))
            setSortOrder(column, SortOrder::None);
        else
            setSortOrder(column, column.sortOrder() == SortOrder::Ascending ? SortOrder::Descending
                                                                          : SortOrder::Ascending);
    }
}

void GridView::resort()
{
    // Without a sorted column sortBy gets null and goes back to the dataset's order.
    const GridColumn *sorted = sortedColumn();
    m_model->sortBy(sorted, sorted && sorted->sortOrder() == SortOrder::Descending);
}

void GridView::toggleCheck(GridColumn &column)
{
    kv::db::Field *field = column.field();
    if (!field || !m_source || m_readOnly || !column.isEditable())
        return;
    // Text other than valueChecked counts as unchecked, so a value that matches neither of the two
    // texts becomes checked on the first click.
    const bool wasChecked = field->AsString() == column.valueChecked();
    // The field may be written just once the dataset is in edit mode; if it does not enter it, the
    // click has no effect and onChange is not called.
    if (!m_source->Edit())
        return;
    field->setAsString(wasChecked ? column.valueUnchecked() : column.valueChecked());
    if (column.onChange)
        column.onChange(column);
}

void GridView::clickButton(GridColumn &column)
{
    // A button works on the focused row, so without one there is nothing for the handler to act
    // on.
    if (column.editor() != EditorKind::ButtonEdit || !column.onButtonClick || m_readOnly
        || !column.isEditable() || focusedRow() < 0)
        return;
    column.onButtonClick(column);
}

void GridView::commitText(GridColumn &column, const QString &text)
{
    kv::db::Field *field = column.field();
    if (!field || !m_source || m_readOnly || !column.isEditable())
        return;
    if (!m_source->Edit())
        return;
    QVariant value = text;
    // The handler runs after Edit and before the field is written. A refusal therefore leaves the
    // field's value alone, and the exception skips the assignment below.
    if (column.onValidate) {
        QString errorText;
        bool error = false;
        column.onValidate(column, value, errorText, error);
        // The flag decides, not the text: an error without a text gets the localized default, and
        // a text without the flag is ignored.
        if (error)
            throw kv::Error(errorText.isEmpty() ? GridLocalizer::text(GridText::InvalidValue)
                                                : errorText);
        // A handler that saved the row itself has already stored what it wanted.
        if (!isEditing(dataSet()))
            return;
    }
    // The comparison uses the text as the editor shows it, so closing an editor without a change
    // does not assign to the field.
    if (field->EditText() != value.toString())
        field->setAsString(value.toString());
}

void GridView::post()
{
    kv::db::DataSet *ds = dataSet();
    if (isEditing(ds))
        ds->Post();
}

QRect GridView::bandRect(int band) const
{
    const std::vector<GridColumn *> columns = bandColumns(band);
    if (columns.empty())
        return {};
    const QHeaderView *header = m_table->horizontalHeader();
    // The two limits start reversed so that the first visible column sets both. If left is still
    // INT_MAX after the loop, no column was visible.
    int left = INT_MAX;
    int right = INT_MIN;
    for (const GridColumn *c : columns) {
        const int section = modelColumn(c);
        if (m_table->isColumnHidden(section))
            continue;
        // These positions already include the scrolling and can be negative. Columns of 80 and 120
        // starting at 30 give left 30 and right 230, a band 200 wide. One rectangle is enough
        // because updateLayout puts a band's columns side by side.
        left = std::min(left, header->sectionViewportPosition(section));
        right = std::max(right, header->sectionViewportPosition(section) + header->sectionSize(section));
    }
    if (left == INT_MAX)
        return {};
    // Positions in the header count from the viewport's left edge, so they are shifted to the band
    // bar's own coordinates.
    const int offset = m_table->viewport()->mapTo(this, QPoint(0, 0)).x() - m_bandBar->x();
    return {offset + left, 0, right - left, m_bandBar->height()};
}

QRect GridView::bandCaptionRect(int band) const
{
    const QRect r = bandRect(band);
    if (r.isEmpty())
        return {};
    const int offset = m_table->viewport()->mapTo(this, QPoint(0, 0)).x() - m_bandBar->x();
    const QRect inView(offset, 0, m_table->viewport()->width(), m_bandBar->height());
    // The part outside the viewport is cut off. With an offset of 0 and a viewport 300 wide, a
    // band from -50 with a width of 200 leaves 0 to 150.
    return r.intersected(inView);
}

void GridView::columnChanged()
{
    updateLayout();
}

void GridView::updateLayout()
{
    if (!m_model)
        return;
    std::vector<GridColumn *> order;
    // Bands come in their own order, and columns within a band in the order they were added. With
    // two bands, A in band 1, B in band 0 and C in none give B, A, C. C is last and hidden below,
    // but keeps a model column.
    if (m_kind == Kind::Banded) {
        for (int b = 0; b < bandCount(); ++b) {
            for (const auto &c : m_columns) {
                if (c->band() == b)
                    order.push_back(c.get());
            }
        }
        for (const auto &c : m_columns) {
            if (c->band() < 0 || c->band() >= bandCount())
                order.push_back(c.get());
        }
    } else {
        for (const auto &c : m_columns)
            order.push_back(c.get());
    }
    // The resizing below emits sectionResized, and this flag keeps it from writing into m_width.
    m_layingOut = true;
    // A reset drops the current cell and the selection, so it is done just when the order really
    // differs, not for each change of width or visibility.
    if (order != m_order) {
        m_model->resetWith([&] { m_order = std::move(order); });
    }
    QHeaderView *header = m_table->horizontalHeader();
    for (size_t i = 0; i < m_order.size(); ++i) {
        const GridColumn *c = m_order[i];
        // In a banded view a column shows just when its band exists and is visible as well; the
        // other kinds ignore bands.
        const bool bandHidden = m_kind == Kind::Banded
            && (c->band() < 0 || c->band() >= bandCount() || !m_bands[size_t(c->band())].visible);
        m_table->setColumnHidden(int(i), !c->isVisible() || bandHidden);
        header->setSectionResizeMode(int(i), m_autoWidth ? QHeaderView::Stretch
                                                         : QHeaderView::Interactive);
        // With automatic width the header divides the space itself, so the stored widths are left
        // unused until it is turned off.
        if (!m_autoWidth)
            header->resizeSection(int(i), c->width());
    }
    const GridColumn *sorted = sortedColumn();
    // The arrow just shows the order that resort has applied; setting it here does not sort.
    header->setSortIndicatorShown(sorted != nullptr);
    if (sorted) {
        header->setSortIndicator(modelColumn(sorted), sorted->sortOrder() == SortOrder::Ascending
                                     ? Qt::AscendingOrder
                                     : Qt::DescendingOrder);
    }
    m_layingOut = false;
    m_bandBar->setVisible(m_kind == Kind::Banded && m_showBandHeaders);
    m_footerBar->setVisible(m_showFooter);
    m_bandBar->update();
    m_footerBar->update();
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        // The result comes back through this variable. True stops the key here, and false passes
        // it on to the table.
        bool consumed = false;
        detail::runGuarded([&] { handleKey(static_cast<QKeyEvent *>(event), consumed); });
        if (consumed)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GridView::handleKey(QKeyEvent *event, bool &consumed)
{
    // The handler works on a copy of the key. Setting it to 0 swallows the press, while another
    // value affects just the comparison with buttonKey below, since the table still receives the
    // original event.
    int key = event->key();
    if (onKeyDown) {
        onKeyDown(key, event->modifiers());
        if (key == 0) {
            consumed = true;
            return;
        }
    }
    GridColumn *column = focusedColumn();
    if (column && column->editor() == EditorKind::ButtonEdit && key == column->buttonKey()) {
        clickButton(*column);
        // The key is taken even if clickButton declines, for example in a read-only grid, so it
        // does not reach the table.
        consumed = true;
    }
}

} // namespace kv::grid
