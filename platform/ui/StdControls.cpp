/*
 * Binds Qt widgets to the Control base: constructors route Qt signals through guarded() to the
 * control's handlers, and the apply overrides carry captions, read-only state and visibility into
 * the widget. Which signal is connected decides whether changes made by code also run the
 * handlers. RadioGroup keeps its own chosen index beside the Qt buttons, and choose() keeps both
 * in step. PageControl keeps the full list of pages while its tab bar holds just the visible ones,
 * so positions in the two can differ.
 */
#include "platform/ui/StdControls.h"

#include "platform/ui/Guarded.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::ui {

Label::Label(QWidget *parent, const QString &name, const QString &caption, const ControlKind &kind)
    : QLabel(parent)
    , Control(this, kind, name)
{
    SetCaption(caption);
}

Panel::Panel(QWidget *parent, const QString &name, const ControlKind &kind)
    : QFrame(parent)
    , Control(this, kind, name)
{
}

GroupBox::GroupBox(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(parent)
    , Control(this, kinds::GroupBox, name)
{
    SetCaption(caption);
}

Button::Button(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(parent)
    , Control(this, kinds::Button, name)
{
    // Qt makes push buttons inside a dialog auto-default, which would let Enter in another field
    // press one of them.
    setAutoDefault(false);
    SetCaption(caption);
    connect(this, &QPushButton::clicked, this, guarded([this] { Click(); }));
}

SpeedButton::SpeedButton(QWidget *parent, const QString &name, const QString &caption,
                         const ControlKind &kind)
    : QToolButton(parent)
    , Control(this, kind, name)
{
    // Without focus, a click leaves the field being edited focused, so its focus-out handling does
    // not run.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    SetCaption(caption);
    connect(this, &QToolButton::clicked, this, guarded([this] { Click(); }));
}

Edit::Edit(QWidget *parent, const QString &name, const ControlKind &kind)
    : QLineEdit(parent)
    , Control(this, kind, name)
{
    // textChanged also fires when SetText() alters the text, not just on typing. The handler is
    // looked up at each signal, so it can be assigned after construction.
    connect(this, &QLineEdit::textChanged, this, guarded([this] {
                if (OnChange)
                    OnChange();
            }));
}

Memo::Memo(QWidget *parent, const QString &name, const ControlKind &kind)
    : QPlainTextEdit(parent)
    , Control(this, kind, name)
{
    // Tab moves to the next control instead of inserting a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, guarded([this] {
                if (OnChange)
                    OnChange();
            }));
}

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption,
                   const ControlKind &kind)
    : QCheckBox(parent)
    , Control(this, kind, name)
{
    SetCaption(caption);
    // toggled covers changes from code as well as clicks; setting the state it already has emits
    // nothing.
    connect(this, &QCheckBox::toggled, this, guarded([this] { Click(); }));
}

// Qt calls this for a click or key press, while SetChecked() bypasses it. Read-only therefore
// stops the user but not the code.
void CheckBox::nextCheckState()
{
    if (!ReadOnly())
        QCheckBox::nextCheckState();
}

ComboBox::ComboBox(QWidget *parent, const QString &name, bool editable, const ControlKind &kind)
    : QComboBox(parent)
    , Control(this, kind, name)
{
    setEditable(editable);
    // activated comes from user choices only, even when the same item is picked again.
    // SetItemIndex() runs neither handler.
    connect(this, &QComboBox::activated, this, guarded([this] {
                if (OnChange)
                    OnChange();
                Click();
            }));
    if (editable) {
        // The line edit exists only after setEditable(true). textEdited reports typing and not
        // text set by code, and typing runs OnChange without Click().
        connect(lineEdit(), &QLineEdit::textEdited, this, guarded([this] {
                    if (OnChange)
                        OnChange();
                }));
    }
}

