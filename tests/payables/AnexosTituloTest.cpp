/*
 * Drives the attachments tab of a payable title, the window that adds or changes an attachment and
 * the list of an invoice's attachments, with scripted dialogs over a real database. The answer to
 * a window or question is queued before the click that raises it, since that click returns only
 * once the dialog has closed. Results are checked in the table, through queries apart from the
 * tab's own dataset, and on disk. Opening an attachment writes its stored bytes into a private
 * temporary folder and hands the path to an opener, which the fixture swaps for one that only
 * records paths.
 */
#include "tests/payables/BaseTitulo.h"
#include "tests/payables/LarguraColunas.h"

#include "framework/GridControl.h"
#include "payables/AnexoArquivo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using kv::ui::ModalResult;

namespace {

// Every byte value, a NUL run and a long tail: what a text round trip would corrupt.
QByteArray conteudoBinario()
{
    // The result is 256 + 64 + 70000 = 70320 bytes. Bytes above 127 in this order are not valid
    // UTF-8, so a conversion to text and back could not return them unchanged.
    QByteArray b;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    // The length is given explicitly: a run of NULs passed as a plain C string would count as
    // empty.
    b.append(QByteArray(64, '\0'));
    // 37 is odd, so i * 37 modulo 256 visits every byte value once in each 256 steps. The largest
    // product, 69999 * 37 = 2589963, fits an int.
    for (int i = 0; i < 70000; ++i)
        b.append(char((i * 37) % 256));
    return b;
}

// Base for the tests here, the parameterised ones included. Its helpers make source files, store
// attachments without the window and read back what a save or an open left behind.
class AnexosTitulo_ : public BaseTitulo
{
protected:
    void SetUp() override
    {
        // The base comes up first and goes down last, so the database and the tab are there for as
        // long as the opener is replaced.
        BaseTitulo::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a folder for its source files.
        ASSERT_TRUE(origem.isValid());
        // The files the tests open are recorded, never handed to the desktop.
        anterior = TrocaAbridorArquivo([this](const QString &caminho) { abertos << caminho; });
    }
    void TearDown() override
    {
        // The replaced opener captures this fixture. Left in place, it would append to a destroyed
        // object when a later test opens a file.
        TrocaAbridorArquivo(anterior);
        BaseTitulo::TearDown();
    }

    // Follows the tab's pointer without checking it, so it is called from inside an answerModal
    // callback, while the window is up.
    TF_Titulo_Pagar_Detalhe_Anexos &janelaAnexo() { return *abas.anexos->F_Titulo_Pagar_Detalhe_Anexos; }

    // Writes a file into the test's own source folder and returns its full path. Leaving the
    // function closes the QFile, which flushes it, so the content is complete before anyone uses
    // the path.
    QString arquivo(const QString &nome, const QByteArray &conteudo)
    {
        const QString caminho = origem.filePath(nome);
        QFile f(caminho);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and only
        // compiles in a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }

    // Reads without the Text flag, so line ends are not translated and the comparison stays byte
    // for byte.
    QByteArray lido(const QString &caminho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return f.readAll();
    }

    // Asks the table itself for the content, so a tab that merely kept the bytes in memory would
    // not pass for one that stored them.
    QByteArray armazenado(qint64 id)
    {
        kv::db::Query q(*db);
        q.SQL().Add(QStringLiteral("SELECT arquivo FROM kalvo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = %1").arg(id));
        q.OpenSingleRow();
        return q.Fields(0).AsBlob();
    }

    // Stores an attachment straight in the table and returns the id the sequence gave it. The name
    // goes in exactly as passed, path parts included, which the tests on stored names depend on.
    qint64 anexoGravado(qint64 chave, const QString &nome, const QString &descricao, const QByteArray &conteudo)
    {
        kv::db::Query q(*db);
        q.SQL().Add(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, "
                                   "sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES "
                                   "(nextval('kalvo_fin.sq_titulo_pagar_anexos'), :T, :D, :N, :A) "
                                   "RETURNING id_titulo_pagar_anexos"));
        q.ParamByName(QStringLiteral("T")).setAsInteger(chave);
        q.ParamByName(QStringLiteral("D")).setAsString(descricao);
        q.ParamByName(QStringLiteral("N")).setAsString(nome);
        // The content travels as a blob parameter and is never pasted into the SQL text, so
        // quotes, control bytes and NULs need no escaping.
        q.ParamByName(QStringLiteral("A")).setAsBlob(conteudo);
        q.OpenSingleRow();
        return q.Fields(0).AsInteger();
    }

