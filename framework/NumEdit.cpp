/*
 * Edits a number as plain text with the locale's decimal separator and parses that text whenever
 * the value is asked for, so the text is the only store of the value. With the focus, a printable
 * key or Backspace goes through a NumEditTexto copy, the key filter and back into the edit;
 * without it, paintEvent draws DisplayText instead. focusOutEvent records in m_saiuDaJanela
 * whether the window itself lost the focus, and DoExit consumes that flag before it checks the
 * range.
 */
#include "framework/NumEdit.h"

#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

bool tudoSelecionado(const NumEditTexto &e)
{
    return !e.text.isEmpty() && e.selLength == e.text.size();
}

// Replaces the selection, or inserts at the caret when there is none, and leaves the caret after
// the new text. In "12,50" with "2," selected (selStart 1, selLength 2), typing "7" gives "1750"
// with the caret at 2.
void digita(NumEditTexto &e, const QString &texto)
{
    if (e.selLength > 0) {
        e.text.remove(e.selStart, e.selLength);
        e.cursor = e.selStart;
    }
    e.text.insert(e.cursor, texto);
    e.cursor += int(texto.size());
    e.selStart = e.cursor;
    e.selLength = 0;
}

void apagaAnterior(NumEditTexto &e)
{
    if (e.selLength > 0) {
        e.text.remove(e.selStart, e.selLength);
        e.cursor = e.selStart;
    } else if (e.cursor > 0) {
        e.text.remove(e.cursor - 1, 1);
        --e.cursor;
    }
    e.selStart = e.cursor;
    e.selLength = 0;
}

void moveCursor(NumEditTexto &e, int posicao)
{
    e.cursor = std::clamp(posicao, 0, int(e.text.size()));
    e.selStart = e.cursor;
    e.selLength = 0;
}

} // namespace

double LeValorNumEdit(const QString &texto, QChar separador)
{
    // The leading zero lets an empty text, or one that starts with the separator, still parse.
    // With ',' as separator, "-1.234,5" skips the sign and the point, becomes "01234.5" and
    // returns -1234.5.
    QString numero = QStringLiteral("0");
    bool temSeparador = false;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            numero += c;
        else if (c == separador && !temSeparador) {
            numero += QLatin1Char('.');
            temSeparador = true;
        }
    }
    const double valor = numero.toDouble();
    // A lone "-" adds no digit, so it reads as 0 and not as negative zero.
    if (numero != QLatin1String("0") && texto.startsWith(QLatin1Char('-')))
        return -valor;
    return valor;
}

bool FiltraTeclaNumEdit(NumEditTexto &e, QChar tecla, int decimals, QChar separador)
{
    const QChar backspace(0x08);
    // Comma and point both type the locale's separator, whichever of the two the keyboard
    // produces.
    if (tecla == QLatin1Char(',') || tecla == QLatin1Char('.'))
        tecla = separador;
    const bool digito = tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9');
    if (!digito && tecla != separador && tecla != QLatin1Char('-') && tecla != backspace)
        return false;
    const double valor = LeValorNumEdit(e.text, separador);
    // While the value is negative nothing goes in front of its minus sign. A selection is exempt,
    // because the key replaces it.
    if (valor < 0 && e.cursor == 0 && e.selLength == 0 && tecla != QLatin1Char('-'))
        return false;
    if (tecla == separador && decimals == 0)
        return false;

    if (tecla == QLatin1Char('-')) {
        // Over a full selection the minus starts a new number. Otherwise it toggles the sign and
        // keeps the caret beside the same digit: "12,50" with caret 2 becomes "-12,50" with caret
        // 3, and a second minus restores both. On a zero value the key is accepted but changes
        // nothing.
        if (tudoSelecionado(e)) {
            digita(e, QStringLiteral("-"));
        } else if (valor > 0) {
            e.text.prepend(QLatin1Char('-'));
            moveCursor(e, e.cursor + 1);
        } else if (valor < 0) {
            e.text.remove(0, 1);
            moveCursor(e, e.cursor - 1);
        }
        return true;
    }

    const int posSeparador = int(e.text.indexOf(separador));
    if (tecla == separador) {
        // A second separator is never inserted: the key moves the caret just past the existing
        // one, ready for the decimals.
        if (posSeparador >= 0 && !tudoSelecionado(e)) {
            moveCursor(e, posSeparador + 1);
            return true;
        }
        // What follows the caret becomes the decimals, so the excess is cut first. With two
        // decimals and nothing selected, "12345" with caret 1 is cut to "123" and then becomes
        // "1,23".
        if (!tudoSelecionado(e) && e.text.size() - e.cursor > decimals)
            e.text.truncate(e.cursor + decimals);
        digita(e, QString(separador));
        return true;
    }

    // Applies once the decimals are full. In "1,25" with two decimals and caret 2, typing "7"
    // first drops the 5 and then inserts, giving "1,72"; with the caret at the end the digit is
    // refused.
    if (posSeparador >= 0 && e.cursor > posSeparador && e.selLength == 0
        && e.text.size() - posSeparador - 1 >= decimals) {
        if (e.cursor < e.text.size()) {
            // Overwriting: the last decimal makes room for the new one. Backspace removes a
            // decimal itself and needs no room.
            if (tecla != backspace)
                e.text.chop(1);
        } else if (tecla != backspace) {
            return false;
        }
    }
    if (tecla == backspace)
        apagaAnterior(e);
    else
        digita(e, QString(tecla));
    return true;
}

