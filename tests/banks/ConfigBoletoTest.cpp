// The boleto layout of a bank in the record window: new rows, the column check and the copy
// onto another bank.

#include "tests/banks/BaseBancos.h"

#include "banks/U_BancoConfigBoleto.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"

#include <QTableView>
#include <QTest>

using namespace kv::ui;

namespace {

// Fixture for the tests below. A click that opens a dialog does not return until that dialog
// closes, so the tests queue a handler with `answerModal` first and make their checks inside it.
class ConfigBoletoTest : public BaseBancos
{
protected:
    // Rows of 237 (bar code and typed line) and of 341 (bar code).
    void linhas()
    {
        // ORDEM runs 1 to 3 for bank 237 and is 7 for bank 341. The next number therefore differs
        // between one bank (4) and the whole table (8), and the new-row test depends on that
        // difference.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, nome_campo, "
            "posicao, tamanho, descricao) VALUES "
            "(237, 3, 0, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), (237, 3, 0, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), "
            "(237, 3, 1, 3, 'VALOR_DOCUMENTO', 38, 10, 'VALOR LINHA'), "
            "(341, 7, 0, 7, 'CAMPO_LIVRE', 20, 25, 'LIVRE')"));
    }
    // Opens the record window of a bank and runs `passo` inside it.
    void noRegistro(int codigo, const std::function<void(TF_BancoDetalhe &)> &passo)
    {
        // The list must be open and standing on the bank before `altera` opens its record. The
        // step runs while that window is open, so whatever it captures can be checked after this
        // method returns.
        abreLista();
        vaiPara(codigo);
        altera([&](TF_BancoDetalhe &d) {
            passo(d);
            // A step may have closed the window itself; the exit button is clicked just when it is
            // still open.
            if (d.isVisible())
                d.B_Sair->Click();
        });
    }
};

TEST_F(ConfigBoletoTest, NewRowTakesTheNextOrdemOfAnyBankTheBankAndItsDefaultType)
{
    // `esperado` uses the text form of `layout`: TIPO, ORDEM, column, POSICAO/TAMANHO and bar-code
    // type. "0 8 VALOR_DOCUMENTO 10/10 3" is thus a bar-code row with ORDEM 8, position 10, length
    // 10 and type 3. A dash marks an empty value: with no rows in the table there is no largest
    // ORDEM to add to, and the new row stays without one.
    struct Caso
    {
        const char *nome;
        bool comLinhas;
        const char *esperado;
    } casos[] = {
        {"emptyTable", false, "0 - VALOR_DOCUMENTO 10/10 3"},
        // 341's row has the largest ORDEM of the table.
        {"filledTable", true,
         "0 1 FATOR_VENCIMENTO 6/4 3, 0 2 VALOR_DOCUMENTO 10/10 3, 0 8 VALOR_DOCUMENTO 10/10 3, "
         "1 3 VALOR_DOCUMENTO 38/10 3"},
    };
    for (const Caso &c : casos) {
        // Both cases share one test and one database, so the row saved by the first must go before
        // the second counts rows.
        exec(QStringLiteral("TRUNCATE kalvo_fin.config_boleto"));
        if (c.comLinhas)
            linhas();
        noRegistro(237, [&](TF_BancoDetalhe &d) {
            // Queued before the click on SpeedButton2 below, which blocks until the row dialog is
            // closed.
            dialogos->answerModal([&](QDialog &) {
                TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
                // A new row already carries the bank's default type. The lookup shows its
                // description, while the stored row holds its number, the 3 at the end of the
                // expected text.
                EXPECT_EQ(l.DBLookupComboBox1->currentText(), "BOLETO BRADESCO") << c.nome;
                l.MainTable->FieldByName("NOME_CAMPO").setAsString("VALOR_DOCUMENTO");
                l.MainTable->FieldByName("POSICAO").setAsInteger(10);
                l.MainTable->FieldByName("TAMANHO").setAsInteger(10);
                l.B_Grava->Click();
                return 0;
            });
            d.SpeedButton2->Click();
            // The grid lists what is stored, the new row included.
            EXPECT_EQ(d.Q_Config_Boleto.RecordCount(), c.comLinhas ? 4 : 1) << c.nome;
        });
        // Read from the table after the window has closed, so it covers what was stored and not
        // what the grid shows.
        EXPECT_EQ(layout(237).join(", "), c.esperado) << c.nome;
        // The next pass opens the list again. The pointer is cleared along with the delete so that
        // the fixture does not keep the address of a destroyed window.
        delete lista;
        lista = nullptr;
    }
}

struct CasoCampo
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char *caso;
    const char *nome;
    bool valido;
};

class CampoInvalido : public ConfigBoletoTest, public ::testing::WithParamInterface<CasoCampo>
{
};