    // Removed with everything in it when the fixture is destroyed, so the source files need no
    // cleanup of their own.
    QTemporaryDir origem;
    // The opener that was in force before SetUp, kept so that TearDown can put it back.
    AbridorArquivo anterior;
    // Paths handed to the opener, oldest first. An empty list means that nothing was opened.
    QStringList abertos;
};

// Follows one file the whole way: picked, described, saved, read back from the table, opened from
// the tab and read back from disk. The same bytes must come out at both ends.
TEST_F(AnexosTitulo_, ABinaryFileIsStoredAndOpenedByteForByte)
{
    const QByteArray conteudo = conteudoBinario();
    const QString escolhido = arquivo(QStringLiteral("nota fiscal.pdf"), conteudo);
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    abas.anexos->TabShow();
    // With no attachment listed there is nothing to change or delete, so both buttons start
    // disabled. They are checked again after the save.
    EXPECT_FALSE(abas.anexos->B_ModificaAnexos->Enabled());
    EXPECT_FALSE(abas.anexos->B_ExcluiAnexos->Enabled());
    // Given a title being edited, when a file is chosen and described
    qTitulo.Edit();
    dialogos->answerModal([&](QDialog &w) {
        // Key events and ActiveControl depend on the window having the focus, so every script
        // waits for it before typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
        EXPECT_EQ(a.ActiveControl(), a.edtArquivo);
        // The file answer is queued before the click on B_Anexo, which asks for the file at once.
        dialogos->answerFile(escolhido);
        a.B_Anexo->Click();
        // Picking the file moves the focus to the description, so the keys typed next land there
        // without a SetActiveControl.
        EXPECT_EQ(a.ActiveControl(), a.edtDescricao);
        QTest::keyClicks(a.edtDescricao, "Nota do fornecedor");
        a.B_Grava->Click();
        return 0;
    });
    abas.anexos->B_AdicionaAnexos->Click();
    // Then the row holds the bare name, the description and the very bytes
    kv::db::Query &q = abas.anexos->Q_TituloPagarAnexos;
    // Fatal, because reading the id from the current row makes no sense unless exactly one row is
    // listed.
    ASSERT_EQ(q.RecordCount(), 1);
    const qint64 id = q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger();
    // The query has no WHERE: it counts on this test's attachment being the only one in the table.
    // The fields come back joined by "|".
    EXPECT_EQ(registro(QStringLiteral("SELECT sequencial_titulo_pagar, descricao, nome_arquivo FROM "
                                   "kalvo_fin.titulo_pagar_anexos")),
              QString::number(chave) + "|Nota do fornecedor|nota fiscal.pdf");
    EXPECT_EQ(armazenado(id), conteudo);
    EXPECT_TRUE(abas.anexos->B_ModificaAnexos->Enabled());
    EXPECT_TRUE(abas.anexos->B_ExcluiAnexos->Enabled());
    // Saving the attachment must not post or cancel the title that is being edited around it.
    EXPECT_EQ(qTitulo.State(), kv::db::DataSetState::Edit);
    // And opening it writes the same bytes into the private folder and hands that file over
    abas.anexos->NOME_ARQUIVOClick();
    // Fatal, since the checks that follow index the first recorded path.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).absolutePath(), QFileInfo(PastaTemporariaAnexos()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "nota fiscal.pdf");
    EXPECT_EQ(lido(abertos[0]), conteudo);
    // Masks the permissions down to the read bits of group and others. An empty result means
    // neither can list the folder, whatever the owner's bits are.
    EXPECT_EQ(QFileInfo(PastaTemporariaAnexos()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

// Changes the description by the grid's double click and picks no file. The save must then leave
// both the name and the stored bytes as they were.
TEST_F(AnexosTitulo_, ChangingOnlyTheDescriptionKeepsTheContent)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QStringLiteral("boleto.pdf"), QStringLiteral("Boleto"), "%PDF-1.4\n\x01\x02");
    abre(chave);
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
        a.SetActiveControl(a.edtDescricao);
        // Selecting the old text first makes the typing replace it; otherwise the new words would
        // be mixed with "Boleto".
        a.edtDescricao->selectAll();
        QTest::keyClicks(a.edtDescricao, "Boleto corrigido");
        a.B_Grava->Click();
        return 0;
    });
    abas.anexos->cxGridAnexosDBTVDblClick();
    EXPECT_EQ(registro(QStringLiteral("SELECT descricao, nome_arquivo FROM kalvo_fin.titulo_pagar_anexos")),
              "Boleto corrigido|boleto.pdf");
    EXPECT_EQ(armazenado(id), QByteArray("%PDF-1.4\n\x01\x02"));
}

