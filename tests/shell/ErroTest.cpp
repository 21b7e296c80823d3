#include "shell/U_Erro.h"

#include "platform/core/Errors.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>

namespace {

using kv::ui::testing::TestDialogs;

class ErroTeste : public kvtest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        R61940_KV27315::CriaF_Erro();
        R61940_KV27315::InstalaTratadorExcecoes();
        exec("DELETE FROM kalvo.mensagem_erro");
        exec("INSERT INTO kalvo.mensagem_erro (ordem, padrao, mensagem) VALUES "
             "(1, '%division by zero%', 'Divisão por zero no cálculo.'), "
             "(2, '%duplicate key%', 'Registro já cadastrado.')");
    }
    void TearDown() override
    {
        kv::ui::setExceptionHandler({});
        DefineListaInconsistencias({});
        R61940_KV27315::LiberaF_Erro();
    }

    // Runs a handler that fails with a statement, the way a window's handler would.
    void falhaNoHandler(const QString &sql)
    {
        kv::ui::runGuarded([&] { exec(sql); });
    }

    int inconsistencias() { return valor("SELECT count(*) FROM kalvo_fis.inconsistencia_contabilizacao").toInt(); }
};

TEST_F(ErroTeste, DatabaseErrorShowsTheMappedMessageAndCopiesFiveLines)
{
    // Given a handler whose statement fails on the server
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        F_Erro->Copiarinformaestcnicas1->Click();
        F_Erro->Fechar1->Click();
        return 0;
    });
    // When it runs
    falhaNoHandler("SELECT 1 / 0");
    // Then the window shows the user's text and the clipboard holds both texts
    EXPECT_EQ(dialogs.log(), QStringList{"Modal: TF_Erro"});
    EXPECT_EQ(mostrado, "Divisão por zero no cálculo.");
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains("division by zero"));
    const QStringList linhas = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(linhas.size(), 6); // five lines, each ended by a line break
    EXPECT_EQ(linhas[0], "****** Mensagem Exibida ******");
    EXPECT_EQ(linhas[1], "Divisão por zero no cálculo.");
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas[3], "****** Mensagem Técnica ******");
    EXPECT_EQ(linhas[4], F_Erro->sMensagemTecnica);
    EXPECT_EQ(linhas[5], "");
}

TEST_F(ErroTeste, UnmappedTextIsShownAsItCame)
{
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        return 0;
    });
    kv::ui::runGuarded([] { throw kv::Error("Título sem fornecedor"); });
    EXPECT_EQ(mostrado, "Título sem fornecedor");
}

TEST_F(ErroTeste, FailedTransactionIsRolledBackBeforeTheMessageQuery)
{
    // Given a statement that failed inside a transaction outside the layer's savepoints
    db->StartTransaction();
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        return 0;
    });
    kv::ui::runGuarded([&] { db->Execute("SELECT 1 / 0"); });
    // Then the message could still be asked, and the connection is usable
    EXPECT_EQ(mostrado, "Divisão por zero no cálculo.");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(valor("SELECT 7"), "7");
}

TEST_F(ErroTeste, SecretsNeverReachTheTechnicalText)
{
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        return 0;
    });
    kv::ui::runGuarded([] {
        throw kv::Error("falha: host=/tmp user=erp password=s3cr3t; SET ROLE KALVO_USER IDENTIFIED BY xyz");
    });
    EXPECT_FALSE(F_Erro->sMensagemTecnica.contains("s3cr3t"));
    EXPECT_FALSE(F_Erro->sMensagemTecnica.contains("xyz"));
    EXPECT_FALSE(mostrado.contains("s3cr3t"));
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains("password=***"));
}

// Every form a password may take in an error text: none of it reaches the window or the copy.
struct CasoSegredo
{
    const char *nome;
    const char *erro;
    const char *tecnica; // the technical text as kept
    friend void PrintTo(const CasoSegredo &c, std::ostream *os) { *os << c.nome; }
};

class SegredoNoErro : public ErroTeste, public ::testing::WithParamInterface<CasoSegredo>
{
};

