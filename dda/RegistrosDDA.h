#pragma once

#include "platform/core/Money.h"

#include <QDate>
#include <QString>

#include <optional>

// What a DDA file's header says about the file. Null texts and dates and empty optionals are
// columns the layout does not give.
struct CabecalhoDDA
{
    int codigoBanco = 0; // 237 Bradesco, 33 Santander
    QString codigoComunicacao;
    qint64 numeroRetornoBanco = 0;
    QDate dataArquivo;
    QString codigoConvenioBanco; // trimmed
    QString cnpjEmpresa;         // as read, for the company test
    bool remessa = false;        // the header flags a remittance, not a return file
};

// One document of a DDA file, in the columns of KALVO_FIN.IMPORTACAO_DDA_ITEM. Every field the
// layout does not give stays null: a document never inherits another's values.
struct ItemDDA
{
    // First eight characters of the supplier's registration number, trimmed: the CNPJ root the
    // supplier is searched by.
    QString raizCnpj;

    std::optional<qint64> tipoInscricaoFornecedor;
    QString cnpjFornecedor;
    QString nomeFornecedor;
    QString cnpjFilial;
    std::optional<qint64> codigoBancoFornecedor;
    QString agenciaFornecedor;
    QString digitoAgenciaFornecedor;
    std::optional<qint64> numeroContaFornecedor;
    QString digitoContaFornecedor;
    QString numeroPagamento;
    QString carteira;
    QString nossoNumero;
    QString seuNumero;
    QDate dataVencimento;
    QDate dataEmissaoDoc;
    std::optional<kv::Money> valorDoc;
    std::optional<kv::Money> valorPagamento;
    std::optional<kv::Money> valorDesconto;
    std::optional<kv::Money> valorAcrescimo;
    QString tipoDocumento;
    std::optional<qint64> numeroNotaFiscal;
    QString serieNotaFiscal;
    QString modalidadePagamento;
    QDate dataEfetivacaoPag;
    QString moeda; // text in one layout, a number in the others: kept as its digits
    QString situacaoAgendamento;
    std::optional<qint64> tipoMovimento;
    QString codigoMovimento;
    std::optional<qint64> finalidadeDoc;
    std::optional<qint64> tipoConta;
    std::optional<qint64> reconhecimentoDivida;
    std::optional<qint64> codigoMotivoAlegacao;
    std::optional<qint64> digitoCodigoBarra;
    QString campoLivre;
    QString codigoBarraBoleto;
    std::optional<qint64> idTipoCodbar;
    QString fatorVencimento;
};

// What the import's matching reads of a document: the fields of ItemDDA of the same names.
struct ChaveDDA
{
    QString raizCnpj;
    std::optional<kv::Money> valorDoc;
    QDate dataVencimento;
};

// What a layout reader does with a file, in the order of the common import steps.
class LeitorDDA
{
public:
    virtual ~LeitorDDA() = default;
    LeitorDDA() = default;
    LeitorDDA(const LeitorDDA &) = delete;
    LeitorDDA &operator=(const LeitorDDA &) = delete;

    // Every record has the layout's length (and, for CNAB 240, the segments come in an order
    // that can be read). False: "Estrutura do arquivo inválida!".
    virtual bool estruturaValida() = 0;
    virtual CabecalhoDDA cabecalho() = 0;
    // The next document in file order; false at the end.
    virtual bool proximoDocumento(ItemDDA &item) = 0;
    // The next document's matching fields, in the same order as proximoDocumento; false at the
    // end. A reader may read only those fields: a document that cannot be read whole is then
    // refused by proximoDocumento, on the reading that writes the items.
    virtual bool proximaChave(ChaveDDA &chave)
    {
        ItemDDA item;
        if (!proximoDocumento(item))
            return false;
        chave.raizCnpj = std::move(item.raizCnpj);
        chave.valorDoc = item.valorDoc;
        chave.dataVencimento = item.dataVencimento;
        return true;
    }
    // Goes back to the first document: the import reads the file twice instead of keeping its
    // documents.
    virtual void reinicia() = 0;
};
