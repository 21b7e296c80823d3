/*
 * Checks the window in which one cost line of a title is entered: its commitment, cost object,
 * history and value. A test stores a title and opens it with abre(), then either clicks a button
 * of custo, which shows the window modally, or inserts into the query and calls the window's
 * handlers directly. Both ways work on the same query, so results are read from its fields, and
 * the stored lines from linhas(), as commitment/cost object=value. A refusal is expected as EAbort
 * together with a logged message. Answers to a modal window are queued before the click that opens
 * it.
 */
#include "framework/C_PesquisaGlobal2.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "tests/payables/BaseCusto.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using kv::Money;
using kv::ui::ModalResult;

namespace {

// Adds to the base short ways to the line window and its query, and the set-up of the unified
// chart. The parameterised fixtures below derive from it.
class LinhaCusto : public BaseCusto
{
protected:
    // Both accessors go through custo, and the tests call abre() before using them.
    TF_Titulo_Pagar_Detalhe_Custo &linhaJanela() { return *custo->F_Titulo_Pagar_Detalhe_Custo; }
    kv::db::Query &q() { return custo->Q_Custo_Titulo_Pagar; }
    // Under the unified chart commitment 100 is the ledger account "100".
    void planoUnificado(int centroCusto, const QString &objetos)
    {
        // Set in the fixture and in the window too, because the tests call this after abre(), with
        // the window already there.
        plano = 1;
        linhaJanela().plano_contas_unificado = 1;
        // Two numbers are in play: 10 is the account's key, used by the links below, and '100' is
        // the account number that is typed as the commitment.
        comoDono(QStringLiteral(
            "INSERT INTO kalvo_fis.conta_contabil (codigo_conta_contabil, conta, descricao, "
            "codigo_empresa, possui_centro_custo) VALUES (10, '100', 'MATERIAL', 1, %1)")
                     .arg(centroCusto));
        // "10,20" links the account to two cost objects. Skipping empty parts makes an empty text
        // give no link at all, where a plain split would give one empty part and a broken INSERT.
        for (const QString &o : objetos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            comoDono(
                QStringLiteral("INSERT INTO kalvo_fis.conta_contabil_objeto_custo VALUES (10, %1)")
                    .arg(o));
    }
};

TEST_F(LinhaCusto, AddSavesTheTitleThenTheLineTheUserEntered)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    // Left unposted on purpose: adding a line must first save the title, and the 120.00 read from
    // the table further down proves it.
    Q_TituloPagar.FieldByName("VALOR").setAsCurrency(Money(120));

    // The checks in the callback do not run if the window stays closed, so this flag is checked
    // after the click.
    bool aberta = false;
    dialogos->answerModal([&](QDialog &) {
        aberta = true;
        TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
        // Given the line proposed with the saved title's whole value
        EXPECT_EQ(q().FieldByName("VALOR").AsCurrency(), Money(120));
        EXPECT_EQ(w.Label3->Caption(), "Empenho");
        // When a commitment without a description is left, it is checked and described
        q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
        // Setting a field from code moves no focus, so the exit handler that checks the code and
        // fetches its description is called by hand.
        w.DBEdit3Exit();
        EXPECT_EQ(q().FieldByName("DESCRICAO_EMPENHO").AsString(), "(100) MATERIAL");
        q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(10);
        w.DBEdit2Exit();
        EXPECT_EQ(q().FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "ADMINISTRACAO");
        // The account depends on the pair of commitment and cost object, hence the check after
        // both have been entered.
        EXPECT_EQ(w.L_Conta_Contabil->Caption(), "3.1.01 - MATERIAL ADMINISTRATIVO");
        w.B_Grava->Click();
        return 0;
    });
    custo->b_adiciona->Click();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(valor, 'FM999990.00') FROM "
                                   "kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(t)),
        "120.00");
    EXPECT_EQ(linhas(t), "100/10=120.00");
    EXPECT_EQ(custo->DBText13->text(), "120,00");
    // Saving the title for the sake of the line must not end the user's editing of it.
    EXPECT_EQ(Q_TituloPagar.State(), kv::db::DataSetState::Edit);
    // The count goes up with the click itself and not with a stored line: the click below adds
    // nothing and still brings it to 2.
    EXPECT_EQ(origemAvulso, 1);

