#pragma once

#include <QString>

namespace kvtest {

// Both registries as text, in registration order, one item a line, tab-separated; namespaces
// in their prefix form. The format is that of the soap-registry-dump tool.
// With a unit name, only what that unit registered.
QString dumpRegistries(const QString &unit = QString());

} // namespace kvtest
