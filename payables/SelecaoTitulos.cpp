/*
 * Collects the keys of a title grid's ticked rows, and separately replaces the contents of the
 * default in-clause key list with such keys.
 */
#include "payables/SelecaoTitulos.h"

#include "framework/GridControl.h"
#include "platform/db/DataSet.h"
#include "shell/U_Funcoes_Banco.h"

bool SelecaoTitulos::ListaVazia() const
{
    return !Titulos || !Titulos->Active() || Titulos->IsEmpty();
}

SelecaoTitulos SelecaoDaGrade(GridControl &grade)
{
    SelecaoTitulos s;
    s.Titulos = grade.dataSet();
    s.FocaGrade = [&grade] { grade.setFocus(); };
    // Titulos and FocaGrade are already set here, so an empty list still returns a usable focus
    // action.
    if (s.ListaVazia())
        return s;
    const int atual = grade.focusedRow();
    for (int linha : grade.selectedRows()) {
        const QVariant chave = grade.value(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        // A row without a key is skipped before the current-row test, so it cannot set
        // AtualSelecionado.
        if (chave.isNull())
            continue;
        s.Chaves << chave.toLongLong();
        if (linha == atual)
            s.AtualSelecionado = true;
    }
    return s;
}

void PreencheClausulaIn(const QList<qint64> &chaves)
{
    // Clearing first keeps keys of an earlier selection out; an empty chaves leaves the list
    // empty.
    LimpaClausulaIn(ChaveClausulaInPadrao);
    for (qint64 chave : chaves)
        InsereClausulaIn(ChaveClausulaInPadrao, QVariant(double(chave)));
}
