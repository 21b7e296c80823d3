/*
 * Creates one title's history tabs over the given pages and returns them in one struct.
 */
#include "payables/AbasHistoricoTitulo.h"

AbasHistoricoTitulo CriaAbasHistoricoTitulo(const PaginasHistoricoTitulo &paginas, const LigacaoTitulo &ligacao,
                                            std::function<QString()> origem)
{
    AbasHistoricoTitulo abas;
    abas.historico = new HistoricoPagamentoTitulo(paginas.historicoPagamento, ligacao);
    abas.notaEntrada = new NotaEntradaTitulo(paginas.notaEntrada, ligacao);
    abas.conversao = new ConversaoTitulo(paginas.conversao);
    abas.titulosAdiantamento = new TitulosAdiantamentoTitulo(paginas.titulosAdiantamento);
    // ligacao.titulo is dereferenced here, so it must not be null; abas owns this object and
    // carries it out.
    abas.cotacao = std::make_unique<CotacaoTitulo>(*ligacao.titulo, std::move(origem));
    return abas;
}
