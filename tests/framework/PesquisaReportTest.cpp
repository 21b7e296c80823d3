/*
 * Opens the report search dialog modally and works it from a script, over literal rows rather than
 * a stored table. A test fills parametrosPesquisa, queues its script with answerModal, and then
 * calls Open, which runs the script while the dialog is up. So the script must be queued first.
 * Open hands back the chosen keys as strings, or nullopt on cancel, and puts the parameters back
 * to their defaults.
 */
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

// Codes 1, 2 and 4 are active, 3 and 5 are not, so the counts are 3 for active, 2 for inactive and
// 5 for both. SEL is the tick column, '0' meaning not ticked.
const QString Cinco = QStringLiteral(
    "SELECT '0' SEL, codigo, nome, ativo FROM (VALUES (1, 'ACME', 1), (2, 'BETA', 1), "
    "(3, 'CASA', 0), (4, 'DIA', 1), (5, 'ECO', 0)) v(codigo, nome, ativo)");

class PesquisaReportTest : public kvtest::BancoTeste
{
protected:
    TestDialogs dialogs;
    TF_PesquisaGlobal5Report dialogo;
};

TEST_F(PesquisaReportTest, TickedRowsComeBackInRowOrder)
{
    dialogo.parametrosPesquisa.Sql = Cinco;
    dialogo.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialogs.answerModal([&](QDialog &) {
        // Both situations, so the inactive row shows too.
        dialogo.chkInativos->SetChecked(true);
        EXPECT_EQ(dialogo.Query.RecordCount(), 5);
        // No row is ticked yet, so inverting ticks all five. Clearing 2 and 4 below leaves 1, 3
        // and 5.
        dialogo.b_InverterSelecao->Click();
        for (int codigo : {2, 4}) {
            dialogo.Query.Locate("CODIGO", codigo);
            dialogo.Query.Edit();
            dialogo.Query.FieldByName("SEL").setAsString("0");
            dialogo.Query.Post();
        }
        dialogo.B_OK->Click();
        return 0;
    });
    const std::optional<QStringList> r = dialogo.Open();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, QStringList({"1", "3", "5"}));
    EXPECT_FALSE(dialogo.parametrosPesquisa.utilizaMultiplasSelecao);
}

TEST_F(PesquisaReportTest, ASingleRowReturnsAtOnce)
{
    // A single row closes the dialog by itself, so the script has nothing to press.
    dialogo.parametrosPesquisa.Sql = "SELECT codigo, nome FROM (VALUES (7, 'SO')) v(codigo, nome)";
    dialogs.answerModal([](QDialog &) { return 0; });
    EXPECT_EQ(dialogo.Open(), QStringList({"7"}));
}

TEST_F(PesquisaReportTest, NoSituationIsRefusedAndCancelResetsTheParameters)
{
    dialogo.parametrosPesquisa.Sql = Cinco;
    // Set away from the default, so that finding 1 after the cancel proves the reset.
    dialogo.parametrosPesquisa.ResultField = 3;
    dialogs.answerModal([&](QDialog &) {
        EXPECT_TRUE(dialogo.pnlAtivo->Visible()); // ATIVO found in the text
        EXPECT_EQ(dialogo.Query.RecordCount(), 3);
        dialogo.chkInativos->SetChecked(true);
        dialogo.chkAtivos->SetChecked(false);
        EXPECT_EQ(dialogo.Query.RecordCount(), 2);
        // Clearing the last ticked situation is refused with a message, and the query keeps its
        // two inactive rows.
        dialogo.chkInativos->SetChecked(false);
        EXPECT_EQ(dialogo.Query.RecordCount(), 2);
        EXPECT_EQ(dialogs.log().last(),
                  "Information: Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        dialogo.B_Cancela->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open(), std::nullopt);
    EXPECT_EQ(dialogo.parametrosPesquisa.Sql, "");
    EXPECT_EQ(dialogo.parametrosPesquisa.ResultField.toInt(), 1);
    EXPECT_EQ(dialogo.parametrosPesquisa.DefaultOperator.toInt(), 3);
}

TEST_F(PesquisaReportTest, TheSituationWorksOnATextFlagAsOnANumberOne)
{
    for (const char *flag : {"1", "'1'"}) {
        SCOPED_TRACE(flag);
        // Given rows whose active flag is a number, or a text
        const QString zero = QString(flag).replace('1', '0');
        // Rows 1 and 3 are active and row 2 is not, which gives the counts 2, 3 and 1.
        dialogo.parametrosPesquisa.Sql =
            QString("SELECT codigo, nome, ativo FROM (VALUES (1, 'ACME', %1), (2, 'BETA', %2), "
                    "(3, 'CASA', %1)) v(codigo, nome, ativo)")
                .arg(flag, zero);
        QList<int> contagens;
        dialogs.answerModal([&](QDialog &) {
            contagens << dialogo.Query.RecordCount(); // active only
            dialogo.chkInativos->SetChecked(true);
            contagens << dialogo.Query.RecordCount(); // both
            dialogo.chkAtivos->SetChecked(false);
            contagens << dialogo.Query.RecordCount(); // inactive only: one row ends with OK
            return 0;
        });
        EXPECT_EQ(dialogo.Open(), QStringList({"2"}));
        EXPECT_EQ(contagens, QList<int>({2, 3, 1}));
    }
}

} // namespace
