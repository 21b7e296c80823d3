/*
 * Supplies the SQL of a window that lists bank payment documents and links them to payable titles,
 * as lists of text lines for the caller's query objects; it runs nothing itself. Listagem joins
 * the documents to titles, invoices and payments, and OrdemListagem gives the order to put its
 * rows in. Linking goes through a shared table: InsereFornecedoresCNPJ writes supplier codes under
 * key 10 of KALVO.CLAUSULA_IN, and the queries that look for a linkable title read them there, so
 * the insert has to run first.
 */
#include "dda/SQLIntegracaoDDA.h"

#include "shell/U_Funcoes_SQL.h"

namespace SQLIntegracaoDDA {

// The code is cast to integer for the program and formatted apart for the label: to_char with '09'
// leaves a sign blank before the two digits, so company 1 reads '( 01) NAME'.
QStringList Empresas()
{
    // The fixed second branch adds code 0, which the company conditions of the other queries read
    // as no filter. ORDER BY 2 sorts the whole union by label, so '( 00) TODAS' comes before '(
    // 01)'; its text has the same blank after the parenthesis as the others.
    return LinhasSQL({
        "SELECT CAST(E.CODIGO_EMPRESA AS integer) CODIGO_EMPRESA,", // oracle-ok: a number column
        "       concat('(', to_char(E.CODIGO_EMPRESA, '09'), ') ', E.RAZAO_SOCIAL) RAZAO_SOCIAL",
        "  FROM KALVO_FIS.EMPRESA E",
        " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALVO.EMPRESAS_PERMITIDAS P)",
        " UNION ALL",
        "SELECT 0, '( 00) TODAS' FROM KALVO.DUAL",
        " ORDER BY 2",
    });
}

// PERMISSAO_SIMILAR_USUARIO is a count, so 0 means that session_user, the user of the database
// session, has no line for this parameter row. DESCRICAO_TIPO is null for a TIPO_BANCO other than
// 'BR' or 'SA'.
QStringList ParametrosDDA()
{
    // LIMIT 1 acts after the ORDER BY and so keeps the lowest ID. Without the ORDER BY the server
    // would be free to return another row once the table holds two.
    return LinhasSQL({
        "SELECT P.ID_PARAMETRO_ELETRONICO_DDA, P.UTILIZA_DDA, P.TIPO_BANCO,",
        "       CASE P.TIPO_BANCO WHEN 'BR' THEN 'Bradesco' WHEN 'SA' THEN 'Santander' END DESCRICAO_TIPO,",
        "       P.LAYOUT, P.UTILIZA_SIMILARIDADE, P.MARGEM_VALOR,",
        "       P.OCORRENCIA_DESCONTO, P.OCORRENCIA_ACRESCIMO,",
        "       (SELECT count(*) FROM KALVO_FIN.PARAMETRO_DDA_USUARIO U",
        "         WHERE U.ID_PARAMETRO_ELETRONICO_DDA = P.ID_PARAMETRO_ELETRONICO_DDA",
        "           AND U.USUARIO = session_user) PERMISSAO_SIMILAR_USUARIO",
        "  FROM KALVO_FIN.PARAMETRO_ELETRONICO_DDA P",
        // The first row is the installation's.
        " ORDER BY P.ID_PARAMETRO_ELETRONICO_DDA",
        " LIMIT 1",
    });
}

// A row stands for a document combined with a modality line and a payment item of its title: a
// document whose title has two modality lines with one item each comes twice, with the same
// ID_IMPORTACAO_DDA_ITEM. Code that walks the rows has to allow for that, as the window's marca
// does. The left joins keep documents with no title, whose title, invoice and payment columns are
// then null.
QStringList Listagem()
{
    // For '30' and '31' the modality text depends on bank and layout: '31' for bank 237 reads
    // 'Pagamento de Títulos de Outros Bancos' under CNAB240 and 'Títulos Terceiros' under another
    // layout. A code not listed gives null. The period is half open: 10 to 12 March takes times
    // from the 10th at 00:00 up to, but not including, the 13th at 00:00. VERSAO_REGISTRO is
    // PostgreSQL's xmin, which changes when another transaction updates the document's row.
    return LinhasSQL({
        "SELECT I.CODIGO_BANCO,",
        "       II.ID_IMPORTACAO_DDA_ITEM, II.ID_IMPORTACAO_DDA, II.CODIGO_FORNECEDOR,",
        "       II.CNPJ_FORNECEDOR, II.NOME_FORNECEDOR, II.CODIGO_BANCO_FORNECEDOR,",
        "       CASE WHEN II.DIGITO_AGENCIA_FORNECEDOR IS NULL THEN II.AGENCIA_FORNECEDOR",
        "            ELSE concat(II.AGENCIA_FORNECEDOR, '-', II.DIGITO_AGENCIA_FORNECEDOR)",
        "       END AGENCIA_FORNECEDOR,",
        "       CASE WHEN II.DIGITO_CONTA_FORNECEDOR IS NULL",
        "            THEN CAST(II.NUMERO_CONTA_FORNECEDOR AS varchar)",
        "            ELSE concat(II.NUMERO_CONTA_FORNECEDOR, '-', II.DIGITO_CONTA_FORNECEDOR)",
        "       END CONTA_FORNECEDOR,",
        "       II.NUMERO_PAGAMENTO, II.NOSSO_NUMERO, II.SEU_NUMERO, II.DATA_VENCIMENTO,",
        "       II.DATA_EMISSAO_DOC, II.VALOR_DOC, II.VALOR_DESCONTO, II.VALOR_ACRESCIMO,",
        "       II.VALOR_PAGAMENTO,",
        "       CASE II.MODALIDADE_PAGAMENTO",
        "            WHEN '01' THEN 'Crédito em c/c'",
        "            WHEN '02' THEN 'Cheque OP'",
        "            WHEN '05' THEN 'Crédito em c/c Real time'",
        "            WHEN '03' THEN 'DOC COMPE'",
        "            WHEN '08' THEN 'TED'",
        "            WHEN '30' THEN",
        "                 CASE WHEN I.CODIGO_BANCO = 237 AND CAST(:layout AS varchar) = 'CNAB240'",
        "                      THEN 'Liquidação de Títulos do Próprio Banco'",
        "                      WHEN I.CODIGO_BANCO = 237 THEN 'Rastreamento de Titulos (DDA)'",
        "                      WHEN I.CODIGO_BANCO = 33 THEN 'Liquidação de Títulos do Próprio Banco'",
        "                      ELSE 'Rastreamento de Titulos (DDA)' END",
        "            WHEN '31' THEN",
        "                 CASE WHEN I.CODIGO_BANCO = 237 AND CAST(:layout AS varchar) = 'CNAB240'",
        "                      THEN 'Pagamento de Títulos de Outros Bancos'",
        "                      WHEN I.CODIGO_BANCO = 237 THEN 'Títulos Terceiros'",
        "                      WHEN I.CODIGO_BANCO = 33 THEN 'Liquidação de títulos outros Bancos'",
        "                      ELSE 'Títulos Terceiros' END",
        "       END MODALIDADE_PAGAMENTO,",
        "       II.DATA_EFETIVACAO_PAG, II.MOEDA, II.SITUACAO_AGENDAMENTO, II.ATUALIZADO,",
        "       II.ID_HISTORICO_OCORRENCIA, II.xmin VERSAO_REGISTRO,",
        "       T.CODIGO_EMPRESA CODIGO_EMPRESA_TITULO, T.CODIGO_EMPRESA_LOCAL,",
        "       T.SEQUENCIAL_TITULO_PAGAR CHAVE_TIT, T.NUMERO_TITULO NUMERO_TIT,",
        "       T.DATA_EMISSAO DATA_EMISSAO_TIT, T.DATA_VENCIMENTO DATA_VENCIMENTO_TIT,",
        "       T.CODIGO_FORNECEDOR CODIGO_FORNECEDOR_TIT, F.RAZAO_SOCIAL RAZAO_FORNECEDOR_TIT,",
        "       T.VALOR VALOR_TIT,",
        "       VA.VALOR_ABERTO VALOR_ABERTO_TIT,",
        "       NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE, NE.VALOR_TOTAL VALOR_TOTAL_NOTA,",
        "       M.CODIGO CODIGO_MODELO_DOCUMENTO,",
        "       TM.DESCRICAO_MODALIDADE MODALIDADE_PAGAMENTO_TIT, TM.VALOR VALOR_MODALIDADE,",
        "       TM.SEQUENCIAL_PAGAMENTO REMESSA,",
        "       CASE TM.RETORNO WHEN 'O' THEN 'OK' WHEN 'R' THEN 'RECUSADO' END RETORNO,",
        "       to_char(TM.DATA, 'DD/MM/YYYY HH24:MI') DATA, TM.DATA_PAGAMENTO,",
        "       TM.ID_TITULO_PAGAR_MODALIDADE, TM.ID_ITEM_PAGAMENTO_ELETRONICO",
        "  FROM KALVO_FIN.IMPORTACAO_DDA I",
        // The server's day, read once (OFFSET 0 keeps it a row of its own): written into the
        // open value, the clock would be read and cut to the day again for every row and every
        // payment probe.
        "  CROSS JOIN (SELECT trunc(oracle.sysdate()) HOJE OFFSET 0) H",
        "  JOIN KALVO_FIN.IMPORTACAO_DDA_ITEM II ON II.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA",
        "  LEFT JOIN KALVO_FIN.TITULO_PAGAR T",
        "         ON T.SEQUENCIAL_TITULO_PAGAR = II.SEQUENCIAL_TITULO_PAGAR",
        // The open value over the title's columns already joined: the planner inlines it, where
        // PKG_TITULO_PAGAR.VALOR_ABERTO would be a function call and a title look-up per row.
        "  LEFT JOIN LATERAL PKG_TITULO_PAGAR.VALOR_ABERTO_TITULO(T.SEQUENCIAL_TITULO_PAGAR, T.DATA_BAIXA,",
        "                    T.VALOR, T.ABATIMENTO, T.DESPESAS, H.HOJE) VA ON TRUE",
        "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN KALVO_MAT.NOTA_ENTRADA NE",
        "         ON NE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA",
        "  LEFT JOIN KALVO_FIS.MODELO_DOCUMENTO_EFD M",
        "         ON M.ID_MODELO_DOCUMENTO_EFD = NE.ID_MODELO_DOCUMENTO_EFD",
        // The title's modality lines with their payment items and runs, planned apart (OFFSET 0)
        // for one title: a document whose title has no modality line, most of them, costs one
        // probe, where joined one after another every document probed the items and the runs too.
        // Planned for one title, each run is read by its key; joined over a long period, the
        // planner hashed the whole payment table, which grows with the years.
        "  LEFT JOIN LATERAL (SELECT TM.DESCRICAO_MODALIDADE, TM.VALOR, TM.ID_TITULO_PAGAR_MODALIDADE,",
        "                            A.SEQUENCIAL_PAGAMENTO, A.RETORNO, A.ID_ITEM_PAGAMENTO_ELETRONICO,",
        "                            P.DATA, P.DATA_PAGAMENTO",
        "                       FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE TM",
        "                       LEFT JOIN KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO A",
        "                              ON A.ID_TITULO_PAGAR_MODALIDADE = TM.ID_TITULO_PAGAR_MODALIDADE",
        "                       LEFT JOIN KALVO_FIN.PAGAMENTO_ELETRONICO P",
        "                              ON P.SEQUENCIAL_PAGAMENTO = A.SEQUENCIAL_PAGAMENTO",
        "                      WHERE TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR OFFSET 0) TM ON TRUE",
        " WHERE (I.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)",
        "        OR CAST(:CODIGO_EMPRESA AS numeric) = 0)",
        // The file's date as stored, so that its index and its statistics serve: the same days as
        // its date without the time between the two dates given (whole days).
        "   AND I.DATA_ARQUIVO >= CAST(:DATA_INICIAL AS date)",
        "   AND I.DATA_ARQUIVO < CAST(:DATA_FINAL AS date) + 1",
        "   AND I.CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric)",
        // No ORDER BY: sorting a period's wide rows is a large part of the server's work, where
        // the client orders the keys it receives at a fraction of that (OrdemListagem).
    });
}

// The keys run from the outer one to the inner one. The first two alone would leave the rows of
// one document, repeated for modality lines and items, in no fixed order among themselves.
QStringList OrdemListagem()
{
    // The names have to be column aliases of Listagem, because the sorting is done on the rows
    // received.
    return {QStringLiteral("ID_IMPORTACAO_DDA"), QStringLiteral("ID_IMPORTACAO_DDA_ITEM"),
            QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QStringLiteral("ID_ITEM_PAGAMENTO_ELETRONICO")};
}

// Repeats the last two names of OrdemListagem. The window hides the names given here when the
// listing opens, so a key added for sorting alone belongs in both lists.
QStringList ColunasSoDeOrdem()
{
    return {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), QStringLiteral("ID_ITEM_PAGAMENTO_ELETRONICO")};
}

