// Copying a bank's boleto layout onto another bank: the questions, their answers and the rows
// the destination ends with.

#include "tests/banks/BaseBancos.h"

#include "banks/U_BancoCopiaConfigBoleto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Errors.h"

#include <QTest>

using namespace kv::ui;

namespace {

// One run of the copy window: its settings, the answers given and what must come out.
struct CasoCopia
{
    const char *nome;
    const char *preparo; // SQL run first, or nullptr
    bool codigoBarra;
    bool linhaDigitavel;
    int destino;
    // Taken in the order in which the questions come up, so an extra or missing answer shifts the
    // rest.
    std::vector<ModalResult> respostas;
    // The whole expected log in order, apart from the entries for the two windows being opened. A
    // question that should not have been asked therefore fails the case.
    QStringList mensagens;
    QStringList destinoFinal; // the rows of the destination afterwards (of 341 when refused)
};

// The text form of the two rows that `SetUp` inserts for 341. Change both together, or the cases
// in which the copy is refused will fail.
const QStringList Destino341Antes{"0 7 CAMPO_LIVRE 20/25 7", "1 8 FATOR_VENCIMENTO 34/4 7"};
const QString Regrava = QStringLiteral("Confirmation: O Banco Destino já possui configurações! Deseja regravá-las?");
const QString Efetuada = QStringLiteral("Information: Copia Efetuada!");
const QString SemCodigoBarra = QStringLiteral(
    "Confirmation: O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?");

class CopiaConfigBoleto : public BaseBancos, public ::testing::WithParamInterface<CasoCopia>
{
protected:
    void SetUp() override
    {
        BaseBancos::SetUp();
        // Bank 237 has rows of types 3 and 4, and 341 has type 7. That mix shows whether a copied
        // row keeps its source type or takes the destination's.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, "
            "posicao, tamanho, descricao) VALUES "
            "(237, 3, 0, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), (237, 4, 0, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), "
            "(237, 3, 1, 3, 'VALOR_DOCUMENTO', 38, 10, 'VALOR LINHA'), "
            "(341, 7, 0, 7, 'CAMPO_LIVRE', 20, 25, 'LIVRE'), (341, 7, 1, 8, 'FATOR_VENCIMENTO', 34, 4, 'FATOR')"));
    }

    // Opens the copy from bank 237's record window and runs `passo` in it.
    void copia(const std::function<void(TF_BancoCopiaConfigBoleto &)> &passo)
    {
        abreLista();
        vaiPara(237);
        altera([&](TF_BancoDetalhe &d) {
            dialogos->answerModal([&](QDialog &w) {
                // The cast relies on the copy window being the first dialog to open after this
                // handler was queued.
                auto &c = static_cast<TF_BancoCopiaConfigBoleto &>(w);
                EXPECT_EQ(c.L_BancoOrigem->Caption(), "237");
                EXPECT_EQ(c.L_NomeBancoOrigem->Caption(), "BRADESCO");
                passo(c);
                // Neither a finished copy nor a refused one closes the window, so it is left by
                // its cancel button.
                c.B_Cancel->Click();
                return 0;
            });
            // Returns once the copy window has closed; just then can the record window be left.
            d.SpeedButton6->Click();
            d.B_Sair->Click();
        });
    }
};

TEST_P(CopiaConfigBoleto, QuestionsAndResultingRows)
{
    const CasoCopia &caso = GetParam();
    // Runs after the rows of `SetUp` are in place and before the source is read, so `origemAntes`
    // includes its effect.
    if (caso.preparo)
        exec(QString::fromUtf8(caso.preparo));
    const QStringList origemAntes = layout(237);
    copia([&](TF_BancoCopiaConfigBoleto &c) {
        // Both kinds start ticked. This is checked before the case sets its own choice, which
        // would hide a wrong start.
        EXPECT_TRUE(c.CheckBox1->Checked() && c.CheckBox2->Checked());
        c.CheckBox1->SetChecked(caso.codigoBarra);
        c.CheckBox2->SetChecked(caso.linhaDigitavel);
        c.NumEdit1->SetValue(caso.destino);
        // The answers must be waiting before OK is clicked, because the click does not return
        // until the questions are answered.
        for (ModalResult r : caso.respostas)
            dialogos->answer(r);
        c.B_Ok->Click();
    });
    QStringList mensagens = dialogos->log();
    mensagens.removeAll(QStringLiteral("Modal: TF_BancoDetalhe"));
    mensagens.removeAll(QStringLiteral("Modal: TF_BancoCopiaConfigBoleto"));
    EXPECT_EQ(mensagens, caso.mensagens);
    // When the bank is copied onto itself the destination is the source, so the case looks at 341
    // to show that no other bank was touched.
    EXPECT_EQ(layout(caso.destino == 237 ? 341 : caso.destino), caso.destinoFinal);
    // The source keeps its rows in each case, whether the copy is done or refused.
    EXPECT_EQ(layout(237), origemAntes);
}

