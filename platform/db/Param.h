#pragma once

#include "platform/core/Money.h"
#include "platform/db/Types.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace kv::db {

// A bind value of a statement, found by name (:NAME). The typed setters fix the type the value
// is sent with; setting text leaves the type unknown, so the server converts it as the column
// needs. Empty text is sent as NULL.
class Param
{
public:
    explicit Param(const QString &name) : m_name(name) {}

    const QString &Name() const { return m_name; }
    FieldType DataType() const { return m_type; }
    void setDataType(FieldType type) { m_type = type; }

    bool IsNull() const;
    void Clear(); // NULL, type kept

    void setAsString(const QString &value);
    void setAsInteger(qint64 value);
    void setAsFloat(double value);
    void setAsCurrency(const kv::Money &value);
    void setAsBoolean(bool value);
    void setAsDate(const QDate &value);
    void setAsDateTime(const QDateTime &value);
    void setAsBlob(const QByteArray &value);
    // By the variant's type (QString, integers, double, kv::Money, QDate, QDateTime, bool,
    // QByteArray); an invalid or null variant is NULL.
    void setValue(const QVariant &value);

    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    kv::Money AsCurrency() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QByteArray AsBlob() const;
    const QVariant &Value() const { return m_value; }

    // What goes on the wire: the text form (machine form for numbers and dates), or a null
    // optional for NULL. Blobs are sent as raw bytes.
    bool isBinary() const { return m_type == FieldType::Blob; }
    QByteArray wireValue() const;
    // How the value is shown in the statement log.
    QString logText() const;

private:
    QString m_name;
    FieldType m_type = FieldType::Unknown;
    QVariant m_value;
};

// The parameters of a statement in the order of their first use.
class Params
{
public:
    int Count() const { return int(m_items.size()); }
    Param &operator[](int index) { return *m_items.at(std::size_t(index)); }
    const Param &operator[](int index) const { return *m_items.at(std::size_t(index)); }
    Param *FindParam(const QString &name) const;
    // Throws EDatabaseError when the statement has no parameter of that name.
    Param &ParamByName(const QString &name) const;
    int IndexOf(const QString &name) const;
    // Adds a parameter (or returns the one of that name): for parameter lists built by hand.
    Param &Add(const QString &name);

    // Rebuilds the list for new names, keeping the value of every name that stays.
    void rebuild(const QStringList &names);
    void clearValues();

private:
    std::vector<std::unique_ptr<Param>> m_items;
    std::vector<std::unique_ptr<Param>> m_dormant; // names the text lost, values kept
};

} // namespace kv::db
