/*
 * Checks how further installments are generated from an existing payable title, first through
 * plain functions and then through the window itself. The first two parameterised suites call the
 * numbering and the allocation copy directly. The fixture after them builds the installment window
 * on the allocation screen that BaseCusto sets up. From there a test inserts a source title, opens
 * it with abre, fills the window and clicks OK. The outcome is read back from the dialogs' log,
 * from the window's own fields and by SQL on the title and allocation tables.
 */
#include "payables/ParcelasTituloPagar.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/EditData.h"
#include "tests/payables/BaseCusto.h"

#include <QDialog>
#include <QPointer>

using kv::Money;
using kv::ui::ModalResult;

namespace {

// ---- Numbering and the copied allocation --------------------------------------------------

struct CasoNumero
{
    const char *fonte;
    const char *parcelas; // the first three, ", "-separated
};

class Numeracao : public ::testing::TestWithParam<CasoNumero>
{
};

TEST_P(Numeracao, FollowsTheSourceNumber)
{
    // numero(k) counts from the source and not from the previous result: for 1234-1/3, numero(2)
    // is 1 + 2 = 3, giving 1234-3/3.
    const NumeracaoParcela n = NumeracaoParcela::de(QString::fromLatin1(GetParam().fonte));
    EXPECT_EQ(
        QStringList({ n.numero(1), n.numero(2), n.numero(3) }).join(", "), GetParam().parcelas);
}

// The part after the first dash is the number that advances, and a second dash comes back as a
// slash. Without a dash the whole text is taken as the number and the prefix is empty: 77 gives
// -78, while NF10 is no number and counts as 0, giving -1. X after the dash also counts as 0, but
// an empty number there counts as 1, so A- goes on with A-2.
const CasoNumero CasosNumero[] = {
    { "1234-1/3", "1234-2/3, 1234-3/3, 1234-4/3" },
    { "1234-1-3", "1234-2/3, 1234-3/3, 1234-4/3" },
    { "500-2", "500-3, 500-4, 500-5" },
    { "NF10", "-1, -2, -3" },
    { "77", "-78, -79, -80" },
    { "A-", "A-2, A-3, A-4" },
    { "A-X/Y", "A-1/Y, A-2/Y, A-3/Y" },
    { "A-1-", "A-2/, A-3/, A-4/" },
};
// No name generator is passed, so GoogleTest names these cases by their index, and reordering the
// table renames the tests.
INSTANTIATE_TEST_SUITE_P(Parcelas, Numeracao, ::testing::ValuesIn(CasosNumero));

struct CasoCopia
{
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores;
    // it must also be unique in the table.
    const char *nome;
    std::vector<const char *> linhas;
    const char *valor;
    std::vector<const char *> esperado;
};

class Copia : public ::testing::TestWithParam<CasoCopia>
{
};

TEST_P(Copia, AddsUpToTheNewValueWithoutNegativeLines)
{
    std::vector<Money> linhas;
    // The parsed result is dereferenced without a check, so an amount in the table has to be one
    // that parseMachine accepts.
    for (const char *l : GetParam().linhas)
        linhas.push_back(*Money::parseMachine(QLatin1String(l)));
    // Comparing lists of formatted texts makes a missing or extra line fail too, and a failure
    // prints both allocations whole.
    QStringList obtido;
    for (Money m : ValoresCopiados(linhas, *Money::parseMachine(QLatin1String(GetParam().valor))))
        obtido << m.toString();
    QStringList esperado;
    for (const char *e : GetParam().esperado)
        esperado << QLatin1String(e);
    EXPECT_EQ(obtido, esperado);
}

// The last line takes the difference while it can: 60 + 40 copied to 90 gives 60 and 40 - 10 = 30.
// For 50 it would reach -10, so the lines are scaled by 50/100 instead. Cents lost or gained by
// rounding go to the largest line, the later one on a tie: 5, 1, 1, 0 scaled to 1 round to 0.71 +
// 0.14 + 0.14 = 0.99, and the 5 becomes 0.72.
const CasoCopia CasosCopia[] = {
    { "SameSum", { "60", "40" }, "100", { "60.00", "40.00" } },
    { "SumAboveTheValue", { "60", "40" }, "90", { "60.00", "30.00" } },
    { "SumBelowTheValue", { "60", "40" }, "110", { "60.00", "50.00" } },
    { "LastLineWouldGoNegative", { "60", "40" }, "50", { "30.00", "20.00" } },
    { "ScaledCentsGoToTheLast", { "1", "1", "1" }, "1", { "0.33", "0.33", "0.34" } },
    // Scaled, a zero last line would take the cent above the value and fall below zero: the
    // largest line gives it.
    { "ScaledCentsTakenFromTheLargest", { "1", "1", "1", "0" }, "2", { "0.67", "0.67", "0.66", "0.00" } },
    { "ScaledCentsGoToTheLargest", { "5", "1", "1", "0" }, "1", { "0.72", "0.14", "0.14", "0.00" } },
    { "NoLines", {}, "50", {} },
};
INSTANTIATE_TEST_SUITE_P(Parcelas, Copia, ::testing::ValuesIn(CasosCopia),
    [](const auto &caso) { return std::string(caso.param.nome); });

// ---- The generation window ----------------------------------------------------------------

class Parcelas : public BaseCusto
{
protected:
    void SetUp() override
    {
        // The base goes first because the installment window is built on custo, which has to exist
        // by then.
        BaseCusto::SetUp();
        gerar = CriaGerarParcelas(*custo);
    }
    void TearDown() override
    {
        // Deleted before the base's teardown, while what the window was built on still exists.
        // Deleting a null pointer does nothing, so a test that has already lost the window just
        // clears gerar.
        delete gerar;
        BaseCusto::TearDown();
    }
    // Prepares the window as the detail's button does and generates.
    void gera(int modo, const QString &base, const QString &quantidade, bool confirma = true)
    {
        // The answer is set before the click because B_OK asks its question during Click. A base
        // that does not match dd/MM/yyyy would reach the window as an invalid date.
        gerar->Edit1->SetText(quantidade);
        gerar->AdrockRadioGroup1->SetItemIndex(modo);
        gerar->cxDateEdit1->SetDate(QDate::fromString(base, "dd/MM/yyyy"));
        dialogos->answer(confirma ? ModalResult::Yes : ModalResult::No);
        gerar->B_OK->Click();
    }
    // The titles other than the source: "number due value origin", by key.
    QString geradas(qint64 fonte)
    {
        return valor(
            QStringLiteral("SELECT coalesce(string_agg(concat(numero_titulo, ' ', "
                           "to_char(data_vencimento, 'DD/MM/YYYY'), "
                           "' ', to_char(valor, 'FM999990.00'), ' ', origem), ', ' ORDER BY "
                           "sequencial_titulo_pagar), '<none>') "
                           "FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1")
                .arg(fonte));
    }
    // Deleted by TearDown, unless a test lets the title window take it along and sets this to
    // null.
    TF_GerarParcelasContasPagar *gerar = nullptr;
};

struct CasoVencimento
{
    const char *nome;
    int modo;
    const char *base;
    const char *vencimentos;
};

// Parcelas already brings in the GoogleTest fixture base, so the parameter comes from the bare
// interface; TestWithParam would add that base a second time.
class Vencimentos : public Parcelas, public ::testing::WithParamInterface<CasoVencimento>
{
};

TEST_P(Vencimentos, ThreeInstallmentsFromTheBaseDate)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1234-1/3"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    abre(t);
    gera(GetParam().modo, QString::fromLatin1(GetParam().base), "3");
    const QStringList v = QString::fromLatin1(GetParam().vencimentos).split(", ");
    // Each installment carries the source's full 100,00: the value is repeated, not split in
    // three. Origin M marks them as ordinary titles here, against P for forecasts.
    EXPECT_EQ(geradas(t),
        QStringLiteral("1234-2/3 %1 100.00 M, 1234-3/3 %2 100.00 M, 1234-4/3 %3 100.00 M")
            .arg(v.at(0), v.at(1), v.at(2)));
    EXPECT_EQ(dialogos->log(),
        QStringList({ "Information: Confirma a criação das parcelas?",
            "Information: Parcelas geradas com sucesso !" }));
}

