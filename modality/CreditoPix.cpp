/*
 * Supplies the choice lists, PIX key rules, bank and branch look-ups and supplier update used by
 * the credit payment pages. Apart from ControlesChavePix, the code consists of free functions that
 * read and write the line through its named columns and choose their behaviour by page, variant or
 * stored code. ControlesChavePix hooks the key-type group and the key field, sending typed
 * characters through TeclaChavePix and the field exit through SaidaChavePix; the same exit check
 * runs again before a key goes to the supplier. Several rules test list positions, so the order of
 * the lists is part of their meaning.
 */
#include "modality/CreditoPix.h"

#include "framework/C_PesquisaGlobal.h"
#include "payables/ChavePix.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdControls.h"
#include "shell/U_Funcoes_Banco.h"

#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace Dialogs = kv::ui::Dialogs;

namespace {

const QString DataBase = QStringLiteral("Data_Base");

// Each pair is the stored value followed by the caption. The given order is kept, and other code
// relies on it where it tests an item by its position. UTF-8 decoding is needed for the accented
// captions.
ListaValores lista(std::initializer_list<std::pair<const char *, const char *>> itens)
{
    ListaValores l;
    for (const auto &[valor, legenda] : itens)
        l.push_back({QString::fromUtf8(valor), QString::fromUtf8(legenda)});
    return l;
}

// A column counts as empty when it is null or its text is blank.
bool vazio(const kv::db::Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// Hands out a writable Field even for a const line, so const on a DataSet parameter does not by
// itself prevent a write made through this helper.
kv::db::Field &campo(const kv::db::DataSet &linha, const char *nome)
{
    return linha.FieldByName(QLatin1String(nome));
}

bool editando(const kv::db::DataSet &linha)
{
    return linha.State() == kv::db::DataSetState::Edit || linha.State() == kv::db::DataSetState::Insert;
}

QString nomeBanco(const kv::db::Field &banco)
{
    const QVariant nome = BuscaValorCampo(QStringLiteral("KALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_BANCO"), QString(), banco.AsString());
    // A null result becomes an empty text, which the callers that report a missing bank take as
    // "not found".
    return nome.isNull() ? QString() : nome.toString();
}

// A stored account part that must be a number (the bank code); kv::Error for text that is not
// a whole number.
qint64 numeroConta(const kv::db::Field &f, const char *nome)
{
    bool ok = false;
    // Surrounding blanks are accepted and leading zeros are lost: " 001 " gives 1. Text such as
    // "23a", or a number too large for 64 bits, leaves ok false and raises the error.
    const qint64 n = f.AsString().trimmed().toLongLong(&ok);
    if (!ok)
        throw kv::Error(QStringLiteral("%1: \"%2\" não é um número").arg(QLatin1String(nome), f.AsString()));
    return n;
}

// An agency or account number as the line shows it: digits only, leading zeros kept ("0912"),
// for the supplier's text columns; kv::Error for anything that is not digits.
QString digitosConta(const kv::db::Field &f, const char *nome)
{
    const QString texto = f.AsString().trimmed();
    // The empty test is needed because all_of is true for an empty range. The comparison with '0'
    // to '9' admits just those ten characters, so "0912" passes and "12-3" is refused.
    if (texto.isEmpty() || !std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        throw kv::Error(QStringLiteral("%1: \"%2\" não é um número").arg(QLatin1String(nome), f.AsString()));
    return texto;
}

} // namespace

// ---- Value lists -----------------------------------------------------------------------------

ListaValores ListaCompensacao(PaginaCredito pagina)
{
    // The stored codes belong to the page: DOC is "700", "5" or "01" depending on it, so a code
    // from one list must not be reused on another page. A page not named here gets an empty list.
    switch (pagina) {
    case PaginaCredito::HSBC:
    case PaginaCredito::BancoBrasil:
    case PaginaCredito::Real:
    case PaginaCredito::Sicoob:
    case PaginaCredito::Sofisa:
        return lista({{"700", "DOC"}, {"018", "TED"}});
    case PaginaCredito::Unibanco:
        return lista({{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}});
    case PaginaCredito::Santander:
        return lista({{"018", "TED CIP"}, {"810", "TED STR"}, {"700", "DOC"}, {"888", "TED CIP ou STR"}});
    case PaginaCredito::Banrisul:
        // PIX must stay third: RecusaGravaBanrisul recognises it as item 2, while
        // CompensacaoBanrisulClick recognises it by its code "009".
        return lista({{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}});
    case PaginaCredito::Safra:
        return lista({{"01", "DOC"}, {"02", "TED"}, {"03", "CC"}});
    default:
        return {};
    }
}

ListaValores ListaFinalidadeDoc(PaginaCredito pagina)
{
    // Built once and shared by two pages; one returns it unchanged, the other alters a copy.
    static const ListaValores real = lista({{"03", "Bloqueto Eletrônico"},
                                            {"10", "Pagamento Dividendos"},
                                            {"14", "Consulta de Tributos a pagar"},
                                            {"20", "Pagamento Fornecedor"},
                                            {"22", "Pagamento de Contas, Tributos e Impostos"},
                                            {"29", "Alegação do Sacado"}});
    switch (pagina) {
    case PaginaCredito::BradescoPagforDoc:
        // These codes have one digit, while the similar list further down stores "01" to "06".
        // They are different texts in the column, so the two lists cannot be merged.
        return lista({{"1", "Crédito em Conta Corrente"},
                      {"2", "Pagamento de Aluguel/Condomínios"},
                      {"3", "Pagamento de Duplicatas/Títulos"},
                      {"4", "Pagamento de Dividendos"},
                      {"5", "Pagamento de Mensalidades Escolares"},
                      {"6", "Pagamento de Salários"}});
    case PaginaCredito::HSBC:
        return lista({{"10", "Pagamento de Dividendos"},
                      {"20", "Pagamento de Fornecedores"},
                      {"22", "Paramento de Tributos de Impostos"},
                      {"34", "Pagamento de Empréstimos"},
                      {"36", "Pagamento de Comissões"},
                      {"40", "Pagamento de Lojistas "}});
    case PaginaCredito::BancoBrasil:
        return lista({{"20", "Pagamento Fornecedor"},
                      {"30", "Pagamento Salários"},
                      {"50", "Pagamento Sinistros Segurados"},
                      {"60", "Pagamento Despesas Viajante em Trânsito"},
                      {"70", "Pagamento Autorizado"},
                      {"75", "Pagamento Credenciados"}});
    case PaginaCredito::Real:
        return real;
    case PaginaCredito::Santander: {
        ListaValores l = real;
        // Position 2 is the entry with code "14". An entry inserted before it in the shared list
        // would make this line rename the wrong item.
        l[2].legenda = QStringLiteral("Consulta de Tributos a Pagar");
        return l;
    }
    case PaginaCredito::Unibanco:
        return lista({{"1", "Pagamento Salários"},
                      {"2", "Pagamento de Fornecedores"},
                      {"3", "Pagamento de Terceiros"},
                      {"4", "Seviços"},
                      {"7", "Ordem de Pagamento"},
                      {"8", "Cheque Administrativo"}});
    case PaginaCredito::Itau:
    case PaginaCredito::ItauPix:
        return lista({{"10", "Dividendos"},
                      {"15", "Debêntures "},
                      {"20", "Fornecedores"},
                      {"22", "Tributos"},
                      {"30", "Salários"},
                      {"40", "Fundos De Investimentos"},
                      {"50", "Sinistros De Seguros"},
                      {"60", "Despesas Viajante Em Trânsito"}});
    case PaginaCredito::BradescoCnab240:
    case PaginaCredito::BradescoCnab240Pix:
    case PaginaCredito::SofisaPix:
        return lista({{"01", " Crédito em Conta"},
                      {"02", "Pagamento de Aluguel/Condomínio"},
                      {"03", "Pagamento de Duplicata/Títulos"},
                      {"04", "Pagamento de Dividendos"},
                      {"05", "Pagamento de Mensalidade Escolar"},
                      {"06", "Pagamento de Salários"}});
    default:
        return {};
    }
}

ListaValores ListaTipoConta(PaginaCredito pagina)
{
    switch (pagina) {
    case PaginaCredito::BradescoPagforCC:
    case PaginaCredito::BradescoDDA:
    case PaginaCredito::HSBC:
        return lista({{"1", "1 - Conta Corrente"}, {"2", "2 - Poupança"}});
    case PaginaCredito::BradescoPagforDoc:
        return lista({{"01", "Conta Corrente Individual"},
                      {"02", "Conta Poupança Individual"},
                      {"03", "Cota Depósito judicial/Dep. consignação Individual"},
                      {"11", "Conta Corrente Conjunta"},
                      {"12", "Conta Poupança Conjunta"}});
    case PaginaCredito::Santander:
        // The stored value is the letter code; the digit appears in the caption alone.
        return lista({{"CC", "1 - Conta Corrente"}, {"PP", "2 - Poupança"}});
    case PaginaCredito::ItauPix:
    case PaginaCredito::BradescoCnab240Pix:
    case PaginaCredito::SofisaPix:
    case PaginaCredito::Banrisul:
        // "02" is a payment account and "03" a savings account here, whereas on the DOC page above
        // "02" is a savings account. A stored code can therefore be read only together with its
        // page.
        return lista({{"01", "Conta Corrente"}, {"02", "Conta Pagamento"}, {"03", "Conta Poupança"}});
    default:
        return {};
    }
}

ListaValores ListaTipoDocTed()
{
    // MostraFinalidadeDoTitulo tests for item 1, which is "D", so the order of these two entries
    // matters.
    return lista({{"C", "C (Outra Titularidade)"}, {"D", "D (Mesma Titularidade)"}});
}

ListaValores ListaTipoDocumento(PaginaCredito pagina)
{
    switch (pagina) {
    case PaginaCredito::BradescoPagforCC:
    case PaginaCredito::BradescoDDA:
        return lista({{"01", "01- Nota Fiscal / Fatura"},
                      {"02", "02 - Fatura"},
                      {"03", "03 - Nota Fiscal"},
                      {"04", "04 - Duplicata"},
                      {"05", "05 - Outros"}});
    case PaginaCredito::Safra:
        return lista({{"DUP", "Duplicata"},
                      {"NF", "Nota Fiscal"},
                      {"REC", "Recibo"},
                      {"NFF", "NFF"},
                      {"BLQ", "Bloqueto"},
                      {"OUT", "Outros"},
                      {"NP", "Nota Promissória"}});
    default:
        return {};
    }
}

ListaValores ListaIndicativoFormaPagamento(PaginaCredito pagina)
{
    switch (pagina) {
    case PaginaCredito::Sicoob:
    case PaginaCredito::Sofisa:
        return lista({{"01", "Débito em Conta Corrente"},
                      {"02", "Débito Empréstimo/Financiamento"},
                      {"03", "Débito Cartão de Crédito"}});
    case PaginaCredito::Safra:
        return lista({{"01", "Inclusão"},
                      {"02", "Alteração"},
                      {"03", "Exclusão"},
                      {"04", "Autorização"},
                      {"05", "Bloqueio"},
                      {"06", "Desbloqueio"}});
    default:
        return {};
    }
}

ListaValores ListaTipoChavePix(PaginaCredito pagina)
{
    // Code "0n" sits at position n - 1, the relation ItemTipoChave uses to turn a stored code into
    // an item. New types have to be added at the end.
    ListaValores l = lista({{"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}});
    if (pagina == PaginaCredito::Banrisul)
        l.push_back({QStringLiteral("05"), QStringLiteral("Dados Bancários")});
    return l;
}

// ---- PIX key -----------------------------------------------------------------------------------

int ItemTipoChave(const QVariant &tipoChave)
{
    if (tipoChave.isNull())
        return -1;
    const QString t = tipoChave.toString().trimmed();
    for (int i = 0; i < 5; ++i) {
        // The stored text needs its leading zero: "03" gives item 2, while "3", blank text or "06"
        // give -1, meaning no type chosen. "05" gives item 4 on whatever page, even where the list
        // has four entries.
        if (t == QStringLiteral("0%1").arg(i + 1))
            return i;
    }
    return -1;
}

int TamanhoMaximoChavePix(int itemTipo)
{
    switch (itemTipo) {
    case ChaveTelefone:
    case ChaveCpfCnpj:
        // For a phone the 14 characters include the "+55" that TeclaChavePix puts in front, which
        // leaves room for 11 digits. For a CPF or CNPJ they hold the 14 digits of a CNPJ without
        // marks.
        return 14;
    case ChaveEmail:
        return 77;
    default:
        return 40;
    }
}

// Filters one typed character before the field receives it. Setting tecla to the null character
// swallows the key. The result says whether texto was changed and must be put back into the field;
// the typed character is not added to texto here.
bool TeclaChavePix(int itemTipo, QString &texto, QChar &tecla)
{
    const QChar backspace(8);
    // Backspace has to leave before the length test, otherwise a full key could not be shortened
    // with it.
    if (tecla.isNull() || tecla == backspace)
        return false;
    // Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z come as control characters: they are commands of
    // the field (select all, copy, paste, cut, undo), not characters of the key, and a full key
    // must still be selectable and copied. Tab, Enter and line feed stay the key filter's.
    const char16_t codigo = tecla.unicode();
    if (codigo >= 1 && codigo <= 26 && codigo != 9 && codigo != 10 && codigo != 13)
        return false;
    const bool soDigitos = itemTipo == ChaveTelefone || itemTipo == ChaveCpfCnpj;
    if (soDigitos && (tecla < u'0' || tecla > u'9')) {
        tecla = QChar();
        return false;
    }
    bool mudou = false;
    // The country code goes in when the second digit is typed. With "1" in the field and '1'
    // pressed, texto becomes "+551" and the result is true; the field then adds the pending digit,
    // giving "+5511". A text that already starts with '+' is left alone.
    if (itemTipo == ChaveTelefone && texto.size() == 1 && texto[0] >= u'0' && texto[0] <= u'9') {
        texto = QStringLiteral("+55") + texto;
        mudou = true;
    }
    // Tested after the prefix went in, so "+55" counts towards the limit. A 13-character phone
    // accepts one more digit; at 14 the key is swallowed.
    if (texto.size() >= TamanhoMaximoChavePix(itemTipo))
        tecla = QChar();
    return mudou;
}

// Checks a key on leaving the field and again before it is written to the supplier. An empty key
// passes, because whether one is required is decided elsewhere, as in RecusaGravaBanrisul. Phone
// and random keys are converted to upper case without a check of their content.
QString SaidaChavePix(int itemTipo, const QString &chave)
{
    const QString aparada = chave.trimmed();
    if (itemTipo == ChaveEmail && !aparada.isEmpty() && !aparada.contains(u'@')) {
        Dialogs::error(MensagemChaveEmail);
        kv::Abort();
    }
    // Counted by its digits, as the line's save counts it: the marks of a CPF or CNPJ are no part of it.
    if (itemTipo == ChaveCpfCnpj && !aparada.isEmpty() && !ChavePixCpfCnpjValida(aparada)) {
        Dialogs::error(MensagemChaveCpfCnpj);
        kv::Abort();
    }
    // The checks used the trimmed copy, but the returned text keeps its outer blanks: " a@b "
    // comes back as " A@B ".
    return chave.toUpper();
}

// Hooks both controls through lambdas that hold this, so the object must stay at its address for
// as long as the controls can fire these events. Earlier OnClick and OnKeyDown handlers are kept
// and run too; earlier OnKeyPress and OnExit handlers are replaced. Handlers to be kept must
// therefore be set before construction.
ControlesChavePix::ControlesChavePix(kv::ui::RadioGroup &tipo, kv::ui::Control &chave, bool limpaAoTrocarTipo)
    : m_tipo(tipo)
    , m_chave(chave)
    , m_limpa(limpaAoTrocarTipo)
{
    auto anterior = m_tipo.OnClick;
    // The earlier handler runs first, so the limit and the optional clearing follow whatever it
    // did to the selected type.
    m_tipo.OnClick = [this, anterior] {
        if (anterior)
            anterior();
        TipoChaveChange();
    };
    // A Ctrl short-cut (Ctrl+A, Ctrl+C, Ctrl+V ...) is the field's command, whatever character
    // the platform gives it: the key filter does not see it. Ctrl with Alt is AltGr, which types.
    auto antes = m_chave.OnKeyDown;
    // The flag is set anew on each key down, so a short-cut that produced no key press does not
    // affect the next ordinary key.
    m_chave.OnKeyDown = [this, antes](int &key, Qt::KeyboardModifiers modificadores) {
        m_atalho = modificadores.testFlag(Qt::ControlModifier) && !modificadores.testFlag(Qt::AltModifier);
        if (antes)
            antes(key, modificadores);
    };
    m_chave.OnKeyPress = [this](QChar &tecla) {
        // Reads and resets the flag in one step, so one short-cut exempts a single key press from
        // the filter.
        if (std::exchange(m_atalho, false))
            return;
        ChaveKeyPress(tecla);
    };
    m_chave.OnExit = [this] { ChaveExit(); };
    // The length is held by the key filter: a shorter limit must not cut a key already stored.
    m_maximo = TamanhoMaximoChavePix(m_tipo.ItemIndex());
}

QString ControlesChavePix::texto() const
{
    // The key field may be a Memo or an Edit. The pointer form of dynamic_cast gives null on a
    // mismatch instead of throwing; another kind of control reads as empty text, and setTexto
    // leaves it unchanged.
    if (auto *memo = dynamic_cast<kv::ui::Memo *>(&m_chave))
        return memo->Text();
    if (auto *edit = dynamic_cast<kv::ui::Edit *>(&m_chave))
        return edit->Text();
    return {};
}

void ControlesChavePix::setTexto(const QString &texto)
{
    if (auto *memo = dynamic_cast<kv::ui::Memo *>(&m_chave)) {
        memo->SetText(texto);
        // The cursor must go to the end because setTexto can run in the middle of a key press:
        // after "+55" is inserted, the pending digit has to land behind the text.
        QTextCursor cursor = memo->textCursor();
        cursor.movePosition(QTextCursor::End);
        memo->setTextCursor(cursor);
    } else if (auto *edit = dynamic_cast<kv::ui::Edit *>(&m_chave)) {
        edit->SetText(texto);
        edit->setCursorPosition(int(texto.size()));
    }
}

void ControlesChavePix::TipoChaveChange()
{
    m_maximo = TamanhoMaximoChavePix(m_tipo.ItemIndex());
    // Without the clearing option, a key typed under the former type stays in the field and is
    // checked against the new type on exit.
    if (m_limpa)
        setTexto(QString());
}

void ControlesChavePix::ChaveKeyPress(QChar &tecla)
{
    // The filter works on a copy; the field is rewritten only when the filter reports a change,
    // which also avoids moving the cursor on ordinary keys.
    QString t = texto();
    if (TeclaChavePix(m_tipo.ItemIndex(), t, tecla))
        setTexto(t);
}

void ControlesChavePix::ChaveExit()
{
    const QString t = texto();
    const QString maiusculo = SaidaChavePix(m_tipo.ItemIndex(), t);
    // When SaidaChavePix refuses the key, the abort leaves this method before the write, so the
    // user's text stays as typed.
    if (maiusculo != t)
        setTexto(maiusculo);
}

// ---- Supplier bank -----------------------------------------------------------------------------

QString SQLPesquisaBancoFornecedor()
{
    // The column order is tied to PesquisaBancoFornecedor, which asks for result field 2, the bank
    // code. The :WordSearch parameter goes with the WordSearch option set there.
    return QStringLiteral("/*PRG #6018 */\n"
                          "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                          "  FROM KALVO_FIN.BANCO\n"
                          " WHERE UPPER(NOME) LIKE :WordSearch\n"
                          "/* Clausula WHERE */\n"
                          " ORDER BY NOME\n"
                          "/* Clausula ORDER BY */");
}

// Returns false and leaves the line as it was when there is no search window or nothing was
// chosen. On success only the bank code is stored; BANCO_CREDITO is filled by SaiBancoFornecedor.
bool PesquisaBancoFornecedor(kv::db::DataSet &linha)
{
    if (!F_PesquisaGlobal)
        return false;
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    // The search window's query is shared with PesquisaFilialCitiBank, so each search sets the
    // SQL, the result field and the word option again before opening.
    pesquisa.Query.Close();
    pesquisa.Query.SQL().SetText(SQLPesquisaBancoFornecedor());
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant escolhido = pesquisa.Open();
    if (escolhido.isNull())
        return false;
    campo(linha, "CODIGO_BANCO_FORNECEDOR").setValue(escolhido);
    return true;
}

// Brings BANCO_CREDITO into step with the supplier's bank code when that field is left. The
// variants differ in what a blank code does to the old name, whether a look-up error is passed on,
// and whether an unknown bank is merely reported or stops the action.
void SaiBancoFornecedor(kv::db::DataSet &linha, SaidaBancoFornecedor variante, const std::function<void()> &focaBanco)
{
    const kv::db::Field &banco = campo(linha, "CODIGO_BANCO_FORNECEDOR");
    kv::db::Field &nome = campo(linha, "BANCO_CREDITO");
    const bool comBanco = !vazio(banco);
    switch (variante) {
    case SaidaBancoFornecedor::HSBC:
        // A blank or zero bank keeps the present name. Any other code continues into the next
        // case, where comBanco is then known to be true.
        if (!comBanco || banco.AsFloat() == 0)
            return;
        [[fallthrough]];
    case SaidaBancoFornecedor::IgnoraErros:
        try {
            nome.setAsString(comBanco ? nomeBanco(banco) : QString());
        } catch (const kv::EAbort &) {
            // This handler must stand before the general one, which would otherwise swallow an
            // abort if EAbort derives from std::exception.
            throw;
        } catch (const std::exception &) {
            // The name is only shown; a failed look-up leaves it as it was.
        }
        return;
    case SaidaBancoFornecedor::BancoBrasil:
        if (!comBanco)
            return;
        nome.setAsString(nomeBanco(banco));
        // Done after the look-up: if that throws, both the name and the compensation code keep
        // their former values.
        if (banco.AsFloat() == 1)
            campo(linha, "CODIGO_COMPENSACAO").Clear();
        return;
    case SaidaBancoFornecedor::Limpa:
    case SaidaBancoFornecedor::BradescoCnab240: {
        if (!comBanco) {
            nome.Clear();
            return;
        }
        const QString n = nomeBanco(banco);
        nome.setAsString(n);
        // An unknown bank leaves an empty name, shows the message and moves the focus if a
        // callback was given. It does not abort, unlike the Localizado variant.
        if (variante == SaidaBancoFornecedor::BradescoCnab240 && n.isEmpty()) {
            Dialogs::error(MensagemBancoNaoEncontrado);
            if (focaBanco)
                focaBanco();
        }
        return;
    }
    case SaidaBancoFornecedor::Localizado: {
        if (!comBanco)
            return;
        const QString n = nomeBanco(banco);
        if (n.isEmpty()) {
            Dialogs::error(MensagemBancoFornecedor);
            // The old name is removed before the abort, so the line does not go on showing the
            // name of another bank beside the unknown code.
            nome.Clear();
            kv::Abort();
        }
        nome.setAsString(n);
        return;
    }
    }
}

bool MostraPainelBoletoDDA(const kv::db::DataSet &linha)
{
    const kv::db::Field &banco = campo(linha, "CODIGO_BANCO_FORNECEDOR");
    // A blank code hides the panel just as 237 does; 341, for example, shows it.
    return !vazio(banco) && banco.AsFloat() != 237;
}

// ---- Bradesco PAGFOR DOC page and HSBC ---------------------------------------------------------

void SaiHoraConsultaSaldo(kv::db::DataSet &linha)
{
    kv::db::Field &tipo = campo(linha, "CAMPO_LIVRE");
    const QString t = tipo.IsNull() ? QString() : tipo.AsString();
    // Only the exact capitals "C" and "D" are kept; null, blank or "d" becomes "C".
    if (t != u"C" && t != u"D")
        tipo.setAsString(QStringLiteral("C"));
}

bool MostraFinalidadeDoTitulo(int itemTipoDocTed)
{
    // Item 1 is "D" (same ownership) in ListaTipoDocTed; with no selection (-1) or "C" the result
    // is false.
    return itemTipoDocTed == 1;
}

// Fills in the default "1" only when the purpose is blank. The result tells the caller that the
// column was changed.
bool SaiTipoDocTed(kv::db::DataSet &linha)
{
    kv::db::Field &finalidade = campo(linha, "FINALIDADE_DOC");
    if (!vazio(finalidade))
        return false;
    finalidade.setAsString(QStringLiteral("1"));
    return true;
}

bool SaiFinalidadeDoc(kv::db::DataSet &linha)
{
    kv::db::Field &tipoConta = campo(linha, "TIPO_CONTA");
    const QString t = tipoConta.IsNull() ? QString() : tipoConta.AsString().trimmed();
    // Blank, "1" and "2" are replaced by "01", a code of the DOC page's own account list. Codes
    // such as "02" or "11" stay, and the result is then false.
    if (!t.isEmpty() && t != u"1" && t != u"2")
        return false;
    tipoConta.setAsString(QStringLiteral("01"));
    return true;
}

void SaiTipoContaHSBC(kv::db::DataSet &linha)
{
    kv::db::Field &finalidade = campo(linha, "FINALIDADE_DOC");
    // "20" is the supplier payment entry in this page's purpose list; a purpose already chosen is
    // kept.
    if (vazio(finalidade))
        finalidade.setAsString(QStringLiteral("20"));
}

// ---- Banrisul PIX ------------------------------------------------------------------------------

bool BanrisulDadosBancariosEditaveis(bool grupoHabilitado, int itemTipoChave)
{
    // Bank data are closed only when the group is enabled and one of the real key types, items 0
    // to 3, is selected. Item 4 identifies the payee by the bank data themselves, so they must
    // stay open.
    return !grupoHabilitado || itemTipoChave < 0 || itemTipoChave == ChaveDadosBancarios;
}

// The order matters: the PIX controls are switched first, then the key is cleared, then the choice
// may be refused. With compensation "009" and modality "41", habilitaPix gets true, both key
// columns are emptied on a line being edited, and the message and abort follow. With modality "45"
// the key is kept and nothing is refused.
void CompensacaoBanrisulClick(kv::db::DataSet &linha, bool grupoBanrisulHabilitado,
                              const std::function<void(bool)> &habilitaPix)
{
    const kv::db::Field &compensacao = campo(linha, "CODIGO_COMPENSACAO");
    const bool pix = !compensacao.IsNull() && compensacao.AsString() == u"009";
    if (grupoBanrisulHabilitado && habilitaPix)
        habilitaPix(pix);
    const bool transferenciaPix = campo(linha, "MODALIDADE_PAGAMENTO").AsString() == u"45";
    if (!transferenciaPix && editando(linha)) {
        campo(linha, "CHAVE_PIX").Clear();
        campo(linha, "TIPO_CHAVE").Clear();
    }
    if (pix && !transferenciaPix) {
        Dialogs::information(MensagemSomentePix, TituloOpcaoNaoDisponivel);
        kv::Abort();
    }
}

QString RecusaGravaBanrisul(int itemCompensacao, const QString &modalidade, int itemTipoChave,
                            const QString &chave)
{
    // The modality counts as PIX when its code is part of "45"; a line without a modality
    // is none (an empty text is part of every text), so PIX clearing refuses it.
    const bool pix = !modalidade.isEmpty() && QStringLiteral("45").contains(modalidade);
    // Item 2 is the PIX entry of this page's compensation list. This test comes first, so a wrong
    // modality is reported before a missing key type or key.
    if (itemCompensacao == 2 && !pix)
        return MensagemSomentePix;
    if (pix) {
        if (itemTipoChave < 0)
            return QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                  "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
        // Items 0 to 3 need a key; item 4, the bank data, does not. Type item 2 with a key of
        // blanks is refused, while item 4 with the same key gives the empty text that means
        // accepted.
        if (itemTipoChave < 4 && chave.trimmed().isEmpty())
            return QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                  "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
    }
    return {};
}

// ---- Citibank branch ---------------------------------------------------------------------------

QString SQLFiliaisCitiBank()
{
    // The codes are kept as text so that their leading zeros survive, as in "001". The quoted
    // column names produced below are the ones NomeFilialCitiBank refers to.
    const std::pair<const char *, const char *> filiais[] = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"}, {"006", "RECIFE"},
        {"007", "SALVADOR"}, {"008", "BRASILIA"}, {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    QStringList selects;
    for (const auto &[codigo, filial] : filiais)
        selects << QStringLiteral("SELECT '%1' \"Código\", '%2' \"Filial\" FROM DUAL")
                       .arg(QString::fromLatin1(codigo), QString::fromUtf8(filial));
    return selects.join(QStringLiteral("\nUNION ALL\n"));
}

// Returns the chosen branch code as text, or a null QVariant when there is no search window or
// nothing was chosen. Result field 1 is the code, the first column of the branch query.
QVariant PesquisaFilialCitiBank(const QString &sqlFiliais)
{
    if (!F_PesquisaGlobal)
        return {};
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    pesquisa.Query.Close();
    pesquisa.Query.SQL().SetText(sqlFiliais);
    pesquisa.ResultField = 1;
    // Must be switched off explicitly: the bank search leaves it on in the shared window, and the
    // branch query has no :WordSearch parameter.
    pesquisa.WordSearch = false;
    const QVariant escolhido = pesquisa.Open();
    return escolhido.isNull() ? QVariant() : QVariant(escolhido.toString());
}

QString NomeFilialCitiBank(const QString &sqlFiliais, const QVariant &codigo)
{
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    kv::db::Query q(DataBase);
    q.SQL().Add(QStringLiteral("/*PRG #6018 */"));
    q.SQL().Add(QStringLiteral("SELECT F.\"Filial\" FROM ("));
    // The branch query is nested as a subquery, so it must be a single SELECT expression without a
    // closing semicolon and must offer the columns "Código" and "Filial". The code is bound as a
    // text parameter, which keeps "001" distinct from "1".
    q.SQL().Add(sqlFiliais);
    q.SQL().Add(QStringLiteral(") F WHERE F.\"Código\" = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).setAsString(codigo.toString());
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// ---- Supplier write-back -----------------------------------------------------------------------

bool AtualizaChavePixFornecedor(const kv::db::DataSet &linha)
{
    const kv::db::Field &banco = campo(linha, "CODIGO_BANCO_MODALIDADE");
    // A null bank becomes 0, which is none of the listed codes, so such a line takes the account
    // update instead of the key update.
    const int b = banco.IsNull() ? 0 : int(banco.AsInteger());
    const QString modalidade = campo(linha, "MODALIDADE_PAGAMENTO").AsString();
    // Both conditions must hold: bank 237 with modality "45" updates the key, while bank 33 with
    // "45", or bank 237 with "41", updates the account.
    return (b == 341 || b == 237 || b == 41 || b == 637) && (modalidade == u"45" || modalidade == u"47");
}

namespace {

// One UPDATE of the supplier with the given column values, in a transaction of its own when
// none is open. No values: nothing to write.
void atualizaFornecedor(qint64 codigoFornecedor, const std::vector<std::pair<QString, QVariant>> &valores)
{
    if (valores.empty())
        return;
    kv::db::Database *db = kv::db::Database::byName(DataBase);
    if (!db)
        throw kv::Error(QStringLiteral("Data_Base"));
    kv::db::Query q(*db);
    q.SQL().Add(QStringLiteral("/*PRG #6018 */"));
    q.SQL().Add(QStringLiteral("UPDATE KALVO_MAT.FORNECEDOR"));
    QStringList sets;
    // The column name serves both as SQL text and as parameter name, giving for example "CHAVE_PIX
    // = :CHAVE_PIX". Names must therefore come from constants in the code, never from user input,
    // and must not repeat within one call.
    for (const auto &[coluna, valor] : valores)
        sets << QStringLiteral("%1 = :%1").arg(coluna);
    q.SQL().Add(QStringLiteral("   SET ") + sets.join(QStringLiteral(", ")));
    q.SQL().Add(QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    for (const auto &[coluna, valor] : valores) {
        kv::db::Param &p = q.ParamByName(coluna);
        // The type held by the QVariant decides the binding: a qint64 goes as an integer and
        // everything else as text, which keeps an agency such as "0912" intact.
        if (valor.typeId() == QMetaType::LongLong)
            p.setAsInteger(valor.toLongLong());
        else
            p.setAsString(valor.toString());
    }
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(codigoFornecedor);

    // A transaction opened by the caller is neither committed nor rolled back here. On failure the
    // exception goes up, and the caller decides what happens to its other changes.
    const bool propria = !db->InTransaction();
    if (propria)
        db->StartTransaction();
    try {
        q.ExecSQL();
        // A supplier that is not there took nothing: that is no success to report.
        if (q.RowsAffected() == 0)
            throw kv::Error(QStringLiteral("Fornecedor %1 não encontrado").arg(codigoFornecedor));
        if (propria)
            db->Commit();
    } catch (...) {
        // The state is asked again because a failure may come after the transaction has already
        // ended, and then there is nothing to roll back.
        if (propria && db->InTransaction())
            db->Rollback();
        throw;
    }
}

// Checks the key as on leaving the field, so an invalid e-mail or CPF/CNPJ key stops here before
// the UPDATE is built.
void atualizaChavePix(kv::db::DataSet &linha, qint64 codigoFornecedor)
{
    kv::db::Field &tipo = campo(linha, "TIPO_CHAVE");
    kv::db::Field &chave = campo(linha, "CHAVE_PIX");
    const QString original = chave.IsNull() ? QString() : chave.AsString();
    const QString maiuscula = SaidaChavePix(ItemTipoChave(tipo.Value()), original);
    // The upper-case key returns to the line only while it can be edited; the supplier receives
    // the upper-case form in either case.
    if (maiuscula != original && editando(linha))
        chave.setAsString(maiuscula);
    std::vector<std::pair<QString, QVariant>> valores;
    // A blank type or key is left out of the UPDATE, so the supplier keeps its stored value rather
    // than having it emptied.
    if (!vazio(tipo))
        valores.emplace_back(QStringLiteral("TIPO_CHAVE"), tipo.AsString());
    if (!maiuscula.trimmed().isEmpty())
        valores.emplace_back(QStringLiteral("CHAVE_PIX"), maiuscula);
    atualizaFornecedor(codigoFornecedor, valores);
}

} // namespace

// Collects the filled account parts and writes them in one UPDATE; blank parts leave the
// supplier's columns unchanged. Since the parts are converted before the statement runs, one
// malformed number stops the whole update and nothing is half written.
void AtualizaContaFornecedor(const kv::db::DataSet &linha, qint64 codigoFornecedor)
{
    std::vector<std::pair<QString, QVariant>> valores;
    const auto numero = [&](const char *coluna, const char *origem) {
        const kv::db::Field &f = campo(linha, origem);
        if (!vazio(f))
            valores.emplace_back(QLatin1String(coluna), QVariant(numeroConta(f, origem)));
    };
    // Agency and account are the supplier's text columns: written as shown, so their leading
    // zeros stay ("0912" read back as a number would come back as "912").
    const auto digitos = [&](const char *coluna, const char *origem) {
        const kv::db::Field &f = campo(linha, origem);
        if (!vazio(f))
            valores.emplace_back(QLatin1String(coluna), QVariant(digitosConta(f, origem)));
    };
    const auto texto = [&](const char *coluna, const char *origem) {
        const kv::db::Field &f = campo(linha, origem);
        if (!vazio(f))
            valores.emplace_back(QLatin1String(coluna), QVariant(f.AsString()));
    };
    // The first name is the supplier's column and the second the line's; they differ for most
    // parts, so the order of the arguments matters.
    numero("CODIGO_BANCO", "CODIGO_BANCO_FORNECEDOR");
    digitos("CODIGO_AGENCIA", "CODIGO_AGENCIA_FORNECEDOR");
    digitos("CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR");
    texto("DIGITO_AGENCIA", "DIGITO_AGENCIA_FORNECEDOR");
    texto("DIGITO_CONTA_CORRENTE", "DIGITO_CONTA_FORNECEDOR");
    atualizaFornecedor(codigoFornecedor, valores);
}

// Does nothing unless the user answers Yes. The line's bank and modality then decide whether the
// PIX key or the account data go to the supplier.
void B_AtualizaCadFornClick(kv::db::DataSet &linha, qint64 codigoFornecedor)
{
    if (Dialogs::messageBox(kv::ui::MessageKind::Information, PerguntaAtualizaFornecedor,
                            kv::ui::MessageButtons::YesNo)
        != kv::ui::ModalResult::Yes)
        return;
    try {
        if (AtualizaChavePixFornecedor(linha)) {
            atualizaChavePix(linha, codigoFornecedor);
        } else {
            AtualizaContaFornecedor(linha, codigoFornecedor);
            Dialogs::warning(MensagemDadosAtualizados);
        }
    } catch (const std::exception &) {
        // The cause, such as a malformed number or a supplier that was not found, is replaced by
        // one general warning; the abort then keeps the caller from going on as if the update had
        // succeeded.
        Dialogs::warning(MensagemFalhaAtualizaFornecedor);
        kv::Abort();
    }
}
