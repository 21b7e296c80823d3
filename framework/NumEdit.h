#pragma once

#include "platform/ui/StdControls.h"

// A single-line edit for numbers with a fixed count of decimals. Focused, the user edits plain
// digits, one decimal separator and a sign; unfocused, it paints the value with thousands
// separators. Leaving it checks an optional range and keeps the focus when the value is out.

namespace kv::ui::kinds {
inline constexpr ControlKind NumEdit{"TNumEdit", &CustomEdit};
}

// The text, caret and selection the key filter works on.
struct NumEditTexto
{
    QString text;
    int cursor = 0;   // caret position
    int selStart = 0; // with selLength 0, equal to cursor
    int selLength = 0;
};

// Applies one typed character (backspace is '\b') to the text by the control's rules. Returns
// false when the key is refused (the control beeps); the text is then unchanged.
bool FiltraTeclaNumEdit(NumEditTexto &estado, QChar tecla, int decimals, QChar separador);

// The number a text reads as: digits and the first decimal separator, a leading "-" for a sign.
double LeValorNumEdit(const QString &texto, QChar separador);

class TNumEdit : public kv::ui::Edit
{
    Q_OBJECT

public:
    TNumEdit(QWidget *parent, const QString &name);

    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);
    double Value() const;
    void SetValue(double value);
    double MinValue = 0;
    double MaxValue = 0;
    // Called when the value is out of range on exit; without it the control beeps.
    Handler OnOutOfRange;

    bool ValueInRange(double value) const;
    // What the control paints while it has no focus.
    QString DisplayText() const;
    // Range check, then the exit handler; out of range it throws EAbort after OnOutOfRange
    // and the focus stays here.
    void DoExit() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QChar separador() const;
    QString textoFixo(double value) const;

    Qt::Alignment m_alignment = Qt::AlignRight;
    quint8 m_decimals = 2;
    bool m_showSeparator = true;
    bool m_checking = false;
    // Why the focus last went: a switch to another window is no exit from the control.
    Qt::FocusReason m_motivoSaida = Qt::OtherFocusReason;
    bool m_saiuDaJanela = false;
};
