// One user alone on the demo data, the windows wired as the module wires them: every save of
// the usual roads goes through, however many follow one another, and none is refused as
// another user's change.

#include "tests/module/BaseDemoTitulos.h"

#include "framework/C_DetailGridBase.h"
#include "payables/AberturaTituloSomenteLeitura.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"

#include <QDialog>
#include <QTest>

namespace {

using kv::ui::ModalResult;

class CaminhosUmUsuario : public BaseDemoTitulos
{
};

// Opening a demo title to look at it writes it (its portfolio value, the zeros and "." of its
// showing); the user's change after that is saved at the close question like any other.
TEST_F(CaminhosUmUsuario, DemoTitlesOpenedToLookThenChangedAreSavedAtTheCloseQuestion)
{
    comoModulo();
    const QDate vencimento = diaServidor().addDays(40);
    for (qint64 chave : {1001, 1102, 1105}) {
        SCOPED_TRACE(chave);
        novosDialogos();
        dialogos->answerModal([&](QDialog &w) {
            auto &detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
            detalhe.PageControl1->SetActivePage(detalhe.TabSheet4);
            kv::ui::runGuarded([&] { detalhe.PageControl1Change(); });
            if (!kv::db::IsEditing(detalhe.MainTable))
                detalhe.MainTable->Edit();
            detalhe.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento);
            dialogos->answer(ModalResult::Yes);
            kv::ui::runGuarded([&] { detalhe.B_Sair->Click(); });
            return 0;
        });
        QWidget dona;
        AbreTituloSomenteLeitura(&dona, 1, chave);
        EXPECT_EQ(conflitos(), QStringList());
        EXPECT_EQ(armazenado(chave, QStringLiteral("data_vencimento")), vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// The title saved again and again, with an occurrence added and a payment line changed and
// saved between its saves.
TEST_F(CaminhosUmUsuario, ATitleAndItsTabsSavedInTurn)
{
    edita(1101, [&] {
        grava("OBSERVACAO", QStringLiteral("PRIMEIRA"));
        grava("DOCUMENTO", QStringLiteral("DOC-2"));

        d()->PageControl1->SetActivePage(d()->TabSheet5);
        kv::ui::runGuarded([&] { d()->PageControl1Change(); });
        OcorrenciasTitulo *oc = d()->Abas.ocorrencias;
        dialogos->answerModal([&](QDialog &w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            TF_Titulo_Pagar_Detalhe_Ocorrencia &e = *oc->F_Titulo_Pagar_Detalhe_Ocorrencia;
            e.SetActiveControl(e.DBEdit1);
            QTest::keyClicks(e.DBEdit1, QStringLiteral("27"));
            e.SetActiveControl(e.DBMemo1);
            kv::ui::runGuarded([&] { e.B_Grava->Click(); });
            return 0;
        });
        kv::ui::runGuarded([&] { oc->b_add_ocorrencia->Click(); });
        grava("OBSERVACAO", QStringLiteral("DEPOIS DA OCORRENCIA"));

        d()->PageControl1->SetActivePage(d()->TabSheet4);
        kv::ui::runGuarded([&] { d()->PageControl1Change(); });
        for (const char *valor : {"900,00", "930,00"}) {
            dialogos->answerModal([&](QDialog &w) {
                auto &linha = dynamic_cast<TF_DetailGridBase &>(w);
                linha.MainTable->FieldByName(QStringLiteral("VALOR")).setAsString(QString::fromLatin1(valor));
                kv::ui::runGuarded([&] { linha.B_Grava->Click(); });
                return 0;
            });
            kv::ui::runGuarded([&] { d()->Modalidades->SpeedButton2->Click(); });
            grava("OBSERVACAO", QStringLiteral("LINHA ") + QString::fromLatin1(valor));
        }
    });
    EXPECT_EQ(conflitos(), QStringList());
    EXPECT_EQ(armazenado(1101, QStringLiteral("observacao, documento")), "LINHA 930,00|DOC-2");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.historico_ocorrencia "
                                   "WHERE sequencial_titulo_pagar = 1101 AND id_ocorrencia_pagar = 27")),
              "1");
    EXPECT_EQ(valor(QStringLiteral("SELECT valor FROM kalvo_fin.titulo_pagar_modalidade "
                                   "WHERE sequencial_titulo_pagar = 1101 ORDER BY id_titulo_pagar_modalidade LIMIT 1")),
              "930");
}

// An invoice title's new value is written with its allocation at once; when the title is then
// refused (a discount without its date) all of that is undone, and once the user mends it the
// save goes through instead of being taken for another user's change.
TEST_F(CaminhosUmUsuario, AnInvoiceTitlesValueRefusedThenMendedSaves)
{
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET data_sistema_custo_ne = DATE '2000-01-01'"));
    edita(1001, [&] {
        q().FieldByName(QStringLiteral("DESCONTO")).setAsString(QStringLiteral("5"));
        q().FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        q().FieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("1400"));
        kv::ui::runGuarded([&] { d()->GeraCustoTituloPagar(); });
        EXPECT_EQ(armazenado(1001, QStringLiteral("valor, desconto")), "1500|null");
        if (!kv::db::IsEditing(&q()))
            q().Edit();
        q().FieldByName(QStringLiteral("DATA_DESCONTO")).setAsDate(diaServidor().addDays(3));
        kv::ui::runGuarded([&] { d()->B_Grava->Click(); });
    });
    EXPECT_EQ(dialogos->log().filter(QStringLiteral("Error")),
              QStringList{"Error: Foi informado Desconto para este Título mas não foi informado a Data "
                          "Limite do Desconto. Por favor, verifique!"});
    EXPECT_EQ(armazenado(1001, QStringLiteral("valor, desconto")), "1400|5");
}

} // namespace
