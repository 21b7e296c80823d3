// The collection sub-pages of the modality window ("Contas e Tributos com Código de Barras"):
// a code read by the serial reader is an edit of the bar-code field as typing is, and reaches the
// saved line on each of the five pages; a code that is no collection code is refused and leaves
// the line as it was.

#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"
#include "tests/modality/BaseJanela.h"
#include "tests/platform/serial/PseudoTerminal.h"

#include "modality/CodigoBarraArrecadacao.h"
#include "platform/core/Errors.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

namespace {

// Product 8, segment 4, value identifier 6 (modulo 10): 123,45 due 15/03/2025.
const QString Codigo = QStringLiteral("84610000001234500012025031500000000000000000");
const QString Linha = QStringLiteral("846100000013234500012021503150000001000000000000");

class JanelaArrecadacao : public kvtest::BaseJanela
{
protected:
    void SetUp() override
    {
        BaseJanela::SetUp();
        // No reader unless a test gives the workstation one.
        exec("DELETE FROM kalvo_pcp.parametro_balanca");
        exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                            "remessa_pagamento_eletronico) VALUES (41, 'BANRISUL', 'CNAB 240', 'S'), "
                            "(637, 'SOFISA', 'CNAB 240', 'S')"));
        exec(QStringLiteral("UPDATE kalvo_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
        chave = titulo();
        // The title's values are the code's, so the line's value and document value pass.
        abre(chave, {.valor = 123.45, .aberto = 123.45, .atualizado = 123.45, .liquido = 123.45});
    }

    // A collection line (modality 11) of `banco`, saved without a code, opened for change.
    void linhaDoBanco(int banco)
    {
        exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar_modalidade"));
        linhaListada(chave, QStringLiteral("11"), QStringLiteral("codigo_banco_modalidade"), QString::number(banco));
    }

    QString salva()
    {
        return registro(QStringLiteral("SELECT codigo_barra_boleto, linha_digitavel_boleto, valor, "
                                       "to_char(data_vencimento_boleto, 'DD/MM/YYYY') "
                                       "FROM kalvo_fin.titulo_pagar_modalidade"));
    }

    qint64 chave = 0;
};

TEST_F(JanelaArrecadacao, AScanReachesTheSavedLineOnEveryCollectionPage)
{
    kvtest::PseudoTerminal pty;
    exec(QStringLiteral("INSERT INTO kalvo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                        "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                        "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, 1, 'Nenhum', 'Nenhum')")
             .arg(EmpresaAtual())
             .arg(NomeEstacao().toUpper(), pty.caminho()));
    struct Pagina
    {
        int banco;
        const char *edit;
    };
    const Pagina paginas[] = {
        {237, "edtCodBarraBradescoCtaTriComCodigoBarra"}, {33, "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {756, "EdtCodBarraSicoobCtaTriComCodigoBarra"},   {637, "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
    };
    for (const Pagina &p : paginas) {
        SCOPED_TRACE(p.banco);
        linhaDoBanco(p.banco);
        QString gravado = QStringLiteral("<window not shown>");
        modifica([&] {
            auto &edit = w().get<kv::ui::DBEdit>(QString::fromLatin1(p.edit));
            ASSERT_TRUE(edit.isVisible());
            pty.envia(" " + Codigo.toLatin1() + " \r\n");
            ASSERT_TRUE(QTest::qWaitFor([&] { return edit.Text() == Codigo; }, 3000));
            // The user goes into the field to look at it, then leaves it: the scan stays and is
            // taken apart into the line.
            edit.setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(edit.Text(), Codigo);
            edit.DoExit();
            // The payment date is the user's to give (the due date comes with the code).
            f("DATA_PAGAMENTO_BOLETO").setAsDate(QDate(2025, 3, 14));
            gravado = grava();
            w().Leitor.ComPortLeitor.Close();
        });
        EXPECT_EQ(gravado, QString());
        EXPECT_EQ(salva(), QString(Codigo + "|" + Linha + "|123,45|15/03/2025"));
    }
}

TEST_F(JanelaArrecadacao, ACodeThatIsNoCollectionCodeIsRefusedAndTheLineKeepsWhatItHeld)
{
    // Codes whose check digit the old routine accepted: one digit dropped, a bank-slip code
    // and a value identifier outside 6-9, each with its check digit "right".
    const auto comDigito = [](const QString &corpo) -> QString {
        const int modulo = corpo[2] == u'6' || corpo[2] == u'7' ? 10 : 11;
        return corpo.left(3) + QString::number(CalculaDVModulo(corpo, modulo)) + corpo.mid(3);
    };
    struct Caso
    {
        const char *nome;
        QString codigo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"43 digits", comDigito(QStringLiteral("846000000123450001202503150000000000000000")),
         MsgQuantidadeDigitosCodBarra},
        {"a bank slip", comDigito(QStringLiteral("2360000001234500012025031500000000000000000")), MsgArrecadacaoProduto},
        {"value identifier 5", comDigito(QStringLiteral("8450000001234500012025031500000000000000000")),
         MsgArrecadacaoValor},
    };
    linhaDoBanco(33);
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET codigo_barra_boleto = '%1', "
                        "linha_digitavel_boleto = '%2', valor = 123.45")
             .arg(Codigo, Linha));
    abreLinhas();
    modifica([&] {
        auto &edit = w().get<kv::ui::DBEdit>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            const qsizetype antes = dialogos->log().size();
            edit.setFocus();
            edit.selectAll();
            edit.insert(c.codigo);
            EXPECT_THROW(edit.DoExit(), kv::EAbort);
            EXPECT_EQ(dialogos->log().mid(antes), QStringList(QString("Error: " + c.mensagem)));
            EXPECT_EQ(f("CODIGO_BARRA_BOLETO").AsString(), Codigo);
            EXPECT_EQ(f("LINHA_DIGITAVEL_BOLETO").AsString(), Linha);
            EXPECT_EQ(f("VALOR").AsString(), "123,45");
            // The save meets the same refusal: nothing of it is stored.
            EXPECT_EQ(grava(), QString("Error: " + c.mensagem));
        }
        // Typed with blanks and dashes, as users paste a code, the field keeps the digits.
        edit.clear();
        QTest::keyClicks(&edit, QStringLiteral("8461000000-1 2345000120250315 00000000000000000"));
        EXPECT_EQ(edit.Text(), Codigo);
        q().Cancel();
    });
    EXPECT_EQ(salva(), QString(Codigo + "|" + Linha + "|123,45|null"));
}

