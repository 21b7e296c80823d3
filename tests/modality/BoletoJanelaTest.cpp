// The boleto and collection controls on a window's sub-pages: what leaving the code edits, the
// blocks and the supplier bank does to the line, and the FGTS tick.

#include "modality/BoletoJanelaModalidade.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kv::ui;

namespace {

// Barra and Linha are the same boleto as a 44-digit bar code and a 47-digit typed line. The last
// 25 digits of Barra appear in Linha as groups of 5, 10 and 10, each followed by a check digit.
const QString Barra = QStringLiteral("23794987600001234563381260007827136950000633");
const QString Linha = QStringLiteral("23793381286000782713669500006338498760000123456");
// The collection code is 44 digits, and its typed line is the same digits in four groups of 11,
// each with a check digit added: 83620000001 becomes 836200000013. That makes 48 digits, or four
// blocks of 12.
const QString Arrecadacao = QStringLiteral("83620000001234500012025031500000000000000000");
const QString ArrecadacaoLinha = QStringLiteral("836200000013234500012021503150000001000000000000");

// Puts the boleto controls on a bare window with a few named pages, bound to one stored line in
// edit state. Tests type with SetText() and then call DoExit() or a key handler, as focus changes
// would, and read the result from the line's fields.
class BoletoJanelaTeste : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The keys 911 and 2 are fixed, so rows left by an earlier case are removed before they
        // are inserted again, those that point at type 911 before the type itself.
        exec("DELETE FROM kalvo_fin.config_boleto WHERE id_tipo_codbar = 911");
        exec("DELETE FROM kalvo_fin.tipo_codbar WHERE id_tipo_codbar = 911");
        exec("DELETE FROM kalvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 2");
        exec("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
             "VALUES (911, 237, 'BRADESCO TESTE', 0)");
        // Positions count from 1. The tipo 0 row cuts the bar code, 25 digits from position 20;
        // the two tipo 1 rows cut the typed line, 5 digits from position 5 and 10 from position
        // 11, joined in ordem.
        exec("INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, posicao, "
             "tamanho, descricao) VALUES (237, 911, 0, 1, 'CAMPO_LIVRE', 20, 25, 'LIVRE'), "
             "(237, 911, 1, 1, 'CAMPO_LIVRE', 5, 5, 'LIVRE 1'), (237, 911, 1, 2, 'CAMPO_LIVRE', 11, 10, 'LIVRE 2')");
        exec("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, codigo_banco_modalidade, "
             "modalidade_pagamento, codigo_banco_fornecedor, id_tipo_codbar) VALUES (2, 1, '30', 237, 911)");
        // The four blocks are 12-character cuts made when the query opens, so a later change in
        // them comes from the code under test. The cast gives BANCO_CREDITO a text type although
        // it starts null.
        linha.SQL().Add("SELECT M.*, substr(M.linha_digitavel_boleto, 1, 12) LINHA_DIGITAVEL_BLOCO1, "
                        "substr(M.linha_digitavel_boleto, 13, 12) LINHA_DIGITAVEL_BLOCO2, "
                        "substr(M.linha_digitavel_boleto, 25, 12) LINHA_DIGITAVEL_BLOCO3, "
                        "substr(M.linha_digitavel_boleto, 37, 12) LINHA_DIGITAVEL_BLOCO4, "
                        "CAST(NULL AS VARCHAR(60)) BANCO_CREDITO "
                        "FROM kalvo_fin.titulo_pagar_modalidade M WHERE id_titulo_pagar_modalidade = 2");
        linha.setCachedUpdates(true);
        linha.Open();
        linha.Edit();
        ds.setDataSet(&linha);

