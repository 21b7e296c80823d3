#pragma once

#include "framework/reports/U_Relatorio_Default5.h"

namespace kv::grid {
class GridView;
}

// The "5" generation's check listing of a data grid, a table view or a banded view.
class TF_Listagem5 : public TF_Relatorio_Default5
{
public:
    TF_Listagem5();
    ~TF_Listagem5() override;

    kv::report::Band *ColumnHeaderBand1;
    kv::report::Band *DetailBand1;

    // A data grid or a table view prints every column, hidden ones too; a banded view only
    // the visible ones, band by band. Numbers are right-aligned; from the views also texts and
    // date-times, as the views always printed them.
    void CriaRelatorio(kv::grid::GridView &Grid);
};
