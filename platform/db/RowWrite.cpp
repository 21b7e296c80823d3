#include "platform/db/RowWrite.h"

#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/RowStatement.h"

namespace kv::db {

void ExecSQLOnRow(Query &statement, DataSet &dataSet)
{
    const QString sql = statement.SQL().Text();
    const RowStatement st = RowStatement::parse(sql);
    Field *version = dataSet.FindField(QLatin1String(RowVersionField));
    if (version && version->Kind() != FieldKind::Data)
        version = nullptr;
    const QVariant readVersion = version ? version->OldValue() : QVariant();
    if (!st.writesOneRow() || readVersion.isNull()) {
        statement.ExecSQL();
        if (st.writesOneRow() && statement.RowsAffected() == 0)
            throw ERecordChanged(sql);
        return;
    }
    Database *db = statement.database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Dataset has no database"), QString(), sql);
    // The same statement, bound as the caller bound it, with the version check and RETURNING.
    Query checked(*db);
    checked.SQL().SetText(st.compose({}, true, true));
    for (int i = 0; i < checked.ParamCount(); ++i) {
        Param &p = checked.Params()[i];
        if (p.Name().compare(QStringLiteral("OLD_") + QLatin1String(RowVersionField),
                             Qt::CaseInsensitive)
            == 0) {
            p.setAsString(readVersion.toString());
        } else {
            const Param &given = statement.ParamByName(p.Name());
            p.setValue(given.Value());
            p.setDataType(given.DataType());
        }
    }
    checked.Open();
    if (checked.IsEmpty())
        throw ERecordChanged(sql);
    if (st.verb() == RowStatement::Verb::Update)
        dataSet.SetFieldWithoutChange(QLatin1String(RowVersionField), checked.Fields(0).Value());
}

} // namespace kv::db
