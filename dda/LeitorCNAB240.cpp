#include "dda/LeitorCNAB240.h"

#include "banks/CorteCodigoBoleto.h"
#include "dda/LinhaDDA.h"

#include <QSet>

#include <algorithm>
#include <array>

EBoletoNaoConfigurado::EBoletoNaoConfigurado(const QString &banco)
    : kv::Error(QStringLiteral("Boleto não configurado, Banco: ") + banco
                + QStringLiteral("! Por favor, verifique! "))
{
}

namespace {

// The discount codes of FEBRABAN: a value, or a percentage of the amount to pay.
enum class TipoDesconto { Nenhum, Valor, Percentual };

TipoDesconto tipoDesconto(char codigo)
{
    switch (codigo) {
    case '1':
    case '3':
    case '4':
        return TipoDesconto::Valor;
    case '2':
    case '5':
    case '6':
        return TipoDesconto::Percentual;
    default:
        return TipoDesconto::Nenhum;
    }
}

// Amount to pay times a percentage, both in hundredths, rounded half to even to cents.
kv::Money percentualDe(kv::Money valor, kv::Money percentual)
{
    __extension__ using Largo = __int128;
    const Largo centavos = valor.raw() / 100; // amounts here are whole cents
    const Largo centesimos = percentual.raw() / 100;
    const Largo produto = centavos * centesimos; // cents times 10,000
    Largo quociente = produto / 10000;
    Largo resto = produto % 10000;
    if (resto < 0) {
        resto += 10000;
        quociente -= 1;
    }
    if (resto > 5000 || (resto == 5000 && quociente % 2 != 0))
        ++quociente;
    if (quociente > MaiorValorCentavos || quociente < -MaiorValorCentavos)
        throw kv::Error(QStringLiteral("Valor fora do limite"));
    return kv::Money::fromCents(static_cast<std::int64_t>(quociente));
}

// The discount of one code, read from its positions: a value, or a percentage of the amount to
// pay that cannot exceed the whole amount.
void aplicaDesconto(ItemDDA &item, const LinhaDDA &linha, char codigo, int posicaoInteiros,
                    int tamanhoInteiros, int posicaoDecimais)
{
    const TipoDesconto tipo = tipoDesconto(codigo);
    if (tipo == TipoDesconto::Nenhum)
        return; // only a code that gives a discount makes its amount count
    const kv::Money valor = linha.valor(posicaoInteiros, tamanhoInteiros, posicaoDecimais);
    if (tipo == TipoDesconto::Valor) {
        item.valorDesconto = valor;
        return;
    }
    if (valor > kv::Money(100))
        linha.recusaValor(posicaoInteiros, tamanhoInteiros, posicaoDecimais,
                          QStringLiteral("um percentual de desconto de no máximo 100,00"));
    item.valorDesconto = percentualDe(item.valorPagamento.value_or(kv::Money()), valor);
}

// The bar-code pieces the import stores; other rows of the layout are not its business.
bool campoDoDDA(const QString &nomeCampo)
{
    static const QStringList nomes{
        QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("FATOR_VENCIMENTO"),
        QStringLiteral("CAMPO_LIVRE"), QStringLiteral("DIGITO_CODIGO_BARRA")};
    return nomes.contains(nomeCampo);
}

} // namespace

LeitorCNAB240::LeitorCNAB240(const ArquivoDDA &arquivo, Banco banco, LayoutBoleto &layout)
    : m_arquivo(arquivo)
    , m_banco(banco)
    , m_layout(layout)
    , m_cursor(arquivo.cursor())
{
}

int LeitorCNAB240::codigoBanco() const
{
    return m_banco == Banco::Bradesco ? 237 : 33;
}

LeitorCNAB240::Segmento LeitorCNAB240::segmento(QByteArrayView linha)
{
    if (linha.size() < 14 || linha[7] != '3')
        return Segmento::Outro;
    switch (linha[13]) {
    case 'G':
        return Segmento::G;
    case 'H':
        return Segmento::H;
    default:
        return Segmento::Outro;
    }
}

bool LeitorCNAB240::estruturaValida()
{
    ArquivoDDA::Cursor c = m_arquivo.cursor();
    bool temG = false;
    int linhas = 0;
    while (c.proxima()) {
        ++linhas;
        if (c.linha().size() != TamanhoLinha)
            return false;
        switch (segmento(c.linha())) {
        case Segmento::G:
            temG = true;
            break;
        case Segmento::H:
            if (!temG)
                throw kv::Error(QStringLiteral("Estrutura do arquivo inválida! O segmento H da "
                                               "linha %1 não segue um segmento G.")
                                    .arg(c.numero()));
            break;
        case Segmento::Outro:
            break;
        }
    }
    return linhas > 0;
}

