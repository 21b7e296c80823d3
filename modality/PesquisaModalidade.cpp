/*
 * Runs one search through the shared F_PesquisaGlobal form, replacing the SQL left there before,
 * and returns an invalid QVariant when that form is null.
 */
#include "modality/PesquisaModalidade.h"

#include "framework/C_PesquisaGlobal.h"

QVariant AbrePesquisaModalidade(const QString &sql, int coluna, bool pesquisaPorPalavra)
{
    if (!F_PesquisaGlobal)
        return {};
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    pesquisa.Query.Close();
    pesquisa.Query.SQL().Clear();
    pesquisa.Query.SQL().Add(sql);
    pesquisa.ResultField = coluna;
    pesquisa.WordSearch = pesquisaPorPalavra;
    return pesquisa.Open();
}
