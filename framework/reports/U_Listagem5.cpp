/*
 * Builds a listing from any of the three grid kinds in two passes: first it chooses the columns,
 * then it describes each one for MontaColunasListagem. The grid's kind decides both which columns
 * are taken and which field types go to the right. The grid's own alignments are not consulted. As
 * the layout continues after existing header items, CriaRelatorio is meant to run once per object.
 */
#include "framework/reports/U_Listagem5.h"

#include "framework/reports/ColunasListagem.h"
#include "platform/db/Field.h"
#include "platform/grid/GridView.h"

#include <algorithm>
#include <array>

using namespace kv::report;
using kv::db::FieldType;

namespace {

// The field types printed to the right.
constexpr std::array kDireitaGrade{FieldType::SmallInt, FieldType::Integer, FieldType::LargeInt,
                                   FieldType::Float, FieldType::Currency};
// The wider set used for table and banded views: the data grid's numeric types plus String, Memo
// and DateTime.
constexpr std::array kDireitaVisao{FieldType::String,   FieldType::Memo,  FieldType::SmallInt,
                                   FieldType::Integer,  FieldType::LargeInt, FieldType::Float,
                                   FieldType::Currency, FieldType::DateTime};

// N lets one function take both lists, which differ in length. A column without a field, or with a
// type not in the list, goes to the left.
template <size_t N>
Qt::Alignment alinhamento(const kv::grid::GridColumn &c, const std::array<FieldType, N> &direita)
{
    const kv::db::Field *f = c.field();
    if (f && std::find(direita.begin(), direita.end(), f->DataType()) != direita.end())
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    ColumnHeaderBand1 = &addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 6);
    ColumnHeaderBand1->setColor(QColor(0xc0, 0xc0, 0xc0));
    DetailBand1 = &addBand(BandType::Detail, QStringLiteral("DetailBand1"), 4.5);
    DetailBand1->setColor(Qt::white);
    QRShape2->setEnabled(false);
    ShapeRodape->setEnabled(false);
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(kv::grid::GridView &Grid)
{
    kv::db::DataSet *ds = Grid.dataSet();
    setDataSet(ds);
    if (!ds)
        return;
    // These pointers refer to columns owned by the grid and are used only within this call.
    std::vector<const kv::grid::GridColumn *> escolhidas;
    // visibleColumns decides the printing order here; the other kinds go by column index.
    if (Grid.kind() == kv::grid::GridView::Kind::Banded) {
        for (const kv::grid::GridColumn *c : Grid.visibleColumns())
            escolhidas.push_back(c);
    } else {
        for (int i = 0; i < Grid.columnCount(); ++i)
            escolhidas.push_back(&Grid.column(i));
    }
    const bool grade = Grid.kind() == kv::grid::GridView::Kind::DataGrid;
    std::vector<ColunaListagem> colunas;
    for (const kv::grid::GridColumn *c : escolhidas) {
        // The same alignment serves caption and data. A String column, for example, is
        // left-aligned from a data grid and right-aligned from a table view, while an Integer
        // column goes right from both.
        const Qt::Alignment a = grade ? alinhamento(*c, kDireitaGrade) : alinhamento(*c, kDireitaVisao);
        colunas.push_back({c->fieldName(), c->caption(), c->width(), a, a});
    }
    MontaColunasListagem(*this, {ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}},
                         ds, colunas);
}
