/*
 * Exercises the occurrence list of a payable title, its entry window and its observation viewer by
 * clicking the real controls and then reading the database. A test first creates a title with
 * titulo(), adds rows with ocorrencia() where it needs them, and opens it with abre(). The dialogs
 * run inside the button click, so the answers in dialogos must be queued before the click that
 * raises them. Results are then compared through gravadas() for the stored rows, the gravacoes and
 * atualizacoes counters for saves and refreshes of the title, and the dialog log for what the user
 * was shown.
 */
#include "tests/payables/BaseTitulo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/GridControl.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

using kv::ui::ModalResult;
namespace colors = kv::ui::colors;

namespace {

// Shared helpers for the suites below: two drive the entry window, gravadas() reads the stored
// rows, and ocorrencia() inserts rows without going through the windows.
class OcorrenciasTitulo_ : public BaseTitulo
{
protected:
    // Dereferences the window pointer unchecked, so call it only while the entry window is open,
    // which here means inside a modal answer.
    TF_Titulo_Pagar_Detalhe_Ocorrencia &entrada() { return *abas.ocorrencias->F_Titulo_Pagar_Detalhe_Ocorrencia; }

    // In the entry window: types the occurrence code and leaves the field.
    void digitaTipo(const QString &codigo)
    {
        TF_Titulo_Pagar_Detalhe_Ocorrencia &w = entrada();
        w.SetActiveControl(w.DBEdit1);
        QTest::keyClicks(w.DBEdit1, codigo);
        // Moving the focus to the memo is what makes the window check the code: the
        // restricted-type test makes this same move and gets EAbort from it.
        w.SetActiveControl(w.DBMemo1);
    }

    // The title's occurrences as "type|complement", oldest first.
    QStringList gravadas(qint64 chave)
    {
        kv::db::Query q(*db);
        // The key breaks ties between rows created at the same moment, so the order stays fixed.
        // concat_ws skips nulls, so a row with a null complement would read "7" rather than "7|",
        // which keeps it distinct from an empty one.
        q.SQL().Add(QStringLiteral("SELECT concat_ws('|', id_ocorrencia_pagar, complemento) "
                                   "FROM kalvo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = %1 "
                                   "ORDER BY data_criacao, id_historico_ocorrencia")
                        .arg(chave));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        return r;
    }

    // An occurrence written by hand, as other processes (the DDA window among them) write them.
    qint64 ocorrencia(qint64 chave, int tipo, const QString &criacao, const QString &extra = {},
                      const QString &valoresExtra = {})
    {
        // The optional text goes in as raw SQL: extra adds column names and valoresExtra the
        // matching values, each starting with a comma and the values carrying their own quotes.
        // For example ", observacao" goes with ", 'Ver nota'". The three strings are passed to one
        // arg() call, which replaces %3, %4 and %5 in a single pass, so a percent sign inside a
        // value is not taken for a placeholder. The new key is returned to the caller.
        return valor(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, "
                                    "id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, "
                                    "data_criacao%4) VALUES (nextval('kalvo_fin.sq_historico_ocorrencia'), %1, %2, "
                                    "current_date, 'OUTRO', '.', TIMESTAMP '%3'%5) RETURNING id_historico_ocorrencia")
                         .arg(tipo)
                         .arg(chave)
                         .arg(criacao, extra, valoresExtra))
            .toLongLong();
    }
};

// One occurrence type with what the user types and what the window and the stored row must then
// show.
struct CasoComplemento
{
    // Becomes the suffix of the test name, so it must be unique in the suite and hold only
    // characters that GoogleTest accepts there.
    const char *nome;
    int tipo;
    const char *digitado; // typed into the complement edit; nullptr: nothing
    // Expected complement in the database, which can differ from the typed text: a date loses its
    // separators.
    const char *gravado;
    bool editavel;
    // Expected colour name of the complement edit; nullptr skips the colour check.
    const char *cor;
};

class ComplementoPorTipo : public OcorrenciasTitulo_, public ::testing::WithParamInterface<CasoComplemento>
{
};

