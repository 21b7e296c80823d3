#include "platform/core/Errors.h"
#include "platform/lang/Translator.h"
#include "platform/ui/Format.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

// A data grid stand-in: the Enter rule only needs the kind and the column step.
class TestGrid : public QTableWidget, public Control, public GridNavigation
{
public:
    TestGrid(QWidget *parent, const QString &name)
        : QTableWidget(2, 3, parent)
        , Control(this, kinds::DBGrid, name)
    {
        setCurrentCell(0, 0);
    }
    void selectNextColumnWrapping() override
    {
        setCurrentCell(currentRow(), (currentColumn() + 1) % columnCount());
    }
};

// A small window of the usual shape: toolbar with look-up and close buttons, a code field with
// its look-up button, a memo, a grid, a pop-up menu whose items click the buttons.
class SampleWindow : public Window
{
public:
    Panel *Panel_ToolBar = new Panel(this, "Panel_ToolBar");
    SpeedButton *B_Localiza = new SpeedButton(Panel_ToolBar, "B_Localiza", "&Localizar");
    SpeedButton *B_Sair = new SpeedButton(Panel_ToolBar, "B_Sair", "&Sair");
    Edit *E_Codigo = new Edit(this, "E_Codigo");
    SpeedButton *B_PesquisaCodigo = new SpeedButton(this, "B_PesquisaCodigo");
    Memo *M_Obs = new Memo(this, "M_Obs");
    Edit *E_Nome = new Edit(this, "E_Nome");
    TestGrid *Grid = new TestGrid(this, "Grid");
    PopupMenu *PopupMenu3 = new PopupMenu(this, "PopupMenu3");
    MenuItem *Localiza1 = new MenuItem(PopupMenu3, "Localiza1", "&Localizar", QKeySequence(Qt::Key_F5));
    MenuItem *Sair1 = new MenuItem(PopupMenu3, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape));
    kv::lang::Translator *siLang;
    QStringList calls;
    bool memoKeepsEnter = true;

    explicit SampleWindow(kv::lang::LangDispatcher *dispatcher = nullptr)
        : Window(nullptr, "F_Sample")
        , siLang(new kv::lang::Translator(this, dispatcher))
    {
        SetCaption("Exemplo");
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{Panel_ToolBar, E_Codigo, B_PesquisaCodigo,
                                                           M_Obs, E_Nome, Grid})
            layout->addWidget(w);
        KeyPreview = true;
        E_Codigo->SetLookupButton(B_PesquisaCodigo);
        B_PesquisaCodigo->OnClick = [this] { calls << "B_PesquisaCodigoClick"; };
        B_Localiza->OnClick = [this] { calls << "B_LocalizaClick"; };
        B_Sair->OnClick = [this] { Close(); };
        Localiza1->clicks(*B_Localiza);
        Sair1->clicks(*B_Sair);
        OnKeyPress = [this](QChar &key) { EnterKeyRule(key, memoKeepsEnter); };
        siLang->add("F_Sample", "Caption", {"Exemplo", "Ejemplo", "Sample"})
            .add("B_Sair", "Caption", {"&Sair", "&Salir", "E&xit"});
    }

    void showActive()
    {
        Show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
};

} // namespace

TEST(Window, OwnedControlsAreWalkedInCreationOrder)
{
    SampleWindow w;
    QStringList names;
    for (Control *c : w.components())
        names << c->Name();
    EXPECT_EQ(names, QStringList({"Panel_ToolBar", "B_Localiza", "B_Sair", "E_Codigo",
                                  "B_PesquisaCodigo", "M_Obs", "E_Nome", "Grid", "PopupMenu3",
                                  "Localiza1", "Sair1"}));
    EXPECT_EQ(w.controlsOf(w.Panel_ToolBar).size(), 2u);
    delete w.E_Nome;
    EXPECT_EQ(w.components().size(), 10u);
    EXPECT_EQ(w.findControl("E_Nome"), nullptr);
    EXPECT_THROW(w.control("E_Nome"), kv::Error);
    EXPECT_THROW(w.get<Memo>("E_Codigo"), kv::Error);
    EXPECT_EQ(&w.get<Edit>("E_Codigo"), w.E_Codigo);
}

