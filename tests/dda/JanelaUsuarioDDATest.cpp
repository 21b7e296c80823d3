// The DDA window as a user meets it: the grid keeps its place when a box is ticked or a column
// sorted, disabled buttons look disabled, columns and date fields are wide enough, and Enter
// never overwrites an earlier import.

#include "framework/GridControl.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/BaseJanelaDDA.h"
#include "tests/platform/grid/WorkbookReader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

using kv::ui::ModalResult;

namespace {

class JanelaUsuarioDDATest : public BaseJanelaDDA
{
protected:
    void mostra(int largura)
    {
        janela->resize(largura, 500);
        janela->show();
        QCoreApplication::processEvents();
    }
    QTableView *tabela() const { return janela->cxGridDDA->tableView(); }
    // Opens the "Chave" editor of the current row as a double-click does; returns it.
    QLineEdit *editorChave()
    {
        janela->cxGridDDA->setFocusedColumn(janela->cxGridCHAVE_TIT);
        janela->SetActiveControl(janela->cxGridDDA);
        tabela()->edit(tabela()->currentIndex());
        QCoreApplication::processEvents();
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }
    // The centre of a cell, in the table's viewport.
    QPoint celula(int linha, kv::grid::GridColumn &coluna) const
    {
        return tabela()->visualRect(tabela()->model()->index(linha, janela->cxGridDDA->modelColumn(&coluna))).center();
    }
};

TEST_F(JanelaUsuarioDDATest, TickAndSortKeepTheHorizontalScroll)
{
    const qint64 a = arquivo(237);
    for (int i = 0; i < 3; ++i)
        documento(a, QString::number(100 + i), {}, titulo(QString::number(100 + i)));
    abre();
    mostra(700);
    QScrollBar *barra = tabela()->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 0) << "the listing must be wider than the window";
    // The user scrolls the box column into view and ticks it with the mouse.
    tabela()->scrollTo(tabela()->model()->index(0, janela->cxGridDDA->modelColumn(janela->cxGridATUALIZADO)),
                       QAbstractItemView::PositionAtCenter);
    QCoreApplication::processEvents();
    const int rolagem = barra->value();
    ASSERT_GT(rolagem, 0);
    const QPoint ponto = celula(1, *janela->cxGridATUALIZADO);
    QTest::mouseClick(tabela()->viewport(), Qt::LeftButton, {}, ponto);
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsString(), "1");
    EXPECT_EQ(barra->value(), rolagem);
    EXPECT_EQ(janela->cxGridDDA->focusedColumn(), janela->cxGridATUALIZADO);

    // A title click sorts and leaves the view where it was.
    QHeaderView *cabecalho = tabela()->horizontalHeader();
    const int secao = janela->cxGridDDA->modelColumn(janela->cxGridDDA->columnByField(QStringLiteral("VALOR_TIT")));
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                      QPoint(cabecalho->sectionViewportPosition(secao) + 5, cabecalho->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->cxGridDDA->sortedColumn(), janela->cxGridDDA->columnByField(QStringLiteral("VALOR_TIT")));
    EXPECT_EQ(barra->value(), rolagem);
    EXPECT_EQ(janela->cxGridDDA->focusedColumn(), janela->cxGridATUALIZADO);
    janela->hide();
}