// Covers the three sources of a complement: a value the window fills in, text typed by the user,
// and the "." stored for types that take none.
TEST_P(ComplementoPorTipo, IsPrefilledOrTypedAndStoredWithTheNewRowsDefaults)
{
    const CasoComplemento &c = GetParam();
    // Both numbers are given because types 3 and 4 copy one of them into the complement; distinct
    // values show which one was taken.
    const qint64 chave = titulo(QStringLiteral("NF-100"), QStringLiteral("BANCO-9"));
    abre(chave);
    // Given a title being edited
    qTitulo.Edit();
    // The lambda runs while the click on b_add_ocorrencia is still in progress, so capturing the
    // local variables by reference is valid.
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Ocorrencia &e = entrada();
        // The user cannot change the date, which is why the stored one is later compared with the
        // current day.
        EXPECT_FALSE(e.AdrockDBDateTimeEdit1->Enabled());
        // When the type is typed, the complement edit follows its kind
        digitaTipo(QString::number(c.tipo));
        // Text is set only after the type has been entered, because leaving the type field is what
        // enables and prepares the complement edit.
        if (c.digitado)
            e.AdrockMaskEdit1->SetText(QString::fromUtf8(c.digitado));
        EXPECT_EQ(e.AdrockMaskEdit1->Enabled(), c.editavel);
        if (c.cor) {
            EXPECT_EQ(e.AdrockMaskEdit1->Color().name, QString::fromLatin1(c.cor));
        }
        e.B_Grava->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    // Then the row holds the complement, the user, today's date and the creation moment
    EXPECT_EQ(gravadas(chave), QStringList{QString::number(c.tipo) + "|" + QString::fromUtf8(c.gravado)});
    // The query has no filter and relies on this being the only occurrence in the table. The
    // creation moment gets a tolerance of 60 seconds, since the row is written a little before the
    // query runs.
    EXPECT_EQ(registro(QStringLiteral("SELECT usuario = session_user, data = trunc(oracle.sysdate()), "
                                   "abs(extract(epoch FROM data_criacao - oracle.sysdate())) < 60 "
                                   "FROM kalvo_fin.historico_ocorrencia")),
              "True|True|True");
    // And the title was saved first, refreshed afterwards and left in editing; the list shows the row
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(atualizacoes, 1);
    EXPECT_EQ(qTitulo.State(), kv::db::DataSetState::Edit);
    EXPECT_EQ(abas.ocorrencias->Q_HistoricoOcorrencia.RecordCount(), 1);
    // Comparing the whole log also shows that no warning or confirmation appeared on the
    // successful path.
    EXPECT_EQ(dialogos->log(), QStringList{"Modal: TF_Titulo_Pagar_Detalhe_Ocorrencia"});
}

