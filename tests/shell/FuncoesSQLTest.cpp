/*
 * Exercises two helpers that rewrite a query's SQL text in place, run through a real Query on the
 * test database. After each rewrite the parameter list has to match the new text. The first test
 * also opens the query, to show that the server accepts a switched-off block.
 */
#include "shell/U_Funcoes_SQL.h"

#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "tests/shell/BancoTeste.h"

namespace {

class FuncoesSQL : public kvtest::BancoTeste
{};

TEST_F(FuncoesSQL, AlternaBlocosRebuildsTheParameters)
{
    kv::db::Query q(*db);
    q.SQL().Add("SELECT id_entidade FROM kalvo_ven.entidade");
    q.SQL().Add("WHERE 1 = 1");
    q.SQL().Add("/*CRITERIO-A(I)*/ AND ativa = :ATIVA");
    q.SQL().Add("/*CRITERIO-A(F)*/");
    q.SQL().Add("/*CRITERIO-B(I)*/ AND id_entidade = :ID /*CRITERIO-B(F)*/");
    const QStringList original = q.SQL().lines();
    ASSERT_EQ(q.ParamCount(), 2);

    // Block A opens on the third line and closes on the fourth, so its markers must be matched
    // across lines. The doubled colon keeps ATIVA out of the parameters, leaving ID alone.
    AlternaBlocosSQL(q, {"CRITERIO-A"}, false);
    EXPECT_EQ(q.SQL().lines()[2], "/*CRITERIO-A(R) AND ativa = ::ATIVA");
    EXPECT_EQ(q.SQL().lines()[3], "CRITERIO-A(R)*/");
    ASSERT_EQ(q.ParamCount(), 1);
    EXPECT_NE(q.FindParam("ID"), nullptr);

    // The switched-off block is one comment: the query runs without it.
    exec("INSERT INTO kalvo_ven.entidade (id_entidade, ativa) VALUES (1, 0)");
    q.ParamByName("ID").setAsInteger(1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    // The text cannot be changed while the query is open, so Close must come before the switch
    // back on.
    EXPECT_THROW(AlternaBlocosSQL(q, {"CRITERIO-A"}, true), kv::db::EDatabaseError);
    q.Close();

    AlternaBlocosSQL(q, {"CRITERIO-A"}, true);
    EXPECT_EQ(q.SQL().lines(), original);
    EXPECT_EQ(q.ParamCount(), 2);
}

TEST_F(FuncoesSQL, SubstituiTextoSQLOnTheQuery)
{
    kv::db::Query q(*db);
    q.SQL().Add("SELECT 1 AS um FROM dual");
    q.SQL().Add("WHERE 1 = 1");
    q.SQL().Add("/*FILTRO*/");
    SubstituiTextoSQL(q, "/*FILTRO*/", "AND 1 = :X");
    EXPECT_EQ(q.SQL().lines(), (QStringList{"SELECT 1 AS um FROM dual", "WHERE 1 = 1", "AND 1 = :X"}));
    EXPECT_NE(q.FindParam("X"), nullptr);
}

} // namespace
