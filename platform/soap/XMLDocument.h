#pragma once

#include <QString>

#include <memory>
#include <utility>

namespace kv::soap {

// A raw XML document carried as received (a data set's schema, for one). Holders share it by
// reference: each one keeps it alive, and it goes when the last of them lets go.
class TXMLDocument
{
public:
    explicit TXMLDocument(QString xml)
        : m_xml(std::move(xml))
    {
    }

    const QString &xml() const { return m_xml; }

private:
    QString m_xml;
};

using XMLDocumentRef = std::shared_ptr<const TXMLDocument>;

} // namespace kv::soap
