#include "platform/db/RowWrite.h"

#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SqlText.h"
#include "platform/db/UpdateSQL.h"

#include <QStringList>
#include <QVariantList>

namespace kv::db {

void ExecSQLOnRow(Query &statement, DataSet &dataSet)
{
    const QString sql = statement.SQL().Text();
    const RowStatement st = RowStatement::parse(sql);
    Field *version = dataSet.FindField(QLatin1String(RowVersionField));
    if (version && version->Kind() != FieldKind::Data)
        version = nullptr;
    // A row still being inserted is not stored yet: the statement finds nothing of it.
    if (dataSet.State() == DataSetState::Insert) {
        statement.ExecSQL();
        return;
    }
    // A row this dataset inserted is nobody else's to change; its version follows the write all
    // the same, as does that of a row the dataset has saved and not yet committed to its cache.
    const bool inserted = dataSet.UpdateStatus() == UpdateStatus::Inserted;
    const QVariant known = version ? version->Value() : QVariant();
    const bool check = !inserted && !known.isNull();
    const bool learn = version && st.verb() == RowStatement::Verb::Update;
    if (!st.writesOneRow() || (!check && !learn)) {
        statement.ExecSQL();
        if (st.writesOneRow() && !inserted && statement.RowsAffected() == 0)
            throw ERecordChanged(sql);
        return;
    }
    Database *db = statement.database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Dataset has no database"), QString(), sql);
    // The same statement, bound as the caller bound it, with the version check and RETURNING.
    Query checked(*db);
    checked.SQL().SetText(st.compose({}, check, learn));
    for (int i = 0; i < checked.ParamCount(); ++i) {
        Param &p = checked.Params()[i];
        if (p.Name().compare(QStringLiteral("OLD_") + QLatin1String(RowVersionField),
                             Qt::CaseInsensitive)
            == 0) {
            p.setAsString(known.toString());
        } else {
            const Param &given = statement.ParamByName(p.Name());
            p.setValue(given.Value());
            p.setDataType(given.DataType());
        }
    }
    if (!learn) {
        checked.ExecSQL();
        if (checked.RowsAffected() == 0)
            throw ERecordChanged(sql);
        return;
    }
    checked.Open();
    if (checked.IsEmpty()) {
        if (inserted)
            return;
        throw ERecordChanged(sql);
    }
    dataSet.SetRowVersion(checked.Fields(0).Value());
}

bool RereadAfterConflict(DataSet &query)
{
    // The row's key: the fields the modify (else the delete) statement finds its row by.
    QStringList keys;
    if (const UpdateSQL *update = query.UpdateObject()) {
        for (UpdateKind kind : {UpdateKind::Modify, UpdateKind::Delete}) {
            for (const QString &name : SqlText::parse(update->SQL(kind).Text()).names) {
                const QString field = name.mid(4);
                if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)
                    && field.compare(QLatin1String(RowVersionField), Qt::CaseInsensitive) != 0
                    && query.FindField(field))
                    keys << field;
            }
            if (!keys.isEmpty())
                break;
        }
    }
    QVariantList values;
    if (query.Active() && !query.IsEmpty() && query.State() != DataSetState::Insert)
        for (const QString &key : keys)
            values << query.FieldByName(key).OldValue();
    if (query.State() == DataSetState::Edit || query.State() == DataSetState::Insert)
        query.Cancel();
    query.CancelUpdates();
    if (query.Active())
        query.Refresh();
    else
        query.Open();
    if (values.isEmpty() || values.size() != keys.size())
        return !query.IsEmpty();
    return query.Locate(keys.join(QLatin1Char(';')),
                        values.size() == 1 ? values.first() : QVariant(values));
}

} // namespace kv::db
