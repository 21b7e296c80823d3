// The DDA window as the module wires it at load: its "&Título" opens the linked payable title
// read-only, and a title the user's restrictions hide is reported as not identified.

#include "tests/payables/BaseTituloPagar.h"

#include "dda/U_IntegracaoDDA.h"
#include "module/FabricaIntegracaoDDA.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/MenuItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>

#include <functional>

namespace {

using kv::db::DataSetState;
using kv::ui::ModalResult;

class DDATituloTest : public BaseTituloPagar
{
protected:
    void SetUp() override
    {
        BaseTituloPagar::SetUp();
        exec(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, "
                            "kalvo_fin.parametro_eletronico_dda"));
        exec(QStringLiteral("INSERT INTO kalvo_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, "
                            "utiliza_dda, tipo_banco, layout) VALUES (1, 1, 'BR', 'CNAB500')"));
    }

    void TearDown() override
    {
        if (dda)
            delete dda;
        BaseTituloPagar::TearDown();
    }

    // A DDA document of today's file linked to the title, and the DDA window on it as the
    // module builds it.
    void abreDDA(qint64 chave)
    {
        exec(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
                            "data_arquivo) VALUES (1, 1, 237, oracle.sysdate())"));
        exec(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                            "codigo_fornecedor, valor_doc, sequencial_titulo_pagar, atualizado) "
                            "VALUES (1, 1, 10, 100, %1, '0')")
                 .arg(chave));
        comoModulo();
        dda = kv::ui::createWindow<TF_IntegracaoDDA>();
        InstalaAberturaTitulo(*dda);
        dda->FormShow();
        ASSERT_EQ(dda->Q_IntegracaoDDA.RecordCount(), 1);
    }





    TF_IntegracaoDDA *dda = nullptr;
};

