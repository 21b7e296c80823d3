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
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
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
        // Every demo file, in the order the demo database is built from them.
        const QDir pasta(QStringLiteral(KV_SOURCE_DIR "/database"));
        const QStringList arquivos = pasta.entryList({QStringLiteral("9?-*.sql")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(arquivos.isEmpty());
        for (const QString &arquivo : arquivos) {
            QFile sql(pasta.filePath(arquivo));
            ASSERT_TRUE(sql.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            db->Execute(QString::fromUtf8(sql.readAll()));
        }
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
        similares = chavesTitulo(p.Q_Similares);
        // "&OK" is on the bar from the start, first, uncovered.
        p.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(p.B_Sair->isVisible());
        EXPECT_EQ(p.B_Sair->text(), "&OK");
        const QRect ok = p.B_Sair->geometry();
        EXPECT_TRUE(p.ToolBar1->rect().contains(ok));
        for (QWidget *outro : p.ToolBar1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (outro != p.B_Sair && outro->isVisible()) {
                EXPECT_FALSE(outro->geometry().intersects(ok)) << outro->objectName().toStdString();
            }
        }
        EXPECT_TRUE(p.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/Pesquisa.png")));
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
                    "FROM kalvo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 1009"),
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

// The demo's first screen lists each document once: no title of it has more than one modality
// line, and the footer sums the documents as they are.
TEST_F(TelaIntegracaoDDATest, DemoFirstScreenListsEachDocumentOnce)
{
    demo();
    abre();
    QStringList numeros = listagem({"SEU_NUMERO"});
    EXPECT_EQ(numeros.count(QStringLiteral("NF4711")), 1) << numeros.join(' ').toStdString();
    EXPECT_EQ(numeros.removeDuplicates(), 0) << numeros.join(' ').toStdString();
    EXPECT_EQ(janela->cxGridDDA->footerText(*janela->cxGridDDA->columnByField(QStringLiteral("VALOR_PAGAMENTO"))),
              "6.482,67");
}

// "&Vincular Títulos" on the demo's first screen links what samples/README.md says: the two
// documents whose value and due date match an open title; FAT0305 (800,00 for a title that owes
// 812,37) is left for the picker, which offers that title among the similar ones.
TEST_F(TelaIntegracaoDDATest, DemoAutomaticLinkAsTheSamplesSay)
{
    demo();
    abre();
    dialogos->answer(kv::ui::ModalResult::Yes);
    janela->btnVincular->Click();
    EXPECT_EQ(dialogos->log().last(), "Warning: Títulos Vinculados com Sucesso!");
    QStringList linhas = listagem({"SEU_NUMERO", "CHAVE_TIT"});
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"BOL77|", "CTE881|1003", "FAT0305|", "NF4711|1001", "NF4712|1002",
                                   "NF4790|1005"}));

    linhaDe(QStringLiteral("45678901000123"));
    QStringList similares;
    dialogos->answerModal([&](QDialog &w) {
        auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
        similares = chavesTitulo(p.Q_Similares);
        p.b_detalhe->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(similares, QStringList{"1004"});
}

// Each CNAB 240 sample imported into the demo, with the parameters set to its bank and layout,
// lists what samples/README.md says: the segment H's discount and (Bradesco) nosso número, the
// amount read from the bar code, the modality by the boleto's bank, and the title linked by
// value and due date.
TEST_F(TelaIntegracaoDDATest, CnabSamplesListWhatTheirLayoutBrings)
{
    struct Caso
    {
        const char *tipoBanco;
        const char *arquivo;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"BR", "/samples/bradesco-cnab240.ret",
         {"ENERGIA VERDE DISTRIBUIDORA|237|FAT0318|00000000000000012401|25/03/2024|980,00|30,00|980,00|"
          "Liquidação de Títulos do Próprio Banco|1010",
          "TRANSPORTES RAPIDOS SA|341|CTE1180||28/03/2024|2.100,00|42,00|2.100,00|"
          "Pagamento de Títulos de Outros Bancos|"}},
        {"SA", "/samples/santander-cnab240.ret",
         {"PAPELARIA CENTRAL LTDA|33|NF5133||22/03/2024|455,00|5,00|455,00|"
          "Liquidação de Títulos do Próprio Banco|1012",
          "ENERGIA VERDE DISTRIBUIDORA|237|FAT0327||27/03/2024|1.320,00|20,00|1.320,00|"
          "Liquidação de títulos outros Bancos|"}},
    };
    demo();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        exec(QStringLiteral("UPDATE kalvo_fin.parametro_eletronico_dda SET tipo_banco = '%1', layout = 'CNAB240'")
                 .arg(QString::fromLatin1(c.tipoBanco)));
        abre();
        janela->AdtInicialInstrucao->SetDate(QDate(2024, 3, 1));
        janela->AdtFinalInstrucao->SetDate(QDate(2024, 3, 31));
        dialogos->answerFile(QStringLiteral(KV_SOURCE_DIR) + QString::fromLatin1(c.arquivo));
        janela->Importar1->Click();
        ASSERT_EQ(dialogos->log().last(), "Information: Importação do Arquivo Concluída.");
        QStringList linhas;
        for (int r = 0; r < janela->cxGridDDA->rowCount(); ++r) {
            QStringList campos;
            for (const char *campo : {"NOME_FORNECEDOR", "CODIGO_BANCO_FORNECEDOR", "NUMERO_PAGAMENTO",
                                      "NOSSO_NUMERO", "DATA_VENCIMENTO", "VALOR_DOC", "VALOR_DESCONTO",
                                      "VALOR_PAGAMENTO", "MODALIDADE_PAGAMENTO", "CHAVE_TIT"})
                campos << janela->cxGridDDA->displayText(r, *janela->cxGridDDA->columnByField(QString::fromLatin1(campo)));
            linhas << campos.join(QLatin1Char('|'));
        }
        EXPECT_EQ(linhas, c.linhas);
        delete janela;
        janela = nullptr;
        novosDialogos();
    }
}

