// The record events of the title query: a new title's defaults, the checks before post with
// their texts, what the update statements write, the refresh on edit and the delete rules.

#include "tests/payables/BaseTituloPagar.h"

#include "payables/CustoTituloPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DBControls.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"

#include <functional>

namespace {

using kv::db::Field;
using kv::db::Query;

// Works on the window's title query by field name rather than through the edit controls, so the
// record events run without typing or clicks. Tests that look at checks or computed fields stop
// after Post and drop the row with CancelUpdates; those that read the table back go through
// grava().
class RegistroTituloPagarTest : public BaseTituloPagar
{
protected:
    // Goes through the window, so abre() must have run first; before that there is no window to
    // take the query from.
    Query &q() { return janela->Q_TituloPagar; }
    Field &campo(const char *nome) { return q().FieldByName(QString::fromLatin1(nome)); }

    // The window on the listed titles, as the module runs it.
    void abre()
    {
        // The role comes first, so the window is created and the list loaded with the module's
        // rights. Fixture rows that need the owner go in before abre(), or after a RESET ROLE
        // followed by comoModulo() again.
        comoModulo();
        cria();
        lista(true, true, true);
    }

    // A new title that passes every check.
    void novoValido()
    {
        // Insert fills in the defaults, so the values below must come after it. Tests change
        // single fields on top of this row and rely on the rest passing.
        q().Insert();
        campo("CODIGO_FORNECEDOR").setValue(10);
        campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
        campo("NUMERO_TITULO").setValue(QStringLiteral("NOVO-1"));
        // Given as text with a decimal comma, so the field's own conversion is used as it would be
        // for typed input.
        campo("VALOR").setAsString(QStringLiteral("250,00"));
        // Twenty days is also what the horizon test needs: it lies beyond the 15 days configured
        // there.
        campo("DATA_VENCIMENTO").setValue(QDate::currentDate().addDays(20));
    }

    void grava()
    {
        // Post runs the checks and ApplyUpdates sends the row to the table. A refused Post throws,
        // so the two later steps are skipped.
        q().Post();
        q().ApplyUpdates();
        q().CommitUpdates();
    }

    // Lets several columns be compared as one text against a plain literal.
    std::string linha(const QString &sql) { return valor(sql).toStdString(); }
};

TEST_F(RegistroTituloPagarTest, NewTitleDefaults)
{
    // The user may use only "NF" and "TIT": "TIT" is preferred.
    exec(QStringLiteral("DELETE FROM kalvo_fin.especie_titulo_usuario WHERE id_especie_titulo = 3"));
    // Set before the window opens; company 2 is then expected both as the title's company and as
    // the collecting one.
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(2)"));
    abre();
    q().Insert();
    // The key is taken from the sequence at insert time.
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsString(),
              valor(QStringLiteral("SELECT last_value FROM kalvo_fin.sq_titulo_pagar")));
    // "<Todas>" chosen (never shown): the current company; no parameter row: it collects too.
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(campo("RAZAO_SOCIAL_EMPRESA").AsString(), "EMPRESA DOIS");
    EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
    EXPECT_EQ(campo("RAZAO_SOCIAL_LOCAL").AsString(), "EMPRESA DOIS");
    EXPECT_EQ(campo("ORIGEM").AsString(), "D");
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), "00");
    // In PostgreSQL session_user keeps the login name when the role is switched, so the expected
    // value is the same whatever role is active.
    EXPECT_EQ(campo("USUARIO_CRIACAO").AsString(), valor(QStringLiteral("SELECT session_user")));
    // Species 3, removed above, is "DUP". With it gone the choice falls to "TIT", whose key is 2.
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), "TIT");
    EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 2);
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").AsString(), "TITULO");
    EXPECT_EQ(campo("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(campo("DESCRICAO_INDICE").AsString(), "REAL");
    EXPECT_EQ(campo("TIPO_DESCONTO").AsString(), "P");
    EXPECT_EQ(campo("DESC_TIPO_DESCONTO").AsString(), "%");
    EXPECT_EQ(campo("DATA_EMISSAO").AsDate(), QDate::currentDate());
    // The amounts start as zero rather than null; the field name is added to the failure text
    // because the loop shares one assertion.
    for (const char *nome : {"VALOR", "VALOR_PAGO", "MULTA", "JUROS_MORA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        EXPECT_EQ(campo(nome).AsString(), "0") << nome;
    // Compared with VALOR's format instead of a literal, so the test asks for the two to agree
    // whatever the format is.
    EXPECT_EQ(campo("MULTA").DisplayFormat(), campo("VALOR").DisplayFormat());
    q().Cancel();

    // With "DUP" allowed it comes first; the company's parameters name the collecting company.
    exec(QStringLiteral("RESET ROLE"));
    // upper(session_user) is the login user, not the role in force, so the right belongs to the
    // same user once comoModulo() has switched back.
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo_usuario VALUES (3, upper(session_user))"));
    // Company 2 now collects through company 1, so the local company must differ from the 2 seen
    // in the first half.
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) "
                        "VALUES (2, 1)"));
    comoModulo();
    janela->SelecionaEmpresa(1); // never loaded: stays "<Todas>"
    // The window is the one opened above: rows added after its creation must still count for this
    // new title.
    q().Insert();
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), "DUP");
    EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    EXPECT_EQ(campo("RAZAO_SOCIAL_LOCAL").AsString(), "EMPRESA UM");
    q().Cancel();
}

