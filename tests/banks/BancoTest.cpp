// The bank list and record window: a new bank's defaults, the default account of the bank,
// and the save that shows the cheque positions before the window closes.

#include "tests/banks/BaseBancos.h"

#include "banks/U_BancoDetalheCheque.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/ImpressaoListagem.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"

#include <QTest>

using namespace kv::ui;

namespace {

// Adds nothing to the fixture; it names the suite and is the base of ContaDoBanco.
class BancoTest : public BaseBancos
{
};

TEST_F(BancoTest, NewBankIsStoredWithItsDefaultsAndTheChequeWindowShowsBeforeTheRecordCloses)
{
    abreLista();
    bool registroAbertoNoCheque = false;
    QString chequeTitulo;
    // The click on B_Novo returns only after the record window ends, so the steps to run inside it
    // are registered first. The same holds one level down for the cheque window that B_Grava
    // opens.
    dialogos->answerModal([&](QDialog &) {
        // Given a new bank typed in the record window
        TF_BancoDetalhe &d = *F_BancoDetalhe;
        QTest::keyClicks(d.DBEdit1, "745");
        QTest::keyClicks(d.DBEdit2, "citibank s.a.");
        // When it is saved, the cheque window comes while the record window is still open
        dialogos->answerModal([&](QDialog &w) {
            // Noted while the cheque window is up, because the record window is closed by the time
            // the checks run.
            registroAbertoNoCheque = d.isVisible();
            chequeTitulo = static_cast<Window &>(w).Caption();
            static_cast<TF_BancoDetalheCheque &>(w).B_Sair->Click();
            return 0;
        });
        d.B_Grava->Click();
        return 0;
    });
    lista->B_Novo->Click();
    // Then every position is 0, one cheque per sheet, the name in capitals
    EXPECT_TRUE(registroAbertoNoCheque);
    EXPECT_EQ(chequeTitulo, "Cheque");
    // Nine columns are asked for but eight values expected: concat_ws leaves out a NULL column
    // together with its separator. A default that changes from NULL to a value, or back, therefore
    // shifts the whole text.
    EXPECT_EQ(banco(745, "nome, quantidade_cheques, quantidade_linhas, largura, impressao_oitavos, "
                         "linha_valor, coluna_extenso2, coluna_ano_cheque3, sequencial_conta_corrente"),
              "CITIBANK S.A.|1|0|0|0|0|0|0");
    EXPECT_FALSE(F_BancoDetalhe->isVisible());
    EXPECT_EQ(dialogos->log(), QStringList({"Modal: TF_BancoDetalhe", "Modal: TF_BancoDetalheCheque"}));
}

// One typed account number with the name the window should show for it and the account key the
// bank should hold after the save. The key is text because banco() returns text.
struct CasoConta
{
    const char *nome;
    const char *numero;
    const char *nomeMostrado;
    const char *sequencialGravado;
};

class ContaDoBanco : public BancoTest, public ::testing::WithParamInterface<CasoConta>
{
};

TEST_P(ContaDoBanco, AccountNumberMapsToAnAccountOfTheSameBank)
{
    // Starting from account 12 makes the outcomes distinct: the first case has to move the key to
    // 11, and the unknown number has to leave it at 12.
    exec(QStringLiteral("UPDATE kalvo_fin.banco SET sequencial_conta_corrente = 12 WHERE codigo_banco = 237"));
    abreLista();
    vaiPara(237);
    QString mostrado;
    altera([&](TF_BancoDetalhe &d) {
        d.SetActiveControl(d.DBEdit4);
        // Selecting the old number first makes the typed keys replace it instead of adding to it.
        d.DBEdit4->selectAll();
        QTest::keyClicks(d.DBEdit4, GetParam().numero);
        d.SetActiveControl(d.DBEdit3); // leaving the account edit shows its name
        mostrado = d.DBText3->text();
        // Saving opens the cheque window, so its answer must be waiting before the click; the
        // handler does nothing and the window ends with it.
        dialogos->answerModal([](QDialog &) { return 0; });
        d.B_Grava->Click();
    });
    EXPECT_EQ(mostrado, GetParam().nomeMostrado);
    EXPECT_EQ(banco(237, "sequencial_conta_corrente"), GetParam().sequencialGravado);
}

// A stored 5 in the first case would mean that the account of bank 341 was taken. The unknown
// number shows an empty name, yet the save keeps the key the bank had.
const CasoConta CasosConta[] = {
    // 12345-6 is also an account of bank 341 with a lower key: the bank's own one counts.
    {"ownBanksAccount", "12345-6", "BRADESCO MOVIMENTO", "11"},
    {"otherAccountOfTheBank", "98765-4", "BRADESCO COBRANCA", "12"},
    {"unknownNumberKeepsThePreviousAccount", "00000-0", "", "12"},
};
// `nome` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Banco, ContaDoBanco, ::testing::ValuesIn(CasosConta),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(BancoTest, AccountLookUpListsOnlyTheBanksAccounts)
{
    abreLista();
    vaiPara(237);
    QStringList contas;
    altera([&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &) {
            kv::db::Query &q = F_PesquisaGlobal5->Query;
            // The walk leaves the query at its end, so the Locate below is needed to put it on the
            // wanted account before B_OK.
            for (q.First(); !q.Eof(); q.Next())
                contas << q.Fields(1).AsString();
            q.Locate(QStringLiteral("Conta Corrente"), QStringLiteral("BRADESCO COBRANCA"));
            F_PesquisaGlobal5->B_OK->Click();
            return 0;
        });
        d.b_conta->Click();
        EXPECT_EQ(d.DBText3->text(), "BRADESCO COBRANCA");
        // Choosing an account changed the record, so leaving asks a question; its answer is queued
        // before B_Sair is clicked.
        dialogos->answer(ModalResult::No); // the close question: not saved
        d.B_Sair->Click();
    });
    // Sorted because the order of the look-up is not under test. Duplicates stay, so the 12345-6
    // of bank 341 would show up as a third entry.
    contas.sort();
    EXPECT_EQ(contas, QStringList({"12345-6", "98765-4"}));
}

