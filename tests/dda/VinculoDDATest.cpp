// Linking documents to titles and flagging them for payment: the title check, the post rules,
// the occurrence of a value difference, the package calls and the automatic link.

#include "dda/DiferencaValorDDA.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/BaseJanelaDDA.h"
#include "tests/support/SessaoParalela.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTableView>

#include <memory>
#include <thread>

using kv::ui::ModalResult;

namespace {

class VinculoDDATest : public BaseJanelaDDA
{
protected:
    // What the grid does for a tick, with the toolkit's guard.
    void marca(qint64 id)
    {
        vaiPara(id);
        kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    }
    // A key typed into the "Chave" cell.
    void digita(qint64 id, const QString &chave)
    {
        vaiPara(id);
        kv::ui::runGuarded([&] { janela->cxGridDDA->commitText(*janela->cxGridCHAVE_TIT, chave); });
    }
    QString ok(qint64 tit, qint64 arq) const
    {
        return "atualiza_titulo_dda " + QString::number(tit) + " " + QString::number(arq) + " 237";
    }
};

TEST(DiferencaValorDDA, ExactDifferenceWithDecimalComma)
{
    struct Caso
    {
        const char *aberto;
        const char *documento;
        const char *resultado;
    };
    const Caso casos[] = {{"110.00", "100.00", "D 10"},  {"90.00", "100.00", "A 10"},
                          {"100.05", "100.00", "D 0,05"}, {"100.00", "100.10", "A 0,1"},
                          {"100.00", "100.00", "-"}};
    for (const Caso &c : casos) {
        const auto d = DiferencaValor(kv::Money::fromString(QString::fromUtf8(c.aberto)),
                                      kv::Money::fromString(QString::fromUtf8(c.documento)));
        const QString r = !d ? QStringLiteral("-")
                             : (d->tipo == DiferencaValorDDA::Tipo::Desconto ? "D " : "A ")
                + d->complemento();
        EXPECT_EQ(r, QString::fromUtf8(c.resultado)) << c.aberto << " " << c.documento;
    }
}

TEST_F(VinculoDDATest, FlagRecordsTheDifferenceWithdrawDeletesIt)
{
    const qint64 a = arquivo(237);
    const qint64 igual = titulo(QStringLiteral("100"));
    const qint64 maior = titulo(QStringLiteral("110"));
    const qint64 menor = titulo(QStringLiteral("90"));
    const qint64 d1 = documento(a, QStringLiteral("100"), {}, igual);
    const qint64 d2 = documento(a, QStringLiteral("100"), {}, maior);
    const qint64 d3 = documento(a, QStringLiteral("100"), {}, menor);
    abre();
    marca(d1);
    marca(d2);
    marca(d3);
    EXPECT_EQ(ocorrencias(), QStringList({QString("11|%1|10|INTEGRAÇÃO DDA").arg(maior),
                                          QString("12|%1|10|INTEGRAÇÃO DDA").arg(menor)}));
    EXPECT_EQ(chamadas(), QStringList({ok(igual, a), ok(maior, a), ok(menor, a)}));
    const QString primeira = valor("SELECT min(id_historico_ocorrencia) FROM kalvo_fin.historico_ocorrencia");
    EXPECT_EQ(item(d1), "1|" + QString::number(igual) + "|null");
    EXPECT_EQ(item(d2), "1|" + QString::number(maior) + "|" + primeira);

    // Withdraw: undo call and the occurrence goes; flag again: a new occurrence.
    marca(d2);
    EXPECT_EQ(item(d2), "0|" + QString::number(maior) + "|null");
    EXPECT_EQ(valor(QString("SELECT count(*) FROM kalvo_fin.historico_ocorrencia WHERE "
                            "id_historico_ocorrencia = %1").arg(primeira)), "0");
    EXPECT_EQ(chamadas().last(), "desfazer_titulo_dda " + QString::number(maior));
    marca(d2);
    EXPECT_EQ(valor(QString("SELECT count(*) FROM kalvo_fin.historico_ocorrencia WHERE "
                            "sequencial_titulo_pagar = %1").arg(maior)), "1");
    EXPECT_NE(item(d2), "1|" + QString::number(maior) + "|" + primeira);
    EXPECT_TRUE(dialogos->log().isEmpty());
}

TEST_F(VinculoDDATest, TickWithoutTitleIsRefusedAndWritesNothing)
{
    const qint64 d = documento(arquivo(237), QStringLiteral("100"));
    abre();
    marca(d);
    EXPECT_EQ(dialogos->log(), QStringList({"Error: Não existe título referente ao DDA selecionado "
                                            "para ser gerado o PAGFOR! Por favor, verifique!"}));
    EXPECT_EQ(item(d), "0|null|null");
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsString(), "0");
}

