/*
 * Drives the example window as a user would, with real keys and clicks, against a table reset
 * before each test. Searches go through the window's own button or shortcut, and dialogs are
 * answered from a queue filled beforehand. The tests then compare three places: what the controls
 * show, what the query's fields hold while editing, and what the table stores after closing. Focus
 * and shortcuts matter throughout, so the fixture waits until the window is active.
 */
#include "DemoWindow.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QTest>

#include <libpq-fe.h>

#include <gtest/gtest.h>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

class DemoWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The table outlives the suite; its rows are replaced in SetUp instead.
        kvtest::execSql("create table if not exists demo_banco (codigo integer primary key,"
                        " nome varchar(40), ativo char(1), data_cadastro date)");
    }

    void SetUp() override
    {
        // Between them the rows cover both check box values and both a filled and a null date.
        kvtest::execSql("delete from demo_banco;"
                        "insert into demo_banco values (237, 'Bradesco', 'S', '2024-03-05'),"
                        " (33, 'Santander', 'N', null)");
        conexao = kvtest::connectTestDatabase();
        database.setHandle(conexao);
        // Created after the database has its handle, because the window's query uses that
        // connection.
        window = createWindow<TF_DemoBanco>();
        window->Show();
        window->activateWindow();
        // Without an active window, focus changes and shortcuts would not behave as for a user. A
        // failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        // The window goes first because its query still uses the connection that PQfinish frees.
        delete window;
        database.setHandle(nullptr);
        PQfinish(conexao);
    }

    // Reads a row back from the table with a query of its own, so changes still waiting in the
    // window's query do not count. The columns come joined, such as "Santander|N|-" where the date
    // is null. A null name or ativo would make the whole text null.
    static QString stored(int codigo)
    {
        kv::db::Query q;
        q.SQL().Add("select nome || '|' || ativo || '|' || coalesce(to_char(data_cadastro,"
                    " 'DD/MM/YYYY'), '-') as linha from demo_banco where codigo = :C");
        q.ParamByName("C").setAsInteger(codigo);
        q.OpenSingleRow();
        return q.FieldByName("LINHA").AsString();
    }

    // Searches through the button, so the handler's exit rules and messages apply here too.
    void find(const QString &codigo)
    {
        window->E_Codigo->SetText(codigo);
        window->B_Localiza->Click();
    }

    TestDialogs dialogs;
    kv::db::Database database;
    TF_DemoBanco *window = nullptr;
    pg_conn *conexao = nullptr;
};

} // namespace

TEST_F(DemoWindowTest, ShowsTheRecordFoundInItsControls)
{
    // Given the code typed and F5 (menu item clicking B_Localiza)
    window->E_Codigo->SetText("237");
    QTest::keyClick(window->E_Codigo, Qt::Key_F5);
    // Then the data-aware controls show the row
    EXPECT_EQ(window->E_Nome->text(), "Bradesco");
    EXPECT_TRUE(window->CB_Ativo->Checked());
    EXPECT_EQ(window->E_DataCadastro->text(), "05/03/2024");

    find("33");
    EXPECT_EQ(window->E_Nome->text(), "Santander");
    EXPECT_FALSE(window->CB_Ativo->Checked());
    // The null date must clear the control; otherwise the date of bank 237 would remain from the
    // first search.
    EXPECT_EQ(window->E_DataCadastro->Date(), QDate());
}

// A field that refuses typing looks read-only whatever colour a rule gave it, and shows that
// colour again once it takes typing.
TEST_F(DemoWindowTest, FieldThatRefusesTypingLooksReadOnly)
{
    find("237");
    // Reads the palette anew at each call, so it gives the background shown at that moment and not
    // the colour that was asked for.
    auto base = [&] { return window->E_Nome->palette().color(QPalette::Base); };
    window->E_Nome->SetColor(colors::window());
    EXPECT_EQ(base(), QColor(Qt::white));
    window->E_Nome->SetReadOnly(true);
    EXPECT_EQ(base(), colors::menu().rgb);
    // A colour set while the field is read-only is remembered but not shown until typing is
    // allowed again.
    window->E_Nome->SetColor(colors::window());
    EXPECT_EQ(base(), colors::menu().rgb);
    window->E_Nome->SetReadOnly(false);
    EXPECT_EQ(base(), QColor(Qt::white));
    EXPECT_EQ(window->E_Nome->Color(), colors::window());
}

