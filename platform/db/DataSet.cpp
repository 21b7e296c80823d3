// The dataset: opening and closing, what its data sources are told, and moving between rows
// (bookmarks, Locate, Lookup). Field access, editing, filtering and cached updates are the
// units DataSetFields, DataSetEdit, DataSetFilter and DataSetCachedUpdates.

#include "platform/db/DataSet.h"

#include "platform/core/Errors.h"
#include "platform/db/DataSetImpl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/RowParts.h"
#include "platform/db/RowStatement.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/Values.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace kv::db {

// Holds a result's rows in one store and shows them through a list of visible row indexes, with a
// single position in that list. Open empties the store, lets openCursor deliver a new result
// through setResult, orders the rows, computes client fields, applies the filter, and then tells
// data sources and handlers. A move first settles a pending edit, then fires BeforeScroll, sets
// the position with its two end flags, notifies the sources and fires AfterScroll. Locate and
// Lookup share one search over the visible rows, but only Locate moves.
EDatabaseError inactive()
{
    return EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void fire(const DataSet::Event &event, DataSet &ds)
{
    // Calling an empty std::function throws, so an event without a handler is skipped here.
    if (event)
        event(ds);
}

QVariant *newValues(int count)
{
    // Asks for at least one element, so a count of zero or less still gives an array. The caller
    // owns it and must release it as an array.
    return new QVariant[std::size_t(std::max(count, 1))];
}

DataSet::DataSet()
    : d(std::make_unique<Impl>())
{
}

DataSet::~DataSet()
{
    for (DataSource *s : d->sources)
        s->dataSetDestroyed();
    // Another dataset may have taken over the update object since; its back pointer is cleared
    // only while it still names this one.
    if (d->updateObject && d->updateObject->m_dataSet == this)
        d->updateObject->m_dataSet = nullptr;
}

// ---- notifications -------------------------------------------------------------------------

void notify(DataSet::Impl &d, Note what, Field *field)
{
    if (d.disableCount > 0) {
        // A held-back UpdateData leaves no mark, since it reports no change that EnableControls
        // would have to make up for.
        if (what != Note::UpdateData)
            d.pendingChange = true;
        return;
    }
    // Walks a copy, because a source may attach or detach during its notice and that would
    // invalidate iterators into the live list.
    const auto sources = d.sources;
    for (DataSource *s : sources) {
        switch (what) {
        case Note::State:
            s->notifyStateChanged();
            break;
        case Note::Data:
            s->notifyDataChanged(field);
            break;
        case Note::Scroll:
            s->notifyScrolled();
            break;
        case Note::DataSet:
            s->notifyDataSetChanged();
            break;
        case Note::UpdateData:
            s->notifyUpdateData();
            break;
        }
    }
}

void DataSet::attachDataSource(DataSource *source)
{
    // A source attached twice is kept once, so it gets each notice once and a single detach
    // removes it.
    if (std::find(d->sources.begin(), d->sources.end(), source) == d->sources.end())
        d->sources.push_back(source);
}

void DataSet::detachDataSource(DataSource *source)
{
    d->sources.erase(std::remove(d->sources.begin(), d->sources.end(), source), d->sources.end());
}

void DataSet::DisableControls()
{
    ++d->disableCount;
}

void DataSet::EnableControls()
{
    // An unmatched call is ignored; the count must not go below zero, or a later DisableControls
    // would not hold notices back.
    if (d->disableCount == 0)
        return;
    // Calls nest: after two DisableControls the first EnableControls only lowers the count to 1.
    // At zero, however many notices were held back, the sources get one DataSet and one State
    // notice.
    if (--d->disableCount == 0 && d->pendingChange) {
        d->pendingChange = false;
        notify(*d, Note::DataSet);
        notify(*d, Note::State);
    }
}

bool DataSet::ControlsDisabled() const
{
    return d->disableCount > 0;
}

// ---- open and close -----------------------------------------------------------------------

bool DataSet::Active() const
{
    return d->active;
}

DataSetState DataSet::State() const
{
    return d->state;
}

void DataSet::setActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void DataSet::Open()
{
    if (d->active)
        return;
    // Fired before anything is touched, so a handler that throws leaves the dataset closed as it
    // was.
    fire(BeforeOpen, *this);
    d->rows.clear();
    d->visible.clear();
    d->result.reset();
    d->pos = -1;
    openCursor();
    // Must run before client values are handed out: ordering moves only each row's source index,
    // so values already attached to a row would end up beside another record.
    if (!d->rowOrder.isEmpty())
        orderRows(*d);
    d->active = true;
    d->state = DataSetState::Browse;
    // Client values and calculated fields for every row.
    const int clientCount = int(d->fields.size()) - d->dataCount;
    // Data fields come first in the list, so what lies past dataCount is client fields: 12 fields
    // with a dataCount of 9 give each row 3 client values.
    if (clientCount > 0)
        for (auto &row : d->rows)
            row.client.reset(newValues(clientCount));
    if (OnCalcFields && clientCount > 0)
        for (int i = 0; i < int(d->rows.size()); ++i) {
            // The handler gets only the dataset, so peekRow names the row being computed. It
            // indexes rows, not visible, and returns to -1 on both ways out, as the state returns
            // to what it was.
            d->peekRow = i;
            const DataSetState saved = d->state;
            d->state = DataSetState::CalcFields;
            try {
                OnCalcFields(*this);
            } catch (...) {
                d->state = saved;
                d->peekRow = -1;
                throw;
            }
            d->state = saved;
            d->peekRow = -1;
        }
    // Rebuild visible rows and sit on the first.
    d->visible.clear();
    for (int i = 0; i < int(d->rows.size()); ++i)
        d->visible.push_back(i);
    // The flag is already set; the call is made for the new rows, which the list above holds
    // unfiltered.
    if (d->filtered && OnFilterRecord)
        setFiltered(true);
    // Set after filtering, since only then is it known whether a first row exists. With no visible
    // row the position is -1 and both end flags are true.
    d->pos = d->visible.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->visible.empty();
    if (Database *db = database())
        db->registerDataSet(this);
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterOpen, *this);
    if (!d->visible.empty())
        fire(AfterScroll, *this);
}

