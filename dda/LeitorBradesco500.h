#pragma once

#include "dda/ArquivoDDA.h"
#include "dda/RegistrosDDA.h"

// Bradesco's DDA return file in its 500-character layout: a header, one line per document and a
// trailer that is not read.
class LeitorBradesco500 : public LeitorDDA
{
public:
    static constexpr int TamanhoLinha = 500;

    explicit LeitorBradesco500(const ArquivoDDA &arquivo);

    bool estruturaValida() override;
    CabecalhoDDA cabecalho() override;
    bool proximoDocumento(ItemDDA &item) override;
    bool proximaChave(ChaveDDA &chave) override;
    void reinicia() override;

    // One document line; public so the layout can be checked line by line.
    static ItemDDA leDocumento(QByteArrayView linha, int numero);

private:
    // Moves to the next document line; false after the last.
    bool proximaLinha();

    const ArquivoDDA &m_arquivo;
    ArquivoDDA::Cursor m_cursor;
    int m_linhas = -1;
};
