// Cutting a boleto's bar code or typed line by a bank's layout rows, and reading the rows.

#include "banks/CorteCodigoBoleto.h"
#include "banks/LayoutBoletoBanco.h"
#include "tests/shell/BancoTeste.h"
#include "tests/support/ErroEsperado.h"

#include <gtest/gtest.h>

namespace {

// Bank 237, currency 9, check digit 1, factor 9876, value 0000123456, then the free field.
const QString CodigoBarras = QStringLiteral("23791987600001234563381260007827136950000633");

// Builds a layout row without a database. `ordem` may be empty, as in a stored row, and the
// bar-code type keeps its default because cutting is tested without it.
CampoLayoutBoleto campo(const char *nome, int posicao, int tamanho, std::optional<int> ordem)
{
    CampoLayoutBoleto c;
    c.nomeCampo = QString::fromLatin1(nome);
    c.posicao = posicao;
    c.tamanho = tamanho;
    c.ordem = ordem;
    return c;
}

// Puts names, texts and their order into one string, such as
// "FATOR_VENCIMENTO=9876|CAMPO_LIVRE=338", so that a single comparison covers all three.
QString descreve(const QList<PecaCodigoBoleto> &pecas)
{
    QStringList r;
    for (const PecaCodigoBoleto &p : pecas)
        r << p.nomeCampo + QLatin1Char('=') + p.texto;
    return r.join(QLatin1Char('|'));
}

TEST(CorteCodigoBoleto, cutsTheUsualBarCodeLayout)
{
    // Positions count from 1: position 5 with length 1 is the fifth character, "1", and position 6
    // with length 4 gives "9876".
    const CorteCodigoBoleto corte({campo("DIGITO_CODIGO_BARRA", 5, 1, 1),
                                   campo("FATOR_VENCIMENTO", 6, 4, 2),
                                   campo("VALOR_DOCUMENTO", 10, 10, 3),
                                   campo("CAMPO_LIVRE", 20, 25, 4)});
    // The last field starts at 20 and takes 25 characters, so it ends at 20 + 25 - 1 = 44, the
    // full length of the code.
    EXPECT_EQ(corte.posicaoMaxima(), 44);
    const auto pecas = corte.corta(CodigoBarras);
    EXPECT_EQ(descreve(pecas), "DIGITO_CODIGO_BARRA=1|FATOR_VENCIMENTO=9876|"
                               "VALOR_DOCUMENTO=0000123456|CAMPO_LIVRE=3381260007827136950000633");
    // The piece is in cents with leading zeros, so 0000123456 reads as 1234.56.
    EXPECT_EQ(CorteCodigoBoleto::valorEmCentavos(*textoDaPeca(pecas, "VALOR_DOCUMENTO"))->toString(),
              "1234.56");
    EXPECT_FALSE(textoDaPeca(pecas, "NOSSO_NUMERO").has_value());
}

TEST(CorteCodigoBoleto, joinsAColumnNamedTwiceInOrdemOrder)
{
    // A typed line's free field sits in three places; the rows come in any order.
    const QString linha = QStringLiteral("23793381286000782713695000063305975520000370000");
    // By ORDEM the free field is "33812" from 5, "6000782713" from 11 and "9500006330" from 22,
    // joined into one piece of 25 characters. The row without an ORDEM comes after the numbered
    // ones.
    const CorteCodigoBoleto corte({campo("CAMPO_LIVRE", 22, 10, 3), campo("CAMPO_LIVRE", 5, 5, 1),
                                   campo("VALOR_DOCUMENTO", 38, 10, std::nullopt),
                                   campo("CAMPO_LIVRE", 11, 10, 2)});
    // The furthest end counts, not the last row given: 38 + 10 - 1 = 47.
    EXPECT_EQ(corte.posicaoMaxima(), 47);
    EXPECT_EQ(descreve(corte.corta(linha)),
              "CAMPO_LIVRE=3381260007827139500006330|VALOR_DOCUMENTO=0000370000");
}

TEST(CorteCodigoBoleto, refusesACodeShorterThanTheLayoutNeeds)
{
    // The second field ends at 20 + 28 - 1 = 47, three characters past the end of the sample code.
    // The whole cut is refused, even though the first field would fit.
    const CorteCodigoBoleto corte({campo("FATOR_VENCIMENTO", 6, 4, 1), campo("CAMPO_LIVRE", 20, 28, 2)});
    // A 44-character code is not cut up to position 47.
    EXPECT_EQ(kvtest::mensagemDoErro<ECodigoBoletoCurto>([&] { corte.corta(CodigoBarras); }),
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
              "parametrização desse banco!\rExistem campos parametrizados que vão até a "
              "posição 47 e o código de barras informado possui apenas 44 posições.");
    // Without rows nothing is needed and nothing is cut.
    EXPECT_TRUE(CorteCodigoBoleto({}).corta(QString()).isEmpty());
}

TEST(CorteCodigoBoleto, valueInCents)
{
    // A dash stands for no value. Empty text, a blank or a sign among the digits, and a text of 17
    // digits give none, rather than zero or a partly read number.
    struct Caso
    {
        const char *peca;
        const char *valor;
    } casos[] = {{"0000123456", "1234.56"}, {"5", "0.05"}, {"", "-"}, {"00001234 6", "-"},
                 {"-000001234", "-"}, {"12345678901234567", "-"}};
    for (const Caso &c : casos) {
        // The result is optional and has to be tested before it is read; no value is a normal
        // answer here, not an error.
        const auto v = CorteCodigoBoleto::valorEmCentavos(QString::fromLatin1(c.peca));
        EXPECT_EQ(v ? v->toString() : QStringLiteral("-"), c.valor) << c.peca;
    }
}

class LayoutBoletoBancoTest : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // Rows from elsewhere would show up in the lists compared below, so the table starts
        // empty.
        exec("TRUNCATE kalvo_fin.config_boleto");
        // ORDEM 2 goes in before ORDEM 1, so the right order cannot come from the order of
        // insertion. The row with a NULL type belongs to bank 237 but to no bar-code type.
        exec("INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, "
             "nome_campo, posicao, tamanho, descricao) VALUES "
             "(237, 3, 0, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), "
             "(237, 3, 0, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), "
             "(237, 3, 1, 1, 'VALOR_DOCUMENTO', 38, 10, 'VALOR LINHA'), "
             "(237, NULL, 0, 3, 'CAMPO_LIVRE', 20, 25, 'LIVRE'), "
             "(341, 7, 0, 1, 'VALOR_DOCUMENTO', 10, 10, 'VALOR')");
    }
};

