#pragma once

// The demo database as scripts/run builds it, the windows wired as the module wires them, and
// a title of it shown for change as the list's change command shows it.

#include "tests/payables/BaseTituloPagar.h"

#include "module/FabricaModalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/Guarded.h"

#include <QDialog>

#include <functional>

class BaseDemoTitulos : public BaseTituloPagar
{
protected:
    void SetUp() override
    {
        BaseTituloPagar::SetUp();
        esvazia();
        ASSERT_NO_FATAL_FAILURE(executaArquivos(
            {"/database/90-demo.sql", "/database/91-demo-titulos.sql", "/database/92-demo-bancos.sql",
             "/database/93-demo-custo.sql", "/database/94-demo-ocorrencias.sql", "/database/95-demo-recibos.sql",
             "/database/96-demo-modalidade.sql", "/database/97-demo-historico.sql",
             "/database/98-demo-modalidade-listas.sql", "/database/99-demo-modalidade-codbar.sql"}));
        InstalaJanelaModalidade();
    }

    void TearDown() override
    {
        DefineFabricaJanelaModalidade({});
        BaseTituloPagar::TearDown();
        // The tests after this one in the process find the tables as the template leaves them.
        esvazia();
    }

    static void esvazia()
    {
        kvtest::execSql("DO $$ DECLARE t text; BEGIN "
                        "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ') INTO t FROM pg_tables "
                        "WHERE schemaname LIKE 'kalvo%'; EXECUTE 'TRUNCATE ' || t; END $$");
    }

    // The title shown for change, as the list's change command shows it; `dentro` runs on screen.
    void edita(qint64 chave, const std::function<void()> &dentro)
    {
        comoModulo();
        cria();
        ASSERT_NO_FATAL_FAILURE(posiciona(chave));
        dialogos->answerModal([&](QDialog &) {
            dentro();
            d()->Cancela();
            return 0;
        });
        d()->AtivaOuDesativa = true;
        d()->AlteraRegistro(q());
    }

    // Changes a column of the title being edited and saves it with the toolbar's "&Grava".
    void grava(const char *campo, const QString &valor)
    {
        if (!kv::db::IsEditing(&q()))
            q().Edit();
        q().FieldByName(QString::fromLatin1(campo)).setAsString(valor);
        kv::ui::runGuarded([&] { d()->B_Grava->Click(); });
    }

    QString armazenado(qint64 chave, const QString &colunas)
    {
        return registro(QStringLiteral("SELECT %1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                            .arg(colunas)
                            .arg(chave));
    }

    QStringList conflitos() const { return dialogos->log().filter(QStringLiteral("alterado por outro usuário")); }
};