CabecalhoDDA LeitorCNAB240::cabecalho()
{
    ArquivoDDA::Cursor c = m_arquivo.cursor();
    c.proxima();
    const LinhaDDA l(c.linha(), 1);
    CabecalhoDDA h;
    h.codigoBanco = codigoBanco();
    h.cnpjEmpresa = l.bruto(19, 14);
    h.codigoConvenioBanco = l.texto(33, 20);
    h.remessa = l.caractere(143) == '1';
    h.dataArquivo = l.data(148, 4, 146, 144, 144, 8);
    h.numeroRetornoBanco = l.numero(158, 6);
    if (m_banco == Banco::Bradesco)
        h.codigoComunicacao = l.texto(158, 6);
    return h;
}

template <class Documento, class LeG, class CompletaH>
bool LeitorCNAB240::proximo(std::optional<Documento> &g, Documento &saida, LeG leG, CompletaH completaH)
{
    // Each G is a document of its own unless an H follows it; each H after it completes a copy
    // of it, so a second H gives a further document with the G's values and its own discounts.
    while (m_cursor.proxima()) {
        switch (segmento(m_cursor.linha())) {
        case Segmento::G: {
            Documento novo = leG(m_cursor.linha(), m_cursor.numero());
            if (m_gPendente) {
                // The G before goes now; this one waits for an H.
                saida = std::move(*g);
                *g = std::move(novo);
                return true;
            }
            g = std::move(novo);
            m_gPendente = true;
            break;
        }
        case Segmento::H:
            if (!g)
                throw kv::Error(QStringLiteral("Estrutura do arquivo inválida! O segmento H da "
                                               "linha %1 não segue um segmento G.")
                                    .arg(m_cursor.numero()));
            saida = *g;
            completaH(saida, m_cursor.linha(), m_cursor.numero());
            m_gPendente = false;
            return true;
        case Segmento::Outro:
            break;
        }
    }
    if (m_gPendente) {
        m_gPendente = false;
        saida = std::move(*g);
        return true;
    }
    return false;
}

bool LeitorCNAB240::proximoDocumento(ItemDDA &item)
{
    return proximo(
        m_g, item, [this](QByteArrayView linha, int numero) { return leSegmentoG(linha, numero); },
        [this](ItemDDA &completo, QByteArrayView linha, int numero) { aplicaSegmentoH(completo, linha, numero); });
}

bool LeitorCNAB240::proximaChave(ChaveDDA &chave)
{
    // An H changes none of the matching fields.
    return proximo(m_chaveG, chave, &LeitorCNAB240::leChaveG, [](ChaveDDA &, QByteArrayView, int) {});
}

// A G's due date, or one of the two substitutes its marks point to.
QDate LeitorCNAB240::vencimentoG(const LinhaDDA &l)
{
    const QString vencimento = l.bruto(108, 8);
    if (vencimento == u"11111111")
        return l.data(186, 4, 184, 182, 182, 8);
    if (vencimento == u"99999999")
        return l.data(236, 4, 234, 232, 232, 8);
    return l.dataOuNula(112, 4, 110, 108);
}

ChaveDDA LeitorCNAB240::leChaveG(QByteArrayView bytes, int numero)
{
    const LinhaDDA l(bytes, numero);
    ChaveDDA c;
    c.raizCnpj = l.texto(64, 8);
    try {
        c.dataVencimento = vencimentoG(l);
    } catch (const EConversaoDDA &) {
        c.dataVencimento = QDate();
    }
    try {
        c.valorDoc = l.valor(116, 13, 129);
    } catch (const EConversaoDDA &) {
        c.valorDoc.reset();
    }
    return c;
}

void LeitorCNAB240::reinicia()
{
    m_cursor = m_arquivo.cursor();
    m_g.reset();
    m_gPendente = false;
    m_chaveG.reset();
}

void LeitorCNAB240::carregaLayouts()
{
    // The boleto's bank is the bar code's first three digits; a G whose digits are not a number
    // is left for the document's own reading to refuse.
    QSet<int> bancos;
    ArquivoDDA::Cursor c = m_arquivo.cursor();
    while (c.proxima()) {
        if (segmento(c.linha()) != Segmento::G || c.linha().size() < 20)
            continue;
        const auto banco = numeroDDA(decodificaWindows1252(c.linha().sliced(17, 3)));
        if (banco)
            bancos.insert(int(*banco));
    }
    for (const int banco : std::as_const(bancos))
        m_layout.campos(banco, TipoCodigoBoleto::CodigoBarra);
}

