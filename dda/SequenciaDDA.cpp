/*
 * Fetches a sequence's next number through a one-row query and turns failures into one message.
 */
#include "dda/SequenciaDDA.h"

#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

qint64 ProximoValorSequenciaDDA(kv::db::Database &db, const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    // The name goes into the SQL as quoted text, not as a parameter, so it must be a plain
    // identifier with at most one dot, as in kalvo.seq_item.
    static const QRegularExpression identificador(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    try {
        if (!identificador.match(nome).hasMatch())
            throw kv::Error(nome);
        kv::db::Query q(db);
        q.SQL().Add(QStringLiteral("SELECT NEXTVAL('") + nome + QStringLiteral("') SEQUENCIAL"));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger();
    } catch (const std::exception &) {
        throw kv::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}
