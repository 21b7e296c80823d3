#include "platform/db/DataSet.h"

#include "platform/core/Errors.h"
#include "platform/db/DataSetImpl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SqlText.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/Values.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>

namespace kv::db {

namespace {

EDatabaseError notEditing()
{
    return EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
}

EDatabaseError inactive()
{
    return EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void fire(const DataSet::Event &event, DataSet &ds)
{
    if (event)
        event(ds);
}

QVariant *newValues(int count)
{
    return new QVariant[std::size_t(std::max(count, 1))];
}

} // namespace

DataSet::DataSet()
    : d(std::make_unique<Impl>())
{
}

DataSet::~DataSet()
{
    for (DataSource *s : d->sources)
        s->dataSetDestroyed();
    if (d->updateObject && d->updateObject->m_dataSet == this)
        d->updateObject->m_dataSet = nullptr;
}

// ---- notifications -------------------------------------------------------------------------

namespace {
enum class Note { State, Data, Scroll, DataSet, UpdateData };
}

static void notify(DataSet::Impl &d, Note what, Field *field = nullptr)
{
    if (d.disableCount > 0) {
        if (what != Note::UpdateData)
            d.pendingChange = true;
        return;
    }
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
    if (d->disableCount == 0)
        return;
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
    fire(BeforeOpen, *this);
    d->rows.clear();
    d->visible.clear();
    d->result.reset();
    d->pos = -1;
    openCursor();
    d->active = true;
    d->state = DataSetState::Browse;
    // Client values and calculated fields for every row.
    const int clientCount = int(d->fields.size()) - d->dataCount;
    if (clientCount > 0)
        for (auto &row : d->rows)
            row.client.reset(newValues(clientCount));
    if (OnCalcFields && clientCount > 0)
        for (int i = 0; i < int(d->rows.size()); ++i) {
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
    if (d->filtered && OnFilterRecord)
        setFiltered(true);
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

void DataSet::Close()
{
    if (!d->active)
        return;
    fire(BeforeClose, *this);
    d->active = false;
    d->state = DataSetState::Inactive;
    d->rows.clear();
    d->visible.clear();
    d->result.reset();
    d->pos = -1;
    d->eof = d->bof = true;
    d->editValues.clear();
    d->insertedRow = -1;
    d->editModified = false;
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
    if (d->state != DataSetState::Browse)
        Post();
    const int recNo = RecNo();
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
    std::vector<std::unique_ptr<Field>> old = std::move(d->fields);
    d->fields.clear();
    d->fieldIndexValid = false;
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
        f->m_type = type;
        f->m_size = size;
        f->m_column = c;
        f->m_sourceTable = PQftable(result, c);
        f->m_sourceColumn = PQftablecol(result, c);
        data.push_back(std::move(f));
    }
    for (auto &f : old) {
        if (!f)
            continue;
        if (f->m_kind != FieldKind::Data)
            client.push_back(std::move(f));
        else if (f->m_declared)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(f->m_name));
    }
    d->dataCount = int(data.size());
    for (auto &f : data)
        d->fields.push_back(std::move(f));
    for (auto &f : client) {
        f->m_column = -1;
        d->fields.push_back(std::move(f));
    }
    for (int i = 0; i < int(d->fields.size()); ++i)
        d->fields[std::size_t(i)]->m_index = i;
    d->fieldIndexValid = false;

    const int nrows = result ? PQntuples(result) : 0;
    d->rows.resize(std::size_t(nrows));
    for (int r = 0; r < nrows; ++r) {
        d->rows[std::size_t(r)].id = d->nextId++;
        d->rows[std::size_t(r)].src = r;
    }
}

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

QList<Field *> DataSet::FieldList() const
{
    QList<Field *> list;
    for (auto &f : d->fields)
        list << f.get();
    return list;
}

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

Field &DataSet::AddField(const QString &name, FieldType type, FieldKind kind, int size)
{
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
    f->m_index = int(d->fields.size());
    d->fields.push_back(std::move(f));
    d->fieldIndexValid = false;
    return *d->fields.back();
}

// ---- values -------------------------------------------------------------------------------

static QVariant readSource(const DataSet::Impl &d, const RowData &row, const Field &f)
{
    if (row.src < 0 || !d.result)
        return QVariant();
    const int c = f.Index();
    if (PQgetisnull(d.result.get(), row.src, c))
        return QVariant();
    return values::fromWire(PQgetvalue(d.result.get(), row.src, c),
                            PQgetlength(d.result.get(), row.src, c), f.DataType());
}

static QVariant rowValue(const DataSet::Impl &d, const RowData &row, const Field &f)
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

static QVariant rowOldValue(const DataSet::Impl &d, const RowData &row, const Field &f)
{
    const int i = f.Index();
    if (i >= d.dataCount)
        return row.client ? row.client[std::size_t(i - d.dataCount)] : QVariant();
    if (row.old)
        return row.old[std::size_t(i)];
    return readSource(d, row, f);
}

// The rows index that field reads go to, or -1.
static int targetRow(const DataSet::Impl &d)
{
    if (d.peekRow >= 0)
        return d.peekRow;
    if (d.pos < 0 || d.pos >= int(d.visible.size()))
        return -1;
    return d.visible[std::size_t(d.pos)];
}

static bool editingTarget(const DataSet::Impl &d)
{
    return d.peekRow < 0
        && (d.state == DataSetState::Edit || d.state == DataSetState::Insert);
}

// The version row r holds as read goes back into it should the open transaction not commit: a
// version learnt from a write that was rolled back would make the row's next save look like
// another user's change.
static void keepVersionUntilCommit(DataSet &ds, DataSet::Impl &d, int r)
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
static void shareSavedRows(DataSet &ds, DataSet::Impl &d, const QList<quint64> &saved)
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
    const int r = d->peekRow >= 0 ? d->peekRow
                                  : (d->state == DataSetState::Insert ? -1 : targetRow(*d));
    if (r < 0)
        return QVariant();
    return rowOldValue(*d, d->rows[std::size_t(r)], field);
}

static void recalc(DataSet &ds, DataSet::Impl &d)
{
    if (!ds.OnCalcFields || int(d.fields.size()) == d.dataCount)
        return;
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
    if (!client && !editingTarget(*d))
        throw notEditing();
    if (!client && field.ReadOnly() && !d->applying)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field.m_name));
    const QVariant v = field.convert(value);
    if (field.OnValidate) {
        // The handler sees the new value and may refuse it by throwing.
        if (editingTarget(*d)) {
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
        if (!client)
            d->editModified = true;
    } else {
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
    if (!client && editingTarget(*d) && d->state != DataSetState::CalcFields)
        recalc(*this, *d);
    if (d->peekRow < 0)
        notify(*d, Note::Data, &field);
}

QVariant DataSet::valueAt(int row, int fieldIndex) const
{
    if (!d->active || row < 0 || row >= int(d->visible.size()))
        return QVariant();
    const Field &f = Fields(fieldIndex);
    if (row == d->pos && (d->state == DataSetState::Edit || d->state == DataSetState::Insert))
        return d->editValues[std::size_t(fieldIndex)];
    return rowValue(*d, d->rows[std::size_t(d->visible[std::size_t(row)])], f);
}

int DataSet::currentRow() const
{
    return d->active ? d->pos : -1;
}

// ---- navigation ---------------------------------------------------------------------------

static void checkBrowseMode(DataSet &ds, DataSet::Impl &d)
{
    if (!d.active)
        throw inactive();
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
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
    d->pos = int(d->visible.size()) - 1;
    d->eof = true;
    d->bof = d->visible.empty();
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

int DataSet::MoveBy(int distance)
{
    checkBrowseMode(*this, *d);
    if (distance == 0 || (distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    fire(BeforeScroll, *this);
    const int count = int(d->visible.size());
    int target = d->pos + distance;
    d->eof = d->bof = false;
    if (target >= count) {
        target = count - 1;
        d->eof = true;
    }
    if (target < 0) {
        target = 0;
        d->bof = true;
    }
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
    if (recNo < 1 || recNo > int(d->visible.size()) || recNo - 1 == d->pos)
        return;
    fire(BeforeScroll, *this);
    d->pos = recNo - 1;
    d->bof = d->eof = false;
    notify(*d, Note::Scroll);
    fire(AfterScroll, *this);
}

Bookmark DataSet::GetBookmark() const
{
    const int r = d->active ? targetRow(*d) : -1;
    return r < 0 ? Bookmark{} : Bookmark{d->rows[std::size_t(r)].id};
}

static int visibleIndexOf(const DataSet::Impl &d, quint64 id)
{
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
        return options.testFlag(LocateOption::PartialKey) ? h.startsWith(w, cs)
                                                          : h.compare(w, cs) == 0;
    }
    QVariant w;
    try {
        w = f.convert(want);
    } catch (const EDatabaseError &) {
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
    const int i = findRow(*this, *d, keyFields, keyValues, {});
    if (i < 0)
        return QVariant();
    const QStringList names = resultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const RowData &row = d->rows[std::size_t(d->visible[std::size_t(i)])];
    if (names.size() == 1)
        return rowValue(*d, row, FieldByName(names[0]));
    QVariantList out;
    for (const QString &n : names)
        out << rowValue(*d, row, FieldByName(n));
    return out;
}

// ---- editing ------------------------------------------------------------------------------

static void loadEditBuffer(DataSet::Impl &d, const RowData &row)
{
    d.editValues.assign(d.fields.size(), QVariant());
    for (std::size_t i = 0; i < d.fields.size(); ++i)
        d.editValues[i] = rowValue(d, row, *d.fields[i]);
    d.editModified = false;
}

static void checkCanModify(const DataSet &ds, const DataSet::Impl &d)
{
    if (!d.active)
        throw inactive();
    if (!d.cached && !ds.UpdateObject())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::Edit()
{
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        return;
    checkCanModify(*this, *d);
    if (d->visible.empty()) {
        Insert();
        return;
    }
    fire(BeforeEdit, *this);
    loadEditBuffer(*d, d->rows[std::size_t(targetRow(*d))]);
    d->state = DataSetState::Edit;
    notify(*d, Note::State);
    fire(AfterEdit, *this);
}

static void beginInsert(DataSet &ds, DataSet::Impl &d, bool append)
{
    checkBrowseMode(ds, d);
    checkCanModify(ds, d);
    ds.BeforeInsert ? ds.BeforeInsert(ds) : void();
    ds.BeforeScroll ? ds.BeforeScroll(ds) : void();
    RowData row;
    row.id = d.nextId++;
    row.cur.reset(newValues(d.dataCount));
    const int clientCount = int(d.fields.size()) - d.dataCount;
    if (clientCount > 0)
        row.client.reset(newValues(clientCount));
    row.status = UpdateStatus::Inserted;
    // The new row sits before the current one (Insert) or after the last (Append).
    int at = append || d.pos < 0 ? int(d.visible.size()) : d.pos;
    const int rowIndex = at < int(d.visible.size()) ? d.visible[std::size_t(at)]
                                                    : int(d.rows.size());
    d.rows.insert(d.rows.begin() + rowIndex, std::move(row));
    for (int &v : d.visible)
        if (v >= rowIndex)
            ++v;
    d.visible.insert(d.visible.begin() + at, rowIndex);
    d.pos = at;
    d.eof = d.bof = false;
    d.insertedRow = rowIndex;
    d.editValues.assign(d.fields.size(), QVariant());
    d.state = DataSetState::Insert;
    for (auto &f : d.fields)
        f->setModified(false);
    try {
        if (ds.OnNewRecord)
            ds.OnNewRecord(ds);
        recalc(ds, d);
    } catch (...) {
        // A failing new-record rule leaves no row behind.
        d.state = DataSetState::Browse;
        d.rows.erase(d.rows.begin() + rowIndex);
        d.visible.erase(d.visible.begin() + at);
        for (int &v : d.visible)
            if (v > rowIndex)
                --v;
        d.insertedRow = -1;
        d.pos = std::min(at, int(d.visible.size()) - 1);
        throw;
    }
    d.editModified = false;
    notify(d, Note::State);
    notify(d, Note::DataSet);
    ds.AfterInsert ? ds.AfterInsert(ds) : void();
    ds.AfterScroll ? ds.AfterScroll(ds) : void();
}

void DataSet::Insert()
{
    beginInsert(*this, *d, false);
}

void DataSet::Append()
{
    beginInsert(*this, *d, true);
}

static void removeInsertedRow(DataSet::Impl &d)
{
    const int rowIndex = d.insertedRow;
    if (rowIndex < 0)
        return;
    const auto it = std::find(d.visible.begin(), d.visible.end(), rowIndex);
    if (it != d.visible.end())
        d.visible.erase(it);
    d.rows.erase(d.rows.begin() + rowIndex);
    for (int &v : d.visible)
        if (v > rowIndex)
            --v;
    d.insertedRow = -1;
    if (d.pos >= int(d.visible.size()))
        d.pos = int(d.visible.size()) - 1;
    d.eof = d.visible.empty();
    d.bof = d.visible.empty();
}

static void markChanged(DataSet::Impl &d, RowData &row)
{
    if (row.changeSeq == 0)
        row.changeSeq = d.nextChange++;
}

void DataSet::Post()
{
    if (!d->active)
        throw inactive();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    notify(*d, Note::UpdateData);
    fire(BeforePost, *this);
    for (auto &f : d->fields)
        if (f->Required() && f->Kind() == FieldKind::Data
            && d->editValues[std::size_t(f->Index())].isNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value")
                                     .arg(f->DisplayLabel()));
    const int r = targetRow(*d);
    RowData &row = d->rows[std::size_t(r)];
    const bool inserting = d->state == DataSetState::Insert;
    // Keep the row as it was, to put it back when a direct write fails.
    std::unique_ptr<QVariant[]> previous;
    if (row.cur) {
        previous.reset(newValues(d->dataCount));
        std::copy(row.cur.get(), row.cur.get() + d->dataCount, previous.get());
    }
    if (!row.cur)
        row.cur.reset(newValues(d->dataCount));
    for (int i = 0; i < d->dataCount; ++i)
        row.cur[std::size_t(i)] = d->editValues[std::size_t(i)];
    const int clientCount = int(d->fields.size()) - d->dataCount;
    if (clientCount > 0) {
        if (!row.client)
            row.client.reset(newValues(clientCount));
        for (int i = 0; i < clientCount; ++i)
            row.client[std::size_t(i)] = d->editValues[std::size_t(d->dataCount + i)];
    }
    const kv::db::UpdateStatus previousStatus = row.status;
    if (!inserting && row.status == UpdateStatus::Unmodified)
        row.status = UpdateStatus::Modified;
    if (!d->cached) {
        // Without a cache the row is written at once through the update object.
        try {
            d->state = DataSetState::Browse;
            d->peekRow = r;
            const QVariant version =
                d->updateObject->Apply(inserting ? UpdateKind::Insert : UpdateKind::Modify);
            d->peekRow = -1;
            const Field *versionField = FindField(QLatin1String(RowVersionField));
            if (!version.isNull() && versionField && versionField->Index() < d->dataCount)
                row.cur[std::size_t(versionField->Index())] = versionField->convert(version);
        } catch (...) {
            d->peekRow = -1;
            d->state = inserting ? DataSetState::Insert : DataSetState::Edit;
            row.cur = std::move(previous);
            if (!row.cur && inserting)
                row.cur.reset(newValues(d->dataCount));
            row.status = previousStatus;
            throw;
        }
        keepVersionUntilCommit(*this, *d, r);
        row.old = std::move(row.cur);
        row.cur.reset();
        row.status = UpdateStatus::Unmodified;
        row.written = true;
        shareSavedRows(*this, *d, {row.id});
    } else {
        markChanged(*d, row);
    }
    d->insertedRow = -1;
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterPost, *this);
}

void DataSet::Cancel()
{
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    fire(BeforeCancel, *this);
    if (d->state == DataSetState::Insert)
        removeInsertedRow(*d);
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    for (auto &f : d->fields)
        f->setModified(false);
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterCancel, *this);
}

void DataSet::Delete()
{
    if (!d->active)
        throw inactive();
    if (d->state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (d->visible.empty())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify(*this, *d);
    fire(BeforeDelete, *this);
    fire(BeforeScroll, *this);
    d->state = DataSetState::Browse;
    d->editValues.clear();
    d->editModified = false;
    const int r = targetRow(*d);
    RowData &row = d->rows[std::size_t(r)];
    if (!d->cached) {
        d->peekRow = r;
        try {
            d->updateObject->Apply(UpdateKind::Delete);
        } catch (...) {
            d->peekRow = -1;
            throw;
        }
        d->peekRow = -1;
    }
    if (row.status == UpdateStatus::Inserted || !d->cached) {
        // Never stored (or already gone from the database): nothing to remember.
        d->rows.erase(d->rows.begin() + r);
        for (int &v : d->visible)
            if (v > r)
                --v;
    } else {
        row.status = UpdateStatus::Deleted;
        markChanged(*d, row);
    }
    d->visible.erase(d->visible.begin() + d->pos);
    if (d->pos >= int(d->visible.size()))
        d->pos = int(d->visible.size()) - 1;
    d->eof = d->visible.empty() || d->pos == int(d->visible.size()) - 1;
    d->bof = d->visible.empty();
    notify(*d, Note::State);
    notify(*d, Note::DataSet);
    fire(AfterDelete, *this);
    fire(AfterScroll, *this);
}

bool DataSet::RowAsRead() const
{
    const int r = d->active ? targetRow(*d) : -1;
    return r >= 0 && d->rows[std::size_t(r)].src >= 0 && !d->rows[std::size_t(r)].written;
}

bool DataSet::Modified() const
{
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        && d->editModified;
}

void DataSet::SetFieldsWithoutChange(const QList<QPair<QString, QVariant>> &values)
{
    if (!d->active)
        throw inactive();
    const int r = targetRow(*d);
    if (r < 0)
        throw EDatabaseError(QStringLiteral("Dataset has no current record"));
    RowData &row = d->rows[std::size_t(r)];
    const bool editing = editingTarget(*d);
    for (const auto &[name, value] : values) {
        Field &f = FieldByName(name);
        const QVariant v = f.convert(value);
        const int i = f.Index();
        if (i >= d->dataCount) {
            if (!row.client)
                row.client.reset(newValues(int(d->fields.size()) - d->dataCount));
            row.client[std::size_t(i - d->dataCount)] = v;
        } else {
            // Both the row as read and the row as edited take the value.
            if (!row.old) {
                row.old.reset(newValues(d->dataCount));
                for (int k = 0; k < d->dataCount; ++k)
                    row.old[std::size_t(k)] = readSource(*d, row, *d->fields[std::size_t(k)]);
            }
            row.old[std::size_t(i)] = v;
            if (row.cur)
                row.cur[std::size_t(i)] = v;
        }
        if (editing)
            d->editValues[std::size_t(i)] = v;
    }
    // Only the controls of the fields refreshed show their field again: a choice the user has
    // not yet left elsewhere stays as it is.
    for (const auto &[name, value] : values)
        notify(*d, Note::Data, &FieldByName(name));
}

void DataSet::SetFieldWithoutChange(const QString &name, const QVariant &value)
{
    SetFieldsWithoutChange({{name, value}});
}

void DataSet::SetRowVersion(const QVariant &version)
{
    const int r = d->active ? targetRow(*d) : -1;
    if (r < 0)
        throw EDatabaseError(QStringLiteral("Dataset has no current record"));
    keepVersionUntilCommit(*this, *d, r);
    SetFieldWithoutChange(QLatin1String(RowVersionField), version);
    shareSavedRows(*this, *d, {d->rows[std::size_t(r)].id});
}

// ---- filtering ----------------------------------------------------------------------------

bool DataSet::Filtered() const
{
    return d->filtered;
}

void DataSet::setFiltered(bool filtered)
{
    d->filtered = filtered;
    if (!d->active)
        return;
    checkBrowseMode(*this, *d);
    const quint64 currentId = d->pos >= 0 ? d->rows[std::size_t(targetRow(*d))].id : 0;
    d->visible.clear();
    for (int i = 0; i < int(d->rows.size()); ++i) {
        if (d->rows[std::size_t(i)].status == UpdateStatus::Deleted)
            continue;
        bool accept = true;
        if (filtered && OnFilterRecord) {
            d->peekRow = i;
            try {
                accept = OnFilterRecord(*this);
            } catch (...) {
                d->peekRow = -1;
                throw;
            }
            d->peekRow = -1;
        }
        if (accept)
            d->visible.push_back(i);
    }
    const int keep = currentId ? visibleIndexOf(*d, currentId) : -1;
    d->pos = keep >= 0 ? keep : (d->visible.empty() ? -1 : 0);
    d->bof = d->pos <= 0;
    d->eof = d->visible.empty();
    notify(*d, Note::DataSet);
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
