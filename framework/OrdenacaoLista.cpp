/*
 * Rewrites a query's text so that it ends in an ORDER BY on one column, set apart by a marker
 * line. Since the marker stays in the text, the next call finds the old ordering and replaces it
 * instead of adding another.
 */
#include "framework/OrdenacaoLista.h"

#include "framework/ClausulaSQL.h"
#include "platform/db/Strings.h"

QString OrdenacaoAlternada(kv::db::Strings &sql, const QString &coluna)
{
    const QString nome = NomeEntreAspas(coluna);
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    const QString texto = sql.Text();
    // The direction is remembered only in the text: the first call for a column writes ASC, the
    // second finds that exact phrase and writes DESC, the third no longer finds it and writes ASC
    // again. Another column starts at ASC.
    const QString direcao = texto.contains(QStringLiteral("ORDER BY ") + nome + asc)
        ? QStringLiteral(" DESC /* ORDER DESC */")
        : asc;
    QStringList linhas;
    const int marcador = texto.indexOf(MarcadorOrderBy);
    if (marcador >= 0) {
        QString cabeca = texto.left(marcador);
        if (cabeca.endsWith(QLatin1Char('\n')))
            cabeca.chop(1);
        linhas = cabeca.split(QLatin1Char('\n'));
    } else {
        QString corpo = texto;
        if (corpo.endsWith(QLatin1Char('\n')))
            corpo.chop(1);
        // The sub-select needs an alias of its own.
        linhas = QStringList{QStringLiteral("SELECT * FROM (") + corpo + QStringLiteral(") X")};
    }
    linhas << MarcadorOrderBy << QStringLiteral("ORDER BY ") + nome + direcao;
    sql.Assign(linhas);
    return nome;
}

void OrdenacaoComMarcadores(kv::db::Strings &sql, const QString &coluna, const QString &direcao)
{
    QStringList linhas = sql.lines();
    const int ordem = UltimaLinhaCom(sql, MarcadorOrderBy);
    if (ordem >= 0)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    if (!linhas.join(QLatin1Char('\n')).contains(MarcadorWhere))
        linhas.append(MarcadorWhere);
    linhas.append(MarcadorOrderBy);
    QString ordena = QStringLiteral("ORDER BY ") + NomeEntreAspas(coluna);
    if (!direcao.isEmpty())
        ordena += QLatin1Char(' ') + direcao;
    linhas.append(ordena);
    sql.Assign(linhas);
}
