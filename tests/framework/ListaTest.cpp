#include "tests/framework/JanelasTeste.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"

#include <QHeaderView>
#include <QTableView>

#include <functional>

using namespace kvtest;

namespace {

using ListaTest = RegistroTest;

QStringList nomes(kv::db::Query &q)
{
    QStringList n;
    for (q.First(); !q.Eof(); q.Next())
        n << q.FieldByName("NOME").AsString();
    return n;
}

// Every statement sent since the log was cleared was a test run of a criterion.
bool soTestes(const QStringList &enviados)
{
    for (const QString &s : enviados) {
        if (!s.contains("1 = 0"))
            return false;
    }
    return true;
}

TEST_F(ListaTest, FilterButtonOfTheTwoListRewritesItAndRemembersTheCriterion)
{
    // Given a "2" list of the two rows
    TF_Lista2 lista;
    lista.FormShow();
    const QString inicial = lista.tabela.SQL().Text();

    // When the user types a criterion and confirms
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal &>(w);
        EXPECT_EQ(f.MemoWhere->Text(), "");
        f.MemoWhere->SetText("nome = 'BETA'");
        f.B_OK->Click();
        return 0;
    });
    lista.B_Filtro->Click();

    // Then the list holds that row, the criterion is remembered and the start text kept
    EXPECT_EQ(nomes(lista.tabela), QStringList({"BETA"}));
    EXPECT_EQ(lista.GetCriterioFiltro(), "nome = 'BETA'");
    EXPECT_EQ(lista.GetSQLPrincipal(), inicial);
    EXPECT_TRUE(lista.tabela.SQL().Text().contains(":KV_FILTRO_1"));

    // When the dialog opens again it shows the criterion; confirming it unchanged or
    // cancelling leaves the list as it is, without reopening it
    for (const bool confirma : {true, false}) {
        dialogs.answerModal([&](QDialog &w) {
            auto &f = dynamic_cast<TF_FiltroGlobal &>(w);
            EXPECT_EQ(f.MemoWhere->Text(), "nome = 'BETA'");
            (confirma ? f.B_OK : f.B_Cancela)->Click();
            return 0;
        });
        db->clearStatementLog();
        lista.B_Filtro->Click();
        EXPECT_TRUE(soTestes(enviados())) << enviados().join('\n').toStdString();
        EXPECT_EQ(nomes(lista.tabela), QStringList({"BETA"}));
    }
}

TEST_F(ListaTest, AChangedValueAloneReopensTheTwoList)
{
    // Given a "2" list of the two rows
    TF_Lista2 lista;
    lista.FormShow();
    struct Passo
    {
        const char *criterio;
        QStringList linhas;
        bool reabre;
    } const passos[] = {
        {"nome = 'BETA'", {"BETA"}, true},
        {"nome = 'ACME'", {"ACME"}, true},  // same text sent, another value
        {"NOME  =  'ACME'", {"ACME"}, false}, // the same criterion written otherwise
        {"codigo = 2", {"BETA"}, true},
        {"codigo = 1", {"ACME"}, true},
        {"nome = 'acme'", {}, true}, // values are compared as typed
        {"cadastro = TO_DATE('20/02/2024', 'DD-MM-YYYY')", {"BETA"}, true},
        {"cadastro = TO_DATE('20/02/2024', 'DD-MM-YYYY')", {"BETA"}, false},
        {"cadastro = TO_DATE('10/01/2024', 'DD-MM-YYYY')", {"ACME"}, true},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.criterio);
        // When the user changes the criterion and confirms
        dialogs.answerModal([&](QDialog &w) {
            auto &f = dynamic_cast<TF_FiltroGlobal &>(w);
            f.MemoWhere->SetText(p.criterio);
            f.B_OK->Click();
            return 0;
        });
        db->clearStatementLog();
        lista.B_Filtro->Click();
        // Then the list shows the rows of that value, reopened only when something changed
        EXPECT_EQ(nomes(lista.tabela), p.linhas);
        EXPECT_EQ(!soTestes(enviados()), p.reabre) << enviados().join('\n').toStdString();
    }
}

TEST_F(ListaTest, AplicaFiltroAddsTheProgramsConditionAndTheDialogKeepsIt)
{
    // Given a "2" list of the two rows
    TF_Lista2 lista;
    lista.FormShow();

    // When the program filters it, no dialog shows and the condition is remembered
    lista.AplicaFiltro("codigo > 1");
    EXPECT_TRUE(dialogs.log().isEmpty());
    EXPECT_EQ(nomes(lista.tabela), QStringList({"BETA"}));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, "codigo > 1");

    // Then a criterion of the user is joined to that condition, not put in its place
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal &>(w);
        f.MemoWhere->SetText("codigo >= 1");
        f.B_OK->Click();
        return 0;
    });
    lista.B_Filtro->Click();
    EXPECT_EQ(nomes(lista.tabela), QStringList({"BETA"}));
    EXPECT_EQ(lista.GetCriterioFiltro(), "codigo >= 1");
}

