#pragma once

#include <QString>

namespace kv::grid {
class GridView;
}

// Which list base asks for the check listing.
enum class GeracaoListagem { Base2, Base5 };

// The check listing of a list window: from its data grid when set, else from its table view,
// else from its banded view ("2" bases list a data grid with TF_Listagem and the views with
// TF_Listagem5; "5" bases use TF_Listagem5 for all). Titled `titulo`, previewed and freed.
// With none of the three set nothing happens.
void ImprimeListagem(GeracaoListagem geracao, kv::grid::GridView *Grid,
                     kv::grid::GridView *cxGridTV, kv::grid::GridView *cxGridBandTV,
                     const QString &titulo);

// Gives the framework's windows, which sit below the reports, their printing.
void InstalaImpressaoRelatorios();