TNumEdit::TNumEdit(QWidget *parent, const QString &name)
    : kv::ui::Edit(parent, name, kv::ui::kinds::NumEdit)
{
    setAlignment(m_alignment);
    setText(textoFixo(0));
}

QChar TNumEdit::separador() const
{
    const QString s = locale().decimalPoint();
    return s.isEmpty() ? QLatin1Char(',') : s.at(0);
}

QString TNumEdit::textoFixo(double value) const
{
    // The option is set on a copy of the locale, so DisplayText can still group thousands through
    // locale().
    QLocale l = locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', m_decimals);
}

void TNumEdit::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    setAlignment(alignment);
    if (hasFocus())
        selectAll();
}

void TNumEdit::SetDecimals(int decimals)
{
    // The value is read before the count changes and written back in the new format, so lowering
    // the count rounds it for good: 1.26 with one decimal becomes 1.3. The clamp keeps the count
    // within what quint8 holds.
    const double valor = Value();
    m_decimals = quint8(std::clamp(decimals, 0, 255));
    setText(textoFixo(valor));
}

void TNumEdit::SetShowSeparator(bool show)
{
    m_showSeparator = show;
    update();
}

double TNumEdit::Value() const
{
    // The placeholder the control shows at design time.
    if (text() == Name())
        return 0;
    return LeValorNumEdit(text(), separador());
}

void TNumEdit::SetValue(double value)
{
    // The text keeps only m_decimals places, so with two decimals 1.239 is read back as 1.24.
    setText(textoFixo(value));
    if (hasFocus())
        selectAll();
    update();
}

bool TNumEdit::ValueInRange(double value) const
{
    // Both limits at 0 mean that no range is set; otherwise the limits themselves are accepted
    // values.
    if (MinValue == 0 && MaxValue == 0)
        return true;
    return MinValue <= value && value <= MaxValue;
}

QString TNumEdit::DisplayText() const
{
    if (!m_showSeparator)
        return textoFixo(Value());
    return locale().toString(Value(), 'f', m_decimals);
}

void TNumEdit::DoExit()
{
    // Read and cleared in one go, so that one window switch excuses one exit call and not the
    // next.
    const bool saiuDaJanela = m_saiuDaJanela;
    m_saiuDaJanela = false;
    // Another window took the focus (a message box, the host): the control keeps its place in
    // this window and nothing is checked; the exit comes when the user really leaves it.
    if (saiuDaJanela)
        return;
    // A focus change caused by our own out-of-range handler must not ask again.
    if (m_checking)
        kv::Abort();
    if (!ValueInRange(Value())) {
        m_checking = true;
        try {
            if (OnOutOfRange)
                OnOutOfRange();
            else
                kv::ui::Dialogs::beep();
        } catch (...) {
            // The flag has to come down here too, or every later real exit would abort at the
            // check above.
            m_checking = false;
            selectAll();
            throw;
        }
        m_checking = false;
        selectAll();
        // The abort stops the exit before Edit::DoExit, so the base exit step does not run with a
        // value out of range.
        kv::Abort();
    }
    update();
    Edit::DoExit();
}

