#pragma once

// Routines that make a window's controls usable, editable or read-only, lay out a tool bar, and
// export a grid to an Excel file.

#include <QString>

namespace kv::ui {
class Control;
}
namespace kv::grid {
class GridView;
}

// Walks the controls directly on the container (entering every container that has controls of
// its own, which is then treated itself too): edits become read-only, other editors, buttons,
// choices and grids become enabled or disabled.
void HabilitaControles(kv::ui::Control &container, bool habilita);

// Walks the controls directly on the container; a container with more than one control is
// entered instead of being treated, one with a single control is treated by its own class.
// Editors go through HabilitaEdicaoControle; buttons and choices are enabled when habilita is 1.
void HabilitaEdicaoControles(kv::ui::Control &container, int habilita);

// Editable and white, or read-only (still enabled, so the text can be selected) in the menu
// colour. Only the exact editor classes are touched, never their descendants.
void HabilitaEdicaoControle(kv::ui::Control &controle, bool habilita);

// Places the visible controls of the tool bar side by side in the order of their Tag (0 to n-1).
void OrganizaToolBar(kv::ui::Control &toolBar);

// Asks for an .xlsx or .xls file name; empty when cancelled or when the user declines to
// replace an existing file.
QString EscolheArquivoExcel();
// Exports every row of the grid to the chosen file in the format of its extension.
void ExportaGridExcel(const kv::grid::GridView &grid);
