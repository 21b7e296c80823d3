#pragma once

#include "framework/reports/U_Relatorio_Default.h"

namespace kv::grid {
class GridView;
}

// The "2" generation's check listing of a data grid.
class TF_Listagem : public TF_Relatorio_Default
{
public:
    TF_Listagem();
    ~TF_Listagem() override;

    kv::report::Band *ColumnHeaderBand1;
    kv::report::Band *DetailBand1;

    // Builds the columns from the grid's visible columns, with the grid's own alignments.
    void CriaRelatorio(kv::grid::GridView &Grid);
};
