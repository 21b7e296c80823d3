#pragma once

#include "payables/ConversaoAdiantamentoTitulo.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/LigacaoTitulo.h"
#include "payables/NotaEntradaTitulo.h"

#include <QString>

#include <functional>
#include <memory>

namespace kv::ui {
class TabSheet;
}

// The pages of the title detail window that these tabs live on.
struct PaginasHistoricoTitulo
{
    kv::ui::TabSheet *historicoPagamento = nullptr; // TabSheet3
    kv::ui::TabSheet *notaEntrada = nullptr;        // TabSheet6
    kv::ui::TabSheet *conversao = nullptr;          // tbs_Conversao
    kv::ui::TabSheet *titulosAdiantamento = nullptr; // tabTitulosAdiantamento
};

// The payment history, entry-invoice, conversion and advance tabs of the title detail window,
// and the day's quotation its value rules read. The tabs are children of their pages (freed
// with the window); the quotation belongs to the caller.
struct AbasHistoricoTitulo
{
    HistoricoPagamentoTitulo *historico = nullptr;
    NotaEntradaTitulo *notaEntrada = nullptr;
    ConversaoTitulo *conversao = nullptr;
    TitulosAdiantamentoTitulo *titulosAdiantamento = nullptr;
    std::unique_ptr<CotacaoTitulo> cotacao;
};

// Builds the tabs on their pages. `origem` answers the origin choice's value as text (the
// quotation reads it before opening); without it the title's ORIGEM is read.
AbasHistoricoTitulo CriaAbasHistoricoTitulo(const PaginasHistoricoTitulo &paginas, const LigacaoTitulo &ligacao,
                                            std::function<QString()> origem = {});
