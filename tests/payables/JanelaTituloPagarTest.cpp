// The list window itself: showing, the company choice, the status boxes' interplay, the
// operators per search field, "Altera" between editing and viewing, row colours and pictures,
// the list report, and a picture of the window on the demo data.

#include "tests/payables/BaseTituloPagar.h"

#include "framework/GridControl.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/grid/GridView.h"
#include "platform/report/Band.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Tests that read rows must store their titles before mostra(), because the window is filled while
// it is being shown; a title added later needs another search to be listed. Tests of the boxes and
// the operator list need no rows and stop at cria().
class JanelaTituloPagarTest : public BaseTituloPagar
{
protected:
    // Shows the window as its creator would (FormShow runs the first search).
    void mostra()
    {
        // cria() has to run first, since the next line already goes through janela.
        cria();
        janela->FormShow();
    }
    // The demo's titles in every state, listed as a user first sees them with all boxes ticked.
    void mostraDemo()
    {
        // The fixture's own companies, titles and settings go first, so the rows listed afterwards
        // come from the demo scripts. Naming the tables in one TRUNCATE lets those tied to each
        // other by foreign keys be emptied together.
        exec(QStringLiteral("TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.especie_titulo, "
                            "kalvo_fin.especie_titulo_usuario, kalvo_fin.indice, kalvo_mat.fornecedor, "
                            "kalvo_fis.empresa, kalvo.config_kalvo, kalvo_fin.ocorrencia_pagar, kalvo_rh.funcionario"));
        // A fatal assertion inside a helper ends just that helper. The wrapper makes this method
        // return too, so the window is not shown on half-loaded data.
        ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql",
                                                 "/database/91-demo-titulos.sql",
                                                 "/database/95-demo-recibos.sql"}));
        // The boxes are ticked after showing, so the rows of the first search are still those of
        // the initial boxes; the explicit search at the end replaces them.
        mostra();
        janela->CheckBox2->SetChecked(true);
        janela->CheckBox3->SetChecked(true);
        janela->B_PesquisaClick();
    }
};

TEST_F(JanelaTituloPagarTest, ShowingListsEveryCompanyAndChoosesFirstSearchField)
{
    titulo(QStringLiteral("UM"), QDate::currentDate().addDays(1));
    Titulo dois;
    dois.numero = QStringLiteral("DOIS");
    dois.empresa = 2;
    titulo(dois);
    // Set before the window is created, because the receipt button is expected to be visible as
    // soon as the window is shown.
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET recibo_titulo_pagar = 1"));
    mostra();
    EXPECT_EQ(janela->v_origem, "T");
    // "<Todas>" counts as an entry beside the two companies and is the selected one, though entry
    // 0 is company 1. EmpresaEscolhida() gives 0 for it, which is a company code meaning no
    // restriction and not a position in the list.
    ASSERT_EQ(janela->Combo_Empresa->count(), 3);
    EXPECT_EQ(janela->Combo_Empresa->itemText(0), "( 01) EMPRESA UM");
    EXPECT_EQ(janela->Combo_Empresa->Text(), "<Todas>");
    EXPECT_EQ(janela->EmpresaEscolhida(), 0);
    EXPECT_EQ(janela->ComboBox1->Text(), "Numero_Titulo");
    EXPECT_EQ(janela->ComboBox2->Text(), "Contendo");
    EXPECT_TRUE(janela->B_Recibo->Visible());
    EXPECT_FALSE(janela->b_solicitacao->Visible());
    EXPECT_EQ(numeros(), (QStringList{"UM", "DOIS"}));

    // Choosing a company re-lists it alone.
    janela->SelecionaEmpresa(2);
    // No drop-down list was opened here, so the test calls its close-up handler itself; that is
    // the step expected to list the titles again.
    janela->Combo_EmpresaCloseUp();
    EXPECT_EQ(numeros(), QStringList{"DOIS"});
}