// Writes back the tick, the linked title and the occurrence, and leaves the bank's own data in the
// row untouched. A null :CHAVE_TIT unlinks the document, after which the NOT EXISTS tests of the
// title queries no longer count it.
QStringList AtualizaItem()
{
    // The parameters carry the listing's column names: :CHAVE_TIT is its alias for the title key,
    // so renaming that alias means renaming it here too. The row is found by the OLD_ form of the
    // document's key.
    return LinhasSQL({
        "UPDATE KALVO_FIN.IMPORTACAO_DDA_ITEM",
        "   SET ATUALIZADO = :ATUALIZADO,",
        "       SEQUENCIAL_TITULO_PAGAR = :CHAVE_TIT,",
        "       ID_HISTORICO_OCORRENCIA = :ID_HISTORICO_OCORRENCIA",
        " WHERE ID_IMPORTACAO_DDA_ITEM = :OLD_ID_IMPORTACAO_DDA_ITEM",
    });
}

// The root is compared with the first eight characters of CGC and of CGC_MATRIZ after
// KALVO.SO_NUMERO: a number starting 12.345.678 has the root 12345678. UNION, unlike UNION ALL,
// drops duplicates, so a supplier found by code and by both numbers goes in once. Nothing is
// deleted here, so codes already under key 10 still count in the queries that read it.
QStringList InsereFornecedoresCNPJ()
{
    // One statement for the whole list: the automatic link refills it for every document.
    return LinhasSQL({
        "INSERT INTO KALVO.CLAUSULA_IN (CHAVE, NUMERO)",
        "SELECT 10, X.CODIGO FROM (",
        "  SELECT CAST(:CODIGO AS numeric) CODIGO FROM KALVO.DUAL",
        "   WHERE CAST(:CODIGO AS numeric) <> 0",
        "  UNION",
        "  SELECT F.CODIGO_FORNECEDOR FROM KALVO_MAT.FORNECEDOR F",
        "   WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC),1,8) = CAST(:CNPJ AS text)",
        "  UNION",
        "  SELECT F.CODIGO_FORNECEDOR FROM KALVO_MAT.FORNECEDOR F",
        "   WHERE SUBSTR(KALVO.SO_NUMERO(F.CGC_MATRIZ),1,8) = CAST(:CNPJ AS text)",
        ") X",
    });
}

