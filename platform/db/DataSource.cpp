/*
 * Relays a dataset's events to controls as Qt signals and passes a control's request to edit back
 * to it. The dataset is held by plain pointer, so each side tells the other when it goes: the
 * destructor detaches, dataSetDestroyed clears the pointer. The enabled flag gates the signals and
 * makes State() report Inactive, but Edit() does not look at it.
 */
#include "platform/db/DataSource.h"

#include "platform/db/DataSet.h"

namespace kv::db {

DataSource::DataSource(QObject *parent)
    : QObject(parent)
{
}

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->detachDataSource(this);
}

void DataSource::setDataSet(DataSet *dataSet)
{
    if (m_dataSet == dataSet)
        return;
    if (m_dataSet)
        m_dataSet->detachDataSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->attachDataSource(this);
    notifyDataSetChanged();
    notifyStateChanged();
}

void DataSource::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // When disabling, the flag is already false, so both calls emit nothing; when enabling, they
    // bring the controls up to date.
    notifyDataSetChanged();
    notifyStateChanged();
}

DataSetState DataSource::State() const
{
    return m_dataSet && m_enabled ? m_dataSet->State() : DataSetState::Inactive;
}

bool DataSource::Edit()
{
    if (!m_dataSet || !m_dataSet->Active())
        return false;
    const DataSetState s = m_dataSet->State();
    if (s == DataSetState::Edit || s == DataSetState::Insert)
        return true;
    if (!m_autoEdit)
        return false;
    m_dataSet->Edit();
    return m_dataSet->State() == DataSetState::Edit || m_dataSet->State() == DataSetState::Insert;
}

void DataSource::notifyStateChanged()
{
    if (m_enabled)
        Q_EMIT stateChanged();
}

void DataSource::notifyDataChanged(Field *field)
{
    if (m_enabled)
        Q_EMIT dataChanged(field);
}

void DataSource::notifyScrolled()
{
    if (m_enabled) {
        Q_EMIT scrolled();
        Q_EMIT dataChanged(nullptr);
    }
}

void DataSource::notifyDataSetChanged()
{
    if (m_enabled) {
        Q_EMIT dataSetChanged();
        Q_EMIT dataChanged(nullptr);
    }
}

void DataSource::notifyUpdateData()
{
    if (m_enabled)
        Q_EMIT updateData();
}

void DataSource::dataSetDestroyed()
{
    // Cleared before the signals, so a slot that asks State() gets Inactive.
    m_dataSet = nullptr;
    if (m_enabled) {
        Q_EMIT dataSetChanged();
        Q_EMIT stateChanged();
    }
}

} // namespace kv::db
