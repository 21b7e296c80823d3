/*
 * Checks the payment lines of a payable title: what opening them computes, what a new line
 * proposes, which lines a post refuses, and how amounts and payee documents are validated. The
 * fixture inserts titles and lines, abre() opens the window on a title and abreLinhas() runs the
 * tab's queries, so rows inserted later show up after another abreLinhas(). A fake window,
 * supplied through a factory, records the calls that the line checks make on it. posta() turns a
 * refused post into the text of its message box. A posted line reaches the table at ApplyUpdates,
 * which is why tests of stored values call it before reading the database.
 */
#include "tests/payables/BaseModalidade.h"

#include "framework/C_DetailGrid2.h"
#include "payables/RegrasTituloDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"

using kv::db::DataSetState;

namespace {

// Stands for the modality window: the layout it holds and what the line checks asked of it.
class JanelaFalsa : public JanelaModalidade
{
public:
    TF_DetailGrid2 &registro() override { return *janela; }
    // Notes the argument of each call, so a test can check both that the grid was taken over and
    // how often.
    void SetaValorCampoBoleto(bool todos) override { boleto << todos; }
    // Empty unless a test sets it; the layout decides which collection checks a line has to pass.
    QString leiautePagfor() const override { return leiaute; }
    // The focus calls are kept in one list under the control's name, so their order can be checked
    // as well.
    void focaValor() override { focos << QStringLiteral("DBEdit1"); }
    void focaModalidadePagfor() override { focos << QStringLiteral("DBComboBox1"); }

    QString leiaute;
    QList<bool> boleto;
    QStringList focos;
    // Owned by the fake, so the reference that registro() gives out is good for as long as the
    // fake lives.
    std::unique_ptr<TF_DetailGrid2> janela = std::make_unique<TF_DetailGrid2>();
};

// Fixture for the tab's tests. The trailing underscore keeps its name apart from
// ModalidadesTitulo, the class that the factory receives.
class ModalidadesTitulo_ : public kvtest::BaseModalidade
{
protected:
    void SetUp() override
    {
        BaseModalidade::SetUp();
        // Replaces the window's construction for the whole test. Ownership goes to the caller with
        // the returned pointer; falsa is a plain pointer beside it and is good only while that
        // owner keeps the window.
        DefineFabricaJanelaModalidade([this](ModalidadesTitulo &) {
            auto j = std::make_unique<JanelaFalsa>();
            falsa = j.get();
            return j;
        });
    }
    void TearDown() override
    {
        BaseModalidade::TearDown();
        // The installed factory holds this fixture's address, so it is taken out before the
        // fixture is destroyed. Left in place, a window created later would write through a
        // dangling pointer.
        DefineFabricaJanelaModalidade({});
    }

    kv::db::Query &q() { return aba->Q_Titulo_Modalidade; }
    kv::db::Field &f(const char *nome) { return q().FieldByName(QString::fromLatin1(nome)); }

    // Posts the current line; the box shown, or "" when it passed.
    QString posta()
    {
        const qsizetype antes = dialogos->log().size();
        try {
            q().Post();
        } catch (const kv::EAbort &) {
            return dialogos->log().value(antes, QStringLiteral("<abort without box>"));
        }
        return dialogos->log().value(antes);
    }

    // The tab creates its window when a line first needs it.
    JanelaFalsa &janelaFalsa()
    {
        // Called for its effect: it makes the tab run the factory, which sets falsa. Without it
        // the pointer could still be null here.
        aba->janela();
        return *falsa;
    }

