/*
 * Prints payment receipts for the payable titles selected in the list window. Small builder
 * functions assemble the SQL texts, the constructor loads them into the query members, and Recibo
 * drives one run: it stores the selected keys, opens the company data, picks the report by the
 * configured layout and, for the layouts that work by day, asks for the payment date. The receipt
 * and payment queries find their titles through key list 0, so that list must be filled before
 * they open. The Abre methods reopen shared query members with new parameters, so a new call
 * replaces the previous result, and LeQuitacao turns the open payment history into the settlement
 * wording of a receipt.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "framework/reports/U_Preview.h"
#include "payables/FolhaRecibo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/text/DataExtenso.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditData.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_SQL.h"

#include <QHBoxLayout>

using namespace kv::ui;

namespace {

// These texts are compared exactly, case included, with the configured layout name. There is no
// constant for the remaining layout: a value that matches none of the five ends at ppReport4 in
// RelatorioDoLayout.
const QString kLayoutB = QStringLiteral("LAYOUT_B");
const QString kLayoutC = QStringLiteral("LAYOUT_C");
const QString kLayoutD = QStringLiteral("LAYOUT_D");
const QString kLayoutE = QStringLiteral("LAYOUT_E");
const QString kLayoutF = QStringLiteral("LAYOUT_F");

// The selected titles (key list 0) of one receipt party. The party is the customer when the
// title has one, else the supplier; state and company are those of the receipt row.
const char *const kTitulosDoRecibo =
    "WITH T AS (SELECT T.* FROM kalvo_fin.titulo_pagar T"
    "            WHERE T.SEQUENCIAL_TITULO_PAGAR IN"
    "                  (SELECT C.NUMERO FROM kalvo.clausula_in C WHERE C.CHAVE = 0)"
    "              AND pkg_titulo_pagar.codigo_parte_recibo(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)"
    "                  = CAST(:codigo_fornecedor AS numeric)"
    "              AND (CAST(:baixa_liquidada AS integer) IS NULL"
    "                   OR (CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END)"
    "                      = CAST(:baixa_liquidada AS integer))"
    "              AND (CAST(:codigo_empresa AS numeric) IS NULL"
    "                   OR T.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)))";

// The five sources of what was paid on a title: its own payments, invoice payments, reversed
// payments (with the movement that was reversed), reversals (the movement they generated, with
// the opposite sign) and amount occurrences.
const char *const kFontesPagamento =
    " SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO AS DATA, P.VALOR_LIQUIDO AS VALOR,"
    "        P.CODIGO_TIPO_BAIXA, concat('(', M.ESPECIE, ') ', M.DOCUMENTO)"
    "        AS DOCUMENTO, 1 AS ORIGEM, P.SEQUENCIAL_PAGAMENTO_TITULO AS ID"
    "   FROM kalvo_fin.pagamento_titulo P"
    "   JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
    "   LEFT JOIN kalvo_fin.movimento_bancario M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " UNION ALL"
    " SELECT F.SEQUENCIAL_TITULO_PAGAR, F.DATA_PAGAMENTO, F.VALOR_LIQUIDO, F.CODIGO_TIPO_BAIXA,"
    "        concat('(', E.CODIGO_ESPECIE, ') ', T.NUMERO_TITULO), 2,"
    "        F.SEQUENCIAL_PAGAMENTO_FATURA"
    "   FROM kalvo_fin.pagamento_fatura F"
    "   JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
    "   LEFT JOIN kalvo_fin.especie_titulo E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " UNION ALL"
    " SELECT ET.SEQUENCIAL_TITULO_PAGAR, ET.DATA_PAGAMENTO, ET.VALOR_LIQUIDO, ET.CODIGO_TIPO_BAIXA,"
    "        concat('(', M.ESPECIE, ') ', M.DOCUMENTO), 3,"
    "        ET.ID_ESTORNO_PAGAMENTO_TITULO"
    "   FROM kalvo_fin.estorno_pagamento_titulo ET"
    "   JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR"
    "   JOIN kalvo_fin.estorno_pagamento EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    "   LEFT JOIN kalvo_fin.movimento_bancario M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = ET.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " UNION ALL"
    " SELECT ET.SEQUENCIAL_TITULO_PAGAR, EP.DATA_ESTORNO, -ET.VALOR_LIQUIDO, ET.CODIGO_TIPO_BAIXA,"
    "        concat('(', M.ESPECIE, ') ', M.DOCUMENTO), 4,"
    "        ET.ID_ESTORNO_PAGAMENTO_TITULO"
    "   FROM kalvo_fin.estorno_pagamento_titulo ET"
    "   JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR"
    "   JOIN kalvo_fin.estorno_pagamento EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    "   LEFT JOIN kalvo_fin.movimento_bancario M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.SEQUENCIAL_MOVIMENTO_GERADO"
    " UNION ALL"
    " SELECT H.SEQUENCIAL_TITULO_PAGAR, CAST(H.DATA AS date),"
    "        kalvo.numero_texto(H.COMPLEMENTO), NULL, '(OCOR.)', 5,"
    "        H.ID_HISTORICO_OCORRENCIA"
    "   FROM kalvo_fin.historico_ocorrencia H"
    "   JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR"
    "   JOIN kalvo_fin.ocorrencia_pagar O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
    "  WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1"
    "    AND O.CAMPO_MODIFICACAO = 'A'";

// A number as 1.234,56 whatever the database's numeric locale: the pattern's ',' and '.' are
// literal and swapped afterwards.
QString sqlValor(const QString &expressao)
{
    // 1234.5 becomes '1,234.50' in to_char and '1.234,50' after translate. The pattern has eight
    // integer places, so 99,999,999.99 is the largest amount it can show. FM drops the padding
    // blanks, and the closing 0 before the point keeps a digit for amounts below one, as in
    // '0,75'.
    return QStringLiteral("translate(to_char(") + expressao +
        QStringLiteral(", 'FM99,999,990.00'), ',.', '.,')");
}

// The charges of a title as of the server's day.
QString sqlEncargos()
{
    // The server's day is spliced in as an SQL expression, so the client's clock has no part in
    // the charges. The text built here refers to the alias T, which the enclosing query must give
    // to titulo_pagar.
    const QString hoje = SqlDiaServidor();
    // For a settled title the day count stops at its settlement date; for an open one it runs on
    // to the server's day.
    const QString baixaOuHoje = QStringLiteral("coalesce(T.DATA_BAIXA, ") + hoje + u')';
    // This is the open half of a CASE: both places that use it append the ELSE value and the END.
    // The charge is zero when the net value equals the face value, so a title of 100.00 with a net
    // value of 100.00 gets 0 here whatever its dates are.
    const QString liquidoIgual =
        QStringLiteral("       CASE WHEN T.VALOR = kalvo_fin.valor_liquido_pagar(T.SEQUENCIAL_TITULO_PAGAR) THEN 0\n"
                       "            ELSE ");
    // MULTA_DIA is the flat MULTA once the original due date has passed, while MORA_DIA grows by
    // the day: ten days late at 2.00 a day is 20.00. Both comparisons with the original due date
    // are strict, so on the due date itself MULTA_DIA, MORA_DIA and DESCONTO_DIARIO_DIA are all
    // zero. The coalesce calls matter because one null amount would turn the whole sum built from
    // these columns into null.
    return QStringLiteral("       CASE WHEN ") + hoje
        + QStringLiteral(" > T.DATA_VENCIMENTO_ORIGINAL THEN coalesce(T.MULTA, 0) ELSE 0 END\n"
                         "           AS MULTA_DIA,\n"
                         "       CASE WHEN ") + hoje
        + QStringLiteral(" > T.DATA_VENCIMENTO_ORIGINAL\n"
                         "            THEN ") + SqlDiasEntre(QStringLiteral("T.DATA_VENCIMENTO_ORIGINAL"), hoje)
        + QStringLiteral(" * coalesce(T.MORA_DIARIA, 0)\n"
                         "            ELSE 0 END AS MORA_DIA,\n")
        + liquidoIgual + SqlDiasEntre(QStringLiteral("T.DATA_VENCIMENTO"), baixaOuHoje)
        + QStringLiteral("\n                 * coalesce(T.DESCONTO, 0) END AS DESCONTO_DIA,\n")
        + liquidoIgual + SqlDiasEntre(QStringLiteral("T.DATA_VENCIMENTO"), baixaOuHoje)
        + QStringLiteral("\n                 * coalesce(T.MULTA, 0) END AS MULTA_BAIXA,\n"
                         "       CASE WHEN ") + hoje
        + QStringLiteral(" < T.DATA_VENCIMENTO_ORIGINAL\n"
                         "            THEN ") + SqlDiasEntre(hoje, QStringLiteral("T.DATA_VENCIMENTO_ORIGINAL"))
        + QStringLiteral(" * coalesce(T.DESCONTO_DIARIO, 0)\n"
                         "            ELSE 0 END AS DESCONTO_DIARIO_DIA");
}

// The party of a title: customer columns when CODIGO_CLIENTE is set, supplier columns otherwise.
QString parte(const QString &coluna)
{
    // The column must exist under the same name in both cliente (C) and fornecedor (F), and the
    // enclosing query has to left join the two under these aliases. An inner join would drop the
    // titles that have just one of the two parties.
    return QStringLiteral("CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.") + coluna +
        QStringLiteral(" ELSE F.") + coluna + QStringLiteral(" END");
}

// The receipt rows: one for each combination of party, company and settled state among the
// selected titles. The innermost query X yields one row per title with its charges, the middle one
// adds these up by group, and the outer one attaches the texts and totals that span a whole party.
QString sqlRecibo()
{
    // The cast gives the parameter a type even when it is null. With a null date the written-out
    // issue date falls back to the server's day through coalesce.
    const QString data = QStringLiteral("CAST(:data AS date)");
    // Person type 'J' takes the CNPJ format and any other type, null included, takes the CPF
    // format. Mind the aliases in the select list: this formatted text goes out as CGC, while the
    // column called CNPJ carries the raw number.
    const QString cnpj = QStringLiteral("CASE WHEN ") + parte(QStringLiteral("TIPO_PESSOA")) +
        QStringLiteral(" = 'J' THEN kalvo.formata_cnpj(") + parte(QStringLiteral("CGC")) +
        QStringLiteral(") ELSE kalvo.formata_cpf(") + parte(QStringLiteral("CGC")) + QStringLiteral(") END");
    // VALOR_TITULO is a window sum over the party, so a party with an open row of 100.00 and a
    // settled row of 250.00 shows 350.00 on both, while VALOR_TOTAL stays 100.00 and 250.00. With
    // :por_data 0 the payment date does not filter; with 1 a title needs a payment or an invoice
    // payment on :data. The final sort puts BAIXA_LIQUIDADA 0 before 1 within a party and company,
    // and Recibo takes the party to check from the first row.
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT R.*,\n"
                          "       SUM(R.VALOR_TOTAL) OVER (PARTITION BY R.CODIGO_FORNECEDOR) AS VALOR_TITULO,\n"
                          "       TRIM(pkg_titulo_pagar.concatena_numero_titulo(R.CODIGO_FORNECEDOR, ") +
        data + QStringLiteral(")) AS NUMERO_TITULO,\n"
                              "       TRIM(pkg_titulo_pagar.concatena_data_emissao(R.CODIGO_FORNECEDOR, ") +
        data + QStringLiteral(")) AS EMISSAO,\n"
                              "       TRIM(pkg_titulo_pagar.concatena_data_vencimento(R.CODIGO_FORNECEDOR, ") +
        data + QStringLiteral(")) AS VENCIMENTO,\n"
                              "       TRIM(pkg_titulo_pagar.concatena_obs_titulo_recibo(R.CODIGO_FORNECEDOR, ") +
        data + QStringLiteral(")) AS OBSERVACAO\n"
                              "FROM (\n"
                              "SELECT ") +
        kv::text::SqlDataPorExtenso(QStringLiteral("coalesce(") + data + QStringLiteral(", ") + SqlDiaServidor() + u')') +
        QStringLiteral(" AS ATUAL_EMISSAO,\n"
                       "       X.CODIGO_EMPRESA, SUM(X.VALOR_LIQUIDO) AS VALOR_LIQUIDO, X.TIPO_PESSOA,\n"
                       "       X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR, X.ENDERECO_FORNECEDOR, X.UF,\n"
                       "       X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,\n"
                       "       X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.CGC,\n"
                       "       SUM(X.MULTA_DIA + X.MORA_DIA + X.VALOR_JUROS) AS ACRESCIMOS,\n"
                       "       SUM(X.DESCONTO_DIA + X.ABATIMENTO + X.DESCONTO_DIARIO_DIA) AS DESCONTOS,\n"
                       "       SUM(X.VALOR) AS VALOR_TOTAL, X.BAIXA_LIQUIDADA\n"
                       "  FROM (SELECT T.CODIGO_EMPRESA, T.VALOR,\n"
                       "               kalvo_fin.valor_liquido_pagar(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_LIQUIDO,\n"
                       "               ") +
        parte(QStringLiteral("TIPO_PESSOA")) +
        QStringLiteral(" AS TIPO_PESSOA,\n"
                       "               coalesce(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) AS CODIGO_FORNECEDOR,\n"
                       "               ") +
        parte(QStringLiteral("RAZAO_SOCIAL")) + QStringLiteral(" AS RAZAO_SOCIAL_FORNECEDOR,\n               trim(concat(") +
        parte(QStringLiteral("ENDERECO")) + QStringLiteral(", ' ', ") + parte(QStringLiteral("NUMERO")) +
        QStringLiteral(")) AS ENDERECO_FORNECEDOR,\n               ") + parte(QStringLiteral("UF")) +
        QStringLiteral(" AS UF,\n               ") + parte(QStringLiteral("CIDADE")) +
        QStringLiteral(" AS CIDADE_FORNECEDOR,\n               ") + parte(QStringLiteral("CGC")) +
        QStringLiteral(" AS CNPJ,\n               ") + parte(QStringLiteral("FONE")) +
        QStringLiteral(" AS FONE,\n"
                       "               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END AS CODIGO_BANCO,\n"
                       "               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN concat(F.CODIGO_AGENCIA, '-', F.DIGITO_AGENCIA) END\n"
                       "                   AS CODIGO_AGENCIA,\n"
                       "               CASE WHEN T.CODIGO_CLIENTE IS NULL\n"
                       "                    THEN concat(F.CONTA_CORRENTE_FORNECEDOR, '-', F.DIGITO_CONTA_CORRENTE) END\n"
                       "                   AS CONTA_CORRENTE_FORNECEDOR,\n"
                       "               E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CIDADE AS CIDADE_EMPRESA,\n"
                       "               ") +
        cnpj +
        QStringLiteral(" AS CGC,\n"
                       "               coalesce(T.VALOR_JUROS, 0) AS VALOR_JUROS, coalesce(T.ABATIMENTO, 0) AS ABATIMENTO,\n"
                       "               CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END AS BAIXA_LIQUIDADA,\n") +
        sqlEncargos() +
        QStringLiteral("\n"
                       "          FROM kalvo_fin.titulo_pagar T\n"
                       "          JOIN kalvo_fis.empresa E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                       "          LEFT JOIN kalvo_mat.fornecedor F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                       "          LEFT JOIN kalvo_fin.cliente C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
                       "         WHERE T.SEQUENCIAL_TITULO_PAGAR IN\n"
                       "               (SELECT CI.NUMERO FROM kalvo.clausula_in CI WHERE CI.CHAVE = 0)\n"
                       "           AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM kalvo.empresas_permitidas P)\n"
                       "           AND (CAST(:por_data AS integer) = 0\n"
                       "                OR EXISTS (SELECT 1 FROM kalvo_fin.pagamento_titulo PT\n"
                       "                            WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                       "                              AND PT.DATA_PAGAMENTO = ") +
        data +
        QStringLiteral(")\n"
                       "                OR EXISTS (SELECT 1 FROM kalvo_fin.pagamento_fatura PF\n"
                       "                            WHERE PF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                       "                              AND PF.DATA_PAGAMENTO = ") +
        data +
        QStringLiteral("))) X\n"
                       " GROUP BY X.CODIGO_EMPRESA, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR,\n"
                       "          X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO,\n"
                       "          X.CODIGO_AGENCIA, X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA,\n"
                       "          X.CIDADE_EMPRESA, X.CGC, X.BAIXA_LIQUIDADA) R\n"
                       "ORDER BY R.RAZAO_SOCIAL_FORNECEDOR, R.CODIGO_FORNECEDOR, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA");
}

// One number for a party: the sum over the five payment sources. The coalesce turns the null sum
// of no rows into 0, so the query returns one row in any case. A reversed payment of 500.00 comes
// in as +500.00 from the third source and -500.00 from the fourth and so adds nothing.
QString sqlPagamento()
{
    return QStringLiteral("/*PRG #4043*/\n") + QString::fromUtf8(kTitulosDoRecibo) +
        QStringLiteral("\nSELECT coalesce(SUM(X.VALOR), 0) AS VALOR_PAGO FROM (") +
        QString::fromUtf8(kFontesPagamento) + QStringLiteral(") X");
}

