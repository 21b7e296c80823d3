/*
 * Runs ArquivoDDA over a table of byte inputs, comparing its whole text, its announced UTF-8 size
 * and its streamed pieces with one expected result per case.
 */
#include "dda/ArquivoDDA.h"

#include <gtest/gtest.h>

namespace {

// The stored text streamed in pieces must be the file's text exactly, whatever the piece size:
// line breaks normalised, Windows-1252 turned into UTF-8, no character cut between pieces.
TEST(ArquivoDDA, textInPiecesIsTheWholeTextInUtf8)
{
    struct Caso
    {
        const char *nome;
        QByteArray conteudo;
        QByteArray esperado;
    };
    // The final line break is dropped: "AB\r\nCD\r\n" is expected as "AB\r\nCD". Some literals are
    // split because a hex escape takes in every hex digit after it, so "\xE3" must end before "0".
    const Caso casos[] = {
        {"crlf", "AB\r\nCD\r\n", "AB\r\nCD"},
        {"lf", "AB\nCD", "AB\r\nCD"},
        {"emptyLineKept", "AB\r\n\r\nCD\n", "AB\r\n\r\nCD"},
        {"loneCrInsideStays", "A\rB\nC\r", "A\rB\r\nC"},
        {"windows1252", "CAF\xC9 \x80\n\x81\x9F\xFF", "CAF\xC3\x89 \xE2\x82\xAC\r\n\xC2\x81\xC5\xB8\xC3\xBF"},
        {"accentsBetweenLongAsciiRuns", "0123456789ABCDEF\xE7\xE3" "0123456789\r\nABCDEFGH\x93" "ABCDEFGH\x94",
         "0123456789ABCDEF\xC3\xA7\xC3\xA3" "0123456789\r\nABCDEFGH\xE2\x80\x9C" "ABCDEFGH\xE2\x80\x9D"},
    };
    for (const Caso &c : casos) {
        const ArquivoDDA arquivo(c.conteudo);
        EXPECT_EQ(arquivo.texto().toUtf8(), c.esperado) << c.nome;
        EXPECT_EQ(arquivo.tamanhoTextoUtf8(), c.esperado.size()) << c.nome;
        // A size of 1 is below the three UTF-8 bytes of the euro sign, so a piece may have to
        // exceed the size asked for. The last size, 1048576, is above the length of every case and
        // so must give one piece.
        for (const qsizetype tamanho : {qsizetype(1), qsizetype(3), qsizetype(1) << 20}) {
            QByteArray junto;
            int pecas = 0;
            arquivo.textoUtf8EmPartes(tamanho, [&](const QByteArray &parte) {
                ++pecas;
                EXPECT_FALSE(parte.isEmpty()) << c.nome;
                EXPECT_EQ(QString::fromUtf8(parte).toUtf8(), parte) << c.nome << " cut a character";
                junto += parte;
            });
            EXPECT_EQ(junto, c.esperado) << c.nome << " pieces of " << tamanho;
            if (tamanho > 100) {
                EXPECT_EQ(pecas, 1) << c.nome;
            }
        }
    }
}

} // namespace
