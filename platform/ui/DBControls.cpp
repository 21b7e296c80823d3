/*
 * Ties edit, memo, check box, combo, radio and label widgets to a dataset field through a
 * FieldLink, which is given one callback that shows the field and one that writes it. A change by
 * the user first asks the link for editing: if granted the link is marked modified, if not the
 * field is shown again. The write usually waits for updateRecord() in DoExit; the lookup combo
 * calls it as soon as a row is chosen, and the label has nothing to write. While a show callback
 * runs, m_loading is set so that the signals it causes are ignored.
 */
#include "platform/ui/DBControls.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"
#include "platform/ui/Guarded.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>

#include <algorithm>

namespace kv::ui {

namespace {

// A guard for the moments a control shows its field, so that the change signals it causes
// are not taken for the user's typing.
class Loading
{
public:
    explicit Loading(bool &flag)
        : m_flag(flag)
        , m_old(std::exchange(flag, true))
    {
    }
    // Puts back the earlier value rather than false, so guards can nest: reloadList() holds one
    // while showField() takes another, and the flag must still be true when the inner one ends.
    ~Loading() { m_flag = m_old; }
    Loading(const Loading &) = delete;
    Loading &operator=(const Loading &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

// The user tried to change a control whose dataset cannot be edited: refuse and show the
// field again.
void refuse(FieldLink &link)
{
    Dialogs::beep();
    link.refresh();
}

// The characters a field's column takes; 0 when it has no limit (numbers, dates, text).
int columnLength(const kv::db::Field *f)
{
    return f ? f->MaxLength() : 0;
}

// What a control shows of a field that is not being typed into: its display text, through the
// field's edit mask when it has one and no display format.
QString shownText(const kv::db::Field &f)
{
    if (f.EditMask().isEmpty() || !f.DisplayFormat().isEmpty())
        return f.DisplayText();
    return formatMaskText(f.EditMask(), f.DisplayText());
}

// A field that refuses typing (read-only, or its field is) looks it: the read-only editors'
// colour, whatever colour the rules gave it for when it takes typing (that one comes back with
// it). A disabled one looks disabled anyway.
void mostraSeRecusa(QWidget &w, bool recusa, const UiColor &cor)
{
    QPalette p = w.palette();
    // An invalid colour means none was set, so the application's own base colour for this widget
    // class stands in. The palette of the widget itself would not do, since an earlier call may
    // have changed it.
    QColor base = recusa ? colors::menu().rgb : cor.rgb;
    if (!base.isValid())
        base = QApplication::palette(&w).color(QPalette::Base);
    // A locked editor looks locked whatever colour its rules gave it while it was open: white
    // is for what takes typing.
    const QColor travado = QApplication::palette(&w).color(QPalette::Disabled, QPalette::Base);
    // Leaves the palette alone when the three groups already have their colours. This runs on
    // colour and read-only changes, and setPalette() would make the widget restyle for nothing.
    if (p.color(QPalette::Active, QPalette::Base) == base && p.color(QPalette::Inactive, QPalette::Base) == base
        && p.color(QPalette::Disabled, QPalette::Base) == travado)
        return;
    p.setColor(QPalette::Active, QPalette::Base, base);
    p.setColor(QPalette::Inactive, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Base, travado);
    w.setPalette(p);
}

} // namespace

// ---- DBEdit

DBEdit::DBEdit(QWidget *parent, const QString &name, const ControlKind &kind)
    : Edit(parent, name, kind)
    , m_link(this, [this] { showField(); }, [this] { writeField(); })
{
    // Qt emits textEdited for typing but not for setText(). Nothing is written here: the text
    // stays in the edit, marked as modified, until the link calls writeField().
    connect(this, &QLineEdit::textEdited, this, guarded([this] {
        if (m_loading)
            return;
        if (m_link.edit())
            m_link.setModified();
        else
            refuse(m_link);
    }));
}

void DBEdit::bind(kv::db::DataSource *source, const QString &field)
{
    // The field name goes in before the source, so that when the source is attached the link
    // already looks for the right field and not for one left from an earlier bind.
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

void DBEdit::showField()
{
    Loading loading(m_loading);
    kv::db::Field *f = m_link.field();
    // The raw edit text is shown only when the control has the focus and the dataset is being
    // edited; otherwise the user sees the formatted text. Without a field the edit is empty.
    const bool digitando = f && hasFocus() && m_link.editing();
    const QString texto = !f ? QString() : digitando ? f->EditText() : shownText(*f);
    // The edit holds what the column takes, so a cut shows while the user types; shown through
    // its mask the text may be longer.
    const int limite = columnLength(f);
    // Must come before setText(), which cuts to the current maximum. A column of 8 whose masked
    // text has 10 characters gives a maximum of 10, so the mask is not cut off; a column without
    // limit (0) gets 32767, the default of QLineEdit.
    setMaxLength(limite > 0 ? std::max(limite, int(texto.size())) : 32767);
    setText(texto);
    // Sets Qt's flag, not the control's own ReadOnly(), which remains one of the three reasons to
    // lock. The edit therefore opens again once a writable field is there. The resulting
    // ReadOnlyChange event makes changeEvent() recolour it.
    QLineEdit::setReadOnly(ReadOnly() || !f || f->ReadOnly());
}

void DBEdit::writeField()
{
    if (kv::db::Field *f = m_link.field())
        f->setAsString(text());
}

void DBEdit::DoExit()
{
    // The field is written before the exit handling of Control; if the write throws, that handling
    // is not reached.
    m_link.updateRecord();
    Control::DoExit();
}

void DBEdit::focusInEvent(QFocusEvent *event)
{
    // The base class goes first, so that the focus is settled when showField() asks for it. Text
    // already modified is left alone, because showing the field again would lose what was typed.
    Edit::focusInEvent(event);
    if (!m_link.modified() && m_link.editing())
        showField();
}

void DBEdit::focusOutEvent(QFocusEvent *event)
{
    // With the focus gone showField() picks the formatted text again. Unwritten typing is kept for
    // updateRecord().
    Edit::focusOutEvent(event);
    if (!m_link.modified())
        showField();
}

void DBEdit::applyReadOnly(bool)
{
    // The argument is not needed: showField() reads ReadOnly() and combines it with the state of
    // the field.
    showField();
}

void DBEdit::applyColor(const UiColor &color)
{
    Edit::applyColor(color);
    mostraSeRecusa(*this, isReadOnly(), color);
}

void DBEdit::changeEvent(QEvent *event)
{
    Edit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        mostraSeRecusa(*this, isReadOnly(), Color());
}

// ---- DBDateEdit

DBDateEdit::DBDateEdit(QWidget *parent, const QString &name, const ControlKind &kind)
    : DBEdit(parent, name, kind)
{
    // Eight digits with fixed slashes, and "_" for each blank. The slashes stay in text() even
    // when no digit was typed, so emptiness can't be tested with isEmpty().
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate DBDateEdit::Date() const
{
    return readTypedDate(text());
}

void DBDateEdit::showField()
{
    Loading loading(m_loading);
    kv::db::Field *f = m_link.field();
    setText(f && !f->IsNull() ? formatDate(f->AsDate()) : QString());
    // An empty mask is typed from its first position.
    if (!f || f->IsNull())
        setCursorPosition(0);
    QLineEdit::setReadOnly(ReadOnly() || !f || f->ReadOnly());
}

void DBDateEdit::writeField()
{
    kv::db::Field *f = m_link.field();
    if (!f)
        return;
    // Read before the field is touched: if the text is no date, Date() throws and the field keeps
    // its value. An empty mask gives an invalid date, which clears the field.
    const QDate date = Date();
    if (date.isValid())
        f->setAsDate(date);
    else
        f->Clear();
}

// ---- DBMemo

DBMemo::DBMemo(QWidget *parent, const QString &name, const ControlKind &kind)
    : Memo(parent, name, kind)
    , m_link(
          this,
          [this] {
              Loading loading(m_loading);
              kv::db::Field *f = m_link.field();
              // Unlike textEdited of a line edit, textChanged also fires for setPlainText().
              // Without the guard, merely showing a record would put the dataset into editing.
              setPlainText(f ? f->AsString() : QString());
              QPlainTextEdit::setReadOnly(ReadOnly() || !f || f->ReadOnly());
          },
          [this] {
              if (kv::db::Field *f = m_link.field())
                  f->setAsString(toPlainText());
          })
{
    connect(this, &QPlainTextEdit::textChanged, this, guarded([this] {
        if (m_loading)
            return;
        // Cut first, so that the text marked as modified already fits when it is written later.
        cutToColumn();
        if (m_link.edit())
            m_link.setModified();
        else
            refuse(m_link);
    }));
}

void DBMemo::cutToColumn()
{
    // The window's own limit, where it is tighter than the column's.
    int limite = columnLength(m_link.field());
    // MaxLength can only tighten: with a column of 100 and MaxLength 40 the limit is 40, with a
    // column of 30 it stays 30. If the column has no limit, MaxLength alone counts; if both are 0
    // nothing is cut.
    if (MaxLength > 0 && (limite <= 0 || MaxLength < limite))
        limite = MaxLength;
    const int excesso = limite > 0 ? int(toPlainText().size()) - limite : 0;
    if (excesso <= 0)
        return;
    // What was typed or pasted last stands before the cursor: that is what the column
    // cannot take.
    Loading loading(m_loading);
    QTextCursor c = textCursor();
    // Takes as much as it can from before the cursor and the rest from the end. With a limit of
    // 10, 13 characters and the cursor at 2, the excess is 3: two go before the cursor, then one
    // at the end.
    const int antes = std::min(excesso, c.position());
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, antes);
    c.removeSelectedText();
    if (excesso > antes) {
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excesso - antes);
        c.removeSelectedText();
    }
    // textCursor() gave a copy, so the widget's own cursor has to be set to where the cut ended.
    setTextCursor(c);
}

void DBMemo::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

void DBMemo::DoExit()
{
    m_link.updateRecord();
    Control::DoExit();
}

void DBMemo::applyReadOnly(bool)
{
    m_link.refresh();
}

void DBMemo::applyColor(const UiColor &color)
{
    Memo::applyColor(color);
    mostraSeRecusa(*this, isReadOnly(), color);
}

void DBMemo::changeEvent(QEvent *event)
{
    Memo::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        mostraSeRecusa(*this, isReadOnly(), Color());
}

// ---- DBCheckBox

DBCheckBox::DBCheckBox(QWidget *parent, const QString &name, const QString &caption,
                       const ControlKind &kind)
    : CheckBox(parent, name, caption, kind)
    , m_link(
          this,
          [this] {
              Loading loading(m_loading);
              kv::db::Field *f = m_link.field();
              bool on = false;
              // NULL shows as unchecked. For a field that is not Boolean, any text other than
              // ValueChecked does too; case is ignored, so "s" matches "S".
              if (f && !f->IsNull()) {
                  if (f->DataType() == kv::db::FieldType::Boolean)
                      on = f->AsBoolean();
                  else
                      on = f->AsString().compare(ValueChecked, Qt::CaseInsensitive) == 0;
              }
              setChecked(on);
          },
          [this] {
              kv::db::Field *f = m_link.field();
              if (!f)
                  return;
              if (f->DataType() == kv::db::FieldType::Boolean)
                  f->setAsBoolean(isChecked());
              else
                  f->setAsString(isChecked() ? ValueChecked : ValueUnchecked);
          })
{
}

void DBCheckBox::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

void DBCheckBox::nextCheckState()
{
    if (ReadOnly())
        return;
    // Editing is asked for before the box toggles, so a refused click never changes the state. A
    // read-only box ignores the click without a beep.
    if (!m_link.edit()) {
        refuse(m_link);
        return;
    }
    CheckBox::nextCheckState();
    m_link.setModified();
}

void DBCheckBox::Click()
{
    if (!m_loading)
        CheckBox::Click();
}

void DBCheckBox::DoExit()
{
    m_link.updateRecord();
    Control::DoExit();
}

// ---- DBComboBox

DBComboBox::DBComboBox(QWidget *parent, const QString &name, bool editable, const ControlKind &kind)
    : ComboBox(parent, name, editable, kind)
    , m_link(
          this,
          [this] {
              Loading loading(m_loading);
              kv::db::Field *f = m_link.field();
              const QString value = f ? f->AsString() : QString();
              const int index = findText(value);
              // A value missing from the list gives index -1, which leaves nothing selected. The
              // edit text is set afterwards because changing the index replaces it; an editable
              // combo can thus show a value that is not in the list.
              setCurrentIndex(index);
              if (isEditable())
                  setEditText(value);
          },
          [this] {
              if (kv::db::Field *f = m_link.field())
                  f->setAsString(currentText());
          })
{
    auto changed = guarded([this] {
        if (m_loading)
            return;
        if (m_link.edit())
            m_link.setModified();
        else
            refuse(m_link);
    });
    // activated comes from a choice by the user, not from setCurrentIndex(). Typing needs its own
    // signal, and lineEdit() is null unless the combo is editable.
    connect(this, &QComboBox::activated, this, changed);
    if (editable)
        connect(lineEdit(), &QLineEdit::textEdited, this, changed);
}

void DBComboBox::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

void DBComboBox::DoExit()
{
    m_link.updateRecord();
    Control::DoExit();
}

// ---- DBLookupComboBox

DBLookupComboBox::DBLookupComboBox(QWidget *parent, const QString &name, const ControlKind &kind)
    : ComboBox(parent, name, false, kind)
    , m_link(this, [this] { showField(); },
             [this] {
                 kv::db::Field *f = m_link.field();
                 const int index = currentIndex();
                 if (f)
                     f->setValue(index >= 0 ? m_keys[size_t(index)] : QVariant());
             })
{
    connect(this, &QComboBox::activated, this, guarded([this](int index) { choose(index); }));
}

void DBLookupComboBox::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

void DBLookupComboBox::setList(kv::db::DataSource *listSource, const QString &keyField,
                               const QString &listField)
{
    // Without this the former list source would go on reloading the list, and a second call with
    // the same source would reload it twice for each change.
    if (m_listSource)
        disconnect(m_listSource, nullptr, this, nullptr);
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (listSource)
        connect(listSource, &kv::db::DataSource::dataSetChanged, this, &DBLookupComboBox::reloadList);
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    Loading loading(m_loading);
    clear();
    m_keys.clear();
    kv::db::DataSet *ds = m_listSource ? m_listSource->dataSet() : nullptr;
    // An inactive dataset or an unknown field name leaves the list empty.
    kv::db::Field *key = ds && ds->Active() ? ds->FindField(m_keyField) : nullptr;
    kv::db::Field *shown = ds && ds->Active() ? ds->FindField(m_listField) : nullptr;
    if (key && shown) {
        for (int row = 0; row < ds->RecordCount(); ++row) {
            // Key and caption are added in the same pass, which keeps m_keys and the items in
            // step; the index lookups elsewhere rely on it.
            m_keys.push_back(ds->valueAt(row, key->Index()));
            addItem(shown->formatValue(ds->valueAt(row, shown->Index()), true));
        }
    }
    // clear() dropped the selection, so the field's value is looked up again among the new keys.
    showField();
}

void DBLookupComboBox::showField()
{
    Loading loading(m_loading);
    kv::db::Field *f = m_link.field();
    int index = -1;
    if (f && !f->IsNull()) {
        const QString value = f->AsString();
        for (size_t i = 0; i < m_keys.size(); ++i) {
            // Compared as text, so a numeric key 7 matches a field holding "7". The first matching
            // row wins, and no match selects nothing.
            if (m_keys[i].toString() == value) {
                index = int(i);
                break;
            }
        }
    }
    setCurrentIndex(index);
}

QVariant DBLookupComboBox::KeyValue() const
{
    const int index = currentIndex();
    return index >= 0 ? m_keys[size_t(index)] : QVariant();
}

void DBLookupComboBox::choose(int index)
{
    if (m_loading || ReadOnly())
        return;
    if (!m_link.edit()) {
        refuse(m_link);
        return;
    }
    // Selected again after edit(), so that the write callback, which reads currentIndex(), finds
    // the chosen row even if entering editing showed the old value.
    setCurrentIndex(index);
    m_link.setModified();
    m_link.updateRecord();
}

// ---- DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget *parent, const QString &name, const QString &caption,
                           const ControlKind &kind)
    : RadioGroup(parent, name, caption, kind)
    , m_link(this, [this] { showField(); },
             [this] {
                 if (kv::db::Field *f = m_link.field())
                     f->setAsString(valueOf(ItemIndex()));
             })
{
}

void DBRadioGroup::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

QString DBRadioGroup::valueOf(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    // Values may be shorter than the items: with Values "S" and items "Sim", "Não", index 0 gives
    // "S" and index 1 falls back to "Não". An index out of range gives an empty text.
    return index < Values.size() ? Values.at(index) : Items().at(index);
}

void DBRadioGroup::showField()
{
    Loading loading(m_loading);
    kv::db::Field *f = m_link.field();
    int index = -1;
    if (f && !f->IsNull()) {
        const QString value = f->AsString();
        for (int i = 0; i < Count(); ++i) {
            // The search runs to the end, so among equal stored values the last one is selected.
            if (valueOf(i) == value)
                index = i;
        }
    }
    SetItemIndex(index);
}

void DBRadioGroup::itemChosen()
{
    if (m_loading)
        return;
    // Only marks the change; the write callback later takes the value from ItemIndex() through
    // valueOf().
    if (m_link.edit())
        m_link.setModified();
    else
        refuse(m_link);
}

void DBRadioGroup::Click()
{
    if (!m_loading)
        RadioGroup::Click();
}

void DBRadioGroup::DoExit()
{
    m_link.updateRecord();
    Control::DoExit();
}

// ---- DBText

DBText::DBText(QWidget *parent, const QString &name)
    : Label(parent, name, {}, kinds::DBText)
    , m_link(this,
             [this] {
                 kv::db::Field *f = m_link.field();
                 setText(f ? shownText(*f) : QString());
             },
             [] {})
{
}

void DBText::bind(kv::db::DataSource *source, const QString &field)
{
    m_link.SetDataField(field);
    m_link.SetDataSource(source);
}

} // namespace kv::ui
