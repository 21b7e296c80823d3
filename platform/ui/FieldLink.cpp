/*
 * Passes values both ways between a control and a field through two callbacks. Signals of the
 * source lead to refresh, which shows the field and drops the pending change, or to updateRecord,
 * which writes that change out. The m_writing flag, raised while this link itself edits or writes,
 * makes the signals it provokes do nothing here.
 */
#include "platform/ui/FieldLink.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"

namespace kv::ui {

FieldLink::FieldLink(QObject *parent, std::function<void()> showField,
                     std::function<void()> writeField)
    : QObject(parent)
    , m_showField(std::move(showField))
    , m_writeField(std::move(writeField))
{
}

void FieldLink::SetDataSource(kv::db::DataSource *source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        using kv::db::DataSource;
        connect(source, &DataSource::dataChanged, this, [this](kv::db::Field *changed) {
            // A signal without a field refreshes too; one naming another field leaves the text
            // being typed alone.
            if (!changed || changed == field())
                refresh();
        });
        connect(source, &DataSource::scrolled, this, &FieldLink::refresh);
        connect(source, &DataSource::dataSetChanged, this, &FieldLink::refresh);
        connect(source, &DataSource::stateChanged, this, &FieldLink::refresh);
        // A failure here must stop the post that asked for it, so it is not guarded.
        connect(source, &DataSource::updateData, this, &FieldLink::updateRecord);
        // The QPointer is already null when destroyed arrives, so field() gives nullptr and the
        // control is shown without a field.
        connect(source, &QObject::destroyed, this, &FieldLink::refresh);
    }
    refresh();
}

void FieldLink::SetDataField(const QString &name)
{
    m_fieldName = name;
    refresh();
}

kv::db::Field *FieldLink::field() const
{
    if (!m_source || m_fieldName.isEmpty())
        return nullptr;
    kv::db::DataSet *ds = m_source->dataSet();
    if (!ds || !ds->Active())
        return nullptr;
    return ds->FindField(m_fieldName);
}

bool FieldLink::editing() const
{
    if (!m_source)
        return false;
    const kv::db::DataSetState state = m_source->State();
    return state == kv::db::DataSetState::Edit || state == kv::db::DataSetState::Insert;
}

bool FieldLink::edit()
{
    kv::db::Field *f = field();
    if (!f || f->ReadOnly())
        return false;
    if (editing())
        return true;
    kv::db::DataSet *ds = m_source->dataSet();
    if (!ds->CachedUpdates() && !ds->UpdateObject())
        return false; // a read-only dataset: the change is refused, not an error
    // The state change must not put the field's value back over what the user is typing.
    m_writing = true;
    bool ok = false;
    try {
        ok = m_source->Edit();
    } catch (...) {
        // Lowered on the throwing path too, or every later refresh and updateRecord would return
        // at once.
        m_writing = false;
        throw;
    }
    m_writing = false;
    return ok;
}

void FieldLink::updateRecord()
{
    if (!m_modified || m_writing)
        return;
    // Setting the field can come back as dataChanged; without the flag, that refresh would clear
    // m_modified and show the field again in mid-write.
    m_writing = true;
    try {
        m_writeField();
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
    m_modified = false;
}

void FieldLink::refresh()
{
    if (m_writing)
        return;
    m_modified = false;
    m_showField();
}

} // namespace kv::ui
