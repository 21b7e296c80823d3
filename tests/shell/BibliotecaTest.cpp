/*
 * Tests how the DDA integration window is opened and how the data module takes over a host's
 * connection. The window tests swap in their own window factory and, where needed, their own
 * clocks, then read the outcome from the scripted dialogs' log and from weak pointers to the
 * windows made. The hand-over tests that connect open a libpq connection of their own, load the
 * data module, call DBSync and release the module while the connection is still open. Factory and
 * clocks outlive a single test, so whoever sets them must put them back.
 */
#include "shell/R61940_KV27315.h"

#include "platform/core/Errors.h"
#include "platform/grid/GridLocalizer.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "shell/U_Datamodule_Library.h"
#include "shell/U_Funcoes_Banco.h"
#include "tests/shell/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>

namespace {

namespace lib = R61940_KV27315;

const QString kAviso = "Warning: Data/hora do servidor é muito diferente do computador local.";

// A stand-in for the DDA window that remembers every instance it made.
struct JanelasDeTeste
{
    JanelasDeTeste()
    {
        lib::DefineFabricaIntegracaoDDA([this] {
            auto janela = std::make_unique<QDialog>();
            janela->setObjectName("JanelaDeTeste");
            // The weak pointer is taken before ownership passes to the library, so the list can
            // later tell whether the library deleted the window.
            criadas << QPointer<QDialog>(janela.get());
            return janela;
        });
    }
    ~JanelasDeTeste()
    {
        // Windows go first, then the hooks. The factory captures this object and the clocks
        // capture locals of the test, so none of them may stay installed after the test ends.
        lib::LiberaJanelasIntegracaoDDA();
        lib::DefineFabricaIntegracaoDDA({});
        lib::DefineRelogioLocal({});
        lib::DefineRelogioServidor({});
    }
    // Counts the windows not yet deleted: a QPointer turns null when its dialog is destroyed,
    // while its entry stays in the list. A hidden window still counts.
    int vivas() const
    {
        int n = 0;
        for (const auto &j : criadas)
            n += j ? 1 : 0;
        return n;
    }
    QList<QPointer<QDialog>> criadas;
};

struct RelogioCase
{
    const char *nome;
    // Positive when the server is ahead of the local clock, negative when it is behind.
    qint64 servidorMenosLocalSegundos;
    bool abre;
    friend void PrintTo(const RelogioCase &c, std::ostream *os) { *os << c.nome; }
};

class RelogioModal : public ::testing::TestWithParam<RelogioCase>
{};

TEST_P(RelogioModal, ThreeHoursEitherWayInclusive)
{
    const auto &c = GetParam();
    const QDateTime local(QDate(2024, 6, 1), QTime(12, 0));
    JanelasDeTeste janelas;
    lib::DefineRelogioLocal([&] { return local; });
    lib::DefineRelogioServidor([&] { return local.addSecs(c.servidorMenosLocalSegundos); });

    kv::ui::testing::TestDialogs dialogos;
    // An answer is queued only where a modal window is expected; a refused opening logs the
    // warning instead.
    if (c.abre)
        dialogos.answerModal([](QDialog &) { return 1; });
    lib::Ex_F_IntegracaoDDA(nullptr, true);

    EXPECT_EQ(dialogos.log(), c.abre ? QStringList{"Modal: QDialog"} : QStringList{kAviso})
        << dialogos.log().join(" | ").toStdString();
    // Freed afterwards either way.
    ASSERT_EQ(janelas.criadas.size(), 1);
    EXPECT_EQ(janelas.vivas(), 0);
    EXPECT_TRUE(F_IntegracaoDDA.isNull());
    EXPECT_EQ(lib::RelogiosCompativeis(local.addSecs(c.servidorMenosLocalSegundos), local), c.abre);
}

constexpr qint64 kHora = 3600;

// The limit is 3 * 3600 = 10800 seconds in both directions. At 10800 the window opens, at 10801 it
// is refused; "diaSeguinte" has the same time of day, so it also shows that the date counts.
INSTANTIATE_TEST_SUITE_P(
    Casos, RelogioModal,
    ::testing::Values(RelogioCase{"igual", 0, true},
                      RelogioCase{"adiantado2h59", 2 * kHora + 59 * 60, true},
                      RelogioCase{"adiantado3h", 3 * kHora, true},
                      RelogioCase{"adiantado3h01", 3 * kHora + 60, false},
                      RelogioCase{"adiantado3h00m01s", 3 * kHora + 1, false},
                      RelogioCase{"atrasado2h59", -(2 * kHora + 59 * 60), true},
                      RelogioCase{"atrasado3h", -3 * kHora, true},
                      RelogioCase{"atrasado3h01", -(3 * kHora + 60), false},
                      RelogioCase{"diaSeguinte", 24 * kHora, false}),
    [](const ::testing::TestParamInfo<RelogioCase> &caso) { return std::string(caso.param.nome); });

TEST(RelogiosCompativeis, ComparesWallClocksWhateverTheirTimeSpec)
{
    const QDateTime local(QDate(2024, 6, 1), QTime(12, 0), Qt::LocalTime);
    // The readings are compared as displayed, not as instants: 14:59 against 12:00 is 2h59 and
    // passes, and two minutes more make 3h01 and fail. On a machine at UTC-3 the instants would be
    // only a minute apart in both checks, so comparing instants would wrongly accept the second.
    const QDateTime servidorUtc(QDate(2024, 6, 1), QTime(14, 59), Qt::UTC);
    EXPECT_TRUE(lib::RelogiosCompativeis(servidorUtc, local));
    EXPECT_FALSE(lib::RelogiosCompativeis(servidorUtc.addSecs(2 * 60), local));
}

TEST(NaoModal, OpensWhateverTheClocksSayAndKeepsEachWindow)
{
    JanelasDeTeste janelas;
    lib::DefineRelogioLocal([] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); });
    // Years away from the local clock, which would refuse a modal opening; the empty log below
    // shows that a non-modal one gives no warning.
    lib::DefineRelogioServidor([] { return QDateTime(QDate(2030, 1, 1), QTime(0, 0)); });
    kv::ui::testing::TestDialogs dialogos;
    dialogos.setStrict(true);

    lib::Ex_F_IntegracaoDDA(nullptr, false);
    lib::Ex_F_IntegracaoDDA(nullptr, false);

    EXPECT_TRUE(dialogos.log().isEmpty());
    ASSERT_EQ(janelas.vivas(), 2);
    EXPECT_NE(janelas.criadas[0], janelas.criadas[1]);
    // The global pointer follows the latest window only; the earlier one stays alive and is
    // reached here through the list.
    EXPECT_EQ(F_IntegracaoDDA, janelas.criadas[1]);
    EXPECT_TRUE(janelas.criadas[0]->isVisible());
    // Closing only hides.
    janelas.criadas[0]->close();
    EXPECT_EQ(janelas.vivas(), 2);

    lib::LiberaJanelasIntegracaoDDA();
    EXPECT_EQ(janelas.vivas(), 0);
    EXPECT_TRUE(F_IntegracaoDDA.isNull());
}