// The look-up by name answers as a walk in creation order would, through renames and
// controls that go.
TEST(Window, FindControlFollowsRenamesAndControlsThatGo)
{
    SampleWindow w;
    // Given a second control of a name already taken, created later
    auto *segundo = new Edit(&w, "E_Codigo");
    // Then the first of the name answers, until it goes
    EXPECT_EQ(w.findControl("E_Codigo"), w.E_Codigo);
    delete w.E_Codigo;
    EXPECT_EQ(w.findControl("E_Codigo"), segundo);
    // A renamed control answers to its new name only
    w.M_Obs->setObjectName("M_Observacao");
    EXPECT_EQ(w.findControl("M_Obs"), nullptr);
    EXPECT_EQ(w.findControl("M_Observacao"), w.M_Obs);
    // A control named after it registered, and one created after a look-up, are found
    auto *semNome = new Edit(&w, QString());
    semNome->setObjectName("E_Tardio");
    auto *novo = new Edit(&w, "E_Novo");
    EXPECT_EQ(w.findControl("E_Tardio"), semNome);
    EXPECT_EQ(w.findControl("E_Novo"), novo);
    EXPECT_EQ(w.findControl("Nenhum"), nullptr);
}

TEST(Window, KindsAnswerExactAndInheritedTests)
{
    struct Case
    {
        const ControlKind &kind;
        const ControlKind &asked;
        bool exact;
        bool inherits;
    } cases[] = {
        {kinds::DBEdit, kinds::DBEdit, true, true},
        {kinds::DBEdit, kinds::Edit, false, false},
        {kinds::DBEdit, kinds::CustomEdit, false, true},
        {kinds::DBMemo, kinds::CustomMemo, false, true},
        {kinds::RxDBDateEdit, kinds::CustomEdit, false, true},
        {kinds::PackDBDateEdit, kinds::CustomEdit, false, false},
        {kinds::DBGrid, kinds::CustomDBGrid, false, true},
        {kinds::SpeedButton, kinds::WinControl, false, false},
    };
    QWidget parent;
    for (const Case &c : cases) {
        Edit probe(&parent, "probe", c.kind);
        EXPECT_EQ(probe.isKind(c.asked), c.exact) << c.kind.name << " / " << c.asked.name;
        EXPECT_EQ(probe.inheritsKind(c.asked), c.inherits) << c.kind.name << " / " << c.asked.name;
    }
}