TEST_F(BancoTest, ListDeletesAfterTheQuestionAndPrintsTheGrid)
{
    abreLista();
    vaiPara(341);
    // Queued before the click that raises the delete question.
    dialogos->answer(ModalResult::Yes);
    lista->B_Exclui->Click();
    EXPECT_EQ(valor("SELECT string_agg(CAST(codigo_banco AS text), ',') FROM kalvo_fin.banco"), "237");
    EXPECT_EQ(dialogos->log(), QStringList({"Confirmation: Deseja excluir registro?"}));
    EXPECT_FALSE(lista->B_Filtro->Visible());

    // The first click on "Imprime" already prints the bank grid.
    QStringList impressos;
    // The handler takes the place of the real printing and notes the title, row count and second
    // column's caption. It holds a reference to the local `impressos`, so it is taken out again
    // before the test ends.
    DefineImpressaoListagem([&](ModeloListagem, kv::grid::GridView &grade, const QString &titulo) {
        impressos << titulo + QStringLiteral(": ") + QString::number(grade.rowCount()) + QStringLiteral(" ")
                         + grade.column(1).caption();
    });
    lista->B_Print->Click();
    DefineImpressaoListagem({});
    // One row is left in the grid, since bank 341 was deleted above.
    EXPECT_EQ(impressos, QStringList({"Listagem Banco: 1 Nome"}));
}

