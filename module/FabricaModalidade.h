#pragma once

// Installs the payment-modality window as the window the title's modality tab creates: the tab
// lives in payables, the window a layer above it.
void InstalaJanelaModalidade();
