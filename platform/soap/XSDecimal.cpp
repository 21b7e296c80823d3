/*
 * Lets text into the decimal holder only after a syntax check that the constructor and the setter
 * share.
 */
#include "platform/soap/XSDecimal.h"

#include <QRegularExpression>

#include <stdexcept>

namespace kv::soap {

namespace {
std::unique_ptr<TRemotable> createDecimal()
{
    return std::make_unique<TXSDecimal>();
}
} // namespace

const TypeInfo TXSDecimal::type{TypeKind::Class, "TXSDecimal", "XSBuiltIns", nullptr, &createDecimal};

TXSDecimal::TXSDecimal(const QString &text)
{
    setDecimalString(text);
}

bool TXSDecimal::isValidLexical(const QString &text)
{
    // Takes "5." and ".5", but not a lone ".", an empty text or "1e3".
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return pattern.match(text).hasMatch();
}

void TXSDecimal::setDecimalString(const QString &text)
{
    // Checking before assigning keeps the previous value when the text is rejected.
    if (!isValidLexical(text))
        throw std::invalid_argument("not a decimal number: " + text.toStdString());
    m_text = text;
}

} // namespace kv::soap