// ProjecaoDias adds 30 days per installment and starts after the base: 10/01 + 30 is 09/02, and +
// 60 is 10/03 in a leap year. DiaFixo starts in the month after the base and cuts day 31 to the
// month's end, without carrying the cut forward: 29/02 is followed by 31/03. DataFixa repeats the
// base.
const CasoVencimento CasosVencimento[] = {
    { "ProjecaoDias", TF_GerarParcelasContasPagar::ProjecaoDias, "10/01/2024",
        "09/02/2024, 10/03/2024, 09/04/2024" },
    { "DiaFixo", TF_GerarParcelasContasPagar::DiaFixo, "31/01/2024",
        "29/02/2024, 31/03/2024, 30/04/2024" },
    { "DataFixa", TF_GerarParcelasContasPagar::DataFixa, "15/05/2024",
        "15/05/2024, 15/05/2024, 15/05/2024" },
};
INSTANTIATE_TEST_SUITE_P(Parcelas, Vencimentos, ::testing::ValuesIn(CasosVencimento),
    [](const auto &caso) { return std::string(caso.param.nome); });

// The invoice is worth 250,00 and the source already takes 100,00, so the first installment gets
// 100,00 and the second the remaining 50,00. NF10 has no number to advance, hence -1 and -2.
TEST_F(Parcelas, LastInstallmentOfAnInvoiceTakesWhatIsLeftAndItsLinesFollow)
{
    comoDono(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, "
                            "valor_total) VALUES (9, 250)"));
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("NF10"),
        QStringLiteral("sequencial_nota_entrada = 9"));
    linha(t, 100, 10, QStringLiteral("60"));
    linha(t, 100, 20, QStringLiteral("40"), QStringLiteral("A"));
    abre(t);
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "2");
    EXPECT_EQ(geradas(t), "-1 01/03/2024 100.00 M, -2 01/03/2024 50.00 M");
    EXPECT_EQ(gerar->Label7->Caption(), "50,00");
    // Keys are expected to be consecutive, so the first installment follows the source directly;
    // v_new_sequencial holds the key of the last one.
    const qint64 primeira = t + 1;
    const qint64 segunda = gerar->v_new_sequencial;
    EXPECT_EQ(linhas(primeira), "100/10=60.00, 100/20=40.00");
    // The last line would fall to -10: the lines are scaled to the 50,00 instead
    EXPECT_EQ(linhas(segunda), "100/10=30.00, 100/20=20.00");
    // The lines' origin is copied with them: the first has none, shown as '-', and the second
    // keeps its A.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(coalesce(origem, '-'), '' ORDER BY "
                                   "id_custo_titulo_pagar) FROM kalvo_fin.custo_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = %1")
                        .arg(segunda)),
        "-A");
    // The source is left as it was
    EXPECT_EQ(linhas(t), "100/10=60.00, 100/20=40.00");
}

