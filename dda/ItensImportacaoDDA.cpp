#include "dda/ItensImportacaoDDA.h"

#include "dda/RegistrosDDA.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/core/Errors.h"

#include <QStringList>

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The document columns in the order each copied row carries them, after its place in the file
// and its CNPJ root.
const QStringList ColunasDocumento = {
    QStringLiteral("TIPO_INSCRICAO_FORNECEDOR"), QStringLiteral("CNPJ_FORNECEDOR"),
    QStringLiteral("NOME_FORNECEDOR"), QStringLiteral("CNPJ_FILIAL"),
    QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("AGENCIA_FORNECEDOR"),
    QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("NUMERO_CONTA_FORNECEDOR"),
    QStringLiteral("DIGITO_CONTA_FORNECEDOR"), QStringLiteral("NUMERO_PAGAMENTO"),
    QStringLiteral("CARTEIRA"), QStringLiteral("NOSSO_NUMERO"), QStringLiteral("SEU_NUMERO"),
    QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_EMISSAO_DOC"),
    QStringLiteral("VALOR_DOC"), QStringLiteral("VALOR_PAGAMENTO"),
    QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ACRESCIMO"),
    QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("NUMERO_NOTA_FISCAL"),
    QStringLiteral("SERIE_NOTA_FISCAL"), QStringLiteral("MODALIDADE_PAGAMENTO"),
    QStringLiteral("DATA_EFETIVACAO_PAG"), QStringLiteral("MOEDA"),
    QStringLiteral("SITUACAO_AGENDAMENTO"), QStringLiteral("TIPO_MOVIMENTO"),
    QStringLiteral("CODIGO_MOVIMENTO"), QStringLiteral("FINALIDADE_DOC"),
    QStringLiteral("TIPO_CONTA"), QStringLiteral("RECONHECIMENTO_DIVIDA"),
    QStringLiteral("CODIGO_MOTIVO_ALEGACAO"), QStringLiteral("DIGITO_CODIGO_BARRA"),
    QStringLiteral("CAMPO_LIVRE"), QStringLiteral("CODIGO_BARRA_BOLETO"),
    QStringLiteral("ID_TIPO_CODBAR"), QStringLiteral("FATOR_VENCIMENTO")};

// What one COPY message carries: large enough to keep round trips few, small enough that the
// import's memory does not grow with the file.
constexpr qsizetype TamanhoParte = 64 * 1024;

// An integer's digits straight into the row: the import writes hundreds of thousands of them.
void inteiro(QByteArray &linha, std::int64_t valor)
{
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    linha.append(digitos, fim - digitos);
}

void campoTexto(QByteArray &linha, const QString &valor)
{
    // The texts are bound trimmed; an empty one is stored as null, as the ERP's database does.
    if (valor.isEmpty())
        kv::db::appendCopyNull(linha);
    else
        kv::db::appendCopyText(linha, valor, false);
    linha += '\t';
}

void campoNumero(QByteArray &linha, const std::optional<qint64> &valor)
{
    if (valor)
        inteiro(linha, *valor);
    else
        kv::db::appendCopyNull(linha);
    linha += '\t';
}

void campoValor(QByteArray &linha, const std::optional<kv::Money> &valor)
{
    if (!valor) {
        kv::db::appendCopyNull(linha);
    } else {
        // Written from the raw count: the import formats hundreds of thousands of these.
        const std::int64_t bruto = valor->raw();
        if (bruto < 0)
            linha += '-';
        const std::uint64_t absoluto =
            bruto < 0 ? std::uint64_t(0) - std::uint64_t(bruto) : std::uint64_t(bruto);
        inteiro(linha, std::int64_t(absoluto / std::uint64_t(kv::Money::One)));
        const auto fracao = int(absoluto % std::uint64_t(kv::Money::One));
        const char casas[] = {'.', char('0' + fracao / 1000), char('0' + fracao / 100 % 10),
                              char('0' + fracao / 10 % 10), char('0' + fracao % 10)};
        linha.append(casas, sizeof casas);
    }
    linha += '\t';
}

