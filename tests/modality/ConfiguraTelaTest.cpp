/*
 * Checks how the payment window arranges itself for a bank, a layout and a payment code: the
 * active page, the visible panels, the captions and the defaults written to the line. Most tests
 * call prepara to set up such a line and then give confere a list of short check strings,
 * expecting an empty list back. Panel visibility lives in the window and outlasts a cancelled
 * line, so within a test the order of the prepared lines matters. Tests that prepare several lines
 * cancel one before starting the next. The later tests call the window's own set-up method or
 * drive its lists directly.
 */
#include "tests/modality/BaseJanela.h"

#include <QApplication>
#include <QTest>

namespace {

// Opens the window on a title and then loads that title's lines, so a test can start with prepara
// at once.
class ConfiguraTela_ : public kvtest::BaseJanela
{
protected:
    void SetUp() override
    {
        BaseJanela::SetUp();
        abre(titulo());
        abreLinhas();
    }
};

// One row of the table below: the bank, layout, code and flag to prepare, and what the window must
// look like afterwards.
struct CasoTela
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char *nome;
    int banco;
    // Tells the two Bradesco pages apart: with bank 237, PAGFOR shows TabBradesco and CNAB 240
    // shows TabBradescoCNAB240.
    const char *leiaute;
    // Text rather than a number, because leading zeros count and the length varies: "01" for most
    // banks, "073" for Citibank.
    const char *codigo;
    // Passed on as the last argument of prepara. For bank 1 and code 11, a 1 shows TabTributoBB
    // and pnlFGTSBB, while a 0 hides both.
    int fgts;
    // Check strings for confere. A bare name must be visible and one with ! hidden; @control=page
    // names the active page; name:text compares a caption and FIELD=value a field of the line. The
    // signs + and ~ ask for opposite states of a control, and name[n]+ or name[n]- does the same
    // for one item of a group.
    std::vector<const char *> checks;
};

// Every row is a test of its own with its own SetUp, which opens the window again, so a row does
// not depend on the panels an earlier row hid.
class TelaPorCodigo : public ConfiguraTela_, public ::testing::WithParamInterface<CasoTela>
{
};

TEST_P(TelaPorCodigo, ArrangesTheBankPage)
{
    const CasoTela &c = GetParam();
    // The fourth argument asks for a new line; a later test passes false there to work on a stored
    // one.
    prepara(c.banco, QString::fromLatin1(c.leiaute), QString::fromLatin1(c.codigo), true, c.fgts);
    QStringList checks;
    for (const char *x : c.checks)
        checks << QString::fromUtf8(x);
    // Comparing with an empty list, instead of testing a flag, makes a failing row print what
    // confere returned.
    EXPECT_EQ(confere(checks), QStringList());
}