// The same sources as sqlPagamento, but as one printable line per entry instead of a sum. A
// reversed payment therefore shows as two lines, the payment and its negative counterpart.
QString sqlFormaPagamento()
{
    // rpad cuts as well as pads, so the type takes exactly 30 characters and the document 35,
    // which keeps the later columns in place. Sorting by source and key after the date gives
    // entries of the same day a fixed order, with the payment ahead of its reversal.
    return QStringLiteral("/*PRG #4043*/\n") + QString::fromUtf8(kTitulosDoRecibo) +
        // A line without settlement type (an occurrence) keeps its columns: a blank type is
        // padded like any other.
        QStringLiteral("\nSELECT concat('Tipo: ', rpad(coalesce(TB.DESCRICAO, ' '), 30),"
                       " 'Documento: ', rpad(X.DOCUMENTO, 35),"
                       " 'Data: ', to_char(X.DATA, 'DD/MM/YYYY'), ' ',"
                       " 'Valor : ', ") +
        sqlValor(QStringLiteral("X.VALOR")) +
        QStringLiteral(") AS LINHA, X.DATA, X.VALOR\n  FROM (") + QString::fromUtf8(kFontesPagamento) +
        QStringLiteral(") X\n  LEFT JOIN kalvo_fin.tipo_baixa TB ON TB.CODIGO_TIPO_BAIXA = X.CODIGO_TIPO_BAIXA\n"
                       " ORDER BY X.DATA, X.ORIGEM, X.ID");
}