        janela = std::make_unique<Window>(nullptr, QStringLiteral("F_Teste"));
        auto *paginas = new PageControl(janela.get(), QStringLiteral("PageControl1"));
        // The controls are created for the pages found by name, so these must exist before
        // criaControles() runs.
        for (const char *nome : {"TabDupBancariaBB", "TabDupBancariaSantander", "TbSDupBancariaSicoob",
                                 "TabContasTributosComCodigoBarrasSantander", "tabSofisaContasTributosComCodigoBarras",
                                 "TabDDA"})
            new TabSheet(paginas, QString::fromLatin1(nome), QString::fromLatin1(nome));

        BoletoJanelaModalidade::Ligacao ligacao;
        ligacao.janela = janela.get();
        ligacao.dsLinha = &ds;
        ligacao.linha = [this] { return &linha; };
        ligacao.leiaute = [] { return QString(); };
        // A constant issue date keeps the results independent of the day the test runs.
        ligacao.dataEmissao = [] { return QDate(2025, 3, 1); };
        // Counts the requests to lay the screen out again, in place of the real window's work.
        ligacao.configuraTela = [this] { ++telas; };
        boleto = std::make_unique<BoletoJanelaModalidade>(ligacao, SQLBoletoModelo());
        boleto->criaControles();
    }

    void TearDown() override
    {
        // The controls object was given a raw pointer to the window, so it goes first.
        boleto.reset();
        janela.reset();
        BancoTeste::TearDown();
    }

    Control &c(const char *nome) { return janela->control(QString::fromLatin1(nome)); }
    Edit &edit(const char *nome) { return janela->get<Edit>(QString::fromLatin1(nome)); }
    RadioGroup &grupo(const char *nome) { return janela->get<RadioGroup>(QString::fromLatin1(nome)); }
    kv::db::Field &campo(const char *nome) { return linha.FieldByName(QString::fromLatin1(nome)); }
    // Sets the bank and payment code on the line being edited, without leaving any control, so no
    // exit handler is run by the test here.
    void banco(int codigo, const char *modalidade)
    {
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(codigo);
        campo("MODALIDADE_PAGAMENTO").setAsString(QString::fromLatin1(modalidade));
    }

    kv::ui::testing::TestDialogs dialogos;
    kv::db::Query linha{QStringLiteral("Data_Base")};
    // Declared after the query it points to, so it is destroyed before it.
    kv::db::DataSource ds;
    std::unique_ptr<Window> janela;
    std::unique_ptr<BoletoJanelaModalidade> boleto;
    int telas = 0;
};

