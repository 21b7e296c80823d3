/*
 * Builds the SQL statements of the title detail window as plain strings; nothing here runs them or
 * binds a value. Each function starts its text through texto, which puts the program mark in
 * front, and the caller then binds the placeholders the text names. Three look-ups take a number
 * and write it into the text instead. The look-ups that carry the "Clausula" marks leave places
 * where further conditions or an order can be put in. The functions share only the constant mark,
 * so they can be called in any order.
 */
#include "payables/SQLTituloDetalhe.h"

#include "shell/U_Funcoes_SQL.h"

namespace SQLTituloDetalhe {

namespace {

// The mark is an SQL comment and ends in a line break, so the statement proper starts on the
// second line of the text.
const QString Programa = QStringLiteral("/*PRG #4044*/\n");

// The literals hold accented text such as 'Criação' and "Razão Social", so they must be read as
// UTF-8. Use it only for the first piece of a text put together from several, or the program mark
// would appear twice.
QString texto(const char *sql)
{
    return Programa + QString::fromUtf8(sql);
}

} // namespace

// Both joins are inner, so a history row shows only when its electronic payment and its payment
// mode still exist. A RETORNO code outside E, O, R and F, or a null one, comes back as null
// because the CASE has no ELSE.
QString HistoricoCancelamentoPagFor()
{
    return texto(
        "SELECT H.SEQUENCIAL_PAGAMENTO, PE.NUMERO_PAGAMENTO, PE.DATA_PAGAMENTO,\n"
        "       M.DESCRICAO_MODALIDADE,\n"
        "       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'\n"
        "                      WHEN 'F' THEN 'Finalizado' END RETORNO,\n"
        "       H.DATA_BAIXA, H.USUARIO, H.DATA\n"
        "  FROM KALVO_FIN.HISTORICO_CANCELAMENTO_PAGFOR H\n"
        "  JOIN KALVO_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO\n"
        "  JOIN KALVO_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "    ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)\n"
        " ORDER BY H.DATA DESC");
}

// ID_DOCUMENTO is matched against a title key only together with TIPO 'P'; without that condition
// rows of another type with the same number would be mixed in.
QString HistoricoCancelamento()
{
    return texto("SELECT H.DATA_CRIACAO, H.USUARIO, H.DATA_BAIXA, H.VALOR\n"
                 "  FROM KALVO_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H\n"
                 " WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = CAST(:CHAVE AS numeric)\n"
                 " ORDER BY H.DATA_CRIACAO DESC");
}

// Puts the title's creation and its approval steps in one list. ORDEM (1 for creation, 2 for a
// step) keeps the creation first whatever its date, and the steps then follow in key order, with
// the date only as a last tie-break. The outer SELECT leaves ORDEM and ID out of the result.
// :CHAVE stands in both halves and must have the same value in each. A null or unknown step type
// reads 'Pendente'.
QString HistoricoAprovacao()
{
    return texto(
        "SELECT X.TIPO, X.USUARIO, X.DATA FROM (\n"
        "  SELECT 'Criação' TIPO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA, 1 ORDEM, 0 ID\n"
        "    FROM KALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)\n"
        "  UNION ALL\n"
        "  SELECT CASE A.TIPO WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação'\n"
        "                     WHEN 'R' THEN 'Redirecionada' WHEN 'N' THEN 'Não Aprovado'\n"
        "                     ELSE 'Pendente' END,\n"
        "         A.USUARIO, A.DATA, 2, A.ID_TITULO_PAGAR_APROVACAO\n"
        "    FROM KALVO_FIN.TITULO_PAGAR_APROVACAO A\n"
        "   WHERE A.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)) X\n"
        " ORDER BY X.ORDEM, X.ID, X.DATA");
}

// A null :EMPRESA turns the condition into the column compared with itself, which takes in the
// parameter rows of all companies. A null quantity counts as 1. Being an aggregate without GROUP
// BY, it gives one row even when no company matches, with null in it.
QString Parametros()
{
    return texto("SELECT max(coalesce(P.QTDE_APROVACAO_FINANCEIRA, 1)) QTDE_APROVACAO_FINANCEIRA\n"
                 "  FROM KALVO_FIN.PARAMETROS P\n"
                 " WHERE P.CODIGO_EMPRESA = coalesce(CAST(:EMPRESA AS numeric), P.CODIGO_EMPRESA)");
}

