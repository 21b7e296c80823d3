#pragma once

// The SQL texts of the title detail window, in the PostgreSQL forms of the stand-in database.
// Every value travels as a bound parameter, named in the comment of each text.

#include <QString>

namespace SQLTituloDetalhe {

// Read-only histories of :CHAVE.
QString HistoricoCancelamentoPagFor();
QString HistoricoCancelamento();
QString HistoricoAprovacao();
// The largest number of financial approvals of :EMPRESA (every company when null).
QString Parametros();
// PEDIDO_CHEQUE, NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO and SITUACAO_APROVACAO of :CHAVE as
// stored, and the whole days from today to :VENCIMENTO_ORIGINAL.
QString TituloArmazenado();
// The minimum due term of the local company :EMPRESA_LOCAL and the days from :EMISSAO to
// :VENCIMENTO.
QString PrazoMinimo();
// The smallest commitment term of the allocation lines of :CHAVE under the company :EMPRESA.
QString PrazoMinimoEmpenho();
// Rows of the conversions whose destination is :CHAVE.
QString ConversaoDestino();
// ALTERAR_DISTRIBUICAO of :USUARIO.
QString AlterarDistribuicao();
// The collection place of :EMPRESA for :USUARIO with the local company's name.
QString LocalCobranca();
// 1 when :EMPRESA is a permitted company; the name of :EMPRESA.
QString EmpresaPermitida();
QString NomeEmpresa();
// The description of :ESPECIE when it is allowed to :USUARIO.
QString DescricaoEspecie();
// The active supplier :FORNECEDOR with its state and entity.
QString Fornecedor();
// The name of the bank :BANCO; the description of the index :INDICE.
QString NomeBanco();
QString DescricaoIndice();
// The day's quotation text of :INDICE on :HOJE.
QString CotacaoDia();
// KALVO_FIN.VALOR_INDICE of :INDICE on :DATA, when there is a row.
QString ValorIndice();
// The updated value of :CHAVE on :HOJE.
QString ValorAtualizado();
// The payee :FAVORECIDO among the favoured parties of the supplier :FORNECEDOR.
QString Favorecido();
// The document mask of the entity type :TIPO_ENTIDADE.
QString Mascara();
// Unlinks the entry invoices of :SEQUENCIAL_TITULO_PAGAR, and deletes its invoice due dates.
QString DesvinculaNota();
QString ExcluiVencimentosNota();

// Look-ups: the texts the shared look-up dialogs open. The supplier of the payee and contract
// look-ups goes in as a number written by the program (the dialogs bind nothing of ours).
QString PesquisaEmpresas();
// Binds :USUARIO (the dialog's query is ours to fill).
QString PesquisaEspecies();
QString PesquisaFornecedores();
QString PesquisaBancos();
QString PesquisaIndices();
QString PesquisaFavorecidos(qint64 fornecedor);
QString PesquisaContratos(qint64 fornecedor);
QString PesquisaMatriculas(qint64 empresa);

} // namespace SQLTituloDetalhe
