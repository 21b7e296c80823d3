/*
 * Builds the query texts behind a title's cost line (commitment, cost object, account and history)
 * and runs them. The builders only assemble text, mostly in two forms: under the unified chart the
 * commitment is matched with an account's code, otherwise the links come from EMPENHO_CONTA.
 * Conta, Primeiro and Pesquisa then take such a text with the line's values, and Liga binds by
 * name whatever parameters the text has. The parameter names are therefore shared by all the texts
 * and must stay the same in each.
 */
#include "payables/SQLLinhaCusto.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace sql_linha_custo {

namespace {

    // The user may use the cost object in `coluna` (through the user's KALVO_RH.FUNCIONARIO row).
    QString usavel(const QString &coluna)
    {
        // The column goes into the text as written and must carry an alias of the query around it,
        // such as "EC.CODIGO_OBJETO_CUSTO"; without one it could be taken for a column of the
        // inner tables. OCF knows the employee's code and not the user name, hence the join. Upper
        // case on both sides makes the name match however it was typed. A query using this needs
        // USUARIO bound.
        return QStringLiteral(
            "EXISTS (SELECT 1 FROM KALVO_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
            "          JOIN KALVO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = "
            "OCF.CODIGO_FUNCIONARIO\n"
            "         WHERE OCF.CODIGO_OBJETO_CUSTO = %1 AND upper(F.USERNAME) = upper(:USUARIO))")
            .arg(coluna);
    }

    // The account CC belongs to the title's company or to a company of which it is a branch.
    const QString ContaDaEmpresa =
        QStringLiteral("(CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN\n"
                       "   (SELECT FI.CODIGO_EMPRESA FROM KALVO_FIS.FILIAL FI WHERE "
                       "FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");

    // Under the unified chart an account's code is the commitment's number written out; the two
    // compare as texts, so the chart's other codes ("3.1.01") are never read as numbers
    // (oracle-ok: checked, as below).
    const QString ContaDoEmpenho = QStringLiteral("CC.CONTA = CAST(:CODIGO_EMPENHO AS varchar)");

    // The line break keeps clauses from running together, and Pesquisa splits the text at it
    // again.
    QString junta(const QStringList &linhas)
    {
        return linhas.join(QLatin1Char('\n'));
    }

} // namespace

