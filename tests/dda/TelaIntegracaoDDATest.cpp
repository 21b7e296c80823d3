// The demo as a new user walks it: the sample Bradesco file imported into the demo data, one
// document linked by the import, one linked through the similar-value picker and flagged with
// its value difference, and the listing exported. A picture of the window after the import is
// written next to the test executable as IntegracaoDDA.png, for a reviewer.

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/GridControl.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/BaseJanelaDDA.h"
#include "tests/platform/grid/WorkbookReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class TelaIntegracaoDDATest : public BaseJanelaDDA
{
protected:
    void demo()
    {
        // The demo's own companies, suppliers and parameters, not the fixture's.
        exec(QStringLiteral("TRUNCATE kalvo_fin.parametro_eletronico_dda, kalvo_fin.ocorrencia_pagar, "
                            "kalvo_mat.fornecedor, kalvo_fis.empresa CASCADE"));
        QFile sql(QStringLiteral(KV_SOURCE_DIR "/database/90-demo.sql"));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        db->Execute(QString::fromUtf8(sql.readAll()));
    }
    // The listing's row of a supplier's document.
    void linhaDe(const QString &cnpj)
    {
        ASSERT_TRUE(janela->Q_IntegracaoDDA.Locate(QStringLiteral("CNPJ_FORNECEDOR"), cnpj))
            << listagem({"CNPJ_FORNECEDOR"}).join(' ').toStdString();
    }
};

