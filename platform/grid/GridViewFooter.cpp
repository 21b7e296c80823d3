/*
 * Works out the footer's counts and sums and turns them into text. footerText asks footerValue,
 * which on the first read after an invalidation computes the summaries of all columns together and
 * then answers from a cache, so a footer of many columns does not walk the rows once for each. The
 * cache runs parallel to the view's own column list, not to the order shown, and stays in use
 * until invalidateFooter is called.
 */
#include "platform/grid/GridView.h"

#include "platform/grid/DisplayFormat.h"
#include "platform/grid/GridBars.h"
#include "platform/grid/GridViewHelpers.h"

#include "platform/core/Money.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QLocale>

#include <vector>

// The footer's summaries: counts and sums over every row, kept until the rows change.

namespace kv::grid {

void GridView::invalidateFooter()
{
    // Only the flag is cleared; the old values stay in place until the next footerValue call
    // replaces the whole cache.
    m_footerValid = false;
    if (m_footerBar)
        m_footerBar->update();
}

QVariant GridView::footerValue(const GridColumn &column) const
{
    if (!m_footerValid) {
        // Each slot starts as a null value, so a column without a summary or a field, or a view
        // without a dataset, ends up with an empty text.
        m_footerCache.assign(m_columns.size(), QVariant());
        const kv::db::DataSet *ds = dataSet();
        const int rows = ds ? rowCount() : 0;
        // Amounts are summed by the dataset straight from the rows' text; every other summary
        // in one pass over the rows, as they lie in memory, rather than once per column.
        struct Summary
        {
            size_t column;
            const kv::db::Field *field;
            SummaryKind kind;
            kv::db::FieldType type;
            kv::Money money;
            qint64 integer = 0;
            double real = 0;
        };
        std::vector<Summary> summaries;
        std::vector<size_t> amountColumns;
        std::vector<int> amountFields;
        for (size_t i = 0; ds && i < m_columns.size(); ++i) {
            const GridColumn &c = *m_columns[i];
            const kv::db::Field *field = c.field();
            // Only a currency sum goes this way; a count over a currency column takes the branch
            // below and is counted in the row loop.
            if (c.summary() == SummaryKind::Sum && field && field->DataType() == kv::db::FieldType::Currency) {
                amountColumns.push_back(i);
                amountFields.push_back(field->Index());
            } else if (c.summary() != SummaryKind::None && field) {
                summaries.push_back({i, field, c.summary(), field->DataType(), {}});
            }
        }
        if (!amountFields.empty()) {
            // Totals are matched to columns by position, so the two amount lists must grow
            // together.
            const std::vector<kv::Money> totals = ds->SumCurrency(amountFields);
            for (size_t k = 0; k < amountColumns.size(); ++k)
                m_footerCache[amountColumns[k]] = QVariant::fromValue(totals[k]);
        }
        if (!summaries.empty()) {
            const bool editing = isEditing(ds);
            const int current = ds->currentRow();
            for (int r = 0; r < rows; ++r) {
                for (Summary &s : summaries) {
                    // r is a row number of the dataset, not of the view, which is why it can be
                    // compared with the current row. The row being edited is read through its
                    // field, the others from the dataset's rows.
                    const QVariant v =
                        editing && r == current ? s.field->Value() : ds->valueAt(r, s.field->Index());
                    if (s.kind == SummaryKind::Count) {
                        s.integer += v.isNull() ? 0 : 1;
                        continue;
                    }
                    switch (s.type) {
                    case kv::db::FieldType::Currency:
                        if (!v.isNull())
                            s.money += v.value<kv::Money>();
                        break;
                    case kv::db::FieldType::SmallInt:
                    case kv::db::FieldType::Integer:
                    case kv::db::FieldType::LargeInt:
                        // A null converts to 0 and so adds nothing to the sum.
                        s.integer += v.toLongLong();
                        break;
                    case kv::db::FieldType::Float:
                        s.real += v.toDouble();
                        break;
                    default:
                        break;
                    }
                }
            }
        }
        for (const Summary &s : summaries) {
            QVariant &out = m_footerCache[s.column];
            if (s.kind == SummaryKind::Count) {
                // A count over no rows is 0 rather than null, so the footer shows a zero, not a
                // blank.
                out = s.integer;
                continue;
            }
            switch (s.type) {
            case kv::db::FieldType::Currency:
                out = QVariant::fromValue(s.money);
                break;
            case kv::db::FieldType::SmallInt:
            case kv::db::FieldType::Integer:
            case kv::db::FieldType::LargeInt:
                out = s.integer;
                break;
            case kv::db::FieldType::Float:
                out = s.real;
                break;
            default:
                break;
            }
        }
        // Set last, so that an exception on the way leaves the cache invalid and the next read
        // starts over.
        m_footerValid = true;
    }
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // Columns are found by address; one that is not in this view gets a null value.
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
    // What is neither money nor a double is a 64-bit integer by now. It is passed on as digits,
    // since a double would round beyond 2^53.
    return format.isEmpty() ? QString::number(v.toLongLong())
                            : DisplayFormat(format).formatDecimal(QString::number(v.toLongLong()));
}
} // namespace kv::grid