// Checks one title against the conditions for linking and returns no row if it fails one: no
// DATA_BAIXA, a supplier under key 10, the company given unless that is 0, no document pointing at
// it and no modality line. The inner query gives the open value a name that the outer WHERE can
// test.
QStringList TituloPagar()
{
    // With :similar 0, a :valor of 200.00 accepts an open value of 200.00 or more. With :similar 1
    // and :perc 5 the margin is 200 * 5 / 100 = 10, so 190.00 to 210.00 pass, both ends included.
    // Another value of :similar matches neither branch and returns nothing.
    return LinhasSQL({
        "SELECT X.* FROM (",
        "  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,",
        "         T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.VALOR, T.CODIGO_EMPRESA,",
        "         T.CODIGO_EMPRESA_LOCAL,",
        "         PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, trunc(oracle.sysdate()))",
        "             VALOR_ABERTO",
        "    FROM KALVO_FIN.TITULO_PAGAR T",
        "    JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "   WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS numeric)",
        "     AND T.DATA_BAIXA IS NULL",
        "     AND T.CODIGO_FORNECEDOR IN (SELECT C.NUMERO FROM KALVO.CLAUSULA_IN C WHERE C.CHAVE = 10)",
        "     AND (T.CODIGO_EMPRESA_LOCAL = CAST(:codigo_empresa_local AS numeric)",
        "          OR CAST(:codigo_empresa_local AS numeric) = 0)",
        "     AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II",
        "                      WHERE II.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
        "     AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE TM",
        "                      WHERE TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
        ") X",
        " WHERE (CAST(:similar AS numeric) = 0 AND X.VALOR_ABERTO >= CAST(:valor AS numeric))",
        "    OR (CAST(:similar AS numeric) = 1",
        "        AND X.VALOR_ABERTO BETWEEN CAST(:valor AS numeric) - CAST(:valor AS numeric) * CAST(:perc AS numeric) / 100",
        "                               AND CAST(:valor AS numeric) + CAST(:valor AS numeric) * CAST(:perc AS numeric) / 100)",
        " ORDER BY X.SEQUENCIAL_TITULO_PAGAR",
    });
}

