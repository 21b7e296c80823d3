// The server ends the session in the middle of a title's save (an administrator's
// pg_terminate_backend while the update runs): nothing of the save is stored, the user reads in
// Portuguese that nothing was saved, and saving again works on a new login.
#include "tests/payables/BaseTituloPagar.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Erro.h"

#include <QThread>

#include <libpq-fe.h>

#include <thread>

namespace {

class ConexaoPerdidaTitulo : public BaseTituloPagar
{
protected:
    void SetUp() override
    {
        BaseTituloPagar::SetUp();
        R61940_KV27315::CriaF_Erro();
        R61940_KV27315::InstalaTratadorExcecoes();
        // The module's session set-up, run again by a new login.
        db->AfterConnect = [](kv::db::Database &d) { d.Execute(QStringLiteral("CALL pkg_kalvo.set_empresa(1)")); };
    }
    void TearDown() override
    {
        kv::ui::setExceptionHandler({});
        R61940_KV27315::LiberaF_Erro();
        kvtest::execSql("DROP TRIGGER IF EXISTS kv_pausa ON kalvo_fin.titulo_pagar");
        BaseTituloPagar::TearDown();
    }
};

TEST_F(ConexaoPerdidaTitulo, NothingIsSavedTheUserIsToldAndSavingAgainWorks)
{
    const qint64 chave = titulo(Titulo{});
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_fechamento_cambio = 0 WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    comoModulo();
    cria();
    kv::db::Query &q = janela->Q_TituloPagar;
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The update of the title pauses on the server until the owner ends the session
    kvtest::execSql("CREATE OR REPLACE FUNCTION public.kv_pausa() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN PERFORM pg_sleep(30); RETURN NULL; END $$");
    auto encerraNaPausa = [] {
        std::unique_ptr<PGconn, decltype(&PQfinish)> dono(kvtest::connectTestDatabaseAsOwner(), PQfinish);
        for (int i = 0; i < 400; ++i) {
            PGresult *r = PQexec(dono.get(), "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                                              "WHERE datname = current_database() AND wait_event = 'PgSleep'");
            const bool feito = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
            PQclear(r);
            if (feito)
                break;
            QThread::msleep(25);
        }
        PQclear(PQexec(dono.get(), "DROP TRIGGER IF EXISTS kv_pausa ON kalvo_fin.titulo_pagar"));
    };

    QString mostrado;
    QString guardado;
    TF_Titulo_Pagar_Detalhe *d = janela->F_Titulo_Pagar_Detalhe;
    dialogos->answerModal([&](QDialog &) {
        kvtest::execSql("CREATE TRIGGER kv_pausa AFTER UPDATE ON kalvo_fin.titulo_pagar "
                        "FOR EACH STATEMENT EXECUTE FUNCTION public.kv_pausa()");
        q.FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-9"));
        dialogos->answerModal([&](QDialog &) {
            mostrado = F_Erro->Memo1->Text();
            return 0;
        });
        // When the save is cut off mid-way
        std::thread dono(encerraNaPausa);
        try {
            kv::ui::runGuarded([&] { d->B_Grava->Click(); });
        } catch (...) {
            dono.join();
            throw;
        }
        dono.join();
        // Then nothing of it is stored, and the window still holds what the user typed
        guardado = valor(QStringLiteral("SELECT numero_titulo FROM kalvo_fin.titulo_pagar WHERE "
                                        "sequencial_titulo_pagar = %1").arg(chave));
        EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), "NF-9");
        // And saving again works
        kv::ui::runGuarded([&] { d->B_Grava->Click(); });
        return 0;
    });
    d->AtivaOuDesativa = true;
    d->AlteraRegistro(q);

    EXPECT_EQ(guardado, "NF-1") << dialogos->log().join('\n').toStdString();
    EXPECT_TRUE(mostrado.startsWith("A conexão com o banco de dados foi perdida e a operação não foi concluída: "
                                    "nada foi gravado."))
        << mostrado.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_titulo FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(chave)),
              "NF-9");
}

} // namespace