// One refusal: optional fixture rows, one change to a valid title and the single dialog it must
// produce. A new rule is covered by adding an entry to the array below.
struct CasoRecusa
{
    // Becomes part of the generated test's name, so it must be unique and hold just letters,
    // digits and underscores.
    const char *nome;
    // Takes the parent fixture because the derived one needs this struct as its parameter type and
    // is declared later; the lambdas cast down to it.
    std::function<void(RegistroTituloPagarTest &)> prepara; // fixture rows, as the owner
    // Called without a check, so every case must supply it; an empty std::function would throw
    // here.
    std::function<void(Query &)> altera;                    // the row, before posting
    // UTF-8 text with the dialog kind in front ("Error: " or "Warning: "). It is matched whole, so
    // trailing spaces in the literals count.
    const char *mensagem;
};

class RecusaTituloPagarTest : public RegistroTituloPagarTest,
                              public ::testing::WithParamInterface<CasoRecusa>
{
public:
    // Opens the inherited exec to the case lambdas, which are not members of the fixture.
    void executa(const QString &sql) { exec(sql); }
};

// Passing {} hands over an invalid QVariant, which is how a case empties a field.
void poe(Query &q, const char *nome, const QVariant &v)
{
    q.FieldByName(QString::fromLatin1(nome)).setValue(v);
}

