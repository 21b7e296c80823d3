/*
 * Works the three search dialogs through scripts and checks the SQL they build, the rows they show
 * and the value they return. TF_PesquisaGlobal2 and TF_PesquisaGlobal5 get a statement through
 * Open and add their own predicate and ordering to it, while TF_PesquisaGlobal runs a statement
 * that the caller has put in Query with a :WordSearch parameter. The script must be queued with
 * answerModal before Open, since Open runs it. What the script sees is mostly kept in locals and
 * compared after Open returns.
 */
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/ClausulaSQL.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QCoreApplication>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

// The rows are picked to tell cases apart: "beta" hits two of them, the digit 2 occurs in both 2
// and 12, 12 sorts differently as text and as number, and D'AVILA holds a quote.
const QString Fornecedores = QStringLiteral(
    "SELECT codigo, nome FROM (VALUES (1, 'ACME'), (2, 'BETA LTDA'), (3, 'D''AVILA'), "
    "(12, 'BETA FILIAL')) f(codigo, nome)");

class PesquisaTest : public kvtest::BancoTeste
{
protected:
    // The predicate lines between the markers.
    static QStringList linhasWhere(const kv::db::Query &q)
    {
        const int w = UltimaLinhaCom(q.SQL(), MarcadorWhere);
        const int o = UltimaLinhaCom(q.SQL(), MarcadorOrderBy);
        return q.SQL().lines().mid(w + 1, o - w - 1);
    }
    // The rows shown, one "codigo nome" per row.
    static QStringList linhas(kv::db::Query &q)
    {
        // Walks the query to its end, so the cursor no longer stands on a chosen row afterwards. A
        // caller that goes on to use the current row must position it again.
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + ' ' + q.Fields(1).AsString();
        return r;
    }
};

TEST_F(PesquisaTest, TwoSearchesLeaveOneWhereLineAndTitleClickKeepsIt)
{
    TF_PesquisaGlobal2 dialogo;
    TestDialogs dialogs;
    QStringList filtrado, ordenado;
    dialogs.answerModal([&](QDialog &) {
        dialogo.Word_Search->SetText("beta");
        dialogo.B_Pesquisa->Click();
        dialogo.Word_Search->SetText("acme");
        dialogo.B_Pesquisa->Click();
        EXPECT_EQ(linhasWhere(dialogo.Query).size(), 1);
        // The last search has to hit two rows, otherwise the title click below would have no order
        // to change.
        dialogo.Word_Search->SetText("beta");
        dialogo.B_Pesquisa->Click();
        filtrado = linhas(dialogo.Query);
        // Ordering by name puts BETA FILIAL before BETA LTDA, so code 12 moves ahead of 2 while
        // the filter stays.
        dialogo.CliqueTitulo(dialogo.DBGrid1->columnByField("nome"));
        EXPECT_EQ(linhasWhere(dialogo.Query).size(), 1);
        ordenado = linhas(dialogo.Query);
        // linhas left the cursor at the end. Back on a row, the null result can come from the
        // cancel and not from a missing row.
        dialogo.Query.First();
        dialogo.B_Cancela->Click();
        return 0;
    });
    // DefaultOperator 1 is "Contendo" in this dialog.
    EXPECT_EQ(dialogo.Open(Fornecedores, 1, 2, 1, pgWordSearch), QVariant());
    EXPECT_EQ(filtrado, QStringList({"2 BETA LTDA", "12 BETA FILIAL"}));
    EXPECT_EQ(ordenado, QStringList({"12 BETA FILIAL", "2 BETA LTDA"}));
}

