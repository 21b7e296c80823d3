/*
 * Pins down text helpers with fixed vectors: trimming and filling, check digits for bank slips and
 * accounts, text replacement, SQL blocks switched on and off, and the choice of a workstation
 * name. No database is used; the tests look at the value returned, the list changed or the error
 * thrown. The larger tables pair a case struct with a TEST_P body that makes a single call, so a
 * new case is just one more row in the INSTANTIATE list.
 */
#include "shell/U_Funcoes_Texto.h"

#include "tests/shell/QtPrint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// A tab at either end stays, so QString::trimmed, which would drop it, is no substitute.
TEST(TextoSimples, RemoveEspacosTrimsOnlyBlanks)
{
    EXPECT_EQ(RemoveEspacos("   AB  "), "AB");
    EXPECT_EQ(RemoveEspacos("\tA B\t"), "\tA B\t");
    EXPECT_EQ(RemoveEspacos("   "), "");
}

TEST(TextoSimples, ReplicaCaractere)
{
    EXPECT_EQ(ReplicaCaractere(u'x', 3), "xxx");
    EXPECT_EQ(ReplicaCaractere(u'x', 0), "");
    EXPECT_EQ(ReplicaCaractere(u'x', -2), "");
}

struct ZerosCase
{
    const char *texto;
    int largura;
    const char *esperado;
    // gtest finds this by argument-dependent lookup and shows the case by it in a failure, instead
    // of dumping the struct's bytes.
    friend void PrintTo(const ZerosCase &c, std::ostream *os) { *os << c.texto << "/" << c.largura; }
};

class ZerosEsquerdaTest : public ::testing::TestWithParam<ZerosCase>
{};

