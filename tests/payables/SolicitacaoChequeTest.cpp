/*
 * Checks that printing a cheque request puts the selected titles on paper and flags them in the
 * database only after the print has worked. Each test inserts titles, queues the answer to the
 * print dialog, and only then calls SolicitacaoCheque with a selection. The outcome is read from
 * the flagged rows, the PDF text and the dialog log, all reached through the shared fixture.
 */
#include "tests/payables/BaseRecibo.h"

#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/core/Errors.h"
#include "tests/platform/report/PdfReader.h"

namespace {

class Cheque : public BaseRecibo
{
protected:
    QString pedidos()
    {
        // Ordering inside the aggregate keeps the result independent of row order. With nothing
        // flagged the aggregate is NULL, which the tests read as empty text.
        return valor(QStringLiteral("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) "
                                    "FROM kalvo_fin.titulo_pagar WHERE pedido_cheque = 1"));
    }
};

TEST_F(Cheque, ImprimeOsSelecionadosEDepoisMarcaOPedido)
{
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("1000"));
    const qint64 b = titulo(20, QStringLiteral("NF-2"), QStringLiteral("300"));
    // Same supplier as the first title but not selected, so it must be neither printed nor
    // flagged.
    titulo(10, QStringLiteral("NF-3"), QStringLiteral("50"));
    // The due date is relative to the database's current date, so the title is four days late
    // whenever the test runs.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET desconto = 2, mora_diaria = 1.5, "
                        "data_vencimento = CURRENT_DATE - 4 WHERE sequencial_titulo_pagar = %1")
             .arg(a));
    SelecaoTitulos s = selecao({a, b}, b);
    dialogos->answerPrint(true);
    SolicitacaoCheque(s);

    EXPECT_EQ(pedidos(), QStringLiteral("NF-1,NF-2"));
    EXPECT_EQ(lista.RecNo(), 1); // back on the first row
    // Runs of white space are collapsed so the three amounts can be matched as one phrase whatever
    // the PDF's spacing.
    const QString texto = kvtest::pdfText(dialogos->arquivo).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Solicitação de Cheque"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("FORNECEDOR ALFA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.000,00 6,00 20,00"))) << texto.toStdString(); // value, 4 days × 1,50, 2%
    EXPECT_TRUE(texto.contains(QStringLiteral("FORNECEDOR BETA")));
    EXPECT_FALSE(texto.contains(QStringLiteral("NF-3")));
    EXPECT_EQ(dialogos->log(), QStringList{QStringLiteral("Print: Solicitação de Cheque")});
}

TEST_F(Cheque, CanceladaSemSelecaoOuImpressaoFalhaNaoMarcaNada)
{
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("1000"));

    dialogos->answerPrint(false);
    SolicitacaoCheque(selecao({a}, a));
    // The print is accepted this time, so only the empty selection can explain the missing file.
    dialogos->answerPrint(true);
    SolicitacaoCheque(selecao({}, a));
    EXPECT_FALSE(QFile::exists(dialogos->arquivo));

    dialogos->falhaImpressao = true;
    dialogos->answerPrint(true);
    // The error must reach the caller, and the flag must still be unset afterwards.
    EXPECT_THROW(SolicitacaoCheque(selecao({a}, a)), kv::Error);
    EXPECT_EQ(pedidos(), QStringLiteral(""));
    EXPECT_EQ(dialogos->pending(), 0);

    // An empty list asks nothing.
    exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar"));
    SolicitacaoCheque(selecao({a}, 0));
    // The three logged prompts come from the earlier calls, including the one with nothing
    // selected; this last call adds none.
    EXPECT_EQ(dialogos->log().size(), 3);
}

} // namespace
