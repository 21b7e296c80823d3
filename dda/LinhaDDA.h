#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Money.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

// A field of the file that must be a number or a date and is not: the import stops and nothing
// of it is written. The text names the line, the positions and what was found there.
class EConversaoDDA : public kv::Error
{
public:
    EConversaoDDA(int linha, int posicao, int tamanho, const QString &encontrado,
                  const QString &esperado);
};

// One fixed-width record of a DDA file. Positions count from 1 and ranges include both ends,
// as the banks' layouts are written; a range past the end of the record reads blank.
class LinhaDDA
{
public:
    LinhaDDA(QByteArrayView bytes, int numero) : m_bytes(bytes), m_numero(numero) {}

    int numero() const { return m_numero; }
    int tamanho() const { return int(m_bytes.size()); }
    QByteArrayView bytes() const { return m_bytes; }

    // The characters as they stand.
    QString bruto(int posicao, int tamanho) const;
    // Trimmed text; an all-blank field gives an empty text (stored as null).
    QString texto(int posicao, int tamanho) const;
    char caractere(int posicao) const;

    // A whole number; anything but digits (after trimming) stops the import.
    qint64 numero(int posicao, int tamanho) const;
    // A whole number, or nothing when the trimmed text is empty or one of the null texts.
    std::optional<qint64> numeroOuNulo(int posicao, int tamanho,
                                       const QString &textoNulo = QString()) const;
    // Integer digits followed by two decimal digits, as the banks write amounts.
    kv::Money valor(int posicaoInteiros, int tamanhoInteiros, int posicaoDecimais) const;
    // Stops the import on the amount at those positions: it is not what `esperado` says.
    [[noreturn]] void recusaValor(int posicaoInteiros, int tamanhoInteiros, int posicaoDecimais,
                                  const QString &esperado) const;

    // Year, month and day each trimmed and read as numbers; a date that cannot be formed gives
    // an invalid QDate.
    QDate dataOuNula(int posicaoAno, int tamanhoAno, int posicaoMes, int posicaoDia) const;
    // The same, but a date that cannot be formed stops the import.
    QDate data(int posicaoAno, int tamanhoAno, int posicaoMes, int posicaoDia, int inicio,
               int tamanho) const;

private:
    QByteArrayView fatia(int posicao, int tamanho) const;

    QByteArrayView m_bytes;
    int m_numero;
};

// The bank's trim: every character up to the blank goes at both ends.
QString aparaDDA(const QString &texto);
// Digits only after trimming: the value; otherwise nothing.
std::optional<qint64> numeroDDA(const QString &texto);
// The largest amount the import keeps exactly, in cents; wider amounts stop the import.
constexpr qint64 MaiorValorCentavos = 92233720368547758LL;
// Digits of an amount whose last two are cents; nothing when they are not digits or the amount
// is larger than MaiorValorCentavos.
std::optional<kv::Money> valorCentavosDDA(const QString &digitos);
// What an error about these amount digits says was expected: `esperado`, with the limit added
// when the digits are fine but too many.
QString esperadoValorDDA(const QString &digitos, const QString &esperado);
