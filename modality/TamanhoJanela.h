#pragma once

// How the modality window takes its size. It holds one page per bank, each with up to six
// sub-pages, and only one of each is on screen: the window is as large as the page on screen,
// not as the largest page it holds, and never larger than the screen it opens on (what does
// not fit scrolls).

#include <QRect>
#include <QSize>

class QTabWidget;

// Only the current page of `paginas` counts for its size; the others count again when current.
void TamanhoPelaPaginaAtual(QTabWidget &paginas);

// The size a window that wants `desejado` opens with on a screen whose free area is
// `disponivel`: at least `minimo`, then as large as it wants, at most the free area less the
// window manager's frame around it (`margensJanela`).
QSize TamanhoNaTela(QSize desejado, QSize minimo, const QRect &disponivel, QSize margensJanela);