struct DataImpossivel
{
    const char *nome;
    std::function<void(TF_FiltroGlobal &, TestDialogs &)> digita;
    const char *mensagem;
};

class DataImpossivelNaLista : public ListaTest, public ::testing::WithParamInterface<DataImpossivel>
{
};

TEST_P(DataImpossivelNaLista, IsRefusedAndTheListStaysAsItWas)
{
    // Given a "2" list of the two rows
    TF_Lista2 lista;
    lista.FormShow();
    const QString antes = lista.tabela.SQL().Text();

    // When the user gives 31/02/2024 for the date column, then gives up
    QString memo;
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal &>(w);
        db->clearStatementLog();
        GetParam().digita(f, dialogs);
        memo = f.MemoWhere->Text();
        EXPECT_TRUE(f.isVisible()); // the refusal keeps the dialog open
        f.B_Cancela->Click();
        return 0;
    });
    lista.B_Filtro->Click();

    // Then the message is the dialog's, nothing ran and the list is unchanged
    EXPECT_TRUE(dialogs.log().last().startsWith(QString::fromUtf8(GetParam().mensagem)))
        << dialogs.log().last().toStdString();
    EXPECT_TRUE(enviados().isEmpty()) << enviados().join('\n').toStdString();
    EXPECT_EQ(lista.tabela.SQL().Text(), antes);
    EXPECT_EQ(lista.GetCriterioFiltro(), "");
    EXPECT_EQ(nomes(lista.tabela), QStringList({"ACME", "BETA"}));
    if (std::string(GetParam().nome) == "EqualsButton") {
        EXPECT_EQ(memo, ""); // nothing was appended to the criterion
    }
}

const DataImpossivel DatasImpossiveis[] = {
    {"EqualsButton",
     [](TF_FiltroGlobal &f, TestDialogs &d) {
         f.ListFieldWhere->SetItemIndex(f.ListFieldWhere->Items().indexOf("CADASTRO"));
         d.answerInput(QStringLiteral("31/02/2024"));
         f.B_Igual->Click();
     },
     "Error: Data Inválida!\nEstilo válido : DD/MM/AAAA"},
    {"TypedCriterion",
     [](TF_FiltroGlobal &f, TestDialogs &) {
         f.MemoWhere->SetText("cadastro = TO_DATE('31/02/2024', 'DD-MM-YYYY')");
         f.B_OK->Click();
     },
     "Error: Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"},
};
INSTANTIATE_TEST_SUITE_P(Lista, DataImpossivelNaLista, ::testing::ValuesIn(DatasImpossiveis),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A "5" list whose text carries the markers the filter and the title clicks rewrite, and a
// parameter of its own that must survive both.
class TF_ListaMarcada : public TF_EntryGrid5
{
public:
    TF_ListaMarcada()
    {
        MainTable.SQL().Assign({"SELECT * FROM (SELECT codigo, nome FROM fw2_banco WHERE codigo > :MINIMO) B",
                                MarcadorWhere, MarcadorOrderBy, "ORDER BY \"codigo\""});
        MainTable.ParamByName("MINIMO").setAsInteger(0);
        Create();
    }
};

void acrescentaCriterio(TF_FiltroGlobal2 &f, const char *conector, const char *valor)
{
    f.Q_Criterio.Append();
    f.Q_Criterio.FieldByName("CONECTOR").setAsString(conector);
    f.Q_Criterio.FieldByName("CAMPO").setAsString("NOME");
    f.Q_Criterio.FieldByName("VALOR1").setAsString(valor);
    f.Q_Criterio.Post();
}

TEST_F(ListaTest, FiveListFilterKeepsTheConfirmedCriteriaUntilTheWindowCloses)
{
    // Given a "5" list of the two rows
    TF_ListaMarcada lista;
    lista.FormShow();

    // When the user filters on one name and confirms
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal2 &>(w);
        EXPECT_EQ(f.Q_Criterio.RecordCount(), 0);
        acrescentaCriterio(f, "E", "BETA");
        f.B_OK->Click();
        return 0;
    });
    lista.B_Filtro->Click();
    EXPECT_EQ(nomes(lista.MainTable), QStringList({"BETA"}));
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 1);

    // Then the next showing starts from that row; a row added and cancelled is not kept
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal2 &>(w);
        EXPECT_EQ(f.Q_Criterio.RecordCount(), 1);
        EXPECT_EQ(f.Q_Criterio.FieldByName("VALOR1").AsString(), "BETA");
        acrescentaCriterio(f, "OU", "ACME");
        f.B_Cancela->Click();
        return 0;
    });
    lista.B_Filtro->Click();
    EXPECT_EQ(lista.Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(nomes(lista.MainTable), QStringList({"BETA"}));

    // And a confirmed second row comes back as well, in order
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal2 &>(w);
        f.Q_Criterio.Last();
        acrescentaCriterio(f, "OU", "ACME");
        f.B_OK->Click();
        return 0;
    });
    lista.B_Filtro->Click();
    EXPECT_EQ(nomes(lista.MainTable), QStringList({"ACME", "BETA"}));
    QStringList guardados;
    for (lista.Q_Criterio_Filtro2.First(); !lista.Q_Criterio_Filtro2.Eof(); lista.Q_Criterio_Filtro2.Next())
        guardados << lista.Q_Criterio_Filtro2.FieldByName("VALOR1").AsString();
    EXPECT_EQ(guardados, QStringList({"BETA", "ACME"}));

    // When the window closes and shows again, the criteria are gone
    lista.FormClose();
    lista.FormShow();
    dialogs.answerModal([&](QDialog &w) {
        auto &f = dynamic_cast<TF_FiltroGlobal2 &>(w);
        EXPECT_EQ(f.Q_Criterio.RecordCount(), 0);
        f.B_Cancela->Click();
        return 0;
    });
    lista.B_Filtro->Click();
}

