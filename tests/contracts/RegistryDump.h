#pragma once

#include <QString>

namespace kvtest {

// Both registries as text, in registration order, one item a line, tab-separated; namespaces
// in their prefix form. The format is that of the soap-registry-dump tool.
QString dumpRegistries();
// The same, limited to the port types and registrations of one unit.
QString dumpRegistries(const QString &unit);

} // namespace kvtest
