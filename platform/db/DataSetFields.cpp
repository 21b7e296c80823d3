// The dataset's fields and their values: the field list, reads of a row as edited and as read,
// writes to the edit buffer and the calculated fields.

#include "platform/db/DataSet.h"

#include "platform/db/DataSetImpl.h"
#include "platform/db/Errors.h"
#include "platform/db/RowParts.h"
#include "platform/db/Values.h"

#include <libpq-fe.h>

namespace kv::db {

namespace {

EDatabaseError notEditing()
{
    return EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

} // namespace

// ---- fields -------------------------------------------------------------------------------

int DataSet::FieldCount() const
{
    return int(d->fields.size());
}

Field &DataSet::Fields(int index) const
{
    if (index < 0 || index >= int(d->fields.size()))
        throw EDatabaseError(QStringLiteral("Field index out of range"));
    return *d->fields[std::size_t(index)];
}

// The pointers are borrowed; the dataset keeps ownership of the fields.
QList<Field *> DataSet::FieldList() const
{
    QList<Field *> list;
    for (auto &f : d->fields)
        list << f.get();
    return list;
}

quint64 DataSet::FieldsGeneration() const
{
    return d->fieldsGeneration;
}

// Tries the name exactly as given, then trimmed and case-folded. If two fields differ only in
// case, the first one in the list wins for both: with "Name" before "NAME", a look-up of "NAME"
// also returns the first field. Returns null when nothing matches.
Field *DataSet::FindField(const QString &name) const
{
    // Grids ask for their columns' fields at every cell: a look-up, not a walk.
    if (!d->fieldIndexValid) {
        d->fieldsByName.clear();
        d->fieldsByFoldedName.clear();
        for (auto &f : d->fields) {
            const QString folded = f->m_name.toCaseFolded();
            if (!d->fieldsByFoldedName.contains(folded))
                d->fieldsByFoldedName.insert(folded, f.get());
            // The exact-name entry points at the folded winner, not at f, so both look-ups agree
            // on the same field.
            if (!d->fieldsByName.contains(f->m_name))
                d->fieldsByName.insert(f->m_name, d->fieldsByFoldedName.value(folded));
        }
        d->fieldIndexValid = true;
    }
    if (const auto it = d->fieldsByName.constFind(name); it != d->fieldsByName.constEnd())
        return *it;
    return d->fieldsByFoldedName.value(name.trimmed().toCaseFolded(), nullptr);
}

Field &DataSet::FieldByName(const QString &name) const
{
    if (Field *f = FindField(name))
        return *f;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

// Declaring a name that already exists changes that field in place. Its index and address stay the
// same, so references to it remain valid.
Field &DataSet::AddField(const QString &name, FieldType type, FieldKind kind, int size)
{
    // Rows and the edit buffer are sized from the field count, so the list must not grow while the
    // dataset is open.
    if (d->active)
        throw EDatabaseError(QStringLiteral("Cannot add field '%1' to an open dataset").arg(name));
    if (Field *f = FindField(name)) {
        f->m_type = type;
        f->m_kind = kind;
        f->m_size = size;
        f->m_declared = true;
        return *f;
    }
    auto f = std::make_unique<Field>(*this, name, type, kind, size);
    f->m_declared = true;
    // The index equals the position in d->fields; the buffer and the row arrays are addressed by
    // it.
    f->m_index = int(d->fields.size());
    d->fields.push_back(std::move(f));
    d->fieldsChanged();
    return *d->fields.back();
}

// ---- values -------------------------------------------------------------------------------

QVariant readSource(const DataSet::Impl &d, const RowData &row, const Field &f)
{
    // A row without a result row, such as one inserted here, has no source values and reads as
    // null. For the others the field's index serves as the column number, so the data fields must
    // stand in the order of the result's columns.
    if (row.src < 0 || !d.result)
        return QVariant();
    const int c = f.Index();
    if (PQgetisnull(d.result.get(), row.src, c))
        return QVariant();
    return values::fromWire(PQgetvalue(d.result.get(), row.src, c),
                            PQgetlength(d.result.get(), row.src, c), f.DataType());
}

// The latest value wins: cur if the row was edited, then old if it was saved or refreshed, then
// the query result. Client fields live only in row.client, after the data fields: with dataCount
// 3, field 4 is client[1].
QVariant rowValue(const DataSet::Impl &d, const RowData &row, const Field &f)
{
    const int i = f.Index();
    if (i >= d.dataCount)
        return row.client ? row.client[std::size_t(i - d.dataCount)] : QVariant();
    if (row.cur)
        return row.cur[std::size_t(i)];
    if (row.old)
        return row.old[std::size_t(i)];
    return readSource(d, row, f);
}

// Skips cur, so it returns the value from before a pending edit. Client fields keep no earlier
// value and give the same one as rowValue.
QVariant rowOldValue(const DataSet::Impl &d, const RowData &row, const Field &f)
{
    const int i = f.Index();
    if (i >= d.dataCount)
        return row.client ? row.client[std::size_t(i - d.dataCount)] : QVariant();
    if (row.old)
        return row.old[std::size_t(i)];
    return readSource(d, row, f);
}

// The rows index that field reads go to, or -1.
int targetRow(const DataSet::Impl &d)
{
    // A peeked row takes precedence over the current position. It is an index into rows, not into
    // visible, so it can also address a row that is not shown.
    if (d.peekRow >= 0)
        return d.peekRow;
    if (d.pos < 0 || d.pos >= int(d.visible.size()))
        return -1;
    return d.visible[std::size_t(d.pos)];
}

// Peeking turns the edit buffer off even in Edit or Insert state, so reads then come from the
// peeked row.
bool editingTarget(const DataSet::Impl &d)
{
    return d.peekRow < 0
        && (d.state == DataSetState::Edit || d.state == DataSetState::Insert);
}

QVariant DataSet::fieldValue(const Field &field) const
{
    if (!d->active)
        return QVariant();
    if (editingTarget(*d))
        return d->editValues[std::size_t(field.Index())];
    const int r = targetRow(*d);
    if (r < 0)
        return QVariant();
    return rowValue(*d, d->rows[std::size_t(r)], field);
}

QVariant DataSet::fieldOldValue(const Field &field) const
{
    if (!d->active)
        return QVariant();
    // A row being inserted has no old value, so the result is null unless a row is being peeked.
    const int r = d->peekRow >= 0 ? d->peekRow
                                  : (d->state == DataSetState::Insert ? -1 : targetRow(*d));
    if (r < 0)
        return QVariant();
    return rowOldValue(*d, d->rows[std::size_t(r)], field);
}

void recalc(DataSet &ds, DataSet::Impl &d)
{
    // Without client fields there is nowhere to keep a calculated value, so the handler is not
    // called.
    if (!ds.OnCalcFields || int(d.fields.size()) == d.dataCount)
        return;
    // A handler that sets a data field while editing comes back here through setFieldValue. The
    // flag stops it from calling itself without end.
    if (d.calculating)
        return;
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
        // While editing, the rule reads and writes the edit buffer.
        d.calculating = true;
        try {
            ds.OnCalcFields(ds);
        } catch (...) {
            d.calculating = false;
            throw;
        }
        d.calculating = false;
        return;
    }
    const DataSetState saved = d.state;
    // In this state editingTarget is false, so setFieldValue stores client values in the target
    // row itself and refuses data fields. The former state must return even when the handler
    // throws.
    d.state = DataSetState::CalcFields;
    try {
        ds.OnCalcFields(ds);
    } catch (...) {
        d.state = saved;
        throw;
    }
    d.state = saved;
}

void DataSet::setFieldValue(Field &field, const QVariant &value)
{
    if (!d->active)
        throw inactive();
    const bool client = field.Index() >= d->dataCount;
    // Data fields need an open edit or insert. Client fields may be set at any time the dataset is
    // open, which is what lets OnCalcFields fill them while browsing.
    if (!client && !editingTarget(*d))
        throw notEditing();
    // The applying flag lifts the read-only rule for data fields; client fields are not held to it
    // here.
    if (!client && field.ReadOnly() && !d->applying)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field.m_name));
    const QVariant v = field.convert(value);
    if (field.OnValidate) {
        // The handler sees the new value and may refuse it by throwing.
        if (editingTarget(*d)) {
            // The new value is put in the buffer first, because the handler reads the field
            // through fieldValue. If it throws, the former value goes back and neither
            // editModified nor OnChange follows.
            QVariant &slot = d->editValues[std::size_t(field.Index())];
            const QVariant before = slot;
            slot = v;
            try {
                field.OnValidate(field);
            } catch (...) {
                slot = before;
                throw;
            }
        } else {
            field.OnValidate(field);
        }
    }
    if (editingTarget(*d)) {
        d->editValues[std::size_t(field.Index())] = v;
        // Client fields do not count, so recalculating them never makes the dataset Modified.
        if (!client)
            d->editModified = true;
    } else {
        // Only client fields get this far, since a data field outside an edit was refused above.
        // The value goes into the row at once and needs no Post.
        const int r = targetRow(*d);
        if (r < 0)
            throw EDatabaseError(QStringLiteral("Dataset has no current record"));
        RowData &row = d->rows[std::size_t(r)];
        if (!row.client)
            row.client.reset(newValues(int(d->fields.size()) - d->dataCount));
        row.client[std::size_t(field.Index() - d->dataCount)] = v;
    }
    if (field.DataType() == FieldType::Blob || field.DataType() == FieldType::Memo)
        field.m_modified = true;
    if (field.OnChange)
        field.OnChange(field);
    // Only a data field triggers the calculation, after its value is in the buffer, so the handler
    // works with the new value.
    if (!client && editingTarget(*d) && d->state != DataSetState::CalcFields)
        recalc(*this, *d);
    // While a row is being peeked, the change may belong to a row other than the current one, so
    // no notice is sent.
    if (d->peekRow < 0)
        notify(*d, Note::Data, &field);
}