// Payments and invoice payments by a settlement type that names a receipt.
const char *const kTipoBaixaRecibo = "TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')";

// The payments made on one day for a party, with the text that describes each. The day is applied
// in the last WHERE and not inside PG, because QTD has to count the payments of a title on every
// day: a title paid in three parts, one of them on :Data, yields one row with qtd_baixas 3.
QString sqlHistoricoPagamento()
{
    // The same condition goes into both halves of PG and is also used by UltimoPagamento, so the
    // day suggested there is looked up by the same kinds of payment. It refers to the alias TB; a
    // payment without a settlement type has no match in that inner join and is left out.
    const QString tipo = QString::fromUtf8(kTipoBaixaRecibo);
    // The MAX calls make CFG a single row even when the configuration table has none or several,
    // so the CROSS JOIN neither loses nor doubles invoice payments. "total_valor_liquido" is
    // computed after the WHERE and thus adds up the rows of the day over the party's titles, not
    // the whole history. The amount joins the description when the title has more than one payment
    // or the payment came through an invoice; a single direct payment is described without it.
    return QStringLiteral(
               "/*PRG #4044*/\n"
               "WITH T AS (SELECT T.* FROM kalvo_fin.titulo_pagar T\n"
               "            WHERE T.SEQUENCIAL_TITULO_PAGAR IN\n"
               "                  (SELECT C.NUMERO FROM kalvo.clausula_in C WHERE C.CHAVE = 0)\n"
               "              AND pkg_titulo_pagar.codigo_parte_recibo(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)\n"
               "                  = CAST(:CODIGO_FORNECEDOR AS numeric)\n"
               "              AND (CAST(:BAIXA_LIQUIDADA AS integer) IS NULL\n"
               "                   OR (CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END)\n"
               "                      = CAST(:BAIXA_LIQUIDADA AS integer))),\n"
               "CFG AS (SELECT MAX(K.MOEDA_NACIONAL) AS MOEDA_NACIONAL, MAX(K.MOEDA_ESTRANGEIRA1) AS MOEDA_ESTRANGEIRA1\n"
               "          FROM kalvo.config_kalvo K),\n"
               "PG AS (\n"
               "SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO, P.VALOR_LIQUIDO, P.CODIGO_TIPO_BAIXA,\n"
               "       TB.DESCRICAO AS TIPO, M.DOCUMENTO, coalesce(A.CODIGO_BANCO, 0) AS CODIGO_BANCO,\n"
               "       B.NOME AS NOME_BANCO, I.CIFRA, P.OBSERVACAO, 0 AS FATURA, 1 AS ORIGEM,\n"
               "       P.SEQUENCIAL_PAGAMENTO_TITULO AS ID\n"
               "  FROM kalvo_fin.pagamento_titulo P\n"
               "  JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "  JOIN kalvo_fin.tipo_baixa TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN kalvo_fin.movimento_bancario M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "  LEFT JOIN kalvo_fin.conta_corrente CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
               "  LEFT JOIN kalvo_fin.agencia A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
               "  LEFT JOIN kalvo_fin.banco B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
               "  LEFT JOIN kalvo_fin.indice I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO\n"
               " WHERE ") +
        tipo +
        QStringLiteral("\n"
                       "UNION ALL\n"
                       "SELECT F.SEQUENCIAL_TITULO_PAGAR, F.DATA_PAGAMENTO, F.VALOR_LIQUIDO, F.CODIGO_TIPO_BAIXA,\n"
                       "       TB.DESCRICAO, T.NUMERO_TITULO, 0, B.NOME, I.CIFRA, F.OBSERVACAO, 1, 2,\n"
                       "       F.SEQUENCIAL_PAGAMENTO_FATURA\n"
                       "  FROM kalvo_fin.pagamento_fatura F\n"
                       "  JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
                       "  JOIN kalvo_fin.tipo_baixa TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
                       "  CROSS JOIN CFG\n"
                       "  LEFT JOIN kalvo_fin.banco B ON B.CODIGO_BANCO = 0\n"
                       "  LEFT JOIN kalvo_fin.indice I ON I.CODIGO_INDICE =\n"
                       "       CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN CFG.MOEDA_ESTRANGEIRA1\n"
                       "            ELSE CFG.MOEDA_NACIONAL END\n"
                       " WHERE ") +
        tipo +
        QStringLiteral("),\n"
                       "QTD AS (SELECT PG.SEQUENCIAL_TITULO_PAGAR, COUNT(*) AS QTD_BAIXAS, MAX(PG.FATURA) AS FATURA\n"
                       "          FROM PG GROUP BY PG.SEQUENCIAL_TITULO_PAGAR)\n"
                       "SELECT PG.DATA_PAGAMENTO AS \"Data_Pagamento\", T.DATA_BAIXA AS \"Data_Baixa\",\n"
                       "       SUM(PG.VALOR_LIQUIDO) OVER () AS \"total_valor_liquido\",\n"
                       "       Q.QTD_BAIXAS AS \"qtd_baixas\",\n"
                       "       concat(PG.TIPO,\n"
                       "              CASE WHEN PG.CODIGO_TIPO_BAIXA = 29 THEN NULL ELSE concat(' Nº ', PG.DOCUMENTO) END,\n"
                       "              ' do Banco ', PG.CODIGO_BANCO, ' - ', PG.NOME_BANCO,\n"
                       "              CASE WHEN Q.QTD_BAIXAS > 1 OR PG.FATURA = 1\n"
                       "                   THEN concat(' no valor de ', PG.CIFRA, ") +
        sqlValor(QStringLiteral("PG.VALOR_LIQUIDO")) +
        QStringLiteral(") END) AS \"DESCRICAO\",\n"
                       "       PG.SEQUENCIAL_TITULO_PAGAR AS \"sequencial_titulo_pagar\",\n"
                       "       concat('Título No. ', T.NUMERO_TITULO, ': ') AS \"NUMERO_TITULO\",\n"
                       "       PG.OBSERVACAO AS \"OBSERVACAO\"\n"
                       "  FROM PG\n"
                       "  JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = PG.SEQUENCIAL_TITULO_PAGAR\n"
                       "  JOIN QTD Q ON Q.SEQUENCIAL_TITULO_PAGAR = PG.SEQUENCIAL_TITULO_PAGAR\n"
                       " WHERE PG.DATA_PAGAMENTO = CAST(:Data AS date)\n"
                       " ORDER BY T.NUMERO_TITULO, PG.SEQUENCIAL_TITULO_PAGAR, PG.ORIGEM, PG.ID");
}