// The block edits of the typed line take twelve digits each, however the user puts them there: a
// block pasted with its dash gives its twelve digits, a thirteenth digit is not taken.
// The layout group tells the entry mode the page is in. Leaving the bank code runs the screen
// set-up, which puts the Santander and Bradesco pages back in bar-code mode: the group follows,
// so it never shows "Linha Digitável" over blocks that take nothing.
TEST_F(JanelaArrecadacao, TheLayoutGroupShowsTheEntryModeThePageIsIn)
{
    linhaDoBanco(33);
    modifica([&] {
        auto &grupo = w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"));
        auto &bloco = w().get<kv::ui::DBEdit>(QStringLiteral("edtLinDig1SantanderCtaTriComCodigoBarra"));
        auto &codigo = w().get<kv::ui::DBEdit>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra"));
        auto *linhaDigitavel = grupo.findChild<QRadioButton *>(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra_1"));
        ASSERT_NE(linhaDigitavel, nullptr);
        // On the button itself (its caption is far shorter than the row).
        QTest::mouseClick(linhaDigitavel, Qt::LeftButton, {}, QPoint(8, linhaDigitavel->height() / 2));
        ASSERT_EQ(grupo.ItemIndex(), 1);
        EXPECT_FALSE(bloco.isReadOnly());
        // Back to the bank code, and on.
        auto *banco = w().findChild<QWidget *>(QStringLiteral("DBEdit2"));
        w().SetActiveControl(banco);
        QTest::keyClick(banco, Qt::Key_Tab);
        EXPECT_EQ(grupo.ItemIndex() == 1, !bloco.ReadOnly());
        EXPECT_EQ(grupo.ItemIndex() == 1, codigo.ReadOnly());
        q().Cancel();
    });
}

// The block edits of the typed line take twelve digits each, however the user puts them there: a
// block pasted with its dash gives its twelve digits, a thirteenth digit is not taken.
TEST_F(JanelaArrecadacao, ABlockTakesItsTwelveDigits)
{
    linhaDoBanco(33);
    modifica([&] {
        auto &grupo = w().get<kv::ui::RadioGroup>(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra"));
        auto &bloco = w().get<kv::ui::DBEdit>(QStringLiteral("edtLinDig1SantanderCtaTriComCodigoBarra"));
        auto *linhaDigitavel = grupo.findChild<QRadioButton *>(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra_1"));
        QTest::mouseClick(linhaDigitavel, Qt::LeftButton, {}, QPoint(8, linhaDigitavel->height() / 2));
        QTest::mouseClick(&bloco, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), &bloco);
        ASSERT_FALSE(bloco.isReadOnly());
        bloco.insert(QStringLiteral("84610000001-3"));
        EXPECT_EQ(bloco.text(), Linha.left(12));
        bloco.clear();
        QTest::keyClicks(&bloco, Linha.left(13));
        EXPECT_EQ(bloco.text(), Linha.left(12));
        q().Cancel();
    });
}

} // namespace
