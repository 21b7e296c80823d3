#pragma once

#include "platform/db/Types.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The free criterion of the filter dialog is typed by the user, so it is never sent as it is:
// it is read by a small grammar and written again with every value as a bound parameter.
//
//   expressao := termo { OR termo }          termo := fator { AND fator }
//   fator     := NOT fator | "(" expressao ")" | predicado
//   predicado := operando ( comparacao operando | [NOT] LIKE operando
//                | [NOT] IN "(" operando { "," operando } ")"
//                | [NOT] BETWEEN operando AND operando | IS [NOT] NULL )
//   operando  := coluna | 'texto' | [-]número | TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY')
//
// Columns are names of the list (bare or in double quotes); anything else (a semicolon, a
// comment, a function, an unknown name) is refused. LIKE compares a column as its text, so
// it works on number and date columns too; a number column reads as text as the ERP writes it
// ("1040,5"), and a text compared with a number column is read as a typed number ('1040,50').

struct ValorLigado
{
    QString nome;
    QVariant valor;
    kv::db::FieldType tipo = kv::db::FieldType::Unknown;
    // The number column this typed text is compared with (empty for any other value): the
    // database reads the text as a number, and a text that is none is refused before the list
    // is filtered.
    QString campoNumero = {};
};

// What a field of the list is, for reading the values compared with it.
enum class TipoCampoCriterio { Texto, Data, Numero, Outro };

struct CampoCriterio
{
    QString nome;
    TipoCampoCriterio tipo;
};

struct ExpressaoTraduzida
{
    QString sql;
    std::vector<ValorLigado> valores;
};

// Refusal of the criterion or of the order list; the message says what was not accepted.
class ErroExpressaoFiltro : public std::runtime_error
{
public:
    explicit ErroExpressaoFiltro(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString())
        , m_mensagem(mensagem)
    {
    }
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// Translates a criterion over the given columns; bind names are prefixo + 1, 2, ...
ExpressaoTraduzida TraduzCriterio(const QString &criterio, const std::vector<CampoCriterio> &campos,
                                  const QString &prefixo = QStringLiteral("KV_FILTRO_"));

// Checks the comma-separated order list (each entry a column, optionally followed by "desc"
// or "asc") and writes it as the dialog sends it: an entry with " desc" becomes the quoted name
// followed by " desc"; the others stay as typed.
QString TraduzOrdenacao(const QString &ordem, const QStringList &colunas);
