#include "shell/U_Datamodule_Library.h"
#include "platform/db/Errors.h"

#include "platform/db/Query.h"
#include "shell/U_Funcoes_Banco.h"
#include "tests/shell/BancoTeste.h"

#include <QFile>

#include <QTemporaryDir>

#include <libpq-fe.h>

namespace {

// A data module whose database logs in by itself from the given extra parameter lines, as an
// ERP user: a login with no rights of its own, so only its SET ROLE lets it work.
std::unique_ptr<TDataModule_Library> conectaSozinho(const QStringList &extras)
{
    auto dm = std::make_unique<TDataModule_Library>();
    dm->Database1.Params().Add(QStringLiteral("CONNECT STRING=")
                               + QString::fromStdString(kvtest::userLoginConnectionString()));
    for (const QString &linha : extras)
        dm->Database1.Params().Add(linha);
    dm->Database1.setLogEnabled(true);
    dm->Database1.Open();
    return dm;
}

QString um(kv::db::Database &db, const QString &sql)
{
    kv::db::Query q(db);
    q.SQL().Add(sql);
    q.Open();
    return q.Fields(0).AsString();
}

void exec(kv::db::Database &db, const QString &sql)
{
    kv::db::Query q(db);
    q.SQL().Add(sql);
    q.ExecSQL();
}

struct EmpresaCase
{
    const char *linha; // "" for none
    int empresa;
    friend void PrintTo(const EmpresaCase &c, std::ostream *os) { *os << c.linha; }
};

class OwnLogin : public ::testing::TestWithParam<EmpresaCase>
{};

TEST_P(OwnLogin, RunsRoleNlsAndCompanyInOrder)
{
    const auto &c = GetParam();
    auto dm = conectaSozinho(*c.linha ? QStringList{c.linha} : QStringList{});
    QStringList enviados;
    for (const auto &s : dm->Database1.statementLog())
        enviados << s.sql.trimmed() + (s.params.isEmpty() ? QString() : " [" + s.params.join(",") + "]");
    ASSERT_EQ(enviados.size(), 3);
    EXPECT_EQ(enviados[0], "SET ROLE kalvo_user");
    EXPECT_EQ(enviados[1], "CALL kalvo.set_nls_parameters()");
    EXPECT_TRUE(enviados[2].startsWith("CALL pkg_kalvo.set_empresa(:empresa) [")) << enviados[2].toStdString();

    EXPECT_EQ(um(dm->Database1, "SELECT current_user"), "kalvo_user");
    EXPECT_EQ(um(dm->Database1, "SELECT current_setting('kalvo.nls_parameters', true)"), "set");
    EXPECT_EQ(um(dm->Database1, "SELECT pkg_kalvo.get_empresa()").toInt(), c.empresa);
}

INSTANTIATE_TEST_SUITE_P(Empresa, OwnLogin,
                         ::testing::Values(EmpresaCase{"", 1}, EmpresaCase{"DEFAULT COMPANY=7", 7},
                                           EmpresaCase{"default company=4", 4},
                                           EmpresaCase{"DEFAULT COMPANY=abc", 1}));

// The server ended the module's own session: once the user has been told, the next statement
// logs in again and the session is set up as at the first login (role, NLS settings, company).
TEST(OwnLoginLost, TheNextStatementRunsTheSessionSetUpAgain)
{
    auto dm = conectaSozinho({QStringLiteral("DEFAULT COMPANY=7")});
    kvtest::execSql("SELECT pg_terminate_backend(" + um(dm->Database1, "SELECT pg_backend_pid()").toStdString()
                    + ", 5000)");
    EXPECT_THROW(um(dm->Database1, "SELECT 1"), kv::db::EConexaoPerdida);
    dm->Database1.clearStatementLog();
    EXPECT_EQ(um(dm->Database1, "SELECT concat_ws('|', current_user, current_setting('kalvo.nls_parameters', true), "
                                "pkg_kalvo.get_empresa())"),
              "kalvo_user|set|7");
    QStringList enviados;
    for (const auto &s : dm->Database1.statementLog())
        enviados << s.sql.trimmed();
    EXPECT_EQ(enviados.mid(0, 3), (QStringList{"SET ROLE kalvo_user", "CALL kalvo.set_nls_parameters()",
                                               "CALL pkg_kalvo.set_empresa(:empresa)"}));
}

TEST(ConnectionParams, MaskEveryPassword)
{
    TDataModule_Library dm;
    dm.Database1.Params().SetText(QStringLiteral("SERVER NAME=srv\n"
                                                 "PASSWORD=s3 cr3t\n"
                                                 "CONNECT STRING=host=srv password='s3 cr3t' user=ana\n"
                                                 "CONNECT STRING=postgresql://ana:s3cr3t@srv/kalvo\n"
                                                 "USER NAME=ana"));
    EXPECT_EQ(dm.ConnectionParams(),
              (QStringList{"SERVER NAME=srv", "PASSWORD=****", "CONNECT STRING=host=srv password=*** user=ana",
                           "CONNECT STRING=postgresql://ana:***@srv/kalvo", "USER NAME=ana"}));
}

TEST(AdoptedHandle, RunsNoLoginStep)
{
    std::unique_ptr<PGconn, void (*)(PGconn *)> conn(kvtest::connectTestDatabase(), PQfinish);
    TDataModule_Library dm;
    dm.Database1.setLogEnabled(true);
    dm.Database1.setHandle(conn.get());
    EXPECT_TRUE(dm.Database1.statementLog().isEmpty());
    // The host hands its handle over with the role already on; adopting adds nothing.
    EXPECT_EQ(um(dm.Database1, "SELECT concat(current_user, '/', pkg_kalvo.get_empresa())"),
              "kalvo_user/");
    dm.Database1.setHandle(nullptr);
}

TEST(Sessao, SincronizaSessaoBDEConsumesOnlyTheHandOverRows)
{
    auto dm = conectaSozinho({});
    exec(dm->Database1,
         "INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES "
         "('*BDE*USER NAME', 'X', 2), ('*BDE*SERVER NAME', '/tmp/pg', 1), "
         "('OUTRO', 'fica', 0), ('X*BDE*', 'fica também', 3), ('*BDE*A*BDE*B', 'duas', 5)");
    EXPECT_EQ(dm->SincronizaSessaoBDE(), "SERVER NAME=/tmp/pg\nUSER NAME=X\nAB=duas\n");
    EXPECT_EQ(um(dm->Database1, "SELECT string_agg(name, ',' ORDER BY n_value) FROM kalvo.kalvo_session"),
              "OUTRO,X*BDE*");
    EXPECT_EQ(dm->SincronizaSessaoBDE(), "");
}

TEST(Sessao, SetEmpresa)
{
    auto dm = conectaSozinho({});
    dm->SetEmpresa(12);
    EXPECT_EQ(EmpresaAtual(), 12);
}

TEST(Localizador, SecondLanguageOfTheFileWhenItExistsUntilTheModuleGoes)
{
    using kv::grid::GridLocalizer;
    using kv::grid::GridText;
    QTemporaryDir pasta;
    const QString embutido = GridLocalizer::text(GridText::InvalidValue);
    {
        TDataModule_Library dm;
        dm.CarregaLocalizador(pasta.filePath("traducaodevexpress.ini"));
        EXPECT_FALSE(GridLocalizer::isActive());
        EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), embutido);

