#include "tests/framework/JanelasTeste.h"

#include "framework/C_DetailGrid2.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kvtest;

namespace {

// A "2" record window whose Grava checks the code before the inherited save, as the
// payment-modality window does its own checks, and whose Novo proposes the next code.
class TF_Banco2 : public TF_BancoJanela<TF_DetailGrid2>
{
public:
    void Novo() override
    {
        chamadas << "Novo";
        TF_DetailGrid2::Novo();
        MainTable->FieldByName("CODIGO").setAsInteger(proximo++);
    }
    void Grava() override
    {
        chamadas << "Grava";
        if (MainTable->FieldByName("CODIGO").AsInteger() <= 0)
            throw kv::Error("Informe o código.");
        TF_DetailGrid2::Grava();
    }
    QStringList chamadas;
    int proximo = 3;
};

using DetailGrid2Test = RegistroBase<TF_Banco2>;

TEST_F(DetailGrid2Test, ButtonsRunTheOverriddenNovoAndGrava)
{
    int saidas = 0;
    janela.E_Nome->OnExit = [&] { ++saidas; };
    dialogs.answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // Given a new record that the window's Novo numbered
        EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);
        // When the user saves without a code, the override refuses and the window stays
        q.FieldByName("CODIGO").setAsInteger(0);
        EXPECT_THROW(janela.B_Grava->Click(), kv::Error);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(q.State(), kv::db::DataSetState::Insert);
        q.FieldByName("CODIGO").setAsInteger(3);
        // When the name is typed and "Novo" pressed, the record is saved (its exit rule run
        // once, inside Grava) and the next one numbered
        janela.SetActiveControl(janela.E_Nome);
        QTest::keyClicks(janela.E_Nome, "GAMA");
        janela.B_Novo->Click();
        EXPECT_EQ(saidas, 1);
        EXPECT_EQ(q.State(), kv::db::DataSetState::Insert);
        EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 4);
        // And "Grava" saves the second and closes
        q.FieldByName("NOME").setAsString("DELTA");
        janela.B_Grava->Click();
        EXPECT_FALSE(janela.isVisible());
        return 0;
    });
    janela.NovoRegistro(q);
    EXPECT_EQ(janela.chamadas, QStringList({"Novo", "Grava", "Grava", "Novo", "Grava"}));
    EXPECT_EQ(banco(), "1 ACME, 2 BETA, 3 GAMA, 4 DELTA");
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(DetailGrid2Test, FailedApplyRollsBackAndKeepsTheUsersValuesInAnOpenWindow)
{
    bool aberta = false;
    dialogs.answerModal([&](QDialog &) {
        // Given a new record whose key already exists
        q.FieldByName("CODIGO").setAsInteger(2);
        q.FieldByName("NOME").setAsString("REPETIDO");
        // When it is saved, the apply fails
        EXPECT_THROW(janela.B_Grava->Click(), kv::db::EDatabaseError);
        // Then nothing was written, the record is editable with the user's values, the window open
        aberta = janela.isVisible();
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(q.State(), kv::db::DataSetState::Edit);
        EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "REPETIDO");
        EXPECT_EQ(banco(), "1 ACME, 2 BETA");
        // And a corrected key saves
        q.FieldByName("CODIGO").setAsInteger(7);
        janela.B_Grava->Click();
        return 0;
    });
    janela.NovoRegistro(q);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(banco(), "1 ACME, 2 BETA, 7 REPETIDO");
}

struct Fecho2
{
    const char *nome;
    ModalResult resposta;
    bool fica;
    const char *gravado;
    int gravas;
};

class Fecho2ComAlteracao : public DetailGrid2Test, public ::testing::WithParamInterface<Fecho2>
{
};

TEST_P(Fecho2ComAlteracao, AnswerDecidesAndYesRunsTheOverriddenGrava)
{
    bool fica = false;
    dialogs.answerModal([&](QDialog &) {
        // Given a changed name, when the window is closed and the question answered
        q.FieldByName("NOME").setAsString("ALTERADO");
        dialogs.answer(GetParam().resposta);
        janela.B_Sair->Click();
        fica = janela.isVisible();
        if (fica) {
            EXPECT_EQ(q.FieldByName("NOME").AsString(), "ALTERADO");
            dialogs.answer(ModalResult::No);
            janela.B_Sair->Click();
        }
        return 0;
    });
    janela.AlteraRegistro(q);
    EXPECT_EQ(dialogs.log().at(1), "Confirmation: Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(fica, GetParam().fica);
    EXPECT_EQ(banco(), GetParam().gravado);
    EXPECT_EQ(janela.chamadas.count("Grava"), GetParam().gravas);
    EXPECT_EQ(q.State(), kv::db::DataSetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
}

const Fecho2 Fechos2[] = {
    {"Yes", ModalResult::Yes, false, "1 ALTERADO, 2 BETA", 1},
    {"No", ModalResult::No, false, "1 ACME, 2 BETA", 0},
    {"Cancel", ModalResult::Cancel, true, "1 ACME, 2 BETA", 0},
};
INSTANTIATE_TEST_SUITE_P(Registro2, Fecho2ComAlteracao, ::testing::ValuesIn(Fechos2),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Esc in a field still being typed into: the typing is a change the question asks about (Yes
// stores it), also a text that is no value of its field (No drops it).
TEST_F(DetailGrid2Test, TypingLeftByEscIsAskedAbout)
{
    struct Caso
    {
        const char *campo;
        const char *digitado;
        ModalResult resposta;
        const char *gravado;
    };
    const Caso casos[] = {
        {"E_Nome", "DIGITADO", ModalResult::Yes, "1 DIGITADO, 2 BETA"},
        {"E_Codigo", "abc", ModalResult::No, "1 DIGITADO, 2 BETA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        const qsizetype antes = dialogs.log().size();
        dialogs.answerModal([&](QDialog &) {
            QApplication::setActiveWindow(&janela);
            auto *campo = janela.findChild<QLineEdit *>(QString::fromLatin1(c.campo));
            janela.SetActiveControl(campo);
            campo->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
            dialogs.answer(c.resposta);
            QTest::keyClick(campo, Qt::Key_Escape);
            return 0;
        });
        janela.AlteraRegistro(q);
        EXPECT_EQ(dialogs.log().value(antes + 1), "Confirmation: Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(banco(), c.gravado);
        q.Close();
        q.Open();
    }
}

TEST_F(DetailGrid2Test, DeleteAlwaysAsksInPortuguese)
{
    for (auto [resposta, esperado] : {std::pair{ModalResult::No, "1 ACME, 2 BETA"},
                                      std::pair{ModalResult::Yes, "2 BETA"}}) {
        q.First();
        dialogs.answer(resposta);
        janela.ExcluiRegistro(q);
        EXPECT_EQ(banco(), esperado);
        EXPECT_EQ(dialogs.log().last(), "Confirmation: Deseja excluir registro?");
    }
    EXPECT_FALSE(q.UpdatesPending());
}

} // namespace