// One user alone: an attachment added with its file, its description changed, its file
// replaced and then deleted, each saved in turn, goes through every save.
TEST_F(AnexosTitulo_, AddedChangedReplacedAndDeletedInTurnEverySaveGoesThrough)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    abas.anexos->TabShow();
    qTitulo.Edit();
    // Only queues the script for the next window; the button clicked afterwards runs it. An empty
    // file name skips the file step, so that save touches the description alone.
    auto salva = [&](const QString &arquivoNovo, const char *descricao) {
        // The arguments are captured by value because this callback runs after salva has returned,
        // when references to its parameters would dangle.
        dialogos->answerModal([this, arquivoNovo, descricao](QDialog &w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
            if (!arquivoNovo.isEmpty()) {
                dialogos->answerFile(arquivoNovo);
                a.B_Anexo->Click();
            }
            a.SetActiveControl(a.edtDescricao);
            a.edtDescricao->selectAll();
            QTest::keyClicks(a.edtDescricao, descricao);
            a.B_Grava->Click();
            return 0;
        });
    };
    salva(arquivo(QStringLiteral("a.pdf"), "um"), "Primeira");
    abas.anexos->B_AdicionaAnexos->Click();
    // The id is taken after the first save and used again after the fourth, which shows that
    // replacing the file updates the same row and does not add another.
    const qint64 id = abas.anexos->Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger();
    salva({}, "Segunda");
    abas.anexos->B_ModificaAnexos->Click();
    salva(arquivo(QStringLiteral("b.pdf"), "dois"), "Terceira");
    abas.anexos->B_ModificaAnexos->Click();
    salva({}, "Quarta");
    abas.anexos->B_ModificaAnexos->Click();
    // The row goes from Primeira with a.pdf to Segunda with a.pdf, Terceira with b.pdf and Quarta
    // with b.pdf. The last change picks no file, so it must keep the name and the bytes of the
    // third.
    EXPECT_EQ(registro(QStringLiteral("SELECT descricao, nome_arquivo FROM kalvo_fin.titulo_pagar_anexos")),
              "Quarta|b.pdf");
    EXPECT_EQ(armazenado(id), QByteArray("dois"));
    dialogos->answer(ModalResult::Yes);
    abas.anexos->B_ExcluiAnexos->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_anexos")), "0");
    // Each save starts from the row the previous one left. One mistaken for another user's change
    // would leave that message in the log.
    EXPECT_TRUE(dialogos->log().filter(QStringLiteral("outro usuário")).isEmpty()) << dialogos->log().join('\n').toStdString();
}

// Two users on one attachment: the window's save over a change the other user made since it
// was listed is refused with the message, and the window shows what is stored.
TEST_F(AnexosTitulo_, ASaveOverAnotherUsersChangeIsRefusedAndTheListShowsWhatIsStored)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QStringLiteral("boleto.pdf"), QStringLiteral("Boleto"), "conteudo");
    abre(chave);
    abas.anexos->TabShow();
    // A second connection under its own name plays the other user, so its update reaches the tab's
    // dataset only by way of the database.
    kv::db::Database outra(QStringLiteral("Outra_Sessao"));
    outra.Params().Add(kvtest::connectString());
    outra.Open();
    // This has to run after TabShow has listed the attachment and before the window saves it: the
    // tab then holds "Boleto" while the table already says "Boleto conferido".
    outra.Execute(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_anexos SET descricao = 'Boleto conferido' "
                                 "WHERE id_titulo_pagar_anexos = %1").arg(id));
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
        a.SetActiveControl(a.edtDescricao);
        a.edtDescricao->selectAll();
        QTest::keyClicks(a.edtDescricao, "Boleto pago");
        // The refusal leaves Click as an exception. runGuarded turns it into the error message the
        // log is checked for, instead of letting it escape from the dialog's callback.
        kv::ui::runGuarded([&] { a.B_Grava->Click(); });
        return 0;
    });
    abas.anexos->B_ModificaAnexos->Click();
    EXPECT_EQ(dialogos->log().filter(QStringLiteral("Error")),
              QStringList{"Error: O registro foi alterado por outro usuário. Os dados gravados foram recarregados."});
    EXPECT_EQ(registro(QStringLiteral("SELECT descricao FROM kalvo_fin.titulo_pagar_anexos")), "Boleto conferido");
    kv::db::Query &q = abas.anexos->Q_TituloPagarAnexos;
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), "Boleto conferido");
    // Nothing typed may stay pending after the reload, or a later save would try "Boleto pago"
    // again.
    EXPECT_FALSE(q.UpdatesPending());
}

