/*
 * Exercises two filter dialogs, and the translators for typed criteria, sort orders and criteria
 * rows, against small inline VALUES lists run on the database. The criterion editor returns a new
 * SELECT text and leaves its literals in ParametersValues, so a test must bind those values before
 * opening the text. The criteria grid instead rewrites the list's own SQL between two marker lines
 * and reports the outcome in OK. User input is scripted: answers are queued in the shared dialogs
 * object before the click or call that consumes them, and its log is then checked for the messages
 * shown. The translator tests need no dialog and pin the limits, the accepted spellings and the
 * refusals, ending with a run of generated criteria.
 */
#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/ClausulaSQL.h"
#include "framework/CriteriosFiltro.h"
#include "platform/core/Errors.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <map>
#include <random>

using namespace kv::ui;
using kv::ui::testing::TestDialogs;

namespace {

// Row 2 carries a quote inside its name and row 3 has no date, so quoting mistakes and null
// handling both show up in the rows found.
const QString Base = QStringLiteral(
    "SELECT codigo, nome, cadastro FROM (VALUES (1, 'ACME', DATE '2024-01-10'), "
    "(2, 'D''AVILA', DATE '2024-02-20'), (3, 'BETA', NULL)) b(codigo, nome, cadastro)");

// Opens the list on Base before each test and gives the tests one shared editor. The dialog object
// persists between filtra calls, so filtra sets all four of its inputs again each time.
class FiltroTest : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        lista.SQL().SetText(Base);
        lista.Open();
    }
    // Runs the criterion editor without showing it.
    QString filtra(const QString &criterio, const QString &ordem = {}, const QString &extra = {})
    {
        // Takes the member base, not the constant Base, so a derived fixture can swap the list
        // under test and keep using this helper.
        dialogo.SQL_MAINTABLE = base;
        dialogo.MemoWhere->SetText(criterio);
        dialogo.SetOrdem(ordem);
        dialogo.CONDICAO_EXTRA = extra;
        return dialogo.Filtro(lista, true);
    }
    QString ligado(const QString &nome) const
    {
        for (const ValorLigado &v : dialogo.ParametersValues) {
            if (v.nome == nome)
                return v.valor.toString();
        }
        return QStringLiteral("<none>");
    }

    // Declared first, so the scripted dialogs are constructed before the list and the editor and
    // destroyed after them.
    TestDialogs dialogs;
    kv::db::Query lista{QStringLiteral("Data_Base")};
    TF_FiltroGlobal dialogo;
    QString base = Base;
};

TEST_F(FiltroTest, ResultTextsForCriterionEmptyExtraAndOrder)
{
    // The list's text becomes the subselect X, so a criterion can refer to its output columns
    // whatever the inner SELECT looks like.
    const QString x = QStringLiteral("SELECT * FROM ( ") + Base + QStringLiteral(") X");
    EXPECT_EQ(filtra(""), x);
    EXPECT_EQ(filtra("", "", "codigo > 0"), x + " where (codigo > 0)");
    // The upper-case quoted name comes out in lower case, and the literal leaves the text:
    // 'D''AVILA' turns into a parameter whose value is D'AVILA, with the doubled quote undone.
    EXPECT_EQ(filtra("\"NOME\" = 'D''AVILA'"), x + " where (\"nome\" = :KV_FILTRO_1)");
    EXPECT_EQ(ligado("KV_FILTRO_1"), "D'AVILA");
    // Each part gets its own parentheses, so an OR inside one cannot change the meaning of the
    // other. The extra condition is copied as given, without binding its numbers.
    EXPECT_EQ(filtra("codigo >= 2", "", "1 = 1"),
              x + " where (\"codigo\" >= :KV_FILTRO_1) AND (1 = 1)");
    // An entry with desc is written quoted in lower case, while the bare CODIGO without a
    // direction stays as it was.
    EXPECT_EQ(filtra("", "NOME desc,CODIGO"),
              x + "/* Clausula ORDER BY */ order by \"nome\" desc,CODIGO");
}

