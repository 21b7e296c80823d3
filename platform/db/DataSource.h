#pragma once

#include "platform/db/Types.h"

#include <QObject>

namespace kv::db {

class DataSet;
class Field;

// Links a dataset to data-aware controls and grids. Notifications come as signals and stop
// while the dataset's controls are disabled or the source is not Enabled; EnableControls
// ends with one dataSetChanged.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    ~DataSource() override;

    DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(DataSet *dataSet);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool AutoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    DataSetState State() const;

    // What a control calls before it changes a field: puts a browsing dataset into Edit when
    // AutoEdit is on. Returns whether the dataset can now take the change.
    bool Edit();

    // Called by the dataset.
    void notifyStateChanged();
    void notifyDataChanged(Field *field);
    void notifyScrolled();
    void notifyDataSetChanged();
    void notifyUpdateData();
    void dataSetDestroyed();

Q_SIGNALS:
    // Inactive, Browse, Edit, Insert changed.
    void stateChanged();
    // A field of the current row changed (field set), or the whole row did (nullptr).
    void dataChanged(kv::db::Field *field);
    // The current row moved.
    void scrolled();
    // Rows came, went or were re-read (open, close, insert, delete, post, refresh, filter).
    void dataSetChanged();
    // Posting is about to happen: controls write their pending edits into the fields.
    void updateData();

private:
    DataSet *m_dataSet = nullptr;
    bool m_enabled = true;
    bool m_autoEdit = true;
};

} // namespace kv::db