// One way of leaving a required field out, with the message it must bring. The name becomes part
// of the test's name, so it has to be unique and made of letters and digits.
struct CasoSemDado
{
    const char *nome;
    bool escolheArquivo;
    const char *descricao;
    const char *mensagem;
};

// Joins the fixture's helpers to GetParam, which a TEST_P needs.
class AnexoIncompleto : public AnexosTitulo_, public ::testing::WithParamInterface<CasoSemDado>
{
};

// Saves with the file or the description missing. The window must refuse, stay open for correction
// and leave the table empty.
TEST_P(AnexoIncompleto, IsRefusedAndNothingIsStored)
{
    const CasoSemDado &c = GetParam();
    const QString escolhido = arquivo(QStringLiteral("a.txt"), "abc");
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    qTitulo.Edit();
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
        if (c.escolheArquivo) {
            dialogos->answerFile(escolhido);
            a.B_Anexo->Click();
        }
        // Needed for the case without a file: the window opens with the focus on the file field,
        // and only picking a file would have moved it.
        a.SetActiveControl(a.edtDescricao);
        QTest::keyClicks(a.edtDescricao, c.descricao);
        // The click shows the message itself and then throws EAbort to stop the save, so the
        // message is looked up in the log and not in the exception.
        EXPECT_THROW(a.B_Grava->Click(), kv::EAbort);
        EXPECT_TRUE(a.isVisible());
        // Answers the question raised on leaving with unsaved data. It has to be queued before the
        // click on B_Sair.
        dialogos->answer(ModalResult::No);
        a.B_Sair->Click();
        return 0;
    });
    abas.anexos->B_AdicionaAnexos->Click();
    // Picking a file adds an entry to the log ahead of the message, so the message is at index 2
    // with a file and at 1 without. value() gives an empty string past the end, so a missing
    // message fails the comparison without an invalid access.
    EXPECT_EQ(dialogos->log().value(c.escolheArquivo ? 2 : 1), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_anexos")), "0");
}

// The last argument names each case after its nome field, so a failure reads SemArquivo or
// SemDescricao and not 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Obrigatorios, AnexoIncompleto,
    ::testing::Values(CasoSemDado{"SemArquivo", false, "Contrato",
                                  "Error: OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."},
                      CasoSemDado{"SemDescricao", true, "",
                                  "Error: OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do "
                                  "Arquivo. Por favor verifique."}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// The file exists when it is picked and is gone when the save reads it, so the failure comes in
// the middle of the save.
TEST_F(AnexosTitulo_, AFileThatCannotBeReadRollsTheSaveBack)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const QString sumido = arquivo(QStringLiteral("sumido.txt"), "x");
    abre(chave);
    qTitulo.Edit();
    dialogos->answerModal([&](QDialog &w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        TF_Titulo_Pagar_Detalhe_Anexos &a = janelaAnexo();
        dialogos->answerFile(sumido);
        a.B_Anexo->Click();
        QTest::keyClicks(a.edtDescricao, "Sumido");
        // Must stand between the click that picks the file and the one that saves; removed any
        // earlier, there would be no file to pick.
        QFile::remove(sumido);
        EXPECT_THROW(a.B_Grava->Click(), kv::Error);
        // A transaction still open here would hold the half-made attachment, and work done later
        // on this connection would join it.
        EXPECT_FALSE(db->InTransaction());
        dialogos->answer(ModalResult::No);
        a.B_Sair->Click();
        return 0;
    });
    abas.anexos->B_AdicionaAnexos->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_anexos")), "0");
}

// The title is opened but not put into Edit. The click must do nothing at all: an empty log means
// that neither the window nor a message appeared, and the title stays in Browse.
TEST_F(AnexosTitulo_, ABrowsedTitleGetsNoAttachment)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    abre(chave);
    dialogos->setStrict(true);
    abas.anexos->B_AdicionaAnexos->Click();
    EXPECT_EQ(dialogos->log(), QStringList());
    EXPECT_EQ(qTitulo.State(), kv::db::DataSetState::Browse);
}