// Follows one value from the button to the row it finds: the button writes a quoted literal,
// filtra turns it into a parameter, and the query run with that parameter must return row 2.
TEST_F(FiltroTest, ButtonsWriteQuotedTextAndRefuseAnImpossibleDate)
{
    dialogo.SQL_MAINTABLE = Base;
    dialogo.Filtro(lista, true); // fills the field lists
    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("NOME"));
    dialogs.answerInput(QStringLiteral("D'AVILA"));
    dialogo.B_Igual->Click();
    EXPECT_EQ(dialogo.MemoWhere->Text(), " \"nome\" = 'D''AVILA'");

    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("CADASTRO"));
    dialogs.answerInput(QStringLiteral("31/02/2024"));
    dialogo.B_Igual->Click();
    // The refused date adds nothing, so the memo still holds the criterion written by the first
    // click.
    EXPECT_EQ(dialogo.MemoWhere->Text(), " \"nome\" = 'D''AVILA'");
    EXPECT_EQ(dialogs.log().last(), "Error: Data Inválida!\nEstilo válido : DD/MM/AAAA");

    // The quote is one literal: the filtered list finds the row.
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(filtra(dialogo.MemoWhere->Text()));
    // The text holds just the placeholder, so the value has to be bound before Open.
    q.ParamByName("KV_FILTRO_1").setValue(ligado("KV_FILTRO_1"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
}

// One criterion the editor must refuse, with the name its test case is shown under.
struct Recusa
{
    // Becomes part of the test's name, where GoogleTest accepts ASCII letters, digits and
    // underscores; it must also be unique within the table.
    const char *nome;
    // A QString because some cases contain a NUL character, at which a plain C string would end.
    QString criterio;
};

class CriterioRecusado : public FiltroTest, public ::testing::WithParamInterface<Recusa>
{
};

// A refusal must show one error message, raise EAbort and send no statement to the server.
TEST_P(CriterioRecusado, ShowsTheFilterErrorAndRunsNothing)
{
    // SetUp has already opened the list, so the log is emptied here to leave just what the filter
    // itself sends.
    db->clearStatementLog();
    EXPECT_THROW(filtra(GetParam().criterio), kv::EAbort);
    // An ASSERT, since the next check reads the first entry and needs one to exist.
    ASSERT_EQ(dialogs.log().size(), 1);
    EXPECT_TRUE(dialogs.log().first().startsWith(
        "Error: Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"))
        << dialogs.log().first().toStdString();
    EXPECT_TRUE(enviados().isEmpty()) << enviados().join('\n').toStdString();
}

// The two deep cases are also far above the 10000-character limit: the parentheses case has 9700 +
// 10 + 9700 = 19410 characters. TooLong nests a single level, so it depends on length alone: 11 +
// 3 * 3400 + 2 = 10213 characters. DepthAndLengthLimits tests depth with short texts.
const Recusa Recusas[] = {
    {"Semicolon", "nome = 'x'; DELETE FROM kalvo.config_kalvo"},
    {"LineComment", "nome = 'x' -- resto"},
    {"BlockComment", "nome = 'x' /* resto */"},
    {"UnknownColumn", "senha = 'x'"},
    {"Function", "pg_sleep(1) = 1"},
    {"SubSelect", "codigo IN (SELECT 1)"},
    {"DanglingOperator", "codigo ="},
    {"DeepParentheses", QString(9700, '(') + "codigo = 1" + QString(9700, ')')},
    {"LongNotChain", QString("NOT ").repeated(9700) + "codigo = 1"},
    {"TooLong", "codigo IN (" + QString("1, ").repeated(3400) + "1)"},
    {"NulInsideAQuotedValue", QString("nome = 'A") + QChar(0) + "CME'"},
    {"NulInsideAQuotedName", QString("\"no") + QChar(0) + "me\" = 'ACME'"},
};
INSTANTIATE_TEST_SUITE_P(Filtro, CriterioRecusado, ::testing::ValuesIn(Recusas),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Pins both limits at their edges, one step inside and one step outside, by calling the translator
// without dialog or database.
TEST(CriterioFiltro, DepthAndLengthLimits)
{
    const std::vector<CampoCriterio> colunas{{"CODIGO", TipoCampoCriterio::Numero},
                                             {"NOME", TipoCampoCriterio::Texto}};
    // The declared return type makes the lambda hand back a real QString. With Qt's string builder
    // switched on, a deduced type could be an expression that refers to temporaries already gone.
    auto aninhado = [](int niveis) -> QString {
        return QString(niveis, '(') + "codigo = 1" + QString(niveis, ')');
    };
    EXPECT_NO_THROW(TraduzCriterio(aninhado(100), colunas));
    EXPECT_THROW(TraduzCriterio(aninhado(101), colunas), ErroExpressaoFiltro);
    // NOT uses up depth just as a parenthesis does: 99 of them plus one group make 100 levels and
    // pass.
    EXPECT_NO_THROW(TraduzCriterio(QString("NOT ").repeated(99) + "(codigo = 1)", colunas));
    EXPECT_THROW(TraduzCriterio(QString("NOT ").repeated(101) + "codigo = 1", colunas),
                 ErroExpressaoFiltro);
    // Depth is nesting, not count: many groups side by side are fine.
    EXPECT_NO_THROW(TraduzCriterio(QStringList(300, "(codigo = 1)").join(" OR "), colunas));
    // The prefix has 8 characters and the closing quote 1, so 8 + 9991 + 1 is exactly 10000. The
    // single blank appended below makes 10001 and is refused, so trailing blanks count too.
    const QString longo = "nome = '" + QString(9991, 'x') + "'";
    EXPECT_EQ(longo.size(), 10000);
    EXPECT_NO_THROW(TraduzCriterio(longo, colunas));
    EXPECT_THROW(TraduzCriterio(longo + " ", colunas), ErroExpressaoFiltro);
}

// One sort order as received, and the text expected to be written for it.
struct Ordem
{
    const char *ordem;
    const char *escrita; // null: refused
};

// A bare name must match the column list letter for letter, while a quoted one may also be the
// lower-case form of an upper-case column. Mixed case such as "Valor Total" is kept and needs its
// quotes. The direction may be in either case, but at least one blank must separate it from the
// name.
TEST(CriterioFiltro, OrderEntriesAreKnownColumnsWrittenByTheProgram)
{
    // The mixed-case name with a blank in it shows that lower-casing applies to upper-case names
    // and not to every column.
    const QStringList colunas{"CODIGO", "NOME", "Valor Total"};
    const Ordem casos[] = {
        {"NOME desc,CODIGO", "\"nome\" desc,CODIGO"},
        {"CODIGO asc", "CODIGO asc"},
        {"  CODIGO   DESC  ", "\"codigo\" desc"},
        {"\"nome\"", "\"nome\""},                   // the title click's form
        {"\"Valor Total\" desc", "\"Valor Total\" desc"},
        {"\"NOME\" ASC", "\"nome\" asc"},
        {"codigo", nullptr},                         // not spelled as the list gives it
        {"CODIGO\tdesc", nullptr},                   // blanks only
        {"CODIGO\ndesc", nullptr},
        {"CODIGOdesc", nullptr},
        {"\"nome\"desc", nullptr},
        {"CODIGO desc nulls first", nullptr},
        {"CODIGO collate \"C\"", nullptr},
        {"CODIGO; DROP TABLE x", nullptr},
        {"(CODIGO)", nullptr},
        {"CODIGO,", nullptr},
        {"Valor Total", nullptr},
        {"\"nome", nullptr},
    };
    for (const Ordem &c : casos) {
        SCOPED_TRACE(c.ordem);
        if (c.escrita)
            EXPECT_EQ(TraduzOrdenacao(c.ordem, colunas), c.escrita);
        else
            EXPECT_THROW(TraduzOrdenacao(c.ordem, colunas), ErroExpressaoFiltro);
    }
}

// The codes of the rows a filtered text gives, with the dialog's bound values.
QList<int> codigos(const QString &texto, const std::vector<ValorLigado> &valores)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(texto);
    for (const ValorLigado &v : valores) {
        // A value whose name does not occur in the text is skipped. The type is passed along with
        // the value, because the placeholder itself says nothing about it.
        if (kv::db::Param *p = q.FindParam(v.nome)) {
            p->setValue(v.valor);
            p->setDataType(v.tipo);
        }
    }
    q.Open();
    QList<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("CODIGO").AsInteger();
    return r;
}

// One partial-match search, with the codes of the rows that both dialogs must find.
struct Like
{
    const char *campo;
    int botao; // 1 "Iniciado por", 2 "Contendo", 3 "Finalizado por"
    const char *valor;
    QList<int> codigos;
};

class LikeEmTodoTipo : public FiltroTest, public ::testing::WithParamInterface<Like>
{
};

// Runs the same search through both dialogs and expects the same rows, also on number and date
// columns, which have to be compared as text.
TEST_P(LikeEmTodoTipo, BothDialogsFindTheRows)
{
    const Like &c = GetParam();
    // The criterion editor, through its button
    dialogo.SQL_MAINTABLE = Base;
    dialogo.Filtro(lista, true);
    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf(c.campo));
    // Queued before the click, because the button asks for its value while Click is still running.
    dialogs.answerInput(QString::fromUtf8(c.valor));
    Button *botoes[] = {dialogo.B_IniciadoPor, dialogo.B_Contendo, dialogo.B_FinalizadoPor};
    // The case numbers its buttons from 1 and the array starts at 0.
    botoes[c.botao - 1]->Click();
    const QString texto = filtra(dialogo.MemoWhere->Text());
    EXPECT_EQ(codigos(texto, dialogo.ParametersValues), c.codigos);

    // The criteria grid
    lista.Close();
    // The grid works on the list's own SQL and puts its condition at the marker. Wrapping Base as
    // B lets that condition name the output columns, and the closing ORDER BY fixes the row order
    // for the comparison below.
    lista.SQL().Assign({"SELECT * FROM (", Base, ") B", MarcadorWhere, MarcadorOrderBy,
                        "ORDER BY \"codigo\""});
    lista.Open();
    TF_FiltroGlobal2 grade;
    const char *operadores[] = {"INICIADO", "CONTENDO", "FINALIZADO"};
    // The script is only registered here; it runs when Filtro shows the window. The row must be
    // posted before B_OK is clicked.
    dialogs.answerModal([&](QDialog &) {
        grade.Q_Criterio.Append();
        grade.Q_Criterio.FieldByName("CAMPO").setAsString(c.campo);
        grade.Q_Criterio.FieldByName("OPERADOR").setAsString(operadores[c.botao - 1]);
        grade.Q_Criterio.FieldByName("VALOR1").setAsString(QString::fromUtf8(c.valor));
        grade.Q_Criterio.Post();
        grade.B_OK->Click();
        return 0;
    });
    grade.Filtro(lista);
    EXPECT_TRUE(grade.OK) << dialogs.log().join('\n').toStdString();
    QList<int> achados;
    for (lista.First(); !lista.Eof(); lista.Next())
        achados << lista.FieldByName("CODIGO").AsInteger();
    EXPECT_EQ(achados, c.codigos);
}

