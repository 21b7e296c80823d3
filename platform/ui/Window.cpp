#include "platform/ui/Window.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/MenuItem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <utility>

namespace kv::ui {

namespace {

// A widget inside an item view's viewport is the editor of a cell (or a cell's own widget).
bool insideCellEditor(const QWidget *target, const QWidget *window)
{
    for (const QWidget *w = target ? target->parentWidget() : nullptr; w && w != window;
         w = w->parentWidget()) {
        if (auto *view = qobject_cast<const QAbstractItemView *>(w))
            return view->viewport()->isAncestorOf(target);
    }
    return false;
}

} // namespace

Window::Window(QWidget *owner, const QString &name)
    : QDialog(owner)
    , Control(this, kinds::Form, name)
    , m_vigiaNomes(std::make_unique<QObject>())
{
    KeyRouter::install();
    setCaptionSilently(windowTitle());
    // Our windows close only through their own protocol and never on a stray Enter.
    setSizeGripEnabled(false);
}

Window::~Window()
{
    m_vigiaNomes.reset();
}

void Window::Create()
{
    if (m_created)
        return;
    m_created = true;
    runGuarded([this] {
        if (OnCreate)
            OnCreate();
    });
}

int Window::ShowModal()
{
    if (isVisible())
        throw kv::Error(QStringLiteral("Não é possível tornar modal uma janela visível"));
    m_modalResult = 0;
    if (OnShow)
        OnShow();
    m_showRan = true;
    m_modal = true;
    int result = 0;
    try {
        result = Dialogs::execModal(*this);
    } catch (...) {
        m_modal = false;
        m_showRan = false;
        throw;
    }
    m_modal = false;
    m_showRan = false;
    // exec() ends with the code given to done(); a window closed otherwise reports Cancel.
    if (m_modalResult == 0)
        m_modalResult = result != 0 ? result : toInt(ModalResult::Cancel);
    return m_modalResult;
}

void Window::Show()
{
    if (!isVisible()) {
        if (OnShow)
            OnShow();
        m_showRan = true;
    }
    show();
    raise();
    activateWindow();
}

void Window::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_showRan) {
        m_showRan = false;
        return;
    }
    runGuarded([this] {
        if (OnShow)
            OnShow();
    });
}

bool Window::runCloseProtocol(CloseAction &action)
{
    bool canClose = true;
    if (!runGuarded([&] {
            if (OnCloseQuery)
                OnCloseQuery(canClose);
        }))
        return false;
    if (!canClose)
        return false;
    action = CloseAction::Hide;
    if (!runGuarded([&] {
            if (OnClose)
                OnClose(action);
        }))
        return false;
    return action != CloseAction::None;
}

void Window::SetModalResult(int result)
{
    m_modalResult = result;
    if (!m_modal || result == 0 || m_inClose)
        return;
    m_inClose = true;
    CloseAction action = CloseAction::Hide;
    const bool closes = runCloseProtocol(action);
    m_inClose = false;
    if (!closes) {
        m_modalResult = 0;
        return;
    }
    done(result);
    if (action == CloseAction::Free)
        Release();
}

void Window::Close()
{
    if (m_inClose)
        return;
    if (m_modal) {
        SetModalResult(ModalResult::Cancel);
        return;
    }
    m_inClose = true;
    CloseAction action = CloseAction::Hide;
    const bool closes = runCloseProtocol(action);
    m_inClose = false;
    if (!closes)
        return;
    hide();
    if (action == CloseAction::Free)
        Release();
}

void Window::Release()
{
    if (m_released)
        return;
    m_released = true;
    runGuarded([this] {
        if (OnDestroy)
            OnDestroy();
    });
    deleteLater();
}

void Window::closeEvent(QCloseEvent *event)
{
    // A close from the title bar or QWidget::close() takes the same road as Close().
    event->ignore();
    if (!m_inClose)
        Close();
}

void Window::reject()
{
    Close();
}