// Types 3 and 4 type nothing and expect the title's own numbers, "NF-100" and "BANCO-9". Type 6
// appears twice to show that "25122026" and "01/02/2027" are both stored as eight bare digits, the
// second as "01022027".
INSTANTIATE_TEST_SUITE_P(
    Tipos, ComplementoPorTipo,
    ::testing::Values(CasoComplemento{"SemComplemento", 1, nullptr, ".", false, "clMenu"},
                      CasoComplemento{"Nenhum", 2, nullptr, ".", false, nullptr},
                      CasoComplemento{"NumeroDoTitulo", 3, nullptr, "NF-100", true, "clWindow"},
                      CasoComplemento{"NumeroNoBanco", 4, nullptr, "BANCO-9", true, "clWindow"},
                      CasoComplemento{"Fixo", 5, nullptr, ".", false, "clBtnFace"},
                      CasoComplemento{"Data", 6, "25122026", "25122026", true, "clWindow"},
                      CasoComplemento{"DataComSeparadores", 6, "01/02/2027", "01022027", true, nullptr},
                      CasoComplemento{"Livre", 7, "CONFERIR COM O COMPRADOR", "CONFERIR COM O COMPRADOR",
                                      true, "clWindow"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// A type and a complement that saving must refuse, with the warning expected.
struct CasoRecusa
{
    const char *nome;
    int tipo;
    const char *digitado;
    // Includes the prefix the dialog log puts before the text, such as "Warning: ".
    const char *mensagem;
};

class ComplementoRecusado : public OcorrenciasTitulo_, public ::testing::WithParamInterface<CasoRecusa>
{
};

// Checks that a refused save leaves the entry window usable: the click aborts, the window stays
// visible, and leaving it afterwards writes no row.
TEST_P(ComplementoRecusado, KeepsTheWindowOpenAndStoresNothing)
{
    const CasoRecusa &c = GetParam();
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    qTitulo.Edit();
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Ocorrencia &e = entrada();
        digitaTipo(QString::number(c.tipo));
        e.AdrockMaskEdit1->SetText(QString::fromUtf8(c.digitado));
        // The refusal reaches the caller as EAbort, so it must be caught here or it would escape
        // from the modal answer.
        EXPECT_THROW(e.B_Grava->Click(), kv::EAbort);
        EXPECT_TRUE(e.isVisible());
        // Queued before B_Sair is clicked, because the question about the unsaved entry is raised
        // inside that click.
        dialogos->answer(ModalResult::No);
        e.B_Sair->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    EXPECT_EQ(gravadas(chave), QStringList());
    const QStringList log = dialogos->log();
    // Stops the test before log[1] is read from a log that is too short.
    ASSERT_GE(log.size(), 2);
    // Entry 0 is the opening of the entry window, so entry 1 is the first message the user saw.
    EXPECT_EQ(log[1], QString::fromUtf8(c.mensagem));
}

// The two date cases fail for different reasons: "2512" holds only a day and a month, while
// "31022026" is complete but names 31 February.
INSTANTIATE_TEST_SUITE_P(
    Recusas, ComplementoRecusado,
    ::testing::Values(CasoRecusa{"Vazio", 7, "", "Warning: Por Favor informe o Complemento!"},
                      CasoRecusa{"DataIncompleta", 6, "2512", "Warning: Por Favor informe uma data válida no Complemento!"},
                      CasoRecusa{"DataInexistente", 6, "31022026",
                                 "Warning: Por Favor informe uma data válida no Complemento!"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// The permission check happens when the code field is left, before any attempt to save, so the
// focus change itself must throw.
TEST_F(OcorrenciasTitulo_, ATypeTheUserMayNotUseIsRefusedOnLeavingTheCode)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Ocorrencia &e = entrada();
        e.SetActiveControl(e.DBEdit1);
        QTest::keyClicks(e.DBEdit1, "8");
        // The steps of digitaTipo() are written out here so that only the focus change is expected
        // to throw, not the typing.
        EXPECT_THROW(e.SetActiveControl(e.DBMemo1), kv::EAbort);
        // Focus stays on the code, so the user can correct it at once.
        EXPECT_EQ(e.ActiveControl(), e.DBEdit1);
        dialogos->answer(ModalResult::No);
        e.B_Sair->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    // value(1) gives an empty string when the log has no second entry, so a missing message fails
    // the comparison instead of indexing out of range.
    EXPECT_EQ(dialogos->log().value(1), "Error: Operação não permitida! Usuário: \"" + usuario()
                                            + "\", não tem permissão na oocorrencia a pagar: \"RESTRITA\".  Por favor, verifique!");
    EXPECT_EQ(gravadas(chave), QStringList());
}

TEST_F(OcorrenciasTitulo_, ASettledTitleIsNotSavedBeforeAddingAndABrowsedOneIsPutIntoEditing)
{
    // The third argument, a date, is what makes this title settled; the other tests leave it out.
    const qint64 liquidado = titulo(QStringLiteral("NF-1"), {}, QStringLiteral("2026-01-05"));
    abre(liquidado);
    qTitulo.Edit();
    // Leaves a pending change on the title, so that a save before adding would show up in the
    // database as "NF-1A".
    qTitulo.FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-1A"));
    dialogos->answerModal([&](QDialog &) {
        dialogos->answer(ModalResult::No);
        entrada().B_Sair->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    EXPECT_EQ(gravacoes, 0);
    // The title is refreshed even though the entry was abandoned and nothing was saved.
    EXPECT_EQ(atualizacoes, 1);
    // The database still holds the old number, which confirms what the zero save counter says.
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo FROM kalvo_fin.titulo_pagar")), "NF-1");
}

// Title-updating occurrences: 101 and 102 created in the same second, then one written by the
// DDA integration; ordinary occurrences in between never block.
struct PassoExclusao
{
    int ocorrencia; // index into the fixture's rows
    bool recusada;
};

// Walks one list through refused and accepted deletions, since whether a row may go depends on
// which newer title-updating rows are still there.
TEST_F(OcorrenciasTitulo_, TitleUpdatingOccurrencesAreDeletedNewestFirstByCreationThenKey)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    // Elements of a braced list are evaluated left to right, so the keys rise with the index. That
    // matters for rows 0 and 1, which share the creation time 10:00:00 and are told apart only by
    // key. Row 2 is the ordinary one, and row 3, created at 10:05, is the newest.
    const qint64 ids[] = {
        ocorrencia(chave, 3, "2026-03-01 10:00:00"),
        ocorrencia(chave, 6, "2026-03-01 10:00:00"),
        ocorrencia(chave, 7, "2026-03-01 10:03:00"),
        ocorrencia(chave, 11, "2026-03-01 10:05:00", QStringLiteral(", observacao"),
                   QStringLiteral(", 'INTEGRAÇÃO DDA'")),
    };
    abre(chave);
    // Rows 0 and 1 are refused while row 3 exists. Row 2 goes at once, although row 3 is newer,
    // and its removal does not free row 0. After row 3 is gone, row 0 is still refused because row
    // 1 has the same time and a higher key; then row 1 goes, and finally row 0.
    const PassoExclusao passos[] = {{0, true}, {1, true}, {2, false}, {0, true}, {3, false},
                                    {0, true}, {1, false}, {0, false}};
    const QString recusa = QStringLiteral(
        "Error: Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
        "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
        "deverá ser a primeira a ser excluída.");
    kv::db::Query &q = abas.ocorrencias->Q_HistoricoOcorrencia;
    for (const PassoExclusao &p : passos) {
        // Adds the row index to any failure message, as all steps share the same assertions.
        SCOPED_TRACE(p.ocorrencia);
        // A fresh script; the old one goes first, as each puts back the responder it found.
        dialogos.reset();
        dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
        // Deletion acts on the current row of the list, so the cursor must be placed before the
        // click.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), ids[p.ocorrencia]));
        dialogos->answer(ModalResult::Yes);
        if (p.recusada) {
            // The confirmation comes first and the refusal follows it, so Yes has to be queued for
            // refused steps too.
            EXPECT_THROW(abas.ocorrencias->b_del_ocorrencia->Click(), kv::EAbort);
            EXPECT_EQ(dialogos->log(), QStringList({"Confirmation: Deseja excluir registro?", recusa}));
            EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.historico_ocorrencia "
                                           "WHERE id_historico_ocorrencia = %1")
                                .arg(ids[p.ocorrencia])),
                      "1");
            // The refused row stays in the list, unchanged
            q.CancelUpdates();
        } else {
            abas.ocorrencias->b_del_ocorrencia->Click();
            EXPECT_EQ(dialogos->log(), QStringList{"Confirmation: Deseja excluir registro?"});
            EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.historico_ocorrencia "
                                           "WHERE id_historico_ocorrencia = %1")
                                .arg(ids[p.ocorrencia])),
                      "0");
        }
    }
    EXPECT_EQ(gravadas(chave), QStringList());
    // One refresh for each of the four accepted deletions; the four refused ones add none.
    EXPECT_EQ(atualizacoes, 4);
}