// The value 'AV is typed with a single raw quote and must still match D'AVILA. Row 3 has a null
// date, so no CADASTRO search lists it.
const Like Likes[] = {
    {"CODIGO", 1, "1", {1}},          {"CODIGO", 2, "2", {2}},
    {"CODIGO", 3, "3", {3}},          {"CADASTRO", 1, "2024-01", {1}},
    {"CADASTRO", 2, "-02-", {2}},     {"CADASTRO", 3, "0:00", {1, 2}}, // dates read as timestamps here
    {"NOME", 1, "AC", {1}},           {"NOME", 2, "'AV", {2}},
    {"NOME", 3, "TA", {3}},
};
// Joins column and button, for example NOME_Contendo. The nine cases are the nine combinations of
// three columns and three buttons, so the names stay unique.
std::string nomeLike(const ::testing::TestParamInfo<Like> &info)
{
    // The empty first entry lets botao, which starts at 1, index the array directly.
    static const char *const botoes[] = {"", "IniciadoPor", "Contendo", "FinalizadoPor"};
    return std::string(info.param.campo) + "_" + botoes[info.param.botao];
}
INSTANTIATE_TEST_SUITE_P(Filtro, LikeEmTodoTipo, ::testing::ValuesIn(Likes), nomeLike);

// A minus sign must pass as part of a number wherever a value may stand: after a comparison, in
// BETWEEN, in an IN list and on the left side. The last case puts it right behind "<" without a
// blank, and must read as codigo < 0.
TEST_F(FiltroTest, NegativeNumbersAreAccepted)
{
    // As the "=" button writes a negative value typed for a number field
    dialogo.SQL_MAINTABLE = Base;
    dialogo.Filtro(lista, true);
    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("CODIGO"));
    dialogs.answerInput(QStringLiteral("-1"));
    dialogo.B_Igual->Click();
    EXPECT_EQ(dialogo.MemoWhere->Text(), " \"codigo\" = -1");
    struct Caso
    {
        const char *criterio;
        QList<int> codigos;
    } const casos[] = {
        {" \"codigo\" = -1", {}},
        {"codigo > -5", {1, 2, 3}},
        {"codigo BETWEEN -5 AND 2", {1, 2}},
        {"codigo IN (-1, 3)", {3}},
        {"-2 < codigo AND codigo<-0", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.criterio);
        const QString texto = filtra(c.criterio);
        EXPECT_EQ(codigos(texto, dialogo.ParametersValues), c.codigos);
    }
    // The prompt of the one button click is the whole log, so none of the criteria above raised a
    // message.
    EXPECT_EQ(dialogs.log(), QStringList{"Input: Valor igual a"});
}