// Unlike TituloPagar it tests neither DATA_BAIXA nor existing links, so it also answers for a
// title that is already linked.
QStringList ValorAberto()
{
    // The quotes around the alias keep its capital V; PostgreSQL would fold an unquoted one to
    // valor. trunc cuts the server's clock to the day, so the value is asked for as of today.
    return LinhasSQL({
        "  select pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, trunc(oracle.sysdate())) \"Valor\"  ",
        "    from kalvo_fin.titulo_pagar t",
        "   where t.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)",
    });
}

// Compares with the title's face value exactly, not with its open value and without a margin. At
// most one title comes back: the one with the earliest DATA_VENCIMENTO and, among equal dates, the
// lowest key, so that equal candidates give the same choice at each run.
QStringList TitulosParaVincular(bool comVencimento)
{
    // The text is put together in pieces so that the optional date line can stand among the fixed
    // conditions.
    QStringList sql = LinhasSQL({
        " SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_VENCIMENTO ",
        "   FROM KALVO_FIN.TITULO_PAGAR T",
        "  WHERE T.CODIGO_FORNECEDOR IN (SELECT C.NUMERO FROM KALVO.CLAUSULA_IN C WHERE C.CHAVE = 10)",
        "    AND T.VALOR = CAST(:VALOR AS numeric)",
    });
    // With false the text has no :DATA_VENCIMENTO parameter at all, so the caller binds it just
    // when it passed true. The line tests DATA_VENCIMENTO_ORIGINAL, while the ORDER BY uses
    // DATA_VENCIMENTO.
    if (comVencimento)
        sql << QStringLiteral("    AND T.DATA_VENCIMENTO_ORIGINAL = CAST(:DATA_VENCIMENTO AS date)");
    // This tail closes the statement with ORDER BY and LIMIT, so a further condition has to be
    // added before them.
    sql << LinhasSQL({
        "    AND (T.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric)",
        "         OR CAST(:CODIGO_EMPRESA_LOCAL AS numeric) = 0)",
        "    AND T.DATA_BAIXA IS NULL",
        // A title another document already points at is that document's.
        "    AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II",
        "                     WHERE II.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
        "  ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR",
        "  LIMIT 1",
    });
    return sql;
}

