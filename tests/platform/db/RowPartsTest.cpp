// Splitting a pass among threads when memory runs short: every allocation the calling thread
// makes while the pass starts its threads is made to fail in turn. The pass then either ends
// whole or throws before any part ran; a thread left running when the error leaves would end
// the whole process.

#include "platform/db/RowParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// The allocation of the calling thread that fails (0: none fails).
thread_local int falhaNaAlocacao = 0;
thread_local int alocacoes = 0;

void *aloca(std::size_t tamanho)
{
    if (falhaNaAlocacao > 0 && ++alocacoes == falhaNaAlocacao)
        throw std::bad_alloc();
    if (void *p = std::malloc(tamanho ? tamanho : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t tamanho)
{
    return aloca(tamanho);
}

void *operator new[](std::size_t tamanho)
{
    return aloca(tamanho);
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(RowPartsTest, ShortOfMemoryWhileStartingThreadsEndsWholeOrBeforeAnyPart)
{
    const int partes = 4;
    bool todasFalharam = true;
    for (int falha = 1; falha <= 12; ++falha) {
        SCOPED_TRACE(falha);
        std::vector<std::atomic<int>> feitas(partes);
        std::atomic<int> linhas{0};
        bool lancou = false;
        alocacoes = 0;
        falhaNaAlocacao = falha;
        try {
            kv::db::inRowParts(1000, partes, [&](int de, int ate, int parte) {
                feitas[std::size_t(parte)] += 1;
                linhas += ate - de;
            });
        } catch (const std::bad_alloc &) {
            lancou = true;
        }
        falhaNaAlocacao = 0;
        todasFalharam = todasFalharam && lancou;
        if (lancou) {
            EXPECT_EQ(linhas, 0);
            continue;
        }
        EXPECT_EQ(linhas, 1000);
        for (int p = 0; p < partes; ++p)
            EXPECT_EQ(feitas[std::size_t(p)], 1) << p;
    }
    // Past the pass's own few allocations nothing fails: the pass ran whole at the end.
    EXPECT_FALSE(todasFalharam);
}

} // namespace
