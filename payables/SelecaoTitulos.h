#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

class GridControl;

namespace kv::db {
class DataSet;
}

// What the receipt and cheque-request actions take from the title list: its query (whose
// current row is the current title), the keys of the rows ticked in its grid and whether the
// current row is one of them.
struct SelecaoTitulos
{
    kv::db::DataSet *Titulos = nullptr;
    QList<qint64> Chaves;
    bool AtualSelecionado = false;
    // Gives the list's grid the focus (nothing when empty).
    std::function<void()> FocaGrade;

    bool ListaVazia() const;
};

// The selection of a multi-select grid over the title list (key column
// SEQUENCIAL_TITULO_PAGAR).
SelecaoTitulos SelecaoDaGrade(GridControl &grade);

// Key list 0 of kalvo.clausula_in cleared and filled with the keys.
void PreencheClausulaIn(const QList<qint64> &chaves);