// The rows for the fallback layout: one per selected title, without grouping, without a payment
// day and without parameters. It depends on key list 0 and on the companies permitted to the user.
QString sqlReciboLayoutA()
{
    // The charges sit in a LATERAL subquery because a select list cannot use its own aliases, and
    // ACRESCIMOS and DESCONTOS are sums of them. That subquery has no FROM of its own, so it gives
    // exactly one row per title and the cross join changes no row count. With MULTA_BAIXA 10.00,
    // MORA_DIA 20.00 and VALOR_JUROS 5.00, ACRESCIMOS is 35.00. As in sqlRecibo, CNPJ is the raw
    // number and CGC the formatted one.
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT T.VALOR, T.NUMERO_TITULO, X.MORA_DIA AS MORA_DIARIA, coalesce(T.VALOR_JUROS, 0) AS VALOR_JUROS,\n"
                          "       X.MULTA_BAIXA AS MULTA, X.DESCONTO_DIA AS DESCONTO, coalesce(T.ABATIMENTO, 0) AS ABATIMENTO,\n"
                          "       X.DESCONTO_DIARIO_DIA AS DESCONTO_DIARIO, ") +
        SqlDiasEntre(QStringLiteral("T.DATA_VENCIMENTO_ORIGINAL"), SqlDiaServidor()) +
        QStringLiteral(" AS DIAS,\n"
                       "       T.DATA_VENCIMENTO, kalvo_fin.valor_liquido_pagar(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_LIQUIDO,\n"
                       "       ") +
        parte(QStringLiteral("TIPO_PESSOA")) + QStringLiteral(" AS TIPO_PESSOA, ") +
        parte(QStringLiteral("RAZAO_SOCIAL")) + QStringLiteral(" AS RAZAO_SOCIAL,\n       trim(concat(") +
        parte(QStringLiteral("ENDERECO")) + QStringLiteral(", ' ', ") + parte(QStringLiteral("NUMERO")) +
        QStringLiteral(")) AS ENDERECO, ") + parte(QStringLiteral("UF")) + QStringLiteral(" AS UF, ") +
        parte(QStringLiteral("CIDADE")) + QStringLiteral(" AS CIDADE, ") + parte(QStringLiteral("CGC")) +
        QStringLiteral(" AS CNPJ, ") + parte(QStringLiteral("FONE")) +
        QStringLiteral(" AS FONE,\n"
                       "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END AS CODIGO_BANCO,\n"
                       "       CASE WHEN T.CODIGO_CLIENTE IS NULL THEN concat(F.CODIGO_AGENCIA, '-', F.DIGITO_AGENCIA) END AS CODIGO_AGENCIA,\n"
                       "       CASE WHEN T.CODIGO_CLIENTE IS NULL\n"
                       "            THEN concat(F.CONTA_CORRENTE_FORNECEDOR, '-', F.DIGITO_CONTA_CORRENTE) END\n"
                       "           AS CONTA_CORRENTE_FORNECEDOR,\n"
                       "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CIDADE AS CIDADE_EMPRESA,\n"
                       "       concat(upper(E.CIDADE), ', ', ") +
        kv::text::SqlDataPorExtenso(QStringLiteral("T.DATA_VENCIMENTO")) +
        QStringLiteral(") AS DATA_VENCIMENTO_DESC,\n"
                       "       concat('Recebemos de ', upper(E.RAZAO_SOCIAL)) AS RECEBEMOS_DE,\n"
                       "       CASE WHEN ") +
        parte(QStringLiteral("TIPO_PESSOA")) + QStringLiteral(" = 'J' THEN kalvo.formata_cnpj(") +
        parte(QStringLiteral("CGC")) + QStringLiteral(") ELSE kalvo.formata_cpf(") + parte(QStringLiteral("CGC")) +
        QStringLiteral(") END AS CGC,\n"
                       "       X.MULTA_BAIXA + X.MORA_DIA + coalesce(T.VALOR_JUROS, 0) AS ACRESCIMOS,\n"
                       "       X.DESCONTO_DIA + coalesce(T.ABATIMENTO, 0) + X.DESCONTO_DIARIO_DIA AS DESCONTOS\n"
                       "  FROM kalvo_fin.titulo_pagar T\n"
                       "  JOIN kalvo_fis.empresa E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                       "  LEFT JOIN kalvo_mat.fornecedor F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                       "  LEFT JOIN kalvo_fin.cliente C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
                       "  CROSS JOIN LATERAL (SELECT\n") +
        sqlEncargos() +
        QStringLiteral(") X\n"
                       " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT CI.NUMERO FROM kalvo.clausula_in CI WHERE CI.CHAVE = 0)\n"
                       "   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM kalvo.empresas_permitidas P)\n"
                       " ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR");
}