void campoData(QByteArray &linha, const QDate &valor)
{
    if (!valor.isValid()) {
        kv::db::appendCopyNull(linha);
    } else {
        int ano = 0, mes = 0, dia = 0;
        valor.getDate(&ano, &mes, &dia);
        const char data[] = {char('0' + ano / 1000 % 10), char('0' + ano / 100 % 10),
                             char('0' + ano / 10 % 10),   char('0' + ano % 10),
                             '-',                         char('0' + mes / 10),
                             char('0' + mes % 10),        '-',
                             char('0' + dia / 10),        char('0' + dia % 10)};
        linha.append(data, sizeof data);
    }
    linha += '\t';
}

// A document as the import's table holds it: its place in the file, its CNPJ root, then its
// columns in the order of ColunasDocumento.
void acrescentaDocumento(QByteArray &linha, int ordem, const ItemDDA &d)
{
    inteiro(linha, ordem);
    linha += '\t';
    campoTexto(linha, d.raizCnpj);
    campoNumero(linha, d.tipoInscricaoFornecedor);
    campoTexto(linha, d.cnpjFornecedor);
    campoTexto(linha, d.nomeFornecedor);
    campoTexto(linha, d.cnpjFilial);
    campoNumero(linha, d.codigoBancoFornecedor);
    campoTexto(linha, d.agenciaFornecedor);
    campoTexto(linha, d.digitoAgenciaFornecedor);
    campoNumero(linha, d.numeroContaFornecedor);
    campoTexto(linha, d.digitoContaFornecedor);
    campoTexto(linha, d.numeroPagamento);
    campoTexto(linha, d.carteira);
    campoTexto(linha, d.nossoNumero);
    campoTexto(linha, d.seuNumero);
    campoData(linha, d.dataVencimento);
    campoData(linha, d.dataEmissaoDoc);
    campoValor(linha, d.valorDoc);
    campoValor(linha, d.valorPagamento);
    campoValor(linha, d.valorDesconto);
    campoValor(linha, d.valorAcrescimo);
    campoTexto(linha, d.tipoDocumento);
    campoNumero(linha, d.numeroNotaFiscal);
    campoTexto(linha, d.serieNotaFiscal);
    campoTexto(linha, d.modalidadePagamento);
    campoData(linha, d.dataEfetivacaoPag);
    campoTexto(linha, d.moeda);
    campoTexto(linha, d.situacaoAgendamento);
    campoNumero(linha, d.tipoMovimento);
    campoTexto(linha, d.codigoMovimento);
    campoNumero(linha, d.finalidadeDoc);
    campoNumero(linha, d.tipoConta);
    campoNumero(linha, d.reconhecimentoDivida);
    campoNumero(linha, d.codigoMotivoAlegacao);
    campoNumero(linha, d.digitoCodigoBarra);
    campoTexto(linha, d.campoLivre);
    campoTexto(linha, d.codigoBarraBoleto);
    campoNumero(linha, d.idTipoCodbar);
    campoTexto(linha, d.fatorVencimento);
    linha[linha.size() - 1] = '\n';
}

