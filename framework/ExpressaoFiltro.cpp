/*
 * Turns a filter criterion and an order list typed by the user into SQL in which names come from
 * the list's own columns and values are bound parameters. The criterion is cut into tokens, then
 * read by a recursive reader whose methods mirror the grammar: each returns the SQL of what it
 * consumed and appends its values to a shared list. Parameters are therefore numbered in the order
 * the values are typed. The order list has a small parser of its own, which binds nothing. A
 * refusal is thrown as ErroExpressaoFiltro, with no partial result.
 */
#include "framework/ExpressaoFiltro.h"

#include "framework/ClausulaSQL.h"
#include "shell/U_Funcoes_SQL.h"

#include <QDate>

namespace {

// A criterion is typed by a person: these bounds are far above any real one and keep a
// pasted or generated monster from exhausting the stack or the server.
constexpr int TamanhoMaximo = 10000;
constexpr int ProfundidadeMaxima = 100;

enum class Tipo { Nome, NomeAspas, Texto, Numero, Simbolo, Fim };

struct Token
{
    Tipo tipo;
    QString texto; // name, literal value or symbol
    // Counted from 0; the messages add 1 for the user.
    int posicao;
};

// Does not return, which lets the parsing functions end on a refusal without a return value.
[[noreturn]] void recusa(const QString &motivo)
{
    throw ErroExpressaoFiltro(motivo);
}

// Cuts the criterion into tokens. Keywords come out as plain names, because only the reader knows
// where a word is a keyword and where it is a column.
std::vector<Token> separa(const QString &s)
{
    std::vector<Token> tokens;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int inicio = i;
        if (c.isLetter() || c == QLatin1Char('_')) {
            while (i < n && (s.at(i).isLetterOrNumber() || s.at(i) == QLatin1Char('_')))
                ++i;
            tokens.push_back({Tipo::Nome, s.mid(inicio, i - inicio), inicio});
        } else if (c.isDigit()
                   || (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1).isDigit())) {
            // A sign belongs to the number: the criterion has no arithmetic.
            if (c == QLatin1Char('-'))
                ++i;
            while (i < n && s.at(i).isDigit())
                ++i;
            // The point belongs to the number only when a digit follows. A comma never does: 10,5
            // gives the number 10, a comma and the number 5, so inside IN it is two items.
            if (i + 1 < n && s.at(i) == QLatin1Char('.') && s.at(i + 1).isDigit()) {
                ++i;
                while (i < n && s.at(i).isDigit())
                    ++i;
            }
            // Without this check 12abc would be split into the number 12 and the name abc.
            if (i < n && (s.at(i).isLetter() || s.at(i) == QLatin1Char('_')))
                recusa(QStringLiteral("Número inválido na posição %1.").arg(inicio + 1));
            tokens.push_back({Tipo::Numero, s.mid(inicio, i - inicio), inicio});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString valor;
            ++i;
            for (;;) {
                if (i >= n)
                    recusa(QStringLiteral("Texto sem fim na posição %1.").arg(inicio + 1));
                if (s.at(i) == c) {
                    // A doubled quote stands for one quote inside the text: 'a''b' gives a'b. A
                    // single one closes it.
                    if (i + 1 < n && s.at(i + 1) == c) {
                        valor += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // The server's texts end at a NUL: the value would arrive cut.
                if (s.at(i).isNull())
                    recusa(QStringLiteral("Caractere nulo no texto na posição %1.").arg(i + 1));
                valor += s.at(i++);
            }
            tokens.push_back({c == QLatin1Char('"') ? Tipo::NomeAspas : Tipo::Texto, valor, inicio});
        } else {
            // The two-character symbols must come first: the first match wins, and <= would
            // otherwise be read as < followed by =.
            static const QStringList simbolos{QStringLiteral("<>"), QStringLiteral("!="),
                                              QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("="),  QStringLiteral("<"),
                                              QStringLiteral(">"),  QStringLiteral("("),
                                              QStringLiteral(")"),  QStringLiteral(",")};
            bool achou = false;
            for (const QString &sim : simbolos) {
                if (s.mid(i, sim.size()) == sim) {
                    tokens.push_back({Tipo::Simbolo, sim, inicio});
                    i += int(sim.size());
                    achou = true;
                    break;
                }
            }
            if (!achou)
                recusa(QStringLiteral("Caractere não permitido \"%1\" na posição %2.")
                           .arg(c)
                           .arg(inicio + 1));
        }
    }
    // The end marker lets the reader look at the current token without a bounds check: the
    // position advances only past a token that was recognised, and this one is never consumed.
    tokens.push_back({Tipo::Fim, QString(), int(n)});
    return tokens;
}

// Recursive descent over the tokens, one method per grammar rule. An instance serves a single
// translation, since traduz moves the values out and leaves the position at the end.
class Leitor
{
public:
    Leitor(const QString &texto, const std::vector<CampoCriterio> &campos, const QString &prefixo)
        : m_tokens(separa(texto))
        , m_campos(campos)
        , m_prefixo(prefixo)
    {
    }

