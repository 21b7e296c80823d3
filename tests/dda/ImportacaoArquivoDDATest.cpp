/*
 * Drives the Import button's flow as a user would: the file is chosen in a scripted dialog,
 * checked, and handed to the importer that the bank and layout select, after which the listing is
 * refreshed. The tests judge it by the dialog log, by the window callbacks recorded in
 * chamadasJanela, and by the rows left in the database. One test goes further and lets a pending
 * change of the listing collide with another session's change while the import is being saved.
 */
#include "dda/ImportacaoArquivoDDA.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/dda/BaseImportacaoDDA.h"
#include "tests/support/TestDatabase.h"

using gerador::Linha;

class ImportacaoArquivoDDA : public BaseImportacaoDDA
{
protected:
    // Runs the Import button's flow: false when it stopped silently.
    bool clica(const QString &tipoBanco, const QString &layout, const QString &arquivoEscolhido)
    {
        // The answer has to be queued before the flow starts, since the dialog opens inside it.
        // The window gets an empty file name because the name comes from that dialog.
        dialogos->answerFile(arquivoEscolhido);
        JanelaImportacaoDDA j = janela(QString());
        j.tipoBanco = tipoBanco;
        j.layout = layout;
        try {
            ImportaArquivoDDA(j);
            return true;
        } catch (const kv::EAbort &) {
            // Only the silent abort becomes false; other exceptions leave the helper and fail the
            // test. A refused layout still gives true, because the flow ends normally after
            // showing its message.
            return false;
        }
    }
    QString arquivo500()
    {
        return grava(gerador::arquivo(
            {gerador::cabecalho500(), gerador::documento500(), gerador::trailer500()}));
    }
};

// Four ways of not getting a usable file. Cancelling ends without a message, while a blank name, a
// missing path and a folder each show an error. None of them may reach a window callback or the
// database.
TEST_F(ImportacaoArquivoDDA, asksForTheFileAndChecksIt)
{
    const QString dialogo = QStringLiteral("OpenFile: Selecione o arquivo a ser importado");
    struct Caso
    {
        // nome labels the case in failure output; dialogos is the complete log expected, so an
        // extra message fails the case as well.
        const char *nome;
        QString arquivo;
        QStringList dialogos;
    } casos[] = {
        {"cancelled", QString(), {dialogo}},
        {"blankName", QStringLiteral("   "),
         {dialogo, "Error: É necessário informar um arquivo para ser importado !"}},
        {"missing", pasta.filePath(QStringLiteral("nao-existe.ret")),
         {dialogo, "Error: Arquivo Inexistente !"}},
        {"folder", pasta.path(), {dialogo, "Error: Arquivo Inexistente !"}},
    };
    for (const Caso &c : casos) {
        // A new dialog script and a cleared callback list keep the entries of one case out of the
        // next one's comparison.
        novosDialogos();
        chamadasJanela.clear();
        EXPECT_FALSE(clica(QStringLiteral("BR"), QStringLiteral("CNAB500"), c.arquivo)) << c.nome;
        EXPECT_EQ(dialogos->log(), c.dialogos) << c.nome;
        EXPECT_EQ(chamadasJanela, QStringList()) << c.nome;
    }
    // This is the request of the last case in the loop; it shows the extension and the filters the
    // user is offered.
    const auto &pedido = dialogos->lastFileRequest();
    ASSERT_TRUE(pedido.has_value());
    EXPECT_EQ(pedido->defaultExt, "ret");
    EXPECT_EQ(pedido->filter, "Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|"
                              "Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*");
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
}

// Covers the three pairs that have an importer, then an unsupported layout for each bank and a
// blank bank. A mensagem of nullptr stands for the success message, and a banco of nullptr for no
// import written.
TEST_F(ImportacaoArquivoDDA, dispatchesByBankAndLayout)
{
    const QString cnab240 = grava(gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG()}),
                                  QStringLiteral("b240.ret"));
    const QString santander = grava(
        gerador::arquivo({gerador::cabecalho240(), gerador::segmentoG("033")}), QStringLiteral("s240.ret"));
    const QString concluida = QStringLiteral("Information: Importação do Arquivo Concluída.");
    struct Caso
    {
        const char *tipo;
        const char *layout;
        QString arquivo;
        const char *mensagem;
        const char *banco; // of the import written, or nullptr
    } casos[] = {
        {"BR", "CNAB500", arquivo500(), nullptr, "237"},
        {"BR", "CNAB240", cnab240, nullptr, "237"},
        {"SA", "CNAB240", santander, nullptr, "33"},
        {"BR", "CNAB400", arquivo500(), "Error: Layout Não Disponivel para o Bradesco! Por favor, verifique!", nullptr},
        {"SA", "CNAB500", arquivo500(), "Error: Layout Não Disponivel para o Banco Santander! Por favor, verifique!", nullptr},
        {"", "CNAB240", cnab240, "Error: Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!", nullptr},
    };
    for (const Caso &c : casos) {
        // Empties the tables so that the bank query below returns the row of this case alone and
        // no earlier import of the same file is found.
        sql(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item"));
        novosDialogos();
        chamadasJanela.clear();
        const QString contexto = QStringLiteral("%1/%2").arg(QLatin1String(c.tipo), QLatin1String(c.layout));
        EXPECT_TRUE(clica(QLatin1String(c.tipo), QLatin1String(c.layout), c.arquivo)) << contexto.toStdString();
        // Entry 0 of the log is the file dialog, so the outcome is entry 1. value() gives an empty
        // text when nothing followed, which fails the comparison instead of reading past the end.
        EXPECT_EQ(dialogos->log().value(1), c.mensagem ? QString::fromUtf8(c.mensagem) : concluida)
            << contexto.toStdString();
        // The listing is refreshed after an import and after a layout message alike.
        EXPECT_EQ(chamadasJanela.first(), "limpa");
        // Only the first and last callbacks are compared, because what runs between them depends
        // on whether an importer was reached. Santander's 033 is stored as the number 33.
        EXPECT_EQ(chamadasJanela.last(), "localiza");
        EXPECT_EQ(linhas(QStringLiteral("SELECT codigo_banco FROM kalvo_fin.importacao_dda")),
                  c.banco ? QStringList{QLatin1String(c.banco)} : QStringList())
            << contexto.toStdString();
    }
}

