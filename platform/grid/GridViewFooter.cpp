#include "platform/grid/GridView.h"

#include "platform/grid/DisplayFormat.h"
#include "platform/grid/GridBars.h"
#include "platform/grid/GridViewHelpers.h"

#include "platform/core/Money.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QLocale>

// The footer's summaries: counts and sums over every row, kept until the rows change.

namespace kv::grid {

void GridView::invalidateFooter()
{
    m_footerValid = false;
    if (m_footerBar)
        m_footerBar->update();
}

QVariant GridView::footerValue(const GridColumn &column) const
{
    if (!m_footerValid) {
        m_footerCache.assign(m_columns.size(), QVariant());
        const kv::db::DataSet *ds = dataSet();
        const int rows = rowCount();
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const GridColumn &c = *m_columns[i];
            const kv::db::Field *field = c.field();
            if (c.summary() == SummaryKind::None || !field || !ds)
                continue;
            const bool editing = isEditing(ds);
            const int current = ds->currentRow();
            const auto valueOf = [&](int r) {
                return editing && r == current ? field->Value() : ds->valueAt(r, field->Index());
            };
            if (c.summary() == SummaryKind::Count) {
                qint64 count = 0;
                for (int r = 0; r < rows; ++r)
                    count += valueOf(r).isNull() ? 0 : 1;
                m_footerCache[i] = count;
                continue;
            }
            switch (field->DataType()) {
            case kv::db::FieldType::Currency: {
                kv::Money sum;
                for (int r = 0; r < rows; ++r) {
                    const QVariant v = valueOf(r);
                    if (!v.isNull())
                        sum += v.value<kv::Money>();
                }
                m_footerCache[i] = QVariant::fromValue(sum);
                break;
            }
            case kv::db::FieldType::SmallInt:
            case kv::db::FieldType::Integer:
            case kv::db::FieldType::LargeInt: {
                qint64 sum = 0;
                for (int r = 0; r < rows; ++r)
                    sum += valueOf(r).toLongLong();
                m_footerCache[i] = sum;
                break;
            }
            case kv::db::FieldType::Float: {
                double sum = 0;
                for (int r = 0; r < rows; ++r)
                    sum += valueOf(r).toDouble();
                m_footerCache[i] = sum;
                break;
            }
            default:
                break;
            }
        }
        m_footerValid = true;
    }
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].get() == &column)
            return m_footerCache[i];
    }
    return {};
}

QString GridView::footerText(const GridColumn &column) const
{
    const QVariant v = footerValue(column);
    if (v.isNull())
        return {};
    const QString &format = column.summaryFormat();
    if (v.metaType() == QMetaType::fromType<kv::Money>())
        return formatMoney(v.value<kv::Money>(), format);
    if (v.metaType().id() == QMetaType::Double)
        return format.isEmpty() ? QLocale().toString(v.toDouble())
                                : DisplayFormat(format).formatDouble(v.toDouble());
    return format.isEmpty() ? QString::number(v.toLongLong())
                            : DisplayFormat(format).formatDecimal(QString::number(v.toLongLong()));
}
} // namespace kv::grid
