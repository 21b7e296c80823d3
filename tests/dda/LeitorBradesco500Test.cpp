/*
 * Checks how LeitorBradesco500 turns lines of 500 bytes into a header and ItemDDA records, and
 * what it refuses. The tests build their lines in memory with the gerador functions, overwrite
 * chosen columns with em(position, text), join the lines into an ArquivoDDA and read that. The
 * reading order is estruturaValida first, then proximoDocumento until it returns false; documentos
 * and umDocumento wrap it for tests that expect no error. Many results are compared through
 * descreve, which writes a record as "name=value" pieces between bars, with null for an absent
 * value. Positions given to em are the ones the error messages print.
 */
#include "dda/LeitorBradesco500.h"
#include "dda/LinhaDDA.h"
#include "tests/dda/FormatoItem.h"
#include "tests/dda/GeradorArquivoDDA.h"
#include "tests/support/ErroEsperado.h"

#include <gtest/gtest.h>

using gerador::Linha;

namespace {

QList<ItemDDA> documentos(const ArquivoDDA &arquivo)
{
    // EXPECT is used because ASSERT needs a function returning void. An invalid structure is
    // therefore reported and the reading still goes on.
    LeitorBradesco500 leitor(arquivo);
    EXPECT_TRUE(leitor.estruturaValida());
    QList<ItemDDA> itens;
    ItemDDA item;
    // One item serves all the calls and is copied into the list after each. A field the reader
    // left untouched would carry over from the document before.
    while (leitor.proximoDocumento(item))
        itens.append(item);
    return itens;
}

ItemDDA umDocumento(const Linha &documento)
{
    const auto itens = documentos(ArquivoDDA(gerador::arquivo(
        {gerador::cabecalho500(), documento, gerador::trailer500()})));
    EXPECT_EQ(itens.size(), 1);
    // value(0) gives a default item when the list is empty, so a failed reading shows as a failed
    // expectation and not as an access out of range.
    return itens.value(0);
}

} // namespace

TEST(LeitorBradesco500, readsHeaderAndEveryDocumentColumn)
{
    const ArquivoDDA arquivo(gerador::arquivo(
        {gerador::cabecalho500(), gerador::documento500(), gerador::trailer500()}));
    LeitorBradesco500 leitor(arquivo);
    ASSERT_TRUE(leitor.estruturaValida());
    EXPECT_EQ(descreve(leitor.cabecalho()),
              "banco=237|comunic=12345678|retorno=42|data=2024-03-15|convenio=null"
              "|cnpj=011222333000181|remessa=0");

    const auto itens = documentos(arquivo);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(descreve(itens[0]),
              "raiz=12345678|tipoInsc=2|cnpj=12345678000190|nome=FORNECEDOR EXEMPLO LTDA"
              "|filial=0001|banco=237|ag=01234-5|conta=987654-7|pag=PAG0000000000001|cart=009"
              "|nosso=000000012345|seu=NF 1001|venc=2024-03-20|emis=2024-03-01|doc=1500.0000"
              "|pagto=1500.0000|desc=0.0000|acresc=0.0000|tipoDoc=DM|nf=1001/1|mod=31"
              "|efet=null|moeda=009|sit=01|tipoMov=1|codMov=01|final=5|tipoConta=1"
              "|reconh=null|motivo=null|dv=null|livre=null|barras=null|tipoCodbar=null"
              "|fator=null");
}

TEST(LeitorBradesco500, readsAmountsAsIntegerDigitsAndTwoDecimals)
{
    Linha l = gerador::documento500();
    // The last two digits are the cents: "0012345607" becomes 123456.07, and "000000000000099"
    // becomes 0.99. The field at 195 has 10 digits and the other three have 15. The text always
    // shows four decimals, and the largest value, fifteen nines, must keep its cents.
    l.em(195, "0012345607").em(205, "000000000100001").em(220, "000000000000099");
    l.em(235, "999999999999999");
    const ItemDDA item = umDocumento(l);
    EXPECT_EQ(valorTexto(item.valorDoc), "123456.0700");
    EXPECT_EQ(valorTexto(item.valorPagamento), "1000.0100");
    EXPECT_EQ(valorTexto(item.valorDesconto), "0.9900");
    EXPECT_EQ(valorTexto(item.valorAcrescimo), "9999999999999.9900");
}

