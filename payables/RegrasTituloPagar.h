#pragma once

// The rule tables of the payable-title list: the optional criteria blocks and which status
// boxes switch them, the word-search fields with their operators and the rewrite of a search
// block's comparison, the choice between editing and viewing a title, and the colour of a row.
// Pure functions: no state, no database.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace RegrasTituloPagar {

// Every criteria block of the list query, in the order they are switched off.
QStringList BlocosCriterio();

// The status blocks for the three boxes "Abertos", "Liquidados" and "Vencidos".
QStringList BlocosDoStatus(bool aberto, bool liquidado, bool vencido);

enum class TipoPesquisa { Texto, Numero, Data };

struct CampoPesquisa
{
    QString item;      // the text of ComboBox1
    QString parametro; // the parameter that carries the value
    TipoPesquisa tipo;
};

// The fourteen search fields, by their index in ComboBox1.
const std::vector<CampoPesquisa> &CamposPesquisa();
// The block a search field switches on: "CRITERIO-" and the index in two digits.
QString BlocoDoCampo(int indice);
// The operators offered for a search field: comparisons only for the key, the dates and the
// value; the text operators first for the others.
QStringList OperadoresDoCampo(int indice);
// True for "Contendo", "Iniciado" and "Finalizado".
bool OperadorTexto(const QString &operador);
// Each line holding the block's name gets its "=" replaced by LIKE (text operators) or by the
// comparison chosen; any other operator is refused (kv::Error), so only the fixed list reaches
// the text.
QStringList AplicaOperadorPesquisa(const QStringList &sql, const QString &bloco,
                                   const QString &operador);

enum class Caixa { Maiuscula, Minuscula, Identico };
// The searched value: trimmed, in the chosen case, wrapped in "%" as the operator asks.
QString ValorPesquisa(const QString &texto, Caixa caixa, const QString &operador);

enum class ModoDetalhe { Edita, Visualiza };
// "Altera": a title with neither an approval nor a "seen" row is edited; one with either is
// only viewed, unless the company's parameters allow changing approved titles.
ModoDetalhe DecisaoAltera(qint64 existeAprovacao, qint64 existeVisto, qint64 alteraTituloPagar);

enum class CorLinha { Padrao, Vermelho, Azul };
// An open title due before today is red, another open one blue, a settled one as the grid is.
CorLinha CorDaLinha(bool liquidado, const QDate &vencimento, const QDate &hoje);

} // namespace RegrasTituloPagar
