#pragma once

#include "framework/GridControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QRadioButton>

#include <QVBoxLayout>

namespace kv::ui::kinds {
inline constexpr ControlKind RadioButton{"RadioButton", &WinControl};
}

// A single radio button with a name, a caption and a hint.
class RadioButton : public QRadioButton, public kv::ui::Control
{
    Q_OBJECT

public:
    RadioButton(QWidget *parent, const QString &name, const QString &caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    void applyCaption(const QString &caption) override { setText(caption); }
};

// What the shared look-up dialogs have in common: a query on "Data_Base" shown in a read-only
// grid with clickable titles, OK and Cancel, and the keyboard habits (double click and Enter in
// the grid choose, Esc cancels, Enter in the search field searches).
class TF_PesquisaBase : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_PesquisaBase(QWidget *owner, const QString &name);
    ~TF_PesquisaBase() override;

    kv::db::Query Query{QStringLiteral("Data_Base")};
    kv::db::DataSource DataSource1;
    GridControl *DBGrid1 = nullptr;
    kv::ui::Panel *Panel_Botoes;
    kv::ui::Button *B_OK;
    kv::ui::Button *B_Cancela;
    kv::ui::Button *B_Tabela;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *OK1;
    kv::ui::MenuItem *Cancela1;

    void B_OKClick();
    void B_CancelaClick();
    void DBGrid3D1DblClick();
    void B_SairClick();

    // The value of column `coluna` (1-based) of the current row; null when there is none.
    QVariant ValorDaColuna(int coluna) const;

protected:
    // A new grid over the query's current columns (the dialog is reused with other queries).
    void recriaGrade();
    // Enter in the search field: search, then the grid takes the focus.
    virtual void pesquisaPeloCampo() = 0;
    virtual void CliqueTitulo(kv::grid::GridColumn *Column) = 0;
    virtual kv::ui::Edit *campoPesquisa() const = 0;
    // Whether Esc cancels wherever the focus is (else only from the grid).
    bool m_escEmQualquerLugar = true;
    QVBoxLayout *m_layout;
};
