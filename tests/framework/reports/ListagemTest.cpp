/*
 * Builds listings with TF_Listagem and TF_Listagem5 from a grid over generated titles and checks
 * which columns they print, where, with what alignment and on how many pages. The usual path is
 * abre to fill the query, criaGrade for a grid on it, addColumn, then CriaRelatorio; the checks
 * read the bands' items directly, or the document or PDF generated from them. Column layout and
 * hidden columns are table-driven, the remaining cases stand alone.
 */
#include "RelatorioFixture.h"

#include "framework/reports/U_Listagem.h"
#include "framework/reports/U_Listagem5.h"
#include "platform/report/PageSetup.h"
#include "tests/platform/report/PdfReader.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using kv::grid::GridView;
using namespace kv::report;

namespace {

// Names the fields a band prints, in item order. The cast is unchecked, so the band must hold
// DBText items and nothing else; it is used on detail bands, not on the caption band.
QStringList campos(const Band &band)
{
    QStringList c;
    for (const auto &item : band.items())
        c << static_cast<const DBText &>(*item).fieldName();
    return c;
}

// One row of the layout table. A shorter larguras adds just the first columns; a fifth width would
// index past the names in the test. The fields expected in print are comma-joined in impressas, in
// the form that joining campos gives.
struct CasoLayout
{
    const char *nome;
    std::vector<int> larguras; // columns CODIGO, NOME, VALOR, VENCIMENTO in this order
    const char *impressas;
    bool paisagem;
};

class LayoutListagem : public RelatorioFixture, public ::testing::WithParamInterface<CasoLayout>
{
};

TEST_P(LayoutListagem, ColunasOrientacaoERodape)
{
    const CasoLayout &caso = GetParam();
    abre(3);
    GridView &g = criaGrade(GridView::Kind::DataGrid);
    const char *nomes[] = {"CODIGO", "NOME", "VALOR", "VENCIMENTO"};
    for (size_t i = 0; i < caso.larguras.size(); ++i)
        g.addColumn(QString::fromLatin1(nomes[i]), QStringLiteral("T") + QString::fromLatin1(nomes[i]))
            .setWidth(caso.larguras[i]);
    TF_Listagem l;
    // Read before CriaRelatorio, which moves the footer items when it turns the page; read
    // afterwards, the positions would be compared with themselves.
    const double dataPortrait = l.QRSysData1->left();
    const double paginaPortrait = l.QRSysData2->left();
    const double tituloRelatorio = l.QRLabel1->left();

    l.CriaRelatorio(g);

    EXPECT_EQ(campos(*l.DetailBand1).join(u','), QString::fromLatin1(caso.impressas));
    EXPECT_EQ(l.page().orientation == Orientation::Landscape, caso.paisagem);
    // Landscape moves the footer's date and page number by the 328 pixels gained, the rest stays
    const double desloc = caso.paisagem ? pixelsToMm(328) : 0.0;
    EXPECT_DOUBLE_EQ(l.QRSysData1->left(), dataPortrait + desloc);
    EXPECT_DOUBLE_EQ(l.QRSysData2->left(), paginaPortrait + desloc);
    EXPECT_DOUBLE_EQ(l.QRLabel1->left(), tituloRelatorio);
    // Captions and data share place and width; each column 10 pixels after the one before
    double esperado = pixelsToMm(1);
    // One index serves both bands, so they must hold the columns in the same order. With widths of
    // 200 the expected left edges are 1, 211 and 421 pixels, converted to millimetres.
    for (size_t i = 0; i < l.DetailBand1->items().size(); ++i) {
        const Item &titulo = *l.ColumnHeaderBand1->items()[i];
        const Item &dado = *l.DetailBand1->items()[i];
        EXPECT_DOUBLE_EQ(titulo.left(), esperado) << i;
        EXPECT_DOUBLE_EQ(dado.left(), titulo.left());
        EXPECT_DOUBLE_EQ(dado.width(), titulo.width());
        EXPECT_LE(dado.right(), l.DetailBand1->width() + 1e-6);
        esperado = titulo.right() + pixelsToMm(10);
    }
}

// Widths add up from 1 pixel before the first column and 10 between neighbours. Three columns of
// 200 end at 621, inside 718; a fourth ends at 831 and needs landscape. With 300, 300, 900 and
// 100, VALOR would run from 621 to 1521, past even 1047, so it is left out and VENCIMENTO takes
// its place, ending at 721. A single column of 716 ends at 717 and stays in portrait.
INSTANTIATE_TEST_SUITE_P(
    Casos, LayoutListagem,
    ::testing::Values(
        // A4 portrait holds 718 pixels between the margins, landscape 1047
        CasoLayout{"CabeEmRetrato", {200, 200, 200}, "CODIGO,NOME,VALOR", false},
        CasoLayout{"UmaColunaAMaisViraPaisagem", {200, 200, 200, 200}, "CODIGO,NOME,VALOR,VENCIMENTO",
                   true},
        CasoLayout{"LargaDemaisSaiEAMaisEstreitaFica", {300, 300, 900, 100}, "CODIGO,NOME,VENCIMENTO",
                   true},
        CasoLayout{"ExatamenteNaBordaCabe", {716}, "CODIGO", false}),
    [](const ::testing::TestParamInfo<CasoLayout> &c) { return std::string(c.param.nome); });

struct CasoOcultas
{
    const char *nome;
    bool geracao5;
    GridView::Kind tipo;
    const char *impressas;
};

class ColunasOcultas : public RelatorioFixture, public ::testing::WithParamInterface<CasoOcultas>
{
};

TEST_P(ColunasOcultas, EntramSoOndeAGeracaoEAVisaoMandam)
{
    const CasoOcultas &caso = GetParam();
    abre(2);
    GridView &g = criaGrade(caso.tipo);
    const int banda = caso.tipo == GridView::Kind::Banded ? g.addBand(QStringLiteral("Dados")) : -1;
    g.addColumn(QStringLiteral("CODIGO"), {}, banda).setWidth(60);
    g.addColumn(QStringLiteral("NOME"), {}, banda).setVisible(false);
    g.addColumn(QStringLiteral("VALOR"), {}, banda).setWidth(90);

    QStringList impressas;
    if (caso.geracao5) {
        TF_Listagem5 l;
        l.CriaRelatorio(g);
        impressas = campos(*l.DetailBand1);
    } else {
        TF_Listagem l;
        l.CriaRelatorio(g);
        impressas = campos(*l.DetailBand1);
    }
    EXPECT_EQ(impressas.join(u','), QString::fromLatin1(caso.impressas));
}

// TF_Listagem leaves out the hidden NOME. With TF_Listagem5 the view decides: a data grid or a
// table prints it all the same, a banded view does not.
INSTANTIATE_TEST_SUITE_P(
    Casos, ColunasOcultas,
    ::testing::Values(CasoOcultas{"Grade2SoVisiveis", false, GridView::Kind::DataGrid, "CODIGO,VALOR"},
                      CasoOcultas{"Grade5Todas", true, GridView::Kind::DataGrid, "CODIGO,NOME,VALOR"},
                      CasoOcultas{"Tabela5Todas", true, GridView::Kind::Table, "CODIGO,NOME,VALOR"},
                      CasoOcultas{"Bandas5SoVisiveis", true, GridView::Kind::Banded, "CODIGO,VALOR"}),
    [](const ::testing::TestParamInfo<CasoOcultas> &c) { return std::string(c.param.nome); });

// Gives one letter per item, D when the right-align flag is set and E for anything else, so a
// centred item also reads E.
QString lados(const Band &band)
{
    QStringList l;
    for (const auto &item : band.items())
        l << ((item->alignment() & Qt::AlignRight) ? QStringLiteral("D") : QStringLiteral("E"));
    return l.join(QString());
}

TEST_F(RelatorioFixture, AlinhamentoSegueAGradeNa2EOTipoDoCampoNa5)
{
    abre(1);
    GridView &g = criaGrade(GridView::Kind::DataGrid);
    for (const char *c : {"CODIGO", "NOME", "VALOR", "VENCIMENTO", "OBS", "CRIADO"})
        g.addColumn(QString::fromLatin1(c)).setWidth(60);
    // Column 1 is NOME, a text. Setting it right tells the two classes apart: TF_Listagem follows
    // the grid and gives D in second place, TF_Listagem5 goes by the field and gives E.
    g.column(1).setAlignment(Qt::AlignRight);
    g.column(1).setHeaderAlignment(Qt::AlignHCenter);

    TF_Listagem l2;
    l2.CriaRelatorio(g);
    EXPECT_TRUE(l2.ColumnHeaderBand1->items()[1]->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(lados(*l2.DetailBand1), QStringLiteral("DDDDED")); // the grid's own, NOME set right

    // "5": numbers right in a data grid (the database's dates carry a time, as the ERP's do);
    // the views also right-align texts and date-times
    TF_Listagem5 grade5;
    grade5.CriaRelatorio(g);
    EXPECT_EQ(lados(*grade5.DetailBand1), QStringLiteral("DEDEEE"));
    EXPECT_EQ(lados(*grade5.ColumnHeaderBand1), QStringLiteral("DEDEEE"));
    // criaGrade replaces the grid the fixture owns, so g refers to a destroyed object from here
    // on.
    GridView &tv = criaGrade(GridView::Kind::Table);
    for (const char *c : {"CODIGO", "NOME", "VALOR", "VENCIMENTO", "OBS", "CRIADO"})
        tv.addColumn(QString::fromLatin1(c)).setWidth(60);
    TF_Listagem5 tabela5;
    tabela5.CriaRelatorio(tv);
    EXPECT_EQ(lados(*tabela5.DetailBand1), QStringLiteral("DDDDDD"));
}

TEST_F(RelatorioFixture, SemDataSetNaoMontaNada)
{
    // Made by hand because criaGrade would attach the fixture's data source. The grid does have a
    // column, so an empty detail band comes from the missing data set alone.
    kv::grid::GridView semFonte(GridView::Kind::Table);
    semFonte.addColumn(QStringLiteral("CODIGO"));
    TF_Listagem5 l;
    l.CriaRelatorio(semFonte);
    EXPECT_EQ(l.dataSet(), nullptr);
    EXPECT_TRUE(l.DetailBand1->items().empty());
}

TEST_F(RelatorioFixture, ListagemEmPdfTrazTituloColunasLinhasRodapeEPaginas)
{
    // Given 120 titles listed from a table view, captioned as a list window does
    abre(120);
    GridView &g = criaGrade(GridView::Kind::Table);
    g.addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código")).setWidth(60);
    g.addColumn(QStringLiteral("NOME"), QStringLiteral("Fornecedor")).setWidth(200);
    g.addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor")).setWidth(110);
    g.addColumn(QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento")).setWidth(90);
    TF_Listagem5 l;
    l.CriaRelatorio(g);
    l.QRLabel1->setCaption(QStringLiteral("Listagem Títulos a Pagar"));
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("listagem.pdf"));

    // When it is written as PDF
    const int paginas = l.exportToPdf(arquivo);

    // Then it has the pages the rows need, each with title, captions and footer
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(kvtest::pdfInfo(arquivo, QStringLiteral("Pages")), QStringLiteral("3"));
    const QStringList folhas = kvtest::pdfText(arquivo).split(u'\f');
    for (int p = 0; p < 3; ++p) {
        const QString &f = folhas[p];
        EXPECT_TRUE(f.contains(QStringLiteral("Listagem Títulos a Pagar"))) << p;
        for (const char *t : {"Código", "Fornecedor", "Valor", "Vencimento", "KALVO - Sistemas Corporativos",
                              "Emissão:"})
            EXPECT_TRUE(f.contains(QString::fromUtf8(t))) << p << ' ' << t;
        EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral("Página:\\s+%1\\s*$").arg(p + 1),
                                                  QRegularExpression::MultilineOption)))
            << f.toStdString();
        EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral("Emissão:\\s+\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"))));
    }
    // and every row once, in pt-BR
    const QString texto = folhas.join(QString());
    // The expected texts repeat the query's formulas: for n = 1 the row reads 1, Fornecedor 1,
    // 1.234,50 and 02/02/2024. The first arg(n) fills both %1 marks, and the value is escaped so
    // that its dots match as dots and not as any character.
    for (int n = 1; n <= 120; ++n) {
        const QString valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n * 1234.5, 'f', 2);
        const QString linha = QStringLiteral("%1\\s+Fornecedor %1\\s+%2\\s+%3")
                                  .arg(n)
                                  .arg(QRegularExpression::escape(valor),
                                       QDate(2024, 2, 1).addDays(n).toString(QStringLiteral("dd/MM/yyyy")));
        // The blanks required around the row keep a match from starting or ending inside a longer
        // number. A count of exactly one catches a row lost at a page break as well as one
        // repeated there.
        EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("(^|\\s)") + linha + QStringLiteral("\\s"))), 1)
            << linha.toStdString();
    }
}

TEST_F(RelatorioFixture, QuadroVazioNa2NaoImprimeENa5ImprimeComTituloVisualizacao)
{
    // Without rows the classes part ways: TF_Listagem generates no page at all, TF_Listagem5 one
    // page that still carries the footer.
    abre(0);
    GridView &g = criaGrade(GridView::Kind::DataGrid);
    g.addColumn(QStringLiteral("CODIGO"));
    TF_Listagem l2;
    l2.CriaRelatorio(g);
    EXPECT_EQ(l2.generate()->pageCount(), 0);
    TF_Listagem5 l5;
    l5.CriaRelatorio(g);
    const auto doc = l5.generate();
    EXPECT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(doc->title, QStringLiteral("Visualização"));
    EXPECT_TRUE(doc->pageTexts(0).contains(QStringLiteral(" KALVO - Sistemas Corporativos")));
}

} // namespace
