// erp-host: opens the application and a database connection, loads the module, leaves the
// session hand-over rows and calls the module's three exports in the order the ERP does.
//
//   erp-host --module libR61940_KV27315.so [--db NAME] [--non-modal] [--language N] [--company N]
//
// The database server is the folder in $KV_PGHOST (the private cluster's socket) when set.
// Exit code: 0 when every export succeeded, 1 for a host failure, 2 when an export failed.

#include "host/HostSession.h"
#include "host/QtTraducoes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibrary>
#include <QVariant>

#include <cstdio>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, unsigned char);
using LibExitFn = void (*)();

// The module reports a failed export on this property of the application object.
constexpr const char *kErroExport = "kvModuleError";

bool exportFailed(const QApplication &app)
{
    return app.property(kErroExport).isValid();
}

} // namespace

int main(int argc, char **argv)
{
    // The ERP's workstations keep Brasília time, as its database does; the module compares the
    // two clocks before it opens its window.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "America/Sao_Paulo");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("erp-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in ERP host for the finance module"));
    parser.addHelpOption();
    QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Module to load."),
                                 QStringLiteral("path"));
    QCommandLineOption dbOpt(QStringLiteral("db"), QStringLiteral("Database name (default kalvo)."),
                             QStringLiteral("name"), QStringLiteral("kalvo"));
    QCommandLineOption nonModalOpt(QStringLiteral("non-modal"),
                                   QStringLiteral("Open the DDA window non-modally."));
    QCommandLineOption languageOpt(QStringLiteral("language"),
                                   QStringLiteral("LANGUAGE hand-over value (default 1)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption companyOpt(QStringLiteral("company"),
                                  QStringLiteral("DEFAULT COMPANY hand-over value (default 1)."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({moduleOpt, dbOpt, nonModalOpt, languageOpt, companyOpt});
    parser.process(app);
    if (!parser.isSet(moduleOpt)) {
        std::fprintf(stderr, "erp-host: --module is required\n");
        return 1;
    }

    HostSession::Options options;
    options.host = qEnvironmentVariable("KV_PGHOST");
    options.database = parser.value(dbOpt);
    options.language = parser.value(languageOpt).toInt();
    options.company = parser.value(companyOpt).toInt();
    instalaTraducoesQt(app, options.language);

    try {
        HostSession session(options);

        // The module is loaded before the rows are written, so that a module that cannot load
        // leaves no hand-over rows behind in the session.
        QLibrary library(parser.value(moduleOpt));
        if (!library.load()) {
            std::fprintf(stderr, "erp-host: %s\n", qPrintable(library.errorString()));
            return 1;
        }
        auto dbSync = reinterpret_cast<DBSyncFn>(library.resolve("DBSync"));
        auto exDDA = reinterpret_cast<ExFn>(library.resolve("Ex_F_IntegracaoDDA"));
        auto libExit = reinterpret_cast<LibExitFn>(library.resolve("LibExit"));
        if (!dbSync || !exDDA || !libExit) {
            std::fprintf(stderr, "erp-host: the module lacks one of its exports\n");
            return 1;
        }

        session.writeHandOverRows();
        bool failed = false;
        dbSync(nullptr, session.handle(), nullptr);
        failed = exportFailed(app);
        if (!failed) {
            const bool modal = !parser.isSet(nonModalOpt);
            exDDA(nullptr, modal ? 1 : 0);
            failed = exportFailed(app);
            // A non-modal window runs in the host's loop until the user closes it.
            if (!failed && !modal && !QApplication::topLevelWidgets().isEmpty())
                app.exec();
        }
        libExit();
        failed = failed || exportFailed(app);
        library.unload();
        return failed ? 2 : 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erp-host: %s\n", e.what());
        return 1;
    }
}