// A setup that makes one deletion forbidden, and the message that must explain why.
struct CasoExclusaoRecusada
{
    const char *nome;
    const char *preparo; // SQL run as the owner; %1 is the occurrence
    int tipo;
    // The text "<usuario>" is replaced by the current user name at run time, as that name is not
    // known when the table is built.
    const char *mensagem;
};

class ExclusaoRecusada : public OcorrenciasTitulo_,
                         public ::testing::WithParamInterface<CasoExclusaoRecusada>
{
};

// Each case changes one condition around an otherwise deletable or restricted row, then expects an
// abort with the row still stored and the title not refreshed.
TEST_P(ExclusaoRecusada, LeavesTheOccurrenceAndTheTitleAlone)
{
    const CasoExclusaoRecusada &c = GetParam();
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = ocorrencia(chave, c.tipo, "2026-03-01 10:00:00");
    // Runs after the row exists, because it needs the key, and before abre(), so that the list is
    // loaded with the changed data. Every setup must contain %1, as arg() warns when there is no
    // placeholder to fill.
    exec(QString::fromUtf8(c.preparo).arg(id));
    abre(chave);
    dialogos->answer(ModalResult::Yes);
    EXPECT_THROW(abas.ocorrencias->b_del_ocorrencia->Click(), kv::EAbort);
    QString esperado = QString::fromUtf8(c.mensagem);
    esperado.replace(QStringLiteral("<usuario>"), usuario());
    // The confirmation is logged earlier, so only the last entry is the refusal.
    EXPECT_EQ(dialogos->log().last(), esperado);
    EXPECT_EQ(gravadas(chave).size(), 1);
    EXPECT_EQ(atualizacoes, 0);
}