// The same code leads to a different page for each bank: 16 activates TabTributoBB for bank 1,
// TabTributoItau for 341 and TabTributoReal for 356. Within a bank the code also picks the
// caption: for bank 1, 16 gives "Exercício (DDMMAAAA)" and 18 gives "Exercício (MMAAAA)". A row
// lists just the controls worth checking for its code, so a control that is not named there is not
// covered by it. A new row can go anywhere, since the rows do not build on each other.
INSTANTIATE_TEST_SUITE_P(
    Bancos, TelaPorCodigo,
    ::testing::Values(
        // Banco do Brasil.
        CasoTela{"BB11WithoutFgts", 1, "", "11", 0,
                 {"TabBrasil", "@pgFormaLancBB=TabDupBancariaBB", "TabDupBancariaBB", "!TabTributoBB", "!TabCreditoCCBB",
                  "pnlFavorecidoBB", "!pnlDadosFavorecidoBB", "!pnlFGTSBB", "!pnlDataExercicioBB", "ckPagFGTSBB",
                  "FINALIDADE_DOC=98"}},
        CasoTela{"BB11WithFgts", 1, "", "11", 1,
                 {"@pgFormaLancBB=TabDupBancariaBB", "TabTributoBB", "pnlFGTSBB", "FINALIDADE_DOC="}},
        CasoTela{"BB16", 1, "", "16", 0,
                 {"@pgFormaLancBB=TabTributoBB", "!TabCreditoCCBB", "!TabDupBancariaBB", "!pnlFavorecidoBB",
                  "!pnlDadosFavorecidoBB", "pnlDataExercicioBB", "pnlValorOutrasEntidadesBB", "!pnlReceitaTributoBB",
                  "!pnlTipoServicoTributoBB", "lblExercicioBB:Exercício (DDMMAAAA)", "+dbAgFornBB", "pnlTipoServPagBB",
                  "!ckPagFGTSBB"}},
        CasoTela{"BB18", 1, "", "18", 0, {"pnlReceitaTributoBB", "lblExercicioBB:Exercício (MMAAAA)"}},
        CasoTela{"BB21", 1, "", "21", 0,
                 {"pnlIeTributoBB", "!pnlValorOutrasEntidadesBB", "lblExercicioBB:Exercício (MMAAAA) / N° Parcela"}},
        CasoTela{"BB22", 1, "", "22", 0,
                 {"pnlParcelaTributoBB", "pnlDividaAtivaTributoBB", "!pnlReceitaTributoBB", "+rgTipoServicoDupBB"}},
        CasoTela{"BB10", 1, "", "10", 0, {"~dbeCodBancoForn", "~dbCcFornBB", "~dbDigAgFornBB", "rgTipoServicoBB[0]+"}},
        CasoTela{"BB05", 1, "", "05", 0, {"+dbeCodBancoForn", "+dbCcFornBB", "rgTipoServicoBB[0]-"}},
        CasoTela{"BB04", 1, "", "04", 0, {"!pnlTipoServPagBB"}},
        CasoTela{"BB31", 1, "", "31", 0, {"@pgFormaLancBB=TabDupBancariaBB", "~rgTipoServicoDupBB", "pnlDadosFavorecidoBB"}},
        // Santander.
        CasoTela{"Santander03", 33, "", "03", 0,
                 {"TabSantander", "@pgFormaLancSantander=TabCreditoCCSantander",
                  "TabCreditoCCSantander:Crédito Conta Corrente", "pnlTipoContaSantander",
                  "pnlCamaraCompensacaoSantander", "pnlTipoServicoSantander", "!pnlFGTSSantander", "pnlObservacao",
                  "+dbeCodBancoFornSantander", "+psqBancoSantander1"}},
        CasoTela{"Santander01", 33, "", "01", 0,
                 {"!pnlTipoContaSantander", "pnlObservacao", "~dbeCodBancoFornSantander", "~psqBancoSantander1"}},
        CasoTela{"Santander35", 33, "", "35", 0, {"@pgFormaLancSantander=TabCreditoCCSantander", "!pnlObservacao"}},
        CasoTela{"Santander11", 33, "", "11", 0,
                 {"@pgFormaLancSantander=TabContasTributosComCodigoBarrasSantander", "FINALIDADE_DOC=98"}},
        CasoTela{"Santander17", 33, "", "17", 0,
                 {"TabTributoSantander:Tributos e Impostos SEM código de barras - Crédito Conta Corrente",
                  "lblExercicioSantander:Exercício (\"MMAAAA\")", "~dbeReferenciaTributoSantander",
                  "~lblReferenciaTributoSantander", "pnlTipoServicoTributoSantander", "!pnlFavorecidoSantander",
                  "!pnlObservacao"}},
        CasoTela{"Santander16", 33, "", "16", 0, {"+dbeReferenciaTributoSantander", "!pnlReceitaTributoSantander"}},
        CasoTela{"Santander26", 33, "", "26", 0, {"@pgFormaLancSantander=TabIpvaSantander", "!pnlDadosFavorecidoSantander"}},
        // Itaú.
        CasoTela{"Itau22", 341, "", "22", 0,
                 {"TabItau", "@pgFormaLancItau=TabTributoItau", "!TabDupBancariaItau", "!tbPIX", "pnlFavorecidoItau",
                  "!pnlDadosFavorecidoItau", "pnlHonorarioItau", "pnlIeTributoItau", "pnlParcelaTributoItau",
                  "!pnlCodigoPagamento", "!pnlReceitaTributoItau", "!pnlValorOutrasEntidadesItau",
                  "lblExercicioItau:Exercício (MMAAAA)", "rgTipoServicoItau[3]+", "rgTipoServicoItau[0]-",
                  "rgTipoServicoDupItau[0]-"}},
        CasoTela{"Itau16", 341, "", "16", 0,
                 {"pnlCodigoPagamento", "pnlNumReferenciaItau", "pnlValorOutrasEntidadesItau", "!pnlHonorarioItau",
                  "lblExercicioItau:Exercício (DDMMAAAA)"}},
        CasoTela{"Itau30", 341, "", "30", 0,
                 {"@pgFormaLancItau=TabDupBancariaItau", "pnlPagadorItau", "rgTipoServicoDupItau[1]+",
                  "rgTipoServicoDupItau[2]-", "rgTipoServicoItau[2]+", "rgTipoServicoItau[4]-"}},
        CasoTela{"Itau13", 341, "", "13", 0, {"!pnlPagadorItau"}},
        CasoTela{"Itau02", 341, "", "02", 0, {"~dbAgFornItau", "~lblDigContaFornItau", "rgTipoServicoItau[1]+"}},
        CasoTela{"Itau47", 341, "", "47", 0,
                 {"tbPIX", "!TabTributoItau", "+memoQRCode", "~memoChave", "~cxTipoChave", "FINALIDADE_DOC=20"}},
        // Banco Real.
        CasoTela{"Real11WithFgts", 356, "", "11", 1,
                 {"TabReal", "@pgFormaLancReal=TabDupBancariaReal", "TabTributoReal", "pnlFGTSReal", "ckPagFGTSReal"}},
        CasoTela{"Real16", 356, "", "16", 0,
                 {"@pgFormaLancReal=TabTributoReal", "pnlDataExercicio", "lblExercicio:Exercício (\"DDMMAAAA\")",
                  "+dbeReferenciaTributo", "!pnlFGTSReal"}},
        CasoTela{"Real19", 356, "", "19", 0,
                 {"!pnlDataExercicio", "!pnlValorOutrasEntidadesReal", "pnlTipoServicoTributoReal", "!pnlFavorecidoReal"}},
        CasoTela{"Real27", 356, "", "27", 0, {"@pgFormaLancReal=TabIpvaReal", "!pnlParcelaIpvaReal"}},
        CasoTela{"Real01", 356, "", "01", 0,
                 {"!pnlDataExercicio", "~dbeCodBancoFornReal", "~psqBancoReal1", "+dbCcFornReal", "pnlParcelaIpvaReal"}},
        // Unibanco.
        CasoTela{"Unb07", 409, "", "07", 0,
                 {"TabUnibanco", "@pgFormaLancUnb=TabTributoUnb", "pnlTipoDocumentoTribUnb",
                  "lblExercicioUnb:Exercício (AAAAMM)", "psqCodPagGPSUnb", "!pnlReceitaTributoUnb",
                  "+dbeReferenciaTributoUnb", "rgTipoServicoUnb[4]-", "rgCamaraCompensacaoUnb[2]-"}},
        CasoTela{"Unb05", 409, "", "05", 0,
                 {"pnlReceitaTributoUnb", "~dbeReferenciaTributoUnb", "lblExercicioUnb:Exercício (AAAAMMDD)",
                  "!psqCodPagGPSUnb"}},
        CasoTela{"Unb01", 409, "", "01", 0,
                 {"rgCamaraCompensacaoUnb[2]+", "rgTipoServicoUnb[0]+", "rgTipoServicoUnb[3]+", "rgTipoServicoUnb[5]-"}},
        CasoTela{"Unb04", 409, "", "04", 0, {"rgTipoServicoUnb[0]-", "rgTipoServicoUnb[4]+", "rgTipoServicoUnb[5]+"}},
        // Bradesco PAGFOR.
        CasoTela{"Pagfor07", 237, "PAGFOR", "07", 0,
                 {"TabBradesco", "!TabBradescoCNAB240", "@PageControl2=TabSheet_doc", "TabSheet_doc:TED CIP",
                  "!TabSheet_cc", "CAMPO_LIVRE=C"}},
        CasoTela{"Pagfor01", 237, "", "01", 0,
                 {"TabBradesco", "@PageControl2=TabSheet_cc", "TabSheet_cc:Crédito em Conta Corrente",
                  "TIPO_DOCUMENTO=05"}},
        CasoTela{"Pagfor31", 237, "PAGFOR", "31", 0, {"TabSheet_terceiro", "!TabSheet_cc", "!TabDDA"}},
        // Bradesco CNAB 240.
        CasoTela{"Cnab240_45", 237, "CNAB 240", "45", 0,
                 {"TabBradescoCNAB240", "!TabBradesco", "TabPix", "!TabCreditoCCBradesco", "!TabTributoBradesco",
                  "+DBM_chave_pix", "+cxDBRG_tipo_chave_pix", "~DBM_pix_qrcode", "FINALIDADE_DOC=01"}},
        CasoTela{"Cnab240_16", 237, "CNAB 240", "16", 0,
                 {"@pgFormaLancBradesco=TabTributoBradesco", "pnlCodigoPagamentoBradesco", "pnlNumReferenciaBradesco",
                  "!pnlHonorarioBradesco", "!pnlDadosFavorecidoBradesco", "lblExercicioBradesco:Exercício (DDMMAAAA)",
                  "rgTipoServicoBradesco[3]+", "rgTipoServicoBradesco[0]-", "!TabPix"}},
        CasoTela{"Cnab240_02", 237, "CNAB 240", "02", 0,
                 {"@pgFormaLancBradesco=TabCreditoCCBradesco", "~dbAgFornBradesco", "~lblAgFornBradesco",
                  "rgTipoServicoBradesco[1]+", "rgTipoServicoBradesco[5]+", "rgTipoServicoDupBradesco[0]-"}},
        CasoTela{"Cnab240_31", 237, "CNAB 240", "31", 0,
                 {"@pgFormaLancBradesco=TabDupBancariaBradesco", "rgTipoServicoDupBradesco[0]+",
                  "rgTipoServicoDupBradesco[2]-", "rgTipoServicoBradesco[2]+", "rgTipoServicoBradesco[8]+"}},
        CasoTela{"Cnab240_11", 237, "CNAB 240", "11", 0,
                 {"@pgFormaLancBradesco=TabContasTributosComCodigoBarras", "pnlDadosFavorecidoBradesco"}},
        // Citibank.
        CasoTela{"Citibank073", 745, "", "073", 0,
                 {"TabCitibank", "@pgFormaLancCtb=TabCreditoCCCtb", "pnlFilialCCCtb", "pnlDadosFavorecidoCtb"}},
        CasoTela{"Citibank081", 745, "", "081", 0, {"@pgFormaLancCtb=TabDupBancariaCtb", "!pnlFilialCCCtb"}},
        // Banks without rows keep their page as it is.
        CasoTela{"Hsbc", 399, "", "01", 0, {"TabHSBC", "!TabBrasil"}},
        CasoTela{"NoPage", 104, "", "01", 0, {"!TabBrasil", "!TabBradesco", "!TabHSBC", "!TabSantander"}}),
    [](const ::testing::TestParamInfo<CasoTela> &i) { return std::string(i.param.nome); });

