/*
 * Keeps each control's state in its own fields and passes changes on to the widget, mostly through
 * overridable apply steps, so the state stays readable where there is no widget. On construction a
 * control other than a form finds its window through the Qt parents and registers there. The
 * static look-up goes the other way, from a Qt object to the control it belongs to.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace kv::ui {

namespace {

// Starts at the parent, so the object itself is not considered, and the nearest enclosing window
// wins.
Window *findOwner(QObject *object)
{
    for (QObject *p = object ? object->parent() : nullptr; p; p = p->parent()) {
        if (auto *w = dynamic_cast<Window *>(p))
            return w;
    }
    return nullptr;
}

} // namespace

Control::Control(QObject *self, const ControlKind &kind, const QString &name)
    : m_object(self)
    , m_kind(&kind)
{
    // Named before registering, so the window can already read the name in registerComponent.
    if (!name.isEmpty())
        self->setObjectName(name);
    if (!kind.inheritsFrom(kinds::Form)) {
        m_owner = findOwner(self);
        if (m_owner) {
            // This guarded pointer clears itself when the window is destroyed, which is how
            // owner() knows not to return the stale m_owner.
            m_ownerObject = m_owner;
            m_owner->registerComponent(this);
        }
    }
}

Control::~Control() = default;

QWidget *Control::widget() const
{
    return qobject_cast<QWidget *>(m_object);
}

QString Control::Name() const
{
    return m_object->objectName();
}

const QObject *Control::container() const
{
    return m_object->parent();
}

Control *Control::of(const QObject *object)
{
    if (!object)
        return nullptr;
    if (auto *c = dynamic_cast<Control *>(const_cast<QObject *>(object)))
        return c;
    // The inner editor of a combo box, a focus proxy, or an item button of a radio group
    // stands for its control.
    QObject *parent = object->parent();
    auto *c = dynamic_cast<Control *>(parent);
    // Only direct child widgets can stand for a control; anything nested deeper gives nullptr.
    if (!c || !object->isWidgetType())
        return nullptr;
    const QWidget *w = static_cast<const QWidget *>(object);
    if (auto *combo = qobject_cast<QComboBox *>(parent); combo && combo->lineEdit() == w)
        return c;
    if (c->widget() && c->widget()->focusProxy() == w)
        return c;
    if (c->inheritsKind(kinds::CustomRadioGroup) || c->inheritsKind(kinds::PackRadioGroup))
        return c;
    return nullptr;
}

void Control::SetVisible(bool visible)
{
    // The flag is stored separately because a widget reports itself as not visible while its
    // parent is hidden.
    m_visible = visible;
    applyVisible(visible);
}

void Control::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    applyEnabled(enabled);
}

void Control::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly(readOnly);
}

void Control::SetTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    applyTabStop(tabStop);
}

void Control::SetCaption(const QString &caption)
{
    m_caption = caption;
    applyCaption(caption);
}

void Control::SetHint(const QString &hint)
{
    m_hint = hint;
    if (QWidget *w = widget())
        w->setToolTip(hint);
}

void Control::SetColor(const UiColor &color)
{
    m_color = color;
    applyColor(color);
}

void Control::Click()
{
    if (OnClick)
        OnClick();
}

void Control::DoExit()
{
    if (OnExit)
        OnExit();
}

void Control::DoEnter()
{
    if (OnEnter)
        OnEnter();
}

void Control::SetLookupButton(Control *button)
{
    m_lookup = button;
    // The guarded pointer tracks the button's lifetime, so LookupButton returns nullptr once the
    // button is gone.
    m_lookupObject = button ? button->object() : nullptr;
}

Control *Control::LookupButton() const
{
    return m_lookupObject ? m_lookup : nullptr;
}

void Control::applyVisible(bool visible)
{
    if (QWidget *w = widget())
        w->setVisible(visible);
}

void Control::applyEnabled(bool enabled)
{
    if (QWidget *w = widget())
        w->setEnabled(enabled);
}

// The base has no general way to show this, so only the stored flag changes unless a subclass
// overrides the step.
void Control::applyReadOnly(bool) {}

void Control::applyCaption(const QString &) {}

void Control::applyColor(const UiColor &color)
{
    QWidget *w = widget();
    // An invalid colour leaves the palette as it is, so setting one does not bring back the
    // earlier look.
    if (!w || !color.isValid())
        return;
    QPalette p = w->palette();
    // Entry widgets paint their background with Base and most others with Window, so both are set.
    p.setColor(QPalette::Base, color.rgb);
    p.setColor(QPalette::Window, color.rgb);
    w->setPalette(p);
}

void Control::applyTabStop(bool tabStop)
{
    // Without a tab stop the control can still take the focus by a click.
    if (QWidget *w = widget())
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace kv::ui
