/*
 * Builds the rows a modality-line test needs with plain SQL, then holds one line open in a cached
 * query for the code under test to change. A test calls titulo() first, because contaEntidade()
 * attaches to the supplier it leaves in fornecedor and the line openers need the title key it
 * returns. editaLinha() and novaLinha() both go through abre(), which replaces q, and record the
 * line's key in idLinha. Values written through q stay in its cache, so colunas() reads them from
 * q and not from the table.
 */
#include "tests/modality/BaseLinhaModalidade.h"

namespace {

// Empty and null strings both become NULL, so a test cannot store an empty text through it. Quotes
// are doubled: D'AGUA gives 'D''AGUA'.
QString sqlTexto(const QString &s)
{
    if (s.isEmpty())
        return QStringLiteral("NULL");
    QString t = s;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The value goes in without quotes, so it suits numbers such as bank codes; a text passed here
// would be read as SQL.
QString sqlValor(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
}

} // namespace

void BaseLinhaModalidade::SetUp()
{
    BancoTeste::SetUp();
    // The cases of one process share its database: each starts from empty registries.
    for (const char *tabela :
         {"kalvo_fin.titulo_pagar_modalidade", "kalvo_fin.banco", "kalvo_rh.parametro_pagamento_inss",
          "kalvo_fin.conta_corrente_entidade", "kalvo_fin.descricao_modalidade_pagto",
          "kalvo_fin.finalidade_doc_pagto", "kalvo_fin.comp_tipo_servico_pagto",
          "kalvo_fin.finalidade_ted_pagto"})
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
}

void BaseLinhaModalidade::TearDown()
{
    // The query was built on *db, so it is released before the database.
    q.reset();
    dialogos.reset();
    db.reset();
}

qint64 BaseLinhaModalidade::titulo(const QVariant &bancoFornecedor, const QString &observacaoPagfor,
                              const QString &tipoChave, const QString &chave)
{
    // The next free number serves as both supplier and entity key: with 7 as the highest, the new
    // supplier is 8 of entity 8. Suppliers are not emptied in SetUp(), hence the max.
    fornecedor = valor(QStringLiteral("SELECT coalesce(max(codigo_fornecedor), 0) + 1 "
                                      "FROM kalvo_mat.fornecedor"))
                     .toLongLong();
    // The first arg fills both %1 marks. The other three go in one call, so a percent mark inside
    // one text is not taken for the next placeholder.
    exec(QStringLiteral("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, id_entidade, "
                        "codigo_banco, tipo_chave, chave_pix) VALUES (%1, %1, %2, %3, %4)")
             .arg(fornecedor)
             .arg(sqlValor(bancoFornecedor), sqlTexto(tipoChave), sqlTexto(chave)));
    return valor(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, "
                                "codigo_empresa, numero_titulo, codigo_fornecedor, "
                                "observacao_pagfor) VALUES "
                                "(nextval('kalvo_fin.sq_titulo_pagar'), 1, 'T1', %1, %2) "
                                "RETURNING sequencial_titulo_pagar")
                     .arg(fornecedor)
                     .arg(sqlTexto(observacaoPagfor)))
        .toLongLong();
}

void BaseLinhaModalidade::contaEntidade(const QVariant &banco, bool ativa)
{
    // Keys follow the order of the calls, which decides which account is first by key. On the
    // emptied table the aggregate still returns one row, so the first account gets key 1.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, "
                        "id_entidade, codigo_banco, ativa) SELECT coalesce(max("
                        "id_conta_corrente_entidade), 0) + 1, %1, %2, %3 FROM "
                        "kalvo_fin.conta_corrente_entidade")
             .arg(fornecedor)
             .arg(sqlValor(banco))
             .arg(ativa ? 1 : 0));
}

void BaseLinhaModalidade::banco(int codigo, const QString &nome, const QString &leiaute, bool remessa)
{
    // A bank left out of remittance gets NULL in the flag, not another letter.
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                        "remessa_pagamento_eletronico) VALUES (%1, %2, %3, %4)")
             .arg(codigo)
             .arg(sqlTexto(nome), sqlTexto(leiaute),
                  remessa ? QStringLiteral("'S'") : QStringLiteral("NULL")));
}

void BaseLinhaModalidade::abre(qint64 id)
{
    q = std::make_unique<kv::db::Query>(*db);
    // Left joins keep a line that has no bank or INSS code. The names are joined in when the query
    // opens, so a name that appears after a later code change was written by the code under test.
    q->SQL().Add(QStringLiteral(
        "SELECT M.*, BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, "
        "P.CODIGO CODIGO_PARAMETRO_PAG_INSS, substr(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS\n"
        "  FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "  LEFT JOIN KALVO_FIN.BANCO BC ON BC.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
        "  LEFT JOIN KALVO_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
        "  LEFT JOIN KALVO_RH.PARAMETRO_PAGAMENTO_INSS P\n"
        "    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
        " WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id"));
    q->ParamByName(QStringLiteral("id")).setAsInteger(id);
    // Cached, as the title detail holds its modality lines until the title is saved.
    q->setCachedUpdates(true);
    q->Open();
}

void BaseLinhaModalidade::editaLinha(qint64 tituloChave, const Valores &valores)
{
    // The stored row has just its key and title; the given values are written to the open dataset
    // afterwards and never reach the table here.
    idLinha = valor(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade "
                                   "(id_titulo_pagar_modalidade, sequencial_titulo_pagar) VALUES "
                                   "(nextval('kalvo_fin.sq_titulo_pagar_modalidade'), %1) "
                                   "RETURNING id_titulo_pagar_modalidade")
                      .arg(tituloChave))
                  .toLongLong();
    abre(idLinha);
    q->Edit();
    for (const auto &[nome, v] : valores)
        q->FieldByName(QString::fromLatin1(nome)).setValue(v);
}

void BaseLinhaModalidade::novaLinha(qint64 tituloChave, const Valores &valores)
{
    // Draws a key without storing a row, so a lookup by idLinha in the table finds nothing for a
    // new line.
    idLinha = valor(QStringLiteral("SELECT nextval('kalvo_fin.sq_titulo_pagar_modalidade')"))
                  .toLongLong();
    // No line has key -1: the query opens empty but with its columns, ready for the insert.
    abre(-1);
    q->Insert();
    q->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).setAsInteger(idLinha);
    q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(tituloChave);
    for (const auto &[nome, v] : valores)
        q->FieldByName(QString::fromLatin1(nome)).setValue(v);
}

QString BaseLinhaModalidade::colunas(const QStringList &nomes) const
{
    QStringList partes;
    for (const QString &nome : nomes) {
        const kv::db::Field &f = q->FieldByName(nome);
        QString v = f.IsNull() ? QStringLiteral("<null>") : f.AsString();
        // Numbers lose their trailing zeros, so 10.00 reads 10. The default format keeps six
        // significant digits, which rounds longer values.
        if (!f.IsNull() && f.DataType() != kv::db::FieldType::String
            && f.DataType() != kv::db::FieldType::Memo)
            v = QString::number(f.AsFloat());
        partes << nome + QLatin1Char('=') + v;
    }
    return partes.join(QStringLiteral(" | "));
}