TEST(SemJanela, ReportsInsteadOfCrashing)
{
    lib::DefineFabricaIntegracaoDDA({});
    EXPECT_THROW(lib::Ex_F_IntegracaoDDA(nullptr, false), kv::Error);
}

class ModalComBanco : public kvtest::BancoTeste
{};

TEST_F(ModalComBanco, UsesTheServerClock)
{
    JanelasDeTeste janelas;
    // No server clock is installed in this test, so the library has to read the real one through
    // the fixture's connection. The offsets below are far from the three-hour limit, so the time
    // that passes between the two readings cannot change the result.
    const QDateTime servidor = DataHoraServidor();
    kv::ui::testing::TestDialogs dialogos;

    lib::DefineRelogioLocal([&] { return servidor.addSecs(60); });
    dialogos.answerModal([](QDialog &) { return 1; });
    lib::Ex_F_IntegracaoDDA(nullptr, true);

    // Puts the server five hours ahead. No second answer is queued, because this call must end in
    // the warning.
    lib::DefineRelogioLocal([&] { return servidor.addSecs(-5 * kHora); });
    lib::Ex_F_IntegracaoDDA(nullptr, true);

    EXPECT_EQ(dialogos.log(), (QStringList{"Modal: QDialog", kAviso}));
    EXPECT_EQ(janelas.vivas(), 0);
}

TEST_F(ModalComBanco, AServerErrorFreesTheWindowAndPropagates)
{
    JanelasDeTeste janelas;
    db.reset(); // no "Data_Base" any more
    kv::ui::testing::TestDialogs dialogos;
    dialogos.setStrict(true);
    EXPECT_ANY_THROW(lib::Ex_F_IntegracaoDDA(nullptr, true));
    EXPECT_EQ(janelas.vivas(), 0);
}

struct IdiomaCase
{
    const char *linha; // hand-over LANGUAGE row value, nullptr for none
    int idioma;
    // The null case needs its own text, since streaming a null char pointer is undefined
    // behaviour.
    friend void PrintTo(const IdiomaCase &c, std::ostream *os) { *os << (c.linha ? c.linha : "(none)"); }
};

class DBSyncIdioma : public ::testing::TestWithParam<IdiomaCase>
{};