// Esc and Enter in the "Chave" editor belong to that editor: Esc cancels the typing, Enter on a
// key of no title leaves it open; neither closes the window or touches the row. Esc on the grid
// itself closes the window, as anywhere else in it.
TEST_F(JanelaUsuarioDDATest, EscAndEnterInTheKeyEditorKeepTheWindow)
{
    const qint64 doc = documento(arquivo(237), QStringLiteral("100"));
    abre();
    mostra(1100);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    const QString guardado = item(doc);

    // Given the editor open with a key typed, Esc cancels it
    QLineEdit *editor = editorChave();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("999"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(kv::db::IsEditing(&janela->Q_IntegracaoDDA));
    EXPECT_EQ(listagem({"CHAVE_TIT"}), QStringList({""}));
    EXPECT_EQ(QApplication::focusWidget(), tabela());

    // Enter on a key that is no title's keeps the editor, the row and the window
    editor = editorChave();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("999"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->text(), "999");
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(listagem({"CHAVE_TIT"}), QStringList({""}));
    EXPECT_EQ(item(doc), guardado);
    EXPECT_TRUE(dialogos->log().isEmpty()) << dialogos->log().join('\n').toStdString();

    // Tab checks the key: the title is not found and nothing is stored
    editor = editorChave();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("999"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(dialogos->log(), QStringList({"Warning: Título do Fornecedor \"FORNECEDOR DDA\" não encontrado !"}));
    EXPECT_EQ(item(doc), guardado);

    // Esc on the grid closes the window
    QTest::keyClick(tabela(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
}

// An impossible date is refused where it is typed: Tab, Enter and "&Localizar" all meet the
// message, the focus stays in the field and the listing keeps its rows.
TEST_F(JanelaUsuarioDDATest, ImpossibleDateIsRefusedWhenLeft)
{
    documento(arquivo(237), QStringLiteral("100"));
    abre();
    mostra(1100);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    const QStringList listada = listagem({"VALOR_DOC"});
    ASSERT_EQ(listada.size(), 1);
    EditData *data = janela->AdtInicialInstrucao;
    struct Saida
    {
        const char *nome;
        std::function<void()> sai;
    };
    const Saida saidas[] = {
        {"Tab", [&] { QTest::keyClick(data, Qt::Key_Tab); }},
        {"Enter", [&] { QTest::keyClick(data, Qt::Key_Return); }},
        {"Localizar", [&] { kv::ui::runGuarded([&] { janela->B_Localiza->Click(); }); }},
    };
    for (const Saida &s : saidas) {
        SCOPED_TRACE(s.nome);
        janela->SetActiveControl(data);
        data->clear();
        data->setCursorPosition(0);
        QTest::keyClicks(data, QStringLiteral("32132024"));
        ASSERT_EQ(data->text(), "32/13/2024");
        s.sai();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), data);
        EXPECT_EQ(dialogos->log(), QStringList({"Error: Data Inválida!\nFormato válido : DD/MM/AAAA"}));
        EXPECT_EQ(listagem({"VALOR_DOC"}), listada);
        novosDialogos();
    }
    // A date half typed is no date either; a whole one leaves as before
    data->clear();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QStringLiteral("0103"));
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), data);
    EXPECT_EQ(dialogos->log().size(), 1);
    novosDialogos();
    data->clear();
    data->setCursorPosition(0);
    QTest::keyClicks(data, QDate::currentDate().addDays(-1).toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), data);
    EXPECT_TRUE(dialogos->log().isEmpty());
}

