// The library as the host sees it: load-time start-up, the three C exports and unload.

#include "contracts/Startup.h"
#include "framework/Globais.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/reports/ImpressaoRelatorios.h"
#include "module/FabricaIntegracaoDDA.h"
#include "module/FabricaModalidade.h"
#include "payables/UDeDadosParaJSON.h"
#include "platform/core/Money.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/KeyRouter.h"
#include "shell/R61940_KV27315.h"
#include "shell/U_Erro.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QVariant>

#include <cstdio>
#include <exception>

#define KV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool g_carregada = false;

// A failed export sets this property of the application object for the host to read, and says
// the same on stderr: a C++ exception cannot cross the C boundary.
constexpr const char *kErroExport = "kvModuleError";

void reportaErro(const char *exportacao, std::exception_ptr erro) noexcept
{
    try {
        const QString mensagem = kv::ui::exceptionMessage(erro);
        std::fprintf(stderr, "R61940_KV27315: %s: %s\n", exportacao, qPrintable(mensagem));
        if (auto *app = QCoreApplication::instance())
            app->setProperty(kErroExport, mensagem);
    } catch (...) {
        std::fprintf(stderr, "R61940_KV27315: %s failed\n", exportacao);
    }
}

template <class F>
void naFronteira(const char *exportacao, F &&f) noexcept
{
    try {
        if (auto *app = QCoreApplication::instance())
            app->setProperty(kErroExport, QVariant());
        f();
    } catch (...) {
        reportaErro(exportacao, std::current_exception());
    }
}

// The library's main block, in the order the rest of the module relies on.
void carregaBiblioteca()
{
    if (g_carregada)
        return;
    // The SOAP contract units start first: every unit's own start-up runs before the
    // library's main block. This may run from the load constructor, before the dynamic
    // initialisers of other files: what it reaches must be constant-initialised or built on
    // first use.
    StartContractUnits();
    // The boleto-registration column lists come next in the unit order.
    InicializaUDeDadosParaJSON();

    // 1. Grid set-up: our grid needs no unit loader of its own.
    R61940_KV27315::DefineFabricaIntegracaoDDA(&CriaF_IntegracaoDDA);
    InstalaJanelaModalidade();

    // 2. Globals, in this order: the look-up dialogs, the exception window, the data module.
    CriaDialogosPesquisa();
    R61940_KV27315::CriaF_Erro();
    DefineListaInconsistencias(&ExibeInconsistenciasContabeis);
    InstalaImpressaoRelatorios();
    R61940_KV27315::CriaDataModule();

    // 3. The short date format.
    R61940_KV27315::DefineFormatoData();
    g_carregada = true;
}

// Widgets need the application object: a library loaded into a process that already has one
// creates its globals now; otherwise the first DBSync does.
__attribute__((constructor)) void aoCarregar()
{
    if (!QCoreApplication::instance())
        return;
    try {
        carregaBiblioteca();
    } catch (...) {
        reportaErro("load", std::current_exception());
    }
}

// Qt's type registry keeps a registered type by the description this library holds in its own
// data. Left there at unload, it points into unmapped memory, and the next load of the library
// at another address reads it on its first registration and crashes. These are the types of
// ours that the module's code registers (by name for signal arguments, by id for values).
void retiraTiposDoRegistroQt()
{
    QMetaType::unregisterMetaType(QMetaType::fromType<kv::Money>());
    QMetaType::unregisterMetaType(QMetaType::fromType<kv::db::Field *>());
}

// Whatever the module still owns goes while its code is loaded: non-modal DDA windows, and the
// globals themselves when the host skipped LibExit.
__attribute__((destructor)) void aoDescarregar()
{
    try {
        R61940_KV27315::LiberaJanelasIntegracaoDDA();
        LiberaDialogosPesquisa();
        LiberaPesquisaGlobal5Report();
        R61940_KV27315::LiberaF_Erro();
        R61940_KV27315::LiberaDataModule();
        // The keyboard router our windows installed on the application object runs our code:
        // it goes with the library, not with the host's application object.
        if (auto *app = QCoreApplication::instance()) {
            for (kv::ui::KeyRouter *router :
                 app->findChildren<kv::ui::KeyRouter *>(Qt::FindDirectChildrenOnly))
                delete router;
        }
        // Units finish in the reverse of their start.
        FinalizaUDeDadosParaJSON();
        FinalizeContractUnits();
        // Last, what the steps above may still reach: the installed handlers and the window list.
        LiberaImpressaoInconsistencias();
        LiberaListaInconsistencias();
        R61940_KV27315::LiberaEstadoBiblioteca();
        // Nothing of ours uses the types any more.
        retiraTiposDoRegistroQt();
    } catch (...) {
        std::fprintf(stderr, "R61940_KV27315: unload failed\n");
    }
}

} // namespace

// The host's register calling convention has no meaning here: plain C calls.
KV_EXPORT void DBSync(void *reservado, void *handle, void *reservado2)
{
    naFronteira("DBSync", [&] {
        carregaBiblioteca();
        R61940_KV27315::DBSync(reservado, static_cast<pg_conn *>(handle), reservado2);
    });
}

KV_EXPORT void Ex_F_IntegracaoDDA(void *reservado, unsigned char modal)
{
    naFronteira("Ex_F_IntegracaoDDA",
                [&] { R61940_KV27315::Ex_F_IntegracaoDDA(reservado, modal != 0); });
}

KV_EXPORT void LibExit()
{
    naFronteira("LibExit", [] {
        LiberaDialogosPesquisa();
        R61940_KV27315::LiberaF_Erro();
        R61940_KV27315::LiberaDataModule();
        // Grid finalisation: nothing to undo.
        g_carregada = false;
    });
}
