// The SQL forms the module writes where PostgreSQL and Oracle answer differently, run on the
// stand-in as the module runs them (kalvo_user), each against the answer the ERP's Oracle
// database gives. An empty text and NULL are one value there, so both read "null" here.

#include "shell/U_Funcoes_SQL.h"
#include "tests/shell/BancoTeste.h"
#include "tests/shell/RelogioServidor.h"

#include "platform/db/Errors.h"

#include <optional>

namespace {

struct Caso
{
    const char *nome;
    QString (*sql)();
    const char *esperado;
    std::optional<QTime> relogio = std::nullopt;
    const char *valor = nullptr; // bound to :v as a text, when given
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class SemanticaOracleTest : public kvtest::BancoTeste, public ::testing::WithParamInterface<Caso>
{
protected:
    QString resposta(const Caso &c)
    {
        if (c.relogio)
            kvtest::AcertaRelogioServidor(*db, *c.relogio);
        kv::db::Query q(*db);
        q.SQL().Add(QStringLiteral("SELECT CAST((") + c.sql() + QStringLiteral(") AS text) AS r FROM dual"));
        if (c.valor)
            q.ParamByName(QStringLiteral("v")).setAsString(QString::fromUtf8(c.valor));
        q.Open();
        const QString r = q.Fields(0).AsString();
        return q.Fields(0).IsNull() || r.isEmpty() ? QStringLiteral("null") : r;
    }
};

TEST_P(SemanticaOracleTest, AnswersAsOracle)
{
    EXPECT_EQ(resposta(GetParam()), QString::fromUtf8(GetParam().esperado));
}

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A due date two days after the server's day, at midnight as titles keep it.
QString vencimentoEmDoisDias()
{
    return QStringLiteral("CAST(") + SqlDiaServidor() + QStringLiteral(" + 2 AS date)");
}

const Caso casos[] = {
    // || with a NULL part: Oracle skips the part.
    {"AgenciaSemDigito", [] { return s("concat('1234', '-', CAST(NULL AS varchar))"); }, "1234-"},
    {"CidadeSemCep", [] { return s("concat('CAMPO GRANDE', '-', CAST(NULL AS varchar))"); }, "CAMPO GRANDE-"},
    {"TodasAsPartesNulas", [] { return s("concat(CAST(NULL AS varchar), CAST(NULL AS varchar))"); }, "null"},
    // LEAST and GREATEST answer NULL when a value is NULL.
    {"MenorComNulo", [] { return SqlMenor(s("CAST(NULL AS numeric)"), s("1500")); }, "null"},
    {"MenorSemNulo", [] { return SqlMenor(s("900"), s("1500")); }, "900"},
    {"MaiorComNulo", [] { return SqlMaior(s("1500"), s("CAST(NULL AS numeric)")); }, "null"},
    {"MaiorSemNulo", [] { return SqlMaior(s("900"), s("1500")); }, "1500"},
    // An amount kept as text, as the workstation wrote it (decimal comma) or with a point.
    {"ValorComVirgula", [] { return s("kalvo.numero_texto(:v)"); }, "25.50", std::nullopt, "25,50"},
    {"ValorComPonto", [] { return s("kalvo.numero_texto(:v)"); }, "25.50", std::nullopt, "25.50"},
    {"ValorInteiroComBrancos", [] { return s("kalvo.numero_texto(:v)"); }, "-7", std::nullopt, " -7 "},
    // A number read as text, as TO_CHAR writes it under the decimal comma (a search's "Contendo").
    {"NumeroComoTexto", [] { return s("kalvo.texto_numero(CAST(1040.50 AS numeric(12,2)))"); }, "1040,5"},
    {"NumeroMenorQueUmComoTexto", [] { return s("kalvo.texto_numero(CAST(-0.25 AS numeric))"); }, "-,25"},
    {"InteiroComoTexto", [] { return s("kalvo.texto_numero(10)"); }, "10"},
    // '' is NULL: a text left empty reaches the database as NULL.
    {"TextoVazioENulo", [] { return s("CASE WHEN CAST(:v AS varchar) IS NULL THEN 'nulo' END"); }, "nulo",
     std::nullopt, ""},
    // A number compared with a typed text compares as numbers (the title list's supplier code).
    {"CodigoMaiorQueNove",
     [] { return s("CASE WHEN 10 > CAST(:v AS numeric) AND 40 > CAST(:v AS numeric) THEN '10 e 40' END"); },
     "10 e 40", std::nullopt, "9"},
    {"CodigoComZeroAEsquerda", [] { return s("CASE WHEN 10 = CAST(:v AS numeric) THEN '10' END"); }, "10",
     std::nullopt, "010"},
    // Whole days between dates, whatever hour either holds.
    {"DiasEntreHoras",
     [] { return SqlDiasEntre(s("TIMESTAMP '2026-03-01 23:00:00'"), s("TIMESTAMP '2026-03-03 10:00:00'")); }, "2"},
    {"VencimentoEmDoisDiasAsDez", [] { return SqlDiasEntre(s("oracle.sysdate()"), vencimentoEmDoisDias()); }, "2",
     QTime(10, 0)},
    {"VencimentoEmDoisDiasAsVinteETres", [] { return SqlDiasEntre(s("oracle.sysdate()"), vencimentoEmDoisDias()); },
     "2", QTime(23, 0)},
    // TRUNC(SYSDATE) is the server's day at any hour, and the one clock the module reads.
    {"DiaDoServidorAsVinteETres",
     []() -> QString { return QStringLiteral("CASE WHEN ") + SqlDiaServidor() + QStringLiteral(" = trunc(oracle.sysdate()) "
                                                                                 "AND ") +
              SqlDiaServidor() + QStringLiteral(" = CURRENT_DATE THEN 'mesmo dia' END"); },
     "mesmo dia", QTime(23, 0)},
    // SYSDATE is the ERP's hour (the database is set to the ERP's zone), not UTC.
    {"SysdateNaHoraDoERP",
     [] { return s("CASE WHEN abs(extract(epoch FROM oracle.sysdate() - "
                   "CAST(now() AT TIME ZONE 'America/Sao_Paulo' AS timestamp(0)))) < 5 THEN 'hora do ERP' END"); },
     "hora do ERP"},
    // ROUND and TRUNC on numbers: half away from zero, and cut toward zero.
    {"RoundMeioParaCima", [] { return s("round(CAST(2.345 AS numeric), 2)"); }, "2.35"},
    {"RoundMeioNegativo", [] { return s("round(CAST(-2.5 AS numeric))"); }, "-3"},
    {"TruncNumero", [] { return s("trunc(CAST(-2.349 AS numeric), 2)"); }, "-2.34"},
};

INSTANTIATE_TEST_SUITE_P(Construcoes, SemanticaOracleTest, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso> &c) { return std::string(c.param.nome); });

class NumeroTextoTest : public kvtest::BancoTeste
{};

TEST_F(NumeroTextoTest, TextThatIsNoNumberFailsAsOraclesConversion)
{
    for (const char *texto : {"R$ 10", "1.234,56", "dez"}) {
        kv::db::Query q(*db);
        q.SQL().Add(QStringLiteral("SELECT kalvo.numero_texto(:v) FROM dual"));
        q.ParamByName(QStringLiteral("v")).setAsString(QString::fromUtf8(texto));
        EXPECT_THROW(q.Open(), kv::db::EDatabaseError) << texto;
    }
}

} // namespace