// Only the first piece goes through texto. The day count comes from SqlDiasEntre as an expression,
// and the piece after it must begin with its alias DIAS, the name the result is read by.
QString TituloArmazenado()
{
    // Whole days from the server's day: the time of day must not count.
    return texto("SELECT T.PEDIDO_CHEQUE, T.NUMERO_RECNO_DATAFLEX, T.DATA_INTEGRACAO, T.SITUACAO_APROVACAO,\n"
                 "       ")
        + SqlDiasEntre(QStringLiteral("oracle.sysdate()"), QStringLiteral(":VENCIMENTO_ORIGINAL"))
        + QStringLiteral(" DIAS\n"
                         "  FROM KALVO_FIN.TITULO_PAGAR T\n"
                         " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)");
}

// The day count is a column of the parameter row, so a company without parameters gives no row at
// all, and therefore no DIAS either.
QString PrazoMinimo()
{
    return texto("SELECT P.DIAS_VENCIMENTO_FUTURO_PAGAR, P.DIAS_MINIMO_VENCIMENTO,\n"
                 "       ")
        + SqlDiasEntre(QStringLiteral(":EMISSAO"), QStringLiteral(":VENCIMENTO"))
        + QStringLiteral(" DIAS\n"
                         "  FROM KALVO_FIN.PARAMETROS P\n"
                         " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA_LOCAL AS numeric)");
}

// The smallest term wins: lines whose commitments ask for 5 and 10 days give 5. When no line has a
// commitment with a term, min is null and -1 is returned, which keeps "no term set" apart from a
// term of 0 days.
QString PrazoMinimoEmpenho()
{
    return texto("SELECT coalesce(min(PE.DIAS_MINIMO_VENCIMENTO), -1)\n"
                 "  FROM KALVO_FIN.CUSTO_TITULO_PAGAR C\n"
                 "  JOIN KALVO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)\n"
                 "  JOIN KALVO_FIN.PARAMETROS_EMPENHO PE\n"
                 "    ON PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
                 " WHERE C.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)");
}

QString ConversaoDestino()
{
    return texto("SELECT I.SEQUENCIAL_CONVERSAO FROM KALVO_FIN.ITEM_CONVERSAO_PAGAR I\n"
                 " WHERE I.SEQUENCIAL_TITULO_DESTINO = CAST(:CHAVE AS numeric)");
}

// User names are compared in upper case and the bound one is trimmed, so " abc " finds "ABC". The
// stored name is not trimmed. The other user conditions here follow the same form.
QString AlterarDistribuicao()
{
    return texto("SELECT F.ALTERAR_DISTRIBUICAO FROM KALVO_RH.FUNCIONARIO F\n"
                 " WHERE upper(F.USERNAME) = upper(trim(CAST(:USUARIO AS varchar)))");
}

QString LocalCobranca()
{
    return texto("SELECT L.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL\n"
                 "  FROM KALVO_FIN.PARAMETRO_LOCAL_COBRANCA L\n"
                 "  JOIN KALVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA_LOCAL\n"
                 " WHERE L.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)\n"
                 "   AND upper(L.USUARIO) = upper(trim(CAST(:USUARIO AS varchar)))");
}

// Permission shows in whether a row comes back, not in its value. The function of the same name in
// SQLTituloPagar counts instead and gives a row with 0 when the company is not permitted.
QString EmpresaPermitida()
{
    return texto("SELECT 1 FROM KALVO.EMPRESAS_PERMITIDAS P\n"
                 " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)");
}

QString NomeEmpresa()
{
    return texto("SELECT E.RAZAO_SOCIAL FROM KALVO_FIS.EMPRESA E\n"
                 " WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)");
}

// EXISTS tests the user's permission without multiplying the row if the user is listed more than
// once. A species that exists but is not allowed to the user gives no row, just like an unknown
// code.
QString DescricaoEspecie()
{
    return texto("SELECT E.DESCRICAO, E.SEQUENCIAL_ESPECIE_TITULO FROM KALVO_FIN.ESPECIE_TITULO E\n"
                 " WHERE E.CODIGO_ESPECIE = CAST(:ESPECIE AS varchar)\n"
                 "   AND EXISTS (SELECT 1 FROM KALVO_FIN.ESPECIE_TITULO_USUARIO U\n"
                 "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                 "                  AND upper(U.USUARIO) = upper(trim(CAST(:USUARIO AS varchar))))");
}