// The heading data of one company. The flag adds the formatted registration numbers as two further
// columns and leaves the raw ones in place, so both variants can be read by the same names.
QString sqlEmpresa(bool formatada)
{
    // The quoted aliases have to be read by content: "Filial" carries street and number,
    // "Endereço" carries city and postal code. A null company code matches no row.
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT E.RAZAO_SOCIAL, E.UF, trim(concat(E.ENDERECO, ' ', E.NUMERO)) AS \"Filial\",\n"
                          "       concat(E.CIDADE, '-', E.CEP) AS \"Endereço\", E.CIDADE,\n"
                          "       concat(E.CIDADE, ' - ', E.UF) AS CIDADE_UF,\n"
                          "       E.FONE AS FAX, E.CGC, E.INSCRICAO_ESTADUAL") +
        (formatada ? QStringLiteral(",\n       kalvo.formata_cnpj(E.CGC) AS CGC_FORMATADO,\n"
                                    "       kalvo.formata_rg_inscricao(E.INSCRICAO_ESTADUAL) AS INSCRICAO_ESTADUAL_FORMATADO")
                   : QString()) +
        QStringLiteral("\n  FROM kalvo_fis.empresa E\n WHERE E.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)");
}

// Replaces the whole text of a query. Without the Clear, Add would append to what is already
// there.
void ponhaSql(kv::db::Query &q, const QString &sql)
{
    q.SQL().Clear();
    q.SQL().Add(sql);
}

