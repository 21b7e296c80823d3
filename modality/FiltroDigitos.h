#pragma once

#include <QValidator>

// The input filter of an edit that takes digits only: whatever else is typed or pasted (the
// blanks, dots and dashes users paste codes with) is dropped and the digits are kept in order,
// the first `maximo` of them when a maximum is given. A text set by the program (a stored value
// shown) is not filtered.
class FiltroDigitos : public QValidator
{
    Q_OBJECT

public:
    explicit FiltroDigitos(QObject *parent = nullptr, int maximo = 0);

    State validate(QString &texto, int &posicao) const override;

private:
    int m_maximo = 0;
};
