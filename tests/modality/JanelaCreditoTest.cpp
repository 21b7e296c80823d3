// The credit pages and the bar-code reader inside the modality window: a scan reaches the entry
// field of the line's bank with the lamps lit, the supplier-bank look-up names the bank, the
// Itaú key type empties the key, and "&Atualizar Fornecedor" writes the supplier of the title.

#include "framework/C_PesquisaGlobal.h"
#include "platform/serial/ComLed.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"
#include "tests/modality/BaseJanela.h"
#include "tests/platform/serial/PseudoTerminal.h"

#include <QApplication>
#include <QTest>

using kv::ui::ModalResult;

namespace {

class JanelaCredito : public kvtest::BaseJanela
{
protected:
    // A PIX line (modality 45) of Bradesco on CNAB 240 with `colunas` set to `valores`, on a
    // title of 1000, listed on the tab; no reader on the workstation.
    void linhaPix(const QString &colunas, const QString &valores)
    {
        exec("DELETE FROM kalvo_pcp.parametro_balanca");
        exec(QStringLiteral("UPDATE kalvo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
        const qint64 chave = titulo();
        abre(chave, {.liquido = 1000});
        linhaListada(chave, QStringLiteral("45"), QStringLiteral("codigo_banco_modalidade, ") + colunas,
                     QStringLiteral("237, ") + valores);
    }
};

TEST_F(JanelaCredito, AScanGoesToTheEntryFieldOfTheLinesBankWithTheLampsLit)
{
    kvtest::PseudoTerminal pty;
    exec("DELETE FROM kalvo_pcp.parametro_balanca");
    exec(QStringLiteral("INSERT INTO kalvo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                        "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                        "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, 1, 'Nenhum', 'Nenhum')")
             .arg(EmpresaAtual())
             .arg(NomeEstacao().toUpper(), pty.caminho()));
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linhaListada(chave, QStringLiteral("31"), QStringLiteral("codigo_banco_modalidade"), QStringLiteral("1"));
    QString lido, rotulo, rotuloPagfor;
    bool acesa = false;
    modifica([&] {
        acesa = w().get<kv::serial::ComLed>(QStringLiteral("ComLed3")).Acesa();
        rotulo = w().c(QStringLiteral("lblCodBarBrasil")).Caption();
        pty.envia(" 00190000090281913600966281313172600000000001000 \r\n");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !w().get<kv::ui::Edit>(QStringLiteral("edtCodBarBB")).Text().isEmpty(); }, 3000));
        lido = w().get<kv::ui::Edit>(QStringLiteral("edtCodBarBB")).Text();
        w().Leitor.ComPortLeitor.Close();
        rotuloPagfor = w().c(QStringLiteral("lblCodBarBrd")).Caption();
    });
    EXPECT_TRUE(acesa);
    EXPECT_EQ(rotulo, "Leitor CodBar ativado");
    EXPECT_EQ(lido, "00190000090281913600966281313172600000000001000");
    EXPECT_EQ(rotuloPagfor, "Leitor CodBar desativado");
    EXPECT_TRUE(dialogos->log().filter(QStringLiteral("Error")).isEmpty());
}

TEST_F(JanelaCredito, SupplierBankLookUpKeyTypeAndWriteBackFromTheWindow)
{
    F_PesquisaGlobal = kv::ui::createWindow<TF_PesquisaGlobal>();
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linha(chave, 10, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("341"));
    abreLinhas();
    QString nomeBanco, chaveDepois;
    modifica([&] {
        dialogos->answerModal([](QDialog &) {
            EXPECT_TRUE(F_PesquisaGlobal->Query.Locate(QStringLiteral("Código"), 237));
            F_PesquisaGlobal->B_OK->Click();
            return 0;
        });
        w().c(QStringLiteral("psqBancoItau1")).Click();
        nomeBanco = f("BANCO_CREDITO").AsString();

        // Itaú: a new key type empties the key
        auto &memo = w().get<kv::ui::Memo>(QStringLiteral("memoChave"));
        memo.SetText(QStringLiteral("chave"));
        w().get<kv::ui::RadioGroup>(QStringLiteral("cxTipoChave")).SetItemIndex(1);
        chaveDepois = memo.Text();

        f("CODIGO_AGENCIA_FORNECEDOR").setAsString(QStringLiteral("777"));
        f("CONTA_CORRENTE_FORNECEDOR").Clear();
        dialogos->answer(ModalResult::Yes);
        w().B_AtualizaCadForn->Click();
    });
    delete F_PesquisaGlobal.data();
    EXPECT_EQ(nomeBanco, "BRADESCO");
    EXPECT_EQ(chaveDepois, "");
    // The account number stays as registered: the line had none
    EXPECT_EQ(registro(QStringLiteral("SELECT codigo_banco, codigo_agencia, conta_corrente_fornecedor "
                                      "FROM kalvo_mat.fornecedor WHERE codigo_fornecedor = 500")),
              "237|777|98765");
    EXPECT_TRUE(dialogos->log().contains(QStringLiteral("Warning: Dados atualizados!")));
}

