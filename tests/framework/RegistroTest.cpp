/*
 * Exercises the record window and the list windows against a small database table, which starts
 * with 1 ACME and 2 BETA. NovoRegistro and AlteraRegistro open the window modally on the query q
 * and run the script queued beforehand with answerModal. A question raised inside the script takes
 * its reply from dialogs.answer, so that must be queued before the click that asks. Rights are set
 * with direitos before a window opens, where a 1 takes a right away. banco() gives the stored rows
 * as text, to tell what was saved from what is merely on screen.
 */
#include "tests/framework/JanelasTeste.h"

#include "framework/C_DetailGrid5.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"

#include <QTest>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;
using namespace kvtest;

namespace {

TEST_F(RegistroTest, FailedApplyRollsBackAndKeepsTheUsersValuesInEdit)
{
    bool aberta = false;
    dialogs.answerModal([&](QDialog &) {
        q.FieldByName("CODIGO").setAsInteger(1); // the key exists: the insert fails
        q.FieldByName("NOME").setAsString("NOVO");
        // The database error leaves the click handler, but the transaction is already rolled back
        // and the window stays open. The record stands in Edit with the typed values, so the user
        // can correct the key and save again.
        EXPECT_THROW(janela.B_Grava->Click(), kv::db::EDatabaseError);
        aberta = janela.isVisible();
        EXPECT_EQ(q.State(), kv::db::DataSetState::Edit);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "NOVO");
        EXPECT_FALSE(db->InTransaction());
        // Closing asks; No discards the cached insert.
        dialogs.answer(ModalResult::No);
        janela.B_Sair->Click();
        return 0;
    });
    janela.NovoRegistro(q);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(banco(), "1 ACME, 2 BETA");
    // Answering No also drops the cached insert. Left pending, it would go out with the next
    // apply.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(dialogs.log().last(), "Confirmation: Dados alterados. Deseja gravar o registro?");
}

// One answer to the save question and its outcome: fica tells whether the window is still open
// afterwards, gravado what the table then holds. nome becomes part of the test's name.
struct Fecho
{
    const char *nome;
    ModalResult resposta;
    bool fica;
    const char *gravado;
};

class FechoComAlteracao : public RegistroTest, public ::testing::WithParamInterface<Fecho>
{
};

TEST_P(FechoComAlteracao, AnswersDecideWhatHappens)
{
    bool fica = false;
    dialogs.answerModal([&](QDialog &) {
        q.FieldByName("NOME").setAsString("ALTERADO");
        // Queued before the click, because B_Sair asks at once when there are changes.
        dialogs.answer(GetParam().resposta);
        janela.B_Sair->Click();
        fica = janela.isVisible();
        // After Cancel the window is still open with the change in it. A second exit, answered No,
        // is needed to end the modal run, and it leaves the table as it was.
        if (fica) {
            EXPECT_EQ(q.FieldByName("NOME").AsString(), "ALTERADO");
            dialogs.answer(ModalResult::No);
            janela.B_Sair->Click();
        }
        return 0;
    });
    janela.AlteraRegistro(q);
    EXPECT_EQ(fica, GetParam().fica);
    EXPECT_EQ(banco(), GetParam().gravado);
    EXPECT_EQ(q.State(), kv::db::DataSetState::Browse);
}

const Fecho Fechos[] = {
    {"Yes", ModalResult::Yes, false, "1 ALTERADO, 2 BETA"},
    {"No", ModalResult::No, false, "1 ACME, 2 BETA"},
    {"Cancel", ModalResult::Cancel, true, "1 ACME, 2 BETA"},
};
// GoogleTest accepts just letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Registro, FechoComAlteracao, ::testing::ValuesIn(Fechos),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(RegistroTest, DeleteWithoutQuestionFollowsRetorno)
{
    // The false leaves the question out, so the last argument stands in for the answer: 0 keeps
    // the row and 6 deletes it. The empty log at the end shows that nothing was asked.
    janela.ExcluiRegistro(q, false, 0);
    EXPECT_EQ(banco(), "1 ACME, 2 BETA");
    janela.ExcluiRegistro(q, false, 6);
    EXPECT_EQ(banco(), "2 BETA");
    EXPECT_TRUE(dialogs.log().isEmpty());
}

