#pragma once

#include "platform/soap/Remotable.h"

#include <QDateTime>

namespace kv::soap {

// Holder of an xsd:dateTime.
class TXSDateTime final : public TRemotable
{
public:
    static const TypeInfo type;

    TXSDateTime() = default;
    explicit TXSDateTime(const QDateTime &value)
        : m_value(value)
    {
    }

    const TypeInfo &classType() const override { return type; }

    QDateTime asDateTime() const { return m_value; }
    void setAsDateTime(const QDateTime &value) { m_value = value; }
    // ISO 8601 text with the offset, as xsd:dateTime writes it.
    QString nativeToXS() const;

private:
    QDateTime m_value;
};

} // namespace kv::soap