// Installments that stay the invoice's titles never take them past the invoice: an invoice of
// 250,00 whose source is 100,00 takes two installments (100,00 and the 50,00 left) but not three,
// which are refused before anything is written.
TEST_F(Parcelas, InstallmentsPastTheInvoicesTotalAreRefusedBeforeAnythingIsWritten)
{
    comoDono(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, "
                            "valor_total) VALUES (9, 250)"));
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("NF10"),
        QStringLiteral("sequencial_nota_entrada = 9, sequencial_especie_titulo = 2"));
    abre(t);
    const QString antes = valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar"));
    // The refused sum is the source's 100,00 plus three installments of 100,00, which gives 400,00
    // against 250,00.
    EXPECT_THROW(gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "3"), kv::EAbort);
    EXPECT_EQ(dialogos->log(),
        QStringList({ "Information: Confirma a criação das parcelas?",
            "Error: Operação não permitida! Com estas parcelas os títulos da Nota de Entrada "
            "somariam 400,00, acima do valor total da nota (250,00). Nenhuma parcela foi gerada." }));
    // The count is compared with the one taken before the click, so a first installment written
    // ahead of the check would be noticed.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar")), antes);
    EXPECT_EQ(gerar->v_new_sequencial, 0);
    // As forecasts they are no titles of the invoice yet
    gerar->cxRadioGroup1->SetItemIndex(1);
    gerar->cxDateEdit2->SetDate(QDate(2024, 2, 20));
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "3");
    EXPECT_EQ(dialogos->log().last(), "Information: Parcelas geradas com sucesso !");
    EXPECT_EQ(geradas(t), "-1 01/03/2024 100.00 P, -2 01/03/2024 100.00 P, -3 01/03/2024 100.00 P");
}

// A forecast kept as forecast ("Manter  Origem") takes the source's issue date and local
// company, as every origin kept does.
TEST_F(Parcelas, ForecastSourceKeptTakesItsOwnIssueDateAndCompany)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("sequencial_especie_titulo = 2, origem = 'P', codigo_empresa_local = 2"));
    abre(t);
    // Index 0 keeps the source's origin; index 1, used in other tests, turns the installments into
    // forecasts.
    gerar->cxRadioGroup1->SetItemIndex(0);
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "1");
    EXPECT_EQ(dialogos->log().last(), "Information: Parcelas geradas com sucesso !");
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(origem, ' ', codigo_empresa_local, ' ', "
                                   "to_char(data_emissao, 'DD/MM/YYYY')) FROM kalvo_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar > %1")
                        .arg(t)),
        "P 2 02/01/2024");
}