TEST_F(DemoWindowTest, TypedTextReachesTheFieldWhenTheActiveControlIsCleared)
{
    find("237");
    window->SetActiveControl(window->E_Nome);
    window->E_Nome->selectAll();
    QTest::keyClicks(window->E_Nome, "Bradesco S.A.");
    // The field still holds the old value while the user types
    EXPECT_EQ(window->Q_Banco.FieldByName("NOME").AsString(), "Bradesco");

    // Clearing the active control is what makes the edit leave and write its text, putting the
    // query in its edit state.
    window->SetActiveControl(nullptr);

    EXPECT_EQ(window->Q_Banco.FieldByName("NOME").AsString(), "Bradesco S.A.");
    EXPECT_EQ(window->Q_Banco.State(), kv::db::DataSetState::Edit);
}

TEST_F(DemoWindowTest, RefusedExitKeepsTheFocusAndTheUsersText)
{
    find("237");
    window->SetActiveControl(window->E_Nome);
    window->E_Nome->selectAll();
    QTest::keyClick(window->E_Nome, Qt::Key_Delete);
    // Two blanks instead of an empty text show that the rule trims the name before judging it.
    QTest::keyClicks(window->E_Nome, "  ");

    // When the search runs, the name's exit rule refuses the blank name
    QTest::mouseClick(window->B_Localiza, Qt::LeftButton);

    EXPECT_EQ(dialogs.log(), QStringList({"Warning: Informe o nome do banco."}));
    EXPECT_EQ(window->ActiveControl(), window->E_Nome);
    // The refused text stays for the user to correct and is not put back to the stored name.
    EXPECT_EQ(window->E_Nome->text(), "  ");
    EXPECT_EQ(window->Q_Banco.State(), kv::db::DataSetState::Edit);
    // and the search did not run (the row is the one being edited)
    EXPECT_EQ(window->Q_Banco.FieldByName("CODIGO").AsInteger(), 237);
}

TEST_F(DemoWindowTest, ClosingWithChangesAsksAndSavesOnYes)
{
    find("33");
    window->SetActiveControl(window->CB_Ativo);
    window->CB_Ativo->click(); // as the user's click: through the toggle, not SetChecked
    window->SetActiveControl(window->E_DataCadastro);
    // Just the digits are typed; the control supplies the slashes.
    QTest::keyClicks(window->E_DataCadastro, "01022025");
    EXPECT_EQ(window->E_DataCadastro->text(), "01/02/2025");

    // Cancel keeps the window open; Yes saves and closes
    dialogs.answer(ModalResult::Cancel).answer(ModalResult::Yes);
    QTest::keyClick(window->E_DataCadastro, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // Leaves the date field, so the second Escape is sent to the window itself.
    window->SetActiveControl(nullptr);
    QTest::keyClick(window, Qt::Key_Escape);

    EXPECT_FALSE(window->isVisible());
    // The click turned N into S, and the typed date replaced the null one.
    EXPECT_EQ(stored(33), "Santander|S|01/02/2025");
    EXPECT_EQ(dialogs.log(),
              QStringList({"Confirmation: Dados alterados. Deseja gravar o registro?",
                           "Confirmation: Dados alterados. Deseja gravar o registro?"}));
}

TEST_F(DemoWindowTest, F3OpensTheLookUpAndLanguageChangesOnlyTranslatedTexts)
{
    // Queued before the key press, because F3 runs the question and the search before it returns.
    dialogs.answerInput(QStringLiteral("33"));
    window->SetActiveControl(window->E_Codigo);
    QTest::keyClick(window->E_Codigo, Qt::Key_F3);
    EXPECT_EQ(window->E_Nome->text(), "Santander");

    kv::lang::LangDispatcher::main().setLanguage(3);
    EXPECT_EQ(window->windowTitle(), "Banks");
    EXPECT_EQ(window->B_Sair->Caption(), "E&xit");
    EXPECT_EQ(window->B_Localiza->Caption(), "&Localizar");
    // The dispatcher is shared by the whole program, so going back to language 1 also keeps later
    // tests in Portuguese.
    kv::lang::LangDispatcher::main().setLanguage(1);
    EXPECT_EQ(window->B_Sair->Caption(), "&Sair");
}
