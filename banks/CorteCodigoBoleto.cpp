/*
 * Cuts a boleto code into text pieces by the positions of a bank's layout rows. The constructor
 * sorts the rows and works out the shortest code they accept; pecas() checks that length and cuts
 * one piece per row, and corta() joins the pieces that share a column name. textoDaPeca() then
 * finds a column in either result.
 */
#include "banks/CorteCodigoBoleto.h"

#include <algorithm>

ECodigoBoletoCurto::ECodigoBoletoCurto(int posicaoMaxima, int comprimento)
    : kv::Error(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente "
                               "para a parametrização desse banco!\rExistem campos parametrizados "
                               "que vão até a posição ")
                + QString::number(posicaoMaxima)
                + QStringLiteral(" e o código de barras informado possui apenas ")
                + QString::number(comprimento) + QStringLiteral(" posições."))
    , m_posicaoMaxima(posicaoMaxima)
    , m_comprimento(comprimento)
{
}

CorteCodigoBoleto::CorteCodigoBoleto(QList<CampoLayoutBoleto> campos)
    : m_campos(std::move(campos))
{
    // Stable, so rows with equal ORDEM, or with none, keep the order they were given in.
    std::stable_sort(m_campos.begin(), m_campos.end(),
                     [](const CampoLayoutBoleto &a, const CampoLayoutBoleto &b) {
                         if (!a.ordem || !b.ordem)
                             return a.ordem.has_value() && !b.ordem.has_value();
                         return *a.ordem < *b.ordem;
                     });
    // A row at position 5 with length 10 needs 5 + 10 - 1 = 14 characters. Positions below 1 count
    // as 1, and rows without a length need nothing.
    for (const CampoLayoutBoleto &c : std::as_const(m_campos)) {
        if (c.tamanho > 0)
            m_posicaoMaxima = std::max(m_posicaoMaxima, std::max(c.posicao, 1) + c.tamanho - 1);
    }
}

QList<PecaCodigoBoleto> CorteCodigoBoleto::pecas(const QString &codigo) const
{
    if (codigo.size() < m_posicaoMaxima)
        throw ECodigoBoletoCurto(m_posicaoMaxima, int(codigo.size()));
    QList<PecaCodigoBoleto> r;
    r.reserve(m_campos.size());
    for (const CampoLayoutBoleto &c : m_campos) {
        // Positions count from 1 and mid() from 0. The length check above guarantees a full piece.
        const QString peca = c.tamanho > 0 ? codigo.mid(std::max(c.posicao, 1) - 1, c.tamanho)
                                           : QString();
        r.append({c.nomeCampo, peca, c.posicao, c.tamanho});
    }
    return r;
}

QList<PecaCodigoBoleto> CorteCodigoBoleto::corta(const QString &codigo) const
{
    QList<PecaCodigoBoleto> r;
    for (const PecaCodigoBoleto &p : pecas(codigo)) {
        auto mesma = std::find_if(r.begin(), r.end(), [&](const PecaCodigoBoleto &j) {
            return j.nomeCampo == p.nomeCampo;
        });
        // Later pieces add only their text, so the entry keeps the first piece's position and
        // length.
        if (mesma != r.end())
            mesma->texto += p.texto;
        else
            r.append(p);
    }
    return r;
}

std::optional<kv::Money> CorteCodigoBoleto::valorEmCentavos(const QString &peca)
{
    // Sixteen digits of cents still fit an exact amount; no layout gives more.
    if (peca.isEmpty() || peca.size() > 16)
        return std::nullopt;
    std::int64_t centavos = 0;
    for (QChar c : peca) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // "1050" becomes 1050 cents, that is 10.50.
        centavos = centavos * 10 + (c.unicode() - u'0');
    }
    return kv::Money::fromCents(centavos);
}

std::optional<QString> textoDaPeca(const QList<PecaCodigoBoleto> &pecas, const QString &nomeCampo)
{
    for (const PecaCodigoBoleto &p : pecas) {
        if (p.nomeCampo == nomeCampo)
            return p.texto;
    }
    return std::nullopt;
}
