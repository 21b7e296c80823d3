#pragma once

// The tables the modality window builds its bank pages from: which pages there are, the
// controls each holds beyond the common ones, the items of its choice groups and lists, and the
// names its account, payee and tax controls take. Pure data, no window: the window's
// criaPaginas (MontaPaginas.cpp) turns them into controls.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A bank page in the window's order, with the COMPE code and the sub-page control.
struct PaginaBanco
{
    int banco;
    const char *pagina;
    const char *legenda;
    const char *subPaginas;
    std::vector<const char *> abas;
    const char *modalidade;
    const char *sufixo;
};

// The bank pages in their order (237 twice: PAGFOR and CNAB 240).
const std::vector<PaginaBanco> &PaginasBanco();

enum class TipoControle { Painel, Rotulo, Edit, EditDados, Memo, Radio, RadioDados, Check, Botao, Data, Texto };

// A control of a bank page: its name, kind, container (by name), bound column and caption.
struct ControlePagina
{
    const char *nome;
    TipoControle tipo;
    const char *pai;
    const char *campo = nullptr;
    const char *legenda = nullptr;
};

// The controls the set-up, the show steps and the payee lock name, page by page.
const std::vector<ControlePagina> &ControlesDasPaginas();

// Items (and stored values) of the choice groups the rules address by position.
struct ItensGrupo
{
    const char *nome;
    QStringList itens;
    QStringList valores;
};

const std::vector<ItensGrupo> &ItensDosGrupos();

// The fixed modality lists by the list's control name, "code|text" in list order: Banco do
// Brasil's here, the other eight from the list tables their change handlers map positions with.
const QHash<QString, QStringList> &ListasModalidade();

// Account controls of a bank page: supplier bank, agency, agency digit, account, account digit,
// the look-up button of the supplier bank, and the labels of the four account edits.
struct ContaPagina
{
    QString banco, agencia, digAgencia, conta, digConta, pesquisa;
    QString rotulos[4];
};

// By the page's suffix (empty: Bradesco PAGFOR).
ContaPagina ContaDaPagina(const QString &sufixo);

// The payee-name and payee-data panels of a bank page and their edits.
struct FavorecidoPagina
{
    QString painelNome, editNome, painelDados, radioDados, editDocumento;
};

// By the page's suffix (empty: Bradesco PAGFOR).
FavorecidoPagina FavorecidoDaPagina(const QString &s);

// The caption of a sub-page, by the role its name carries.
QString LegendaSubPagina(const QString &nome);

// The tax sub-page's panels of the six banks that have one, by the page's suffix.
QStringList PaineisTributo(const QString &s);
