#pragma once

// Grid slots run inside Qt's event loop, where no exception may pass: whatever an edit, a
// post or a handler throws goes to the application's exception handler of the UI layer.
#include "platform/ui/Guarded.h"

namespace kv::grid::detail {
using kv::ui::runGuarded;
} // namespace kv::grid::detail
