// The DDA import at scale: a generated file of N documents against 50,000 suppliers and 200,000
// open titles. Reports documents per second and the process's peak resident memory over the
// run, less the file's own bytes (kept whole, and stored with the import).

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

#include <fstream>
#include <memory>
#include <string>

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
    PGconn *conexao = nullptr;
    std::unique_ptr<kv::db::Database> db;
    Base()
    {
        conexao = kvtest::connectTestDatabase();
        executa(conexao, "TRUNCATE kalvo_mat.fornecedor, kalvo_fin.titulo_pagar, "
                         "kalvo_fin.config_boleto, kalvo_fin.importacao_dda, "
                         "kalvo_fin.importacao_dda_item");
        executa(conexao,
                "INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc) "
                "VALUES (1, 'EMPRESA', '11.222.333/0001-81') ON CONFLICT DO NOTHING");
        executa(conexao,
                "INSERT INTO kalvo_fin.config_boleto (codigo_banco, id_tipo_codbar, tipo, ordem, "
                "nome_campo, posicao, tamanho) VALUES (237, 3, 0, 1, 'DIGITO_CODIGO_BARRA', 5, 1), "
                "(237, 3, 0, 2, 'FATOR_VENCIMENTO', 6, 4), (237, 3, 0, 3, 'VALOR_DOCUMENTO', 10, 10), "
                "(237, 3, 0, 4, 'CAMPO_LIVRE', 20, 25)");
        // Supplier i has the CNPJ root i (eight digits) and four open titles of 100.00 * (k + 1)
        // plus i cents, due on 2024-03-20.
        executa(conexao,
                "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                "SELECT i, 'FORNECEDOR ' || i, lpad(CAST(i AS text), 8, '0') || '000100' "
                "FROM generate_series(1, 50000) i");
        executa(conexao,
                "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                "codigo_empresa_local, codigo_fornecedor, numero_titulo, valor, "
                "data_vencimento_original, data_vencimento) "
                "SELECT i * 4 + k, 1, 1, i, 'T' || i || '/' || k, 100 * (k + 1) + i / 100.0, "
                "DATE '2024-03-20', DATE '2024-03-20' "
                "FROM generate_series(1, 50000) i, generate_series(0, 3) k");
        // Statistics are the owner's to gather; the module's role may not.
        kvtest::execSql("ANALYZE kalvo_mat.fornecedor, kalvo_fin.titulo_pagar");
        db = std::make_unique<kv::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conexao);
    }
    ~Base()
    {
        db->setHandle(nullptr);
        PQfinish(conexao);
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

void importa(benchmark::State &state, bool cnab240)
{
    Base &b = base();
    const int documentos = int(state.range(0));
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
    long pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        executa(b.conexao, "TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item");
        zeraPicoMemoria();
        const long antes = picoMemoriaKb();
        state.ResumeTiming();

        JanelaImportacaoDDA janela(*b.db);
        janela.nomeArquivo = nome;
        if (cnab240)
            ImportacaoDDABradescoCNAB240(janela);
        else
            ImportacaoDDABradesco(janela);

        state.PauseTiming();
        pico = std::max(pico, picoMemoriaKb() - antes);
        state.ResumeTiming();
    }
    state.counters["docs/s"] = benchmark::Counter(double(documentos) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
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

} // namespace

BENCHMARK(BM_ImportacaoBradesco500)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ImportacaoCNAB240)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
