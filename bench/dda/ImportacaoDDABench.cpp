// The DDA import at scale: a generated file of N documents against 50,000 suppliers and 200,000
// open titles, in four states of the item table. Reports documents per second, the same for a
// plain COPY of the items the import wrote into the same table in the same state (and the ratio
// of the two times), each the median of several such pairs, and the process's peak resident
// memory over the run, less the file's own bytes (kept whole, and stored with the import).

#include "dda/ImportacaoDDA.h"
#include "dda/U_ImportacaoDDABradesco.h"
#include "dda/U_ImportacaoDDABradescoCNAB240.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/dda/GeradorArquivoDDA.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using gerador::Linha;

constexpr int Fornecedores = 50000;

long picoMemoriaKb()
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::stol(linha.substr(6));
    return 0;
}

void zeraPicoMemoria()
{
    // What earlier runs freed goes back to the system first, or this run would reuse it unseen.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void executa(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string erro = ok ? std::string() : PQerrorMessage(c);
    PQclear(r);
    if (!ok)
        throw std::runtime_error(erro);
}

struct Base
{
    PGconn *conexao = nullptr; // the module's, as the host hands it: the import and the COPY
    PGconn *dono = nullptr;    // the owner's: the data and the states of the item table
    std::unique_ptr<kv::db::Database> db;
    Base()
    {
        conexao = kvtest::connectTestDatabase();
        dono = kvtest::connectTestDatabaseAsOwner();
        executa(dono, "TRUNCATE kalvo_mat.fornecedor, kalvo_fin.titulo_pagar, "
                         "kalvo_fin.config_boleto, kalvo_fin.importacao_dda, "
                         "kalvo_fin.importacao_dda_item");
        executa(dono,
                "INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc) "
                "VALUES (1, 'EMPRESA', '11.222.333/0001-81') ON CONFLICT DO NOTHING");
        executa(dono,
                "INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, "
                "nome_campo, posicao, tamanho) VALUES (237, 3, 0, 1, 'DIGITO_CODIGO_BARRA', 5, 1), "
                "(237, 3, 0, 2, 'FATOR_VENCIMENTO', 6, 4), (237, 3, 0, 3, 'VALOR_DOCUMENTO', 10, 10), "
                "(237, 3, 0, 4, 'CAMPO_LIVRE', 20, 25)");
        // Supplier i has the CNPJ root i (eight digits) and four open titles of 100.00 * (k + 1)
        // plus i cents, due on 2024-03-20.
        executa(dono,
                "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                "SELECT i, 'FORNECEDOR ' || i, lpad(CAST(i AS text), 8, '0') || '000100' "
                "FROM generate_series(1, 50000) i");
        executa(dono,
                "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, codigo_fornecedor, numero_titulo, valor, "
                "data_vencimento_original, data_vencimento) "
                "SELECT i * 4 + k, 1, 1, i, 'T' || i || '/' || k, 100 * (k + 1) + i / 100.0, "
                "DATE '2024-03-20', DATE '2024-03-20' "
                "FROM generate_series(1, 50000) i, generate_series(0, 3) k");
        // Settled as a company's long-lived records are: otherwise the autovacuum of the fresh
        // rows lands during the first sizes and is counted against the import alone.
        executa(dono, "VACUUM ANALYZE kalvo_mat.fornecedor, kalvo_fin.titulo_pagar");
        db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conexao);
    }
    ~Base()
    {
        db->setHandle(nullptr);
        PQfinish(conexao);
        PQfinish(dono);
    }
    Base(const Base &) = delete;
    Base &operator=(const Base &) = delete;
};

Base &base()
{
    static Base b;
    return b;
}

// Document i: supplier (i mod 50,000) + 1, with the value of one of its titles.
QByteArray arquivo(bool cnab240, int documentos)
{
    QByteArray a;
    a.reserve(qsizetype(documentos + 4) * (cnab240 ? 242 : 502));
    const QByteArray quebra = "\r\n";
    a += (cnab240 ? gerador::cabecalho240() : gerador::cabecalho500()).bytes() + quebra;
    Linha doc = cnab240 ? gerador::segmentoG() : gerador::documento500();
    for (int i = 0; i < documentos; ++i) {
        const int fornecedor = i % Fornecedores + 1;
        const qint64 centavos = 10000 * (i / Fornecedores % 4 + 1) + fornecedor;
        const QByteArray raiz = QByteArray::number(fornecedor).rightJustified(8, '0');
        if (cnab240) {
            doc.em(64, raiz).numero(116, 15, centavos);
            doc.em(18, gerador::codigoBarras("237", '4', 9650, centavos, QByteArray::number(i)));
        } else {
            doc.em(4, raiz).numero(195, 10, centavos);
        }
        a += doc.bytes() + quebra;
    }
    if (!cnab240)
        a += gerador::trailer500().bytes() + quebra;
    return a;
}

