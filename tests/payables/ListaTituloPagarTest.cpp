// Opening the title list: the blocks each status combination, key, company and user switch on,
// and the word search's operator rewrite with the value bound.

#include "tests/payables/BaseTituloPagar.h"

#include "platform/db/Field.h"

namespace {

class ListaTituloPagarTest : public BaseTituloPagar
{
protected:
    // The base SetUp has to come first: the server's day is read and the five titles are inserted
    // through what it prepares. Due dates are counted from that day, so the cases give the same
    // result on any date.
    void SetUp() override
    {
        BaseTituloPagar::SetUp();
        // The list's "today" is the server's day.
        hoje = diaServidor();
        titulo(QStringLiteral("ABERTO-A-VENCER"), hoje.addDays(3));
        titulo(QStringLiteral("ABERTO-HOJE"), hoje);
        titulo(QStringLiteral("ABERTO-VENCIDO"), hoje.addDays(-3));
        // The third argument is the settlement date. The two settled titles lie on either side of
        // today by due date, so a filter on settlement and a filter on lateness give different
        // lists.
        titulo(QStringLiteral("PAGO-A-VENCER"), hoje.addDays(4), hoje.addDays(-1));
        titulo(QStringLiteral("PAGO-VENCIDO"), hoje.addDays(-4), hoje.addDays(-2));
    }

    // Kept as a field because the due-date search types the same day into the search box.
    QDate hoje;
};

// One combination of the three status boxes with the titles it must list.
struct CasoStatus
{
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char *nome;
    bool aberto, liquidado, vencido;
    // Title numbers joined by single spaces. The text is compared as a whole, so a changed order
    // fails like a missing title.
    const char *esperado;
};

class StatusTituloPagarTest : public ListaTituloPagarTest,
                              public ::testing::WithParamInterface<CasoStatus>
{
};

TEST_P(StatusTituloPagarTest, BoxesChooseTheTitles)
{
    comoModulo();
    cria();
    lista(GetParam().aberto, GetParam().liquidado, GetParam().vencido);
    EXPECT_EQ(numeros().join(QLatin1Char(' ')), QString::fromLatin1(GetParam().esperado));
}

// The boxes do not simply add up. Settled with overdue lists what was due before today, paid or
// not, so PAGO-A-VENCER drops out although it is settled. A title due today is not overdue:
// ABERTO-HOJE appears under OpenNotDue and is absent from OpenOverdue. No box at all lists the
// same five titles as all three.
const CasoStatus CasosStatus[] = {
    {"OpenNotDue", true, false, false, "ABERTO-A-VENCER ABERTO-HOJE"},
    {"NotOverdueOrSettled", true, true, false, "ABERTO-A-VENCER ABERTO-HOJE PAGO-A-VENCER PAGO-VENCIDO"},
    {"Open", true, false, true, "ABERTO-A-VENCER ABERTO-HOJE ABERTO-VENCIDO"},
    {"Settled", false, true, false, "PAGO-A-VENCER PAGO-VENCIDO"},
    {"DueBeforeToday", false, true, true, "ABERTO-VENCIDO PAGO-VENCIDO"},
    {"OpenOverdue", false, false, true, "ABERTO-VENCIDO"},
    {"All", true, true, true,
     "ABERTO-A-VENCER ABERTO-HOJE ABERTO-VENCIDO PAGO-A-VENCER PAGO-VENCIDO"},
    {"None", false, false, false,
     "ABERTO-A-VENCER ABERTO-HOJE ABERTO-VENCIDO PAGO-A-VENCER PAGO-VENCIDO"},
};

INSTANTIATE_TEST_SUITE_P(Caixas, StatusTituloPagarTest, ::testing::ValuesIn(CasosStatus),
                         [](const ::testing::TestParamInfo<CasoStatus> &c) { return std::string(c.param.nome); });

TEST_F(ListaTituloPagarTest, KeyListsThatTitleWhateverTheBoxesAndCompanyZeroAddsNoCondition)
{
    // Read before comoModulo() is called, while the connection still has the rights of the test's
    // own setup.
    const qint64 pago = valor(QStringLiteral("SELECT sequencial_titulo_pagar FROM kalvo_fin.titulo_pagar "
                                             "WHERE numero_titulo = 'PAGO-VENCIDO'"))
                            .toLongLong();
    Titulo outra;
    outra.numero = QStringLiteral("EMPRESA-DOIS");
    outra.empresa = 2;
    titulo(outra);
    comoModulo();
    cria();
    // As the DDA window opens one title: every status box "S", the key and its company.
    kv::db::Query &q = janela->Q_TituloPagar;
    // The query is closed while its parameters change, so that the next Open runs with the new
    // values and not on the rows already fetched.
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(1);
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(pago);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QString::fromLatin1(p)).setAsString(QStringLiteral("N"));
    q.Open();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("PAGO-VENCIDO")});
    // The key asked for also comes back as a column of the row.
    EXPECT_EQ(q.FieldByName(QStringLiteral("P_CHAVE")).AsInteger(), pago);

    // A title the user's restrictions hide leaves the query empty, key or not.
    const qint64 alheio = valor(QStringLiteral(
                                    "UPDATE kalvo_fin.titulo_pagar SET usuario_criacao = 'fulano' "
                                    "WHERE numero_titulo = 'ABERTO-HOJE' RETURNING sequencial_titulo_pagar"))
                              .toLongLong();
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(alheio);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());

    // Company 0 lists both companies; company 2 only its own.
    lista(true, true, true);
    // Six titles exist by now, the five of SetUp and EMPRESA-DOIS. ABERTO-HOJE belongs to fulano
    // and stays hidden, which leaves 6 - 1 = 5. The count also shows that the key set above is no
    // longer in force after lista().
    EXPECT_EQ(numeros().size(), 5);
    janela->Q_TituloPagar.Close();
    // Changes the company alone and keeps the other parameters as lista() left them, so the
    // difference in the result comes from the company.
    janela->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(2);
    janela->Q_TituloPagar.Open();
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("EMPRESA-DOIS")});
}

