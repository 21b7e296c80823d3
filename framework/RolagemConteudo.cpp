#include "framework/RolagemConteudo.h"

#include <QApplication>
#include <QScrollBar>

RolagemConteudo::RolagemConteudo(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The window moves the focus itself (Enter, the exits' rules), which a scroll area does not
    // see: only Tab passes through its own focus chain.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        if (agora && widget() && widget()->isAncestorOf(agora))
            ensureWidgetVisible(agora);
    });
}

QSize RolagemConteudo::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // Room for the vertical bar too, so that a content cut by the screen's height does not also
    // lose its right edge under the bar.
    const int moldura = 2 * frameWidth();
    return widget()->sizeHint() + QSize(moldura + verticalScrollBar()->sizeHint().width(), moldura);
}