// Covers codes that have no arrangement of their own, and arrangements that leave part of the page
// untouched. Both show only when the code changes on a line that is already open, which is why
// muda is used after prepara.
TEST_F(ConfiguraTela_, CodesWithoutARowKeepWhatThePreviousCodeArranged)
{
    // Bradesco CNAB 240: from a tax (16) to one of the codes without a row.
    prepara(237, QStringLiteral("CNAB 240"), QStringLiteral("16"));
    // The codes are applied one after another to the same line. By the time 26 is checked, 21, 23
    // and 24 have gone before it, and the page must still look as 16 left it.
    for (const char *codigo : {"21", "23", "24", "26"}) {
        SCOPED_TRACE(codigo);
        muda(QString::fromLatin1(codigo));
        // The active page, the payment code panel and the DDMMAAAA caption are the same ones the
        // Cnab240_16 row expects for code 16.
        EXPECT_EQ(confere({"@pgFormaLancBradesco=TabTributoBradesco", "!TabCreditoCCBradesco",
                           "pnlCodigoPagamentoBradesco", "lblExercicioBradesco:Exercício (DDMMAAAA)"}),
                  QStringList());
    }
    // Ends the pending line before another bank is prepared.
    q().Cancel();

    // Itaú: switched to PIX, the PIX tab shows but is not made the active page, and the account
    // tab is left as it was.
    prepara(341, QString(), QStringLiteral("01"));
    muda(QStringLiteral("45"));
    // The PIX code decides which memo is in use: 45 expects + on memoChave and ~ on memoQRCode,
    // while 47 in the table above expects the reverse.
    EXPECT_EQ(confere({"@pgFormaLancItau=TabCreditoCCItau", "TabCreditoCCItau", "tbPIX", "!TabDupBancariaItau",
                       "~memoQRCode", "+memoChave"}),
              QStringList());
    q().Cancel();

    // An Itaú tax leaves the account tab as it was, too.
    prepara(341, QString(), QStringLiteral("01"));
    muda(QStringLiteral("17"));
    // Visibility and active page are separate matters: the tax tab becomes active while
    // TabCreditoCCItau stays visible behind it.
    EXPECT_EQ(confere({"@pgFormaLancItau=TabTributoItau", "TabCreditoCCItau", "!tbPIX"}), QStringList());
    q().Cancel();
}