    // A browsed title without a pending value change takes no line
    Q_TituloPagar.Cancel();
    // No modal answer is queued this time, as no line window is expected to open.
    custo->b_adiciona->Click();
    EXPECT_EQ(origemAvulso, 2);
    EXPECT_EQ(linhas(t), "100/10=120.00");
}

TEST_F(LinhaCusto, SaveWithoutCommitmentIsRefused)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    dialogos->answerModal([&](QDialog &) {
        // The handler is called directly so that the exception reaches EXPECT_THROW. The window
        // must stay open afterwards to let the user correct the line.
        EXPECT_THROW(linhaJanela().B_GravaClick(), kv::EAbort);
        EXPECT_EQ(dialogos->log().last(), "Information: Cadastre um empenho válido!");
        EXPECT_TRUE(linhaJanela().isVisible());
        // The refused line is still pending in the query; it is dropped before leaving, so that
        // closing has nothing left to save.
        q().Cancel();
        linhaJanela().B_Sair->Click();
        return 0;
    });
    custo->b_adiciona->Click();
    EXPECT_EQ(linhas(t), "<none>");
}

TEST_F(LinhaCusto, LinesMadeByTheSystemKeepCommitmentAndCostObject)
{
    const qint64 t = titulo(QStringLiteral("100"));
    // The last argument is what makes this a line of the system. Lines stored without it, as in
    // sai() below, keep their commitment and cost object editable.
    linha(t, 100, 10, QStringLiteral("100"), QStringLiteral("A"));
    // Stored before the title is opened; the history panel is expected to be visible because of
    // it.
    comoDono(QStringLiteral("INSERT INTO kalvo_fis.parametro_contabil (nome, valor_n) VALUES "
                            "('p$_visualiza_historico_titulo_pagar', 1)"));
    abre(t, false);
    dialogos->answerModal([&](QDialog &) {
        TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
        EXPECT_TRUE(w.Panelhistorico->Visible());
        // The element type is spelled out so that the pointers are converted to their common base
        // and can share one loop.
        for (kv::ui::Control *c : std::initializer_list<kv::ui::Control *> {
                 w.DBEdit3, w.b_empenho, w.DBEdit2, w.b_objeto })
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // The value is not locked with the codes, so the line can still be changed and saved.
        EXPECT_TRUE(w.DBEdit1->Enabled());
        // The account text comes through the commitment's tie to the cost object
        EXPECT_EQ(w.L_Conta_Contabil->Caption(), "3.1.01 - MATERIAL ADMINISTRATIVO");
        q().FieldByName("VALOR").setAsCurrency(Money(100));
        w.B_Grava->Click();
        return 0;
    });
    custo->b_modifica->Click();
    EXPECT_EQ(linhas(t), "100/10=100.00");
}

// One refused code. An objeto of 0 means that no cost object is entered, and it is the
// commitment's exit that is tested; any other number tests the cost object's exit.
struct CasoSaida
{
    // Becomes part of the test's name, so it may hold letters and digits but no spaces.
    const char *nome;
    bool unificado;
    int empenho;
    int objeto;
    const char *mensagem;
};

class SaidaLinha : public LinhaCusto, public ::testing::WithParamInterface<CasoSaida>
{
};

TEST_P(SaidaLinha, InvalidCodeKeepsTheFocusWithItsWarning)
{
    const CasoSaida &c = GetParam();
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    // Runs after abre() and before the insert, so the line is started with the unified chart
    // already in force.
    if (c.unificado)
        planoUnificado(1, QStringLiteral("10,20"));
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(c.empenho);
    if (c.objeto)
        q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
    TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
    if (c.objeto)
        EXPECT_THROW(w.DBEdit2Exit(), kv::EAbort);
    else
        EXPECT_THROW(w.DBEdit3Exit(), kv::EAbort);
    // The whole log is compared, so a second message for the same mistake would fail as well.
    EXPECT_EQ(dialogos->log(),
        QStringList { QStringLiteral("Warning: ") + QString::fromUtf8(c.mensagem) });
}

