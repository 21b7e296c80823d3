/*
 * Turns parsed DDA documents and file headers into single lines of labelled columns joined by '|',
 * so that tests can compare them as text. Small helpers write an absent value as null: an empty
 * optional, an empty text or an invalid date. Amounts go through one fixed-point formatter shared
 * by the document line and the matching keys. The last function runs one reader over its file
 * twice, rewinding in between, and returns what the two readings gave for root, value and due
 * date.
 */
#include "tests/dda/FormatoItem.h"

#include <QStringList>

namespace {

QString n(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QStringLiteral("null");
}
// A null QString and an empty one both come out as null here, so a comparison cannot tell the two
// apart.
QString t(const QString &v)
{
    return v.isEmpty() ? QStringLiteral("null") : v;
}
QString d(const QDate &v)
{
    return v.isValid() ? v.toString(Qt::ISODate) : QStringLiteral("null");
}

} // namespace

// Writes the four implied decimals of the raw integer: raw 15000000 gives 1500.0000 and raw -5
// gives -0.0005. The sign is taken off first because -5 / 10000 is 0 in integer division and would
// lose the minus.
QString valorTexto(const std::optional<kv::Money> &valor)
{
    if (!valor)
        return QStringLiteral("null");
    const qint64 raw = valor->raw();
    const qint64 a = raw < 0 ? -raw : raw;
    return QStringLiteral("%1%2.%3")
        .arg(raw < 0 ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

// The labels and their order are part of the result. Adding, renaming or moving a piece changes
// the line of every document, so expected lines written out in full must change with it.
QString descreve(const ItemDDA &i)
{
    return QStringList{
        QStringLiteral("raiz=") + t(i.raizCnpj),
        QStringLiteral("tipoInsc=") + n(i.tipoInscricaoFornecedor),
        QStringLiteral("cnpj=") + t(i.cnpjFornecedor),
        QStringLiteral("nome=") + t(i.nomeFornecedor),
        QStringLiteral("filial=") + t(i.cnpjFilial),
        QStringLiteral("banco=") + n(i.codigoBancoFornecedor),
        QStringLiteral("ag=") + t(i.agenciaFornecedor) + QLatin1Char('-') + t(i.digitoAgenciaFornecedor),
        QStringLiteral("conta=") + n(i.numeroContaFornecedor) + QLatin1Char('-') + t(i.digitoContaFornecedor),
        QStringLiteral("pag=") + t(i.numeroPagamento),
        QStringLiteral("cart=") + t(i.carteira),
        QStringLiteral("nosso=") + t(i.nossoNumero),
        QStringLiteral("seu=") + t(i.seuNumero),
        QStringLiteral("venc=") + d(i.dataVencimento),
        QStringLiteral("emis=") + d(i.dataEmissaoDoc),
        QStringLiteral("doc=") + valorTexto(i.valorDoc),
        QStringLiteral("pagto=") + valorTexto(i.valorPagamento),
        QStringLiteral("desc=") + valorTexto(i.valorDesconto),
        QStringLiteral("acresc=") + valorTexto(i.valorAcrescimo),
        QStringLiteral("tipoDoc=") + t(i.tipoDocumento),
        QStringLiteral("nf=") + n(i.numeroNotaFiscal) + QLatin1Char('/') + t(i.serieNotaFiscal),
        QStringLiteral("mod=") + t(i.modalidadePagamento),
        QStringLiteral("efet=") + d(i.dataEfetivacaoPag),
        QStringLiteral("moeda=") + t(i.moeda),
        QStringLiteral("sit=") + t(i.situacaoAgendamento),
        QStringLiteral("tipoMov=") + n(i.tipoMovimento),
        QStringLiteral("codMov=") + t(i.codigoMovimento),
        QStringLiteral("final=") + n(i.finalidadeDoc),
        QStringLiteral("tipoConta=") + n(i.tipoConta),
        QStringLiteral("reconh=") + n(i.reconhecimentoDivida),
        QStringLiteral("motivo=") + n(i.codigoMotivoAlegacao),
        QStringLiteral("dv=") + n(i.digitoCodigoBarra),
        QStringLiteral("livre=") + t(i.campoLivre),
        QStringLiteral("barras=") + t(i.codigoBarraBoleto),
        QStringLiteral("tipoCodbar=") + n(i.idTipoCodbar),
        QStringLiteral("fator=") + t(i.fatorVencimento),
    }.join(QLatin1Char('|'));
}

// Unlike the other texts, the company CNPJ is not passed through the null helper: when empty, it
// leaves nothing after its label.
QString descreve(const CabecalhoDDA &c)
{
    return QStringList{
        QStringLiteral("banco=") + QString::number(c.codigoBanco),
        QStringLiteral("comunic=") + t(c.codigoComunicacao),
        QStringLiteral("retorno=") + QString::number(c.numeroRetornoBanco),
        QStringLiteral("data=") + d(c.dataArquivo),
        QStringLiteral("convenio=") + t(c.codigoConvenioBanco),
        QStringLiteral("cnpj=") + c.cnpjEmpresa,
        QStringLiteral("remessa=") + QString::number(int(c.remessa)),
    }.join(QLatin1Char('|'));
}

std::pair<QStringList, QStringList> chavesDasDuasLeituras(LeitorDDA &leitor)
{
    // Both lists are formatted by this one lambda, so a difference between them comes from the
    // readings and not from the way they are printed.
    const auto texto = [](const QString &raiz, const std::optional<kv::Money> &valor, const QDate &data) {
        return QStringLiteral("%1|%2|%3").arg(raiz, valorTexto(valor),
                                              data.isValid() ? data.toString(Qt::ISODate) : QStringLiteral("null"));
    };
    std::pair<QStringList, QStringList> listas;
    // One key object serves all calls of the loop, so a field the reader left over from the
    // previous document would show in the list.
    ChaveDDA chave;
    while (leitor.proximaChave(chave))
        listas.first << texto(chave.raizCnpj, chave.valorDoc, chave.dataVencimento);
    // The first loop ran until the reader had no more documents; without going back to the start
    // the second list would not cover the same ones.
    leitor.reinicia();
    ItemDDA item;
    while (leitor.proximoDocumento(item))
        listas.second << texto(item.raizCnpj, item.valorDoc, item.dataVencimento);
    return listas;
}