TEST_F(JanelaTituloPagarTest, StatusBoxesInterplay)
{
    cria();
    // The first three boxes start as the opposite of what ticking CheckBox4 should leave: off, on,
    // off must become on, off, on. A box the handler failed to touch would therefore show up.
    janela->CheckBox1->SetChecked(false);
    janela->CheckBox2->SetChecked(true);
    janela->CheckBox3->SetChecked(false);
    janela->CheckBox4->SetChecked(true);
    EXPECT_TRUE(janela->CheckBox1->Checked());
    EXPECT_FALSE(janela->CheckBox2->Checked());
    EXPECT_TRUE(janela->CheckBox3->Checked());
    // The exclusion works in the other direction as well: ticking CheckBox2 takes the tick from
    // CheckBox4, while CheckBox1 keeps the one it was given above.
    janela->CheckBox2->SetChecked(true);
    EXPECT_FALSE(janela->CheckBox4->Checked());
    EXPECT_TRUE(janela->CheckBox1->Checked());
    // Unticking "PagFor" leaves the others alone.
    janela->CheckBox4->SetChecked(true);
    // CheckBox4 is ticked again first, so that there is a tick to remove. The boxes must then stay
    // as that tick left them, not return to their earlier state.
    janela->CheckBox4->SetChecked(false);
    EXPECT_TRUE(janela->CheckBox3->Checked());
    EXPECT_FALSE(janela->CheckBox2->Checked());
}

TEST_F(JanelaTituloPagarTest, SearchFieldChangeOffersItsOperators)
{
    cria();
    // Choosing a field refills the operator list and selects its default. The streamed index tells
    // which field failed, as the assertion text is the same for the whole loop.
    for (int i : {1, 6, 7, 8, 9}) {
        janela->ComboBox1->SetItemIndex(i);
        EXPECT_EQ(janela->ComboBox2->count(), 6) << i;
        EXPECT_EQ(janela->ComboBox2->Text(), "=") << i;
    }
    // With the loop above this covers indexes 0 to 13. The step from 9 to 0 also proves the
    // refill: six operators with "=" selected must give way to nine with "Contendo".
    for (int i : {0, 2, 3, 4, 5, 10, 11, 12, 13}) {
        janela->ComboBox1->SetItemIndex(i);
        EXPECT_EQ(janela->ComboBox2->count(), 9) << i;
        EXPECT_EQ(janela->ComboBox2->Text(), "Contendo") << i;
    }
}

TEST_F(JanelaTituloPagarTest, PagForListsOpenTitlesAwaitingAReturn)
{
    // Both titles are open and due on the same day, so the payment rows inserted below for the
    // first one are the sole reason for listing it without the other.
    const qint64 aguardando = titulo(QStringLiteral("AGUARDANDO"), QDate::currentDate().addDays(2));
    titulo(QStringLiteral("SEM-REMESSA"), QDate::currentDate().addDays(2));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                        "sequencial_titulo_pagar, descricao_modalidade) VALUES (50, %1, 'BOLETO')")
             .arg(aguardando));
    // The item hangs on the title through modality 50. Its empty retorno is what marks the title
    // as still waiting.
    exec(QStringLiteral("INSERT INTO kalvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, "
                        "id_titulo_pagar_modalidade, retorno) VALUES (60, 50, NULL)"));
    mostra();
    janela->CheckBox4->SetChecked(true);
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros(), QStringList{"AGUARDANDO"});
    // The list's RETORNO is a computed value, not the stored column: the item holds NULL there,
    // yet the row must show 1.
    EXPECT_EQ(janela->Q_TituloPagar.FieldByName(QStringLiteral("RETORNO")).AsInteger(), 1);
    EXPECT_EQ(janela->Q_TituloPagar.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE_PAGAMENTO")).AsString(),
              "BOLETO");
}