TEST_F(BancoTest, TitleClickOrdersTheListAndLocalizaReadsItAgain)
{
    // With this name the two orders differ: by code 237 comes first, by name 'AAA ITAU' comes
    // before 'BRADESCO'.
    exec(QStringLiteral("UPDATE kalvo_fin.banco SET nome = 'AAA ITAU' WHERE codigo_banco = 341"));
    abreLista();
    auto codigos = [&] {
        QStringList r;
        for (int i = 0; i < lista->DBGrid1->rowCount(); ++i)
            r << lista->DBGrid1->value(i, QStringLiteral("CODIGO_BANCO")).toString();
        return r.join(',');
    };
    EXPECT_EQ(codigos(), "237,341");
    lista->CliqueTitulo(lista->DBGrid1->columnByField(QStringLiteral("NOME")));
    EXPECT_EQ(codigos(), "341,237");
    // Inserted directly in the database, where the open list cannot see it. 'ABC' sorts between
    // the two other names, so 341,1,237 proves both the new read and the kept order.
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (1, 'ABC')"));
    lista->B_Localiza->Click();
    EXPECT_EQ(codigos(), "341,1,237");
}

TEST_F(BancoTest, KeyChangeUpdatesTheBankAndADuplicateCodeKeepsTheRecordInEdit)
{
    abreLista();
    vaiPara(341);
    bool emEdicao = false;
    altera([&](TF_BancoDetalhe &d) {
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->selectAll();
        QTest::keyClicks(d.DBEdit1, "237");
        // The code belongs to another bank: the database refuses and nothing is stored.
        EXPECT_THROW(d.B_Grava->Click(), kv::db::EDatabaseError);
        // Read between the two saves, as the second one ends the edit.
        emEdicao = lista->MainTable.State() == kv::db::DataSetState::Edit;
        // The refused save must not leave its transaction open, or the next one would start inside
        // it.
        EXPECT_FALSE(db->InTransaction());
        d.DBEdit1->selectAll();
        QTest::keyClicks(d.DBEdit1, "342");
        // Only the second save gets an answer for the cheque window, as the refused one raises
        // instead.
        dialogos->answerModal([](QDialog &) { return 0; });
        d.B_Grava->Click();
    });
    EXPECT_TRUE(emEdicao);
    // Two rows with 342 in place of 341 show that the key was changed on the existing row and no
    // bank was added.
    EXPECT_EQ(valor("SELECT string_agg(codigo_banco || ' ' || nome, ',' ORDER BY codigo_banco) FROM kalvo_fin.banco"),
              "237 BRADESCO,342 ITAU");
}

TEST_F(BancoTest, OpenedFromAnotherWindowTheRegistryLivesWhileShown)
{
    QString titulo;
    // The window exists only during the call to AbreCadastroBancos, so everything about it is
    // checked or copied in here.
    dialogos->answerModal([&](QDialog &w) {
        titulo = static_cast<Window &>(w).Caption();
        EXPECT_EQ(F_Banco.data(), &w);
        EXPECT_EQ(F_Banco->MainTable.RecordCount(), 2);
        F_Banco->B_Sair->Click();
        return 0;
    });
    AbreCadastroBancos(nullptr);
    EXPECT_EQ(titulo, "Banco");
    // The global pointer is null again once the call returns: the window was destroyed, not just
    // hidden.
    EXPECT_TRUE(F_Banco.isNull());
}

TEST_F(BancoTest, WithoutTheUpdateRightTheLayoutButtonsOnTheirPageAreLocked)
{
    // The last argument, false, makes the setting last for the session instead of only the current
    // transaction.
    exec(QStringLiteral("SELECT set_config('pkg_kalvo.no_update', '1', false)"));
    abreLista();
    vaiPara(237);
    QStringList travados;
    altera([&](TF_BancoDetalhe &d) {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // B_Sair is in the loop to prove the opposite: it must stay enabled, so it is absent from
        // the expected list. The casts give the different button types one element type.
        for (Control *c : {static_cast<Control *>(d.SpeedButton2), static_cast<Control *>(d.SpeedButton3),
                           static_cast<Control *>(d.SpeedButton4), static_cast<Control *>(d.B_Grava),
                           static_cast<Control *>(d.B_Sair)}) {
            if (!c->Enabled())
                travados << c->Name();
        }
        EXPECT_TRUE(d.DBGrid1->isReadOnly());
        d.B_Sair->Click();
    });
    EXPECT_EQ(travados, QStringList({"SpeedButton2", "SpeedButton3", "SpeedButton4", "B_Grava"}));
}

} // namespace
