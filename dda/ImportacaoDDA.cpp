#include "dda/ImportacaoDDA.h"

#include "dda/ArquivoDDA.h"
#include "dda/LeitorCNAB240.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <array>
#include <memory>
#include <vector>

using kv::ui::Dialogs::confirm;
using kv::ui::Dialogs::error;
using kv::ui::Dialogs::information;
using kv::ui::Dialogs::warning;

namespace {

void setaTexto(kv::db::Query &q, const char *nome, const QString &valor)
{
    q.ParamByName(QLatin1String(nome)).setAsString(valor);
}

void setaTexto(kv::db::Param &p, const QString &valor)
{
    p.setAsString(valor);
}

void setaNumero(kv::db::Param &p, const std::optional<qint64> &valor)
{
    p.setAsInteger(valor.value_or(0));
    if (!valor)
        p.Clear();
}

void setaValor(kv::db::Param &p, const std::optional<kv::Money> &valor)
{
    p.setAsCurrency(valor.value_or(kv::Money()));
    if (!valor)
        p.Clear();
}

void setaData(kv::db::Param &p, const QDate &valor)
{
    p.setAsDate(valor);
}

void setaData(kv::db::Query &q, const char *nome, const QDate &valor)
{
    setaData(q.ParamByName(QLatin1String(nome)), valor);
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

// The document's binds, in a fixed order so that each document finds them by position instead
// of by name.
enum CampoItem {
    C_CGC, C_TIPO_INSCRICAO_FORNECEDOR, C_CNPJ_FORNECEDOR, C_NOME_FORNECEDOR, C_CNPJ_FILIAL,
    C_CODIGO_BANCO_FORNECEDOR, C_AGENCIA_FORNECEDOR, C_DIGITO_AGENCIA_FORNECEDOR,
    C_NUMERO_CONTA_FORNECEDOR, C_DIGITO_CONTA_FORNECEDOR, C_NUMERO_PAGAMENTO, C_CARTEIRA,
    C_NOSSO_NUMERO, C_SEU_NUMERO, C_DATA_VENCIMENTO, C_DATA_EMISSAO_DOC, C_VALOR_DOC,
    C_VALOR_PAGAMENTO, C_VALOR_DESCONTO, C_VALOR_ACRESCIMO, C_TIPO_DOCUMENTO,
    C_NUMERO_NOTA_FISCAL, C_SERIE_NOTA_FISCAL, C_MODALIDADE_PAGAMENTO, C_DATA_EFETIVACAO_PAG,
    C_MOEDA, C_SITUACAO_AGENDAMENTO, C_CODIGO_MOVIMENTO, C_TIPO_MOVIMENTO, C_FINALIDADE_DOC,
    C_TIPO_CONTA, C_RECONHECIMENTO_DIVIDA, C_CODIGO_MOTIVO_ALEGACAO, C_DIGITO_CODIGO_BARRA,
    C_CAMPO_LIVRE, C_CODIGO_BARRA_BOLETO, C_ID_TIPO_CODBAR, C_FATOR_VENCIMENTO,
    C_ID_IMPORTACAO_DDA, C_CODIGO_EMPRESA_LOCAL, C_QUANTIDADE
};

constexpr std::array<const char *, C_QUANTIDADE> NomesCampoItem = {
    "CGC", "TIPO_INSCRICAO_FORNECEDOR", "CNPJ_FORNECEDOR", "NOME_FORNECEDOR", "CNPJ_FILIAL",
    "CODIGO_BANCO_FORNECEDOR", "AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "NUMERO_CONTA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "NUMERO_PAGAMENTO", "CARTEIRA",
    "NOSSO_NUMERO", "SEU_NUMERO", "DATA_VENCIMENTO", "DATA_EMISSAO_DOC", "VALOR_DOC",
    "VALOR_PAGAMENTO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "TIPO_DOCUMENTO",
    "NUMERO_NOTA_FISCAL", "SERIE_NOTA_FISCAL", "MODALIDADE_PAGAMENTO", "DATA_EFETIVACAO_PAG",
    "MOEDA", "SITUACAO_AGENDAMENTO", "CODIGO_MOVIMENTO", "TIPO_MOVIMENTO", "FINALIDADE_DOC",
    "TIPO_CONTA", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO", "DIGITO_CODIGO_BARRA",
    "CAMPO_LIVRE", "CODIGO_BARRA_BOLETO", "ID_TIPO_CODBAR", "FATOR_VENCIMENTO",
    "ID_IMPORTACAO_DDA", "CODIGO_EMPRESA_LOCAL"};

// The per-document statement, sent to the server in pipelined batches: one round trip for many
// documents instead of one each. The server runs them one after the other in file order, so
// each still sees the items the earlier ones wrote.
class LoteItensDDA
{
public:
    LoteItensDDA(kv::db::Database &db, qint64 importacao, qint64 empresaFiltro)
        : m_db(db)
        , m_texto(SqlItem.join(QLatin1Char('\n')))
        , m_sql(kv::db::SqlText::parse(m_texto))
        , m_importacao(importacao)
        , m_empresaFiltro(empresaFiltro)
    {
        kv::db::Params nomes;
        nomes.rebuild(m_sql.names);
        for (std::size_t c = 0; c < NomesCampoItem.size(); ++c) {
            m_posicao[c] = nomes.IndexOf(QLatin1String(NomesCampoItem[c]));
            Q_ASSERT(m_posicao[c] >= 0);
        }
    }

    void adiciona(const ItemDDA &d)
    {
        if (m_usados == m_binds.size()) {
            auto binds = std::make_unique<kv::db::Params>();
            binds->rebuild(m_sql.names);
            campo(*binds, C_ID_IMPORTACAO_DDA).setAsInteger(m_importacao);
            campo(*binds, C_CODIGO_EMPRESA_LOCAL).setAsInteger(m_empresaFiltro);
            m_binds.push_back(std::move(binds));
        }
        seta(*m_binds[m_usados++], d);
        if (m_usados == Tamanho)
            envia();
    }

    // Sends what is waiting; throws the server's error for the first document that failed.
    void envia()
    {
        if (m_usados == 0)
            return;
        std::vector<kv::db::Database::BatchItem> itens(m_usados);
        for (std::size_t i = 0; i < m_usados; ++i) {
            itens[i].sql = m_sql.wire;
            itens[i].logSql = m_texto;
            const kv::db::Params &binds = *m_binds[i];
            itens[i].values.reserve(std::size_t(binds.Count()));
            for (int k = 0; k < binds.Count(); ++k)
                itens[i].values.push_back(&binds[k]);
        }
        m_usados = 0;
        int falhou = -1;
        m_db.runBatch(itens, falhou);
    }

private:
    static constexpr std::size_t Tamanho = 500;

    kv::db::Param &campo(kv::db::Params &binds, CampoItem c) const
    {
        return binds[m_posicao[std::size_t(c)]];
    }

    void seta(kv::db::Params &b, const ItemDDA &d) const
    {
        setaTexto(campo(b, C_CGC), d.raizCnpj);
        setaNumero(campo(b, C_TIPO_INSCRICAO_FORNECEDOR), d.tipoInscricaoFornecedor);
        setaTexto(campo(b, C_CNPJ_FORNECEDOR), d.cnpjFornecedor);
        setaTexto(campo(b, C_NOME_FORNECEDOR), d.nomeFornecedor);
        setaTexto(campo(b, C_CNPJ_FILIAL), d.cnpjFilial);
        setaNumero(campo(b, C_CODIGO_BANCO_FORNECEDOR), d.codigoBancoFornecedor);
        setaTexto(campo(b, C_AGENCIA_FORNECEDOR), d.agenciaFornecedor);
        setaTexto(campo(b, C_DIGITO_AGENCIA_FORNECEDOR), d.digitoAgenciaFornecedor);
        setaNumero(campo(b, C_NUMERO_CONTA_FORNECEDOR), d.numeroContaFornecedor);
        setaTexto(campo(b, C_DIGITO_CONTA_FORNECEDOR), d.digitoContaFornecedor);
        setaTexto(campo(b, C_NUMERO_PAGAMENTO), d.numeroPagamento);
        setaTexto(campo(b, C_CARTEIRA), d.carteira);
        setaTexto(campo(b, C_NOSSO_NUMERO), d.nossoNumero);
        setaTexto(campo(b, C_SEU_NUMERO), d.seuNumero);
        setaData(campo(b, C_DATA_VENCIMENTO), d.dataVencimento);
        setaData(campo(b, C_DATA_EMISSAO_DOC), d.dataEmissaoDoc);
        setaValor(campo(b, C_VALOR_DOC), d.valorDoc);
        setaValor(campo(b, C_VALOR_PAGAMENTO), d.valorPagamento);
        setaValor(campo(b, C_VALOR_DESCONTO), d.valorDesconto);
        setaValor(campo(b, C_VALOR_ACRESCIMO), d.valorAcrescimo);
        setaTexto(campo(b, C_TIPO_DOCUMENTO), d.tipoDocumento);
        setaNumero(campo(b, C_NUMERO_NOTA_FISCAL), d.numeroNotaFiscal);
        setaTexto(campo(b, C_SERIE_NOTA_FISCAL), d.serieNotaFiscal);
        setaTexto(campo(b, C_MODALIDADE_PAGAMENTO), d.modalidadePagamento);
        setaData(campo(b, C_DATA_EFETIVACAO_PAG), d.dataEfetivacaoPag);
        setaTexto(campo(b, C_MOEDA), d.moeda);
        setaTexto(campo(b, C_SITUACAO_AGENDAMENTO), d.situacaoAgendamento);
        setaTexto(campo(b, C_CODIGO_MOVIMENTO), d.codigoMovimento);
        setaNumero(campo(b, C_TIPO_MOVIMENTO), d.tipoMovimento);
        setaNumero(campo(b, C_FINALIDADE_DOC), d.finalidadeDoc);
        setaNumero(campo(b, C_TIPO_CONTA), d.tipoConta);
        setaNumero(campo(b, C_RECONHECIMENTO_DIVIDA), d.reconhecimentoDivida);
        setaNumero(campo(b, C_CODIGO_MOTIVO_ALEGACAO), d.codigoMotivoAlegacao);
        setaNumero(campo(b, C_DIGITO_CODIGO_BARRA), d.digitoCodigoBarra);
        setaTexto(campo(b, C_CAMPO_LIVRE), d.campoLivre);
        setaTexto(campo(b, C_CODIGO_BARRA_BOLETO), d.codigoBarraBoleto);
        setaNumero(campo(b, C_ID_TIPO_CODBAR), d.idTipoCodbar);
        setaTexto(campo(b, C_FATOR_VENCIMENTO), d.fatorVencimento);
    }

    kv::db::Database &m_db;
    QString m_texto;
    kv::db::SqlText m_sql;
    qint64 m_importacao;
    qint64 m_empresaFiltro;
    std::array<int, C_QUANTIDADE> m_posicao{};
    std::vector<std::unique_ptr<kv::db::Params>> m_binds;
    std::size_t m_usados = 0;
};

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
                                   "Deseja sobrepor as informações? "),
                    kv::ui::ModalResult::No))
        kv::Abort();

    const qint64 empresa = empresaDoArquivo(cabecalho);
    grava(cabecalho, empresa, anterior);
    information(QStringLiteral("Importação do Arquivo Concluída."));
}