TEST_F(VinculoDDATest, SimilarValueNeedsThePermissionBeforeAnythingIsWritten)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1);
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("104"));
    const qint64 d = documento(a, QStringLiteral("100"), {}, t);
    abre();
    marca(d);
    EXPECT_EQ(dialogos->log(),
              QStringList({"Warning: Usuário não possui permissão para vincular títulos similares ao "
                           "Documento DDA. Por favor, verifique  a parametrização nos Parametros "
                           "Pagamento Eletrônico!"}));
    EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null");
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_TRUE(ocorrencias().isEmpty());

    // With the permission the same tick flags it.
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametro_dda_usuario VALUES (1, session_user)"));
    delete janela;
    abre();
    marca(d);
    EXPECT_EQ(chamadas(), QStringList({ok(t, a)}));
    EXPECT_EQ(ocorrencias(), QStringList({QString("11|%1|4|INTEGRAÇÃO DDA").arg(t)}));
}

TEST_F(VinculoDDATest, FailedOccurrenceCancelsTheRowWithoutPackageCall)
{
    exec(QStringLiteral("UPDATE kalvo_fin.parametro_eletronico_dda SET ocorrencia_desconto = NULL"));
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("110"));
    const qint64 d = documento(a, QStringLiteral("100"), {}, t);
    abre();
    marca(d);
    ASSERT_EQ(dialogos->log().size(), 1);
    EXPECT_TRUE(dialogos->log().first().startsWith(
        "Error: Falha ao processar a Ocorrência para o Título (Chave: " + QString::number(t)
        + "). Todo o processo será abortado!\nErro: "));
    EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null");
    EXPECT_FALSE(janela->Q_IntegracaoDDA.UpdatesPending());
    // A later save of the row sends nothing of the refused flag.
    vaiPara(d);
    janela->Q_IntegracaoDDA.Edit();
    janela->Q_IntegracaoDDA.Post();
    EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null");
    EXPECT_EQ(chamadas(), QStringList({"desfazer_titulo_dda " + QString::number(t)}));
}

TEST_F(VinculoDDATest, TypedKeyRunsTheTitleCheck)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1, QStringLiteral("5"));
    const qint64 a = arquivo(237);
    const qint64 perto = titulo(QStringLiteral("104"));
    const qint64 longe = titulo(QStringLiteral("106"));
    const qint64 filial = titulo(QStringLiteral("100"), QStringLiteral("2030-01-10"), 11);
    const qint64 outro = titulo(QStringLiteral("100"), QStringLiteral("2030-01-10"), 20);
    const qint64 ocupado = titulo(QStringLiteral("100"));
    documento(a, QStringLiteral("100"), {}, ocupado);
    const qint64 d = documento(a, QStringLiteral("100"));
    abre();

    struct Caso
    {
        qint64 chave;
        bool aceito;
    };
    const Caso casos[] = {{longe, false}, {outro, false}, {ocupado, false}, {perto, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        novosDialogos();
        exec(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET sequencial_titulo_pagar = NULL "
                            "WHERE id_importacao_dda_item = %1").arg(d));
        janela->B_Localiza->Click();
        digita(d, QString::number(c.chave));
        if (c.aceito) {
            EXPECT_TRUE(dialogos->log().isEmpty());
            EXPECT_EQ(item(d), "0|" + QString::number(c.chave) + "|null");
            EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("NUMERO_TIT").AsString(),
                      "NF-" + QString::number(c.chave));
        } else {
            EXPECT_EQ(dialogos->log(), QStringList({"Warning: Título do Fornecedor \"FORNECEDOR "
                                                    "DDA\" não encontrado !"}));
            EXPECT_EQ(item(d), "0|null|null");
        }
        janela->Q_IntegracaoDDA.Cancel();
    }
    // The supplier group reaches the head office's branches.
    novosDialogos();
    janela->B_Localiza->Click();
    digita(d, QString::number(filial));
    EXPECT_EQ(item(d), "0|" + QString::number(filial) + "|null");
}

