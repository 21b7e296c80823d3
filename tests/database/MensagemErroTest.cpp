// pkg_erro.mensagem_erro turns the database's common errors, as the server words them, into the
// Portuguese the user reads; anything else comes back as it was.
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// The server's own primary message of a failing statement.
std::string erroDe(PGconn *conn, const std::string &sql)
{
    // Outside a transaction block a failed statement is undone whole by itself, so the connection
    // is ready for the next query and no rows stay behind.
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conn, sql.c_str()), PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_FATAL_ERROR) << sql;
    // The primary field carries the bare message, without the severity prefix or the detail line.
    // It is null when the statement did not fail, and the result is then an empty string.
    const char *primary = PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY);
    return primary ? primary : "";
}

std::string traduz(PGconn *conn, const std::string &erro)
{
    // The message travels as a bound parameter, so the quotes around object names in it need no
    // escaping.
    const char *valores[] = {erro.c_str()};
    std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(conn, "SELECT pkg_erro.mensagem_erro($1)", 1, nullptr, valores, nullptr, nullptr, 0),
        PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQerrorMessage(conn);
    return PQntuples(r.get()) == 1 ? PQgetvalue(r.get(), 0, 0) : "<none>";
}

TEST(MensagemErro, CommonErrorsReadInPortuguese)
{
    // The new schema gets no grant, so the module's role is refused at the schema itself. The
    // child row pointing at parent 1 is what makes the later DELETE fail.
    kvtest::execSql("CREATE SCHEMA reservado; CREATE TABLE reservado.segredo (x int);"
                    "CREATE TABLE erro_pai (id int PRIMARY KEY, nome varchar(5) NOT NULL,"
                    " qtde int CHECK (qtde > 0));"
                    "CREATE TABLE erro_filho (id int REFERENCES erro_pai);"
                    "INSERT INTO erro_pai VALUES (1, 'A', 1); INSERT INTO erro_filho VALUES (1)");
    // The access cases need the module's role: a superuser could read both the reserved table and
    // pg_authid.
    Conn conn(kvtest::connectTestDatabase(), PQfinish);
    struct Caso
    {
        const char *sql;
        const char *mensagem;
    };
    // Each statement is built to break one rule. Parent 1 repeats a key with otherwise valid
    // values, child 7 has no parent, qtde 0 fails qtde > 0, and the seven letters of 'ABCDEFG'
    // exceed varchar(5). The two import rows differ only in their id, so one statement meets the
    // clash that two users would cause. Division by zero has no translation and must come back in
    // the server's words, which the test expects in English.
    const Caso casos[] = {
        {"SELECT * FROM reservado.segredo",
         "Acesso negado: o usuário não tem permissão sobre o esquema \"reservado\". Procure o "
         "administrador do sistema."},
        {"SELECT * FROM pg_authid",
         "Acesso negado: o usuário não tem permissão sobre a tabela \"pg_authid\". Procure o "
         "administrador do sistema."},
        {"INSERT INTO erro_pai VALUES (1, 'B', 1)",
         "Registro já cadastrado: já existe um registro com estes dados (restrição \"erro_pai_pkey\")."},
        {"INSERT INTO erro_filho VALUES (7)",
         "O registro de \"erro_filho\" faz referência a um cadastro que não existe (restrição "
         "\"erro_filho_id_fkey\")."},
        {"DELETE FROM erro_pai",
         "O registro de \"erro_pai\" não pode ser alterado nem excluído porque é usado em "
         "\"erro_filho\" (restrição \"erro_filho_id_fkey\")."},
        {"INSERT INTO erro_pai (id, qtde) VALUES (2, 1)",
         "O campo \"nome\" de \"erro_pai\" é obrigatório e não foi informado."},
        {"INSERT INTO erro_pai VALUES (3, 'C', 0)",
         "Valor não permitido em \"erro_pai\": a regra \"erro_pai_qtde_check\" não foi atendida."},
        {"INSERT INTO erro_pai VALUES (4, 'ABCDEFG', 1)",
         "Valor maior que o tamanho permitido: o campo aceita até 5 caracteres."},
        // The keys that hold two users apart speak of the task
        {"INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_banco, numero_retorno_banco, "
         "data_arquivo) VALUES (990001, 237, 7, '2024-03-15'), (990002, 237, 7, '2024-03-15')",
         "Este arquivo DDA foi importado por outro usuário neste momento. Nada foi gravado: repita a "
         "importação."},
        {"SELECT 1 / 0", "division by zero"},
    };
    // The cases do not depend on their order, because none of the failing statements changes the
    // tables. A mismatch is reported with its SQL and the loop goes on to the next case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(traduz(conn.get(), erroDe(conn.get(), c.sql)), c.mensagem);
    }
}

} // namespace
