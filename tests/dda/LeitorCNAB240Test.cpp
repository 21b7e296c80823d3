#include "dda/LeitorCNAB240.h"
#include "dda/LinhaDDA.h"
#include "tests/dda/FormatoItem.h"
#include "tests/dda/GeradorArquivoDDA.h"
#include "tests/support/ErroEsperado.h"

#include <gtest/gtest.h>

#include <map>

using gerador::Linha;

namespace {

// The field layout of the usual boleto: factor 6-9, value 10-19, free field 20-44, digit 5.
class LayoutFixo : public LayoutBoleto
{
public:
    // Only these three banks get rows, so a boleto of another, such as 104, finds none. Code type
    // 7 for bank 341 against 3 for the others shows which bank's row was used.
    LayoutFixo()
    {
        for (int banco : {237, 33, 341})
            padrao(banco, banco == 341 ? 7 : 3);
    }
    void padrao(int banco, qint64 idTipo)
    {
        // Rows are position, size and code type, with positions counted from 1 inside the 44-digit
        // bar code. The code starts at column 18 of a G, so position p is column 17 + p: the
        // amount at 10 to 19 lies in columns 27 to 36.
        linhas[{banco, "VALOR_DOCUMENTO"}] = {10, 10, idTipo};
        linhas[{banco, "FATOR_VENCIMENTO"}] = {6, 4, idTipo};
        linhas[{banco, "CAMPO_LIVRE"}] = {20, 25, idTipo};
        linhas[{banco, "DIGITO_CODIGO_BARRA"}] = {5, 1, idTipo};
    }
    // Picks the bank's rows out of the map. They come out by column name, CAMPO_LIVRE first, and
    // not by position, and ordem is left as constructed.
    QList<CampoLayoutBoleto> campos(int banco, TipoCodigoBoleto tipo) override
    {
        ++consultas;
        QList<CampoLayoutBoleto> r;
        // Another code type gets an empty list, the same answer as a bank without rows.
        if (tipo != TipoCodigoBoleto::CodigoBarra)
            return r;
        for (const auto &[chave, campo] : linhas) {
            if (chave.first != banco)
                continue;
            CampoLayoutBoleto c;
            c.posicao = campo.posicao;
            c.tamanho = campo.tamanho;
            c.idTipoCodbar = campo.idTipo;
            c.nomeCampo = chave.second;
            r.append(c);
        }
        return r;
    }
    struct Posicao
    {
        int posicao;
        int tamanho;
        // Empty when the row names no code type; the item's tipoCodbar is then expected to be
        // null.
        std::optional<qint64> idTipo;
    };
    // Keyed by bank and column name, so a bank has at most one row per column and assigning to a
    // key replaces it. Tests write here directly to widen a row or drop the others.
    std::map<std::pair<int, QString>, Posicao> linhas;
    int consultas = 0;
};

// Surrounds the records with a header and a type 1 record in front and types 5 and 9 behind, then
// reads to the end. What the reader throws passes through, which the error tests rely on.
QList<ItemDDA> documentos(const QList<Linha> &registros,
                          LeitorCNAB240::Banco banco = LeitorCNAB240::Banco::Bradesco)
{
    QList<Linha> todas{gerador::cabecalho240(), gerador::outroRegistro240('1')};
    todas += registros;
    todas += {gerador::outroRegistro240('5'), gerador::outroRegistro240('9')};
    const ArquivoDDA arquivo(gerador::arquivo(todas));
    LayoutFixo layout;
    LeitorCNAB240 leitor(arquivo, banco, layout);
    EXPECT_TRUE(leitor.estruturaValida());
    QList<ItemDDA> itens;
    // The same item is handed to the reader each time and copied into the list, so a field not
    // cleared between documents would show up in the next one.
    ItemDDA item;
    while (leitor.proximoDocumento(item))
        itens.append(item);
    return itens;
}

ItemDDA umDocumento(const Linha &g, LeitorCNAB240::Banco banco = LeitorCNAB240::Banco::Bradesco)
{
    const auto itens = documentos({g}, banco);
    EXPECT_EQ(itens.size(), 1);
    // For an empty list value(0) gives a default item, so a wrong count ends as a reported failure
    // and not as a read past the end.
    return itens.value(0);
}

// Fills discount slots 2 and 3 of an H. A value is in hundredths, of an amount or of a percentage
// as its code says: 200 under code 2 is 2.00%, 700 under code 3 is 7.00.
Linha hComDescontos(char codigo2, qint64 valor2, char codigo3, qint64 valor3)
{
    Linha h = gerador::segmentoH();
    // The value of slot 3 lies in two places: eleven digits from column 107 and the last two from
    // 128. For 10001 the padded text 0000000010001 is stored as 00000000100 and 01.
    const QByteArray v3 = QByteArray::number(valor3).rightJustified(13, '0');
    h.em(74, QByteArray(1, codigo2)).numero(83, 13, valor2);
    h.em(98, QByteArray(1, codigo3)).em(107, v3.left(11)).em(128, v3.right(2));
    return h;
}

// Puts the discount code in column 205 and its value, in hundredths, in the fifteen digits from
// 214 to 228.
Linha gComDesconto(char codigo, qint64 valor)
{
    Linha g = gerador::segmentoG();
    g.em(205, QByteArray(1, codigo)).numero(214, 15, valor);
    return g;
}

} // namespace

