/*
 * Checks the 44-digit code of a collection bar code, takes it apart into value, due date and
 * typed-line blocks, and goes the other way from four typed blocks back to the code.
 * DecompoeArrecadacao cuts nothing until RecusaArrecadacao has accepted the code, and
 * DecompoeCodBarraArrecadacao adds the error box. SaiBlocoArrecadacao judges one block at a time.
 * Both directions take the check-digit modulo from the code's third digit, and no state is kept
 * between calls.
 */
#include "modality/CodigoBarraArrecadacao.h"

#include "banks/CorteCodigoBoleto.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Texto.h"

#include <algorithm>

namespace {

int moduloDoTerceiro(QChar c)
{
    return (c == u'6' || c == u'7') ? 10 : 11;
}

// Empty text or any character other than 0 to 9, a sign or blank included, clears ok. There is no
// overflow check: callers pass at most four digits.
int numero(const QString &digitos, bool &ok)
{
    ok = !digitos.isEmpty();
    int n = 0;
    for (QChar c : digitos) {
        if (c < u'0' || c > u'9') {
            ok = false;
            return 0;
        }
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// Accepts only 0 to 9, not the digits of other scripts that QChar::isDigit would let through.
// Empty text is refused.
bool soDigitos(const QString &texto)
{
    return !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// A code shorter than three characters gets 11, because the null character stands in for the
// missing digit.
int ModuloArrecadacao(const QString &codigo)
{
    return moduloDoTerceiro(codigo.size() > 2 ? codigo.at(2) : QChar());
}

QDate VencimentoArrecadacao(const QString &codigo, const QDate &dataEmissao)
{
    if (codigo.size() != 44)
        return QDate();
    // The offsets count from zero.
    const QString livre = codigo.mid(codigo.at(1) == u'6' ? 23 : 19);
    bool okAno = false, okMes = false, okDia = false;
    const int ano = numero(livre.mid(0, 4), okAno);
    const int mes = numero(livre.mid(4, 2), okMes);
    const int dia = numero(livre.mid(6, 2), okDia);
    // Year 0 is no year of the dd/mm/yyyy calendar either.
    if (!okAno || !okMes || !okDia || ano < 1)
        return QDate();
    const QDate data(ano, mes, dia);
    // A free field starting with 20300230 has digits throughout but names 30 February, so it
    // yields no date.
    if (!data.isValid() || (dataEmissao.isValid() && dataEmissao > data))
        return QDate();
    return data;
}

bool CodBarraTemVencimento(const QString &codigo, const QDate &dataEmissao)
{
    return VencimentoArrecadacao(codigo, dataEmissao).isValid();
}

// The order matters: the length test comes before the single positions are read, so at() stays
// within the text.
QString RecusaArrecadacao(const QString &codigo)
{
    if (!soDigitos(codigo))
        return MsgArrecadacaoSoDigitos;
    if (codigo.size() != 44)
        return MsgQuantidadeDigitosCodBarra;
    if (codigo.at(0) != u'8')
        return MsgArrecadacaoProduto;
    if (codigo.at(2) < u'6' || codigo.at(2) > u'9')
        return MsgArrecadacaoValor;
    // The general check digit sits at index 3 and is left out of its own calculation, which runs
    // over the other 43 digits.
    const int dv = CalculaDVModulo(codigo.mid(0, 3) + codigo.mid(4), ModuloArrecadacao(codigo));
    if (QString::number(dv) != codigo.mid(3, 1))
        return MsgDigitoArrecadacao;
    return {};
}

DecomposicaoArrecadacao DecompoeArrecadacao(const QString &codigo, const QDate &dataEmissao)
{
    DecomposicaoArrecadacao r;
    r.erro = RecusaArrecadacao(codigo);
    if (!r.erro.isEmpty())
        return r;
    TCodBarFEBRABAN &c = r.codigo;
    c.codigoBarra = codigo;
    // Four cuts of 11 digits use up the 44; the loop below adds a check digit to each, making the
    // 48 of the typed line.
    c.linhaDigitavelBloco1 = codigo.mid(0, 11);
    c.linhaDigitavelBloco2 = codigo.mid(11, 11);
    c.linhaDigitavelBloco3 = codigo.mid(22, 11);
    c.linhaDigitavelBloco4 = codigo.mid(33, 11);
    // The eleven digits from index 4 are cents: "00000012345" is 123.45.
    const auto centavos = CorteCodigoBoleto::valorEmCentavos(codigo.mid(4, 11));
    c.Valor = centavos ? *centavos : kv::Money();
    c.DataVencimento = VencimentoArrecadacao(codigo, dataEmissao);

    const int m = ModuloArrecadacao(codigo);
    for (QString *bloco : {&c.linhaDigitavelBloco1, &c.linhaDigitavelBloco2,
                           &c.linhaDigitavelBloco3, &c.linhaDigitavelBloco4})
        *bloco += QString::number(CalculaDVModulo(*bloco, m));
    return r;
}

TCodBarFEBRABAN DecompoeCodBarraArrecadacao(const QString &codigo, const QDate &dataEmissao)
{
    DecomposicaoArrecadacao r = DecompoeArrecadacao(codigo, dataEmissao);
    if (!r.erro.isEmpty()) {
        kv::ui::Dialogs::error(r.erro);
        kv::Abort();
    }
    return r.codigo;
}

SaidaBlocoArrecadacao SaiBlocoArrecadacao(const std::array<QString, 4> &blocos, int indice)
{
    SaidaBlocoArrecadacao r;
    // An index outside 0 to 3 makes at() throw.
    const QString &t = blocos.at(std::size_t(indice));
    if (t.isEmpty())
        return r;
    // A block of twelve characters that are not all digits is no block of twelve digits: the
    // check-digit routine would skip what is not a digit.
    if (t.size() != 12 || !soDigitos(t)) {
        r.acao = SaidaBlocoArrecadacao::Acao::AvisoTamanho;
        r.mensagem = MsgBloco12Digitos;
        return r;
    }
    // Block 1 holds the third digit that picks the modulo for all four blocks, so no other block
    // can be checked before it is filled.
    if (blocos[0].size() < 12 || !soDigitos(blocos[0])) {
        r.acao = SaidaBlocoArrecadacao::Acao::AvisoBloco1;
        r.mensagem = MsgBloco1Primeiro;
        return r;
    }
    const int m = moduloDoTerceiro(blocos[0].at(2));
    if (QString::number(CalculaDVModulo(t.left(11), m)) != t.mid(11, 1)) {
        r.acao = SaidaBlocoArrecadacao::Acao::ErroDigito;
        r.mensagem = MsgDigitoBloco;
        return r;
    }
    // Four blocks of 12 make 48. Dropping the twelfth character of each leaves the 44 digits that
    // DecompoeArrecadacao takes.
    if (blocos[0].size() + blocos[1].size() + blocos[2].size() + blocos[3].size() == 48) {
        r.acao = SaidaBlocoArrecadacao::Acao::Completa;
        for (const QString &b : blocos)
            r.codigoBarra += b.left(11);
    }
    return r;
}