// The states of the item table an import must not care about.
enum class Estado {
    Vazia,     // freshly truncated
    Esvaziada, // held rows, emptied and vacuumed: its pages are kept and its statistics say 0
    Cheia,     // 300,000 earlier items (linked to titles outside the file's), analysed
    // Emptied and vacuumed, and vacuumed and analysed again and again while the import (and the
    // COPY it is measured against) runs, as an autovacuum landing during it would.
    Autovacuum,
};

// Vacuums and analyses the item table from a session of its own until stopped.
class AutovacuumSimulado
{
public:
    AutovacuumSimulado()
        : m_conexao(kvtest::connectTestDatabaseAsOwner())
        , m_tarefa([this] {
            // Throttled as the autovacuum workers are by default, and like them one process:
            // an autovacuum worker never hands the indexes to parallel workers.
            executa(m_conexao, "SET vacuum_cost_delay = 2");
            while (!m_parar) {
                executa(m_conexao, "VACUUM (PARALLEL 0, ANALYZE) kalvo_fin.importacao_dda_item");
                ++m_vezes;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~AutovacuumSimulado()
    {
        m_parar = true;
        m_tarefa.join();
        PQfinish(m_conexao);
    }
    AutovacuumSimulado(const AutovacuumSimulado &) = delete;
    AutovacuumSimulado &operator=(const AutovacuumSimulado &) = delete;
    int vezes() const { return m_vezes; }
    // Until its first pass has ended: that pass cuts the emptied table's pages away, and both
    // sides of a pair meet the table as it leaves it.
    void esperaPrimeiraPassada() const
    {
        while (m_vezes == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    PGconn *m_conexao;
    std::atomic<bool> m_parar{false};
    std::atomic<int> m_vezes{0};
    std::thread m_tarefa;
};

// The vacuum beside, in the state that has one, once its first pass has ended.
std::unique_ptr<AutovacuumSimulado> vacuumAoLado(Estado estado)
{
    if (estado != Estado::Autovacuum)
        return nullptr;
    auto vacuum = std::make_unique<AutovacuumSimulado>();
    vacuum->esperaPrimeiraPassada();
    return vacuum;
}

void preparaEstado(PGconn *c, Estado estado)
{
    executa(c, "TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item");
    if (estado == Estado::Vazia)
        return;
    executa(c, "INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
               "sequencial_titulo_pagar, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, valor_doc) "
               "SELECT nextval('kalvo_fin.sq_importacao_dda_item'), 1, 10000000 + i, i % 50000 + 1, "
               "'12345678000190', 'ANTERIOR', 100 "
               "FROM generate_series(1, 300000) i");
    if (estado == Estado::Esvaziada || estado == Estado::Autovacuum) {
        executa(c, "DELETE FROM kalvo_fin.importacao_dda_item");
        executa(c, "VACUUM (TRUNCATE false, ANALYZE) kalvo_fin.importacao_dda_item");
    } else {
        executa(c, "VACUUM ANALYZE kalvo_fin.importacao_dda_item");
    }
}

// The rows the import wrote, in COPY's text form.
QByteArray itensImportados(PGconn *c)
{
    QByteArray dados;
    PGresult *r = PQexec(c, "COPY (SELECT * FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda = "
                            "(SELECT max(id_importacao_dda) FROM kalvo_fin.importacao_dda)) TO STDOUT");
    PQclear(r);
    char *linha = nullptr;
    int n;
    while ((n = PQgetCopyData(c, &linha, 0)) > 0) {
        dados.append(linha, n);
        PQfreemem(linha);
    }
    while ((r = PQgetResult(c)))
        PQclear(r);
    return dados;
}

// COPY of those rows into the item table, in the pieces the import also sends.
double segundosCopy(PGconn *c, const QByteArray &dados)
{
    const auto inicio = std::chrono::steady_clock::now();
    executa(c, "BEGIN");
    PGresult *r = PQexec(c, "COPY kalvo_fin.importacao_dda_item FROM STDIN");
    PQclear(r);
    for (qsizetype i = 0; i < dados.size(); i += 256 * 1024) {
        const qsizetype n = std::min<qsizetype>(256 * 1024, dados.size() - i);
        PQputCopyData(c, dados.constData() + i, int(n));
    }
    PQputCopyEnd(c, nullptr);
    while ((r = PQgetResult(c))) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "COPY: %s", PQresultErrorMessage(r));
        PQclear(r);
    }
    executa(c, "COMMIT");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

double mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

void importa(benchmark::State &state, bool cnab240)
{
    Base &b = base();
    const int documentos = int(state.range(0));
    const auto estado = Estado(state.range(1));
    QTemporaryDir pasta;
    const QString nome = pasta.filePath(QStringLiteral("dda.ret"));
    qsizetype bytes = 0;
    {
        const QByteArray conteudo = arquivo(cnab240, documentos);
        bytes = conteudo.size();
        QFile f(nome);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
    }
    kv::ui::ScriptedDialogs dialogos;
    // Several pairs at the sizes where one pair is a fraction of a second: the machine's noise
    // would otherwise decide the figures. Each pair is the import and, right after it, the COPY
    // of the same rows into the table in the same state; the figures are the pairs' medians.
    const int pares = documentos <= 30000 ? 5 : 3;
    long pico = 0;
    std::vector<double> importacoes, copias, razoes;
    for (auto _ : state) {
        for (int par = 0; par < pares; ++par) {
            preparaEstado(b.dono, estado);
            zeraPicoMemoria();
            const long antes = picoMemoriaKb();
            // The vacuum beside starts before and stops after the timed import: its own
            // connection and its last pass are not the import's.
            std::unique_ptr<AutovacuumSimulado> autovacuum = vacuumAoLado(estado);
            const int passadasAntes = autovacuum ? autovacuum->vezes() : 0;
            const auto inicio = std::chrono::steady_clock::now();
            {
                JanelaImportacaoDDA janela(*b.db);
                janela.nomeArquivo = nome;
                if (cnab240)
                    ImportacaoDDABradescoCNAB240(janela);
                else
                    ImportacaoDDABradesco(janela);
            }
            const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            if (autovacuum) {
                state.counters["vacuums"] = autovacuum->vezes() - passadasAntes;
                autovacuum.reset();
            }
            pico = std::max(pico, picoMemoriaKb() - antes);
            const QByteArray itens = itensImportados(b.conexao);
            preparaEstado(b.dono, estado);
            // The COPY meets the table in the same state, the vacuum beside included.
            autovacuum = vacuumAoLado(estado);
            const double copia = segundosCopy(b.conexao, itens);
            autovacuum.reset();
            importacoes.push_back(segundos);
            copias.push_back(copia);
            razoes.push_back(segundos / copia);
        }
        state.SetIterationTime(mediana(importacoes));
    }
    state.counters["pairs"] = pares;
    state.counters["docs/s"] = double(documentos) / mediana(importacoes);
    state.counters["copyDocs/s"] = double(documentos) / mediana(copias);
    state.counters["xCopy"] = mediana(razoes);
    state.counters["peakKB"] = double(pico);
    state.counters["fileKB"] = double(bytes) / 1024.0;
    state.counters["peakMinusFileKB"] = double(pico) - double(bytes) / 1024.0;
}

void BM_ImportacaoBradesco500(benchmark::State &state)
{
    importa(state, false);
}
void BM_ImportacaoCNAB240(benchmark::State &state)
{
    importa(state, true);
}

// Sizes 10,000, 30,000 and 100,000 in each state of the item table (0 truncated, 1 emptied and
// vacuumed, 2 holding 300,000 earlier items, 3 emptied with vacuum and analyse running beside).
void tamanhosEEstados(benchmark::internal::Benchmark *b)
{
    for (int estado : {0, 1, 2, 3})
        for (int documentos : {10000, 30000, 100000})
            b->Args({documentos, estado});
}

} // namespace

BENCHMARK(BM_ImportacaoBradesco500)->Apply(tamanhosEEstados)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();
BENCHMARK(BM_ImportacaoCNAB240)->Apply(tamanhosEEstados)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

BENCHMARK_MAIN();
