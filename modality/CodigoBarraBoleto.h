#pragma once

// The boleto code a payment line is given: its checks, its conversion from typed line to bar
// code, and what each bank page of the payment-modality window does with it. Pure functions:
// no window, no database.

#include "banks/LayoutBoleto.h"

#include <QString>
#include <QStringList>

#include <optional>

// One boleto page of the modality window: the controls the shared code handling finds by the
// line's bank, and how the page differs from the others.
struct PaginaBoleto
{
    int banco = 0;
    // Bradesco has two pages; its CNAB 240 page is chosen by the bank's file layout.
    bool cnab240 = false;
    QString editCodigo;
    QString grupoLayout;
    // The modality codes whose code the page checks on exit. With porConteudo set, a code
    // counts when the text of the list contains it (the later pages keep one such text).
    QStringList modalidadesValidadas;
    bool porConteudo = false;
    // SICOOB, Sofisa, Banrisul, Safra: the supplier bank is asked for before any check.
    bool geracaoNova = false;
    // Citibank trims the code before testing it on Enter.
    bool aparaNoEnter = false;
    // Santander keeps the checked code as the line's 44-digit bar code.
    bool gravaCodigoBarra = false;

    // The page's other controls: the sub-page that holds them, the supplier-bank edit with its
    // name label and look-up, the bar-code-type edit with its label and look-up, the code
    // label, the clear button, the field grid's value edit, the bank registry button and the
    // field grid itself.
    QString subPagina;
    QString editBanco, rotuloBanco, pesquisaBanco;
    QString editTipo, rotuloTipo, pesquisaTipo;
    QString rotuloCodigo, limpaCodigo, editValorGrid, cadastraBancos, gridCampos;
};

// The thirteen boleto pages, in the order of the window's bank tabs.
const QList<PaginaBoleto> &PaginasBoleto();
// The page of a line's bank (CODIGO_BANCO_MODALIDADE) and file layout; nullptr for a bank
// without a boleto page.
const PaginaBoleto *PaginaBoletoDoBanco(qint64 codigoBancoModalidade, const QString &leiautePagfor);
bool ValidaModalidadeNaPagina(const PaginaBoleto &pagina, const QString &modalidade);

// A code that is neither empty nor the lone "!" the reader sends for nothing read.
bool CodigoBoletoInformado(const QString &texto);

// The 44-digit bar code of a 47-digit typed line: bank and currency, general check digit, due
// factor and value, then the free field without the three field check digits.
QString LinhaDigitavelParaCodBarra(const QString &linhaDigitavel);

// The check of a code by the kind the page's layout group says: the message to show, or an
// empty text when the code passes. A typed line must also pass as the bar code it converts
// to, so a wrong amount or due factor (which no field digit covers) is refused. A character
// other than a digit raises EConvertError.
QString ChecaCodigoBoleto(const QString &codigo, TipoCodigoBoleto tipo);

// What leaving a page's code edit does.
struct SaidaCodigoBoleto
{
    enum class Acao {
        Segue,       // nothing refused
        AvisaBanco,  // warning, focus to the supplier-bank edit, silent end
        RecusaCodigo // error box with `mensagem`, focus back to the code edit, silent end
    };
    Acao acao = Acao::Segue;
    QString mensagem;
    // Santander: the line's CODIGO_BARRA_BOLETO after a passed check.
    std::optional<QString> codigoBarraBoleto;
    // The code is then cut as if Enter had been pressed (typed-line mode only).
    bool corta = false;
};

inline const QString AvisoBancoFornecedor =
    QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");
inline const QString TituloAdvertencia = QStringLiteral(".:: Advertência ::.");
// A code to cut while the line has no bar-code type: nothing says where its fields are.
inline const QString AvisoTipoCodBar = QStringLiteral(
    "Informe o Tipo do Código de Barras para separar o código nos campos do boleto!");

SaidaCodigoBoleto SaiCodigoBoleto(const PaginaBoleto &pagina, const QString &modalidade,
                                  const QString &codigo, TipoCodigoBoleto tipo,
                                  const QString &textoBancoFornecedor);

// The code Enter cuts on that page, or nothing when Enter does nothing.
std::optional<QString> CodigoParaCorte(const PaginaBoleto &pagina, const QString &codigo);
