#pragma once

#include "platform/ui/Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

class QRadioButton;
class QVBoxLayout;

namespace kv::ui {

// The plain controls of the module's windows. Every class takes its parent, its name and,
// where it has one, a kind: one Qt class stands for several classes of the original toolkit
// (an edit and a masked edit, a plain and a pack radio group) that the window routines tell
// apart by kind.

class Label : public QLabel, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    Label(QWidget *parent, const QString &name, const QString &caption = {},
          const ControlKind &kind = kinds::Label);

protected:
    void applyCaption(const QString &caption) override { setText(caption); }
    void applyTabStop(bool) override {}
};

class Panel : public QFrame, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    Panel(QWidget *parent, const QString &name, const ControlKind &kind = kinds::Panel);

protected:
    void applyTabStop(bool) override {}
};

class GroupBox : public QGroupBox, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    GroupBox(QWidget *parent, const QString &name, const QString &caption = {});

protected:
    void applyCaption(const QString &caption) override { setTitle(caption); }
    void applyTabStop(bool) override {}
};

// Buttons: Click() runs the handler even while disabled, as a call from code does; the user
// cannot click a disabled one.
class Button : public QPushButton, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    Button(QWidget *parent, const QString &name, const QString &caption = {});

protected:
    void applyCaption(const QString &caption) override { setText(caption); }
};

// The toolbar's flat buttons; they take no focus.
class SpeedButton : public QToolButton, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    SpeedButton(QWidget *parent, const QString &name, const QString &caption = {},
                const ControlKind &kind = kinds::SpeedButton);

protected:
    void applyCaption(const QString &caption) override { setText(caption); }
    void applyTabStop(bool) override {}
};

class Edit : public QLineEdit, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    Edit(QWidget *parent, const QString &name, const ControlKind &kind = kinds::Edit);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }

protected:
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
};

class Memo : public QPlainTextEdit, public Control
{
    Q_OBJECT

public:
    Memo(QWidget *parent, const QString &name, const ControlKind &kind = kinds::Memo);

    QString Text() const { return toPlainText(); }
    void SetText(const QString &text) { setPlainText(text); }

protected:
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
};

// OnClick runs when the state changes, by the user or by SetChecked, as the old check box did.
class CheckBox : public QCheckBox, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    CheckBox(QWidget *parent, const QString &name, const QString &caption = {},
             const ControlKind &kind = kinds::CheckBox);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

protected:
    void nextCheckState() override;
    void applyCaption(const QString &caption) override { setText(caption); }
};

// A drop-down list; read-only blocks every change by the user.
class ComboBox : public QComboBox, public Control
{
    Q_OBJECT

public:
    ComboBox(QWidget *parent, const QString &name, bool editable = false,
             const ControlKind &kind = kinds::ComboBox);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    void SetItems(const QStringList &items);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

// A group of radio items that can be rebuilt in code and enabled one by one. OnChange and then
// OnClick run when the chosen item changes, by the user or by SetItemIndex; a data-aware group
// runs OnChange also when it shows its field, but no OnClick then.
class RadioGroup : public QGroupBox, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    RadioGroup(QWidget *parent, const QString &name, const QString &caption = {},
               const ControlKind &kind = kinds::RadioGroup);

    void SetItems(const QStringList &items);
    QStringList Items() const { return m_items; }
    int Count() const { return int(m_items.size()); }
    // -1: none chosen.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    void SetItemEnabled(int index, bool enabled);
    bool ItemEnabled(int index) const;
    QRadioButton *button(int index) const;

protected:
    void applyCaption(const QString &caption) override { setTitle(caption); }
    void applyReadOnly(bool readOnly) override;
    // The chosen item changed; data-aware groups write it to their field.
    virtual void itemChosen() {}

private:
    void choose(int index, bool byUser);

    QStringList m_items;
    std::vector<QRadioButton *> m_buttons;
    QVBoxLayout *m_layout;
    int m_itemIndex = -1;
};

class TabSheet;

// Pages whose own visible flag (TabVisible) is kept apart from whether they are on screen.
class PageControl : public QTabWidget, public Control
{
    Q_OBJECT

public:
    PageControl(QWidget *parent, const QString &name);

    TabSheet *ActivePage() const;
    void SetActivePage(TabSheet *page);
    int ActivePageIndex() const;
    std::vector<TabSheet *> Pages() const { return m_pages; }
    Handler OnPageChange;

private:
    friend class TabSheet;
    void addPage(TabSheet *page);
    void showPage(TabSheet *page, bool visible);
    std::vector<TabSheet *> m_pages;
};

class TabSheet : public QWidget, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    TabSheet(PageControl *pages, const QString &name, const QString &caption = {});

    PageControl *pageControl() const { return m_pages; }
    const QObject *container() const override;
    bool TabVisible() const { return Visible(); }
    void SetTabVisible(bool visible) { SetVisible(visible); }

protected:
    void applyVisible(bool visible) override;
    void applyCaption(const QString &caption) override;
    void applyTabStop(bool) override {}

private:
    PageControl *m_pages;
};

} // namespace kv::ui
