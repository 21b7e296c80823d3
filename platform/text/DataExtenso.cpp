/*
 * Spells dates in Portuguese, either directly or as SQL text for the database to evaluate; both
 * take their month names from one table through NomeMes.
 */
#include "platform/text/DataExtenso.h"

namespace kv::text {

namespace {

const char *const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

} // namespace

QString NomeMes(int mes)
{
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf8(kMeses[mes - 1]);
}

QString DataPorExtenso(const QDate &data)
{
    // The check comes first because an invalid date has no day, month or year to print.
    if (!data.isValid())
        return {};
    return QStringLiteral("%1 de %2 de %3")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(NomeMes(data.month()))
        .arg(data.year());
}

QString SqlNomeMes(const QString &expressaoData)
{
    QString sql = QStringLiteral("CASE EXTRACT(MONTH FROM ") + expressaoData + u')';
    // Yields WHEN 1 THEN 'janeiro' and so on up to 12. There is no ELSE, so a null date gives
    // null.
    for (int mes = 1; mes <= 12; ++mes)
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(mes).arg(NomeMes(mes));
    return sql + QStringLiteral(" END");
}

// The date expression is pasted in four times, so it should give the same value at each
// evaluation.
QString SqlDataPorExtenso(const QString &expressaoData)
{
    // concat skips a null part, so a null date is asked for first.
    return QStringLiteral("(CASE WHEN ") + expressaoData + QStringLiteral(" IS NOT NULL THEN concat(TO_CHAR(") +
        expressaoData + QStringLiteral(", 'DD'), ' de ', ") + SqlNomeMes(expressaoData) +
        QStringLiteral(", ' de ', TO_CHAR(") + expressaoData + QStringLiteral(", 'YYYY')) END)");
}

} // namespace kv::text
