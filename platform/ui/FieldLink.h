#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/db/DataSource.h"

namespace kv::db {
class Field;
} // namespace kv::db

namespace kv::ui {

// The tie between a data-aware control and one field of a data source: tells the control when
// to show the field again, puts the dataset into editing when the user starts a change, and
// asks the control to write its pending change into the field (on exit and before a post).
class FieldLink : public QObject
{
    Q_OBJECT

public:
    FieldLink(QObject *parent, std::function<void()> showField, std::function<void()> writeField);

    kv::db::DataSource *DataSource() const { return m_source; }
    void SetDataSource(kv::db::DataSource *source);
    QString DataField() const { return m_fieldName; }
    void SetDataField(const QString &name);

    // The field on the current row, or nullptr (no source, closed dataset, unknown name).
    kv::db::Field *field() const;
    bool editing() const;
    // Before a change by the user: true when the dataset is (or could be put) in edit or insert
    // and the field may be written.
    bool edit();

    bool modified() const { return m_modified; }
    void setModified() { m_modified = true; }
    void reset() { m_modified = false; }
    // Writes the control's pending change into the field, if any. Failures (a text that is no
    // value of the field) reach the caller and the change stays pending.
    void updateRecord();
    void refresh();

private:
    QPointer<kv::db::DataSource> m_source;
    QString m_fieldName;
    std::function<void()> m_showField;
    std::function<void()> m_writeField;
    bool m_modified = false;
    bool m_writing = false;
};

} // namespace kv::ui