TEST_F(JanelaCredito, APixCpfCnpjKeyWrittenWithItsMarksIsSavedThroughGrava)
{
    // The demo supplier's key: the line's save counts its digits, and so does "&Grava".
    linhaPix(QStringLiteral("tipo_chave, chave_pix, tipo_conta, finalidade_doc"),
             QStringLiteral("'03', '45.678.901/0001-23', '01', '01'"));
    modifica([&] { w().B_Grava->Click(); });
    EXPECT_EQ(dialogos->log().filter(QStringLiteral("Error")), QStringList());
    EXPECT_EQ(registro(QStringLiteral("SELECT tipo_chave, chave_pix, valor FROM kalvo_fin.titulo_pagar_modalidade")),
              "03|45.678.901/0001-23|10");
    EXPECT_EQ(q().State(), kv::db::DataSetState::Browse);
}

TEST_F(JanelaCredito, CtrlASelectsThePixKeysText)
{
    linhaPix(QStringLiteral("tipo_chave, chave_pix, tipo_conta, finalidade_doc"),
             QStringLiteral("'03', '45678901000123', '01', '01'"));
    QString selecionado;
    modifica([&] {
        auto &memo = w().get<kv::ui::Memo>(QStringLiteral("DBM_chave_pix"));
        ASSERT_TRUE(memo.isVisible());
        w().SetActiveControl(memo);
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        selecionado = memo.textCursor().selectedText();
        q().Cancel();
    });
    EXPECT_EQ(selecionado, "45678901000123");
}

// A PIX key and a PIX QR code are one value each: Enter after typing them moves on, as in every
// other field, and writes no line break into the value, whatever the key's type (with a
// CPF/CNPJ or a phone key, whose filter drops everything but digits, Enter did nothing at all).
TEST_F(JanelaCredito, EnterInAPixKeyOrQrCodeMovesOnAndAddsNoLineBreak)
{
    linhaPix(QStringLiteral("tipo_conta, finalidade_doc"), QStringLiteral("'01', '01'"));
    struct Caso
    {
        int banco;
        const char *codigo;
        const char *grupo; // key type, or nullptr for a QR code
        int tipo;
        const char *memo;
        const char *digitado;
        const char *coluna;
    };
    const Caso casos[] = {
        {237, "45", "cxDBRG_tipo_chave_pix", 1, "DBM_chave_pix", "financeiro@energiaverde.com.br", "CHAVE_PIX"},
        {237, "45", "cxDBRG_tipo_chave_pix", 2, "DBM_chave_pix", "45678901000123", "CHAVE_PIX"},
        {341, "45", "cxTipoChave", 3, "memoChave", "7f6844d0-de89-47e5-9ef7-e0a35a681615", "CHAVE_PIX"},
        {341, "47", nullptr, 0, "memoQRCode", "00020126580014br.gov.bcb.pix", "PIX_QRCODE"},
    };
    modifica([&] {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.memo);
            f("CODIGO_BANCO_MODALIDADE").setAsInteger(c.banco);
            f("MODALIDADE_PAGAMENTO").setAsString(QString::fromLatin1(c.codigo));
            w().leiaute_pagfor = QStringLiteral("CNAB 240");
            w().MostraTabBanco();
            w().ConfiguraTela();
            // Itaú leaves the credit tab in front: the user clicks "PIX".
            if (c.banco == 341)
                w().get<kv::ui::PageControl>(QStringLiteral("pgFormaLancItau"))
                    .SetActivePage(&w().get<kv::ui::TabSheet>(QStringLiteral("tbPIX")));
            if (c.grupo) {
                auto &grupo = w().get<kv::ui::RadioGroup>(QString::fromLatin1(c.grupo));
                grupo.SetItemIndex(c.tipo);
                grupo.Click();
            }
            auto &memo = w().get<kv::ui::Memo>(QString::fromLatin1(c.memo));
            ASSERT_TRUE(memo.isVisible());
            w().SetActiveControl(memo);
            memo.clear();
            QTest::keyClicks(&memo, QString::fromLatin1(c.digitado));
            QTest::keyClick(&memo, Qt::Key_Return);
            EXPECT_NE(QApplication::focusWidget(), &memo);
            EXPECT_EQ(f(c.coluna).AsString().toLower(), QString::fromLatin1(c.digitado));
        }
        q().Cancel();
    });
}

} // namespace

namespace {

TEST_F(JanelaCredito, TheBradescoDdaPageNamesTheBankAndShowsItsPanelForOtherBanks)
{
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    linhaListada(chave, QStringLiteral("30"), QStringLiteral("codigo_banco_modalidade"), QStringLiteral("237"));
    QStringList vistos;
    modifica([&] {
        for (const char *banco : {"341", "237"}) {
            f("CODIGO_BANCO_FORNECEDOR").setAsString(QLatin1String(banco));
            w().c(QStringLiteral("DBEdit115")).OnExit();
            vistos << f("BANCO_CREDITO").AsString() + (w().c(QStringLiteral("Panel14")).Visible() ? "+" : "-");
        }
    });
    EXPECT_EQ(vistos, QStringList({"ITAU+", "BRADESCO-"}));
}

} // namespace
