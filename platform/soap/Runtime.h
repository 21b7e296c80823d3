#pragma once

#include "platform/soap/InvokableRegistry.h"
#include "platform/soap/RemotableRegistry.h"

namespace kv::soap {

// The two process-wide registries. Each is created on first use if the runtime has not been
// started yet.
TInvokableClassRegistry &InvRegistry();
TRemotableTypeRegistry &RemClassRegistry();

// Creates both registries (runs before the first contract unit starts).
void StartRuntime();
// Discards both registries with all their entries (runs after the last unit is finalized).
void FinalizeRuntime();

} // namespace kv::soap