TEST_F(RegistroTest, ReadOnlyModeLeavesOnlyExitAndNovoRegistroRestores)
{
    direitos(0, 1, 0);
    int mostrou = 0;
    // The window's own handler is kept and called from the new one, since replacing it outright
    // would drop what the window does on show.
    const auto mostra = janela.OnShow;
    janela.OnShow = [&] {
        ++mostrou;
        mostra();
    };
    QStringList usaveis;
    dialogs.answerModal([&](QDialog &w) {
        // The read-only state is checked once the window is active, after its show handling has
        // run.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        for (Control *c : janela.components()) {
            if ((c->isKind(kinds::SpeedButton) || c->isKind(kinds::MenuItem)) && c->Enabled())
                usaveis << c->Name();
        }
        EXPECT_TRUE(janela.Grade->isReadOnly());
        janela.B_Sair->Click(); // asks nothing
        return 0;
    });
    janela.AlteraRegistro(q);
    // Without the update right, leaving the window is the one action that stays enabled, by button
    // or by menu.
    EXPECT_EQ(usaveis, QStringList({"B_Sair", "Sair1"}));
    EXPECT_EQ(mostrou, 1);

    direitos(0, 0, 0);
    dialogs.answerModal([&](QDialog &) {
        // The same window object is used again, so whatever read-only mode disabled must be
        // enabled once more for the new record.
        EXPECT_TRUE(janela.B_Grava->Enabled());
        EXPECT_TRUE(janela.Novo1->Enabled());
        EXPECT_FALSE(janela.Grade->isReadOnly());
        janela.B_Sair->Click();
        return 0;
    });
    // Leaving a new record asks about saving, unlike the read-only exit above, so a No has to be
    // waiting.
    dialogs.answer(ModalResult::No);
    janela.NovoRegistro(q);
    EXPECT_EQ(mostrou, 2);
}

TEST_F(RegistroTest, ReadOnlyModeArmedTwiceStillLetsANewRecordBeSaved)
{
    // Given a user who may insert but not update, who looked at a record twice
    direitos(0, 1, 0);
    // The second round meets controls handled by the first. If it remembered them as disabled,
    // restoring would leave them disabled and the new record could not be saved.
    for (int vez = 0; vez < 2; ++vez) {
        dialogs.answerModal([&](QDialog &w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            EXPECT_FALSE(janela.B_Grava->Enabled());
            janela.B_Sair->Click();
            return 0;
        });
        janela.AlteraRegistro(q);
    }
    // When a new record is asked for, it is editable: saving, new, Ctrl+S and Ins are there
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        for (Control *c : std::initializer_list<Control *>{janela.B_Grava, janela.B_Novo,
                                                            janela.Grava1, janela.Novo1})
            EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
        EXPECT_FALSE(janela.Grade->isReadOnly());
        janela.SetActiveControl(janela.E_Codigo);
        QTest::keyClicks(janela.E_Codigo, "3");
        janela.SetActiveControl(janela.E_Nome);
        QTest::keyClicks(janela.E_Nome, "NOVO");
        // Saves by the shortcut instead of the button, which shows that the menu item behind it
        // works again too.
        QTest::keyClick(janela.E_Nome, Qt::Key_S, Qt::ControlModifier);
        return 0;
    });
    janela.NovoRegistro(q);
    // Then the record is stored
    EXPECT_EQ(banco(), "1 ACME, 2 BETA, 3 NOVO");
}

