// The dataset's cached updates: the changes held until ApplyUpdates writes them through the
// update object, and the row versions a save leaves on the rows it wrote and on the rows that
// stand for the same stored row.

#include "platform/db/DataSet.h"

#include "platform/db/DataSetImpl.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SqlText.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/Values.h"

#include <QHash>

#include <algorithm>

namespace kv::db {

// ---- row versions -------------------------------------------------------------------------

// The version row r holds as read goes back into it should the open transaction not commit: a
// version learnt from a write that was rolled back would make the row's next save look like
// another user's change.
void keepVersionUntilCommit(DataSet &ds, DataSet::Impl &d, int r)
{
    Database *db = ds.database();
    const Field *version = ds.FindField(QLatin1String(RowVersionField));
    if (!db || !db->InTransaction() || !version || version->Index() >= d.dataCount)
        return;
    const RowData &row = d.rows[std::size_t(r)];
    const QVariant asRead = rowOldValue(d, row, *version);
    const std::size_t i = std::size_t(version->Index());
    db->whenRolledBack([life = std::weak_ptr<char>(d.life), impl = &d, id = row.id, i, asRead] {
        if (life.expired())
            return;
        for (std::size_t k = 0; k < impl->rows.size(); ++k) {
            RowData &held = impl->rows[k];
            if (held.id != id)
                continue;
            if (held.old)
                held.old[i] = asRead;
            if (held.cur)
                held.cur[i] = asRead;
            if (editingTarget(*impl) && targetRow(*impl) == int(k))
                impl->editValues[i] = asRead;
            return;
        }
    });
}

// Rows of one query that stand for one stored row, which a join repeats (a document listed once
// per line of its title), show one record: what a save of one of them wrote and the version it
// left go to the others, so that saving another of them later proves the row as it is stored
// instead of being taken for another user's change. The rows are the same stored row when the
// fields the modify (else the delete) statement finds its row by are equal.
void shareSavedRows(DataSet &ds, DataSet::Impl &d, const QList<quint64> &saved)
{
    if (saved.isEmpty() || !d.updateObject)
        return;
    auto isVersion = [](const Field *f) {
        return f->FieldName().compare(QLatin1String(RowVersionField), Qt::CaseInsensitive) == 0;
    };
    // The fields a statement binds as the row as read (old) or as edited.
    auto binds = [&](UpdateKind kind, bool old) {
        QList<const Field *> r;
        for (const QString &name : SqlText::parse(d.updateObject->SQL(kind).Text()).names) {
            const bool isOld = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
            const Field *f = isOld == old ? ds.FindField(old ? name.mid(4) : name) : nullptr;
            if (f && f->Index() < d.dataCount && !isVersion(f) && !r.contains(f))
                r << f;
        }
        return r;
    };
    QList<const Field *> keys = binds(UpdateKind::Modify, true);
    if (keys.isEmpty())
        keys = binds(UpdateKind::Delete, true);
    if (keys.isEmpty())
        return;
    QList<const Field *> written = binds(UpdateKind::Modify, false);
    if (const Field *version = ds.FindField(QLatin1String(RowVersionField));
        version && version->Index() < d.dataCount)
        written << version;
    auto keyOf = [&](const RowData &row) {
        QVariantList k;
        for (const Field *f : keys)
            k << rowOldValue(d, row, *f);
        return k;
    };
    // A key with a null part finds no stored row: such rows stand for none.
    QHash<QString, int> byKey;
    auto text = [](const QVariantList &k) {
        QStringList t;
        for (const QVariant &v : k) {
            if (v.isNull())
                return QString();
            t << v.toString();
        }
        return t.join(QChar(0x1f));
    };
    for (int r = 0; r < int(d.rows.size()); ++r) {
        if (!saved.contains(d.rows[std::size_t(r)].id))
            continue;
        const QString key = text(keyOf(d.rows[std::size_t(r)]));
        if (!key.isNull())
            byKey.insert(key, r);
    }
    if (byKey.isEmpty())
        return;
    bool shared = false;
    for (int k = 0; k < int(d.rows.size()); ++k) {
        RowData &row = d.rows[std::size_t(k)];
        if (row.status == UpdateStatus::Deleted || row.src < 0)
            continue;
        const QString key = text(keyOf(row));
        const auto it = key.isNull() ? byKey.constEnd() : byKey.constFind(key);
        if (it == byKey.constEnd() || *it == k)
            continue;
        const RowData &from = d.rows[std::size_t(*it)];
        keepVersionUntilCommit(ds, d, k);
        if (!row.old) {
            row.old.reset(newValues(d.dataCount));
            for (int c = 0; c < d.dataCount; ++c)
                row.old[std::size_t(c)] = readSource(d, row, *d.fields[std::size_t(c)]);
        }
        for (const Field *f : written) {
            const QVariant v = rowOldValue(d, from, *f);
            row.old[std::size_t(f->Index())] = v;
            if (row.cur && isVersion(f))
                row.cur[std::size_t(f->Index())] = v;
        }
        row.written = true;
        shared = true;
    }
    if (shared)
        notify(d, Note::Data);
}

// ---- cached updates -----------------------------------------------------------------------

bool DataSet::CachedUpdates() const
{
    return d->cached;
}

void DataSet::setCachedUpdates(bool cached)
{
    if (d->active && cached != d->cached)
        throw EDatabaseError(QStringLiteral("Cannot change cached updates of an open dataset"));
    d->cached = cached;
}

UpdateSQL *DataSet::UpdateObject() const
{
    return d->updateObject;
}

void DataSet::setUpdateObject(UpdateSQL *updateObject)
{
    if (d->updateObject && d->updateObject->m_dataSet == this)
        d->updateObject->m_dataSet = nullptr;
    d->updateObject = updateObject;
    if (updateObject)
        updateObject->m_dataSet = this;
}

bool DataSet::UpdatesPending() const
{
    if (!d->active)
        return false;
    for (const auto &row : d->rows)
        if (row.status != UpdateStatus::Unmodified)
            return true;
    return d->state == DataSetState::Insert || (d->state == DataSetState::Edit && d->editModified);
}

bool DataSet::CachedRowsPending() const
{
    if (!d->active)
        return false;
    for (const auto &row : d->rows)
        if (row.status != UpdateStatus::Unmodified)
            return true;
    return false;
}

UpdateStatus DataSet::UpdateStatus() const
{
    const int r = d->active ? targetRow(*d) : -1;
    return r < 0 ? UpdateStatus::Unmodified : d->rows[std::size_t(r)].status;
}

void DataSet::ApplyUpdates()
{
    if (!d->active)
        throw inactive();
    if (!d->cached)
        throw EDatabaseError(QStringLiteral("Cached updates are not enabled"));
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        Post();
    std::vector<int> order;
    for (int i = 0; i < int(d->rows.size()); ++i)
        if (d->rows[std::size_t(i)].status != UpdateStatus::Unmodified)
            order.push_back(i);
    if (order.empty())
        return;
    if (!d->updateObject)
        throw EDatabaseError(QStringLiteral("No update object for the cached updates"));
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return d->rows[std::size_t(a)].changeSeq < d->rows[std::size_t(b)].changeSeq;
    });
    // Bind every row first, then send the statements back to back.
    std::vector<UpdateSQL::BoundRow> bound;
    std::vector<int> itemRow;
    bound.reserve(order.size());
    d->applying = true;
    try {
        for (int r : order) {
            const RowData &row = d->rows[std::size_t(r)];
            const UpdateKind kind = row.status == UpdateStatus::Inserted ? UpdateKind::Insert
                : row.status == UpdateStatus::Deleted                    ? UpdateKind::Delete
                                                                         : UpdateKind::Modify;
            d->peekRow = r;
            UpdateSQL::BoundRow b;
            if (d->updateObject->bindRow(kind, b)) {
                bound.push_back(std::move(b));
                itemRow.push_back(r);
            }
            d->peekRow = -1;
        }
    } catch (...) {
        d->peekRow = -1;
        d->applying = false;
        throw;
    }
    d->applying = false;
    if (bound.empty())
        return; // an in-memory list, or nothing changed that is written: nothing to send
    // The items point into `bound`, which outlives the batch.
    std::vector<Database::BatchItem> items(bound.size());
    for (std::size_t k = 0; k < bound.size(); ++k) {
        items[k].sql = bound[k].wire;
        items[k].logSql = bound[k].logSql;
        items[k].checksRow = bound[k].checksRow;
        items[k].returnsValue = bound[k].returnsVersion;
        for (const Param &p : bound[k].params)
            items[k].values.push_back(&p);
    }
    Database *db = database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Dataset has no database"));
    // Applying alone keeps all rows or none: without the caller's transaction, one of ours.
    const bool ownTransaction = !db->InTransaction();
    if (ownTransaction)
        db->StartTransaction();
    int failed = -1;
    QStringList versions;
    try {
        db->runBatch(items, failed, &versions);
        if (ownTransaction)
            db->Commit();
    } catch (...) {
        if (ownTransaction && db->InTransaction()) {
            try {
                db->Rollback();
            } catch (...) {
                // The apply error is the one to report.
            }
        }
        // Stand on the failing row so the user sees what was refused.
        if (failed >= 0) {
            const int v = visibleIndexOf(*d, d->rows[std::size_t(itemRow[std::size_t(failed)])].id);
            if (v >= 0)
                d->pos = v;
        }
        notify(*d, Note::Scroll);
        throw;
    }
    // The versions the writes left become the rows' own as the cache is committed; until then
    // a new apply still proves the rows as read.
    if (const Field *version = FindField(QLatin1String(RowVersionField))) {
        for (std::size_t k = 0; k < bound.size(); ++k) {
            RowData &row = d->rows[std::size_t(itemRow[k])];
            if (bound[k].returnsVersion && !versions[qsizetype(k)].isNull() && row.cur
                && version->Index() < d->dataCount) {
                keepVersionUntilCommit(*this, *d, itemRow[k]);
                row.cur[std::size_t(version->Index())] = version->convert(versions[qsizetype(k)]);
            }
        }
    }
}