// Two restrictions are checked apart: whose title it is, and which species it has. The employee's
// right lifts the first and leaves the second standing.
TEST_F(ListaTituloPagarTest, UserWithoutListRightSeesOnlyOwnTitlesAndSpeciesAllowed)
{
    Titulo alheio;
    alheio.numero = QStringLiteral("DE-OUTRO");
    alheio.usuario = QStringLiteral("fulano");
    titulo(alheio);
    Titulo especie;
    especie.numero = QStringLiteral("ESPECIE-PROIBIDA");
    // The species row is inserted before the title that refers to it. No permission is granted for
    // it, which is what hides the title.
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, "
                        "descricao) VALUES (9, 'XX', 'PROIBIDA')"));
    especie.especie = QStringLiteral("9");
    titulo(especie);
    // Without an employee row the user sees only the own titles.
    comoModulo();
    cria();
    lista(true, true, true);
    EXPECT_FALSE(numeros().contains(QStringLiteral("DE-OUTRO")));
    EXPECT_FALSE(numeros().contains(QStringLiteral("ESPECIE-PROIBIDA")));
    // The five titles of SetUp remain out of seven, so the restrictions remove nothing else.
    EXPECT_EQ(numeros().size(), 5);

    // Leaves the module's role to insert the employee row; comoModulo() below takes it up again
    // before the list is reopened.
    exec(QStringLiteral("RESET ROLE"));
    // The user name is stored in upper case. session_user keeps naming the login after a role
    // change, unlike current_user, so the row fits the user the list runs for.
    exec(QStringLiteral("INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, "
                        "visualizar_titulo_pagar) VALUES (1, upper(session_user), 1)"));
    comoModulo();
    lista(true, true, true);
    EXPECT_TRUE(numeros().contains(QStringLiteral("DE-OUTRO")));
    EXPECT_FALSE(numeros().contains(QStringLiteral("ESPECIE-PROIBIDA")));
}

