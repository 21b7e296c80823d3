#pragma once

#include "framework/C_Form5.h"
#include "framework/GridControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <functional>

// The accounting inconsistencies recorded by an online posting that failed, listed for the
// user to read or print.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    kv::db::Query Q_Inconsistencia{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Inconsistencia;
    GridControl *cxGrid1;
    kv::ui::SpeedButton *B_Imprime;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate();
    void FormShow();
    void B_ImprimeClick();
};

inline QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

// Prints the list (title "Relação Inconsistências Contabilização", company and period in the
// header). The report engine installs it; until then printing reports that it is unavailable.
using ImprimeInconsistencias = std::function<void(TF_ProcessarContabilizacaoInconsistencia &)>;
void DefineImpressaoInconsistencias(ImprimeInconsistencias imprime);
// The unload handler's release of what DefineImpressaoInconsistencias installed.
void LiberaImpressaoInconsistencias();

// What the exception window runs for a "CTB_ONLINE" error: creates the window, reopens the
// list, shows it modally only when it has rows, and releases it.
void ExibeInconsistenciasContabeis();
