#pragma once

// FEBRABAN collection (arrecadação) bar codes of utility bills and taxes: the check digits by
// modulo 10 or 11, the four blocks of the typed line, the value and the due date the free
// field may carry, and the block-by-block entry of the typed line. Pure functions.

#include "platform/core/Money.h"

#include <QDate>
#include <QString>

#include <array>

// A collection code taken apart.
struct TCodBarFEBRABAN
{
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento; // null: the code carries no due date
    kv::Money Valor;

    QString linhaDigitavel() const
    {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3
               + linhaDigitavelBloco4;
    }
};

// 10 when the code's third character (the value kind) is 6 or 7, else 11.
int ModuloArrecadacao(const QString &codigo);

// The due date the free field carries (its first 8 characters as YYYYMMDD; the free field
// starts at 24 for segment 6, else at 20), when the code has 44 characters, the date exists and
// the title's issue date is not later. A null date otherwise; a null issue date limits nothing.
QDate VencimentoArrecadacao(const QString &codigo, const QDate &dataEmissao);
bool CodBarraTemVencimento(const QString &codigo, const QDate &dataEmissao);

inline const QString MsgQuantidadeDigitosCodBarra =
    QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
inline const QString MsgDigitoArrecadacao = QStringLiteral("Atenção! Dígito Verificador não confere!");
inline const QString MsgBloco12Digitos =
    QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
inline const QString MsgBloco1Primeiro = QStringLiteral(
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
inline const QString MsgDigitoBloco = QStringLiteral("Atenção! Dígito Verificardo não confere!");
inline const QString MsgArrecadacaoSoDigitos =
    QStringLiteral("Atenção! O Código de Barra deve conter somente números!");
inline const QString MsgArrecadacaoProduto = QStringLiteral(
    "Atenção! Este Código de Barra não é de arrecadação (contas e tributos): o primeiro dígito deve ser "
    "8!\rPara pagar um boleto bancário use a forma de lançamento de títulos.");
inline const QString MsgArrecadacaoValor = QStringLiteral(
    "Atenção! Identificador de valor do Código de Barra incorreto: o terceiro dígito deve ser 6, 7, 8 "
    "ou 9!");

// Why `codigo` is no collection code, or an empty text when it is one. A collection code is
// exactly 44 digits with product identifier (first digit) 8, value identifier (third digit) 6 to
// 9 and a general check digit that matches. A shorter code, a bank-slip code or one holding a
// blank, dash or letter (which the check-digit routine would skip) could otherwise pass the
// check and be paid with a value read from the wrong positions.
QString RecusaArrecadacao(const QString &codigo);

// The decomposition, or the text of the error box that refuses the code (RecusaArrecadacao).
struct DecomposicaoArrecadacao
{
    TCodBarFEBRABAN codigo;
    QString erro;
};
DecomposicaoArrecadacao DecompoeArrecadacao(const QString &codigo, const QDate &dataEmissao);

// The same as the window runs it: the error box (OK) and a silent abort when refused.
TCodBarFEBRABAN DecompoeCodBarraArrecadacao(const QString &codigo, const QDate &dataEmissao);

// Leaving one of the four block edits in typed-line mode.
struct SaidaBlocoArrecadacao
{
    enum class Acao {
        Nada,          // empty block, or the line is not complete yet
        AvisoTamanho,  // warning box, focus back to the block
        AvisoBloco1,   // warning box, block 1 is not filled yet
        ErroDigito,    // error box, the block's check digit does not match
        Completa       // all four blocks right: codigoBarra is the 44-digit code
    };
    Acao acao = Acao::Nada;
    QString mensagem;
    QString codigoBarra;
};
// `blocos` are the texts of the four block edits, `indice` (0 to 3) the one just left.
SaidaBlocoArrecadacao SaiBlocoArrecadacao(const std::array<QString, 4> &blocos, int indice);
