#include "platform/text/Extenso.h"

#include <QStringList>

#include <vector>

namespace kv::text {

namespace {

const char *const kUnidades[] = {"zero",   "um",       "dois",      "três",     "quatro",
                                 "cinco",  "seis",     "sete",      "oito",     "nove",
                                 "dez",    "onze",     "doze",      "treze",    "quatorze",
                                 "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta",
                                "setenta", "oitenta", "noventa"};
const char *const kCentenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                 "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct Escala
{
    const char *singular;
    const char *plural;
};
// Index 1 is the thousands, written "mil" also for one thousand.
const Escala kEscalas[] = {{"", ""},
                           {"mil", "mil"},
                           {"milhão", "milhões"},
                           {"bilhão", "bilhões"},
                           {"trilhão", "trilhões"},
                           {"quatrilhão", "quatrilhões"},
                           {"quintilhão", "quintilhões"}};

// 1 to 999.
QString centena(int n)
{
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100)
        partes << QString::fromUtf8(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[resto / 10]);
        if (resto % 10)
            partes << QString::fromUtf8(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

// 1 and above; the largest qint64's magnitude is still in the quintillions.
QString porExtenso(quint64 numero)
{
    // Groups of three digits, lowest first.
    std::vector<int> grupos;
    for (quint64 n = numero; n > 0; n /= 1000)
        grupos.push_back(int(n % 1000));

    // The last group that is not zero joins with "e" when it is below one hundred or a round
    // hundred ("mil e cem", "um milhão e vinte"); the other groups follow one another.
    size_t ultimo = 0;
    while (grupos[ultimo] == 0)
        ++ultimo;

    QString texto;
    for (size_t i = grupos.size(); i-- > 0;) {
        const int g = grupos[i];
        if (g == 0)
            continue;
        QString parte;
        if (i == 1 && g == 1)
            parte = QString::fromUtf8(kEscalas[1].singular);
        else {
            parte = centena(g);
            if (i > 0)
                parte += u' ' + QString::fromUtf8(g == 1 ? kEscalas[i].singular : kEscalas[i].plural);
        }
        if (!texto.isEmpty())
            texto += (i == ultimo && (g < 100 || g % 100 == 0)) ? QStringLiteral(" e ") : QStringLiteral(" ");
        texto += parte;
    }
    return texto;
}

} // namespace

QString NumeroPorExtenso(qint64 numero)
{
    if (numero == 0)
        return QStringLiteral("zero");
    // The magnitude as unsigned: the smallest qint64 has no positive counterpart.
    if (numero < 0)
        return QStringLiteral("menos ") + porExtenso(quint64(0) - quint64(numero));
    return porExtenso(quint64(numero));
}

QString Extenso::Texto(kv::Money valor) const
{
    const kv::Money centavosTotais = valor.roundToCents();
    const bool negativo = centavosTotais.isNegative();
    const qint64 totalCentavos = centavosTotais.abs().raw() / 100;
    const qint64 inteiro = totalCentavos / 100;
    const qint64 centavos = totalCentavos % 100;

    QString texto;
    if (inteiro > 0) {
        texto = NumeroPorExtenso(inteiro);
        // "um milhão de reais", "dois bilhões de reais": a round million takes "de".
        if (inteiro >= 1000000 && inteiro % 1000000 == 0)
            texto += QStringLiteral(" de");
        texto += u' ' + (inteiro == 1 ? MoedaSingular : MoedaPlural);
    }
    if (centavos > 0) {
        if (!texto.isEmpty())
            texto += QStringLiteral(" e ");
        texto += NumeroPorExtenso(centavos) + u' ' + (centavos == 1 ? CentavoSingular : CentavoPlural);
    }
    if (texto.isEmpty())
        texto = QStringLiteral("zero ") + MoedaPlural;
    return negativo ? QStringLiteral("menos ") + texto : texto;
}

QString ValorPorExtenso(kv::Money valor)
{
    return Extenso().Texto(valor);
}

} // namespace kv::text