void DataSet::setRowOrder(const QStringList &fieldNames)
{
    d->rowOrder = fieldNames;
}

const QStringList &DataSet::RowOrder() const
{
    return d->rowOrder;
}

// The rows as read in the order of the row-order fields: every key read once from the result as
// an integer, row by row side by side, then the rows' sources permuted. Rows equal in every key
// keep their order; rows that already come in order cost one pass.
void orderRows(DataSet::Impl &d)
{
    const int rows = int(d.rows.size());
    // Returns before the field names are looked at, so a wrong name in the row order raises an
    // error only once a result has two rows or more.
    if (rows < 2 || !d.result)
        return;
    std::vector<int> columns;
    for (const QString &name : d.rowOrder) {
        const Field *field = nullptr;
        // Looks among the data fields only; client fields have no column in the result to read a
        // key from.
        for (int i = 0; i < d.dataCount && !field; ++i)
            if (d.fields[std::size_t(i)]->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                field = d.fields[std::size_t(i)].get();
        if (!field)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
        const FieldType type = field->DataType();
        if (type != FieldType::SmallInt && type != FieldType::Integer && type != FieldType::LargeInt)
            throw EDatabaseError(QStringLiteral("Field '%1' cannot order the rows: not an integer").arg(name));
        // For data fields the index is also the result's column number, because setResult adds
        // them column by column. The libpq calls below rely on that.
        columns.push_back(field->Index());
    }
    // Per row its keys, then a word whose bit k marks key k null.
    const std::size_t width = columns.size() + 1;
    // With two key fields the width is 3: row 5 has its keys at 15 and 16 and its null word at 17.
    std::vector<qint64> keys(std::size_t(rows) * width);
    const pg_result *result = d.result.get();
    const auto readKeys = [&](int from, int to) {
        for (int r = from; r < to; ++r) {
            const int src = d.rows[std::size_t(r)].src;
            qint64 *row = &keys[std::size_t(r) * width];
            qint64 nulls = 0;
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const int c = columns[k];
                // The key's slot stays 0 for a null; the comparison looks at the null bits first
                // and never reads it.
                if (PQgetisnull(result, src, c)) {
                    nulls |= qint64(1) << k;
                    continue;
                }
                const char *text = PQgetvalue(result, src, c);
                const int length = PQgetlength(result, src, c);
                const bool negative = length > 0 && text[0] == '-';
                qint64 v = 0;
                int i = negative ? 1 : 0;
                bool ok = i < length;
                // Eighteen digits always fit a qint64, so this loop needs no overflow check. "-42"
                // starts at i = 1, builds 4, then 42, and is negated. An empty text or a lone "-"
                // has no digit left at the start, so ok is already false.
                if (length - i <= 18) {
                    for (; ok && i < length; ++i) {
                        ok = text[i] >= '0' && text[i] <= '9';
                        v = v * 10 + (text[i] - '0');
                    }
                    v = negative ? -v : v;
                } else { // the longest integers: checked for overflow
                    // Nineteen digits may or may not fit. from_chars reads the minus sign itself
                    // and reports overflow, and the stop check refuses trailing characters.
                    const auto [stop, error] = std::from_chars(text, text + length, v);
                    ok = error == std::errc() && stop == text + length;
                }
                if (!ok)
                    throw EDatabaseError(QStringLiteral("Field '%1' cannot order the rows: '%2' is not an integer")
                                             .arg(d.fields[std::size_t(c)]->FieldName(),
                                                  QString::fromUtf8(text, length)));
                row[k] = v;
            }
            row[columns.size()] = nulls;
        }
    };
    // Each part of the rows writes only its own keys.
    inRowParts(rows, rowParts(rows), [&](int from, int to, int) { readKeys(from, to); });
    const std::size_t n = columns.size();
    // Compares key by key and lets the first difference decide. For (3, null) against (3, 7) the
    // first keys tie and the null then puts the first row behind. Rows equal in every key give
    // false both ways, which the stable algorithms below need to keep their order.
    const auto before = [&keys, width, n](int a, int b) {
        const qint64 *x = &keys[std::size_t(a) * width];
        const qint64 *y = &keys[std::size_t(b) * width];
        for (std::size_t k = 0; k < n; ++k) {
            const bool nx = (x[n] >> k) & 1, ny = (y[n] >> k) & 1;
            if (nx != ny)
                return ny; // nulls last
            if (!nx && x[k] != y[k])
                return x[k] < y[k];
        }
        return false;
    };
    // The rows mostly come as a few runs already in order (the files as the plan met them): the
    // runs are merged pairwise, which costs a pass per doubling of their length.
    std::vector<int> runs{0};
    // A run begins where a row sorts before its predecessor: keys 1, 4, 7, 2, 5 give starts 0 and
    // 3. Equal neighbours stay in one run.
    for (int r = 1; r < rows; ++r)
        if (before(r, r - 1))
            runs.push_back(r);
    if (runs.size() == 1)
        return;
    // The closing boundary makes each run the span between two neighbouring entries, here {0, 3,
    // 5}; from now on the list is one longer than the number of runs.
    runs.push_back(rows);
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        order[std::size_t(r)] = r;
    // Many short runs would need many merge passes, so they are sorted outright. With 1600 rows
    // that happens from 100 runs on, and below 48 rows always.
    if (runs.size() > std::size_t(rows) / 16) {
        std::stable_sort(order.begin(), order.end(), before);
    } else {
        // Boundaries {0, 3, 5, 9} become {0, 5, 9} and then {0, 9}. An odd run at the end is
        // merged with an empty one and so carried over unchanged. inplace_merge is stable, so ties
        // keep their order.
        while (runs.size() > 2) {
            std::vector<int> merged{0};
            for (std::size_t i = 0; i + 1 < runs.size(); i += 2) {
                const std::size_t last = std::min(i + 2, runs.size() - 1);
                std::inplace_merge(order.begin() + runs[i], order.begin() + runs[i + 1],
                                   order.begin() + runs[last], before);
                merged.push_back(runs[last]);
            }
            if (merged.back() != rows)
                merged.push_back(rows);
            runs = std::move(merged);
        }
    }
    // Collected in a separate list first: writing straight into the rows would overwrite sources
    // that later rows still have to take.
    std::vector<int> sources(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        sources[std::size_t(r)] = d.rows[std::size_t(order[std::size_t(r)])].src;
    for (int r = 0; r < rows; ++r)
        d.rows[std::size_t(r)].src = sources[std::size_t(r)];
}

void DataSet::Close()
{
    if (!d->active)
        return;
    // Runs while the rows are still there, so a handler can read them, or stop the close by
    // throwing.
    fire(BeforeClose, *this);
    d->active = false;
    d->state = DataSetState::Inactive;
    d->rows.clear();
    d->visible.clear();
    d->result.reset();
    d->pos = -1;
    d->eof = d->bof = true;
    // An edit still open at this point is dropped, neither posted nor cancelled through its
    // events; changes waiting in the cache went with the rows.
    d->editValues.clear();
    d->insertedRow = -1;
    d->editModified = false;
    // The fields outlive the close, so that setResult can reuse them by name at the next open;
    // only their modified marks are cleared.
    for (auto &f : d->fields)
        f->m_modified = false;
    if (Database *db = database())
        db->unregisterDataSet(this);
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterClose, *this);
}

