/*
 * Turns fixed 500-byte records into whole documents or matching keys, one line per call.
 * estruturaValida walks the file on a cursor of its own and leaves the line count in m_linhas,
 * which proximaLinha needs to stop before the last line. proximoDocumento and proximaChave advance
 * the same m_cursor, so a pass with one must be followed by reinicia before a pass with the other.
 */
#include "dda/LeitorBradesco500.h"

#include "dda/LinhaDDA.h"

namespace {

constexpr int BancoBradesco = 237;

} // namespace

// Only a reference to arquivo is kept, so it must outlive the reader.
LeitorBradesco500::LeitorBradesco500(const ArquivoDDA &arquivo)
    : m_arquivo(arquivo)
    , m_cursor(arquivo.cursor())
{
}

bool LeitorBradesco500::estruturaValida()
{
    ArquivoDDA::Cursor c = m_arquivo.cursor();
    int linhas = 0;
    while (c.proxima()) {
        if (c.linha().size() != TamanhoLinha)
            return false;
        ++linhas;
    }
    // Set only once every line has the right length. After a refusal at first use m_linhas stays
    // -1, and proximaLinha then yields no document.
    m_linhas = linhas;
    return linhas > 0;
}

CabecalhoDDA LeitorBradesco500::cabecalho()
{
    ArquivoDDA::Cursor c = m_arquivo.cursor();
    c.proxima();
    const LinhaDDA l(c.linha(), 1);
    CabecalhoDDA h;
    h.codigoBanco = BancoBradesco;
    // Going through a number drops leading zeros: "00001234" becomes "1234".
    h.codigoComunicacao = QString::number(l.numero(2, 8));
    h.cnpjEmpresa = l.bruto(11, 15);
    h.numeroRetornoBanco = l.numero(74, 5);
    h.dataArquivo = l.data(79, 4, 83, 85, 79, 8);
    h.remessa = l.caractere(106) == '0';
    return h;
}

bool LeitorBradesco500::proximaLinha()
{
    if (m_linhas < 0)
        estruturaValida();
    if (m_cursor.numero() == 0)
        m_cursor.proxima(); // the header
    // Lines 2 to n-1: the last line is the trailer.
    return m_cursor.numero() + 1 < m_linhas && m_cursor.proxima();
}

bool LeitorBradesco500::proximoDocumento(ItemDDA &item)
{
    if (!proximaLinha())
        return false;
    item = leDocumento(m_cursor.linha(), m_cursor.numero());
    return true;
}

bool LeitorBradesco500::proximaChave(ChaveDDA &chave)
{
    if (!proximaLinha())
        return false;
    // The positions of leDocumento. An amount that cannot be read stops the import when the
    // document is read whole, so here it is only left out.
    const LinhaDDA l(m_cursor.linha(), m_cursor.numero());
    chave.raizCnpj = l.texto(4, 8);
    chave.dataVencimento = l.dataOuNula(166, 4, 170, 172);
    try {
        chave.valorDoc = l.valor(195, 8, 203);
    } catch (const EConversaoDDA &) {
        // chave may still hold the previous document's amount.
        chave.valorDoc.reset();
    }
    return true;
}

void LeitorBradesco500::reinicia()
{
    // m_linhas is kept, since it belongs to the file and not to the pass.
    m_cursor = m_arquivo.cursor();
}

ItemDDA LeitorBradesco500::leDocumento(QByteArrayView bytes, int numero)
{
    const LinhaDDA l(bytes, numero);
    ItemDDA d;
    d.tipoInscricaoFornecedor = l.numero(2, 1);
    d.cnpjFornecedor = l.texto(4, 14);
    // The root and the branch are cut from the number above: "12345678000195" gives "12345678" and
    // "0001".
    d.raizCnpj = l.texto(4, 8);
    d.cnpjFilial = l.texto(12, 4);
    d.nomeFornecedor = l.texto(18, 30);
    d.codigoBancoFornecedor = l.numero(96, 3);
    d.agenciaFornecedor = l.texto(99, 5);
    d.digitoAgenciaFornecedor = l.texto(104, 1);
    d.numeroContaFornecedor = l.numero(105, 13);
    d.digitoContaFornecedor = l.texto(118, 2);
    d.numeroPagamento = l.texto(120, 16);
    d.carteira = l.texto(136, 3);
    d.nossoNumero = l.texto(139, 12);
    d.seuNumero = l.texto(151, 15);
    d.dataVencimento = l.dataOuNula(166, 4, 170, 172);
    d.dataEmissaoDoc = l.dataOuNula(174, 4, 178, 180);
    d.valorDoc = l.valor(195, 8, 203);
    d.valorPagamento = l.valor(205, 13, 218);
    d.valorDesconto = l.valor(220, 13, 233);
    d.valorAcrescimo = l.valor(235, 13, 248);
    d.tipoDocumento = l.texto(250, 2);
    d.numeroNotaFiscal = l.numero(252, 10);
    d.serieNotaFiscal = l.texto(262, 2);
    d.modalidadePagamento = l.texto(264, 2);
    d.dataEfetivacaoPag = l.dataOuNula(266, 4, 270, 272);
    d.moeda = l.texto(274, 3);
    d.situacaoAgendamento = l.texto(277, 2);
    d.tipoMovimento = l.numero(289, 1);
    d.codigoMovimento = l.texto(290, 2);
    d.tipoConta = l.numeroOuNulo(479, 1, QStringLiteral("0"));

    // A title of another bank tracked through DDA carries its bar-code pieces instead of the
    // transfer purpose.
    const bool rastreado = d.modalidadePagamento == u"30" && l.texto(96, 3) != u"237";
    // The two branches read overlapping positions (374 to 398 contain 381 and 382), so only one
    // reading can apply to a line.
    if (rastreado) {
        d.campoLivre = l.texto(374, 25);
        d.digitoCodigoBarra = l.numeroOuNulo(399, 1);
        const auto moeda = l.numeroOuNulo(400, 1);
        // Replaces the currency read from 274, even with a null text when position 400 is blank.
        d.moeda = moeda ? QString::number(*moeda) : QString();
        d.reconhecimentoDivida = l.numeroOuNulo(401, 2);
        d.codigoMotivoAlegacao = l.numeroOuNulo(403, 4);
    } else {
        d.finalidadeDoc = l.numeroOuNulo(381, 2, QStringLiteral("00"));
    }
    return d;
}