TEST_F(VinculoDDATest, FlaggedTitleCannotChange)
{
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("100"));
    const qint64 outro = titulo(QStringLiteral("100"));
    const qint64 d = documento(a, QStringLiteral("100"), {}, t);
    abre();
    marca(d);
    // The listing was not refreshed: only the stored flag knows the title is prepared.
    ASSERT_TRUE(janela->Q_IntegracaoDDA.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull());
    digita(d, QString::number(outro));
    EXPECT_EQ(dialogos->log(),
              QStringList({"Error: Não é possível alterar o título porque já foi atualizado! Por "
                           "favor, desmarque a opção Atualizar e repita a operação!"}));
    EXPECT_EQ(item(d), "1|" + QString::number(t) + "|null");

    // After a new listing the modality line holds it as well.
    janela->B_Localiza->Click();
    EXPECT_FALSE(janela->Q_IntegracaoDDA.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull());
    vaiPara(d);
    janela->Q_IntegracaoDDA.Edit();
    janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").setAsInteger(outro);
    EXPECT_THROW(janela->Q_IntegracaoDDA.Post(), kv::EAbort);
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").AsInteger(), t);
}

TEST_F(VinculoDDATest, PickerChoiceLinksTheTitle)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1, QStringLiteral("5"));
    const qint64 a = arquivo(237);
    const qint64 igual = titulo(QStringLiteral("100"));
    const qint64 similar = titulo(QStringLiteral("103"));
    const qint64 d = documento(a, QStringLiteral("100"));
    abre();
    vaiPara(d);
    QStringList superior, inferior;
    dialogos->answerModal([&](QDialog &w) {
        auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
        superior = chavesTitulo(p.Q_Correspondentes);
        inferior = chavesTitulo(p.Q_Similares);
        QFocusEvent foco(QEvent::FocusIn);
        QCoreApplication::sendEvent(p.grd_Similares->tableView(), &foco);
        p.B_Sair->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(superior, QStringList{QString::number(igual)});
    EXPECT_EQ(inferior, QStringList{QString::number(similar)});
    EXPECT_EQ(item(d), "0|" + QString::number(similar) + "|null");
    // The footer counts the title the row now shows, before the listing is read again and after.
    const auto rodape = [&](const char *campo) {
        return janela->cxGridDDA->footerText(*janela->cxGridDDA->columnByField(QString::fromUtf8(campo)));
    };
    EXPECT_EQ(rodape("VALOR_TIT"), "103,00");
    EXPECT_EQ(rodape("VALOR_ABERTO_TIT"), "103,00");
    janela->B_Localiza->Click();
    EXPECT_EQ(rodape("VALOR_TIT"), "103,00");
    vaiPara(d);

    // Cancel: nothing changes.
    dialogos->answerModal([&](QDialog &w) {
        dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w).b_detalhe->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(item(d), "0|" + QString::number(similar) + "|null");
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(VinculoDDATest, AutomaticLinkTakesEarliestFreeTitle)
{
    const qint64 a = arquivo(237);
    // Same supplier group, value and first due date: the earliest current due date wins, and
    // a title another document points at is skipped.
    const qint64 tarde = titulo(QStringLiteral("100"), QStringLiteral("2030-02-01"));
    const qint64 cedo = titulo(QStringLiteral("100"), QStringLiteral("2030-02-01"));
    exec(QString("UPDATE kalvo_fin.titulo_pagar SET data_vencimento = '2030-01-20' WHERE "
                 "sequencial_titulo_pagar = %1").arg(cedo));
    const qint64 ocupado = titulo(QStringLiteral("100"), QStringLiteral("2030-02-01"));
    exec(QString("UPDATE kalvo_fin.titulo_pagar SET data_vencimento = '2030-01-01' WHERE "
                 "sequencial_titulo_pagar = %1").arg(ocupado));
    const qint64 preparado = documento(a, QStringLiteral("100"), QStringLiteral("2030-02-01"), ocupado);
    const qint64 d1 = documento(a, QStringLiteral("100"), QStringLiteral("2030-02-01"));
    const qint64 d2 = documento(a, QStringLiteral("100"), QStringLiteral("2030-02-01"));
    const qint64 d3 = documento(a, QStringLiteral("100"), QStringLiteral("2030-02-01"));
    abre();
    dialogos->answer(ModalResult::Yes);
    janela->btnVincular->Click();
    EXPECT_EQ(dialogos->log(), QStringList({"Confirmation: Deseja vincular os registros pendentes? ",
                                            "Warning: Títulos Vinculados com Sucesso!"}));
    EXPECT_EQ(item(d1), "0|" + QString::number(cedo) + "|null");
    EXPECT_EQ(item(d2), "0|" + QString::number(tarde) + "|null");
    EXPECT_EQ(item(d3), "0|null|null");
    EXPECT_EQ(item(preparado), "0|" + QString::number(ocupado) + "|null");
    // Saving an unflagged link runs the undo for the new title only, never for the title
    // another document holds.
    EXPECT_EQ(chamadas(), QStringList({"desfazer_titulo_dda " + QString::number(cedo),
                                       "desfazer_titulo_dda " + QString::number(tarde)}));

    // Nothing left to link: the message, and the listing is refreshed all the same.
    novosDialogos();
    exec(QStringLiteral("DELETE FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda_item = %1").arg(d3));
    dialogos->answer(ModalResult::Yes);
    janela->btnVincular->Click();
    EXPECT_EQ(dialogos->log().last(),
              "Warning: Para os registros pendentes de vínculo não foram encontrado títulos para a "
              "Empresa Local, Fornecedor, Data Vencimento e Valor Documento!");
    EXPECT_EQ(janela->Q_IntegracaoDDA.RecordCount(), 3);
}

// A flag fails at its package call or at the row's own update: nothing of it stays (no
// occurrence, no package effect, the row as stored, on screen too); once the fault is gone the
// same flag goes through and leaves exactly one occurrence.
TEST_F(VinculoDDATest, FlagIsAllOrNothingPerRow)
{
    struct Caso
    {
        const char *nome;
        const char *falha; // DDL run as the owner to make one step fail
        const char *conserto;
    };
    const Caso casos[] = {
        {"package", // the package has logged its call before its second statement fails
         "ALTER TABLE kalvo_fin.titulo_pagar_modalidade ADD CONSTRAINT falha_teste "
         "CHECK (descricao_modalidade <> 'BOLETO DDA') NOT VALID",
         "ALTER TABLE kalvo_fin.titulo_pagar_modalidade DROP CONSTRAINT falha_teste"},
        {"update",
         "ALTER TABLE kalvo_fin.importacao_dda_item ADD CONSTRAINT falha_teste "
         "CHECK (atualizado <> '1') NOT VALID",
         "ALTER TABLE kalvo_fin.importacao_dda_item DROP CONSTRAINT falha_teste"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM kalvo_fin.historico_ocorrencia"));
        exec(QStringLiteral("DELETE FROM pkg_importacao_dda_item.chamadas"));
        const qint64 a = arquivo(237);
        const qint64 t = titulo(QStringLiteral("110"));
        const qint64 d = documento(a, QStringLiteral("100"), {}, t);
        abre();
        kvtest::execSql(c.falha);
        kv::ui::RecordingExceptionHandler erros;
        marca(d);
        EXPECT_EQ(erros.messages().size(), 1);
        EXPECT_TRUE(dialogos->log().isEmpty()) << dialogos->log().join('\n').toStdString();
        EXPECT_TRUE(ocorrencias().isEmpty());
        EXPECT_TRUE(chamadas().isEmpty());
        EXPECT_EQ(valor(QString("SELECT count(*) FROM kalvo_fin.titulo_pagar_modalidade WHERE "
                                "sequencial_titulo_pagar = %1").arg(t)), "0");
        EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null");
        // The screen shows what is stored, and nothing waits for the next save.
        kv::db::Query &q = janela->Q_IntegracaoDDA;
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_EQ(q.State(), kv::db::DataSetState::Browse);
        EXPECT_EQ(q.FieldByName("ATUALIZADO").AsString(), "0");
        EXPECT_TRUE(q.FieldByName("ID_HISTORICO_OCORRENCIA").IsNull());
        EXPECT_EQ(q.FieldByName("CHAVE_TIT").AsInteger(), t);

        kvtest::execSql(c.conserto);
        marca(d);
        EXPECT_EQ(ocorrencias(), QStringList({QString("11|%1|10|INTEGRAÇÃO DDA").arg(t)}));
        EXPECT_EQ(chamadas(), QStringList({ok(t, a)}));
        EXPECT_EQ(item(d).left(2), "1|");
        EXPECT_EQ(q.FieldByName("ATUALIZADO").AsString(), "1");
        delete janela;
        janela = nullptr;
        exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar_modalidade"));
        exec(QStringLiteral("DELETE FROM kalvo_fin.importacao_dda_item"));
    }
}

// A document whose title has two payment lines is listed once for each: ticked on one listing,
// it shows ticked on both, and unticked on the other it is taken back, never refused as another
// user's change.
TEST_F(VinculoDDATest, ADocumentListedOnceForEachLineOfItsTitleIsOneDocument)
{
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("100"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, "
                        "modalidade_pagamento, descricao_modalidade, valor) "
                        "VALUES (%1, '01', 'CREDITO A', 50), (%1, '01', 'CREDITO B', 50)")
             .arg(t));
    const qint64 d = documento(a, QStringLiteral("100"), {}, t);
    abre();
    const QStringList campos{"ID_IMPORTACAO_DDA_ITEM", "ATUALIZADO", "MODALIDADE_PAGAMENTO_TIT"};
    const QString doc = QString::number(d);
    kv::db::Query &q = janela->Q_IntegracaoDDA;
    auto marcaNaLinha = [&](int linha) {
        q.First();
        q.MoveBy(linha);
        kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    };

    marcaNaLinha(0);
    EXPECT_EQ(listagem(campos), QStringList({doc + "|1|CREDITO A", doc + "|1|CREDITO B"}));
    marcaNaLinha(1);
    EXPECT_EQ(listagem(campos), QStringList({doc + "|0|CREDITO A", doc + "|0|CREDITO B"}));
    marcaNaLinha(0);

    EXPECT_EQ(dialogos->log(), QStringList());
    EXPECT_EQ(item(d).left(2), "1|");
    EXPECT_EQ(chamadas(), QStringList({ok(t, a), "desfazer_titulo_dda " + QString::number(t), ok(t, a)}));
}

// Two users link one title at the same moment, each to a document of their own: the one whose
// save comes second is told in words of the task, and nothing of that save is stored.
TEST_F(VinculoDDATest, TheSecondUserToLinkATitleIsToldAndNothingIsWritten)
{
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("100"));
    const qint64 meu = documento(a, QStringLiteral("100"));
    const qint64 deOutro = documento(a, QStringLiteral("100"));
    abre();

    // The other user's link is written but not yet committed when this one checks the title
    kvtest::SessaoParalela outro;
    outro.roda(QStringLiteral("BEGIN"));
    outro.roda(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET sequencial_titulo_pagar = %1 "
                              "WHERE id_importacao_dda_item = %2").arg(t).arg(deOutro));
    // ...and is committed while this one's save waits for it
    std::thread confirma = kvtest::quandoAlguemEsperar([&] { outro.roda(QStringLiteral("COMMIT")); });
    kv::ui::RecordingExceptionHandler erros;
    digita(meu, QString::number(t));
    confirma.join();

    ASSERT_EQ(erros.messages().size(), 1);
    kv::db::Query traduz(*db);
    traduz.SQL().Add(QStringLiteral("SELECT pkg_erro.mensagem_erro(:1)"));
    traduz.ParamByName(QStringLiteral("1")).setAsString(erros.messages().first());
    traduz.Open();
    EXPECT_EQ(traduz.Fields(0).AsString(),
              "Este título já foi vinculado a outro documento DDA por outro usuário neste momento. "
              "Nada foi gravado: localize os documentos novamente e repita a operação.");
    EXPECT_EQ(item(meu), "0|null|null");
    EXPECT_EQ(item(deOutro), "0|" + QString::number(t) + "|null");
    EXPECT_TRUE(chamadas().isEmpty());
    // The row shows what is stored
    kv::db::Query &q = janela->Q_IntegracaoDDA;
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_TRUE(q.FieldByName("CHAVE_TIT").IsNull());
}

// The connection ends while the picker is open: the key list the title check reads went with
// the session, so the pick stops with the lost-connection message (not a wrong "não
// encontrado"), and picking again works on a new login.
TEST_F(VinculoDDATest, ConnectionLostWhileThePickerIsOpen)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1, QStringLiteral("5"));
    db->AfterConnect = [](kv::db::Database &d) { d.Execute(QStringLiteral("CALL pkg_kalvo.set_empresa(1)")); };
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("103")); // in the picker's lower list
    const qint64 d = documento(a, QStringLiteral("100"));
    abre();
    vaiPara(d);
    const auto escolhe = [&](bool encerra) {
        dialogos->answerModal([&, encerra](QDialog &w) {
            auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
            if (encerra)
                kvtest::execSql("SELECT pg_terminate_backend(" + valor(QStringLiteral("SELECT pg_backend_pid()")).toStdString()
                                + ", 5000)");
            p.B_Sair->Click();
            return 0;
        });
        kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    };
    {
        kv::ui::RecordingExceptionHandler erros;
        escolhe(true);
        EXPECT_TRUE(dialogos->log().filter(QStringLiteral("não encontrado")).isEmpty())
            << dialogos->log().join('\n').toStdString();
        ASSERT_EQ(erros.messages().size(), 1);
        EXPECT_TRUE(erros.messages().first().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
            << erros.messages().first().toStdString();
    }
    EXPECT_EQ(item(d), "0|null|null");
    janela->Q_IntegracaoDDA.Cancel();

    escolhe(false);
    EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null") << dialogos->log().join('\n').toStdString();
}

