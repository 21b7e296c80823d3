#include "platform/db/UpdateSQL.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/PgHandles.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SqlText.h"

#include <QDateTime>
#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>

namespace kv::db {

// The parsed form of one statement, kept until its text changes, with the variants the row
// checks made of it (by the columns kept and the version clauses).
struct UpdateSQL::Prepared
{
    QString source;
    SqlText text;
    RowStatement statement;
    QHash<QByteArray, std::pair<QString, SqlText>> variants;
};

namespace {

// Two values of one field that write the same: NULL and empty text are one (both go as NULL).
bool sameValue(const QVariant &a, const QVariant &b)
{
    auto empty = [](const QVariant &v) {
        return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    if (empty(a) || empty(b))
        return empty(a) && empty(b);
    return a == b;
}

// Whether an unchanged field written through its assignment's form leaves the column as it is
// stored: a default replaces an empty value, a day drops the time the stored value has.
bool writesWhatIsStored(RowStatement::Assignment::Form form, const QVariant &stored)
{
    using Form = RowStatement::Assignment::Form;
    switch (form) {
    case Form::Bare:
        return true;
    case Form::OrLiteral:
        return !stored.isNull() && !(stored.typeId() == QMetaType::QString && stored.toString().isEmpty());
    case Form::Day:
        return stored.isNull() || stored.typeId() == QMetaType::QDate
            || (stored.typeId() == QMetaType::QDateTime && stored.toDateTime().time() == QTime(0, 0));
    case Form::Other:
        break;
    }
    return false;
}

// A column name as the catalog keeps it: folded to lower case unless quoted.
QString catalogName(const QString &written)
{
    if (written.size() >= 2 && written.startsWith(QLatin1Char('"')) && written.endsWith(QLatin1Char('"')))
        return written.mid(1, written.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return written.toLower();
}

} // namespace

UpdateSQL::UpdateSQL()
{
    for (int i = 0; i < 3; ++i) {
        Strings &s = SQL(UpdateKind(i));
        s.OnChange = [this, i] { m_prepared[i].reset(); };
    }
}

UpdateSQL::~UpdateSQL()
{
    if (m_dataSet && m_dataSet->UpdateObject() == this)
        m_dataSet->setUpdateObject(nullptr);
}

Strings &UpdateSQL::SQL(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Modify:
        return m_modify;
    case UpdateKind::Insert:
        return m_insert;
    case UpdateKind::Delete:
        break;
    }
    return m_delete;
}

const Strings &UpdateSQL::SQL(UpdateKind kind) const
{
    return const_cast<UpdateSQL *>(this)->SQL(kind);
}

bool UpdateSQL::bindRow(UpdateKind kind, BoundRow &row)
{
    if (!m_dataSet)
        throw EDatabaseError(QStringLiteral("Update object has no dataset"));
    auto &prep = m_prepared[int(kind)];
    if (!prep) {
        prep = std::make_unique<Prepared>();
        prep->source = SQL(kind).Text();
        prep->text = SqlText::parse(prep->source);
        prep->statement = RowStatement::parse(prep->source);
    }
    if (prep->text.onlyComments)
        return false;
    const RowStatement &st = prep->statement;
    using Verb = RowStatement::Verb;

    // The version the row was read with, when the dataset reads one.
    Field *version = m_dataSet->FindField(QLatin1String(RowVersionField));
    if (version && version->Kind() != FieldKind::Data)
        version = nullptr;
    const bool checkVersion = version && kind != UpdateKind::Insert && st.writesOneRow()
        && !version->OldValue().isNull();
    const bool returnVersion = version
        && ((kind == UpdateKind::Insert && st.verb() == Verb::Insert)
            || (kind == UpdateKind::Modify && st.verb() == Verb::Update));

    // A modify writes the columns whose value changed, and every expression but the two forms
    // that write the field itself where it already holds what they would. A field that is not
    // the very column it is assigned to (a default from another table, a cut, another column)
    // is always written: what it shows is not what the row holds; so is every field of a row
    // this dataset saved before, whose values as read are what it sent, not what the
    // statements' expressions stored.
    std::vector<bool> keep;
    bool dropped = false;
    Database *db = m_dataSet->database();
    if (kind == UpdateKind::Modify && st.verb() == Verb::Update && m_dataSet->RowAsRead() && db) {
        const Database::TableColumns &written = db->tableColumns(st.table());
        keep.assign(std::size_t(st.assignments().size()), true);
        for (qsizetype i = 0; i < st.assignments().size(); ++i) {
            const RowStatement::Assignment &a = st.assignments()[i];
            const Field *field = a.bind.isEmpty() ? nullptr : m_dataSet->FindField(a.bind);
            // The field must be this very column as the row was read.
            const bool sameColumn = field && field->Kind() == FieldKind::Data && written.oid != 0
                && field->SourceTable() == written.oid
                && field->SourceColumn() == written.attnums.value(catalogName(a.column), -1);
            if (sameColumn && sameValue(field->Value(), field->OldValue())
                && writesWhatIsStored(a.form, field->OldValue())) {
                keep[std::size_t(i)] = false;
                dropped = true;
            }
        }
        if (dropped && std::find(keep.begin(), keep.end(), true) == keep.end())
            return false;
    }

    const QString *source = &prep->source;
    const SqlText *text = &prep->text;
    if (dropped || checkVersion || returnVersion) {
        QByteArray key(1, char('0' + int(checkVersion) + 2 * int(returnVersion)));
        if (dropped)
            for (bool k : keep)
                key += k ? '1' : '0';
        auto it = prep->variants.find(key);
        if (it == prep->variants.end()) {
            const QString composed = st.compose(dropped ? keep : std::vector<bool>(),
                                                checkVersion, returnVersion);
            it = prep->variants.insert(key, {composed, SqlText::parse(composed)});
        }
        source = &it->first;
        text = &it->second;
    }

    // :FIELD is the row as edited, :OLD_FIELD the row as read.
    row.params.clear();
    row.params.reserve(std::size_t(text->names.size()));
    for (const QString &name : text->names) {
        Field *field = nullptr;
        bool useOld = false;
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            field = m_dataSet->FindField(name.mid(4));
            useOld = field != nullptr;
        }
        if (!field)
            field = m_dataSet->FindField(name);
        if (!field)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name), QString(),
                                 *source);
        Param p(name);
        p.setValue(useOld ? field->OldValue() : field->Value());
        switch (field->DataType()) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Float:
        case FieldType::DateTime:
        case FieldType::Boolean:
        case FieldType::Unknown:
            // Sent untyped, so the server reads the text as the column needs.
            p.setDataType(FieldType::Unknown);
            break;
        default:
            p.setDataType(field->DataType());
        }
        row.params.push_back(std::move(p));
    }
    row.wire = text->wire;
    row.logSql = *source;
    row.checksRow = kind != UpdateKind::Insert && st.writesOneRow();
    row.returnsVersion = returnVersion;
    return true;
}

bool UpdateSQL::writes(UpdateKind kind)
{
    BoundRow row;
    return bindRow(kind, row);
}

QVariant UpdateSQL::Apply(UpdateKind kind)
{
    BoundRow row;
    if (!bindRow(kind, row))
        return QVariant();
    std::vector<const Param *> values;
    for (const Param &p : row.params)
        values.push_back(&p);
    Database *db = m_dataSet->database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Dataset has no database"), QString(), row.logSql);
    PgResultPtr res(db->run(row.wire, values, row.logSql, true));
    if (row.checksRow && std::atoll(PQcmdTuples(res.get())) == 0)
        throw ERecordChanged(row.logSql);
    if (row.returnsVersion && PQntuples(res.get()) > 0 && !PQgetisnull(res.get(), 0, 0))
        return QString::fromLatin1(PQgetvalue(res.get(), 0, 0));
    return QVariant();
}

} // namespace kv::db
