/*
 * Exercises the cost allocation of a payable title through custo, against a PostgreSQL database. A
 * test first writes its settings, title and lines straight to the tables, then opens them with
 * abre and drives the datasets and buttons as a user would. Outcomes are read back in three
 * places: the stored lines through linhas, the dialog log, and the state of the dataset. Settings
 * are written before the action that depends on them, and dialog answers are queued before the
 * click that asks. Parameterised tables cover the sum check, the permissions and the checks on
 * posting; plain tests cover proposals, deletion and regeneration.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "tests/payables/BaseCusto.h"

using kv::Money;
using kv::ui::ModalResult;

namespace {

// ---- The sum check ------------------------------------------------------------------------

struct CasoRateio
{
    const char *nome;
    const char *valorTela; // the title's value as the window holds it
    const char *linhas; // stored lines, ';'-separated amounts
    // The cases use 1 for a species whose lines must add up to the title and 2 for one that
    // carries no such obligation.
    int especie;
    // False stands for the read-only window, where the check lets a wrong sum pass.
    bool ativa;
    const char *mensagem; // nullptr: the check passes
};

class VerificaRateio : public BaseCusto, public ::testing::WithParamInterface<CasoRateio>
{
};

// The title is stored as 100 in every case and VALOR is then edited to the case's value, so a
// message quoting 1.234,56 shows that the check reads the window's dataset and not the amount
// first inserted.
TEST_P(VerificaRateio, ComparesTheFormattedAmounts)
{
    const CasoRateio &c = GetParam();
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("sequencial_especie_titulo = %1").arg(c.especie));
    // Skipping empty parts makes an empty string mean no lines at all; without it the split would
    // yield one empty amount and a line would be stored for it.
    for (const QString &v :
        QString::fromLatin1(c.linhas).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        linha(t, 100, 10, v);
    ativa = c.ativa;
    abre(t, false);
    int zerados = 0;
    // Counts how often the check calls back to the installment window: once on a refusal and not
    // at all when it passes.
    custo->ZeraNovoSequencialParcela = [&] {
        ++zerados;
    };
    Q_TituloPagar.Edit();
    Q_TituloPagar.FieldByName("VALOR").setAsCurrency(
        *Money::parseMachine(QString::fromLatin1(c.valorTela)));
    Q_TituloPagar.Post();

    // A passing check must be silent: no exception, no dialog and no reset of the installment
    // window.
    if (!c.mensagem) {
        EXPECT_NO_THROW(custo->Verifica_Rateio());
        EXPECT_TRUE(dialogos->log().isEmpty());
        EXPECT_EQ(zerados, 0);
        return;
    }
    // EAbort ends the operation after the message has been shown, so the log holds exactly one
    // entry.
    EXPECT_THROW(custo->Verifica_Rateio(), kv::EAbort);
    EXPECT_EQ(
        dialogos->log(), QStringList { QStringLiteral("Error: ") + QString::fromUtf8(c.mensagem) });
    // The installment window forgets its last title and the title is left in edit.
    EXPECT_EQ(zerados, 1);
    EXPECT_EQ(Q_TituloPagar.State(), kv::db::DataSetState::Edit);
}

// The comparison is made on two decimals: 1234.567 is taken as 1.234,57, which equals 1000 +
// 234.57, while 1234.56 is one cent short and is refused. The last three rows hold sums that do
// not match (50 against 100, or against 0), so they pass only because the species, the zero value
// or the read-only window exempts them.
const CasoRateio CasosRateio[] = {
    { "ThreeDecimalsRoundToTheLines", "1234.567", "1000;234.57", 1, true, nullptr },
    { "OneCentShort", "1234.56", "1000;234.57", 1, true,
        "O total do rateio custo ( 1.234,57 ) não confere com o \nvalor do título ( 1.234,56 ) !" },
    { "NoLinesAddUpToZero", "100", "", 1, true,
        "O total do rateio custo ( 0,00 ) não confere com o \nvalor do título ( 100,00 ) !" },
    { "SpeciesWithoutObligation", "100", "50", 2, true, nullptr },
    { "TitleOfZero", "0", "50", 1, true, nullptr },
    { "ReadOnlyWindow", "100", "50", 1, false, nullptr },
};
// The generator takes the test name from nome, so a failure is reported by its case and not by an
// index. Google Test needs these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rateio, VerificaRateio, ::testing::ValuesIn(CasosRateio),
    [](const auto &caso) { return std::string(caso.param.nome); });

// ---- The permission matrix ----------------------------------------------------------------

struct CasoPermissao
{
    const char *nome;
    // The first digit goes to permite_excluir_distrib_fin and the second to alterar_distribuicao,
    // so "1,0" may allocate but may not touch the allocation of approved titles.
    const char *funcionario; // "permite,alterar" or nullptr for no row
    // With 0 the approval state of the title is not held against the user; with 1 it is.
    int aprovacao;
    // The cases use A for approved, V for vouched and N for pending.
    const char *situacao;
    // P marks a forecast, which stays free even when approved; the other rows use M.
    const char *origem;
    const char *mensagem; // after "Usuário não possui permissão para <ação> "; nullptr: allowed
};

class Permissao : public BaseCusto, public ::testing::WithParamInterface<CasoPermissao>
{
};

// Add, change and delete give the same verdict for a given row; the action only changes the verb
// in the message. A rule that differs by action would need a table of its own.
TEST_P(Permissao, EveryActionAnswersToTheSameMatrix)
{
    const CasoPermissao &c = GetParam();
    // Employee rows already present are removed first, so that the nullptr case really leaves the
    // user without one and the insert below is the only row that can grant a right.
    comoDono(QStringLiteral("DELETE FROM kalvo_rh.funcionario"));
    if (c.funcionario) {
        const QStringList f = QString::fromLatin1(c.funcionario).split(QLatin1Char(','));
        // session_user is resolved by the server when the insert runs, so the row is tied to the
        // login of that connection and no user name is fixed in the test.
        comoDono(QStringLiteral(
            "INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, "
            "permite_excluir_distrib_fin, alterar_distribuicao) VALUES (7, session_user, %1, %2)")
                     .arg(f.at(0), f.at(1)));
    }
    comoDono(
        QStringLiteral("UPDATE kalvo.config_kalvo SET aprovacao_pagamento = %1").arg(c.aprovacao));
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("situacao_aprovacao = '%1', origem = '%2'")
            .arg(QLatin1String(c.situacao), QLatin1String(c.origem)));
    abre(t);
    const std::pair<CustoTituloPagar::Acao, const char *> acoes[] = { { CustoTituloPagar::Adicionar,
                                                                          "adicionar" },
        { CustoTituloPagar::Alterar, "alterar" }, { CustoTituloPagar::Excluir, "excluir" } };
    for (const auto &[acao, palavra] : acoes) {
        SCOPED_TRACE(palavra);
        // The old script goes first: each puts back the responder it found.
        dialogos.reset();
        // Assigning the new object without the reset would build it first and destroy the old one
        // afterwards, which would put the earlier responder back over the new one. A fresh object
        // also starts with an empty log, so each action can be compared with a single entry.
        dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
        if (!c.mensagem) {
            EXPECT_NO_THROW(custo->VerificaPermissaoDistribuicao(acao));
            EXPECT_TRUE(dialogos->log().isEmpty());
            continue;
        }
        EXPECT_THROW(custo->VerificaPermissaoDistribuicao(acao), kv::EAbort);
        EXPECT_EQ(dialogos->log(),
            QStringList { QStringLiteral("Information: Usuário não possui permissão para ")
                + QLatin1String(palavra) + QLatin1Char(' ') + QString::fromUtf8(c.mensagem) });
    }
}

const char *const SemPermissao = "a Distribuição Financeira !";
const char *const SemPermissaoAprovado =
    "a Distribuição Financeira de Títulos Aprovados ou Vistados !";
// Read the matrix from the top. Without a row, or with the first digit 0, the user is refused
// whatever the second digit says ("0,1" fails). With "1,0" the title matters: it is refused only
// when approval is in force, the state is A or V and the origin is not a forecast. "1,1" lifts
// that last refusal.
const CasoPermissao CasosPermissao[] = {
    { "NoEmployeeRow", nullptr, 0, "A", "M", SemPermissao },
    { "DeleteRightOff", "0,1", 0, "A", "M", SemPermissao },
    { "ApprovalNotInForce", "1,0", 0, "A", "M", nullptr },
    { "ApprovedTitleWithoutChangeRight", "1,0", 1, "A", "M", SemPermissaoAprovado },
    { "VouchedTitleWithoutChangeRight", "1,0", 1, "V", "M", SemPermissaoAprovado },
    { "ApprovedForecastIsFree", "1,0", 1, "A", "P", nullptr },
    { "PendingTitleIsFree", "1,0", 1, "N", "M", nullptr },
    { "ApprovedTitleWithChangeRight", "1,1", 1, "A", "M", nullptr },
};
INSTANTIATE_TEST_SUITE_P(Distribuicao, Permissao, ::testing::ValuesIn(CasosPermissao),
    [](const auto &caso) { return std::string(caso.param.nome); });

// ---- Proposal, totals and deletion --------------------------------------------------------

class CustoTituloPagarTest : public BaseCusto
{
};

// An insert fills in three fields by itself: the title, a new key and the amount still open, which
// is the title's value less its stored lines.
TEST_F(CustoTituloPagarTest, NewLineProposesWhatIsLeftToAllocate)
{
    const qint64 t = titulo(QStringLiteral("250"));
    abre(t, false);
    // Given a title without lines: "A Distribuir" shows the title's value and a new line takes it
    EXPECT_EQ(custo->DBText12->text(), "250,00");
    custo->Q_Custo_Titulo_Pagar.Insert();
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsCurrency(), Money(250));
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), t);
    const qint64 primeiro =
        custo->Q_Custo_Titulo_Pagar.FieldByName("ID_CUSTO_TITULO_PAGAR").AsInteger();
    // The key is already there on Insert, before any post, so the next proposal can be compared
    // with it.
    EXPECT_GT(primeiro, 0);
    // Cancelling leaves nothing stored, so the proposal of 250 does not count as allocated in the
    // second half.
    custo->Q_Custo_Titulo_Pagar.Cancel();

    // Given lines of 100: the next proposes the 150 left, under a key of its own
    linha(t, 100, 10, QStringLiteral("100"));
    // linha writes to the table behind the dataset's back; the lines have to be opened again
    // before the totals show 100 allocated and 250 - 100 = 150 left.
    custo->AbreCustos(t);
    EXPECT_EQ(custo->DBText13->text(), "100,00");
    EXPECT_EQ(custo->DBText12->text(), "150,00");
    custo->Q_Custo_Titulo_Pagar.Insert();
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsCurrency(), Money(150));
    // The cancelled insert does not give its key back: the second proposal gets a higher one.
    EXPECT_GT(
        custo->Q_Custo_Titulo_Pagar.FieldByName("ID_CUSTO_TITULO_PAGAR").AsInteger(), primeiro);
    custo->Q_Custo_Titulo_Pagar.Cancel();
}

// The remainder is worked out after the question whatever the answer was, and a warning appears
// only when it is not zero.
TEST_F(CustoTituloPagarTest, DeletingWarnsOfWhatIsLeftAlsoWhenDeclined)
{
    const qint64 t = titulo(QStringLiteral("250"));
    linha(t, 100, 10, QStringLiteral("100"));
    linha(t, 100, 20, QStringLiteral("150"));
    abre(t, false);

    // Declined: the lines add up, nothing to warn of
    dialogos->answer(ModalResult::No);
    // 100 + 150 equals the title's 250, so the log holds the confirmation and nothing else.
    custo->b_exclui->Click();
    EXPECT_EQ(dialogos->log(), QStringList { "Confirmation: Deseja excluir registro?" });
    EXPECT_EQ(linhas(t), "100/10=100.00, 100/20=150.00");

    // One line gone: the warning names what is left to allocate
    dialogos->answer(ModalResult::Yes);
    // The line of 100 is deleted and 150 stays, which leaves 250 - 150 = 100 to allocate.
    custo->b_exclui->Click();
    EXPECT_EQ(linhas(t), "100/20=150.00");
    EXPECT_EQ(dialogos->log().last(),
        "Warning: Atenção! Faltam 100 a serem distribuídos na apuração dos custos!!!");

    // The last line gone: the warning names the title's value
    dialogos->answer(ModalResult::Yes);
    custo->b_exclui->Click();
    EXPECT_EQ(linhas(t), "<none>");
    EXPECT_EQ(dialogos->log().last(),
        "Warning: Atenção! Faltam 250 a serem distribuídos na apuração dos custos!!!");
    EXPECT_EQ(custo->DBText12->text(), "250,00");

    // With no line left nothing is asked, the warning stands and modify opens nothing
    const qsizetype vistos = dialogos->log().size();
    // The log is cut at its earlier length to isolate these two clicks. Together they add one
    // entry, the warning from the delete button, with no confirmation before it.
    custo->b_exclui->Click();
    custo->b_modifica->Click();
    EXPECT_EQ(dialogos->log().mid(vistos),
        QStringList {
            "Warning: Atenção! Faltam 250 a serem distribuídos na apuração dos custos!!!" });
}

// Once the title comes from an entry invoice under the cost system, its set of lines is fixed:
// both deleting and adding end in the same error, while fields that do not change the allocation
// can still be edited.
TEST_F(CustoTituloPagarTest, InvoiceTitleLinesCannotBeDeletedOrAdded)
{
    comoDono(QStringLiteral("UPDATE kalvo.config_kalvo SET data_sistema_custo_ne = '2024-01-01'"));
    comoDono(QStringLiteral(
        "INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada, "
        "valor_total) VALUES (5, 'M', '2024-01-10', 250)"));
    const qint64 t = titulo(
        QStringLiteral("250"), QStringLiteral("1"), QStringLiteral("sequencial_nota_entrada = 5"));
    linha(t, 100, 10, QStringLiteral("250"));
    abre(t, false);

    // The answer is Yes, so a confirmation cannot be what keeps the line; the refusal itself does.
    dialogos->answer(ModalResult::Yes);
    EXPECT_THROW(custo->F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(custo->Q_Custo_Titulo_Pagar),
        kv::EAbort);
    EXPECT_EQ(dialogos->log().last(), "Error: " + MensagemAjusteNota());
    EXPECT_EQ(linhas(t), "100/10=250.00");

    custo->Q_Custo_Titulo_Pagar.Insert();
    custo->Q_Custo_Titulo_Pagar.FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    custo->Q_Custo_Titulo_Pagar.FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(20);
    // The refused post leaves the dataset in Insert with the typed line, so it has to be cancelled
    // before the stored line can be edited below.
    EXPECT_THROW(custo->Q_Custo_Titulo_Pagar.Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log().last(), "Error: " + MensagemAjusteNota());
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.State(), kv::db::DataSetState::Insert);
    custo->Q_Custo_Titulo_Pagar.Cancel();

    // A note changed on the line is no change of its commitment or cost object
    custo->Q_Custo_Titulo_Pagar.Edit();
    custo->Q_Custo_Titulo_Pagar.FieldByName("OBSERVACAO").setAsString("NOTA");
    EXPECT_NO_THROW(custo->Q_Custo_Titulo_Pagar.Post());
}

// ---- The checks before a line is posted ---------------------------------------------------

struct CasoLinha
{
    const char *nome;
    int empenho;
    int objeto; // 0: none
    // Several statements are parted by a semicolon and a space, so that pair must not occur inside
    // a statement or a literal.
    const char *preparo; // owner SQL run first, may be empty
    const char *mensagem; // nullptr: posted
};

class ChecaLinha : public BaseCusto, public ::testing::WithParamInterface<CasoLinha>
{
};

// Each refusal must show one message and stop there, and the dataset stays in Insert so that the
// user can correct the line instead of typing it again.
TEST_P(ChecaLinha, RefusesWithItsOwnText)
{
    const CasoLinha &c = GetParam();
    for (const QString &s :
        QString::fromUtf8(c.preparo).split(QStringLiteral("; "), Qt::SkipEmptyParts))
        comoDono(s);
    const qint64 t = titulo(QStringLiteral("100"));
    abre(t, false);
    kv::db::Query &q = custo->Q_Custo_Titulo_Pagar;
    q.Insert();
    q.FieldByName("CODIGO_EMPENHO").setAsInteger(c.empenho);
    // Zero leaves the field unset rather than storing a 0, which is what the case without an
    // object needs.
    if (c.objeto)
        q.FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(c.objeto);
    if (!c.mensagem) {
        EXPECT_NO_THROW(q.Post());
        EXPECT_TRUE(dialogos->log().isEmpty()) << dialogos->log().join('\n').toStdString();
        return;
    }
    EXPECT_THROW(q.Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log(), QStringList { QString::fromUtf8(c.mensagem) });
    EXPECT_EQ(q.State(), kv::db::DataSetState::Insert);
}

// Some rows differ in a single setting from an earlier one. 100/30 is refused with one text by
// default and with another under METODO_C. For the minimum term, a row for the commitment replaces
// the company's number in both directions: 40 with 0 is posted, 10 with 45 is refused and names
// 45. A release for the same company, supplier, title number, user and due date lifts the 40 days.
const CasoLinha CasosLinha[] = {
    { "UsableCommitmentAndObject", 100, 10, "", nullptr },
    { "CommitmentWithoutUsableObject", 300, 30, "",
        "Warning: Empenho Inexistente ou não permitido para o usuário!" },
    { "ObjectNotUsable", 100, 30, "",
        "Warning: Objeto Custo Inexistente ou não permitido para o usuário!" },
    { "WithoutObject", 100, 0, "",
        "Warning: Empenho não cadastrado ou não permitido para o objeto de custo!" },
    { "BillingMethodCSkipsTheUserCounts", 100, 30,
        "UPDATE kalvo.config_kalvo SET calculo_faturamento = 'METODO_C'",
        "Warning: Objeto Custo não cadastrado ou não permitido para o usuário!" },
    { "RevenueGroup", 200, 10, "",
        "Error: O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
        "Operacionais' !" },
    { "CompanyMinimumTerm", 100, 10,
        "INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 40)",
        "Information: O prazo de vencimento deve ser maior que 40 dias!" },
    { "CommitmentMinimumOfZeroLiftsIt", 100, 10,
        "INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 40); "
        "INSERT INTO kalvo_fin.parametros_empenho (codigo_empresa, codigo_empenho, "
        "dias_minimo_vencimento) VALUES (1, 100, 0)",
        nullptr },
    { "CommitmentMinimumReplacesTheCompanys", 100, 10,
        "INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 10); "
        "INSERT INTO kalvo_fin.parametros_empenho (codigo_empresa, codigo_empenho, "
        "dias_minimo_vencimento) VALUES (1, 100, 45)",
        "Information: O prazo de vencimento deve ser maior que 45 dias!" },
    { "ReleasedDueDate", 100, 10,
        "INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 40); "
        "INSERT INTO kalvo_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, "
        "numero_titulo, "
        "usuario_liberado, data_vencimento) VALUES "
        "(1, 10, '1234-1/3', upper(session_user), '2024-02-01')",
        nullptr },
};
INSTANTIATE_TEST_SUITE_P(Linha, ChecaLinha, ::testing::ValuesIn(CasosLinha),
    [](const auto &caso) { return std::string(caso.param.nome); });

// An open title with the company's 40 days is refused on this same 100/10 line, as the
// CompanyMinimumTerm case shows; with data_baixa set it is posted. A minimum on the commitment
// still applies to it.
TEST_F(CustoTituloPagarTest, SettledTitleAnswersOnlyToTheCommitmentMinimum)
{
    comoDono(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, "
                            "dias_minimo_vencimento) VALUES (1, 40)"));
    const qint64 t = titulo(
        QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("data_baixa = '2024-02-01'"));
    abre(t, false);
    kv::db::Query &q = custo->Q_Custo_Titulo_Pagar;
    q.Insert();
    q.FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    q.FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(10);
    EXPECT_NO_THROW(q.Post());
    comoDono(QStringLiteral("INSERT INTO kalvo_fin.parametros_empenho (codigo_empresa, "
                            "codigo_empenho, dias_minimo_vencimento) VALUES (1, 100, 31)"));
    // The minimum of 31 was stored after the first post and already counts for this one, so the
    // limit must not be kept from an earlier line.
    q.Insert();
    q.FieldByName("CODIGO_EMPENHO").setAsInteger(100);
    q.FieldByName("CODIGO_OBJETO_CUSTO").setAsInteger(20);
    EXPECT_THROW(q.Post(), kv::EAbort);
    // A single entry also shows that the first post was silent.
    EXPECT_EQ(dialogos->log(),
        QStringList { "Information: O prazo de vencimento deve ser maior que 31 dias!" });
}

// ---- Regeneration from the entry invoice and the allocation table -------------------------

class GeraCusto : public BaseCusto
{
protected:
    // Stores an invoice of 300 split 200 and 100, a ratio of 2 to 1, and a title of 150 linked to
    // it. The cut-off date is set here too, so a test that needs another one must change it after
    // this call.
    qint64 tituloDaNota()
    {
        comoDono(
            QStringLiteral("UPDATE kalvo.config_kalvo SET data_sistema_custo_ne = '2024-01-01'"));
        comoDono(QStringLiteral(
            "INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada, "
            "valor_total) VALUES (5, 'M', '2024-01-02', 300)"));
        comoDono(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada_custo VALUES (5, 100, 10, "
                                "200), (5, 100, 20, 100)"));
        return titulo(QStringLiteral("150"), QStringLiteral("1"),
            QStringLiteral("sequencial_nota_entrada = 5"));
    }
};

// Regeneration runs when the title has no lines or when its value has changed. In the second case
// the title is saved and its lines are rebuilt together, and the title is left in edit with no
// transaction open.
TEST_F(GeraCusto, ChangedValueIsSavedAndTheInvoiceAllocationFollowsIt)
{
    const qint64 t = tituloDaNota();
    abre(t);
    // No lines yet: the invoice's allocation is laid on the title
    custo->GeraCustoTituloPagar();
    // The title takes the invoice's shares: 150 x 200 / 300 = 100 and 150 x 100 / 300 = 50.
    EXPECT_EQ(linhas(t), "100/10=100.00, 100/20=50.00");
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.RecordCount(), 2);

    // A new value: written, the title saved, the lines regenerated for it
    Q_TituloPagar.FieldByName("VALOR").setAsCurrency(Money(90));
    custo->GeraCustoTituloPagar();
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(valor, 'FM999990.00') FROM "
                                   "kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(t)),
        "90.00");
    // The same shares of the new value: 90 x 200 / 300 = 60 and 90 x 100 / 300 = 30.
    EXPECT_EQ(linhas(t), "100/10=60.00, 100/20=30.00");
    EXPECT_FALSE(Q_TituloPagar.UpdatesPending());
    EXPECT_EQ(Q_TituloPagar.State(), kv::db::DataSetState::Edit);
    EXPECT_FALSE(db->InTransaction());

    // Lines present and the value unchanged: nothing to do
    comoDono(QStringLiteral("DELETE FROM kalvo_mat.nota_entrada_custo"));
    // The invoice's allocation is gone by now, so a rebuild could not produce these lines again;
    // finding them unchanged shows that none was attempted.
    custo->GeraCustoTituloPagar();
    EXPECT_EQ(linhas(t), "100/10=60.00, 100/20=30.00");
}

TEST_F(GeraCusto, FailedSaveLeavesNeitherValueNorLines)
{
    const qint64 t = tituloDaNota();
    linha(t, 100, 10, QStringLiteral("150"));
    abre(t);
    Q_TituloPagar.FieldByName("VALOR").setAsCurrency(Money(90));
    // The hook makes the save fail with an exception, which must reach the caller and leave the
    // stored 150 and its line untouched.
    falhaAoGravar = [] {
        throw kv::Error("falha ao gravar");
    };
    EXPECT_THROW(custo->GeraCustoTituloPagar(), kv::Error);
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(valor, 'FM999990.00') FROM "
                                   "kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(t)),
        "150.00");
    EXPECT_EQ(linhas(t), "100/10=150.00");
    // The transaction must be closed on the failing path as well, or later statements would run
    // inside it.
    EXPECT_FALSE(db->InTransaction());
}

// The title saved, the invoice's package then fails: the database is as before (150 and its
// line), and the window keeps the user's 90 pending, so the next post saves it with lines
// regenerated for it instead of writing 90 beside lines of 150.
TEST_F(GeraCusto, FailedPackageAfterTheSaveKeepsTheChangePending)
{
    const qint64 t = tituloDaNota();
    linha(t, 100, 10, QStringLiteral("150"));
    // The package's insert of this title's lines is refused by the server.
    kvtest::execSql("CREATE OR REPLACE FUNCTION kalvo_fin.kvtest_recusa_custo() RETURNS trigger "
                    "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'pacote recusou'; END $$");
    // The trigger is created after the line of 150 is stored, since it would refuse that insert
    // too. Its WHEN clause limits it to this title.
    kvtest::execSql(QStringLiteral("CREATE TRIGGER kvtest_recusa_custo BEFORE INSERT ON kalvo_fin.custo_titulo_pagar "
                                   "FOR EACH ROW WHEN (NEW.sequencial_titulo_pagar = %1) "
                                   "EXECUTE FUNCTION kalvo_fin.kvtest_recusa_custo()")
                        .arg(t)
                        .toStdString());
    abre(t);
    Q_TituloPagar.FieldByName("VALOR").setAsCurrency(Money(90));
    EXPECT_THROW(custo->GeraCustoTituloPagar(), kv::db::EDatabaseError);
    // The trigger must go before the retry at the end, which inserts lines for this same title.
    kvtest::execSql("DROP TRIGGER kvtest_recusa_custo ON kalvo_fin.custo_titulo_pagar");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(valor, 'FM999990.00') FROM "
                                   "kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(t)),
        "150.00");
    EXPECT_EQ(linhas(t), "100/10=150.00");
    // The rollback covers the database only: the stored value is 150 again while the window still
    // holds 90.
    EXPECT_EQ(Q_TituloPagar.FieldByName("VALOR").AsCurrency(), Money(90));
    // Pending: the row as read is the stored one.
    EXPECT_NE(Q_TituloPagar.FieldByName("VALOR").OldValue(), Q_TituloPagar.FieldByName("VALOR").Value());
    EXPECT_EQ(Q_TituloPagar.State(), kv::db::DataSetState::Edit);

    // The next post of the title regenerates for the pending value.
    custo->GeraCustoTituloPagar();
    EXPECT_EQ(valor(QStringLiteral("SELECT to_char(valor, 'FM999990.00') FROM "
                                   "kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(t)),
        "90.00");
    EXPECT_EQ(linhas(t), "100/10=60.00, 100/20=30.00");
}

TEST_F(GeraCusto, TitlesIssuedBeforeTheCutOffKeepTheirLines)
{
    const qint64 t = tituloDaNota();
    // This replaces the 2024-01-01 set by tituloDaNota. Moving the cut-off to 2024-01-03 is enough
    // for the title to be left alone, although it has no lines and its invoice has an allocation.
    comoDono(QStringLiteral("UPDATE kalvo.config_kalvo SET data_sistema_custo_ne = '2024-01-03'"));
    abre(t);
    custo->GeraCustoTituloPagar();
    EXPECT_EQ(linhas(t), "<none>");
}

TEST_F(GeraCusto, AllocationTableAddsItsLinesOnConfirmation)
{
    comoDono(QStringLiteral("INSERT INTO kalvo_ger.tabela_rateio VALUES (3, 'METADE')"));
    comoDono(QStringLiteral(
        "INSERT INTO kalvo_ger.tabela_rateio_item VALUES (3, 100, 10, 50), (3, 100, 20, 50)"));
    // The value does not halve evenly: 49.995 becomes 50.00 on the first line and the second takes
    // the remaining 49.99. Two rounded halves would come to 100.00, one cent over the title.
    const qint64 t = titulo(QStringLiteral("99.99"));
    abre(t);
    custo->AjustaPlanoContas(1);
    EXPECT_TRUE(custo->Panel12->Visible());
    custo->Edit2->SetText("3");
    // Leaving the field looks up table 3 and shows its description, which the confirmation then
    // quotes.
    custo->Edit2Exit();
    EXPECT_EQ(custo->Label44->Caption(), "METADE");

    // Declining comes first and stores nothing, so the two lines found later come from the second
    // click alone.
    dialogos->answer(ModalResult::No);
    custo->SpeedButton5->Click();
    EXPECT_EQ(linhas(t), "<none>");
    dialogos->answer(ModalResult::Yes);
    custo->SpeedButton5->Click();
    EXPECT_EQ(dialogos->log().last(),
        "Confirmation: Deseja incluir a Distribuição Financeira com base na Tabela METADE?");
    EXPECT_EQ(linhas(t), "100/10=50.00, 100/20=49.99");
    // The open dataset already holds the new lines, without the test reading them again.
    EXPECT_EQ(custo->Q_Custo_Titulo_Pagar.RecordCount(), 2);
}

} // namespace