// The same button is pressed twice, answered No and then Yes. Only the second may remove the row,
// and the log must hold one question for each press.
TEST_F(AnexosTitulo_, DeletingAsksFirst)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    anexoGravado(chave, QStringLiteral("a.txt"), QStringLiteral("A"), "a");
    abre(chave);
    abas.anexos->TabShow();
    dialogos->answer(ModalResult::No);
    abas.anexos->B_ExcluiAnexos->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_anexos")), "1");
    dialogos->answer(ModalResult::Yes);
    abas.anexos->B_ExcluiAnexos->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.titulo_pagar_anexos")), "0");
    // With its last row gone, the list offers nothing more to delete.
    EXPECT_FALSE(abas.anexos->B_ExcluiAnexos->Enabled());
    EXPECT_EQ(dialogos->log(), QStringList({"Confirmation: Deseja excluir registro?",
                                            "Confirmation: Deseja excluir registro?"}));
}

// A file name as stored in the table and the name its file must get in the private folder.
struct CasoNome
{
    const char *nome;
    const char *armazenado;
    const char *noDisco;
};

class NomeArmazenado : public AnexosTitulo_, public ::testing::WithParamInterface<CasoNome>
{
};

// Opens an attachment whose stored name may carry folders, a drive or only dots. Just the last
// part of the name may decide where the file goes.
TEST_P(NomeArmazenado, LandsInsideThePrivateFolder)
{
    const CasoNome &c = GetParam();
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QString::fromUtf8(c.armazenado), QStringLiteral("X"), "conteúdo");
    const QString caminho = AbreAnexo(OrigemAnexo::Titulo, id);
    EXPECT_EQ(caminho, QDir(PastaTemporariaAnexos()).filePath(QString::fromUtf8(c.noDisco)));
    // canonicalPath resolves links and ".." on the real disk, so this proves where the file is,
    // while the comparison before it only looks at the text of the path. It is empty for a file
    // that does not exist.
    EXPECT_EQ(QFileInfo(caminho).canonicalPath(), QFileInfo(PastaTemporariaAnexos()).canonicalFilePath());
    EXPECT_EQ(lido(caminho), QByteArray("conteúdo"));
    EXPECT_EQ(abertos, QStringList{caminho});
}

// Both kinds of slash count as separators, and so does the drive's colon: "..\..\x.pdf" gives
// x.pdf and "C:z.pdf" gives z.pdf. In "../.." the last part is "..", which is no file name, so the
// fixed name "anexo" takes its place.
INSTANTIATE_TEST_SUITE_P(
    Nomes, NomeArmazenado,
    ::testing::Values(CasoNome{"Simples", "x.pdf", "x.pdf"},
                      CasoNome{"SobeComBarraInvertida", "..\\..\\x.pdf", "x.pdf"},
                      CasoNome{"SobeComBarra", "../../x.pdf", "x.pdf"},
                      CasoNome{"CaminhoWindows", "C:\\Users\\ana\\Documents\\y.pdf", "y.pdf"},
                      CasoNome{"UnidadeSemPasta", "C:z.pdf", "z.pdf"},
                      CasoNome{"Absoluto", "/etc/passwd", "passwd"},
                      CasoNome{"SoPontos", "../..", "anexo"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// "boleto.pdf" and "pasta/boleto.pdf" both come down to boleto.pdf. The first content has 20 bytes
// and the second 7, so a write that did not drop the old content would leave 13 bytes of the first
// behind.
TEST_F(AnexosTitulo_, TwoAttachmentsOfTheSameNameShareOneFileTheLastOpenedWins)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 primeiro = anexoGravado(chave, QStringLiteral("boleto.pdf"), QStringLiteral("1"), "primeiro, mais longo");
    const qint64 segundo = anexoGravado(chave, QStringLiteral("pasta/boleto.pdf"), QStringLiteral("2"), "segundo");
    const QString a = AbreAnexo(OrigemAnexo::Titulo, primeiro);
    const QString b = AbreAnexo(OrigemAnexo::Titulo, segundo);
    EXPECT_EQ(a, b);
    EXPECT_EQ(lido(b), QByteArray("segundo"));
}

TEST_F(AnexosTitulo_, AFileThatCannotBeWrittenIsAnErrorAndNothingIsOpened)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QStringLiteral("ocupado.pdf"), QStringLiteral("X"), "x");
    // A folder of that name stands where the file would go
    ASSERT_TRUE(QDir(PastaTemporariaAnexos()).mkpath(QStringLiteral("ocupado.pdf")));
    // The error must come before the opener is called, or the desktop would be handed a path with
    // no attachment in it.
    EXPECT_THROW(AbreAnexo(OrigemAnexo::Titulo, id), kv::Error);
    EXPECT_EQ(abertos, QStringList());
    // The private folder outlives this test, so the obstacle is taken away before another
    // attachment of that name is opened.
    QDir(PastaTemporariaAnexos()).rmdir(QStringLiteral("ocupado.pdf"));
}

