/*
 * Turns the choices made on the title list into names of criteria blocks, a rewritten query text,
 * a search value, an opening mode and a row colour. A word search is driven by the field's index:
 * it picks the entry of CamposPesquisa, the block name and the operators offered. The chosen
 * operator then goes to both AplicaOperadorPesquisa and ValorPesquisa, and must be the same for
 * the two, since LIKE in the text relies on the "%" put into the value.
 */
#include "payables/RegrasTituloPagar.h"

#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"

#include <QRegularExpression>

namespace RegrasTituloPagar {

QStringList BlocosCriterio()
{
    QStringList blocos;
    // The bound is the last index of CamposPesquisa; a field added there needs it raised, or its
    // block is missing from this list.
    for (int i = 0; i <= 13; ++i)
        blocos << BlocoDoCampo(i);
    for (const char *b : {"A", "B", "C", "D", "E", "U", "U2", "R", "F"})
        blocos << QStringLiteral("CRITERIO-") + QString::fromLatin1(b);
    return blocos;
}

QStringList BlocosDoStatus(bool aberto, bool liquidado, bool vencido)
{
    struct Linha
    {
        bool aberto, liquidado, vencido;
        const char *blocos;
    };
    static const Linha tabela[] = {
        {true, false, false, "A B"}, // open and not yet due
        {true, true, false, "F"},    // not overdue, or settled
        {true, false, true, "A"},    // open
        {false, true, false, "D"},   // settled
        {false, true, true, "C"},    // due before today
        {false, false, true, "A C"}, // open and overdue
    };
    // The three boxes must match a row exactly. Open and overdue without settled finds "A C" and
    // returns CRITERIO-A and CRITERIO-C. The names used in the table must also stand in
    // BlocosCriterio, which lists the blocks to switch off.
    for (const Linha &l : tabela) {
        if (l.aberto == aberto && l.liquidado == liquidado && l.vencido == vencido) {
            QStringList r;
            for (const QString &b : QString::fromLatin1(l.blocos).split(QLatin1Char(' ')))
                r << QStringLiteral("CRITERIO-") + b;
            return r;
        }
    }
    // All three ticked, or none: no status condition.
    return {};
}

const std::vector<CampoPesquisa> &CamposPesquisa()
{
    // The position is the contract: BlocoDoCampo and OperadoresDoCampo work from the same index,
    // so an entry put in the middle shifts the blocks and operators of those after it. New fields
    // belong at the end.
    static const std::vector<CampoPesquisa> campos = {
        {QStringLiteral("Numero_Titulo"), QStringLiteral("NUMERO_TITULO"), TipoPesquisa::Texto},
        {QStringLiteral("Sequencial_Titulo_Pagar"), QStringLiteral("CHAVE"), TipoPesquisa::Numero},
        {QStringLiteral("Codigo_Especie"), QStringLiteral("CODIGO_ESPECIE"), TipoPesquisa::Texto},
        {QStringLiteral("Numero_Titulo_Banco"), QStringLiteral("NUMERO_TITULO_BANCO"), TipoPesquisa::Texto},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), TipoPesquisa::Texto},
        {QStringLiteral("Nome_Fantasia_Fornecedor"), QStringLiteral("NOME_FANTASIA"), TipoPesquisa::Texto},
        {QStringLiteral("Data_Emissao"), QStringLiteral("DATA_EMISSAO"), TipoPesquisa::Data},
        {QStringLiteral("Data_Vencimento"), QStringLiteral("DATA_VENCIMENTO"), TipoPesquisa::Data},
        {QStringLiteral("Data_Baixa"), QStringLiteral("DATA_BAIXA"), TipoPesquisa::Data},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), TipoPesquisa::Numero},
        {QStringLiteral("Código Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), TipoPesquisa::Texto},
        {QStringLiteral("No. Ordem Venda"), QStringLiteral("NUMERO_ORDEM_VENDA"), TipoPesquisa::Texto},
        {QStringLiteral("No. Referência Frigorifico"), QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"),
         TipoPesquisa::Texto},
        {QStringLiteral("No. Referência Cliente"), QStringLiteral("NUMERO_REFERENCIA_CLIENTE"),
         TipoPesquisa::Texto},
    };
    return campos;
}