void ComboBox::SetItems(const QStringList &items)
{
    // The combo's signals stay silent during the refill. Qt selects the first item added to an
    // empty list, so the index is set back to -1 to leave nothing chosen.
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

void ComboBox::showPopup()
{
    if (!ReadOnly())
        QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    // Tab and Backtab still work so that focus can leave a read-only list. Other keys are ignored,
    // which passes them on to the parent widget.
    if (ReadOnly() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// The wheel can change the item without opening the list, so blocking the popup alone would not be
// enough.
void ComboBox::wheelEvent(QWheelEvent *event)
{
    if (!ReadOnly())
        QComboBox::wheelEvent(event);
}

RadioGroup::RadioGroup(QWidget *parent, const QString &name, const QString &caption,
                       const ControlKind &kind)
    : QGroupBox(parent)
    , Control(this, kind, name)
    , m_layout(new QVBoxLayout(this))
{
    SetCaption(caption);
}

// Rebuilds the buttons and drops the choice without running OnChange or Click(). m_items and
// m_buttons must keep equal lengths, because Count() comes from the first and indexes the second.
void RadioGroup::SetItems(const QStringList &items)
{
    for (QRadioButton *b : m_buttons)
        delete b;
    m_buttons.clear();
    m_items = items;
    m_itemIndex = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        // The second item of a group named "rg" is called "rg_1".
        b->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        m_layout->addWidget(b);
        m_buttons.push_back(b);
        connect(b, &QRadioButton::clicked, this, guarded([this, i] { choose(i, true); }));
    }
    // The new buttons do not have the read-only attribute yet, so the current state is applied to
    // them again.
    applyReadOnly(ReadOnly());
}

void RadioGroup::SetItemIndex(int index)
{
    choose(index, false);
}

void RadioGroup::choose(int index, bool byUser)
{
    // With three items, index 3 or -2 becomes -1, meaning none chosen.
    if (index < -1 || index >= Count())
        index = -1;
    // applyReadOnly() stops just the mouse, so the keyboard can still press an item. Qt has
    // already moved the check mark by the time clicked arrives.
    if (byUser && ReadOnly()) {
        // Put the shown choice back; the state did not change.
        for (int i = 0; i < Count(); ++i)
            m_buttons[size_t(i)]->setChecked(i == m_itemIndex);
        return;
    }
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is lifted
    // around each change. That is what lets index -1 clear the choice. The blocker keeps the
    // buttons' signals quiet meanwhile.
    for (int i = 0; i < Count(); ++i) {
        const QSignalBlocker block(m_buttons[size_t(i)]);
        m_buttons[size_t(i)]->setAutoExclusive(false);
        m_buttons[size_t(i)]->setChecked(i == index);
        m_buttons[size_t(i)]->setAutoExclusive(true);
    }
    // Choosing the current item again ends here, without itemChosen() or any handler.
    if (index == m_itemIndex)
        return;
    // The index is stored first so that itemChosen() and the handlers read the new value.
    // itemChosen() runs before OnChange, so a field it writes is already up to date there.
    m_itemIndex = index;
    itemChosen();
    if (OnChange)
        OnChange();
    Click();
}

// An index out of range is ignored. The setting belongs to the button, so SetItems() loses it.
void RadioGroup::SetItemEnabled(int index, bool enabled)
{
    if (QRadioButton *b = button(index))
        b->setEnabled(enabled);
}

// Also false for an index out of range, and for every item while the group itself is disabled.
bool RadioGroup::ItemEnabled(int index) const
{
    QRadioButton *b = button(index);
    return b && b->isEnabled();
}

// Null outside 0 to Count() - 1. The group owns the button, and the next SetItems() deletes it.
QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < Count() ? m_buttons[size_t(index)] : nullptr;
}

// The items ignore the mouse but keep their normal look, unlike disabled ones.
void RadioGroup::applyReadOnly(bool readOnly)
{
    for (QRadioButton *b : m_buttons)
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
}

PageControl::PageControl(QWidget *parent, const QString &name)
    : QTabWidget(parent)
    , Control(this, kinds::PageControl, name)
{
    // currentChanged also fires when code switches the page and when removing a tab makes another
    // one current.
    connect(this, &QTabWidget::currentChanged, this, guarded([this] {
                if (OnPageChange)
                    OnPageChange();
            }));
}

void PageControl::addPage(TabSheet *page)
{
    m_pages.push_back(page);
    addTab(page, page->Caption());
}

TabSheet *PageControl::ActivePage() const
{
    return qobject_cast<TabSheet *>(currentWidget());
}

// Counts hidden pages too. With pages A, B and C, B hidden and C active, this gives 2 while Qt's
// currentIndex() gives 1. With no active page it gives -1.
int PageControl::ActivePageIndex() const
{
    TabSheet *active = ActivePage();
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == active)
            return int(i);
    }
    return -1;
}

// A null or hidden page is ignored and the current page stays.
void PageControl::SetActivePage(TabSheet *page)
{
    if (page && page->TabVisible())
        setCurrentWidget(page);
}

void PageControl::showPage(TabSheet *page, bool visible)
{
    // A hidden page leaves the tab bar instead of staying in it as an invisible tab: the tab
    // bar's scroll buttons measure up to its last tab, and a hidden last tab (no width) left
    // them disabled with the tabs past the edge out of reach.
    const int index = indexOf(page);
    // removeTab() does not delete the page, and m_pages still lists it, so it can come back in its
    // old order.
    if (!visible) {
        if (index >= 0)
            removeTab(index);
        return;
    }
    if (index >= 0)
        return;
    // The position is the number of earlier pages now in the bar. With A, B, C and D, and B and C
    // hidden, showing C counts only A and inserts at 1, between A and D.
    int position = 0;
    for (TabSheet *other : m_pages) {
        if (other == page)
            break;
        if (indexOf(other) >= 0)
            ++position;
    }
    insertTab(position, page, page->Caption());
}

// The caption must be set before addPage(), which reads it for the tab. The page control must not
// be null.
TabSheet::TabSheet(PageControl *pages, const QString &name, const QString &caption)
    : QWidget(pages)
    , Control(this, kinds::TabSheet, name)
    , m_pages(pages)
{
    setCaptionSilently(caption);
    pages->addPage(this);
}

// Qt moves pages into a stack widget inside the tab widget, so the Qt parent is not the page
// control.
const QObject *TabSheet::container() const
{
    return m_pages;
}

void TabSheet::applyVisible(bool visible)
{
    m_pages->showPage(this, visible);
}

// A hidden page has no tab to rename; showPage() reads the current caption when it inserts the tab
// again.
void TabSheet::applyCaption(const QString &caption)
{
    const int index = m_pages->indexOf(this);
    if (index >= 0)
        m_pages->setTabText(index, caption);
}

} // namespace kv::ui
