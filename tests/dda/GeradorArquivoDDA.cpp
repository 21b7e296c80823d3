/*
 * Builds fixed-width bank return records in memory. A record starts as blanks of a given length,
 * the sample functions write plausible fields into it by 1-based position, and a test chains
 * further writes over them, the last write to a position winning. The writers return the record
 * itself to allow that chaining. The finished records are then joined into the bytes of a file.
 */
#include "tests/dda/GeradorArquivoDDA.h"

#include <stdexcept>

namespace gerador {

// The text replaces as many bytes as it has, so the length stays. In a 500-byte record two
// characters fit at position 499 (498 + 2 = 500), but at 500 they throw.
Linha &Linha::em(int posicao, const QByteArray &texto)
{
    if (posicao < 1 || posicao - 1 + texto.size() > m_bytes.size())
        throw std::out_of_range("field outside the record");
    m_bytes.replace(posicao - 1, texto.size(), texto);
    return *this;
}

// Value 42 in width 5 becomes 00042. A number with more digits than the width keeps its leftmost
// digits: 123456 in width 4 is written as 1234.
Linha &Linha::numero(int posicao, int tamanho, qint64 valor)
{
    return em(posicao, QByteArray::number(valor).rightJustified(tamanho, '0', true));
}

Linha &Linha::comTamanho(int tamanho)
{
    m_bytes = m_bytes.leftJustified(tamanho, ' ', true);
    return *this;
}

// The break follows the last record too, so three 500-byte records with CR LF make 1506 bytes.
QByteArray arquivo(const QList<Linha> &linhas, const QByteArray &quebra)
{
    QByteArray a;
    for (const Linha &l : linhas)
        a += l.bytes() + quebra;
    return a;
}

// Position 106 holds 1 for a return file; tests write 0 there to get a remittance.
Linha cabecalho500()
{
    Linha l(500);
    l.em(1, "0").numero(2, 8, 12345678).em(11, "011222333000181").numero(74, 5, 42);
    l.em(79, "2024").em(83, "03").em(85, "15").em(106, "1");
    return l;
}

// Amounts are in cents without a separator, so 150000 stands for 1500.00. Dates are year first
// here, while the CNAB 240 records put the day first.
Linha documento500()
{
    Linha l(500);
    l.em(1, "1").em(2, "2").em(4, "12345678000190").em(18, "FORNECEDOR EXEMPLO LTDA");
    l.em(96, "237").em(99, "01234").em(104, "5").numero(105, 13, 987654).em(118, "7 ");
    l.em(120, "PAG0000000000001").em(136, "009").em(139, "000000012345").em(151, "NF 1001");
    l.em(166, "20240320").em(174, "20240301");
    l.numero(195, 10, 150000).numero(205, 15, 150000).numero(220, 15, 0).numero(235, 15, 0);
    l.em(250, "DM").numero(252, 10, 1001).em(262, "1 ").em(264, "31").em(266, "00000000");
    l.em(274, "009").em(277, "01").em(289, "1").em(290, "01").em(381, "05").em(479, "1");
    return l;
}

Linha trailer500()
{
    Linha l(500);
    l.em(1, "9");
    return l;
}

Linha cabecalho240()
{
    Linha l(240);
    l.em(1, "23700000").em(18, "2").em(19, "11222333000181").em(33, "CONV123");
    l.em(143, "2").em(144, "15032024").numero(158, 6, 77);
    return l;
}

// The pieces add up to 3 + 1 + 1 + 4 + 10 + 25 = 44 digits. The free field is cut or zero-filled
// to 25, but a factor above 4 digits or an amount above 10 would lengthen the code.
QByteArray codigoBarras(const QByteArray &banco, char digito, int fator, qint64 centavos,
                        const QByteArray &campoLivre)
{
    QByteArray c = banco + "9" + QByteArray(1, digito)
                   + QByteArray::number(fator).rightJustified(4, '0')
                   + QByteArray::number(centavos).rightJustified(10, '0')
                   + campoLivre.leftJustified(25, '0', true);
    return c;
}

Linha segmentoG(const QByteArray &bancoBoleto)
{
    Linha l(240);
    l.em(1, "2370001").em(8, "3").numero(9, 5, 1).em(14, "G");
    l.em(18, codigoBarras(bancoBoleto, '4', 9650, 123456, "1234567890123456789012345"));
    l.em(62, "2").em(64, "12345678000190").em(78, "FORNECEDOR EXEMPLO LTDA");
    l.em(108, "20032024").numero(116, 15, 130000).em(146, "09").em(148, "PAG000000000001");
    l.em(163, "01234").em(168, "5").em(179, "9").em(182, "01032024");
    l.em(205, "0").numero(214, 15, 0);
    return l;
}

Linha segmentoH()
{
    Linha l(240);
    l.em(1, "2370001").em(8, "3").numero(9, 5, 2).em(14, "H");
    l.em(74, "0").numero(83, 13, 0).em(98, "0").numero(107, 11, 0).em(128, "00");
    return l;
}

Linha outroRegistro240(char tipo)
{
    Linha l(240);
    l.em(1, "2370001").em(8, QByteArray(1, tipo));
    return l;
}

} // namespace gerador