// Both forms return the description first and the code second, for active financial commitments of
// the two group types. They differ in what makes a commitment usable: under the unified chart, an
// account of the company with no child accounts; otherwise, a link in the company to a cost object
// this user may use.
QString Empenhos(bool unificado, bool soEste)
{
    QStringList s;
    if (unificado) {
        s << QStringLiteral(
            "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"")
          << QStringLiteral("  FROM KALVO_GER.EMPENHO E")
          << QStringLiteral("  JOIN KALVO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
                            "E.CODIGO_GRUPO_EMPENHO")
          << QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL CC ON CC.CONTA = " // oracle-ok: as above
                            "CAST(E.CODIGO_EMPENHO AS varchar)")
          << QStringLiteral(
                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')")
          << QStringLiteral("   AND ") + ContaDaEmpresa
          << QStringLiteral(
                 "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
    } else {
        // DISTINCT is needed because a commitment has a row in EMPENHO_CONTA for each company and
        // cost object it is linked to, and would otherwise show up once per matching object.
        s << QStringLiteral(
            "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"")
          << QStringLiteral("  FROM KALVO_GER.EMPENHO E")
          << QStringLiteral("  JOIN KALVO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
                            "E.CODIGO_GRUPO_EMPENHO")
          << QStringLiteral(
                 "  JOIN KALVO_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO")
          << QStringLiteral(
                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')")
          << QStringLiteral("   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA")
          << QStringLiteral("   AND ") + usavel(QStringLiteral("EC.CODIGO_OBJETO_CUSTO"));
    }
    // Can be added at the end because both forms finish inside their WHERE clause; an ORDER BY put
    // before it would break the statement.
    if (soEste)
        s << QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
    return junta(s);
}

// Lists the active cost objects the user may use. The links are tested with EXISTS, not joined, so
// an object linked several times still gives one row. The account filter is looked at under the
// unified chart alone, and leaving it out there gives the user's whole list; the other form is
// tied to the commitment and company in either case.
QString ObjetosCusto(bool unificado, bool soDaConta, bool soEste)
{
    QStringList s { QStringLiteral(
                        "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""),
        QStringLiteral("  FROM KALVO_GER.OBJETO_CUSTO O"), QStringLiteral(" WHERE O.ATIVO = 1"),
        QStringLiteral("   AND ") + usavel(QStringLiteral("O.CODIGO_OBJETO_CUSTO")) };
    if (unificado) {
        if (soDaConta)
            s << QStringLiteral(
                "   AND EXISTS (SELECT 1 FROM KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO")
              << QStringLiteral(
                     "                WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO")
              << QStringLiteral(
                     "                  AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)");
    } else {
        s << QStringLiteral("   AND EXISTS (SELECT 1 FROM KALVO_GER.EMPENHO_CONTA EC")
          << QStringLiteral("                WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO")
          << QStringLiteral("                  AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO")
          << QStringLiteral("                  AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)");
    }
    if (soEste)
        s << QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO");
    return junta(s);
}

QString ContaContabil()
{
    // The inner query counts the account's cost objects and takes the smallest code; the outer one
    // is needed because a select list cannot use its own aliases. POSSUI_OBJETO_CUSTO is thus a
    // count, not a yes or no. With one object, say 42, it is 1 and the object's code and
    // description are filled in; with three it is 3 and both are null, as there is no single
    // object to propose. With none it is 0 and both are null too.
    return junta({
        QStringLiteral("SELECT X.CODIGO_CONTA_CONTABIL, X.CONTA, X.POSSUI_CENTRO_CUSTO, "
                       "X.POSSUI_OBJETO_CUSTO,"),
        QStringLiteral(
            "       CASE WHEN X.POSSUI_OBJETO_CUSTO = 1 THEN X.UNICO END CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN X.POSSUI_OBJETO_CUSTO = 1 THEN (SELECT O.DESCRICAO FROM "
                       "KALVO_GER.OBJETO_CUSTO O"),
        QStringLiteral("                                                  WHERE "
                       "O.CODIGO_OBJETO_CUSTO = X.UNICO) END DESCRICAO"),
        QStringLiteral(
            "  FROM (SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.POSSUI_CENTRO_CUSTO,"),
        QStringLiteral(
            "               (SELECT COUNT(*) FROM KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral("                 WHERE CO.CODIGO_CONTA_CONTABIL = "
                       "CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("               (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM "
                       "KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral(
            "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) UNICO"),
        QStringLiteral("          FROM KALVO_FIS.CONTA_CONTABIL CC"),
        QStringLiteral("         WHERE ") + ContaDoEmpenho,
        QStringLiteral("           AND ") + ContaDaEmpresa + QStringLiteral(") X"),
        QStringLiteral(" ORDER BY X.CODIGO_CONTA_CONTABIL"),
    });
}

QString Historicos()
{
    // Has no parameters, so Liga finds nothing to bind.
    return junta({ QStringLiteral("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM KALVO_FIS.HISTORICO"), QStringLiteral(" ORDER BY DESCRICAO") });
}

// Counts the links through which this user may use the commitment at all, whatever the cost
// object; zero means none. The rows are links, so the number is useful as a test against zero and
// not as a count of distinct objects.
QString ContaPermissaoEmpenho(bool unificado)
{
    if (unificado)
        return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.OBJETO_CUSTO O"),
            QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON "
                           "CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
                           "CO.CODIGO_CONTA_CONTABIL"),
            QStringLiteral(" WHERE O.ATIVO = 1 AND ") + ContaDoEmpenho,
            QStringLiteral("   AND ") + usavel(QStringLiteral("O.CODIGO_OBJETO_CUSTO")) });
    return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.EMPENHO_CONTA EC"),
        QStringLiteral(
            " WHERE EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        QStringLiteral("   AND ") + usavel(QStringLiteral("EC.CODIGO_OBJETO_CUSTO")) });
}

// The same test as ContaPermissaoEmpenho narrowed to one cost object, so a user can pass that one
// and still get zero here. A change to the permission rule has to be made in both.
QString ContaObjetoUsuario(bool unificado)
{
    if (unificado)
        return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.OBJETO_CUSTO O"),
            QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON "
                           "CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
                           "CO.CODIGO_CONTA_CONTABIL"),
            QStringLiteral(" WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
            QStringLiteral("   AND ") + ContaDoEmpenho,
            QStringLiteral("   AND ") + usavel(QStringLiteral("O.CODIGO_OBJETO_CUSTO")) });
    return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.EMPENHO_CONTA EC"),
        QStringLiteral(
            " WHERE EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
        QStringLiteral("   AND ") + usavel(QStringLiteral("EC.CODIGO_OBJETO_CUSTO")) });
}

// Asks whether commitment and cost object belong together, without regard to the user. The form
// without the unified chart also requires an active financial commitment, the condition Empenhos
// lists by.
QString ContaEmpenhoObjeto(bool unificado)
{
    if (unificado)
        return junta(
            { QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
                QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
                               "CO.CODIGO_CONTA_CONTABIL"),
                QStringLiteral(" WHERE CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND ")
                    + ContaDoEmpenho });
    return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.EMPENHO E"),
        QStringLiteral("  JOIN KALVO_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND "
                       "E.TIPO_EMPENHO_FINANCEIRO = 1"),
        QStringLiteral("   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EC.CODIGO_OBJETO_CUSTO = "
                       ":CODIGO_OBJETO_CUSTO") });
}

