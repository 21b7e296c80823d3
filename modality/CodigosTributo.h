#pragma once

#include "modality/LinhaModalidade.h"

#include <QString>
#include <QVariant>

#include <vector>

// Tax payment codes of lines paid without a bar code: the INSS payment parameters of the
// payroll (HSBC and the CNAB 240 banks) and the fixed GPS code list of the Unibanco page.
namespace codigos_tributo {

// The look-up of INSS payment parameters by description; the value is the first column, the
// code.
QString SQLPesquisaCodigoPagamento();
inline constexpr int ColunaResultadoCodigoPagamento = 1;

// Writes a code chosen in the look-up into CODIGO_PARAMETRO_PAG_INSS; false (nothing written)
// for a cancelled look-up. The caller then runs the code edit's exit.
bool AplicaCodigoPesquisado(const LinhaModalidade &linha, const QVariant &valor);

// The exit of the code edit on the CNAB 240 pages (Itaú, Bradesco CNAB 240, Banrisul, Sofisa,
// SICOOB): a known code fills the parameter's reference and description; an unknown one says
// so and clears both, keeping what was typed. An empty or zero code does nothing.
void SaidaCodigoPagamento(const LinhaModalidade &linha);

// The exit of the HSBC code edit: the same look-up without a message. An unknown code clears
// the reference with the description, so a line never keeps the reference of a code it no
// longer shows.
void SaidaCodigoPagamentoHSBC(const LinhaModalidade &linha);

extern const char *const MensagemCodigoNaoLocalizado;

// One row of the GPS payment-code list.
struct CodigoGPS
{
    int codigo;
    const char *descricao;
    char tipoDocumento; // '1' DEBCAD, '2' reference, '3' CNPJ, '6' CEI, '7' NIT/PIS/PASEP, '8' NB, '9' title
};
const std::vector<CodigoGPS> &CodigosGPS();

// The list as the look-up dialog opens it: one constant row per code from DUAL, ordered by the
// document type; columns "Código", "Descrição" and "Tipo documento".
QString SQLTipoDocUnb();
inline constexpr int ColunaCodigoGPS = 1;
inline constexpr int ColunaTipoDocumentoGPS = 3;

// Writes a GPS row chosen in the look-up: the code as text into CODIGO_RECEITA_TRIBUTO, the
// document type into TIPO_DOCUMENTO. False (nothing written) for a cancelled look-up.
bool AplicaCodigoGPS(const LinhaModalidade &linha, const QVariant &codigo);
bool AplicaTipoDocumentoGPS(const LinhaModalidade &linha, const QVariant &tipo);

} // namespace codigos_tributo
