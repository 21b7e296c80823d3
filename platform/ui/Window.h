#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ModalResult.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>

#include <functional>
#include <memory>
#include <vector>

namespace kv::ui {

class MenuItem;

// What a window does when it closes (set by the close handler).
enum class CloseAction { None, Hide, Free };

// The base of every window: replaceable handlers, modal and non-modal showing, the close
// protocol, the active control with exit checks, the controls it owns in creation order, and
// the keyboard routing (menu short-cuts, key preview, F3 look-up buttons).
//
// Handlers are plain members so that a descendant binds them in its constructor, may keep the
// one it replaces to call it as its inherited step, and may take one away and give it back
// later. Every handler the toolkit runs goes through guarded().
class Window : public QDialog, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit Window(QWidget *owner = nullptr, const QString &name = {});
    ~Window() override;

    Handler OnCreate;
    Handler OnShow;
    Handler OnActivate;
    Handler OnDeactivate;
    Handler OnDestroy;
    std::function<void(bool &canClose)> OnCloseQuery;
    std::function<void(CloseAction &action)> OnClose;
    // OnKeyDown and OnKeyPress (of Control) see every key of the window before the focused
    // control when KeyPreview is on.
    bool KeyPreview = false;

    // Runs OnCreate once (through guarded: a failure is reported and the window still exists).
    // Descendants call it at the end of their constructor, or createWindow() does.
    void Create();

    // Shows the window modally through the dialog service and returns its modal result.
    // Failures of OnShow reach the caller and the window is not shown.
    int ShowModal();
    void Show();
    // The close protocol: close query, close handler, then hide (or free). On a modal window
    // it sets the modal result to Cancel.
    void Close();
    void Hide() { hide(); }
    // Runs OnDestroy and deletes the window once control returns to the event loop.
    void Release();

    int ModalResultValue() const { return m_modalResult; }
    // Non-zero while modal ends the modal showing, through the close protocol (which may
    // refuse and put the result back to 0).
    void SetModalResult(int result);
    void SetModalResult(ModalResult result) { SetModalResult(toInt(result)); }
    bool Modal() const { return m_modal; }

    // The control that has (or last had) the focus inside the window.
    QWidget *ActiveControl() const;
    // Moves the focus: the control being left runs its exit (data-aware controls write their
    // field); when that throws, the focus stays and the error reaches the caller. When the exit
    // rule places the focus itself (on another control, or back on the one it refused), the
    // focus stays where the rule put it. A move made while an exit rule runs runs no exit:
    // the control being left is still in its rule. nullptr leaves no control active.
    void SetActiveControl(QWidget *control);
    void SetActiveControl(Control &control) { SetActiveControl(control.widget()); }
    // The next (or previous) control in tab order that can take the focus, as Tab.
    void SelectNext(bool forward = true);
    QWidget *nextInTabOrder(QWidget *from, bool forward = true) const;

    // The Enter-key rule of the module's windows: in a data grid the selected column moves one
    // to the right (wrapping, key kept); in a memo the key stays when memoKeepsEnter; anywhere
    // else the key is consumed and the focus moves on.
    void EnterKeyRule(QChar &key, bool memoKeepsEnter);

    // Runs the exit of the control being left (by Enter, Tab, Shift+Tab, a click or the
    // window), once: while it runs, focus moves run no exit. True when the rule placed the
    // focus itself. Exceptions reach the caller.
    bool runExit(Control &leaving);
    // True while an exit rule of this window runs (runExit or an ExitScope).
    bool exitRunning() const { return m_exitDepth > 0; }
    // For code that runs an exit handler by hand (the save's exit step): focus moves made
    // inside run no exit.
    class ExitScope
    {
    public:
        explicit ExitScope(Window &window)
            : m_window(window)
        {
            ++m_window.m_exitDepth;
        }
        ~ExitScope() { --m_window.m_exitDepth; }
        ExitScope(const ExitScope &) = delete;
        ExitScope &operator=(const ExitScope &) = delete;

    private:
        Window &m_window;
    };

    // Every control and menu item created on this window, in creation order.
    std::vector<Control *> components() const;
    // The controls that container holds (a page control holds its pages), in creation order.
    std::vector<Control *> controlsOf(const QObject *container) const;
    // The first control of that name in creation order, or nullptr. A hash look-up: windows
    // with hundreds of controls ask for them by name while they are built and shown.
    Control *findControl(const QString &name) const;
    // Throws kv::Error when the window has no control of that name.
    Control &control(const QString &name) const;
    template <class T>
    T &get(const QString &name) const
    {
        T *typed = dynamic_cast<T *>(&control(name));
        if (!typed)
            throwWrongClass(name);
        return *typed;
    }

    // Called by Control; not for window code.
    void registerComponent(Control *control);
    // Routes a key event aimed at target (a widget of this window); true when consumed.
    bool routeKey(QKeyEvent *event, QWidget *target);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void applyCaption(const QString &caption) override;
    void applyVisible(bool visible) override;

private:
    bool runCloseProtocol(CloseAction &action);
    void moveFocus(QWidget *current, QWidget *target);
    [[noreturn]] static void throwWrongClass(const QString &name);
    void indexaNomes() const;

    std::vector<QPointer<QObject>> m_objects;
    std::vector<Control *> m_controls;
    // Name -> position in m_controls of the first control of that name. Kept as controls
    // register; a rename empties it (rebuilt at the next look-up); a position whose control
    // has gone is caught at look-up.
    mutable QHash<QString, size_t> m_nomes;
    mutable bool m_nomesValidos = true;
    // What renames are connected to: it goes first when the window is destroyed, before the
    // children whose signals it receives.
    std::unique_ptr<QObject> m_vigiaNomes;
    int m_modalResult = 0;
    bool m_modal = false;
    bool m_created = false;
    bool m_showRan = false;
    bool m_inClose = false;
    bool m_released = false;
    int m_exitDepth = 0;
    // Set when an exit rule moves the focus (see runExit).
    bool m_focusPlaced = false;
};

// Constructs a window and runs its OnCreate.
template <class T, class... Args>
T *createWindow(Args &&...args)
{
    T *window = new T(std::forward<Args>(args)...);
    window->Create();
    return window;
}

} // namespace kv::ui