// The margin is stored with decimals: 2.5 % lets a document of 100,00 take a title of 102,00,
// through the picker's lower list and through the title check.
TEST_F(VinculoDDATest, MarginWithDecimals)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1, QStringLiteral("2.5"));
    const qint64 a = arquivo(237);
    const qint64 dentro = titulo(QStringLiteral("102"));
    titulo(QStringLiteral("103"));
    const qint64 d = documento(a, QStringLiteral("100"));
    abre();
    vaiPara(d);
    EXPECT_EQ(escolheSimilar(), QStringList{QString::number(dentro)});
    EXPECT_EQ(dialogos->log(), QStringList{"Modal: TF_PesquisaTitulosComSimilaridade"});
    EXPECT_EQ(item(d), "0|" + QString::number(dentro) + "|null");
}

// A tick refused for want of a title still saves what was pending in the row: a title link the
// user had just cleared stays cleared.
TEST_F(VinculoDDATest, RefusedTickSavesTheClearedLink)
{
    const qint64 t = titulo(QStringLiteral("100"));
    const qint64 d = documento(arquivo(237), QStringLiteral("100"), {}, t);
    abre();
    digita(d, QString());
    ASSERT_TRUE(janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").IsNull());
    kv::ui::runGuarded([&] { janela->cxGridDDA->toggleCheck(*janela->cxGridATUALIZADO); });
    EXPECT_EQ(dialogos->log(), QStringList({"Error: Não existe título referente ao DDA selecionado "
                                            "para ser gerado o PAGFOR! Por favor, verifique!"}));
    EXPECT_EQ(item(d), "0|null|null");
    EXPECT_TRUE(janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").IsNull());
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsString(), "0");
    EXPECT_TRUE(chamadas().isEmpty());
}

// The failure message names the title even when the key is new in the row being saved.
TEST_F(VinculoDDATest, OccurrenceFailureNamesTheNewKey)
{
    exec(QStringLiteral("UPDATE kalvo_fin.parametro_eletronico_dda SET ocorrencia_desconto = NULL"));
    const qint64 t = titulo(QStringLiteral("110"));
    const qint64 d = documento(arquivo(237), QStringLiteral("100"));
    abre();
    vaiPara(d);
    kv::db::Query &q = janela->Q_IntegracaoDDA;
    q.Edit();
    q.FieldByName("CHAVE_TIT").setAsInteger(t);
    q.FieldByName("ATUALIZADO").setAsString(QStringLiteral("1"));
    EXPECT_THROW(q.Post(), kv::EAbort);
    ASSERT_EQ(dialogos->log().size(), 1);
    EXPECT_TRUE(dialogos->log().first().startsWith(
        "Error: Falha ao processar a Ocorrência para o Título (Chave: " + QString::number(t) + ")"))
        << dialogos->log().first().toStdString();
    EXPECT_EQ(item(d), "0|null|null");
    EXPECT_TRUE(q.FieldByName("CHAVE_TIT").IsNull());
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_TRUE(ocorrencias().isEmpty());
}

// "&OK" on an empty picker answers 0: the check refuses it and the row keeps its title; a later
// save neither stores 0 nor calls the package for title 0.
TEST_F(VinculoDDATest, EmptyPickerKeepsThePreviousTitle)
{
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 1, QStringLiteral("5"));
    const qint64 t = titulo(QStringLiteral("100"));
    const qint64 d = documento(arquivo(237), QStringLiteral("100"), {}, t);
    abre();
    vaiPara(d);
    dialogos->answerModal([&](QDialog &w) {
        dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w).B_Sair->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(dialogos->log().last(), "Warning: Título do Fornecedor \"FORNECEDOR DDA\" não encontrado !");
    EXPECT_EQ(janela->Q_IntegracaoDDA.FieldByName("CHAVE_TIT").AsInteger(), t);
    janela->Q_IntegracaoDDA.Post();
    EXPECT_EQ(item(d), "0|" + QString::number(t) + "|null");
    EXPECT_FALSE(chamadas().contains("desfazer_titulo_dda 0"));
}

} // namespace

// Without similarity the look-up dialog lists the free titles whose open value reaches the
// document's, by key, and the one chosen is linked.
TEST_F(VinculoDDATest, LookupWithoutSimilarityListsTitlesReachingTheDocument)
{
    const auto pesquisa = std::make_unique<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5 = pesquisa.get();
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"), 0);
    const qint64 a = arquivo(237);
    const qint64 maior = titulo(QStringLiteral("120"));
    titulo(QStringLiteral("99.99"));
    const qint64 igual = titulo(QStringLiteral("100"));
    const qint64 d = documento(a, QStringLiteral("100"));
    abre();
    vaiPara(d);
    QStringList chaves;
    dialogos->answerModal([&](QDialog &w) {
        auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(w);
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            chaves << p.Query.Fields(0).AsString();
        p.Query.Locate(p.Query.Fields(0).FieldName(), maior);
        p.B_OKClick();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    EXPECT_EQ(chaves, (QStringList{QString::number(maior), QString::number(igual)}));
    EXPECT_EQ(item(d), "0|" + QString::number(maior) + "|null");
    EXPECT_EQ(dialogos->pending(), 0);
}
