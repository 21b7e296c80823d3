#pragma once

#include "platform/db/Database.h"
#include "platform/grid/GridLocalizer.h"
#include "platform/lang/LangDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// What every window of the module shares: the one database connection "Data_Base", the
// language dispatcher and the grid's localizer. One instance lives from library load to LibExit.
class TDataModule_Library : public QObject
{
    Q_OBJECT
    // For a host-side view of the hand-over (the stand-in host and its tests read these through
    // the meta-object, as they link nothing of the module). Passwords are masked.
    Q_PROPERTY(QStringList ConnectionParams READ ConnectionParams)
    Q_PROPERTY(int ActiveLanguage READ ActiveLanguage)

public:
    // Runs DataModuleCreate.
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    kv::db::Database Database1{QStringLiteral("Data_Base")};
    kv::lang::LangDispatcher &siLangDispatcher_Main;
    // The grids read their texts from the one process-wide localizer; this is the module's
    // hold on it (loaded at creation, back to the built-in texts when the module goes).
    kv::grid::GridLocalizer cxLocalizer;

    // Reads the host's hand-over rows (names beginning "*BDE*") of this session in n_value
    // order, deletes them and returns them as "NAME=value" lines without the prefix.
    QString SincronizaSessaoBDE();
    // Runs whenever Database1 logs in by itself (never when it adopts the host's handle):
    // application role, NLS settings, working company.
    void Database1AfterConnect(kv::db::Database &Sender);
    void DataModuleCreate();
    // Loads the localizer from that file when it exists; the module uses the host's folder.
    void CarregaLocalizador(const QString &arquivo);
    void SetEmpresa(double codigo_empresa);

    QStringList ConnectionParams() const;
    int ActiveLanguage() const { return siLangDispatcher_Main.languageNumber(); }

    // The value of a "NAME=value" line (name compared ignoring case); empty when missing.
    static QString ValorParametro(const kv::db::Strings &parametros, const QString &nome);
};

// Owned by the application object; LibExit frees it.
inline QPointer<TDataModule_Library> DataModule_Library;