TEST(LeitorCNAB240, readsHeaderOfEachBank)
{
    Linha h = gerador::cabecalho240();
    // The blanks behind CONV123 are missing from the expected text, so trimming is checked too.
    h.em(33, "  CONV123           ");
    const ArquivoDDA arquivo(gerador::arquivo({h}));
    LayoutFixo layout;
    // Both banks read the same bytes, yet comunic is 000077 for Bradesco and null for Santander.
    EXPECT_EQ(descreve(LeitorCNAB240(arquivo, LeitorCNAB240::Banco::Bradesco, layout).cabecalho()),
              "banco=237|comunic=000077|retorno=77|data=2024-03-15|convenio=CONV123"
              "|cnpj=11222333000181|remessa=0");
    EXPECT_EQ(descreve(LeitorCNAB240(arquivo, LeitorCNAB240::Banco::Santander, layout).cabecalho()),
              "banco=33|comunic=null|retorno=77|data=2024-03-15|convenio=CONV123"
              "|cnpj=11222333000181|remessa=0");

    // A 1 in column 143 marks the file as a remessa. It needs a new ArquivoDDA, since the first
    // was made from the text before this change.
    h.em(143, "1");
    const ArquivoDDA remessa(gerador::arquivo({h}));
    EXPECT_TRUE(LeitorCNAB240(remessa, LeitorCNAB240::Banco::Santander, layout).cabecalho().remessa);
}

TEST(LeitorCNAB240, readsSegmentGThroughTheBoletoLayout)
{
    // By the layout, barras splits into 237, 9, digit 4, factor 9650, amount 0000123456 and the
    // 25-digit free field. The amount to pay comes from there, 1234.56, while doc comes from the
    // G's own columns, 1300.00, so mixing up the two would show.
    EXPECT_EQ(descreve(umDocumento(gerador::segmentoG())),
              "raiz=12345678|tipoInsc=2|cnpj=12345678000190|nome=FORNECEDOR EXEMPLO LTDA"
              "|filial=null|banco=237|ag=01234-5|conta=null-null|pag=PAG000000000001|cart=9"
              "|nosso=null|seu=PAG000000000001|venc=2024-03-20|emis=2024-03-01|doc=1300.0000"
              "|pagto=1234.5600|desc=null|acresc=null|tipoDoc=null|nf=null/null|mod=30"
              "|efet=null|moeda=9|sit=null|tipoMov=null|codMov=null|final=3|tipoConta=1"
              "|reconh=null|motivo=null|dv=4|livre=1234567890123456789012345"
              "|barras=23794965000001234561234567890123456789012345|tipoCodbar=3|fator=9650");
}

