#pragma once

#include "modality/LinhaModalidade.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

// The bank pages whose payment forms are a fixed drop-down list bound to DESCRICAO_MODALIDADE:
// the entries in list order with the code each writes into MODALIDADE_PAGAMENTO, and what
// choosing an entry does to the line and to the page.
enum class ListaFixa { Pagfor, HSBC, Real, Unibanco, Citibank, Itau, Santander, Bradesco240 };

struct ItemLista
{
    const char *texto;  // stored in DESCRICAO_MODALIDADE as it stands (tabs included)
    const char *codigo; // null: the entry writes no code
};

const std::vector<ItemLista> &ItensLista(ListaFixa lista);
QStringList TextosLista(ListaFixa lista);
// The code of the entry at `posicao` (0 = first); empty for no entry or an entry without code.
QString CodigoDaPosicao(ListaFixa lista, int posicao);

// What the page does after an entry was chosen; the window applies it to its controls.
struct AjusteControle
{
    enum Propriedade { Visivel, Habilitado, SomenteLeitura };
    const char *controle;
    Propriedade propriedade;
    bool valor;
    friend bool operator==(const AjusteControle &, const AjusteControle &) = default;
};

struct EfeitoLista
{
    // MODALIDADE_PAGAMENTO as written; empty when the entry writes none.
    QString codigo;
    // The sub-page control made visible with `pagina` as its only shown and active tab.
    const char *subPaginas = nullptr;
    const char *pagina = nullptr;
    // Caption of `pagina`; empty leaves it.
    QString legenda;
    // A sub-page made active without hiding the others (PIX).
    const char *paginaAtiva = nullptr;
    // Tabs hidden before the screen set-up shows them again.
    std::vector<const char *> abasOcultas;
    std::vector<AjusteControle> ajustes;
    // Handlers the window runs afterwards, in order (exits and clicks of the page).
    std::vector<const char *> acoes;
    // Item index set on a radio group of the page (PIX finality, -1 for none).
    const char *grupo = nullptr;
    int itemGrupo = -1;
    // The window's screen set-up runs at the end.
    bool configuraTela = false;
    // Captions of labels and tabs, maximum lengths of edits and values of radio groups.
    std::vector<std::pair<const char *, QString>> textos;
    std::vector<std::pair<const char *, int>> tamanhos;
    std::vector<std::pair<const char *, QString>> valoresGrupo;
};

// What a list rule needs besides the line: the title it belongs to.
struct TituloDaLinha
{
    QVariant codigoFornecedor; // CODIGO_FORNECEDOR of the title record
    QString observacaoPagfor;  // OBSERVACAO_PAGFOR of the title record
};

// The change handlers of the eight lists, by the chosen position (-1 for none). They write the
// line and return what the page does; the Santander rule shows its own messages.
EfeitoLista RegraListaPagfor(const LinhaModalidade &linha, int posicao);
EfeitoLista RegraListaHSBC(const LinhaModalidade &linha, int posicao);
EfeitoLista RegraListaReal(const LinhaModalidade &linha, int posicao);
EfeitoLista RegraListaUnibanco(const LinhaModalidade &linha, int posicao);
EfeitoLista RegraListaCitibank(const LinhaModalidade &linha, int posicao);
EfeitoLista RegraListaItau(const LinhaModalidade &linha, int posicao, const TituloDaLinha &titulo);
EfeitoLista RegraListaSantander(const LinhaModalidade &linha, int posicao,
                                const TituloDaLinha &titulo);
EfeitoLista RegraListaBradesco240(const LinhaModalidade &linha, int posicao,
                                  const TituloDaLinha &titulo);

// The HSBC payee name exit: a named payee is a person.
void SaidaFavorecidoHSBC(const LinhaModalidade &linha);
