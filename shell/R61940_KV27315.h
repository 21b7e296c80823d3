#pragma once

// The library's entry points as the module runs them: the connection hand-over of DBSync, the
// DDA window of Ex_F_IntegracaoDDA with its clock check, and the shell's share of load and
// LibExit. module/ wraps them in the three C exports and keeps the load order.

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

struct pg_conn;

// The latest DDA window (a modal one only while it runs).
inline QPointer<QDialog> F_IntegracaoDDA;

namespace R61940_KV27315 {

// The short date format of every date the module turns into text or reads from text,
// set at load ("dd/mm/yyyy" in the ERP's notation).
inline QString ShortDateFormat;

// How the export obtains a new DDA window; module/ installs the factory at load.
using FabricaIntegracaoDDA = std::function<std::unique_ptr<QDialog>()>;
void DefineFabricaIntegracaoDDA(FabricaIntegracaoDDA fabrica);

// The clocks the modal path compares: the local one, and the server's (DataHoraServidor).
// Tests install their own; an empty function puts the real one back.
using Relogio = std::function<QDateTime()>;
void DefineRelogioLocal(Relogio relogio);
void DefineRelogioServidor(Relogio relogio);

// Load-time steps of the shell, in the library's order.
void DefineFormatoData();
void CriaDataModule();
// LibExit's step for the data module (the global is cleared before the object goes).
void LiberaDataModule();
// Frees the DDA windows still alive (non-modal ones); run when the library is unloaded, while
// their code is still there.
void LiberaJanelasIntegracaoDDA();
// The unload handler's last step: those windows, then the factory, clocks and window list
// themselves.
void LiberaEstadoBiblioteca();

// Adopts the host's connection, consumes the hand-over rows into the connection parameters
// and sets the interface language.
void DBSync(void *reservado, pg_conn *handle, void *reservado2);
// Opens a new DDA window: modal after the clock check, or non-modal without it.
void Ex_F_IntegracaoDDA(void *reservado, bool modal);

// The modal path's rule: the server clock may differ from the local one by at most 3 hours
// either way, 3 hours included. Clocks are compared as the wall times they show.
bool RelogiosCompativeis(const QDateTime &servidor, const QDateTime &local);

// The hand-over's "LANGUAGE" as a language number; 1 when missing or not a number.
int IdiomaDosParametros(const QString &valor);

} // namespace R61940_KV27315
