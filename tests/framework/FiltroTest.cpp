#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/ClausulaSQL.h"
#include "framework/CriteriosFiltro.h"
#include "platform/core/Errors.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

const QString Base = QStringLiteral(
    "SELECT codigo, nome, cadastro FROM (VALUES (1, 'ACME', DATE '2024-01-10'), "
    "(2, 'D''AVILA', DATE '2024-02-20'), (3, 'BETA', NULL)) b(codigo, nome, cadastro)");

class FiltroTest : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        lista.SQL().SetText(Base);
        lista.Open();
    }
    // Runs the criterion editor without showing it.
    QString filtra(const QString &criterio, const QString &ordem = {}, const QString &extra = {})
    {
        dialogo.SQL_MAINTABLE = Base;
        dialogo.MemoWhere->SetText(criterio);
        dialogo.SetOrdem(ordem);
        dialogo.CONDICAO_EXTRA = extra;
        return dialogo.Filtro(lista, true);
    }
    QString ligado(const QString &nome) const
    {
        for (const ValorLigado &v : dialogo.ParametersValues) {
            if (v.nome == nome)
                return v.valor.toString();
        }
        return QStringLiteral("<none>");
    }

    TestDialogs dialogs;
    kv::db::Query lista{QStringLiteral("Data_Base")};
    TF_FiltroGlobal dialogo;
};

TEST_F(FiltroTest, ResultTextsForCriterionEmptyExtraAndOrder)
{
    const QString x = QStringLiteral("SELECT * FROM ( ") + Base + QStringLiteral(") X");
    EXPECT_EQ(filtra(""), x);
    EXPECT_EQ(filtra("", "", "codigo > 0"), x + " where (codigo > 0)");
    EXPECT_EQ(filtra("\"NOME\" = 'D''AVILA'"), x + " where (\"nome\" = :KV_FILTRO_1)");
    EXPECT_EQ(ligado("KV_FILTRO_1"), "D'AVILA");
    EXPECT_EQ(filtra("codigo >= 2", "", "1 = 1"),
              x + " where (\"codigo\" >= :KV_FILTRO_1) AND (1 = 1)");
    EXPECT_EQ(filtra("", "NOME desc,CODIGO"),
              x + "/* Clausula ORDER BY */ order by \"nome\" desc,CODIGO");
}