// Checks the controls by name on several pages, then the items and stored values of two radio
// groups.
TEST_F(BoletoJanelaTeste, pagesGetTheirControls)
{
    for (const char *nome : {"dbtCodBancoFornBB", "lblBancoForn", "psqBancoBB", "dbtTipoCodBarBB", "lblTipoCodBarBB",
                             "psqTipoCodBarBB", "lblCodBarBB", "btnApagaCodBarBB", "dbeCampoBoletoBB", "edtCodBarBB",
                             "rgTipoLayoutBB", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob",
                             "edtLinDig4SantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                             "cxDBCheckBox1", "edtIdFGTSSofisa"})
        EXPECT_NE(janela->findControl(QString::fromLatin1(nome)), nullptr) << nome;
    // Pages the window does not have get nothing.
    EXPECT_EQ(janela->findControl(QStringLiteral("edtCodBarItau")), nullptr);
    EXPECT_EQ(grupo("rgTipoLayoutBB").Items(), QStringList({"Código de Barra", "Linha Digitável"}));
    EXPECT_EQ(grupo("rgTipoLayoutBB").ItemIndex(), 0);
    // Values holds the code stored for each item, in item order, so reordering it would change
    // what a choice saves.
    EXPECT_EQ(janela->get<DBRadioGroup>(QStringLiteral("rgTipoServicoDupSantander")).Values,
              QStringList({"03", "10", "14", "20", "22", "29"}));
}

// Takes one boleto through bar-code and typed-line entry, then through two banks that treat the
// exit differently. The parts build on each other: the line and the dialog log carry over.
TEST_F(BoletoJanelaTeste, leavingTheCodeEditChecksAndCuts)
{
    // Bar-code mode: checked, not cut; Enter cuts.
    edit("edtCodBarBB").SetText(Barra);
    c("edtCodBarBB").DoExit();
    EXPECT_TRUE(campo("CAMPO_LIVRE").IsNull());
    int enter = Qt::Key_Return;
    c("edtCodBarBB").OnKeyDown(enter, Qt::NoModifier);
    // mid() counts from 0, so 19 is position 20 of the tipo 0 row, and the rest of the code is its
    // 25 digits.
    EXPECT_EQ(campo("CAMPO_LIVRE").AsString(), Barra.mid(19));
    EXPECT_TRUE(boleto->Q_Grid.Active());

    // A wrong code is refused with its box.
    edit("edtCodBarBB").SetText(Barra.left(43));
    // One digit short of 44. The log then holds a single box, which also shows that the complete
    // code raised none.
    EXPECT_THROW(c("edtCodBarBB").DoExit(), kv::EAbort);
    EXPECT_EQ(dialogos.log(), QStringList{"Error: Atenção! Quantidade de dígitos do Código de Barra Incorreta!"});

    // Typed-line mode: leaving cuts with the typed-line rows; the label follows the choice.
    grupo("rgTipoLayoutBB").SetItemIndex(1);
    EXPECT_EQ(c("lblCodBarBB").Caption(), "Linha Digitável");
    edit("edtCodBarBB").SetText(Linha);
    c("edtCodBarBB").DoExit();
    // The two tipo 1 rows give 33812 and 6000782713, joined as 338126000782713. This replaces the
    // 25 digits cut earlier from the bar code.
    EXPECT_EQ(campo("CAMPO_LIVRE").AsString(), Linha.mid(4, 5) + Linha.mid(10, 10));

    // Santander keeps the converted bar code.
    banco(33, "31");
    grupo("rgTipoLayoutSantander").SetItemIndex(1);
    edit("edtCodBarSantander").SetText(Linha);
    c("edtCodBarSantander").DoExit();
    // The 47 typed digits come back as the 44 of the bar code: the check digits of the groups are
    // dropped and the free digits move to the end.
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), Barra);

    // SICOOB asks for the supplier bank first.
    banco(756, "30");
    campo("CODIGO_BANCO_FORNECEDOR").Clear();
    edit("EdtCodBarraSicoob").SetText(QStringLiteral("123"));
    EXPECT_THROW(c("EdtCodBarraSicoob").DoExit(), kv::EAbort);
    // The last box must be the notice about the supplier bank, not one about the three-digit code.
    EXPECT_EQ(dialogos.shown().back().text, AvisoBancoFornecedor);
    EXPECT_EQ(dialogos.shown().back().caption, TituloAdvertencia);
}

TEST_F(BoletoJanelaTeste, supplierBankExitShowsNamesAndType)
{
    // The fixture does not empty the bank registry, so the insert gives way to an update when bank
    // 237 is already there.
    exec("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') ON CONFLICT (codigo_banco) "
         "DO UPDATE SET nome = 'BRADESCO'");
    // NovoCodBanco() hands out a reference, so the test sets the code directly before the exit
    // handler runs.
    boleto->NovoCodBanco() = 237;
    c("dbtCodBancoFornBB").DoExit();
    EXPECT_EQ(c("lblBancoForn").Caption(), "BRADESCO");
    EXPECT_EQ(c("lblTipoCodBarBB").Caption(), "BRADESCO TESTE");
    // The stored line already has type 911; it must still hold it after the exit, with its
    // description on the label.
    EXPECT_EQ(campo("ID_TIPO_CODBAR").AsInteger(), 911);
    EXPECT_TRUE(boleto->Q_Grid.Active());
}

