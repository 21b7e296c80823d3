/*
 * Produces the statements of the title list as lists of SQL lines, to be run and bound by the
 * caller. Titulos puts the large list query together from a table of stored columns, fixed text
 * and marked search blocks. Modifica and Insere both come from a second table, ColunasGravadas,
 * through expressao, so the two write the same columns except for a few that only the insert sets.
 * The read and write tables are separate, and a new stored column has to be added to each one it
 * belongs in. The remaining functions are short fixed queries for defaults, permissions and
 * checks.
 */
#include "payables/SQLTituloPagar.h"

#include "shell/U_Funcoes_SQL.h"

namespace SQLTituloPagar {

namespace {

// It has no line break because it is an item of its own in the list of lines. The list query and
// the three writing statements put it first.
const QString Programa = QStringLiteral("/*PRG #4043*/");

// The stored columns of the title the list reads, as the record names them.
const char *const ColunasTitulo[] = {
    // identity and parties
    "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_FORNECEDOR",
    "CODIGO_CLIENTE", "CODIGO_FAVORECIDO", "CODIGO_REPRESENTANTE", "CODIGO_USUARIO",
    "USUARIO_CRIACAO", "DATA_CRIACAO",
    // document
    "SEQUENCIAL_ESPECIE_TITULO", "NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DOCUMENTO",
    "TIPO_DOCUMENTO", "ORIGEM", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO",
    "VALOR", "CODIGO_INDICE", "OBSERVACAO", "OBSERVACAO_PAGFOR", "JUSTIFICATIVA",
    "FINALIDADE_TITULO", "FINALIDADE_CHEQUE", "PEDIDO_CHEQUE", "CODIGO_OBJETO_CUSTO",
    "CODIGO_EMPENHO", "SEQUENCIAL_NOTA_ENTRADA", "NUMERO_RECNO_DATAFLEX", "SEQUENCIAL_ROMANEIO",
    "SEQUENCIAL_TRIBUTACAO_ENTRADA", "ID_CONTRATO", "ID_CONTRATO_CAMBIO", "ID_CTE_VIAGEM",
    "ID_ADIANTAMENTO_FORNECEDOR", "ID_INTEGRACAO_CONTABIL", "ID_BOLETIM_OCORRENCIA_DEV",
    "ID_BOLETIM_OCORRENCIA_GNRE", "TITULO_ICMS_FRETE", "COMPRA_GADO_APROVADA",
    "EXCLUIR_FLUXO_CAIXA", "PAGAMENTO_ANTECIPADO_LIBERADO", "DATA_FECHAMENTO_CAMBIO",
    "VALOR_FECHAMENTO_CAMBIO",
    // charges and settlement
    "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "TIPO_DESCONTO", "DESCONTO_DIARIO",
    "ABATIMENTO", "DESPESAS", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS", "TAXA_BOLETO",
    "DATA_BAIXA", "VALOR_PAGO", "USUARIO_BAIXA", "CODIGO_TIPO_BAIXA",
    // bank and electronic payment
    "CODIGO_BANCO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
    "TIPO_CONTA", "NOSSO_NUMERO", "ANO_NOSSO_NUMERO", "CARTEIRA", "VALOR_CARTEIRA",
    "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "CAMPO_LIVRE", "DIGITO_CODIGO_BARRA",
    "MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "INSTRUCAO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR",
    "DATA_INTEGRACAO", "DATA_ENVIO", "ID_CONTA_CORRENTE_ENTIDADE",
    // payee and approval
    "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "SITUACAO_APROVACAO", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO",
    "USUARIO_REDIRECIONAMENTO", "DATA_REDIRECIONAMENTO",
};

// A search condition that can be found in the finished text by its name. The functions below write
// the conditions straight into the query; which of them should stay is decided later, on the text.
struct Bloco
{
    // Written into both the opening and the closing mark, so it has to be unique among the blocks.
    const char *nome;
    // Starts with AND because it is appended to a WHERE that already has a condition, and it must
    // stay valid SQL whichever other blocks are present.
    const char *condicao;
    // False for the conditions that name the alias OV, which exists only outside the subselect and
    // would be an unknown table within it.
    bool naOV; // also in both halves of OV
};

// One line per block: the search blocks hold a single "=", which the word search rewrites.
const Bloco Blocos[] = {
    {"CRITERIO-A", "AND T.DATA_BAIXA IS NULL", true},
    {"CRITERIO-B", "AND T.DATA_VENCIMENTO >= CAST(:HOJE AS date)", true},
    {"CRITERIO-C", "AND T.DATA_VENCIMENTO < CAST(:HOJE AS date)", true},
    {"CRITERIO-D", "AND T.DATA_BAIXA > CAST('1500-01-01' AS date)", true},
    {"CRITERIO-F",
     "AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS date) OR T.DATA_BAIXA > CAST('1500-01-01' AS date))",
     true},
    {"CRITERIO-U", "AND T.USUARIO_CRIACAO = CAST(:USUARIO AS varchar)", true},
    {"CRITERIO-U2",
     "AND EXISTS (SELECT 1 FROM KALVO_FIN.ESPECIE_TITULO_USUARIO EU"
     " WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
     " AND upper(EU.USUARIO) = upper(trim(CAST(:USUARIO AS varchar))))",
     true},
    {"CRITERIO-E", "AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)", true},
    {"CRITERIO-R",
     "AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE RM"
     " JOIN KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO RI"
     " ON RI.ID_TITULO_PAGAR_MODALIDADE = RM.ID_TITULO_PAGAR_MODALIDADE"
     " WHERE RM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND RI.RETORNO IS NULL)",
     true},
    {"CRITERIO-00", "AND T.NUMERO_TITULO = :NUMERO_TITULO", true},
    {"CRITERIO-01", "AND T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)", true},
    {"CRITERIO-02", "AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE", true},
    {"CRITERIO-03", "AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO", true},
    {"CRITERIO-04", "AND F.RAZAO_SOCIAL = :FAVORECIDO", true},
    {"CRITERIO-05", "AND F.NOME_FANTASIA = :NOME_FANTASIA", true},
    {"CRITERIO-06", "AND T.DATA_EMISSAO = CAST(:DATA_EMISSAO AS date)", true},
    {"CRITERIO-07", "AND T.DATA_VENCIMENTO = CAST(:DATA_VENCIMENTO AS date)", true},
    {"CRITERIO-08", "AND T.DATA_BAIXA = CAST(:DATA_BAIXA AS date)", true},
    {"CRITERIO-09", "AND T.VALOR = CAST(:VALOR AS numeric)", true},
    // A code typed as text compares as a number ("010" is 10, "> 9" takes 10); LIKE reads the
    // code's text (see AplicaOperadorPesquisa).
    {"CRITERIO-10", "AND T.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)", true},
    {"CRITERIO-11", "AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA", false},
    {"CRITERIO-12", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO", false},
    {"CRITERIO-13", "AND OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE", false},
};

// Writes the blocks in table order, all of them in force. Taken together they exclude each other:
// A wants DATA_BAIXA null and D wants it filled, so the untouched text finds nothing and the
// blocks that do not apply have to be taken out first. A block with naOV set occurs three times in
// the finished list query, once in each half of OV and once in the main WHERE, and has to be
// treated alike in all three.
void adicionaBlocos(QStringList &sql, bool ov, const QString &recuo)
{
    for (const Bloco &b : Blocos) {
        if (ov && !b.naOV)
            continue;
        const QString nome = QString::fromUtf8(b.nome);
        // The condition sits on one line between name(I) and name(F). The parenthesis right after
        // the name keeps similar names apart: a search for "CRITERIO-U(I)" does not hit
        // "CRITERIO-U2(I)".
        sql << recuo + QStringLiteral("/*") + nome + QStringLiteral("(I)*/ ")
                + QString::fromUtf8(b.condicao) + QStringLiteral(" /*") + nome
                + QStringLiteral("(F)*/");
    }
}

// Both the title's company and its local company must be permitted; a null in either column fails
// the IN and hides the title. The table alias must be T where this is used.
void adicionaEmpresasPermitidas(QStringList &sql, const QString &recuo)
{
    sql << recuo + QStringLiteral("AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALVO.EMPRESAS_PERMITIDAS P)");
    sql << recuo + QStringLiteral("AND T.CODIGO_EMPRESA_LOCAL IN (SELECT P.CODIGO_EMPRESA FROM KALVO.EMPRESAS_PERMITIDAS P)");
}

// One half of OV: the orders of the titles that pass the same blocks as the list.
void adicionaMetadeOV(QStringList &sql, bool porVencimentos)
{
    const QString r = QStringLiteral("                     ");
    sql << r + QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, O.ID_ORDEM_VENDA,");
    sql << r + QStringLiteral("       O.NUMERO_REFERENCIA_FRIGORIFICO, O.NUMERO_REFERENCIA_CLIENTE");
    sql << r + QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR T");
    // No column of E or F is selected here. They are joined because the blocks CRITERIO-02, 04 and
    // 05 name them; without these joins the half would fail as soon as one of those blocks is
    // kept.
    sql << r + QStringLiteral("  JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO");
    sql << r + QStringLiteral("  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR");
    // There are two ways from a title to its invoices: through the invoice due dates that name the
    // title, or through the title's entry invoice. The caller asks for one half of each kind.
    if (porVencimentos) {
        sql << r + QStringLiteral("  JOIN KALVO_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR");
        sql << r + QStringLiteral("  JOIN KALVO_VEN.INVOICE INV ON INV.ID_INVOICE = VN.ID_INVOICE");
    } else {
        sql << r + QStringLiteral("  JOIN KALVO_MAT.NOTA_ENTRADA_INVOICE NI ON NI.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA");
        sql << r + QStringLiteral("  JOIN KALVO_VEN.INVOICE INV ON INV.ID_INVOICE = NI.ID_INVOICE");
    }
    // From here on both ways are the same, each invoice leading to its sales order. An invoice
    // without an order adds nothing, as the join is inner.
    sql << r + QStringLiteral("  JOIN KALVO_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA");
    if (porVencimentos) {
        // This half needs no condition of its own, but the lines added next begin with AND and
        // need a WHERE to follow.
        sql << r + QStringLiteral(" WHERE 1 = 1");
    } else {
        // The way through the entry invoice counts only for titles with no due date rows. Without
        // this condition a title linked both ways would also gather the orders of the other
        // invoices of its entry invoice.
        sql << r + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA VN");
        sql << r + QStringLiteral("                    WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    }
    adicionaEmpresasPermitidas(sql, r + QStringLiteral("   "));
    // Repeating the list's conditions in here lets the database gather orders only for titles the
    // list can show, instead of for the whole table.
    adicionaBlocos(sql, true, r + QStringLiteral("   "));
}

} // namespace

// Returns one row per title by design: the side tables that can hold several rows are cut to one
// by LIMIT 1 or aggregated. CONFIG_KALVO is joined on TRUE, so this also relies on it holding no
// more than one row. Index, species and both companies are inner joins, and a title lacking one of
// them drops out; supplier, customer, bank and payee account may be missing. Parameters such as
// :HOJE, :CHAVE and :USUARIO occur many times and need the same value in each place.
QStringList Titulos()
{
    QStringList sql;
    sql << Programa;
    sql << QStringLiteral("SELECT");
    QString linha = QStringLiteral("       ");
    for (const char *c : ColunasTitulo) {
        const QString coluna = QStringLiteral("T.") + QString::fromUtf8(c) + QStringLiteral(", ");
        // Breaks the column list before a line would pass 100 characters: at 90 characters,
        // "T.CODIGO_EMPRESA, " with its 18 would make 108, so the line is put out and the column
        // opens the next one.
        if (linha.size() + coluna.size() > 100) {
            // trimmed drops the blank after the last comma but also the indent, which is why the
            // indent is put back. The comma itself stays, as more columns follow.
            sql << linha.trimmed().prepend(QStringLiteral("       "));
            linha = QStringLiteral("       ");
        }
        linha += coluna;
    }
    // Puts out the last, partly filled line, which the loop leaves behind. It too ends in a comma,
    // because the version column comes next.
    sql << linha.trimmed().prepend(QStringLiteral("       "));
    // The row's version: a save proves the title is still the one read.
    sql << QStringLiteral("       T.xmin VERSAO_REGISTRO,");
    // V works out the day's figures once per title and the columns above it reuse them. A foreign
    // title of 1000 with 400 settled at a rate of 5 gives VALOR_TITULO 5000, VALOR_ATUALIZADO 3000
    // and VALOR_ATUALIZADO_DOLAR 600. With origin T and a contract rate of 5.2, VALOR_TITULO
    // becomes 5200 while the updated value still uses the day's rate. A national title divides its
    // updated value by the day's rate, and nullif turns a rate of 0 into null instead of an error.
    // Without a configuration row the title counts as national.
    sql << LinhasSQL({
        // Values and currency: a foreign title is valued at the day's index (or its exchange
        // contract's rate for origin T), a national one as it stands.
        "       CASE WHEN T.ORIGEM = 'T' THEN coalesce(CC.VALOR_CAMBIO, V.VALOR_DIA) ELSE V.VALOR_DIA END VALOR_CAMBIO,",
        "       CASE WHEN V.ESTRANGEIRA",
        "            THEN T.VALOR * CASE WHEN T.ORIGEM = 'T' THEN coalesce(CC.VALOR_CAMBIO, V.VALOR_DIA) ELSE V.VALOR_DIA END",
        "            ELSE T.VALOR END VALOR_TITULO,",
        "       concat(to_char(CAST(:HOJE AS date), 'DD/MM/YYYY'), ' - ',",
        "              translate(to_char(V.VALOR_DIA, 'FM9990.000'), '.', ',')) COTACAO_DIA,",
        "       V.VALOR_DIA COTACAO_HOJE,",
        "       V.ATUALIZADO VALOR_LIQUIDO,",
        "       CASE WHEN V.ESTRANGEIRA THEN (T.VALOR - V.LIQUIDADO) * V.VALOR_DIA ELSE V.ATUALIZADO END VALOR_ATUALIZADO,",
        "       CASE WHEN V.ESTRANGEIRA THEN T.VALOR - V.LIQUIDADO",
        "            ELSE V.ATUALIZADO / nullif(V.VALOR_DIA, 0) END VALOR_ATUALIZADO_DOLAR,",
        "       V.LIQUIDADO VALOR_LIQUIDO_DOLAR,",
        "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS date)) VALOR_ABERTO,",
        "       T.VALOR VALOR_TOTAL,",
        // Species, supplier (or customer), payee, currency, companies and bank.
        "       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,",
        "       F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,",
        "       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F,",
        "       F.DIGITO_AGENCIA DIGITO_AGENCIA_F, F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F,",
        "       F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END CGC_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END TIPO_PESSOA_FORNECEDOR,",
        "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,",
        "       FF.RAZAO_SOCIAL RAZAO_FAVORECIDO,",
        "       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,",
        "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL, B.NOME NOME_BANCO,",
        // Approval.
        "       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'",
        "            WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO,",
        "       AV.USUARIO USUARIO_VISTO, to_char(AV.DATA, 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,",
        "       AA.USUARIO USUARIO_APROVACAO, to_char(AA.DATA, 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,",
        "       (SELECT count(*) FROM KALVO_FIN.TITULO_PAGAR_APROVACAO X",
        "         WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND X.TIPO = 'A') EXISTE_APROVACAO,",
        "       (SELECT count(*) FROM KALVO_FIN.TITULO_PAGAR_APROVACAO X",
        "         WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND X.TIPO = 'V') EXISTE_VISTO,",
        // Electronic payment awaiting its return.
        "       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (",
        "                 SELECT 1 FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE XM",
        "                   JOIN KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO XI",
        "                     ON XI.ID_TITULO_PAGAR_MODALIDADE = XM.ID_TITULO_PAGAR_MODALIDADE",
        "                  WHERE XM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND XI.RETORNO IS NULL)",
        "            THEN 1 ELSE 0 END RETORNO,",
        "       to_char(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,",
        "       CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END DESC_TIPO_DESCONTO,",
        "       (SELECT CASE WHEN count(DISTINCT XM.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'",
        "                    ELSE max(XM.DESCRICAO_MODALIDADE) END",
        "          FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE XM",
        "         WHERE XM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,",
        "       PG.CODIGO_BANCO_PAGAMENTO, PG.CODIGO_AGENCIA_PAGAMENTO, PG.NUMERO_CONTA_PAGAMENTO,",
        "       PG.DOCUMENTO_PAGAMENTO,",
        "       (SELECT count(*) FROM KALVO_FIN.CONTRATO_CAMBIO X",
        "         WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,",
        // The parameters, echoed.
        "       CAST(:ABERTO AS varchar) P_ABERTO, CAST(:VENCIDO AS varchar) P_VENCIDO,",
        "       CAST(:LIQUIDADO AS varchar) P_LIQUIDADO, CAST(:CHAVE AS numeric) P_CHAVE,",
        "       CAST(:HOJE AS date) P_HOJE, CAST(:USUARIO AS varchar) USUARIO,",
        "       CAST(:EMPRESA AS numeric) P_EMPRESA, CAST(:NUMERO_TITULO AS varchar) P_NUMERO_TITULO,",
        "       CAST(:CODIGO_ESPECIE AS varchar) P_CODIGO_ESPECIE,",
        "       CAST(:NUMERO_TITULO_BANCO AS varchar) P_NUMERO_TITULO_BANCO,",
        "       CAST(:FAVORECIDO AS varchar) P_FAVORECIDO, CAST(:NOME_FANTASIA AS varchar) P_NOME_FANTASIA,",
        "       CAST(:DATA_EMISSAO AS date) P_DATA_EMISSAO, CAST(:DATA_VENCIMENTO AS date) P_DATA_VENCIMENTO,",
        "       CAST(:DATA_BAIXA AS date) P_DATA_BAIXA, CAST(:VALOR AS numeric) P_VALOR,",
        "       CAST(:RETORNO_PAGFOR AS numeric) P_RETORNO_PAGFOR,",
        "       CAST(:CODIGO_FORNECEDOR AS varchar) P_CODIGO_FORNECEDOR,",
        "       CAST(:NUMERO_ORDEM_VENDA AS varchar) P_NUMERO_ORDEM_VENDA,",
        "       CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar) P_NUMERO_REF_FRIGORIFICO,",
        "       CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar) P_NUMERO_REFERENCIA_CLIENTE,",
        "       OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,",
        // The payee account's values, else those of the supplier of its favoured entity.
        "       coalesce(CCE.CGC_FAVORECIDO, FCE.CGC) CGC_FAVORECIDO,",
        "       concat(coalesce(CCE.CODIGO_BANCO, FCE.CODIGO_BANCO), '-', coalesce(BCE.NOME, BFC.NOME)) BANCO_FAV,",
        "       concat(coalesce(CCE.AGENCIA, FCE.CODIGO_AGENCIA), '-', coalesce(CCE.DIGITO_AGENCIA, FCE.DIGITO_AGENCIA)) CODIGO_AGENCIA_FAV,",
        "       concat(coalesce(CCE.CONTA, FCE.CONTA_CORRENTE_FORNECEDOR), '-',",
        "              coalesce(CCE.DIGITO_CONTA, FCE.DIGITO_CONTA_CORRENTE)) CONTA_CORRENTE_FAV,",
        "       coalesce(CCE.TIPO_PESSOA_FAVORECIDO, FCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,",
        "       coalesce(CCE.CODIGO_BANCO, FCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,",
        "       coalesce(CCE.CONTA, FCE.CONTA_CORRENTE_FORNECEDOR) CONTA_FAVORECIDO_CCE,",
        "       coalesce(CCE.DIGITO_CONTA, FCE.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,",
        "       coalesce(CCE.AGENCIA, FCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,",
        "       coalesce(CCE.DIGITO_AGENCIA, FCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE",
        "  FROM KALVO_FIN.TITULO_PAGAR T",
        "  JOIN KALVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE",
        "  JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
        "  JOIN KALVO_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        "  JOIN KALVO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL",
        "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN KALVO_MAT.FORNECEDOR FF ON FF.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO",
        "  LEFT JOIN KALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
        "  LEFT JOIN KALVO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
        // One row per title: the first exchange contract and the first supplier of the payee's
        // entity, in key order.
        "  LEFT JOIN LATERAL (SELECT X.VALOR_CAMBIO FROM KALVO_FIN.CONTRATO_CAMBIO X",
        "                      WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        "                      ORDER BY X.ID_CONTRATO_CAMBIO LIMIT 1) CC ON TRUE",
        "  LEFT JOIN KALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE",
        "         ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE",
        "  LEFT JOIN LATERAL (SELECT X.* FROM KALVO_MAT.FORNECEDOR X",
        "                      WHERE X.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO",
        "                      ORDER BY X.CODIGO_FORNECEDOR LIMIT 1) FCE ON TRUE",
        "  LEFT JOIN KALVO_FIN.BANCO BCE ON BCE.CODIGO_BANCO = CCE.CODIGO_BANCO",
        "  LEFT JOIN KALVO_FIN.BANCO BFC ON BFC.CODIGO_BANCO = FCE.CODIGO_BANCO",
        "  LEFT JOIN LATERAL (SELECT X.USUARIO, X.DATA FROM KALVO_FIN.TITULO_PAGAR_APROVACAO X",
        "                      WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND X.TIPO = 'V'",
        "                      ORDER BY X.DATA DESC, X.ID_TITULO_PAGAR_APROVACAO DESC LIMIT 1) AV ON TRUE",
        "  LEFT JOIN LATERAL (SELECT X.USUARIO, X.DATA FROM KALVO_FIN.TITULO_PAGAR_APROVACAO X",
        "                      WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND X.TIPO = 'A'",
        "                      ORDER BY X.DATA DESC, X.ID_TITULO_PAGAR_APROVACAO DESC LIMIT 1) AA ON TRUE",
        "  LEFT JOIN KALVO.CONFIG_KALVO K ON TRUE",
        "  CROSS JOIN LATERAL (",
        "       SELECT kalvo_fin.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS date)) VALOR_DIA,",
        "              coalesce(T.CODIGO_INDICE <> K.MOEDA_NACIONAL, false) ESTRANGEIRA,",
        "              round(PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS date),",
        "                                                     T.CODIGO_INDICE), 2) LIQUIDADO,",
        "              PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS date)) ATUALIZADO) V",
        // The single bank, agency, account and document of the title's payments.
        "  CROSS JOIN LATERAL (",
        "       SELECT CASE WHEN count(*) = 0 THEN NULL",
        "                   WHEN count(DISTINCT coalesce(A.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS'",
        "                   ELSE CAST(max(coalesce(A.CODIGO_BANCO, 0)) AS varchar) END CODIGO_BANCO_PAGAMENTO,",
        "              CASE WHEN count(*) = 0 THEN NULL",
        "                   WHEN count(DISTINCT coalesce(A.CODIGO_AGENCIA, '0')) > 1 THEN 'DIVERSAS'",
        "                   ELSE max(coalesce(A.CODIGO_AGENCIA, '0')) END CODIGO_AGENCIA_PAGAMENTO,",
        "              CASE WHEN count(*) = 0 THEN NULL",
        "                   WHEN count(DISTINCT coalesce(CO.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS'",
        "                   ELSE max(coalesce(CO.NUMERO_CONTA, '0')) END NUMERO_CONTA_PAGAMENTO,",
        "              CASE WHEN count(*) = 0 THEN NULL",
        "                   WHEN count(DISTINCT concat('(', MB.ESPECIE, ') ', MB.DOCUMENTO)) > 1 THEN 'DIVERSOS'",
        "                   ELSE max(concat('(', MB.ESPECIE, ') ', MB.DOCUMENTO)) END DOCUMENTO_PAGAMENTO",
        "         FROM KALVO_FIN.PAGAMENTO_TITULO P",
        "         LEFT JOIN KALVO_FIN.MOVIMENTO_BANCARIO MB",
        "                ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO",
        "         LEFT JOIN KALVO_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE",
        "         LEFT JOIN KALVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA",
        "        WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) PG",
        // The sales orders behind the title's entry invoice.
        "  LEFT JOIN (SELECT X.SEQUENCIAL_TITULO_PAGAR,",
        "                    CAST(string_agg(DISTINCT CAST(X.ID_ORDEM_VENDA AS varchar), ',') AS varchar(100)) NUMERO_ORDEM_VENDA,",
        "                    CAST(string_agg(DISTINCT X.NUMERO_REFERENCIA_FRIGORIFICO, ',') AS varchar(100))",
        "                        NUMERO_REFERENCIA_FRIGORIFICO,",
        "                    CAST(string_agg(DISTINCT X.NUMERO_REFERENCIA_CLIENTE, ',') AS varchar(100))",
        "                        NUMERO_REFERENCIA_CLIENTE",
        "               FROM (",
    });
    // The fixed text above ends with an open "FROM (", and the two halves fill it. They share one
    // select list, as a UNION needs the same columns in the same order.
    adicionaMetadeOV(sql, false);
    // UNION, not UNION ALL, drops repeated rows, so an order reached through two invoices of the
    // same title is kept once.
    sql << QStringLiteral("                     UNION");
    adicionaMetadeOV(sql, true);
    // Closes the subselect and groups it to one row per title, where orders 101 and 102 become the
    // text "101,102", cut at 100 characters. The blocks CRITERIO-11 to 13 compare with that joined
    // text, not with single orders. The left join keeps titles without orders. The closing "1 = 1"
    // gives the AND lines added next a WHERE to follow.
    sql << LinhasSQL({
        "                    ) X",
        "              GROUP BY X.SEQUENCIAL_TITULO_PAGAR) OV",
        "         ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
        " WHERE 1 = 1",
    });
    adicionaEmpresasPermitidas(sql, QStringLiteral("   "));
    // In the main WHERE all blocks are written, including those on OV, which is in reach here.
    adicionaBlocos(sql, false, QStringLiteral("   "));
    sql << QStringLiteral("/* Clausula WHERE */");
    sql << QStringLiteral("/* Clausula ORDER BY */");
    // Many titles can share a due date; the key as second column keeps their order the same from
    // one run to the next.
    sql << QStringLiteral("ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

namespace {

// Says what reaches the column when the bound value is null or carries a time of day. expressao
// turns each case into SQL, and the two cases that depend on the statement are settled by its
// inclusao argument.
enum class Escrita {
    Valor,        // as it stands
    Dia,          // truncated to the day
    Zero,         // null written as 0
    ZeroAlterar,  // null as 0 when modifying, unchanged when inserting
    ZeroIncluir,  // null as 0 when inserting, unchanged when modifying
    Ponto,        // null written as "."
};

// The name serves as both the column and its placeholder, so the caller must bind a value under
// exactly the column's name.
struct ColunaGravada
{
    const char *nome;
    Escrita escrita;
};

// The columns both statements write, in the modify statement's order.
const ColunaGravada ColunasGravadas[] = {
    {"CODIGO_EMPENHO", Escrita::Valor},
    {"CODIGO_FORNECEDOR", Escrita::Valor},
    {"DATA_EMISSAO", Escrita::Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Escrita::Dia},
    {"DATA_VENCIMENTO", Escrita::Dia},
    {"VALOR", Escrita::Valor},
    {"NUMERO_TITULO", Escrita::Valor},
    {"MULTA", Escrita::Zero},
    {"MORA_DIARIA", Escrita::Zero},
    {"DESCONTO", Escrita::Valor},
    {"DATA_DESCONTO", Escrita::Dia},
    {"SEQUENCIAL_ESPECIE_TITULO", Escrita::Valor},
    {"ORIGEM", Escrita::Valor},
    {"ABATIMENTO", Escrita::Zero},
    {"DESPESAS", Escrita::Zero},
    {"CODIGO_EMPRESA", Escrita::Valor},
    {"CODIGO_INDICE", Escrita::Valor},
    {"NUMERO_TITULO_BANCO", Escrita::Ponto},
    {"CODIGO_OBJETO_CUSTO", Escrita::Valor},
    {"CODIGO_BANCO", Escrita::Valor},
    {"DESCONTO_DIARIO", Escrita::Zero},
    {"JUROS_MULTA", Escrita::Zero},
    {"JUROS_MORA", Escrita::Zero},
    {"VALOR_JUROS", Escrita::Zero},
    {"OBSERVACAO", Escrita::Valor},
    {"USUARIO_CRIACAO", Escrita::Valor},
    {"CODIGO_EMPRESA_LOCAL", Escrita::Valor},
    {"MODALIDADE_PAGAMENTO", Escrita::Valor},
    {"CAMPO_LIVRE", Escrita::Valor},
    {"CODIGO_AGENCIA_FORNECEDOR", Escrita::Valor},
    {"DIGITO_AGENCIA_FORNECEDOR", Escrita::Valor},
    {"CODIGO_BANCO_FORNECEDOR", Escrita::Valor},
    {"CONTA_CORRENTE_FORNECEDOR", Escrita::Valor},
    {"DIGITO_CONTA_FORNECEDOR", Escrita::Valor},
    {"TIPO_DOCUMENTO", Escrita::Valor},
    {"FINALIDADE_DOC", Escrita::Valor},
    {"TIPO_CONTA", Escrita::Valor},
    {"INSTRUCAO", Escrita::Valor},
    {"CARTEIRA", Escrita::Valor},
    {"FATOR_VENCIMENTO", Escrita::Valor},
    {"DIGITO_CODIGO_BARRA", Escrita::Valor},
    {"NOSSO_NUMERO", Escrita::Valor},
    {"RAZAO_SOCIAL_FAVORECIDO", Escrita::Valor},
    {"TIPO_PESSOA_FAVORECIDO", Escrita::Valor},
    {"CNPJ_CPF_FAVORECIDO", Escrita::Valor},
    {"VALOR_DOCUMENTO", Escrita::ZeroIncluir},
    {"VALOR_CARTEIRA", Escrita::Valor},
    {"ID_CONTRATO", Escrita::Valor},
    {"DOCUMENTO", Escrita::Valor},
    {"TAXA_BOLETO", Escrita::Valor},
    {"TIPO_DESCONTO", Escrita::Valor},
    {"DATA_FECHAMENTO_CAMBIO", Escrita::Valor},
    {"VALOR_FECHAMENTO_CAMBIO", Escrita::ZeroAlterar},
    {"COMPRA_GADO_APROVADA", Escrita::Valor},
    {"ID_BOLETIM_OCORRENCIA_DEV", Escrita::Valor},
    {"ID_BOLETIM_OCORRENCIA_GNRE", Escrita::Valor},
    {"SEQUENCIAL_TRIBUTACAO_ENTRADA", Escrita::Valor},
    {"CODIGO_FAVORECIDO", Escrita::Valor},
    {"ID_CTE_VIAGEM", Escrita::Valor},
    {"OBSERVACAO_PAGFOR", Escrita::Valor},
    {"ID_CONTA_CORRENTE_ENTIDADE", Escrita::Valor},
    {"ID_CONTRATO_CAMBIO", Escrita::Valor},
};

// Gives the right-hand side for one column: MULTA becomes "coalesce(:MULTA, 0)", while VALOR stays
// the bare ":VALOR". The column name is not included; the callers write it themselves.
QString expressao(const ColunaGravada &c, bool inclusao)
{
    QString p = QStringLiteral(":") + QString::fromUtf8(c.nome);
    switch (c.escrita) {
    case Escrita::Dia:
        // The cast gives the placeholder a definite type, which trunc needs in order to work on a
        // date and time and not on a number.
        return QStringLiteral("trunc(CAST(") + p + QStringLiteral(" AS timestamp))");
    case Escrita::Zero:
        return QStringLiteral("coalesce(") + p + QStringLiteral(", 0)");
    case Escrita::ZeroAlterar:
        // Used for VALOR_FECHAMENTO_CAMBIO: a new title keeps null there, and the first
        // modification with a null value turns it into 0.
        return inclusao ? p : QStringLiteral("coalesce(") + p + QStringLiteral(", 0)");
    case Escrita::ZeroIncluir:
        // The reverse case, used for VALOR_DOCUMENTO: a new title gets 0 for null, while a
        // modification can store null.
        return inclusao ? QStringLiteral("coalesce(") + p + QStringLiteral(", 0)") : p;
    case Escrita::Ponto:
        return QStringLiteral("coalesce(") + p + QStringLiteral(", '.')");
    case Escrita::Valor:
        // Leaves the switch for the common return of the bare placeholder. With no default branch,
        // a compiler can warn when a new way of writing is added to the enum but not handled here.
        break;
    }
    return p;
}

} // namespace

// Sets all columns of ColunasGravadas each time, changed or not, so the caller has to bind the
// full record; a value left null overwrites the stored one, as null or as the column's
// replacement. The key itself is not among the columns set, and :OLD_SEQUENCIAL_TITULO_PAGAR must
// hold the key as it was read.
QStringList Modifica()
{
    QStringList sql;
    sql << Programa << QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR SET");
    const int n = int(std::size(ColunasGravadas));
    for (int i = 0; i < n; ++i) {
        const ColunaGravada &c = ColunasGravadas[i];
        // A comma follows each assignment but the last, since SQL does not accept one before
        // WHERE. The count comes from the table itself, so adding a column there needs no change
        // here.
        sql << QStringLiteral("       ") + QString::fromUtf8(c.nome) + QStringLiteral(" = ")
                + expressao(c, false) + (i + 1 < n ? QStringLiteral(",") : QString());
    }
    sql << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

// Collects names and values in two lists that grow in step, because VALUES is matched to the
// columns by position. The key comes first and has to be known before the insert, as the statement
// neither generates nor returns it.
QStringList Insere()
{
    QStringList colunas{QStringLiteral("SEQUENCIAL_TITULO_PAGAR")};
    QStringList valores{QStringLiteral(":SEQUENCIAL_TITULO_PAGAR")};
    for (const ColunaGravada &c : ColunasGravadas) {
        colunas << QString::fromUtf8(c.nome);
        valores << expressao(c, true);
    }
    // These are set only when the title is created. Modifica leaves them alone, so a later save
    // does not change the title's links to its entry invoice, supplier advance or ROMANEIO, nor
    // its user code.
    for (const char *c : {"CODIGO_USUARIO", "SEQUENCIAL_NOTA_ENTRADA", "ID_ADIANTAMENTO_FORNECEDOR",
                          "SEQUENCIAL_ROMANEIO"}) {
        colunas << QString::fromUtf8(c);
        valores << QStringLiteral(":") + QString::fromUtf8(c);
    }
    QStringList sql;
    sql << Programa << QStringLiteral("INSERT INTO KALVO_FIN.TITULO_PAGAR (");
    for (int i = 0; i < colunas.size(); ++i)
        sql << QStringLiteral("       ") + colunas[i] + (i + 1 < colunas.size() ? QStringLiteral(",") : QStringLiteral(")"));
    // The column list has already been closed by the parenthesis its last item carries in place of
    // a comma; the values below end in the same way.
    sql << QStringLiteral("VALUES (");
    for (int i = 0; i < valores.size(); ++i)
        sql << QStringLiteral("       ") + valores[i] + (i + 1 < valores.size() ? QStringLiteral(",") : QStringLiteral(")"));
    return sql;
}

// Deletes by key alone and does not touch dependent rows. Rows that refer to the title are left to
// the caller or to the database's own rules.
QStringList Exclui()
{
    return {Programa,
            QStringLiteral("DELETE FROM KALVO_FIN.TITULO_PAGAR"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

// Adds a row with code 0 and the text '<Todas>' to the companies the user may see, so the caller
// has to read 0 as no restriction. The pattern '09' pads to two digits after a blank for the sign:
// company 7 shows as "( 07) " and its name. Sorting by this text therefore follows the code; a
// code above 99 does not fit and prints as # signs.
QStringList Empresas()
{
    return LinhasSQL({
        "SELECT * FROM (",
        "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM KALVO.DUAL",
        " UNION ALL",
        "SELECT CAST(E.CODIGO_EMPRESA AS integer),", // oracle-ok: a number column
        "       concat('(', to_char(E.CODIGO_EMPRESA, '09'), ') ', E.RAZAO_SOCIAL)",
        "  FROM KALVO_FIS.EMPRESA E",
        " WHERE KALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
        ") X",
        " ORDER BY 2",
    });
}

// A company without a parameter row gives no row, which the caller has to tell apart from a row
// with null in it.
QStringList BloqueiaAlteracaoTitulo()
{
    return LinhasSQL({
        "SELECT P.ALTERA_TITULO_PAGAR FROM KALVO_FIN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)",
    });
}

// User names are matched without regard to case, so several employees may fit; the lowest employee
// code decides, and at most one row comes back.
QStringList VisualizaTitulos()
{
    return LinhasSQL({
        "SELECT F.VISUALIZAR_TITULO_PAGAR FROM KALVO_RH.FUNCIONARIO F",
        " WHERE upper(F.USERNAME) = upper(trim(CAST(:USUARIO AS varchar)))",
        " ORDER BY F.CODIGO_FUNCIONARIO LIMIT 1",
    });
}

QStringList EmpresaLocal()
{
    return LinhasSQL({
        "SELECT P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KALVO_FIN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
    });
}

// Picks the species a new title starts with from those allowed to the user: 'DUP' if present, else
// 'TIT', else the one with the lowest key. A user allowed 'TIT' and others, but not 'DUP', gets
// 'TIT'. A user without species gets no row.
QStringList EspeciePadrao()
{
    return LinhasSQL({
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO",
        "  FROM KALVO_FIN.ESPECIE_TITULO E",
        "  JOIN KALVO_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO",
        " WHERE upper(U.USUARIO) = upper(trim(CAST(:USUARIO AS varchar)))",
        " ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END,",
        "          E.SEQUENCIAL_ESPECIE_TITULO",
        " LIMIT 1",
    });
}

// The left join keeps the company's row when its index is missing or not registered; only the
// description is then null.
QStringList IndiceEmpresa()
{
    return LinhasSQL({
        "SELECT E.CODIGO_INDICE, I.DESCRICAO",
        "  FROM KALVO_FIS.EMPRESA E",
        "  LEFT JOIN KALVO_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE",
        " WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
    });
}

// Reads the state again from the stored title. The CASE repeats the one for SITUACAO in Titulos,
// and the two must give the same words, or a title would change its text on being read again.
QStringList SituacaoArmazenada()
{
    return LinhasSQL({
        "SELECT T.SITUACAO_APROVACAO,",
        "       CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'",
        "            WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO,",
        "       T.DATA_VENCIMENTO, T.CODIGO_FAVORECIDO",
        "  FROM KALVO_FIN.TITULO_PAGAR T",
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)",
    });
}

// Finds the key by code alone, without looking at the user's permission; EspeciePermitida tests
// that separately, from the key returned here.
QStringList EspeciePorCodigo()
{
    return LinhasSQL({
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO FROM KALVO_FIN.ESPECIE_TITULO E",
        " WHERE E.CODIGO_ESPECIE = CAST(:CODIGO_ESPECIE AS varchar)",
    });
}

// Keeps the first 40 characters of the description the database function returns; a shorter one
// comes back whole.
QStringList DescricaoTitulo()
{
    return LinhasSQL({
        "SELECT substr(KALVO_FIN.DESCRICAO_TITULO(CAST(:CHAVE AS numeric)), 1, 40) DESCRICAO FROM KALVO.DUAL",
    });
}

// Answers two questions at once: whether the enrolment belongs to the company, reached through
// grade and course, and who its contracting person is. An enrolment of another company gives no
// row.
QStringList MatriculaDaEmpresa()
{
    return LinhasSQL({
        "SELECT M.ID_PESSOA_CONTRATANTE",
        "  FROM KALVO_ACAD.MATRICULA M",
        "  JOIN KALVO_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE",
        "  JOIN KALVO_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO",
        " WHERE C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
        "   AND M.ID_MATRICULA = CAST(:MATRICULA AS numeric)",
    });
}

QStringList DiasVencimentoFuturo()
{
    return LinhasSQL({
        "SELECT P.DIAS_VENCIMENTO_FUTURO_PAGAR FROM KALVO_FIN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
    });
}

// Unlike Fornecedor in SQLTituloDetalhe it does not filter on the state, so an inactive supplier
// still gives a row and can be told apart from an unknown code.
QStringList SituacaoFornecedor()
{
    return LinhasSQL({
        "SELECT F.SITUACAO, F.ID_ENTIDADE FROM KALVO_MAT.FORNECEDOR F",
        " WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)",
    });
}

// Accepts a contract of the given supplier or one that names no supplier, and only of the three
// listed types. With a null :FORNECEDOR the comparison is never true, and only contracts without a
// supplier pass.
QStringList ContratoDoFornecedor()
{
    return LinhasSQL({
        "SELECT C.ID_CONTRATO",
        "  FROM KALVO_FIN.CONTRATO C",
        "  JOIN KALVO_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO",
        " WHERE C.ID_CONTRATO = CAST(:CONTRATO AS numeric)",
        "   AND TC.TIPO IN ('FO', 'DP', 'CG')",
        "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric))",
    });
}

// Looks at the number alone. Next to ContratoDoFornecedor it separates a contract that does not
// exist from one that exists but does not suit the supplier or type.
QStringList ContratoExiste()
{
    return LinhasSQL({
        "SELECT C.ID_CONTRATO FROM KALVO_FIN.CONTRATO C WHERE C.ID_CONTRATO = CAST(:CONTRATO AS numeric)",
    });
}

// Adds up only the occurrences that meet all four conditions on their kind; others of the same
// title are left out. Complements "25,50" and "10" give 35.50. With no such occurrence the sum is
// null and coalesce makes it 0, so there is one row with a number in it.
QStringList SomaAbatimentos()
{
    return LinhasSQL({
        // The complement holds the amount as the user typed it ("25,50").
        "SELECT coalesce(sum(kalvo.numero_texto(H.COMPLEMENTO)), 0) ABATIMENTO",
        "  FROM KALVO_FIN.HISTORICO_OCORRENCIA H",
        "  JOIN KALVO_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR",
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)",
        "   AND O.TIPO_COMPLEMENTO = 'N'",
        "   AND O.CAMPO_MODIFICACAO = 'A'",
        "   AND O.TIPO_MODIFICACAO = 'A'",
        "   AND O.ATUALIZA_TITULO = 1",
    });
}

// A count gives one row in any case: 0 when the company is not permitted or :EMPRESA is null. Test
// the value, not whether a row came back.
QStringList EmpresaPermitida()
{
    return LinhasSQL({
        "SELECT count(*) FROM KALVO.EMPRESAS_PERMITIDAS P",
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
    });
}

// Takes the species key, not its code, and like EmpresaPermitida answers with a count, so 0 means
// not allowed.
QStringList EspeciePermitida()
{
    return LinhasSQL({
        "SELECT count(*) FROM KALVO_FIN.ESPECIE_TITULO_USUARIO U",
        " WHERE U.ID_ESPECIE_TITULO = CAST(:ESPECIE AS numeric)",
        "   AND upper(U.USUARIO) = upper(trim(CAST(:USUARIO AS varchar)))",
    });
}

// The name is compared exactly, including upper and lower case, and an unknown name gives no row.
QStringList ParametroContabil()
{
    return LinhasSQL({
        "SELECT P.VALOR_N FROM KALVO_FIS.PARAMETRO_CONTABIL P WHERE P.NOME = CAST(:NOME AS varchar)",
    });
}

// Finds the account through which the supplier favours the payee: F is the supplier and FAV the
// payee. With several accounts the lowest key is taken, the same order Favorecido in
// SQLTituloDetalhe uses; keep the two alike, so that the account stored and the one shown do not
// drift apart.
QStringList ContaFavorecido()
{
    return LinhasSQL({
        "SELECT CCE.ID_CONTA_CORRENTE_ENTIDADE",
        "  FROM KALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE",
        "  JOIN KALVO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE",
        "  JOIN KALVO_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO",
        " WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)",
        "   AND FAV.CODIGO_FORNECEDOR = CAST(:FAVORECIDO AS numeric)",
        " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE",
        " LIMIT 1",
    });
}

QStringList FavorecidoArmazenado()
{
    return LinhasSQL({
        "SELECT T.CODIGO_FAVORECIDO, T.SITUACAO_APROVACAO FROM KALVO_FIN.TITULO_PAGAR T",
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)",
    });
}

// Counts the three kinds in a single pass over the title's approval rows, with one filter per
// column. The counts come from the recorded steps and not from the title's own SITUACAO_APROVACAO.
// A title without steps gives one row of zeros, and steps of another type are in none of the
// counts.
QStringList AprovacoesPorTipo()
{
    return LinhasSQL({
        "SELECT count(*) FILTER (WHERE A.TIPO = 'A') APROVADO,",
        "       count(*) FILTER (WHERE A.TIPO = 'V') VISTADO,",
        "       count(*) FILTER (WHERE A.TIPO = 'R') REPROVADO",
        "  FROM KALVO_FIN.TITULO_PAGAR_APROVACAO A",
        " WHERE A.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)",
    });
}

} // namespace SQLTituloPagar
