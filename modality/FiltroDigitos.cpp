/*
 * Rewrites the edit's text in place down to its digits and moves the cursor to match, so input is
 * corrected and never rejected.
 */
#include "modality/FiltroDigitos.h"

#include <algorithm>

FiltroDigitos::FiltroDigitos(QObject *parent, int maximo)
    : QValidator(parent)
    , m_maximo(maximo)
{
}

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
        // Counts the digits kept left of the cursor: "12.34" with the cursor at 3 becomes "1234"
        // with the cursor at 2.
        if (i < posicao)
            ++novaPosicao;
    }
    // A maximum of 0 means no limit.
    if (m_maximo > 0 && digitos.size() > m_maximo)
        digitos.truncate(m_maximo);
    texto = digitos;
    posicao = std::min(novaPosicao, int(digitos.size()));
    return Acceptable;
}