// One word search: what is chosen and typed, what must be bound, and which titles come back.
struct CasoPesquisa
{
    const char *nome;
    // Position in ComboBox1, the list of searchable columns; a column inserted there shifts these
    // numbers.
    int campo;
    const char *operador;
    const char *texto;
    const char *parametro;
    // The value after trimming, upper-casing and adding the wildcards, as the parameter must hold
    // it.
    const char *ligado;
    const char *esperado;
};

class PesquisaTituloPagarTest : public ListaTituloPagarTest,
                                public ::testing::WithParamInterface<CasoPesquisa>
{
};

TEST_P(PesquisaTituloPagarTest, OperatorRewrittenValueBound)
{
    const CasoPesquisa &c = GetParam();
    comoModulo();
    cria();
    janela->ComboBox1->SetItemIndex(c.campo);
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QString::fromUtf8(c.operador)));
    // Ends the case here if the operator is not in the list, since the checks below would
    // otherwise run with some other operator.
    ASSERT_EQ(janela->ComboBox2->Text(), QString::fromUtf8(c.operador));
    janela->Word_Search->SetText(QString::fromUtf8(c.texto));
    lista(true, true, true);
    kv::db::Query &q = janela->Q_TituloPagar;
    // Checks the binding apart from the rows, as a wrong pattern could still happen to match the
    // same titles.
    EXPECT_EQ(q.ParamByName(QString::fromLatin1(c.parametro)).AsString(), QString::fromUtf8(c.ligado));
    EXPECT_EQ(numeros().join(QLatin1Char(' ')), QString::fromUtf8(c.esperado));
    // The searched value never enters the text; the block's comparison is the operator's.
    EXPECT_FALSE(q.SQL().Text().contains(QString::fromUtf8(c.ligado)));
}

// The wildcard's place follows the operator: both ends for Contendo, after the text for Iniciado,
// before it for Finalizado, none for comparisons. "%VENCER%" takes the two A-VENCER titles but not
// VENCIDO. "<" compares texts: ABERTO-A and ABERTO-H sort before ABERTO-I, ABERTO-V after it. The
// last case finds nothing because the titles' supplier has code 10, which does not begin with 2.
const CasoPesquisa CasosPesquisa[] = {
    {"Contendo", 0, "Contendo", " vencer ", "NUMERO_TITULO", "%VENCER%", "ABERTO-A-VENCER PAGO-A-VENCER"},
    {"Iniciado", 0, "Iniciado", "pago", "NUMERO_TITULO", "PAGO%", "PAGO-A-VENCER PAGO-VENCIDO"},
    {"Finalizado", 0, "Finalizado", "hoje", "NUMERO_TITULO", "%HOJE", "ABERTO-HOJE"},
    {"Igual", 0, "=", "aberto-hoje", "NUMERO_TITULO", "ABERTO-HOJE", "ABERTO-HOJE"},
    {"Menor", 0, "<", "ABERTO-I", "NUMERO_TITULO", "ABERTO-I", "ABERTO-A-VENCER ABERTO-HOJE"},
    {"FornecedorContendo", 4, "Contendo", "dez", "FAVORECIDO", "%DEZ%",
     "ABERTO-A-VENCER ABERTO-HOJE ABERTO-VENCIDO PAGO-A-VENCER PAGO-VENCIDO"},
    {"CodigoFornecedor", 10, "Iniciado", "2", "CODIGO_FORNECEDOR", "2%", ""},
};

INSTANTIATE_TEST_SUITE_P(Operadores, PesquisaTituloPagarTest, ::testing::ValuesIn(CasosPesquisa),
                         [](const ::testing::TestParamInfo<CasoPesquisa> &c) { return std::string(c.param.nome); });

