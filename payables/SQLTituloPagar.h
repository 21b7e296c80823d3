#pragma once

// The SQL texts of the payable-title record and its list window, in the PostgreSQL forms of the
// stand-in database. Every value travels as a bound parameter; the optional conditions are
// named blocks (CRITERIO-...) that the list switches before each opening.

#include <QString>
#include <QStringList>

namespace SQLTituloPagar {

// Q_TituloPagar as designed: every block active. Binds :HOJE, :ABERTO, :LIQUIDADO, :VENCIDO,
// :CHAVE, :USUARIO, :EMPRESA, :RETORNO_PAGFOR and one value per search field.
QStringList Titulos();
// The statements of UpdateSQL1.
QStringList Modifica();
QStringList Insere();
QStringList Exclui();

// Q_Empresa: "<Todas>" (0) and the companies the user is permitted, as "( 01) NAME".
QStringList Empresas();
// Q_BloqueiaAlteracaoTitulo: ALTERA_TITULO_PAGAR of :CODIGO_EMPRESA.
QStringList BloqueiaAlteracaoTitulo();

// Single questions of the record events; each names its binds.
// :USUARIO's VISUALIZAR_TITULO_PAGAR (no row when the user has none).
QStringList VisualizaTitulos();
// The collecting company of :EMPRESA's parameters (no row or null when none).
QStringList EmpresaLocal();
// The species allowed to :USUARIO, "DUP" first, then "TIT", then the others in key order.
QStringList EspeciePadrao();
// The currency of the company :EMPRESA with its description.
QStringList IndiceEmpresa();
// The stored approval state, its decoded text and the due date of :CHAVE.
QStringList SituacaoArmazenada();
// The key of the species :CODIGO_ESPECIE.
QStringList EspeciePorCodigo();
// The first 40 characters of the title description of :CHAVE.
QStringList DescricaoTitulo();
// The enrolment :MATRICULA in a course of the company :EMPRESA.
QStringList MatriculaDaEmpresa();
// DIAS_VENCIMENTO_FUTURO_PAGAR of :EMPRESA.
QStringList DiasVencimentoFuturo();
// The supplier :FORNECEDOR's state and entity.
QStringList SituacaoFornecedor();
// The contract :CONTRATO of a title of supplier :FORNECEDOR, when its type and supplier fit.
QStringList ContratoDoFornecedor();
QStringList ContratoExiste();
// The sum of the abatement occurrences of :CHAVE.
QStringList SomaAbatimentos();
// 1 when :EMPRESA is among the user's permitted companies.
QStringList EmpresaPermitida();
// 1 when the species :ESPECIE is allowed to :USUARIO.
QStringList EspeciePermitida();
// The named number of the accounting parameters (:NOME).
QStringList ParametroContabil();
// The first payee account, in key order, of the supplier :FORNECEDOR for the payee :FAVORECIDO.
QStringList ContaFavorecido();
// The stored payee and approval state of :CHAVE.
QStringList FavorecidoArmazenado();
// The approval rows of :CHAVE counted by type.
QStringList AprovacoesPorTipo();

} // namespace SQLTituloPagar