TEST_F(TelaIntegracaoDDATest, DemoWalkImportLinkFlagExport)
{
    demo();
    abre();
    // Shown as the user sees it (showing runs the window's show handler once more).
    janela->resize(1500, 520);
    janela->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(janela->Caption(), "Integração DDA - Bradesco");
    janela->AdtInicialInstrucao->SetDate(QDate(2024, 3, 1));
    janela->AdtFinalInstrucao->SetDate(QDate(2024, 3, 31));
    janela->B_Localiza->Click();
    ASSERT_EQ(janela->Q_IntegracaoDDA.RecordCount(), 0);

    // The import links the document whose value and due date match an open title.
    dialogos->answerFile(QStringLiteral(KV_SOURCE_DIR "/samples/bradesco-500.ret"));
    janela->Importar1->Click();
    ASSERT_EQ(dialogos->log().last(), "Information: Importação do Arquivo Concluída.");
    EXPECT_EQ(listagem({"NOME_FORNECEDOR", "CHAVE_TIT", "RAZAO_FORNECEDOR_TIT"}),
              QStringList({"PAPELARIA CENTRAL LTDA|1008|Papelaria Central Ltda", "TRANSPORTES RAPIDOS SA||"}));

    // The picture shows the documents' due dates and values beside their titles.
    QTableView *tabela = janela->cxGridDDA->tableView();
    tabela->horizontalScrollBar()->setValue(tabela->horizontalHeader()->visualIndex(
        janela->cxGridDDA->modelColumn(janela->cxGridDDA->columnByField(QStringLiteral("DATA_VENCIMENTO")))));
    QCoreApplication::processEvents();
    const QString imagem = QCoreApplication::applicationDirPath() + QStringLiteral("/IntegracaoDDA.png");
    ASSERT_TRUE(janela->grab().save(imagem));
    EXPECT_FALSE(QImage(imagem).isNull());

    // The other one through the picker: its title owes 1.530,00, a similar value.
    linhaDe(QStringLiteral("98765432000110"));
    QStringList similares;
    dialogos->answerModal([&](QDialog &w) {
        auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
        EXPECT_TRUE(p.Q_Correspondentes.IsEmpty());
        for (p.Q_Similares.First(); !p.Q_Similares.Eof(); p.Q_Similares.Next())
            similares << p.Q_Similares.FieldByName("Chave Título").AsString();
        p.grd_Similares->setFocus();
        p.B_Sair->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(similares, QStringList{"1009"});
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").AsString(), "1009");

    // Flagged for payment, with the difference recorded on the title.
    kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    EXPECT_EQ(valor("SELECT concat_ws('|', id_ocorrencia_pagar, sequencial_titulo_pagar, complemento) "
                    "FROM kalvo_fin.historico_ocorrencia"),
              "11|1009|30");
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 1009"),
              "1");

    // And exported.
    QTemporaryDir pasta;
    const QString planilha = pasta.filePath(QStringLiteral("dda.xlsx"));
    dialogos->answerFile(planilha);
    janela->btnExportaExcel->Click();
    EXPECT_EQ(dialogos->log().last(), "Information: Exportação do grid concluída.");
    const kvtest::SheetCells celulas = kvtest::readWorkbook(planilha);
    EXPECT_EQ(kvtest::cellText(celulas, 0, 0), "text:Dados DDA");
    EXPECT_EQ(kvtest::cellText(celulas, 1, 0), "text:CNPJ Fornecedor");
    janela->hide();
}

// Importing the sample again with "Sim" undoes what flagging did to the title, so the document
// of the new import can be linked and flagged again.
TEST_F(TelaIntegracaoDDATest, ReimportWithSimUndoesTheFlaggedTitle)
{
    demo();
    abre();
    janela->AdtInicialInstrucao->SetDate(QDate(2024, 3, 1));
    janela->AdtFinalInstrucao->SetDate(QDate(2024, 3, 31));
    janela->B_Localiza->Click();
    const auto importa = [&](bool deNovo) {
        dialogos->answerFile(QStringLiteral(KV_SOURCE_DIR "/samples/bradesco-500.ret"));
        if (deNovo)
            dialogos->answer(kv::ui::ModalResult::Yes);
        kv::ui::runGuarded([&] { janela->Importar1->Click(); });
        ASSERT_EQ(dialogos->log().last(), "Information: Importação do Arquivo Concluída.");
    };
    // The Transportes Rápidos document linked to title 1009 through the picker, and ticked
    const auto vinculaEMarca = [&] {
        linhaDe(QStringLiteral("98765432000110"));
        QStringList similares;
        dialogos->answerModal([&](QDialog &w) {
            auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
            for (p.Q_Similares.First(); !p.Q_Similares.Eof(); p.Q_Similares.Next())
                similares << p.Q_Similares.FieldByName("Chave Título").AsString();
            p.grd_Similares->setFocus();
            p.B_Sair->Click();
            return 0;
        });
        kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
        EXPECT_EQ(similares, QStringList{"1009"});
        kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    };
    const QString titulo1009 = QStringLiteral(
        "SELECT concat_ws('|', (SELECT string_agg(concat(m.descricao_modalidade, ' ', m.id_importacao_dda), ',') "
        "FROM kalvo_fin.titulo_pagar_modalidade m WHERE m.sequencial_titulo_pagar = 1009), "
        "(SELECT string_agg(concat(h.id_ocorrencia_pagar, ' ', h.complemento), ',') "
        "FROM kalvo_fin.historico_ocorrencia h WHERE h.sequencial_titulo_pagar = 1009), "
        "(SELECT string_agg(concat(i.id_importacao_dda, ' ', i.atualizado), ',') "
        "FROM kalvo_fin.importacao_dda_item i WHERE i.sequencial_titulo_pagar = 1009))");

    importa(false);
    vinculaEMarca();
    const QString primeira = valor(QStringLiteral("SELECT max(id_importacao_dda) FROM kalvo_fin.importacao_dda"));
    ASSERT_EQ(valor(titulo1009), "BOLETO DDA " + primeira + "|11 30|" + primeira + " 1");

    // When the same file is imported again and the user answers "Sim"
    importa(true);

    // Then title 1009 is as before the first import: no line, no occurrence, no document
    const QString segunda = valor(QStringLiteral("SELECT max(id_importacao_dda) FROM kalvo_fin.importacao_dda"));
    EXPECT_NE(segunda, primeira);
    EXPECT_EQ(valor(titulo1009), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.importacao_dda WHERE id_importacao_dda = ") + primeira),
              "0");
    EXPECT_EQ(listagem({"NOME_FORNECEDOR", "CHAVE_TIT", "ATUALIZADO"}),
              QStringList({"PAPELARIA CENTRAL LTDA|1008|", "TRANSPORTES RAPIDOS SA||"}));

    // And the new document is linked and flagged again as the first was
    vinculaEMarca();
    EXPECT_EQ(valor(titulo1009), "BOLETO DDA " + segunda + "|11 30|" + segunda + " 1");
}

} // namespace