// The SITUACAO returned is the result of the database function, while the condition tests the
// stored column F.SITUACAO. An inactive supplier therefore gives no row.
QString Fornecedor()
{
    return texto("SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CGC,\n"
                 "       KALVO_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) SITUACAO, F.TIPO_PESSOA,\n"
                 "       F.ID_ENTIDADE\n"
                 "  FROM KALVO_MAT.FORNECEDOR F\n"
                 " WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric) AND F.SITUACAO = 'A'");
}

QString NomeBanco()
{
    return texto("SELECT B.NOME FROM KALVO_FIN.BANCO B WHERE B.CODIGO_BANCO = CAST(:BANCO AS numeric)");
}

QString DescricaoIndice()
{
    return texto("SELECT I.DESCRICAO FROM KALVO_FIN.INDICE I\n"
                 " WHERE I.CODIGO_INDICE = CAST(:INDICE AS numeric)");
}

// The pattern keeps a digit before the point and three decimals, and translate then turns the
// point into a comma: 0.5 becomes "0,500". Four digits fit before the point; a larger value prints
// as # signs. concat takes null as empty, so without an index value the text ends after the dash.
QString CotacaoDia()
{
    return texto("SELECT concat(to_char(CAST(:HOJE AS date), 'DD/MM/YYYY'), ' - ',\n"
                 "              translate(to_char(kalvo_fin.VALOR_INDICE(CAST(:INDICE AS numeric),\n"
                 "                                                      CAST(:HOJE AS date)),\n"
                 "                                'FM9990.000'), '.', ','))");
}

// Reads the quotation stored for exactly that date and gives no row when there is none. CotacaoDia
// asks the database function instead, so the two need not agree.
QString ValorIndice()
{
    return texto("SELECT C.VALOR FROM KALVO_FIN.COTACAO_INDICE C\n"
                 " WHERE C.CODIGO_INDICE = CAST(:INDICE AS numeric) AND C.DATA = CAST(:DATA AS date)");
}

QString ValorAtualizado()
{
    return texto("SELECT PKG_TITULO_PAGAR.VALOR_ATUALIZADO(CAST(:CHAVE AS numeric), CAST(:HOJE AS date))");
}

// F is the payee and F2 the supplier that favours it; both are rows of the same table, reached
// through the two entity columns of the account. With several accounts the one with the lowest key
// is taken, and an account whose bank is not registered is passed over by the inner join.
QString Favorecido()
{
    return texto(
        "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA,\n"
        "       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO,\n"
        "       CCE.TIPO_PESSOA_FAVORECIDO\n"
        "  FROM KALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
        "  JOIN KALVO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
        "  JOIN KALVO_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE\n"
        "  JOIN KALVO_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
        " WHERE F.CODIGO_FORNECEDOR = CAST(:FAVORECIDO AS numeric)\n"
        "   AND F2.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)\n"
        " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE\n"
        " LIMIT 1");
}

QString Mascara()
{
    return texto("SELECT CASE CAST(:TIPO_ENTIDADE AS varchar) WHEN 'J' THEN K.MASCARA_CNPJ\n"
                 "                                            WHEN 'F' THEN K.MASCARA_CPF END MASCARA\n"
                 "  FROM KALVO.CONFIG_KALVO K");
}

// The title stays and only its reference to the entry invoice is emptied. Once
// ExcluiVencimentosNota has also run, the title list of SQLTituloPagar finds no sales orders for
// this title, as these are the two links it follows.
QString DesvinculaNota()
{
    return texto("UPDATE KALVO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                 " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)");
}

QString ExcluiVencimentosNota()
{
    return texto("DELETE FROM KALVO_MAT.VENCIMENTOS_NOTA\n"
                 " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)");
}

// The "Clausula" marks are ordinary SQL comments, so the text also runs unchanged with them in
// place.
QString PesquisaEmpresas()
{
    return texto("SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
                 "  FROM KALVO_FIS.EMPRESA E\n"
                 " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KALVO.EMPRESAS_PERMITIDAS P)\n"
                 "/* Clausula WHERE */\n"
                 "/* Clausula ORDER BY */");
}