// The first installment, 1234-2/3, is written before 1234-3/3 meets the existing title. It is not
// rolled back, so the table ends with three titles: the two inserted here and that one. The
// refusal is a warning and no exception, so gera returns normally.
TEST_F(Parcelas, DuplicateNumberStopsAndTheWindowKeepsTheLastInserted)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1234-1/3"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    titulo(QStringLiteral("100"), QStringLiteral("1234-3/3"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    abre(t);
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "3");
    EXPECT_EQ(dialogos->log(),
        QStringList({ "Information: Confirma a criação das parcelas?",
            "Warning: Operação não permitida! Já existe um título a pagar com este mesmo número, "
            "fornecedor, espécie e empresa!" }));
    const QString primeira =
        valor(QStringLiteral("SELECT sequencial_titulo_pagar FROM kalvo_fin.titulo_pagar "
                             "WHERE numero_titulo = '1234-2/3'"));
    EXPECT_EQ(QString::number(gerar->v_new_sequencial), primeira);
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo_fin.titulo_pagar"), "3");
}

// The source 7 leads to -8, a number three other titles already have. Each of them differs from
// the installment in one field, species, supplier or company, so the number alone must not count
// as a match.
TEST_F(Parcelas, AnotherSupplierSpeciesOrCompanyIsNoDuplicate)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("7"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    titulo(QStringLiteral("100"), QStringLiteral("-8"),
        QStringLiteral("sequencial_especie_titulo = 1"));
    titulo(QStringLiteral("100"), QStringLiteral("-8"),
        QStringLiteral("sequencial_especie_titulo = 2, codigo_fornecedor = 11"));
    titulo(QStringLiteral("100"), QStringLiteral("-8"),
        QStringLiteral("sequencial_especie_titulo = 2, codigo_empresa = 2"));
    abre(t);
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "1");
    EXPECT_EQ(dialogos->log().last(), "Information: Parcelas geradas com sucesso !");
}

TEST_F(Parcelas, CountBelowOneIsRefused)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    abre(t);
    // Clicked directly, with no answer prepared: the refusal comes before the confirmation
    // question, as the single log entry shows.
    gerar->Edit1->SetText("0");
    EXPECT_THROW(gerar->B_OK->Click(), kv::EAbort);
    EXPECT_EQ(dialogos->log(), QStringList { "Error: Digite a quantidade de parcelas !" });
    gerar->Edit1->SetText("x");
    // Text that is no integer fails in the conversion with its own message, so the error is caught
    // by hand to compare the text, and ADD_FAILURE covers a click that throws nothing.
    try {
        gerar->B_OK->Click();
        ADD_FAILURE() << "no error";
    } catch (const kv::Error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'x' não é um número inteiro válido"));
    }
    EXPECT_EQ(geradas(t), "<none>");
    // Declining the question generates nothing either
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "2", false);
    EXPECT_EQ(geradas(t), "<none>");
}

TEST_F(Parcelas, UnbalancedAllocationGeneratesNothing)
{
    const qint64 t = titulo(QStringLiteral("100"));
    linha(t, 100, 10, QStringLiteral("90"));
    abre(t);
    // A leftover key is planted to show that a failed run clears it; otherwise the caller could
    // take 5 for a title just generated.
    gerar->v_new_sequencial = 5;
    EXPECT_THROW(gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "2"), kv::EAbort);
    EXPECT_EQ(dialogos->log().last(),
        "Error: O total do rateio custo ( 90,00 ) não confere com o \nvalor do título ( 100,00 ) "
        "!");
    EXPECT_EQ(gerar->v_new_sequencial, 0);
    EXPECT_EQ(geradas(t), "<none>");
}