// The window on the demo's first screen at its default size and at the narrowest width a
// user may give it (900 px): the filter row keeps its fields apart and the company's whole name,
// captions of numbers stand
// over them, the PAGFOR columns show their whole values and a band's caption stays in view.
// Pictures of both sizes, and of the PAGFOR band, are written next to the test executable.
TEST_F(TelaIntegracaoDDATest, LooksAtItsDefaultSizeAndAt900Pixels)
{
    demo();
    abre();
    janela->show();
    QCoreApplication::processEvents();
    ASSERT_GT(janela->cxGridDDA->rowCount(), 0);
    const QString pasta = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(janela->grab().save(pasta + QStringLiteral("/IntegracaoDDA-padrao.png")));
    kv::grid::GridView &grade = *janela->cxGridDDA;
    QTableView *tabela = grade.tableView();

    // Numbers and dates have their captions on the right, over their values; texts on the left.
    const auto alinhamento = [&](const char *campo) {
        return tabela->model()
                   ->headerData(grade.modelColumn(grade.columnByField(QString::fromUtf8(campo))),
                                Qt::Horizontal, Qt::TextAlignmentRole)
                   .value<Qt::Alignment>()
            & Qt::AlignHorizontal_Mask;
    };
    for (const char *campo : {"VALOR_DOC", "VALOR_ABERTO_TIT", "CODIGO_BANCO_FORNECEDOR", "DATA_VENCIMENTO"})
        EXPECT_EQ(alinhamento(campo), Qt::AlignRight) << campo;
    EXPECT_EQ(alinhamento("NOME_FORNECEDOR"), Qt::AlignLeft);

    // The PAGFOR band: every value of its columns fits.
    const int pagfor = grade.bandCount() - 1;
    ASSERT_EQ(grade.band(pagfor).caption, "Dados PAGFOR");
    const QFontMetrics letra(tabela->font());
    bool algumValor = false;
    for (kv::grid::GridColumn *coluna : grade.bandColumns(pagfor)) {
        for (int r = 0; r < grade.rowCount(); ++r) {
            const QString texto = grade.displayText(r, *coluna);
            algumValor = algumValor || !texto.isEmpty();
            EXPECT_GE(tabela->columnWidth(grade.modelColumn(coluna)), letra.horizontalAdvance(texto) + 8)
                << coluna->fieldName().toStdString() << ": " << texto.toStdString();
        }
    }
    EXPECT_TRUE(algumValor) << "the demo's first screen shows a payment run";

    // A band's caption is in view while any of its columns is: at the start and at the end.
    const QRect vista(tabela->viewport()->mapTo(&grade, QPoint(0, 0)).x(), 0, tabela->viewport()->width(), 1);
    const auto legendaVisivel = [&](int banda) {
        const QRect r = grade.bandCaptionRect(banda);
        return r.width() >= QFontMetrics(grade.font()).horizontalAdvance(grade.band(banda).caption)
            && r.left() >= vista.left() && r.right() <= vista.right();
    };
    EXPECT_TRUE(legendaVisivel(0));
    tabela->horizontalScrollBar()->setValue(tabela->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_TRUE(legendaVisivel(pagfor));
    ASSERT_TRUE(janela->grab().save(pasta + QStringLiteral("/IntegracaoDDA-pagfor.png")));
    tabela->horizontalScrollBar()->setValue(0);

    // At 900 pixels the filter row's fields stand apart, each at least as wide as it needs.
    janela->resize(900, janela->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->width(), 900);
    ASSERT_TRUE(janela->grab().save(pasta + QStringLiteral("/IntegracaoDDA-900.png")));
    QList<QWidget *> campos;
    for (QWidget *w : janela->Cmb_Empresa->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            campos << w;
    }
    std::sort(campos.begin(), campos.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (qsizetype i = 0; i < campos.size(); ++i) {
        SCOPED_TRACE(campos[i]->objectName().toStdString());
        // A minimum set on the field is what it needs; otherwise its own hint.
        const int minimo = campos[i]->minimumWidth() > 0 ? campos[i]->minimumWidth()
                                                         : campos[i]->minimumSizeHint().width();
        EXPECT_GE(campos[i]->width(), minimo);
        if (i > 0) {
            EXPECT_GT(campos[i]->x(), campos[i - 1]->geometry().right());
        }
        EXPECT_LE(campos[i]->geometry().right(), campos[i]->parentWidget()->width());
    }
    EXPECT_LT(janela->Cmb_Empresa->geometry().right(), janela->Label_Periodo->x());
    // The company's whole name is shown, not cut.
    EXPECT_GE(janela->Cmb_Empresa->width(), janela->Cmb_Empresa->sizeHint().width());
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
        EXPECT_EQ(escolheSimilar(), QStringList{"1009"});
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