// Modality 30 needs the boleto's bank to equal the file's: 033 gives 31 in a Bradesco file and 30
// in a Santander one. The code type follows the boleto's bank alone.
TEST(LeitorCNAB240, modalityIs30OnlyForTheFilesOwnBank)
{
    using B = LeitorCNAB240::Banco;
    struct Caso
    {
        B banco;
        QByteArray bancoBoleto;
        const char *modalidade;
        const char *tipoCodbar;
    } casos[] = {
        {B::Bradesco, "237", "30", "3"},
        {B::Bradesco, "341", "31", "7"},
        {B::Bradesco, "033", "31", "3"},
        {B::Santander, "033", "30", "3"},
        {B::Santander, "237", "31", "3"},
    };
    for (const Caso &c : casos) {
        const ItemDDA item = umDocumento(gerador::segmentoG(c.bancoBoleto), c.banco);
        EXPECT_EQ(item.modalidadePagamento, QString::fromLatin1(c.modalidade)) << c.bancoBoleto.data();
        EXPECT_EQ(item.idTipoCodbar, QString::fromLatin1(c.tipoCodbar).toLongLong())
            << c.bancoBoleto.data();
        // The bank is stored as a number, so 033 is compared as 33.
        EXPECT_EQ(item.codigoBancoFornecedor, c.bancoBoleto.toLongLong());
    }
}

// Two due dates point to another column: 11111111 to the issue date at 182, 99999999 to the date
// at 232. Other texts that are no date, such as 31022024 or zeros, give null without an error.
TEST(LeitorCNAB240, dueDateSubstitutes)
{
    struct Caso
    {
        QByteArray vencimento;
        QByteArray emissao;
        QByteArray alternativa; // 232-239
        const char *esperado;
    } casos[] = {
        {"11111111", "05032024", "        ", "|venc=2024-03-05|emis=2024-03-05|"},
        {"99999999", "01032024", "30042024", "|venc=2024-04-30|emis=2024-03-01|"},
        {"31022024", "01032024", "        ", "|venc=null|emis=2024-03-01|"},
        {"00000000", "00000000", "        ", "|venc=null|emis=null|"},
    };
    for (const Caso &c : casos) {
        Linha g = gerador::segmentoG();
        g.em(108, c.vencimento).em(182, c.emissao).em(232, c.alternativa);
        const QString d = descreve(umDocumento(g));
        // The fragment includes the bars around both dates, so neither can match a part of a
        // longer value.
        EXPECT_TRUE(d.contains(QString::fromLatin1(c.esperado))) << d.toStdString();
    }

    // The substitute's own date must be a date.
    for (const auto &[vencimento, posicao] :
         {std::pair<QByteArray, int>{"11111111", 182}, {"99999999", 232}}) {
        Linha g = gerador::segmentoG();
        // Day and month 00 make no date. Zeros in the due date itself gave null above, but once a
        // substitute is called for, a text that is no date stops the reading.
        g.em(108, vencimento).em(posicao, "00002024");
        EXPECT_THROW(documentos({g}), EConversaoDDA) << vencimento.data();
    }
}

struct CasoDesconto
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char *nome;
    char codigo;
    qint64 valor; // hundredths
    // The discount as text with four decimals, or null when the code grants none.
    const char *desconto;
};

class DescontoG : public ::testing::TestWithParam<CasoDesconto>
{
};

// Codes 1, 3 and 4 take the value as an amount, and 2, 5 and 6 as a percentage of the amount to
// pay. Codes 0, blank and 7 leave the discount null even though a value is present.
TEST_P(DescontoG, appliesCode1)
{
    const CasoDesconto &c = GetParam();
    // Amount to pay 1234.56 from the bar code.
    EXPECT_EQ(valorTexto(umDocumento(gComDesconto(c.codigo, c.valor)).valorDesconto), c.desconto);
}

