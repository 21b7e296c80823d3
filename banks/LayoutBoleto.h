#pragma once

#include <QList>
#include <QString>

#include <optional>

// The two kinds of code a boleto layout row describes (KALVO_FIN.CONFIG_BOLETO.TIPO).
enum class TipoCodigoBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };

// One row of the boleto field layout: which payable-title column a piece of the code fills,
// where the piece starts (from 1) and how long it is.
struct CampoLayoutBoleto
{
    int posicao = 0;
    int tamanho = 0;
    std::optional<qint64> idTipoCodbar;
    QString nomeCampo;
    std::optional<int> ordem;
    QString descricao;
};

// Where a reader finds the boleto field layout of a bank.
class LayoutBoleto
{
public:
    virtual ~LayoutBoleto() = default;
    LayoutBoleto() = default;
    LayoutBoleto(const LayoutBoleto &) = delete;
    LayoutBoleto &operator=(const LayoutBoleto &) = delete;

    // The bank's rows for that kind of code, in ORDEM order.
    virtual QList<CampoLayoutBoleto> campos(int codigoBanco, TipoCodigoBoleto tipo) = 0;
};