// Amounts as the list shows them; the user types them as the ERP's users type numbers.
const QString Valores = QStringLiteral(
    "SELECT codigo, valor FROM (VALUES (1, CAST(1040.50 AS numeric(12,2))), "
    "(2, CAST(1040 AS numeric(12,2))), (3, CAST(10405 AS numeric(12,2))), "
    "(4, CAST(2.50 AS numeric(12,2)))) v(codigo, valor)");

// One number as a user types it, the operator to use it with, and either the rows expected or a
// refusal.
struct Numero
{
    const char *nome;
    const char *operador; // of the criteria grid; the editor clicks the matching button
    const char *valor;
    QList<int> codigos;
    // When true, both dialogs must reject the value, and codigos is not consulted.
    bool recusado = false;
    const char *valor2 = nullptr; // ENTRE
};

// The amount 10405 is there to catch a lost comma: a text search for "1040,5" must find 1040,50
// and not that row. ENTRE includes both ends, so 2,5 to 1040,50 gives rows 4, 2 and 1. The search
// for ",5" at the end finds 1040,50 and 2,50 because the text form drops the trailing zero.
const Numero Numeros[] = {
    {"IgualComVirgula", "IGUAL", "1040,50", {1}},
    {"MaiorComVirgula", "MAIOR", "1040,50", {3}},
    {"MenorComVirgula", "MENOR", "1040,50", {2, 4}},
    {"IgualComPonto", "IGUAL", "1040.50", {1}},
    {"IgualInteiro", "IGUAL", "1040", {2}},
    {"EntreComVirgula", "ENTRE", "2,5", {1, 2, 4}, false, "1040,50"},
    // Searched as text, the number reads as the ERP writes it: "1040,5", "1040", "2,5".
    {"ContendoComVirgula", "CONTENDO", "1040,5", {1}},
    {"IniciadoComVirgula", "INICIADO", "2,5", {4}},
    {"FinalizadoComVirgula", "FINALIZADO", ",5", {1, 4}},
    // Oracle refuses a group separator in a number typed without a format.
    {"SeparadorDeMilhar", "IGUAL", "1.040,50", {}, true},
    {"Letras", "MAIOR", "abc", {}, true},
};