// The lambda names the runs, so a failure reads Codigos/DescontoG.appliesCode1/percent5 and not a
// bare index.
INSTANTIATE_TEST_SUITE_P(
    Codigos, DescontoG,
    ::testing::Values(CasoDesconto{"value1", '1', 1050, "10.5000"},
                      CasoDesconto{"value3", '3', 1, "0.0100"},
                      CasoDesconto{"value4", '4', 99999, "999.9900"},
                      CasoDesconto{"percent2", '2', 500, "61.7300"},   // 61.728
                      CasoDesconto{"percent5", '5', 1000, "123.4600"}, // 123.456
                      CasoDesconto{"percent6", '6', 10000, "1234.5600"},
                      CasoDesconto{"none0", '0', 1050, "null"},
                      CasoDesconto{"noneBlank", ' ', 1050, "null"},
                      CasoDesconto{"none7", '7', 1050, "null"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// The case of 1.01 at 0.50% tells one rounding from two: 0.00505 rounded first to four places,
// half to even, would be 0.0050 and then 0.00 instead of 0.01.
TEST(LeitorCNAB240, percentageRoundsHalfToEven)
{
    struct Caso
    {
        qint64 centavosPagamento;
        qint64 percentual;
        const char *desconto;
    } casos[] = {
        {100, 50, "0.0000"},   // 0.005 -> 0.00
        {100, 150, "0.0200"},  // 0.015 -> 0.02
        {100, 250, "0.0200"},  // 0.025 -> 0.02
        {101, 50, "0.0100"},   // 0.00505 -> 0.01: the exact product, rounded once
        {1001, 50, "0.0500"},  // 0.05005
    };
    for (const Caso &c : casos) {
        Linha g = gComDesconto('2', c.percentual);
        // The percentage is taken of the bar code's amount, so the case's amount goes in by
        // rewriting the code from column 18. The G's document value stays as it was.
        g.em(18, gerador::codigoBarras("237", '4', 9650, c.centavosPagamento, "1"));
        EXPECT_EQ(valorTexto(umDocumento(g).valorDesconto), c.desconto)
            << c.centavosPagamento << " x " << c.percentual;
    }
}

// Discounts replace one another and do not add up: slot 3 of the H wins over slot 2, and either
// wins over the G. A slot with code 0 or blank is passed over.
TEST(LeitorCNAB240, segmentHCompletesItsG)
{
    // G with 10.00 off, H replacing it with 2% (code 2) and then with 7.00 (code 3).
    Linha h = hComDescontos('2', 200, '3', 700);
    // The reader drops the trailing blank; the expected number ends at 123.
    h.em(161, "NOSSO00000000000123 ");
    const auto itens = documentos({gComDesconto('1', 1000), h});
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(valorTexto(itens[0].valorDesconto), "7.0000");
    EXPECT_EQ(itens[0].nossoNumero, "NOSSO00000000000123");

    // Only code 2 given: the percentage replaces the G's value.
    const auto so2 = documentos({gComDesconto('1', 1000), hComDescontos('2', 200, '0', 700)});
    // 2.00% of 1234.56 is 24.6912, rounded to 24.69. The 700 in slot 3 is not used, because its
    // code is 0.
    EXPECT_EQ(valorTexto(so2.value(0).valorDesconto), "24.6900");
    // No H code: the G's own discount stays.
    const auto nenhum = documentos({gComDesconto('1', 1000), hComDescontos('0', 0, ' ', 0)});
    EXPECT_EQ(valorTexto(nenhum.value(0).valorDesconto), "10.0000");
}

// Column 161 gives the nossoNumero in a Bradesco file; in a Santander file the item's field stays
// empty even when the column is filled.
TEST(LeitorCNAB240, santanderIgnoresTheNossoNumeroOfH)
{
    Linha h = gerador::segmentoH();
    h.em(161, "NOSSO123");
    const auto itens = documentos({gerador::segmentoG("033"), h}, LeitorCNAB240::Banco::Santander);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_TRUE(itens[0].nossoNumero.isEmpty());
}

// What a G gives depends on the records behind it: an H completes it, each further H gives one
// more item from it, and another G leaves it as a document of its own.
TEST(LeitorCNAB240, groupsSegmentsIntoDocuments)
{
    Linha g2 = gerador::segmentoG();
    g2.em(78, "SEGUNDO FORNECEDOR            ");
    const Linha hDesc = hComDescontos('1', 500, '0', 0);

    // G, H, G: two items; the first carries the H's discount, the second none of it.
    auto itens = documentos({gerador::segmentoG(), hDesc, g2});
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(valorTexto(itens[0].valorDesconto), "5.0000");
    // The reader was handed the item that had just held 5.00, so null shows that the discount does
    // not carry over.
    EXPECT_EQ(valorTexto(itens[1].valorDesconto), "null");
    EXPECT_EQ(itens[1].nomeFornecedor, "SEGUNDO FORNECEDOR");

    // G, H, H: each H gives an item with the G's values and its own discounts only.
    itens = documentos({gComDesconto('1', 300), hDesc, hComDescontos('0', 0, '0', 0)});
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(valorTexto(itens[0].valorDesconto), "5.0000");
    // 3.00 is the G's own discount: the second H starts from the G again and not from the 5.00
    // that the first H left.
    EXPECT_EQ(valorTexto(itens[1].valorDesconto), "3.0000");
    EXPECT_EQ(itens[1].nomeFornecedor, itens[0].nomeFornecedor);

    // G, G, other segment, H: the H takes up the second G; records of other types in between
    // do not part them.
    Linha outro = gerador::segmentoH();
    // Column 14 holds the segment letter; J makes this record neither a G nor an H.
    outro.em(14, "J");
    itens = documentos({gerador::segmentoG(), g2, outro, hDesc});
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(valorTexto(itens[0].valorDesconto), "null");
    EXPECT_EQ(itens[1].nomeFornecedor, "SEGUNDO FORNECEDOR");
    EXPECT_EQ(valorTexto(itens[1].valorDesconto), "5.0000");
}

// The import's first reading takes only the matching fields; they must be the whole reading's,
// document for document, through the G and H groupings and the due-date substitutes.
TEST(LeitorCNAB240, matchingFieldsAreThoseOfTheWholeReading)
{
    Linha outraRaiz = gerador::segmentoG();
    // Two blanks in front of twelve digits and a value of 2500.75 set this document's matching
    // fields apart from the others'.
    outraRaiz.em(64, "  123456000100").numero(116, 15, 250075);
    Linha emissao = gerador::segmentoG();
    emissao.em(108, "11111111").em(182, "05032024");
    Linha alternativa = gerador::segmentoG();
    alternativa.em(108, "99999999").em(232, "30042024");
    Linha impossivel = gerador::segmentoG();
    impossivel.em(108, "31022024");
    Linha outro = gerador::segmentoH();
    outro.em(14, "J");
    QList<Linha> todas{gerador::cabecalho240(), gerador::outroRegistro240('1')};
    // Six documents: the first G gives one for each of its two Hs, then come outraRaiz, emissao,
    // alternativa with the H behind the J record, and impossivel.
    todas += {gerador::segmentoG(), hComDescontos('1', 500, '0', 0), hComDescontos('0', 0, '0', 0), outraRaiz,
              emissao, alternativa, outro, hComDescontos('1', 100, '0', 0), impossivel};
    todas += {gerador::outroRegistro240('5'), gerador::outroRegistro240('9')};
    const ArquivoDDA arquivo(gerador::arquivo(todas));
    LayoutFixo layout;
    LeitorCNAB240 leitor(arquivo, LeitorCNAB240::Banco::Bradesco, layout);
    ASSERT_TRUE(leitor.estruturaValida());
    const auto [chaves, inteiros] = chavesDasDuasLeituras(leitor);
    // The count is fixed because two empty lists would be equal as well.
    EXPECT_EQ(chaves.size(), 6);
    EXPECT_EQ(chaves, inteiros);
}

// There are two kinds of refusal. A file of another form, by line length, an empty last line or a
// CNAB500 header, gives false; the right form with an H before any G raises an error that names
// the line.
TEST(LeitorCNAB240, structureChecks)
{
    LayoutFixo layout;
    const Linha h = gerador::cabecalho240();
    struct Caso
    {
        const char *nome;
        QByteArray conteudo;
        bool valida;
    } casos[] = {
        {"ok", gerador::arquivo({h, gerador::segmentoG(), gerador::segmentoH()}), true},
        {"lf", gerador::arquivo({h, gerador::segmentoG()}, "\n"), true},
        {"short", gerador::arquivo({h, Linha(gerador::segmentoG()).comTamanho(239)}), false},
        {"extraEmptyLastLine", gerador::arquivo({h, gerador::segmentoG()}) + "\n", false},
        {"500", gerador::arquivo({gerador::cabecalho500()}), false},
    };
    for (const Caso &c : casos) {
        const ArquivoDDA arquivo(c.conteudo);
        LeitorCNAB240 leitor(arquivo, LeitorCNAB240::Banco::Bradesco, layout);
        EXPECT_EQ(leitor.estruturaValida(), c.valida) << c.nome;
    }

    const ArquivoDDA hAntes(gerador::arquivo({h, gerador::segmentoH(), gerador::segmentoG()}));
    LeitorCNAB240 leitor(hAntes, LeitorCNAB240::Banco::Bradesco, layout);
    try {
        // The result is not looked at: the call should throw, and the next line is reached only if
        // it returns.
        leitor.estruturaValida();
        ADD_FAILURE() << "an H before any G was accepted";
    } catch (const kv::Error &e) {
        EXPECT_TRUE(e.message().contains(u"linha 2")) << e.message().toStdString();
    }
}

// A bank without rows is an error of the reading and not of the structure: estruturaValida passes
// here, and the first document throws.
TEST(LeitorCNAB240, missingBoletoLayoutStops)
{
    const ArquivoDDA arquivo(gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG("104")}));
    LayoutFixo layout;
    LeitorCNAB240 leitor(arquivo, LeitorCNAB240::Banco::Bradesco, layout);
    ASSERT_TRUE(leitor.estruturaValida());
    ItemDDA item;
    try {
        leitor.proximoDocumento(item);
        ADD_FAILURE() << "bank 104 has no layout";
    } catch (const EBoletoNaoConfigurado &e) {
        EXPECT_EQ(e.message(), "Boleto não configurado, Banco: 104! Por favor, verifique! ");
    }

    // The other pieces are optional: without their rows they stay null.
    LayoutFixo soValor;
    // Assigning the map drops every other row, and nullopt leaves the code type out of the one
    // kept, so tipoCodbar turns null along with the missing pieces.
    soValor.linhas = {{{237, "VALOR_DOCUMENTO"}, {10, 10, std::nullopt}}};
    const ArquivoDDA bradesco(gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG()}));
    LeitorCNAB240 leitor2(bradesco, LeitorCNAB240::Banco::Bradesco, soValor);
    ASSERT_TRUE(leitor2.proximoDocumento(item));
    EXPECT_TRUE(descreve(item).contains(
        u"|pagto=1234.5600|"))
        << descreve(item).toStdString();
    EXPECT_TRUE(descreve(item).contains(u"|dv=null|livre=null|"));
    EXPECT_TRUE(descreve(item).contains(u"|tipoCodbar=null|fator=null"));
}

