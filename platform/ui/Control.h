#pragma once

#include "platform/ui/ControlKind.h"
#include "platform/ui/UiColor.h"

#include <QPointer>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace kv::ui {

class Window;

// What every control and menu item of a window carries beside its Qt class: a kind, a name,
// and its own state (visible flag, enabled, read-only, caption, colour, hint) that the window
// rules read and write by name without the window being on screen. The widget mirrors the
// state; set it through these members, not through the widget's own setters, so that the two
// stay in step.
class Control
{
public:
    using Handler = std::function<void()>;

    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    QObject *object() const { return m_object; }
    // nullptr for menu items.
    QWidget *widget() const;
    QString Name() const;
    Window *owner() const { return m_ownerObject ? m_owner : nullptr; }

    const ControlKind &kind() const { return *m_kind; }
    // Exact class: descendants do not count.
    bool isKind(const ControlKind &kind) const { return m_kind == &kind; }
    // The kind or any descendant of it.
    bool inheritsKind(const ControlKind &kind) const { return m_kind->inheritsFrom(kind); }

    // The control's own flag: true unless hidden by a rule, whether or not its parent or page
    // is on screen.
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    UiColor Color() const { return m_color; }
    void SetColor(const UiColor &color);
    int Tag = 0;

    // Handlers; each runs through guarded() when the toolkit calls it. OnExit may throw (EAbort
    // after a message) to keep the focus in the control.
    Handler OnEnter;
    Handler OnExit;
    Handler OnClick;
    Handler OnChange;
    // Keys typed into the control while it has the focus, after its window's preview (a
    // window's own are the preview, seen before the focused control when KeyPreview is on).
    // OnKeyDown gets the key code; setting it to 0 consumes the key. OnKeyPress gets its
    // character (Enter is '\r', Esc is '\x1b'); setting it to null consumes it.
    std::function<void(int &key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(QChar &key)> OnKeyPress;

    // Runs the click handler as a user click would (buttons, menu items, check boxes...).
    // Exceptions reach the caller.
    virtual void Click();
    // What leaving the control does: data-aware controls write their field, then OnExit runs.
    // Exceptions reach the caller, and the focus stays.
    virtual void DoExit();
    void DoEnter();

    // The look-up button beside a code field: F3 in the field clicks it.
    void SetLookupButton(Control *button);
    Control *LookupButton() const;

    // The object that holds this control in the window's control walk: its Qt parent, except
    // where Qt reparents a control behind our back (a page control moves its pages into an
    // inner stack, yet the pages belong to the page control).
    virtual const QObject *container() const;

    // Finds the control behind a widget or object (the widget itself or the control it is part
    // of, such as the line edit inside a combo box); nullptr for anything else.
    static Control *of(const QObject *object);

protected:
    // self is the QObject part of the deriving class, already constructed.
    Control(QObject *self, const ControlKind &kind, const QString &name);

    // How each class shows its state; the defaults act on the widget.
    virtual void applyVisible(bool visible);
    virtual void applyEnabled(bool enabled);
    virtual void applyReadOnly(bool readOnly);
    virtual void applyCaption(const QString &caption);
    virtual void applyColor(const UiColor &color);
    virtual void applyTabStop(bool tabStop);
    // For subclasses that learn their caption from the widget (initial text).
    void setCaptionSilently(const QString &caption) { m_caption = caption; }

private:
    QObject *m_object;
    const ControlKind *m_kind;
    QPointer<QObject> m_ownerObject;
    Window *m_owner = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_readOnly = false;
    bool m_tabStop = true;
    QString m_caption;
    QString m_hint;
    UiColor m_color;
    QPointer<QObject> m_lookupObject;
    Control *m_lookup = nullptr;
};

// Implemented by data grids so that the Enter rule can move their selected column.
class GridNavigation
{
public:
    virtual ~GridNavigation() = default;
    // One column to the right; from the last column back to the first.
    virtual void selectNextColumnWrapping() = 0;
};

} // namespace kv::ui
