/*
 * Checks the five global lists that map title, printing, assignor, account and agreement data to
 * JSON fields. InicializaUDeDadosParaJSON fills them and FinalizaUDeDadosParaJSON frees them, and
 * the fixture calls the pair around each test. The tests pin the sizes, the keys and field kinds,
 * the look-up rules, and that unloading can be repeated.
 */
#include "payables/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace {

class DeDadosParaJSONTest : public ::testing::Test
{
protected:
    void SetUp() override { InicializaUDeDadosParaJSON(); }
    // This also runs after a test that has already unloaded the lists, so unloading must accept
    // lists that are gone.
    void TearDown() override { FinalizaUDeDadosParaJSON(); }

    // Counts the entries of one kind; with comColuna set, an entry without a dataset column is
    // left out.
    static int contaTipo(const ListaDeDadosParaJSON &l, TJSONTipoCampo tipo, bool comColuna)
    {
        int n = 0;
        for (int i = 0; i < l.Count(); ++i)
            n += l.Objects(i)->TipoDoCampoJSON() == tipo
                && (!comColuna || !l.Objects(i)->NomeColunaDataSet().isEmpty());
        return n;
    }
};

TEST_F(DeDadosParaJSONTest, FiveListsWithTheirEntries)
{
    ASSERT_TRUE(CamposTituloJSON && CamposImpressaoJSON && CamposCedenteJSON && CamposContaJSON
                && CamposConvenioJSON);
    // These sizes and the positions below follow the mapping, so adding or moving an entry means
    // updating them.
    EXPECT_EQ(CamposTituloJSON->Count(), 58);
    EXPECT_EQ(CamposImpressaoJSON->Count(), 1);
    EXPECT_EQ(CamposCedenteJSON->Count(), 11);
    EXPECT_EQ(CamposContaJSON->Count(), 10);
    EXPECT_EQ(CamposConvenioJSON->Count(), 15);

    // The title list is keyed by the dataset column, in the order of the mapping.
    EXPECT_EQ(CamposTituloJSON->Strings(0), "LOCAL_PAGAMENTO");
    EXPECT_EQ(CamposTituloJSON->Objects(0)->NomeColunaAPI(), "TituloLocalPagamento");
    // An entry without a dataset column has an empty key, so its name cannot find it; it is
    // reached by position.
    EXPECT_EQ(CamposTituloJSON->Strings(57), "");
    EXPECT_EQ(CamposTituloJSON->Objects(57)->NomeColunaAPI(), "TituloTipoCobranca");
    const TDeDadosParaJSON *impressao = CamposImpressaoJSON->Objects(0);
    EXPECT_EQ(impressao->NomeColunaDataSet(), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(impressao->NomeColunaAPI(), "TipoImpressao");

    // The other three are keyed by the API field, with only the kind set.
    const int conta = CamposConvenioJSON->IndexOf(QStringLiteral("Conta"));
    // Asserted rather than expected, because the value is used as an index right after.
    ASSERT_EQ(conta, 8);
    EXPECT_EQ(CamposConvenioJSON->Objects(conta)->TipoDoCampoJSON(), tpInteger);
    EXPECT_TRUE(CamposConvenioJSON->Objects(conta)->NomeColunaDataSet().isEmpty());
    EXPECT_TRUE(CamposConvenioJSON->Objects(conta)->NomeColunaAPI().isEmpty());
    EXPECT_EQ(contaTipo(*CamposContaJSON, tpBoolean, false), 2);
    EXPECT_EQ(contaTipo(*CamposConvenioJSON, tpBoolean, false), 3);
    EXPECT_EQ(contaTipo(*CamposCedenteJSON, tpString, false), 11);

    // VALOR is the only money entry; the printing type the only integer with a column.
    EXPECT_EQ(contaTipo(*CamposTituloJSON, tpMoney, false), 1);
    EXPECT_EQ(CamposTituloJSON->Objects(CamposTituloJSON->IndexOf("VALOR"))->TipoDoCampoJSON(), tpMoney);
    int inteirosComColuna = 0;
    for (const auto *l : {CamposTituloJSON.get(), CamposImpressaoJSON.get(), CamposCedenteJSON.get(),
                          CamposContaJSON.get(), CamposConvenioJSON.get()})
        inteirosComColuna += contaTipo(*l, tpInteger, true);
    // Integers without a column, such as Conta, are not counted here.
    EXPECT_EQ(inteirosComColuna, 1);
}

TEST_F(DeDadosParaJSONTest, LookUpIgnoresCaseAndFindsTheFirstOfDuplicates)
{
    EXPECT_EQ(CamposTituloJSON->IndexOf(QStringLiteral("data_vencimento")),
              CamposTituloJSON->IndexOf(QStringLiteral("DATA_VENCIMENTO")));
    EXPECT_EQ(CamposTituloJSON->Objects(CamposTituloJSON->IndexOf("sacadoenderecopais"))->NomeColunaAPI(),
              "SacadoEnderecoPais");
    // A null string matches the empty keys. There are 26 of them and the look-up returns the
    // first, at position 25.
    const int vazio = CamposTituloJSON->IndexOf(QString());
    ASSERT_EQ(vazio, 25);
    EXPECT_EQ(CamposTituloJSON->Objects(vazio)->NomeColunaAPI(), "TituloCodDesconto");
    int vazios = 0;
    for (int i = 0; i < CamposTituloJSON->Count(); ++i)
        vazios += CamposTituloJSON->Strings(i).isEmpty();
    EXPECT_EQ(vazios, 26);
    // An unknown key gives -1, which must be tested before it is used as an index.
    EXPECT_EQ(CamposCedenteJSON->IndexOf(QStringLiteral("NADA")), -1);
}

TEST_F(DeDadosParaJSONTest, UnloadFreesAndClearsEveryListAndSkipsMissingOnes)
{
    FinalizaUDeDadosParaJSON();
    EXPECT_FALSE(CamposTituloJSON || CamposImpressaoJSON || CamposCedenteJSON || CamposContaJSON
                 || CamposConvenioJSON);
    FinalizaUDeDadosParaJSON(); // nothing left to free
    // Loading again after an unload must give full lists, not empty or doubled ones.
    InicializaUDeDadosParaJSON();
    EXPECT_EQ(CamposTituloJSON->Count(), 58);
    // A list freed by someone else is skipped.
    CamposContaJSON.reset();
    FinalizaUDeDadosParaJSON();
    EXPECT_FALSE(CamposTituloJSON);
}

} // namespace
