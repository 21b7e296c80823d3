#pragma once

// Small contract types of our own that exercise every kind of member.

#include "contracts/logistics/RootElement.h"

#include <QStringList>

namespace fixture {

inline constexpr contracts::Namespace kNs{contracts::NsPrefix::Dc, "Fixture"};
inline constexpr const char *kUnit = "U_Fixture";

KV_CONTRACT_CLASS(Leaf)
KV_CONTRACT_CLASS(Holder)
KV_CONTRACT_DERIVED_CLASS(Special, Holder)
KV_CONTRACT_CLASS(Node)
extern const contracts::SchemaType ArrayOfLeaf;
extern const contracts::SchemaType ArrayOfNode;
extern const contracts::SchemaType ArrayOfText;
extern const contracts::SchemaType ArrayOfColor;
extern const contracts::SchemaType Color;

// A Leaf that writes its tag to a log when it is destroyed.
class ProbeLeaf final : public Leaf
{
public:
    ProbeLeaf(QStringList &log, const QString &tag)
        : Leaf(Leaf::type)
        , m_log(log)
        , m_tag(tag)
    {
    }
    ProbeLeaf(const ProbeLeaf &) = delete;
    ProbeLeaf &operator=(const ProbeLeaf &) = delete;
    ~ProbeLeaf() override { m_log.append(m_tag); }

private:
    QStringList &m_log;
    QString m_tag;
};

} // namespace fixture