// The title is valid but for the case's change, so the rule under test is the one that stops it.
// The row must stay in Insert, which lets the user correct it and post again.
TEST_P(RecusaTituloPagarTest, RefusedWithItsTextAndLeftInInsert)
{
    const CasoRecusa &c = GetParam();
    // Cases without fixture rows leave this empty. It has to run before abre(), which gives up the
    // owner's role.
    if (c.prepara)
        c.prepara(*this);
    abre();
    novoValido();
    c.altera(q());
    EXPECT_THROW(q().Post(), kv::EAbort);
    // Comparing with a one-element list also proves that no second dialog followed the first.
    EXPECT_EQ(dialogos->log(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(q().State(), kv::db::DataSetState::Insert);
    q().Cancel();
    // No title was created beforehand, so zero means the refused row did not reach the table.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar")), "0");
}

// Each case starts from supplier 10 with its name filled in. "SemFornecedor" empties the name and
// keeps the code, while the two inactive cases change the code and keep the name, so the
// missing-name check does not stop them first.
const CasoRecusa CasosRecusa[] = {
    {"SemFornecedor", {}, [](Query &q) { poe(q, "RAZAO_SOCIAL_FORNECEDOR", {}); },
     "Error: Fornecedor inexistente ou inativo!"},
    {"FornecedorInativo", {}, [](Query &q) { poe(q, "CODIGO_FORNECEDOR", 20); },
     "Error: ATENÇÃO: Este fornecedor está inativo !"},
    {"EntidadeInativa", {}, [](Query &q) { poe(q, "CODIGO_FORNECEDOR", 30); },
     "Error: Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
     "Entidades! "},
    {"MatriculaDeOutraEmpresa",
     [](RegistroTituloPagarTest &t) {
         // The cast holds because the cases are run by RecusaTituloPagarTest's own test, which
         // passes itself.
         auto &r = static_cast<RecusaTituloPagarTest &>(t);
         // These inserts name no columns, so the values depend on the column order of the tables.
         r.executa(QStringLiteral("INSERT INTO kalvo_acad.curso VALUES (1, 2, 'CURSO')"));
         r.executa(QStringLiteral("INSERT INTO kalvo_acad.serie VALUES (1, 1)"));
         r.executa(QStringLiteral("INSERT INTO kalvo_acad.matricula VALUES (7, 1, 99)"));
     },
     [](Query &q) {
         // Origin "C" makes the document count as an enrolment number; 7 is the enrolment inserted
         // above.
         poe(q, "ORIGEM", QStringLiteral("C"));
         poe(q, "DOCUMENTO", QStringLiteral("7"));
     },
     "Error: A matrícula informada não pertence a mesma empresa do título!"},
    {"ContratoAusente", {}, [](Query &q) { poe(q, "ORIGEM", QStringLiteral("T")); },
     "Warning: É necessário informar o contrato !"},
    {"ContratoDeOutroFornecedor",
     [](RegistroTituloPagarTest &t) {
         auto &r = static_cast<RecusaTituloPagarTest &>(t);
         // Contract 5 is tied to supplier 20, while the new title has supplier 10: that is the
         // mismatch the case needs.
         r.executa(QStringLiteral("INSERT INTO kalvo_fin.tipo_contrato VALUES (1, 'FO', 'FORNECIMENTO'), "
                                  "(2, 'XX', 'OUTRO')"));
         r.executa(QStringLiteral("INSERT INTO kalvo_fin.contrato VALUES (5, 1, 20), (6, 2, NULL)"));
     },
     [](Query &q) {
         // Origin "T" alone would stop at the missing contract, as the case before shows; a
         // contract number is needed to reach the supplier comparison.
         poe(q, "ORIGEM", QStringLiteral("T"));
         poe(q, "ID_CONTRATO", 5);
     },
     "Warning: Este contrato não pertence a este fornecedor !"},
    {"EmpresaNaoPermitida", {}, [](Query &q) { poe(q, "CODIGO_EMPRESA", 99); },
     "Error: Empresa não permitida para este usuário! "},
    {"LocalNaoPermitido", {}, [](Query &q) { poe(q, "CODIGO_EMPRESA_LOCAL", 99); },
     "Error: Local de Cobrança não permitido para este usuário! "},
    {"DescontoSemData", {}, [](Query &q) { q.FieldByName("DESCONTO").setAsString("5"); },
     "Error: Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
     "Por favor, verifique!"},
    {"EspecieNaoPermitida",
     [](RegistroTituloPagarTest &t) {
         // The species exists but has no row in especie_titulo_usuario, so the refusal is about
         // the user's right and not about an unknown code.
         static_cast<RecusaTituloPagarTest &>(t).executa(QStringLiteral(
             "INSERT INTO kalvo_fin.especie_titulo VALUES (9, 'XX', 'PROIBIDA')"));
     },
     [](Query &q) { poe(q, "CODIGO_ESPECIE", QStringLiteral("XX")); },
     "Error: Espécie de título não permitida para o usuário! Por favor, verifique!"},
};

// The array must be defined above this point. The name function replaces the default index, so a
// failing case is reported by its own name.
INSTANTIATE_TEST_SUITE_P(Regras, RecusaTituloPagarTest, ::testing::ValuesIn(CasosRecusa),
                         [](const ::testing::TestParamInfo<CasoRecusa> &c) { return std::string(c.param.nome); });

// An academic title whose document is no enrolment number is stopped with a message the user
// can read, and nothing is stored.
TEST_F(RegistroTituloPagarTest, AcademicDocumentThatIsNoNumber)
{
    abre();
    novoValido();
    poe(q(), "ORIGEM", QStringLiteral("C"));
    poe(q(), "DOCUMENTO", QStringLiteral("7A"));
    // Caught by hand because EXPECT_THROW would check the type without the text, and here the
    // exception's own text is what the user reads.
    try {
        q().Post();
        // Records the failure without ending the test, so the state and the table are still
        // checked.
        ADD_FAILURE() << "posted";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'7A' não é um número inteiro válido"));
    }
    EXPECT_EQ(q().State(), kv::db::DataSetState::Insert);
    q().Cancel();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar")), "0");
}

TEST_F(RegistroTituloPagarTest, IssueDateWindowOfLooseTitles)
{
    // Inserted before the window opens; the ASSERT below confirms that the window has taken the
    // value, since all the dates in this test are built on 5 days.
    exec(QStringLiteral("INSERT INTO kalvo_fis.parametro_contabil (nome, valor_n) "
                        "VALUES ('p$dias_emissao_titulo_avulso', 5)"));
    abre();
    ASSERT_EQ(janela->DiasEmissaoTituloAvulso, 5);
    const QDate hoje = QDate::currentDate();
    const QString f = QStringLiteral("dd/MM/yyyy");
    // The nearest dates outside the window: with 5 days allowed, six days back is too old and
    // tomorrow is too late. The title keeps its default origin "D", to which the rule applies.
    for (const QDate &recusada : {hoje.addDays(-6), hoje.addDays(1)}) {
        // Starts an empty log for each turn; otherwise the second date would be compared with both
        // messages.
        novosDialogos();
        novoValido();
        campo("DATA_EMISSAO").setValue(recusada);
        EXPECT_THROW(q().Post(), kv::EAbort);
        EXPECT_EQ(dialogos->log(), QStringList{"Warning: Data de Emissão não permitida!\n Informe uma data entre "
                                               + hoje.addDays(-5).toString(f) + " e " + hoje.toString(f)});
        EXPECT_EQ(dialogos->shown().back().caption, "Atenção");
        q().Cancel();
    }
    // Both ends of the window are allowed: today and exactly five days back.
    for (const QDate &aceita : {hoje, hoje.addDays(-5)}) {
        novosDialogos();
        novoValido();
        campo("DATA_EMISSAO").setValue(aceita);
        q().Post();
        EXPECT_TRUE(dialogos->log().isEmpty());
        // Once the title is posted its issue date can no longer be edited in the detail window.
        EXPECT_FALSE(janela->F_Titulo_Pagar_Detalhe->DBDateEdit1->Enabled());
        // The row has already been posted, so Cancel would not remove it; CancelUpdates drops the
        // pending change.
        q().CancelUpdates();
    }
    // Not a loose title: any date passes.
    novoValido();
    campo("ORIGEM").setValue(QStringLiteral("P"));
    // Far outside the five days, so passing shows that the origin switches the rule off.
    campo("DATA_EMISSAO").setValue(hoje.addDays(-60));
    q().Post();
    q().CancelUpdates();
}

TEST_F(RegistroTituloPagarTest, DueDateBeyondTheHorizonWhenTheTitleHasAllocationLines)
{
    // The horizon is 15 days, short enough that novoValido()'s 20 days exceed it.
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_vencimento_futuro_pagar) "
                        "VALUES (1, 15)"));
    abre();
    novoValido(); // due in 20 days, issued today
    q().Post();   // no allocation lines: no horizon
    q().CancelUpdates();
    // The allocation tab holds lines (of another title: the check only asks whether it has any).
    const qint64 outro = titulo(QStringLiteral("OUTRO"), QDate::currentDate().addDays(3));
    exec(QStringLiteral("INSERT INTO kalvo_ger.empenho (codigo_empenho, descricao) VALUES (1, 'GERAL') "
                        "ON CONFLICT (codigo_empenho) DO NOTHING"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                        "codigo_empenho, valor) VALUES (nextval('kalvo_fin.sq_custo_titulo_pagar'), %1, 1, 10)")
             .arg(outro));
    TF_Titulo_Pagar_Detalhe &d = *janela->F_Titulo_Pagar_Detalhe;
    // Loads the other title's lines into the detail window's cost query, the place the check looks
    // at.
    d.Custo->AbreCustos(outro);
    // Without lines the horizon is not applied, as shown above, so an empty query here would make
    // the rest of the test meaningless.
    ASSERT_FALSE(d.Custo->Q_Custo_Titulo_Pagar.IsEmpty());
    novoValido();
    EXPECT_THROW(q().Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log(), QStringList{"Information: Data vencimento maior que 15 dias!"});
    // The refused row is still open, so it can be corrected and posted again. Exactly 15 days
    // passes: the limit itself is allowed.
    campo("DATA_VENCIMENTO").setValue(QDate::currentDate().addDays(15));
    q().Post();
    q().CancelUpdates();
}

