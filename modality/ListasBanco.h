#pragma once

#include "modality/LinhaModalidade.h"
#include "modality/ListasFixas.h"

#include <QString>
#include <QVariant>

namespace kv::db {
class Query;
}

// The banks whose payment forms come from the database (Banrisul 41, Safra 422, Sofisa 637,
// SICOOB 756): their per-bank lists, the screen set-up by modality code and the clearing and
// defaults of a new line. The set-up runs first and the clearing second on every screen
// set-up, so a new line's clearing-house code comes from the clearing and an edited line's
// from the set-up.
namespace listas_banco {

inline constexpr int Banrisul = 41;
inline constexpr int Safra = 422;
inline constexpr int Sofisa = 637;
inline constexpr int Sicoob = 756;
bool BancoComListas(qint64 banco);

// A code list written as text ("01, 03, 05"): the code is in it when the text contains it; an
// empty code never is.
bool CodigoNaLista(const QString &lista, const QString &codigo);

// The four per-bank lists, each bound by :codigo_banco.
QString SQLModalidadePagFor();
QString SQLFinalidadeDocPagto();
QString SQLCompTipoServicoPagto();
QString SQLFinalidadeTedPagto();

struct ConsultasBanco
{
    kv::db::Query &modalidade;
    kv::db::Query &finalidadeDoc;
    kv::db::Query &compTipoServico;
    kv::db::Query &finalidadeTed;
};
// Closes and reopens the four lists on the bank, in the order modality, DOC finality, service
// complement, TED finality.
void AbreConsultasBanco(const ConsultasBanco &consultas, const QVariant &codigoBanco);

// What the rules read of the page besides the line.
struct EstadoTela
{
    // The layout group of the bar-code tax page shows "Linha Digitável".
    bool layoutTributosLinhaDigitavel = false;
    // The PIX key-type group shows "Dados Bancários" (Banrisul).
    bool chaveDadosBancarios = false;
    // Safra's boleto document-type and occurrence groups show nothing.
    bool safraTipoDocumentoTTVazio = true;
    bool safraOcorrenciaTTVazia = true;
};

EfeitoLista ConfiguraTelaBanrisul(const LinhaModalidade &linha, const EstadoTela &tela);
EfeitoLista ConfiguraTelaSafra(const LinhaModalidade &linha, const EstadoTela &tela);
EfeitoLista ConfiguraTelaSofisa(const LinhaModalidade &linha, const EstadoTela &tela);
EfeitoLista ConfiguraTelaSicoob(const LinhaModalidade &linha, const EstadoTela &tela);

// Only for a new line; `lembrada` is the window's V_ModalidadePagamento, the code last handled.
EfeitoLista LimpaCamposBanrisul(const LinhaModalidade &linha, QString &lembrada,
                                const EstadoTela &tela, const QVariant &codigoFornecedor);
EfeitoLista LimpaCamposSafra(const LinhaModalidade &linha, QString &lembrada);
EfeitoLista LimpaCamposSofisa(const LinhaModalidade &linha, QString &lembrada);
EfeitoLista LimpaCamposSicoob(const LinhaModalidade &linha, QString &lembrada);

// The change of a bank's modality look-up: the shown text becomes DESCRICAO_MODALIDADE while
// the line is edited; the window then runs its screen set-up.
void MudancaModalidadeLista(const LinhaModalidade &linha, const QString &textoMostrado);

} // namespace listas_banco
