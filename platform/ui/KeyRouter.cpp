#include "platform/ui/KeyRouter.h"

#include "platform/ui/Guarded.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QKeyEvent>

namespace kv::ui {

namespace {

int suppressed = 0;

Window *windowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *window = dynamic_cast<Window *>(w))
            return window;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

} // namespace

KeyRouter::FocusSuppressor::FocusSuppressor()
{
    ++suppressed;
}

KeyRouter::FocusSuppressor::~FocusSuppressor()
{
    --suppressed;
}

KeyRouter::KeyRouter() = default;

void KeyRouter::install()
{
    static QPointer<KeyRouter> router;
    if (router || !qApp)
        return;
    router = new KeyRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
    connect(qApp, &QApplication::focusChanged, router.data(),
            [r = router.data()](QWidget *old, QWidget *now) { r->focusChanged(old, now); });
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // Only the widget that has the focus (or the window itself) gets the first look; the event
    // is filtered again if it propagates to parents.
    QWidget *focus = QApplication::focusWidget();
    const bool toFocus = target == focus;
    const bool toWindowWithoutFocus = target->isWindow() && (!focus || focus->window() != target);
    if (!toFocus && !toWindowWithoutFocus)
        return false;
    Window *window = windowOf(target);
    if (!window)
        return false;
    return window->routeKey(static_cast<QKeyEvent *>(event), target);
}

void KeyRouter::focusChanged(QWidget *old, QWidget *now)
{
    if (suppressed > 0)
        return;
    // A move Qt makes while an exit rule runs (the rule disabled or hid the focused control) is
    // the rule's business: nothing is left or entered by it.
    if (Window *window = windowOf(old); window && window->exitRunning())
        return;
    Control *leaving = Control::of(old);
    // Only a move inside one window is an exit: a window that hides, closes or is destroyed, or
    // that loses the focus to another window, keeps its active control as it is (and a window
    // being destroyed must never run its handlers).
    const bool insideOneWindow = old && now && old->window() == now->window();
    if (leaving && insideOneWindow && leaving != Control::of(now)) {
        Window *window = windowOf(old);
        bool placed = false;
        if (!runGuarded([&] {
                if (window)
                    placed = window->runExit(*leaving);
                else
                    leaving->DoExit();
            })) {
            FocusSuppressor quiet;
            old->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The exit rule put the focus where it wanted it and entered that control, unless it
        // kept the one Qt had moved to.
        if (placed && QApplication::focusWidget() != now)
            return;
    }
    Control *entering = Control::of(now);
    if (entering && entering != leaving)
        runGuarded([entering] { entering->DoEnter(); });
}

} // namespace kv::ui
