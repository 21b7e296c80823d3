#include "platform/db/UpdateSQL.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/PgHandles.h"
#include "platform/db/SqlText.h"

namespace kv::db {

// The parsed form of one statement, kept until its text changes.
struct UpdateSQL::Prepared
{
    SqlText text;
    QString source;
};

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

void UpdateSQL::Apply(UpdateKind kind)
{
    if (!m_dataSet)
        throw EDatabaseError(QStringLiteral("Update object has no dataset"));
    auto &prep = m_prepared[int(kind)];
    if (!prep) {
        prep = std::make_unique<Prepared>();
        prep->source = SQL(kind).Text();
        prep->text = SqlText::parse(prep->source);
    }
    if (prep->text.onlyComments)
        return;
    // :FIELD is the row as edited, :OLD_FIELD the row as read.
    std::vector<Param> params;
    params.reserve(std::size_t(prep->text.names.size()));
    for (const QString &name : prep->text.names) {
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
                                 prep->source);
        Param p(name);
        const QVariant value = useOld ? field->OldValue() : field->Value();
        p.setValue(value);
        switch (field->DataType()) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Float:
        case FieldType::DateTime:
        case FieldType::Boolean:
        case FieldType::Unknown:
            p.setDataType(FieldType::Unknown);
            break;
        default:
            p.setDataType(field->DataType());
        }
        params.push_back(std::move(p));
    }
    std::vector<const Param *> values;
    for (const Param &p : params)
        values.push_back(&p);
    Database *db = m_dataSet->database();
    if (!db)
        throw EDatabaseError(QStringLiteral("Dataset has no database"), QString(), prep->source);
    PgResultPtr res(db->run(prep->text.wire, values, prep->source, true));
}

} // namespace kv::db