QStringList SelecaoTitulos()
{
    // The face value as currency text in pt-BR whatever the server's locale: to_char's ',' and
    // '.' are literal here, then swapped.
    return LinhasSQL({
        "SELECT tmp.* FROM (",
        "  SELECT t.sequencial_titulo_pagar \"Chave Título\",",
        "         t.numero_titulo \"N° Titulo\",",
        "         concat(CASE WHEN t.valor < 0 THEN '-' END, 'R$ ',",
        "                translate(to_char(abs(t.valor), 'FM999,999,999,999,990.00'), ',.', '.,'))",
        "             \"Valor\",",
        "         f.razao_social \"Razão Social Fornecedor\",",
        "         f.razao_social \"Nome Fantasia Fornecedor\",",
        "         pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, trunc(oracle.sysdate()))",
        "             \"Valor Aberto\"",
        "    FROM kalvo_fin.titulo_pagar t",
        "    JOIN kalvo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor",
        "   WHERE t.data_baixa IS NULL",
        "     AND t.codigo_fornecedor IN (SELECT c.numero FROM kalvo.clausula_in c WHERE c.chave = 10)",
        "     AND (t.codigo_empresa_local = CAST(:CODIGO_EMPRESA AS numeric)",
        "          OR CAST(:CODIGO_EMPRESA AS numeric) = 0)",
        "     AND NOT EXISTS (SELECT 1 FROM kalvo_fin.importacao_dda_item ii",
        "                      WHERE ii.sequencial_titulo_pagar = t.sequencial_titulo_pagar)",
        "     AND NOT EXISTS (SELECT 1 FROM kalvo_fin.titulo_pagar_modalidade tm",
        "                      WHERE tm.sequencial_titulo_pagar = t.sequencial_titulo_pagar)",
        "   ORDER BY 1",
        ") tmp",
    });
}

