/*
 * Answers layout look-ups from a hash keyed by bank and column name, filled one key at a time by a
 * query on a miss, or in one pass over the bar-code rows. Both ways sort a key's rows alike and
 * keep the first. After the full pass a missing key means no row, and no query is made.
 */
#include "dda/LayoutBoletoBanco.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

std::optional<CampoLayoutBoleto> LayoutBoletoBanco::campo(int codigoBanco,
                                                          const QString &nomeCampo)
{
    const QPair<int, QString> chave(codigoBanco, nomeCampo);
    const auto lido = m_lidos.constFind(chave);
    if (lido != m_lidos.constEnd())
        return *lido;
    if (m_completo)
        return std::nullopt;

    kv::db::Query q(m_db);
    q.SQL().Add(QStringLiteral(" select posicao, tamanho, id_tipo_codbar "));
    q.SQL().Add(QStringLiteral("   from kalvo_fin.config_boleto "));
    q.SQL().Add(QStringLiteral("  where codigo_banco = :codigo_banco "));
    q.SQL().Add(QStringLiteral("    and tipo = 0 "));
    q.SQL().Add(QStringLiteral("    and nome_campo = :nome_campo "));
    // Only the first row is read, so this order picks it: of rows with ordem 2 and 1, the one with
    // 1 wins.
    q.SQL().Add(QStringLiteral("  order by ordem, sequencial_config_boleto "));
    q.ParamByName(QStringLiteral("codigo_banco")).setAsInteger(codigoBanco);
    q.ParamByName(QStringLiteral("nome_campo")).setAsString(nomeCampo);
    q.Open();
    std::optional<CampoLayoutBoleto> campo;
    if (!q.IsEmpty()) {
        CampoLayoutBoleto c;
        c.posicao = int(q.FieldByName(QStringLiteral("posicao")).AsInteger());
        c.tamanho = int(q.FieldByName(QStringLiteral("tamanho")).AsInteger());
        const kv::db::Field &tipo = q.FieldByName(QStringLiteral("id_tipo_codbar"));
        if (!tipo.IsNull())
            c.idTipoCodbar = tipo.AsInteger();
        campo = c;
    }
    // An empty result is stored too, so a bank without the column is queried once.
    m_lidos.insert(chave, campo);
    return campo;
}

void LayoutBoletoBanco::carregaCodigoBarras()
{
    kv::db::Query q(m_db);
    q.SQL().Add(QStringLiteral(" select codigo_banco, nome_campo, posicao, tamanho, id_tipo_codbar "));
    q.SQL().Add(QStringLiteral("   from kalvo_fin.config_boleto "));
    q.SQL().Add(QStringLiteral("  where tipo = 0 "));
    q.SQL().Add(QStringLiteral("  order by codigo_banco, nome_campo, ordem, sequencial_config_boleto "));
    q.Open();
    // Remembered absences must go as well: contains() is true for them, and the loop would skip
    // their rows.
    m_lidos.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        const QPair<int, QString> chave(int(q.FieldByName(QStringLiteral("codigo_banco")).AsInteger()),
                                        q.FieldByName(QStringLiteral("nome_campo")).AsString());
        // insert() replaces an existing value, so without this test the last row would win.
        if (m_lidos.contains(chave))
            continue; // the first row of a bank and column counts
        CampoLayoutBoleto c;
        c.posicao = int(q.FieldByName(QStringLiteral("posicao")).AsInteger());
        c.tamanho = int(q.FieldByName(QStringLiteral("tamanho")).AsInteger());
        const kv::db::Field &tipo = q.FieldByName(QStringLiteral("id_tipo_codbar"));
        if (!tipo.IsNull())
            c.idTipoCodbar = tipo.AsInteger();
        m_lidos.insert(chave, c);
    }
    // Set only after the loop, so a read ended by an exception leaves campo querying for missing
    // keys.
    m_completo = true;
}