// Position 106 set to 0 makes the file a remittance, which the importer refuses by aborting. The
// listing was already cleared by then, and localiza must not follow.
TEST_F(ImportacaoArquivoDDA, noRefreshAfterAnImporterStopped)
{
    const QString remessa = grava(gerador::arquivo(
        {Linha(gerador::cabecalho500()).em(106, "0"), gerador::documento500(), gerador::trailer500()}));
    EXPECT_FALSE(clica(QStringLiteral("BR"), QStringLiteral("CNAB500"), remessa));
    EXPECT_EQ(chamadasJanela, QStringList{"limpa"});
}

// The listing's pending change, saved with the import, meets another user's change of the same
// document: the import is undone whole, the user reads that another user changed the record,
// and the listing is read again; nothing goes to the exception window.
TEST_F(ImportacaoArquivoDDA, aListedDocumentAnotherUserChangedUndoesTheImportAndListsAgain)
{
    // The seeded import has no communication code or return number and carries the current date,
    // so the file imported below is not taken for it and no re-import question comes up.
    sql(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
                       "data_arquivo) VALUES (900, 1, 237, oracle.sysdate()); "
                       "INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
                       "valor_doc, atualizado) VALUES (901, 900, 100, '0')"));
    kv::db::Query listagem(*db);
    kv::db::UpdateSQL gravacao;
    // xmin is PostgreSQL's id of the transaction that wrote the row version. It changes with an
    // update of any column, so a change of valor_doc alone is enough to make the listed row stale.
    listagem.SQL().Add(QStringLiteral("SELECT II.ID_IMPORTACAO_DDA_ITEM, II.ATUALIZADO, II.xmin VERSAO_REGISTRO "
                                      "FROM KALVO_FIN.IMPORTACAO_DDA_ITEM II"));
    gravacao.ModifySQL().Add(QStringLiteral("UPDATE KALVO_FIN.IMPORTACAO_DDA_ITEM SET ATUALIZADO = :ATUALIZADO "
                                            "WHERE ID_IMPORTACAO_DDA_ITEM = :OLD_ID_IMPORTACAO_DDA_ITEM"));
    // With cached updates, Post keeps the flag in memory and the row is written when ApplyUpdates
    // runs. That leaves room for the other session to change the same document in between.
    listagem.setCachedUpdates(true);
    listagem.setUpdateObject(&gravacao);
    listagem.Open();
    listagem.Edit();
    listagem.FieldByName(QStringLiteral("ATUALIZADO")).setAsString(QStringLiteral("1"));
    listagem.Post();
    // The second connection commits its change before the import begins, so ApplyUpdates meets a
    // newer row version and not a lock it would have to wait for.
    kv::db::Database outra(QStringLiteral("Outra_Sessao"));
    outra.Params().Add(QStringLiteral("CONNECT STRING=") + QString::fromStdString(kvtest::testConnectionString()));
    outra.Open();
    outra.Execute(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET valor_doc = 90 "
                                 "WHERE id_importacao_dda_item = 901"));

    dialogos->answerFile(arquivo500());
    JanelaImportacaoDDA j = janela(QString());
    j.tipoBanco = QStringLiteral("BR");
    j.layout = QStringLiteral("CNAB500");
    // Replaces the fixture's callback so that the real pending change is written inside the
    // import's transaction; it still logs the call under the same name.
    j.aplicaAtualizacoes = [&] {
        chamadasJanela << QStringLiteral("aplica");
        listagem.ApplyUpdates();
    };
    // The conflict has already been shown as a message when it leaves as an abort, which is why
    // nothing more is reported.
    EXPECT_THROW(ImportaArquivoDDA(j), kv::EAbort);
    EXPECT_EQ(dialogos->log(), (QStringList{"OpenFile: Selecione o arquivo a ser importado",
                                            "Error: O registro foi alterado por outro usuário. "
                                            "Os dados gravados foram recarregados."}));
    // Unlike a refused file, a conflict does refresh the listing, since what the user sees is out
    // of date.
    EXPECT_TRUE(chamadasJanela.contains(QStringLiteral("localiza")));
    // The one committed import is the seeded one. The row reads 0 and 90.00: the user's flag was
    // dropped and the other session's value stayed.
    EXPECT_EQ(contaComitado(QStringLiteral("kalvo_fin.importacao_dda")), 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT atualizado, valor_doc FROM kalvo_fin.importacao_dda_item")),
              QStringList{"0|90.00"});
    EXPECT_FALSE(db->InTransaction());
}