    // Null until the factory has run; tests reach it through janelaFalsa().
    JanelaFalsa *falsa = nullptr;
};

TEST_F(ModalidadesTitulo_, ALineWithoutAnAccountShowsTheSuppliersOrElseTheEntitysFirstActiveOneAndStoresIt)
{
    const qint64 chave = titulo();
    // Supplier 500 has a registered account; a line of supplier 501 falls back on the entity's
    // first active account (the inactive one with a lower key does not count).
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa) VALUES "
                        "(1, 71, 1, '0001', '1', '11111', '1', 0), (2, 71, 33, '0002', '2', '22222', '2', 1), "
                        "(3, 71, 104, '0003', '3', '33333', '3', 1), (4, 70, 1, '9', '9', '9', '9', 1)"));
    // This line brings its own bank, agency and account but no check digits.
    const qint64 propria = linha(chave, 10, QStringLiteral("codigo_banco_fornecedor, codigo_agencia_fornecedor, "
                                                           "conta_corrente_fornecedor"),
                                 QStringLiteral("1, '4321', '777'"));
    const qint64 cadastrada = linha(chave, 20);
    abre(chave);
    abreLinhas();
    // Moves to the line by its key, so the result does not depend on the order of the lines.
    auto conta = [&](qint64 id) {
        EXPECT_TRUE(q().Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
        QStringList r;
        for (const char *c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "BANCO_CREDITO", "TIPO_CONTA"})
            r << f(c).AsString();
        return r.join(QLatin1Char('|'));
    };
    // The account is filled in column by column: bank, agency and account are the line's own,
    // while the digits 5 and 4, which it lacks, come from the supplier's registered account. The
    // bank's name follows the line's bank 1.
    EXPECT_EQ(conta(propria), QStringLiteral("1|4321|5|777|4|BANCO DO BRASIL|"));
    EXPECT_EQ(conta(cadastrada), QStringLiteral("341|1234|5|98765|4|ITAU|"));

    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET codigo_fornecedor = 501 WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    abreLinhas();
    // Account 1 is inactive and account 4 belongs to another entity. Of the active accounts 2 and
    // 3, the one with the lower key is shown.
    EXPECT_EQ(conta(cadastrada), QStringLiteral("33|0002|2|22222|2|SANTANDER|"));

    // Saved, the line stores the account it shows.
    q().Edit();
    f("BANCO_MODALIDADE"); // joined columns stay out of the statements
    // A line without a bank is refused, so one is needed for the post to go through.
    f("CODIGO_BANCO_MODALIDADE").setAsInteger(104);
    EXPECT_EQ(posta(), QString());
    q().ApplyUpdates();
    // Read from the table itself, because the dataset showed these values before anything was
    // stored.
    EXPECT_EQ(registro(QStringLiteral("SELECT codigo_banco_fornecedor, codigo_agencia_fornecedor, "
                                      "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor "
                                      "FROM kalvo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %1")
                           .arg(cadastrada)),
              QStringLiteral("33|0002|2|22222|2"));
}

TEST_F(ModalidadesTitulo_, TotalsCountRejectedLiquidatedAndSettledLines)
{
    const qint64 chave = titulo();
    abre(chave, {.liquido = 1000});
    abreLinhas();
    EXPECT_TRUE(aba->Q_Total_Modalidade.IsEmpty()) << "no row without lines";

    const qint64 rejeitada = linha(chave, 100);
    const qint64 liquidada = linha(chave, 50);
    const qint64 baixada = linha(chave, 30);
    // The 48 digits are four runs of twelve equal digits, so a block cut at the wrong place would
    // show a mixed text.
    linha(chave, 7, QStringLiteral("linha_digitavel_boleto"),
          QStringLiteral("'111111111111222222222222333333333333444444444444'"));
    // Two returns of the same line count it once.
    exec(QStringLiteral("INSERT INTO kalvo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade, retorno) VALUES "
                        "(%1, 'R'), (%1, 'R'), (%2, 'O')")
             .arg(rejeitada)
             .arg(liquidada));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, id_titulo_pagar_modalidade) "
                        "VALUES (%1, %2)")
             .arg(chave)
             .arg(baixada));
    abreLinhas();
    // 100 + 50 + 30 + 7 = 187 counts every line, rejected or not. The total in the separate query
    // leaves out the rejected 100 and gives 87.
    EXPECT_EQ(f("VALOR_TOTAL_LANCADO").AsFloat(), 187);
    EXPECT_EQ(f("VALOR_TOTAL_REJEITADO").AsFloat(), 100);
    EXPECT_EQ(f("VALOR_TOTAL_LIQUIDADO").AsFloat(), 50);
    EXPECT_EQ(aba->Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 87);
    EXPECT_EQ(aba->Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat(), 30);
    // The line with the boleto digits was inserted last.
    q().Last();
    EXPECT_EQ(QStringList({f("LINHA_DIGITAVEL_BLOCO1").AsString(), f("LINHA_DIGITAVEL_BLOCO2").AsString(),
                           f("LINHA_DIGITAVEL_BLOCO3").AsString(), f("LINHA_DIGITAVEL_BLOCO4").AsString()}),
              QStringList({"111111111111", "222222222222", "333333333333", "444444444444"}));
    // DisplayText gives the amount as the user sees it, with a decimal comma and two places.
    EXPECT_EQ(f("VALOR").DisplayText(), QStringLiteral("7,00"));
}

