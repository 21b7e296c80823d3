#pragma once

#include "banks/LayoutBoleto.h"
#include "platform/core/Errors.h"
#include "platform/core/Money.h"

#include <QList>
#include <QString>

#include <optional>

// The code does not reach the last position the layout needs. The text is what the user sees.
class ECodigoBoletoCurto : public kv::Error
{
public:
    ECodigoBoletoCurto(int posicaoMaxima, int comprimento);
    int posicaoMaxima() const { return m_posicaoMaxima; }
    int comprimento() const { return m_comprimento; }

private:
    int m_posicaoMaxima;
    int m_comprimento;
};

// What one column receives from a code: its pieces joined in ORDEM order. posicao and tamanho
// are those of the column's first piece (to point at it in a message).
struct PecaCodigoBoleto
{
    QString nomeCampo;
    QString texto;
    int posicao = 0;
    int tamanho = 0;
};

// Cuts a bar code (44 characters) or a typed line (47) into the columns a bank's layout rows
// name. The code is used as entered: a typed line is cut with the typed-line rows, never
// converted first. Every reader of the layout (the DDA importers, the payment lines) cuts here.
class CorteCodigoBoleto
{
public:
    // The rows of one bank or bar-code type and one kind of code; they are taken in ORDEM
    // order (rows without ORDEM last, otherwise as given).
    explicit CorteCodigoBoleto(QList<CampoLayoutBoleto> campos);

    const QList<CampoLayoutBoleto> &campos() const { return m_campos; }
    // The last position any row needs: the largest POSICAO + TAMANHO - 1 (0 without rows).
    int posicaoMaxima() const { return m_posicaoMaxima; }

    // One entry per column, in the order of its first row. Throws ECodigoBoletoCurto when the
    // code is shorter than posicaoMaxima().
    QList<PecaCodigoBoleto> corta(const QString &codigo) const;
    // One entry per row, in ORDEM order, pieces not joined: for readers that convert each
    // piece before joining it to the column. Same length check as corta().
    QList<PecaCodigoBoleto> pecas(const QString &codigo) const;

    // A VALOR_DOCUMENTO piece: digits that count cents. Nothing when it holds anything else.
    static std::optional<kv::Money> valorEmCentavos(const QString &peca);

private:
    QList<CampoLayoutBoleto> m_campos;
    int m_posicaoMaxima = 0;
};

// The text a column got from a cut, or nothing when no row names it.
std::optional<QString> textoDaPeca(const QList<PecaCodigoBoleto> &pecas, const QString &nomeCampo);
