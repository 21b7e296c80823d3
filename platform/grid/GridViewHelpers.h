#pragma once

// What the units of GridView share.

#include "platform/core/Money.h"
#include "platform/db/DataSet.h"

#include <QString>

namespace kv::grid {

bool isEditing(const kv::db::DataSet *ds);
// A money value in a column's or a summary's display format.
QString formatMoney(const kv::Money &m, const QString &format);

} // namespace kv::grid
