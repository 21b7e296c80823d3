#pragma once

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// Adds `w` to its container's layout above the stretch that a page keeps last, or at the end when
// there is no such stretch; a container without a layout first gets one in the given direction.
inline void PoeNaPagina(QWidget *w, Qt::Orientation semLayout)
{
    QWidget *pai = w->parentWidget();
    if (!pai->layout()) {
        if (semLayout == Qt::Horizontal)
            new QHBoxLayout(pai);
        else
            new QVBoxLayout(pai);
    }
    auto *layout = qobject_cast<QBoxLayout *>(pai->layout());
    const int n = layout ? layout->count() : 0;
    if (n > 0 && layout->itemAt(n - 1)->spacerItem())
        layout->insertWidget(n - 1, w);
    else
        pai->layout()->addWidget(w);
}

template <class W>
W *PoeNaPagina(W *w, Qt::Orientation semLayout)
{
    PoeNaPagina(static_cast<QWidget *>(w), semLayout);
    return w;
}

// Adds `w` at the end of its container's layout; a container without a layout first gets one:
// a row for a panel (a frame that is no group box), a column for the rest.
template <class W>
W *PoeNoPai(W *w)
{
    QWidget *pai = w->parentWidget();
    if (!pai->layout()) {
        if (qobject_cast<QFrame *>(pai) && !qobject_cast<QGroupBox *>(pai))
            new QHBoxLayout(pai);
        else
            new QVBoxLayout(pai);
    }
    pai->layout()->addWidget(w);
    return w;
}
