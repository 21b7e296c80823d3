/*
 * Turns filter rows the user fills in (connector, field, operator, two values) into a WHERE clause
 * with bound parameters. PreparaQueryCriterios sets up the query that holds such rows and
 * CopiaCriterios fills it from another dataset. CamposCriterio sorts a list's columns into kinds,
 * and TraduzCriterios uses these to decide how each value is bound. ConfereNumerosDigitados then
 * has the database read the typed numbers, so that a bad one is reported with its field's name.
 */
#include "framework/CriteriosFiltro.h"

#include "framework/ClausulaSQL.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "shell/U_Funcoes_SQL.h"

#include <QDate>

#include <optional>

namespace {

struct Operador
{
    const char *nome;
    const char *sql;
};

// Criteria operator, its SQL; how the value is written is decided per name below.
constexpr Operador Operadores[] = {
    {"CONTENDO", "LIKE"},    {"DENTRO", "IN"},     {"DIFERENTE", "<>"},
    {"ENTRE", "BETWEEN"},    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},
    {"INICIADO", "LIKE"},    {"MAIOR", ">"},       {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},          {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

} // namespace

QStringList OperadoresCriterio()
{
    QStringList r;
    for (const Operador &o : Operadores)
        r << QString::fromLatin1(o.nome);
    return r;
}

void PreparaQueryCriterios(kv::db::Query &query, kv::db::UpdateSQL &update)
{
    query.Close();
    // The condition 1 = 0 returns no rows: the select only gives the five columns their names,
    // types and lengths. The query is left closed.
    query.SQL().Assign({QStringLiteral("select CAST(' ' AS varchar(2)) CONECTOR,"),
                        QStringLiteral("       CAST(' ' AS varchar(30)) CAMPO,"),
                        QStringLiteral("       CAST(' ' AS varchar(15)) OPERADOR,"),
                        QStringLiteral("       CAST(' ' AS varchar(40)) VALOR1,"),
                        QStringLiteral("       CAST(' ' AS varchar(40)) VALOR2"),
                        QStringLiteral("  from dual"),
                        QStringLiteral(" where 1 = 0")});
    update.ModifySQL().Assign({QStringLiteral("/* inserido para permitir alterar */")});
    update.InsertSQL().Assign({QStringLiteral("/* inserido para permitir inserir */")});
    update.DeleteSQL().Assign({QStringLiteral("/* inserido para permitir excluir */")});
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

// Reopening destino starts it empty, as the select of PreparaQueryCriterios returns no rows.
// Fields are copied by position, so both sides need the same column order; extra columns on either
// side are left out. If origem is closed, destino ends up open and empty, otherwise origem returns
// to the row it was on.
void CopiaCriterios(kv::db::DataSet &origem, kv::db::Query &destino)
{
    destino.Close();
    destino.Open();
    if (!origem.Active())
        return;
    const kv::db::Bookmark marca = origem.GetBookmark();
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        for (int i = 0; i < origem.FieldCount() && i < destino.FieldCount(); ++i)
            destino.Fields(i).setValue(origem.Fields(i).Value());
        destino.Post();
    }
    if (origem.BookmarkValid(marca))
        origem.GotoBookmark(marca);
    destino.First();
}

// With prefixo P, the rows NOME INICIADO "AN" and OU CIDADE IGUAL "X" give the lines WHERE, "nome"
// LIKE :P1 and OR "cidade" = :P2, with "AN%" and "X" in valores. No rows give no lines at all, not
// even the WHERE. An unknown field or operator throws.
CriteriosTraduzidos TraduzCriterios(const std::vector<LinhaCriterio> &linhas,
                                    const std::vector<CampoCriterio> &campos,
                                    const QString &prefixo)
{
    CriteriosTraduzidos r;
    if (linhas.empty())
        return r;
    r.linhas << QStringLiteral("WHERE ");
    bool primeira = true;
    for (const LinhaCriterio &l : linhas) {
        const CampoCriterio *campo = nullptr;
        // The loop does not stop at a match, so if a name occurs twice in campos the last one
        // counts.
        for (const CampoCriterio &c : campos) {
            if (c.nome.compare(l.campo.trimmed(), Qt::CaseInsensitive) == 0)
                campo = &c;
        }
        if (!campo)
            throw ErroCriterio("campo desconhecido");
        const QString operador = l.operador.trimmed().toUpper();
        const Operador *op = nullptr;
        for (const Operador &o : Operadores) {
            if (operador == QLatin1String(o.nome))
                op = &o;
        }
        if (!op)
            throw ErroCriterio("operador desconhecido");

        const QString nome = QString::fromLatin1(op->nome);
        // The LIKE operators compare the column as its text, whatever its type, so their
        // pattern is a text too and never read as a date or a number.
        const bool like = QLatin1String(op->sql) == QLatin1String("LIKE");
        const bool numero = campo->tipo == TipoCampoCriterio::Numero;
        // Stores one value and returns the SQL that stands for it. The parameter's number is the
        // count of values so far plus one, so the order of the calls fixes the numbering across
        // all rows. The LIKE test comes first: a pattern such as "%10%" on a date column must not
        // reach the date reading.
        auto liga = [&](const QString &texto) -> QString {
            const QString nomeParametro = prefixo + QString::number(r.valores.size() + 1);
            ValorLigado v{nomeParametro, texto, kv::db::FieldType::Unknown};
            if (like) {
                v.tipo = kv::db::FieldType::String;
            } else if (numero) {
                // Typed as the ERP's users type numbers ("1040,50"): the database reads it.
                v.tipo = kv::db::FieldType::String;
                // The field's name marks the value for ConfereNumerosDigitados, which skips values
                // without one; a LIKE pattern on a number column is therefore not checked as a
                // number.
                v.campoNumero = campo->nome;
                r.valores.push_back(v);
                return SqlValorDigitado(QLatin1Char(':') + nomeParametro, true);
            } else if (campo->tipo == TipoCampoCriterio::Data) {
                const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
                // A text in another format, or a day that does not exist such as 31/02, ends the
                // translation here instead of reaching the database.
                if (!d.isValid())
                    throw ErroDataCriterio("data inválida");
                v.valor = d;
                v.tipo = kv::db::FieldType::Date;
            } else if (campo->tipo == TipoCampoCriterio::Texto) {
                v.tipo = kv::db::FieldType::String;
            }
            r.valores.push_back(v);
            return QLatin1Char(':') + nomeParametro;
        };

        QString valor;
        if (nome == QLatin1String("CONTENDO"))
            valor = liga(QLatin1Char('%') + l.valor1 + QLatin1Char('%'));
        else if (nome == QLatin1String("INICIADO"))
            valor = liga(l.valor1 + QLatin1Char('%'));
        else if (nome == QLatin1String("FINALIZADO"))
            valor = liga(QLatin1Char('%') + l.valor1);
        else if (nome == QLatin1String("ENTRE"))
        {
            // Bound in a statement of its own: within one expression the order of the two calls
            // would not be fixed, and the lower limit must get the lower number.
            const QString de = liga(l.valor1);
            valor = de + QStringLiteral(" AND ") + liga(l.valor2);
        }
        else if (nome == QLatin1String("DENTRO")) {
            // Each item gets its own parameter: "1, 2,3" becomes (:P1, :P2, :P3). An empty text
            // still gives one empty item, so the parentheses are never empty.
            QStringList itens;
            for (const QString &item : l.valor1.split(QLatin1Char(',')))
                itens << liga(item.trimmed());
            valor = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else if (nome != QLatin1String("NULO"))
            valor = liga(l.valor1);

        QString conector;
        // The first row's connector is ignored; later, anything but "OU", a blank included, means
        // AND. No parentheses are written, so SQL binds AND first: A OU B followed by an AND with
        // C reads as A OR (B AND C).
        if (!primeira)
            conector = l.conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                              : QStringLiteral("AND");
        primeira = false;
        const QString coluna = like && campo->tipo != TipoCampoCriterio::Texto
            ? SqlColunaComoTexto(NomeEntreAspas(campo->nome), numero)
            : NomeEntreAspas(campo->nome);
        QString linha = conector + QStringLiteral("  ") + coluna + QLatin1Char(' ')
            + QString::fromLatin1(op->sql);
        // NULO binds nothing and leaves valor empty, so its line ends with IS NULL.
        if (!valor.isEmpty())
            linha += QLatin1Char(' ') + valor;
        r.linhas << linha;
    }
    return r;
}

// A column that is neither text, date nor number stays Outro; outside LIKE its values are bound as
// typed, with the type left Unknown.
std::vector<CampoCriterio> CamposCriterio(const kv::db::DataSet &lista)
{
    std::vector<CampoCriterio> campos;
    for (const kv::db::Field *f : lista.FieldList()) {
        TipoCampoCriterio tipo = TipoCampoCriterio::Outro;
        if (f->DataType() == kv::db::FieldType::String || f->DataType() == kv::db::FieldType::Memo)
            tipo = TipoCampoCriterio::Texto;
        else if (f->DataType() == kv::db::FieldType::Date
                 || f->DataType() == kv::db::FieldType::DateTime)
            tipo = TipoCampoCriterio::Data;
        else if (CampoNumerico(f))
            tipo = TipoCampoCriterio::Numero;
        campos.push_back({f->FieldName(), tipo});
    }
    return campos;
}

// Meant for the valores that TraduzCriterios returns. Each number is read by a small query of its
// own, so the message can name the field and the text; the first bad one throws and the rest are
// not looked at.
void ConfereNumerosDigitados(const std::vector<ValorLigado> &valores)
{
    const QString parametro = QStringLiteral("KV_NUMERO");
    std::optional<kv::db::Query> q;
    for (const ValorLigado &v : valores) {
        if (v.campoNumero.isEmpty())
            continue;
        // The query is created at the first number and reused, so criteria without numbers never
        // touch the database. Only the parameter changes from one value to the next.
        if (!q) {
            q.emplace(QStringLiteral("Data_Base"));
            // The very reading the filtered list makes of the value, so both agree.
            q->SQL().SetText(QStringLiteral("SELECT ")
                             + SqlValorDigitado(QLatin1Char(':') + parametro, true)
                             + QStringLiteral(" FROM dual"));
        }
        q->Close();
        kv::db::Param &p = q->ParamByName(parametro);
        p.setValue(v.valor);
        p.setDataType(kv::db::FieldType::String);
        try {
            q->Open();
        } catch (const kv::db::EDatabaseError &e) {
            // Not a number's text, or a number past any column's size.
            if (e.sqlState() != QLatin1String("22P02") && e.sqlState() != QLatin1String("22003"))
                throw;
            throw ErroNumeroCriterio(
                QStringLiteral("Número inválido para o campo %1: '%2'.\n"
                               "Formato válido : 1040,50 (vírgula decimal, sem separador de milhar)")
                    .arg(v.campoNumero, v.valor.toString()));
        }
    }
}