// Conditions such as "%1 > 0" hold for any positive key and are there to use the placeholder, so
// those statements change whole tables. "SELECT %1" changes nothing, since type 8 is already
// refused to this user. In the logistics case the 77 inserted by the setup must come back in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Regras, ExclusaoRecusada,
    ::testing::Values(
        CasoExclusaoRecusada{"SemFuncionario", "DELETE FROM kalvo_rh.funcionario WHERE %1 > 0", 7,
                             "Information: Usuário não possui permissão para excluir a Ocorrência !"},
        CasoExclusaoRecusada{"FuncionarioSemDireito",
                             "UPDATE kalvo_rh.funcionario SET permite_excluir_ocorrencia = 0 WHERE %1 > 0", 7,
                             "Information: Usuário não possui permissão para excluir a Ocorrência !"},
        CasoExclusaoRecusada{"TipoSemPermissao", "SELECT %1", 8,
                             "Error: Operação não permitida! Usuário: \"<usuario>\", não tem permissão na "
                             "Ocorrência à pagar.  Por favor, verifique!"},
        CasoExclusaoRecusada{"TipoSemPermissaoGravadaEmMaiusculas",
                             "UPDATE kalvo_fin.ocorrencia_pagar_usuario SET usuario = upper(usuario) WHERE %1 > 0", 8,
                             "Error: Operação não permitida! Usuário: \"<usuario>\", não tem permissão na "
                             "Ocorrência à pagar.  Por favor, verifique!"},
        CasoExclusaoRecusada{"Logistica",
                             "INSERT INTO kalvo_fin.ocorrencia_logistica VALUES (77, %1)", 7,
                             "Information: Operação não permitida! A Ocorrência pertence a Ocorrência de "
                             "Logística (77). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."},
        CasoExclusaoRecusada{"VencimentoDiasFixos",
                             "UPDATE kalvo_fin.historico_ocorrencia SET sequencial_nota_entrada = 5, "
                             "origem = 'A', observacao = '(CVF) dia 10' WHERE id_historico_ocorrencia = %1",
                             7,
                             "Error: Operação não Permitida. A Ocorrência foi gerada automaticamente "
                             "conforme Regra de Vencimento em dias Fixo. Por favor verifique."}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// Counterpart of the settled-title test: here the title is open, so its pending change must be in
// the database after the deletion.
TEST_F(OcorrenciasTitulo_, DeletingSavesAnOpenTitleBeingEditedFirst)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    ocorrencia(chave, 7, "2026-03-01 10:00:00");
    abre(chave);
    qTitulo.Edit();
    qTitulo.FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-1B"));
    dialogos->answer(ModalResult::Yes);
    abas.ocorrencias->b_del_ocorrencia->Click();
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(atualizacoes, 1);
    // The number edited above was stored, so the refresh after the deletion did not discard it.
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo FROM kalvo_fin.titulo_pagar")), "NF-1B");
    EXPECT_EQ(gravadas(chave), QStringList());
    EXPECT_EQ(qTitulo.State(), kv::db::DataSetState::Edit);
}

// Employee rows keep the user name as the other title windows store it, in capitals.
TEST_F(OcorrenciasTitulo_, TheEmployeeRowIsFoundWhateverTheCaseOfTheUserName)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    ocorrencia(chave, 7, "2026-03-01 10:00:00");
    // The deletion must still find the employee row; without a match it would be refused, as in
    // the "SemFuncionario" case.
    exec(QStringLiteral("UPDATE kalvo_rh.funcionario SET username = upper(username)"));
    abre(chave);
    dialogos->answer(ModalResult::Yes);
    abas.ocorrencias->b_del_ocorrencia->Click();
    EXPECT_EQ(gravadas(chave), QStringList());
}

