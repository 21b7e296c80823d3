#pragma once

#include <QString>

#include <functional>

namespace kv::grid {
class GridView;
}

// Which listing report a list window prints: the "2" one (data grids of the "2" lists) or the
// "5" one (table and banded views, and every grid of the "5" lists).
enum class ModeloListagem { Listagem, Listagem5 };

// Builds the listing from the grid, previews it and frees it (also when the preview fails).
// The report layer installs it; until then printing says that it is not available.
using ImpressaoListagem
    = std::function<void(ModeloListagem modelo, kv::grid::GridView &grid, const QString &titulo)>;
void DefineImpressaoListagem(ImpressaoListagem imprime);
void ImprimeListagemDaGrade(ModeloListagem modelo, kv::grid::GridView &grid, const QString &titulo);