    ExpressaoTraduzida traduz()
    {
        ExpressaoTraduzida r;
        r.sql = expressao();
        // A complete expression may be followed by leftovers, as in A = 1 B, and these must not be
        // dropped silently.
        if (atual().tipo != Tipo::Fim)
            inesperado();
        r.valores = std::move(m_valores);
        return r;
    }

private:
    const Token &atual() const { return m_tokens[m_pos]; }
    bool ehPalavra(const char *palavra) const
    {
        return atual().tipo == Tipo::Nome
            && atual().texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }
    bool ehSimbolo(const char *simbolo) const
    {
        return atual().tipo == Tipo::Simbolo && atual().texto == QLatin1String(simbolo);
    }
    bool aceitaPalavra(const char *palavra)
    {
        if (!ehPalavra(palavra))
            return false;
        ++m_pos;
        return true;
    }
    void exigeSimbolo(const char *simbolo)
    {
        if (!ehSimbolo(simbolo))
            inesperado();
        ++m_pos;
    }
    [[noreturn]] void inesperado() const
    {
        if (atual().tipo == Tipo::Fim)
            recusa(QStringLiteral("O critério termina antes do esperado."));
        recusa(QStringLiteral("\"%1\" não esperado na posição %2.")
                   .arg(atual().texto)
                   .arg(atual().posicao + 1));
    }

    static bool reservada(const QString &nome)
    {
        static const QStringList palavras{"AND", "OR", "NOT", "LIKE", "IN", "BETWEEN",
                                          "IS", "NULL", "TO_DATE"};
        return palavras.contains(nome, Qt::CaseInsensitive);
    }

    // OR binds loosest, so it is read at the outermost level: A = 1 OR B = 2 AND C = 3 becomes one
    // termo, then a second holding both sides of the AND. SQL has the same precedence, so no
    // parentheses need to be added.
    QString expressao()
    {
        QString s = termo();
        while (aceitaPalavra("OR"))
            s += QStringLiteral(" OR ") + termo();
        return s;
    }

    QString termo()
    {
        QString s = fator();
        while (aceitaPalavra("AND"))
            s += QStringLiteral(" AND ") + fator();
        return s;
    }

    QString fator()
    {
        if (ehPalavra("NOT") || ehSimbolo("(")) {
            // Counts the levels open at this moment, not the total: NOT (A = 1) uses two, and both
            // are given back on the way out, so groups side by side do not add up. The check comes
            // before the recursion it limits.
            if (++m_profundidade > ProfundidadeMaxima)
                recusa(QStringLiteral("O critério passa de %1 níveis de parênteses ou NOT.")
                           .arg(ProfundidadeMaxima));
            QString s;
            if (aceitaPalavra("NOT")) {
                s = QStringLiteral("NOT ") + fator();
            } else {
                ++m_pos;
                const QString dentro = expressao();
                exigeSimbolo(")");
                // The user's parentheses are written back, as the grouping would otherwise be lost
                // in the text.
                s = QLatin1Char('(') + dentro + QLatin1Char(')');
            }
            --m_profundidade;
            return s;
        }
        return predicado();
    }