TEST_F(FiltroTest, ButtonsWriteQuotedTextAndRefuseAnImpossibleDate)
{
    dialogo.SQL_MAINTABLE = Base;
    dialogo.Filtro(lista, true); // fills the field lists
    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("NOME"));
    dialogs.answerInput(QStringLiteral("D'AVILA"));
    dialogo.B_Igual->Click();
    EXPECT_EQ(dialogo.MemoWhere->Text(), " \"nome\" = 'D''AVILA'");

    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("CADASTRO"));
    dialogs.answerInput(QStringLiteral("31/02/2024"));
    dialogo.B_Igual->Click();
    EXPECT_EQ(dialogo.MemoWhere->Text(), " \"nome\" = 'D''AVILA'");
    EXPECT_EQ(dialogs.log().last(), "Error: Data Inválida!\nEstilo válido : DD/MM/AAAA");

    // The quote is one literal: the filtered list finds the row.
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(filtra(dialogo.MemoWhere->Text()));
    q.ParamByName("KV_FILTRO_1").setValue(ligado("KV_FILTRO_1"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
}

struct Recusa
{
    const char *nome;
    const char *criterio;
};

class CriterioRecusado : public FiltroTest, public ::testing::WithParamInterface<Recusa>
{
};

TEST_P(CriterioRecusado, ShowsTheFilterErrorAndRunsNothing)
{
    db->clearStatementLog();
    EXPECT_THROW(filtra(QString::fromUtf8(GetParam().criterio)), kv::EAbort);
    ASSERT_EQ(dialogs.log().size(), 1);
    EXPECT_TRUE(dialogs.log().first().startsWith(
        "Error: Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"))
        << dialogs.log().first().toStdString();
    EXPECT_TRUE(enviados().isEmpty()) << enviados().join('\n').toStdString();
}

const Recusa Recusas[] = {
    {"Semicolon", "nome = 'x'; DELETE FROM kalvo.config_kalvo"},
    {"LineComment", "nome = 'x' -- resto"},
    {"BlockComment", "nome = 'x' /* resto */"},
    {"UnknownColumn", "senha = 'x'"},
    {"Function", "pg_sleep(1) = 1"},
    {"SubSelect", "codigo IN (SELECT 1)"},
    {"DanglingOperator", "codigo ="},
};
INSTANTIATE_TEST_SUITE_P(Filtro, CriterioRecusado, ::testing::ValuesIn(Recusas),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST(CriteriosFiltro, RowsBecomeBoundLines)
{
    const std::vector<CampoCriterio> campos{{"CODIGO", TipoCampoCriterio::Outro},
                                            {"NOME", TipoCampoCriterio::Texto},
                                            {"CADASTRO", TipoCampoCriterio::Data}};
    const CriteriosTraduzidos t = TraduzCriterios(
        {{"OU", "NOME", "INICIADO", "BE", ""},
         {"OU", "CODIGO", "DENTRO", "1, 2 ,3", ""},
         {"E", "CADASTRO", "NULO", "", ""},
         {"E", "CADASTRO", "ENTRE", "01/01/2024", "31/01/2024"}},
        campos);
    EXPECT_EQ(t.linhas, QStringList({"WHERE ", "  \"nome\" LIKE :KV_CRITERIO_1",
                                     "OR  \"codigo\" IN (:KV_CRITERIO_2, :KV_CRITERIO_3, :KV_CRITERIO_4)",
                                     "AND  \"cadastro\" IS NULL",
                                     "AND  \"cadastro\" BETWEEN :KV_CRITERIO_5 AND :KV_CRITERIO_6"}));
    QStringList valores;
    for (const ValorLigado &v : t.valores)
        valores << v.valor.toString();
    EXPECT_EQ(valores, QStringList({"BE%", "1", "2", "3", "2024-01-01", "2024-01-31"}));
    EXPECT_THROW(TraduzCriterios({{"E", "CADASTRO", "IGUAL", "31/02/2024", ""}}, campos),
                 ErroDataCriterio);
    EXPECT_THROW(TraduzCriterios({{"E", "SENHA", "IGUAL", "x", ""}}, campos), ErroCriterio);
}

TEST_F(FiltroTest, CriteriaGridRewritesTheWhereAndKeepsTheOrder)
{
    lista.Close();
    lista.SQL().Assign({"SELECT * FROM (", Base, ") B", MarcadorWhere, "WHERE codigo = 99",
                        MarcadorOrderBy, "ORDER BY \"nome\""});
    lista.Open();
    TF_FiltroGlobal2 grade;
    dialogs.answerModal([&](QDialog &) {
        for (auto [campo, conector, valor] : {std::tuple{"NOME", "E", "BETA"}, {"NOME", "OU", "ACME"}}) {
            grade.Q_Criterio.Append();
            grade.Q_Criterio.FieldByName("CONECTOR").setAsString(conector);
            grade.Q_Criterio.FieldByName("CAMPO").setAsString(campo);
            grade.Q_Criterio.FieldByName("VALOR1").setAsString(valor);
            grade.Q_Criterio.Post();
        }
        grade.B_OK->Click();
        return 0;
    });
    grade.Filtro(lista);
    EXPECT_TRUE(grade.OK);
    EXPECT_EQ(lista.SQL().lines().mid(3),
              QStringList({MarcadorWhere, "WHERE ", "  \"nome\" = :KV_CRITERIO_1",
                           "OR  \"nome\" = :KV_CRITERIO_2", MarcadorOrderBy, "ORDER BY \"nome\""}));
    QStringList nomes;
    for (lista.First(); !lista.Eof(); lista.Next())
        nomes << lista.FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, QStringList({"ACME", "BETA"}));

    // A date that does not exist stops the filter and leaves the list as it was.
    const QStringList antes = lista.SQL().lines();
    TF_FiltroGlobal2 outra;
    dialogs.answerModal([&](QDialog &) {
        outra.Q_Criterio.Append();
        outra.Q_Criterio.FieldByName("CAMPO").setAsString("CADASTRO");
        outra.Q_Criterio.FieldByName("VALOR1").setAsString("31/02/2024");
        outra.Q_Criterio.Post();
        outra.B_OK->Click();
        return 0;
    });
    outra.Filtro(lista);
    EXPECT_FALSE(outra.OK);
    EXPECT_EQ(dialogs.log().last(), "Error: Data Inválida!\nFormato válido : DD/MM/AAAA");
    EXPECT_EQ(lista.SQL().lines(), antes);
    EXPECT_EQ(lista.RecordCount(), 2);
}

} // namespace