// The exported sheet names every column and its totals row, writes an empty tick as FALSE, and
// a name typed without extension gets ".xlsx".
TEST_F(JanelaUsuarioDDATest, ExportNamesEveryColumnAndTheTotals)
{
    const qint64 a = arquivo(237);
    const qint64 vazio = documento(a, QStringLiteral("100"));
    const qint64 marcado = documento(a, QStringLiteral("250.50"));
    exec(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET atualizado = NULL "
                        "WHERE id_importacao_dda_item = %1").arg(vazio));
    exec(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET atualizado = '1' "
                        "WHERE id_importacao_dda_item = %1").arg(marcado));
    abre();
    QTemporaryDir pasta;
    dialogos->answerFile(pasta.filePath(QStringLiteral("dda")), 1);
    janela->btnExportaExcel->Click();
    ASSERT_EQ(dialogos->log().last(), "Information: Exportação do grid concluída.");
    const QString planilha = pasta.filePath(QStringLiteral("dda.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(planilha)) << QDir(pasta.path()).entryList().join(' ').toStdString();

    const kvtest::SheetCells celulas = kvtest::readWorkbook(planilha);
    // Row 0 holds the bands, row 1 the columns: none of them blank.
    int marca = -1;
    int valor = -1;
    const int colunas = int(janela->cxGridDDA->visibleColumns().size());
    for (int c = 0; c < colunas; ++c) {
        const QString cabecalho = kvtest::cellText(celulas, 1, c);
        EXPECT_TRUE(cabecalho.startsWith("text:") && cabecalho.size() > 5) << c;
        if (cabecalho == "text:Atualizar")
            marca = c;
        if (cabecalho == "text:Valor Documento")
            valor = c;
    }
    ASSERT_GE(marca, 0);
    ASSERT_GE(valor, 0);
    std::map<QString, QString> marcaPorValor;
    for (int r : {2, 3})
        marcaPorValor[kvtest::cellText(celulas, r, valor)] = kvtest::cellText(celulas, r, marca);
    EXPECT_EQ(marcaPorValor, (std::map<QString, QString>{{"number:100.0", "bool:False"},
                                                         {"number:250.5", "bool:True"}}));
    EXPECT_EQ(kvtest::cellText(celulas, 4, 0), "text:Total");
    EXPECT_EQ(kvtest::cellText(celulas, 4, valor), "number:350.5");
}

TEST_F(JanelaUsuarioDDATest, ColumnsAndDatesHaveRoomForWhatTheyShow)
{
    exec(QStringLiteral("TRUNCATE kalvo_fin.parametro_eletronico_dda, kalvo_fin.ocorrencia_pagar"));
    QFile demo(QStringLiteral(KV_SOURCE_DIR "/database/90-demo.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    db->Execute(QString::fromUtf8(demo.readAll()));
    exec(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET data_efetivacao_pag = current_date"));
    abre();
    mostra(1100);
    ASSERT_GT(janela->cxGridDDA->rowCount(), 0);
    const QFontMetrics letra(tabela()->font());
    const QFontMetrics cabecalho(tabela()->horizontalHeader()->font());
    for (const char *campo : {"CNPJ_FORNECEDOR", "NOME_FORNECEDOR", "NUMERO_PAGAMENTO", "VALOR_DOC",
                              "DATA_EFETIVACAO_PAG"}) {
        SCOPED_TRACE(campo);
        kv::grid::GridColumn &coluna = *janela->cxGridDDA->columnByField(QString::fromUtf8(campo));
        const int largura = tabela()->columnWidth(janela->cxGridDDA->modelColumn(&coluna));
        EXPECT_GE(largura, cabecalho.horizontalAdvance(coluna.caption()) + 16);
        for (int r = 0; r < janela->cxGridDDA->rowCount(); ++r)
            EXPECT_GE(largura, letra.horizontalAdvance(janela->cxGridDDA->displayText(r, coluna)) + 8)
                << janela->cxGridDDA->displayText(r, coluna).toStdString();
    }

    // As narrow as the window goes, both dates stay whole.
    janela->resize(100, 400);
    QCoreApplication::processEvents();
    for (QWidget *data : {static_cast<QWidget *>(janela->AdtInicialInstrucao),
                          static_cast<QWidget *>(janela->AdtFinalInstrucao)})
        EXPECT_GE(data->width(), data->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 8);
    janela->hide();
}

TEST_F(JanelaUsuarioDDATest, DisabledToolbarButtonsLookDisabled)
{
    abre();
    ASSERT_EQ(janela->cxGridDDA->rowCount(), 0);
    for (QWidget *botao : {static_cast<QWidget *>(janela->b_detalhe), static_cast<QWidget *>(janela->btnVincular)}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        EXPECT_FALSE(botao->isEnabled());
        const QPalette &p = botao->palette();
        EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), QPalette().color(QPalette::Disabled, QPalette::ButtonText));
    }
}

// Enter in the re-import question answers "Não": an earlier import is never overwritten by it.
TEST_F(JanelaUsuarioDDATest, ReimportQuestionDefaultsToNo)
{
    const QString nome = retornoGerado();
    abre();
    dialogos->answerFile(nome);
    janela->Importar1->Click();
    dialogos->answerFile(nome);
    dialogos->answer(ModalResult::No);
    kv::ui::runGuarded([&] { janela->Importar1->Click(); });
    EXPECT_TRUE(dialogos->log().last().startsWith("Confirmation: Atenção! Este Arquivo já foi importado"));
    ASSERT_TRUE(dialogos->lastMessageRequest());
    EXPECT_EQ(dialogos->lastMessageRequest()->defaultButton, ModalResult::No);
    EXPECT_EQ(dialogos->pending(), 0);
}

} // namespace
