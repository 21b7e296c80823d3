#pragma once

#include "modality/LinhaModalidade.h"

#include <QString>
#include <QVariant>

#include <optional>

// The modality bank of a line and the supplier bank it defaults to.
namespace banco_modalidade {

// The default supplier bank of a line: the bank stored on the line itself, else the bank of
// the title's supplier, else the bank of the supplier's first active account. Binds :titulo
// (the title's key) and :titulo_modalidade (the line's key).
QString SQLBancoFornecedorPadrao();

// No value when the title (or its supplier) is not found; a null QVariant when it is but none of
// the three sources has a bank.
std::optional<QVariant> BancoFornecedorPadrao(const QVariant &titulo, const QVariant &linha);

// NOME of the bank; empty when there is none.
QString NomeBanco(const QVariant &codigoBanco);

// Writes the default supplier bank into the line when it is new and has none, or always when
// it is being edited, unless the column is read-only; then its name into BANCO_CREDITO.
// Nothing happens when the title is not found.
void AplicaBancoFornecedorPadrao(const LinhaModalidade &linha);

// Same for the Santander list: the default replaces whatever the line had.
void ImpoeBancoFornecedorPadrao(const LinhaModalidade &linha);

// The modality bank as the window takes it: only banks enabled for electronic remittance.
struct BancoRemessa
{
    QString nome;
    QString leiaute;
    // A bank with a layout name; one without counts as not found.
    bool encontrado() const { return !leiaute.trimmed().isEmpty(); }
};
BancoRemessa BancoDeRemessa(const QVariant &codigoBanco);

// The exit of the modality bank edit (CODIGO_BANCO_MODALIDADE) up to the choice of the bank
// page: defaults the supplier bank, writes BANCO_MODALIDADE and returns the bank's layout
// name. When the bank is not found it shows "Banco não Localizado! Por favor, verifique!" and
// returns no value: the caller hides every bank page and stops. A null or 0 bank returns an
// empty layout at once (the bank page is still chosen).
std::optional<QString> SaidaBancoModalidade(const LinhaModalidade &linha);

extern const char *const MensagemBancoNaoLocalizado;

// The look-up of the bank search: name and code of the banks enabled for electronic
// remittance whose name matches the search word; the value is the second column.
QString SQLPesquisaBanco();
inline constexpr int ColunaResultadoPesquisaBanco = 2;

// Writes a bank chosen in the search into CODIGO_BANCO_MODALIDADE; false (nothing written) for
// a cancelled search.
bool AplicaBancoPesquisado(const LinhaModalidade &linha, const QVariant &valor);

// The title supplier's PIX key and key type (empty when the supplier has none).
struct ChavePix
{
    QString tipo;
    QString chave;
};
ChavePix ChavePixFornecedor(const QVariant &codigoFornecedor);

} // namespace banco_modalidade