// Sets a parameter from a value that may be null. Null has a meaning of its own in these queries:
// for the settled state and the company it switches the filter off, whereas for the party it
// matches no title.
void defineParametro(kv::db::Query &q, const QString &nome, const QVariant &valor)
{
    // A value goes in as text whatever its type, and the CAST around the parameter in the SQL
    // turns it back: 42 is passed as '42' and compared as numeric 42. A new filter parameter used
    // with this function needs such a cast too.
    kv::db::Param &p = q.ParamByName(nome);
    if (valor.isNull())
        p.Clear();
    else
        p.setAsString(valor.toString());
}

} // namespace

// Builds the date row of the dialog and prepares the queries and reports. No query is opened here,
// since the key list and the parameters are known only when a receipt is requested.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget *owner)
    : TFilter(owner, QStringLiteral("F_Titulo_Pagar_DataPagamento"))
    , ppReport1(QStringLiteral("ppReport1"))
    , ppReport2(QStringLiteral("ppReport2"))
    , ppReport3(QStringLiteral("ppReport3"))
    , ppReport4(QStringLiteral("ppReport4"))
    , ppReport5(QStringLiteral("ppReport5"))
    , ppRLayout_F(QStringLiteral("ppRLayout_F"))
{
    SetCaption(QStringLiteral("Informe a data"));
    auto *linha = new QHBoxLayout;
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Data Pagamento"));
    data_pagamento = new EditData(this, QStringLiteral("data_pagamento"));
    linha->addWidget(Label1);
    linha->addWidget(data_pagamento);
    linha->setContentsMargins(8, 8, 8, 8);
    clientLayout()->addLayout(linha);
    B_OK->OnClick = [this] { B_OKClick(); };

    // The SQL texts are set once for the life of the window; afterwards the methods change
    // parameters and reopen. A condition that varies from run to run therefore has to be a
    // parameter, as :por_data is.
    ponhaSql(Q_Recibo, sqlRecibo());
    ponhaSql(Q_Pagamento, sqlPagamento());
    ponhaSql(Q_FormaPagamento, sqlFormaPagamento());
    ponhaSql(Q_HistoricoPagamento, sqlHistoricoPagamento());
    ponhaSql(Q_Recibo_layoutA, sqlReciboLayoutA());
    // Both queries read the same company, but this one also has the formatted registration
    // numbers. abreEmpresa keeps the two in step.
    ponhaSql(Q_Empresa_Report, sqlEmpresa(true));
    ponhaSql(Q_Firma, sqlEmpresa(false));

    montaRelatorios();
}

// Accepts the dialog only with a readable date. The base handler runs first, so the modal result
// set below is the one that remains.
void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    TFilter::B_OKClick();
    // The date starts out invalid and stays so when reading the text throws, which brings an empty
    // and an unreadable entry to the same check.
    QDate dia;
    try {
        dia = data_pagamento->Date();
    } catch (const kv::Error &) {
        // A text that is no date is as good as none.
    }
    if (!dia.isValid()) {
        Dialogs::error(QStringLiteral("Informe uma data válida !"));
        // Recibo continues only on OK, so after this message the request ends without a printout
        // and the user has to start it again.
        SetModalResult(ModalResult::Cancel);
        return;
    }
    SetModalResult(ModalResult::OK);
}

// The layouts that work by payment day. The answer steers two places that must agree: Recibo asks
// for the date, and abreRecibo turns on the day filter of Q_Recibo.
bool TF_Titulo_Pagar_DataPagamento::LayoutComData(const QString &layout)
{
    return layout == kLayoutC || layout == kLayoutD;
}

// Maps the configured layout to its report. It returns a reference to the member itself, not a
// copy, because Recibo compares the address with ppReport4 to decide which query feeds the report.
kv::report::Report &TF_Titulo_Pagar_DataPagamento::RelatorioDoLayout(const QString &layout)
{
    if (layout == kLayoutB)
        return ppReport1;
    if (layout == kLayoutC)
        return ppReport2;
    if (layout == kLayoutD)
        return ppReport3;
    // The numbering does not follow the letters from here on: layout E uses ppReport5, because
    // ppReport4 serves as the fallback.
    if (layout == kLayoutE)
        return ppReport5;
    if (layout == kLayoutF)
        return ppRLayout_F;
    // An empty or unknown configuration value also ends here, so a misspelt layout name prints the
    // per-title receipt instead of failing.
    return ppReport4;
}

// Limits the typed day to a usable range and returns an empty date outside it. The dialog checks
// only that the text is a date, so a mistyped year is caught here.
QDate TF_Titulo_Pagar_DataPagamento::DataConsulta(const QDate &digitada, const QDate &hoje)
{
    // Both ends are inclusive: the first day of 1970 passes and the day before it does not; 3650
    // days ahead of hoje passes and 3651 does not. The validity test comes first so that the
    // comparisons see a real date.
    if (!digitada.isValid() || digitada < QDate(1970, 1, 1) || digitada > hoje.addDays(3650))
        return {};
    return digitada;
}