// The private folder sits in the shared temporary folder, where anyone may plant a link or a
// folder of their own under its name between two opens.
struct CasoPasta
{
    // Names the generated test and is also what PrintTo prints.
    const char *nome;
    // Puts something else in the private folder's place; `alheia` is a folder the attachment
    // must never reach.
    void (*planta)(const QString &pasta, const QString &alheia);
    // Without it the framework would print the struct as raw bytes, function pointer included. As
    // a friend it is found through the argument's type.
    friend void PrintTo(const CasoPasta &c, std::ostream *os) { *os << c.nome; }
};

class PastaAnexos : public AnexosTitulo_, public ::testing::WithParamInterface<CasoPasta>
{
};

// Takes the folder's path, puts something else in its place and then opens an attachment. The file
// must land in a new folder, closed to everyone but its owner, and nothing may reach the other
// folder.
TEST_P(PastaAnexos, AFolderThatIsNoLongerPrivateIsReplacedByANewOne)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QStringLiteral("boleto.pdf"), QStringLiteral("X"), "conteúdo");
    const QString antes = PastaTemporariaAnexos();
    QTemporaryDir alheia;
    ASSERT_TRUE(alheia.isValid());
    // Assertions inside planta return from planta alone, so the test goes on after a failure
    // there, though it is still reported.
    GetParam().planta(antes, alheia.path());

    const QString caminho = AbreAnexo(OrigemAnexo::Titulo, id);

    EXPECT_NE(QFileInfo(caminho).absolutePath(), antes);
    EXPECT_EQ(lido(caminho), QByteArray("conteúdo"));
    const QFileInfo nova(PastaTemporariaAnexos());
    EXPECT_FALSE(nova.isSymLink());
    // Owner and user bits are both masked away because Qt reports the current user's rights apart
    // from the owner's. Whatever is left would belong to group or others.
    EXPECT_EQ(nova.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                     | QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
              QFileDevice::Permissions());
    EXPECT_EQ(QDir(alheia.path()).entryList(QDir::Files), QStringList());
    // Clears what was planted. The link goes first: remove() deletes a link but not a folder, so
    // removeRecursively then deals with a real folder and does not walk through the link into the
    // other one.
    QFile::remove(antes);
    QDir(antes).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(
    Plantadas, PastaAnexos,
    ::testing::Values(
        CasoPasta{"LinkToAnotherFolder",
                  [](const QString &pasta, const QString &alheia) {
                      // The real folder has to go first, because a link cannot be made under a
                      // name that is taken.
                      ASSERT_TRUE(QDir(pasta).removeRecursively());
                      // The first argument is what the link points to, the second is the link's
                      // own path.
                      ASSERT_TRUE(QFile::link(alheia, pasta));
                  }},
        CasoPasta{"FolderOthersCanWrite",
                  [](const QString &pasta, const QString &) {
                      // In Qt's flags each hex digit holds one group's rights, in the order owner,
                      // user, group, others, and 7 is read, write and execute. The folder stays
                      // where it was and is merely open to everyone.
                      ASSERT_TRUE(QFile::setPermissions(pasta, QFileDevice::Permissions(0x7777)));
                  }}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// Here the folder is still the private one and only the file's place is taken by a link. The link
// itself must be replaced by a regular file.
TEST_F(AnexosTitulo_, ALinkPlantedUnderTheFilesNameIsReplacedNotFollowed)
{
    const qint64 chave = titulo(QStringLiteral("NF-1"));
    const qint64 id = anexoGravado(chave, QStringLiteral("boleto.pdf"), QStringLiteral("X"), "do banco");
    const QString alvo = arquivo(QStringLiteral("alvo.txt"), "intocado");
    const QString caminho = CaminhoTemporarioAnexo(QStringLiteral("boleto.pdf"));
    // Another test may have left a boleto.pdf in the private folder, and the link could not be
    // created over it.
    QFile::remove(caminho);
    ASSERT_TRUE(QFile::link(alvo, caminho));

    EXPECT_EQ(AbreAnexo(OrigemAnexo::Titulo, id), caminho);

    // Writing through the link would have turned this content into "do banco".
    EXPECT_EQ(lido(alvo), QByteArray("intocado"));
    EXPECT_FALSE(QFileInfo(caminho).isSymLink());
    EXPECT_EQ(lido(caminho), QByteArray("do banco"));
}

// Adds nothing to the fixture; it groups the tests of the list opened from an invoice.
class AnexosNotaEntrada : public AnexosTitulo_
{
};

TEST_F(AnexosNotaEntrada, AnInvoiceWithoutAttachmentsShowsTheWarningAndNoWindow)
{
    // The title belongs to invoice 50 but has no attachment, so the warning must depend on
    // attachments and not on whether the invoice has titles.
    titulo(QStringLiteral("NF-1"), {}, {}, QStringLiteral("50"));
    dialogos->setStrict(true);
    dialogos->answer(ModalResult::OK);
    MostraAnexosNotaEntrada(50);
    // A single entry in the log also shows that no window was opened after the warning.
    EXPECT_EQ(dialogos->log(), QStringList{"Warning: ATENÇÃO! A Nota Fiscal selecionada não possue anexos."});
}

TEST_F(AnexosNotaEntrada, ListsTheInvoicesAndItsTitlesAttachmentsAndOpensEachFromItsTable)
{
    // The invoice's own attachment; a title of the invoice (no due-date rows); a title paid
    // through a cattle settlement of the invoice; a title of another invoice, left out.
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, "
                        "descricao, nome_arquivo, arquivo) VALUES (900, 50, 'XML da nota', 'nota.xml', 'N-XML')"));
    const qint64 daNota = titulo(QStringLiteral("NF-50"), {}, {}, QStringLiteral("50"));
    const qint64 doAcerto = titulo(QStringLiteral("ACERTO-7"));
    const qint64 deOutra = titulo(QStringLiteral("NF-60"), {}, {}, QStringLiteral("60"));
    anexoGravado(daNota, QStringLiteral("boleto.pdf"), QStringLiteral("Boleto"), "T-BOLETO");
    anexoGravado(doAcerto, QStringLiteral("acerto.pdf"), QStringLiteral("Acerto"), "T-ACERTO");
    anexoGravado(deOutra, QStringLiteral("outra.pdf"), QStringLiteral("Outra"), "T-OUTRA");
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto VALUES (7)"));
    // The settlement links the two sides: invoice 50 is tied to settlement 7, and settlement 7 to
    // this title. The title carries no invoice number, so this is the only way it can be found.
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_forma_pagamento VALUES (1, 7, %1)").arg(doAcerto));
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_nota_fiscal VALUES (1, 7, 50)"));
    QStringList linhas;
    QByteArray abertosConteudo;
    dialogos->answerModal([&](QDialog &w) {
        // Casting to a reference throws if some other window came up, so the script cannot go on
        // with the wrong one.
        auto &j = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(w);
        kv::db::Query &q = j.Q_NotaEntradaAnexos;
        for (q.First(); !q.Eof(); q.Next()) {
            linhas << q.FieldByName(QStringLiteral("ORIGEM")).AsString() + "|"
                    + q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
            // Opens the attachment of the row the query stands on, so each step of the loop opens
            // a different one. The origin matters because the rows come from two tables, each with
            // ids of its own.
            j.NOME_ARQUIVOClick();
            abertosConteudo += lido(abertos.last()) + ";";
        }
        return 0;
    });
    MostraAnexosNotaEntrada(50);
    // Sorted because the order of the list is not what is tested here.
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"Nota Entrada|nota.xml", "Título - ACERTO-7|acerto.pdf",
                                   "Título - NF-50|boleto.pdf"}));
    // Equal total size, 6 + 9 + 9 = 24 bytes, plus the presence of the three pieces shows that
    // each content was opened once and nothing else was, in whatever order.
    EXPECT_EQ(abertosConteudo.size(), QByteArray("N-XML;T-ACERTO;T-BOLETO;").size());
    EXPECT_TRUE(abertosConteudo.contains("N-XML;"));
    EXPECT_TRUE(abertosConteudo.contains("T-ACERTO;"));
    EXPECT_TRUE(abertosConteudo.contains("T-BOLETO;"));
}