// Each case spoils one field of the G. Messages must give columns of the line and not bar code
// positions: the amount at positions 10 to 19 is reported as 27 to 36, the digit at position 5 as
// 22.
TEST(LeitorCNAB240, badNumbersStop)
{
    struct Caso
    {
        int posicao;
        QByteArray texto;
        const char *fragmento;
    } casos[] = {
        {62, " ", "posições 62 a 62"},
        {116, "0000000000A0000", "posições 116 a 130, era esperado um valor"},
        {18, "2X7", "posições 18 a 20"},
        {27, "00001234X6", "posições 27 a 36, era esperado o valor do código de barras"},
        {22, "Z", "posições 22 a 22, era esperado o dígito do código de barras"},
    };
    for (const Caso &c : casos) {
        Linha g = gerador::segmentoG();
        g.em(c.posicao, c.texto);
        const QString erro = kvtest::mensagemDoErro<EConversaoDDA>([&] { documentos({g}); });
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.fragmento))) << c.posicao << ": " << erro.toStdString();
        EXPECT_TRUE(erro.contains(u"linha 3")) << c.posicao << ": " << erro.toStdString();
    }
}

namespace {

// A layout whose free field is split over two rows, with a row of a column the import does not
// store among them.
class LayoutPartido : public LayoutBoleto
{
public:
    // Gives the same rows for any bank and code type. They are listed out of their ordem, so
    // joining them as they come would put positions 30 to 44 ahead of 20 to 29. NOSSO_NUMERO runs
    // from 44 to 48, past the 44 digits, and must not cause an error.
    QList<CampoLayoutBoleto> campos(int, TipoCodigoBoleto) override
    {
        auto campo = [](const char *nome, int posicao, int tamanho, int ordem) {
            CampoLayoutBoleto c;
            c.nomeCampo = QString::fromLatin1(nome);
            c.posicao = posicao;
            c.tamanho = tamanho;
            c.ordem = ordem;
            c.idTipoCodbar = 3;
            return c;
        };
        return {campo("CAMPO_LIVRE", 30, 15, 3), campo("NOSSO_NUMERO", 44, 5, 4),
                campo("VALOR_DOCUMENTO", 10, 10, 1), campo("CAMPO_LIVRE", 20, 10, 2)};
    }
};

} // namespace

