#pragma once

#include <QScrollArea>

// A scroll area that asks for the whole of what it shows: a window holding it opens as large as
// its content where the screen allows, and scrolls only where it does not. (A plain scroll area
// asks for a fixed few lines, whatever it holds.) It follows the focus: a field that gets it,
// by Tab, by Enter or by a rule putting it back after a refusal, is scrolled into view; and it
// is no focus stop of its own.
class RolagemConteudo : public QScrollArea
{
    Q_OBJECT

public:
    explicit RolagemConteudo(QWidget *parent);

    QSize sizeHint() const override;
};
