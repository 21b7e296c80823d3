#include "modality/FiltroDigitos.h"

QValidator::State FiltroDigitos::validate(QString &texto, int &posicao) const
{
    QString digitos;
    digitos.reserve(texto.size());
    int novaPosicao = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c < u'0' || c > u'9')
            continue;
        digitos.append(c);
        if (i < posicao)
            ++novaPosicao;
    }
    texto = digitos;
    posicao = novaPosicao;
    return Acceptable;
}