// GoogleTest finds this overload by the argument's namespace and uses it in failure output;
// without it the struct would be printed as raw bytes.
void PrintTo(const Numero &c, std::ostream *os)
{
    *os << c.operador << " '" << c.valor << "'";
}

// Builds the log entry expected from either dialog. It begins with the 7 characters "Error: ",
// which the caller cuts off when the same message is nested inside another.
QString mensagemNumero(const char *valor)
{
    return QStringLiteral("Error: Número inválido para o campo VALOR: '%1'.\n"
                          "Formato válido : 1040,50 (vírgula decimal, sem separador de milhar)")
        .arg(QString::fromUtf8(valor));
}

// Replaces the list of the base fixture with amounts, in the marked form the criteria grid needs.
class NumeroDigitado : public FiltroTest, public ::testing::WithParamInterface<Numero>
{
protected:
    void SetUp() override
    {
        // Runs first because it opens the list on Base; the list is then closed and given its new
        // text.
        FiltroTest::SetUp();
        base = Valores;
        lista.Close();
        lista.SQL().Assign({"SELECT * FROM (", Valores, ") V", MarcadorWhere, MarcadorOrderBy,
                            "ORDER BY \"codigo\""});
        lista.Open();
    }
    QList<int> listados()
    {
        QList<int> r;
        for (lista.First(); !lista.Eof(); lista.Next())
            r << lista.FieldByName("CODIGO").AsInteger();
        return r;
    }
};

