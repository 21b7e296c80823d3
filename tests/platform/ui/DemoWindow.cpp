/*
 * Builds a record window in code and runs its search, edit and save cycle. A typed code becomes
 * the query's parameter, the opened row reaches the bound controls through the data source, and
 * changes wait in the query until the window closes. Buttons, menu shortcuts and the look-up all
 * end in the same click handlers. Leaving a field writes it and runs its rule, so handlers that
 * need current data clear the active control first, and a refused exit stops them by an abort.
 */
#include "DemoWindow.h"

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace kv::ui;

TF_DemoBanco::TF_DemoBanco(QWidget *owner)
    : Window(owner, QStringLiteral("F_DemoBanco"))
{
    SetCaption(QStringLiteral("Bancos"));
    // Controls in creation order: the owned-controls walk and the rules see them so.
    Panel_ToolBar = new Panel(this, QStringLiteral("Panel_ToolBar"));
    B_Localiza = new SpeedButton(Panel_ToolBar, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
    B_Sair = new SpeedButton(Panel_ToolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    L_Codigo = new Label(this, QStringLiteral("L_Codigo"), QStringLiteral("Código"));
    E_Codigo = new Edit(this, QStringLiteral("E_Codigo"));
    B_PesquisaCodigo = new SpeedButton(this, QStringLiteral("B_PesquisaCodigo"), QStringLiteral("..."));
    E_Nome = new DBEdit(this, QStringLiteral("E_Nome"));
    CB_Ativo = new DBCheckBox(this, QStringLiteral("CB_Ativo"), QStringLiteral("Ativo"));
    E_DataCadastro = new DBDateEdit(this, QStringLiteral("E_DataCadastro"));
    PopupMenu3 = new PopupMenu(this, QStringLiteral("PopupMenu3"));
    // The shortcuts belong to the menu items, so F5 and Escape work from within the fields as
    // well.
    Localiza1 = new MenuItem(PopupMenu3, QStringLiteral("Localiza1"), QStringLiteral("&Localizar"),
                             QKeySequence(Qt::Key_F5));
    Sair1 = new MenuItem(PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                         QKeySequence(Qt::Key_Escape));

    auto *toolbar = new QHBoxLayout(Panel_ToolBar);
    toolbar->addWidget(B_Localiza);
    toolbar->addWidget(B_Sair);
    auto *grid = new QGridLayout(this);
    grid->addWidget(Panel_ToolBar, 0, 0, 1, 3);
    grid->addWidget(L_Codigo, 1, 0);
    grid->addWidget(E_Codigo, 1, 1);
    grid->addWidget(B_PesquisaCodigo, 1, 2);
    grid->addWidget(E_Nome, 2, 1);
    grid->addWidget(CB_Ativo, 3, 1);
    grid->addWidget(E_DataCadastro, 4, 1);

    // Data: the query is opened by the window, the controls follow its current row.
    Q_Banco.SQL().Add(QStringLiteral("select codigo, nome, ativo, data_cadastro"));
    Q_Banco.SQL().Add(QStringLiteral("from demo_banco"));
    // CODIGO has no value yet; B_LocalizaClick sets it before opening the query.
    Q_Banco.SQL().Add(QStringLiteral("where codigo = :CODIGO"));
    U_Banco.ModifySQL().Add(QStringLiteral(
        "update demo_banco set nome = :NOME, ativo = :ATIVO, data_cadastro = :DATA_CADASTRO"));
    // The row is found by the key as it was read, which is why codigo is selected although no
    // bound control shows it.
    U_Banco.ModifySQL().Add(QStringLiteral("where codigo = :OLD_CODIGO"));
    Q_Banco.setUpdateObject(&U_Banco);
    Q_Banco.setCachedUpdates(true);
    DS_Banco.setDataSet(&Q_Banco);
    E_Nome->bind(&DS_Banco, QStringLiteral("NOME"));
    // The column holds a letter, so the box is told which one means ticked before it is bound.
    CB_Ativo->ValueChecked = QStringLiteral("S");
    CB_Ativo->ValueUnchecked = QStringLiteral("N");
    CB_Ativo->bind(&DS_Banco, QStringLiteral("ATIVO"));
    E_DataCadastro->bind(&DS_Banco, QStringLiteral("DATA_CADASTRO"));

    // Only the texts given in three languages are translated.
    siLang = new kv::lang::Translator(this);
    // The empty name addresses the window itself, so its title becomes "Banks" in language 3.
    // B_Localiza has no entry and keeps its Portuguese caption in every language.
    siLang->add(QString(), QStringLiteral("Caption"), {"Bancos", "Bancos", "Banks"})
        .add(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {"&Sair", "&Salir", "E&xit"})
        .add(QStringLiteral("Sair1"), QStringLiteral("Caption"), {"&Sair", "&Salir", "E&xit"});

    // Handlers: plain members bound by name; a descendant may rebind them.
    KeyPreview = true;
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
    OnClose = [this](CloseAction &action) { FormClose(action); };
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_PesquisaCodigo->OnClick = [this] { B_PesquisaCodigoClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    E_Nome->OnExit = [this] { E_NomeExit(); };
    // Ties F3 in the code field to the "..." button.
    E_Codigo->SetLookupButton(B_PesquisaCodigo);
    // Menu items never do the work: they click their button.
    Localiza1->clicks(*B_Localiza);
    Sair1->clicks(*B_Sair);
}

void TF_DemoBanco::FormCreate()
{
    siLang->apply();
}

void TF_DemoBanco::FormShow()
{
    SetActiveControl(E_Codigo);
}

void TF_DemoBanco::FormKeyPress(QChar &key)
{
    EnterKeyRule(key, true);
}

// Asks about unsaved changes before the window closes. Without an open query or without changes it
// closes unasked; otherwise Yes saves, No drops the edit, and any other answer keeps the window
// open.
void TF_DemoBanco::FormClose(CloseAction &action)
{
    if (!Q_Banco.Active() || !Q_Banco.Modified())
        return;
    switch (Dialogs::confirmYesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"))) {
    case ModalResult::Yes:
        // The order matters: Post ends the edit so that there is a change to apply, and the
        // updates are committed once they have been sent.
        Q_Banco.Post();
        Q_Banco.ApplyUpdates();
        Q_Banco.CommitUpdates();
        break;
    case ModalResult::No:
        Q_Banco.Cancel();
        break;
    default:
        action = CloseAction::None;
    }
}

void TF_DemoBanco::B_LocalizaClick()
{
    // The field being edited writes its text (and runs its exit rule) before the search.
    SetActiveControl(nullptr);
    bool ok = false;
    // Empty text, letters and numbers too large for an int all leave ok false.
    const int codigo = E_Codigo->Text().toInt(&ok);
    if (!ok) {
        Dialogs::warning(QStringLiteral("Informe o código do banco."));
        SetActiveControl(E_Codigo);
        // The abort must leave the method here: a failed toInt gives 0, and the search below would
        // run for that code.
        kv::Abort();
    }
    // An open query would keep showing the old row, so it is closed and reopened with the new
    // parameter.
    Q_Banco.Close();
    Q_Banco.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
    Q_Banco.Open();
    if (Q_Banco.IsEmpty())
        Dialogs::information(QStringLiteral("Banco não encontrado."));
}

// Asks for a code, starting from the one already typed, and then searches as if the user had
// clicked B_Localiza. A cancelled question leaves the code and the current record alone.
void TF_DemoBanco::B_PesquisaCodigoClick()
{
    // Leaving the field being edited runs its exit rule before the question appears.
    SetActiveControl(E_Codigo);
    QString codigo = E_Codigo->Text();
    if (Dialogs::inputQuery(QStringLiteral("Pesquisa"), QStringLiteral("Código"), codigo)) {
        E_Codigo->SetText(codigo);
        B_Localiza->Click();
    }
}

void TF_DemoBanco::B_SairClick()
{
    // Goes through FormClose, so the user can still cancel.
    Close();
}

void TF_DemoBanco::E_NomeExit()
{
    // Exit rules act only while the record is being edited.
    if (Q_Banco.State() != kv::db::DataSetState::Edit)
        return;
    // The typed name is already in the field by now, and trimming makes a name of blanks count as
    // missing.
    if (Q_Banco.FieldByName(QStringLiteral("NOME")).AsString().trimmed().isEmpty()) {
        Dialogs::warning(QStringLiteral("Informe o nome do banco."));
        // Aborting refuses the exit: the focus stays on the name, and a caller such as
        // B_LocalizaClick stops before its search.
        kv::Abort();
    }
}
