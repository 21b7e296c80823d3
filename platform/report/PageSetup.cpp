/*
 * Turns the portrait paper size into the sheet as it lies: in landscape the sides swap, making A4
 * 297 by 210 mm.
 */
#include "platform/report/PageSetup.h"

namespace kv::report {

double PageSetup::pageWidthMm() const
{
    return orientation == Orientation::Portrait ? paperMm.width() : paperMm.height();
}

double PageSetup::pageHeightMm() const
{
    return orientation == Orientation::Portrait ? paperMm.height() : paperMm.width();
}

QPageSize PageSetup::pageSize() const
{
    return QPageSize(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace kv::report
