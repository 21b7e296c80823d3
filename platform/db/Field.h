#pragma once

#include "platform/core/Money.h"
#include "platform/db/Types.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

namespace kv::db {

class DataSet;

// One column of a dataset, reading and writing the dataset's current row. A field belongs to
// its dataset and keeps its settings (format, mask, events) across reopening as long as the
// new result has a column of the same name.
//
// Values are held as: QString (String, Memo), qint64 (integer kinds), double (Float),
// kv::Money (Currency), bool, QDate, QDateTime, QByteArray (Blob); NULL is a null QVariant.
class Field
{
public:
    Field(DataSet &dataSet, const QString &name, FieldType type, FieldKind kind, int size);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;
    ~Field() = default;

    DataSet &dataSet() const { return m_dataSet; }
    const QString &FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    FieldKind Kind() const { return m_kind; }
    bool Calculated() const { return m_kind != FieldKind::Data; }
    int Index() const { return m_index; }
    int Size() const { return m_size; }
    // The characters a text column takes (its declared length); 0 when it sets no limit (text
    // without a length, numbers, dates). An edit of the field never holds more.
    int MaxLength() const
    {
        return m_type == FieldType::String || m_type == FieldType::Memo ? m_size : 0;
    }
    // The table column the result column reads as it is stored (its table's OID and column
    // number), or 0 for an expression of the query.
    unsigned int SourceTable() const { return m_sourceTable; }
    int SourceColumn() const { return m_sourceColumn; }

    // Display and entry settings.
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString &label) { m_displayLabel = label; }
    const QString &DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    const QString &EditFormat() const { return m_editFormat; }
    void setEditFormat(const QString &format) { m_editFormat = format; }
    const QString &EditMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }
    bool Required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int DisplayWidth() const { return m_displayWidth; }
    void setDisplayWidth(int width) { m_displayWidth = width; }

    // Current row.
    bool IsNull() const;
    QVariant Value() const;
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    kv::Money AsCurrency() const;
    bool AsBoolean() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QByteArray AsBlob() const;
    // The value formatted with DisplayFormat (pt-BR numbers, dd/mm/yyyy dates).
    QString DisplayText() const;
    // The value as an editor shows it (EditFormat, else the plain pt-BR form).
    QString EditText() const;

    // The value as read from the database (before this row's cached changes) and as edited.
    QVariant OldValue() const;
    QVariant NewValue() const { return Value(); }

    // Writing puts the dataset in no state by itself: it must be in Edit or Insert (a data
    // field), or any active state for calculated and look-up fields. OnValidate runs first (it
    // may throw to refuse the value), then the row changes, then OnChange.
    void setValue(const QVariant &value);
    void setAsString(const QString &value); // converts from pt-BR text for numbers and dates
    void setAsInteger(qint64 value);
    void setAsFloat(double value);
    void setAsCurrency(const kv::Money &value);
    void setAsBoolean(bool value);
    void setAsDate(const QDate &value);
    void setAsDateTime(const QDateTime &value);
    void setAsBlob(const QByteArray &value);
    void Clear() { setValue(QVariant()); }

    // Blob fields: set when the value was written since the row was last read or posted.
    bool Modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    bool LoadFromFile(const QString &path); // Blob: false when the file cannot be read
    bool SaveToFile(const QString &path) const;

    std::function<void(Field &)> OnValidate;
    std::function<void(Field &)> OnChange;
    // Replaces DisplayText/EditText when set; the bool says whether the display form is asked.
    std::function<QString(const Field &, bool display)> OnGetText;

    // Converts a value to this field's type; throws EDatabaseError for text that is no value
    // of the type (e.g. "abc" for an integer).
    QVariant convert(const QVariant &value) const;
    // Formats a value of this field for display or editing (used by grids for other rows).
    QString formatValue(const QVariant &value, bool display) const;

private:
    friend class DataSet;
    DataSet &m_dataSet;
    QString m_name;
    FieldType m_type;
    FieldKind m_kind;
    int m_size;
    int m_index = -1;
    int m_column = -1; // result column, -1 for client fields
    QString m_displayLabel;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_editMask;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    bool m_modified = false;
    bool m_declared = false; // added by AddField, not by a result
    unsigned int m_sourceTable = 0;
    int m_sourceColumn = 0;
    int m_displayWidth = 0;
};

} // namespace kv::db

Q_DECLARE_METATYPE(kv::db::Field *)