TEST_F(AnexosNotaEntrada, ColumnsHaveRoomForTheirTitlesAndValues)
{
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, "
                        "descricao, nome_arquivo, arquivo) VALUES (900, 50, 'XML da nota fiscal de entrada', "
                        "'nota-fiscal-50-fornecedor.xml', 'N-XML')"));
    // Starts with an entry so that the test fails if the window never opens; the script replaces
    // it with the columns found too narrow.
    QStringList estreitas{QStringLiteral("not shown")};
    dialogos->answerModal([&](QDialog &w) {
        auto &j = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(w);
        // Shown before measuring, so that the widths are those of a grid that has been laid out.
        w.show();
        estreitas = colunasEstreitas(*j.cxGridAnexosNotaEntrada);
        return 0;
    });
    MostraAnexosNotaEntrada(50);
    EXPECT_EQ(estreitas, QStringList());
}

// Both titles are tied to invoice 50, one by its own invoice number and one by a due-date row.
// Once the invoice has such rows they alone decide, so NF-50/1 is left out, although the number
// was enough for NF-50 in the test without them.
TEST_F(AnexosNotaEntrada, TitlesOfAnInvoiceWithDueDateRowsComeThroughThoseRows)
{
    const qint64 daNota = titulo(QStringLiteral("NF-50/1"), {}, {}, QStringLiteral("50"));
    const qint64 vencimento = titulo(QStringLiteral("NF-50/2"));
    anexoGravado(daNota, QStringLiteral("a.pdf"), QStringLiteral("A"), "a");
    anexoGravado(vencimento, QStringLiteral("b.pdf"), QStringLiteral("B"), "b");
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar) VALUES (1, 50, %1)").arg(vencimento));
    QStringList linhas;
    dialogos->answerModal([&](QDialog &w) {
        kv::db::Query &q = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(w).Q_NotaEntradaAnexos;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("ORIGEM")).AsString();
        return 0;
    });
    MostraAnexosNotaEntrada(50);
    EXPECT_EQ(linhas, QStringList{"Título - NF-50/2"});
}

