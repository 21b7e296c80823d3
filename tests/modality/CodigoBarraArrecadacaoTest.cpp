// Collection (arrecadação) codes: modulo 10 or 11 by the third digit, the four blocks, value and
// due date, and the block-by-block entry of the typed line.

#include "modality/CodigoBarraArrecadacao.h"
#include "modality/ContasTributos.h"
#include "platform/core/Errors.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "shell/U_Funcoes_Texto.h"

#include <gtest/gtest.h>

namespace {

// Value kind 6 (modulo 10), segment 2: issuer 0001, free-field date 2025-03-15 at 20-27.
const QString Mod10 = QStringLiteral("83620000001234500012025031500000000000000000");
// Each group of eleven digits of Mod10 is followed by its own modulo-10 digit: 83620000001 then 3,
// 23450001202 then 1, 50315000000 then 1, and eleven zeros then 0. That turns 44 digits into 48.
const QString Mod10Linha = QStringLiteral("836200000013234500012021503150000001000000000000");
// Value kind 8 (modulo 11), same date.
const QString Mod11 = QStringLiteral("81830000001234500012025031512345678901234567");
// The same grouping with modulo-11 digits: 8, 1, 2 and 5. The second block is identical to that of
// Mod10Linha, because 23450001202 yields 1 under both moduli.
const QString Mod11Linha = QStringLiteral("818300000018234500012021503151234562789012345675");
// Segment 6: CNPJ root at 16-23, date 2025-03-10 at 24-31 (20-27 holds no date).
const QString Segmento6 = QStringLiteral("86680000009876512345678202503101234567890123");

// posicao counts from 1, like the column positions of the codes, and must lie inside the text. The
// text is taken by value, so the shared constants keep their digits, and the length never changes.
QString troca(QString texto, int posicao, QChar c)
{
    texto[posicao - 1] = c;
    return texto;
}

// Cuts a 48-digit typed line into four blocks of twelve, each still carrying its check digit as
// the last character.
std::array<QString, 4> blocos(const QString &linha)
{
    return {linha.mid(0, 12), linha.mid(12, 12), linha.mid(24, 12), linha.mid(36, 12)};
}

TEST(Arrecadacao, decomposesByModulo10And11)
{
    struct Caso
    {
        const char *nome;
        QString codigo;
        QString linha;
        const char *valor;
        QDate vencimento;
    };
    // Earlier than the due dates in the table, so none of them is dropped for preceding the issue
    // date.
    const QDate emissao(2025, 3, 1);
    const Caso casos[] = {
        {"modulo 10", Mod10, Mod10Linha, "123.45", QDate(2025, 3, 15)},
        {"modulo 11", Mod11, Mod11Linha, "123.45", QDate(2025, 3, 15)},
        {"segment 6", Segmento6, QStringLiteral("866800000097876512345672820250310126345678901231"),
         "987.65", QDate(2025, 3, 10)},
    };
    for (const Caso &c : casos) {
        const DecomposicaoArrecadacao d = DecompoeArrecadacao(c.codigo, emissao);
        EXPECT_TRUE(d.erro.isEmpty()) << c.nome;
        EXPECT_EQ(d.codigo.codigoBarra, c.codigo) << c.nome;
        // The code holds no block digits, so this proves that they are computed: block 1 of the
        // modulo-11 case gains an 8 after 81830000001.
        EXPECT_EQ(d.codigo.linhaDigitavel(), c.linha) << c.nome;
        EXPECT_EQ(d.codigo.linhaDigitavelBloco4, c.linha.mid(36)) << c.nome;
        // The amount is in cents at positions 5 to 15: 00000012345 gives 123.45, and 00000098765
        // gives 987.65 in the segment 6 case.
        EXPECT_EQ(d.codigo.Valor.toString(), c.valor) << c.nome;
        EXPECT_EQ(d.codigo.DataVencimento, c.vencimento) << c.nome;
    }
    EXPECT_EQ(ModuloArrecadacao(Mod10), 10);
    // Three characters are enough to choose the modulus, and a third digit of 7 counts as modulo
    // 10 just as 6 does.
    EXPECT_EQ(ModuloArrecadacao(QStringLiteral("827")), 10);
    EXPECT_EQ(ModuloArrecadacao(Mod11), 11);
}

TEST(Arrecadacao, refusals)
{
    // A body of 43 digits (positions 1-3 and 5-44) with the general digit the routine gives it.
    const auto comDigito = [](const QString &corpo) -> QString {
        // The digit goes in as the fourth character, so a 43-character body becomes a 44-character
        // code. The modulus is read from the body itself, so a case that changes the third digit
        // still gets a matching general digit and can be refused only by the rule it is meant to
        // test.
        return corpo.left(3) + QString::number(CalculaDVModulo(corpo, ModuloArrecadacao(corpo))) + corpo.mid(3);
    };
    // Mod10 without its general digit. From the fourth character on, a body position is one less
    // than the code position: the blank put at 40 of the body lands at 41 of the code.
    const QString corpo = Mod10.left(3) + Mod10.mid(4);
    struct Caso
    {
        const char *nome;
        QString codigo;
        // The expected refusal; empty means that the code is accepted, as with value identifiers 7
        // and 9.
        QString erro;
    };
    // The order of the checks shows in the messages: an empty code is reported as not being all
    // digits, not as having the wrong length, so the digits rule comes before the count.
    const Caso casos[] = {
        {"45 digits", Mod10 + u'0', MsgQuantidadeDigitosCodBarra},
        {"a wrong general digit", troca(Mod10, 4, u'3'), MsgDigitoArrecadacao},
        {"a third digit of the other modulus", troca(Mod11, 3, u'6'), MsgDigitoArrecadacao},
        {"a changed value", troca(Mod10, 9, u'9'), MsgDigitoArrecadacao},
        // What the check digit alone let through: the routine skips what is not a digit, and a
        // dropped digit or a bank slip may still meet the digit.
        {"a blank", comDigito(troca(corpo, 40, u' ')), MsgArrecadacaoSoDigitos},
        {"a dash", comDigito(corpo.left(20) + u'-' + corpo.mid(21)), MsgArrecadacaoSoDigitos},
        {"a letter", troca(Mod10, 44, u'A'), MsgArrecadacaoSoDigitos},
        {"43 digits", comDigito(corpo.left(42)), MsgQuantidadeDigitosCodBarra},
        {"empty", QString(), MsgArrecadacaoSoDigitos},
        {"product 2 (a bank slip)", comDigito(troca(corpo, 1, u'2')), MsgArrecadacaoProduto},
        {"value identifier 5", comDigito(troca(corpo, 3, u'5')), MsgArrecadacaoValor},
        {"value identifier 0", comDigito(troca(corpo, 3, u'0')), MsgArrecadacaoValor},
        {"value identifier 9", comDigito(troca(corpo, 3, u'9')), QString()},
        {"value identifier 7", comDigito(troca(corpo, 3, u'7')), QString()},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(RecusaArrecadacao(c.codigo), c.erro) << c.nome;
        // The full decomposition must report the same reason as the check on its own, including
        // none for an accepted code.
        EXPECT_EQ(DecompoeArrecadacao(c.codigo, QDate(2025, 3, 1)).erro, c.erro) << c.nome;
    }

    // The window's form: the error box, then a silent abort.
    kv::ui::testing::TestDialogs dialogos;
    // The scripted dialogs have to exist before this call, since the message box is raised on the
    // way to the abort.
    EXPECT_THROW(DecompoeCodBarraArrecadacao(Mod10 + u'0', QDate(2025, 3, 1)), kv::EAbort);
    EXPECT_EQ(dialogos.log(), QStringList{"Error: " + MsgQuantidadeDigitosCodBarra});
}

TEST(Arrecadacao, dueDateAgainstTheIssueDate)
{
    struct Caso
    {
        const char *nome;
        QString codigo;
        QDate emissao;
        bool tem;
    };
    // The issue day itself still counts: the date 2025-03-15 survives an issue on the 15th and is
    // dropped for the 16th. With no issue date there is nothing to compare, so the date stands.
    // The 43-digit case still contains 20250315 at 20-27, so only its length makes it fail.
    // Putting a 9 at position 24 turns the month into 93.
    const Caso casos[] = {
        {"issued before", Mod10, QDate(2025, 3, 14), true},
        {"issued the same day", Mod10, QDate(2025, 3, 15), true},
        {"issued after", Mod10, QDate(2025, 3, 16), false},
        {"no issue date", Mod10, QDate(), true},
        {"segment 6 reads 24-31", Segmento6, QDate(2025, 3, 10), true},
        {"segment 6 after", Segmento6, QDate(2025, 3, 11), false},
        // Segment 8 with the same digits reads 20-27: "12345678" is no date.
        {"segment 8 reads 20-27", troca(Segmento6, 2, u'8'), QDate(2000, 1, 1), false},
        {"no date in the free field", troca(Mod10, 24, u'9'), QDate(2000, 1, 1), false},
        {"43 digits", Mod10.left(43), QDate(2000, 1, 1), false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(CodBarraTemVencimento(c.codigo, c.emissao), c.tem) << c.nome;
        // An invalid QDate is how a missing due date is returned, and both functions must agree on
        // it.
        EXPECT_EQ(VencimentoArrecadacao(c.codigo, c.emissao).isValid(), c.tem) << c.nome;
    }
    // A code without a date still decomposes, with no due date.
    const DecomposicaoArrecadacao d = DecompoeArrecadacao(Mod10, QDate(2025, 3, 16));
    // A due date earlier than the issue date is left out without making the code an error.
    EXPECT_TRUE(d.erro.isEmpty());
    EXPECT_FALSE(d.codigo.DataVencimento.isValid());
}

TEST(Arrecadacao, blockEntry)
{
    using Acao = SaidaBlocoArrecadacao::Acao;
    struct Caso
    {
        const char *nome;
        // The contents of all four edits at the moment one is left, because the outcome depends on
        // the other blocks as well.
        std::array<QString, 4> blocos;
        // The block being left, counted from 0.
        int indice;
        Acao acao;
        QString mensagem;
    };
    const auto b10 = blocos(Mod10Linha);
    const auto b11 = blocos(Mod11Linha);
    // The foreign block in the modulo case is b11[2], not b11[1], because the second blocks of
    // both lines are equal and would pass. 50315123456 ends in 2 under modulo 11 but needs 7 under
    // modulo 10. Block 1 must hold twelve digits before another block is judged, so a letter in it
    // gives the same warning as an empty one.
    const Caso casos[] = {
        {"empty block", {b10[0], QString(), QString(), QString()}, 1, Acao::Nada, {}},
        {"first block", {b10[0], QString(), QString(), QString()}, 0, Acao::Nada, {}},
        {"11 digits", {b10[0].left(11), QString(), QString(), QString()}, 0, Acao::AvisoTamanho,
         MsgBloco12Digitos},
        {"13 digits", {b10[0], b10[1] + u'1', QString(), QString()}, 1, Acao::AvisoTamanho, MsgBloco12Digitos},
        {"block 2 before block 1", {QString(), b10[1], QString(), QString()}, 1, Acao::AvisoBloco1,
         MsgBloco1Primeiro},
        {"wrong block digit", {b10[0], troca(b10[1], 12, u'9'), QString(), QString()}, 1,
         Acao::ErroDigito, MsgDigitoBloco},
        // Block 1 says modulo 10: a block carrying its modulo-11 digit is refused.
        {"modulo by block 1", {b10[0], b11[2], QString(), QString()}, 1, Acao::ErroDigito, MsgDigitoBloco},
        {"modulo 11 block", {b11[0], b11[1], b11[2], QString()}, 2, Acao::Nada, {}},
        {"fourth block", b10, 3, Acao::Completa, {}},
        {"any block completes", b11, 1, Acao::Completa, {}},
        // Twelve characters that are not twelve digits: the check digit would skip the blank.
        {"a blank in the block", {b10[0], troca(b10[1], 5, u' '), QString(), QString()}, 1, Acao::AvisoTamanho,
         MsgBloco12Digitos},
        {"a letter in block 1", {troca(b10[0], 5, u'X'), b10[1], QString(), QString()}, 1, Acao::AvisoBloco1,
         MsgBloco1Primeiro},
    };
    for (const Caso &c : casos) {
        const SaidaBlocoArrecadacao s = SaiBlocoArrecadacao(c.blocos, c.indice);
        EXPECT_EQ(s.acao, c.acao) << c.nome;
        EXPECT_EQ(s.mensagem, c.mensagem) << c.nome;
    }
    // Completing drops the twelfth digit of each block and joins the rest, 4 times 11 giving the
    // 44-digit code, whichever block was left last.
    EXPECT_EQ(SaiBlocoArrecadacao(b10, 3).codigoBarra, Mod10);
    EXPECT_EQ(SaiBlocoArrecadacao(b11, 0).codigoBarra, Mod11);

    // Four blocks whose own digits are right still meet the general check digit.
    // Block 2 with one digit changed and its own block digit set right.
    auto errado = b10;
    // The data of block 2 with its last digit raised from 2 to 3, which is position 22 of the
    // code.
    const QString corpo = QStringLiteral("23450001203");
    // The weighted sum rises from 29 to 31, so the block digit goes from 1 to 9 and the block
    // passes its own check.
    errado[1] = corpo + QString::number(CalculaDVModulo(corpo, 10));
    const SaidaBlocoArrecadacao s = SaiBlocoArrecadacao(errado, 1);
    // Leaving a block verifies block digits only, so the entry counts as complete here. The
    // general digit is checked when the joined code is decomposed.
    ASSERT_EQ(s.acao, Acao::Completa);
    EXPECT_EQ(DecompoeArrecadacao(s.codigoBarra, QDate()).erro, MsgDigitoArrecadacao);
}

TEST(Arrecadacao, entryModeOfTheCollectionPages)
{
    // Mode "B" opens the code edit and locks the four blocks; "L" does the reverse. The due date
    // is locked here because the code supplies one.
    const ModoContasTributos b = ConfiguraContasTributos("B", Mod10, QDate(2025, 3, 1));
    EXPECT_FALSE(b.codigoSomenteLeitura);
    EXPECT_TRUE(b.blocosSomenteLeitura);
    EXPECT_TRUE(b.vencimentoSomenteLeitura);
    EXPECT_TRUE(b.valorSomenteLeitura);
    // Issued one day after the date in the code, so no due date can be taken from it and the field
    // stays open for typing.
    const ModoContasTributos l = ConfiguraContasTributos("L", Mod10, QDate(2025, 3, 16));
    EXPECT_TRUE(l.codigoSomenteLeitura);
    EXPECT_FALSE(l.blocosSomenteLeitura);
    EXPECT_FALSE(l.vencimentoSomenteLeitura);

    EXPECT_EQ(PaginasContasTributos().size(), 5);
    EXPECT_EQ(PaginaContasTributosDoBanco(41)->editBlocos[1], "edtLinDig2BanrisulCtaTriComCodigoBarra");
    EXPECT_TRUE(PaginaContasTributosDoBanco(637)->focoNoCodigo);
    EXPECT_FALSE(PaginaContasTributosDoBanco(756)->focoNoCodigo);
    EXPECT_TRUE(PaginaContasTributosDoBanco(33)->gravaValorDocumento);
    // A bank without a collection page yields null, even though bank 1 has a page for boletos, so
    // callers must test the result.
    EXPECT_EQ(PaginaContasTributosDoBanco(1), nullptr);
}

} // namespace
