#pragma once

#include <functional>

namespace kv::db {
class DataSet;
}

// What the occurrence and attachment tabs need of the title detail window that hosts them: the
// title record it edits (the list window's Q_TituloPagar), its transactional save (Grava), and
// the reload of the title from the database after the database's own rules changed it
// (AtualizaTituloDoBanco). The tabs never reach the detail window any other way.
struct LigacaoTitulo
{
    kv::db::DataSet *titulo = nullptr;
    std::function<void()> grava;
    std::function<void()> atualizaTituloDoBanco;
};
