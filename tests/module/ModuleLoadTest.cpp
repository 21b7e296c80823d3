// Loads libR61940_KV27315.so the way the host does and drives DBSync, Ex_F_IntegracaoDDA and
// LibExit against this process's test database.

#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLibrary>
#include <QMetaType>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <libpq-fe.h>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, unsigned char);
using LibExitFn = void (*)();

struct Conexao
{
    Conexao()
        : conn(kvtest::connectTestDatabase(), PQfinish)
    {
    }
    std::string um(const char *sql, std::vector<const char *> valores = {})
    {
        PGresult *r = PQexecParams(conn.get(), sql, int(valores.size()), nullptr, valores.data(),
                                   nullptr, nullptr, 0);
        const auto status = PQresultStatus(r);
        std::string texto = status == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            << sql << ": " << PQerrorMessage(conn.get());
        return texto;
    }
    std::unique_ptr<PGconn, void (*)(PGconn *)> conn;
};

QObject *dataModule()
{
    return qApp->findChild<QObject *>("DataModule_Library", Qt::FindDirectChildrenOnly);
}

QWidget *janela(const char *nome)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nome))
            return w;
    return nullptr;
}

QString erroDoModulo()
{
    return qApp->property("kvModuleError").toString();
}

void semAviso(QtMsgType, const QMessageLogContext &, const QString &) {}

// The custom types in Qt's registry whose description lies in no loaded object: what an
// unloaded library left registered. Qt warns for every id that names no type; the scan passes
// over those in silence.
std::vector<int> tiposSemBiblioteca()
{
    const QtMessageHandler anterior = qInstallMessageHandler(semAviso);
    std::vector<int> ids;
    for (int id = QMetaType::User; id < QMetaType::User + 4096; ++id) {
        QMetaType tipo(id);
        Dl_info info{};
        if (tipo.isValid() && dladdr(tipo.iface(), &info) == 0)
            ids.push_back(id);
    }
    qInstallMessageHandler(anterior);
    return ids;
}

class Modulo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        biblioteca.setFileName(KV_MODULE_PATH);
        ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
        dbSync = reinterpret_cast<DBSyncFn>(biblioteca.resolve("DBSync"));
        exDDA = reinterpret_cast<ExFn>(biblioteca.resolve("Ex_F_IntegracaoDDA"));
        libExit = reinterpret_cast<LibExitFn>(biblioteca.resolve("LibExit"));
        ASSERT_TRUE(dbSync && exDDA && libExit);
    }
    void TearDown() override
    {
        if (biblioteca.isLoaded())
            biblioteca.unload();
    }

    QLibrary biblioteca;
    DBSyncFn dbSync = nullptr;
    ExFn exDDA = nullptr;
    LibExitFn libExit = nullptr;
};

TEST_F(Modulo, OnlyTheThreeExportsAreVisible)
{
    EXPECT_EQ(biblioteca.resolve("_ZN14R61940_KV273156DBSyncEPvP7pg_connS0_"), nullptr);
    EXPECT_EQ(biblioteca.resolve("NomeEmpresa"), nullptr);
}