QString BlocoDoCampo(int indice)
{
    // Two digits with a leading zero, so index 3 gives CRITERIO-03.
    return QStringLiteral("CRITERIO-") + QStringLiteral("%1").arg(indice, 2, 10, QLatin1Char('0'));
}

namespace {

const QStringList &Comparacoes()
{
    static const QStringList c{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                               QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    return c;
}

} // namespace

QStringList OperadoresDoCampo(int indice)
{
    // In CamposPesquisa, 1 is the key, 6 to 8 are the dates and 9 is the value. The index is not
    // checked: one outside the table gets the full operator list.
    if (indice == 1 || (indice >= 6 && indice <= 9))
        return Comparacoes();
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                       QStringLiteral("Finalizado")}
        + Comparacoes();
}

bool OperadorTexto(const QString &operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
}

QStringList AplicaOperadorPesquisa(const QStringList &sql, const QString &bloco,
                                   const QString &operador)
{
    // The operator is settled before a line is touched, so an unknown one throws with nothing
    // rewritten.
    QString novo;
    if (OperadorTexto(operador))
        novo = QStringLiteral("LIKE");
    else if (Comparacoes().contains(operador))
        novo = operador;
    else
        throw kv::Error(QStringLiteral("Operador de pesquisa desconhecido: ") + operador);
    // The block's name with its delimiter's bracket, so CRITERIO-U never matches CRITERIO-U2.
    const QString marca = bloco + QLatin1Char('(');
    // A number column compared with a typed text compares as numbers; LIKE only works on the
    // number's text, so there the column becomes its text and the value stays as typed.
    static const QRegularExpression numero(
        QStringLiteral(R"(([\w.]+)\s*=\s*CAST\((:\w+) AS numeric\))"));
    QStringList r = sql;
    for (QString &linha : r) {
        if (!linha.contains(marca))
            continue;
        // Must run before the general replacement, because the pattern looks for the "=" that step
        // removes. "T.CHAVE = CAST(:CHAVE AS numeric)" becomes "CAST(T.CHAVE AS varchar) =
        // :CHAVE", and then "=" turns into LIKE.
        if (novo == QLatin1String("LIKE"))
            linha.replace(numero, QStringLiteral("CAST(\\1 AS varchar) = \\2"));
        // Replaces each "=" on the line, not just the first, so a criteria line must hold a single
        // comparison and no "<=" or ">=".
        linha.replace(QLatin1Char('='), novo);
    }
    return r;
}

QString ValorPesquisa(const QString &texto, Caixa caixa, const QString &operador)
{
    // Trimming and case come before the wrapping, so the spaces around the typed text never end up
    // inside the "%" signs: " ab " with "Contendo" gives "%ab%". Empty text with "Contendo" gives
    // "%%", which LIKE matches with any text that is not null.
    QString v = texto.trimmed();
    if (caixa == Caixa::Maiuscula)
        v = MaiusculasAZ(v);
    else if (caixa == Caixa::Minuscula)
        v = MinusculasAZ(v);
    if (operador == QLatin1String("Contendo"))
        return QLatin1Char('%') + v + QLatin1Char('%');
    if (operador == QLatin1String("Iniciado"))
        return v + QLatin1Char('%');
    if (operador == QLatin1String("Finalizado"))
        return QLatin1Char('%') + v;
    return v;
}

ModoDetalhe DecisaoAltera(qint64 existeAprovacao, qint64 existeVisto, qint64 alteraTituloPagar)
{
    // The parameter outweighs both counts: 0 approvals, 2 seen rows and parameter 0 give viewing,
    // while the same counts with parameter 1 give editing.
    if ((existeAprovacao <= 0 && existeVisto <= 0) || alteraTituloPagar != 0)
        return ModoDetalhe::Edita;
    return ModoDetalhe::Visualiza;
}

CorLinha CorDaLinha(bool liquidado, const QDate &vencimento, const QDate &hoje)
{
    // Tested first, so a settled title whose due date has passed does not turn red.
    if (liquidado)
        return CorLinha::Padrao;
    // A title due today is not late yet and stays blue, as does one without a due date.
    if (vencimento.isValid() && vencimento < hoje)
        return CorLinha::Vermelho;
    return CorLinha::Azul;
}

} // namespace RegrasTituloPagar
