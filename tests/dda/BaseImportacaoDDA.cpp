/*
 * Builds the database state an import test starts from and gives the test ways to feed an import
 * and read back its result. SetUp connects, wraps the connection in db, empties the tables and
 * inserts companies, boleto layouts and one supplier. A test then writes a file with grava, passes
 * the path to janela and checks the stored rows. linhas and conta use the shared connection, so
 * they also see uncommitted work, while contaComitado asks through a separate session.
 */
#include "tests/dda/BaseImportacaoDDA.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/support/SessaoParalela.h"
#include "tests/support/TestDatabase.h"

#include <QFile>

#include <libpq-fe.h>

void BaseImportacaoDDA::SetUp()
{
    conexao = kvtest::connectTestDatabase();
    db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
    db->setHandle(conexao);
    novosDialogos();
    // CASCADE also empties tables that reference these by foreign key; without it PostgreSQL
    // refuses to truncate a referenced table.
    sql(QStringLiteral(
        "TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, "
        "kalvo_fin.config_boleto, kalvo_fin.titulo_pagar, kalvo_mat.fornecedor, "
        "kalvo_fis.empresa CASCADE"));
    sql(QStringLiteral("DELETE FROM pkg_importacao_dda_item.chamadas"));
    sql(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES "
                       "(1, 'EMPRESA UM', '11.222.333/0001-81'), "
                       "(2, 'EMPRESA DOIS', '99.888.777/0001-66')"));
    // The usual boleto: factor 6-9, value 10-19, free field 20-44, check digit 5.
    sql(QStringLiteral(
        "INSERT INTO kalvo_fin.config_boleto "
        "(codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, tamanho, descricao) "
        "SELECT b.banco, b.tipo_codbar, c.tipo, c.ordem, c.nome, c.posicao, c.tamanho, c.nome "
        "  FROM (VALUES (237, 3), (33, 5), (341, 7)) b(banco, tipo_codbar), "
        "       (VALUES (0, 1, 'DIGITO_CODIGO_BARRA', 5, 1), (0, 2, 'FATOR_VENCIMENTO', 6, 4), "
        "               (0, 3, 'VALOR_DOCUMENTO', 10, 10), (0, 4, 'CAMPO_LIVRE', 20, 25), "
        "               (1, 1, 'VALOR_DOCUMENTO', 38, 10)) c(tipo, ordem, nome, posicao, tamanho)"));
    sql(QStringLiteral("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                       "VALUES (10, 'FORNECEDOR EXEMPLO', '12.345.678/0001-90')"));
}

void BaseImportacaoDDA::TearDown()
{
    dialogos.reset();
    // db is still null when SetUp failed before creating it. A transaction left open by a failed
    // test is rolled back while the handle is still attached.
    if (db) {
        if (db->InTransaction())
            db->Rollback();
        // The fixture owns the connection and closes it with PQfinish below, so db lets go of the
        // handle before it is destroyed.
        db->setHandle(nullptr);
        db.reset();
    }
    PQfinish(conexao);
}

void BaseImportacaoDDA::sql(const QString &texto)
{
    db->Execute(texto);
}

QStringList BaseImportacaoDDA::linhas(const QString &select)
{
    // The server writes the values, so numbers and dates read as stored, not as shown.
    kv::db::Query q(*db);
    // json_each_text turns each column into a text value, and the ordinality keeps the columns in
    // select order: a row (7, NULL) reads "7|null". The query is spliced in as a subquery, so it
    // can't end in a semicolon.
    q.SQL().Add(QStringLiteral("SELECT (SELECT string_agg(coalesce(value, 'null'), '|' ORDER BY n) "
                               "FROM json_each_text(row_to_json(x)) WITH ORDINALITY AS c(key, value, n)) "
                               "AS linha FROM ("));
    q.SQL().Add(select);
    q.SQL().Add(QStringLiteral(") x"));
    q.Open();
    QStringList resultado;
    for (q.First(); !q.Eof(); q.Next())
        // Dates are Oracle-like (orafce's date carries a time); a midnight reads as the day.
        resultado << q.Fields(0).AsString().replace(QStringLiteral("T00:00:00"), QString());
    return resultado;
}

int BaseImportacaoDDA::conta(const QString &tabela)
{
    return linhas(QStringLiteral("SELECT count(*) FROM ") + tabela).value(0).toInt();
}

int BaseImportacaoDDA::contaComitado(const QString &tabela)
{
    return kvtest::SessaoParalela().roda(QStringLiteral("SELECT count(*) FROM ") + tabela).toInt();
}

void BaseImportacaoDDA::novosDialogos()
{
    // Assigning the new object alone would construct it before the old one is destroyed, which is
    // the wrong order for the responder.
    dialogos.reset();
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
}

QString BaseImportacaoDDA::grava(const QByteArray &conteudo, const QString &nome)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    // EXPECT is used because the ASSERT macros can't return from a function with a result. The
    // file is flushed and closed when f goes out of scope, before the caller gets to use the path.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    return caminho;
}

JanelaImportacaoDDA BaseImportacaoDDA::janela(const QString &arquivo, qint64 empresaFiltro)
{
    // The window refers to db and its hooks capture this fixture, so it must not outlive the test.
    // The hooks just record their name in chamadasJanela.
    JanelaImportacaoDDA j(*db);
    j.nomeArquivo = arquivo;
    j.empresaFiltro = empresaFiltro;
    j.limpaAlteracoes = [this] { chamadasJanela << QStringLiteral("limpa"); };
    j.aplicaAtualizacoes = [this] { chamadasJanela << QStringLiteral("aplica"); };
    j.editaLinhaAtual = [this] { chamadasJanela << QStringLiteral("edita"); };
    j.localiza = [this] { chamadasJanela << QStringLiteral("localiza"); };
    return j;
}
