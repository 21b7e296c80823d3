/*
 * Runs the life of a record-entry window: open a record for insertion, change or viewing, save or
 * delete it in a transaction, and settle unsaved changes on closing. NovoRegistro, AlteraRegistro
 * and ConsultaRegistro set MainTable, which the other methods then work on, and show the window
 * modally. The buttons reach the descendant through novoDaGeracao and gravaDaGeracao, and those
 * come back to insereRegistro and gravaTransacao. The flag in m_geracao selects between two sets
 * of behaviour throughout. A user without update rights gets the window locked by FormActivate,
 * with the former states kept in SavedObjects.
 */
#include "framework/C_DetailGridBase.h"

#include "framework/C_Global_Form.h"
#include "framework/DireitosUsuario.h"
#include "framework/RegistroAlterado.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/RowWrite.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldLink.h"
#include "shell/U_Funcoes_Banco.h"

#include <QAbstractButton>
#include <QDebug>

#include <optional>

using namespace kv::ui;

TF_DetailGridBase::TF_DetailGridBase(QWidget *owner, const QString &name, Geracao geracao)
    : Window(owner, name)
    , m_geracao(geracao)
    , m_layout(new QVBoxLayout(this))
{
    const ToolBarStrip s = ToolBarStrip::build(*this, m_layout, m_geracao.cinco);
    Panel_ToolBar = s.Panel_ToolBar;
    ToolBar1 = s.ToolBar1;
    const int largura = m_geracao.cinco ? 65 : 50;
    B_Novo = BotaoToolBar(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                          m_geracao.cinco ? QStringLiteral("Gravar e inserir um registro")
                                          : QStringLiteral("Grava e insere um novo registro"),
                          largura);
    B_Grava = BotaoToolBar(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                           m_geracao.cinco ? QStringLiteral("Gravar e fechar a tela")
                                           : QStringLiteral("Grava e fecha a tela"),
                           largura);
    B_Sair = BotaoToolBar(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                          m_geracao.cinco ? QStringLiteral("Fechar a janela")
                                          : QStringLiteral("Fechar a tela"),
                          largura);

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = new MenuItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = new MenuItem(PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = new MenuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new PopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = new MenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = new MenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                             m_geracao.cinco ? QKeySequence(Qt::Key_Return)
                                             : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new MenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The detail lines' keys sleep until a grid takes the menu (AssociaMenuDetalhe).
    for (MenuItem *item : {Adiciona1, Modifica1, Exclui1})
        item->SetShortCutScope(nullptr);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    siLang = new kv::lang::Translator(this);
    const QString caption = QStringLiteral("Caption");
    // The menu items are translated in both generations, the toolbar buttons only in the "5" one.
    QStringList novo{QStringLiteral("Novo1")}, sair{QStringLiteral("Sair1")};
    if (m_geracao.cinco) {
        novo << QStringLiteral("B_Novo");
        sair << QStringLiteral("B_Sair");
    }
    for (const QString &c : novo)
        siLang->add(c, caption, {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")});
    for (const QString &c : sair)
        siLang->add(c, caption, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang->add(QStringLiteral("Adiciona1"), caption, {QStringLiteral("&Adiciona"), QStringLiteral("&Añade"), QStringLiteral("&Adds")});
    siLang->add(QStringLiteral("Exclui1"), caption, {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")});
    siLang->addConstant(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"), QStringLiteral("Do you delete record?")});
    siLang->addConstant(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});

    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    Novo1->OnClick = [this] { Novo1Click(); };
    Grava1->OnClick = [this] { Grava1Click(); };
    Sair1->OnClick = [this] { Sair1Click(); };
    KeyPreview = true;
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](CloseAction &action) { FormClose(action); };
    OnKeyPress = [this](QChar &key) { FormKeyPress(key); };
}

// Limits the detail keys to the given grid, or puts them back to sleep when it is null. Adiciona1
// and Novo1 share the Insert key, and the scope is what tells a new detail line from a new record.
void TF_DetailGridBase::AssociaMenuDetalhe(GridControl *grid)
{
    for (MenuItem *item : {Adiciona1, Modifica1, Exclui1})
        item->SetShortCutScope(grid);
    if (grid) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, PopupMenu2,
                [this, grid](const QPoint &p) { PopupMenu2->popup(grid->mapToGlobal(p)); });
    }
}

// The Portuguese text is ignored in the "5" generation, so the constant must be registered in
// siLang there.
QString TF_DetailGridBase::pergunta(const QString &constante, const QString &portugues) const
{
    return m_geracao.cinco ? siLang->constant(constante) : portugues;
}

void TF_DetailGridBase::leDireitos()
{
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

// Undoes the lock set by FormActivate. Entry 0 holds just the window's OnShow, so the controls
// start at entry 1. The memory is emptied at the end, which makes a second call do nothing.
void TF_DetailGridBase::devolveObjetos()
{
    if (SavedObjectsCount <= 0)
        return;
    OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject &s = SavedObjects[std::size_t(i)];
        // Tested before Control is touched, as an entry without its object has nothing to give
        // back.
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QLatin1String("TDBGrid"))
            s.Control->SetReadOnly(s.ReadOnly);
        else
            s.Control->SetEnabled(s.Enabled);
    }
    SavedObjects = TSavedObjects{};
    SavedObjectsCount = 0;
}

// Remembers a control's state and then locks it. A grid becomes read-only instead of disabled, so
// its rows can still be browsed. The class text selects the same branch here and in
// devolveObjetos, so the two must use the same spelling.
void TF_DetailGridBase::guarda(Control *c, const QString &classe, bool enabled, bool readOnly)
{
    if (SavedObjectsCount >= int(SavedObjects.size())) {
        // The memory holds 512 components; the rest stay as they are.
        qDebug().noquote() << objectName() << ": modo somente leitura guarda só 512 componentes;"
                           << c->Name() << "fica como está";
        return;
    }
    TSavedObject &s = SavedObjects[std::size_t(SavedObjectsCount++)];
    s.SavedObject = c->object();
    s.Control = c;
    s.SavedClass = classe;
    s.Enabled = enabled;
    s.ReadOnly = readOnly;
    if (classe == QLatin1String("TDBGrid"))
        c->SetReadOnly(true);
    else
        c->SetEnabled(false);
}

// Locks the window once per read-only showing. AlteraRegistro raises SaveObjectsNow, and it is
// lowered at the end here, so coming back to the window does not record the locked states as the
// normal ones.
void TF_DetailGridBase::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    raise();
    // Still applied from an earlier read-only showing: give the states back first, or they
    // would be remembered as locked and a later NovoRegistro could never unlock them.
    devolveObjetos();
    SavedObjects[0] = TSavedObject{};
    // The show handler is parked in entry 0 and cleared, so a showing while the lock holds does
    // not run it; devolveObjetos or AlteraRegistro puts it back.
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    SavedObjectsCount = 1;
    for (Control *c : components()) {
        // Exact classes only: descendants of these are left alone.
        if (c->isKind(kinds::SpeedButton)) {
            // The exit button, like Sair1 below, stays enabled so that a locked window can still
            // be left.
            if (c != B_Sair)
                guarda(c, QStringLiteral("TSpeedButton"), c->Enabled(), false);
        } else if (c->isKind(kinds::MenuItem)) {
            if (c != Sair1)
                guarda(c, QStringLiteral("TMenuItem"), c->Enabled(), false);
        } else if (c->isKind(kinds::DBGrid)) {
            auto *grid = dynamic_cast<GridControl *>(c);
            guarda(c, QStringLiteral("TDBGrid"), c->Enabled(), grid ? grid->isReadOnly() : c->ReadOnly());
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGridBase::NovoRegistro(kv::db::Query &query)
{
    leDireitos();
    // An earlier read-only showing may have left the controls locked and OnShow empty; both must
    // be back before a new record can be typed.
    devolveObjetos();
    MainTable = &query;
    SaveObjectsNow = false;
    novoDaGeracao();
    try {
        ShowModal();
    } catch (...) {
        // Whether the window closes normally or by an exception, a record still being inserted is
        // dropped, so the caller's query is not left in edit mode.
        if (kv::db::IsEditing(MainTable))
            MainTable->Cancel();
        throw;
    }
    if (kv::db::IsEditing(MainTable))
        MainTable->Cancel();
}

void TF_DetailGridBase::AlteraRegistro(kv::db::Query &query)
{
    MainTable = &query;
    leDireitos();
    // An earlier read-only showing may have taken the handler away. It is put back here without
    // unlocking the controls.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects[0].OnShow;
    // This just requests the lock; FormActivate applies it once the window is active.
    SaveObjectsNow = NO_Update;
    Altera();
    try {
        ShowModal();
    } catch (...) {
        if (kv::db::IsEditing(MainTable))
            MainTable->Cancel();
        throw;
    }
    if (kv::db::IsEditing(MainTable))
        MainTable->Cancel();
}

// Shows the record without putting it in edit mode, and with saving and inserting disabled for the
// time of the showing.
void TF_DetailGridBase::ConsultaRegistro(kv::db::Query &query)
{
    MainTable = &query;
    Control *controles[] = {B_Grava, B_Novo, Grava1, Novo1};
    bool antes[4];
    for (int i = 0; i < 4; ++i) {
        antes[i] = controles[i]->Enabled();
        controles[i]->SetEnabled(false);
    }
    // A destructor gives the buttons back even if ShowModal throws. The "5" generation restores
    // each former state, while the other enables all four: a button disabled beforehand comes back
    // disabled in the first and enabled in the second.
    struct Devolve
    {
        Control **c;
        bool *antes;
        bool cinco;
        ~Devolve()
        {
            for (int i = 0; i < 4; ++i)
                c[i]->SetEnabled(cinco ? antes[i] : true);
        }
    } devolve{controles, antes, m_geracao.cinco};
    ShowModal();
}

void TF_DetailGridBase::insereRegistro()
{
    MainTable->Insert();
}

void TF_DetailGridBase::Altera()
{
    MainTable->Edit();
}

// Two levels are undone: Cancel drops the edit in progress, and CancelUpdates drops changes
// already posted but still held in the cache.
void TF_DetailGridBase::Cancela()
{
    if (kv::db::IsEditing(MainTable))
        MainTable->Cancel();
    MainTable->CancelUpdates();
}

// Operation 0 marks a save. If it fails, Altera puts the record back in edit mode so the user can
// correct it and try again.
void TF_DetailGridBase::gravaTransacao()
{
    aplicaNaTransacao([this] { MainTable->Post(); }, 0, [this] { Altera(); });
}

// Operation 1 marks a deletion. If it fails, Cancela takes the deletion out of the cache and the
// row is back. MainTable is switched to the given query and stays so afterwards.
void TF_DetailGridBase::excluiNaTransacao(kv::db::Query &query)
{
    MainTable = &query;
    aplicaNaTransacao([this] { MainTable->Delete(); }, 1, [this] { Cancela(); });
}

// Start a transaction if none is open, change and apply, let the window add its own writes,
// commit; on failure roll back, put the record back as the user left it and raise again.
void TF_DetailGridBase::aplicaNaTransacao(const std::function<void()> &altera, int operacao,
                                          const std::function<void()> &restaura)
{
    kv::db::Database *db = MainTable->database();
    // A transaction already open is joined rather than nested, and the commit or rollback below
    // ends that one too.
    if (!db->InTransaction())
        db->StartTransaction();
    try {
        altera();
        MainTable->ApplyUpdates();
        // Runs before the commit, so the window's own writes stand or fall with the record, and an
        // exception raised here rolls back both.
        if (OnCommit)
            OnCommit(operacao);
        // Checked again because OnCommit may have ended the transaction itself.
        if (db->InTransaction())
            db->Commit();
    } catch (const kv::db::ERecordChanged &) {
        // Another session changed or deleted what was to be written: nothing of this save
        // stays, and the window shows what is stored instead of the user's stale copy.
        try {
            if (db->InTransaction())
                db->Rollback();
        } catch (...) {
        }
        RegistroAlterado(*db, [this, operacao] { recarregaRegistro(operacao); });
    } catch (...) {
        // Errors from the rollback or the restoring are swallowed so that the throw below passes
        // on the first failure, the one that explains what went wrong.
        try {
            if (db->InTransaction())
                db->Rollback();
            restaura();
        } catch (...) {
        }
        throw;
    }
    // The cache is marked as written only after the database work. A rethrown failure never gets
    // here, so its changes stay pending.
    MainTable->CommitUpdates();
}

// Handed to RegistroAlterado as the reload step, with the operation number of the failed write.
// Edit mode is resumed only when the reread succeeds and the operation was a save.
void TF_DetailGridBase::recarregaRegistro(int operacao)
{
    // A save goes on editing the record as stored; a delete leaves it be.
    if (kv::db::RereadAfterConflict(*MainTable) && operacao == 0)
        Altera();
}

// Makes the focused field finish as if the user had left it, so its exit rule runs before a save
// even when a shortcut key left the focus in place. The handler is taken off, the focus is
// cleared, the handler is called by hand, and then both are given back.
void TF_DetailGridBase::ExecutaOnExit()
{
    QWidget *ativo = ActiveControl();
    Control *controle = Control::of(ativo);
    Control *edit = controle && controle->inheritsKind(kinds::DBEdit) ? controle : nullptr;
    Control::Handler tirado;
    if (edit) {
        // Without this the loss of focus could run the handler once and the call below a second
        // time. The explicit null is needed because a moved-from function object is not guaranteed
        // to be empty.
        tirado = std::move(edit->OnExit);
        edit->OnExit = nullptr;
    }
    // Declared ahead of devolve so that it is destroyed after it, but filled only once the focus
    // has been cleared.
    std::optional<ExitScope> emSaida;
    // Gives the handler and the focus back whatever happens.
    struct Devolve
    {
        TF_DetailGridBase &janela;
        QPointer<QWidget> ativo;
        Control *edit;
        Control::Handler &tirado;
        ~Devolve()
        {
            if (edit)
                edit->OnExit = std::move(tirado);
            // The "5" generation clears the focus whatever the control is, so it also gives it
            // back every time; the other touches it only for a database edit.
            const bool devolveFoco = janela.m_geracao.cinco || edit;
            if (devolveFoco && ativo && ativo->isEnabled() && ativo->isVisible()
                && ativo->focusPolicy() != Qt::NoFocus) {
                // An exception leaving a destructor would end the program, so a refused focus is
                // ignored. The QPointer above covers a widget destroyed by its own exit handler.
                try {
                    janela.SetActiveControl(ativo);
                } catch (...) {
                }
            }
        }
    } devolve{*this, ativo, edit, tirado};
    if (edit || m_geracao.cinco)
        SetActiveControl(nullptr);
    // The handler runs as an exit: a focus move it makes runs no other control's exit, and
    // neither does giving the focus back (the scope outlives the give-back).
    emSaida.emplace(*this);
    // An exception from the exit rule passes to the caller, which stops the save or the new record
    // that would have followed.
    if (tirado)
        tirado();
}

// Saves the current record and opens an empty one in the same window. A failed save throws before
// the insertion, so the typed record stays. OnShow is called by hand because the window is not
// shown again, and may be empty while the lock holds.
void TF_DetailGridBase::B_NovoClick()
{
    if (m_geracao.cinco)
        ExecutaOnExit();
    gravaDaGeracao();
    novoDaGeracao();
    if (OnShow)
        OnShow();
}

void TF_DetailGridBase::B_GravaClick()
{
    if (m_geracao.cinco)
        ExecutaOnExit();
    // Close is reached only if saving did not throw, so a rejected record keeps the window open.
    gravaDaGeracao();
    Close();
}

void TF_DetailGridBase::B_SairClick()
{
    Close();
}

void TF_DetailGridBase::FormCreate()
{
    // These empty defaults replace whatever was assigned earlier, so a window must set its own
    // OnCommit and OnCancel after this has run.
    OnCommit = [](int) {};
    OnCancel = [] {};
    // The "5" generation takes the control active at creation as the first field; for the other,
    // FirstTabField has to be set elsewhere.
    if (m_geracao.cinco)
        FirstTabField = ActiveControl();
    else
        SavedObjectsCount = 0;
    siLang->apply();
}

namespace {

// A group of choices takes no focus itself: the focus goes to its chosen item, else its first
// item that takes it.
QWidget *itemFocavel(QWidget *grupo)
{
    QWidget *primeiro = nullptr;
    for (auto *item : grupo->findChildren<QAbstractButton *>()) {
        if (!item->isEnabled() || !(item->focusPolicy() & Qt::TabFocus))
            continue;
        if (item->isChecked())
            return item;
        if (!primeiro)
            primeiro = item;
    }
    // Null when no button in the group accepts the Tab key, in which case FormShow leaves the
    // focus alone.
    return primeiro;
}

} // namespace

void TF_DetailGridBase::FormShow()
{
    QWidget *campo = FirstTabField;
    if (campo && campo->isEnabled() && campo->focusPolicy() == Qt::NoFocus)
        campo = itemFocavel(campo);
    // Checked after a group has been resolved to one of its items, so this covers both a plain
    // field and an item.
    if (!campo || !campo->isEnabled() || campo->focusPolicy() == Qt::NoFocus)
        return;
    // The field a former showing left the focus in is not being left by the user: its exit
    // rule does not run on the record shown now.
    ExitScope semSaida(*this);
    if (m_geracao.cinco) {
        SetActiveControl(campo);
        return;
    }
    // A refused focus is ignored here, whereas in the "5" generation the error above reaches the
    // caller.
    try {
        SetActiveControl(campo);
    } catch (...) {
    }
}

// Writes text still sitting in the active control to its field. True also covers having nothing to
// write; false means the field rejected the text, which FormClose treats as an unsaved change.
bool TF_DetailGridBase::EscreveDigitado()
{
    Control *controle = Control::of(ActiveControl());
    auto *link = controle ? controle->object()->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!link || !link->modified())
        return true;
    try {
        link->updateRecord();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

void TF_DetailGridBase::FormClose(CloseAction &action)
{
    // Returning without touching action lets the window close. With no table or no right to update
    // there is nothing to ask about.
    if (!MainTable || NO_Update)
        return;
    // Esc in a field being typed into does not drop the typing unasked.
    bool digitadoInvalido = false;
    if (m_geracao.cinco && kv::db::IsEditing(MainTable))
        ExecutaOnExit();
    else
        digitadoInvalido = !EscreveDigitado();
    // The question depends on cached changes; without the cache the window closes here, and
    // NovoRegistro or AlteraRegistro cancels an edit still open.
    if (!MainTable->CachedUpdates())
        return;
    // Rejected text never reached the record, so the dataset alone would look unchanged; the flag
    // makes sure the user is still asked.
    if (!digitadoInvalido && !MainTable->UpdatesPending() && !DatasetAlterado(MainTable))
        return;
    const ModalResult r = Dialogs::confirmYesNoCancel(
        pergunta(QStringLiteral("IDS_1"), QStringLiteral("Dados alterados. Deseja gravar o registro?")));
    // Yes saves through the generation's own Grava, No discards both the edit and the cache, and
    // any other answer keeps the window open with the record as it is.
    if (r == ModalResult::Yes)
        gravaDaGeracao();
    else if (r == ModalResult::No)
        Cancela();
    else
        action = CloseAction::None;
}

void TF_DetailGridBase::FormKeyPress(QChar &key)
{
    EnterKeyRule(key, true);
}
