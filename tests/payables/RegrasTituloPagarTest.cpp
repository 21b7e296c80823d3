/*
 * Checks the rules behind searching and listing payable titles, using literal inputs and no window
 * or database. A search field decides which operators are offered and which marked block of the
 * SQL is rewritten; the chosen operator then shapes both that SQL and the bound value. "Contendo",
 * for instance, needs LIKE in the statement and percent signs in the value, so the two functions
 * must agree on the operator names. The remaining cases settle whether a title opens for editing
 * and which colour its row gets.
 */
#include "payables/RegrasTituloPagar.h"

#include <gtest/gtest.h>

namespace {

using namespace RegrasTituloPagar;

TEST(RegrasTituloPagarTest, OperatorsPerSearchField)
{
    const QStringList comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    for (int i = 0; i < 14; ++i) {
        // Fields 1 and 6 to 9 take comparisons only; the others offer the three text operators
        // first, and the order is part of the check.
        const bool soComparacoes = i == 1 || (i >= 6 && i <= 9);
        const QStringList esperado =
            soComparacoes ? comparacoes : QStringList{"Contendo", "Iniciado", "Finalizado"} + comparacoes;
        EXPECT_EQ(OperadoresDoCampo(i), esperado) << i;
    }
    EXPECT_EQ(CamposPesquisa().size(), 14u);
    EXPECT_EQ(CamposPesquisa()[5].parametro, "NOME_FANTASIA");
    EXPECT_EQ(BlocoDoCampo(5), "CRITERIO-05");
    // There are more blocks than the 14 search fields, so the two lists cannot be matched by size.
    EXPECT_EQ(BlocosCriterio().size(), 23);
}

TEST(RegrasTituloPagarTest, OperatorRewriteTouchesOnlyTheBlocksLines)
{
    // The block appears twice, once indented, so every line carrying its marker must change,
    // wherever the marker starts. The CRITERIO-01 line must come back untouched.
    const QStringList sql{"WHERE 1 = 1",
                          "/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/",
                          "/*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/",
                          "   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/"};
    const QStringList like = AplicaOperadorPesquisa(sql, "CRITERIO-00", "Contendo");
    EXPECT_EQ(like[0], sql[0]);
    EXPECT_EQ(like[1], "/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO LIKE :NUMERO_TITULO /*CRITERIO-00(F)*/");
    EXPECT_EQ(like[2], sql[2]);
    EXPECT_TRUE(like[3].contains("LIKE :NUMERO_TITULO"));
    EXPECT_TRUE(AplicaOperadorPesquisa(sql, "CRITERIO-00", "<>")[1].contains("NUMERO_TITULO <> :NUMERO"));
    // The operator is written into the SQL text itself and not bound as a parameter, so this
    // unknown one has to throw.
    EXPECT_THROW(AplicaOperadorPesquisa(sql, "CRITERIO-00", "; DROP"), std::exception);
}

TEST(RegrasTituloPagarTest, SearchValueCaseAndWildcards)
{
    // Spaces are trimmed before the wildcards go on; otherwise " 12 " would search for the blanks
    // as well.
    EXPECT_EQ(ValorPesquisa(" 12 ", Caixa::Maiuscula, "Contendo"), "%12%");
    EXPECT_EQ(ValorPesquisa("12", Caixa::Maiuscula, "Iniciado"), "12%");
    EXPECT_EQ(ValorPesquisa("12", Caixa::Maiuscula, "Finalizado"), "%12");
    EXPECT_EQ(ValorPesquisa(" Nota ", Caixa::Maiuscula, "="), "NOTA");
    EXPECT_EQ(ValorPesquisa("Nota", Caixa::Minuscula, "<"), "nota");
    EXPECT_EQ(ValorPesquisa(" Nota ", Caixa::Identico, "Contendo"), "%Nota%");
}

TEST(RegrasTituloPagarTest, AlteraEditsOrViews)
{
    struct Caso
    {
        qint64 aprovacao, visto, altera;
        ModoDetalhe modo;
    };
    // A non-zero last value, even -1, allows editing whatever the other two say. When it is zero,
    // a non-zero approval or visto is enough to make the title view only.
    const Caso casos[] = {
        {0, 0, 0, ModoDetalhe::Edita},     {1, 0, 0, ModoDetalhe::Visualiza},
        {0, 2, 0, ModoDetalhe::Visualiza}, {1, 1, 0, ModoDetalhe::Visualiza},
        {1, 1, 1, ModoDetalhe::Edita},     {0, 1, -1, ModoDetalhe::Edita},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DecisaoAltera(c.aprovacao, c.visto, c.altera), c.modo)
            << c.aprovacao << " " << c.visto << " " << c.altera;
}

TEST(RegrasTituloPagarTest, RowColourBySettlementAndDueDate)
{
    const QDate hoje(2026, 12, 17);
    EXPECT_EQ(CorDaLinha(false, hoje.addDays(-1), hoje), CorLinha::Vermelho);
    EXPECT_EQ(CorDaLinha(false, hoje, hoje), CorLinha::Azul);
    // An invalid QDate sorts before every valid one, so a bare "earlier than today" test would
    // paint a title without a due date red.
    EXPECT_EQ(CorDaLinha(false, QDate(), hoje), CorLinha::Azul);
    EXPECT_EQ(CorDaLinha(true, hoje.addDays(-30), hoje), CorLinha::Padrao);
}

} // namespace
