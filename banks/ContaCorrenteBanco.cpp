/*
 * Looks up one current account by bank code and account number and returns its key and name. The
 * bank is matched through the agency, since the account row is joined to its bank only by way of
 * AGENCIA.
 */
#include "banks/ContaCorrenteBanco.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ContaCorrenteBanco ContaCorrenteBanco::busca(const QVariant &codigoBanco, const QString &numeroConta)
{
    ContaCorrenteBanco conta;
    // A null bank or a blank number ends here without a query, and the caller gets both fields
    // null, the same answer as for no match.
    if (codigoBanco.isNull() || numeroConta.trimmed().isEmpty())
        return conta;
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME "));
    q.SQL().Add(QStringLiteral("  FROM KALVO_FIN.CONTA_CORRENTE C "));
    q.SQL().Add(QStringLiteral("  JOIN KALVO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA "));
    q.SQL().Add(QStringLiteral(" WHERE A.CODIGO_BANCO = :CODIGO_BANCO "));
    q.SQL().Add(QStringLiteral("   AND C.NUMERO_CONTA = :NUMERO_CONTA "));
    // With LIMIT 1, this order makes duplicates resolve to the lowest key.
    q.SQL().Add(QStringLiteral(" ORDER BY C.SEQUENCIAL_CONTA_CORRENTE "));
    q.SQL().Add(QStringLiteral(" LIMIT 1 "));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco);
    q.ParamByName(QStringLiteral("NUMERO_CONTA")).setAsString(numeroConta);
    q.Open();
    if (!q.IsEmpty()) {
        conta.sequencial = q.Fields(0).Value();
        conta.nome = q.Fields(1).Value();
    }
    return conta;
}
