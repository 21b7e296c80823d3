#pragma once

#include "platform/core/Errors.h"

#include "banks/LayoutBoleto.h"
#include "dda/ArquivoDDA.h"
#include "dda/RegistrosDDA.h"

class LinhaDDA;

// The bar code's bank has no VALOR_DOCUMENTO row in the boleto field layout: the amount to pay
// cannot be read. The text is the warning the user sees.
class EBoletoNaoConfigurado : public kv::Error
{
public:
    explicit EBoletoNaoConfigurado(const QString &banco);
};

// The FEBRABAN CNAB 240 DDA return file of Bradesco and Santander: per boleto a segment G, and
// optionally segments H with further discounts that complete the G before them.
class LeitorCNAB240 : public LeitorDDA
{
public:
    static constexpr int TamanhoLinha = 240;

    enum class Banco { Bradesco, Santander };

    LeitorCNAB240(const ArquivoDDA &arquivo, Banco banco, LayoutBoleto &layout);

    // Also throws kv::Error when a segment H comes before any segment G.
    bool estruturaValida() override;
    CabecalhoDDA cabecalho() override;
    bool proximoDocumento(ItemDDA &item) override;
    bool proximaChave(ChaveDDA &chave) override;
    void reinicia() override;

    int codigoBanco() const;
    // Asks the layout now for the bar-code rows of every boleto bank of the file, so that a
    // layout that reads them from the database is not asked while the documents are read.
    void carregaLayouts();

private:
    enum class Segmento { Outro, G, H };
    static Segmento segmento(QByteArrayView linha);
    ItemDDA leSegmentoG(QByteArrayView linha, int numero);
    // The matching fields of a segment G, as leSegmentoG reads them; what cannot be read is left
    // out, for leSegmentoG to refuse.
    static ChaveDDA leChaveG(QByteArrayView linha, int numero);
    static QDate vencimentoG(const LinhaDDA &l);
    void aplicaSegmentoH(ItemDDA &item, QByteArrayView linha, int numero) const;
    // The next document of the file, read in full or by its matching fields only.
    template <class Documento, class LeG, class CompletaH>
    bool proximo(std::optional<Documento> &g, Documento &saida, LeG leG, CompletaH completaH);

    const ArquivoDDA &m_arquivo;
    Banco m_banco;
    LayoutBoleto &m_layout;
    ArquivoDDA::Cursor m_cursor;
    // The segment G being read: its own item is written unless a segment H takes it up.
    std::optional<ItemDDA> m_g;
    bool m_gPendente = false;
    // The same for the reading of matching fields only.
    std::optional<ChaveDDA> m_chaveG;
};
