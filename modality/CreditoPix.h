#pragma once

// The credit pages of the payment-modality window: the value lists of their choice groups, the
// supplier-bank look-up and its exits, the PIX key rules, the Bradesco DOC page's defaults, the
// Banrisul PIX switches, the Citibank branch and the write-back of the line's account or PIX key
// into the supplier's record. Everything works on the modality line (the window's MainTable)
// and on the controls the window hands in, so the rules stand apart from the window's layout.

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class Control;
class RadioGroup;
} // namespace kv::ui

// One item of a choice group: the stored value and the caption the user sees.
struct ItemValor
{
    QString valor;
    QString legenda;
    friend bool operator==(const ItemValor &, const ItemValor &) = default;
};
using ListaValores = std::vector<ItemValor>;

// The credit pages, as far as their lists differ.
enum class PaginaCredito {
    BradescoPagforCC,  // Bradesco PAGFOR account credit page
    BradescoPagforDoc, // Bradesco PAGFOR DOC/TED page
    BradescoDDA,       // Bradesco PAGFOR DDA page
    BradescoCnab240,   // Bradesco CNAB 240 account credit page
    BradescoCnab240Pix,
    HSBC,
    BancoBrasil,
    Real,
    Santander,
    Unibanco,
    Itau,
    ItauPix,
    Sicoob,
    Sofisa,
    SofisaPix,
    Banrisul,
    Safra,
    Citibank,
};

// Clearing house (CODIGO_COMPENSACAO); empty for a page without the group.
ListaValores ListaCompensacao(PaginaCredito pagina);
// Service type or finality (FINALIDADE_DOC); empty for the pages whose list comes from the
// database (SICOOB, Sofisa and Banrisul credit pages) and for pages without one.
ListaValores ListaFinalidadeDoc(PaginaCredito pagina);
// Account type (TIPO_CONTA).
ListaValores ListaTipoConta(PaginaCredito pagina);
// DOC/TED type (CAMPO_LIVRE) of the Bradesco PAGFOR DOC page.
ListaValores ListaTipoDocTed();
// Document type (TIPO_DOCUMENTO): Bradesco credit and DDA pages, Safra pages.
ListaValores ListaTipoDocumento(PaginaCredito pagina);
// INDICATIVO_FORMA_PAGAMENTO: payment indication (SICOOB, Sofisa) or, on Safra, the
// occurrence code.
ListaValores ListaIndicativoFormaPagamento(PaginaCredito pagina);
// PIX key types (TIPO_CHAVE); Banrisul also offers "Dados Bancários".
ListaValores ListaTipoChavePix(PaginaCredito pagina);

// ---- PIX key -------------------------------------------------------------------------------

// Items of the key-type groups.
inline constexpr int ChaveTelefone = 0;
inline constexpr int ChaveEmail = 1;
inline constexpr int ChaveCpfCnpj = 2;
inline constexpr int ChaveAleatoria = 3;
inline constexpr int ChaveDadosBancarios = 4;

// The group item of a stored key type ("01" → 0 ... "05" → 4); -1 for none or another value.
int ItemTipoChave(const QVariant &tipoChave);
// The key's maximum length for a key-type item: 14 phone, 77 e-mail, 14 CPF/CNPJ, else 40.
int TamanhoMaximoChavePix(int itemTipo);

// A key typed into the key field holding `texto`: phone and CPF/CNPJ keys take digits and
// backspace only (anything else becomes a null key); the first digit of a phone number is
// prefixed "+55" in `texto` before the typed digit is added. A key that would pass the
// maximum length is dropped too. Returns true when `texto` was changed.
bool TeclaChavePix(int itemTipo, QString &texto, QChar &tecla);

inline const QString MensagemChaveEmail =
    QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
inline const QString MensagemChaveCpfCnpj =
    QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");

// Leaving the key field: an e-mail key without "@" and a CPF/CNPJ key whose trimmed length is
// neither 11 nor 14 show their error box and end silently (an empty key passes). Returns the
// key upper-cased.
QString SaidaChavePix(int itemTipo, const QString &chave);

// The key-type group and key field of one PIX page: the type sets the key's maximum length
// (Itaú also empties the key), typing is filtered, leaving the key checks and upper-cases it.
// The key field is a memo or an edit.
class ControlesChavePix
{
public:
    ControlesChavePix(kv::ui::RadioGroup &tipo, kv::ui::Control &chave, bool limpaAoTrocarTipo);

    int maximo() const { return m_maximo; }
    // The group's change (also run once when binding).
    void TipoChaveChange();
    void ChaveKeyPress(QChar &tecla);
    void ChaveExit();

private:
    QString texto() const;
    void setTexto(const QString &texto);

    kv::ui::RadioGroup &m_tipo;
    kv::ui::Control &m_chave;
    bool m_limpa;
    int m_maximo = 40;
    // The key being pressed is a Ctrl short-cut of the field (select all, copy, paste ...).
    bool m_atalho = false;
};

// ---- Supplier bank -------------------------------------------------------------------------

// The look-up statement of KALVO_FIN.BANCO for F_PesquisaGlobal ("Nome", "Código"; result
// column 2, word search on).
QString SQLPesquisaBancoFornecedor();
// Opens the shared look-up on the banks; a pick is written to CODIGO_BANCO_FORNECEDOR and
// true returned (the caller then runs the edit's exit).
bool PesquisaBancoFornecedor(kv::db::DataSet &linha);