// A title that is both a due date of the invoice and paid through a settlement of it lists its
// attachment once.
TEST_F(AnexosNotaEntrada, AnAttachmentReachedTwoWaysIsListedOnce)
{
    const qint64 vencimento = titulo(QStringLiteral("NF-50/2"));
    anexoGravado(vencimento, QStringLiteral("b.pdf"), QStringLiteral("B"), "b");
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar) VALUES (1, 50, %1)").arg(vencimento));
    // The second way to the same title: invoice 50 to settlement 8 to the title, next to the
    // due-date row just inserted.
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto VALUES (8)"));
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_forma_pagamento VALUES (2, 8, %1)").arg(vencimento));
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_nota_fiscal VALUES (2, 8, 50)"));
    QStringList linhas;
    dialogos->answerModal([&](QDialog &w) {
        kv::db::Query &q = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(w).Q_NotaEntradaAnexos;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName(QStringLiteral("ORIGEM")).AsString() + QLatin1Char('|')
                    + q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
        return 0;
    });
    MostraAnexosNotaEntrada(50);
    // Joining both ways without removing repeats would give this line twice.
    EXPECT_EQ(linhas, QStringList{"Título - NF-50/2|b.pdf"});
}

} // namespace

namespace {

// Measures the tab's columns against the header text and the values of one row of typical length.
TEST_F(AnexosTitulo_, GridColumnsHaveRoomForTheirTitlesAndTypicalValues)
{
    const qint64 chave = titulo(QStringLiteral("NF-100"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
                        "descricao, nome_arquivo, arquivo) VALUES (nextval('kalvo_fin.sq_titulo_pagar_anexos'), %1, "
                        "'Boleto enviado pelo fornecedor', 'boleto-nf-4711-papelaria.pdf', convert_to('x', 'UTF8'))")
             .arg(chave));
    abre(chave);
    // The window is shown first, so that fonts and column widths are the ones in effect on screen.
    janela->show();
    GridControl &grade = *abas.anexos->cxGridAnexosDBTV;
    QTableView *tabela = grade.tableView();
    // Header and cells can have different fonts, so each text is measured with the font it is
    // drawn in.
    const QFontMetrics letra(tabela->font());
    const QFontMetrics cabecalho(tabela->horizontalHeader()->font());
    // Fatal, because the loop reads the texts of row 0.
    ASSERT_EQ(grade.rowCount(), 1);
    for (int c = 0; c < grade.columnCount(); ++c) {
        const kv::grid::GridColumn &coluna = grade.column(c);
        SCOPED_TRACE(coluna.caption().toStdString());
        // Grid columns are not assumed to have the same index in the view, so the view's column is
        // looked up.
        const int largura = tabela->columnWidth(grade.modelColumn(&coluna));
        // The margin is 16 pixels for the header and 8 for a value: a caption 60 pixels wide needs
        // a column of at least 76.
        EXPECT_GE(largura, cabecalho.horizontalAdvance(coluna.caption()) + 16);
        EXPECT_GE(largura, letra.horizontalAdvance(grade.displayText(0, coluna)) + 8)
            << grade.displayText(0, coluna).toStdString();
    }
}

} // namespace
