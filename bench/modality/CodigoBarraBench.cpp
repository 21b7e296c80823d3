// Checking and cutting boleto codes and collection codes as the payment-modality pages do, on
// batches of 100,000 distinct codes (pure functions: no window, no database). The goal is a
// whole batch in under a second.

#include "banks/CorteCodigoBoleto.h"
#include "modality/CodigoBarraArrecadacao.h"
#include "modality/CodigoBarraBoleto.h"
#include "shell/U_Funcoes_Texto.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Batch size shared by the generator and the benchmarks: a pass is good when exactly this many
// codes come through.
constexpr int Lote = 100000;

// Modulo 11 over the bar code: digits are weighted 2 to 9 from the right, cycling, without the
// check digit's own position. The argument must hold 44 decimal digits, since neither length nor
// content is tested here.
int digitoBarra(const QString &c)
{
    int soma = 0, peso = 2;
    for (int pos = 44; pos >= 1; --pos) {
        // Position 5 is still a placeholder 0 when lotes() calls this. Skipping it leaves the
        // weight where it was, so position 4 takes the weight that follows position 6's.
        if (pos == 5)
            continue;
        soma += (c.at(pos - 1).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, too wide for the single character, so they become
    // 1. A remainder of 4 gives 7.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

QString campoComDigito(const QString &campo)
{
    return campo + QString::number(CalculaDVModulo(campo, 10));
}

struct Lotes
{
    QStringList barras, linhas, arrecadacoes;
};

const Lotes &lotes()
{
    // Built on the first call and then reused. The benchmarks call lotes() before their loops, so
    // generation stays out of the measured time.
    static const Lotes l = [] {
        Lotes r;
        for (int i = 0; i < Lote; ++i) {
            // 14 fixed digits plus the index padded to 11 make the 25-digit free field; the index
            // is what keeps the codes distinct.
            const QString livre = QStringLiteral("33812600078271%1").arg(i, 11, 10, QLatin1Char('0'));
            // 5 + 14 + 25 digits give the 44 of a bar code. For i = 0 the amount is 0000000100, or
            // 100 centavos.
            QString b = QStringLiteral("23790") + QStringLiteral("9876%1").arg(i + 100, 10, 10, QLatin1Char('0'))
                        + livre;
            b[4] = QChar(u'0' + digitoBarra(b));
            r.barras << b;
            // The typed line holds the same data in another order: 9, 10 and 10 digits, each group
            // with its modulo 10 digit, then the bar code's check digit and the 14 digits after
            // it: 10 + 11 + 11 + 1 + 14 = 47.
            r.linhas << campoComDigito(b.left(4) + livre.left(5)) + campoComDigito(livre.mid(5, 10))
                            + campoComDigito(livre.mid(15, 10)) + b.mid(4, 1) + b.mid(5, 14);
            const QString corpo = QStringLiteral("836") + QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'))
                                  + QStringLiteral("000120250315%1").arg(i, 17, 10, QLatin1Char('0'));
            // The body has 3 + 11 + 29 = 43 digits; its check digit is computed over them and
            // inserted as the fourth, which makes 44.
            r.arrecadacoes << corpo.left(3) + QString::number(CalculaDVModulo(corpo, 10)) + corpo.mid(3);
        }
        return r;
    }();
    return l;
}

CampoLayoutBoleto campo(const char *nome, int posicao, int tamanho, int ordem)
{
    CampoLayoutBoleto c;
    c.nomeCampo = QString::fromLatin1(nome);
    c.posicao = posicao;
    c.tamanho = tamanho;
    c.ordem = ordem;
    return c;
}

void BM_ChecaECortaCodigoBarra(benchmark::State &state)
{
    const QStringList &barras = lotes().barras;
    // Positions count from 1. The amount must stay the third entry, because the loop reads it as
    // piece 2.
    const CorteCodigoBoleto corte({campo("DIGITO_CODIGO_BARRA", 5, 1, 1), campo("FATOR_VENCIMENTO", 6, 4, 2),
                                   campo("VALOR_DOCUMENTO", 10, 10, 3), campo("CAMPO_LIVRE", 20, 25, 4)});
    for (auto _ : state) {
        int validos = 0;
        for (const QString &b : barras) {
            if (!ChecaCodigoBoleto(b, TipoCodigoBoleto::CodigoBarra).isEmpty())
                continue;
            const auto pecas = corte.pecas(b);
            validos += CorteCodigoBoleto::valorEmCentavos(pecas.at(2).texto).has_value();
        }
        // Refused codes leave the loop body early and would make the batch look faster, so a short
        // count is reported as an error.
        if (validos != Lote)
            state.SkipWithError("a generated bar code failed");
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * Lote);
}

void BM_ChecaECortaLinhaDigitavel(benchmark::State &state)
{
    const QStringList &linhas = lotes().linhas;
    // Positions 10, 21, 32 and 33 are left out because they hold check digits.
    const CorteCodigoBoleto corte({campo("CAMPO_LIVRE", 5, 5, 1), campo("CAMPO_LIVRE", 11, 10, 2),
                                   campo("CAMPO_LIVRE", 22, 10, 3), campo("FATOR_VENCIMENTO", 34, 4, 4),
                                   campo("VALOR_DOCUMENTO", 38, 10, 5)});
    for (auto _ : state) {
        int validos = 0;
        for (const QString &l : linhas) {
            if (!ChecaCodigoBoleto(l, TipoCodigoBoleto::LinhaDigitavel).isEmpty())
                continue;
            const auto pecas = corte.corta(l);
            // The five layout entries carry three distinct names, and the cut is expected to give
            // one piece per name.
            validos += pecas.size() == 3;
        }
        if (validos != Lote)
            state.SkipWithError("a generated typed line failed");
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * Lote);
}

void BM_DecompoeArrecadacao(benchmark::State &state)
{
    const QStringList &codigos = lotes().arrecadacoes;
    const QDate emissao(2025, 3, 1);
    for (auto _ : state) {
        int validos = 0;
        for (const QString &c : codigos)
            validos += DecompoeArrecadacao(c, emissao).erro.isEmpty();
        if (validos != Lote)
            state.SkipWithError("a generated collection code failed");
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * Lote);
}

} // namespace

BENCHMARK(BM_ChecaECortaCodigoBarra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChecaECortaLinhaDigitavel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompoeArrecadacao)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