// Expected payee data for a new line. Name and document have separate flags because they depend on
// separate panels and one can be kept without the other.
struct CasoFavorecido
{
    const char *nome;
    int banco;
    const char *leiaute;
    const char *codigo;
    // True when the supplier's name must stay as the payee's name, false when it must be blank.
    bool mantemNome;
    // Covers the document and the person type together, which are kept or dropped as a pair.
    bool mantemDocumento;
};

// A class of its own because a GoogleTest fixture takes one parameter type; the window set-up is
// the same as for the table above.
class FavorecidoNaInclusao : public ConfiguraTela_, public ::testing::WithParamInterface<CasoFavorecido>
{
};

TEST_P(FavorecidoNaInclusao, KeepsThePayeeOnlyWhereItsPanelsShow)
{
    const CasoFavorecido &c = GetParam();
    // Leaves the fourth argument at its default, which prepares a new line.
    prepara(c.banco, QString::fromLatin1(c.leiaute), QString::fromLatin1(c.codigo));
    // The name expected here is the registered supplier's, which a new line starts from.
    EXPECT_EQ(f("RAZAO_SOCIAL_FAVORECIDO").AsString(),
              c.mantemNome ? QStringLiteral("FORNECEDOR CADASTRADO") : QString());
    EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), c.mantemDocumento ? QStringLiteral("11444777000161") : QString());
    EXPECT_EQ(f("TIPO_PESSOA_FAVORECIDO").AsString(), c.mantemDocumento ? QStringLiteral("J") : QString());
    // The paying company and the drawer are filled on every call.
    EXPECT_EQ(f("RAZAO_SOCIAL_PAGADOR").AsString() + "|" + f("CNPJ_CPF_PAGADOR").AsString() + "|"
                  + f("TIPO_PESSOA_PAGADOR").AsString(),
              QStringLiteral("EMPRESA PAGADORA|11222333000181|J"));
    // The drawer keeps the supplier's name and document even in the BancoDoBrasilTax row, where
    // the payee is blank. Dropping the payee must therefore not touch these fields.
    EXPECT_EQ(f("RAZAO_SOCIAL_SACADOR").AsString(), QStringLiteral("FORNECEDOR CADASTRADO"));
    EXPECT_EQ(f("CNPJ_CPF_SACADOR").AsString(), QStringLiteral("11444777000161"));
}