void DataSet::Refresh()
{
    if (!d->active)
        throw inactive();
    // Posts even an edit without changes, where checkBrowseMode would cancel it. If the post
    // throws, nothing has been closed yet.
    if (d->state != DataSetState::Browse)
        Post();
    const int recNo = RecNo();
    // Turns the notices of closing, opening and repositioning into one redraw, sent when the last
    // EnableControls finds the row already restored. The handler below must balance the count on
    // failure too.
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    // Row ids are new after a reread: keep the position by number.
    if (recNo > 0 && recNo <= RecordCount())
        setRecNo(recNo);
    EnableControls();
}

void DataSet::setResult(pg_result *result)
{
    d->result.reset(result);
    Database *db = database();
    const int ncols = result ? PQnfields(result) : 0;
    std::vector<std::unique_ptr<Field>> data;
    std::vector<std::unique_ptr<Field>> client;
    // Old fields are set aside and reused by name, so settings made on them, and pointers to them,
    // carry over to the new result.
    std::vector<std::unique_ptr<Field>> old = std::move(d->fields);
    d->fields.clear();
    // Announced here as well as at the end: should a declared field turn out missing below, the
    // old fields are gone although the new list was never completed.
    d->fieldsChanged();
    // A field taken leaves a null behind, so it is given out once: of two columns with the same
    // name, the first gets the old field and the second a new one.
    auto takeOld = [&](const QString &name) -> std::unique_ptr<Field> {
        for (auto &f : old)
            if (f && f->m_name.compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    for (int c = 0; c < ncols; ++c) {
        QString name = QString::fromUtf8(PQfname(result, c));
        // Unquoted names come back folded to lower case; the module knows them in upper case.
        if (name == name.toLower())
            name = name.toUpper();
        int size = 0;
        // Without a database there is nothing to translate the column's type with, and the field
        // is treated as a string.
        const FieldType type = db ? db->columnType(PQftype(result, c), PQfmod(result, c), size)
                                  : FieldType::String;
        std::unique_ptr<Field> f = takeOld(name);
        if (f && f->m_kind != FieldKind::Data) {
            // A client field named like a column stays a client field.
            client.push_back(std::move(f));
            f = nullptr;
        }
        if (!f) {
            f = std::make_unique<Field>(*this, name, type, FieldKind::Data, size);
            // The rows' version serves the saves; no grid or export shows it.
            if (name.compare(QLatin1String(RowVersionField), Qt::CaseInsensitive) == 0)
                f->m_visible = false;
        }
        // Set on reused fields too, since the new result may give the same name another type, size
        // or column.
        f->m_type = type;
        f->m_size = size;
        f->m_column = c;
        // libpq gives zero for both when the column is not a plain table column, such as an
        // expression.
        f->m_sourceTable = PQftable(result, c);
        f->m_sourceColumn = PQftablecol(result, c);
        data.push_back(std::move(f));
    }
    for (auto &f : old) {
        if (!f)
            continue;
        // What is left had no column this time. Client fields stay, a declared data field is an
        // error, and other data fields vanish with the old list.
        if (f->m_kind != FieldKind::Data)
            client.push_back(std::move(f));
        else if (f->m_declared)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(f->m_name));
    }
    // This count is the border in the field list: an index below it is a result column, one from
    // it on is a client field.
    d->dataCount = int(data.size());
    for (auto &f : data)
        d->fields.push_back(std::move(f));
    for (auto &f : client) {
        f->m_column = -1;
        d->fields.push_back(std::move(f));
    }
    for (int i = 0; i < int(d->fields.size()); ++i)
        d->fields[std::size_t(i)]->m_index = i;
    d->fieldsChanged();

    const int nrows = result ? PQntuples(result) : 0;
    d->rows.resize(std::size_t(nrows));
    for (int r = 0; r < nrows; ++r) {
        // The counter runs on from one open to the next, so a bookmark from an earlier open finds
        // no row instead of a wrong one.
        d->rows[std::size_t(r)].id = d->nextId++;
        d->rows[std::size_t(r)].src = r;
    }
}

// ---- navigation ---------------------------------------------------------------------------

void checkBrowseMode(DataSet &ds, DataSet::Impl &d)
{
    if (!d.active)
        throw inactive();
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
        // Sent before editModified is read, so that input the controls still hold counts as a
        // change. A changed record is then posted and an untouched one cancelled; if the post
        // throws, the caller's move does not happen.
        notify(d, Note::UpdateData);
        if (d.editModified)
            ds.Post();
        else
            ds.Cancel();
    }
}