// Each code fails for its own reason. Commitment 400 is not a financial one; 300 has no account,
// as planoUnificado() creates just '100'; cost object 30 is not usable with commitment 100, and
// under the unified chart it is outside the account's links to 10 and 20. The same wrong object
// thus gives a different text in each chart.
const CasoSaida CasosSaida[] = {
    { "CommitmentNotFinancial", false, 400, 0,
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
        "estar ativo ou "
        "não ser um empenho financeiro! Verifique no cadastro de empenho!" },
    { "AccountNotInTheChart", true, 300, 0,
        "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
        "como visível "
        "para o módulo financeiro! Verifique o cadastro de Conta Contábil!" },
    { "CostObjectNotUsable", false, 100, 30,
        "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
        "pode não estar "
        "ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!" },
    { "CostObjectOutsideTheAccount", true, 100, 30,
        "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
        "pode não estar "
        "ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!" },
};
INSTANTIATE_TEST_SUITE_P(Saida, SaidaLinha, ::testing::ValuesIn(CasosSaida),
    [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(LinhaCusto, AccountWithOneCostObjectFillsAndLocksIt)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    // A single link leaves the user nothing to choose, which is why leaving the commitment fills
    // in 20 and locks the field and its button.
    planoUnificado(1, QStringLiteral("20"));
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
    w.DBEdit3Exit();
    EXPECT_EQ(q().FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 20);
    EXPECT_EQ(q().FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "FABRICA");
    EXPECT_FALSE(w.b_objeto->Enabled());
    EXPECT_TRUE(w.DBEdit2->ReadOnly());
    // The line passes the unified checks and is posted
    EXPECT_NO_THROW(q().Post());
    EXPECT_TRUE(dialogos->log().isEmpty()) << dialogos->log().join('\n').toStdString();
}

TEST_F(LinhaCusto, AccountWithoutCostCentreClearsTheCostObject)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    // 0 says that the account takes no cost centre, and the empty text creates no links.
    planoUnificado(0, {});
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    // Filled beforehand so that clearing it can be seen; on an empty field the check below would
    // prove nothing.
    q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(10);
    TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
    w.verifica_conta_contabil(100);
    EXPECT_TRUE(q().FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_FALSE(w.b_objeto->Enabled());
    EXPECT_TRUE(w.DBEdit2->ReadOnly());
}

TEST_F(LinhaCusto, UnifiedChartRefusesAnAccountWithChildren)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    planoUnificado(1, QStringLiteral("10,20"));
    // The new account names key 10 as its parent, which turns account '100' into one with
    // children. Cost object 10 is among its links, so the refusal concerns the account and not the
    // object.
    comoDono(QStringLiteral(
        "INSERT INTO kalvo_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, "
        "codigo_conta_contabil_pai) VALUES (11, '100.1', 1, 10)"));
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(10);
    EXPECT_THROW(q().Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log(),
        QStringList { "Error: Conta Contábil inválida ou não visível no Módulo Financeiro! "
                      "É necessário configurá-la no cadastro de Plano de Contas! " });
}

TEST_F(LinhaCusto, CommitmentLookUpOffersWhatTheUserMayUse)
{
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    // The look-up writes its choice into the current line, so there must be one being inserted.
    q().Insert();
    QStringList oferecidos;
    // Collects the codes from the second column, then returns to the first row: the walk ends past
    // the last one, and OK takes the row the cursor is on.
    dialogos->answerModal([&](QDialog &) {
        kv::db::Query &p = F_PesquisaGlobal2->Query;
        for (p.First(); !p.Eof(); p.Next())
            oferecidos << p.Fields(1).AsString();
        p.First();
        F_PesquisaGlobal2->B_OK->Click();
        return 0;
    });
    linhaJanela().b_empenho->Click();
    // 200 is of a revenue group, 300 only of a cost object the user may not use, 400 not financial
    EXPECT_EQ(oferecidos, QStringList { "100" });
    EXPECT_EQ(q().FieldByName("CODIGO_EMPENHO").AsInteger(), 100);
    EXPECT_EQ(q().FieldByName("DESCRICAO_EMPENHO").AsString(), "(100) MATERIAL");
}

} // namespace