TEST_F(Parcelas, ForecastsTakeTheWindowsCompanyAndIssueDate)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    abre(t);
    // Choosing forecasts shows the panel with the local company and issue date, already filled
    // from the source title. The test then empties one field at a time to get each refusal.
    gerar->cxRadioGroup1->SetItemIndex(1);
    EXPECT_TRUE(gerar->Panel2->Visible());
    EXPECT_EQ(gerar->EditEmpresaLocal->Text(), "1");
    EXPECT_EQ(gerar->Label10->Caption(), "EMPRESA UM");
    EXPECT_EQ(gerar->cxDateEdit2->Date(), QDate(2024, 1, 2));

    gerar->EditEmpresaLocal->SetText({});
    EXPECT_THROW(gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "1"), kv::EAbort);
    EXPECT_EQ(dialogos->log().last(), "Error: É necessário informar a Empresa Local!  ");

    gerar->EditEmpresaLocal->SetText("2");
    gerar->cxDateEdit2->SetDate({});
    EXPECT_THROW(gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "1"), kv::EAbort);
    EXPECT_EQ(dialogos->log().last(), "Error: É necessário informar data de Emissão!  ");

    gerar->cxDateEdit2->SetDate(QDate(2024, 2, 20));
    gera(TF_GerarParcelasContasPagar::DataFixa, "01/03/2024", "1");
    // The comparison with session_user is concatenated as a boolean, which PostgreSQL writes as t,
    // so the last letter confirms who created the title.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT concat(origem, ' ', codigo_empresa_local, ' ', "
                             "to_char(data_emissao, 'DD/MM/YYYY'), "
                             "' ', usuario_criacao = session_user) FROM kalvo_fin.titulo_pagar "
                             "WHERE sequencial_titulo_pagar > %1")
                  .arg(t)),
        "P 2 20/02/2024 t");
}

TEST_F(Parcelas, ButtonContinuesOnTheLastInstallment)
{
    const qint64 t = titulo(QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("sequencial_especie_titulo = 2"));
    abre(t);
    // The handler runs while b_parcelaClick has the window open, so the defaults are checked as
    // the user would meet them. It has to close the window itself, or the modal call would not
    // end.
    dialogos->answerModal([&](QDialog &) {
        EXPECT_EQ(gerar->Edit1->Text(), "1");
        EXPECT_EQ(gerar->Label7->Caption(), "100,00");
        EXPECT_EQ(gerar->cxDateEdit1->Date(), QDate(2024, 2, 1));
        EXPECT_EQ(
            gerar->AdrockRadioGroup1->ItemIndex(), int(TF_GerarParcelasContasPagar::ProjecaoDias));
        EXPECT_TRUE(gerar->Edit2->Visible());
        EXPECT_FALSE(gerar->cxDateEdit1->Visible());
        gerar->Edit1->SetText("2");
        dialogos->answer(ModalResult::Yes);
        gerar->B_OK->Click();
        gerar->B_Sair->Click();
        return 0;
    });
    b_parcelaClick(*custo, *gerar);
    ASSERT_EQ(reabertos.size(), 1);
    EXPECT_EQ(reabertos.at(0), gerar->v_new_sequencial);
    EXPECT_EQ(Q_TituloPagar.FieldByName("NUMERO_TITULO").AsString(), "-3");
    // Two steps of 30 days from the default base of 01/02/2024 give 02/03 and then 01/04.
    EXPECT_EQ(Q_TituloPagar.FieldByName("DATA_VENCIMENTO").AsDate(), QDate(2024, 4, 1));

    // Nothing generated: the window stays on the source
    dialogos->answerModal([&](QDialog &) {
        gerar->B_Sair->Click();
        return 0;
    });
    // By now the current title is installment -3, and closing the window without generating
    // reopens that same title.
    b_parcelaClick(*custo, *gerar);
    EXPECT_EQ(reabertos.last(), Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger());
}

TEST_F(Parcelas, WindowGoesWithTheTitleWindowThatOwnsTheAllocation)
{
    // The title window deleted without its destroy handler (its own owner going) takes the
    // installment window with it.
    const QPointer<TF_GerarParcelasContasPagar> vigia = gerar;
    // Both pointers are cleared because the windows are already gone by TearDown, which would
    // otherwise delete them again. The QPointer keeps watch in their place, since Qt nulls it when
    // the object is destroyed.
    gerar = nullptr;
    delete janela;
    janela = nullptr;
    EXPECT_TRUE(vigia.isNull());
}

TEST_F(Parcelas, TitleWithoutValueIsRefused)
{
    // The text goes into the SQL as it stands, so this title gets a null value and not the word
    // NULL.
    const qint64 t = titulo(QStringLiteral("NULL"));
    abre(t);
    // No modal answer is prepared: the button refuses the title before the window opens.
    b_parcelaClick(*custo, *gerar);
    EXPECT_EQ(dialogos->log(), QStringList { "Error: Valor deve ser digitado !" });
    EXPECT_TRUE(reabertos.isEmpty());
}

} // namespace
