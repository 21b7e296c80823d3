#pragma once

#include "framework/GridControl.h"
#include "platform/db/Query.h"
#include "platform/lang/Translator.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QPointer>
#include <QVBoxLayout>

#include <array>
#include <functional>

// One remembered component of the read-only mode.
struct TSavedObject
{
    QPointer<QObject> SavedObject;
    kv::ui::Control *Control = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    kv::ui::Control::Handler OnShow;
    kv::ui::Control::Handler OnEnter;
    kv::ui::Control::Handler OnExit;
};
// Entry 0 keeps the window's show handler; entries 1 to 512 one component each.
using TSavedObjects = std::array<TSavedObject, 513>;

// What the two generations of record-entry windows share: the entry operations on a caller's
// query, the transactional save, the close question, the exit rule of the focused edit run
// once before saving, and the read-only mode of a user without the update right. The
// generations differ in the points of Geracao; TF_DetailGrid2 and TF_DetailGrid5 name them.
class TF_DetailGridBase : public kv::ui::Window
{
    Q_OBJECT

public:
    struct Geracao
    {
        bool cinco;
    };

    TF_DetailGridBase(QWidget *owner, const QString &name, Geracao geracao);

    kv::db::Query *MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;

    kv::ui::Panel *Panel_ToolBar;
    kv::ui::Panel *ToolBar1;
    kv::ui::SpeedButton *B_Novo;
    kv::ui::SpeedButton *B_Grava;
    kv::ui::SpeedButton *B_Sair;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *Novo1;
    kv::ui::MenuItem *Grava1;
    kv::ui::MenuItem *Sair1;
    kv::ui::PopupMenu *PopupMenu2;
    kv::ui::MenuItem *Adiciona1;
    kv::ui::MenuItem *Modifica1;
    kv::ui::MenuItem *Exclui1;
    kv::lang::Translator *siLang;

    void NovoRegistro(kv::db::Query &query);
    void AlteraRegistro(kv::db::Query &query);
    void ConsultaRegistro(kv::db::Query &query);

    void Altera();
    void Cancela();
    void ExecutaOnExit();
    // The text being typed into the focused data-aware control goes into its field, without its
    // exit rule, so that the close question sees it. False when the text is no value of the
    // field: the change stays pending in the control.
    bool EscreveDigitado();
    // Gives the detail lines' menu (PopupMenu2) to a grid: its keys then work only there, so
    // Ins adds a line in the grid and a new record elsewhere.
    void AssociaMenuDetalhe(GridControl *grid);

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();
    void Novo1Click() { B_Novo->Click(); }
    void Grava1Click() { B_Grava->Click(); }
    void Sair1Click() { B_Sair->Click(); }
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(kv::ui::CloseAction &action);
    void FormKeyPress(QChar &key);

    // How many components read-only mode has taken (entry 0 included).
    int SavedObjectsInUse() const { return SavedObjectsCount; }

    QVBoxLayout *clientLayout() const { return m_layout; }

protected:
    // The generation's own Novo and Grava (virtual in the "2" one).
    virtual void novoDaGeracao() = 0;
    virtual void gravaDaGeracao() = 0;
    // The save and insert steps both generations run.
    void insereRegistro();
    void gravaTransacao();
    QString pergunta(const QString &constante, const QString &portugues) const;
    void excluiNaTransacao(kv::db::Query &query);
    void aplicaNaTransacao(const std::function<void()> &altera, int operacao,
                           const std::function<void()> &restaura);
    // After a save (operacao 0) or delete (1) another session got ahead of, and its rollback:
    // puts the window on what is stored.
    virtual void recarregaRegistro(int operacao);

    Geracao m_geracao;

private:
    void leDireitos();
    void devolveObjetos();
    void guarda(kv::ui::Control *c, const QString &classe, bool enabled, bool readOnly);

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    QVBoxLayout *m_layout;
};
