/*
 * Presents the view's dataset to Qt as a flat table without copying its rows. Columns come from
 * the view's m_order, and rows pass through a pair of index lists that sortBy builds and dataRow
 * and viewRow read. Edits go the other way: setData moves the view's focus to the cell and then
 * lets the view write to the dataset. sortBy emits no signal, so the caller has to reset the model
 * after it, as the view does.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/Guard.h"
#include "platform/grid/GridView.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <algorithm>
#include <numeric>

namespace kv::grid {

namespace {

// Sort keys of one column, read once, so that the comparisons never go back to the dataset.
template <class Key>
void sortByKeys(std::vector<int> &order, std::vector<Key> &keys, std::vector<char> &nulls,
                bool descending)
{
    // a and b are dataset row numbers, not positions in the order, so keys and nulls must be
    // filled by dataset row.
    const auto less = [&](int a, int b) {
        if (nulls[size_t(a)] != nulls[size_t(b)])
            return nulls[size_t(a)] > nulls[size_t(b)]; // nulls first
        return keys[size_t(a)] < keys[size_t(b)];
    };
    // Descending swaps the arguments instead of negating the result, which would break the strict
    // ordering std::stable_sort requires. Equal rows keep their dataset order in both directions,
    // and nulls come last when descending.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
}

} // namespace

GridModel::GridModel(GridView &view)
    : m_view(view)
{
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const kv::db::DataSet *ds = m_view.dataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_view.m_order.size());
}

int GridModel::dataRow(int viewRow) const
{
    // With no sort the lists are empty and numbers pass through unchanged, even past the last row.
    // With a sort, a row the order does not cover gives -1.
    if (viewRow < 0 || m_order.empty())
        return viewRow;
    return viewRow < int(m_order.size()) ? m_order[size_t(viewRow)] : -1;
}

int GridModel::viewRow(int dataRow) const
{
    if (dataRow < 0 || m_inverse.empty())
        return dataRow;
    return dataRow < int(m_inverse.size()) ? m_inverse[size_t(dataRow)] : -1;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_view.m_order.size()))
        return {};
    const GridColumn &column = *m_view.m_order[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // A check box column has no text, so that just the box is shown; its state comes from
        // CheckStateRole below.
        return column.editor() == EditorKind::CheckBox ? QVariant()
                                                       : QVariant(m_view.displayText(index.row(), column));
    case Qt::EditRole: {
        // The editor gets the field's own text with the display flag off, and the column's display
        // format plays no part.
        const kv::db::Field *field = column.field();
        return field ? field->formatValue(m_view.value(index.row(), column), false) : QString();
    }
    case Qt::CheckStateRole:
        if (column.editor() != EditorKind::CheckBox)
            return {};
        // A value whose text differs from valueChecked counts as unchecked, null included unless
        // valueChecked is itself that text.
        return m_view.value(index.row(), column).toString() == column.valueChecked() ? Qt::Checked
                                                                                     : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment() | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    GridColumn &column = *m_view.m_order[size_t(index.column())];
    return detail::runGuarded([&] {
        // The box clicked becomes the focused cell, as a click on any other cell does, before
        // the row follows: the view then stays where the user is.
        if (role == Qt::CheckStateRole)
            m_view.setFocusedColumn(&column);
        // The row must be focused before the write, because toggleCheck and commitText work on the
        // dataset's current row and take no row number. Moving there may first post the row being
        // left.
        m_view.setFocusedRow(index.row());
        if (role == Qt::CheckStateRole)
            m_view.toggleCheck(column);
        else if (role == Qt::EditRole)
            m_view.commitText(column, value.toString());
    });
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid())
        return f;
    const GridColumn &column = *m_view.m_order[size_t(index.column())];
    const kv::db::Field *field = column.field();
    const bool editable = !m_view.isReadOnly() && column.isEditable() && field && !field->ReadOnly();
    if (!editable)
        return f;
    // A check box is toggled in place, so it gets the checkable flag and no text editor opens over
    // it.
    if (column.editor() == EditorKind::CheckBox)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_view.m_order.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn &column = *m_view.m_order[size_t(section)];
    if (role == Qt::DisplayRole)
        return column.caption();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column.headerAlignment());
    return {};
}

void GridModel::sortBy(const GridColumn *column, bool descending)
{
    // Clearing comes first so that the early return below leaves the dataset's order, not an
    // outdated one.
    m_order.clear();
    m_inverse.clear();
    const kv::db::DataSet *ds = m_view.dataSet();
    const kv::db::Field *field = column ? column->field() : nullptr;
    if (!ds || !ds->Active() || !field)
        return;
    const int n = ds->RecordCount();
    const int fieldIndex = field->Index();
    m_order.resize(size_t(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    std::vector<char> nulls(static_cast<size_t>(n));

    using kv::db::FieldType;
    switch (field->DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Currency:
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Boolean: {
        // All these types reduce to one 64-bit key: money by its raw value, a date by its day
        // number, a date with time by its milliseconds. The type of the value decides, not that of
        // the field.
        std::vector<qint64> keys(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r) {
            const QVariant v = ds->valueAt(r, fieldIndex);
            nulls[size_t(r)] = v.isNull();
            // A null keeps the key 0, which is compared just with the 0 of other nulls, so nulls
            // tie among themselves and do not mix with real zeros.
            if (v.isNull())
                continue;
            if (v.metaType() == QMetaType::fromType<kv::Money>())
                keys[size_t(r)] = v.value<kv::Money>().raw();
            else if (v.metaType().id() == QMetaType::QDate)
                keys[size_t(r)] = v.toDate().toJulianDay();
            else if (v.metaType().id() == QMetaType::QDateTime)
                keys[size_t(r)] = v.toDateTime().toMSecsSinceEpoch();
            else
                keys[size_t(r)] = v.toLongLong();
        }
        sortByKeys(m_order, keys, nulls, descending);
        break;
    }
    case FieldType::Float: {
        std::vector<double> keys(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r) {
            const QVariant v = ds->valueAt(r, fieldIndex);
            nulls[size_t(r)] = v.isNull();
            keys[size_t(r)] = v.toDouble();
        }
        sortByKeys(m_order, keys, nulls, descending);
        break;
    }
    default: {
        // Text sorts ignoring case, as the user reads it.
        std::vector<QString> keys(static_cast<size_t>(n));
        for (int r = 0; r < n; ++r) {
            const QVariant v = ds->valueAt(r, fieldIndex);
            nulls[size_t(r)] = v.isNull();
            keys[size_t(r)] = v.toString().toCaseFolded();
        }
        sortByKeys(m_order, keys, nulls, descending);
    }
    }
    // The inverse answers viewRow without a search. For example, m_order {2, 0, 1} gives m_inverse
    // {1, 2, 0}: dataset row 2 is shown first, so m_inverse[2] is 0.
    m_inverse.resize(size_t(n));
    for (int v = 0; v < n; ++v)
        m_inverse[size_t(m_order[size_t(v)])] = v;
}

void GridModel::reset()
{
    beginResetModel();
    endResetModel();
}

void GridModel::resetWith(const std::function<void()> &change)
{
    // The change has to run between the two calls, because columnCount and data read the view's
    // column list directly and Qt must not see it change outside a reset.
    beginResetModel();
    change();
    endResetModel();
}

void GridModel::rowChanged(int viewRow)
{
    // A row that is not shown arrives as -1 and is ignored.
    if (viewRow < 0 || viewRow >= rowCount())
        return;
    Q_EMIT dataChanged(index(viewRow, 0), index(viewRow, columnCount() - 1));
}

} // namespace kv::grid