// The caller supplies the key, so it has to be known before the insert; the same key can then be
// stored in the document through AtualizaItem's :ID_HISTORICO_OCORRENCIA.
QStringList InsereOcorrencia()
{
    // Date and user come from the server's clock and session, not from the workstation.
    return LinhasSQL({
        "INSERT INTO KALVO_FIN.HISTORICO_OCORRENCIA",
        "  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO,",
        "   COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)",
        "VALUES",
        "  (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, oracle.sysdate(),",
        "   session_user, :COMPLEMENTO, 'INTEGRAÇÃO DDA', oracle.sysdate())",
    });
}

// Removes by key alone; a key that is not in the table deletes no row and raises no error.
QStringList ExcluiOcorrencia()
{
    return LinhasSQL({
        "   delete from kalvo_fin.historico_ocorrencia ",
        "    where id_historico_ocorrencia = :id_historico_ocorrencia ",
    });
}

// CALL is needed because PostgreSQL does not run a procedure from a SELECT. The call names the
// title, the file and the bank, not the document's own key.
QStringList AtualizaTituloDDA()
{
    return LinhasSQL({
        "CALL pkg_importacao_dda_item.atualiza_titulo_dda(:p_sequencial_titulo_pagar,",
        "     :p_id_importacao_dda, :p_codigo_banco)",
    });
}

// Takes the title's key alone, so once a document's CHAVE_TIT has been cleared the caller needs
// the former key to make this call.
QStringList DesfazerTituloDDA()
{
    return LinhasSQL({
        "CALL pkg_importacao_dda_item.desfazer_titulo_dda(:p_sequencial_titulo_pagar)",
    });
}

} // namespace SQLIntegracaoDDA
