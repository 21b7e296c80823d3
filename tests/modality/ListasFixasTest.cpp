/*
 * Checks the fixed lists of payment forms at two levels: which code and text stand at a position,
 * and what choosing that position does to a payment line. The first tests ask ItensLista,
 * CodigoDaPosicao and TextosLista directly, with no line involved. The later ones put a line in
 * insert or edit state, run the RegraLista function of one list on it, then compare the line's
 * columns, the returned EfeitoLista and the dialogs shown. Columns, adjustments and actions are
 * flattened into a string before comparing, so order counts as much as content. Positions used by
 * the later tests are indexes into the code tables at the top.
 */
#include "modality/ListasFixas.h"
#include "tests/modality/BaseLinhaModalidade.h"

#include <gtest/gtest.h>

namespace {

// ---- The position-to-code tables -------------------------------------------------------

struct Tabela
{
    // Becomes the last part of the test's name. GoogleTest accepts letters, digits and underscores
    // there and needs the name to be unique within the instantiation.
    const char *nome;
    ListaFixa lista;
    const char *codigos; // by position, blank-separated; "-" for an entry without code
};

// Positions count from 0 along the string: in Bradesco240 "99" is 0, "30" is 12, "47" is 17 and
// "45" is 18. The same code can sit elsewhere in another list (45 is at 21 in Itau), and the order
// need not be numeric. An entry inserted in the middle moves those behind it, and with them the
// positions that the cases below use.
const Tabela tabelas[] = {
    {"Pagfor", ListaFixa::Pagfor, "01 02 03 05 07 08 31 30"},
    {"HSBC", ListaFixa::HSBC, "01 02 03 05 07 34 30 31 -"},
    {"Real", ListaFixa::Real, "01 02 03 10 11 16 17 18 20 22 23 24 25 26 27 30 31 41 43"},
    {"Unibanco", ListaFixa::Unibanco, "01 02 03 04 30 31 05 06 07"},
    {"Citibank", ListaFixa::Citibank, "071 072 073 081 083"},
    {"Itau", ListaFixa::Itau,
     "01 02 03 05 06 07 10 13 16 17 18 19 22 25 27 28 30 31 41 43 60 45 47"},
    {"Santander", ListaFixa::Santander, "01 03 05 10 11 16 17 18 20 22 23 24 25 26 27 30 31 35"},
    {"Bradesco240", ListaFixa::Bradesco240,
     "99 04 02 01 05 50 71 72 03 40 73 70 30 10 20 11 31 47 45 43 41 44 16 18 21 27 23 22 24 17 "
     "19 25 26"},
};

// Needs no set-up, since the lookups are made straight on the list functions; the class just
// carries one row of the table.
class TabelaLista : public ::testing::TestWithParam<Tabela>
{
};

// Asks for the code of one position after another and compares the whole list as a single string,
// so a missing, extra or swapped entry shows in one failure message with both lists side by side.
TEST_P(TabelaLista, CadaPosicaoEscreveOCodigoDaTabela)
{
    const Tabela &t = GetParam();
    QStringList codigos;
    // The length comes from the list itself, not from the expected string, so a list that grew or
    // shrank makes the two strings differ.
    const int n = int(ItensLista(t.lista).size());
    for (int pos = 0; pos < n; ++pos) {
        const QString c = CodigoDaPosicao(t.lista, pos);
        // An empty code is written as "-" to keep its place visible: the HSBC list has nine
        // positions and ends in "31 -", where a bare join would leave just a trailing blank.
        codigos << (c.isEmpty() ? QStringLiteral("-") : c);
    }
    EXPECT_EQ(codigos.join(QLatin1Char(' ')), QString::fromLatin1(t.codigos));
    // One step outside the range at either end, -1 and n, the answer is an empty code and not a
    // neighbour's. QString compares null and empty as equal, so either would pass.
    EXPECT_EQ(CodigoDaPosicao(t.lista, -1), QString());
    EXPECT_EQ(CodigoDaPosicao(t.lista, n), QString());
}

// The name takes the place of GoogleTest's running number, so a failure reads
// Listas/TabelaLista.CadaPosicaoEscreveOCodigoDaTabela/HSBC instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(Listas, TabelaLista, ::testing::ValuesIn(tabelas),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The texts are compared untrimmed: a trailing tab, a blank before it and quotation marks inside
// belong to the entry. Tidying them in the list would fail here.
TEST(TextosLista, GuardadosComoEstaoComTabulacoesEAspas)
{
    const QStringList bradesco = TextosLista(ListaFixa::Bradesco240);
    // As many texts as there are codes in the Bradesco240 row above, because text and code of an
    // entry share one index: 17 is the QR code entry with code 47, 19 and 20 are the TED entries
    // with 43 and 41.
    EXPECT_EQ(bradesco.size(), 33);
    EXPECT_EQ(bradesco[0], QStringLiteral("Cadastro de favorecidos \t"));
    EXPECT_EQ(bradesco[1], QStringLiteral("Cartão Salário\t"));
    EXPECT_EQ(bradesco[12], QStringLiteral("Liquidação de Títulos do Próprio Banco"));
    EXPECT_EQ(bradesco[17], QStringLiteral("Pix QR-CODE"));
    EXPECT_EQ(bradesco[19], QStringLiteral("TED - Mesma Titularidade \t"));
    EXPECT_EQ(bradesco[20], QStringLiteral("TED - Outra Titularidade \t"));
    EXPECT_EQ(bradesco[32], QStringLiteral("Tributo - Licenciamento\t"));
    // A single blank, not an empty text. This is the entry that the code table marks with "-", and
    // HSBC_EntradaEmBrancoNadaFaz below covers choosing it.
    EXPECT_EQ(TextosLista(ListaFixa::HSBC).last(), QStringLiteral(" "));
    EXPECT_EQ(TextosLista(ListaFixa::Itau)[2], QStringLiteral("DOC \"C\""));
    EXPECT_EQ(TextosLista(ListaFixa::Santander)[8], QStringLiteral("Caixa \"Autenticação\""));
}

// ---- What choosing an entry writes ------------------------------------------------------

struct Caso
{
    const char *nome;
    ListaFixa lista;
    // Index into the list, counted as in the code tables, not the payment code itself.
    int posicao;
    // True runs the rule on a new line, false on an existing one being edited. Some rules write a
    // default just on a new line and leave an edited one as it is.
    bool inserir;
    // Columns given a value before the rule runs. A case that checks clearing has to fill the
    // column here first, or a null afterwards would prove nothing.
    QList<QPair<const char *, QVariant>> antes;
    // Columns to read back, in the order in which esperado names them; columns left out are not
    // checked.
    QStringList colunas;
    // Column=value pairs joined by " | ", with <null> for a column without a value. The text is
    // decoded as UTF-8 before comparing.
    const char *esperado;
};

// Both lists must stay above casos: objects at namespace scope in one file are initialised in
// order of definition, and casos copies inss and comINSS while it is built.
const QStringList inss{QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"),
                       QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")};
// A line that already carries the INSS parameter. Cases starting from it show which entries keep
// the pair and which drop it: position 22 of Bradesco240 (code 16) keeps 2100 and 7, position 29
// (code 17) sets both to null.
const QList<QPair<const char *, QVariant>> comINSS{{"CODIGO_PARAMETRO_PAG_INSS", 2100},
                                                   {"ID_PARAMETRO_PAGAMENTO_INSS", 7}};

// The columns in mais go behind the named ones, so two names plus inss give four columns ending in
// the INSS pair, and the expected string has to follow that order.
QStringList cols(std::initializer_list<const char *> nomes, const QStringList &mais = {})
{
    QStringList l;
    for (const char *n : nomes)
        l << QString::fromLatin1(n);
    return l + mais;
}

// Several cases differ from a neighbour in one input, which pins the condition and not just the
// result. Position 4 of Real on a new line writes FINALIDADE_DOC 98; with PAGAMENTO_FGTS at 1 it
// writes 22; on an edited line the 01 already there stays. Position 7 of HSBC clears bank 399 but
// leaves 341. Keep such neighbours together when changing a rule, since one alone would still pass
// if the condition were lost.
const Caso casos[] = {
    {"Bradesco240_IpvaNovaLinha", ListaFixa::Bradesco240, 31, true, {},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "TIPO_PESSOA_FAVORECIDO", "TIPO_CONTRIBUINTE"}),
     "MODALIDADE_PAGAMENTO=25 | FINALIDADE_DOC=01 | TIPO_PESSOA_FAVORECIDO=F | TIPO_CONTRIBUINTE=2"},
    {"Bradesco240_EdicaoMantemFinalidade", ListaFixa::Bradesco240, 12, false,
     {{"FINALIDADE_DOC", "05"}, {"TIPO_CONTRIBUINTE", "1"}},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "TIPO_CONTRIBUINTE"}),
     "MODALIDADE_PAGAMENTO=30 | FINALIDADE_DOC=05 | TIPO_CONTRIBUINTE=1"},
    {"Bradesco240_CadastroFavorecidos", ListaFixa::Bradesco240, 0, false, {},
     cols({"MODALIDADE_PAGAMENTO"}), "MODALIDADE_PAGAMENTO=99"},
    {"Bradesco240_ChequeLimpaConta", ListaFixa::Bradesco240, 2, false,
     {{"CODIGO_AGENCIA_FORNECEDOR", "1234"}, {"CONTA_CORRENTE_FORNECEDOR", "5678"},
      {"DIGITO_CONTA_FORNECEDOR", "9"}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
           "DIGITO_CONTA_FORNECEDOR"}),
     "MODALIDADE_PAGAMENTO=02 | CODIGO_AGENCIA_FORNECEDOR=<null> | CONTA_CORRENTE_FORNECEDOR=<null> "
     "| DIGITO_CONTA_FORNECEDOR=<null>"},
    {"Bradesco240_DarfNormalMantemINSS", ListaFixa::Bradesco240, 22, false, comINSS, inss,
     "CODIGO_PARAMETRO_PAG_INSS=2100 | ID_PARAMETRO_PAGAMENTO_INSS=7"},
    {"Bradesco240_GpsLimpaINSS", ListaFixa::Bradesco240, 29, false, comINSS, inss,
     "CODIGO_PARAMETRO_PAG_INSS=<null> | ID_PARAMETRO_PAGAMENTO_INSS=<null>"},

    {"HSBC_OutrosBancosLimpaBanco399", ListaFixa::HSBC, 7, false,
     {{"CODIGO_BANCO_FORNECEDOR", 399}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_BANCO_FORNECEDOR", "TIPO_CONTA", "FINALIDADE_DOC"}),
     "MODALIDADE_PAGAMENTO=31 | CODIGO_BANCO_FORNECEDOR=<null> | TIPO_CONTA=1 | FINALIDADE_DOC=1"},
    {"HSBC_OutrosBancosMantemOutroBanco", ListaFixa::HSBC, 7, false,
     {{"CODIGO_BANCO_FORNECEDOR", 341}}, cols({"CODIGO_BANCO_FORNECEDOR"}),
     "CODIGO_BANCO_FORNECEDOR=341"},
    {"HSBC_TributosFederais", ListaFixa::HSBC, 5, false, comINSS,
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "CODIGO_BANCO_FORNECEDOR"}, inss),
     "MODALIDADE_PAGAMENTO=34 | FINALIDADE_DOC=95 | CODIGO_BANCO_FORNECEDOR=399 | "
     "CODIGO_PARAMETRO_PAG_INSS=2100 | ID_PARAMETRO_PAGAMENTO_INSS=7"},
    {"HSBC_ContaCorrenteNovaLinha", ListaFixa::HSBC, 0, true, comINSS,
     cols({"TIPO_CONTA", "CODIGO_BANCO_FORNECEDOR"}, inss),
     "TIPO_CONTA=1 | CODIGO_BANCO_FORNECEDOR=399 | CODIGO_PARAMETRO_PAG_INSS=<null> | "
     "ID_PARAMETRO_PAGAMENTO_INSS=<null>"},
    {"HSBC_ContaCorrenteEdicaoMantemTipoConta", ListaFixa::HSBC, 0, false,
     {{"TIPO_CONTA", "2"}, {"CODIGO_BANCO_FORNECEDOR", 237}},
     cols({"TIPO_CONTA", "CODIGO_BANCO_FORNECEDOR"}), "TIPO_CONTA=2 | CODIGO_BANCO_FORNECEDOR=237"},
    {"HSBC_DocSemBancoPadrao", ListaFixa::HSBC, 2, false, {}, cols({"CODIGO_BANCO_FORNECEDOR"}),
     "CODIGO_BANCO_FORNECEDOR=<null>"},
    {"HSBC_PoupancaSempreTipoConta2", ListaFixa::HSBC, 3, false, {{"TIPO_CONTA", "1"}},
     cols({"MODALIDADE_PAGAMENTO", "TIPO_CONTA"}), "MODALIDADE_PAGAMENTO=05 | TIPO_CONTA=2"},
    {"HSBC_EntradaEmBrancoNadaFaz", ListaFixa::HSBC, 8, false,
     {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_PARAMETRO_PAG_INSS", 2100}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_PARAMETRO_PAG_INSS"}),
     "MODALIDADE_PAGAMENTO=01 | CODIGO_PARAMETRO_PAG_INSS=2100"},

    {"Real_CodigoBarrasNovaSemFgts", ListaFixa::Real, 4, true, {},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC"}), "MODALIDADE_PAGAMENTO=11 | FINALIDADE_DOC=98"},
    {"Real_CodigoBarrasNovaComFgts", ListaFixa::Real, 4, true, {{"PAGAMENTO_FGTS", 1}},
     cols({"FINALIDADE_DOC"}), "FINALIDADE_DOC=22"},
    {"Real_CodigoBarrasEdicao", ListaFixa::Real, 4, false, {{"FINALIDADE_DOC", "01"}},
     cols({"FINALIDADE_DOC"}), "FINALIDADE_DOC=01"},
    {"Real_TributoLimpaFavorecido", ListaFixa::Real, 5, true,
     {{"RAZAO_SOCIAL_FAVORECIDO", "Fornecedor"}, {"ID_CONTRIBUINTE", "123"}},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "RAZAO_SOCIAL_FAVORECIDO",
           "TIPO_PESSOA_FAVORECIDO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}),
     "MODALIDADE_PAGAMENTO=16 | FINALIDADE_DOC=22 | RAZAO_SOCIAL_FAVORECIDO=<null> | "
     "TIPO_PESSOA_FAVORECIDO=<null> | TIPO_CONTRIBUINTE=2 | ID_CONTRIBUINTE=123"},
    {"Real_ContaCorrenteBanco356", ListaFixa::Real, 0, false,
     {{"RAZAO_SOCIAL_FAVORECIDO", "Fornecedor"}, {"TIPO_CONTRIBUINTE", "2"},
      {"ID_CONTRIBUINTE", "123"}},
     cols({"CODIGO_BANCO_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_CONTRIBUINTE",
           "ID_CONTRIBUINTE"}),
     "CODIGO_BANCO_FORNECEDOR=356 | RAZAO_SOCIAL_FAVORECIDO=Fornecedor | TIPO_CONTRIBUINTE=<null> "
     "| ID_CONTRIBUINTE=<null>"},
    {"Real_DarfSimplesNova", ListaFixa::Real, 7, true, {},
     cols({"FINALIDADE_DOC", "CODIGO_RECEITA_TRIBUTO", "VALOR_RECEITA_BRUTA_ACUMULADA"}),
     "FINALIDADE_DOC=22 | CODIGO_RECEITA_TRIBUTO=6106 | VALOR_RECEITA_BRUTA_ACUMULADA=0"},
    {"Real_DpvatSempre", ListaFixa::Real, 14, false, {{"FINALIDADE_DOC", "01"}},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "NUMERO_PARCELA_NOTIFICACAO"}),
     "MODALIDADE_PAGAMENTO=27 | FINALIDADE_DOC=22 | NUMERO_PARCELA_NOTIFICACAO=5"},
    {"Real_LimpaINSS", ListaFixa::Real, 5, false, comINSS, inss,
     "CODIGO_PARAMETRO_PAG_INSS=<null> | ID_PARAMETRO_PAGAMENTO_INSS=<null>"},

    {"Unibanco_ContaUnibancoNova", ListaFixa::Unibanco, 1, true, {},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_BANCO_FORNECEDOR", "FINALIDADE_DOC", "CODIGO_COMPENSACAO",
           "TIPO_PESSOA_FAVORECIDO"}),
     "MODALIDADE_PAGAMENTO=02 | CODIGO_BANCO_FORNECEDOR=409 | FINALIDADE_DOC=2 | "
     "CODIGO_COMPENSACAO=5 | TIPO_PESSOA_FAVORECIDO=F"},
    {"Unibanco_OctLimpaFinalidade", ListaFixa::Unibanco, 2, false, {{"FINALIDADE_DOC", "2"}},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "CODIGO_BANCO_FORNECEDOR"}),
     "MODALIDADE_PAGAMENTO=03 | FINALIDADE_DOC=<null> | CODIGO_BANCO_FORNECEDOR=409"},
    {"Unibanco_DarfSimplesNova", ListaFixa::Unibanco, 6, true, {},
     cols({"MODALIDADE_PAGAMENTO", "TIPO_CONTRIBUINTE", "FINALIDADE_DOC", "CODIGO_RECEITA_TRIBUTO"}),
     "MODALIDADE_PAGAMENTO=05 | TIPO_CONTRIBUINTE=1 | FINALIDADE_DOC=6 | CODIGO_RECEITA_TRIBUTO=6106"},
    {"Unibanco_GpsEdicao", ListaFixa::Unibanco, 8, false, {},
     cols({"MODALIDADE_PAGAMENTO", "FINALIDADE_DOC", "CODIGO_RECEITA_TRIBUTO"}),
     "MODALIDADE_PAGAMENTO=07 | FINALIDADE_DOC=6 | CODIGO_RECEITA_TRIBUTO=<null>"},

    {"Citibank_ChequeMantemFilial", ListaFixa::Citibank, 2, false,
     {{"CODIGO_FILIAL", "001"}, {"FINALIDADE_DOC", "01"}, {"CODIGO_COMPENSACAO", "700"}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_FILIAL", "FINALIDADE_DOC", "CODIGO_COMPENSACAO"}),
     "MODALIDADE_PAGAMENTO=073 | CODIGO_FILIAL=001 | FINALIDADE_DOC=<null> | CODIGO_COMPENSACAO=<null>"},
    {"Citibank_DocLimpaFilial", ListaFixa::Citibank, 0, false, {{"CODIGO_FILIAL", "001"}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_FILIAL"}), "MODALIDADE_PAGAMENTO=071 | CODIGO_FILIAL=<null>"},

    {"Itau_ChequeLimpaConta", ListaFixa::Itau, 1, true, {{"CONTA_CORRENTE_FORNECEDOR", "5678"}},
     cols({"MODALIDADE_PAGAMENTO", "CONTA_CORRENTE_FORNECEDOR", "FINALIDADE_DOC", "TIPO_CONTRIBUINTE"}),
     "MODALIDADE_PAGAMENTO=02 | CONTA_CORRENTE_FORNECEDOR=<null> | FINALIDADE_DOC=20 | "
     "TIPO_CONTRIBUINTE=2"},
    {"Itau_DarfNormalMantemINSS", ListaFixa::Itau, 8, false, comINSS, inss,
     "CODIGO_PARAMETRO_PAG_INSS=2100 | ID_PARAMETRO_PAGAMENTO_INSS=7"},
    {"Itau_GpsLimpaINSS", ListaFixa::Itau, 9, false, comINSS, inss,
     "CODIGO_PARAMETRO_PAG_INSS=<null> | ID_PARAMETRO_PAGAMENTO_INSS=<null>"},

    {"Santander_TransferenciaCompensacao700", ListaFixa::Santander, 1, false, {},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_COMPENSACAO"}),
     "MODALIDADE_PAGAMENTO=03 | CODIGO_COMPENSACAO=700"},
    {"Santander_OrdemPagamentoLimpaConta", ListaFixa::Santander, 3, true,
     {{"CODIGO_AGENCIA_FORNECEDOR", "1234"}, {"CONTA_CORRENTE_FORNECEDOR", "5678"}},
     cols({"MODALIDADE_PAGAMENTO", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
           "FINALIDADE_DOC"}),
     "MODALIDADE_PAGAMENTO=10 | CODIGO_AGENCIA_FORNECEDOR=<null> | CONTA_CORRENTE_FORNECEDOR=<null> "
     "| FINALIDADE_DOC=20"},
};

// Runs the rule of one list on the line that the base class holds. WithParamInterface adds the
// parameter to a fixture that already has a base, so the same class serves the table-driven test
// and, under the alias further down, tests without a parameter. Those must not call GetParam.
class RegraLista : public BaseLinhaModalidade, public ::testing::WithParamInterface<Caso>
{
protected:
    // Finds the rule function for a list, so that a test can name the list as data. Five rules
    // take the line and the position; those of Itau, Santander and Bradesco240 also take the
    // title, which brings the supplier and the note. Left out, the title is empty.
    EfeitoLista escolhe(ListaFixa lista, int posicao, const TituloDaLinha &t = {})
    {
        switch (lista) {
        case ListaFixa::Pagfor:
            return RegraListaPagfor(linha(), posicao);
        case ListaFixa::HSBC:
            return RegraListaHSBC(linha(), posicao);
        case ListaFixa::Real:
            return RegraListaReal(linha(), posicao);
        case ListaFixa::Unibanco:
            return RegraListaUnibanco(linha(), posicao);
        case ListaFixa::Citibank:
            return RegraListaCitibank(linha(), posicao);
        case ListaFixa::Itau:
            return RegraListaItau(linha(), posicao, t);
        case ListaFixa::Santander:
            return RegraListaSantander(linha(), posicao, t);
        case ListaFixa::Bradesco240:
            // Leaves the switch for the return below, so the function ends in a return on every
            // path. There is no default label: a compiler that checks enum switches can then point
            // out a list added without a case, which would otherwise run the Bradesco240 rule.
            break;
        }
        return RegraListaBradesco240(linha(), posicao, t);
    }
};

// The rule writes straight into the line, so the outcome is read back from the line's columns; the
// returned effect is checked just for its code.
TEST_P(RegraLista, EscreveALinha)
{
    const Caso &c = GetParam();
    // Given a title whose supplier banks at 33, so the Santander account credit asks nothing
    const qint64 t = titulo(33);
    if (c.inserir)
        novaLinha(t, c.antes);
    else
        editaLinha(t, c.antes);
    // When the entry is chosen
    const EfeitoLista efeito = escolhe(c.lista, c.posicao, {fornecedor, QString()});
    // Then the line holds
    EXPECT_EQ(colunas(c.colunas), QString::fromUtf8(c.esperado));
    // Holds for the blank HSBC entry too: position 8 has no code, so the effect's code is empty
    // while MODALIDADE_PAGAMENTO on the line stays 01.
    EXPECT_EQ(efeito.codigo, CodigoDaPosicao(c.lista, c.posicao));
    // A case in this table must not raise a dialog; entries that do have tests of their own
    // further down.
    EXPECT_TRUE(dialogos->shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, RegraLista, ::testing::ValuesIn(casos),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// ---- Pages and messages -----------------------------------------------------------------

using RegraListaTela = RegraLista;

// Writes an effect's adjustments as one string, for example "Panel14.visivel=0", in the order in
// which the rule listed them. A rule that lists the same adjustments in another order therefore
// fails as well.
QString ajustes(const EfeitoLista &e)
{
    QStringList l;
    // Indexed by a.propriedade, so the order must follow the values of that enumeration. A
    // property added there without a name here would read past the end or take the wrong name.
    static const char *const props[] = {"visivel", "habilitado", "somenteLeitura"};
    for (const AjusteControle &a : e.ajustes)
        l << QStringLiteral("%1.%2=%3")
                 .arg(QLatin1String(a.controle), QLatin1String(props[a.propriedade]),
                      a.valor ? QStringLiteral("1") : QStringLiteral("0"));
    return l.join(QLatin1Char(' '));
}

// Joins the action names in the rule's order; an effect without actions gives an empty string,
// which the DDA test uses to show that no exit is run.
QString acoes(const EfeitoLista &e)
{
    QStringList l;
    for (const char *a : e.acoes)
        l << QLatin1String(a);
    return l.join(QLatin1Char(' '));
}

// One new line is carried through the eight entries without a reset. The columns checked after the
// loop are therefore what remains once entry 7 has run, not what entry 4 leaves on its own.
TEST_F(RegraListaTela, PagforMostraUmaSubPaginaPorEntrada)
{
    struct Linha
    {
        int posicao;
        const char *pagina;
        // Empty for entries 1 and 6, whose pages come without a caption.
        const char *legenda;
    };
    const Linha esperadas[] = {
        {0, "TabSheet_cc", "Crédito em Conta Corrente"},
        {1, "TabSheet_ChequeOp", ""},
        {2, "TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
        {3, "TabSheet_cc", "Crédito em Conta Corrente Real Time"},
        {4, "TabSheet_doc", "TED CIP"},
        {5, "TabSheet_doc", "TED STR"},
        {6, "TabSheet_terceiro", ""},
        {7, "TabDDA", "Rastreamento de Titulos (DDA)"},
    };
    novaLinha(titulo());
    for (const Linha &l : esperadas) {
        const EfeitoLista e = RegraListaPagfor(linha(), l.posicao);
        EXPECT_STREQ(e.subPaginas, "PageControl2");
        // EXPECT_STREQ compares the characters, not the pointers, and keeps a null page apart from
        // an empty one. The streamed position tells which row failed.
        EXPECT_STREQ(e.pagina, l.pagina) << l.posicao;
        EXPECT_EQ(e.legenda, QString::fromUtf8(l.legenda)) << l.posicao;
        EXPECT_FALSE(e.configuraTela);
    }
    // TED CIP on a new line marks the free field; the value is read-only and the DOC groups on.
    EXPECT_EQ(colunas({QStringLiteral("CAMPO_LIVRE"), QStringLiteral("TIPO_DOCUMENTO")}),
              QStringLiteral("CAMPO_LIVRE=C | TIPO_DOCUMENTO=05"));
    // Run once more on the same line, since the effects returned inside the loop are gone by now.
    const EfeitoLista ted = RegraListaPagfor(linha(), 4);
    EXPECT_EQ(ajustes(ted),
              QStringLiteral("AdrockRadioGroup2.habilitado=1 AdrockRadioGroup3.habilitado=1 "
                             "AdrockRadioGroup4.habilitado=1 DBEdit1.somenteLeitura=1 "
                             "AdrockDBDateTimeEdit4.visivel=1 Label2.visivel=1"));
    EXPECT_EQ(acoes(ted), QStringLiteral("AdrockRadioGroup2Click"));
}

TEST_F(RegraListaTela, PagforDdaMostraDetalheSoParaOutroBanco)
{
    novaLinha(titulo());
    // Sets the bank and runs entry 7 again on the same line. The last call leaves 341 there, and
    // the first check of entry 6 below builds on it.
    const auto painel = [this](const QVariant &banco) {
        q->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(banco);
        return ajustes(RegraListaPagfor(linha(), 7));
    };
    EXPECT_EQ(painel(QVariant()), QStringLiteral("Panel14.visivel=0"));
    EXPECT_EQ(painel(237), QStringLiteral("Panel14.visivel=0"));
    EXPECT_EQ(painel(341), QStringLiteral("Panel14.visivel=1"));
    // The third-party boleto runs the boleto-bank exit only with a bank.
    EXPECT_EQ(acoes(RegraListaPagfor(linha(), 6)), QStringLiteral("edBancoExit"));
    q->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Clear();
    EXPECT_EQ(acoes(RegraListaPagfor(linha(), 6)), QString());
}

// Three neighbouring entries give three different effects: 5 makes fields read-only and shows the
// INSS code controls, 6 leads to another page with its own exit action, and 8 is the blank entry,
// which addresses no page and adjusts nothing.
TEST_F(RegraListaTela, HsbcTributosFederaisTravaFinalidadeEMostraCodigoINSS)
{
    editaLinha(titulo());
    const EfeitoLista e = RegraListaHSBC(linha(), 5);
    EXPECT_STREQ(e.pagina, "TabSheet1");
    EXPECT_EQ(e.legenda, QStringLiteral("Arrecadação de Tributos Federeais"));
    EXPECT_EQ(ajustes(e),
              QStringLiteral("AdrockDBRadioGroup12.somenteLeitura=1 DBEdit7.somenteLeitura=1 "
                             "DBEdit9.somenteLeitura=1 DBEdit8.somenteLeitura=1 "
                             "DBEdit10.somenteLeitura=1 Label17.visivel=1 DBEdit11.visivel=1 "
                             "DBText4.visivel=1 SpeedButton9.visivel=1"));
    EXPECT_EQ(acoes(e), QStringLiteral("DBEdit6Exit"));
    const EfeitoLista boleto = RegraListaHSBC(linha(), 6);
    EXPECT_STREQ(boleto.pagina, "TabSheet2");
    EXPECT_EQ(acoes(boleto), QStringLiteral("DBEdit13Exit"));
    const EfeitoLista branco = RegraListaHSBC(linha(), 8);
    EXPECT_EQ(branco.pagina, nullptr);
    EXPECT_TRUE(branco.ajustes.empty());
}

// The supplier's bank comes from the title, 33 or 341, while the bank on the line is set
// separately. The line ends at 33 in both halves; what differs is the message.
TEST_F(RegraListaTela, SantanderContaCorrenteAvisaEImpoeBanco33)
{
    banco(33, QStringLiteral("SANTANDER"), QStringLiteral("CNAB 240"));
    banco(341, QStringLiteral("ITAU"), QStringLiteral("CNAB 240"));
    // Given a supplier at bank 33: no message and 33 stays
    editaLinha(titulo(33), {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 33}});
    RegraListaSantander(linha(), 0, {fornecedor, QString()});
    EXPECT_TRUE(dialogos->shown().empty());
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CODIGO_COMPENSACAO")}),
              QStringLiteral("CODIGO_BANCO_FORNECEDOR=33 | CODIGO_COMPENSACAO=000"));
    // Given a supplier at another bank: the box, then 33
    editaLinha(titulo(341), {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    const EfeitoLista e = RegraListaSantander(linha(), 0, {fornecedor, QString()});
    // ASSERT ends the test if the count is wrong, because the next lines read element 0. The list
    // was empty after the first call, so this dialog belongs to the second.
    ASSERT_EQ(dialogos->shown().size(), 1u);
    EXPECT_EQ(dialogos->shown()[0].kind, kv::ui::DialogKind::Information);
    EXPECT_EQ(dialogos->shown()[0].caption, QStringLiteral(".:: Somente Transferência Bancária ::."));
    EXPECT_EQ(dialogos->shown()[0].text,
              QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no "
                             "Banco Santander para efetuar o pagamento!!"));
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_BANCO_FORNECEDOR")}),
              QStringLiteral("CODIGO_BANCO_FORNECEDOR=33"));
    EXPECT_TRUE(e.configuraTela);
}

// Entry 2 (code 05), unlike entry 0, follows the supplier: 341 on the line becomes 237. The name
// comes from the bank record made first, so that record has to exist before the rule runs.
TEST_F(RegraListaTela, SantanderOutrasEntradasTomamOBancoPadraoDoFornecedor)
{
    banco(237, QStringLiteral("BRADESCO"), QStringLiteral("CNAB 240"));
    // The supplier's bank replaces the one on the line, and its name follows.
    editaLinha(titulo(237), {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    RegraListaSantander(linha(), 2, {fornecedor, QString()});
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("BANCO_CREDITO")}),
              QStringLiteral("CODIGO_BANCO_FORNECEDOR=237 | BANCO_CREDITO=BRADESCO"));
}

// The dialog log grows through the test, so finding the same one-element list after the later
// calls shows that they added nothing.
TEST_F(RegraListaTela, SantanderAvisaObservacaoDoTituloSoParaFormasSemEnvio)
{
    const QString aviso = QStringLiteral(
        "Warning: Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
        "selecionada não permite o envio.\r\nPor Favor verificar.");
    editaLinha(titulo(33, QStringLiteral("PAGAR ATE O DIA 10")), {{"CODIGO_BANCO_MODALIDADE", 33}});
    // The note reaches the rule through this struct. The last call passes two blanks instead, with
    // the title itself unchanged, and gets no warning: a blank note counts as none.
    const TituloDaLinha t{fornecedor, QStringLiteral("PAGAR ATE O DIA 10")};
    RegraListaSantander(linha(), 6, t); // GPS
    EXPECT_EQ(dialogos->log(), QStringList{aviso});
    EXPECT_EQ(colunas({QStringLiteral("MODALIDADE_PAGAMENTO")}),
              QStringLiteral("MODALIDADE_PAGAMENTO=17"));
    for (int semAviso : {1, 2, 3, 8}) // 03, 05, 10, 20
        RegraListaSantander(linha(), semAviso, t);
    EXPECT_EQ(dialogos->log(), QStringList{aviso});
    // No note on the title: no warning
    RegraListaSantander(linha(), 6, {fornecedor, QStringLiteral("  ")});
    EXPECT_EQ(dialogos->log(), QStringList{aviso});
}

// Three steps for either list: a typed key survives while bank, account and QR code are cleared;
// on a new line the supplier's key is filled in; the QR entry then removes it from that same line.
TEST_F(RegraListaTela, PixTransferenciaMantemChaveDigitadaOuTomaADoFornecedor)
{
    for (ListaFixa lista : {ListaFixa::Itau, ListaFixa::Bradesco240}) {
        // Both positions hold code 45, so one set of expected columns serves the two lists; just
        // the page name differs.
        const int pos = lista == ListaFixa::Itau ? 21 : 18;
        const qint64 t = titulo(341, {}, QStringLiteral("02"), QStringLiteral("fornecedor@x.com"));
        const QStringList pix{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("TIPO_CHAVE"),
                              QStringLiteral("CHAVE_PIX"), QStringLiteral("CODIGO_BANCO_FORNECEDOR"),
                              QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("PIX_QRCODE")};
        // A line with a key typed keeps it
        editaLinha(t, {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "12345678901"},
                       {"CODIGO_BANCO_FORNECEDOR", 341}, {"CONTA_CORRENTE_FORNECEDOR", "1"},
                       {"PIX_QRCODE", "qr"}});
        const EfeitoLista e = escolhe(lista, pos, {fornecedor, QString()});
        EXPECT_EQ(colunas(pix),
                  QStringLiteral("MODALIDADE_PAGAMENTO=45 | TIPO_CHAVE=03 | CHAVE_PIX=12345678901 | "
                                 "CODIGO_BANCO_FORNECEDOR=<null> | CONTA_CORRENTE_FORNECEDOR=<null> | "
                                 "PIX_QRCODE=<null>"));
        EXPECT_STREQ(e.paginaAtiva, lista == ListaFixa::Itau ? "tbPIX" : "TabPix");
        // An empty line takes the supplier's
        novaLinha(t);
        escolhe(lista, pos, {fornecedor, QString()});
        EXPECT_EQ(colunas({QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")}),
                  QStringLiteral("TIPO_CHAVE=02 | CHAVE_PIX=fornecedor@x.com"));
        // The QR code drops key and key type
        escolhe(lista, pos - 1 + (lista == ListaFixa::Itau ? 2 : 0), {fornecedor, QString()});
        // Code 47 stands after 45 in the Itau list and before it in Bradesco240, hence the offset
        // in the call above: 21 - 1 + 2 = 22 and 18 - 1 + 0 = 17.
        EXPECT_EQ(colunas({QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("TIPO_CHAVE"),
                           QStringLiteral("CHAVE_PIX")}),
                  QStringLiteral("MODALIDADE_PAGAMENTO=47 | TIPO_CHAVE=<null> | CHAVE_PIX=<null>"));
    }
}

// Position 22 is code 47, the QR code entry. The effect selects item 2 of the Pix group, hides the
// credit tab and asks for the screen configuration, while the line itself gets FINALIDADE_DOC 20.
TEST_F(RegraListaTela, ItauPixFinalidadeFornecedoresEOcultaACreditoAteAConfiguracao)
{
    editaLinha(titulo());
    const EfeitoLista e = RegraListaItau(linha(), 22, {fornecedor, QString()});
    EXPECT_STREQ(e.grupo, "cxDBRG_itau_pix");
    EXPECT_EQ(e.itemGrupo, 2);
    EXPECT_EQ(colunas({QStringLiteral("FINALIDADE_DOC")}), QStringLiteral("FINALIDADE_DOC=20"));
    ASSERT_EQ(e.abasOcultas.size(), 1u);
    EXPECT_STREQ(e.abasOcultas[0], "TabCreditoCCItau");
    EXPECT_TRUE(e.configuraTela);
}

// The name decides: while RAZAO_SOCIAL_FAVORECIDO is empty the J on the line stays, and once a
// name is entered the same call turns it into F.
TEST_F(RegraListaTela, HsbcNomeDoFavorecidoMarcaPessoaFisica)
{
    editaLinha(titulo(), {{"TIPO_PESSOA_FAVORECIDO", "J"}});
    SaidaFavorecidoHSBC(linha());
    EXPECT_EQ(colunas({QStringLiteral("TIPO_PESSOA_FAVORECIDO")}), QStringLiteral("TIPO_PESSOA_FAVORECIDO=J"));
    q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).setValue(QStringLiteral("Maria"));
    SaidaFavorecidoHSBC(linha());
    EXPECT_EQ(colunas({QStringLiteral("TIPO_PESSOA_FAVORECIDO")}), QStringLiteral("TIPO_PESSOA_FAVORECIDO=F"));
}

} // namespace