QString junta(const QStringList &linhas)
{
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

ItensImportacaoDDA::ItensImportacaoDDA(kv::db::Database &db, qint64 importacao,
                                       qint64 empresaFiltro)
    : m_db(db)
    , m_importacao(importacao)
    , m_empresaFiltro(empresaFiltro)
{
}

void ItensImportacaoDDA::copia(LeitorDDA &leitor)
{
    // Every document whole, typed as the item table types it: the matching reads what it needs,
    // and the items are written from here, so the file is read once.
    m_db.Execute(junta({
        QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_DOCUMENTO ON COMMIT DROP AS"),
        QStringLiteral("SELECT 0 ORDEM, CAST(NULL AS varchar(20)) RAIZ, ") + ColunasDocumento.join(QStringLiteral(", ")),
        QStringLiteral("  FROM KALVO_FIN.IMPORTACAO_DDA_ITEM WITH NO DATA"),
    }));

    ItemDDA documento;
    int ordem = 0;
    bool fim = false;
    m_quantidade = m_db.copyIn(
        QStringLiteral("COPY KV_DDA_DOCUMENTO (ORDEM, RAIZ, ") + ColunasDocumento.join(QStringLiteral(", "))
            + QStringLiteral(") FROM STDIN"),
        [&](QByteArray &parte) {
            parte.reserve(TamanhoParte + 8192);
            while (!fim && parte.size() < TamanhoParte) {
                fim = !leitor.proximoDocumento(documento);
                if (!fim)
                    acrescentaDocumento(parte, ++ordem, documento);
            }
            return !fim;
        });
    // The planner sizes the matching's joins and groups from these: the row count and the
    // columns the matching reads (the others only pass through to the items).
    m_db.Execute(QStringLiteral("ANALYZE KV_DDA_DOCUMENTO (ORDEM, RAIZ, VALOR_DOC, DATA_VENCIMENTO)"));
}

QString ItensImportacaoDDA::sqlFornecedores()
{
    // Per CNPJ root of the file, the suppliers whose own CNPJ has it (order 1) or whose head
    // office's has it (order 2). The subquery (OFFSET 0 keeps it one) runs once per root, as two
    // probes of the root indexes.
    return junta({
        QStringLiteral("SELECT R.RAIZ, F.CODIGO_FORNECEDOR, MIN(F.ORDEM) ORDEM"),
        QStringLiteral("  FROM (SELECT DISTINCT RAIZ FROM KV_DDA_DOCUMENTO WHERE RAIZ IS NOT NULL) R"),
        QStringLiteral(" CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT F.CODIGO_FORNECEDOR, 1 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
        QStringLiteral("        WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC),1,8) = R.RAIZ"),
        QStringLiteral("       UNION ALL"),
        QStringLiteral("       SELECT F.CODIGO_FORNECEDOR, 2 ORDEM FROM KALVO_MAT.FORNECEDOR F"),
        QStringLiteral("        WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC_MATRIZ),1,8) = R.RAIZ"),
        QStringLiteral("       OFFSET 0) F"),
        QStringLiteral(" GROUP BY R.RAIZ, F.CODIGO_FORNECEDOR"),
    });
}

QString ItensImportacaoDDA::sqlCandidatos()
{
    // Per group of documents with the same root and value, the open titles of its suppliers with
    // that value that no DDA document points at yet. The title subquery (OFFSET 0 keeps it one)
    // runs once per group and supplier as a probe of the supplier-and-value index; the "already
    // linked" check is a scalar subquery with LIMIT, which the planner cannot turn into a join:
    // one probe of the item table's title index per title found.
    return junta({
        // Documents with the same root and value compete for the same titles. COM_VENCIMENTO:
        // some have a due date; SEM_VENCIMENTO: some have none.
        QStringLiteral("WITH G AS ("),
        QStringLiteral("  SELECT D.RAIZ, D.VALOR_DOC,"),
        QStringLiteral("         BOOL_OR(D.DATA_VENCIMENTO IS NOT NULL) COM_VENCIMENTO,"),
        QStringLiteral("         BOOL_OR(D.DATA_VENCIMENTO IS NULL) SEM_VENCIMENTO"),
        QStringLiteral("    FROM KV_DDA_DOCUMENTO D"),
        QStringLiteral("   WHERE D.VALOR_DOC IS NOT NULL AND D.RAIZ IS NOT NULL"),
        QStringLiteral("   GROUP BY D.RAIZ, D.VALOR_DOC)"),
        QStringLiteral("SELECT G.RAIZ, G.VALOR_DOC, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR,"),
        QStringLiteral("       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL,"),
        QStringLiteral("       G.COM_VENCIMENTO, G.SEM_VENCIMENTO,"),
        QStringLiteral("       CASE WHEN G.COM_VENCIMENTO THEN T.DATA_VENCIMENTO_ORIGINAL END CHAVE_VENCIMENTO,"),
        QStringLiteral("       FALSE TOMADO"),
        QStringLiteral("  FROM G"),
        QStringLiteral("  JOIN KV_DDA_FORNECEDOR F ON F.RAIZ = G.RAIZ"),
        QStringLiteral(" CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO,"),
        QStringLiteral("              T.DATA_VENCIMENTO_ORIGINAL"),
        QStringLiteral("         FROM KALVO_FIN.TITULO_PAGAR T"),
        QStringLiteral("        WHERE T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR"),
        QStringLiteral("          AND T.VALOR = G.VALOR_DOC"),
        QStringLiteral("          AND T.DATA_BAIXA IS NULL"),
        QStringLiteral("          AND (CAST(:CODIGO_EMPRESA_LOCAL AS numeric) = 0"),
        QStringLiteral("               OR T.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric))"),
        QStringLiteral("          AND (SELECT 1 FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II"),
        QStringLiteral("                WHERE II.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("                LIMIT 1) IS NULL"),
        QStringLiteral("       OFFSET 0) T"),
    });
}

void ItensImportacaoDDA::casa()
{
    // Joins between the import's own tables go by hashing whatever the planner thinks of their
    // sizes (a nested loop over two large inputs would be quadratic), and the probes into the
    // ERP's tables go through their indexes whatever their statistics say.
    m_db.Execute(QStringLiteral("SET LOCAL enable_nestloop = off"));
    m_db.Execute(QStringLiteral("SET LOCAL enable_mergejoin = off"));
    m_db.Execute(QStringLiteral("SET LOCAL enable_seqscan = off"));
    // What those switches add to a plan's cost would otherwise pass every threshold of the
    // just-in-time compiler, which then spends far longer compiling than these statements run.
    m_db.Execute(QStringLiteral("SET LOCAL jit = off"));
    // The import's sorts and hash tables hold a few narrow columns per document: let those of
    // a large file stay in memory.
    m_db.Execute(QStringLiteral("SET LOCAL work_mem = '64MB'"));

    m_db.Execute(QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_FORNECEDOR ON COMMIT DROP AS\n")
                 + sqlFornecedores());

    {
        kv::db::Query candidatos(m_db);
        candidatos.SQL().Add(QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_CANDIDATO ON COMMIT DROP AS"));
        candidatos.SQL().Add(sqlCandidatos());
        candidatos.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsInteger(m_empresaFiltro);
        candidatos.ExecSQL();
    }

    // Where the file order decides more than a rank can tell: a group whose documents with and
    // without due date compete (one without takes any date's title), or a title that documents
    // of two roots could take (a supplier found by both).
    m_db.Execute(junta({
        QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_UM_A_UM ON COMMIT DROP AS"),
        QStringLiteral("SELECT RAIZ, VALOR_DOC FROM KV_DDA_CANDIDATO"),
        QStringLiteral(" WHERE COM_VENCIMENTO AND SEM_VENCIMENTO"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT C.RAIZ, C.VALOR_DOC FROM KV_DDA_CANDIDATO C"),
        QStringLiteral("  JOIN (SELECT SEQUENCIAL_TITULO_PAGAR FROM KV_DDA_CANDIDATO"),
        QStringLiteral("         GROUP BY SEQUENCIAL_TITULO_PAGAR HAVING COUNT(*) > 1) DISPUTADO"),
        QStringLiteral("    ON DISPUTADO.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
    }));

    // Every other group decides by rank: its titles are its own, and its documents either all
    // have a due date (the k-th document of a date, in file order, takes the k-th title of that
    // date, by due date and key) or none has (the k-th document takes the group's k-th title).
    m_db.Execute(junta({
        QStringLiteral("CREATE TEMPORARY TABLE KV_DDA_VINCULO ON COMMIT DROP AS"),
        QStringLiteral("SELECT D.ORDEM, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_FORNECEDOR"),
        QStringLiteral("  FROM (SELECT D.ORDEM, D.RAIZ, D.VALOR_DOC,"),
        QStringLiteral("               COALESCE(D.DATA_VENCIMENTO, '0001-01-01') CHAVE_VENCIMENTO,"),
        QStringLiteral("               ROW_NUMBER() OVER (PARTITION BY D.RAIZ, D.VALOR_DOC, D.DATA_VENCIMENTO"),
        QStringLiteral("                                  ORDER BY D.ORDEM) POSICAO"),
        QStringLiteral("          FROM KV_DDA_DOCUMENTO D"),
        QStringLiteral("          LEFT JOIN KV_DDA_UM_A_UM U ON U.RAIZ = D.RAIZ AND U.VALOR_DOC = D.VALOR_DOC"),
        QStringLiteral("         WHERE U.RAIZ IS NULL) D"),
        QStringLiteral("  JOIN (SELECT C.RAIZ, C.VALOR_DOC, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_FORNECEDOR,"),
        QStringLiteral("               COALESCE(C.CHAVE_VENCIMENTO, '0001-01-01') CHAVE_VENCIMENTO,"),
        QStringLiteral("               ROW_NUMBER() OVER (PARTITION BY C.RAIZ, C.VALOR_DOC, C.CHAVE_VENCIMENTO"),
        QStringLiteral("                                  ORDER BY C.DATA_VENCIMENTO, C.SEQUENCIAL_TITULO_PAGAR) POSICAO"),
        QStringLiteral("          FROM KV_DDA_CANDIDATO C"),
        QStringLiteral("          LEFT JOIN KV_DDA_UM_A_UM U ON U.RAIZ = C.RAIZ AND U.VALOR_DOC = C.VALOR_DOC"),
        // A title without a first due date matches no document that has a due date.
        QStringLiteral("         WHERE U.RAIZ IS NULL AND NOT (C.COM_VENCIMENTO AND C.CHAVE_VENCIMENTO IS NULL)) C"),
        QStringLiteral("    ON C.RAIZ = D.RAIZ AND C.VALOR_DOC = D.VALOR_DOC"),
        QStringLiteral("   AND C.CHAVE_VENCIMENTO = D.CHAVE_VENCIMENTO AND C.POSICAO = D.POSICAO"),
    }));

    // The competing groups walk their documents in file order, each taking the first free title
    // it may have; a title taken is taken for every group. Only these documents go one by one.
    m_db.Execute(junta({
        QStringLiteral("DO $$"),
        QStringLiteral("DECLARE"),
        QStringLiteral("    D RECORD;"),
        QStringLiteral("    ESCOLHIDO RECORD;"),
        QStringLiteral("BEGIN"),
        QStringLiteral("    IF NOT EXISTS (SELECT 1 FROM KV_DDA_UM_A_UM) THEN"),
        QStringLiteral("        RETURN;"),
        QStringLiteral("    END IF;"),
        QStringLiteral("    CREATE INDEX ON KV_DDA_CANDIDATO (RAIZ, VALOR_DOC, DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR);"),
        QStringLiteral("    CREATE INDEX ON KV_DDA_CANDIDATO (SEQUENCIAL_TITULO_PAGAR);"),
        QStringLiteral("    ANALYZE KV_DDA_CANDIDATO;"),
        QStringLiteral("    FOR D IN SELECT DD.ORDEM, DD.RAIZ, DD.VALOR_DOC, DD.DATA_VENCIMENTO"),
        QStringLiteral("               FROM KV_DDA_DOCUMENTO DD"),
        QStringLiteral("               JOIN KV_DDA_UM_A_UM U ON U.RAIZ = DD.RAIZ AND U.VALOR_DOC = DD.VALOR_DOC"),
        QStringLiteral("              ORDER BY DD.ORDEM LOOP"),
        QStringLiteral("        SELECT C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_FORNECEDOR INTO ESCOLHIDO"),
        QStringLiteral("          FROM KV_DDA_CANDIDATO C"),
        QStringLiteral("         WHERE C.RAIZ = D.RAIZ AND C.VALOR_DOC = D.VALOR_DOC AND NOT C.TOMADO"),
        QStringLiteral("           AND (D.DATA_VENCIMENTO IS NULL"),
        QStringLiteral("                OR C.DATA_VENCIMENTO_ORIGINAL = D.DATA_VENCIMENTO)"),
        QStringLiteral("         ORDER BY C.DATA_VENCIMENTO, C.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("         LIMIT 1;"),
        QStringLiteral("        IF FOUND THEN"),
        QStringLiteral("            UPDATE KV_DDA_CANDIDATO SET TOMADO = TRUE"),
        QStringLiteral("             WHERE SEQUENCIAL_TITULO_PAGAR = ESCOLHIDO.SEQUENCIAL_TITULO_PAGAR;"),
        QStringLiteral("            INSERT INTO KV_DDA_VINCULO (ORDEM, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR)"),
        QStringLiteral("            VALUES (D.ORDEM, ESCOLHIDO.SEQUENCIAL_TITULO_PAGAR, ESCOLHIDO.CODIGO_FORNECEDOR);"),
        QStringLiteral("        END IF;"),
        QStringLiteral("    END LOOP;"),
        QStringLiteral("END $$"),
    }));

    // Key list 0 as each document leaves it: cleared, then the suppliers of its CNPJ root. Only
    // the last document's state outlives the import.
    if (m_quantidade > 0) {
        m_db.Execute(QStringLiteral("DELETE FROM KALVO.CLAUSULA_IN WHERE CHAVE = 0"));
        m_db.Execute(junta({
            QStringLiteral("INSERT INTO KALVO.CLAUSULA_IN (CHAVE, NUMERO)"),
            QStringLiteral("SELECT 0, F.CODIGO_FORNECEDOR FROM KV_DDA_FORNECEDOR F"),
            QStringLiteral(" WHERE F.RAIZ = (SELECT D.RAIZ FROM KV_DDA_DOCUMENTO D"),
            QStringLiteral("                  ORDER BY D.ORDEM DESC LIMIT 1)"),
        }));
    }
}

void ItensImportacaoDDA::insere()
{
    // Per document, in file order: its key (nextval runs after the sort, so the keys follow the
    // file), its title, and its supplier, the linked title's or else the root's first (own CNPJ
    // before head office, then the lowest code). One statement on the server: the documents
    // are not sent twice.
    const QString colunas = ColunasDocumento.join(QStringLiteral(", "));
    kv::db::Query insere(m_db);
    insere.SQL().Add(QStringLiteral("INSERT INTO KALVO_FIN.IMPORTACAO_DDA_ITEM (ID_IMPORTACAO_DDA_ITEM, "
                                    "ID_IMPORTACAO_DDA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ")
                     + colunas + QStringLiteral(")"));
    insere.SQL().Add(QStringLiteral("SELECT NEXTVAL('KALVO_FIN.SQ_IMPORTACAO_DDA_ITEM'), "
                                    "CAST(:ID_IMPORTACAO_DDA AS numeric),"));
    insere.SQL().Add(QStringLiteral("       V.SEQUENCIAL_TITULO_PAGAR, COALESCE(V.CODIGO_FORNECEDOR, P.CODIGO_FORNECEDOR), ")
                     + QStringLiteral("D.") + ColunasDocumento.join(QStringLiteral(", D.")));
    insere.SQL().Add(QStringLiteral("  FROM KV_DDA_DOCUMENTO D"));
    insere.SQL().Add(QStringLiteral("  LEFT JOIN KV_DDA_VINCULO V ON V.ORDEM = D.ORDEM"));
    insere.SQL().Add(QStringLiteral("  LEFT JOIN (SELECT DISTINCT ON (RAIZ) RAIZ, CODIGO_FORNECEDOR FROM KV_DDA_FORNECEDOR"));
    insere.SQL().Add(QStringLiteral("              ORDER BY RAIZ, ORDEM, CODIGO_FORNECEDOR) P ON P.RAIZ = D.RAIZ"));
    insere.SQL().Add(QStringLiteral(" ORDER BY D.ORDEM"));
    insere.ParamByName(QStringLiteral("ID_IMPORTACAO_DDA")).setAsInteger(m_importacao);
    insere.ExecSQL();
}