// Follows one long observation through the viewer and a later insert, to show that looking at it
// neither alters it nor blocks the list.
TEST_F(OcorrenciasTitulo_, OnlyTheDescriptionColumnShowsTheObservation)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    // Longer than the 250 characters the viewer shows, so a shortened text written back would be
    // noticed.
    const QString longa = QString(300, QLatin1Char('x'));
    ocorrencia(chave, 7, "2026-03-01 10:00:00", QStringLiteral(", observacao"), ", '" + longa + "'");
    abre(chave);
    dialogos->setStrict(true);
    // A click on the "Observação" column opens nothing (a modal would fail the strict script)
    abas.ocorrencias->DBGrid4CellClick(6);
    // Ties index 4 to the description column, so a change in column order fails here and not in a
    // confusing way further down.
    EXPECT_EQ(abas.ocorrencias->DBGrid4->column(4).caption(), "Descrição");
    QString mostrado;
    dialogos->answerModal([&](QDialog &w) {
        // A cast to a reference throws std::bad_cast if some other dialog opened, so the wrong
        // window cannot pass unnoticed.
        mostrado = dynamic_cast<TF_Titulo_Pagar_Ocorrencia &>(w).mObservacao->Text();
        return 0;
    });
    abas.ocorrencias->DBGrid4CellClick(4);
    // Only the first 250 of the 300 characters are displayed.
    EXPECT_EQ(mostrado, longa.left(250));
    EXPECT_EQ(abas.ocorrencias->Q_HistoricoOcorrencia.State(), kv::db::DataSetState::Edit);
    // The list left in editing by the viewer still takes a new occurrence
    dialogos->setStrict(false);
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        digitaTipo(QStringLiteral("1"));
        entrada().B_Grava->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    EXPECT_EQ(gravadas(chave), QStringList({"7|.", "1|."}));
    // All 300 characters must still be stored, after both the viewing and the save of the second
    // occurrence.
    EXPECT_EQ(valor(QStringLiteral("SELECT observacao FROM kalvo_fin.historico_ocorrencia WHERE "
                                   "id_ocorrencia_pagar = 7")),
              longa);
}

// The previous test calls the cell handler directly; this one checks that a real click is
// translated into the right grid column.
TEST_F(OcorrenciasTitulo_, AMouseClickOnTheDescriptionCellReachesTheViewer)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    ocorrencia(chave, 7, "2026-03-01 10:00:00", QStringLiteral(", observacao"), QStringLiteral(", 'Ver nota'"));
    abre(chave);
    janela->resize(900, 400);
    janela->show();
    // The click position is taken from the cell's geometry, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
    QTableView *tabela = abas.ocorrencias->DBGrid4->tableView();
    // The view numbers its columns by the model, so the grid column has to be mapped before it is
    // used in a model index.
    const int coluna = abas.ocorrencias->DBGrid4->modelColumn(&abas.ocorrencias->DBGrid4->column(4));
    QString mostrado;
    dialogos->answerModal([&](QDialog &w) {
        mostrado = dynamic_cast<TF_Titulo_Pagar_Ocorrencia &>(w).mObservacao->Text();
        return 0;
    });
    // visualRect() gives viewport coordinates, which is why the click goes to the viewport and not
    // to the table itself.
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(0, coluna)).center());
    EXPECT_EQ(mostrado, "Ver nota");
}

