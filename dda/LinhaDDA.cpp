/*
 * Cuts fields out of a fixed-width record and converts them to text, numbers, amounts and dates.
 * Every read goes through fatia, which turns 1-based positions into a view of the bytes; trimming
 * and digit checks then work on that view, and decoding is left for text results and error
 * messages. numero, valor and data throw EConversaoDDA when a field does not convert, while
 * dataOuNula returns an invalid date. The free functions apply the same rules to text that is
 * already decoded, so a change to one side must be made to the other.
 */
#include "dda/LinhaDDA.h"

#include "dda/ArquivoDDA.h"

#include <algorithm>
#include <limits>

// The last position is inclusive: 4 characters from 166 are reported as 166 to 169. The two texts
// go in through a single arg call, so a "%1" found in the file is not taken for a placeholder.
EConversaoDDA::EConversaoDDA(int linha, int posicao, int tamanho, const QString &encontrado,
                             const QString &esperado)
    : kv::Error(QStringLiteral("Arquivo inválido: na linha %1, posições %2 a %3, era esperado %4 "
                               "e foi encontrado \"%5\". Nada foi importado.")
                    .arg(linha)
                    .arg(posicao)
                    .arg(posicao + tamanho - 1)
                    .arg(esperado, encontrado))
{
}

// Blanks inside the text stay; a text of blanks only comes out empty because the two ends meet.
QString aparaDDA(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

std::optional<qint64> numeroDDA(const QString &texto)
{
    const QString t = aparaDDA(texto);
    // 18 digits always fit in a qint64, so the loop below needs no overflow check. Leading zeros
    // count towards the 18.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// 17 digits is the width of MaiorValorCentavos, but 99999999999999999 has that width too and is
// larger, hence the second comparison.
std::optional<kv::Money> valorCentavosDDA(const QString &digitos)
{
    if (digitos.size() < 1 || digitos.size() > 17)
        return std::nullopt;
    const auto centavos = numeroDDA(digitos);
    // A padded text is refused, not trimmed: in "123 " the blank stands where a cents digit
    // belongs, and dropping it would turn 123 into 1.23.
    if (!centavos || aparaDDA(digitos).size() != digitos.size() || *centavos > MaiorValorCentavos)
        return std::nullopt;
    return kv::Money::fromCents(*centavos);
}

QString esperadoValorDDA(const QString &digitos, const QString &esperado)
{
    // Digits that only fail by their size deserve to be told so.
    const QString t = aparaDDA(digitos);
    // Padding or any other character leaves the message without the limit, because size is then
    // not the only thing wrong.
    const bool soDigitos = !t.isEmpty() && t.size() == digitos.size()
        && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return soDigitos ? esperado + QStringLiteral(" de no máximo 922.337.203.685.477,58") : esperado;
}

namespace {

// The bank's trim on the bytes themselves: the blank and the controls below it are the same
// characters in Windows-1252, so trimming before decoding gives the same text.
QByteArrayView aparaBytes(QByteArrayView bytes)
{
    qsizetype inicio = 0;
    qsizetype fim = bytes.size();
    // The cast matters where char is signed: an accented letter such as 0xC7 would be negative and
    // be trimmed as if it were a blank.
    while (inicio < fim && static_cast<unsigned char>(bytes[inicio]) <= 0x20)
        ++inicio;
    while (fim > inicio && static_cast<unsigned char>(bytes[fim - 1]) <= 0x20)
        --fim;
    return bytes.sliced(inicio, fim - inicio);
}

// numeroDDA on the bytes, without decoding them first.
std::optional<qint64> numeroBytes(QByteArrayView bytes)
{
    const QByteArrayView t = aparaBytes(bytes);
    // The same limit as numeroDDA, for the same overflow reason; a blank field is no number, not
    // zero.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

QByteArrayView LinhaDDA::fatia(int posicao, int tamanho) const
{
    // A position below 1 is read as 1. A range that starts inside the record and runs past its end
    // is shortened, since sliced must not be asked for bytes beyond it: 5 bytes from 499 of 500
    // give 2.
    const qsizetype inicio = qMax(posicao, 1) - 1;
    if (tamanho <= 0 || inicio >= m_bytes.size())
        return {};
    return m_bytes.sliced(inicio, qMin<qsizetype>(tamanho, m_bytes.size() - inicio));
}

QString LinhaDDA::bruto(int posicao, int tamanho) const
{
    return decodificaWindows1252(fatia(posicao, tamanho));
}

QString LinhaDDA::texto(int posicao, int tamanho) const
{
    return decodificaWindows1252(aparaBytes(fatia(posicao, tamanho)));
}

char LinhaDDA::caractere(int posicao) const
{
    const QByteArrayView f = fatia(posicao, 1);
    // A position past the end reads as a blank, so callers can compare the result without checking
    // the length.
    return f.isEmpty() ? ' ' : f[0];
}

qint64 LinhaDDA::numero(int posicao, int tamanho) const
{
    const auto n = numeroBytes(fatia(posicao, tamanho));
    if (!n)
        throw EConversaoDDA(m_numero, posicao, tamanho, bruto(posicao, tamanho),
                            QStringLiteral("um número"));
    return *n;
}

std::optional<qint64> LinhaDDA::numeroOuNulo(int posicao, int tamanho,
                                             const QString &textoNulo) const
{
    const QString t = texto(posicao, tamanho);
    // The comparison is with the exact trimmed text: a null text of "00" does not match "0", which
    // is then read as the number 0. Text that is neither empty nor the null text must still be a
    // number, or numero throws.
    if (t.isEmpty() || (!textoNulo.isNull() && t == textoNulo))
        return std::nullopt;
    return numero(posicao, tamanho);
}

kv::Money LinhaDDA::valor(int posicaoInteiros, int tamanhoInteiros, int posicaoDecimais) const
{
    // Digits only, as a bank writes nearly every amount: read straight from the bytes, with the
    // same limits as the text below, which the rest (and every refusal) still goes through.
    {
        const QByteArrayView inteiros = aparaBytes(fatia(posicaoInteiros, tamanhoInteiros));
        const QByteArrayView decimais = fatia(posicaoDecimais, 2);
        const auto digitos = [](QByteArrayView b) {
            return std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        // The cents are not trimmed, so " 5" fails here and is refused below. At most 15 integer
        // digits plus 2 of cents keep the sum within a qint64.
        if (!inteiros.isEmpty() && inteiros.size() + 2 <= 17 && decimais.size() == 2 && digitos(inteiros)
            && digitos(decimais)) {
            qint64 centavos = 0;
            for (const char c : inteiros)
                centavos = centavos * 10 + (c - '0');
            // "00012345" and "67" give 12345 * 100 + 60 + 7 = 1234567 cents.
            centavos = centavos * 100 + (decimais[0] - '0') * 10 + (decimais[1] - '0');
            if (centavos <= MaiorValorCentavos)
                return kv::Money::fromCents(centavos);
        }
    }
    const QString inteiros = texto(posicaoInteiros, tamanhoInteiros);
    const QString decimais = bruto(posicaoDecimais, 2);
    // Without the check for empty integers, a blank field followed by "50" would pass as 0.50.
    const auto v = inteiros.isEmpty() ? std::nullopt : valorCentavosDDA(inteiros + decimais);
    if (!v)
        recusaValor(posicaoInteiros, tamanhoInteiros, posicaoDecimais,
                    esperadoValorDDA(inteiros + decimais, QStringLiteral("um valor")));
    return *v;
}

void LinhaDDA::recusaValor(int posicaoInteiros, int tamanhoInteiros, int posicaoDecimais,
                           const QString &esperado) const
{
    // Report the amount as one field when its two parts are adjacent, as they nearly always are
    // in the integer-then-cents layouts.
    const bool contiguo = posicaoDecimais == posicaoInteiros + tamanhoInteiros;
    // Integers at 195 with 8 digits and cents at 203 are reported as the 10 positions 195 to 204.
    // When the parts are apart, only the integer positions are named and both texts are shown.
    const int tamanho = contiguo ? tamanhoInteiros + 2 : tamanhoInteiros;
    QString encontrado = bruto(posicaoInteiros, tamanho);
    if (!contiguo)
        encontrado += QStringLiteral("\" e \"") + bruto(posicaoDecimais, 2);
    throw EConversaoDDA(m_numero, posicaoInteiros, tamanho, encontrado, esperado);
}

QDate LinhaDDA::dataOuNula(int posicaoAno, int tamanhoAno, int posicaoMes, int posicaoDia) const
{
    const auto ano = numeroBytes(fatia(posicaoAno, tamanhoAno));
    const auto mes = numeroBytes(fatia(posicaoMes, 2));
    const auto dia = numeroBytes(fatia(posicaoDia, 2));
    // A field of zeros ends here as an invalid date, because year 0 is below the range.
    if (!ano || !mes || !dia || *ano < 1 || *ano > 9999)
        return {};
    return QDate(int(*ano), int(*mes), int(*dia)); // invalid when impossible
}

QDate LinhaDDA::data(int posicaoAno, int tamanhoAno, int posicaoMes, int posicaoDia, int inicio,
                     int tamanho) const
{
    // inicio and tamanho serve only the message, which shows the whole date field instead of its
    // separate parts.
    const QDate d = dataOuNula(posicaoAno, tamanhoAno, posicaoMes, posicaoDia);
    if (!d.isValid())
        throw EConversaoDDA(m_numero, inicio, tamanho, bruto(inicio, tamanho),
                            QStringLiteral("uma data"));
    return d;
}
