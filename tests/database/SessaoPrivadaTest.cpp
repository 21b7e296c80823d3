// The tables the ERP keeps per session (the host's hand-over rows, the key lists, the accounting
// inconsistencies) as two users of the module meet them at once: each sees, changes and deletes
// its own rows only, whatever it sets or asks, and the rows of a session that ended go.
#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Conn modulo()
{
    return Conn(kvtest::connectTestDatabase(), PQfinish);
}

// The first value of a query, or the server's message when it fails.
std::string um(PGconn *conn, const std::string &sql)
{
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql.c_str()), PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        return std::string("ERRO: ") + PQresultErrorField(res.get(), PG_DIAG_MESSAGE_PRIMARY);
    if (status == PGRES_COMMAND_OK)
        return PQcmdTuples(res.get());
    return PQntuples(res.get()) > 0 ? PQgetvalue(res.get(), 0, 0) : "<nenhuma>";
}

struct Tabela
{
    const char *visao;
    const char *linhas;
    const char *insere; // one row of the session that runs it
    const char *coluna; // a column of the view
};

const Tabela Tabelas[] = {
    {"kalvo.clausula_in", "kalvo.clausula_in_rows", "INSERT INTO kalvo.clausula_in (chave, numero) VALUES (0, 42)",
     "numero"},
    {"kalvo.kalvo_session", "kalvo.kalvo_session_rows",
     "INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', 'x', 1)", "c_value"},
    {"kalvo_fis.inconsistencia_contabilizacao", "kalvo_fis.inconsistencia_contabilizacao_rows",
     "INSERT INTO kalvo_fis.inconsistencia_contabilizacao (codigo_empresa, chave) VALUES (1, 'K')", "chave"},
};

class SessaoPrivada : public ::testing::TestWithParam<Tabela>
{
};

TEST_P(SessaoPrivada, AnotherSessionNeitherReadsNorDeletesTheRows)
{
    const Tabela &t = GetParam();
    Conn a = modulo();
    Conn b = modulo();
    ASSERT_EQ(um(a.get(), t.insere), "1");
    const std::string contaA = std::string("SELECT count(*) FROM ") + t.visao;
    ASSERT_EQ(um(a.get(), contaA), "1");

    // B through the view: nothing to see, nothing to delete or change
    EXPECT_EQ(um(b.get(), contaA), "0");
    EXPECT_EQ(um(b.get(), std::string("DELETE FROM ") + t.visao), "0");
    // B with A's key set as its own: the key is the backend's, not a setting
    const std::string chaveA = um(a.get(), "SELECT kalvo.session_key()");
    um(b.get(), "SELECT set_config('kalvo.session_key', '" + chaveA + "', false)");
    EXPECT_EQ(um(b.get(), contaA), "0");
    // B at the table behind the view
    for (const std::string &sql : {std::string("SELECT count(*) FROM ") + t.linhas,
                                   std::string("DELETE FROM ") + t.linhas,
                                   std::string("UPDATE ") + t.linhas + " SET session_key = kalvo.session_key()"})
        EXPECT_EQ(um(b.get(), sql).rfind("ERRO: permission denied", 0), 0u) << sql;
    // B with a cheap condition of its own that reports every row it is asked about
    std::vector<std::string> avisos;
    PQsetNoticeProcessor(
        b.get(), [](void *destino, const char *aviso) { static_cast<std::vector<std::string> *>(destino)->push_back(aviso); },
        &avisos);
    ASSERT_EQ(um(b.get(), "CREATE OR REPLACE FUNCTION public.kv_espia(text) RETURNS boolean LANGUAGE plpgsql "
                          "IMMUTABLE COST 0.0000001 AS $$ BEGIN RAISE NOTICE 'visto %', $1; RETURN true; END $$"),
              "");
    EXPECT_EQ(um(b.get(), std::string("SELECT count(*) FROM ") + t.visao + " WHERE public.kv_espia(CAST("
                              + t.coluna + " AS text))"),
              "0");
    EXPECT_EQ(avisos, std::vector<std::string>());

    EXPECT_EQ(um(a.get(), contaA), "1");
}

INSTANTIATE_TEST_SUITE_P(Tabelas, SessaoPrivada, ::testing::ValuesIn(Tabelas),
                         [](const auto &caso) {
                             std::string nome = caso.param.linhas;
                             for (char &c : nome)
                                 if (c == '.')
                                     c = '_';
                             return nome;
                         });

TEST(SessaoEncerrada, ItsRowsGoWhenAnotherSessionWrites)
{
    Conn dono(kvtest::connectTestDatabaseAsOwner(), PQfinish);
    std::string chave;
    std::string pid;
    {
        Conn a = modulo();
        for (const Tabela &t : Tabelas)
            ASSERT_EQ(um(a.get(), t.insere), "1");
        chave = um(a.get(), "SELECT kalvo.session_key()");
        pid = um(a.get(), "SELECT pg_backend_pid()");
    }
    // The backend goes a moment after its client
    for (int i = 0; i < 100 && um(dono.get(), "SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));

    for (const Tabela &t : Tabelas) {
        const std::string restantes =
            std::string("SELECT count(*) FROM ") + t.linhas + " WHERE session_key = '" + chave + "'";
        ASSERT_EQ(um(dono.get(), restantes), "1") << t.linhas;
        Conn c = modulo();
        ASSERT_EQ(um(c.get(), t.insere), "1");
        EXPECT_EQ(um(dono.get(), restantes), "0") << t.linhas;
        EXPECT_EQ(um(c.get(), std::string("SELECT count(*) FROM ") + t.visao), "1");
    }
}

} // namespace
