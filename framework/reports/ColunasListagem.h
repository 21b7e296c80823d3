#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <vector>

namespace kv::db {
class DataSet;
}

// One grid column as a listing prints it.
struct ColunaListagem
{
    QString campo;
    QString titulo;
    int larguraPx = 0; // the grid column's width in screen pixels
    Qt::Alignment alinhamentoTitulo;
    Qt::Alignment alinhamentoDado;
};

// Where a listing puts its columns, and the footer items that follow the right edge when the
// page turns to landscape.
struct BandasListagem
{
    kv::report::Band *cabecalho = nullptr;
    kv::report::Band *detalhe = nullptr;
    std::vector<kv::report::Item *> rodapeDireita;
};

// Places the columns left to right, each 10 pixels after the rightmost item of the header
// (the first at 1): a bold caption on the header and the field under it on the detail, as wide
// as the grid column. A column that ends past a portrait page turns the page to landscape and
// moves the right-hand footer items by the width gained (328 pixels); a column that still does
// not fit is left out, so a narrower one after it can still print.
void MontaColunasListagem(kv::report::Report &report, const BandasListagem &bandas,
                          kv::db::DataSet *dataSet, const std::vector<ColunaListagem> &colunas);