TEST_P(SegredoNoErro, IsMaskedInTheWindowAndTheCopy)
{
    const CasoSegredo &c = GetParam();
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        F_Erro->Copiarinformaestcnicas1->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { throw kv::Error(QString::fromUtf8(c.erro)); });
    EXPECT_EQ(F_Erro->sMensagemTecnica, QString::fromUtf8(c.tecnica));
    for (const QString &visto : {mostrado, QApplication::clipboard()->text()}) {
        EXPECT_FALSE(visto.contains(QStringLiteral("s3"))) << visto.toStdString();
        EXPECT_FALSE(visto.contains(QStringLiteral("cr3t"))) << visto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formas, SegredoNoErro,
    ::testing::Values(
        CasoSegredo{"KeyValue", "falha: host=h password=s3cr3t user=u", "falha: host=h password=*** user=u"},
        CasoSegredo{"KeyValueQuoted", "host=h password='s3 \\'cr3t' user=u", "host=h password=*** user=u"},
        CasoSegredo{"ParameterLine", "Parâmetros:\nSERVER NAME=h\nPASSWORD=s3 cr3t\nUSER NAME=u",
                    "Parâmetros:\nSERVER NAME=h\nPASSWORD=***\nUSER NAME=u"},
        CasoSegredo{"ConnectStringLine", "CONNECT STRING=host=h Password = s3cr3t",
                    "CONNECT STRING=host=h Password = ***"},
        CasoSegredo{"Uri", "could not connect: postgresql://ana:s3cr3t@srv:5432/kalvo",
                    "could not connect: postgresql://ana:***@srv:5432/kalvo"},
        CasoSegredo{"UriEcho", "end of string reached in URI: \"postgres://ana:s3cr3t@[::1/kalvo\"",
                    "end of string reached in URI: \"postgres://ana:***@[::1/kalvo\""},
        CasoSegredo{"UriQuery", "postgresql://srv/kalvo?user=ana&password=s3cr3t&sslmode=off",
                    "postgresql://srv/kalvo?user=ana&password=***&sslmode=off"},
        CasoSegredo{"Role", "SET ROLE KALVO_USER IDENTIFIED BY s3cr3t", "SET ROLE KALVO_USER IDENTIFIED BY ***"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

TEST_F(ErroTeste, MessageIsLookedUpUnmaskedAndShownMasked)
{
    // Given a catalogue entry that only the unmasked text matches, whose message carries the
    // secret back
    exec("INSERT INTO kalvo.mensagem_erro (ordem, padrao, mensagem) VALUES "
         "(0, '%password=s3cr3t%', 'Acesso negado com password=s3cr3t')");
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        return 0;
    });
    kv::ui::runGuarded([] { throw kv::Error("falha: user=erp password=s3cr3t"); });
    EXPECT_EQ(mostrado, "Acesso negado com password=***");
    EXPECT_EQ(F_Erro->sMensagemTecnica, "falha: user=erp password=***");
}

TEST_F(ErroTeste, WithoutTheMessageQueryTheOriginalErrorIsShown)
{
    // Given the user-message function gone (moved aside by the owner: the role may not drop it)
    kvtest::execSql("ALTER FUNCTION pkg_erro.mensagem_erro(text) RENAME TO mensagem_erro_fora");
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        F_Erro->Copiarinformaestcnicas1->Click();
        return 0;
    });
    // When a handler fails
    kv::ui::runGuarded([] { throw kv::Error("Título sem fornecedor; password=s3cr3t"); });
    // Then the window still shows the error, masked, and keeps it for copying
    EXPECT_EQ(dialogs.log(), QStringList{"Modal: TF_Erro"});
    EXPECT_EQ(mostrado, "Título sem fornecedor; password=***");
    EXPECT_EQ(F_Erro->sMensagemTecnica, mostrado);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Título sem fornecedor"));
    // and the connection is still usable
    EXPECT_EQ(valor("SELECT 7"), "7");
    kvtest::execSql("ALTER FUNCTION pkg_erro.mensagem_erro_fora(text) RENAME TO mensagem_erro");
}

// The server ends the session under a handler: the window says in Portuguese that nothing was
// saved (the message lookup has no server to ask), keeps the driver's text for copying, and the
// next action works on a new login.
TEST_F(ErroTeste, ALostConnectionIsToldInPortugueseAndTheNextActionWorks)
{
    TestDialogs dialogs;
    QString mostrado;
    dialogs.answerModal([&](QDialog &) {
        mostrado = F_Erro->Memo1->Text();
        return 0;
    });
    db->StartTransaction();
    exec("INSERT INTO kalvo.mensagem_erro (ordem, padrao, mensagem) VALUES (9, 'x', 'y')");
    kvtest::execSql("SELECT pg_terminate_backend(" + valor("SELECT pg_backend_pid()").toStdString() + ", 5000)");
    falhaNoHandler("SELECT 1");
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(dialogs.log(), QStringList{"Modal: TF_Erro"});
    EXPECT_TRUE(mostrado.startsWith("A conexão com o banco de dados foi perdida e a operação não foi concluída: "
                                    "nada foi gravado."))
        << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains("server")) << mostrado.toStdString();
    EXPECT_FALSE(F_Erro->sMensagemTecnica.isEmpty());
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo.mensagem_erro WHERE ordem = 9"), "0");
}