// Enters a collection code first by bar code and then by blocks, and expects the same pair of code
// and typed line both ways.
TEST_F(BoletoJanelaTeste, collectionCodeAndBlocks)
{
    banco(33, "11");
    // With B the bar code is open for typing while the first block and the value are locked.
    boleto->ConfiguraContasTributos(QStringLiteral("B"));
    EXPECT_FALSE(c("edtCodBarraSantanderCtaTriComCodigoBarra").ReadOnly());
    EXPECT_TRUE(c("edtLinDig1SantanderCtaTriComCodigoBarra").ReadOnly());
    EXPECT_TRUE(c("edtValorSantanderCtaTriComCodigoBarra").ReadOnly());

    edit("edtCodBarraSantanderCtaTriComCodigoBarra").SetText(Arrecadacao);
    c("edtCodBarraSantanderCtaTriComCodigoBarra").DoExit();
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(), ArrecadacaoLinha);
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO2").AsString(), ArrecadacaoLinha.mid(12, 12));
    // The eleven digits after 8362 are 00000012345, an amount in cents, so both value fields get
    // 123.45.
    EXPECT_EQ(campo("VALOR").AsCurrency().toString(), "123.45");
    EXPECT_EQ(campo("VALOR_DOCUMENTO").AsCurrency().toString(), "123.45");
    // The date is read from the code itself, where 20250315 follows the amount and four more
    // digits; it is not the issue date of the fixture.
    EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").AsDate(), QDate(2025, 3, 15));
    EXPECT_TRUE(c("edtDataVencimentoSantanderCtaTriComCodigoBarra").ReadOnly());

    // Typed-line mode: the blocks are checked one by one; the last one fills the bar code.
    c("SpeedButton24").Click();
    c("SpeedButton28").Click();
    EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
    EXPECT_TRUE(campo("LINHA_DIGITAVEL_BOLETO").IsNull());
    grupo("rgTipoLayoutSantanderCtaTriComCodigoBarra").SetItemIndex(1);
    EXPECT_TRUE(c("edtCodBarraSantanderCtaTriComCodigoBarra").ReadOnly());
    EXPECT_FALSE(c("edtLinDig1SantanderCtaTriComCodigoBarra").ReadOnly());
    // Block 2 is complete, but block 1 is still missing, so leaving it is refused.
    edit("edtLinDig2SantanderCtaTriComCodigoBarra").SetText(ArrecadacaoLinha.mid(12, 12));
    EXPECT_THROW(c("edtLinDig2SantanderCtaTriComCodigoBarra").DoExit(), kv::EAbort);
    const char *blocos[] = {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                            "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"};
    // Eleven digits, without the check digit, are one short of a block.
    edit(blocos[0]).SetText(ArrecadacaoLinha.mid(0, 11));
    EXPECT_THROW(c(blocos[0]).DoExit(), kv::EAbort);
    // The texts are all set before any exit, and then just block 4 is left. That single exit has
    // to put the four blocks together into the 48-digit line and the 44-digit code.
    for (int i = 0; i < 4; ++i)
        edit(blocos[i]).SetText(ArrecadacaoLinha.mid(12 * i, 12));
    c(blocos[3]).DoExit();
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), Arrecadacao);
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(), ArrecadacaoLinha);
    // Two warnings in the whole test, in this order: the valid bar code and the complete blocks
    // showed no box.
    EXPECT_EQ(dialogos.log(),
              QStringList({"Warning: " + MsgBloco1Primeiro, "Warning: " + MsgBloco12Digitos}));
}