TEST(LeitorCNAB240, freeFieldSplitOverTwoLayoutRowsIsJoinedInOrdemOrder)
{
    const ArquivoDDA arquivo(gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG()}));
    LayoutPartido layout;
    LeitorCNAB240 leitor(arquivo, LeitorCNAB240::Banco::Bradesco, layout);
    ItemDDA item;
    ASSERT_TRUE(leitor.proximoDocumento(item));
    // The import's own pieces only: the row reaching past the bar code is not theirs.
    EXPECT_EQ(item.campoLivre, item.codigoBarraBoleto.mid(19, 25));
    EXPECT_EQ(valorTexto(item.valorPagamento), "1234.5600");
}

// A percentage above the whole amount, or an amount the import cannot hold, stops the import at
// its line and positions instead of storing a wrapped or absurd discount.
TEST(LeitorCNAB240, amountsBeyondTheirLimitsStop)
{
    Linha hugeRateH = gerador::segmentoH();
    // Code 5 makes the value a percentage, and thirteen nines fill its field.
    hugeRateH.em(74, "5").em(83, "9999999999999");
    struct Caso
    {
        const char *nome;
        QList<Linha> registros;
        const char *mensagem;
    } casos[] = {
        {"hugeRateInG", {gComDesconto('2', 999999999999999LL)},
         "na linha 3, posições 214 a 228, era esperado um percentual de desconto de no máximo "
         "100,00 e foi encontrado \"999999999999999\""},
        {"hugeRateInH", {gerador::segmentoG(), hugeRateH},
         "na linha 4, posições 83 a 95, era esperado um percentual de desconto de no máximo "
         "100,00 e foi encontrado \"9999999999999\""},
        {"rate101InG", {gComDesconto('6', 10100)}, "na linha 3, posições 214 a 228, era esperado "
                                                   "um percentual de desconto de no máximo 100,00"},
        {"rate100.01InThirdOfH", {gerador::segmentoG(), hComDescontos('0', 0, '2', 10001)},
         "na linha 4, posições 107 a 117, era esperado um percentual de desconto de no máximo "
         "100,00 e foi encontrado \"00000000100\" e \"01\""},
    };
    for (const Caso &c : casos) {
        const QString erro =
            kvtest::mensagemDoErro<EConversaoDDA>([&] { documentos(c.registros); });
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << erro.toStdString();
    }
    // The whole amount is the largest percentage.
    EXPECT_EQ(valorTexto(umDocumento(gComDesconto('5', 10000)).valorDesconto), "1234.5600");

    // A layout row wider than an exact amount can hold: 17 digits of the bar code.
    LayoutFixo largo;
    largo.linhas[{237, "VALOR_DOCUMENTO"}] = {10, 17, 3};
    Linha g = gerador::segmentoG();
    // Ten nines of the amount and seven at the head of the free field make seventeen from position
    // 10 on, which are columns 27 to 43 of the line.
    g.em(18, gerador::codigoBarras("237", '4', 9650, 9999999999LL, "9999999000000000000000000"));
    const ArquivoDDA arquivo(gerador::arquivo({gerador::cabecalho240(), g}));
    LeitorCNAB240 leitor(arquivo, LeitorCNAB240::Banco::Bradesco, largo);
    ASSERT_TRUE(leitor.estruturaValida());
    ItemDDA item;
    const QString erro = kvtest::mensagemDoErro<EConversaoDDA>([&] { leitor.proximoDocumento(item); });
    EXPECT_TRUE(erro.contains(u"na linha 2, posições 27 a 43, era esperado o valor do código de barras, de no "
                              u"máximo 16 dígitos e foi encontrado \"99999999999999999\""))
        << erro.toStdString();
    // Sixteen digits are read.
    largo.linhas[{237, "VALOR_DOCUMENTO"}] = {10, 16, 3};
    Linha cabe = gerador::segmentoG();
    // Six nines now run on into the free field: sixteen digits in hundredths, 99999999999999.99.
    // The zeros behind them lie outside the amount's row.
    cabe.em(18, gerador::codigoBarras("237", '4', 9650, 9999999999LL, "9999990000000000000000000"));
    const ArquivoDDA arquivoCabe(gerador::arquivo({gerador::cabecalho240(), cabe}));
    LeitorCNAB240 leitorCabe(arquivoCabe, LeitorCNAB240::Banco::Bradesco, largo);
    ASSERT_TRUE(leitorCabe.estruturaValida());
    ASSERT_TRUE(leitorCabe.proximoDocumento(item));
    EXPECT_EQ(valorTexto(item.valorPagamento), "99999999999999.9900");
}
