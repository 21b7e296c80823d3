/*
 * Holds bind values together with the type they are sent as, and keeps a statement's list of them.
 * Each typed setter stores value and type, and wireValue later turns the pair into bytes. The list
 * owns its parameters on the heap, so references to them survive its growth, and rebuild carries
 * the objects over when the statement's names change.
 */
#include "platform/db/Param.h"

#include "platform/db/Errors.h"
#include "platform/db/Values.h"

namespace kv::db {

bool Param::IsNull() const
{
    if (m_value.isNull())
        return true;
    // The ERP's database knows no empty text: it is NULL.
    return m_value.typeId() == QMetaType::QString && m_value.toString().isEmpty();
}

void Param::Clear()
{
    m_value = QVariant();
}

void Param::setAsString(const QString &value)
{
    m_type = FieldType::String;
    m_value = value;
}

void Param::setAsInteger(qint64 value)
{
    m_type = FieldType::Integer;
    m_value = value;
}

void Param::setAsFloat(double value)
{
    m_type = FieldType::Float;
    m_value = value;
}

void Param::setAsCurrency(const kv::Money &value)
{
    m_type = FieldType::Currency;
    m_value = QVariant::fromValue(value);
}

void Param::setAsBoolean(bool value)
{
    m_type = FieldType::Boolean;
    m_value = value;
}

void Param::setAsDate(const QDate &value)
{
    m_type = FieldType::Date;
    m_value = value.isValid() ? QVariant(value) : QVariant();
}

void Param::setAsDateTime(const QDateTime &value)
{
    m_type = FieldType::DateTime;
    m_value = value.isValid() ? QVariant(value) : QVariant();
}

void Param::setAsBlob(const QByteArray &value)
{
    m_type = FieldType::Blob;
    m_value = value.isNull() ? QVariant() : QVariant(value);
}

void Param::setValue(const QVariant &value)
{
    m_value = values::normalize(value);
    // A NULL says nothing about its type, so the earlier one stays: an Integer parameter given an
    // empty variant still reports Integer.
    if (!m_value.isNull())
        m_type = values::typeOf(m_value);
}

QString Param::AsString() const
{
    return values::toText(m_value);
}

qint64 Param::AsInteger() const
{
    return values::toInteger(m_value);
}

double Param::AsFloat() const
{
    return values::toFloat(m_value);
}

kv::Money Param::AsCurrency() const
{
    return values::toMoney(m_value);
}

QDate Param::AsDate() const
{
    return values::toDateTime(m_value).date();
}

QDateTime Param::AsDateTime() const
{
    return values::toDateTime(m_value);
}

QByteArray Param::AsBlob() const
{
    return m_value.toByteArray();
}

QByteArray Param::wireValue() const
{
    // Empty text leaves as a null array just like NULL, because IsNull counts both.
    if (IsNull())
        return QByteArray();
    if (m_type == FieldType::Blob)
        return m_value.toByteArray();
    return values::toWire(m_value, m_type);
}

QString Param::logText() const
{
    if (IsNull())
        return QStringLiteral("NULL");
    if (m_type == FieldType::Blob)
        return QStringLiteral("<blob %1 bytes>").arg(m_value.toByteArray().size());
    return QString::fromUtf8(wireValue());
}

Param *Params::FindParam(const QString &name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : m_items[std::size_t(i)].get();
}

Param &Params::ParamByName(const QString &name) const
{
    if (Param *p = FindParam(name))
        return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

int Params::IndexOf(const QString &name) const
{
    // Names match without regard to case, so :Id and :ID are one parameter.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Param &Params::Add(const QString &name)
{
    if (Param *p = FindParam(name))
        return *p;
    m_items.push_back(std::make_unique<Param>(name));
    return *m_items.back();
}

void Params::rebuild(const QStringList &names)
{
    // The new list follows the order of names. Going from A, B to B, C moves the B object over,
    // creates C and parks A in m_dormant; a later text with A gets that same object back, value
    // and type included.
    std::vector<std::unique_ptr<Param>> items;
    items.reserve(std::size_t(names.size()));
    for (const QString &name : names) {
        // IndexOf dereferences each entry of m_items, so a slot whose parameter is moved out is
        // refilled below with a nameless placeholder; a null pointer there would break the next
        // lookup.
        const int old = IndexOf(name);
        if (old >= 0)
            items.push_back(std::move(m_items[std::size_t(old)]));
        else
            items.push_back(std::make_unique<Param>(name));
        // Keep the values of names that left the text as well, for when they come back.
        if (old >= 0)
            m_items[std::size_t(old)] = std::make_unique<Param>(QString());
    }
    // Placeholders have an empty name and are skipped, so just the parameters that left the text
    // are parked.
    for (auto &p : m_items)
        if (p && !p->Name().isEmpty() && !names.contains(p->Name(), Qt::CaseInsensitive))
            m_dormant.push_back(std::move(p));
    for (auto &p : items) {
        // A name that comes back gets its value from before.
        if (p->Value().isNull() && p->DataType() == FieldType::Unknown) {
            // Just entries that are null and untyped reach this search, so a value or type already
            // set is not overwritten. The loop must end after the erase, which invalidates its
            // iterator.
            for (auto it = m_dormant.begin(); it != m_dormant.end(); ++it) {
                if ((*it)->Name().compare(p->Name(), Qt::CaseInsensitive) == 0) {
                    p = std::move(*it);
                    m_dormant.erase(it);
                    break;
                }
            }
        }
    }
    m_items = std::move(items);
}

void Params::clearValues()
{
    // Types survive, and parked names keep their values.
    for (auto &p : m_items)
        p->Clear();
}

} // namespace kv::db