// Follows the tick through a new line, a saved line and no editing at all, with telas as the
// running count of screen layouts.
TEST_F(BoletoJanelaTeste, fgtsTickOnANewLine)
{
    linha.Cancel();
    linha.Insert();
    campo("CODIGO_BANCO_MODALIDADE").setAsInteger(637);
    auto &ck = janela->get<CheckBox>(QStringLiteral("cxDBCheckBox1"));
    ck.SetChecked(true);
    EXPECT_EQ(campo("PAGAMENTO_FGTS").AsInteger(), 1);
    EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsString(), "2");
    EXPECT_EQ(telas, 1);

    // On a saved line the contributor type stays.
    linha.Cancel();
    linha.Edit();
    // Cancelling discarded the tick, and the check box follows the line back to unticked. The next
    // SetChecked(true) is therefore a real change.
    EXPECT_FALSE(ck.Checked());
    ck.SetChecked(true);
    EXPECT_EQ(campo("PAGAMENTO_FGTS").AsInteger(), 1);
    EXPECT_TRUE(campo("TIPO_CONTRIBUINTE").IsNull());
    // Up from 1 by the new tick alone; cancelling and editing again did not lay the screen out.
    EXPECT_EQ(telas, 2);

    // Outside editing the tick does nothing.
    linha.Cancel();
    // The handler is called directly because the cancelled line is no longer in edit state, and
    // the count must stay at 2.
    boleto->fgtsChange();
    EXPECT_EQ(telas, 2);
}

TEST_F(BoletoJanelaTeste, f3GuardsOfTheLookUps)
{
    // Without the shared look-up dialog a click only focuses the edit; count the clicks.
    int cliques = 0;
    // Replacing OnClick leaves the key handlers in place, so each F3 that reaches a button adds
    // one to the count.
    for (const char *botao : {"psqBancoBB", "psqTipoCodBarBB", "SpBBancoFornSicoob", "SpBTipoCodigoBarraSicoob"})
        c(botao).OnClick = [&cliques] { ++cliques; };
    const auto f3 = [this](const char *edit) {
        int key = Qt::Key_F3;
        // The key is sent only where a handler is set, which lets the same helper cover an edit
        // that does not react to F3.
        if (c(edit).OnKeyDown)
            c(edit).OnKeyDown(key, Qt::NoModifier);
    };
    f3("dbtCodBancoFornBB");
    f3("dbtTipoCodBarBB");
    EXPECT_EQ(cliques, 2);
    // Banco do Brasil: only while the edit is enabled.
    c("dbtCodBancoFornBB").SetEnabled(false);
    c("dbtTipoCodBarBB").SetEnabled(false);
    f3("dbtCodBancoFornBB");
    f3("dbtTipoCodBarBB");
    EXPECT_EQ(cliques, 2);
    // SICOOB: the bank edit has no guard, the type edit no F3.
    c("DBEdtCodBancoFornSicoob").SetEnabled(false);
    f3("DBEdtCodBancoFornSicoob");
    f3("DBEdTipoCodBarSicoob");
    // The count was 2 and the SICOOB bank edit adds one even while disabled; the type edit adds
    // none.
    EXPECT_EQ(cliques, 3);
}

// Checks the tracking page: the supplier bank decides the name shown and whether Panel14 appears,
// visible for 341 and hidden for 237.
TEST_F(BoletoJanelaTeste, ddaTrackingPage)
{
    exec("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU') ON CONFLICT (codigo_banco) "
         "DO UPDATE SET nome = 'ITAU'");
    EXPECT_EQ(c("TabDDA").Caption(), "Rastreamento de Títulos (DDA)");
    campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(341);
    c("DBEdit115").DoExit();
    // The name comes from the registry on exit, since the query itself supplies a null in this
    // column.
    EXPECT_EQ(campo("BANCO_CREDITO").AsString(), "ITAU");
    EXPECT_TRUE(c("Panel14").Visible());
    campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
    c("DBEdit115").DoExit();
    EXPECT_FALSE(c("Panel14").Visible());

    // Leaving the account type proposes the first document type.
    c("cxDBRadioGroup10").DoExit();
    EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), "01");
    // A document type already chosen must survive the next exit, so the proposal does not
    // overwrite 04 with 01.
    campo("TIPO_DOCUMENTO").setAsString("04");
    c("cxDBRadioGroup10").DoExit();
    EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), "04");
}

} // namespace
