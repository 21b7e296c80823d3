#pragma once

// Builds DDA return files by position for the tests and the benchmark: each record starts from a
// plausible document and a test overwrites the positions it is about.

#include <QByteArray>
#include <QList>

namespace gerador {

class Linha
{
public:
    explicit Linha(int tamanho) : m_bytes(tamanho, ' ') {}
    // Writes the text from a 1-based position; the record keeps its length.
    Linha &em(int posicao, const QByteArray &texto);
    // A number zero-filled to its width.
    Linha &numero(int posicao, int tamanho, qint64 valor);
    // Drops or adds characters at the end (for the structure checks).
    Linha &comTamanho(int tamanho);
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray arquivo(const QList<Linha> &linhas, const QByteArray &quebra = "\r\n");

// Bradesco 500: communication 12345678, company CNPJ 11222333000181, return 42, date 2024-03-15.
Linha cabecalho500();
// A document of supplier root 12345678, bank 237, due 2024-03-20, value 1500.00.
Linha documento500();
Linha trailer500();

// CNAB 240: company CNPJ 11222333000181, agreement "CONV123", date 15/03/2024, sequence 77.
Linha cabecalho240();
// A segment G: bar code of bank 237 worth 1234.56, supplier root 12345678, due 20/03/2024,
// issued 01/03/2024, document value 1300.00, no discount.
Linha segmentoG(const QByteArray &bancoBoleto = "237");
// A segment H with no discount.
Linha segmentoH();
Linha outroRegistro240(char tipo); // batch header '1', batch trailer '5', file trailer '9'

// A 44-digit bar code: bank, currency 9, check digit, due factor, value in cents, free field.
QByteArray codigoBarras(const QByteArray &banco, char digito, int fator, qint64 centavos,
                        const QByteArray &campoLivre);

} // namespace gerador