// Insert and update treat nulls differently, so the same title is written twice, first as a new
// row and then as a modified one, and read from the table after each.
TEST_F(RegistroTituloPagarTest, StatementsReplaceNullsAndKeepLongObservations)
{
    abre();
    novoValido();
    const qint64 chave = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    // Clears the defaults too, so whatever is stored for these fields comes from the saving and
    // not from Insert.
    for (const char *nome : {"MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO",
                             "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS", "VALOR_FECHAMENTO_CAMBIO",
                             "VALOR_DOCUMENTO", "NUMERO_TITULO_BANCO"})
        campo(nome).Clear();
    // 600 characters plus "fim" make the 603 expected below; the ending shows whether the tail
    // survives.
    const QString observacao = QString(600, QLatin1Char('x')) + QStringLiteral("fim");
    campo("OBSERVACAO").setValue(observacao);
    // The time of day is there to be dropped: 15:30 must be stored as 00:00.
    campo("DATA_VENCIMENTO").setValue(QDateTime(QDate(2030, 1, 10), QTime(15, 30)));
    grava();
    const QString onde = QStringLiteral(" FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave);
    // In order: eight amounts turned from null to 0, the closing value still null, the document
    // value 0, "." for the bank number, then the date, the length and three defaults. concat_ws
    // skips nulls, hence the coalesce; trim_scale makes 0.00 read as 0.
    EXPECT_EQ(linha(QStringLiteral("SELECT concat_ws('|', trim_scale(multa), trim_scale(mora_diaria), "
                                   "trim_scale(abatimento), trim_scale(despesas), trim_scale(desconto_diario), "
                                   "trim_scale(juros_multa), trim_scale(juros_mora), trim_scale(valor_juros), "
                                   "coalesce(CAST(valor_fechamento_cambio AS text), 'null'), "
                                   "trim_scale(valor_documento), "
                                   "numero_titulo_banco, to_char(data_vencimento, 'YYYY-MM-DD HH24:MI'), "
                                   "length(observacao), origem, modalidade_pagamento, situacao_aprovacao)")
                    + onde),
              "0|0|0|0|0|0|0|0|null|0|.|2030-01-10 00:00|603|D|00|N");

    // Modifying: the closing value null becomes 0, the document value stays null.
    q().Edit();
    campo("VALOR_FECHAMENTO_CAMBIO").Clear();
    campo("VALOR_DOCUMENTO").Clear();
    campo("NUMERO_TITULO_BANCO").setValue(QStringLiteral("B-9"));
    grava();
    EXPECT_EQ(linha(QStringLiteral("SELECT concat_ws('|', trim_scale(valor_fechamento_cambio), "
                                   "coalesce(CAST(valor_documento AS text), 'null'), numero_titulo_banco)")
                    + onde),
              "0|null|B-9");
    // Read back whole.
    janela->B_PesquisaClick();
    // The search reloads the list, so the row has to be found again by key, and the text compared
    // next comes from the database.
    ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
    EXPECT_EQ(campo("OBSERVACAO").AsString(), observacao);
}

// The abatement is recomputed on every Post from the title's occurrences; a value typed into the
// field does not last.
TEST_F(RegistroTituloPagarTest, AbatementIsTheSumOfAbatementOccurrences)
{
    const qint64 chave = titulo(QStringLiteral("COM-ABATIMENTO"), QDate::currentDate().addDays(5));
    // The two kinds differ in atualiza_titulo alone, so that flag decides whether an occurrence
    // counts.
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, tipo_complemento, campo_modificacao, "
        "tipo_modificacao, atualiza_titulo) VALUES (1, 'N', 'A', 'A', 1), (2, 'N', 'A', 'A', 0)"));
    abre();
    q().Edit();
    // The title has no occurrences yet, so the typed 77 must give way to a sum of 0.
    campo("ABATIMENTO").setAsString(QStringLiteral("77"));
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
    q().Post();
    EXPECT_EQ(campo("ABATIMENTO").AsString(), "0");
    q().CancelUpdates();
    exec(QStringLiteral("RESET ROLE"));
    // Kind 1 gives 10.5 + 2 = 12.5. The 1000 belongs to kind 2, which does not update the title;
    // counting it would give 1012.5.
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                        "sequencial_titulo_pagar, complemento) VALUES (1, 1, %1, '10.5'), (2, 1, %1, '2'), "
                        "(3, 2, %1, '1000')")
             .arg(chave));
    comoModulo();
    q().Edit();
    // No field is changed between Edit and Post, so the new sum comes from posting alone.
    q().Post();
    EXPECT_EQ(campo("ABATIMENTO").AsString(), "12,5");
    q().CancelUpdates();
}