void DataSet::First()
{
    checkBrowseMode(*this, *d);
    fire(BeforeScroll, *this);
    d->pos = d->visible.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->visible.empty();
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

void DataSet::Last()
{
    checkBrowseMode(*this, *d);
    fire(BeforeScroll, *this);
    // Gives -1 for an empty list, the position that stands for no row.
    d->pos = int(d->visible.size()) - 1;
    d->eof = true;
    d->bof = d->visible.empty();
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

int DataSet::MoveBy(int distance)
{
    checkBrowseMode(*this, *d);
    // The flags decide, not the position. On the last row with eof still false, Next goes on, sets
    // eof and returns 0, which is what ends a loop that runs until Eof.
    if (distance == 0 || (distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    fire(BeforeScroll, *this);
    // Counted after BeforeScroll, whose handler may have changed the rows.
    const int count = int(d->visible.size());
    int target = d->pos + distance;
    d->eof = d->bof = false;
    // With 10 rows and position 8, MoveBy(5) aims at 13, lands on 9, sets eof and returns 1.
    if (target >= count) {
        target = count - 1;
        d->eof = true;
    }
    if (target < 0) {
        target = 0;
        d->bof = true;
    }
    // For an empty list the two limits above end at 0, which would point at a row that is not
    // there.
    if (count == 0)
        target = -1;
    const int moved = target - d->pos;
    d->pos = target;
    if (moved != 0) {
        notify(*d, Note::Scroll);
        fire(AfterScroll, *this);
    }
    return moved;
}

void DataSet::Next()
{
    MoveBy(1);
}

void DataSet::Prior()
{
    MoveBy(-1);
}

bool DataSet::Eof() const
{
    // A closed dataset counts as being at its end, so a loop until Eof stops at once instead of
    // running on.
    return !d->active || d->eof;
}

bool DataSet::Bof() const
{
    return !d->active || d->bof;
}

bool DataSet::IsEmpty() const
{
    return !d->active || d->visible.empty();
}

int DataSet::RecordCount() const
{
    return d->active ? int(d->visible.size()) : 0;
}

int DataSet::RecNo() const
{
    return d->active && d->pos >= 0 ? d->pos + 1 : 0;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode(*this, *d);
    // A number out of range, or the current one, is ignored without an error or event, but a
    // pending edit has already been settled.
    if (recNo < 1 || recNo > int(d->visible.size()) || recNo - 1 == d->pos)
        return;
    fire(BeforeScroll, *this);
    d->pos = recNo - 1;
    // Both flags are cleared even on the first or last row; only a further step past the edge sets
    // them.
    d->bof = d->eof = false;
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

Bookmark DataSet::GetBookmark() const
{
    const int r = d->active ? targetRow(*d) : -1;
    return r < 0 ? Bookmark{} : Bookmark{d->rows[std::size_t(r)].id};
}

int visibleIndexOf(const DataSet::Impl &d, quint64 id)
{
    // Searches the visible rows only, so a row the filter hides counts as gone for bookmarks.
    for (int i = 0; i < int(d.visible.size()); ++i)
        if (d.rows[std::size_t(d.visible[std::size_t(i)])].id == id)
            return i;
    return -1;
}

bool DataSet::BookmarkValid(const Bookmark &bookmark) const
{
    return d->active && bookmark.isValid() && visibleIndexOf(*d, bookmark.id) >= 0;
}

void DataSet::GotoBookmark(const Bookmark &bookmark)
{
    checkBrowseMode(*this, *d);
    const int i = visibleIndexOf(*d, bookmark.id);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Record not found"));
    fire(BeforeScroll, *this);
    d->pos = i;
    d->bof = d->eof = false;
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

static bool keyMatches(const Field &f, const QVariant &have, const QVariant &want,
                       LocateOptions options)
{
    // A null matches only nulls. An empty text does the same for fields other than String, so ""
    // finds the empty rows of an integer column, while on a String field it is compared as text
    // and skips nulls.
    if (want.isNull() || (want.typeId() == QMetaType::QString && want.toString().isEmpty()
                          && f.DataType() != FieldType::String))
        return have.isNull();
    if (have.isNull())
        return false;
    if (f.DataType() == FieldType::String || f.DataType() == FieldType::Memo) {
        const Qt::CaseSensitivity cs = options.testFlag(LocateOption::CaseInsensitive)
            ? Qt::CaseInsensitive
            : Qt::CaseSensitive;
        const QString h = have.toString();
        const QString w = values::toText(want);
        // With PartialKey "Mar" finds "Martin". The options have no effect on fields that are not
        // text.
        return options.testFlag(LocateOption::PartialKey) ? h.startsWith(w, cs)
                                                          : h.compare(w, cs) == 0;
    }
    QVariant w;
    try {
        w = f.convert(want);
    } catch (const EDatabaseError &) {
        // A value that cannot become the field's type, such as letters for a number, equals no
        // row; the search ends without a match instead of an error.
        return false;
    }
    return have == w;
}

static int findRow(const DataSet &ds, const DataSet::Impl &d, const QString &keyFields,
                   const QVariant &keyValues, LocateOptions options)
{
    const QStringList names = keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<Field *> keys;
    for (const QString &n : names)
        keys << &ds.FieldByName(n);
    QVariantList wanted;
    // A single key takes the value as it is, even if it is a list. For several keys a plain number
    // turns into an empty list and fails the count check below.
    if (keys.size() == 1)
        wanted << keyValues;
    else
        wanted = keyValues.toList();
    if (wanted.size() != keys.size())
        throw EDatabaseError(QStringLiteral("Locate needs one value per key field"));
    for (int i = 0; i < int(d.visible.size()); ++i) {
        const RowData &row = d.rows[std::size_t(d.visible[std::size_t(i)])];
        bool all = true;
        for (int k = 0; k < keys.size() && all; ++k)
            all = keyMatches(*keys[k], rowValue(d, row, *keys[k]), wanted[k], options);
        if (all)
            return i;
    }
    return -1;
}

bool DataSet::Locate(const QString &keyFields, const QVariant &keyValues, LocateOptions options)
{
    // A pending edit is settled even if no row is found afterwards; in that case the position
    // stays and no scroll event fires.
    checkBrowseMode(*this, *d);
    const int i = findRow(*this, *d, keyFields, keyValues, options);
    if (i < 0)
        return false;
    fire(BeforeScroll, *this);
    d->pos = i;
    d->bof = d->eof = false;
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
    return true;
}

QVariant DataSet::Lookup(const QString &keyFields, const QVariant &keyValues,
                         const QString &resultFields)
{
    if (!d->active)
        throw inactive();
    // Searches with no options, so text must match in full and in case. Unlike Locate, a pending
    // edit stays open and no event fires.
    const int i = findRow(*this, *d, keyFields, keyValues, {});
    if (i < 0)
        return QVariant();
    const QStringList names = resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const RowData &row = d->rows[std::size_t(d->visible[std::size_t(i)])];
    // One result field gives its bare value, several give a list in the order they were named.
    if (names.size() == 1)
        return rowValue(*d, row, FieldByName(names[0]));
    QVariantList out;
    for (const QString &n : names)
        out << rowValue(*d, row, FieldByName(n));
    return out;
}

} // namespace kv::db