TEST_P(CampoInvalido, ColumnCheckOnLeavingTheColumnEdit)
{
    const QString nome = QString::fromUtf8(GetParam().nome);
    const bool valido = GetParam().valido;
    // The static check and the window's check on leaving the edit are held to the same answer for
    // each name.
    EXPECT_EQ(TF_BancoConfigBoleto::CampoDoTitulo(nome), valido);

    noRegistro(237, [&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &) {
            TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
            // The check runs when focus leaves the column edit, so focus has to be there first.
            // The empty case types nothing and leaves the edit as it was.
            l.SetActiveControl(l.DBEdit2);
            QTest::keyClicks(l.DBEdit2, nome);
            // A wrong name keeps the focus in the column edit.
            if (valido)
                l.SetActiveControl(l.DBEdit3);
            else
                EXPECT_THROW(l.SetActiveControl(l.DBEdit3), kv::EAbort);
            // The two edits are cast to a common `QWidget` pointer because the conditional needs
            // one type for both branches.
            EXPECT_EQ(l.ActiveControl(), valido ? static_cast<QWidget *>(l.DBEdit3) : l.DBEdit2);
            // The answer is queued before the exit click, since a question asked during that click
            // would hold it up. The row is cancelled so that nothing of it is stored.
            dialogos->answer(ModalResult::No);
            l.MainTable->Cancel();
            l.B_Sair->Click();
            return 0;
        });
        d.SpeedButton2->Click();
    });
    // The exact count also catches a message shown twice for one wrong name; a valid name must log
    // none.
    EXPECT_EQ(dialogos->log().count(QStringLiteral("Error: Nome de Campo Inválido!")), valido ? 0 : 1)
        << dialogos->log().join('\n').toStdString();
}

// The whole text has to equal one column name. Case counts, so "valor_documento" fails although
// VALOR_DOCUMENTO is a column, and "CAMPO_LIVRE, NOME" is not split into two names.
const CasoCampo CasosCampo[] = {
    {"empty", "", false},
    {"misspelt", "VALOR_DOCUMENTOS", false},
    {"lowerCase", "valor_documento", false},
    {"injection", "VALOR_DOCUMENTO' OR '1'='1", false},
    {"twoColumns", "CAMPO_LIVRE, NOME", false},
    {"valid", "CAMPO_LIVRE", true},
};
INSTANTIATE_TEST_SUITE_P(ConfigBoleto, CampoInvalido, ::testing::ValuesIn(CasosCampo),
                         [](const auto &c) { return std::string(c.param.caso); });

TEST_F(ConfigBoletoTest, RowWithAColumnThatIsNoTitleColumnIsNotSaved)
{
    noRegistro(237, [&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &) {
            TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
            // Given a name that changed after the column edit was left
            QTest::keyClicks(l.DBEdit2, "CAMPO_LIVRE");
            // Leaving the edit with a right name passes the first check without a message, which
            // is why the log holds just one error at the end.
            l.SetActiveControl(l.DBEdit4);
            // Written straight to the field, with focus already elsewhere. The check on leaving
            // the edit cannot see this change, so the one made on saving has to stop it.
            l.MainTable->FieldByName("NOME_CAMPO").setAsString("NOME_CAMPO = NULL; DELETE FROM X");
            l.MainTable->FieldByName("POSICAO").setAsInteger(1);
            l.MainTable->FieldByName("TAMANHO").setAsInteger(3);
            // When saved, it is refused and the focus goes to the column
            EXPECT_THROW(l.B_Grava->Click(), kv::EAbort);
            EXPECT_TRUE(l.isVisible());
            EXPECT_EQ(l.ActiveControl(), l.DBEdit2);
            // Then a right name saves
            l.DBEdit2->selectAll();
            QTest::keyClicks(l.DBEdit2, "CAMPO_LIVRE");
            l.B_Grava->Click();
            return 0;
        });
        d.SpeedButton2->Click();
    });
    // One error for the refused save; neither leaving the edit with a right name nor the second
    // save adds another.
    EXPECT_EQ(dialogos->log().count(QStringLiteral("Error: Nome de Campo Inválido!")), 1);
    // The refused attempt left no row behind. ORDEM is empty because the table had no rows to
    // number from.
    EXPECT_EQ(layout(237), QStringList({"0 - CAMPO_LIVRE 1/3 3"}));
}

TEST_F(ConfigBoletoTest, ColumnLookUpWritesTheChosenTitleColumnAndTheGridOrdersByTitleClick)
{
    linhas();
    QStringList ordem;
    noRegistro(237, [&](TF_BancoDetalhe &d) {
        // Sorts the grid as a click on the POSICAO title would.
        d.CliqueTitulo(d.DBGrid1->columnByField(QStringLiteral("POSICAO")));
        for (int i = 0; i < d.DBGrid1->rowCount(); ++i)
            ordem << d.DBGrid1->value(i, QStringLiteral("POSICAO")).toString();
        dialogos->answerModal([&](QDialog &) {
            TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
            // The look-up opens from inside the row dialog, so its handler is queued here, within
            // the outer handler and just before the click that needs it.
            dialogos->answerModal([&](QDialog &) {
                // Only the payable title's columns are offered.
                EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(QStringLiteral("Nome do Campo"),
                                                            QStringLiteral("CAMPO_LIVRE")));
                EXPECT_FALSE(F_PesquisaGlobal5->Query.Locate(QStringLiteral("Nome do Campo"),
                                                             QStringLiteral("ID_IMPORTACAO_DDA")));
                // The search for the absent name came in between, so the cursor is put on the
                // wanted row again before OK takes the current one.
                F_PesquisaGlobal5->Query.Locate(QStringLiteral("Nome do Campo"), QStringLiteral("CAMPO_LIVRE"));
                F_PesquisaGlobal5->B_OK->Click();
                return 0;
            });
            l.B_Campo->Click();
            EXPECT_EQ(l.MainTable->FieldByName("NOME_CAMPO").AsString(), "CAMPO_LIVRE");
            EXPECT_EQ(l.DBEdit2->text(), "CAMPO_LIVRE");
            dialogos->answer(ModalResult::No);
            l.B_Sair->Click();
            return 0;
        });
        // SpeedButton3 opens the grid's current row for change, where SpeedButton2 starts a new
        // one. Without the rows of `linhas` there would be nothing to open.
        d.SpeedButton3->Click();
    });
    // Positions sort as numbers; as text the order would be 10,38,6.
    EXPECT_EQ(ordem.join(','), "6,10,38");
}