void DataSet::CommitUpdates()
{
    if (!d->active)
        return;
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        Post();
    QList<quint64> saved;
    for (int i = int(d->rows.size()) - 1; i >= 0; --i) {
        RowData &row = d->rows[std::size_t(i)];
        if (row.status == UpdateStatus::Deleted) {
            d->rows.erase(d->rows.begin() + i);
            for (int &v : d->visible)
                if (v > i)
                    --v;
            continue;
        }
        if (row.status != UpdateStatus::Unmodified) {
            row.written = true;
            saved << row.id;
        }
        if (row.cur) {
            // Committed inside a transaction of the caller's, the cache may outlive the writes.
            if (row.status != UpdateStatus::Unmodified)
                keepVersionUntilCommit(*this, *d, i);
            row.old = std::move(row.cur);
        }
        row.cur.reset();
        row.status = UpdateStatus::Unmodified;
        row.changeSeq = 0;
    }
    shareSavedRows(*this, *d, saved);
    for (auto &f : d->fields)
        f->setModified(false);
}

bool DataSet::SettleEditWithoutWrite()
{
    if (!d->active || !d->cached || !d->updateObject || d->state != DataSetState::Edit)
        return false;
    const int r = targetRow(*d);
    if (r < 0)
        return false;
    if (d->rows[std::size_t(r)].status != UpdateStatus::Unmodified)
        return false;
    // What a save would write is what the record holds once its post's own rules have run:
    // values they derive (a default, a sum of other rows) are written even where nothing on
    // screen changed. A refusal of theirs ends this as it would end the save.
    notify(*d, Note::UpdateData);
    fire(BeforePost, *this);
    RowData &row = d->rows[std::size_t(r)];
    if (d->state != DataSetState::Edit || targetRow(*d) != r || d->updateObject->writes(UpdateKind::Modify))
        return false;
    storeEditValues(*d, row, row.old);
    d->editModified = false;
    for (auto &f : d->fields)
        f->setModified(false);
    return true;
}

