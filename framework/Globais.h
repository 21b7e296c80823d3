#pragma once

// The shared look-up dialogs live from library load to LibExit; callers use these instances and
// never create their own.

// Creates F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5, in this order.
void CriaDialogosPesquisa();
// Frees them in the same order, clearing each global before its object goes.
void LiberaDialogosPesquisa();