// The flags follow the panels. Code 16 of bank 1 hides both pnlFavorecidoBB and
// pnlDadosFavorecidoBB, so name and document go. An Itaú tax shows pnlFavorecidoItau but hides
// pnlDadosFavorecidoItau, so the name stays and the document goes. The other rows keep both,
// including bank 104, which has no page.
INSTANTIATE_TEST_SUITE_P(
    Bancos, FavorecidoNaInclusao,
    ::testing::Values(CasoFavorecido{"BancoDoBrasilTax", 1, "", "16", false, false},
                      CasoFavorecido{"ItauTax", 341, "", "16", true, false},
                      CasoFavorecido{"ItauCredit", 341, "", "01", true, true},
                      CasoFavorecido{"Hsbc", 399, "", "01", true, true},
                      CasoFavorecido{"Citibank", 745, "", "071", true, true},
                      CasoFavorecido{"BradescoPagfor", 237, "PAGFOR", "01", true, true},
                      CasoFavorecido{"BankWithoutPage", 104, "", "01", true, true}),
    [](const ::testing::TestParamInfo<CasoFavorecido> &i) { return std::string(i.param.nome); });

// Fixes behaviour that depends on the window's history: what a new line keeps is decided by the
// panels as they stand, not by the code alone.
TEST_F(ConfiguraTela_, APanelHiddenByAnEarlierLineStillCountsAsHidden)
{
    // A Banco do Brasil tax line hides the payee panels; a later new line whose code has no row
    // finds them hidden and drops the supplier's name and document.
    prepara(1, QString(), QStringLiteral("16"));
    // Cancelling drops the line but does not bring the hidden panels back, which the next step
    // depends on.
    q().Cancel();
    // Code 99 arranges nothing, so the panels stay as 16 left them. In a freshly opened window
    // this line would not show the effect.
    prepara(1, QString(), QStringLiteral("99"));
    EXPECT_EQ(f("RAZAO_SOCIAL_FAVORECIDO").AsString(), QString());
    EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), QString());
    q().Cancel();
    // Edited lines keep their payee whatever the panels say.
    linha(chaveTitulo, 10, QStringLiteral("codigo_banco_modalidade, razao_social_favorecido, cnpj_cpf_favorecido"),
          QStringLiteral("1, 'JÁ GRAVADO', '52998224725'"));
    // Loads the lines again so that the stored one, with its own payee, is there to be edited.
    abreLinhas();
    // Bank 1 with code 16 is the pair that blanked the payee on a new line; with false in the
    // fourth argument the stored name and document must survive it.
    prepara(1, QString(), QStringLiteral("16"), false);
    EXPECT_EQ(f("RAZAO_SOCIAL_FAVORECIDO").AsString(), QStringLiteral("JÁ GRAVADO"));
    EXPECT_EQ(f("CNPJ_CPF_FAVORECIDO").AsString(), QStringLiteral("52998224725"));
    q().Cancel();
}