TEST(Window, ControlStateIsKeptWithoutTheWindowOnScreen)
{
    Window w(nullptr, "F_State");
    auto *pages = new PageControl(&w, "PageControl1");
    auto *first = new TabSheet(pages, "TabSheet1", "Dados");
    auto *second = new TabSheet(pages, "TabSheet2", "Outros");
    auto *onSecond = new Edit(second, "E_Outro");
    auto *group = new RadioGroup(first, "RG_Tipo", "Tipo");

    // Given rules that hide, lock and colour controls by name
    w.control("E_Outro").SetReadOnly(true);
    w.control("E_Outro").SetColor(colors::menu());
    w.control("TabSheet1").SetVisible(false);
    pages->SetActivePage(second);

    // Then each control reports its own state, apart from what is on screen
    EXPECT_TRUE(onSecond->Visible());
    EXPECT_FALSE(onSecond->isVisible());
    EXPECT_TRUE(onSecond->Enabled());
    EXPECT_TRUE(onSecond->isReadOnly());
    EXPECT_EQ(onSecond->Color(), colors::menu());
    EXPECT_NE(onSecond->Color(), colors::btnFace());
    EXPECT_FALSE(first->TabVisible());
    EXPECT_EQ(pages->ActivePage(), second);
    pages->SetActivePage(first); // a hidden page cannot become active
    EXPECT_EQ(pages->ActivePageIndex(), 1);

    // Radio items rebuilt in code and enabled one by one
    int clicks = 0;
    int changes = 0;
    group->OnClick = [&] { ++clicks; };
    group->OnChange = [&] { ++changes; };
    group->SetItems({"Boleto", "Crédito", "PIX"});
    group->SetItemEnabled(1, false);
    group->SetItemIndex(2);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_FALSE(group->ItemEnabled(1));
    EXPECT_TRUE(group->ItemEnabled(0));
    group->SetItems({"Conta", "Poupança"});
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_TRUE(group->ItemEnabled(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
}

TEST(Window, HandlerFailuresReachTheExceptionHandlerAndAbortShowsNothing)
{
    TestDialogs dialogs;
    RecordingExceptionHandler handler;
    SampleWindow w;
    w.B_Localiza->OnClick = [] { throw kv::Error("Falha ao localizar"); };
    w.B_PesquisaCodigo->OnClick = [] { kv::Abort(); };

    QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
    QTest::mouseClick(w.B_PesquisaCodigo, Qt::LeftButton);

    EXPECT_EQ(handler.messages(), QStringList({"Falha ao localizar"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(Window, ModalResultAndCloseProtocol)
{
    TestDialogs dialogs;
    SampleWindow w;
    bool allowClose = false;
    QStringList events;
    w.OnShow = [&] { events << "show"; };
    w.OnClose = [&](CloseAction &action) {
        events << "close";
        if (!allowClose)
            action = CloseAction::None;
    };
    w.B_Localiza->OnClick = [&] { w.SetModalResult(ModalResult::OK); };

    // When the first OK is refused by the close handler, the window stays open; the second
    // one closes it with OK.
    dialogs.answerModal([&](QDialog &) {
        w.B_Localiza->Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.ModalResultValue(), 0);
        allowClose = true;
        w.B_Localiza->Click();
        return 0;
    });
    EXPECT_EQ(w.ShowModal(), toInt(ModalResult::OK));
    EXPECT_FALSE(w.isVisible());

    // Esc clicks Sair1, which clicks B_Sair, which closes with Cancel.
    dialogs.answerModal([&](QDialog &shown) {
        QTest::keyClick(&shown, Qt::Key_Escape);
        return 0;
    });
    EXPECT_EQ(w.ShowModal(), toInt(ModalResult::Cancel));
    EXPECT_EQ(events, QStringList({"show", "close", "close", "show", "close"}));
}

TEST(Window, KeyboardRules)
{
    TestDialogs dialogs;
    SampleWindow w;
    w.showActive();

    // F3 in the code field clicks its look-up button; F5 anywhere clicks the menu item
    w.SetActiveControl(w.E_Codigo);
    QTest::keyClick(w.E_Codigo, Qt::Key_F3);
    QTest::keyClick(w.E_Codigo, Qt::Key_F5);
    w.Localiza1->SetEnabled(false);
    QTest::keyClick(w.E_Codigo, Qt::Key_F5);
    EXPECT_EQ(w.calls, QStringList({"B_PesquisaCodigoClick", "B_LocalizaClick"}));

    // Enter moves to the next control; the memo keeps it where the window says so
    QTest::keyClick(w.E_Codigo, Qt::Key_Return);
    EXPECT_EQ(w.ActiveControl(), w.M_Obs);
    QTest::keyClicks(w.M_Obs, "a");
    QTest::keyClick(w.M_Obs, Qt::Key_Return);
    EXPECT_EQ(w.ActiveControl(), w.M_Obs);
    EXPECT_EQ(w.M_Obs->Text(), "a\n");
    w.memoKeepsEnter = false;
    QTest::keyClick(w.M_Obs, Qt::Key_Return);
    EXPECT_EQ(w.ActiveControl(), w.E_Nome);

    // In a grid Enter steps through the columns and wraps, staying in the grid
    w.SetActiveControl(w.Grid);
    std::vector<int> columns;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w.Grid, Qt::Key_Return);
        columns.push_back(w.Grid->currentColumn());
    }
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(w.ActiveControl(), w.Grid);
}

TEST(Window, EscAndEnterInACellEditorAreTheEditors)
{
    TestDialogs dialogs;
    SampleWindow w;
    w.showActive();
    w.Grid->setItem(0, 1, new QTableWidgetItem("antes"));
    const auto abreEditor = [&] {
        w.SetActiveControl(w.Grid);
        w.Grid->setCurrentCell(0, 1);
        w.Grid->editItem(w.Grid->item(0, 1));
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    };

    // Esc cancels the edit and leaves the window open
    QLineEdit *editor = abreEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Grid->item(0, 1)->text(), "antes");
    EXPECT_EQ(QApplication::focusWidget(), w.Grid);

    // Enter ends the edit in its cell: no column step, no move to the next control
    editor = abreEditor();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "depois");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits once the editor had the key
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Grid->item(0, 1)->text(), "depois");
    EXPECT_EQ(w.Grid->currentColumn(), 1);
    EXPECT_EQ(w.ActiveControl(), w.Grid);

    // With the editor closed, Esc is the window's again
    QTest::keyClick(w.Grid, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(Window, ExitHandlerThatAbortsKeepsTheFocus)
{
    TestDialogs dialogs;
    SampleWindow w;
    w.showActive();
    int exits = 0;
    w.E_Codigo->OnExit = [&] {
        ++exits;
        if (w.E_Codigo->Text().isEmpty()) {
            kv::ui::Dialogs::warning("Informe o código.");
            kv::Abort();
        }
    };
    w.SetActiveControl(w.E_Codigo);
    // Enter and a window-made move both stay in the field while it is refused
    QTest::keyClick(w.E_Codigo, Qt::Key_Return);
    EXPECT_EQ(w.ActiveControl(), w.E_Codigo);
    EXPECT_THROW(w.SetActiveControl(nullptr), kv::EAbort);
    EXPECT_EQ(w.ActiveControl(), w.E_Codigo);
    // A mouse or Tab move is put back too
    w.E_Nome->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), w.E_Codigo);
    w.E_Codigo->SetText("12");
    w.SetActiveControl(nullptr);
    EXPECT_EQ(w.ActiveControl(), nullptr);
    EXPECT_EQ(exits, 4);
    EXPECT_EQ(dialogs.log().size(), 3);
}

