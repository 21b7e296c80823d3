#pragma once

// The collection sub-pages "Contas e Tributos com Código de Barras" of the modality window
// (Bradesco CNAB 240, Santander, SICOOB, Sofisa, Banrisul) and the "Pagamento de FGTS" ticks:
// which controls each page has, the entry mode, and what a collection code writes into the line.

#include "modality/CodigoBarraArrecadacao.h"

#include <QList>
#include <QString>

#include <array>

namespace kv::db {
class DataSet;
}

struct PaginaContasTributos
{
    int banco = 0;
    QString subPagina;
    QString grupoLayout;
    QString editCodigo;
    std::array<QString, 4> editBlocos;
    QString editVencimento;
    QString editValor;
    QString limpaCodigo;
    QString limpaBlocos;
    // Sofisa and Banrisul send the focus to the bar-code edit after the block-1 warning and to
    // block 1 after a wrong check digit; the others to the block just left.
    bool focoNoCodigo = false;
    // Santander's value also goes to VALOR_DOCUMENTO.
    bool gravaValorDocumento = false;
};

const QList<PaginaContasTributos> &PaginasContasTributos();
// The page of a line's bank (CODIGO_BANCO_MODALIDADE read as an integer); nullptr for others.
const PaginaContasTributos *PaginaContasTributosDoBanco(qint64 codigoBancoModalidade);

// The entry mode of a page: "B" bar code (the bar-code edit editable, the blocks read-only),
// anything else the typed line. The due date is read-only exactly when the line's code
// carries one; the value is always read-only.
struct ModoContasTributos
{
    bool codigoSomenteLeitura = false;
    bool blocosSomenteLeitura = true;
    bool vencimentoSomenteLeitura = false;
    bool valorSomenteLeitura = true;
};
ModoContasTributos ConfiguraContasTributos(const QString &modo, const QString &codigoBarraBoleto,
                                           const QDate &dataEmissao);

// What a decomposed code writes into the line: the due date when it carries one, the four
// blocks and the joined typed line, the value (and VALOR_DOCUMENTO on the Santander page).
// Returns whether the code carries a due date (the due-date edit is then read-only).
bool GravaArrecadacaoNaLinha(kv::db::DataSet &linha, const TCodBarFEBRABAN &codigo,
                             bool gravaValorDocumento);

// The clear buttons: CODIGO_BARRA_BOLETO, or LINHA_DIGITAVEL_BOLETO with its four block
// columns, cleared while the line is being edited or inserted.
void LimpaCodigoBarraArrecadacao(kv::db::DataSet &linha);
void LimpaLinhaDigitavelArrecadacao(kv::db::DataSet &linha);

// A "Pagamento de FGTS" tick changed: on a new line ticked, TIPO_CONTRIBUINTE becomes "2".
// Returns whether the screen set-up must run again (only while the line is being edited).
bool MarcaPagamentoFGTS(kv::db::DataSet &linha);