    // One side of a comparison, already written as SQL. With both markers at their defaults it is
    // a number or a date, which lado leaves untouched. The text is kept as an index because
    // m_valores may reallocate while later operands are read.
    struct Operando
    {
        QString sql;
        const CampoCriterio *campo = nullptr; // a column of the list
        int texto = -1;                       // a text literal: its bound value
    };

    // LIKE works on text: a number or date column is compared as its text, as the look-ups do.
    static QString comoTexto(const Operando &o)
    {
        return o.campo ? SqlColunaComoTexto(o.sql, o.campo->tipo == TipoCampoCriterio::Numero)
                       : o.sql;
    }

    // A text compared with a number column is a number typed by the user ('1040,50'), read as
    // the ERP reads one; anything else stays as it is.
    QString lado(const Operando &o, const Operando &outro)
    {
        if (o.texto < 0 || !outro.campo || outro.campo->tipo != TipoCampoCriterio::Numero)
            return o.sql;
        // The value was bound before the other side was known, so its entry is amended here. The
        // column name recorded in it marks the value for the number check made before filtering.
        ValorLigado &v = m_valores[std::size_t(o.texto)];
        v.tipo = kv::db::FieldType::String;
        v.campoNumero = outro.campo->nome;
        return SqlValorDigitado(o.sql, true);
    }