// The occurrence windows keep an amount as the workstation writes it, with a decimal comma: the
// title still saves, its abatement the sum Oracle reads from those texts.
TEST_F(RegistroTituloPagarTest, AbatementOccurrenceWithDecimalCommaSaves)
{
    const qint64 chave = titulo(QStringLiteral("ABATIMENTO-VIRGULA"), QDate::currentDate().addDays(5));
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, tipo_complemento, campo_modificacao, "
        "tipo_modificacao, atualiza_titulo) VALUES (1, 'N', 'A', 'A', 1)"));
    // One text with a comma and one with a point, in the same title: 25.50 + 4.50 must give 30.00.
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                        "sequencial_titulo_pagar, complemento) VALUES (1, 1, %1, '25,50'), (2, 1, %1, '4.5')")
             .arg(chave));
    abre();
    ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
    q().Edit();
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
    grava();
    // Read from the table as text, so the check does not pass through the field's own formatting.
    EXPECT_EQ(linha(QStringLiteral("SELECT CAST(abatimento AS text) FROM kalvo_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = %1")
                        .arg(chave)),
              "30.00");
}

TEST_F(RegistroTituloPagarTest, PayeeAccountFirstInKeyOrderAndApprovedPayeeStays)
{
    const qint64 chave = titulo(QStringLiteral("FAVORECIDO"), QDate::currentDate().addDays(5));
    // Account 8 is inserted before 3, so insertion order would give the wrong one; account 1 has
    // the lowest key but another payee. Only key order among the matching rows leads to 3.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "id_entidade_favorecido) VALUES (8, 100, 300), (3, 100, 300), (1, 100, 999)"));
    abre();
    q().Edit();
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
    campo("CODIGO_FAVORECIDO").setValue(40);
    q().Post();
    EXPECT_EQ(campo("ID_CONTA_CORRENTE_ENTIDADE").AsInteger(), 3);
    q().Edit();
    // A payee code of 0 stands for no payee, and the account found for the earlier one must be
    // cleared with it.
    campo("CODIGO_FAVORECIDO").setValue(0);
    q().Post();
    EXPECT_TRUE(campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    // Neither post was applied, so the stored title still has no payee, which the next part
    // depends on.
    q().CancelUpdates();

    // An approved title that had no payee may not get one.
    exec(QStringLiteral("RESET ROLE"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    comoModulo();
    q().Edit();
    EXPECT_EQ(campo("SITUACAO").AsString(), "Aprovado"); // re-read on edit
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
    // Going from no payee to 40 counts as a change of payee, which approval forbids.
    campo("CODIGO_FAVORECIDO").setValue(40);
    EXPECT_THROW(q().Post(), kv::EAbort);
    EXPECT_EQ(dialogos->log(),
              QStringList{"Error: Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                          "necessário desfaça o processo de aprovação!"});
    q().Cancel();
}

TEST_F(RegistroTituloPagarTest, EditRereadsStoredApprovalAndDueDate)
{
    const qint64 chave = titulo(QStringLiteral("RELIDO"), QDate::currentDate().addDays(5));
    abre();
    // Changed after the list was loaded, so the window still holds the old approval and due date
    // when Edit begins.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento = '2031-03-01' "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    q().Edit();
    EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), "V");
    // The displayed text has to follow the re-read code: "V" gives "Vistado", as "A" gives
    // "Aprovado" in the payee test.
    EXPECT_EQ(campo("SITUACAO").AsString(), "Vistado");
    EXPECT_EQ(campo("DATA_VENCIMENTO").AsDate(), QDate(2031, 3, 1));
    q().Cancel();
}

TEST_F(RegistroTituloPagarTest, OriginChoicesAfterEditAndCompanyLockedAfterPostWithReplication)
{
    const qint64 chave = titulo(QStringLiteral("ORIGEM"), QDate::currentDate().addDays(5));
    abre();
    TF_Titulo_Pagar_Detalhe &d = *janela->F_Titulo_Pagar_Detalhe;
    // Writes one digit per choice in index order, 1 for enabled, so the whole group is compared at
    // once.
    auto habilitados = [&d] {
        QString r;
        for (int i = 0; i < d.RG_Origem->Count(); ++i)
            r += d.RG_Origem->ItemEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    };
    // Without the academic module the group has seven choices: "Conversão" and "Folha
    // Pagamento" off; "Adiantamento" as allowed.
    q().Edit();
    EXPECT_EQ(habilitados(), "1101100");
    q().Cancel();
    configura(QStringLiteral("UPDATE kalvo.config_kalvo SET utiliza_academico = 1, utiliza_replicacao_dados = 1"));
    // Everything is switched on by hand so that a choice found off afterwards was switched off by
    // the Edit and not left over from before.
    for (int i = 0; i < d.RG_Origem->Count(); ++i)
        d.RG_Origem->SetItemEnabled(i, true);
    d.AdiantamentoFornecedorDetalhe = true;
    // The choices were built when the window was created; the rules find them by their codes.
    q().Edit();
    // The third choice, "Adiantamento", is now on because of the flag set above; the last two are
    // still switched off by code although the academic option has been turned on.
    EXPECT_EQ(habilitados(), "1111100");
    EXPECT_TRUE(d.RG_Origem->Enabled());
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(QStringLiteral("FORNECEDOR DEZ"));
    q().Post();
    // With replication in use, posting locks the company: its edit turns read-only and its button
    // is disabled.
    EXPECT_TRUE(d.DBEdit20->ReadOnly());
    EXPECT_FALSE(d.b_Empresa->Enabled());
    q().CancelUpdates();
    // A conversion title's origin cannot change at all.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET origem = 'O' WHERE sequencial_titulo_pagar = %1").arg(chave));
    // The origin was changed in the table directly, so the list is loaded again before the edit.
    janela->B_PesquisaClick();
    q().Edit();
    // Here the group as a whole is disabled, not single choices as above.
    EXPECT_FALSE(d.RG_Origem->Enabled());
    q().Cancel();
}

TEST_F(RegistroTituloPagarTest, DeleteRules)
{
    Titulo nota;
    nota.numero = QStringLiteral("DE-NOTA");
    nota.origem = QStringLiteral("M");
    const qint64 deNota = titulo(nota);
    const qint64 avulso = titulo(QStringLiteral("AVULSO"), QDate::currentDate().addDays(5));
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET aprovacao_pagamento = 1"));
    abre();
    // Never shown (the DDA road): the origin rule does not apply.
    ASSERT_EQ(janela->v_origem, "O");
    ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), deNota));
    // The delete must pass without an exception; it is then undone, so the same title can be tried
    // again under the other origin.
    q().Delete();
    q().CancelUpdates();
    // Set by hand, since the window is not shown in this test. The title from origin "M",
    // deletable a moment ago, is now refused.
    janela->v_origem = QStringLiteral("T");
    ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), deNota));
    EXPECT_THROW(q().Delete(), kv::EAbort);

    // Approval type stored for the title, with the message that must stop its deletion.
    struct Caso
    {
        const char *tipo;
        const char *texto;
    };
    for (const Caso &c : {Caso{"A", "Atenção! Não é permitido excluir um título já aprovado!"},
                          Caso{"V", "Atenção! Não é permitido excluir um título já vistado!"},
                          Caso{"R", "Atenção! Não é permitido excluir um título reprovado!"}}) {
        exec(QStringLiteral("RESET ROLE"));
        // Removes the row of the previous turn, so each message answers to a single approval type.
        exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar_aprovacao"));
        exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) "
                            "VALUES (%1, '%2', 'CHEFE')")
                 .arg(avulso)
                 .arg(QString::fromLatin1(c.tipo)));
        comoModulo();
        novosDialogos();
        ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), avulso));
        // The refusal comes from Delete itself, before any update is applied.
        EXPECT_THROW(q().Delete(), kv::EAbort);
        EXPECT_EQ(dialogos->log(), QStringList{"Information: " + QString::fromUtf8(c.texto)});
    }
    exec(QStringLiteral("RESET ROLE"));
    // With the approval rows gone the same title can be deleted, which shows that they were what
    // blocked it.
    exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar_aprovacao"));
    comoModulo();
    ASSERT_TRUE(q().Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), avulso));
    q().Delete();
    q().ApplyUpdates();
    q().CommitUpdates();
    // Counted by key because the other title, whose deletion was undone, is still in the table.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(avulso)),
              "0");
}

} // namespace