// An exit rule that places the focus itself, left every way a user leaves a field: the rule
// runs once and the focus ends where it put it. Moving the focus from inside the rule while
// the field still has it must not leave the field again (that looped until the stack ran out).
TEST(Window, ExitRuleThatPlacesTheFocusRunsOnceHoweverTheFieldIsLeft)
{
    enum class Way { Enter, Tab, ShiftTab, Click, Window };
    struct Case
    {
        const char *name;
        Way way;
        bool keepsFocus; // the rule refuses by putting the focus back on the field
    } cases[] = {
        {"Enter moves on", Way::Enter, false},      {"Tab moves on", Way::Tab, false},
        {"Shift+Tab moves on", Way::ShiftTab, false}, {"click moves on", Way::Click, false},
        {"window moves on", Way::Window, false},    {"Enter kept", Way::Enter, true},
        {"Tab kept", Way::Tab, true},               {"Shift+Tab kept", Way::ShiftTab, true},
        {"click kept", Way::Click, true},           {"window kept", Way::Window, true},
    };
    for (const Case &c : cases) {
        TestDialogs dialogs;
        SampleWindow w;
        w.showActive();
        int exits = 0;
        QStringList entered;
        w.E_Nome->OnEnter = [&] { entered << "E_Nome"; };
        w.M_Obs->OnExit = [&] { entered << "M_Obs left"; };
        w.SetActiveControl(w.E_Codigo);
        w.E_Codigo->OnExit = [&] {
            ++exits;
            w.SetActiveControl(c.keepsFocus ? static_cast<QWidget *>(w.E_Codigo) : w.E_Nome);
        };
        switch (c.way) {
        case Way::Enter:
            QTest::keyClick(w.E_Codigo, Qt::Key_Return);
            break;
        case Way::Tab:
            QTest::keyClick(w.E_Codigo, Qt::Key_Tab);
            break;
        case Way::ShiftTab:
            QTest::keyClick(w.E_Codigo, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Way::Click:
            QTest::mouseClick(w.M_Obs->viewport(), Qt::LeftButton);
            break;
        case Way::Window:
            w.SetActiveControl(w.M_Obs);
            break;
        }
        QWidget *expected = c.keepsFocus ? static_cast<QWidget *>(w.E_Codigo) : w.E_Nome;
        EXPECT_EQ(exits, 1) << c.name;
        EXPECT_EQ(w.ActiveControl(), expected) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.name;
        // Whatever Qt passed through on the way ran no exit; the field the rule chose is entered.
        EXPECT_EQ(entered, c.keepsFocus ? QStringList() : QStringList{"E_Nome"}) << c.name;
        w.E_Codigo->OnExit = nullptr;
    }
}

// An exit rule that locks the field the focus was going to: Enter goes on to the next usable
// one, as Tab does (Qt sends the focus on from a field locked while it has it).
TEST(Window, ExitRuleThatLocksTheNextFieldSendsEnterWhereTabGoes)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        TestDialogs dialogs;
        SampleWindow w;
        w.showActive();
        w.SetActiveControl(w.E_Codigo);
        w.E_Codigo->OnExit = [&] { w.M_Obs->SetEnabled(false); };
        QTest::keyClick(w.E_Codigo, key);
        EXPECT_EQ(QApplication::focusWidget(), w.E_Nome) << int(key);
        EXPECT_EQ(w.ActiveControl(), w.E_Nome) << int(key);
    }
}