void ImportadorDDA::gravaArquivo(kv::db::Database &db, qint64 importacao)
{
    // The text goes to the server in pieces through a large object and is written into the row
    // from there: the import never holds the whole text beside the file it read.
    kv::db::Query cria(db);
    cria.SQL().Add(QStringLiteral("SELECT CAST(LO_CREATE(0) AS bigint) OID_TEXTO"));
    cria.OpenSingleRow();
    const qint64 oid = cria.FieldByName(QStringLiteral("OID_TEXTO")).AsInteger();
    cria.Close();

    kv::db::Query parte(db);
    parte.SQL().Add(QStringLiteral("SELECT LO_PUT(CAST(:OID AS oid), :POSICAO, :PARTE)"));
    parte.setPrepared(true);
    parte.ParamByName(QStringLiteral("OID")).setAsInteger(oid);
    qint64 posicao = 0;
    m_arquivo.textoUtf8EmPartes(ParteArquivo, [&](const QByteArray &bytes) {
        parte.ParamByName(QStringLiteral("POSICAO")).setAsInteger(posicao);
        parte.ParamByName(QStringLiteral("PARTE")).setAsBlob(bytes);
        parte.ExecSQL();
        posicao += bytes.size();
    });

    kv::db::Query arquivo(db);
    arquivo.SQL().Add(QStringLiteral(" UPDATE KALVO_FIN.IMPORTACAO_DDA "));
    arquivo.SQL().Add(QStringLiteral("    SET ARQUIVO = CONVERT_FROM(LO_GET(CAST(:OID AS oid)), 'UTF8') "));
    arquivo.SQL().Add(QStringLiteral("  WHERE ID_IMPORTACAO_DDA = :ID_IMPORTACAO_DDA "));
    arquivo.ParamByName(QStringLiteral("OID")).setAsInteger(oid);
    arquivo.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(importacao);
    arquivo.ExecSQL();

    kv::db::Query remove(db);
    remove.SQL().Add(QStringLiteral("SELECT LO_UNLINK(CAST(:OID AS oid))"));
    remove.ParamByName(QStringLiteral("OID")).setAsInteger(oid);
    remove.ExecSQL();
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
    // Any failure below rolls the whole import back, so a savepoint per statement buys nothing.
    const kv::db::NoStatementSavepoints semSavepoints(db);
    try {
        // The earlier import goes inside this transaction: a failure below keeps it.
        if (importacaoDesfeita) {
            kv::db::Query desfaz(db);
            desfaz.SQL().Add(QStringLiteral(
                "CALL PKG_IMPORTACAO_DDA_ITEM.DESFAZER_IMPORTACAO_DDA(:ID_IMPORTACAO_DDA)"));
            desfaz.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(*importacaoDesfeita);
            desfaz.ExecSQL();
        }

        const qint64 id = ProximoValorSequencia(db, QStringLiteral("KALVO_FIN.SQ_IMPORTACAO_DDA"));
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
        // That plan is made at the first document, when this import's items are not there yet,
        // and costed on whatever the item table looked like then. Any plan but index look-ups
        // joined by nested loops would make the "title already linked" check read every item the
        // import has written so far, once per document. Every look-up here has an index.
        db.Execute(QStringLiteral("SET LOCAL enable_seqscan = off"));
        db.Execute(QStringLiteral("SET LOCAL enable_hashjoin = off"));
        db.Execute(QStringLiteral("SET LOCAL enable_mergejoin = off"));
        LoteItensDDA lote(db, id, m_janela.empresaFiltro);
        ItemDDA documento;
        for (;;) {
            bool haDocumento = false;
            try {
                haDocumento = m_leitor.proximoDocumento(documento);
            } catch (...) {
                // A document read before this one that the server refused is the first fault.
                lote.envia();
                throw;
            }
            if (!haDocumento)
                break;
            lote.adiciona(documento);
        }
        lote.envia();

        gravaArquivo(db, id);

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
