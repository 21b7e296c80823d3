/*
 * Holds the settings of one grid column and works out its field, caption and alignments on demand,
 * an explicit setting winning over what the field supplies. Setters that affect layout store the
 * value first and then notify the view, while a new summary only invalidates the footer.
 */
#include "platform/grid/GridColumn.h"

#include "platform/grid/GridView.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace kv::grid {

GridColumn::GridColumn(GridView &view, const QString &fieldName, const QString &caption)
    : m_view(view)
    , m_fieldName(fieldName)
    , m_caption(caption)
{
}

void GridColumn::setFieldName(const QString &fieldName)
{
    m_fieldName = fieldName;
    // The dataset and its generation are unchanged by a new name, so the cached dataset is dropped
    // to make field() search again.
    m_fieldOf = nullptr;
    m_view.columnChanged();
}

kv::db::Field *GridColumn::field() const
{
    const kv::db::DataSet *ds = m_view.dataSet();
    if (!ds || m_fieldName.isEmpty())
        return nullptr;
    // Asked at every cell a grid draws, fits or sums: found again only when the fields change.
    const quint64 generation = ds->FieldsGeneration();
    // A generation of zero is not trusted as a cache key and searches on every call. Otherwise the
    // result is kept even when it is null, so a missing field is not searched for at each cell.
    if (ds != m_fieldOf || generation != m_fieldGeneration || generation == 0) {
        m_field = ds->FindField(m_fieldName);
        m_fieldOf = ds;
        m_fieldGeneration = generation;
    }
    return m_field;
}

QString GridColumn::caption() const
{
    if (!m_caption.isEmpty())
        return m_caption;
    const kv::db::Field *f = field();
    return f ? f->DisplayLabel() : m_fieldName;
}

void GridColumn::setCaption(const QString &caption)
{
    m_caption = caption;
    m_view.columnChanged();
}

void GridColumn::setWidth(int width)
{
    // Negative widths are stored as zero: -5 becomes 0.
    m_width = std::max(0, width);
    m_view.columnChanged();
}

void GridColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_view.columnChanged();
}

void GridColumn::setBand(int band)
{
    m_band = band;
    m_view.columnChanged();
}

void GridColumn::setCheckValues(const QString &checked, const QString &unchecked)
{
    m_valueChecked = checked;
    m_valueUnchecked = unchecked;
}

void GridColumn::setSummary(SummaryKind kind, const QString &format)
{
    m_summary = kind;
    m_summaryFormat = format;
    m_view.invalidateFooter();
}

Qt::Alignment GridColumn::headerAlignment() const
{
    if (m_headerAlignment != Qt::Alignment())
        return m_headerAlignment;
    // Only the horizontal part follows the cells: over a right-aligned column the caption is
    // right-aligned and vertically centred.
    return (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

Qt::Alignment GridColumn::alignment() const
{
    if (m_alignment != Qt::Alignment())
        return m_alignment;
    const kv::db::Field *f = field();
    if (!f)
        return Qt::AlignLeft;
    using kv::db::FieldType;
    switch (f->DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Date:
    case FieldType::DateTime:
        return Qt::AlignRight;
    case FieldType::Boolean:
        // Booleans are centred, unless the column sets its own alignment.
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace kv::grid
