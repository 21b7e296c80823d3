#include "dda/ImportacaoDDA.h"

#include "dda/ArquivoDDA.h"
#include "dda/LeitorCNAB240.h"
#include "dda/SequenciaDDA.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

using kv::ui::Dialogs::confirm;
using kv::ui::Dialogs::error;
using kv::ui::Dialogs::information;
using kv::ui::Dialogs::warning;

namespace {

void setaTexto(kv::db::Query &q, const char *nome, const QString &valor)
{
    q.ParamByName(QLatin1String(nome)).setAsString(valor);
}

void setaNumero(kv::db::Query &q, const char *nome, const std::optional<qint64> &valor)
{
    kv::db::Param &p = q.ParamByName(QLatin1String(nome));
    p.setAsInteger(valor.value_or(0));
    if (!valor)
        p.Clear();
}

void setaValor(kv::db::Query &q, const char *nome, const std::optional<kv::Money> &valor)
{
    kv::db::Param &p = q.ParamByName(QLatin1String(nome));
    p.setAsCurrency(valor.value_or(kv::Money()));
    if (!valor)
        p.Clear();
}

void setaData(kv::db::Query &q, const char *nome, const QDate &valor)
{
    q.ParamByName(QLatin1String(nome)).setAsDate(valor);
}

void chama(const std::function<void()> &gancho)
{
    if (gancho)
        gancho();
}

// One statement per document: the supplier by CNPJ root, the open title it matches and the item.
// The supplier codes restrict the title match inside the statement, as key list 0 does for the
// query it feeds; rewriting that list per document would make every clear walk the rows the
// earlier documents of this transaction deleted.
const QStringList SqlItem = {
    QStringLiteral("WITH FORNECEDORES AS ("),
    QStringLiteral("  SELECT CODIGO_FORNECEDOR, MIN(ORDEM) ORDEM FROM ("),
    QStringLiteral("    SELECT F.CODIGO_FORNECEDOR, 1 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
    QStringLiteral("     WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC),1,8) = CAST(:CGC AS varchar)"),
    QStringLiteral("    UNION ALL"),
    QStringLiteral("    SELECT F.CODIGO_FORNECEDOR, 2 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
    QStringLiteral("     WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC_MATRIZ),1,8) = CAST(:CGC AS varchar)) X"),
    QStringLiteral("  GROUP BY CODIGO_FORNECEDOR),"),
    QStringLiteral("TITULO AS ("),
    QStringLiteral("  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR"),
    QStringLiteral("    FROM KALVO_FIN.TITULO_PAGAR T"),
    QStringLiteral("   WHERE T.CODIGO_FORNECEDOR IN (SELECT CODIGO_FORNECEDOR FROM FORNECEDORES)"),
    QStringLiteral("     AND T.VALOR = CAST(:VALOR_DOC AS numeric)"),
    QStringLiteral("     AND (CAST(:DATA_VENCIMENTO AS date) IS NULL"),
    QStringLiteral("          OR T.DATA_VENCIMENTO_ORIGINAL = CAST(:DATA_VENCIMENTO AS date))"),
    QStringLiteral("     AND (CAST(:CODIGO_EMPRESA_LOCAL AS numeric) = 0"),
    QStringLiteral("          OR T.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric))"),
    QStringLiteral("     AND T.DATA_BAIXA IS NULL"),
    // A title already linked to a DDA document is not linked again.
    QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II"),
    QStringLiteral("                      WHERE II.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
    QStringLiteral("   ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR"),
    QStringLiteral("   LIMIT 1)"),
    QStringLiteral("INSERT INTO KALVO_FIN.IMPORTACAO_DDA_ITEM"),
    QStringLiteral("  (ID_IMPORTACAO_DDA_ITEM, ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR,"),
    QStringLiteral("   TIPO_INSCRICAO_FORNECEDOR, CODIGO_FORNECEDOR, CNPJ_FORNECEDOR, NOME_FORNECEDOR,"),
    QStringLiteral("   CNPJ_FILIAL, CODIGO_BANCO_FORNECEDOR, AGENCIA_FORNECEDOR,"),
    QStringLiteral("   DIGITO_AGENCIA_FORNECEDOR, NUMERO_CONTA_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,"),
    QStringLiteral("   NUMERO_PAGAMENTO, CARTEIRA, NOSSO_NUMERO, SEU_NUMERO, DATA_VENCIMENTO,"),
    QStringLiteral("   DATA_EMISSAO_DOC, VALOR_DOC, VALOR_PAGAMENTO, VALOR_DESCONTO, VALOR_ACRESCIMO,"),
    QStringLiteral("   TIPO_DOCUMENTO, NUMERO_NOTA_FISCAL, SERIE_NOTA_FISCAL, MODALIDADE_PAGAMENTO,"),
    QStringLiteral("   DATA_EFETIVACAO_PAG, MOEDA, SITUACAO_AGENDAMENTO, CODIGO_MOVIMENTO,"),
    QStringLiteral("   TIPO_MOVIMENTO, FINALIDADE_DOC, TIPO_CONTA, RECONHECIMENTO_DIVIDA,"),
    QStringLiteral("   CODIGO_MOTIVO_ALEGACAO, DIGITO_CODIGO_BARRA, CAMPO_LIVRE, CODIGO_BARRA_BOLETO,"),
    QStringLiteral("   ID_TIPO_CODBAR, FATOR_VENCIMENTO)"),
    QStringLiteral("SELECT NEXTVAL('KALVO_FIN.SQ_IMPORTACAO_DDA_ITEM'), :ID_IMPORTACAO_DDA,"),
    QStringLiteral("   (SELECT SEQUENCIAL_TITULO_PAGAR FROM TITULO),"),
    QStringLiteral("   :TIPO_INSCRICAO_FORNECEDOR,"),
    QStringLiteral("   COALESCE((SELECT CODIGO_FORNECEDOR FROM TITULO),"),
    QStringLiteral("            (SELECT CODIGO_FORNECEDOR FROM FORNECEDORES"),
    QStringLiteral("              ORDER BY ORDEM, CODIGO_FORNECEDOR LIMIT 1)),"),
    QStringLiteral("   :CNPJ_FORNECEDOR, :NOME_FORNECEDOR,"),
    QStringLiteral("   :CNPJ_FILIAL, :CODIGO_BANCO_FORNECEDOR, :AGENCIA_FORNECEDOR,"),
    QStringLiteral("   :DIGITO_AGENCIA_FORNECEDOR, :NUMERO_CONTA_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR,"),
    QStringLiteral("   :NUMERO_PAGAMENTO, :CARTEIRA, :NOSSO_NUMERO, :SEU_NUMERO, :DATA_VENCIMENTO,"),
    QStringLiteral("   :DATA_EMISSAO_DOC, :VALOR_DOC, :VALOR_PAGAMENTO, :VALOR_DESCONTO, :VALOR_ACRESCIMO,"),
    QStringLiteral("   :TIPO_DOCUMENTO, :NUMERO_NOTA_FISCAL, :SERIE_NOTA_FISCAL, :MODALIDADE_PAGAMENTO,"),
    QStringLiteral("   :DATA_EFETIVACAO_PAG, :MOEDA, :SITUACAO_AGENDAMENTO, :CODIGO_MOVIMENTO,"),
    QStringLiteral("   :TIPO_MOVIMENTO, :FINALIDADE_DOC, :TIPO_CONTA, :RECONHECIMENTO_DIVIDA,"),
    QStringLiteral("   :CODIGO_MOTIVO_ALEGACAO, :DIGITO_CODIGO_BARRA, :CAMPO_LIVRE, :CODIGO_BARRA_BOLETO,"),
    QStringLiteral("   :ID_TIPO_CODBAR, :FATOR_VENCIMENTO"),
};

void setaItem(kv::db::Query &q, const ItemDDA &d)
{
    setaTexto(q, "CGC", d.raizCnpj);
    setaNumero(q, "TIPO_INSCRICAO_FORNECEDOR", d.tipoInscricaoFornecedor);
    setaTexto(q, "CNPJ_FORNECEDOR", d.cnpjFornecedor);
    setaTexto(q, "NOME_FORNECEDOR", d.nomeFornecedor);
    setaTexto(q, "CNPJ_FILIAL", d.cnpjFilial);
    setaNumero(q, "CODIGO_BANCO_FORNECEDOR", d.codigoBancoFornecedor);
    setaTexto(q, "AGENCIA_FORNECEDOR", d.agenciaFornecedor);
    setaTexto(q, "DIGITO_AGENCIA_FORNECEDOR", d.digitoAgenciaFornecedor);
    setaNumero(q, "NUMERO_CONTA_FORNECEDOR", d.numeroContaFornecedor);
    setaTexto(q, "DIGITO_CONTA_FORNECEDOR", d.digitoContaFornecedor);
    setaTexto(q, "NUMERO_PAGAMENTO", d.numeroPagamento);
    setaTexto(q, "CARTEIRA", d.carteira);
    setaTexto(q, "NOSSO_NUMERO", d.nossoNumero);
    setaTexto(q, "SEU_NUMERO", d.seuNumero);
    setaData(q, "DATA_VENCIMENTO", d.dataVencimento);
    setaData(q, "DATA_EMISSAO_DOC", d.dataEmissaoDoc);
    setaValor(q, "VALOR_DOC", d.valorDoc);
    setaValor(q, "VALOR_PAGAMENTO", d.valorPagamento);
    setaValor(q, "VALOR_DESCONTO", d.valorDesconto);
    setaValor(q, "VALOR_ACRESCIMO", d.valorAcrescimo);
    setaTexto(q, "TIPO_DOCUMENTO", d.tipoDocumento);
    setaNumero(q, "NUMERO_NOTA_FISCAL", d.numeroNotaFiscal);
    setaTexto(q, "SERIE_NOTA_FISCAL", d.serieNotaFiscal);
    setaTexto(q, "MODALIDADE_PAGAMENTO", d.modalidadePagamento);
    setaData(q, "DATA_EFETIVACAO_PAG", d.dataEfetivacaoPag);
    setaTexto(q, "MOEDA", d.moeda);
    setaTexto(q, "SITUACAO_AGENDAMENTO", d.situacaoAgendamento);
    setaTexto(q, "CODIGO_MOVIMENTO", d.codigoMovimento);
    setaNumero(q, "TIPO_MOVIMENTO", d.tipoMovimento);
    setaNumero(q, "FINALIDADE_DOC", d.finalidadeDoc);
    setaNumero(q, "TIPO_CONTA", d.tipoConta);
    setaNumero(q, "RECONHECIMENTO_DIVIDA", d.reconhecimentoDivida);
    setaNumero(q, "CODIGO_MOTIVO_ALEGACAO", d.codigoMotivoAlegacao);
    setaNumero(q, "DIGITO_CODIGO_BARRA", d.digitoCodigoBarra);
    setaTexto(q, "CAMPO_LIVRE", d.campoLivre);
    setaTexto(q, "CODIGO_BARRA_BOLETO", d.codigoBarraBoleto);
    setaNumero(q, "ID_TIPO_CODBAR", d.idTipoCodbar);
    setaTexto(q, "FATOR_VENCIMENTO", d.fatorVencimento);
}

} // namespace

ImportadorDDA::ImportadorDDA(JanelaImportacaoDDA &janela, const ArquivoDDA &arquivo,
                             LeitorDDA &leitor, Reimportacao reimportacao)
    : m_janela(janela)
    , m_arquivo(arquivo)
    , m_leitor(leitor)
    , m_reimportacao(reimportacao)
{
}

void ImportadorDDA::executa()
{
    if (!m_leitor.estruturaValida()) {
        error(QStringLiteral("Estrutura do arquivo inválida!"));
        kv::Abort();
    }
    chama(m_janela.repinta);
    const CabecalhoDDA cabecalho = m_leitor.cabecalho();

    if (cabecalho.remessa) {
        warning(QStringLiteral("Atenção! Arquivo não pode ser importado porque não é um arquivo "
                               "de Retorno! Por favor, verifique! "));
        kv::Abort();
    }

    const std::optional<qint64> anterior = importacaoAnterior(cabecalho);
    if (anterior
        && !confirm(QStringLiteral("Atenção! Este Arquivo já foi importado anteriormente! "
                                   "Deseja sobrepor as informações? ")))
        kv::Abort();

    const qint64 empresa = empresaDoArquivo(cabecalho);
    grava(cabecalho, empresa, anterior);
    information(QStringLiteral("Importação do Arquivo Concluída."));
}

std::optional<qint64> ImportadorDDA::importacaoAnterior(const CabecalhoDDA &cabecalho)
{
    kv::db::Query q(m_janela.database);
    q.SQL().Add(QStringLiteral(" SELECT ID_IMPORTACAO_DDA FROM KALVO_FIN.IMPORTACAO_DDA "));
    q.SQL().Add(QStringLiteral("  WHERE CODIGO_BANCO = :CODIGO_BANCO "));
    if (m_reimportacao == Reimportacao::Comunicacao) {
        q.SQL().Add(QStringLiteral("    AND CODIGO_COMUNICACAO = :CODIGO_COMUNICACAO "));
        setaTexto(q, "CODIGO_COMUNICACAO", cabecalho.codigoComunicacao);
    } else {
        // Trimmed on both sides: the header row stores the code trimmed.
        q.SQL().Add(QStringLiteral("    AND COALESCE(BTRIM(CODIGO_CONVENIO_BANCO), '') = "
                                   "COALESCE(BTRIM(CAST(:CODIGO_CONVENIO_BANCO AS varchar)), '') "));
        setaTexto(q, "CODIGO_CONVENIO_BANCO", cabecalho.codigoConvenioBanco);
    }
    q.SQL().Add(QStringLiteral("    AND NUMERO_RETORNO_BANCO = :NUMERO_RETORNO_BANCO "));
    q.SQL().Add(QStringLiteral("    AND DATA_ARQUIVO = :DATA_ARQUIVO "));
    q.SQL().Add(QStringLiteral("  ORDER BY ID_IMPORTACAO_DDA "));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(cabecalho.codigoBanco);
    q.ParamByName(QStringLiteral("NUMERO_RETORNO_BANCO")).setAsInteger(cabecalho.numeroRetornoBanco);
    setaData(q, "DATA_ARQUIVO", cabecalho.dataArquivo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA")).AsInteger();
}

qint64 ImportadorDDA::empresaDoArquivo(const CabecalhoDDA &cabecalho)
{
    kv::db::Query q(m_janela.database);
    q.SQL().Add(QStringLiteral(" select codigo_empresa, kalvo.formata_cnpj(cgc) cgc from kalvo_fis.empresa "));
    q.SQL().Add(QStringLiteral(" where TO_CHAR(CAST(kalvo.so_numero(cgc) AS numeric),'FM000000000000000') = "
                               "TO_CHAR(CAST(kalvo.so_numero(CAST(:cgc AS varchar)) AS numeric),'FM000000000000000') "));
    q.SQL().Add(QStringLiteral(" order by codigo_empresa "));
    setaTexto(q, "cgc", cabecalho.cnpjEmpresa);
    q.Open();
    if (q.IsEmpty()) {
        warning(QStringLiteral("O CNPJ da empresa do arquivo selecionado não pertence a nenhuma "
                               "empresa cadastrada no Sistema! Por favor, verifique! "));
        kv::Abort();
    }
    const qint64 empresa = q.FieldByName(QStringLiteral("codigo_empresa")).AsInteger();
    if (m_janela.empresaFiltro != 0 && m_janela.empresaFiltro != empresa) {
        warning(QStringLiteral("A empresa do arquivo selecionado não é a mesma selecionada na tela! "
                               "Por favor, verifique! "));
        kv::Abort();
    }
    return empresa;
}

void ImportadorDDA::grava(const CabecalhoDDA &cabecalho, qint64 empresa,
                          std::optional<qint64> importacaoDesfeita)
{
    kv::db::Database &db = m_janela.database;
    if (!db.InTransaction())
        db.StartTransaction();
    try {
        // The earlier import goes inside this transaction: a failure below keeps it.
        if (importacaoDesfeita) {
            kv::db::Query desfaz(db);
            desfaz.SQL().Add(QStringLiteral(
                "CALL PKG_IMPORTACAO_DDA_ITEM.DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA)"));
            desfaz.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(*importacaoDesfeita);
            desfaz.ExecSQL();
        }

        const qint64 id = ProximoValorSequenciaDDA(db, QStringLiteral("KALVO_FIN.SQ_IMPORTACAO_DDA"));
        kv::db::Query cab(db);
        cab.SQL().Add(QStringLiteral("INSERT INTO KALVO_FIN.IMPORTACAO_DDA"));
        cab.SQL().Add(QStringLiteral("  (ID_IMPORTACAO_DDA, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_COMUNICACAO,"));
        cab.SQL().Add(QStringLiteral("   NUMERO_RETORNO_BANCO, DATA_IMPORTACAO, DATA_ARQUIVO, CODIGO_CONVENIO_BANCO)"));
        cab.SQL().Add(QStringLiteral("VALUES (:ID_IMPORTACAO_DDA, :CODIGO_EMPRESA, :CODIGO_BANCO, :CODIGO_COMUNICACAO,"));
        cab.SQL().Add(QStringLiteral("   :NUMERO_RETORNO_BANCO, ORACLE.SYSDATE(), :DATA_ARQUIVO, :CODIGO_CONVENIO_BANCO)"));
        cab.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
        cab.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
        cab.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(cabecalho.codigoBanco);
        setaTexto(cab, "CODIGO_COMUNICACAO", cabecalho.codigoComunicacao);
        cab.ParamByName(QStringLiteral("NUMERO_RETORNO_BANCO")).setAsInteger(cabecalho.numeroRetornoBanco);
        setaData(cab, "DATA_ARQUIVO", cabecalho.dataArquivo);
        setaTexto(cab, "CODIGO_CONVENIO_BANCO", cabecalho.codigoConvenioBanco);
        cab.ExecSQL();

        // One plan for the whole file: the per-document statement is the same every time, and
        // planning it again per document would cost more than running it.
        db.Execute(QStringLiteral("SET LOCAL plan_cache_mode = force_generic_plan"));
        kv::db::Query item(db);
        item.SQL().Assign(SqlItem);
        item.setPrepared(true);
        item.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
        item.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsInteger(m_janela.empresaFiltro);
        ItemDDA documento;
        while (m_leitor.proximoDocumento(documento)) {
            setaItem(item, documento);
            item.ExecSQL();
        }

        kv::db::Query arquivo(db);
        arquivo.SQL().Add(QStringLiteral(" UPDATE KALVO_FIN.IMPORTACAO_DDA "));
        arquivo.SQL().Add(QStringLiteral("    SET ARQUIVO = :ARQUIVO "));
        arquivo.SQL().Add(QStringLiteral("  WHERE ID_IMPORTACAO_DDA = :ID_IMPORTACAO_DDA "));
        arquivo.ParamByName(QStringLiteral("ARQUIVO")).setAsString(m_arquivo.texto());
        arquivo.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(id);
        arquivo.ExecSQL();

        chama(m_janela.aplicaAtualizacoes);
        db.Commit();
    } catch (...) {
        if (db.InTransaction())
            db.Rollback();
        try {
            chama(m_janela.editaLinhaAtual);
        } catch (...) {
            // The import's own failure is what the user must see.
        }
        throw;
    }
}