TEST_F(ListaTest, TableViewTitleClickOfTheFiveListFollowsTheViewsOrder)
{
    // Given a "5" list shown in a table view
    TF_ListaMarcada lista;
    auto *vista = new GridControl(&lista, "cxGridTV_Banco", kv::grid::GridView::Kind::Table);
    lista.cxGridTV = vista;
    vista->setDataSource(&lista.DS_MainTable);
    lista.FormShow();
    vista->createColumnsFromFields();
    kv::grid::GridColumn *nome = vista->columnByField("NOME");
    ASSERT_NE(nome, nullptr);
    const auto ordem = [&] { return lista.MainTable.SQL().lines().mid(1); };

    // When the unsorted name title is clicked, the query orders by it ascending
    lista.CliqueTituloCxGrid(vista, nome);
    EXPECT_EQ(ordem(), QStringList({MarcadorWhere, MarcadorOrderBy, "ORDER BY \"nome\" ASC"}));
    EXPECT_EQ(nomes(lista.MainTable), QStringList({"ACME", "BETA"}));

    // When the view already shows it ascending, the next click orders descending
    vista->setSortOrder(*nome, kv::grid::SortOrder::Ascending);
    lista.CliqueTituloCxGrid(vista, nome);
    EXPECT_EQ(ordem(), QStringList({MarcadorWhere, MarcadorOrderBy, "ORDER BY \"nome\" DESC"}));
    EXPECT_EQ(lista.MainTable.RecordCount(), 2);
    lista.MainTable.First();
    EXPECT_EQ(lista.MainTable.FieldByName("NOME").AsString(), "BETA");

    // A view that is not one of the window's is refused and the query left alone
    GridControl alheia(nullptr, "cxGridTV_Alheia", kv::grid::GridView::Kind::Table);
    alheia.setDataSource(&lista.DS_MainTable);
    alheia.createColumnsFromFields();
    EXPECT_THROW(lista.CliqueTituloCxGrid(&alheia, alheia.columnByField("NOME")), kv::Error);
    EXPECT_TRUE(lista.MainTable.Active());
    EXPECT_EQ(ordem().last(), "ORDER BY \"nome\" DESC");
    alheia.setDataSource(nullptr);
}

TEST_F(ListaTest, AfterATitleClickTheViewTheQueryAndTheListingShareOneOrder)
{
    // Given a "5" list in a table view whose title clicks order the query, as a list binds it
    exec("insert into fw2_banco values (3, 'CASA', NULL)");
    TF_ListaMarcada lista;
    auto *vista = new GridControl(&lista, "cxGridTV_Banco", kv::grid::GridView::Kind::Table);
    lista.cxGridTV = vista;
    vista->setDataSource(&lista.DS_MainTable);
    QObject::connect(vista, &kv::grid::GridView::titleClicked, &lista,
                     guarded([&](kv::grid::GridColumn *c) { lista.CliqueTituloCxGrid(vista, c); }));
    lista.FormShow();
    vista->createColumnsFromFields();
    kv::grid::GridColumn *nome = vista->columnByField("NOME");
    ASSERT_NE(nome, nullptr);
    auto naVista = [&] {
        QStringList r;
        for (int i = 0; i < vista->rowCount(); ++i)
            r << vista->value(i, "NOME").toString();
        return r;
    };
    const QStringList crescente{"ACME", "BETA", "CASA"};
    const QStringList decrescente{"CASA", "BETA", "ACME"};
    for (const QStringList &esperado : {crescente, decrescente, crescente}) {
        // When the user clicks the name title on the header
        QMetaObject::invokeMethod(vista->tableView()->horizontalHeader(), "sectionClicked",
                                  Q_ARG(int, vista->modelColumn(nome)));
        // Then the view, the query (which the printed listing walks) and the SQL agree
        EXPECT_EQ(naVista(), esperado);
        EXPECT_EQ(nomes(lista.MainTable), esperado);
        EXPECT_EQ(lista.MainTable.SQL().lines().last(),
                  QString(esperado == crescente ? "ORDER BY \"nome\" ASC" : "ORDER BY \"nome\" DESC"));
    }
}

} // namespace