TEST_F(LayoutBoletoBancoTest, readsABanksRowsOfOneKindInOrdemOrder)
{
    LayoutBoletoBanco layout(*db);
    // Shows an empty type as a dash, which sets the untyped row apart from those of type 3.
    auto nomes = [](const QList<CampoLayoutBoleto> &campos) {
        QStringList r;
        for (const auto &c : campos)
            r << QStringLiteral("%1 %2/%3 %4").arg(c.nomeCampo).arg(c.posicao).arg(c.tamanho).arg(
                c.idTipoCodbar ? QString::number(*c.idTipoCodbar) : QStringLiteral("-"));
        return r.join(QLatin1String(", "));
    };
    // Selecting by bank includes the row without a type, which selecting by type leaves out
    // further down.
    EXPECT_EQ(nomes(layout.campos(237, TipoCodigoBoleto::CodigoBarra)),
              "FATOR_VENCIMENTO 6/4 3, VALOR_DOCUMENTO 10/10 3, CAMPO_LIVRE 20/25 -");
    EXPECT_EQ(nomes(layout.campos(237, TipoCodigoBoleto::LinhaDigitavel)), "VALOR_DOCUMENTO 38/10 3");
    // A bank without rows gives an empty list and no error; cutting with such a list yields no
    // pieces.
    EXPECT_EQ(nomes(layout.campos(104, TipoCodigoBoleto::CodigoBarra)), "");
    // A bar-code type selects exactly its own rows: a row without a type is not type 3's.
    EXPECT_EQ(nomes(LayoutBoletoBanco::camposDoTipo(*db, 3, TipoCodigoBoleto::CodigoBarra)),
              "FATOR_VENCIMENTO 6/4 3, VALOR_DOCUMENTO 10/10 3");

    // The rows of the database cut the sample code as the importers cut it.
    const auto pecas = CorteCodigoBoleto(layout.campos(237, TipoCodigoBoleto::CodigoBarra)).corta(CodigoBarras);
    EXPECT_EQ(descreve(pecas), "FATOR_VENCIMENTO=9876|VALOR_DOCUMENTO=0000123456|"
                               "CAMPO_LIVRE=3381260007827136950000633");
}

} // namespace
