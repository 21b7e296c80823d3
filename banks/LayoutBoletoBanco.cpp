/*
 * Reads boleto layout rows from the database, either for a bank or for a bar-code type. Both
 * queries select the same columns, so one helper turns their results into CampoLayoutBoleto
 * values. The lookup by bank remembers each answer in m_lidos for the life of the object, while
 * the static lookup by bar-code type queries on each call.
 */
#include "banks/LayoutBoletoBanco.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

// Expects a query with its SQL and parameters already set; opens it, copies the rows in query
// order and closes it.
QList<CampoLayoutBoleto> leCampos(kv::db::Query &q)
{
    q.Open();
    QList<CampoLayoutBoleto> campos;
    for (q.First(); !q.Eof(); q.Next()) {
        CampoLayoutBoleto c;
        c.posicao = int(q.FieldByName(QStringLiteral("posicao")).AsInteger());
        c.tamanho = int(q.FieldByName(QStringLiteral("tamanho")).AsInteger());
        // A null type or order stays an empty optional, so it can be told from a stored 0.
        // CorteCodigoBoleto relies on this to put rows without an order last.
        const kv::db::Field &tipo = q.FieldByName(QStringLiteral("id_tipo_codbar"));
        if (!tipo.IsNull())
            c.idTipoCodbar = tipo.AsInteger();
        c.nomeCampo = q.FieldByName(QStringLiteral("nome_campo")).AsString();
        const kv::db::Field &ordem = q.FieldByName(QStringLiteral("ordem"));
        if (!ordem.IsNull())
            c.ordem = int(ordem.AsInteger());
        c.descricao = q.FieldByName(QStringLiteral("descricao")).AsString();
        campos.append(c);
    }
    q.Close();
    return campos;
}

} // namespace

QList<CampoLayoutBoleto> LayoutBoletoBanco::campos(int codigoBanco, TipoCodigoBoleto tipo)
{
    // The kind of code is part of the key because a bank has separate rows for the bar code and
    // the typed line.
    const QPair<int, int> chave(codigoBanco, int(tipo));
    const auto lido = m_lidos.constFind(chave);
    if (lido != m_lidos.constEnd())
        return *lido;

    kv::db::Query q(m_db);
    q.SQL().Add(QStringLiteral(" select ordem, nome_campo, posicao, tamanho, id_tipo_codbar, descricao "));
    q.SQL().Add(QStringLiteral("   from kalvo_fin.config_boleto "));
    q.SQL().Add(QStringLiteral("  where codigo_banco = :codigo_banco "));
    q.SQL().Add(QStringLiteral("    and tipo = :tipo "));
    // The second column settles ties, so pieces with the same ORDEM are always joined in the same
    // sequence.
    q.SQL().Add(QStringLiteral("  order by ordem, sequencial_config_boleto "));
    q.ParamByName(QStringLiteral("codigo_banco")).setAsInteger(codigoBanco);
    q.ParamByName(QStringLiteral("tipo")).setAsInteger(int(tipo));
    const QList<CampoLayoutBoleto> campos = leCampos(q);
    // An empty result is kept too, so a bank without a layout is not queried again.
    m_lidos.insert(chave, campos);
    return campos;
}

QList<CampoLayoutBoleto> LayoutBoletoBanco::camposDoTipo(kv::db::Database &db, qint64 idTipoCodbar,
                                                         TipoCodigoBoleto tipo)
{
    kv::db::Query q(db);
    q.SQL().Add(QStringLiteral(" select ordem, nome_campo, posicao, tamanho, id_tipo_codbar, descricao "));
    q.SQL().Add(QStringLiteral("   from kalvo_fin.v_config_boleto "));
    q.SQL().Add(QStringLiteral("  where id_tipo_codbar = :id_tipo_codbar "));
    q.SQL().Add(QStringLiteral("    and tipo = :tipo "));
    q.SQL().Add(QStringLiteral("  order by ordem, sequencial_config_boleto "));
    q.ParamByName(QStringLiteral("id_tipo_codbar")).setAsInteger(idTipoCodbar);
    q.ParamByName(QStringLiteral("tipo")).setAsInteger(int(tipo));
    return leCampos(q);
}