// The zeros are counted before trimming: " 123" has four characters, so three zeros go in front of
// 123 and the result is only six long. Text at or over the width is not cut.
TEST_P(ZerosEsquerdaTest, FillsByLengthAsPassed)
{
    const auto &c = GetParam();
    EXPECT_EQ(ZerosEsquerda(c.texto, c.largura), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ZerosEsquerdaTest,
                         ::testing::Values(ZerosCase{"123", 7, "0000123"},
                                           // the blank counts for the width, then is trimmed
                                           ZerosCase{" 123", 7, "000123"},
                                           ZerosCase{"1234567", 7, "1234567"},
                                           ZerosCase{"123456789", 7, "123456789"},
                                           ZerosCase{"", 3, "000"}));

struct CodigoCase
{
    const char *nome;
    const char *codigo;
    bool valido;
    friend void PrintTo(const CodigoCase &c, std::ostream *os) { *os << c.nome; }
};

// This becomes part of the gtest name, so each nome must be plain letters and digits and unique
// within its list.
std::string nomeDoCaso(const ::testing::TestParamInfo<CodigoCase> &caso)
{
    return caso.param.nome;
}

class CodBarraTest : public ::testing::TestWithParam<CodigoCase>
{};

// The fifth digit checks the other 43, weighted 2 to 9 from the right and then over again. For
// resto3 the sum is 1092, which leaves 3 when divided by 11, and 11 - 3 gives the 8 in that
// position. A code that is not 44 digits long is refused without an error.
TEST_P(CodBarraTest, ChecksPositionFive)
{
    EXPECT_EQ(ValidaCodBarraBoleto(GetParam().codigo), GetParam().valido);
}

// Remainders 0, 1 and 10 of the weighted sum all call for the digit 1.
INSTANTIATE_TEST_SUITE_P(
    Vetores, CodBarraTest,
    ::testing::Values(
        CodigoCase{"resto3", "23798123456789012345678901234567890123456789", true},
        CodigoCase{"resto3DigitoErrado", "23797123456789012345678901234567890123456789", false},
        CodigoCase{"resto3Com1", "23791123456789012345678901234567890123456789", false},
        CodigoCase{"resto0Com1", "34191977777777777777777777777777777777777718", true},
        CodigoCase{"resto0Com0", "34190977777777777777777777777777777777777718", false},
        CodigoCase{"resto1Com1", "34191977777777777777777777777777777777777775", true},
        CodigoCase{"resto1Com0", "34190977777777777777777777777777777777777775", false},
        CodigoCase{"resto10Com1", "34191977777777777777777777777777777777777774", true},
        CodigoCase{"resto2Com9", "34199977777777777777777777777777777777777770", true},
        CodigoCase{"curto", "2379812345678901234567890123456789012345678", false}),
    nomeDoCaso);

class LinhaDigitavelTest : public ::testing::TestWithParam<CodigoCase>
{};

// Weights 2 and 1 alternate from the right of each field, and the digits of a two-digit product
// are added. Field one, 237912345, sums to 36, so its digit is 4. Swapping the first two digits of
// field two takes its sum from 43 to 42, which calls for 8 instead of 7.
TEST_P(LinhaDigitavelTest, ChecksTheThreeFields)
{
    EXPECT_EQ(ValidaLinhaDigitavelBoleto(GetParam().codigo), GetParam().valido);
}

// Field digits of the valid line: 4, 7 and 3. The general digit and the rest are not checked.
INSTANTIATE_TEST_SUITE_P(
    Vetores, LinhaDigitavelTest,
    ::testing::Values(
        CodigoCase{"valida", "23791234546789012345712345678903812345678901234", true},
        CodigoCase{"outroDigitoGeral", "23791234546789012345712345678903012345678901234", true},
        CodigoCase{"campo1Errado", "23791234556789012345712345678903812345678901234", false},
        CodigoCase{"campo2Errado", "23791234546789012345812345678903812345678901234", false},
        CodigoCase{"campo3Errado", "23791234546789012345712345678904812345678901234", false},
        CodigoCase{"trocaNoCampo2", "23791234547689012345712345678903812345678901234", false},
        CodigoCase{"curta", "2379123454678901234571234567890381234567890123", false}),
    nomeDoCaso);

TEST(DigitosVerificadores, NonDigitRaisesConversionError)
{
    EXPECT_THROW(ValidaCodBarraBoleto("2379812345678901234567890123456789012345678X"), EConvertError);
    // The X lands in the third field while the first two stay valid, so a check that stops at the
    // first wrong field still reaches it.
    EXPECT_THROW(ValidaLinhaDigitavelBoleto(
                     QString("23791234546789012345712345678903812345678901234").replace(25, 1, "X")),
                 EConvertError);
    EXPECT_THROW(DigitoConta7("12a4"), EConvertError);
    // Filling counts the blank but trims it: six characters cannot be weighed.
    EXPECT_THROW(DigitoConta7(" 123"), EConvertError);
    // The user reads the reason in Portuguese.
    EXPECT_THAT([] { ValidaCodBarraBoleto("2379812345678901234567890123456789012345678X"); },
                testing::ThrowsMessage<EConvertError>(testing::StrEq("'X' não é um número inteiro válido")));
}

struct ContaCase
{
    const char *conta;
    const char *digito;
    friend void PrintTo(const ContaCase &c, std::ostream *os) { *os << c.conta; }
};

class DigitoConta7Test : public ::testing::TestWithParam<ContaCase>
{};

// The account is filled with zeros to seven digits before weighting. 1234567 gives
// 2+14+18+20+20+18+14 = 106, remainder 7 over 11, digit 11 - 7 = 4. Remainders 0 and 1 give 0
// here, unlike the bar code, where they give 1.
TEST_P(DigitoConta7Test, Weights2765432)
{
    EXPECT_EQ(DigitoConta7(GetParam().conta), GetParam().digito);
}

INSTANTIATE_TEST_SUITE_P(Vetores, DigitoConta7Test,
                         ::testing::Values(ContaCase{"1234567", "4"}, ContaCase{"123", "6"},
                                           ContaCase{"9999999", "3"}, ContaCase{"1", "9"},
                                           ContaCase{"6", "0"},  // remainder 1
                                           ContaCase{"14", "0"}, // remainder 0
                                           ContaCase{"0", "0"}));

struct ModuloCase
{
    const char *digitos;
    int modulo;
    int digito;
    friend void PrintTo(const ModuloCase &c, std::ostream *os) { *os << c.digitos << "/" << c.modulo; }
};

class CalculaDVModuloTest : public ::testing::TestWithParam<ModuloCase>
{};

// Modulo 10 alternates weights 2 and 1 from the right, while modulo 11 climbs from 2 to 9. For
// 261533 the sums are 16 and 90, giving 10 - 6 = 4 and 11 - 2 = 9. A modulus of 7, an empty text
// and a text with no digits all answer 0, so 0 alone does not prove that a digit was calculated.
TEST_P(CalculaDVModuloTest, Vetores)
{
    EXPECT_EQ(CalculaDVModulo(GetParam().digitos, GetParam().modulo), GetParam().digito);
}

INSTANTIATE_TEST_SUITE_P(
    Vetores, CalculaDVModuloTest,
    ::testing::Values(ModuloCase{"0", 10, 0}, ModuloCase{"0", 11, 0},
                      // the hyphen is skipped and takes no weight: 2*2 + 1*1 / 2*2 + 1*3
                      ModuloCase{"1-2", 10, 5}, ModuloCase{"1-2", 11, 4},
                      ModuloCase{"261533", 10, 4}, ModuloCase{"261533", 11, 9},
                      ModuloCase{"99", 10, 2},  // 18 counts as 1 + 8
                      ModuloCase{"99", 11, 0},  // remainder 1
                      ModuloCase{"9", 11, 4}, ModuloCase{"12345", 10, 5}, ModuloCase{"12345", 11, 5},
                      // weights wrap from 9 back to 2 over the long string
                      ModuloCase{"0019373700000001000500940144816060680935031", 11, 3},
                      ModuloCase{"0019373700000001000500940144816060680935031", 10, 1},
                      ModuloCase{"12345", 7, 0}, ModuloCase{"", 10, 0}, ModuloCase{"abc", 11, 0}));

// The search goes on after the text just inserted; rescanning it would never end for "a" to "aa".
// Matching respects case, and an empty search text changes nothing.
TEST(SubstituiTodosTest, ReplacesLeftToRightWithoutRescanning)
{
    EXPECT_EQ(SubstituiTodos("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(SubstituiTodos("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(SubstituiTodos("Abc abc", "abc", "x"), "Abc x");
    EXPECT_EQ(SubstituiTodos("abc", "", "x"), "abc");
}

TEST(SubstituiTextoSQLTest, WorksLineByLine)
{
    QStringList sql{"SELECT * FROM T", "WHERE 1 = 1", "/*FILTRO*/", "/*FIL", "TRO*/"};
    SubstituiTextoSQL(sql, "/*FILTRO*/", "AND X IS NULL");
    EXPECT_EQ(sql, (QStringList{"SELECT * FROM T", "WHERE 1 = 1", "AND X IS NULL", "/*FIL", "TRO*/"}));
}

const QString kSqlAtivo = "SELECT * FROM T\n"
                          "WHERE 1 = 1\n"
                          "/*CRITERIO-A(I)*/ AND T.X = :P /*CRITERIO-A(F)*/\n"
                          "/*CRITERIO-B(I)*/ AND T.Y = :Q /*CRITERIO-B(F)*/\n"
                          "/*CRITERIO-A(I)*/ AND T.Z = :R /*CRITERIO-A(F)*/";

// Switching off removes the comment ends inside the block, so one comment spans it from marker to
// marker. Both A blocks change and B between them stays as it was. Switching on must halve the
// colons again to give back the same text.
TEST(AlternaBlocosSQLTest, SwitchOffDoublesColonsAndOnRestoresExactly)
{
    const QString desligado = AlternaBlocosSQL(kSqlAtivo, {"CRITERIO-A"}, false);
    EXPECT_EQ(desligado, "SELECT * FROM T\n"
                         "WHERE 1 = 1\n"
                         "/*CRITERIO-A(R) AND T.X = ::P CRITERIO-A(R)*/\n"
                         "/*CRITERIO-B(I)*/ AND T.Y = :Q /*CRITERIO-B(F)*/\n"
                         "/*CRITERIO-A(R) AND T.Z = ::R CRITERIO-A(R)*/");
    EXPECT_EQ(AlternaBlocosSQL(desligado, {"CRITERIO-A"}, true), kSqlAtivo);
}

TEST(AlternaBlocosSQLTest, SeveralNamesAndMissingOnes)
{
    const QString desligado = AlternaBlocosSQL(kSqlAtivo, {"CRITERIO-B", "CRITERIO-X", "CRITERIO-A"}, false);
    EXPECT_FALSE(desligado.contains("(I)*/"));
    // Three parameters with doubled colons make six; the name that is not in the text adds
    // nothing.
    EXPECT_EQ(desligado.count(":"), 6);
    // Switching on what is already on changes nothing.
    EXPECT_EQ(AlternaBlocosSQL(kSqlAtivo, {"CRITERIO-A", "CRITERIO-B"}, true), kSqlAtivo);
}

// A closing marker counts only after its opening one. The first (F) is passed over, the complete
// block is switched, and the last (I), which has no end, stays as it is. The same holds for
// switching on, where the unmatched text keeps even its doubled colon.
TEST(AlternaBlocosSQLTest, TerminatesWhenAClosingMarkerComesFirst)
{
    const QString sql = "/*A(F)*/ x = :1 /*A(I)*/ y = :2 /*A(F)*/ /*A(I)*/ z = :3";
    EXPECT_EQ(AlternaBlocosSQL(sql, {"A"}, false), "/*A(F)*/ x = :1 /*A(R) y = ::2 A(R)*/ /*A(I)*/ z = :3");
    EXPECT_EQ(AlternaBlocosSQL("A(R)*/ /*A(R) :: ", {"A"}, true), "A(R)*/ /*A(R) :: ");
}

// The condition may be a number, with nonzero taken as true, and a null QVariant can be the value
// picked.
TEST(IIfVariantTest, PicksByCondition)
{
    EXPECT_EQ(IIfVariant(true, 1, "b"), QVariant(1));
    EXPECT_EQ(IIfVariant(0, 1, "b"), QVariant("b"));
    EXPECT_EQ(IIfVariant(7, QVariant(), 2), QVariant());
}

struct EstacaoCase
{
    const char *clientName;
    const char *esperado;
    friend void PrintTo(const EstacaoCase &c, std::ostream *os) { *os << c.clientName; }
};

class NomeEstacaoTest : public ::testing::TestWithParam<EstacaoCase>
{};

TEST_P(NomeEstacaoTest, FallsBackToTheComputerName)
{
    EXPECT_EQ(NomeEstacao(GetParam().clientName, "maquina01"), GetParam().esperado);
}

// Length is judged without the outer blanks: three letters fall back to the computer name even
// inside seven characters, while " caix" has four and passes. The name accepted keeps its leading
// blank and, like the fallback, comes out in upper case.
INSTANTIATE_TEST_SUITE_P(Casos, NomeEstacaoTest,
                         ::testing::Values(EstacaoCase{"", "MAQUINA01"}, EstacaoCase{"   ", "MAQUINA01"},
                                           EstacaoCase{"Console", "MAQUINA01"},
                                           EstacaoCase{"MS Sans Serif", "MAQUINA01"},
                                           EstacaoCase{"abc", "MAQUINA01"},
                                           EstacaoCase{"  abc  ", "MAQUINA01"},
                                           EstacaoCase{"caixa?2", "MAQUINA01"},
                                           EstacaoCase{"caixaÿ", "MAQUINA01"},
                                           EstacaoCase{" caix", " CAIX"},
                                           EstacaoCase{"term-07", "TERM-07"}));

} // namespace