TEST_F(RegistroTest, AtualizaValueFieldsShowsWhatTheDatabaseNowHolds)
{
    // Given a "2" list on its second row, changed in the database behind its back
    TF_Lista2 lista;
    lista.FormShow();
    lista.tabela.Locate("CODIGO", 2);
    // Written straight to the table, so the open list still holds the old values until it reads
    // the row again.
    exec("update fw2_banco set nome = 'GAMA', cadastro = DATE '2025-05-05' where codigo = 2");
    // Empties the log, so that enviados() holds what the refresh itself sends and not the update
    // above.
    db->clearStatementLog();
    // When the row is read again
    lista.AtualizaValueFields("CODIGO");
    // Then it shows the stored values, with nothing left to save and no write sent
    EXPECT_EQ(lista.tabela.FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(lista.tabela.FieldByName("NOME").AsString(), "GAMA");
    EXPECT_EQ(lista.tabela.FieldByName("CADASTRO").AsDateTime().date(), QDate(2025, 5, 5));
    EXPECT_EQ(lista.tabela.State(), kv::db::DataSetState::Browse);
    EXPECT_FALSE(lista.tabela.UpdatesPending());
    for (const QString &sql : enviados())
        EXPECT_TRUE(sql.trimmed().startsWith("SELECT", Qt::CaseInsensitive)) << sql.toStdString();
    // The other row is as it was.
    lista.tabela.Locate("CODIGO", 1);
    EXPECT_EQ(lista.tabela.FieldByName("NOME").AsString(), "ACME");
    // The argument names the key field. Text that is not a plain field name is refused with an
    // error.
    EXPECT_THROW(lista.AtualizaValueFields("codigo; delete from fw2_banco"), kv::Error);
}

TEST_F(RegistroTest, EnterRuleOfTheFiveListActsOnKeysThatReachTheWindowItself)
{
    TF_Lista5 lista;
    auto *primeiro = new Edit(&lista, "E_Primeiro");
    auto *segundo = new Edit(&lista, "E_Segundo");
    lista.clientLayout()->addWidget(primeiro);
    lista.clientLayout()->addWidget(segundo);
    lista.Show();
    // Focus and key handling depend on an active window, so the test stops here if it does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    // Given the window itself holding the focus, Enter moves it to the first control
    lista.setFocus();
    QTest::keyClick(&lista, Qt::Key_Return);
    EXPECT_EQ(lista.ActiveControl(), primeiro);
    // Typed into a control, Enter is the control's: the window does not preview it
    QTest::keyClick(primeiro, Qt::Key_Return);
    EXPECT_EQ(lista.ActiveControl(), primeiro);
    lista.hide();
}

TEST_F(RegistroTest, ReadOnlyModeRemembersAtMost512Components)
{
    // 600 extra buttons go well past what read-only mode remembers. The count below stops at 513
    // instead of growing with them.
    for (int i = 0; i < 600; ++i)
        new SpeedButton(janela.ToolBar1, QString("B_Extra%1").arg(i));
    direitos(0, 1, 0);
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        janela.B_Sair->Click();
        return 0;
    });
    janela.AlteraRegistro(q);
    EXPECT_EQ(janela.SavedObjectsInUse(), 513);
}

TEST_F(RegistroTest, ExitRuleRunsOnceAndARaisingOneBlocksTheSave)
{
    int saidas = 0;
    // -1 means that no commit has happened. OnCommit copies the number of exits so far, which
    // shows whether the exit rule ran before the save.
    int saidasAoGravar = -1;
    bool recusa = false;
    janela.OnCommit = [&](int) { saidasAoGravar = saidas; };
    janela.E_Nome->OnExit = [&] {
        ++saidas;
        if (recusa)
            throw kv::Error("nome recusado");
    };
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        janela.SetActiveControl(*janela.E_Nome);
        janela.E_Nome->selectAll();
        QTest::keyClicks(janela.E_Nome, "PELO EDIT");
        // The button's click runs the exit rule of the focused edit first. When that throws,
        // nothing is saved and the focus stays in E_Nome.
        recusa = true;
        EXPECT_THROW(janela.B_Grava->Click(), kv::Error);
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(janela.ActiveControl(), janela.E_Nome);
        recusa = false;
        janela.B_Grava->Click();
        // One exit for the refused click and one for this save. A rule that ran twice per click
        // would give a higher number.
        EXPECT_EQ(saidasAoGravar, 2);
        return 0;
    });
    janela.AlteraRegistro(q);
    EXPECT_EQ(banco(), "1 PELO EDIT, 2 BETA");
}

TEST_F(RegistroTest, ListButtonsFollowRightsAndRows)
{
    // With every right taken away, a record can still be opened to look at: B_Altera stays usable
    // in the five list, and in the two list its caption changes to say so.
    direitos(1, 1, 1);
    TF_Lista2 dois;
    dois.FormShow();
    EXPECT_EQ(dois.B_Altera->Caption(), "&Visualiza");
    EXPECT_FALSE(dois.B_Novo->Enabled());
    EXPECT_FALSE(dois.B_Exclui->Enabled());
    EXPECT_FALSE(dois.Exclui1->Enabled());

    TF_Lista5 cinco;
    cinco.FormShow();
    EXPECT_FALSE(cinco.B_Novo->Enabled());
    EXPECT_TRUE(cinco.B_Altera->Enabled());
    EXPECT_FALSE(cinco.B_Exclui->Enabled());
    EXPECT_FALSE(cinco.Exclui1->Enabled());

    direitos(0, 0, 0);
    exec("delete from fw2_banco");
    // Created after the delete, so it opens on an empty table. The rights are back, so it is the
    // missing row that disables the buttons.
    TF_Lista5 vazia;
    vazia.FormShow();
    EXPECT_FALSE(vazia.B_Altera->Enabled());
    EXPECT_FALSE(vazia.B_Exclui->Enabled());
    EXPECT_FALSE(vazia.B_Print->Enabled());
    vazia.MainTable.Append();
    vazia.MainTable.FieldByName("CODIGO").setAsInteger(9);
    // The first stored row enables the buttons again, without another FormShow.
    vazia.MainTable.Post();
    EXPECT_TRUE(vazia.B_Altera->Enabled());
    EXPECT_TRUE(vazia.B_Exclui->Enabled());
    EXPECT_TRUE(vazia.Imprime1->Enabled());
}

