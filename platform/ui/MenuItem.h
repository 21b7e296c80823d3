#pragma once

#include "platform/ui/Control.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace kv::ui {

// A pop-up menu of a window; its items' short-cuts work anywhere in the window.
class PopupMenu : public QMenu, public Control
{
    Q_OBJECT

public:
    PopupMenu(QWidget *parent, const QString &name);
};

// A menu item. Its short-cut works wherever the focus is in the window (while the item is
// enabled); the module's items do no work themselves but click their toolbar button.
class MenuItem : public QAction, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    MenuItem(PopupMenu *menu, const QString &name, const QString &caption,
             const QKeySequence &shortCut = {});

    QKeySequence ShortCut() const { return m_shortCut; }
    void SetShortCut(const QKeySequence &shortCut);
    // Binds the item to click a button of the same role.
    void clicks(Control &button);
    // Limits the short-cut to the focus being inside scope (the control whose own pop-up menu
    // this is, e.g. a grid's), so that two menus of one window can share a key. A scoped item
    // wins over the window's items while the focus is inside its scope; with a null scope the
    // short-cut stays dormant.
    void SetShortCutScope(QWidget *scope);
    bool ShortCutScoped() const { return m_scoped; }
    // Whether the short-cut applies to a key aimed at target.
    bool ShortCutAppliesTo(const QWidget *target) const;

    // Runs the handler only while the item is enabled.
    void Click() override;

protected:
    void applyVisible(bool visible) override { setVisible(visible); }
    void applyEnabled(bool enabled) override { setEnabled(enabled); }
    void applyCaption(const QString &caption) override { setText(caption); }
    void applyColor(const UiColor &) override {}
    void applyTabStop(bool) override {}

private:
    QKeySequence m_shortCut;
    QPointer<QWidget> m_scope;
    bool m_scoped = false;
};

} // namespace kv::ui
