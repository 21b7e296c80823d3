/*
 * Drives windows of two generations and the filter dialog through simulated keys, clicks and
 * scripted answers. ComMemo puts the same three controls on either base window, so one helper can
 * compare what Enter does in both. The title-click fixture opens a query on generated rows; each
 * click rewrites the query's SQL text, which the tests read back together with the row the query
 * then stands on.
 */
#include "framework/C_Consult_Form5.h"
#include "framework/C_Filter.h"
#include "framework/C_Form.h"
#include "framework/GridControl.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QFontMetrics>
#include <QTest>

using namespace kv::ui;

namespace {

template <class Form>
struct ComMemo : Form
{
    ComMemo()
    {
        // Creation order is Qt's default tab order, which makes E_Depois the control after the
        // memo.
        edit = new Edit(this, "E_Primeiro");
        memo = new Memo(this, "Memo1");
        depois = new Edit(this, "E_Depois");
        this->clientLayout()->addWidget(edit);
        this->clientLayout()->addWidget(memo);
        this->clientLayout()->addWidget(depois);
        this->Create();
    }
    Edit *edit;
    Memo *memo;
    Edit *depois;
};

template <class Form>
QWidget *focoAposEnterNoMemo(ComMemo<Form> &janela)
{
    janela.show();
    // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns a
    // pointer; a failure here is recorded and the helper goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.SetActiveControl(*janela.memo);
    QTest::keyClick(janela.memo, Qt::Key_Return);
    return janela.ActiveControl();
}

TEST(EnterRule, MemoKeepsEnterOnlyInTheFiveGeneration)
{
    ComMemo<TF_Single_Form5> cinco;
    EXPECT_EQ(focoAposEnterNoMemo(cinco), cinco.memo);
    EXPECT_EQ(cinco.memo->Text(), "\n");
    ComMemo<TF_Single_Form> dois;
    EXPECT_EQ(focoAposEnterNoMemo(dois), dois.depois);
    EXPECT_EQ(dois.memo->Text(), "");
}

TEST(SingleForm, EscClosesThroughTheReboundButton)
{
    ComMemo<TF_Single_Form5> janela;
    int fechou = 0;
    // The handler counts and then closes the window itself, so a count of 1 shows that Esc went
    // through OnClick, and did so once.
    janela.B_Sair->OnClick = [&] {
        ++fechou;
        janela.B_SairClick();
    };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.SetActiveControl(*janela.edit);
    QTest::keyClick(janela.edit, Qt::Key_Escape);
    EXPECT_EQ(fechou, 1);
    EXPECT_FALSE(janela.isVisible());
}

TEST(ToolBar, ACaptionWiderThanItsButtonPushesTheNextOneAlong)
{
    // Given a window asking for a button narrower than its bold caption
    TF_Single_Form5 janela;
    kv::ui::SpeedButton *largo = BotaoToolBar(janela.ToolBar1, QStringLiteral("B_Largo"),
                                              QStringLiteral("&Atualizar Fornecedor"), QString(), 40);
    kv::ui::SpeedButton *proximo = BotaoToolBar(janela.ToolBar1, QStringLiteral("B_Proximo"),
                                                QStringLiteral("&Leitor"), QString(), 65);
    // Then the whole caption fits and the next button starts after it
    EXPECT_GE(largo->width(), QFontMetrics(largo->font()).horizontalAdvance(QStringLiteral("Atualizar Fornecedor")));
    // In Qt right() is x + width - 1, so a button at 0 with width 120 gives 119 and the next one
    // may start at 120.
    EXPECT_GT(proximo->x(), largo->geometry().right());
}

TEST(Filter, OkAndCancelOnlyClose)
{
    TFilter filtro;
    kv::ui::testing::TestDialogs dialogs;
    dialogs.answerModal([&](QDialog &) {
        filtro.B_OK->Click();
        return 0;
    });
    // The result is Cancel although OK was clicked, so a caller cannot tell the two buttons apart
    // by it.
    EXPECT_EQ(filtro.ShowModal(), toInt(ModalResult::Cancel));
    EXPECT_EQ(filtro.Caption(), "Filter");
}

class CliqueTituloTest : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The rows are (1, 9), (2, 8) and (3, 7). The columns run in opposite directions, so the
        // first codigo tells which order is in force: 3 for valor, 1 for codigo.
        query.SQL().Add("SELECT x AS codigo, 10 - x AS valor FROM generate_series(1, 3) x");
        fonte.setDataSet(&query);
        grade->setDataSource(&fonte);
        query.Open();
        grade->createColumnsFromFields();
    }

    QStringList linhasFinais(int n) const { return query.SQL().lines().mid(query.SQL().Count() - n); }

    TF_Consult_Form5 janela;
    kv::db::Query query{"Data_Base"};
    kv::db::DataSource fonte;
    GridControl *grade = new GridControl(&janela, "DBGrid1");
};

TEST_F(CliqueTituloTest, TextWithoutMarkersGainsThemAndOrders)
{
    janela.CliqueTitulo(grade->columnByField("valor"));
    EXPECT_EQ(query.SQL().Count(), 4);
    EXPECT_EQ(linhasFinais(3),
              QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"valor\""}));
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.FieldByName("codigo").AsInteger(), 3);
}

TEST_F(CliqueTituloTest, TwoClicksLeaveOneMarkerAndOneOrder)
{
    janela.CliqueTitulo(grade->columnByField("valor"));
    janela.CliqueTitulo(grade->columnByField("codigo"));
    EXPECT_EQ(query.SQL().lines().filter("/* Clausula ORDER BY */").size(), 1);
    // The quote after ORDER BY keeps the marker line, which holds the same words, out of the
    // count.
    EXPECT_EQ(query.SQL().lines().filter("ORDER BY \"").size(), 1);
    EXPECT_EQ(query.SQL().lines().last(), "ORDER BY \"codigo\"");
    EXPECT_EQ(query.FieldByName("codigo").AsInteger(), 1);
}

} // namespace