TEST_F(Modulo, LifeCycleAgainstTheDatabase)
{
    // Loaded into a process with an application object: the globals exist at once.
    ASSERT_NE(dataModule(), nullptr);

    Conexao host;
    host.um("INSERT INTO kalvo.kalvo_session (name, c_value, n_value) VALUES "
            "('*BDE*USER NAME', 'ana', 2), ('*BDE*SERVER NAME', 'srv', 1), "
            "('*BDE*LANGUAGE', 'abc', 3), ('*BDE*DEFAULT COMPANY', '2', 4), ('HOST ROW', 'x', 0)");

    dbSync(nullptr, host.conn.get(), nullptr);
    ASSERT_EQ(erroDoModulo(), "");
    EXPECT_EQ(dataModule()->property("ConnectionParams").toStringList(),
              (QStringList{"SERVER NAME=srv", "USER NAME=ana", "LANGUAGE=abc", "DEFAULT COMPANY=2"}));
    EXPECT_EQ(dataModule()->property("ActiveLanguage").toInt(), 1);
    EXPECT_EQ(host.um("SELECT string_agg(name, ',') FROM kalvo.kalvo_session"), "HOST ROW");

    // Non-modal: the window stays open after the call.
    exDDA(nullptr, 0);
    ASSERT_EQ(erroDoModulo(), "");
    ASSERT_NE(janela("F_IntegracaoDDA"), nullptr);
    EXPECT_TRUE(janela("F_IntegracaoDDA")->isVisible());

    libExit();
    EXPECT_EQ(erroDoModulo(), "");
    EXPECT_EQ(dataModule(), nullptr);
    // A non-modal window outlives LibExit and goes with the library.
    EXPECT_NE(janela("F_IntegracaoDDA"), nullptr);
    biblioteca.unload();
    EXPECT_EQ(janela("F_IntegracaoDDA"), nullptr);
}

TEST_F(Modulo, ModalWindowRunsAndIsFreed)
{
    Conexao host;
    host.um("INSERT INTO kalvo.kalvo_session (name, c_value) VALUES ('*BDE*LANGUAGE', '3')");
    dbSync(nullptr, host.conn.get(), nullptr);
    ASSERT_EQ(erroDoModulo(), "");
    EXPECT_EQ(dataModule()->property("ActiveLanguage").toInt(), 3);

    // Whatever shows modally (the window, or the clock warning when this machine's clock is
    // set to another zone than the server's) is closed from the event loop.
    QString mostrado;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            mostrado = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
            w->close();
        }
    });
    fecha.start(20);
    exDDA(nullptr, 1);
    fecha.stop();
    EXPECT_EQ(erroDoModulo(), "");
    EXPECT_FALSE(mostrado.isEmpty());
    EXPECT_EQ(janela("F_IntegracaoDDA"), nullptr);
    libExit();
}

TEST_F(Modulo, ErrorsReachTheHost)
{
    libExit();
    // Without its data module the modal path cannot read the server clock.
    exDDA(nullptr, 1);
    EXPECT_NE(erroDoModulo(), "");
    // DBSync after LibExit builds the globals again; a dead handle is the host's error.
    dbSync(nullptr, nullptr, nullptr);
    EXPECT_NE(erroDoModulo(), "");
    libExit();
    EXPECT_EQ(erroDoModulo(), "");
}

TEST_F(Modulo, UnloadTakesItsTypesOutOfQtAndTheLibraryLoadsAgain)
{
    Conexao host;
    dbSync(nullptr, host.conn.get(), nullptr);
    ASSERT_EQ(erroDoModulo(), "");
    exDDA(nullptr, 0);
    ASSERT_EQ(erroDoModulo(), "");
    libExit();
    biblioteca.unload();
    // Qt reads a registered type where the library described it: a type left behind would
    // crash the next load of the library at another address.
    EXPECT_EQ(tiposSemBiblioteca(), std::vector<int>{});

    ASSERT_TRUE(biblioteca.load()) << biblioteca.errorString().toStdString();
    dbSync = reinterpret_cast<DBSyncFn>(biblioteca.resolve("DBSync"));
    exDDA = reinterpret_cast<ExFn>(biblioteca.resolve("Ex_F_IntegracaoDDA"));
    libExit = reinterpret_cast<LibExitFn>(biblioteca.resolve("LibExit"));
    ASSERT_TRUE(dbSync && exDDA && libExit);
    dbSync(nullptr, host.conn.get(), nullptr);
    EXPECT_EQ(erroDoModulo(), "");
    exDDA(nullptr, 0);
    EXPECT_EQ(erroDoModulo(), "");
    EXPECT_NE(janela("F_IntegracaoDDA"), nullptr);
    libExit();
}

} // namespace
