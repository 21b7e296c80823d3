/*
 * Makes a tab control ask for its current page's size alone, and fits a wished window size between
 * a minimum and the screen.
 */
#include "modality/TamanhoJanela.h"

#include <QTabWidget>

namespace {

void politicas(QTabWidget &paginas)
{
    for (int i = 0; i < paginas.count(); ++i) {
        QWidget *pagina = paginas.widget(i);
        const bool atual = pagina == paginas.currentWidget();
        pagina->setSizePolicy(atual ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                              atual ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    paginas.updateGeometry();
}

} // namespace

void TamanhoPelaPaginaAtual(QTabWidget &paginas)
{
    politicas(paginas);
    QObject::connect(&paginas, &QTabWidget::currentChanged, &paginas, [&paginas] { politicas(paginas); });
}

QSize TamanhoNaTela(QSize desejado, QSize minimo, const QRect &disponivel, QSize margensJanela)
{
    // The screen wins over the minimum: 900x620 on a free 800x600, less a 16x40 frame, gives
    // 784x560.
    return desejado.expandedTo(minimo).boundedTo(disponivel.size() - margensJanela);
}
