#pragma once

// Text routines shared by every window: trimming and zero filling, the boleto and account
// check digits the payment screens verify, the replacement and block switching applied to
// SQL texts, and the workstation name. Pure functions: no state, no database.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// Raised when a check-digit routine meets a character that is not a digit, as the
// platform's string-to-integer conversion did.
class EConvertError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// Leading and trailing blanks (code 32 only; tabs stay).
QString RemoveEspacos(const QString &texto);
QString ReplicaCaractere(QChar caractere, int quantidade);
// Fills with zeros up to `largura`, counting the text as passed (blanks included), then
// trims it; never shortens.
QString ZerosEsquerda(const QString &texto, int largura);

// 44-digit boleto bar code: true when the general check digit (position 5) is right.
bool ValidaCodBarraBoleto(const QString &codigoBarras);
// 47-digit typed line: true when the check digits of its three fields are right.
bool ValidaLinhaDigitavelBoleto(const QString &linhaDigitavel);
// Check digit of an account of at most 7 digits, as a one-character text.
QString DigitoConta7(const QString &conta);
// Modulo-10 or modulo-11 check digit of a digit string; other characters are skipped.
int CalculaDVModulo(const QString &digitos, int modulo);

// Every occurrence of `procurado` replaced, left to right, never rescanning a replacement.
QString SubstituiTodos(const QString &texto, const QString &procurado, const QString &substituto);
// SubstituiTodos applied to each line on its own: a match spanning two lines is not found.
void SubstituiTextoSQL(QStringList &linhas, const QString &procurado, const QString &substituto);

// Switches the named optional blocks of a SQL text on (active: "/*NOME(I)*/ ... /*NOME(F)*/")
// or off (one comment: "/*NOME(R) ... NOME(R)*/" with every ":" doubled so it holds no
// parameter). Returns the new text.
QString AlternaBlocosSQL(const QString &sql, const QStringList &blocos, bool liga);

QVariant IIfVariant(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso);

// The workstation's name in upper case: the remote-desktop client's name when it looks like
// one, else the computer's name.
QString NomeEstacao();
// The same rule on given values (the environment's "ClientName" and the computer name).
QString NomeEstacao(const QString &clientName, const QString &nomeComputador);