namespace {

// Short-cuts of the line edit that the control does not offer: only copy, paste and cut pass;
// undo would bring back a text the filter never saw, and the other Ctrl letters type nothing.
bool atalhoRecusado(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
        || event->matches(QKeySequence::SelectAll))
        return true;
    // Shift and keypad flags do not matter here. AltGr characters that arrive as Ctrl+Alt differ
    // from plain Ctrl, so they are not refused and reach the filter.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::ControlModifier)
        return false;
    const int key = event->key();
    // Ctrl+Backspace would erase a whole word without passing through the filter.
    if (key == Qt::Key_Backspace)
        return true;
    return key >= Qt::Key_A && key <= Qt::Key_Z && key != Qt::Key_C && key != Qt::Key_V
        && key != Qt::Key_X;
}

} // namespace

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        Edit::keyPressEvent(event);
        return;
    }
    if (atalhoRecusado(event)) {
        kv::ui::Dialogs::beep();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString texto = event->text();
    QChar tecla;
    if (event->key() == Qt::Key_Backspace && mods == Qt::NoModifier)
        tecla = QChar(0x08);
    else if (mods != Qt::ControlModifier && texto.size() == 1 && texto.at(0).isPrint())
        // Whatever the line edit would type goes through the filter, also a character that
        // AltGr (Ctrl+Alt, or the group switch) or Alt produces.
        tecla = texto.at(0);
    // Moving keys, Delete and the clipboard short-cuts are the edit's own.
    if (tecla.isNull()) {
        Edit::keyPressEvent(event);
        return;
    }
    // The filter works on a copy, so a refused key or a result longer than maxLength leaves the
    // edit as it was.
    NumEditTexto e;
    e.text = text();
    e.cursor = cursorPosition();
    e.selStart = hasSelectedText() ? selectionStart() : e.cursor;
    e.selLength = hasSelectedText() ? int(selectedText().size()) : 0;
    if (!FiltraTeclaNumEdit(e, tecla, m_decimals, separador())) {
        kv::ui::Dialogs::beep();
        event->accept();
        return;
    }
    if (maxLength() > 0 && e.text.size() > maxLength()) {
        kv::ui::Dialogs::beep();
        event->accept();
        return;
    }
    // setText puts the caret at the end, so the filter's position is restored afterwards. It emits
    // textChanged but not textEdited.
    setText(e.text);
    setCursorPosition(e.cursor);
    event->accept();
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    m_saiuDaJanela = false;
    Edit::focusInEvent(event);
    // Rewriting the text from its value drops foreign characters, such as pasted ones, and fills
    // up the decimals. With everything selected, the first digit replaces the old number.
    setText(textoFixo(Value()));
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    // Must be set before the base handler runs, so that an exit raised from there already sees it.
    // A popup, such as a context menu, counts like a window switch.
    m_saiuDaJanela = event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
    Edit::focusOutEvent(event);
    update();
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    // The click that brings the focus stops here, because the base would place the caret at the
    // pointer and lose the selection. If the focus does not arrive, the click goes on to the base.
    if (!hasFocus() && event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        if (hasFocus()) {
            selectAll();
            event->accept();
            return;
        }
    }
    Edit::mousePressEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    if (hasFocus()) {
        Edit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this)
                           .adjusted(1, 0, -1, 0);
    QPalette::ColorGroup grupo = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(grupo, QPalette::Text));
    painter.setFont(font());
    painter.drawText(area, int(m_alignment | Qt::AlignVCenter), DisplayText());
}
