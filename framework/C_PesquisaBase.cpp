/*
 * Provides the common body of the look-up dialogs: the query and its data source, the OK and
 * Cancel buttons, the key routing and a replaceable grid. A descendant supplies the search field
 * and the reactions to searching and to a title click, and calls recriaGrade once the query has
 * its columns; until then there is no grid. Mouse, menu and keyboard choices all go through the
 * buttons, whose handlers set the modal result.
 */
#include "framework/C_PesquisaBase.h"

#include "platform/ui/Guarded.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

RadioButton::RadioButton(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(caption, parent)
    , Control(this, kinds::RadioButton, name)
{
    setCaptionSilently(caption);
}

TF_PesquisaBase::TF_PesquisaBase(QWidget *owner, const QString &name)
    : Window(owner, name)
    , m_layout(new QVBoxLayout(this))
{
    SetCaption(QStringLiteral("Pesquisa "));
    DataSource1.setDataSet(&Query);
    Panel_Botoes = new Panel(this, QStringLiteral("Panel_Botoes"));
    B_OK = new Button(Panel_Botoes, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = new Button(Panel_Botoes, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = new Button(Panel_Botoes, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->SetVisible(false);
    // In a dialog an auto-default button may answer Enter by itself, which would compete with the
    // routing of Enter by focus below.
    B_OK->setAutoDefault(false);
    B_Cancela->setAutoDefault(false);
    auto *botoes = new QHBoxLayout(Panel_Botoes);
    botoes->addStretch();
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancela);
    botoes->addWidget(B_Tabela);

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    // Enter chooses only from the grid and Esc may depend on the focus: both are routed by the
    // key handler below, not by the items' short-cuts.
    OK1 = new MenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("&OK"));
    Cancela1 = new MenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("&Cancela"));
    OK1->clicks(*B_OK);
    Cancela1->clicks(*B_Cancela);
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };

    KeyPreview = true;
    OnKeyDown = [this](int &key, Qt::KeyboardModifiers mods) {
        // The Enter key of the numeric pad arrives with the keypad modifier, so that one is let
        // through; combinations with Shift, Ctrl or Alt are left alone.
        if (mods != Qt::NoModifier && mods != Qt::KeypadModifier)
            return;
        QWidget *ativo = ActiveControl();
        // The grid is null until the first recriaGrade, and a dialog may have no search field, so
        // both are tested before being compared with the focus.
        const bool naGrade = DBGrid1 && Control::of(ativo) == DBGrid1;
        const bool noCampo = campoPesquisa() && Control::of(ativo) == campoPesquisa();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (naGrade) {
                key = 0;
                OK1->Click();
            } else if (noCampo) {
                key = 0;
                pesquisaPeloCampo();
            }
        } else if (key == Qt::Key_Escape && (m_escEmQualquerLugar || naGrade)) {
            key = 0;
            Cancela1->Click();
        }
    };
    m_layout->addWidget(Panel_Botoes);
    resize(560, 400);
}

// C++ destroys the members, Query among them, before the QWidget base deletes its children. A grid
// left to the base would outlive its query, so it is deleted here first.
TF_PesquisaBase::~TF_PesquisaBase()
{
    // The grid reads the query while it goes.
    delete DBGrid1;
}

void TF_PesquisaBase::B_OKClick()
{
    SetModalResult(ModalResult::OK);
}

void TF_PesquisaBase::B_CancelaClick()
{
    SetModalResult(ModalResult::Cancel);
}

void TF_PesquisaBase::DBGrid3D1DblClick()
{
    B_OK->Click();
}

void TF_PesquisaBase::B_SairClick()
{
    Close();
}

// Columns count from 1 and fields from 0: column 1 reads Fields(0). A closed or empty query,
// column 0 or a column past FieldCount gives a null value.
QVariant TF_PesquisaBase::ValorDaColuna(int coluna) const
{
    if (!Query.Active() || Query.IsEmpty() || coluna < 1 || coluna > Query.FieldCount())
        return {};
    return Query.Fields(coluna - 1).Value();
}

// Deleting the old grid also takes it out of the layout and drops its connections; on the first
// call the pointer is null and the delete does nothing.
void TF_PesquisaBase::recriaGrade()
{
    delete DBGrid1;
    DBGrid1 = new GridControl(this, QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(&DataSource1);
    DBGrid1->createColumnsFromFields();
    DBGrid1->bestFit();
    // The button panel is the last item, so count - 1 puts the grid just above it: with a search
    // panel and the buttons, count is 2 and the grid goes to index 1. The stretch of 1 gives it
    // the spare height.
    m_layout->insertWidget(m_layout->count() - 1, DBGrid1, 1);
    connect(DBGrid1, &kv::grid::GridView::doubleClicked, this,
            guarded([this] { DBGrid3D1DblClick(); }));
    connect(DBGrid1, &kv::grid::GridView::titleClicked, this,
            guarded([this](kv::grid::GridColumn *c) { CliqueTitulo(c); }));
}
