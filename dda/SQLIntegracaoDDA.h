#pragma once

// The SQL texts of the DDA window and of its title picker, in the PostgreSQL forms of the
// stand-in database. Every value travels as a bound parameter.

#include <QStringList>

namespace SQLIntegracaoDDA {

// Q_Empresa: the permitted companies labelled "( 01) NAME", plus "( 00) TODAS".
QStringList Empresas();
// Q_ParametrosDDA: the installation's DDA parameters and the user's similar-value permission.
QStringList ParametrosDDA();
// Q_IntegracaoDDA: the documents of a bank's imported files in a company and period, with the
// linked title, its entry invoice and its electronic payment. Binds :CODIGO_EMPRESA (0 = all),
// :DATA_INICIAL, :DATA_FINAL, :CODIGO_BANCO and :layout. Its rows come in no order: the
// listing's dataset puts them in OrdemListagem's.
QStringList Listagem();
// The listing's row order: files and their documents as imported, then each document's title's
// modality lines and their payment items. The last two are columns of the listing for this only.
QStringList OrdemListagem();
// The columns of the listing that only carry its order (no grid or export shows them).
QStringList ColunasSoDeOrdem();
// Upd_IntegracaoDDA's modify statement.
QStringList AtualizaItem();
// Key list 10: the supplier :CODIGO (when not 0) and every supplier of the CNPJ root :CNPJ.
QStringList InsereFornecedoresCNPJ();
// Q_TituloPagar: the title :sequencial_titulo_pagar when it may be linked to a document worth
// :valor (open value at least :valor, or within :perc percent when :similar is 1).
QStringList TituloPagar();
// The open value of the title :sequencial_titulo_pagar ("Valor"; no row when there is no title).
QStringList ValorAberto();
// The automatic link's candidates for a document: open titles of key list 10 worth :VALOR
// (first due :DATA_VENCIMENTO when the text includes that line) in :CODIGO_EMPRESA_LOCAL.
QStringList TitulosParaVincular(bool comVencimento);
// The picker's selection "tmp" of the linkable titles of key list 10 in :CODIGO_EMPRESA (0 =
// all), with its condition line still to come: each caller adds one starting with "WHERE".
QStringList SelecaoTitulos();
// The occurrence the window records for a value difference, and its removal.
QStringList InsereOcorrencia();
QStringList ExcluiOcorrencia();
// The package calls (procedures: the module commits after each).
QStringList AtualizaTituloDDA();
QStringList DesfazerTituloDDA();

} // namespace SQLIntegracaoDDA
