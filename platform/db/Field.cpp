/*
 * Reads, writes and formats one column while holding no value itself: getters fetch the cell from
 * the dataset through Value, and the typed setters all funnel through setValue into the dataset.
 * DisplayText and EditText share formatValue unless OnGetText replaces them. The dataset is kept
 * by reference, so it must outlive the field.
 */
#include "platform/db/Field.h"

#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Values.h"

#include <QFile>
#include <QLocale>

namespace kv::db {

namespace {

// Delphi-style date formats ("dd/mm/yyyy hh:nn") to Qt's ("dd/MM/yyyy hh:mm").
QString qtDateFormat(const QString &format)
{
    // An m is a month until an h has been seen and minutes after it; a later d switches back to
    // months. So "hh:mm dd/mm" becomes "hh:mm dd/MM", while n gives minutes wherever it stands.
    QString out;
    bool afterHour = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('h') || c == QLatin1Char('H'))
            afterHour = true;
        if (c == QLatin1Char('m') || c == QLatin1Char('M')) {
            out += afterHour ? QLatin1Char('m') : QLatin1Char('M');
        } else if (c == QLatin1Char('n') || c == QLatin1Char('N')) {
            out += QLatin1Char('m');
        } else if (c == QLatin1Char('y') || c == QLatin1Char('Y')) {
            out += QLatin1Char('y');
        } else if (c == QLatin1Char('d') || c == QLatin1Char('D')) {
            afterHour = false;
            out += QLatin1Char('d');
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

Field::Field(DataSet &dataSet, const QString &name, FieldType type, FieldKind kind, int size)
    : m_dataSet(dataSet)
    , m_name(name)
    , m_type(type)
    , m_kind(kind)
    , m_size(size)
{
}

bool Field::IsNull() const
{
    return Value().isNull();
}

QVariant Field::Value() const
{
    return m_dataSet.fieldValue(*this);
}

QVariant Field::OldValue() const
{
    return m_dataSet.fieldOldValue(*this);
}

QString Field::AsString() const
{
    const QVariant v = Value();
    if (v.isNull())
        return QString();
    switch (m_type) {
    case FieldType::Currency:
        return v.value<kv::Money>().format(QString());
    case FieldType::Float:
        // Fifteen significant digits are what a double holds reliably, so 0.1 gives "0,1" without
        // binary noise.
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'g', 15);
    default:
        return values::toText(v);
    }
}

qint64 Field::AsInteger() const
{
    return values::toInteger(Value());
}

double Field::AsFloat() const
{
    return values::toFloat(Value());
}

kv::Money Field::AsCurrency() const
{
    return values::toMoney(Value());
}

bool Field::AsBoolean() const
{
    return values::toBoolean(Value());
}

QDate Field::AsDate() const
{
    return values::toDateTime(Value()).date();
}

QDateTime Field::AsDateTime() const
{
    return values::toDateTime(Value());
}

QByteArray Field::AsBlob() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::formatValue(const QVariant &value, bool display) const
{
    if (value.isNull())
        return QString();
    // Editing falls back to the display format here when no edit format is set, so the branches
    // below test display again before they use it.
    const QString format = display || m_editFormat.isEmpty() ? m_displayFormat : m_editFormat;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    switch (m_type) {
    case FieldType::Currency:
    case FieldType::Float:
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        // A display format alone does not shape editor text: with just "#,##0.00" set, editing the
        // integer 1500 falls through to "1500".
        if (!format.isEmpty() && (display || !m_editFormat.isEmpty()))
            return values::toMoney(value).format(format);
        if (m_type == FieldType::Float)
            return br.toString(value.toDouble(), 'g', 15);
        if (m_type == FieldType::Currency)
            return value.value<kv::Money>().format(QString());
        return QString::number(value.toLongLong());
    }
    case FieldType::Date:
        // Editors get dd/MM/yyyy whatever the formats say.
        return value.toDate().toString(format.isEmpty() || !display
                                           ? QStringLiteral("dd/MM/yyyy")
                                           : qtDateFormat(format));
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (display && !format.isEmpty())
            return dt.toString(qtDateFormat(format));
        return values::toText(dt);
    }
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob:
        return display ? QStringLiteral("(BLOB)") : QString();
    default:
        return value.toString();
    }
}

QString Field::DisplayText() const
{
    // The handler replaces the whole formatting, NULL included. Direct calls of formatValue, as
    // for other rows, bypass it.
    if (OnGetText)
        return OnGetText(*this, true);
    return formatValue(Value(), true);
}

QString Field::EditText() const
{
    if (OnGetText)
        return OnGetText(*this, false);
    return formatValue(Value(), false);
}

QVariant Field::convert(const QVariant &value) const
{
    QVariant v = values::convert(value, m_type, m_name);
    // Only String is cut to its size; Memo passes whole, and a size of 0 sets no limit. With size
    // 5, "ABCDEFG" becomes "ABCDE" and no error is raised.
    if ((m_type == FieldType::String) && m_size > 0 && v.typeId() == QMetaType::QString
        && v.toString().size() > m_size)
        v = v.toString().left(m_size);
    return v;
}

void Field::setValue(const QVariant &value)
{
    m_dataSet.setFieldValue(*this, value);
}

void Field::setAsString(const QString &value)
{
    setValue(QVariant(value));
}

void Field::setAsInteger(qint64 value)
{
    setValue(QVariant(value));
}

void Field::setAsFloat(double value)
{
    setValue(QVariant(value));
}

void Field::setAsCurrency(const kv::Money &value)
{
    setValue(QVariant::fromValue(value));
}

void Field::setAsBoolean(bool value)
{
    setValue(QVariant(value));
}

void Field::setAsDate(const QDate &value)
{
    // An invalid date becomes an empty QVariant, since a variant wrapping an invalid QDate would
    // still count as a value and not as NULL.
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsDateTime(const QDateTime &value)
{
    setValue(value.isValid() ? QVariant(value) : QVariant());
}

void Field::setAsBlob(const QByteArray &value)
{
    // A null array clears the field, while one that is empty but not null is written as a value of
    // zero length.
    setValue(value.isNull() ? QVariant() : QVariant(value));
}

bool Field::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setAsBlob(file.readAll());
    return true;
}

bool Field::SaveToFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A NULL field gives an empty array, so the file ends up empty and the call still returns
    // true.
    const QByteArray data = AsBlob();
    return file.write(data) == data.size();
}

} // namespace kv::db