TEST_F(DDATituloTest, TitleOpensReadOnlyAndItsChangesReachTheDatabaseOnlyThroughTheQuestion)
{
    // The exchange closing of this national title is still empty.
    const qint64 chave = titulo(Titulo{});
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1)"));
    abreDDA(chave);
    struct Visto
    {
        QString legenda;
        bool ativa = true;
        bool aprovacao = true;
        bool grava = true;
        bool gravaMenu = true;
        bool modalidade = true;
        bool sair = false;
        DataSetState estado = DataSetState::Inactive;
        bool fechou = false;
        QString primeiro;
        bool gradesSimples = false;
        bool gradesDoPacote = true;
    } v;
    dialogos->answerModal([&](QDialog &w) {
        auto &detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        v.legenda = detalhe.Caption();
        v.ativa = detalhe.AtivaOuDesativa;
        v.aprovacao = detalhe.aprovacao;
        v.grava = detalhe.B_Grava->Enabled();
        v.gravaMenu = detalhe.Grava1->Visible();
        v.modalidade = detalhe.TabSheet4->Enabled();
        v.sair = detalhe.B_Sair->Enabled();
        v.estado = detalhe.MainTable->State();
        v.primeiro = detalhe.FirstTabField ? detalhe.FirstTabField->objectName() : QString();
        // Plain grids stay readable; the pack's grids are locked.
        v.gradesSimples = detalhe.Historico.historico->DBGrid1->Enabled() && detalhe.DBGrid6->Enabled();
        v.gradesDoPacote = detalhe.cxGridAprovacao->Enabled() || detalhe.cxGridCancelamentoBaixa->Enabled();
        // F3 in the locked currency field opens nothing (no look-up dialog exists here).
        detalhe.DBEdit4->LookupButton()->Click();
        // The company allows changing the due date.
        detalhe.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(QDate::currentDate().addDays(20));
        dialogos->answer(ModalResult::Yes);
        detalhe.B_Sair->Click();
        v.fechou = detalhe.ModalResultValue() != 0;
        return 0;
    });
    dda->b_detalhe->Click();
    EXPECT_EQ(v.legenda, "Título Pagar Detalhe");
    EXPECT_FALSE(v.ativa);
    EXPECT_FALSE(v.aprovacao);
    EXPECT_FALSE(v.grava);
    EXPECT_FALSE(v.gravaMenu);
    EXPECT_FALSE(v.modalidade);
    EXPECT_TRUE(v.sair);
    EXPECT_EQ(v.primeiro, "DBEdit13");
    EXPECT_TRUE(v.gradesSimples);
    EXPECT_FALSE(v.gradesDoPacote);
    // Clearing the exchange closing has put the title into edit.
    EXPECT_EQ(v.estado, DataSetState::Edit);
    EXPECT_TRUE(v.fechou);
    EXPECT_EQ(mensagens(), QStringList{"Confirmation: Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(armazenado(chave, QStringLiteral("data_vencimento")),
              QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(armazenado(chave, QStringLiteral("valor_fechamento_cambio")), "0");
    // The list window lived only for the showing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(F_Titulo_Pagar.isNull());
    EXPECT_TRUE(dda->findChildren<TF_Titulo_Pagar *>().isEmpty());
}

// A national title whose exchange closing was stored empty has it cleared to 0 by the show, so
// Esc asks the save question even when the user changed nothing: "Não" stores nothing of the
// showing, "Sim" stores it with the user's changes, a date still being typed included.
TEST_F(DDATituloTest, EscAfterTheShowClearedTheExchangeClosingAsksTheSaveQuestion)
{
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1)"));
    struct Caso
    {
        const char *nome;
        bool liquidado;
        std::function<void(TF_Titulo_Pagar_Detalhe &)> usuario;
        ModalResult resposta;
        int diasVencimento; // the due date stored afterwards, from the one it had
    };
    const auto vencimento = [](TF_Titulo_Pagar_Detalhe &d) -> kv::db::Field & {
        return d.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    };
    const Caso casos[] = {
        {"nada", false, [](TF_Titulo_Pagar_Detalhe &) {}, ModalResult::No, 0},
        {"nadaGravado", false, [](TF_Titulo_Pagar_Detalhe &) {}, ModalResult::Yes, 0},
        {"abas", true,
         [](TF_Titulo_Pagar_Detalhe &d) {
             for (kv::ui::TabSheet *p : d.PageControl1->Pages())
                 if (p->TabVisible() && p->Enabled())
                     d.PageControl1->SetActivePage(p);
         },
         ModalResult::No, 0},
        {"desfeito", false,
         [&](TF_Titulo_Pagar_Detalhe &d) {
             const QDate antes = vencimento(d).AsDate();
             vencimento(d).setAsDate(antes.addDays(7));
             vencimento(d).setAsDate(antes);
         },
         ModalResult::No, 0},
        // Typed into the field and left by Esc at once: the typing is a change too.
        {"digitado", false,
         [&](TF_Titulo_Pagar_Detalhe &d) {
             QApplication::setActiveWindow(&d);
             d.SetActiveControl(d.DBDateEdit3);
             QWidget *campo = QApplication::focusWidget();
             const QDate nova = vencimento(d).AsDate().addDays(7);
             QTest::keyClick(campo, Qt::Key_End);
             for (int i = 0; i < 10; ++i)
                 QTest::keyClick(campo, Qt::Key_Backspace);
             QTest::keyClicks(campo, nova.toString(QStringLiteral("ddMMyyyy")));
         },
         ModalResult::Yes, 7},
        {"alterado", false,
         [&](TF_Titulo_Pagar_Detalhe &d) {
             vencimento(d).setAsDate(vencimento(d).AsDate().addDays(7));
         },
         ModalResult::Yes, 7},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("RESET ROLE"));
        Titulo t;
        t.numero = QString::fromLatin1(c.nome);
        if (c.liquidado)
            t.baixa = QDate::currentDate().addDays(-1);
        // A national title with its exchange closing still empty and no modality line.
        const qint64 chave = titulo(t);
        const QString venceu = armazenado(chave, QStringLiteral("data_vencimento"));
        exec(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item"));
        if (dda) {
            delete dda;
            dda = nullptr;
        }
        abreDDA(chave);
        novosDialogos();
        bool fechou = false;
        dialogos->answerModal([&](QDialog &w) {
            auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
            c.usuario(d);
            dialogos->answer(c.resposta);
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco && w.isAncestorOf(foco) ? foco : &w, Qt::Key_Escape);
            fechou = d.ModalResultValue() != 0;
            return 0;
        });
        dda->b_detalhe->Click();
        EXPECT_TRUE(fechou);
        const bool gravou = c.resposta == ModalResult::Yes;
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Confirmation: Dados alterados. Deseja gravar o registro?")});
        EXPECT_EQ(armazenado(chave, QStringLiteral("valor_fechamento_cambio")), gravou ? "0" : "");
        EXPECT_EQ(armazenado(chave, QStringLiteral("valor_carteira")), !gravou || c.liquidado ? "" : "100");
        EXPECT_EQ(armazenado(chave, QStringLiteral("data_vencimento")),
                  QDate::fromString(venceu, QStringLiteral("dd/MM/yyyy")).addDays(c.diasVencimento).toString(QStringLiteral("dd/MM/yyyy")));
    }
}

TEST_F(DDATituloTest, TitleHiddenByTheUsersRestrictionsIsNotIdentified)
{
    Titulo t;
    t.especie = QStringLiteral("3");
    const qint64 chave = tituloLimpo(t);
    exec(QStringLiteral("DELETE FROM kalvo_fin.especie_titulo_usuario WHERE id_especie_titulo = 3"));
    abreDDA(chave);
    // No modal run is scripted: opening the detail would fail the test.
    dda->b_detalhe->Click();
    EXPECT_EQ(dialogos->log(), QStringList{"Error: Título não identificado! Por favor, verifique!"});
    EXPECT_TRUE(F_Titulo_Pagar.isNull());
}

} // namespace
