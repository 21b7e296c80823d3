// The list window's receipt and cheque-request buttons on the titles the list shows.

#include "tests/payables/BaseRecibo.h"
#include "tests/payables/BaseTituloPagar.h"

#include "framework/GridControl.h"
#include "framework/reports/U_Preview.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/report/Document.h"
#include "tests/platform/report/PdfReader.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class ReciboLista : public BaseTituloPagar
{
protected:
    // Adds a row to the selection without dropping the rows already ticked, so consecutive calls
    // build up a multiple selection.
    void marca(int linha)
    {
        janela->DBGrid1->tableView()->selectionModel()->select(
            janela->DBGrid1->tableView()->model()->index(linha, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// Three titles are listed and two ticked, so REC-3 must stay out of both the receipt and the
// cheque request. The receipt's total is the payments' 40 + 2 = 42,00.
TEST_F(ReciboLista, BotoesDaListaImprimemOReciboDosMarcadosEPedemCheque)
{
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B'"));
    exec(QStringLiteral("UPDATE kalvo_fis.empresa SET cidade = 'CAMPO GRANDE' WHERE codigo_empresa = 1"));
    const qint64 a = titulo(QStringLiteral("REC-1"), QDate::currentDate().addDays(3));
    const qint64 b = titulo(QStringLiteral("REC-2"), QDate::currentDate().addDays(4));
    titulo(QStringLiteral("REC-3"), QDate::currentDate().addDays(5));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, codigo_tipo_baixa, "
                        "data_pagamento, valor_liquido) VALUES (%1, 1, current_date, 40), (%2, 1, current_date, 2)")
             .arg(a)
             .arg(b));
    cria();
    ASSERT_TRUE(janela->F_Titulo_Pagar_DataPagamento);
    EXPECT_EQ(janela->F_Titulo_Pagar_DataPagamento->parentWidget(), janela);
    janela->FormShow();
    ASSERT_EQ(janela->DBGrid1->rowCount(), 3);
    // The receipt also wants the current title among the ticked ones; focus on the first row meets
    // that once rows 0 and 1 are marked.
    janela->DBGrid1->setFocusedRow(0);

    // Nothing ticked: the list says so.
    janela->B_Recibo->Click();
    EXPECT_EQ(dialogos->log(),
              QStringList{QStringLiteral("Information: ATENÇÃO: É necessário selecionar o(s) Título(s) !")});

    marca(0);
    marca(1);
    QStringList textos;
    // The texts are copied inside the handler, while the preview window and its document are open.
    // Clicking B_Sair closes it so that the receipt button's click can return.
    dialogos->answerModal([&textos](QDialog &w) {
        auto &p = dynamic_cast<TF_Preview &>(w);
        if (p.ppViewer1->document())
            textos = p.ppViewer1->document()->pageTexts(0);
        p.B_Sair->Click();
        return 0;
    });
    janela->B_Recibo->Click();
    EXPECT_EQ(dialogos->pending(), 0);
    // Twice, because the page carries both copies of the receipt.
    EXPECT_EQ(textos.filter(QStringLiteral("R$ 42,00 (quarenta e dois reais)")).size(), 2)
        << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.filter(QStringLiteral("Título(s): REC-1, REC-2")).size(), 2);

    // The hidden cheque request, printed into a file.
    dialogos.reset();
    {
        // Takes over from the fixture's dialogs, released just above, so dialogos must not be used
        // from here on.
        DialogosPdf pdf;
        // The folder is deleted at the end of this block, so the PDF has to be read inside it.
        QTemporaryDir pasta;
        pdf.arquivo = pasta.filePath(QStringLiteral("cheque.pdf"));
        pdf.answerPrint(true);
        janela->b_solicitacaoClick();
        EXPECT_TRUE(kvtest::pdfText(pdf.arquivo).contains(QStringLiteral("REC-2")));
    }
    // The request also marks the ticked titles in the database, and REC-3 stays unmarked.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) "
                                   "FROM kalvo_fin.titulo_pagar WHERE pedido_cheque = 1")),
              QStringLiteral("REC-1,REC-2"));
}

} // namespace
