#pragma once

#include <QString>

#include <optional>

// One row of the boleto field layout (KALVO_FIN.CONFIG_BOLETO): where a column's piece sits in a
// bank's 44-digit bar code.
struct CampoLayoutBoleto
{
    int posicao = 0; // first character, from 1
    int tamanho = 0;
    std::optional<qint64> idTipoCodbar;
};

// Where the CNAB 240 reader finds the boleto field layout of a bar code's bank.
class LayoutBoleto
{
public:
    virtual ~LayoutBoleto() = default;
    LayoutBoleto() = default;
    LayoutBoleto(const LayoutBoleto &) = delete;
    LayoutBoleto &operator=(const LayoutBoleto &) = delete;

    // The first bar-code row (TIPO 0) of that bank for that column name, or nothing.
    virtual std::optional<CampoLayoutBoleto> campo(int codigoBanco, const QString &nomeCampo) = 0;
};
