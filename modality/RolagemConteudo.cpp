#include "modality/RolagemConteudo.h"

#include <QScrollBar>

RolagemConteudo::RolagemConteudo(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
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
