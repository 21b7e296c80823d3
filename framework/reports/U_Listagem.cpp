/*
 * Turns the visible columns of a grid into ColunaListagem entries and leaves positions, page
 * turning and omission to MontaColunasListagem. The constructor adds the two bands that
 * CriaRelatorio fills. Call CriaRelatorio once per object: a second call would place its columns
 * after those already on the header.
 */
#include "framework/reports/U_Listagem.h"

#include "framework/reports/ColunasListagem.h"
#include "platform/grid/GridView.h"

using namespace kv::report;

TF_Listagem::TF_Listagem()
{
    ColumnHeaderBand1 = &addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 6);
    ColumnHeaderBand1->setColor(QColor(0xc0, 0xc0, 0xc0));
    DetailBand1 = &addBand(BandType::Detail, QStringLiteral("DetailBand1"), 4.5);
    DetailBand1->setColor(Qt::white);
    QRShape1->setEnabled(false);
    QRShape2->setEnabled(false);
}

TF_Listagem::~TF_Listagem() = default;

void TF_Listagem::CriaRelatorio(kv::grid::GridView &Grid)
{
    kv::db::DataSet *ds = Grid.dataSet();
    setDataSet(ds);
    // Without a dataset there is nothing to bind, so the bands stay without columns.
    if (!ds)
        return;
    std::vector<ColunaListagem> colunas;
    for (int i = 0; i < Grid.columnCount(); ++i) {
        const kv::grid::GridColumn &c = Grid.column(i);
        if (!c.isVisible())
            continue;
        // Only the horizontal part is kept, since MontaColunasListagem adds the vertical centring
        // itself; a top flag left in would be combined with it.
        colunas.push_back({c.fieldName(), c.caption(), c.width(),
                           c.headerAlignment() & Qt::AlignHorizontal_Mask,
                           c.alignment() & Qt::AlignHorizontal_Mask});
    }
    MontaColunasListagem(*this, {ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}},
                         ds, colunas);
}
