#pragma once

#include "platform/ui/FieldLink.h"
#include "platform/ui/StdControls.h"

#include <QVariant>

#include <vector>

namespace kv::ui {

// Data-aware controls: each shows one field of a data source, puts the dataset into editing
// when the user changes it, and writes the change back when the control is left (also when
// the window clears its active control) or before the dataset posts. OnExit runs after the
// field was written, so exit rules read the new value; an exit rule that throws keeps the
// focus in the control.

class DBEdit : public Edit
{
    Q_OBJECT

public:
    DBEdit(QWidget *parent, const QString &name, const ControlKind &kind = kinds::DBEdit);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    void DoExit() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void applyReadOnly(bool readOnly) override;
    void applyColor(const UiColor &color) override;
    void changeEvent(QEvent *event) override;
    virtual void showField();
    virtual void writeField();

    FieldLink m_link;
    bool m_loading = false;
};

// A date edit (dd/mm/yyyy); an empty date writes NULL.
class DBDateEdit : public DBEdit
{
    Q_OBJECT

public:
    DBDateEdit(QWidget *parent, const QString &name, const ControlKind &kind = kinds::RxDBDateEdit);

    // The date typed, an invalid QDate when empty; throws kv::Error for a text that is no date.
    QDate Date() const;

protected:
    void showField() override;
    void writeField() override;
};

class DBMemo : public Memo
{
    Q_OBJECT

public:
    DBMemo(QWidget *parent, const QString &name, const ControlKind &kind = kinds::DBMemo);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    void DoExit() override;
    // At most this many characters while typing, where the column takes more (0: the column's).
    int MaxLength = 0;

protected:
    void applyReadOnly(bool readOnly) override;
    void applyColor(const UiColor &color) override;
    void changeEvent(QEvent *event) override;

private:
    // Takes back what goes past the column's size (or MaxLength).
    void cutToColumn();

    FieldLink m_link;
    bool m_loading = false;
};

// The stored values are configurable ("1"/"0", "S"/"N"); a Boolean field is written as such.
class DBCheckBox : public CheckBox
{
    Q_OBJECT

public:
    DBCheckBox(QWidget *parent, const QString &name, const QString &caption = {},
               const ControlKind &kind = kinds::DBCheckBox);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    void DoExit() override;
    // No click handler while the box only shows the field.
    void Click() override;

protected:
    void nextCheckState() override;

private:
    FieldLink m_link;
    bool m_loading = false;
};

// A list of texts; the chosen (or typed) text is the field's value.
class DBComboBox : public ComboBox
{
    Q_OBJECT

public:
    DBComboBox(QWidget *parent, const QString &name, bool editable = false,
               const ControlKind &kind = kinds::DBComboBox);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    void DoExit() override;

private:
    FieldLink m_link;
    bool m_loading = false;
};

// Shows the list field of the row of the list source whose key field equals the field's value;
// choosing a row writes its key into the field at once.
class DBLookupComboBox : public ComboBox
{
    Q_OBJECT

public:
    DBLookupComboBox(QWidget *parent, const QString &name,
                     const ControlKind &kind = kinds::DBLookupComboBox);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    void setList(kv::db::DataSource *listSource, const QString &keyField, const QString &listField);
    QVariant KeyValue() const;
    // Reads the list source's rows again (the list follows the list source's changes).
    void reloadList();

private:
    void showField();
    void choose(int index);

    FieldLink m_link;
    QPointer<kv::db::DataSource> m_listSource;
    QString m_keyField;
    QString m_listField;
    std::vector<QVariant> m_keys;
    bool m_loading = false;
};

// Items are the captions; Values (when given) the stored values, item by item.
class DBRadioGroup : public RadioGroup
{
    Q_OBJECT

public:
    DBRadioGroup(QWidget *parent, const QString &name, const QString &caption = {},
                 const ControlKind &kind = kinds::DBRadioGroup);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);
    QStringList Values;
    QString valueOf(int index) const;
    void DoExit() override;
    // No click handler while the group only shows the field.
    void Click() override;

protected:
    void itemChosen() override;

private:
    void showField();

    FieldLink m_link;
    bool m_loading = false;
};

// A label that shows the field's display text.
class DBText : public Label
{
    Q_OBJECT

public:
    DBText(QWidget *parent, const QString &name);

    FieldLink &link() { return m_link; }
    void bind(kv::db::DataSource *source, const QString &field);

private:
    FieldLink m_link;
};

} // namespace kv::ui
