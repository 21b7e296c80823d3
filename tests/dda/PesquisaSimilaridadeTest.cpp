// The similar-value picker on its own: the two lists, the word search and the answers.

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/GridControl.h"
#include "platform/db/Field.h"
#include "tests/dda/BaseJanelaDDA.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

namespace {

// Runs the picker against three open titles of 1000, 1040.50 and 1060, with 1000 as the value
// sought and 950 to 1050 as the range. The first belongs in the upper list, the second in the
// lower one and the third in neither. SetUp fills a fresh picker for each test; the tests then
// work its combos, search field and buttons, and read the outcome from its two queries, its grids
// or Result.
class PesquisaSimilaridadeTest : public BaseJanelaDDA
{
protected:
    void SetUp() override
    {
        BaseJanelaDDA::SetUp();
        exato = titulo(QStringLiteral("1000"));
        perto = titulo(QStringLiteral("1040.50"));
        longe = titulo(QStringLiteral("1060"));
        // The two numbers differ in case, abc-1 in the lower list and ABC-2 in the upper, so a
        // search that minds case keeps one list and empties the other.
        exec(QString("UPDATE kalvo_fin.titulo_pagar SET numero_titulo = 'abc-1' WHERE "
                     "sequencial_titulo_pagar = %1").arg(perto));
        exec(QString("UPDATE kalvo_fin.titulo_pagar SET numero_titulo = 'ABC-2' WHERE "
                     "sequencial_titulo_pagar = %1").arg(exato));
        exec(QStringLiteral("INSERT INTO kalvo.clausula_in (chave, numero) VALUES (10, 10)"));
        pesquisa = kv::ui::createWindow<TF_PesquisaTitulosComSimilaridade>();
        pesquisa->Prepara(0, kv::Money(1000), kv::Money(950), kv::Money(1050));
        // Called directly so that the lists are filled even in the tests that never show the
        // window.
        pesquisa->FormShow();
    }
    void TearDown() override
    {
        // The picker goes first, in the reverse of SetUp's order. Its pointer starts null, so this
        // holds even when SetUp stops before creating it.
        delete pesquisa;
        BaseJanelaDDA::TearDown();
    }
    // Gives one "key amount" string per row, such as the key followed by "R$ 1.000,00". It walks
    // the query itself, so the cursor is left past the last row.
    static QStringList chaves(kv::db::Query &q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("Chave Título").AsString() + " " + q.FieldByName("Valor").AsString();
        return r;
    }
    qint64 exato = 0, perto = 0, longe = 0;
    TF_PesquisaTitulosComSimilaridade *pesquisa = nullptr;
};

TEST_F(PesquisaSimilaridadeTest, EqualAboveSimilarBelowAndTheSearchNarrowsBoth)
{
    EXPECT_EQ(chaves(pesquisa->Q_Correspondentes), QStringList{QString::number(exato) + " R$ 1.000,00"});
    EXPECT_EQ(chaves(pesquisa->Q_Similares), QStringList{QString::number(perto) + " R$ 1.040,50"});
    EXPECT_EQ(pesquisa->ComboBox1->Text(), "Chave Título");
    EXPECT_EQ(pesquisa->ComboBox2->Text(), "Contendo");

    // "abc" while upper case is chosen searches ABC: only the upper list keeps its title.
    pesquisa->ComboBox1->SetItemIndex(pesquisa->ComboBox1->findText("N° Titulo"));
    // The blanks must be dropped before searching: ABC-2 contains "ABC" but not " ABC ".
    pesquisa->Word_Search->SetText(" abc ");
    pesquisa->B_Localiza->Click();
    EXPECT_EQ(chaves(pesquisa->Q_Correspondentes).size(), 1);
    EXPECT_TRUE(chaves(pesquisa->Q_Similares).isEmpty());
    // Choosing lower case must release the upper case button; the same word then matches abc-1 and
    // no longer ABC-2.
    pesquisa->RadioMinuscula->click();
    EXPECT_FALSE(pesquisa->RadioMaiuscula->Checked());
    pesquisa->B_Localiza->Click();
    EXPECT_TRUE(chaves(pesquisa->Q_Correspondentes).isEmpty());
    EXPECT_EQ(chaves(pesquisa->Q_Similares).size(), 1);

    // A number column searched with a comparison, then the full lists back.
    pesquisa->ComboBox1->SetItemIndex(pesquisa->ComboBox1->findText("Valor Aberto"));
    pesquisa->ComboBox2->SetItemIndex(pesquisa->ComboBox2->findText(">"));
    pesquisa->Word_Search->SetText("1040");
    pesquisa->B_Localiza->Click();
    EXPECT_TRUE(chaves(pesquisa->Q_Correspondentes).isEmpty());
    EXPECT_EQ(chaves(pesquisa->Q_Similares).size(), 1);
    // A word of blanks alone counts as no word: the lists come back whole although "Valor Aberto"
    // and ">" are still chosen.
    pesquisa->Word_Search->SetText("  ");
    pesquisa->B_Localiza->Click();
    EXPECT_EQ(chaves(pesquisa->Q_Correspondentes).size(), 1);
    EXPECT_EQ(chaves(pesquisa->Q_Similares).size(), 1);
}

TEST_F(PesquisaSimilaridadeTest, OkAnswersFromTheListWithTheFocusElseFromTheLowerOne)
{
    pesquisa->show();
    // A search leaves the focus where the user types.
    pesquisa->Word_Search->SetText(QStringLiteral("1"));
    // The focus is moved away first, so the check below passes only if the search itself brings it
    // back.
    pesquisa->grd_Correspondente->setFocus();
    pesquisa->B_Localiza->Click();
    EXPECT_EQ(pesquisa->focusWidget(), pesquisa->Word_Search);
    // Lifts the filter so that both lists have their title again for the cases below.
    pesquisa->Word_Search->SetText(QString());
    pesquisa->B_Localiza->Click();

    struct Caso
    {
        QWidget *foco;
        qint64 esperado;
    };
    // The search field belongs to neither list, so its case expects the lower list's title.
    const Caso casos[] = {{pesquisa->grd_Correspondente, exato},
                          {pesquisa->grd_Similares, perto},
                          {pesquisa->Word_Search, perto}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.foco->objectName().toStdString());
        c.foco->setFocus();
        pesquisa->B_Sair->Click();
        EXPECT_EQ(pesquisa->Result.toLongLong(), c.esperado);
        EXPECT_EQ(pesquisa->ModalResultValue(), kv::ui::toInt(kv::ui::ModalResult::OK));
    }
    // Result still holds the key from the last OK, so a null here shows that this button clears
    // it.
    pesquisa->b_detalhe->Click();
    EXPECT_TRUE(pesquisa->Result.isNull());