    QString predicado()
    {
        const Operando esquerda = operando();
        static const QStringList comparacoes{"=", "<>", "!=", "<", ">", "<=", ">="};
        if (atual().tipo == Tipo::Simbolo && comparacoes.contains(atual().texto)) {
            const QString op = atual().texto == QLatin1String("!=") ? QStringLiteral("<>")
                                                                     : atual().texto;
            ++m_pos;
            const Operando direita = operando();
            // Both operands must be read before either is written, since the column may stand on
            // the right, as in '10,5' = QTD.
            return lado(esquerda, direita) + QLatin1Char(' ') + op + QLatin1Char(' ')
                + lado(direita, esquerda);
        }
        if (aceitaPalavra("IS")) {
            const bool nao = aceitaPalavra("NOT");
            if (!aceitaPalavra("NULL"))
                inesperado();
            return esquerda.sql + (nao ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        }
        // This NOT precedes LIKE, BETWEEN or IN; after it a comparison symbol is refused, so A NOT
        // = 1 does not pass.
        const QString nao = aceitaPalavra("NOT") ? QStringLiteral(" NOT") : QString();
        // The texts skip lado here: a pattern such as '10%' is no number, even against a number
        // column.
        if (aceitaPalavra("LIKE"))
            return comoTexto(esquerda) + nao + QStringLiteral(" LIKE ") + comoTexto(operando());
        if (aceitaPalavra("BETWEEN")) {
            // The AND of BETWEEN is consumed here, before termo can take it for a conjunction: in
            // A BETWEEN 1 AND 5 AND B = 2 only the second AND joins predicates. Reading the lower
            // bound into a variable first also keeps its parameter number below the upper one's.
            const QString de = lado(operando(), esquerda);
            if (!aceitaPalavra("AND"))
                inesperado();
            return esquerda.sql + nao + QStringLiteral(" BETWEEN ") + de + QStringLiteral(" AND ")
                + lado(operando(), esquerda);
        }
        if (aceitaPalavra("IN")) {
            exigeSimbolo("(");
            // At least one item is required: operando refuses the closing parenthesis of an empty
            // list.
            QStringList itens{lado(operando(), esquerda)};
            while (ehSimbolo(",")) {
                ++m_pos;
                itens << lado(operando(), esquerda);
            }
            exigeSimbolo(")");
            return esquerda.sql + nao + QStringLiteral(" IN (") + itens.join(QStringLiteral(", "))
                + QLatin1Char(')');
        }
        inesperado();
    }

    // Stores the value and returns its placeholder. Nothing is removed from the list while
    // reading, so size + 1 is unique: with the prefix KV_FILTRO_ the first value is :KV_FILTRO_1,
    // at index 0. Criteria sharing one statement need different prefixes.
    QString liga(const QVariant &valor, kv::db::FieldType tipo)
    {
        const QString nome = m_prefixo + QString::number(m_valores.size() + 1);
        m_valores.push_back({nome, valor, tipo});
        return QLatin1Char(':') + nome;
    }

    Operando coluna(const QString &nome, bool entreAspas)
    {
        for (const CampoCriterio &c : m_campos) {
            // A quoted name must match the list's spelling, while a bare one matches in any case.
            // The first match wins, and the SQL receives the list's spelling, not the typed one.
            const bool igual = entreAspas
                ? (c.nome == nome || NomeEntreAspas(c.nome) == NomeEntreAspas(nome))
                : c.nome.compare(nome, Qt::CaseInsensitive) == 0;
            if (igual)
                return {NomeEntreAspas(c.nome), &c};
        }
        recusa(QStringLiteral("\"%1\" não é um campo da lista.").arg(nome));
    }

    Operando operando()
    {
        const Token t = atual();
        switch (t.tipo) {
        case Tipo::Texto: {
            ++m_pos;
            // Taken before liga appends, so it is the index the new value will occupy.
            const int indice = int(m_valores.size());
            return {liga(t.texto, kv::db::FieldType::Unknown), nullptr, indice};
        }
        case Tipo::Numero:
            ++m_pos;
            return {liga(t.texto, kv::db::FieldType::Unknown)};
        case Tipo::NomeAspas:
            ++m_pos;
            return coluna(t.texto, true);
        case Tipo::Nome:
            // Must be tested before reservada, whose list includes TO_DATE. A column bearing a
            // reserved word as its name can still be used in double quotes, which take the branch
            // above.
            if (t.texto.compare(QLatin1String("TO_DATE"), Qt::CaseInsensitive) == 0) {
                ++m_pos;
                return {data()};
            }
            if (reservada(t.texto))
                inesperado();
            ++m_pos;
            return coluna(t.texto, false);
        default:
            inesperado();
        }
    }

    // The form the dialog itself writes for a date field.
    QString data()
    {
        exigeSimbolo("(");
        if (atual().tipo != Tipo::Texto)
            inesperado();
        const QString texto = atual().texto;
        ++m_pos;
        exigeSimbolo(",");
        if (atual().tipo != Tipo::Texto
            || atual().texto.compare(QLatin1String("DD-MM-YYYY"), Qt::CaseInsensitive) != 0)
            inesperado();
        ++m_pos;
        exigeSimbolo(")");
        // The text is read with slashes although the mask has hyphens; the mask is only checked,
        // never used. What reaches the SQL is a bound date, so TO_DATE itself is not written, and
        // an impossible day such as 31 February is refused here.
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            recusa(QStringLiteral("Data inválida: %1.").arg(texto));
        return liga(d, kv::db::FieldType::Date);
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    // A reference, and Operando points into it: the caller's list must outlive the reader.
    const std::vector<CampoCriterio> &m_campos;
    QString m_prefixo;
    std::vector<ValorLigado> m_valores;
    int m_profundidade = 0;
};

} // namespace

ExpressaoTraduzida TraduzCriterio(const QString &criterio, const std::vector<CampoCriterio> &campos,
                                  const QString &prefixo)
{
    // A blank criterion is no error: the result has empty SQL and no values.
    if (criterio.trimmed().isEmpty())
        return {};
    if (criterio.size() > TamanhoMaximo)
        recusa(QStringLiteral("O critério passa de %1 caracteres.").arg(TamanhoMaximo));
    return Leitor(criterio, campos, prefixo).traduz();
}

namespace {

// Tells whether a name can be written without quotes: ASCII letters, digits and underscores, not
// starting with a digit. The limit of 127 is needed because isLetter also accepts accented
// letters.
bool identificadorSimples(const QString &nome)
{
    if (nome.isEmpty() || !(nome.at(0).isLetter() || nome.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : nome) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
            return false;
    }
    return true;
}

// One entry of the order list: a column of the list, bare as the list spells it or in double
// quotes, then optionally blanks and ASC or DESC. Written again from the list's own name.
QString traduzEntradaOrdem(const QString &bruta, const QStringList &colunas)
{
    // Always throws; the quoted-name loop below has no end condition of its own and relies on
    // that.
    auto invalida = [&bruta]() {
        recusa(QStringLiteral("Classificação inválida: %1").arg(bruta.trimmed()));
    };
    const QChar branco(QLatin1Char(' '));
    int i = 0;
    const int n = int(bruta.size());
    while (i < n && bruta.at(i) == branco)
        ++i;
    QString nome;
    bool entreAspas = false;
    if (i < n && bruta.at(i) == QLatin1Char('"')) {
        entreAspas = true;
        for (++i;; ++i) {
            if (i >= n)
                invalida();
            if (bruta.at(i) == QLatin1Char('"')) {
                if (i + 1 < n && bruta.at(i + 1) == QLatin1Char('"')) {
                    nome += QLatin1Char('"');
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            nome += bruta.at(i);
        }
    } else {
        while (i < n && bruta.at(i) != branco)
            nome += bruta.at(i++);
    }
    const int depoisDoNome = i;
    while (i < n && bruta.at(i) == branco)
        ++i;
    // Catches a direction glued to a closing quote, as in "COD"desc. A bare name runs up to the
    // next blank, so it cannot be followed directly by one.
    const bool separada = i > depoisDoNome;
    QString direcao;
    while (i < n && bruta.at(i) != branco)
        direcao += bruta.at(i++);
    while (i < n && bruta.at(i) == branco)
        ++i;
    direcao = direcao.toLower();
    // Text left at this point is a third word, as in COD desc X.
    if (nome.isEmpty() || i < n
        || (!direcao.isEmpty()
            && (!separada
                || (direcao != QLatin1String("asc") && direcao != QLatin1String("desc")))))
        invalida();

    QString achada;
    for (const QString &c : colunas) {
        // Unlike in the criterion, a bare name must match the case of the list here.
        const bool igual = entreAspas ? (c == nome || NomeEntreAspas(c) == NomeEntreAspas(nome))
                                      : c == nome;
        if (igual) {
            achada = c;
            break;
        }
    }
    if (achada.isEmpty())
        recusa(QStringLiteral("\"%1\" não é um campo da lista.").arg(nome));
    if (direcao == QLatin1String("desc"))
        return NomeEntreAspas(achada) + QStringLiteral(" desc");
    // COD stays COD and COD ASC becomes COD asc, but COD desc was already returned above with its
    // name quoted.
    const QString coluna = !entreAspas && identificadorSimples(achada) ? achada
                                                                       : NomeEntreAspas(achada);
    return direcao.isEmpty() ? coluna : coluna + QStringLiteral(" asc");
}

} // namespace

QString TraduzOrdenacao(const QString &ordem, const QStringList &colunas)
{
    QStringList saida;
    // Empty pieces are kept, so a trailing comma or an entirely empty order is refused.
    for (const QString &entrada : ordem.split(QLatin1Char(',')))
        saida << traduzEntradaOrdem(entrada, colunas);
    return saida.join(QLatin1Char(','));
}