// How a page's supplier-bank edit behaves when left.
enum class SaidaBancoFornecedor {
    IgnoraErros,     // Bradesco PAGFOR credit and DDA pages: name or empty, errors ignored
    HSBC,            // as IgnoraErros, only for a bank other than 0
    BancoBrasil,     // no bank: nothing; bank 1 also empties the clearing house
    Limpa,           // Real, Unibanco, Citibank, Itaú, Santander: no bank clears the name
    BradescoCnab240, // as Limpa; an unregistered bank shows its box and refocuses the edit
    Localizado,      // SICOOB, Banrisul, Safra, Sofisa: unregistered bank is refused
};

inline const QString MensagemBancoNaoEncontrado = QStringLiteral("Banco não encontrado. Verifique!");
inline const QString MensagemBancoFornecedor =
    QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!");

// Fills BANCO_CREDITO from the line's CODIGO_BANCO_FORNECEDOR as the page's variant says.
// `focaBanco` puts the focus back into the bank edit (Bradesco CNAB 240).
void SaiBancoFornecedor(kv::db::DataSet &linha, SaidaBancoFornecedor variante,
                        const std::function<void()> &focaBanco = {});
// The Bradesco DDA page shows its boleto panel only for a supplier bank other than 237.
bool MostraPainelBoletoDDA(const kv::db::DataSet &linha);

// ---- Bradesco PAGFOR DOC page and HSBC -----------------------------------------------------

// Leaving "Hora Consulta Saldo": a DOC/TED type other than "C" or "D" becomes "C".
void SaiHoraConsultaSaldo(kv::db::DataSet &linha);
// Clicking "Tipo DOC/TED": true when the title's finality group shows (item 1, "D") instead
// of the line's.
bool MostraFinalidadeDoTitulo(int itemTipoDocTed);
// Leaving "Tipo DOC/TED": an empty finality becomes "1"; true when it was set (the focus then
// moves to the visible finality group).
bool SaiTipoDocTed(kv::db::DataSet &linha);
// Leaving the line's "Finalidade": an account type that is empty, "1" or "2" becomes "01";
// true when it was set (the focus then moves to "Tipo Conta").
bool SaiFinalidadeDoc(kv::db::DataSet &linha);
// HSBC: leaving the account type or the CNPJ/CPF sets an empty service type to "20".
void SaiTipoContaHSBC(kv::db::DataSet &linha);

// ---- Banrisul PIX --------------------------------------------------------------------------

// The bank-data edits and the bank look-up button are editable when the key-type group is
// disabled, has nothing chosen, or has "Dados Bancários" chosen.
bool BanrisulDadosBancariosEditaveis(bool grupoHabilitado, int itemTipoChave);

inline const QString TituloOpcaoNaoDisponivel = QStringLiteral(".:: Opção Não Disponível ::.");
inline const QString MensagemSomentePix =
    QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");

// The clearing-house click of the Banrisul and Safra credit pages. While the Banrisul group is
// enabled, `habilitaPix` switches the PIX controls on for "009" and off otherwise; then, off
// modality 45, an edited line loses its PIX key and type; and choosing PIX off modality 45
// shows the information box and ends silently.
void CompensacaoBanrisulClick(kv::db::DataSet &linha, bool grupoBanrisulHabilitado,
                              const std::function<void(bool)> &habilitaPix);

// Saving a Banrisul line: what refuses it, or empty. PIX clearing (item 2 of the clearing
// group) needs modality 45 (a line without a modality is none); a PIX line needs a key type
// and, for every type but "Dados Bancários", a key.
QString RecusaGravaBanrisul(int itemCompensacao, const QString &modalidade, int itemTipoChave,
                            const QString &chave);

// ---- Citibank branch -----------------------------------------------------------------------

// The Citibank branches, in their order, as the SELECT the branch look-up and name run on.
QString SQLFiliaisCitiBank();
// The branch look-up on the window's branch list (result column 1, no word search); the chosen
// code, or null when cancelled.
QVariant PesquisaFilialCitiBank(const QString &sqlFiliais);
// The "Filial" of the list row whose "Código" is `codigo`; empty without a code or a row.
QString NomeFilialCitiBank(const QString &sqlFiliais, const QVariant &codigo);

// ---- Supplier write-back -------------------------------------------------------------------

inline const QString PerguntaAtualizaFornecedor = QStringLiteral(
    "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?");
inline const QString MensagemDadosAtualizados = QStringLiteral("Dados atualizados!");
inline const QString MensagemFalhaAtualizaFornecedor =
    QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");

// True when the line's key, not its account, goes to the supplier: modality bank 341, 237, 41
// or 637 with modality 45 or 47.
bool AtualizaChavePixFornecedor(const kv::db::DataSet &linha);

// "&Atualizar Fornecedor": asks, then writes the line's PIX key or account into supplier
// `codigoFornecedor` in one transaction of its own. Only the line's non-empty values are
// written; a registered value is never overwritten by an empty one. The PIX branch runs the
// key checks first (an edited line's key is upper-cased as on leaving the key). Any failure
// shows the failure warning after the check's own message and ends silently, the supplier
// unchanged.
void B_AtualizaCadFornClick(kv::db::DataSet &linha, qint64 codigoFornecedor);
// The account half, without the question.
void AtualizaContaFornecedor(const kv::db::DataSet &linha, qint64 codigoFornecedor);