TEST_F(PesquisaTest, SingleHitClosesWithOkAndReturnsTheResultColumn)
{
    TF_PesquisaGlobal5 dialogo;
    TestDialogs dialogs;
    QString operador;
    dialogs.answerModal([&](QDialog &) {
        // The same operator argument 1 that means "Contendo" in TF_PesquisaGlobal2 selects
        // "Iniciado" here, so the numbers can't be carried from one dialog to the other.
        operador = dialogo.ComboBox2->Text();
        // Typed in mixed case, it still finds ACME. That is the one hit, so the dialog closes with
        // OK without a press on B_OK.
        dialogo.Word_Search->SetText("Acm");
        dialogo.B_Localiza->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open(Fornecedores, 1, 2, 1, pgWordSearch).toLongLong(), 1);
    EXPECT_EQ(operador, "Iniciado");
    // Open leaves the query closed, so the result has to be taken from its return value.
    EXPECT_FALSE(dialogo.Query.Active());
}

TEST_F(PesquisaTest, QuoteIsSearchedLiterallyAndNumbersCanBeSearched)
{
    TF_PesquisaGlobal5 dialogo;
    TestDialogs dialogs;
    QStringList comAspas, numero, exato;
    dialogs.answerModal([&](QDialog &) {
        dialogo.ComboBox2->SetItemIndex(2); // Contendo
        // Pasted unescaped into the predicate, this text would end the literal and make the
        // condition true for other rows. The empty list shows that it was searched for as plain
        // text.
        dialogo.Word_Search->SetText("' OR '1'='1");
        dialogo.B_Localiza->Click();
        comAspas = linhas(dialogo.Query);
        dialogo.Word_Search->SetText("d'a");
        dialogo.B_Localiza->Click();
        return 0; // one hit: chosen
    });
    // The first number is the result column, counted from 1: 2 returns the name here, where 1
    // returned the code in the test above.
    EXPECT_EQ(dialogo.Open(Fornecedores, 2, 2, 3, pgWordSearch).toString(), "D'AVILA");
    EXPECT_TRUE(comAspas.isEmpty());

    dialogs.answerModal([&](QDialog &) {
        dialogo.ComboBox1->SetItemIndex(0); // codigo, a number
        // "Contendo" on a number column looks at the digits as text, so 2 finds both 2 and 12.
        dialogo.Word_Search->SetText("2");
        dialogo.B_Localiza->Click();
        numero = linhas(dialogo.Query);
        // With this option the operator compares the column's value instead of its text. As text,
        // "12" would sort below "3" and drop out.
        dialogo.RadioIdentico->SetChecked(true);
        dialogo.ComboBox2->SetItemIndex(7); // ">="
        dialogo.Word_Search->SetText("3");
        dialogo.B_Localiza->Click();
        exato = linhas(dialogo.Query);
        dialogo.B_Cancela->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open(Fornecedores, 2, 1, 3, pgWordSearch), QVariant());
    EXPECT_EQ(numero, QStringList({"2 BETA LTDA", "12 BETA FILIAL"}));
    // Compared as numbers: 12 >= 3.
    EXPECT_EQ(exato, QStringList({"3 D'AVILA", "12 BETA FILIAL"}));
}

// A number column searched with what a user types in Brazil: "0,5" is the number 0.5 when
// compared, and the column's text is the number as Oracle writes it (",5", "12,25").
TEST_F(PesquisaTest, DecimalCommaIsReadAsOracleReadsIt)
{
    const QString valores = QStringLiteral(
        "SELECT valor, nome FROM (VALUES (CAST(0.50 AS numeric(12,2)), 'MEIO'), "
        "(CAST(12.25 AS numeric(12,2)), 'DOZE'), (CAST(3 AS numeric(12,2)), 'TRES')) v(valor, nome)");
    // One search and its outcome. identico picks the radio button, operador is the entry's text in
    // ComboBox2, and esperado holds the names found, joined by a space, or an empty text for no
    // hit.
    struct Caso
    {
        bool identico;
        const char *operador;
        const char *texto;
        const char *esperado;
    };
    // Both ways of reading the column meet here. Compared as a value, "0,5" equals 0.50 and "3,0"
    // lets 3 and 12.25 through. Searched as text, ",5" finds 0.50 and "2,2" lies inside "12,25",
    // but "0,5" finds nothing because that text has no leading zero.
    const Caso casos[] = {{true, "=", "0,5", "MEIO"},          {true, ">=", "3,0", "DOZE TRES"},
                          {true, "=", "12.25", "DOZE"},        {false, "Contendo", ",5", "MEIO"},
                          {false, "Contendo", "2,2", "DOZE"},  {false, "=", "3", "TRES"},
                          {false, "Contendo", "0,5", ""}};
    TF_PesquisaGlobal5 dialogo;
    TestDialogs dialogs;
    QStringList achados;
    dialogs.answerModal([&](QDialog &) {
        dialogo.ComboBox1->SetItemIndex(0); // valor
        // The seven cases run one after another within a single Open, each search replacing the
        // one before.
        for (const Caso &c : casos) {
            (c.identico ? dialogo.RadioIdentico : dialogo.RadioMaiuscula)->SetChecked(true);
            // Looked up by text, so the operators in the table must be spelled exactly as in the
            // list.
            dialogo.ComboBox2->SetItemIndex(dialogo.ComboBox2->findText(QString::fromUtf8(c.operador)));
            dialogo.Word_Search->SetText(QString::fromUtf8(c.texto));
            dialogo.B_Localiza->Click();
            QStringList nomes;
            for (dialogo.Query.First(); !dialogo.Query.Eof(); dialogo.Query.Next())
                nomes << dialogo.Query.Fields(1).AsString();
            achados << nomes.join(u' ');
        }
        dialogo.B_Cancela->Click();
        return 0;
    });
    dialogo.Open(valores, 2, 1, 3, pgWordSearch);
    QStringList esperados;
    for (const Caso &c : casos)
        esperados << QString::fromUtf8(c.esperado);
    EXPECT_EQ(achados, esperados);
}

TEST_F(PesquisaTest, RowidIsNeitherListedNorShown)
{
    TF_PesquisaGlobal5 dialogo;
    TestDialogs dialogs;
    QStringList colunas;
    QString escolhida;
    // Starts as true, so the check below fails if the script never reads the column.
    bool rowidVisivel = true;
    dialogs.answerModal([&](QDialog &) {
        for (int i = 0; i < dialogo.ComboBox1->count(); ++i)
            colunas << dialogo.ComboBox1->itemText(i);
        escolhida = dialogo.ComboBox1->Text();
        // The column still exists in the grid and is merely hidden, which is why it can be looked
        // up by name.
        rowidVisivel = dialogo.DBGrid1->columnByField("rowid")->isVisible();
        dialogo.B_OK->Click();
        return 0;
    });
    // The column numbers still count the hidden rowid: 3 is nome and 2 is codigo.
    const QVariant r = dialogo.Open("SELECT 'r1' AS rowid, codigo, nome FROM (" + Fornecedores + ") x",
                                    3, 2, 1, pgWordSearch, "codigo");
    EXPECT_EQ(colunas, QStringList({"CODIGO", "NOME"}));
    EXPECT_EQ(escolhida, "CODIGO");
    EXPECT_FALSE(rowidVisivel);
    EXPECT_EQ(r.toString(), "ACME"); // first row by the order column
}

TEST_F(PesquisaTest, ParameterSearchAndTitleClicksAscDescAsc)
{
    TF_PesquisaGlobal dialogo;
    dialogo.Query.SQL().Add(Fornecedores);
    // The name is compared in upper case, so a bare "beta" would match nothing. The two hits
    // depend on the dialog turning the typed text into an upper-case pattern.
    dialogo.Query.SQL().SetText("SELECT * FROM (" + Fornecedores + ") x where upper(nome) like :WordSearch");
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    TestDialogs dialogs;
    QList<QStringList> ordens;
    dialogs.answerModal([&](QDialog &) {
        dialogo.Word_Search->SetText("beta");
        dialogo.B_Pesquisa->Click();
        // The first click sorts ascending, the second descending, and the third ascending again.
        // The codes compare as numbers, so 2 comes before 12.
        for (int i = 0; i < 3; ++i) {
            dialogo.CliqueTitulo(dialogo.DBGrid1->columnByField("codigo"));
            ordens << linhas(dialogo.Query);
        }
        // The third click left the order ascending, so the last row is code 12. That is the row OK
        // returns.
        dialogo.Query.Last();
        dialogo.B_OK->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open().toString(), "BETA FILIAL");
    // The other columns of the chosen row can still be read after the dialog has closed, counted
    // from 1 like ResultField.
    EXPECT_EQ(dialogo.GetResults(1).toLongLong(), 12);
    const QStringList asc{"2 BETA LTDA", "12 BETA FILIAL"};
    const QStringList desc{"12 BETA FILIAL", "2 BETA LTDA"};
    EXPECT_EQ(ordens, QList<QStringList>({asc, desc, asc}));
}

TEST_F(PesquisaTest, ParameterTitleClickThatFailsGoesBack)
{
    TF_PesquisaGlobal dialogo;
    // An ordering the server refuses: json values have no order.
    dialogo.Query.SQL().SetText(
        "SELECT codigo, CAST('{}' AS json) AS dados FROM (SELECT 1 AS codigo) x WHERE :WordSearch <> ''");
    dialogo.WordSearch = true;
    TestDialogs dialogs;
    QString depois;
    dialogs.answerModal([&](QDialog &) {
        // Taken just before the click, so the comparison covers what the failed ordering did to
        // the statement and nothing earlier.
        const QString antes = dialogo.Query.SQL().Text();
        // Through the guard, as the grid's title click runs it: the abort ends it quietly.
        runGuarded([&] { dialogo.CliqueTitulo(dialogo.DBGrid1->columnByField("dados")); });
        depois = dialogo.Query.SQL().Text() == antes ? "restaurado" : "alterado";
        dialogo.B_Cancela->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open(), QVariant());
    EXPECT_EQ(depois, "restaurado");
    EXPECT_TRUE(dialogs.log().contains("Error: Erro no filtro!"));
}

TEST_F(PesquisaTest, CancelAndEmptyResultReturnNull)
{
    TF_PesquisaGlobal2 dialogo;
    TestDialogs dialogs;
    dialogs.answerModal([&](QDialog &) {
        // OK is pressed with no row to take, and Open answers null, the same as for a cancel.
        dialogo.B_OK->Click();
        return 0;
    });
    EXPECT_EQ(dialogo.Open("SELECT 1 AS a WHERE false", 1, 1, 1, pgSingle), QVariant());
    // With pgSingle there is nothing to search for, and Panel1 is hidden.
    EXPECT_FALSE(dialogo.Panel1->Visible());
}

// At the size the dialog opens with, the search field shows what a user types (a name of some
// twenty letters), beside the column and operator lists, the search button and the case options.
TEST_F(PesquisaTest, SearchFieldShowsWhatIsTypedAtTheOpeningSize)
{
    // Takes the common base class, so one measurement serves both dialogs. abre makes the call to
    // Open on the concrete type, and it must come after the script is queued.
    const auto largura = [](TF_PesquisaPredicado &dialogo, auto abre) {
        TestDialogs dialogs;
        int campo = 0;
        int texto = 0;
        dialogs.answerModal([&](QDialog &) {
            dialogo.show();
            // The layout gets its final sizes while events are handled. Measured earlier, the
            // field's width would not be the one a user sees.
            QCoreApplication::processEvents();
            campo = dialogo.Word_Search->contentsRect().width();
            // Twenty letters measured in the field's own font, so the check follows the font in
            // use instead of a fixed pixel width.
            texto = dialogo.Word_Search->fontMetrics().horizontalAdvance(QStringLiteral("PAPELARIA CENTRAL LT"));
            dialogo.B_Cancela->Click();
            return 0;
        });
        abre();
        EXPECT_GE(campo, texto);
    };
    {
        SCOPED_TRACE("TF_PesquisaGlobal2");
        TF_PesquisaGlobal2 dialogo;
        largura(dialogo, [&] { dialogo.Open(Fornecedores, 1, 2, 1, pgWordSearch); });
    }
    {
        SCOPED_TRACE("TF_PesquisaGlobal5");
        TF_PesquisaGlobal5 dialogo;
        largura(dialogo, [&] { dialogo.Open(Fornecedores, 1, 2, 1, pgWordSearch); });
    }
}

} // namespace