// Chooses the wording of a receipt from the number of payments of the title and from whether it
// was settled on the day of this payment.
QString TF_Titulo_Pagar_DataPagamento::TextoQuitacao(int qtdBaixas, const QDate &dataBaixa,
                                                     const QDate &dataPagamento)
{
    // A title without settlement date counts as settled on another day.
    const bool difere = !dataBaixa.isValid() || dataBaixa != dataPagamento;
    // A title paid once and settled that same day reads "total". One paid in two parts and settled
    // with the second reads "parcial" on the receipt of the first day, as the dates differ, and
    // "final" on that of the second. A count of zero gives an empty text.
    if (qtdBaixas == 1)
        return difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                      : QStringLiteral("referente ao pagamento total do(s):");
    if (qtdBaixas > 1)
        return difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                      : QStringLiteral("referente ao pagamento final do(s):");
    return {};
}

// The latest day on which the title was paid, directly or through an invoice, by a settlement type
// that names a receipt. Reversals and occurrences are not looked at. The result is an invalid date
// when there is no such payment, and Recibo tests for that.
QDate TF_Titulo_Pagar_DataPagamento::UltimoPagamento(qint64 titulo)
{
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4043*/\n"
                               "SELECT MAX(X.DATA_PAGAMENTO) AS DATA FROM (\n"
                               " SELECT P.DATA_PAGAMENTO FROM kalvo_fin.pagamento_titulo P\n"
                               "   JOIN kalvo_fin.tipo_baixa TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
                               "  WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS numeric) AND ") +
                QString::fromUtf8(kTipoBaixaRecibo) +
                QStringLiteral("\n UNION ALL\n"
                               " SELECT F.DATA_PAGAMENTO FROM kalvo_fin.pagamento_fatura F\n"
                               "   JOIN kalvo_fin.tipo_baixa TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
                               "  WHERE F.SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS numeric) AND ") +
                QString::fromUtf8(kTipoBaixaRecibo) + QStringLiteral(") X"));
    q.ParamByName(QStringLiteral("titulo")).setAsInteger(titulo);
    q.Open();
    // MAX without GROUP BY returns a row even when nothing matched, so a title without payments
    // shows up as a null DATA and not as an empty result.
    return q.IsEmpty() ? QDate() : q.FieldByName(QStringLiteral("DATA")).AsDate();
}

// Reopens the total paid for a party, optionally narrowed to a settled state and a company. Empty
// values for these two widen the sum to both states and to all companies among the selected
// titles; an empty party gives 0.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento(const QVariant &fornecedor, const QVariant &baixaLiquidada,
                                                  const QVariant &empresa)
{
    // The query is closed before its parameters change and opened afterwards, so that VALOR_PAGO
    // belongs to the new party and not to the previous receipt.
    Q_Pagamento.Close();
    defineParametro(Q_Pagamento, QStringLiteral("codigo_fornecedor"), fornecedor);
    defineParametro(Q_Pagamento, QStringLiteral("baixa_liquidada"), baixaLiquidada);
    defineParametro(Q_Pagamento, QStringLiteral("codigo_empresa"), empresa);
    Q_Pagamento.Open();
}

// Reopens the printable payment lines. It takes the same three filters as AbrePagamento and reads
// the same sources, so both should be given the same arguments when the lines are to match the
// total beside them. Unlike the total, it can be empty.
void TF_Titulo_Pagar_DataPagamento::AbreFormaPagamento(const QVariant &fornecedor,
                                                       const QVariant &baixaLiquidada, const QVariant &empresa)
{
    Q_FormaPagamento.Close();
    defineParametro(Q_FormaPagamento, QStringLiteral("codigo_fornecedor"), fornecedor);
    defineParametro(Q_FormaPagamento, QStringLiteral("baixa_liquidada"), baixaLiquidada);
    defineParametro(Q_FormaPagamento, QStringLiteral("codigo_empresa"), empresa);
    Q_FormaPagamento.Open();
}