QString ContaGrupoEmpenho()
{
    // The group types are the ones Empenhos filters by; change them together, or a commitment
    // offered in the search would be refused by this count.
    return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.EMPENHO E"),
        QStringLiteral(
            "  JOIN KALVO_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"),
        QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND G.TIPO IN ('D', 'I')") });
}

QString ContaObjetoDaConta()
{
    // The link is the one ObjetosCusto tests when limited to an account, here for one object and
    // without the user's permission.
    return junta({ QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_GER.OBJETO_CUSTO O"),
        QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO "
                       "= O.CODIGO_OBJETO_CUSTO"),
        QStringLiteral(" WHERE O.ATIVO = 1 AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"),
        QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO") });
}

QString ContaPorFuncao()
{
    // The database function picks the account's code; this query turns it into one display text,
    // such as "3.1.01 - Energia". When the function finds no matching code, there is no row.
    return junta({ QStringLiteral("SELECT concat(CC.CONTA, ' - ', CC.DESCRICAO) CONTA FROM "
                                  "KALVO_FIS.CONTA_CONTABIL CC"),
        QStringLiteral(" WHERE CC.CONTA = KALVO_FIN.PROCURA_CONTA_EMPENHO(:CODIGO_EMPENHO, "
                       ":CODIGO_EMPRESA, :CODIGO_OBJETO_CUSTO)"),
        QStringLiteral(" ORDER BY CC.CODIGO_CONTA_CONTABIL") });
}

QString ContaPorEmpenhoConta()
{
    // Gives the same display text as ContaPorFuncao, but takes the account's code straight from
    // the EMPENHO_CONTA row. Several accounts may carry that code, so the order decides which one
    // a caller reading just the first row gets: the one with the lowest key.
    return junta({ QStringLiteral("SELECT concat(CC.CONTA, ' - ', CC.DESCRICAO) CONTA FROM "
                                  "KALVO_GER.EMPENHO_CONTA EC"),
        QStringLiteral("  JOIN KALVO_FIS.CONTA_CONTABIL CC ON CC.CONTA = EC.CONTA"),
        QStringLiteral(
            " WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"),
        QStringLiteral(" ORDER BY CC.CODIGO_CONTA_CONTABIL") });
}

// Must run after the query has its text, since the parameters are looked up in it.
void Liga(kv::db::Query &q, const Valores &v)
{
    // The one place where parameter names meet values. A new parameter in any of the texts needs a
    // row here, or it is left without a value.
    const std::pair<const char *, QVariant> valores[] = {
        { "CODIGO_EMPENHO", v.empenho },
        { "CODIGO_OBJETO_CUSTO", v.objetoCusto },
        { "CODIGO_EMPRESA", v.empresa },
        { "CODIGO_CONTA_CONTABIL", v.contaContabil },
        { "USUARIO", v.usuario },
    };
    for (const auto &[nome, valor] : valores) {
        // A name the text does not use is not found and is passed over, which lets one set of
        // values serve all the texts.
        if (kv::db::Param *p = q.FindParam(QLatin1String(nome)))
            p->setValue(valor);
    }
}

// Meant for the texts that select COUNT(*): such a query gives exactly one row even when nothing
// matches, so the first field can be read without testing for an empty result.
int Conta(const QString &sql, const Valores &v)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(sql);
    Liga(q, v);
    q.OpenSingleRow();
    return int(q.Fields(0).AsInteger());
}

QVariant Primeiro(const QString &sql, const Valores &v)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(sql);
    Liga(q, v);
    q.Open();
    // Here no row is a normal outcome and gives an invalid QVariant. Further rows and columns are
    // ignored, so the text's own order decides the result.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

QVariant Pesquisa(const QString &sql, int resultado, int coluna, int operador, const Valores &v)
{
    // The dialog keeps bound values by name when it wraps the text, so they are set first.
    TF_PesquisaGlobal2 &dialogo = *F_PesquisaGlobal2;
    // The steps depend on each other: the query is closed before its text changes, the text is in
    // place before the values are bound, and the binding comes before the dialog opens. The dialog
    // is a shared object that must exist by now, and its query keeps this text and these values
    // after the call.
    dialogo.Query.Close();
    dialogo.Query.SQL().Assign(sql.split(QLatin1Char('\n')));
    Liga(dialogo.Query, v);
    // The text is handed over a second time, whole, for the dialog to wrap; its parameter names
    // must be those just bound, so both uses take the same string.
    return dialogo.Open(sql, resultado, coluna, operador, pgWordSearch);
}

} // namespace sql_linha_custo