TEST_F(ModalidadesTitulo_, AddIsDisabledOnceTheLinesCoverTheTitleAndRejectedLinesFreeTheirAmount)
{
    const qint64 chave = titulo();
    const qint64 a = linha(chave, 60);
    linha(chave, 40);
    abre(chave);
    abreLinhas();
    // 60 + 40 covers the title's 100, so there is nothing left to add.
    EXPECT_FALSE(aba->SpeedButton1->Enabled());

    exec(QStringLiteral("INSERT INTO kalvo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade, retorno) "
                        "VALUES (%1, 'R')")
             .arg(a));
    abreLinhas();
    // With the line of 60 rejected only 40 is covered, and 60 can be launched again.
    EXPECT_TRUE(aba->SpeedButton1->Enabled());
}

TEST_F(ModalidadesTitulo_, ANewLineProposesWhatTheUnsettledLinesDoNotCover)
{
    const qint64 chave = titulo();
    const qint64 rejeitada = linha(chave, 25);
    const qint64 baixada = linha(chave, 30);
    linha(chave, 20);
    exec(QStringLiteral("INSERT INTO kalvo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade, retorno) "
                        "VALUES (%1, 'R')")
             .arg(rejeitada));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, id_titulo_pagar_modalidade) "
                        "VALUES (%1, %2)")
             .arg(chave)
             .arg(baixada));
    // Updated and net value are raised to 110, so the proposal below shows that it starts from
    // there and not from the title's usual 100.
    abre(chave, {.atualizado = 110, .liquido = 110});
    abreLinhas();
    q().Append();
    // The key is already there after Append, before any post.
    EXPECT_GT(f("ID_TITULO_PAGAR_MODALIDADE").AsInteger(), 0);
    EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
    EXPECT_EQ(f("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
    EXPECT_EQ(f("DESCRICAO_MODALIDADE").AsString(), QStringLiteral("Crédito Conta Corrente"));
    EXPECT_EQ(f("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(f("PAGAMENTO_FGTS").AsInteger(), 0);
    EXPECT_EQ(f("VALOR_RECEITA_BRUTA_ACUMULADA").AsString(), QStringLiteral("0"));
    // 110 - (75 - 25 rejected - 30 settled)
    EXPECT_DOUBLE_EQ(f("VALOR").AsFloat(), 90);
    EXPECT_EQ(f("TIPO_CONTA").AsString(), QStringLiteral("2")) << "the supplier's savings account type";
    // Drops the proposed line, so the second Append starts from the same lines and differs only by
    // the supplier's account type.
    q().Cancel();

    exec(QStringLiteral("UPDATE kalvo_mat.fornecedor SET tipo_conta = '3'"));
    q().Append();
    // The supplier's type '3' is not taken over; the proposal falls back on '1'.
    EXPECT_EQ(f("TIPO_CONTA").AsString(), QStringLiteral("1"));
    q().Cancel();
}

TEST_F(ModalidadesTitulo_, OpeningTheLinesSavesTheOpenTitlesPortfolioValue)
{
    // One way of opening the lines, with what must be stored in the title and reported to the
    // window.
    struct Caso
    {
        const char *nome;
        // Settlement date of the title; empty leaves it open.
        const char *baixa;
        double linha; // 0: none
        // The answer given to the tab when it asks whether the list wants the value updated.
        bool flag;
        // The stored portfolio value without decimals, or "null" when the column must stay empty.
        const char *carteira;
        // How many times the title must be saved. It separates a value set in the open record from
        // one written to the table.
        int gravacoes;
        // The single value that habilitaFavorecido must receive: true without lines, false with
        // them.
        bool favorecido;
    };
    // With lines the remainder is saved even though the flag is clear: 100 - 30 = 70, and 100 -
    // 130 is held at 0 instead of -30. Without lines the flag decides whether the whole 100 is
    // saved. A settled title keeps its empty value even with the flag set.
    const Caso casos[] = {
        {"no lines, list flag set", "", 0, true, "100", 1, true},
        {"no lines, flag clear: set but not saved", "", 0, false, "null", 0, true},
        {"lines leave a remainder", "", 30, false, "70", 1, false},
        {"lines cover more than the title: 0", "", 130, false, "0", 1, false},
        {"settled title: untouched", "2026-01-10", 0, true, "null", 0, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 chave = titulo(QString::fromLatin1(c.baixa));
        if (c.linha > 0)
            linha(chave, c.linha);
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // case.
        gravacoes = 0;
        QList<bool> favorecido;
        ligacao.atualizaModalidade = [&] { return c.flag; };
        // Collects each call, so the comparison below also fails if the tab reports twice.
        ligacao.habilitaFavorecido = [&](bool b) { favorecido << b; };
        ligacao.valorPagoSemModalidade = [] { return 0.0; };
        abre(chave);
        // The title has to be in edit state, since opening the lines sets the portfolio value in
        // its record.
        qTitulo.Edit();
        abreLinhas();
        EXPECT_EQ(gravacoes, c.gravacoes);
        EXPECT_EQ(registro(QStringLiteral("SELECT CAST(valor_carteira AS numeric(17,0)) FROM kalvo_fin.titulo_pagar "
                                          "WHERE sequencial_titulo_pagar = %1")
                               .arg(chave)),
                  QString::fromLatin1(c.carteira));
        EXPECT_EQ(favorecido, QList<bool>{c.favorecido});
        // The callbacks hold this pass's favorecido by reference, so the window goes away before
        // that list does. The next case then opens a window of its own.
        delete janela.data();
    }
}

TEST_F(ModalidadesTitulo_, ThePaymentsWithoutALineReduceWhatTheLinesMayCover)
{
    const qint64 chave = titulo();
    linha(chave, 60);
    // 40 was paid without reference to a line. Together with the line of 60 that makes 100, so the
    // title is covered.
    ligacao.valorPagoSemModalidade = [] { return 40.0; };
    abre(chave);
    abreLinhas();
    EXPECT_FALSE(aba->SpeedButton1->Enabled());
}

TEST_F(ModalidadesTitulo_, CoverageIsComparedInCents)
{
    // 100.40 - 0.10 paid without a line leaves 100.30, which the line covers exactly; the
    // binary remainder of that subtraction must not re-enable "Ad&iciona".
    const qint64 chave = titulo();
    linha(chave, 100.3);
    ligacao.valorPagoSemModalidade = [] { return 0.1; };
    // All four amounts are the same, so the button's state does not depend on which of them the
    // tab compares with.
    abre(chave, {.valor = 100.4, .aberto = 100.4, .atualizado = 100.4, .liquido = 100.4});
    abreLinhas();
    EXPECT_FALSE(aba->SpeedButton1->Enabled());
}

// One line to post: the columns it is given, and the refusal or the pass that must follow.
struct CasoCheque
{
    const char *nome;
    // 0 leaves the bank unset, for the case in which it is missing.
    int banco;
    const char *modalidade;
    // Column assignments "COLUMN=value;..." (an empty value is null).
    const char *campos;
    const char *mensagem; // "" when the line passes
    const char *leiaute = "";
    const char *depois = ""; // "COLUMN=value" checked after a pass
};

class ChecagemLinha : public ModalidadesTitulo_, public ::testing::WithParamInterface<CasoCheque>
{
};

TEST_P(ChecagemLinha, RefusesWithItsTextOrPasses)
{
    const CasoCheque &c = GetParam();
    // Turns on the check of the payee's document, which the CNPJ and CPF cases need.
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET validar_cnpj_cpf = 1"));
    const qint64 chave = titulo();
    // Open, updated and full value differ on purpose: a boleto of 90 or 95 can then be told apart
    // as matching the open or the updated value, and the limit for the line itself is 100.
    abre(chave, {.valor = 100, .aberto = 90, .atualizado = 95, .liquido = 100});
    abreLinhas();
    // Set before the post, because the checks ask the window for its layout while they run.
    janelaFalsa().leiaute = QString::fromLatin1(c.leiaute);
    q().Append();
    // Well below the title's value, so the limit does not interfere with cases about other
    // columns. A case can still overwrite it, as its own columns are assigned later.
    f("VALOR").setAsFloat(10);
    if (c.banco)
        f("CODIGO_BANCO_MODALIDADE").setAsInteger(c.banco);
    f("MODALIDADE_PAGAMENTO").setAsString(QString::fromLatin1(c.modalidade));
    // Clears whatever Append proposed for the payee. A case that names no payee column then has
    // neither name nor document.
    f("RAZAO_SOCIAL_FAVORECIDO").Clear();
    f("CNPJ_CPF_FAVORECIDO").Clear();
    for (const QString &par : QString::fromUtf8(c.campos).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Takes everything after the first equals sign, so a value may itself contain one; an
        // empty rest clears the column.
        const QString valor = par.section(QLatin1Char('='), 1);
        kv::db::Field &campo = q().FieldByName(par.section(QLatin1Char('='), 0, 0));
        if (valor.isEmpty())
            campo.Clear();
        else
            campo.setAsString(valor);
    }
    EXPECT_EQ(posta(), QString::fromUtf8(c.mensagem));
    // Runs after a refusal as well. Two cases rely on that: with the same bad e-mail key, bank 341
    // must already have turned account type 1 into 01, while bank 237 must still have 1.
    if (*c.depois) {
        const QString d = QString::fromLatin1(c.depois);
        EXPECT_EQ(f(d.section(QLatin1Char('='), 0, 0).toLatin1().constData()).AsString(),
                  d.section(QLatin1Char('='), 1));
    }
    if (!*c.mensagem) {
        // Exactly one call, with true. The list comparison would also catch a second take-over
        // within the same post.
        EXPECT_EQ(janelaFalsa().boleto, QList<bool>{true}) << "the boleto grid goes into the line";
    }
}

// Includes the account type among the required columns; the text expected for bank 341 with the
// same modality does not.
const char *const kPixTipo = "Warning: Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                             "obrigatórios para a modalidade 45.\nFavor Verificar!";

// A case must satisfy the checks that run before the one it aims at. The collection cases show
// this step by step: the bar code is filled in to reach the due date, and both of them to reach
// the payment date. HsbcPurpose22SkipsThePayee names supplier bank 399 because modality 01 there
// demands the same bank. The boleto's 95,004 is compared in cents and equals the updated 95,00,
// whereas 91 matches neither 90 nor 95. The two CNPJs differ in the last check digit, 61 being
// right and 62 wrong.
INSTANTIATE_TEST_SUITE_P(
    Linhas, ChecagemLinha,
    ::testing::Values(
        CasoCheque{"NoPayeeNameNorDocumentPasses", 237, "01", "", ""},
        CasoCheque{"CompanyPayeeWithWrongCnpj", 237, "01",
                   "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=J;CNPJ_CPF_FAVORECIDO=11444777000162",
                   "Error: CNPJ do Favorecido inválido !"},
        CasoCheque{"CompanyPayeeWithValidCnpj", 237, "01",
                   "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=J;CNPJ_CPF_FAVORECIDO=11.444.777/0001-61", ""},
        CasoCheque{"PersonPayeeWithoutDocument", 1, "01", "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=F",
                   "Error: CPF do Favorecido inválido !"},
        CasoCheque{"BancoDoBrasilTaxSkipsThePayee", 1, "17", "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=F", ""},
        CasoCheque{"ItauTaxSkipsThePayee", 341, "19", "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=F", ""},
        CasoCheque{"HsbcPurpose22SkipsThePayee", 399, "01",
                   "RAZAO_SOCIAL_FAVORECIDO=X;FINALIDADE_DOC=22;CODIGO_BANCO_FORNECEDOR=399", ""},
        CasoCheque{"OtherBanksDoNotCheckThePayee", 104, "01", "RAZAO_SOCIAL_FAVORECIDO=X;TIPO_PESSOA_FAVORECIDO=F", ""},
        CasoCheque{"PixKeyTypeWithoutKey", 237, "45", "TIPO_CHAVE=01;CHAVE_PIX=",
                   "Warning: O tipo de chave está marcado, necessário informar a chave pix."},
        CasoCheque{"PixEmailWithoutAt", 237, "45", "TIPO_CHAVE=02;CHAVE_PIX=fulano.exemplo.com",
                   "Error: O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."},
        CasoCheque{"PixCpfCnpjOf12Digits", 237, "45", "TIPO_CHAVE=03;CHAVE_PIX=123456789012",
                   "Error: Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        // The key is checked by its digits: a written CPF of 14 characters passes, and so does
        // a CNPJ written with its marks (18 characters).
        CasoCheque{"PixCpfWrittenWithMarks", 237, "45",
                   "TIPO_CHAVE=03;CHAVE_PIX=529.982.247-25;TIPO_CONTA=1;FINALIDADE_DOC=01", "", "", "TIPO_CONTA=01"},
        CasoCheque{"PixCnpjWrittenWithMarks", 237, "45",
                   "TIPO_CHAVE=03;CHAVE_PIX=11.444.777/0001-61;TIPO_CONTA=2;FINALIDADE_DOC=01", "", "", "TIPO_CONTA=02"},
        CasoCheque{"PixKeyOf14CharactersBut12Digits", 237, "45", "TIPO_CHAVE=03;CHAVE_PIX=1234.5678.9012",
                   "Error: Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        // Itaú writes the two-digit account type before it looks at the key, Bradesco after.
        CasoCheque{"ItauPixBadEmailAfterTheAccountType", 341, "45",
                   "TIPO_CHAVE=02;CHAVE_PIX=fulano.exemplo.com;TIPO_CONTA=1;FINALIDADE_DOC=20",
                   "Error: O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.", "", "TIPO_CONTA=01"},
        CasoCheque{"BradescoPixBadEmailBeforeTheAccountType", 237, "45",
                   "TIPO_CHAVE=02;CHAVE_PIX=fulano.exemplo.com;TIPO_CONTA=1;FINALIDADE_DOC=01",
                   "Error: O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.", "", "TIPO_CONTA=1"},
        CasoCheque{"BradescoPixWithoutService", 237, "45", "TIPO_CHAVE=04;CHAVE_PIX=abc;TIPO_CONTA=1", kPixTipo},
        CasoCheque{"BradescoPixQrCodeWithoutCode", 237, "47", "TIPO_CONTA=1;FINALIDADE_DOC=01",
                   "Warning: Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                   "modalidade 47.\nFavor Verificar!"},
        CasoCheque{"ItauPixWithoutService", 341, "45", "TIPO_CHAVE=04;CHAVE_PIX=abc",
                   "Warning: Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                   "modalidade 45.\nFavor Verificar!"},
        CasoCheque{"ItauPixQrCodeWithoutCode", 341, "47", "FINALIDADE_DOC=20",
                   "Warning: Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47."
                   "\nFavor Verificar!"},
        CasoCheque{"MoreThanTheTitle", 104, "01", "VALOR=100.01",
                   "Warning: O valor a pagar não pode ser maior que o valor do título!"},
        CasoCheque{"ExactlyTheTitle", 104, "01", "VALOR=100", ""},
        CasoCheque{"BoletoOfTheOpenValue", 104, "31", "VALOR_DOCUMENTO=90", ""},
        CasoCheque{"BoletoOfTheUpdatedValue", 104, "31", "VALOR_DOCUMENTO=95,004", ""},
        CasoCheque{"BoletoOfNoValue", 104, "31", "VALOR_DOCUMENTO=91",
                   "Warning: Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
                   "Boleto. Verifique!"},
        CasoCheque{"SantanderBoletoOfNoValue", 104, "31", "VALOR_DOCUMENTO=91;CODIGO_BANCO_FORNECEDOR=33", ""},
        CasoCheque{"BradescoAccountWithMarks", 104, "31", "CODIGO_BANCO_FORNECEDOR=237;CONTA_CORRENTE_FORNECEDOR=123-4",
                   "Warning: Atenção! A Conta Corrente informada(123-4) possui caracteres especiais. Verifique o "
                   "cadastro de Entidades!"},
        CasoCheque{"NoBank", 0, "01", "", "Error: É necessário informar o Banco! "},
        CasoCheque{"HsbcSameBankOnly", 399, "01", "CODIGO_BANCO_FORNECEDOR=237",
                   "Warning: Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        CasoCheque{"HsbcOtherBanksOnly", 399, "03", "CODIGO_BANCO_FORNECEDOR=399",
                   "Warning: Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        CasoCheque{"Unibanco02ToBradesco", 409, "02", "CODIGO_BANCO_FORNECEDOR=237",
                   "Warning: Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                   "409-Unibanco!."},
        CasoCheque{"SantanderCreditDropsTheBarCode", 33, "01", "CODIGO_BARRA_BOLETO=123", "", "",
                   "CODIGO_BARRA_BOLETO="},
        CasoCheque{"Cnab240CollectionWithoutBarCode", 237, "11", "",
                   "Error: Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", "CNAB 240"},
        CasoCheque{"Cnab240CollectionWithoutDueDate", 237, "11", "CODIGO_BARRA_BOLETO=8",
                   "Error: Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", "CNAB 240"},
        CasoCheque{"Cnab240CollectionWithoutPaymentDate", 237, "11",
                   "CODIGO_BARRA_BOLETO=8;DATA_VENCIMENTO_BOLETO=10/01/2027",
                   "Error: Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", "CNAB 240"},
        // Day 0 of the old engine's calendar counts as no date.
        CasoCheque{"Cnab240CollectionWithADueDateOfZero", 237, "11",
                   "CODIGO_BARRA_BOLETO=8;DATA_VENCIMENTO_BOLETO=30/12/1899;DATA_PAGAMENTO_BOLETO=09/01/2027",
                   "Error: Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", "CNAB 240"},
        CasoCheque{"SicoobCollectionWithAPaymentDateOfZero", 756, "11",
                   "CODIGO_BARRA_BOLETO=8;DATA_VENCIMENTO_BOLETO=10/01/2027;DATA_PAGAMENTO_BOLETO=30/12/1899",
                   "Error: Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."},
        CasoCheque{"Cnab240CollectionComplete", 237, "11",
                   "CODIGO_BARRA_BOLETO=8;DATA_VENCIMENTO_BOLETO=10/01/2027;DATA_PAGAMENTO_BOLETO=09/01/2027", "",
                   "CNAB 240", "CODIGO_BANCO=237"},
        CasoCheque{"PagforCollectionNeedsNoBarCode", 237, "11", "", "", "PAGFOR", "CODIGO_BANCO="},
        CasoCheque{"SicoobCollectionWithoutBarCode", 756, "11", "",
                   "Error: Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        CasoCheque{"SicoobDropsTaxData", 756, "01", "NUMERO_REFERENCIA_TRIBUTO=55;ID_PARAMETRO_PAGAMENTO_INSS=3", "",
                   "", "NUMERO_REFERENCIA_TRIBUTO="}),
    [](const ::testing::TestParamInfo<CasoCheque> &i) { return std::string(i.param.nome); });

TEST_F(ModalidadesTitulo_, TooHighAValueFocusesTheValueEditAndAWrongBoletoTheModalityList)
{
    const qint64 chave = titulo();
    abre(chave);
    abreLinhas();
    q().Append();
    f("CODIGO_BANCO_MODALIDADE").setAsInteger(104);
    f("VALOR").setAsFloat(200);
    EXPECT_FALSE(posta().isEmpty());
    // Corrects the same refused record instead of appending another, so the value check now passes
    // and the boleto check is reached. 12 matches no amount of the title.
    f("VALOR").setAsFloat(10);
    f("VALOR_DOCUMENTO").setAsFloat(12);
    EXPECT_FALSE(posta().isEmpty());
    // One entry for each refusal, in the order in which they happened.
    EXPECT_EQ(janelaFalsa().focos, QStringList({"DBEdit1", "DBComboBox1"}));
    EXPECT_EQ(q().State(), DataSetState::Insert) << "a refused line stays in its state";
}

TEST_F(ModalidadesTitulo_, AnEditedLineCountsItsNewValueInPlaceOfItsOld)
{
    const qint64 chave = titulo();
    // Both lines carry a bank, since a post without one would be refused before the amounts
    // matter.
    linha(chave, 60, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("104"));
    linha(chave, 40, QStringLiteral("codigo_banco_modalidade"), QStringLiteral("104"));
    abre(chave);
    abreLinhas();
    q().First();
    q().Edit();
    // The other line holds 40, and 60,00 + 40 is exactly 100. Adding the line's old 60 as well
    // would give 160 and refuse every edit.
    f("VALOR").setAsFloat(60.004); // taken to cents, still the title's 100
    EXPECT_EQ(posta(), QString());
    q().Edit();
    // One cent more makes 100,01, the smallest amount over the limit.
    f("VALOR").setAsFloat(60.01);
    EXPECT_EQ(posta(), QStringLiteral("Warning: O valor a pagar não pode ser maior que o valor do título!"));
}

TEST_F(ModalidadesTitulo_, AnAmountIsTakenToCentsOnceTheSameWayForTheCheckAndTheStore)
{
    // Half a cent over the title: checked as 100,00 (halves to even), and stored as checked,
    // not as the two-decimal column would round it (100,01, above the title).
    const qint64 chave = titulo();
    abre(chave);
    abreLinhas();
    q().Append();
    f("CODIGO_BANCO_MODALIDADE").setAsInteger(104);
    // Typed as text, so the half cent arrives as an exact decimal; the nearest double to 100.005
    // need not be a tie.
    f("VALOR").setAsString(QStringLiteral("100,005"));
    EXPECT_EQ(posta(), QString());
    // The post itself replaces the typed amount by the rounded one, so the later store has nothing
    // left to round.
    EXPECT_EQ(f("VALOR").AsString(), "100");
    q().ApplyUpdates();
    EXPECT_EQ(registro(QStringLiteral("SELECT valor FROM kalvo_fin.titulo_pagar_modalidade")), "100");
}

TEST(ArredondaValor, RoundsHalvesToEvenAtTheGivenDecimals)
{
    using RegrasTituloDetalhe::ArredondaValor;
    // Wraps the conversion to Money and back, with two decimals unless a case says otherwise.
    const auto r = [](double valor, int casas = 2) { return ArredondaValor(casas, kv::Money::fromDouble(valor)).toDouble(); };
    // 0.125 and 0.375 are exact in binary and therefore real ties: 12.5 cents goes down to the
    // even 12, 37.5 up to the even 38. Rounding halves up would give 0.13 for the first.
    EXPECT_DOUBLE_EQ(r(0.125), 0.12);
    EXPECT_DOUBLE_EQ(r(0.375), 0.38);
    EXPECT_DOUBLE_EQ(r(10.004), 10.0);
    EXPECT_DOUBLE_EQ(r(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(r(3.5, 0), 4.0);
    // No tie: the digits after the third decimal are 56, so it goes up in the ordinary way.
    EXPECT_DOUBLE_EQ(r(1.23456, 3), 1.235);
    // The sign does not change the rule: -12.5 cents goes to the even -12.
    EXPECT_DOUBLE_EQ(r(-0.125), -0.12);
}

TEST(DocumentoFavorecido, ChecksTheDigitsOfCpfAndCnpj)
{
    // The marks are ignored. The weighted sum of the first nine digits is 295, remainder 9 by 11,
    // so the first check digit is 11 - 9 = 2; with it the sum is 347, remainder 6, and the second
    // is 5.
    EXPECT_TRUE(CPFValido(QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(CPFValido(QStringLiteral("529.982.247-26")));
    // Ten digits, one short of a CPF.
    EXPECT_FALSE(CPFValido(QStringLiteral("5299822472")));
    EXPECT_TRUE(CNPJValido(QStringLiteral("11.444.777/0001-61")));
    EXPECT_FALSE(CNPJValido(QStringLiteral("11444777000162")));
    // A valid CPF is still no CNPJ: it has 11 digits where 14 are needed.
    EXPECT_FALSE(CNPJValido(QStringLiteral("52998224725")));
}

} // namespace