QString PesquisaEspecies()
{
    return texto("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\"\n"
                 "  FROM KALVO_FIN.ESPECIE_TITULO E\n"
                 " WHERE EXISTS (SELECT 1 FROM KALVO_FIN.ESPECIE_TITULO_USUARIO U\n"
                 "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                 "                  AND upper(U.USUARIO) = upper(trim(CAST(:USUARIO AS varchar))))\n"
                 " ORDER BY E.DESCRICAO");
}

QString PesquisaFornecedores()
{
    return texto("SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\",\n"
                 "       F.NOME_FANTASIA \"Nome Fantasia\"\n"
                 "  FROM KALVO_MAT.FORNECEDOR F\n"
                 " WHERE F.SITUACAO = 'A'\n"
                 "   AND EXISTS (SELECT 1 FROM KALVO_VEN.ENTIDADE V WHERE V.ID_ENTIDADE = F.ID_ENTIDADE)\n"
                 "/* Clausula WHERE */\n"
                 "/* Clausula ORDER BY */");
}

// :WordSearch is a LIKE pattern, so the caller supplies the wildcards: "%sul%" finds the names
// holding "sul" in either case, while "sul" alone finds only a bank of exactly that name.
QString PesquisaBancos()
{
    return texto("SELECT B.NOME \"Banco\", B.CODIGO_BANCO \"Código\" FROM KALVO_FIN.BANCO B\n"
                 " WHERE upper(B.NOME) LIKE upper(CAST(:WordSearch AS varchar))\n"
                 " ORDER BY B.NOME");
}

QString PesquisaIndices()
{
    return texto("SELECT I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM KALVO_FIN.INDICE I\n"
                 " ORDER BY I.DESCRICAO");
}

// Gives one row per account, so a payee with two accounts appears twice. Account and digit are
// joined by a dash (1234 and 5 give "1234-5"). The parameter is an integer, so only digits and a
// sign can enter the text.
QString PesquisaFavorecidos(qint64 fornecedor)
{
    return texto("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
                 "       concat(CCE.CONTA, '-', CCE.DIGITO_CONTA) \"Conta\",\n"
                 "       concat(CCE.AGENCIA, '-', CCE.DIGITO_AGENCIA) \"Agência\", F.CGC \"CNPJ\"\n"
                 "  FROM KALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
                 "  JOIN KALVO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
                 "  JOIN KALVO_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE\n"
                 " WHERE F2.CODIGO_FORNECEDOR = ")
        + QString::number(fornecedor)
        + QStringLiteral("\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
}

// The query is wrapped as X so that conditions put at the marks can use the quoted column names,
// which the inner WHERE could not see. The last piece first closes the parenthesis of the OR and
// then the wrapper. A contract without a supplier is offered to any supplier and shows the one of
// its type. ContratoDoFornecedor in SQLTituloPagar tests the same type and supplier conditions, so
// change both together.
QString PesquisaContratos(qint64 fornecedor)
{
    return texto("SELECT * FROM (\n"
                 "SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
                 "       F.RAZAO_SOCIAL \"Fornecedor\", C.DATA_EMISSAO \"Emissão\",\n"
                 "       C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
                 "  FROM KALVO_FIN.CONTRATO C\n"
                 "  JOIN KALVO_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                 "  LEFT JOIN KALVO_MAT.FORNECEDOR F\n"
                 "    ON F.CODIGO_FORNECEDOR = coalesce(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT)\n"
                 " WHERE TC.TIPO IN ('FO', 'DP', 'CG')\n"
                 "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = ")
        + QString::number(fornecedor)
        + QStringLiteral(")\n ORDER BY C.ID_CONTRATO) X\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
}

// An enrolment has no company of its own here; it is reached through its grade and course, the
// same path MatriculaDaEmpresa in SQLTituloPagar takes to check one.
QString PesquisaMatriculas(qint64 empresa)
{
    return texto("SELECT * FROM (\n"
                 "SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.ID_PESSOA \"Código\",\n"
                 "       P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
                 "  FROM KALVO_ACAD.MATRICULA M\n"
                 "  JOIN KALVO_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_CONTRATANTE\n"
                 "  JOIN KALVO_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
                 "  JOIN KALVO_ACAD.CURSO CU ON CU.ID_CURSO = S.ID_CURSO\n"
                 " WHERE CU.CODIGO_EMPRESA = ")
        + QString::number(empresa)
        + QStringLiteral("\n ORDER BY P.NOME, M.ANO) X\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
}

} // namespace SQLTituloDetalhe
