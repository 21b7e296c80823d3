// The cheque print positions: each item's dialog writes into the bank as the user types, and
// what the record window then saves.

#include "tests/banks/BaseBancos.h"

#include "banks/U_BancoDetalheCheque.h"
#include "platform/db/Field.h"

#include <QTest>

using namespace kv::ui;

namespace {

// Opens the cheque window directly on the list's data source, without the record window, so a test
// sees what the dialogs write into the list's current record.
class ChequeTest : public BaseBancos
{
protected:
    // The cheque window on bank 237 of the list, driven by `passo`.
    void cheque(const std::function<void(TF_BancoDetalheCheque &)> &passo)
    {
        abreLista();
        vaiPara(237);
        // The pointer owns the window and deletes it when the function ends. The list stays, so
        // tests can still read the fields through campo afterwards.
        std::unique_ptr<TF_BancoDetalheCheque, void (*)(TF_BancoDetalheCheque *)> janela(
            createWindow<TF_BancoDetalheCheque>(nullptr, &lista->DS_MainTable),
            [](TF_BancoDetalheCheque *w) { delete w; });
        // Registered first, because ShowModal returns only when the window is done.
        dialogos->answerModal([&](QDialog &) {
            passo(*janela);
            return 0;
        });
        janela->ShowModal();
    }
    // Reads the record in memory, including edits not yet saved, unlike banco(), which reads the
    // stored row.
    QString campo(const char *nome) { return lista->MainTable.FieldByName(nome).AsString(); }
};

// One button of the cheque window, the title of the dialog it opens and the two fields that
// dialog's editors write. `botao` also names the test.
struct Item
{
    const char *botao;
    const char *titulo;
    const char *linha;
    const char *coluna;
};

class ChequeItem : public ChequeTest, public ::testing::WithParamInterface<Item>
{
};

// The editors write into the record at once, so B_Cancel only closes the dialog and takes nothing
// back.
TEST_P(ChequeItem, CancelKeepsWhatWasTyped)
{
    const Item &item = GetParam();
    QString titulo;
    cheque([&](TF_BancoDetalheCheque &c) {
        dialogos->answerModal([&](QDialog &w) {
            auto &d = static_cast<TCF_BancoDetalheChequeValores &>(w);
            titulo = d.Caption();
            // The focus starts on the line editor.
            EXPECT_EQ(d.ActiveControl(), d.AdrockDBSpinEdit1);
            QTest::keyClicks(d.AdrockDBSpinEdit1, "7");
            QTest::keyClicks(d.AdrockDBSpinEdit2, "42");
            // One step up from the typed 42, which is why the column is expected to be 43.
            QTest::keyClick(d.AdrockDBSpinEdit2, Qt::Key_Up);
            d.B_Cancel->Click();
            return 0;
        });
        c.control(item.botao).Click();
        c.B_Sair->Click();
    });
    EXPECT_EQ(titulo, item.titulo);
    EXPECT_EQ(campo(item.linha), "7");
    EXPECT_EQ(campo(item.coluna), "43");
    // Still in edit: the values are in the record, but neither dialog has saved them.
    EXPECT_EQ(lista->MainTable.State(), kv::db::DataSetState::Edit);
}

// Titles are compared exactly, and they differ between buttons: "valores" and "Valores", or "o
// Valor" for SpeedButton4.
const Item Itens[] = {
    {"SpeedButton1", "Informe os valores...", "LINHA_VALOR", "COLUNA_VALOR"},
    {"SpeedButton2", "Informe os Valores...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"},
    {"SpeedButton3", "Informe os Valores...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2"},
    {"SpeedButton4", "Informe o Valor...", "LINHA_NOMINAL", "COLUNA_NOMINAL"},
    {"SpeedButton5", "Informe os Valores...", "LINHA_DATA", "COLUNA_DATA"},
    {"Button1", "Informe os Valores...", "LINHA_ANO", "COLUNA_ANO"},
};
INSTANTIATE_TEST_SUITE_P(Cheque, ChequeItem, ::testing::ValuesIn(Itens),
                         [](const auto &c) { return std::string(c.param.botao); });

TEST_F(ChequeTest, ValueTypedThenSairReachesTheBank)
{
    cheque([&](TF_BancoDetalheCheque &c) {
        c.SetActiveControl(c.DBEdit1);
        c.DBEdit1->selectAll();
        QTest::keyClicks(c.DBEdit1, "30");
        // Moving the focus leaves the first editor in the normal way. The second keeps the focus
        // until the click, so its 95 depends on B_Sair writing it.
        c.SetActiveControl(c.DBEdit2);
        c.DBEdit2->selectAll();
        QTest::keyClicks(c.DBEdit2, "95");
        // Given "Largura" still being typed, "Sair" writes it
        c.B_Sair->Click();
        EXPECT_FALSE(c.isVisible());
    });
    EXPECT_EQ(campo("QUANTIDADE_LINHAS"), "30");
    EXPECT_EQ(campo("LARGURA"), "95");
}

TEST_F(ChequeTest, PositionsTypedAfterTheSaveAreStoredThroughTheCloseQuestion)
{
    abreLista();
    vaiPara(237);
    // The cheque window is opened here by its own button, B_Cheque, and not by a save.
    altera([&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &w) {
            auto &c = static_cast<TF_BancoDetalheCheque &>(w);
            c.SetActiveControl(c.DBEdit2);
            c.DBEdit2->selectAll();
            QTest::keyClicks(c.DBEdit2, "88");
            // The answer is queued ahead of the click, and Yes is what makes the typed width reach
            // the table.
            dialogos->answer(ModalResult::Yes); // "Dados alterados. Deseja gravar o registro?"
            c.B_Sair->Click();
            return 0;
        });
        d.B_Cheque->Click();
    });
    // Queried from the database, so 88 proves a real save and not just an edited record.
    EXPECT_EQ(banco(237, "largura"), "88");
    // The question appears exactly once, although two windows close over the same changed record.
    EXPECT_EQ(dialogos->log(),
              QStringList({"Modal: TF_BancoDetalhe", "Modal: TF_BancoDetalheCheque",
                           "Confirmation: Dados alterados. Deseja gravar o registro?"}));
}

} // namespace
