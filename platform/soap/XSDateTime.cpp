/*
 * Supplies the type description of the date-time holder, whose factory makes an empty one, and its
 * ISO text with milliseconds.
 */
#include "platform/soap/XSDateTime.h"

namespace kv::soap {

namespace {
std::unique_ptr<TRemotable> createDateTime()
{
    return std::make_unique<TXSDateTime>();
}
} // namespace

const TypeInfo TXSDateTime::type{TypeKind::Class, "TXSDateTime", "XSBuiltIns", nullptr,
                                 &createDateTime};

QString TXSDateTime::nativeToXS() const
{
    return m_value.toString(Qt::ISODateWithMs);
}

} // namespace kv::soap
