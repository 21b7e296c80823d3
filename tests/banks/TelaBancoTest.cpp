// A picture of the bank record window with its boleto layout grid on the demo data, for a
// reviewer: written next to the test executable as BancoDetalhe.png. Also the boleto
// procedure dialog, which keeps its name in the bank being edited.

#include "tests/banks/BaseBancos.h"

#include "banks/U_BancoNomeProcedureBoleto.h"
#include "platform/db/Field.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace kv::ui;

namespace {

class TelaBancoTest : public BaseBancos
{
};

TEST_F(TelaBancoTest, RecordWindowWithItsLayoutGridOnTheDemoDataToPng)
{
    exec(QStringLiteral("TRUNCATE kalvo_fin.banco, kalvo_fin.agencia, kalvo_fin.conta_corrente, "
                        "kalvo_fin.tipo_codbar, kalvo_fin.config_boleto"));
    // The demo's layout rows come with the DDA demo data, the banks with the registry's.
    QFile dda(QStringLiteral(KV_SOURCE_DIR "/database/90-demo.sql"));
    ASSERT_TRUE(dda.open(QIODevice::ReadOnly));
    const QString textoDda = QString::fromUtf8(dda.readAll());
    const qsizetype inicio = textoDda.indexOf(QStringLiteral("INSERT INTO kalvo_fin.config_boleto"));
    ASSERT_GE(inicio, 0);
    const qsizetype fim = textoDda.indexOf(QStringLiteral(";"), inicio);
    exec(textoDda.mid(inicio, fim - inicio));
    QFile bancos(QStringLiteral(KV_SOURCE_DIR "/database/92-demo-bancos.sql"));
    ASSERT_TRUE(bancos.open(QIODevice::ReadOnly));
    db->Execute(QString::fromUtf8(bancos.readAll()));

    abreLista();
    EXPECT_EQ(lista->MainTable.RecordCount(), 4);
    vaiPara(237);
    int linhas = 0;
    QString conta;
    altera([&](TF_BancoDetalhe &d) {
        linhas = d.DBGrid1->rowCount();
        conta = d.DBText3->text();
        d.resize(760, 520);
        QCoreApplication::processEvents();
        const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/BancoDetalhe.png");
        EXPECT_TRUE(d.grab().save(arquivo));
        EXPECT_FALSE(QImage(arquivo).isNull());
        d.B_Sair->Click();
    });
    // Four bar-code rows and Bradesco's five typed-line rows.
    EXPECT_EQ(linhas, 9);
    EXPECT_EQ(conta, "BRADESCO MOVIMENTO");
}

TEST_F(TelaBancoTest, BoletoProcedureNameStaysInTheBankBeingEdited)
{
    abreLista();
    vaiPara(341);
    altera([&](TF_BancoDetalhe &d) {
        dialogos->answerModal([&](QDialog &w) {
            auto &p = static_cast<TF_BancoNomeProcedureBoleto &>(w);
            QTest::keyClicks(p.DBEdit1, "kalvo_fin.imprime_boleto_itau");
            p.B_Ok->Click();
            return 0;
        });
        d.B_Boleto->Click();
        EXPECT_EQ(lista->MainTable.State(), kv::db::DataSetState::Edit);
        EXPECT_EQ(lista->MainTable.FieldByName("PROCEDURE_IMPRIME_BOLETO").AsString(),
                  "kalvo_fin.imprime_boleto_itau");
        // Not stored until the bank is saved.
        EXPECT_EQ(banco(341, "procedure_imprime_boleto"), "");
        dialogos->answer(ModalResult::Yes);
        d.B_Sair->Click();
    });
    EXPECT_EQ(banco(341, "procedure_imprime_boleto"), "kalvo_fin.imprime_boleto_itau");
}

} // namespace