TEST_F(ConfigBoletoTest, LayoutButtonsSaveTheBankBeingEditedThenChangeAndDeleteRows)
{
    linhas();
    QString nomeAntesDaLinha;
    noRegistro(237, [&](TF_BancoDetalhe &d) {
        // Given a bank name being changed
        d.SetActiveControl(d.DBEdit2);
        d.DBEdit2->selectAll();
        QTest::keyClicks(d.DBEdit2, "BRADESCO S.A.");
        // When a row is changed, the bank is stored first and stays in edit
        dialogos->answerModal([&](QDialog &) {
            // Read from the database while the row dialog is open. Finding the new name here
            // proves that the bank was stored before the dialog appeared, not when the record
            // window closed.
            nomeAntesDaLinha = banco(237, "nome");
            TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
            EXPECT_EQ(l.DBEdit2->text(), "FATOR_VENCIMENTO");
            // DBEdit4 holds POSICAO: the first row goes from 6/4 to 7/4 in the final layout.
            l.SetActiveControl(l.DBEdit4);
            l.DBEdit4->selectAll();
            QTest::keyClicks(l.DBEdit4, "7");
            l.B_Grava->Click();
            return 0;
        });
        d.SpeedButton3->Click();
        // Saving the bank must not end its editing, or the user could not go on changing the
        // record.
        EXPECT_EQ(lista->MainTable.State(), kv::db::DataSetState::Edit);
        // And the row after it is deleted once the user confirms
        d.Q_Config_Boleto.Next();
        // The cursor was on the changed first row and `Next` moves it to VALOR_DOCUMENTO 10/10.
        // That row is deleted, leaving 7/4 and 38/10.
        dialogos->answer(ModalResult::Yes);
        d.SpeedButton4->Click();
        EXPECT_EQ(d.Q_Config_Boleto.RecordCount(), 2);
    });
    EXPECT_EQ(nomeAntesDaLinha, "BRADESCO S.A.");
    EXPECT_EQ(layout(237), QStringList({"0 1 FATOR_VENCIMENTO 7/4 3", "1 3 VALOR_DOCUMENTO 38/10 3"}));
    EXPECT_TRUE(dialogos->log().contains(QStringLiteral("Confirmation: Deseja excluir registro?")));
}

} // namespace

namespace {

TEST_F(ConfigBoletoTest, FieldEditShowsTheLongestColumnNameWhole)
{
    linhas();
    // The name comes from the catalogue, so a longer column added to the table later is measured
    // too. Equal lengths are settled by name, which keeps the choice stable.
    const QString maisLongo = valor(QStringLiteral(
        "SELECT column_name FROM kalvo.all_tab_columns WHERE owner = 'KALVO_FIN' AND table_name = 'TITULO_PAGAR' "
        "ORDER BY length(column_name) DESC, column_name LIMIT 1"));
    // An empty or short answer would make the width checks pass without proving much, so the test
    // stops here.
    ASSERT_GE(maisLongo.size(), 25);
    int largura = 0;
    int precisa = 0;
    noRegistro(237, [&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &) {
            TF_BancoConfigBoleto &l = *F_BancoConfigBoleto;
            largura = l.DBEdit2->width();
            // Measured with the edit's own font, since the same name needs a different width in
            // another one.
            precisa = l.DBEdit2->fontMetrics().horizontalAdvance(maisLongo) + 12;
            dialogos->answer(ModalResult::No);
            l.B_Sair->Click();
            return 0;
        });
        d.SpeedButton3->Click();
        // And so does the grid's "Campo" column.
        QTableView *tabela = d.DBGrid1->tableView();
        // Grid columns and model columns are numbered separately; the table view's width is asked
        // by the model's number.
        const int coluna = d.DBGrid1->modelColumn(d.DBGrid1->columnByField(QStringLiteral("NOME_CAMPO")));
        EXPECT_GE(tabela->columnWidth(coluna), tabela->fontMetrics().horizontalAdvance(maisLongo) + 8);
    });
    EXPECT_GE(largura, precisa);
}

} // namespace
