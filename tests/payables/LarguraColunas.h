#pragma once

// Grid columns too narrow for what they show: the caption, with room for the sort mark, or the
// value of any listed row in the font it is drawn with.

#include "framework/GridControl.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

inline QStringList colunasEstreitas(const GridControl &grade)
{
    QStringList estreitas;
    QTableView *tabela = grade.tableView();
    const QFontMetrics cabecalho(tabela->horizontalHeader()->font());
    for (kv::grid::GridColumn *coluna : grade.visibleColumns()) {
        const int largura = tabela->columnWidth(grade.modelColumn(coluna));
        bool cabe = largura >= cabecalho.horizontalAdvance(coluna->caption()) + 16;
        // Each value in the font its row is drawn with (a row may be drawn in bold).
        for (int r = 0; cabe && r < grade.rowCount(); ++r)
            cabe = largura >= QFontMetrics(grade.cellStyle(r, *coluna, false, tabela->font()).font)
                                      .horizontalAdvance(grade.displayText(r, *coluna)) + 8;
        if (!cabe)
            estreitas << grade.objectName() + QLatin1Char('.') + coluna->caption();
    }
    return estreitas;
}