// A stored text shown through an input mask.
TEST(Format, MaskTextPlacesTheLiteralsBetweenTheStoredCharacters)
{
    const struct
    {
        const char *mask, *text, *shown;
    } cases[] = {
        {"99.999.999/9999-99;_", "11111111000111", "11.111.111/0001-11"},
        {"999.999.999-99;_", "12345678901", "123.456.789-01"},
        // Already with its literals, shorter than the mask, or too long for it.
        {"999.999.999-99;_", "123.456.789-01", "123.456.789-01"},
        {"999.999.999-99;_", "12345", "123.45"},
        {"999.999.999-99;_", "11111111000111", "11111111000111"},
        {">AAA-9999", "abc1234", "ABC-1234"},
        {"\\999-99", "1234", "912-34"},
        {"", "123", "123"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatMaskText(QString::fromLatin1(c.mask), QString::fromLatin1(c.text)), QString::fromLatin1(c.shown))
            << c.mask << " " << c.text;
}

TEST(Window, LeavingTheWindowIsNoExit)
{
    // Given a focused field whose exit rule reads its window
    auto w = std::make_unique<SampleWindow>();
    w->showActive();
    QStringList exits;
    w->E_Codigo->OnExit = [&exits, win = w.get()] { exits << win->objectName(); };
    w->SetActiveControl(w->E_Codigo);

    // When another window takes the focus, the field keeps it in its own window
    SampleWindow other;
    other.showActive();
    other.SetActiveControl(other.E_Nome);
    EXPECT_TRUE(exits.isEmpty());

    // and when its window is hidden and destroyed, its exit rule never runs on a dying window
    w->showActive();
    w->SetActiveControl(w->E_Codigo);
    w->hide();
    w.reset();
    EXPECT_TRUE(exits.isEmpty());
}

TEST(Window, LanguageChangeTranslatesTheTableOnly)
{
    kv::lang::LangDispatcher dispatcher;
    SampleWindow w(&dispatcher);
    w.siLang->apply();
    dispatcher.setLanguage(3);
    EXPECT_EQ(w.windowTitle(), "Sample");
    EXPECT_EQ(w.B_Sair->text(), "E&xit");
    EXPECT_EQ(w.B_Localiza->text(), "&Localizar");
    dispatcher.setLanguage(1);
    EXPECT_EQ(w.B_Sair->Caption(), "&Sair");
}
