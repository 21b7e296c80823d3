// The module at a company's size (bench/empresa/empresa.sql: 200,000 titles over 50,000
// suppliers, their payments, allocation, modality lines and attachments, 100,000 DDA documents
// in the listing's period), each timing beside PostgreSQL's own floor for the same rows,
// measured in the same run, pair by pair, so that the ratio holds on a loaded machine:
//   BM_AberturaTitulo   "&Título": the call until the detail window is shown, against psql
//                       fetching the title's rows by key (a process and a login, as the
//                       module's own first query pays neither).
//   BM_AbaModalidade    the modality-lines tab of a title at 20,000 and at 200,000 titles,
//                       against libpq reading the same rows by key; "crescimento" is how much
//                       slower the tab is on the larger company.
//   BM_ListagemDDA      "Localizar" over the period's documents, against a COPY of the same
//                       documents joined to their titles.
// Run by hand: build/bench/empresa/kv_empresa_bench (KV_BENCH_TITULOS and KV_BENCH_DOCUMENTOS
// make the company smaller for a quick look). The import is timed by kv_dda_bench.

#include "bench/empresa/BaseEmpresa.h"

#include "dda/U_IntegracaoDDA.h"
#include "framework/GridControl.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/AberturaTituloSomenteLeitura.h"
#include "payables/JanelaModalidade.h"
#include "payables/ModalidadesTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::BaseEmpresa;
using bench::ms;
using bench::Relogio;

int ambiente(const char *nome, int padrao)
{
    const char *v = std::getenv(nome);
    return v && *v ? std::atoi(v) : padrao;
}

int titulosEmpresa()
{
    return ambiente("KV_BENCH_TITULOS", 200000);
}

int documentosEmpresa()
{
    return ambiente("KV_BENCH_DOCUMENTOS", 100000);
}

BaseEmpresa &empresa()
{
    static BaseEmpresa base(titulosEmpresa(), documentosEmpresa());
    return base;
}

BaseEmpresa &empresaPequena()
{
    static BaseEmpresa base(std::max(titulosEmpresa() / 10, 1000), 1000);
    return base;
}

// The module's one connection, as the host hands it over.
class Modulo
{
public:
    explicit Modulo(const BaseEmpresa &base)
        : m_conexao(base.conectaModulo())
    {
        m_db.setHandle(m_conexao);
    }
    ~Modulo()
    {
        m_db.setHandle(nullptr);
        PQfinish(m_conexao);
    }
    Modulo(const Modulo &) = delete;
    Modulo &operator=(const Modulo &) = delete;
    pg_conn *conexao() const { return m_conexao; }
    kv::db::Database &db() { return m_db; }

private:
    pg_conn *m_conexao;
    kv::db::Database m_db{QStringLiteral("Data_Base")};
};

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Runs a pair's two sides, the floor first in even pairs and the module first in odd ones:
// whichever runs first leaves the rows it read in the server's memory for the other.
template<typename Piso, typename Modulo>
void emPar(size_t par, Piso piso, Modulo modulo)
{
    if (par % 2 == 0) {
        piso();
        modulo();
    } else {
        modulo();
        piso();
    }
}

// Timings of the module and of its floor, taken in pairs; the counters give both medians and
// the median of the pairs' ratios.
struct Pares
{
    std::vector<double> modulo, piso, razao;
    void add(double m, double p)
    {
        modulo.push_back(m);
        piso.push_back(p);
        razao.push_back(p > 0 ? m / p : 0);
    }
    void publica(benchmark::State &state) const
    {
        state.counters["modulo_ms"] = mediana(modulo);
        state.counters["piso_ms"] = mediana(piso);
        state.counters["xPiso"] = mediana(razao);
    }
};

// Open titles that have payments, allocation, a modality line, an attachment, occurrences,
// approvals and a cancelled electronic payment (keys 1 mod 20 not divisible by 3).
std::vector<qint64> titulosCompletos(int titulos, int quantos)
{
    std::vector<qint64> chaves;
    for (qint64 k = titulos / 2 + 1; int(chaves.size()) < quantos && k <= titulos; k += 20)
        if (k % 3 != 0)
            chaves.push_back(k);
    return chaves;
}

