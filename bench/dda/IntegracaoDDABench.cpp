// The DDA window over 20,000 documents: listing, footer sums and a scroll to the last row; and
// the bulk tick of 1,000 linked rows, each saved with its package call.

#include "dda/U_IntegracaoDDA.h"
#include "framework/GridControl.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Window.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// The data set of one benchmark: each Banco empties the tables and fills them again, so nothing
// changed by an earlier benchmark carries over. It owns the connection and lends it to the
// Database object.
struct Banco
{
    pg_conn *conexao = nullptr;
    std::unique_ptr<kv::db::Database> db;

    Banco()
    {
        conexao = kvtest::connectTestDatabase();
        db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conexao);
        db->Execute(QStringLiteral(
            "TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, "
            "kalvo_fin.titulo_pagar, kalvo_fin.titulo_pagar_modalidade, kalvo_mat.fornecedor, "
            "kalvo_fis.empresa, kalvo_fin.parametro_eletronico_dda, pkg_importacao_dda_item.chamadas"));
        // Title n and item n are generated by the same formulas and linked by n, so supplier and
        // value agree. For n = 1 both have supplier 2 and value 101; for n = 2000 the remainders
        // are 0, giving supplier 1 and value 100. The import is dated today by the server's clock.
        db->Execute(QStringLiteral(
            "CALL pkg_kalvo.set_empresa(1);"
            "INSERT INTO kalvo_fis.empresa VALUES (1, 'EMPRESA UM', '11222333000181');"
            "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
            "  SELECT n, 'FORNECEDOR ' || n, lpad(CAST(n AS text), 8, '0') || '000100' "
            "  FROM generate_series(1, 2000) n;"
            "INSERT INTO kalvo_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, "
            "  utiliza_dda, tipo_banco, layout, utiliza_similaridade, margem_valor) "
            "  VALUES (1, 1, 'BR', 'CNAB500', 0, 5);"
            "INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, "
            "  data_arquivo) VALUES (1, 1, 237, trunc(oracle.sysdate()));"
            "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
            "  codigo_empresa_local, codigo_fornecedor, numero_titulo, valor) "
            "  SELECT n, 1, 1, 1 + n % 2000, 'NF-' || n, 100 + n % 50 FROM generate_series(1, 20000) n;"
            "INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
            "  sequencial_titulo_pagar, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, "
            "  valor_doc, modalidade_pagamento, atualizado) "
            "  SELECT n, 1, n, 1 + n % 2000, lpad(CAST(1 + n % 2000 AS text), 8, '0') || '000100', "
            "  'FORNECEDOR ' || n, 100 + n % 50, '31', '0' FROM generate_series(1, 20000) n;"));
        // Statistics are the owner's to gather; the module's role may not.
        kvtest::execSql("ANALYZE");
    }
    ~Banco()
    {
        // The handle is taken back before the Database goes, and the connection is closed last, by
        // its owner.
        db->setHandle(nullptr);
        db.reset();
        PQfinish(conexao);
    }
};

// Window creation is left out of the time; each iteration repeats the listing, the footer sum and
// the jump to the last row.
void BM_ListagemSomaRolagem(benchmark::State &state)
{
    Banco banco;
    kv::ui::ScriptedDialogs dialogos;
    TF_IntegracaoDDA *janela = kv::ui::createWindow<TF_IntegracaoDDA>();
    janela->resize(1400, 700);
    janela->show();
    for (auto _ : state) {
        janela->FormShow();
        const QString soma = janela->cxGridDDA->footerText(
            *janela->cxGridDDA->columnByField(QStringLiteral("VALOR_DOC")));
        janela->cxGridDDA->setFocusedRow(janela->cxGridDDA->rowCount() - 1);
        // Repaints are queued as events, so they are handled here to fall inside the measured
        // iteration.
        QApplication::processEvents();
        benchmark::DoNotOptimize(soma);
    }
    // Lets the reader check that the grid really listed the 20,000 items.
    state.counters["linhas"] = janela->cxGridDDA->rowCount();
    // The window goes while banco and its connection are still alive, since locals are destroyed
    // only at the end of the function.
    delete janela;
}

void BM_MarcarMilLinhas(benchmark::State &state)
{
    Banco banco;
    // Keeps items 1 to 1000 of the 20,000; the titles all stay.
    banco.db->Execute(QStringLiteral(
        "DELETE FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda_item > 1000"));
    kv::ui::ScriptedDialogs dialogos;
    TF_IntegracaoDDA *janela = kv::ui::createWindow<TF_IntegracaoDDA>();
    janela->FormShow();
    for (auto _ : state) {
        janela->b_SelecionarTodosEtqOV->Click();
        // Unticking is not timed, but it has to happen so that the next iteration again finds rows
        // to tick.
        state.PauseTiming();
        janela->b_DesmarcarTodosEtqOv->Click();
        state.ResumeTiming();
    }
    state.counters["linhas"] = janela->cxGridDDA->rowCount();
    delete janela;
}

} // namespace

// Wall-clock time is used because much of the work is done in the PostgreSQL server, whose CPU
// time is not counted in this process.
BENCHMARK(BM_ListagemSomaRolagem)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MarcarMilLinhas)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
