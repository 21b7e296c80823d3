/*
 * Turns the raw bytes of a bank file into normalised text, either as one QString or as UTF-8
 * pieces. Cursor finds the line limits, and both text forms and the size count walk the file
 * through it, so they agree on what a line is. Cursors and PartesUtf8 only view the bytes held by
 * the ArquivoDDA, which must outlive them unchanged. The size count must equal the bytes
 * PartesUtf8 yields, because the importer sends that size ahead of them.
 */
#include "dda/ArquivoDDA.h"

#include <QFile>

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// 0x80..0x9F differ from Latin-1; the rest is the same code point.
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t pontoWindows1252(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? Faixa80[b - 0x80] : char16_t(b);
}

// Where the first byte above ASCII is, or the size when there is none: eight bytes at a time,
// as a bank file is ASCII nearly throughout.
qsizetype fimAscii(QByteArrayView bytes, qsizetype inicio)
{
    // A word with a high bit set only stops the fast loop; the byte loop below then finds the
    // exact place, whatever the byte order.
    qsizetype i = inicio;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 palavra;
        std::memcpy(&palavra, bytes.data() + i, 8);
        if (palavra & 0x8080808080808080ULL)
            break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

// Needs no three-way split beyond U+FFFF, since a mapped byte is at most one UTF-16 unit and never
// a surrogate.
void acrescentaUtf8(QByteArray &destino, QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII, nearly all of a bank file, go across as they are.
        const qsizetype fim = fimAscii(bytes, i);
        destino.append(bytes.sliced(i, fim - i));
        if (fim == bytes.size())
            break;
        const char16_t u = pontoWindows1252(static_cast<unsigned char>(bytes[fim]));
        i = fim + 1;
        if (u < 0x800) {
            destino += char(0xC0 | (u >> 6));
            destino += char(0x80 | (u & 0x3F));
        } else {
            // For example, byte 0x80 maps to U+20AC and becomes E2 82 AC.
            destino += char(0xE0 | (u >> 12));
            destino += char(0x80 | ((u >> 6) & 0x3F));
            destino += char(0x80 | (u & 0x3F));
        }
    }
}

} // namespace

ArquivoDDA::ArquivoDDA(QByteArray conteudo)
    : m_conteudo(std::move(conteudo))
{
}

ArquivoDDA ArquivoDDA::carrega(const QString &nomeArquivo)
{
    QFile arquivo(nomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2")
                .arg(nomeArquivo, arquivo.errorString())
                .toStdString());
    return ArquivoDDA(arquivo.readAll());
}

bool ArquivoDDA::Cursor::proxima()
{
    if (m_posicao >= m_conteudo.size())
        return false;
    qsizetype fim = m_conteudo.indexOf('\n', m_posicao);
    qsizetype proximo;
    // An unterminated last line ends at the end of the file, and the next call returns false.
    if (fim < 0) {
        fim = m_conteudo.size();
        proximo = fim;
    } else {
        proximo = fim + 1;
    }
    qsizetype tamanho = fim - m_posicao;
    // Only one CR goes: "a\r\r\n" yields "a\r".
    if (tamanho > 0 && m_conteudo[m_posicao + tamanho - 1] == '\r')
        --tamanho;
    m_linha = m_conteudo.sliced(m_posicao, tamanho);
    m_posicao = proximo;
    ++m_numero;
    return true;
}

QString ArquivoDDA::texto() const
{
    QString texto;
    // The extra hundredth leaves room for the CRs that an LF-only file gains.
    texto.reserve(m_conteudo.size() + m_conteudo.size() / 100);
    Cursor c = cursor();
    bool primeira = true;
    while (c.proxima()) {
        if (!primeira)
            texto += QLatin1String("\r\n");
        primeira = false;
        texto += decodificaWindows1252(c.linha());
    }
    return texto;
}

// Adds line lengths and separators first, then the extra bytes of non-ASCII characters: "a", LF,
// 0xE7 gives 1 + 2 + 1, plus 1, so 5.
qsizetype ArquivoDDA::tamanhoTextoUtf8() const
{
    qsizetype tamanho = 0;
    Cursor c = cursor();
    bool primeira = true;
    while (c.proxima()) {
        if (!primeira)
            tamanho += 2;
        primeira = false;
        tamanho += c.linha().size();
    }
    // Each byte above ASCII (never a line break) is one character of two UTF-8 bytes, or of
    // three above U+07FF.
    for (qsizetype i = fimAscii(m_conteudo, 0); i < m_conteudo.size(); i = fimAscii(m_conteudo, i + 1))
        tamanho += pontoWindows1252(static_cast<unsigned char>(m_conteudo[i])) < 0x800 ? 1 : 2;
    return tamanho;
}

bool ArquivoDDA::PartesUtf8::proxima(QByteArray &parte, qsizetype tamanhoParte)
{
    // Unlike clear(), resize(0) keeps the capacity, so a reused buffer is not allocated again for
    // each piece.
    parte.resize(0);
    parte.reserve(tamanhoParte + tamanhoParte / 4);
    // The size is tested before a line is added, so a piece can exceed tamanhoParte by a whole
    // line. It must be positive, or nothing is read.
    while (parte.size() < tamanhoParte && m_cursor.proxima()) {
        // The separator goes before a line, and m_primeira lasts across calls, so pieces join
        // without a missing or trailing CR LF.
        if (!m_primeira)
            parte += "\r\n";
        m_primeira = false;
        acrescentaUtf8(parte, m_cursor.linha());
    }
    return !parte.isEmpty();
}

void ArquivoDDA::textoUtf8EmPartes(qsizetype tamanhoParte,
                                   const std::function<void(const QByteArray &)> &parte) const
{
    PartesUtf8 partes(*this);
    QByteArray buffer;
    buffer.reserve(tamanhoParte + tamanhoParte / 2);
    while (partes.proxima(buffer, tamanhoParte))
        parte(buffer);
}

QString decodificaWindows1252(QByteArrayView bytes)
{
    // One byte gives exactly one QChar, so the loop fills the whole uninitialised string.
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar *destino = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        destino[i] = QChar(pontoWindows1252(static_cast<unsigned char>(bytes[i])));
    return texto;
}