// The title's rows by key, as the detail window shows them.
std::string sqlPisoTitulo(qint64 chave)
{
    const std::string k = std::to_string(chave);
    std::string sql;
    for (const std::string &s : {
             "SELECT t.*, f.*, e.*, i.* FROM kalvo_fin.titulo_pagar t JOIN kalvo_mat.fornecedor f USING (codigo_fornecedor)"
             " JOIN kalvo_fin.especie_titulo e USING (sequencial_especie_titulo) JOIN kalvo_fin.indice i USING (codigo_indice)"
             " WHERE t.sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.pagamento_titulo WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.pagamento_fatura WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = " + k,
             "SELECT id_titulo_pagar_anexos, descricao, nome_arquivo FROM kalvo_fin.titulo_pagar_anexos"
             " WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.historico_cancelamento_pagfor WHERE sequencial_titulo_pagar = " + k,
             "SELECT * FROM kalvo_fin.historico_cancelamento_liquida WHERE tipo = 'P' AND id_documento = " + k,
             "SELECT * FROM kalvo_fin.item_conversao_pagar WHERE sequencial_titulo_origem = " + k
                 + " OR sequencial_titulo_destino = " + k,
             "SELECT * FROM kalvo_fin.pagamento_tit_com_adiantamento WHERE sequencial_titulo_pagar = " + k,
         })
        sql += s + ";\n";
    return sql;
}

void BM_AberturaTitulo(benchmark::State &state)
{
    BaseEmpresa &base = empresa();
    Modulo modulo(base);
    DefineFabricaJanelaModalidade(&CriaF_Titulo_Pagar_Detalhe_Modalidade);
    const std::vector<qint64> chaves = titulosCompletos(base.titulos(), 50);
    QWidget dona;
    Pares pares;
    size_t i = 0;
    // The first opening pays for the statements' first plans and the fonts: not timed.
    auto abre = [&](qint64 chave) {
        kv::ui::ScriptedDialogs dialogos;
        double exibida = -1;
        const auto inicio = Relogio::now();
        dialogos.answerModal([&](QDialog &) {
            QCoreApplication::processEvents();
            exibida = ms(inicio);
            return 0;
        });
        AbreTituloSomenteLeitura(&dona, 1, chave);
        QCoreApplication::processEvents();
        return exibida;
    };
    abre(chaves.back());
    for (auto _ : state) {
        const qint64 chave = chaves[i % chaves.size()];
        double piso = 0;
        double m = 0;
        emPar(
            i++,
            [&] {
                const auto p0 = Relogio::now();
                if (!bench::psql(base.conexaoDono(), sqlPisoTitulo(chave)))
                    state.SkipWithError("psql failed");
                piso = ms(p0);
            },
            [&] { m = abre(chave); });
        if (m < 0) {
            state.SkipWithError("the detail window was not shown");
            break;
        }
        pares.add(m, piso);
        state.SetIterationTime(m / 1000.0);
    }
    pares.publica(state);
}

void BM_AbaModalidade(benchmark::State &state)
{
    BaseEmpresa &pequena = empresaPequena();
    BaseEmpresa &grande = empresa();
    // Two connections on one alias: the handle is swapped between the two companies.
    pg_conn *conexaoPequena = pequena.conectaModulo();
    pg_conn *conexaoGrande = grande.conectaModulo();
    kv::db::Database db(QStringLiteral("Data_Base"));
    auto usa = [&](pg_conn *c) { db.setHandle(c); };
    struct Lado
    {
        pg_conn *conexao;
        std::vector<qint64> chaves;
        Pares pares;
    } lados[2] = {{conexaoPequena, titulosCompletos(pequena.titulos(), 50), {}},
                  {conexaoGrande, titulosCompletos(grande.titulos(), 50), {}}};
    auto window = std::make_unique<kv::ui::Window>();
    auto aba = std::make_unique<ModalidadesTitulo>(window.get(), LigacaoModalidade{});
    auto mede = [&](Lado &l, size_t i, bool conta) {
        usa(l.conexao);
        const qint64 chave = l.chaves[i % l.chaves.size()];
        const std::string sql =
            "SELECT * FROM kalvo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " + std::to_string(chave);
        double piso = 0;
        double m = 0;
        emPar(
            i,
            [&] {
                const auto p0 = Relogio::now();
                PQclear(PQexec(l.conexao, sql.c_str()));
                piso = ms(p0);
            },
            [&] {
                const auto m0 = Relogio::now();
                aba->Abre(chave);
                m = ms(m0);
            });
        if (conta)
            l.pares.add(m, piso);
        return m;
    };
    for (Lado &l : lados)
        for (size_t i = 0; i < 5; ++i)
            mede(l, i, false);
    size_t i = 0;
    for (auto _ : state) {
        double total = 0;
        // The two sizes take turns going first, as module and floor do.
        for (size_t k = 0; k < 2; ++k)
            total += mede(lados[(i + k) % 2], i, true);
        ++i;
        state.SetIterationTime(total / 1000.0);
    }
    aba.reset();
    window.reset();
    db.setHandle(nullptr);
    PQfinish(conexaoPequena);
    PQfinish(conexaoGrande);
    state.counters["pequena_ms"] = mediana(lados[0].pares.modulo);
    state.counters["grande_ms"] = mediana(lados[1].pares.modulo);
    state.counters["pisoPequena_ms"] = mediana(lados[0].pares.piso);
    state.counters["pisoGrande_ms"] = mediana(lados[1].pares.piso);
    state.counters["crescimento"] = mediana(lados[0].pares.modulo) > 0
        ? mediana(lados[1].pares.modulo) / mediana(lados[0].pares.modulo)
        : 0;
}