TEST_P(DBSyncIdioma, AdoptsHandleConsumesRowsAndSetsLanguage)
{
    // The test plays the host: it owns this connection and closes it with PQfinish at the end, so
    // the module may use it but must not close it.
    std::unique_ptr<PGconn, void (*)(PGconn *)> conn(kvtest::connectTestDatabase(), PQfinish);
    // Runs one statement with text parameters and returns the first column of the first row, or an
    // empty string when there are no rows. The value is copied before PQclear, which frees the
    // memory PQgetvalue points into.
    auto execConn = [&](const char *sql, std::vector<const char *> valores = {}) {
        PGresult *r = PQexecParams(conn.get(), sql, int(valores.size()), nullptr, valores.data(),
                                   nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        std::string texto = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        EXPECT_TRUE(ok) << sql << ": " << PQerrorMessage(conn.get());
        return texto;
    };
    // The rows are inserted out of n_value order, and the parameters expected below follow
    // n_value: user 1, language 2, company 3. "HOST ROW" lacks the prefix and must survive the
    // hand-over.
    execConn("INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES "
             "('*BDE*DEFAULT COMPANY', '3', 3), ('*BDE*USER NAME', 'ana', 1), ('HOST ROW', 'x', 0)");
    if (GetParam().linha)
        execConn("INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', $1, 2)",
                 {GetParam().linha});

    lib::CriaDataModule();
    // Starts from another language, so the cases that expect 1 show that DBSync sets it even when
    // the row is absent or unusable.
    DataModule_Library->siLangDispatcher_Main.setLanguage(kv::lang::Language::English);
    DataModule_Library->Database1.setLogEnabled(true);
    lib::DBSync(nullptr, conn.get(), nullptr);

    QStringList esperado{"USER NAME=ana"};
    if (GetParam().linha)
        esperado << QString("LANGUAGE=") + GetParam().linha;
    esperado << "DEFAULT COMPANY=3";
    EXPECT_EQ(DataModule_Library->Database1.Params().lines(), esperado);
    EXPECT_EQ(DataModule_Library->ActiveLanguage(), GetParam().idioma);
    EXPECT_EQ(DataModule_Library->Database1.Handle(), conn.get());
    // The prefixed rows have been consumed, so the aggregate finds only the host's own row.
    EXPECT_EQ(execConn("SELECT string_agg(name, ',') FROM kalvo.kalvo_session"), "HOST ROW");
    // Adopting is no login: the company of the hand-over was not set by the module.
    EXPECT_EQ(execConn("SELECT concat('[', pkg_kalvo.get_empresa(), ']')"), "[]");

    // Released while the connection is still open, so the status check below can show that the
    // module left it open.
    lib::LiberaDataModule();
    EXPECT_TRUE(DataModule_Library.isNull());
    // The host's connection is still the host's.
    EXPECT_EQ(PQstatus(conn.get()), CONNECTION_OK);
}

// A missing row, text that is no number and the unknown number 9 all fall back to language 1.
INSTANTIATE_TEST_SUITE_P(Idiomas, DBSyncIdioma,
                         ::testing::Values(IdiomaCase{nullptr, 1}, IdiomaCase{"abc", 1},
                                           IdiomaCase{"1", 1}, IdiomaCase{"2", 2},
                                           IdiomaCase{"3", 3}, IdiomaCase{"9", 1}));

// The grids of the module speak the language of the localizer file once the module is loaded
// and has the host's connection, and keep their built-in English without a file.
TEST(DBSyncLocalizador, GridTextsInPortugueseWithTheFileInEnglishWithout)
{
    using kv::grid::GridLocalizer;
    using kv::grid::GridText;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("traducaodevexpress.ini");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[English]\nInvalidValue=Invalid value\n"
                  "[Portuguese]\nInvalidValue=Valor inv\xC3\xA1lido\n");
    // Closing flushes the buffered text to disk before the module reads the file by its path.
    arquivo.close();
    std::unique_ptr<PGconn, void (*)(PGconn *)> conn(kvtest::connectTestDatabase(), PQfinish);

    // The round with the file runs first, so the second also shows that no Portuguese text
    // survives the release of the module. Both rounds share one connection, which must remain
    // usable after the first release.
    for (const bool comArquivo : {true, false}) {
        SCOPED_TRACE(comArquivo ? "with the file" : "without it");
        lib::CriaDataModule();
        if (comArquivo)
            DataModule_Library->CarregaLocalizador(caminho);
        lib::DBSync(nullptr, conn.get(), nullptr);
        EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue),
                  comArquivo ? "Valor inválido" : "Invalid value");
        lib::LiberaDataModule();
    }
}

TEST(DBSyncSemCarga, ReportsTheMissingDataModule)
{
    // Nothing is loaded here, and the tests above release their module, so DBSync must report the
    // missing module with an error.
    EXPECT_THROW(lib::DBSync(nullptr, nullptr, nullptr), kv::Error);
}

} // namespace