// Here row is a position in visible, not an index into rows. A position out of range gives null,
// but with a valid row a field index out of range throws through Fields. The row being edited is
// read from the buffer, so it shows values not yet posted.
QVariant DataSet::valueAt(int row, int fieldIndex) const
{
    if (!d->active || row < 0 || row >= int(d->visible.size()))
        return QVariant();
    const Field &f = Fields(fieldIndex);
    if (row == d->pos && (d->state == DataSetState::Edit || d->state == DataSetState::Insert))
        return d->editValues[std::size_t(fieldIndex)];
    return rowValue(*d, d->rows[std::size_t(d->visible[std::size_t(row)])], f);
}

// Adds up each requested column over the visible rows, including unposted values of the row being
// edited. Totals come back in the order of fieldIndexes, and a closed dataset gives one empty
// total per index.
std::vector<kv::Money> DataSet::SumCurrency(const std::vector<int> &fieldIndexes) const
{
    std::vector<kv::Money> totals(fieldIndexes.size());
    if (!d->active)
        return totals;
    struct Column
    {
        const Field *field;
        bool text; // read from the result's text when the row holds its values as read
    };
    std::vector<Column> columns;
    for (int i : fieldIndexes) {
        const Field &f = Fields(i);
        // Only a data field of Currency type can be parsed straight from the result's text; client
        // fields and other types go through rowValue.
        columns.push_back({&f, i < d->dataCount && f.DataType() == FieldType::Currency});
    }
    const bool editing = d->state == DataSetState::Edit || d->state == DataSetState::Insert;
    const pg_result *result = d->result.get();
    const auto add = [](kv::Money &total, const QVariant &v) {
        if (!v.isNull())
            total += v.value<kv::Money>();
    };
    // Row by row, every column of a row at once: a row's values lie together in the result.
    const auto sumRows = [&](int from, int to, std::vector<kv::Money> &sums) {
        for (int r = from; r < to; ++r) {
            const RowData &row = d->rows[std::size_t(d->visible[std::size_t(r)])];
            // The result's text is current only while the row has neither cur nor old and is not
            // the one being edited. Otherwise it would add a value that has since been replaced.
            const bool asRead = !(editing && r == d->pos) && !row.cur && !row.old && row.src >= 0 && result;
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const Field &f = *columns[k].field;
                if (editing && r == d->pos) {
                    add(sums[k], d->editValues[std::size_t(f.Index())]);
                    continue;
                }
                if (!asRead || !columns[k].text) {
                    add(sums[k], rowValue(*d, row, f));
                    continue;
                }
                const int c = f.Index();
                if (PQgetisnull(result, row.src, c))
                    continue;
                const char *text = PQgetvalue(result, row.src, c);
                const int length = PQgetlength(result, row.src, c);
                // The direct parse skips building a QVariant per cell. Text it does not accept
                // goes through the general conversion instead of being dropped.
                if (const auto m = values::moneyFromWire(text, length))
                    sums[k] += *m;
                else
                    add(sums[k], values::fromWire(text, length, f.DataType()));
            }
        }
    };
    const int rows = int(d->visible.size());
    const int parts = rowParts(rows);
    // totals is still at its starting value here and serves as the template. Each part adds into
    // its own vector, so no two parts write to the same sum; they are joined only after inRowParts
    // returns.
    std::vector<std::vector<kv::Money>> partial(static_cast<std::size_t>(parts), totals);
    inRowParts(rows, parts, [&](int from, int to, int p) { sumRows(from, to, partial[std::size_t(p)]); });
    for (const std::vector<kv::Money> &sums : partial)
        for (std::size_t k = 0; k < totals.size(); ++k)
            totals[k] += sums[k];
    return totals;
}

// Gives the position among the visible rows, or -1 when the dataset is closed or has no current
// row.
int DataSet::currentRow() const
{
    return d->active ? d->pos : -1;
}

} // namespace kv::db