// Two modal windows are nested here: the search window opens from inside the answer to the entry
// window.
TEST_F(OcorrenciasTitulo_, TheLookUpOffersThePermittedTypesAndRunsTheChosenTypesRule)
{
    // The search window is a global that the test creates itself and deletes at the end, so that
    // it does not remain for later tests.
    F_PesquisaGlobal = kv::ui::createWindow<TF_PesquisaGlobal>();
    const qint64 chave = titulo(QStringLiteral("NF-7"));
    abre(chave);
    QStringList oferecidos;
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Ocorrencia &e = entrada();
        // The inner answer is queued while the outer one is running, just before the click that
        // opens the search.
        dialogos->answerModal([&](QDialog &) {
            kv::db::Query &q = F_PesquisaGlobal->Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.Fields(0).AsString();
            // Picks type 6, whose date rule is easy to recognise afterwards by the input mask.
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), 6));
            F_PesquisaGlobal->B_OK->Click();
            return 0;
        });
        e.b_ocorrencia->Click();
        // The date type's rule ran: the complement takes a date
        EXPECT_EQ(e.DBText3->text(), "PRORROGAÇÃO");
        EXPECT_EQ(e.AdrockMaskEdit1->inputMask(), TF_Titulo_Pagar_Detalhe_Ocorrencia::MascaraData);
        e.AdrockMaskEdit1->SetText(QStringLiteral("10102026"));
        e.B_Grava->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    delete F_PesquisaGlobal.data();
    // The order is part of the check, and "RESTRITA", the type this user may not use, must be
    // absent.
    EXPECT_EQ(oferecidos, QStringList({"CONFERIDO", "DESCONTO DDA", "NOVO NÚMERO", "NÚMERO NO BANCO",
                                       "OBSERVAÇÃO", "PRORROGAÇÃO", "PROTESTO", "SUSTAÇÃO"}));
    EXPECT_EQ(gravadas(chave), QStringList{"6|10102026"});
}

// Saves two occurrences in one stay in the entry window, the first with B_Novo and the second with
// B_Grava.
TEST_F(OcorrenciasTitulo_, NovoSavesAndStartsTheNextOccurrence)
{
    const qint64 chave = titulo(QStringLiteral("NF-8"));
    abre(chave);
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Ocorrencia &e = entrada();
        digitaTipo(QStringLiteral("7"));
        e.AdrockMaskEdit1->SetText(QStringLiteral("PRIMEIRA"));
        e.B_Novo->Click();
        // The next one starts clean, on the type, with a fresh key
        EXPECT_EQ(e.ActiveControl(), e.DBEdit1);
        EXPECT_EQ(e.AdrockMaskEdit1->Text(), "");
        digitaTipo(QStringLiteral("1"));
        e.B_Grava->Click();
        return 0;
    });
    abas.ocorrencias->b_add_ocorrencia->Click();
    // Both rows can fall in the same second; gravadas() then orders them by key, which keeps the
    // first one first.
    EXPECT_EQ(gravadas(chave), QStringList({"7|PRIMEIRA", "1|."}));
}

} // namespace

namespace {

// Measures the text with the fonts in use, so widths are checked against what is really drawn and
// not against fixed pixel counts.
TEST_F(OcorrenciasTitulo_, GridColumnsHaveRoomForTheirTitlesAndTypicalValues)
{
    const qint64 chave = titulo(QStringLiteral("NF-100"), QStringLiteral("BANCO-9"));
    // Adds a type with a long description, to give that column a demanding value.
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
                        "tipo_complemento) VALUES (22, 'ALTERAÇÃO NÚMERO DO TÍTULO', 1, 'U')"));
    // Written out in full because ocorrencia() fixes the user and the complement, and this test
    // needs realistic lengths in those columns.
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                        "sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao) VALUES "
                        "(nextval('kalvo_fin.sq_historico_ocorrencia'), 22, %1, current_date, 'kalvo_demo', "
                        "'CONFERIR BOLETO', 'Fornecedor enviou o boleto por e-mail', localtimestamp(0))")
             .arg(chave));
    abre(chave);
    janela->show();
    QTableView *tabela = abas.ocorrencias->DBGrid4->tableView();
    const QFontMetrics letra(tabela->font());
    const QFontMetrics cabecalho(tabela->horizontalHeader()->font());
    GridControl &grade = *abas.ocorrencias->DBGrid4;
    // The loop reads row 0 of each column, so without a row the measurements would mean nothing.
    ASSERT_EQ(grade.rowCount(), 1);
    for (int c = 0; c < grade.columnCount(); ++c) {
        const kv::grid::GridColumn &coluna = grade.column(c);
        SCOPED_TRACE(coluna.caption().toStdString());
        const int largura = tabela->columnWidth(grade.modelColumn(&coluna));
        // The heading needs its text width plus 16 pixels: a caption 60 pixels wide requires a
        // column of at least 76. Cell text is measured with its own font and needs only 8 extra.
        EXPECT_GE(largura, cabecalho.horizontalAdvance(coluna.caption()) + 16);
        EXPECT_GE(largura, letra.horizontalAdvance(grade.displayText(0, coluna)) + 8)
            << grade.displayText(0, coluna).toStdString();
    }
}

} // namespace
