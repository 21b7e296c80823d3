// The boleto code checks, the typed line converted to a bar code, and what each bank page does
// when its code edit is left or Enter is pressed.

#include "modality/CodigoBarraBoleto.h"
#include "platform/ui/testing/QtPrinters.h"
#include "shell/U_Funcoes_Texto.h"

#include <gtest/gtest.h>

namespace {

// Bank 237, currency 9, general digit 4, factor 9876, value 123,456.00... cents 0000123456,
// free field 3381260007827136950000633; the typed line of the same boleto.
const QString Barra = QStringLiteral("23794987600001234563381260007827136950000633");
const QString Linha = QStringLiteral("23793381286000782713669500006338498760000123456");

const QString MsgTamanhoBarra = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString MsgDigitoBarra = QStringLiteral(
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString MsgTamanhoLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString MsgDacLinha =
    QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");

QString troca(QString texto, int posicao, QChar c)
{
    texto[posicao - 1] = c;
    return texto;
}

const PaginaBoleto &paginaDo(int banco, const QString &leiaute = QString())
{
    const PaginaBoleto *p = PaginaBoletoDoBanco(banco, leiaute);
    EXPECT_NE(p, nullptr) << banco;
    return *p;
}

TEST(CodigoBoleto, checksByTheChosenKind)
{
    struct Caso
    {
        const char *nome;
        QString codigo;
        TipoCodigoBoleto tipo;
        QString mensagem;
    };
    const auto B = TipoCodigoBoleto::CodigoBarra;
    const auto L = TipoCodigoBoleto::LinhaDigitavel;
    // Free fields chosen so that the weighted sum leaves 0, 1 and 10: only the digit 1 passes.
    const QString resto0 = QStringLiteral("23791987600001234563381260007827136950000005");
    const QString resto1 = QStringLiteral("23791987600001234563381260007827136950000000");
    const QString resto10 = QStringLiteral("23791987600001234563381260007827136950000013");
    const Caso casos[] = {
        {"bar code", Barra, B, {}},
        {"remainder 0", resto0, B, {}},
        {"remainder 1", resto1, B, {}},
        {"remainder 10", resto10, B, {}},
        {"remainder 0 with 0", troca(resto0, 5, u'0'), B, MsgDigitoBarra},
        {"remainder 1 with 0", troca(resto1, 5, u'0'), B, MsgDigitoBarra},
        {"remainder 10 with 0", troca(resto10, 5, u'0'), B, MsgDigitoBarra},
        {"wrong general digit", troca(Barra, 5, u'5'), B, MsgDigitoBarra},
        {"wrong value digit", troca(Barra, 19, u'7'), B, MsgDigitoBarra},
        {"43 digits", Barra.left(43), B, MsgTamanhoBarra},
        {"45 digits", Barra + u'0', B, MsgTamanhoBarra},
        {"typed line in bar-code mode", Linha, B, MsgTamanhoBarra},
        {"typed line", Linha, L, {}},
        {"field 1 digit", troca(Linha, 10, u'4'), L, MsgDacLinha},
        {"field 2 digit", troca(Linha, 21, u'0'), L, MsgDacLinha},
        {"field 3 digit", troca(Linha, 32, u'9'), L, MsgDacLinha},
        {"field 1 data", troca(Linha, 6, u'4'), L, MsgDacLinha},
        // No field digit covers the amount or the factor: the general digit refuses them.
        {"wrong amount", troca(Linha, 45, u'5'), L, MsgDacLinha},
        {"wrong factor", troca(Linha, 35, u'7'), L, MsgDacLinha},
        {"wrong general digit of the line", troca(Linha, 33, u'5'), L, MsgDacLinha},
        {"46 digits", Linha.left(46), L, MsgTamanhoLinha},
        {"48 digits", Linha + u'1', L, MsgTamanhoLinha},
        {"bar code in typed-line mode", Barra, L, MsgTamanhoLinha},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ChecaCodigoBoleto(c.codigo, c.tipo), c.mensagem) << c.nome;
}

TEST(CodigoBoleto, letterInACheckedCodeIsAConversionError)
{
    EXPECT_THROW(ChecaCodigoBoleto(troca(Barra, 30, u'A'), TipoCodigoBoleto::CodigoBarra), EConvertError);
    EXPECT_THROW(ChecaCodigoBoleto(troca(Linha, 3, u'x'), TipoCodigoBoleto::LinhaDigitavel), EConvertError);
}

TEST(CodigoBoleto, typedLineToBarCodeDropsTheFieldDigits)
{
    EXPECT_EQ(LinhaDigitavelParaCodBarra(Linha), Barra);
    // Marked field digits at 10, 21 and 32 do not reach the result.
    QString marcada = Linha;
    marcada[9] = u'A';
    marcada[20] = u'B';
    marcada[31] = u'C';
    const QString r = LinhaDigitavelParaCodBarra(marcada);
    EXPECT_EQ(r, Barra);
    EXPECT_EQ(r.size(), 44);
}

TEST(PaginasBoleto, pageByBankAndLayout)
{
    EXPECT_EQ(PaginasBoleto().size(), 13);
    EXPECT_EQ(paginaDo(237).editCodigo, "ed_Codigo_Barra");
    EXPECT_EQ(paginaDo(237, "PAGFOR").grupoLayout, "rg_Linha_Barra");
    EXPECT_EQ(paginaDo(237, "CNAB 240").editCodigo, "edtCodBarBradesco");
    EXPECT_EQ(paginaDo(756).editCodigo, "EdtCodBarraSicoob");
    EXPECT_EQ(paginaDo(756).grupoLayout, "RdGTipoLayoutSicoob");
    EXPECT_EQ(PaginaBoletoDoBanco(104, QString()), nullptr);
    EXPECT_EQ(PaginaBoletoDoBanco(0, QString()), nullptr);
}

TEST(PaginasBoleto, modalitiesEachPageValidates)
{
    struct Caso
    {
        int banco;
        const char *leiaute;
        QStringList validadas;
        QStringList livres;
    };
    const Caso casos[] = {
        {237, "", {"31"}, {"30", "01", "19"}},
        {399, "", {"31"}, {"30", "01"}},
        {1, "", {"30", "31"}, {"11", "13", "01"}},
        {356, "", {"30", "31"}, {"11"}},
        {409, "", {"30", "31"}, {"01"}},
        {745, "", {"081"}, {"30", "31", "071"}},
        {341, "", {"13", "19", "28", "30", "31"}, {"11", "16", "45"}},
        {33, "", {"11", "30", "31"}, {"19", "01"}},
        {237, "CNAB 240", {"19", "30", "31"}, {"11", "13"}},
        {756, "", {"30", "31"}, {"11", "19", ""}},
        {637, "", {"30", "31"}, {"13"}},
        {41, "", {"30", "31"}, {"01"}},
        {422, "", {"CAB", "COB"}, {"30", "31", ""}},
    };
    for (const Caso &c : casos) {
        const PaginaBoleto &p = paginaDo(c.banco, QString::fromLatin1(c.leiaute));
        for (const QString &m : c.validadas)
            EXPECT_TRUE(ValidaModalidadeNaPagina(p, m)) << c.banco << ' ' << c.leiaute << ' ' << m.toStdString();
        for (const QString &m : c.livres)
            EXPECT_FALSE(ValidaModalidadeNaPagina(p, m)) << c.banco << ' ' << c.leiaute << ' ' << m.toStdString();
    }
}

TEST(PaginasBoleto, leavingTheCodeEdit)
{
    using Acao = SaidaCodigoBoleto::Acao;
    const auto B = TipoCodigoBoleto::CodigoBarra;
    const auto L = TipoCodigoBoleto::LinhaDigitavel;

    // Bar-code mode validates but does not cut; typed-line mode validates and cuts.
    SaidaCodigoBoleto s = SaiCodigoBoleto(paginaDo(1), "30", Barra, B, "237");
    EXPECT_EQ(s.acao, Acao::Segue);
    EXPECT_FALSE(s.corta);
    s = SaiCodigoBoleto(paginaDo(1), "30", Linha, L, "237");
    EXPECT_EQ(s.acao, Acao::Segue);
    EXPECT_TRUE(s.corta);
    EXPECT_FALSE(s.codigoBarraBoleto.has_value());

    // A 40-character code: refused where the modality is validated, left alone elsewhere.
    s = SaiCodigoBoleto(paginaDo(341), "13", Barra.left(40), B, "237");
    EXPECT_EQ(s.acao, Acao::RecusaCodigo);
    EXPECT_EQ(s.mensagem, MsgTamanhoBarra);
    EXPECT_EQ(SaiCodigoBoleto(paginaDo(341), "01", Barra.left(40), B, "237").acao, Acao::Segue);
    EXPECT_EQ(CodigoParaCorte(paginaDo(341), Barra.left(40)), Barra.left(40));

    // A typed line with a wrong amount is refused, nothing is cut.
    s = SaiCodigoBoleto(paginaDo(1), "31", troca(Linha, 45, u'5'), L, "237");
    EXPECT_EQ(s.acao, Acao::RecusaCodigo);
    EXPECT_FALSE(s.corta);

    // Safra: "COB" is validated, "30" is not but the typed line is still cut.
    EXPECT_EQ(SaiCodigoBoleto(paginaDo(422), "COB", Linha.left(46), L, "237").acao, Acao::RecusaCodigo);
    s = SaiCodigoBoleto(paginaDo(422), "30", Linha.left(46), L, "237");
    EXPECT_EQ(s.acao, Acao::Segue);
    EXPECT_TRUE(s.corta);

    // The later pages ask for the supplier bank before any check.
    s = SaiCodigoBoleto(paginaDo(756), "30", QStringLiteral("123"), B, "  ");
    EXPECT_EQ(s.acao, Acao::AvisaBanco);
    EXPECT_EQ(s.mensagem, AvisoBancoFornecedor);
    EXPECT_EQ(SaiCodigoBoleto(paginaDo(756), "30", QString(), B, "").acao, Acao::Segue);
    // The older pages do not.
    EXPECT_EQ(SaiCodigoBoleto(paginaDo(1), "30", Barra, B, "").acao, Acao::Segue);

    // Santander keeps the 44-digit code: as entered, or converted from the typed line.
    s = SaiCodigoBoleto(paginaDo(33), "31", Linha, L, "237");
    EXPECT_EQ(s.codigoBarraBoleto, Barra);
    EXPECT_EQ(SaiCodigoBoleto(paginaDo(33), "31", Barra, B, "237").codigoBarraBoleto, Barra);
    EXPECT_FALSE(SaiCodigoBoleto(paginaDo(33), "01", Barra, B, "237").codigoBarraBoleto.has_value());
}

TEST(PaginasBoleto, enterCutsAnythingButNothing)
{
    EXPECT_FALSE(CodigoParaCorte(paginaDo(1), QString()).has_value());
    EXPECT_FALSE(CodigoParaCorte(paginaDo(1), QStringLiteral("!")).has_value());
    EXPECT_EQ(CodigoParaCorte(paginaDo(1), QStringLiteral(" ! ")), " ! ");
    // Citibank trims first.
    EXPECT_FALSE(CodigoParaCorte(paginaDo(745), QStringLiteral(" ! ")).has_value());
    EXPECT_EQ(CodigoParaCorte(paginaDo(745), QStringLiteral(" 123 ")), "123");
    EXPECT_FALSE(SaiCodigoBoleto(paginaDo(1), "01", QStringLiteral("!"), TipoCodigoBoleto::LinhaDigitavel, "")
                     .corta);
    // The reader's lone "!" is no code: leaving the edit on a checked modality refuses nothing.
    for (const auto tipo : {TipoCodigoBoleto::CodigoBarra, TipoCodigoBoleto::LinhaDigitavel}) {
        const SaidaCodigoBoleto s = SaiCodigoBoleto(paginaDo(33), "31", QStringLiteral("!"), tipo, "237");
        EXPECT_EQ(s.acao, SaidaCodigoBoleto::Acao::Segue);
        EXPECT_TRUE(s.mensagem.isEmpty());
        EXPECT_FALSE(s.codigoBarraBoleto.has_value());
        EXPECT_FALSE(s.corta);
    }
}

} // namespace