TEST_F(ConfiguraTela_, ATitleWithAPayeeOverridesTheSuppliersDefaultsOnANewLine)
{
    // SetUp has already opened a window for a title without a payee of its own. It has to go
    // before another one is opened for a different title.
    delete janela.data();
    abre(titulo(QString(), 900));
    abreLinhas();
    prepara(341, QString(), QStringLiteral("01"));
    // Every payee field must come from the title: person type F with an 11-digit document, where
    // the supplier has J and 14 digits. The bank is 1 although the line is prepared for 341,
    // because the payee's bank is independent of the line's bank.
    EXPECT_EQ(QStringList({f("RAZAO_SOCIAL_FAVORECIDO").AsString(), f("TIPO_PESSOA_FAVORECIDO").AsString(),
                           f("CNPJ_CPF_FAVORECIDO").AsString(), f("CODIGO_BANCO_FORNECEDOR").AsString(),
                           f("CODIGO_AGENCIA_FORNECEDOR").AsString(), f("DIGITO_AGENCIA_FORNECEDOR").AsString(),
                           f("CONTA_CORRENTE_FORNECEDOR").AsString(), f("DIGITO_CONTA_FORNECEDOR").AsString()}),
              QStringList({"PAGO A TERCEIRO", "F", "52998224725", "1", "777", "1", "55555", "9"}));
    q().Cancel();
}

