#pragma once

#include "framework/GridControl.h"
#include "platform/db/Query.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QPointer>
#include <QVBoxLayout>

// The browse list of the "2" generation: new, change, delete, filter and print over the rows
// of the descendant's MainTable, with the user's rights, the criterion filter dialog that
// remembers what was typed, and ordering by a click on a data grid's title.
class TF_EntryGrid2 : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QWidget *owner = nullptr, const QString &name = {});

    kv::db::Query *MainTable = nullptr;
    kv::db::Query *MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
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
    kv::ui::SpeedButton *B_Print;
    kv::ui::SpeedButton *B_Sair;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *Novo1;
    kv::ui::MenuItem *Altera1;
    kv::ui::MenuItem *Exclui1;
    kv::ui::MenuItem *Filtro1;
    kv::ui::MenuItem *Imprime1;
    kv::ui::MenuItem *Sair1;
    kv::ui::MenuItem *Permissoes1;

    void SetMaintableFiltro(kv::db::Query *query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters the list with a condition of the program, without showing the dialog.
    void AplicaFiltro(const QString &Condicao);
    // Title click of a data grid: ascending, then descending.
    void OnCliqueTitulo(kv::grid::GridColumn *Column);
    // Re-reads the current row of MainTable (key column pChaveUnica, a name of the program)
    // from the database, logging no change.
    void AtualizaValueFields(const QString &pChaveUnica);

    void FormCreate() {}
    void FormShow();
    void FormDestroy();
    void FormKeyPress(QChar &key);
    void B_AlteraClick() {}
    void B_ExcluiClick() {}
    void B_FiltroClick();
    void B_PrintClick();
    void B_SairClick();

    QVBoxLayout *clientLayout() const { return m_layout; }

private:
    void filtra(bool oculto, const QString &condicao);
    QVBoxLayout *m_layout;
};
