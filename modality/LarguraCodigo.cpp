#include "modality/LarguraCodigo.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

void LarguraParaDigitos(QLineEdit &edit, int digitos)
{
    // What a line edit puts around its text: the text margins, its own two-pixel margin on each
    // side, and the frame the style draws; plus one pixel for the cursor after the last digit.
    const QMargins margens = edit.textMargins();
    const int texto = edit.fontMetrics().horizontalAdvance(QString(digitos, QLatin1Char('0'))) + margens.left()
                      + margens.right() + 2 * 2 + 1;
    QStyleOptionFrame opcao;
    opcao.initFrom(&edit);
    opcao.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &edit) : 0;
    const QSize porEstilo =
        edit.style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(texto, edit.sizeHint().height()), &edit);
    edit.setMinimumWidth(std::max(porEstilo.width(), texto + 2 * opcao.lineWidth));
}
