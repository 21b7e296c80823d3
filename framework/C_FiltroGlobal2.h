#pragma once

#include "framework/CriteriosFiltro.h"
#include "framework/GridControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Window.h"

// The criteria grid of the "5" lists: one row per condition (connector, field, operator, one
// or two values). On OK the WHERE part of the list query, between the marker lines, is
// rewritten with every value bound, test-run, and the list reopened; its ordering stays.
class TF_FiltroGlobal2 : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_FiltroGlobal2(QWidget *owner = nullptr);
    ~TF_FiltroGlobal2() override;

    // True after a confirmed and applied filter.
    bool OK = false;

    kv::db::Query Q_Criterio{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL UPD_Criterio;
    kv::db::DataSource DS_Criterio;

    kv::ui::Panel *ToolBar1;
    kv::ui::SpeedButton *B_OK;
    kv::ui::SpeedButton *B_Cancela;
    kv::ui::Panel *DBNavigator1;
    kv::ui::SpeedButton *nbInsert;
    kv::ui::SpeedButton *nbDelete;
    GridControl *DBCtrlGrid1;
    kv::ui::DBComboBox *DBComboBox3; // connector
    kv::ui::DBComboBox *DBComboBox1; // field
    kv::ui::DBComboBox *DBComboBox2; // operator
    kv::ui::DBEdit *DBEdit1;
    kv::ui::DBEdit *DBEdit2;

    // Shows the dialog over the rows already in Q_Criterio and, on OK, rewrites and reopens
    // MTable; OK tells the caller whether to keep the rows.
    void Filtro(kv::db::Query &MTable);

    void B_OKClick();
    void B_CancelaClick();

private:
    void aplica(kv::db::Query &MTable);
    void ajustaValores();

    QString CampoDefault;
    std::vector<ValorLigado> m_parametros;
};
