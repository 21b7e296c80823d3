/*
 * Works out one title's net value and rewrites its texts from the arguments alone, with nothing
 * kept between calls but constant tables. The net value is built in a fixed order: value less
 * abatement, then the charges for lateness, then the discounts, then the fee, with amounts of zero
 * or below ignored up to that last step. The two text functions go through their input one
 * character at a time against a replacement table.
 */
#include "payables/RegrasTituloDetalhe.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace RegrasTituloDetalhe {

// A negative count is raised to zero and so rounds to whole units. Ties go to the even digit: with
// two decimals 2.345 gives 2.34 and 2.355 gives 2.36.
kv::Money ArredondaValor(int decimais, kv::Money valor)
{
    // The money type keeps four decimals; more are already exact.
    return valor.roundedHalfEven(std::clamp(decimais, 0, 4));
}

QString NormalizaNumeroTitulo(const QString &numero)
{
    struct Troca
    {
        const char16_t *de;
        QChar para;
    };
    // One character is replaced by one, so the number keeps its length and a field size checked
    // before still holds after. The ordinal signs and the loose accents share the first row: "Nº7"
    // becomes "N.7".
    static const Troca trocas[] = {
        {u"$@^`~\u00aa\u00b4\u00ba", QLatin1Char('.')},
        {u"\u00c0\u00c1\u00c2\u00c3\u00c4", QLatin1Char('A')},
        {u"\u00c8\u00c9\u00ca\u00cb", QLatin1Char('E')},
        {u"\u00cc\u00cd\u00ce\u00cf", QLatin1Char('I')},
        {u"\u00d2\u00d3\u00d4\u00d5\u00d6", QLatin1Char('O')},
        {u"\u00d9\u00da\u00db\u00dc", QLatin1Char('U')},
        {u"\u00e0\u00e1\u00e2\u00e3\u00e4", QLatin1Char('a')},
        {u"\u00e8\u00e9\u00ea\u00eb", QLatin1Char('e')},
        {u"\u00ec\u00ed\u00ee\u00ef", QLatin1Char('i')},
        {u"\u00f2\u00f3\u00f4\u00f5\u00f6", QLatin1Char('o')},
        {u"\u00f9\u00fa\u00fb\u00fc", QLatin1Char('u')},
    };
    QString r = numero;
    for (QChar &c : r) {
        for (const Troca &t : trocas) {
            if (QStringView(t.de).contains(c)) {
                c = t.para;
                break;
            }
        }
    }
    return r;
}

kv::Money ValorLiquidoCalculado(const ValoresTitulo &t, const QDate &hoje)
{
    // A settled title has nothing left to pay, so it returns zero before any charge or the fee is
    // looked at.
    if (t.liquidado)
        return {};
    const kv::Money zero;
    kv::Money base = t.valor;
    if (t.abatimento > zero)
        base -= t.abatimento;

    // The day zero of the date scale stands for an unset due date.
    QDate referencia = t.vencimentoOriginal.isValid() ? t.vencimentoOriginal : QDate(1899, 12, 30);
    // The weekend is forgiven on the Monday alone. Due Saturday and paid Monday, the reference
    // moves to today and no day is late; paid on Tuesday it stays Saturday, and three days of
    // interest are due.
    if (hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday)
            referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday)
            referencia = referencia.addDays(1);
    }
    // Uses the shifted reference, and a title due today is not late. The fine is charged once, the
    // interest per day: 0.50 a day over three days adds 1.50.
    const bool vencido = hoje > referencia;
    const kv::Money multa = vencido && t.multa > zero ? t.multa : zero;
    const kv::Money juros = vencido && t.moraDiaria > zero ? t.moraDiaria * referencia.daysTo(hoje) : zero;
    const kv::Money valorJuros = t.valorJuros > zero ? t.valorJuros : zero;

    kv::Money desconto;
    // The last discount day still counts. A percentage is taken from the full value, not from the
    // value less abatement: 5% on 1000 with an abatement of 100 gives 50, not 45.
    if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > zero)
        desconto = t.tipoDesconto == QLatin1String("%")
            ? kv::Money::mulDiv(t.valor, t.desconto, kv::Money(100))
            : t.desconto;
    kv::Money descontoDiario;
    // Counts from the original due date, not the shifted one: 0.20 a day paid five days early
    // gives 1.00.
    if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > zero)
        descontoDiario = t.descontoDiario * hoje.daysTo(t.vencimentoOriginal);

    kv::Money total = base + multa + juros + valorJuros;
    // An abatement limits the title to one discount, the dated one first and the daily one when
    // that is zero. For 100 with discounts of 10 and 5, no abatement gives 85; an abatement of 20
    // gives 70.
    if (t.abatimento <= zero)
        total = total - desconto - descontoDiario;
    else
        total -= desconto > zero ? desconto : descontoDiario;
    return total + t.taxaBoleto;
}

