#include "shell/U_Funcoes_Texto.h"

#include <QSysInfo>

#include <array>

namespace {

int digito(const QString &texto, qsizetype posicao)
{
    const QChar c = texto.at(posicao);
    if (c < u'0' || c > u'9')
        throw EConvertError("'" + QString(c).toStdString() + "' não é um número inteiro válido");
    return c.unicode() - u'0';
}

// The modulo-10 rule of the typed line's fields: weights 2, 1, 2, ... from the field's last
// digit leftwards, a two-digit product counted as the sum of its digits.
int digitoCampoLinha(const QString &linha, qsizetype inicio, qsizetype fim)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = fim; i >= inicio; --i) {
        int produto = digito(linha, i) * peso;
        if (produto > 9)
            produto = produto / 10 + produto % 10;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

} // namespace

QString RemoveEspacos(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == u' ')
        --fim;
    qsizetype inicio = 0;
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    return texto.mid(inicio, fim - inicio);
}

QString ReplicaCaractere(QChar caractere, int quantidade)
{
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ZerosEsquerda(const QString &texto, int largura)
{
    return ReplicaCaractere(u'0', largura - int(texto.size())) + RemoveEspacos(texto);
}

bool ValidaCodBarraBoleto(const QString &codigoBarras)
{
    // A code of another length has no position 5 to check; callers check the length first,
    // and a wrong one is simply not a valid code.
    if (codigoBarras.size() != 44)
        return false;
    int soma = 0;
    int indicePeso = 0; // weights 2..9 from the right, position 5 not counted
    for (qsizetype pos = 44; pos >= 1; --pos) {
        if (pos == 5)
            continue;
        soma += digito(codigoBarras, pos - 1) * (2 + indicePeso % 8);
        ++indicePeso;
    }
    const int resto = soma % 11;
    const int dv = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
    return digito(codigoBarras, 4) == dv;
}

bool ValidaLinhaDigitavelBoleto(const QString &linhaDigitavel)
{
    if (linhaDigitavel.size() != 47)
        return false;
    struct Campo
    {
        qsizetype inicio, fim, dv; // 0-based positions
    };
    static constexpr std::array<Campo, 3> campos{{{0, 8, 9}, {10, 19, 20}, {21, 30, 31}}};
    bool valido = true;
    // Every field is converted even after a mismatch, so a letter anywhere in the checked
    // positions is reported the same way.
    for (const Campo &c : campos)
        valido = (digitoCampoLinha(linhaDigitavel, c.inicio, c.fim) == digito(linhaDigitavel, c.dv))
                 && valido;
    return valido;
}

QString DigitoConta7(const QString &conta)
{
    const QString preenchida = ZerosEsquerda(conta, 7);
    if (preenchida.size() != 7)
        throw EConvertError("'" + preenchida.toStdString() + "' não é um número de conta válido");
    static constexpr std::array<int, 7> pesos{2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (qsizetype i = 0; i < 7; ++i)
        soma += digito(preenchida, i) * pesos[std::size_t(i)];
    const int resto = soma % 11;
    return resto <= 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

int CalculaDVModulo(const QString &digitos, int modulo)
{
    if (modulo != 10 && modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int produto = (c.unicode() - u'0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (soma <= 0)
        return 0;
    const int resto = soma % modulo;
    if (resto == 0)
        return 0;
    if (modulo == 10)
        return 10 - resto;
    return resto == 1 ? 0 : 11 - resto;
}

QString SubstituiTodos(const QString &texto, const QString &procurado, const QString &substituto)
{
    if (procurado.isEmpty())
        return texto;
    QString resultado = texto;
    return resultado.replace(procurado, substituto, Qt::CaseSensitive);
}

void SubstituiTextoSQL(QStringList &linhas, const QString &procurado, const QString &substituto)
{
    for (QString &linha : linhas)
        linha = SubstituiTodos(linha, procurado, substituto);
}

QString AlternaBlocosSQL(const QString &sql, const QStringList &blocos, bool liga)
{
    QString texto = sql;
    for (const QString &nome : blocos) {
        const QString abreAtivo = "/*" + nome + "(I)*/";
        const QString fechaAtivo = "/*" + nome + "(F)*/";
        const QString abreDesligado = "/*" + nome + "(R)";
        const QString fechaDesligado = nome + "(R)*/";
        const QString &abreProcurado = liga ? abreDesligado : abreAtivo;
        const QString &fechaProcurado = liga ? fechaDesligado : fechaAtivo;
        const QString &abreNovo = liga ? abreAtivo : abreDesligado;
        const QString &fechaNovo = liga ? fechaAtivo : fechaDesligado;

        // The closing marker is searched only after its opening one, and each search resumes
        // behind the block just switched: a stray closing marker ahead of an opening one, or
        // a marker rebuilt by the colon change, can never make this loop run forever.
        qsizetype desde = 0;
        for (;;) {
            const qsizetype abre = texto.indexOf(abreProcurado, desde);
            if (abre < 0)
                break;
            const qsizetype fecha = texto.indexOf(fechaProcurado, abre + abreProcurado.size());
            if (fecha < 0)
                break;
            QString bloco = abreNovo
                            + texto.mid(abre + abreProcurado.size(),
                                        fecha - abre - abreProcurado.size())
                            + fechaNovo;
            if (liga)
                bloco.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                bloco.replace(QStringLiteral(":"), QStringLiteral("::"));
            const QString resto = texto.mid(fecha + fechaProcurado.size());
            texto = texto.left(abre) + bloco + resto;
            desde = abre + bloco.size();
        }
    }
    return texto;
}

QVariant IIfVariant(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

QString NomeEstacao(const QString &clientName, const QString &nomeComputador)
{
    const QString aparado = clientName.trimmed();
    const bool usaComputador = aparado.isEmpty() || aparado == u"Console"
                               || aparado == u"MS Sans Serif" || aparado.size() < 4
                               || clientName.contains(u'?') || clientName.contains(u'ÿ');
    return (usaComputador ? nomeComputador : clientName).toUpper();
}

QString NomeEstacao()
{
    // The computer name comes from a 16-character buffer: at most 15 characters.
    return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName().left(15));
}
