#pragma once

#include <QString>
#include <QVariant>

namespace kv::db {
class Query;
}

// The row sets behind the allocation line window's look-ups, its exit checks and the checks
// before a line is posted. Values (the line's commitment and cost object, the title's company,
// the ledger account, the user) are binds: :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,
// :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL, :USUARIO. The optional clauses are program text.
namespace sql_linha_custo {

// Commitments a line may take. `soEste` restricts to :CODIGO_EMPENHO (the exit check).
QString Empenhos(bool unificado, bool soEste);
// Cost objects a line may take with its commitment. `soDaConta` (unified chart, account with
// more than one linked cost object) keeps those linked to :CODIGO_CONTA_CONTABIL; `soEste`
// restricts to :CODIGO_OBJETO_CUSTO.
QString ObjetosCusto(bool unificado, bool soDaConta, bool soEste);
// Q_ContaContabil: the ledger account whose CONTA is :CODIGO_EMPENHO in :CODIGO_EMPRESA or a
// company of which it is a branch.
QString ContaContabil();
QString Historicos();

// Counts of the checks before posting (one row, column QTDE).
QString ContaPermissaoEmpenho(bool unificado);
QString ContaObjetoUsuario(bool unificado);
QString ContaEmpenhoObjeto(bool unificado);
QString ContaGrupoEmpenho();
QString ContaObjetoDaConta();

// The account text of a line: CONTA - DESCRICAO of the account found through the database
// function (:CODIGO_EMPENHO, :CODIGO_EMPRESA, :CODIGO_OBJETO_CUSTO) or through Empenho_Conta.
QString ContaPorFuncao();
QString ContaPorEmpenhoConta();

// The values the row sets take; each query binds those its text names.
struct Valores
{
    QVariant empenho;
    QVariant objetoCusto;
    QVariant empresa;
    QVariant contaContabil;
    QString usuario;
};
void Liga(kv::db::Query &q, const Valores &v);
// Runs a count of the list above and returns QTDE.
int Conta(const QString &sql, const Valores &v);
// The shared look-up TF_PesquisaGlobal2 in word-search style on `sql`, with its binds set.
QVariant Pesquisa(const QString &sql, int resultado, int coluna, int operador, const Valores &v);
// The first row's first column, null when there is none.
QVariant Primeiro(const QString &sql, const Valores &v);

} // namespace sql_linha_custo