// The supplier code is a number searched with a typed text: the comparisons compare numbers, as
// the ERP's database converts the text ("> 9" takes 10 and 40, "= 010" is 10); the text
// operators read the code's digits.
TEST_F(ListaTituloPagarTest, SupplierCodeComparesAsANumber)
{
    // A second supplier code, so that each comparison can separate 10 from 40.
    Titulo quarenta;
    quarenta.numero = QStringLiteral("DO-QUARENTA");
    quarenta.fornecedor = 40;
    titulo(quarenta);
    comoModulo();
    cria();
    const QString dez = QStringLiteral("ABERTO-A-VENCER ABERTO-HOJE ABERTO-VENCIDO PAGO-A-VENCER PAGO-VENCIDO");
    // Compared as texts, "10" and "40" would sort before "9" and the first two rows would swap
    // their results. "Contendo 0" takes both suppliers because 10 and 40 each have a zero.
    const struct
    {
        const char *operador, *texto;
        QString esperado;
    } casos[] = {
        {">", "9", dez + QStringLiteral(" DO-QUARENTA")},
        {"<", "9", QString()},
        {"=", "010", dez},
        {">=", "40", QStringLiteral("DO-QUARENTA")},
        {"<>", "10", QStringLiteral("DO-QUARENTA")},
        {"Iniciado", "4", QStringLiteral("DO-QUARENTA")},
        {"Contendo", "0", dez + QStringLiteral(" DO-QUARENTA")},
    };
    janela->ComboBox1->SetItemIndex(10); // Código Fornecedor
    for (const auto &c : casos) {
        janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QString::fromUtf8(c.operador)));
        janela->Word_Search->SetText(QString::fromUtf8(c.texto));
        lista(true, true, true);
        // All cases run in one test, so the operator and text are added to the message to tell
        // which one failed.
        EXPECT_EQ(numeros().join(QLatin1Char(' ')), c.esperado) << c.operador << ' ' << c.texto;
    }
}

// The searches run one after another on the same window, so each also shows that the one before
// left nothing behind in the query's text.
TEST_F(ListaTituloPagarTest, DateAndValueSearchesAndTwiceWithLessOrEqualThenCompany)
{
    comoModulo();
    cria();
    janela->ComboBox1->SetItemIndex(7); // Data_Vencimento
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QStringLiteral("<=")));
    janela->Word_Search->SetText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    lista(true, true, true);
    // Today's title counts under "<=", together with those due three and four days ago.
    EXPECT_EQ(numeros().join(QLatin1Char(' ')), "ABERTO-HOJE ABERTO-VENCIDO PAGO-VENCIDO");
    // Searching again with unchanged boxes must start from the unmodified text; an operator put on
    // top of the first rewrite would change the result or break the statement.
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros().size(), 3);
    // The company's close-up reopens the same text: the operator is not applied twice.
    janela->Combo_EmpresaCloseUp();
    EXPECT_EQ(numeros().size(), 3);

    janela->ComboBox1->SetItemIndex(9); // Valor
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QStringLiteral(">")));
    // The decimal comma is read as the user types it. The titles are worth 100,00, so "> 99,99"
    // takes all five and "> 100" none.
    janela->Word_Search->SetText(QStringLiteral("99,99"));
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros().size(), 5);
    janela->Word_Search->SetText(QStringLiteral("100"));
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros().size(), 0);

    // A value that is no date reaches the caller as an error in the user's language, and
    // nothing is listed.
    janela->ComboBox1->SetItemIndex(6);
    // February has no 31st, so the text has the form of a date but fails as one.
    janela->Word_Search->SetText(QStringLiteral("31/02/2026"));
    try {
        janela->B_PesquisaClick();
        ADD_FAILURE() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'31/02/2026' não é uma data válida"));
    }
    // The previous result must not stay open, or the user would take it for the answer to the
    // refused search.
    EXPECT_FALSE(janela->Q_TituloPagar.Active());
}

} // namespace
