/*
 * Edits look-up SQL as a list of lines, finding the places for predicate and ordering by their
 * marker lines, and prepares column names and search texts for it. Both editing functions work on
 * a copy of the lines and assign it back once.
 */
#include "framework/ClausulaSQL.h"

#include "platform/core/Errors.h"
#include "platform/db/Strings.h"

int UltimaLinhaCom(const kv::db::Strings &sql, const QString &marcador)
{
    for (int i = sql.Count() - 1; i >= 0; --i) {
        if (sql[i].contains(marcador))
            return i;
    }
    return -1;
}

// NOME becomes "nome", while Nome, having mixed case, stays "Nome".
QString NomeEntreAspas(const QString &nome)
{
    // The dataset layer gives the server's unquoted names (folded to lower case) in upper case,
    // as the module knows them; quoted, the server needs them as it stores them.
    QString interno = nome == nome.toUpper() ? nome.toLower() : nome;
    interno.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + interno + QLatin1Char('"');
}

void TrocaOrdenacao(kv::db::Strings &sql, const QString &coluna, bool semMarcadorAcrescentaWhere)
{
    QStringList linhas = sql.lines();
    const int ordem = UltimaLinhaCom(sql, MarcadorOrderBy);
    if (ordem >= 0)
        linhas.erase(linhas.begin() + ordem, linhas.end());
    else if (semMarcadorAcrescentaWhere)
        linhas.append(MarcadorWhere);
    linhas.append(MarcadorOrderBy);
    linhas.append(QStringLiteral("ORDER BY ") + NomeEntreAspas(coluna));
    // One assignment: the query sees a single change of its text.
    sql.Assign(linhas);
}

void TrocaPredicado(kv::db::Strings &sql, const QString &linhaWhere)
{
    const int where = UltimaLinhaCom(sql, MarcadorWhere);
    const int ordem = UltimaLinhaCom(sql, MarcadorOrderBy);
    // A missing ORDER BY marker gives -1, which is below where, so this test covers it too.
    if (where < 0 || ordem < where)
        throw kv::Error(QStringLiteral("O texto da consulta não tem as cláusulas de pesquisa."));
    QStringList linhas = sql.lines();
    // Takes the WHERE marker out with the old predicate and stops before the ORDER BY marker, so
    // the ordering stays; the marker is put back below.
    linhas.erase(linhas.begin() + where, linhas.begin() + ordem);
    QStringList novas{MarcadorWhere};
    if (!linhaWhere.isEmpty())
        novas.append(linhaWhere);
    for (int i = 0; i < novas.size(); ++i)
        linhas.insert(where + i, novas.at(i));
    sql.Assign(linhas);
}

namespace {

// Shifts only characters from de to ate. For upper case the shift is 65 - 97 = -32, so "ação"
// becomes "AçãO".
QString trocaFaixa(const QString &texto, char16_t de, char16_t ate, int deslocamento)
{
    QString r = texto;
    for (QChar &c : r) {
        if (c.unicode() >= de && c.unicode() <= ate)
            c = QChar(c.unicode() + deslocamento);
    }
    return r;
}

} // namespace

QString MaiusculasAZ(const QString &texto)
{
    return trocaFaixa(texto, u'a', u'z', 'A' - 'a');
}

QString MinusculasAZ(const QString &texto)
{
    return trocaFaixa(texto, u'A', u'Z', 'a' - 'A');
}
