/*
 * A bound edit for whole numbers of up to four typed digits. Typing and the arrow keys both end in
 * textEdited, whose handler writes the change to the record.
 */
#include "banks/DBSpinEdit.h"

#include "platform/ui/Guarded.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

DBSpinEdit::DBSpinEdit(QWidget *parent, const QString &name)
    : DBEdit(parent, name, kv::ui::kinds::AdrockDBSpinEdit)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    setAlignment(Qt::AlignRight);
    // The base marks the change (and puts the record into editing) first.
    connect(this, &QLineEdit::textEdited, this, kv::ui::guarded([this] { escreve(); }));
}

void DBSpinEdit::escreve()
{
    if (m_link.modified())
        m_link.updateRecord();
}

void DBSpinEdit::keyPressEvent(QKeyEvent *event)
{
    const int passo = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (passo == 0 || isReadOnly()) {
        DBEdit::keyPressEvent(event);
        return;
    }
    // Empty text counts as 0, and Down stops at 0.
    const int valor = std::max(0, text().toInt() + passo);
    setText(QString::number(valor));
    // setText() does not emit textEdited, so without this the step would never reach the record.
    Q_EMIT textEdited(text());
}
