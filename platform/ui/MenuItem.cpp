#include "platform/ui/MenuItem.h"

#include "platform/ui/Guarded.h"

namespace kv::ui {

PopupMenu::PopupMenu(QWidget *parent, const QString &name)
    : QMenu(parent)
    , Control(this, kinds::PopupMenu, name)
{
}

MenuItem::MenuItem(PopupMenu *menu, const QString &name, const QString &caption,
                   const QKeySequence &shortCut)
    : QAction(caption, menu)
    , Control(this, kinds::MenuItem, name)
{
    menu->addAction(this);
    SetCaption(caption);
    SetShortCut(shortCut);
    // The window routes short-cuts itself (KeyRouter); the action only handles menu clicks.
    connect(this, &QAction::triggered, this, guarded([this] { Click(); }));
}

void MenuItem::SetShortCut(const QKeySequence &shortCut)
{
    m_shortCut = shortCut;
    // Shown in the menu, never matched by Qt, so that the window's routing stays the only one.
    setShortcut(shortCut);
    setShortcutContext(Qt::WidgetShortcut);
}

void MenuItem::clicks(Control &button)
{
    Control *target = &button;
    OnClick = [target] { target->Click(); };
}

void MenuItem::SetShortCutScope(QWidget *scope)
{
    m_scope = scope;
    m_scoped = true;
}

bool MenuItem::ShortCutAppliesTo(const QWidget *target) const
{
    if (!m_scoped)
        return true;
    return m_scope && target && (target == m_scope || m_scope->isAncestorOf(target));
}

void MenuItem::Click()
{
    if (Enabled())
        Control::Click();
}

} // namespace kv::ui