// Picks entries in the Banco do Brasil list as a user would and checks the code written to the
// line, the defaults that come with it and the values it clears.
TEST_F(ConfiguraTela_, BancoDoBrasilListChoiceSetsTheCodeAndItsDefaults)
{
    struct Caso
    {
        // Position in the list, counted from zero, not the payment code: item 3 writes 04, item 5
        // writes 10 and item 9 writes 16.
        int item;
        // The loop below reads all four places, so a row has to fill them all; a shorter row would
        // leave a null pointer.
        const char *checks[4];
    };
    // The rows differ in what they clear. Item 1 (code 02) empties the account number and digit,
    // and item 3 (code 04) empties TIPO_CONTRIBUINTE, while item 9 (code 16) keeps the 2 typed
    // into ID_CONTRIBUINTE.
    const Caso casos[] = {
        {0, {"MODALIDADE_PAGAMENTO=01", "CODIGO_BANCO_FORNECEDOR=1", "FINALIDADE_DOC=20", "TIPO_PESSOA_FAVORECIDO=F"}},
        {1, {"MODALIDADE_PAGAMENTO=02", "CONTA_CORRENTE_FORNECEDOR=", "DIGITO_CONTA_FORNECEDOR=", "FINALIDADE_DOC=20"}},
        {3, {"MODALIDADE_PAGAMENTO=04", "FINALIDADE_DOC=30", "TIPO_CONTRIBUINTE=", "!pnlTipoServPagBB"}},
        {5, {"MODALIDADE_PAGAMENTO=10", "CODIGO_BANCO_FORNECEDOR=", "CODIGO_AGENCIA_FORNECEDOR=", "~dbeCodBancoForn"}},
        {9, {"MODALIDADE_PAGAMENTO=16", "FINALIDADE_DOC=98", "@pgFormaLancBB=TabTributoBB", "ID_CONTRIBUINTE=2"}},
        {11, {"MODALIDADE_PAGAMENTO=18", "FINALIDADE_DOC=98", "CODIGO_RECEITA_TRIBUTO=6106",
              "VALOR_RECEITA_BRUTA_ACUMULADA=0"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        prepara(1, QString(), QStringLiteral("01"));
        // These fields get values first, so that a blank afterwards proves the choice cleared them
        // and not that they were never filled.
        f("CONTA_CORRENTE_FORNECEDOR").setAsString(QStringLiteral("123"));
        f("DIGITO_CONTA_FORNECEDOR").setAsString(QStringLiteral("4"));
        f("TIPO_CONTRIBUINTE").setAsString(QStringLiteral("1"));
        f("ID_CONTRIBUINTE").setAsString(QStringLiteral("2"));
        f("CODIGO_PARAMETRO_PAG_INSS").setAsString(QStringLiteral("2100"));
        w().dbFormaLancamento->SetItemIndex(c.item);
        // The change handler is called by hand, since the index is set from code and not by a
        // user's choice.
        w().dbFormaLancamento->OnChange();
        QStringList checks;
        for (const char *x : c.checks)
            checks << QString::fromLatin1(x);
        // Added to every row: whatever the choice, code 16 included, the 2100 set above must be
        // gone.
        checks << QStringLiteral("CODIGO_PARAMETRO_PAG_INSS=");
        EXPECT_EQ(confere(checks), QStringList());
        q().Cancel();
    }
}

// Checks the HSBC page after its opening set-up: the sheet in use, its caption, and whether two of
// the edits accept input.
TEST_F(ConfiguraTela_, TheHsbcOpeningSetUpFollowsTheCode)
{
    struct Caso
    {
        const char *codigo;
        std::vector<const char *> checks;
        // Expected read-only state of DBEdit7; the next flag is for DBEdit8.
        bool agenciaSoLeitura;
        bool contaSoLeitura;
    };
    // The two flags vary independently: 02 locks only DBEdit8, 05 only DBEdit7, and 34 and 31 lock
    // both. Code 31 also moves to TabSheet2 and hides TabSheet1.
    const Caso casos[] = {
        {"02", {"@PageControl3=TabSheet1", "!TabSheet2", "TabSheet1:Crédito Administrativo", "!Label17"}, false, true},
        {"05", {"TabSheet1:Crédito em Conta Poupança"}, true, false},
        {"34", {"TabSheet1:Arrecadação de Tributos Federeais", "Label17", "DBEdit11", "SpeedButton9"}, true, true},
        {"31", {"@PageControl3=TabSheet2", "!TabSheet1", "TabSheet2:Liquidação de Títulos em Carteira em outros Bancos"},
         true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        prepara(399, QString(), QString::fromLatin1(c.codigo));
        // Called explicitly after prepara, so the checks describe the page after this method has
        // run. The PAGFOR test further down calls the same method for bank 237.
        w().ConfiguraAberturaPagforHSBC();
        QStringList checks;
        for (const char *x : c.checks)
            checks << QString::fromUtf8(x);
        EXPECT_EQ(confere(checks), QStringList());
        EXPECT_EQ(w().c(QStringLiteral("DBEdit7")).ReadOnly(), c.agenciaSoLeitura);
        EXPECT_EQ(w().c(QStringLiteral("DBEdit8")).ReadOnly(), c.contaSoLeitura);
        // The colour must follow the read-only state: clMenu when locked, clWindow when open. For
        // 02 that means clMenu, for 05 clWindow.
        EXPECT_EQ(w().c(QStringLiteral("DBEdit8")).Color().name,
                  c.contaSoLeitura ? QStringLiteral("clMenu") : QStringLiteral("clWindow"));
        q().Cancel();
    }
}

} // namespace

namespace {

// The counterpart for bank 237 with the PAGFOR layout, going through the same opening method as
// the HSBC test.
TEST_F(ConfiguraTela_, ThePagforOpeningSetUpFollowsTheCode)
{
    struct Caso
    {
        const char *codigo;
        std::vector<const char *> checks;
        // Expected read-only state of DBEdit1, which is locked for 02, 07 and 31.
        bool valorSoLeitura;
    };
    // Codes can share a sheet and still differ. Both 07 and 03 use TabSheet_doc, but 07 captions
    // it "TED CIP", shows Label2 and locks DBEdit1, while 03 has the DOC caption, hides Label2 and
    // leaves DBEdit1 open.
    const Caso casos[] = {
        {"01", {"@PageControl2=TabSheet_cc", "Label45", "AdrockRadioGroup5", "!Label3", "INSTRUCAO=", "TIPO_DOCUMENTO=05"},
         false},
        {"02", {"@PageControl2=TabSheet_ChequeOp"}, true},
        {"05", {"TabSheet_cc:Crédito em Conta Corrente Real Time", "!Label45", "Label3", "AdrockDBDateTimeEdit1"}, false},
        {"07", {"TabSheet_doc:TED CIP", "Label2", "+AdrockRadioGroup3"}, true},
        {"03", {"TabSheet_doc:DOC - Documento de Ordem de Crédito", "!Label2", "!AdrockDBDateTimeEdit4"}, false},
        {"31", {"@PageControl2=TabSheet_terceiro"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        prepara(237, QStringLiteral("PAGFOR"), QString::fromLatin1(c.codigo));
        // Filled in advance so that the row for 01, which expects INSTRUCAO to be blank, proves
        // that the opening set-up clears it.
        f("INSTRUCAO").setAsString(QStringLiteral("PAGAR NO CAIXA"));
        w().ConfiguraAberturaPagforHSBC();
        QStringList checks;
        for (const char *x : c.checks)
            checks << QString::fromUtf8(x);
        EXPECT_EQ(confere(checks), QStringList());
        EXPECT_EQ(w().DBEdit1->ReadOnly(), c.valorSoLeitura);
        q().Cancel();
    }
}

// Makes sure that keys pressed while one of these lists has the focus do not change the chosen
// payment form.
TEST_F(ConfiguraTela_, ThePagforHsbcAndBancoDoBrasilListsChangeOnlyByMouse)
{
    // Pairs a bank with the list on its page; the bank has to be prepared before its list can take
    // the focus.
    const std::pair<int, kv::ui::DBComboBox *> listas[] = {
        {237, w().DBComboBox1}, {399, w().DBComboBox2}, {1, w().dbFormaLancamento}};
    w().show();
    // Key events need an active window with a focused widget. Without this assertion the test
    // could pass merely because no key arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    for (const auto &[banco, lista] : listas) {
        SCOPED_TRACE(banco);
        prepara(banco, QStringLiteral("PAGFOR"), QStringLiteral("01"));
        // Starts on the second entry, so a change in either direction would show as an index other
        // than 1.
        lista->SetItemIndex(1);
        // Lets pending events run before the focus is moved.
        QTest::qWait(20);
        w().SetActiveControl(lista);
        // Focus may arrive a little later than it is requested, so the test waits for it and stops
        // if the list never gets it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == lista; }));
        // Down stands for stepping through the entries and C for jumping to one by its first
        // letter; a plain combo box reacts to both.
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_C);
        EXPECT_EQ(lista->ItemIndex(), 1);
        // Takes the focus off the list before the line is cancelled, so the next round moves it to
        // its own list from a neutral control.
        w().SetActiveControl(w().DBEdit2);
        q().Cancel();
    }
    w().hide();
}

} // namespace
