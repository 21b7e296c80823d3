#pragma once

// The shared look-up dialogs live from library load to LibExit; callers use these instances and
// never create their own.

// Creates F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_PesquisaGlobal5Report,
// in this order.
void CriaDialogosPesquisa();
// Frees the first three in the same order, clearing each global before its object goes (LibExit).
void LiberaDialogosPesquisa();
// F_PesquisaGlobal5Report lives until the library is unloaded.
void LiberaPesquisaGlobal5Report();