namespace {

TEST_F(LinhaCusto, HistoryLookUpFillsCodeKeyAndDescription)
{
    comoDono(QStringLiteral(
        "INSERT INTO kalvo_fis.historico (id_historico, codigo_historico, descricao) "
        "VALUES (5, 501, 'PAGAMENTO'), (6, 502, 'PROVISAO')"));
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(10);
    QString operador;
    dialogos->answerModal([&](QDialog &) {
        // Read while the look-up is open, as the operator it proposes belongs to that search and
        // not to the line.
        operador = F_PesquisaGlobal2->ComboBox2->Text();
        F_PesquisaGlobal2->Query.First();
        F_PesquisaGlobal2->B_OK->Click();
        return 0;
    });
    linhaJanela().btn_historico->Click();
    EXPECT_EQ(operador, "Finalizado");
    // Ordered by description: PAGAMENTO comes first
    EXPECT_EQ(q().FieldByName("CODIGO_HISTORICO").AsInteger(), 501);
    EXPECT_EQ(q().FieldByName("ID_HISTORICO").AsInteger(), 5);
    EXPECT_EQ(q().FieldByName("DESCRICAO_HISTORICO").AsString(), "PAGAMENTO");
    // Posting takes the key of the history code the line holds
    q().FieldByName("CODIGO_HISTORICO").setAsInteger(502);
    q().Post();
    EXPECT_EQ(q().FieldByName("ID_HISTORICO").AsInteger(), 6);
}

} // namespace

namespace {

// One line refused on posting under the unified chart, with account 100 linked to cost objects 10
// and 20.
struct CasoUnificado
{
    const char *nome;
    int objeto; // the line's cost object
    const char *preparo; // owner SQL, may be empty
    bool saida; // the commitment exit ran (the account's links are known)
    const char *mensagem;
};

class PlanoUnificado : public LinhaCusto, public ::testing::WithParamInterface<CasoUnificado>
{
};

TEST_P(PlanoUnificado, AccountWithSeveralCostObjectsDecides)
{
    const CasoUnificado &c = GetParam();
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t);
    planoUnificado(1, QStringLiteral("10,20"));
    if (*c.preparo)
        comoDono(QString::fromUtf8(c.preparo));
    q().Insert();
    q().FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    q().FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
    // Loads the account's links as leaving the commitment would. Without it the links are first
    // looked up while posting, and the refusal comes with another text.
    if (c.saida)
        linhaJanela().verifica_conta_contabil(100);
    EXPECT_THROW(q().Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log(), QStringList { QString::fromUtf8(c.mensagem) });
}