// Just the kinds actually copied are replaced, and ORDEM comes along from the source. With the
// typed line alone, 341 loses "1 8 FATOR_VENCIMENTO 34/4 7", gains "1 3 VALOR_DOCUMENTO 38/10 7"
// and keeps its bar-code row. A source without bar-code rows ends the same way after two times
// Yes, even with both kinds ticked: the destination's bar-code rows are not wiped by an empty
// copy.
const CasoCopia CasosCopia[] = {
    {"bothKindsReplaceEveryRow", nullptr, true, true, 341, {ModalResult::Yes}, {Regrava, Efetuada},
     // The copies take 341's default bar-code type, whatever type the source row had.
     {"0 1 FATOR_VENCIMENTO 6/4 7", "0 2 VALOR_DOCUMENTO 10/10 7", "1 3 VALOR_DOCUMENTO 38/10 7"}},
    {"typedLineOnlyKeepsTheBarCodeRows", nullptr, false, true, 341, {ModalResult::Yes}, {Regrava, Efetuada},
     {"0 7 CAMPO_LIVRE 20/25 7", "1 3 VALOR_DOCUMENTO 38/10 7"}},
    {"sourceWithoutBarCodeRowsCopiesTheTypedLine",
     "DELETE FROM kalvo_fin.config_boleto WHERE codigo_banco = 237 AND tipo = 0", true, true, 341,
     {ModalResult::Yes, ModalResult::Yes}, {SemCodigoBarra, Regrava, Efetuada},
     {"0 7 CAMPO_LIVRE 20/25 7", "1 3 VALOR_DOCUMENTO 38/10 7"}},
    {"sourceWithoutBarCodeRowsAnsweredNo",
     "DELETE FROM kalvo_fin.config_boleto WHERE codigo_banco = 237 AND tipo = 0", true, true, 341,
     {ModalResult::No}, {SemCodigoBarra}, Destino341Antes},
    {"destinationKeptOnNo", nullptr, true, true, 341, {ModalResult::No}, {Regrava}, Destino341Antes},
    {"sameBankRefusedBeforeAnyQuestion", nullptr, true, true, 237, {},
     {"Error: Não é permitido fazer a copia para o mesmo banco!"}, Destino341Antes},
    {"noKindTickedRefused", nullptr, false, false, 341, {},
     {QStringLiteral("Error: ") + TF_BancoCopiaConfigBoleto::MensagemSemTipo}, Destino341Antes},
    // A bank without rows is not asked about; a bank without a default type gets none.
    {"destinationWithoutRows", nullptr, true, false, 1, {}, {Efetuada},
     {"0 1 FATOR_VENCIMENTO 6/4 -", "0 2 VALOR_DOCUMENTO 10/10 -"}},
};
INSTANTIATE_TEST_SUITE_P(Copia, CopiaConfigBoleto, ::testing::ValuesIn(CasosCopia),
                         [](const auto &c) { return std::string(c.param.nome); });

// Single cases; the trigger of the failing copy goes whatever the test did.
class CopiaConfigBoletoCaso : public CopiaConfigBoleto
{
protected:
    void TearDown() override
    {
        // Dropped before the base cleans up. `SetUp` inserts a typed-line row for 341, which the
        // trigger would refuse in the tests that follow. IF EXISTS covers the test that never
        // creates it.
        kvtest::execSql("DROP TRIGGER IF EXISTS recusa_copia ON kalvo_fin.config_boleto");
        CopiaConfigBoleto::TearDown();
    }
};

TEST_F(CopiaConfigBoletoCaso, FailedCopyLeavesTheDestinationAsItWas)
{
    // The database refuses the typed-line copy after the destination's rows were deleted.
    kvtest::execSql(
        "CREATE OR REPLACE FUNCTION kalvo_fin.recusa_copia() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN IF NEW.codigo_banco = 341 AND NEW.tipo = 1 THEN RAISE EXCEPTION 'recusada'; END IF; "
        "RETURN NEW; END $$; "
        "CREATE TRIGGER recusa_copia BEFORE INSERT ON kalvo_fin.config_boleto FOR EACH ROW "
        "EXECUTE FUNCTION kalvo_fin.recusa_copia()");
    copia([&](TF_BancoCopiaConfigBoleto &c) {
        // Both kinds stay ticked from the start, so the bar-code copy goes through before the
        // typed line is refused.
        c.NumEdit1->SetValue(341);
        dialogos->answer(ModalResult::Yes);
        EXPECT_THROW(c.B_Ok->Click(), kv::db::EDatabaseError);
    });
    // The deleted rows are back and the bar-code rows already copied are gone: deletion and both
    // copies stand or fall together.
    EXPECT_EQ(layout(341), Destino341Antes);
    // The failure must also end the transaction, or later work on the same connection would run
    // inside it.
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(CopiaConfigBoletoCaso, DestinationLookUpShowsTheBanksName)
{
    copia([&](TF_BancoCopiaConfigBoleto &c) {
        // The focus starts on the first kind.
        EXPECT_EQ(c.ActiveControl(), c.CheckBox1);
        dialogos->answerModal([&](QDialog &) {
            F_PesquisaGlobal5->Query.Locate(QStringLiteral("Nome"), QStringLiteral("ITAU"));
            F_PesquisaGlobal5->B_OK->Click();
            return 0;
        });
        c.activateWindow();
        // Focus changes reach the controls just in an active window. A failed ASSERT leaves this
        // lambda alone, and `copia` still closes the windows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
        c.SetActiveControl(c.NumEdit1);
        QTest::keyClick(c.NumEdit1, Qt::Key_F3);
        EXPECT_EQ(c.NumEdit1->Value(), 341);
        EXPECT_EQ(c.Label36->Caption(), "ITAU");
        c.NumEdit1->SetValue(0);
        // Setting the value from code does not leave the edit, so the exit handler is called
        // directly. A bank of 0 must clear the name of the bank shown before.
        c.NumEdit1Exit();
        EXPECT_EQ(c.Label36->Caption(), "");
    });
}

} // namespace