// The documents of the period joined to their titles and the rest of the listing's joins, as
// plain columns: what the listing reads, without anything computed per row.
const char *const PisoListagem =
    "SELECT I.CODIGO_BANCO, II.*, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_TITULO_PAGAR,"
    "       T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.VALOR,"
    "       NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE, NE.VALOR_TOTAL, M.CODIGO, TM.DESCRICAO_MODALIDADE, TM.VALOR,"
    "       A.SEQUENCIAL_PAGAMENTO, A.RETORNO, P.DATA, P.DATA_PAGAMENTO"
    "  FROM KALVO_FIN.IMPORTACAO_DDA I"
    "  JOIN KALVO_FIN.IMPORTACAO_DDA_ITEM II ON II.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA"
    "  LEFT JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = II.SEQUENCIAL_TITULO_PAGAR"
    "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
    "  LEFT JOIN KALVO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
    "  LEFT JOIN KALVO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NE.ID_MODELO_DOCUMENTO_EFD"
    "  LEFT JOIN KALVO_FIN.TITULO_PAGAR_MODALIDADE TM ON TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    "  LEFT JOIN KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO A ON A.ID_TITULO_PAGAR_MODALIDADE = TM.ID_TITULO_PAGAR_MODALIDADE"
    "  LEFT JOIN KALVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = A.SEQUENCIAL_PAGAMENTO"
    " WHERE I.CODIGO_EMPRESA = 1 AND I.CODIGO_BANCO = 237"
    "   AND I.DATA_ARQUIVO >= current_date - 1 AND I.DATA_ARQUIVO < current_date + 1";

void BM_ListagemDDA(benchmark::State &state)
{
    BaseEmpresa &base = empresa();
    Modulo modulo(base);
    kv::ui::ScriptedDialogs dialogos;
    TF_IntegracaoDDA *janela = kv::ui::createWindow<TF_IntegracaoDDA>();
    janela->resize(1366, 700);
    janela->show();
    // The show lists the period once: its plans and the grid's first build are not timed.
    janela->FormShow();
    Pares pares;
    size_t par = 0;
    for (auto _ : state) {
        double piso = 0;
        double m = 0;
        emPar(
            par++,
            [&] {
                const auto p0 = Relogio::now();
                bench::copiaParaFora(modulo.conexao(), PisoListagem);
                piso = ms(p0);
            },
            [&] {
                const auto m0 = Relogio::now();
                janela->B_Localiza->Click();
                QCoreApplication::processEvents();
                m = ms(m0);
            });
        pares.add(m, piso);
        state.SetIterationTime(m / 1000.0);
    }
    state.counters["linhas"] = janela->cxGridDDA->rowCount();
    pares.publica(state);
    delete janela;
}

} // namespace

BENCHMARK(BM_AberturaTitulo)->Iterations(20)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AbaModalidade)->Iterations(100)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ListagemDDA)->Iterations(15)->Unit(benchmark::kMillisecond)->UseManualTime();