// One column overwritten in an otherwise valid document. The bars in the expected fragment matter:
// "|final=1" without a closing bar would also match "|final=10|".
struct CasoCampo
{
    const char *nome;
    int posicao;
    const char *texto;
    const char *esperado; // the fragment of the described item
};

class Bradesco500Campos : public ::testing::TestWithParam<CasoCampo>
{
};

TEST_P(Bradesco500Campos, convertsOrNulls)
{
    const CasoCampo &c = GetParam();
    Linha l = gerador::documento500();
    l.em(c.posicao, c.texto);
    EXPECT_TRUE(descreve(umDocumento(l)).contains(QString::fromUtf8(c.esperado)))
        << descreve(umDocumento(l)).toStdString();
}

// An impossible date, such as 29 February 2023, gives null and no error, as zeros and blanks do.
// The name case overwrites only the ten letters of "FORNECEDOR", so the rest of the sample name
// follows ACME: leading blanks are cut, inner ones kept. The last lambda names each test after its
// case, so the names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Regras, Bradesco500Campos,
    ::testing::Values(
        CasoCampo{"dueZeros", 166, "00000000", "|venc=null|"},
        CasoCampo{"dueImpossible", 166, "20230229", "|venc=null|"},
        CasoCampo{"dueLeapDay", 166, "20240229", "|venc=2024-02-29|"},
        CasoCampo{"dueBlank", 166, "        ", "|venc=null|"},
        CasoCampo{"issueZeros", 174, "00000000", "|emis=null|"},
        CasoCampo{"issueMonth13", 174, "20241301", "|emis=null|"},
        CasoCampo{"paymentDate", 266, "20240318", "|efet=2024-03-18|"},
        CasoCampo{"paymentBlank", 266, "        ", "|efet=null|"},
        CasoCampo{"accountTypeZero", 479, "0", "|tipoConta=null|"},
        CasoCampo{"accountTypeBlank", 479, " ", "|tipoConta=null|"},
        CasoCampo{"accountTypeTwo", 479, "2", "|tipoConta=2|"},
        CasoCampo{"purposeZeros", 381, "00", "|final=null|"},
        CasoCampo{"purposeBlank", 381, "  ", "|final=null|"},
        CasoCampo{"purposeTen", 381, "10", "|final=10|"},
        CasoCampo{"textsAreTrimmed", 18, "   ACME   ", "|nome=ACME   "},
        CasoCampo{"blankTextIsNull", 139, "            ", "|nosso=null|"},
        CasoCampo{"rootOfPositions4to11", 4, "  345678", "raiz=345678|"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

TEST(LeitorBradesco500, trackedTitleOfAnotherBankReadsBarCodePieces)
{
    Linha l = gerador::documento500();
    // Modality 30 with a bank other than 237 makes the reader take bar code pieces: 25 free digits
    // from 374, the check digit at 399, the currency at 400, then "01" as 1 and "0012" as 12. The
    // free digits cover the purpose at 381, so it must be null although "89" stands there.
    l.em(96, "341").em(264, "30").em(374, "1234567890123456789012345").em(399, "7");
    l.em(400, "9").em(401, "01").em(403, "0012");
    const QString d = descreve(umDocumento(l));
    EXPECT_TRUE(d.contains(u"|mod=30|")) << d.toStdString();
    EXPECT_TRUE(d.contains(u"|moeda=9|")) << d.toStdString();
    EXPECT_TRUE(d.contains(u"|final=null|tipoConta=1|reconh=1|motivo=12|dv=7"
                           u"|livre=1234567890123456789012345|"))
        << d.toStdString();

    // Blank pieces of a tracked title are nulls, not errors.
    l.em(399, " ").em(400, " ").em(401, "  ").em(403, "    ");
    const QString vazio = descreve(umDocumento(l));
    EXPECT_TRUE(vazio.contains(u"|moeda=null|")) << vazio.toStdString();
    EXPECT_TRUE(vazio.contains(u"|reconh=null|motivo=null|dv=null|")) << vazio.toStdString();
}

TEST(LeitorBradesco500, modality30OfBradescoItselfKeepsThePurposeAndNoBarCode)
{
    // The sample document already carries bank 237, so only the modality changes. Modality 30
    // alone does not select the bar code reading; the bank must differ too, and here the currency
    // stays "009" from its usual column.
    Linha l = gerador::documento500();
    // The free-field area overlaps the purpose at 381-382, which reads "05" here.
    l.em(264, "30").em(374, "1234567050123456789012345").em(399, "7");
    const QString d = descreve(umDocumento(l));
    EXPECT_TRUE(d.contains(u"|moeda=009|")) << d.toStdString();
    EXPECT_TRUE(d.contains(u"|final=5|tipoConta=1|reconh=null|motivo=null|dv=null|livre=null|"))
        << d.toStdString();
}

TEST(LeitorBradesco500, badNumberOrAmountNamesLinePositionsAndText)
{
    // These fields are mandatory, so a blank is an error here, where an optional column would give
    // null. The comma case shows that amounts take digits only.
    struct Caso
    {
        int posicao;
        QByteArray texto;
        QString mensagem;
    } casos[] = {
        {2, " ", "posições 2 a 2, era esperado um número e foi encontrado \" \""},
        {252, "12A4567890", "posições 252 a 261, era esperado um número e foi encontrado \"12A4567890\""},
        {195, "          ", "posições 195 a 204, era esperado um valor e foi encontrado \"          \""},
        {205, "0000000001,000", "posições 205 a 219, era esperado um valor"},
        {96, "AB1", "posições 96 a 98"},
    };
    for (const Caso &c : casos) {
        Linha l = gerador::documento500();
        l.em(c.posicao, c.texto);
        const ArquivoDDA arquivo(gerador::arquivo(
            {gerador::cabecalho500(), gerador::documento500(), l, gerador::trailer500()}));
        LeitorBradesco500 leitor(arquivo);
        ASSERT_TRUE(leitor.estruturaValida());
        ItemDDA item;
        EXPECT_TRUE(leitor.proximoDocumento(item));
        const QString erro =
            kvtest::mensagemDoErro<EConversaoDDA>([&] { leitor.proximoDocumento(item); });
        EXPECT_TRUE(erro.contains(u"na linha 3, " + c.mensagem)) << c.posicao << ": " << erro.toStdString();
    }
}

// The import's first reading takes only the matching fields; they must be the whole reading's.
TEST(LeitorBradesco500, matchingFieldsAreThoseOfTheWholeReading)
{
    // The four documents cover a normal line, zeros as due date, a date that does not exist (31
    // February) and a root with blanks on both sides, where the two readings could most easily
    // differ.
    Linha semVencimento = gerador::documento500();
    semVencimento.em(166, "00000000").numero(195, 10, 12345);
    Linha impossivel = gerador::documento500();
    impossivel.em(166, "20240231");
    Linha raizCurta = gerador::documento500();
    raizCurta.em(4, "  1234  000190");
    const ArquivoDDA arquivo(gerador::arquivo({gerador::cabecalho500(), gerador::documento500(), semVencimento,
                                               impossivel, raizCurta, gerador::trailer500()}));
    LeitorBradesco500 leitor(arquivo);
    ASSERT_TRUE(leitor.estruturaValida());
    const auto [chaves, inteiros] = chavesDasDuasLeituras(leitor);
    // The count guards the comparison below, which two empty lists would also pass.
    EXPECT_EQ(chaves.size(), 4);
    EXPECT_EQ(chaves, inteiros);
}

TEST(LeitorBradesco500, structureNeedsEveryLineOf500Bytes)
{
    // The length is counted in bytes without the line break, so both break styles pass and the
    // last break may be missing, but a second one adds an empty line and fails. Bytes C7 80
    // together form one character in UTF-8, so a reader that decoded before measuring could see
    // that line as too short.
    const Linha h = gerador::cabecalho500();
    const Linha d = gerador::documento500();
    const Linha t = gerador::trailer500();
    struct Caso
    {
        const char *nome;
        QByteArray conteudo;
        bool valida;
    } casos[] = {
        {"crlf", gerador::arquivo({h, d, t}), true},
        {"lf", gerador::arquivo({h, d, t}, "\n"), true},
        {"noFinalBreak", gerador::arquivo({h, d, t}).chopped(2), true},
        {"extraEmptyLastLine", gerador::arquivo({h, d, t}) + "\r\n", false},
        {"lastLineShort", gerador::arquivo({h, d, Linha(t).comTamanho(499)}), false},
        {"lineLong", gerador::arquivo({h, Linha(d).comTamanho(501), t}), false},
        {"empty", QByteArray(), false},
        // A byte beyond ASCII is one position, whatever it decodes to.
        {"cp1252Byte", gerador::arquivo({h, Linha(d).em(18, "A\xC7\x80O"), t}), true},
    };
    for (const Caso &c : casos) {
        const ArquivoDDA arquivo(c.conteudo);
        LeitorBradesco500 leitor(arquivo);
        EXPECT_EQ(leitor.estruturaValida(), c.valida) << c.nome;
    }
}

TEST(LeitorBradesco500, decodesWindows1252Text)
{
    Linha l = gerador::documento500();
    // The padding to 30 overwrites the whole sample name of 23 letters; the 15 written here would
    // leave its end behind. Byte 80 is the euro sign in Windows-1252 but not in Latin-1, so it
    // tells the two apart.
    l.em(18, QByteArray("CAF\xC9 S\xC3O JO\xC3O \x80").leftJustified(30));
    EXPECT_EQ(umDocumento(l).nomeFornecedor, QString::fromUtf8("CAFÉ SÃO JOÃO €"));
}

TEST(LeitorBradesco500, headerAndTrailerOnlyGiveNoDocument)
{
    // Two lines are a valid structure: documentos checks that before it finds nothing to read.
    const ArquivoDDA arquivo(gerador::arquivo({gerador::cabecalho500(), gerador::trailer500()}));
    EXPECT_TRUE(documentos(arquivo).isEmpty());
    // The last line is always the trailer, whatever it holds.
    const ArquivoDDA tres(gerador::arquivo(
        {gerador::cabecalho500(), gerador::documento500(), gerador::documento500()}));
    EXPECT_EQ(documentos(tres).size(), 1);
}

TEST(LeitorBradesco500, headerFlags)
{
    Linha h = gerador::cabecalho500();
    h.em(106, "0");
    const ArquivoDDA remessa(gerador::arquivo({h, gerador::trailer500()}));
    EXPECT_TRUE(LeitorBradesco500(remessa).cabecalho().remessa);

    // The header is built anew so that the "0" at 106 does not carry over. Year, month and day are
    // written apart and make 30 February 2024. In the header an impossible date throws, while in a
    // document it becomes null.
    h = gerador::cabecalho500();
    h.em(79, "2024").em(83, "02").em(85, "30");
    const ArquivoDDA dataRuim(gerador::arquivo({h, gerador::trailer500()}));
    EXPECT_THROW(LeitorBradesco500(dataRuim).cabecalho(), EConversaoDDA);
}