TEST_F(JanelaTituloPagarTest, AlteraEditsUnapprovedTitlesAndViewsApprovedOnes)
{
    const qint64 livre = titulo(QStringLiteral("LIVRE"), QDate::currentDate().addDays(2));
    const qint64 aprovado = titulo(QStringLiteral("APROVADO"), QDate::currentDate().addDays(3));
    // This row is what separates the two titles; nothing is changed in the title itself.
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) "
                        "VALUES (%1, 'V', 'CHEFE')")
             .arg(aprovado));
    mostra();
    TF_Titulo_Pagar_Detalhe *detalhe = janela->F_Titulo_Pagar_Detalhe;
    // What the detail looked like while open. The state starts as Inactive, which no check below
    // expects, so a detail that did not open cannot pass by its default values.
    struct Visto
    {
        bool ativa = false;
        bool parcela = true;
        kv::db::DataSetState estado = kv::db::DataSetState::Inactive;
    };
    // Opens the title with the given key through the button and returns what was seen. The answer
    // is queued before the click, since the click returns after the modal detail has closed, and
    // the state must be read inside because it is back to Browse afterwards. EXPECT is used
    // because the ASSERT macros cannot stand in a function that returns a value.
    auto abre = [&](qint64 chave) {
        Visto v;
        EXPECT_TRUE(janela->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        dialogos->answerModal([&](QDialog &) {
            v.ativa = detalhe->AtivaOuDesativa;
            v.parcela = detalhe->b_parcela->Enabled();
            v.estado = janela->Q_TituloPagar.State();
            return 0;
        });
        janela->B_Altera->Click();
        return v;
    };
    // The detail's own show sequence opens the installments of an edited title again.
    Visto v = abre(livre);
    EXPECT_TRUE(v.ativa);
    EXPECT_TRUE(v.parcela);
    EXPECT_EQ(v.estado, kv::db::DataSetState::Edit);
    // Viewing a national-currency title clears its exchange closing, which edits it.
    v = abre(aprovado);
    EXPECT_FALSE(v.ativa);
    EXPECT_EQ(v.estado, kv::db::DataSetState::Edit);
    // The company allows changing approved titles.
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1)"));
    // The window has stayed open since before the parameter was inserted, so this also checks that
    // the permission is read when the detail opens and not kept from the first showing.
    v = abre(aprovado);
    EXPECT_TRUE(v.ativa);
    EXPECT_EQ(v.estado, kv::db::DataSetState::Edit);
    EXPECT_EQ(janela->Q_TituloPagar.State(), kv::db::DataSetState::Browse);
    // Three calls queued three answers; none left over means that the detail opened for each of
    // them.
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(JanelaTituloPagarTest, NewOpensTheDetailOnAnInsertAndDeleteRemovesAfterTheQuestion)
{
    const qint64 chave = titulo(QStringLiteral("APAGAR"), QDate::currentDate().addDays(2));
    mostra();
    TF_Titulo_Pagar_Detalhe *detalhe = janela->F_Titulo_Pagar_Detalhe;
    bool ativa = false;
    bool parcela = false;
    kv::db::DataSetState estado = kv::db::DataSetState::Inactive;
    // The variables start as false, false and Inactive, the opposite of what is expected, so the
    // checks fail if the detail does not open.
    dialogos->answerModal([&](QDialog &) {
        ativa = detalhe->AtivaOuDesativa;
        parcela = detalhe->b_parcela->Enabled();
        estado = janela->Q_TituloPagar.State();
        return 0;
    });
    janela->B_Novo->Click();
    EXPECT_TRUE(ativa);
    EXPECT_TRUE(parcela);
    EXPECT_EQ(estado, kv::db::DataSetState::Insert);
    // Closing the detail without saving must also end the insert, otherwise the Locate and the
    // deletion below would start from a pending record.
    EXPECT_EQ(janela->Q_TituloPagar.State(), kv::db::DataSetState::Browse);

    // The deletion acts on the current record, so the cursor is put on the title explicitly after
    // the insert.
    ASSERT_TRUE(janela->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
    dialogos->answer(kv::ui::ModalResult::Yes);
    janela->B_Exclui->Click();
    EXPECT_EQ(dialogos->log().last(), "Confirmation: Deseja excluir registro?");
    // A count of zero shows two things: the title was deleted, and the insert abandoned above
    // stored nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar")), "0");
}

TEST_F(JanelaTituloPagarTest, TitleClickOrdersAscendingThenDescendingAndSearchStillWorks)
{
    // Entered by due date as B, A, C, so the order of a plain search, BAC, differs from both ABC
    // and CBA and the three can be told apart.
    titulo(QStringLiteral("B"), QDate::currentDate().addDays(1));
    titulo(QStringLiteral("A"), QDate::currentDate().addDays(2));
    titulo(QStringLiteral("C"), QDate::currentDate().addDays(3));
    mostra();
    kv::grid::GridColumn *numero = janela->DBGrid1->columnByField(QStringLiteral("NUMERO_TITULO"));
    // Walks the query itself and not the grid, so the order checked is that of the data. It leaves
    // the cursor past the last row.
    auto ordem = [this] {
        QStringList r;
        kv::db::Query &q = janela->Q_TituloPagar;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        return r.join(QString());
    };
    janela->OnCliqueTitulo(numero);
    EXPECT_EQ(ordem(), "ABC");
    // The same column a second time turns the direction round instead of sorting ascending again.
    janela->OnCliqueTitulo(numero);
    EXPECT_EQ(ordem(), "CBA");
    // Reopening keeps the order; a new search starts from the text as designed.
    janela->Combo_EmpresaCloseUp();
    EXPECT_EQ(ordem(), "CBA");
    janela->B_PesquisaClick();
    EXPECT_EQ(ordem(), "BAC");
}

TEST_F(JanelaTituloPagarTest, RowColoursAndPagForPictures)
{
    const QDate hoje = QDate::currentDate();
    // One title on each side of the limit: due yesterday is overdue, due today is not yet. The
    // third is nine days past due but settled, so its date must give it no colour.
    titulo(QStringLiteral("VENCIDO"), hoje.addDays(-1));
    titulo(QStringLiteral("A-VENCER"), hoje);
    titulo(QStringLiteral("PAGO"), hoje.addDays(-9), hoje.addDays(-9));
    mostra();
    janela->CheckBox2->SetChecked(true);
    janela->CheckBox3->SetChecked(true);
    janela->B_PesquisaClick();
    GridControl &g = *janela->DBGrid1;
    kv::grid::GridColumn &numero = *g.columnByField(QStringLiteral("NUMERO_TITULO"));
    kv::grid::GridColumn &pagFor = *g.columnByField(QStringLiteral("RETORNO"));
    QStringList cores;
    for (int linha = 0; linha < g.rowCount(); ++linha) {
        const kv::grid::CellStyle s = g.cellStyle(linha, numero, false);
        // An invalid colour means that the row sets none of its own and is drawn in the default
        // one, written here as "padrão".
        cores << g.displayText(linha, numero) + "=" + (s.foreground.isValid() ? s.foreground.name() : "padrão");
        EXPECT_FALSE(g.cellStyle(linha, pagFor, false).picture.isNull());
    }
    // Sorted by text, because the order of the rows is not what is being checked.
    cores.sort();
    EXPECT_EQ(cores, (QStringList{"A-VENCER=#0000ff", "PAGO=padrão", "VENCIDO=#ff0000"}));
    // Stands for a user dragging the column wider: releasing the mouse must bring it back from 90
    // to its fixed 40.
    pagFor.setWidth(90);
    janela->DBGrid1MouseUp();
    EXPECT_EQ(pagFor.width(), 40);
}

TEST_F(JanelaTituloPagarTest, ListReportShowsTheBoxesCompanyLinesAndTotals)
{
    titulo(QStringLiteral("RELATORIO-1"), QDate::currentDate().addDays(2));
    // The total looked for below depends on the first title's default value: 100.00 + 1234.56 =
    // 1.334,56. Changing the helper's default changes that text.
    Titulo segundo;
    segundo.numero = QStringLiteral("RELATORIO-2");
    segundo.valor = QStringLiteral("1234.56");
    titulo(segundo);
    mostra();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    std::unique_ptr<kv::report::Report> r = janela->RelatorioListagem();
    ASSERT_GE(r->exportToPdf(pdf), 1);
    QProcess p;
    // Needs pdftotext on the machine running the tests; "-layout" keeps a row's columns on one
    // line and "-" writes to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *esperado : {"Listagem de Títulos a Pagar", "Abertos", "Liquidados", "Vencidos", "PagFor",
                                 "Empresa:", "<Todas>", "Vr. Atualizado", "RELATORIO-1", "RELATORIO-2",
                                 "Total", "1.334,56", "KALVO - Sistemas Corporativos", "Usuário:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // The button previews it, with the list's controls locked meanwhile.
    bool travado = false;
    // The lock lasts as long as the preview, so it has to be read from inside the modal dialog;
    // after the click the panel is enabled again.
    dialogos->answerModal([&](QDialog &) {
        travado = !janela->Panel_Filtro->Enabled();
        return 0;
    });
    janela->B_Print->Click();
    EXPECT_TRUE(travado);
    EXPECT_TRUE(janela->Panel_Filtro->Enabled());
}

TEST_F(JanelaTituloPagarTest, ListReportValuesInThousandsAndColumnTitlesThatFit)
{
    Titulo t;
    t.numero = QStringLiteral("MILHAR");
    t.valor = QStringLiteral("1234.5");
    titulo(t);
    mostra();
    std::unique_ptr<kv::report::Report> r = janela->RelatorioListagem();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    ASSERT_GE(r->exportToPdf(pdf), 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    // Stays empty if the title is not printed, and the count below is then 0 instead of 3.
    QString linha;
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.contains(QStringLiteral("MILHAR")))
            linha = l;
    // Original, open and updated value alike.
    EXPECT_EQ(linha.count(QStringLiteral("1.234,50")), 3) << linha.toStdString();

    // Every column title is whole inside its own column, none over its neighbour.
    QImage medida(1, 1, QImage::Format_RGB32);
    // 1200 dots per inch, given in dots per metre (an inch is 0.0254 m). Measuring at so fine a
    // resolution keeps the rounding of glyph widths out of the result.
    medida.setDotsPerMeterX(qRound(1200 / 0.0254));
    medida.setDotsPerMeterY(qRound(1200 / 0.0254));
    std::vector<const kv::report::Label *> titulos;
    for (const auto &band : r->bands())
        for (const auto &item : band->items())
            if (item->name().startsWith(QStringLiteral("ppTitulo")))
                titulos.push_back(dynamic_cast<const kv::report::Label *>(item.get()));
    // Without a fixed number, renamed labels would leave the list empty and the loop below would
    // pass without checking anything.
    ASSERT_EQ(titulos.size(), 11u);
    for (size_t i = 0; i < titulos.size(); ++i) {
        const kv::report::Label &l = *titulos[i];
        // Dots at 1200 per inch turned into millimetres: 945 dots * 25.4 / 1200 is about 20 mm.
        const double largura = QFontMetricsF(l.font(), &medida).horizontalAdvance(l.caption()) * 25.4 / 1200;
        EXPECT_LE(largura, l.width()) << l.caption().toStdString();
        // The last title has no right-hand neighbour. The comparison relies on the labels being
        // stored from left to right.
        if (i + 1 < titulos.size()) {
            EXPECT_LE(l.right(), titulos[i + 1]->left()) << l.caption().toStdString();
        }
    }
}

TEST_F(JanelaTituloPagarTest, GridColumnsHaveRoomForTheirTitlesAndTheDemoValues)
{
    mostraDemo();
    // Column widths are read from the table as laid out, so the window is given a size, shown, and
    // its pending events handled first.
    janela->resize(1500, 560);
    janela->show();
    QCoreApplication::processEvents();
    QTableView *tabela = janela->DBGrid1->tableView();
    const QFontMetrics letra(tabela->font());
    const QFontMetrics cabecalho(tabela->horizontalHeader()->font());
    for (int c = 0; c < tabela->model()->columnCount(); ++c) {
        const kv::grid::GridColumn *coluna = janela->DBGrid1->columnAt(c);
        // The "PagFor" column keeps its fixed narrow width: it shows a picture.
        if (!coluna || coluna->fieldName() == QLatin1String("RETORNO"))
            continue;
        SCOPED_TRACE(coluna->caption().toStdString());
        const int largura = tabela->columnWidth(c);
        // The 16 pixels are room beside the caption: one 60 pixels wide needs a column of at least
        // 76. Values below get 8.
        EXPECT_GE(largura, cabecalho.horizontalAdvance(coluna->caption()) + 16);
        for (int r = 0; r < janela->DBGrid1->rowCount(); ++r)
            EXPECT_GE(largura, letra.horizontalAdvance(janela->DBGrid1->displayText(r, *coluna)) + 8)
                << janela->DBGrid1->displayText(r, *coluna).toStdString();
    }
    janela->hide();
}

TEST_F(JanelaTituloPagarTest, SettledDemoTitlesShowWhatWasPaid)
{
    mostraDemo();
    int liquidados = 0;
    for (int r = 0; r < janela->DBGrid1->rowCount(); ++r) {
        if (janela->DBGrid1->value(r, QStringLiteral("DATA_BAIXA")).isNull())
            continue;
        ++liquidados;
        EXPECT_FALSE(janela->DBGrid1->value(r, QStringLiteral("VALOR_PAGO")).isNull())
            << janela->DBGrid1->value(r, QStringLiteral("NUMERO_TITULO")).toString().toStdString();
    }
    // Guards the loop, which would pass on a list without settled titles.
    EXPECT_GE(liquidados, 4);
}

TEST_F(JanelaTituloPagarTest, WindowOnTheDemoTitlesToPng)
{
    // Loads the demo without the receipts script that mostraDemo() adds, so the number of rows
    // expected below belongs to these two scripts.
    exec(QStringLiteral("TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.especie_titulo, kalvo_fin.especie_titulo_usuario, "
                        "kalvo_fin.indice, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo.config_kalvo, "
                        "kalvo_fin.ocorrencia_pagar, kalvo_rh.funcionario"));
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql",
                                             "/database/91-demo-titulos.sql"}));
    mostra();
    janela->CheckBox2->SetChecked(true);
    janela->CheckBox3->SetChecked(true);
    janela->B_PesquisaClick();
    EXPECT_EQ(janela->Q_TituloPagar.RecordCount(), 19); // with the five titles of the DDA sample files
    janela->resize(1500, 560);
    janela->show();
    QCoreApplication::processEvents();
    const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagar.png");
    ASSERT_TRUE(janela->grab().save(arquivo));
    // Read back from disk, so a file that was written but cannot be decoded as an image fails too.
    EXPECT_FALSE(QImage(arquivo).isNull());
    janela->hide();
}

} // namespace