// Reopens the payments of one day for a party and a settled state; LeQuitacao reads the result, so
// this has to run first. There is no company filter here: the titles of the party in other
// companies count too if they are selected.
void TF_Titulo_Pagar_DataPagamento::AbreHistoricoPagamento(const QDate &dia, const QVariant &fornecedor,
                                                           const QVariant &baixaLiquidada)
{
    Q_HistoricoPagamento.Close();
    // The day is bound as a date and not through defineParametro, which would send it as text.
    Q_HistoricoPagamento.ParamByName(QStringLiteral("Data")).setAsDate(dia);
    defineParametro(Q_HistoricoPagamento, QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
    defineParametro(Q_HistoricoPagamento, QStringLiteral("BAIXA_LIQUIDADA"), baixaLiquidada);
    Q_HistoricoPagamento.Open();
}

// Reads the open payment history into the wording, the descriptions and the notes of one receipt,
// and stores the day's total in v_valor_titulo as a side effect. A negative limit means no limit;
// a limit of 0 leaves that list empty.
TF_Titulo_Pagar_DataPagamento::Quitacao TF_Titulo_Pagar_DataPagamento::LeQuitacao(int maxDescricoes,
                                                                                 int maxObservacoes)
{
    Quitacao q;
    // Reset before the early return, so that a receipt without history does not keep the amount of
    // the one before it.
    v_valor_titulo = kv::Money();
    kv::db::Query &h = Q_HistoricoPagamento;
    if (!h.Active() || h.IsEmpty())
        return q;
    h.First();
    // The total is the same on every row of the history, so the first row is enough. The count and
    // the two dates belong to a single title: with several titles on the receipt, the wording
    // follows the one that sorts first by NUMERO_TITULO.
    v_valor_titulo = h.FieldByName(QStringLiteral("total_valor_liquido")).AsCurrency();
    q.texto = TextoQuitacao(int(h.FieldByName(QStringLiteral("qtd_baixas")).AsInteger()),
                            h.FieldByName(QStringLiteral("Data_Baixa")).AsDate(),
                            h.FieldByName(QStringLiteral("Data_Pagamento")).AsDate());
    // Starts as null so that the first note differs from it and gets its title text.
    QVariant tituloAnterior;
    for (; !h.Eof(); h.Next()) {
        // The two limits work independently: a row beyond the description limit can still
        // contribute its note.
        if (maxDescricoes < 0 || q.descricoes.size() < maxDescricoes)
            q.descricoes << h.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        const QString obs = h.FieldByName(QStringLiteral("OBSERVACAO")).AsString().trimmed();
        // Skipping leaves tituloAnterior untouched, so the title text appears beside the first
        // note that is really listed. For a title with the notes blank, "a" and "b", the notes are
        // "a" and "b" and the title texts are its number and an empty string.
        if (obs.isEmpty() || (maxObservacoes >= 0 && q.observacoes.size() >= maxObservacoes))
            continue;
        const QVariant titulo = h.FieldByName(QStringLiteral("sequencial_titulo_pagar")).Value();
        q.observacoes << obs;
        // One entry is added for each note, empty when the title repeats, so both lists keep the
        // same length and can be read by the same index.
        q.titulosObservacao << (titulo == tituloAnterior
                                    ? QString()
                                    : h.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
        tituloAnterior = titulo;
    }
    // Goes back to the first row, since the loop has left the query at its end and a later reader
    // would find no current record.
    h.First();
    return q;
}

void TF_Titulo_Pagar_DataPagamento::abreEmpresa(const QVariant &empresa)
{
    // Both company queries are moved together, so the raw and the formatted heading data cannot
    // come from different companies.
    for (kv::db::Query *q : {&Q_Empresa_Report, &Q_Firma}) {
        q->Close();
        defineParametro(*q, QStringLiteral("codigo_empresa"), empresa);
        q->Open();
    }
}

// Opens the receipt rows for a layout. The day is passed even when the layout does not filter by
// it, because the query also uses it for the issue date and for the joined title texts.
void TF_Titulo_Pagar_DataPagamento::abreRecibo(const QString &layout, const QDate &dia)
{
    m_dataConsulta = dia;
    Q_Recibo.Close();
    Q_Recibo.ParamByName(QStringLiteral("data")).setAsDate(dia);
    // Only the layouts that work by day restrict the titles to those paid on it; for the others
    // the existence tests are bypassed.
    Q_Recibo.ParamByName(QStringLiteral("por_data")).setAsInteger(LayoutComData(layout) ? 1 : 0);
    Q_Recibo.Open();
}

// Runs a receipt request from the selection to the printer or the viewer. An empty list ends
// silently, while a missing selection gets a message and, where the caller supplied it, the focus
// back in the grid.
void TF_Titulo_Pagar_DataPagamento::Recibo(const SelecaoTitulos &selecao, bool naTela)
{
    if (selecao.ListaVazia())
        return;
    // The current row must itself be among the selected ones, because the company heading, the
    // title number in the warning and the suggested payment date are taken from it and not from
    // the key list.
    if (selecao.Chaves.isEmpty() || !selecao.AtualSelecionado) {
        Dialogs::information(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        if (selecao.FocaGrade)
            selecao.FocaGrade();
        return;
    }
    // This has to come before the receipt queries open: they take no title keys as parameters but
    // read them from key list 0, and would otherwise work on the selection of an earlier run.
    PreencheClausulaIn(selecao.Chaves);

    kv::db::DataSet &titulos = *selecao.Titulos;
    abreEmpresa(titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());

    m_layout = BuscaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString();
    const QString numeroTitulo = titulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();

    QDate dia;
    // The other layouts skip this block and go on with an empty date.
    if (LayoutComData(m_layout)) {
        const QDate ultimo =
            UltimoPagamento(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger());
        if (!ultimo.isValid()) {
            Dialogs::warning(QStringLiteral("Não existe Pagamento nesta data!"));
            return;
        }
        // The last payment of the current title is just a suggestion; the user may type another
        // day, and the receipt rows follow the typed one.
        data_pagamento->SetDate(ultimo);
        if (ShowModal() != toInt(ModalResult::OK))
            return;
        // The text is read again after the dialog closed. An unreadable one leaves the date
        // invalid, and DataConsulta passes that on as an empty date.
        QDate digitada;
        try {
            digitada = data_pagamento->Date();
        } catch (const kv::Error &) {
        }
        dia = DataConsulta(digitada, QDate::currentDate());
    }

    kv::report::Report &relatorio = RelatorioDoLayout(m_layout);
    // The fallback report works on Q_Recibo_layoutA and is printed whether or not anything was
    // paid; the other reports need Q_Recibo and a positive paid amount.
    if (&relatorio != &ppReport4) {
        abreRecibo(m_layout, dia);
        Q_Recibo.First();
        // Whether anything was paid is asked of the first receipt's supplier as a whole: its
        // open titles, listed first, may have no payment while its settled ones do.
        AbrePagamento(Q_Recibo.IsEmpty() ? QVariant()
                                         : Q_Recibo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(),
                      {}, {});
        // Zero counts as unpaid, so a payment of 500.00 that was fully reversed leads to the
        // warning. The sum takes no account of the chosen day. With no receipt rows the party is
        // empty, the sum is 0 and the request ends here as well.
        if (Q_Pagamento.FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency() <= kv::Money()) {
            Dialogs::warning(QStringLiteral("Não existe pagamento para o título ") + numeroTitulo +
                             QStringLiteral("!"));
            return;
        }
    } else {
        Q_Recibo_layoutA.Close();
        Q_Recibo_layoutA.Open();
    }
    imprime(relatorio, naTela);
}

// Sends the report straight to the printer or shows it in a viewer. The report's queries must be
// open by now, as nothing is opened here.
void TF_Titulo_Pagar_DataPagamento::imprime(kv::report::Report &relatorio, bool naTela)
{
    if (!naTela) {
        relatorio.print();
        return;
    }
    // The viewer belongs to the list window and is released afterwards, also on failure.
    auto *preview = createWindow<TF_Preview>(parentWidget());
    try {
        preview->Execute(relatorio);
    } catch (...) {
        // The same exception is thrown on, so the caller still learns of the failure after the
        // viewer has been given back.
        preview->Release();
        throw;
    }
    preview->Release();
}