QString MascaraEntrada(const QString &mascara)
{
    if (mascara.isEmpty())
        return {};
    const QStringList partes = mascara.split(QLatin1Char(';'));
    const QString corpo = partes.value(0);
    // The middle part of the mask is dropped. A missing or empty third part falls back to "_" as
    // the blank character.
    const QString branco = partes.size() > 2 && !partes[2].isEmpty() ? partes[2].left(1) : QStringLiteral("_");
    // Old mask character -> input mask character.
    static const QHash<QChar, QChar> troca{
        {QLatin1Char('0'), QLatin1Char('9')}, {QLatin1Char('9'), QLatin1Char('0')},
        {QLatin1Char('L'), QLatin1Char('A')}, {QLatin1Char('l'), QLatin1Char('a')},
        {QLatin1Char('A'), QLatin1Char('N')}, {QLatin1Char('a'), QLatin1Char('n')},
        {QLatin1Char('C'), QLatin1Char('X')}, {QLatin1Char('c'), QLatin1Char('x')},
        {QLatin1Char('#'), QLatin1Char('#')}, {QLatin1Char('>'), QLatin1Char('>')},
        {QLatin1Char('<'), QLatin1Char('<')},
    };
    // Characters the input mask reads as rules: a literal one needs its escape.
    static const QString especiais = QStringLiteral("AaNnXx90DdHhBb#><![]{}\\");
    QString r;
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        // An escaped character is a literal and must skip the swap table, or "\9" would turn into
        // a digit rule. It keeps a backslash just where the input mask needs one: "\9" stays "\9"
        // and "\/" becomes "/". A backslash at the very end has nothing to escape and is handled
        // below as a literal.
        if (c == QLatin1Char('\\') && i + 1 < corpo.size()) {
            const QChar literal = corpo[++i];
            if (especiais.contains(literal))
                r += QLatin1Char('\\');
            r += literal;
        } else if (troca.contains(c)) {
            r += troca.value(c);
        } else {
            // A plain letter in the old mask can be a rule in the new one: "D" has to come out as
            // "\D".
            if (especiais.contains(c))
                r += QLatin1Char('\\');
            r += c;
        }
    }
    return r + QLatin1Char(';') + branco;
}

std::vector<ItemOrigem> ItensOrigem(bool academico)
{
    std::vector<ItemOrigem> r{
        {QLatin1Char('M'), QStringLiteral("Notas de Entradas")},
        {QLatin1Char('T'), QStringLiteral("Contratos")},
        {QLatin1Char('A'), QStringLiteral("Adiantamento")},
        {QLatin1Char('D'), QStringLiteral("Outras Despesas")},
        {QLatin1Char('P'), QStringLiteral("Previsões")},
        {QLatin1Char('C'), QStringLiteral("Acadêmico")},
        {QLatin1Char('O'), QStringLiteral("Conversão")},
        {QLatin1Char('L'), QStringLiteral("Folha Pagamento")},
    };
    // Position 5 is the "C" entry, so adding or moving an entry before it means changing this
    // number.
    if (!academico)
        r.erase(r.begin() + 5);
    return r;
}

} // namespace RegrasTituloDetalhe