// The first case uses a linked object, 10, but takes away the users' rights to cost objects. The
// other three use 30, which is outside the links: the billing method alone separates the second
// from the third, and the skipped commitment exit separates the fourth from the second.
const CasoUnificado CasosUnificado[] = {
    { "AccountOfNoUsableCostObject", 10, "DELETE FROM kalvo_ger.objeto_custo_funcionario", true,
        "Warning: Conta Contábil Inexistente ou não permitida para o usuário!" },
    { "CostObjectOutsideTheAccount", 30, "", true,
        "Warning: Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado "
        "para a "
        "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!" },
    { "BillingMethodCCostObjectOutsideTheAccount", 30,
        "UPDATE kalvo.config_kalvo SET calculo_faturamento = 'METODO_C'", true,
        "Warning: Conta Contábil não cadastrada ou não permitida para o objeto de custo!" },
    { "LinksFoundOnlyWhenPosting", 30, "", false,
        "Error: Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
        "Rateio! " },
};
INSTANTIATE_TEST_SUITE_P(Unificado, PlanoUnificado, ::testing::ValuesIn(CasosUnificado),
    [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace

namespace {

// Every field of the line window, typed into and left by Enter and by Tab before saving: both
// store the same lines and show the same messages; a refused commitment keeps the focus.
struct CasoTecla
{
    // The component's name, used both to find the field and to compare it with the one holding the
    // focus.
    const char *campo;
    const char *texto;
    const char *esperado; // the title's stored lines
    bool ficaNoCampo;
};

// Found by GoogleTest through the argument's type; a failing case is then reported as field and
// text instead of raw bytes.
void PrintTo(const CasoTecla &c, std::ostream *os)
{
    *os << c.campo << " <- " << c.texto;
}

class TeclaLinha : public LinhaCusto, public ::testing::WithParamInterface<CasoTecla>
{
protected:
    struct Resultado
    {
        QString linhas;
        QString foco;
        QStringList mensagens;
    };

    Resultado sai(Qt::Key tecla)
    {
        const CasoTecla &c = GetParam();
        const qint64 t = titulo(QStringLiteral("150"));
        linha(t, 100, 10, QStringLiteral("150"));
        abre(t, false);
        // The old dialogs are destroyed before the new ones are created; assigning directly would
        // have both alive for a moment. The new log holds the messages of this pass alone.
        dialogos.reset();
        dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
        Resultado r;
        dialogos->answerModal([&](QDialog &) {
            TF_Titulo_Pagar_Detalhe_Custo &w = linhaJanela();
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            if (!w.isActiveWindow())
                QApplication::setActiveWindow(&w);
            QWidget *campo = w.control(QString::fromLatin1(c.campo)).widget();
            w.SetActiveControl(campo);
            // With the old content selected, the typed text replaces it; otherwise "20" could be
            // added to the 10 already there.
            if (auto *linhaEdit = qobject_cast<QLineEdit *>(campo))
                linhaEdit->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(c.texto));
            // Sent to whichever widget has the focus after typing, which need not be the field
            // itself.
            QTest::keyClick(QApplication::focusWidget(), tecla);
            // Taken before saving, since saving may move the focus or close the window.
            r.foco = w.ActiveControl() ? w.ActiveControl()->objectName() : QString();
            try {
                w.B_Grava->Click();
            } catch (const kv::EAbort &) {
                // A refused save is recorded as a message, so that it takes part in the comparison
                // of the two keys instead of ending the pass.
                r.mensagens << QStringLiteral("(não gravado)");
            }
            // A successful save has closed the window already. If it is still open, the pending
            // line is dropped first and the window then left, so that the modal call returns.
            if (w.isVisible()) {
                q().Cancel();
                w.B_Sair->Click();
            }
            return 0;
        });
        custo->b_modifica->Click();
        r.linhas = linhas(t);
        // The pattern keeps the entries that do not begin with "Modal", leaving the messages; the
        // mark for a refused save follows them.
        r.mensagens = dialogos->log().filter(QRegularExpression(QStringLiteral("^(?!Modal)"))) + r.mensagens;
        return r;
    }
};

TEST_P(TeclaLinha, EnterAndTabStoreTheSame)
{
    const CasoTecla &c = GetParam();
    // Gives the case that types 501 into DBEdit4 a history to find.
    comoDono(QStringLiteral("INSERT INTO kalvo_fis.historico (id_historico, codigo_historico, descricao) "
                            "VALUES (5, 501, 'PAGAMENTO')"));
    comoDono(QStringLiteral("INSERT INTO kalvo_fis.parametro_contabil (nome, valor_n) VALUES "
                            "('p$_visualiza_historico_titulo_pagar', 1)"));
    const Resultado enter = sai(Qt::Key_Return);
    const Resultado tab = sai(Qt::Key_Tab);
    EXPECT_EQ(enter.linhas.toStdString(), c.esperado);
    EXPECT_EQ(tab.linhas.toStdString(), c.esperado);
    // The messages are compared between the two keys and not with a fixed text, so a case need not
    // state them.
    EXPECT_EQ(enter.mensagens, tab.mensagens);
    if (c.ficaNoCampo) {
        EXPECT_EQ(enter.foco.toStdString(), c.campo);
        EXPECT_EQ(tab.foco.toStdString(), c.campo);
    }
}

// The title and its line are stored with 150, commitment 100 and cost object 10, so typing 150 or
// 100 repeats what is there. Cost object 20 is the one entry that changes the expected line; the
// history typed in DBEdit4 is not part of that text.
const CasoTecla casosTecla[] = {
    {"DBEdit1", "150", "100/10=150.00", false},
    {"DBEdit3", "100", "100/10=150.00", false},
    {"DBEdit2", "20", "100/20=150.00", false},
    {"DBEdit4", "501", "100/10=150.00", false},
    // A commitment of a revenue group is refused where it is typed; the line stays as stored.
    {"DBEdit3", "200", "100/10=150.00", true},
};
// The index keeps the names unique, as DBEdit3 occurs twice: DBEdit3_1 and DBEdit3_4.
INSTANTIATE_TEST_SUITE_P(Campos, TeclaLinha, ::testing::ValuesIn(casosTecla),
    [](const auto &caso) { return std::string(caso.param.campo) + "_" + std::to_string(caso.index); });

} // namespace
