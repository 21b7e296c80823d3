/*
 * Owns the items of one report strip and takes its width from the report's page.
 */
#include "platform/report/Band.h"

#include "platform/report/Report.h"

#include <algorithm>

namespace kv::report {

Band::Band(Report &report, BandType type, const QString &name, double heightMm)
    : m_report(report)
    , m_type(type)
    , m_name(name)
    , m_height(heightMm)
{
}

Band::~Band() = default;

double Band::width() const
{
    return m_report.page().bodyWidthMm();
}

Item *Band::item(const QString &name) const
{
    for (const auto &i : m_items) {
        // Names match regardless of case; among duplicates the first added wins.
        if (i->name().compare(name, Qt::CaseInsensitive) == 0)
            return i.get();
    }
    return nullptr;
}

void Band::remove(Item &item)
{
    // Erasing the owning pointer destroys the item, so the caller's reference dangles afterwards.
    std::erase_if(m_items, [&](const std::unique_ptr<Item> &i) { return i.get() == &item; });
}

} // namespace kv::report
