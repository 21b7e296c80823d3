#pragma once

// Starts every contract unit in the module's start-up order, right after the SOAP runtime: the
// library's load code calls it once, before it creates the shell's globals. Safe to call again:
// each unit registers only on its first start.
void StartContractUnits();

// Finalizes the units in reverse order and then the SOAP runtime, which discards both
// registries. Called when the library is unloaded.
void FinalizeContractUnits();