    // The lower list empty: the search field answers 0, even with a title above.
    pesquisa->Prepara(0, kv::Money(1000), kv::Money(999), kv::Money(1001));
    // The range 999 to 1001 leaves out 1040.50 but still holds 1000, so only the lower list is
    // empty.
    pesquisa->Word_Search->setFocus();
    pesquisa->B_Sair->Click();
    // The number 0 is expected here, not the null that b_detalhe leaves.
    EXPECT_EQ(pesquisa->Result, QVariant(0));
    pesquisa->hide();
}

// An amount typed with the decimal comma, as Oracle reads it against the number column: compared
// as a number, and searched as the number's text with the comma ("1040,5": Oracle writes no
// trailing zero).
TEST_F(PesquisaSimilaridadeTest, AmountTypedWithADecimalCommaFindsTheOpenValue)
{
    struct Caso
    {
        const char *operador;
        const char *texto;
        int similares;
    };
    // Both spellings equal 1040.50 as numbers, and ">" is strict, so "1040,5" finds nothing above
    // itself. As text the value is "1040,5", which ends in "0,5" but does not contain "1040,50".
    const Caso casos[] = {{"=", "1040,50", 1}, {"=", "1040,5", 1}, {">", "1040,49", 1},
                          {">", "1040,5", 0},  {"Contendo", "1040,5", 1}, {"Contendo", "1040,50", 0},
                          {"Finalizado", "0,5", 1}};
    pesquisa->ComboBox1->SetItemIndex(pesquisa->ComboBox1->findText("Valor Aberto"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.operador) + " " + c.texto);
        pesquisa->ComboBox2->SetItemIndex(pesquisa->ComboBox2->findText(QString::fromUtf8(c.operador)));
        pesquisa->Word_Search->SetText(QString::fromUtf8(c.texto));
        pesquisa->B_Localiza->Click();
        EXPECT_EQ(chaves(pesquisa->Q_Similares).size(), c.similares);
        // The title of 1000 fits none of the cases: it is neither equal to nor above the amounts,
        // and its text has no "0,5".
        EXPECT_TRUE(chaves(pesquisa->Q_Correspondentes).isEmpty());
    }
}

TEST_F(PesquisaSimilaridadeTest, BothValueColumnsShowTheSameCurrencyText)
{
    for (GridControl *grade : {pesquisa->grd_Correspondente, pesquisa->grd_Similares}) {
        // Stops here unless the row read below exists.
        ASSERT_EQ(grade->rowCount(), 1);
        const QString valor = grade->displayText(0, *grade->columnByField(QStringLiteral("Valor")));
        EXPECT_EQ(grade->displayText(0, *grade->columnByField(QStringLiteral("Valor Aberto"))), valor);
        EXPECT_TRUE(valor == "R$ 1.000,00" || valor == "R$ 1.040,50") << valor.toStdString();
    }
}

// At the size it opens with, each list shows all its columns without scrolling sideways, and
// each caption stands over its values as they are aligned (keys and amounts to the right).
TEST_F(PesquisaSimilaridadeTest, EveryColumnInViewAndCaptionsOverTheirValues)
{
    pesquisa->show();
    // Lets the pending layout events run, since the scroll range is only meaningful once the grids
    // have their real size.
    QCoreApplication::processEvents();
    for (GridControl *grade : {pesquisa->grd_Correspondente, pesquisa->grd_Similares}) {
        SCOPED_TRACE(grade->Name().toStdString());
        QTableView *tabela = grade->tableView();
        // A maximum of 0 means there is nothing left to scroll to.
        EXPECT_EQ(tabela->horizontalScrollBar()->maximum(), 0);
        const QAbstractItemModel *m = tabela->model();
        ASSERT_GT(m->rowCount(), 0);
        for (int c = 0; c < m->columnCount(); ++c) {
            const auto celula = m->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            const auto titulo = m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
            // The mask drops the vertical flags, so a caption and a cell may differ in height
            // position but not in side.
            EXPECT_EQ(titulo & Qt::AlignHorizontal_Mask, celula & Qt::AlignHorizontal_Mask)
                << m->headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }
    pesquisa->hide();
}

} // namespace