void Window::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool active = isActiveWindow();
    runGuarded([&] {
        if (active && OnActivate)
            OnActivate();
        else if (!active && OnDeactivate)
            OnDeactivate();
    });
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // Unlike a dialog, Esc and Enter do nothing unless the window's rules say so.
    QWidget::keyPressEvent(event);
}

void Window::applyCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void Window::applyVisible(bool visible)
{
    if (visible)
        Show();
    else
        hide();
}

QWidget *Window::ActiveControl() const
{
    QWidget *w = focusWidget();
    return w && w != this ? w : nullptr;
}

void Window::SetActiveControl(QWidget *target)
{
    QWidget *current = ActiveControl();
    if (m_exitDepth > 0) {
        // An exit rule places the focus: the control it leaves is still running that rule,
        // so leaving it again would run the rule again (and again...).
        m_focusPlaced = true;
        if (current == target)
            return;
        moveFocus(current, target);
        if (Control *entering = Control::of(target))
            entering->DoEnter();
        return;
    }
    if (current == target)
        return;
    const auto usable = [this](const QWidget *w) { return w && w->isEnabled() && w->isVisibleTo(this); };
    const bool targetUsable = usable(target);
    if (Control *leaving = Control::of(current)) {
        if (runExit(*leaving)) // throws: focus stays where it is
            return;            // the rule put the focus where it wanted it
    }
    // The rule locked or hid the control the focus was going to: it goes on to the next usable
    // one, as Qt sends it on from a control locked while it has the focus (so Enter, which
    // chose its target before the rule ran, ends where Tab does).
    if (targetUsable && !usable(target)) {
        target = nextInTabOrder(target, true);
        if (!target || target == current)
            return;
    }
    moveFocus(current, target);
    if (Control *entering = Control::of(target))
        entering->DoEnter();
}

void Window::moveFocus(QWidget *current, QWidget *target)
{
    KeyRouter::FocusSuppressor quiet;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else if (current) {
        current->clearFocus();
        // clearFocus leaves the widget as the window's focus child; forget it too.
        setFocus(Qt::OtherFocusReason);
    }
}

bool Window::runExit(Control &leaving)
{
    const bool outer = std::exchange(m_focusPlaced, false);
    bool placed = false;
    {
        ExitScope scope(*this);
        try {
            leaving.DoExit();
        } catch (...) {
            m_focusPlaced = outer;
            throw;
        }
        placed = m_focusPlaced;
    }
    m_focusPlaced = outer;
    return placed;
}

QWidget *Window::nextInTabOrder(QWidget *from, bool forward) const
{
    QWidget *start = from ? from : const_cast<Window *>(this);
    QWidget *w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return nullptr;
        if (w != this && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(const_cast<Window *>(this)) && !w->focusProxy())
            return w;
    }
}

void Window::SelectNext(bool forward)
{
    if (QWidget *next = nextInTabOrder(ActiveControl(), forward))
        SetActiveControl(next);
}

void Window::EnterKeyRule(QChar &key, bool memoKeepsEnter)
{
    if (key != QLatin1Char('\r'))
        return;
    Control *active = Control::of(ActiveControl());
    if (active && active->inheritsKind(kinds::CustomDBGrid)) {
        if (auto *grid = dynamic_cast<GridNavigation *>(active))
            grid->selectNextColumnWrapping();
        return;
    }
    if (active && memoKeepsEnter && active->inheritsKind(kinds::CustomMemo))
        return;
    key = QChar();
    SelectNext(true);
}

std::vector<Control *> Window::components() const
{
    std::vector<Control *> live;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i])
            live.push_back(m_controls[i]);
    }
    return live;
}

std::vector<Control *> Window::controlsOf(const QObject *container) const
{
    std::vector<Control *> children;
    for (Control *c : components()) {
        if (c->container() == container)
            children.push_back(c);
    }
    return children;
}

void Window::indexaNomes() const
{
    m_nomes.clear();
    m_nomes.reserve(qsizetype(m_controls.size()));
    for (size_t i = 0; i < m_controls.size(); ++i) {
        if (m_objects[i]) {
            const QString nome = m_controls[i]->Name();
            if (!m_nomes.contains(nome))
                m_nomes.insert(nome, i);
        }
    }
    m_nomesValidos = true;
}

