#include "shell/R61940_KV27315.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Datamodule_Library.h"
#include "shell/U_Erro.h"
#include "shell/U_Funcoes_Banco.h"

#include <QCoreApplication>
#include <QList>

#include <utility>

namespace R61940_KV27315 {

namespace {

// These live on the heap behind plain pointers, not as static objects: the library's unload
// handler still reaches them after the static objects of the library have gone, and frees
// them last (LiberaEstadoBiblioteca), so a library loaded again starts afresh.
FabricaIntegracaoDDA *g_fabrica = nullptr;
Relogio *g_relogioLocal = nullptr;
Relogio *g_relogioServidor = nullptr;
QList<QPointer<QDialog>> *g_janelasAbertas = nullptr;

template <typename T>
T &noHeap(T *&p)
{
    if (!p)
        p = new T;
    return *p;
}

FabricaIntegracaoDDA &fabrica()
{
    return noHeap(g_fabrica);
}

Relogio &relogioLocal()
{
    return noHeap(g_relogioLocal);
}

Relogio &relogioServidor()
{
    return noHeap(g_relogioServidor);
}

// Non-modal windows stay until the library goes; the application object would otherwise
// destroy them after their code was unloaded.
QList<QPointer<QDialog>> &janelasAbertas()
{
    return noHeap(g_janelasAbertas);
}

QDateTime agora()
{
    return relogioLocal() ? relogioLocal()() : QDateTime::currentDateTime();
}

QDateTime horaServidor()
{
    return relogioServidor() ? relogioServidor()() : DataHoraServidor();
}

TDataModule_Library &dataModule()
{
    if (!DataModule_Library)
        throw kv::Error(QStringLiteral("O módulo não foi carregado (DataModule_Library inexistente)."));
    return *DataModule_Library;
}

qint64 comoRelogioDeParede(const QDateTime &d)
{
    return QDateTime(d.date(), d.time(), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

void DefineFabricaIntegracaoDDA(FabricaIntegracaoDDA f)
{
    fabrica() = std::move(f);
}

void DefineRelogioLocal(Relogio r)
{
    relogioLocal() = std::move(r);
}

void DefineRelogioServidor(Relogio r)
{
    relogioServidor() = std::move(r);
}

void DefineFormatoData()
{
    ShortDateFormat = QStringLiteral("dd/MM/yyyy");
}

void CriaDataModule()
{
    // Owned by the application object when there is one, like every global of the module.
    DataModule_Library = new TDataModule_Library(QCoreApplication::instance());
}

void LiberaDataModule()
{
    std::unique_ptr<TDataModule_Library> dm(DataModule_Library.data());
    DataModule_Library = nullptr;
}

void LiberaJanelasIntegracaoDDA()
{
    QList<QPointer<QDialog>> janelas;
    janelas.swap(janelasAbertas());
    for (const QPointer<QDialog> &janela : janelas)
        std::unique_ptr<QDialog> liberada(janela.data());
    F_IntegracaoDDA = nullptr;
}

void LiberaEstadoBiblioteca()
{
    LiberaJanelasIntegracaoDDA();
    delete std::exchange(g_janelasAbertas, nullptr);
    delete std::exchange(g_fabrica, nullptr);
    delete std::exchange(g_relogioLocal, nullptr);
    delete std::exchange(g_relogioServidor, nullptr);
}

int IdiomaDosParametros(const QString &valor)
{
    bool ok = false;
    const int idioma = valor.trimmed().toInt(&ok);
    return ok && kv::lang::LangDispatcher::isValidLanguage(idioma) ? idioma : 1;
}

void DBSync(void *, pg_conn *handle, void *)
{
    TDataModule_Library &dm = dataModule();
    // Without the host's connection there is nothing to adopt; the module never logs in here.
    if (!handle)
        throw kv::Error(QStringLiteral("DBSync: o host não passou a conexão com o banco de dados."));
    InstalaTratadorExcecoes();
    dm.Database1.Close();
    dm.Database1.setHandle(handle);
    const QString linhas = dm.SincronizaSessaoBDE();
    dm.Database1.setHandle(nullptr);
    dm.Database1.Params().SetText(linhas);
    dm.Database1.setHandle(handle);
    dm.siLangDispatcher_Main.setLanguage(IdiomaDosParametros(
        TDataModule_Library::ValorParametro(dm.Database1.Params(), QStringLiteral("LANGUAGE"))));
}

bool RelogiosCompativeis(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 tolerancia = 3 * 60 * 60 * 1000; // 0.125 day
    const qint64 diferenca = comoRelogioDeParede(servidor) - comoRelogioDeParede(local);
    return diferenca >= -tolerancia && diferenca <= tolerancia;
}

void Ex_F_IntegracaoDDA(void *, bool modal)
{
    if (!fabrica())
        throw kv::Error(QStringLiteral("A janela de integração DDA não está disponível."));
    std::unique_ptr<QDialog> janela = fabrica()();
    F_IntegracaoDDA = janela.get();
    if (modal) {
        const QDateTime servidor = horaServidor();
        const QDateTime local = agora();
        if (!RelogiosCompativeis(servidor, local))
            kv::ui::Dialogs::warning(
                QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        else
            kv::ui::Dialogs::execModal(*janela);
        // Freed in both cases when `janela` goes.
        return;
    }
    janela->show();
    janelasAbertas().append(QPointer<QDialog>(janela.release()));
}

} // namespace R61940_KV27315
