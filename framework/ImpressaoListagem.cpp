/*
 * Holds one process-wide print callback: the setter replaces it, and the print call runs it on the
 * caller's grid or throws kv::Error while it is empty.
 */
#include "framework/ImpressaoListagem.h"

#include "platform/core/Errors.h"

namespace {

ImpressaoListagem &impressao()
{
    static ImpressaoListagem instalada;
    return instalada;
}

} // namespace

void DefineImpressaoListagem(ImpressaoListagem imprime)
{
    impressao() = std::move(imprime);
}

void ImprimeListagemDaGrade(ModeloListagem modelo, kv::grid::GridView &grid, const QString &titulo)
{
    if (!impressao())
        throw kv::Error(QStringLiteral("Impressão de listagens não disponível."));
    impressao()(modelo, grid, titulo);
}