ItemDDA LeitorCNAB240::leSegmentoG(QByteArrayView bytes, int numero)
{
    const LinhaDDA l(bytes, numero);
    ItemDDA d;
    d.codigoBarraBoleto = l.bruto(18, 44);
    d.tipoInscricaoFornecedor = l.numero(62, 1);
    d.cnpjFornecedor = l.texto(64, 14);
    d.raizCnpj = l.texto(64, 8);
    d.nomeFornecedor = l.texto(78, 30);
    const int bancoBoleto = int(l.numero(18, 3));
    d.codigoBancoFornecedor = bancoBoleto;

    d.dataVencimento = vencimentoG(l);

    d.valorDoc = l.valor(116, 13, 129);
    d.moeda = [&] {
        const auto moeda = l.numeroOuNulo(146, 2);
        return moeda ? QString::number(*moeda) : QString();
    }();
    d.numeroPagamento = l.texto(148, 15);
    d.seuNumero = d.numeroPagamento;
    d.agenciaFornecedor = l.texto(163, 5);
    d.digitoAgenciaFornecedor = l.texto(168, 1);
    d.carteira = l.texto(179, 1);
    d.dataEmissaoDoc = l.dataOuNula(186, 4, 184, 182);

    // The amount to pay and the bar code's pieces sit where the boleto's bank puts them.
    QList<CampoLayoutBoleto> campos;
    for (const CampoLayoutBoleto &c : m_layout.campos(bancoBoleto, TipoCodigoBoleto::CodigoBarra)) {
        if (campoDoDDA(c.nomeCampo))
            campos.append(c);
    }
    const auto valorDocumento = std::find_if(campos.cbegin(), campos.cend(), [](const auto &c) {
        return c.nomeCampo == u"VALOR_DOCUMENTO";
    });
    if (valorDocumento == campos.cend())
        throw EBoletoNaoConfigurado(l.bruto(18, 3));
    d.idTipoCodbar = valorDocumento->idTipoCodbar;
    const QList<PecaCodigoBoleto> pecas = CorteCodigoBoleto(campos).corta(d.codigoBarraBoleto);
    auto peca = [&](const QString &nome) {
        return std::find_if(pecas.cbegin(), pecas.cend(),
                            [&](const PecaCodigoBoleto &p) { return p.nomeCampo == nome; });
    };
    auto texto = [&](const QString &nome) {
        const auto p = peca(nome);
        return p == pecas.cend() ? QString() : aparaDDA(p->texto);
    };
    // A piece that does not convert is pointed at where its first part sits in the record.
    auto erro = [&](const QString &nome, const QString &esperado) {
        const auto p = peca(nome);
        return EConversaoDDA(numero, 18 + qMax(p->posicao, 1) - 1, int(p->texto.size()),
                             aparaDDA(p->texto), esperado);
    };

    const auto valor = CorteCodigoBoleto::valorEmCentavos(texto(QStringLiteral("VALOR_DOCUMENTO")));
    if (!valor) {
        // Digits that fail only by their number: more than an exact amount can hold.
        const QString digitos = texto(QStringLiteral("VALOR_DOCUMENTO"));
        const bool soDigitos = !digitos.isEmpty() && numeroDDA(digitos.left(18)).has_value()
            && aparaDDA(digitos).size() == digitos.size();
        throw erro(QStringLiteral("VALOR_DOCUMENTO"),
                   soDigitos ? QStringLiteral("o valor do código de barras, de no máximo 16 dígitos")
                             : QStringLiteral("o valor do código de barras"));
    }
    d.valorPagamento = *valor;
    d.fatorVencimento = texto(QStringLiteral("FATOR_VENCIMENTO"));
    d.campoLivre = texto(QStringLiteral("CAMPO_LIVRE"));
    const QString textoDigito = texto(QStringLiteral("DIGITO_CODIGO_BARRA"));
    if (!textoDigito.isEmpty()) {
        const auto n = numeroDDA(textoDigito);
        if (!n)
            throw erro(QStringLiteral("DIGITO_CODIGO_BARRA"),
                       QStringLiteral("o dígito do código de barras"));
        d.digitoCodigoBarra = *n;
    }

    d.modalidadePagamento = bancoBoleto == codigoBanco() ? QStringLiteral("30")
                                                         : QStringLiteral("31");
    d.finalidadeDoc = 3;
    d.tipoConta = 1;

    aplicaDesconto(d, l, l.caractere(205), 214, 13, 227);
    return d;
}

void LeitorCNAB240::aplicaSegmentoH(ItemDDA &item, QByteArrayView bytes, int numero) const
{
    const LinhaDDA l(bytes, numero);
    aplicaDesconto(item, l, l.caractere(74), 83, 11, 94);
    aplicaDesconto(item, l, l.caractere(98), 107, 11, 128);
    if (m_banco == Banco::Bradesco) {
        const QString nossoNumero = l.texto(161, 20);
        if (!nossoNumero.isEmpty())
            item.nossoNumero = nossoNumero;
    }
}