TEST_F(RegistroTest, TitleClicksOfTheTwoListAlternateAndFeedTheFilter)
{
    TF_Lista2 lista;
    lista.FormShow();
    GridControl grade(&lista, "Grid");
    kv::db::DataSource fonte;
    fonte.setDataSet(lista.MainTable);
    grade.setDataSource(&fonte);
    grade.createColumnsFromFields();
    // The first click orders by name ascending and the second turns it to DESC, so BETA comes
    // first. The ordering is replaced and not added to, which leaves a single ORDER BY line.
    lista.OnCliqueTitulo(grade.columnByField("NOME"));
    lista.OnCliqueTitulo(grade.columnByField("NOME"));
    EXPECT_EQ(lista.MainTable->SQL().lines().mid(1),
              QStringList({"/* Clausula ORDER BY */", "ORDER BY \"nome\" DESC /* ORDER DESC */"}));
    // The filter gets the quoted column alone, without the direction.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    EXPECT_EQ(lista.MainTable->Fields(1).AsString(), "BETA");
    // fonte is declared after grade and so is destroyed before it. Detaching here keeps the grid
    // from pointing at a source that is gone.
    grade.setDataSource(nullptr);
}

} // namespace

namespace {

TEST_F(RegistroTest, InsAndEnterFollowTheFocusBetweenTheLinesGridAndTheRecord)
{
    QStringList linhas;
    // Gives the lines menu to the grid. Without this call Ins in the grid would start a new
    // record, as the next test shows.
    janela.AssociaMenuDetalhe(janela.Grade);
    janela.Adiciona1->OnClick = [&] { linhas << "Adiciona1"; };
    janela.Modifica1->OnClick = [&] { linhas << "Modifica1"; };
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // Given the focus in the lines grid, Ins adds a line and Enter changes it
        janela.SetActiveControl(janela.Grade);
        // Keys go to the widget that really holds the focus, which need not be the grid object
        // itself.
        QWidget *grade = QApplication::focusWidget();
        QTest::keyClick(grade, Qt::Key_Insert);
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(linhas, QStringList({"Adiciona1", "Modifica1"}));
        // The grid's keys went to the lines menu, so the record is still the one being edited.
        EXPECT_EQ(q.State(), kv::db::DataSetState::Edit);

        // Given the focus in an edit, Enter moves on and Ins saves and starts a new record
        janela.SetActiveControl(janela.E_Codigo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(janela.ActiveControl(), janela.E_Nome);
        janela.E_Nome->selectAll();
        QTest::keyClicks(janela.E_Nome, "PELO INS");
        QTest::keyClick(janela.E_Nome, Qt::Key_Insert);
        EXPECT_EQ(q.State(), kv::db::DataSetState::Insert);
        // Still the two entries from the grid: Ins typed in an edit did not reach the lines menu.
        EXPECT_EQ(linhas.size(), 2);
        // Drops the new record that Ins began, so B_Sair has nothing to ask about and no answer
        // needs queuing.
        q.Cancel();
        janela.B_Sair->Click();
        return 0;
    });
    janela.AlteraRegistro(q);
    EXPECT_EQ(banco(), "1 PELO INS, 2 BETA");
}

TEST_F(RegistroTest, LinesMenuKeysSleepUntilAGridTakesTheMenu)
{
    int adicionadas = 0;
    janela.Adiciona1->OnClick = [&] { ++adicionadas; };
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // Given no grid took the lines menu, Ins in the grid is the window's Novo
        janela.SetActiveControl(janela.Grade);
        // AssociaMenuDetalhe was not called here, so Ins passes the lines menu by and puts the
        // record query into Insert.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        EXPECT_EQ(adicionadas, 0);
        EXPECT_EQ(q.State(), kv::db::DataSetState::Insert);
        q.Cancel();
        janela.B_Sair->Click();
        return 0;
    });
    janela.AlteraRegistro(q);
}

} // namespace