static void revertRow(DataSet::Impl &d, int r)
{
    RowData &row = d.rows[std::size_t(r)];
    row.cur.reset();
    row.status = UpdateStatus::Unmodified;
    row.changeSeq = 0;
}

void DataSet::CancelUpdates()
{
    if (!d->active)
        return;
    Cancel();
    const quint64 currentId = d->pos >= 0 ? d->rows[std::size_t(targetRow(*d))].id : 0;
    for (int i = int(d->rows.size()) - 1; i >= 0; --i) {
        if (d->rows[std::size_t(i)].status == UpdateStatus::Inserted)
            d->rows.erase(d->rows.begin() + i);
        else
            revertRow(*d, i);
    }
    for (auto &f : d->fields)
        f->setModified(false);
    // The erased rows left the visible list pointing past the rows or at others: it is built
    // anew, and the row to stay on was taken above.
    d->visible.clear();
    d->pos = -1;
    const bool wasFiltered = d->filtered;
    setFiltered(wasFiltered);
    const int keep = currentId ? visibleIndexOf(*d, currentId) : -1;
    if (keep >= 0)
        d->pos = keep;
    notify(*d, Note::DataSet);
}

void DataSet::RevertRecord()
{
    if (!d->active)
        return;
    Cancel();
    const int r = targetRow(*d);
    if (r < 0)
        return;
    if (d->rows[std::size_t(r)].status == UpdateStatus::Inserted) {
        d->insertedRow = r;
        removeInsertedRow(*d);
    } else {
        revertRow(*d, r);
    }
    notify(*d, Note::DataSet);
}

} // namespace kv::db