Control *Window::findControl(const QString &name) const
{
    if (!m_nomesValidos)
        indexaNomes();
    auto it = m_nomes.constFind(name);
    if (it != m_nomes.constEnd() && !m_objects[*it]) {
        // The first of that name has gone: a later one may carry it now.
        indexaNomes();
        it = m_nomes.constFind(name);
    }
    return it == m_nomes.constEnd() ? nullptr : m_controls[*it];
}

Control &Window::control(const QString &name) const
{
    Control *c = findControl(name);
    if (!c)
        throw kv::Error(objectName() + QStringLiteral(": controle não encontrado: ") + name);
    return *c;
}

void Window::throwWrongClass(const QString &name)
{
    throw kv::Error(QStringLiteral("O controle ") + name
                    + QStringLiteral(" não é da classe esperada"));
}

void Window::registerComponent(Control *control)
{
    m_objects.emplace_back(control->object());
    m_controls.push_back(control);
    if (m_nomesValidos && !m_nomes.contains(control->object()->objectName()))
        m_nomes.insert(control->object()->objectName(), m_controls.size() - 1);
    QObject::connect(control->object(), &QObject::objectNameChanged, m_vigiaNomes.get(),
                     [this] { m_nomesValidos = false; });
}

bool Window::routeKey(QKeyEvent *event, QWidget *target)
{
    // 0. Esc and Enter in a cell editor are the editor's: Esc cancels that edit and Enter ends
    //    it, as in any grid. The window's short-cuts (Esc closes) and its Enter rule apply to the
    //    grid once the editor is closed.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (insideCellEditor(target, this))
            return false;
        break;
    default:
        break;
    }
    // 1. Short-cuts of the menu items: first those scoped to the control that has the focus
    //    (a grid's own menu), then the window's, wherever the focus is. The keypad's keys count
    //    as the main ones (its Enter as Return), as the menu short-cuts of Windows take them.
    const int tecla = event->key() == Qt::Key_Enter ? int(Qt::Key_Return) : event->key();
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(tecla)));
    for (const bool scoped : {true, false}) {
        for (Control *c : components()) {
            auto *item = dynamic_cast<MenuItem *>(c);
            if (!item || item->ShortCutScoped() != scoped || item->ShortCut().isEmpty()
                || item->ShortCut() != pressed)
                continue;
            if (!item->Enabled() || !item->ShortCutAppliesTo(target))
                continue;
            runGuarded([item] { item->Click(); });
            return true;
        }
    }
    Control *focused = Control::of(target);
    // A key aimed at the window itself is the window's own, preview or not (once).
    if (focused == this && KeyPreview)
        focused = nullptr;
    // 2. The window sees the key before the control, then the control's own handler.
    for (Control *handler : {KeyPreview ? static_cast<Control *>(this) : nullptr, focused}) {
        if (!handler || !handler->OnKeyDown)
            continue;
        int key = event->key();
        if (!runGuarded([&] { handler->OnKeyDown(key, event->modifiers()); }) || key == 0)
            return true;
    }
    // 3. F3 in a code field clicks its look-up button.
    if (event->key() == Qt::Key_F3 && focused) {
        if (Control *button = focused->LookupButton()) {
            runGuarded([button] { button->Click(); });
            return true;
        }
    }
    // 4. The character of the key, to the window first and then to the control.
    QChar ch;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ch = QLatin1Char('\r');
        break;
    case Qt::Key_Escape:
        ch = QChar(0x1b);
        break;
    default:
        if (event->text().size() == 1)
            ch = event->text().at(0);
    }
    if (ch.isNull())
        return false;
    for (Control *handler : {KeyPreview ? static_cast<Control *>(this) : nullptr, focused}) {
        if (!handler || !handler->OnKeyPress)
            continue;
        if (!runGuarded([&] { handler->OnKeyPress(ch); }) || ch.isNull())
            return true;
    }
    return false;
}

} // namespace kv::ui
