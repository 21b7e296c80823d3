// Collection (arrecadação) codes against a generator of its own, written from FEBRABAN's
// published layout and kept apart from the module's routines: product identifier 8, segment,
// value identifier (6 and 7: every check digit modulo 10; 8 and 9: modulo 11), general check
// digit at position 4, value at 5-15, then the company (or CNPJ root) and the free field; the
// typed line is the code in four groups of 11 digits, each followed by its own check digit.
// Every code the generator makes must be taken whole, with the generator's typed line, value
// and blocks; every mutation a user makes typing it (a digit changed, two swapped, one dropped
// or doubled, a blank) must be judged exactly as the published rules judge it.

#include "modality/CodigoBarraArrecadacao.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Modulo 10: weights 2, 1, 2, ... from the right, the digits of each product added; the
// remainder's complement to 10, 0 for a remainder of 0.
int dv10(const std::string &digitos)
{
    int soma = 0;
    int peso = 2;
    for (auto c = digitos.rbegin(); c != digitos.rend(); ++c) {
        const int p = (*c - '0') * peso;
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

// Modulo 11: weights 2 to 9 from the right, repeating; remainders 0 and 1 give 0, 10 gives 1,
// any other its complement to 11.
int dv11(const std::string &digitos)
{
    int soma = 0;
    int peso = 2;
    for (auto c = digitos.rbegin(); c != digitos.rend(); ++c) {
        soma += (*c - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (resto == 0 || resto == 1)
        return 0;
    return resto == 10 ? 1 : 11 - resto;
}

int dv(char identificadorValor, const std::string &digitos)
{
    return identificadorValor == '6' || identificadorValor == '7' ? dv10(digitos) : dv11(digitos);
}

// What the published rules accept: 44 digits, product 8, value identifier 6 to 9, general
// check digit over the other 43 digits.
bool publicada(const std::string &c)
{
    if (c.size() != 44 || c.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (c[0] != '8' || c[2] < '6' || c[2] > '9')
        return false;
    return c[3] - '0' == dv(c[2], c.substr(0, 3) + c.substr(4));
}

struct Gerado
{
    std::string codigo;
    std::string linha;
    long long centavos = 0;
};

class Gerador
{
public:
    explicit Gerador(unsigned semente)
        : m_sorte(semente)
    {
    }

    std::string digitos(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + m_sorte() % 10);
        return s;
    }
    int ate(int n) { return int(m_sorte() % unsigned(n)); }

    Gerado codigo()
    {
        const char segmento = "123456789"[ate(9)];
        const char identificador = "6789"[ate(4)];
        Gerado g;
        const std::string valor = ate(4) == 0 ? std::string(11, '0') : std::string(3, '0') + digitos(8);
        g.centavos = std::stoll(valor);
        // Segment 6 names its issuer by an 8-digit CNPJ root, the others by a 4-digit code.
        const std::string empresaELivre = digitos(segmento == '6' ? 8 : 4) + digitos(segmento == '6' ? 21 : 25);
        const std::string corpo = std::string("8") + segmento + identificador + valor + empresaELivre;
        g.codigo = corpo.substr(0, 3) + char('0' + dv(identificador, corpo)) + corpo.substr(3);
        for (int b = 0; b < 4; ++b) {
            const std::string grupo = g.codigo.substr(std::size_t(b) * 11, 11);
            g.linha += grupo + char('0' + dv(identificador, grupo));
        }
        return g;
    }

private:
    std::mt19937 m_sorte;
};

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

TEST(ArrecadacaoFebraban, GeneratedCodesAreTakenWholeWithTheirTypedLineAndValue)
{
    Gerador g(36);
    int modulo10 = 0, modulo11 = 0;
    for (int i = 0; i < 2000; ++i) {
        const Gerado c = g.codigo();
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(publicada(c.codigo));
        (c.codigo[2] <= '7' ? modulo10 : modulo11)++;
        const DecomposicaoArrecadacao d = DecompoeArrecadacao(q(c.codigo), QDate());
        ASSERT_EQ(d.erro, QString());
        EXPECT_EQ(d.codigo.codigoBarra, q(c.codigo));
        EXPECT_EQ(d.codigo.linhaDigitavel(), q(c.linha));
        EXPECT_EQ(d.codigo.Valor, kv::Money::fromCents(c.centavos));
        // Typed block by block, the line gives the code back.
        const std::array<QString, 4> blocos = {q(c.linha.substr(0, 12)), q(c.linha.substr(12, 12)),
                                               q(c.linha.substr(24, 12)), q(c.linha.substr(36, 12))};
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(SaiBlocoArrecadacao(blocos, b).acao, SaidaBlocoArrecadacao::Acao::Completa);
        EXPECT_EQ(SaiBlocoArrecadacao(blocos, 3).codigoBarra, q(c.codigo));
    }
    // Both moduli were met often.
    EXPECT_GT(modulo10, 500);
    EXPECT_GT(modulo11, 500);
}

TEST(ArrecadacaoFebraban, MistypedCodesAreJudgedAsThePublishedRulesJudgeThem)
{
    Gerador g(3636);
    int recusados = 0, aceitos = 0;
    const auto confere = [&](const std::string &codigo, const char *como) {
        const bool aceito = RecusaArrecadacao(q(codigo)).isEmpty();
        EXPECT_EQ(aceito, publicada(codigo)) << como << ": " << codigo;
        (aceito ? aceitos : recusados)++;
    };
    for (int i = 0; i < 1500; ++i) {
        const std::string c = g.codigo().codigo;
        const std::size_t p = std::size_t(g.ate(44));
        std::string trocado = c;
        trocado[p] = char('0' + (c[p] - '0' + 1 + g.ate(9)) % 10);
        confere(trocado, "a digit changed");
        if (p < 43 && c[p] != c[p + 1]) {
            std::string trocados = c;
            std::swap(trocados[p], trocados[p + 1]);
            confere(trocados, "two digits swapped");
        }
        confere(c.substr(0, p) + c.substr(p + 1), "a digit dropped");
        confere(c.substr(0, p + 1) + c.substr(p), "a digit doubled");
        confere(c.substr(0, p) + " " + c.substr(p + 1), "a blank in place of a digit");
        confere(c.substr(0, 11) + "-" + c.substr(11, 32), "a dash");
        // A bank slip's product digit, and value identifiers outside 6-9, with a general
        // check digit made right for them by either modulus.
        for (const char produto : {'0', '2', '7', '9'}) {
            std::string outro = c;
            outro[0] = produto;
            const std::string corpo = outro.substr(0, 3) + outro.substr(4);
            for (const int digito : {dv10(corpo), dv11(corpo)}) {
                outro[3] = char('0' + digito);
                confere(outro, "another product");
            }
        }
        for (const char identificador : {'0', '1', '5'}) {
            std::string outro = c;
            outro[2] = identificador;
            const std::string corpo = outro.substr(0, 3) + outro.substr(4);
            for (const int digito : {dv10(corpo), dv11(corpo)}) {
                outro[3] = char('0' + digito);
                confere(outro, "another value identifier");
            }
        }
    }
    // Some mistypings still meet the general check digit (modulo 11 gives 0 for the remainders
    // 0 and 1 alike): the published rules take those too, and so does the window.
    EXPECT_GT(recusados, 10000);
    EXPECT_GT(aceitos, 0);
}

} // namespace