// Types the same number into both dialogs. A good one must find the expected rows in each, and a
// bad one must be refused in each with the same explanation and leave no trace.
TEST_P(NumeroDigitado, BothDialogsReadItAsTheErpReadsANumber)
{
    const Numero &c = GetParam();
    const QString operador = QString::fromLatin1(c.operador);

    // The criterion editor, through its buttons
    dialogo.SQL_MAINTABLE = base;
    dialogo.Filtro(lista, true);
    dialogo.ListFieldWhere->SetItemIndex(dialogo.ListFieldWhere->Items().indexOf("VALOR"));
    // Pairs the grid's operator words with the editor's buttons, so one table of cases drives
    // both. The lookup uses at(), which throws for a word that is not listed.
    const std::map<QString, Button *> botoes{
        {"IGUAL", dialogo.B_Igual},          {"MAIOR", dialogo.B_Maior},
        {"MENOR", dialogo.B_Menor},          {"ENTRE", dialogo.B_Periodo},
        {"CONTENDO", dialogo.B_Contendo},    {"INICIADO", dialogo.B_IniciadoPor},
        {"FINALIZADO", dialogo.B_FinalizadoPor}};
    dialogs.answerInput(QString::fromUtf8(c.valor));
    // The second answer is queued only for an interval, whose button asks twice.
    if (c.valor2)
        dialogs.answerInput(QString::fromUtf8(c.valor2));
    botoes.at(operador)->Click();
    if (c.recusado) {
        EXPECT_EQ(dialogo.MemoWhere->Text(), "");
        EXPECT_EQ(dialogs.log().last(), mensagemNumero(c.valor));
        // Typed into the criterion by hand, it is refused when the filter is confirmed.
        const qsizetype antes = dialogs.log().size();
        EXPECT_THROW(filtra(QStringLiteral("valor = '%1'").arg(QString::fromUtf8(c.valor))),
                     kv::EAbort);
        ASSERT_EQ(dialogs.log().size(), antes + 1);
        // The editor puts its general filter message in front of the number's explanation, so
        // mid(7) removes the inner "Error: ".
        EXPECT_EQ(dialogs.log().last(),
                  "Error: Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"
                      + mensagemNumero(c.valor).mid(7));
    } else {
        const QString texto = filtra(dialogo.MemoWhere->Text());
        EXPECT_EQ(codigos(texto, dialogo.ParametersValues), c.codigos)
            << dialogo.MemoWhere->Text().toStdString();
    }

    // The criteria grid
    const QStringList antes = lista.SQL().lines();
    TF_FiltroGlobal2 grade;
    dialogs.answerModal([&](QDialog &) {
        grade.Q_Criterio.Append();
        grade.Q_Criterio.FieldByName("CAMPO").setAsString("VALOR");
        grade.Q_Criterio.FieldByName("OPERADOR").setAsString(operador);
        grade.Q_Criterio.FieldByName("VALOR1").setAsString(QString::fromUtf8(c.valor));
        if (c.valor2)
            grade.Q_Criterio.FieldByName("VALOR2").setAsString(QString::fromUtf8(c.valor2));
        grade.Q_Criterio.Post();
        grade.B_OK->Click();
        return 0;
    });
    grade.Filtro(lista);
    if (c.recusado) {
        EXPECT_FALSE(grade.OK);
        EXPECT_EQ(dialogs.log().last(), mensagemNumero(c.valor));
        EXPECT_EQ(lista.SQL().lines(), antes);
        // All four rows are still listed, so the refused value did not filter the open list
        // either.
        EXPECT_EQ(listados(), QList<int>({1, 2, 3, 4}));
    } else {
        EXPECT_TRUE(grade.OK) << dialogs.log().join('\n').toStdString();
        EXPECT_EQ(listados(), c.codigos);
    }
}
INSTANTIATE_TEST_SUITE_P(Filtro, NumeroDigitado, ::testing::ValuesIn(Numeros),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Checks the translation without a window. Each row gives connector, column, operator and two
// values, and comes back as one SQL line plus the values to bind.
TEST(CriteriosFiltro, RowsBecomeBoundLines)
{
    const std::vector<CampoCriterio> campos{{"CODIGO", TipoCampoCriterio::Outro},
                                            {"NOME", TipoCampoCriterio::Texto},
                                            {"CADASTRO", TipoCampoCriterio::Data}};
    const CriteriosTraduzidos t = TraduzCriterios(
        {{"OU", "NOME", "INICIADO", "BE", ""},
         {"OU", "CODIGO", "DENTRO", "1, 2 ,3", ""},
         {"E", "CADASTRO", "NULO", "", ""},
         {"E", "CADASTRO", "ENTRE", "01/01/2024", "31/01/2024"}},
        campos);
    // The first row's OU is dropped, since nothing stands before it. "1, 2 ,3" is split at the
    // commas and trimmed into three parameters, and IS NULL binds none, so the interval continues
    // with numbers 5 and 6.
    EXPECT_EQ(t.linhas, QStringList({"WHERE ", "  \"nome\" LIKE :KV_CRITERIO_1",
                                     "OR  \"codigo\" IN (:KV_CRITERIO_2, :KV_CRITERIO_3, :KV_CRITERIO_4)",
                                     "AND  \"cadastro\" IS NULL",
                                     "AND  \"cadastro\" BETWEEN :KV_CRITERIO_5 AND :KV_CRITERIO_6"}));
    QStringList valores;
    for (const ValorLigado &v : t.valores)
        valores << v.valor.toString();
    // The wildcard is added to the bound value and not to the SQL text, and dates typed as
    // day/month/year are bound in ISO order.
    EXPECT_EQ(valores, QStringList({"BE%", "1", "2", "3", "2024-01-01", "2024-01-31"}));
    EXPECT_THROW(TraduzCriterios({{"E", "CADASTRO", "IGUAL", "31/02/2024", ""}}, campos),
                 ErroDataCriterio);
    EXPECT_THROW(TraduzCriterios({{"E", "SENHA", "IGUAL", "x", ""}}, campos), ErroCriterio);
}

// Covers a full replacement of the condition between the markers, then a refused filter on the
// list that resulted.
TEST_F(FiltroTest, CriteriaGridRewritesTheWhereAndKeepsTheOrder)
{
    lista.Close();
    // The old condition matches no row, so anything left of it would make the list come back
    // empty.
    lista.SQL().Assign({"SELECT * FROM (", Base, ") B", MarcadorWhere, "WHERE codigo = 99",
                        MarcadorOrderBy, "ORDER BY \"nome\""});
    lista.Open();
    TF_FiltroGlobal2 grade;
    dialogs.answerModal([&](QDialog &) {
        // OPERADOR is left unset, and the lines expected below show that such a row compares with
        // "=".
        for (auto [campo, conector, valor] : {std::tuple{"NOME", "E", "BETA"}, {"NOME", "OU", "ACME"}}) {
            grade.Q_Criterio.Append();
            grade.Q_Criterio.FieldByName("CONECTOR").setAsString(conector);
            grade.Q_Criterio.FieldByName("CAMPO").setAsString(campo);
            grade.Q_Criterio.FieldByName("VALOR1").setAsString(valor);
            grade.Q_Criterio.Post();
        }
        grade.B_OK->Click();
        return 0;
    });
    grade.Filtro(lista);
    EXPECT_TRUE(grade.OK);
    // Skips the three lines of the wrapped SELECT and compares everything from the first marker
    // on.
    EXPECT_EQ(lista.SQL().lines().mid(3),
              QStringList({MarcadorWhere, "WHERE ", "  \"nome\" = :KV_CRITERIO_1",
                           "OR  \"nome\" = :KV_CRITERIO_2", MarcadorOrderBy, "ORDER BY \"nome\""}));
    QStringList nomes;
    for (lista.First(); !lista.Eof(); lista.Next())
        nomes << lista.FieldByName("NOME").AsString();
    // The criteria name BETA first, so ACME in front shows that the ORDER BY survived the rewrite.
    EXPECT_EQ(nomes, QStringList({"ACME", "BETA"}));

    // A date that does not exist stops the filter and leaves the list as it was.
    const QStringList antes = lista.SQL().lines();
    TF_FiltroGlobal2 outra;
    dialogs.answerModal([&](QDialog &) {
        outra.Q_Criterio.Append();
        outra.Q_Criterio.FieldByName("CAMPO").setAsString("CADASTRO");
        outra.Q_Criterio.FieldByName("VALOR1").setAsString("31/02/2024");
        outra.Q_Criterio.Post();
        outra.B_OK->Click();
        return 0;
    });
    outra.Filtro(lista);
    EXPECT_FALSE(outra.OK);
    EXPECT_EQ(dialogs.log().last(), "Error: Data Inválida!\nFormato válido : DD/MM/AAAA");
    // The text still holds the earlier filter, and its two rows are still there.
    EXPECT_EQ(lista.SQL().lines(), antes);
    EXPECT_EQ(lista.RecordCount(), 2);
}

// Random and mutated criteria: the grammar either translates them or refuses them with its
// own error, and the dialog shows every refusal with the filter message.
TEST_F(FiltroTest, FuzzedCriteriaNeverCrashAndAreRefusedWithTheFilterMessage)
{
    const std::vector<CampoCriterio> colunas{{"CODIGO", TipoCampoCriterio::Numero},
                                             {"NOME", TipoCampoCriterio::Texto},
                                             {"CADASTRO", TipoCampoCriterio::Data}};
    // Mixes valid tokens, halves of tokens and awkward characters. The last one takes two UTF-16
    // units, so a later mutation can cut it in half.
    const QStringList pecas{
        "codigo", "nome", "cadastro", "\"nome\"", "\"CODIGO\"", "senha", "'ACME'", "'D''AVILA'",
        "'", "\"", "1", "-5", "2.5", "-", "--", "/*", "*/", ";", "(", ")", "((", "))", ",", "=",
        "<>", "!=", "<", ">", "<=", ">=", "AND", "OR", "NOT", "LIKE", "IN", "BETWEEN", "IS",
        "NULL", "TO_DATE('10/01/2024', 'DD-MM-YYYY')", "TO_DATE(", "'31/02/2024'", "SELECT",
        "pg_sleep(1)", "\\", "%", "\t", "\n", " ", QString(QChar(0)), "ç", "𝄞"};
    const QStringList validos{"codigo = 1", "nome LIKE 'A%' OR codigo IN (1, 2)",
                              "NOT (cadastro IS NULL) AND codigo BETWEEN 0 AND 5",
                              "\"nome\" <> 'BETA' AND (codigo > 0 OR codigo < -1)"};
    // The fixed seed repeats the same criteria on each run, so a failure can be reproduced. Taking
    // the remainder, instead of a standard distribution, keeps the sequence equal across library
    // implementations.
    std::mt19937 gerador(20241217);
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    auto sorteia = [&](int n) { return int(gerador() % unsigned(n)); };
    auto aleatorio = [&]() -> QString {
        QString c;
        const int n = 1 + sorteia(12);
        // About one piece in three gets no blank after it and runs into the next, so two "-" can
        // become a comment mark.
        for (int i = 0; i < n; ++i)
            c += pecas.at(sorteia(int(pecas.size()))) + (sorteia(3) ? " " : "");
        return c;
    };
    auto mutado = [&]() -> QString {
        QString c = validos.at(sorteia(int(validos.size())));
        const int n = sorteia(4); // some stay as they are
        for (int i = 0; i < n; ++i) {
            // The extra 1 allows a position at the very end, and keeps the divisor above zero when
            // earlier mutations have emptied the text.
            const int pos = sorteia(int(c.size()) + 1);
            switch (sorteia(4)) {
            case 0:
                c.remove(pos, 1 + sorteia(3));
                break;
            case 1:
                c.insert(pos, pecas.at(sorteia(int(pecas.size()))));
                break;
            case 2:
                // Any ASCII character may be inserted, control characters and NUL included.
                c.insert(pos, QChar(char16_t(sorteia(0x80))));
                break;
            default:
                // Repeats the tail one to three times, where once leaves the text as it was.
                c = c.left(pos) + c.mid(pos).repeated(1 + sorteia(3));
            }
        }
        return c;
    };
    const QString mensagem =
        "Error: Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";
    int aceitos = 0, recusados = 0;
    for (int i = 0; i < 4000; ++i) {
        // Even rounds mutate a valid criterion and odd rounds build one from pieces. Multiples of
        // ten are even, so the 400 criteria that also go through the dialog come from mutado.
        const QString criterio = i % 2 ? aleatorio() : mutado();
        SCOPED_TRACE(criterio.toStdString());
        try {
            // Only the grammar's own error is caught, so an exception of another kind escapes and
            // fails the test.
            TraduzCriterio(criterio, colunas);
            ++aceitos;
        } catch (const ErroExpressaoFiltro &e) {
            ++recusados;
            ASSERT_FALSE(e.mensagem().isEmpty());
        }
        // Every tenth also through the dialog, whose test run asks the server.
        if (i % 10 == 0) {
            const qsizetype antes = dialogs.log().size();
            try {
                filtra(criterio);
                // An accepted criterion must leave the log as it was. Either outcome is allowed
                // here, because the server may refuse what the grammar let through, but a refusal
                // must add exactly one message.
                EXPECT_EQ(dialogs.log().size(), antes);
            } catch (const kv::EAbort &) {
                ASSERT_EQ(dialogs.log().size(), antes + 1);
                EXPECT_TRUE(dialogs.log().last().startsWith(mensagem))
                    << dialogs.log().last().toStdString();
            }
        }
    }
    // Both roads were taken.
    EXPECT_GT(aceitos, 100);
    // Without these floors the test would still pass if the generators came to produce only
    // accepted or only refused criteria.
    EXPECT_GT(recusados, 100);
}

} // namespace