TEST_F(ErroTeste, ReturnAndKeypadEnterCloseTheWindow)
{
    for (const bool teclado : {false, true}) {
        SCOPED_TRACE(teclado ? "keypad Enter" : "Return");
        TestDialogs dialogs;
        int resultado = -1;
        dialogs.answerModal([&](QDialog &janela) {
            QKeyEvent tecla(QEvent::KeyPress, teclado ? Qt::Key_Enter : Qt::Key_Return,
                            teclado ? Qt::KeypadModifier : Qt::NoModifier, "\r");
            QApplication::sendEvent(&janela, &tecla);
            resultado = F_Erro->ModalResultValue();
            return 0;
        });
        kv::ui::runGuarded([] { throw kv::Error("Título sem fornecedor"); });
        EXPECT_EQ(resultado, kv::ui::toInt(kv::ui::ModalResult::OK));
    }
}

TEST_F(ErroTeste, AccountingErrorListsInconsistenciesWithoutABoxAndClearsThem)
{
    exec("INSERT INTO kalvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) "
         "VALUES (1, DATE '2024-03-01', 'K1', 'NF', '123', 'Conta sem plano')");
    int listadas = -1;
    DefineListaInconsistencias([&] { listadas = inconsistencias(); });
    TestDialogs dialogs;
    dialogs.setStrict(true);
    db->clearStatementLog();
    kv::ui::runGuarded([] { throw kv::Error("ORA-20001: CTB_ONLINE conta inválida"); });
    EXPECT_TRUE(dialogs.log().isEmpty());
    EXPECT_EQ(listadas, 1);
    EXPECT_EQ(inconsistencias(), 0);
    EXPECT_EQ(enviados().first(), "CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_TRUE(enviados().contains("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"));
}

TEST_F(ErroTeste, AccountingClearUpRunsWhenListingFails)
{
    exec("INSERT INTO kalvo_fis.inconsistencia_contabilizacao (codigo_empresa, chave) VALUES (1, 'K1')");
    DefineListaInconsistencias([] { throw kv::Error("lista falhou"); });
    TestDialogs dialogs;
    dialogs.setStrict(true);
    EXPECT_THROW(F_Erro->Translate(std::make_exception_ptr(kv::Error("CTB_ONLINE"))), kv::Error);
    EXPECT_EQ(inconsistencias(), 0);
}

} // namespace

namespace {

// Borderless and white, the window still stands out over a white grid: a navy frame and a
// navy band with the error icon, the text navy and "&OK" bold navy.
TEST_F(ErroTeste, WindowStandsOutOverAWhiteGrid)
{
    TestDialogs dialogs;
    QImage imagem;
    dialogs.answerModal([&](QDialog &) {
        imagem = F_Erro->grab().toImage();
        return 0;
    });
    kv::ui::runGuarded([] { throw kv::Error("Falhou"); });
    ASSERT_FALSE(imagem.isNull());
    const QColor marinho(0, 0, 128);
    const int h = imagem.height(), w = imagem.width();
    EXPECT_TRUE(F_Erro->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(imagem.pixelColor(w - 1, h / 2), marinho) << "frame";
    EXPECT_EQ(imagem.pixelColor(w / 2, 0), marinho) << "frame";
    EXPECT_EQ(imagem.pixelColor(TF_Erro::LarguraFaixa / 2, h - 8), marinho) << "band";
    // The icon draws something other than the band inside it.
    bool icone = false;
    for (int y = 14; y < 46 && !icone; ++y)
        for (int x = 12; x < TF_Erro::LarguraFaixa - 12 && !icone; ++x)
            icone = imagem.pixelColor(x, y) != marinho;
    EXPECT_TRUE(icone);
    EXPECT_EQ(imagem.pixelColor(TF_Erro::LarguraFaixa + 30, h / 2), QColor(Qt::white));
    EXPECT_EQ(F_Erro->Memo1->palette().color(QPalette::Text), marinho);
    EXPECT_TRUE(F_Erro->SpeedButton1->font().bold());
    EXPECT_EQ(F_Erro->SpeedButton1->palette().color(QPalette::Active, QPalette::ButtonText), marinho);
}

} // namespace
