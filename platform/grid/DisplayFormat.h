#pragma once

#include "platform/core/DisplayFormat.h"

namespace kv::grid {
// Grids format with the module's one display format.
using kv::DisplayFormat;
} // namespace kv::grid