        QFile arquivo(pasta.filePath("traducaodevexpress.ini"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("[English]\nInvalidValue=Bad value\n"
                      "[Portuguese]\nInvalidValue=Valor inv\xC3\xA1lido\n"
                      "[Spanish]\nInvalidValue=Valor no v\xC3\xA1lido\n");
        arquivo.close();
        dm.CarregaLocalizador(arquivo.fileName());
        EXPECT_TRUE(GridLocalizer::isActive());
        EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), "Valor inválido");
        // A text the file does not give stays the grid's own.
        EXPECT_FALSE(GridLocalizer::text(GridText::XlsRowLimit).isEmpty());
    }
    EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), embutido);
}

// The file the installation keeps beside the host gives the grid's own messages (an .xls sheet
// too small for the listing, a value refused) in Portuguese, as the rest of the module speaks.
TEST(Localizador, TheHostsFileGivesTheGridItsPortugueseTexts)
{
    using kv::grid::GridLocalizer;
    using kv::grid::GridText;
    {
        TDataModule_Library dm;
        dm.CarregaLocalizador(QStringLiteral(KV_HOST_DIR "/traducaodevexpress.ini"));
        ASSERT_TRUE(GridLocalizer::isActive());
        EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), "Valor inválido");
        EXPECT_EQ(GridLocalizer::text(GridText::XlsRowLimit),
                  "O grid tem mais linhas do que uma planilha XLS comporta.");
        EXPECT_EQ(GridLocalizer::text(GridText::XlsColumnLimit),
                  "O grid tem mais colunas do que uma planilha XLS comporta.");
        EXPECT_EQ(GridLocalizer::text(GridText::SummaryRow), "Total");
    }
    EXPECT_FALSE(GridLocalizer::isActive());
}

} // namespace
