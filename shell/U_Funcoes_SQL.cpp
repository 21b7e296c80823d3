/*
 * Applies the replacement and block rules of U_Funcoes_Texto to the SQL held by a query, and
 * builds SQL fragments as plain strings. The two query routines write text back only when it
 * changed. The builders paste their arguments in as SQL expressions, so a caller passes a column
 * name or a parameter marker and not a raw value. The overloads that take a field only decide,
 * through CampoNumerico, which form the bool overloads write.
 */
#include "shell/U_Funcoes_SQL.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/U_Funcoes_Texto.h"

void SubstituiTextoSQL(kv::db::Query &query, const QString &procurado, const QString &substituto)
{
    kv::db::Strings &sql = query.SQL();
    for (int i = 0; i < sql.Count(); ++i) {
        const QString nova = SubstituiTodos(sql.lines().at(i), procurado, substituto);
        // With an empty `procurado`, SubstituiTodos returns the line as it was, so nothing is set.
        if (nova != sql.lines().at(i))
            sql.Set(i, nova);
    }
}

void AlternaBlocosSQL(kv::db::Query &query, const QStringList &blocos, bool liga)
{
    // Tested before the text is read, so an open query raises even when the switch would change
    // nothing.
    if (query.Active())
        throw kv::db::EDatabaseError(QStringLiteral("Cannot change the SQL text of an open query"));
    // The whole text at once: a block may span lines.
    const QString texto = query.SQL().lines().join(u'\n');
    const QString novo = AlternaBlocosSQL(texto, blocos, liga);
    // Equal when no named block is in the opposite state, such as switching on one that is already
    // on; the query is then left untouched.
    if (novo != texto)
        query.SQL().SetText(novo);
}

QStringList LinhasSQL(std::initializer_list<const char *> texto)
{
    QStringList r;
    r.reserve(qsizetype(texto.size()));
    for (const char *l : texto)
        r << QString::fromUtf8(l);
    return r;
}

namespace {

// PostgreSQL's least and greatest skip NULL arguments: least(5, NULL) gives 5. The CASE therefore
// tests both first. Each expression appears twice in the result.
QString nuloOuFuncao(const char *funcao, const QString &a, const QString &b)
{
    return QStringLiteral("(CASE WHEN (") + a + QStringLiteral(") IS NULL OR (") + b
        + QStringLiteral(") IS NULL THEN NULL ELSE ") + QLatin1String(funcao) + u'(' + a
        + QStringLiteral(", ") + b + QStringLiteral(") END)");
}

} // namespace

QString SqlMenor(const QString &a, const QString &b)
{
    return nuloOuFuncao("least", a, b);
}

QString SqlMaior(const QString &a, const QString &b)
{
    return nuloOuFuncao("greatest", a, b);
}

// Both sides lose their time before the subtraction: from 23:00 to 01:00 of the next day gives 1,
// and an `ate` before `de` gives a negative number.
QString SqlDiasEntre(const QString &de, const QString &ate)
{
    // The stand-in's plain "date" is orafce's, which keeps the time of day.
    return QStringLiteral("(CAST(") + ate + QStringLiteral(" AS pg_catalog.date) - CAST(") + de
        + QStringLiteral(" AS pg_catalog.date))");
}

QString SqlDiaServidor()
{
    return QStringLiteral("CAST(oracle.sysdate() AS pg_catalog.date)");
}

bool CampoNumerico(const kv::db::Field *campo)
{
    // A missing field counts as not numeric, which leads the builders to their plain text form.
    if (!campo)
        return false;
    switch (campo->DataType()) {
    case kv::db::FieldType::SmallInt:
    case kv::db::FieldType::Integer:
    case kv::db::FieldType::LargeInt:
    case kv::db::FieldType::Float:
    case kv::db::FieldType::Currency:
        return true;
    default:
        return false;
    }
}

QString SqlColunaComoTexto(const QString &coluna, bool numero)
{
    if (numero)
        return QStringLiteral("kalvo.texto_numero(") + coluna + u')';
    return QStringLiteral("CAST(") + coluna + QStringLiteral(" AS text)");
}

QString SqlColunaComoTexto(const QString &coluna, const kv::db::Field *campo)
{
    return SqlColunaComoTexto(coluna, CampoNumerico(campo));
}

QString SqlValorDigitado(const QString &parametro, bool numero)
{
    if (numero)
        return QStringLiteral("kalvo.numero_texto(") + parametro + u')';
    // Text needs no conversion, so the parameter goes into the SQL unchanged.
    return parametro;
}

QString SqlValorDigitado(const QString &parametro, const kv::db::Field *campo)
{
    return SqlValorDigitado(parametro, CampoNumerico(campo));
}
