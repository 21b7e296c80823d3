#pragma once

#include "framework/GridControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/lang/Translator.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QPointer>
#include <QVBoxLayout>

class TF_FiltroGlobal2;

// The browse list of the "5" generation: its own MainTable (cached updates, UPD_MainTable,
// DS_MainTable) whose text the descendant supplies, buttons that follow the rights and the
// presence of rows, the criteria filter whose rows are kept while the window is open, title
// ordering of data grids and table views, and translated captions.
class TF_EntryGrid5 : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QWidget *owner = nullptr, const QString &name = {});
    ~TF_EntryGrid5() override;

    kv::db::Query MainTable{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL UPD_MainTable;
    kv::db::DataSource DS_MainTable;
    kv::db::Query Q_Criterio_Filtro2{QStringLiteral("Data_Base")};
    QPointer<GridControl> Grid;
    QPointer<GridControl> cxGridTV;
    QPointer<GridControl> cxGridBandTV;
    QString Log_Kalvo;

    kv::ui::Panel *Panel_ToolBar;
    kv::ui::Panel *ToolBar1;
    kv::ui::SpeedButton *B_Novo;
    kv::ui::SpeedButton *B_Altera;
    kv::ui::SpeedButton *B_Exclui;
    kv::ui::SpeedButton *B_Filtro;
    kv::ui::SpeedButton *B_Localiza;
    kv::ui::SpeedButton *B_Pesquisa_Principal;
    kv::ui::SpeedButton *B_Print;
    kv::ui::SpeedButton *B_Sair;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *Novo1;
    kv::ui::MenuItem *Altera1;
    kv::ui::MenuItem *Exclui1;
    kv::ui::MenuItem *Filtro1;
    kv::ui::MenuItem *Imprime1;
    kv::ui::MenuItem *Sair1;
    kv::lang::Translator *siLang;

    void Ativa_Desativa_Botoes();
    void CliqueTitulo(kv::grid::GridColumn *Column);
    void CliqueTituloCxGrid(GridControl *pGrid, kv::grid::GridColumn *Column);

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    // The Enter rule without the memo exception, for keys that reach the window itself.
    void FormKeyPress(QChar &key);
    void B_AlteraClick() {}
    void B_ExcluiClick() {}
    void B_FiltroClick();
    void B_LocalizaClick();
    void B_PrintClick();
    void B_SairClick();
    void MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
    void MainTableAfterPost() { Ativa_Desativa_Botoes(); }
    void MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

    QVBoxLayout *clientLayout() const { return m_layout; }

private:
    kv::db::UpdateSQL m_updCriterio;
    QPointer<TF_FiltroGlobal2> m_filtro;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QVBoxLayout *m_layout;
};
