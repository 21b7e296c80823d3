#pragma once

#include "platform/soap/Remotable.h"

#include <QString>

namespace kv::soap {

// Holder of an xsd:decimal. The value is kept in its XML lexical form, so nothing is lost to
// binary floating point between the wire and whoever reads it.
class TXSDecimal final : public TRemotable
{
public:
    static const TypeInfo type;

    TXSDecimal() = default;
    // Throws std::invalid_argument when `text` is not an xsd:decimal ("-12.50", "3", ".5").
    explicit TXSDecimal(const QString &text);

    const TypeInfo &classType() const override { return type; }

    QString decimalString() const { return m_text; }
    void setDecimalString(const QString &text);

    static bool isValidLexical(const QString &text);

private:
    QString m_text = QStringLiteral("0");
};

} // namespace kv::soap
