#pragma once

// The small database questions every window asks: a value by key, a configuration column, the
// current user and company, the server's clock, the next value of a sequence and the key lists
// of kalvo.clausula_in. Each routine runs its own query on "Data_Base" and frees it.
//
// Routines that paste a table, column or sequence name into their SQL accept only names
// written in the program: each is checked to be a plain (optionally schema-qualified)
// identifier. Values always travel as bound parameters. A condition argument is program
// text, never anything the user typed.

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <memory>

namespace kv::db {
class Database;
class DataSet;
class Params;
class Query;
} // namespace kv::db

// Key lists kept at the same time need different numbers.
inline constexpr int ChaveClausulaInPadrao = 0;
inline constexpr int ChaveClausulaInFornecedoresDDA = 10;

// True for NAME, SCHEMA.NAME and the like: letters, digits and '_', parts joined by '.'.
bool NomeSQLValido(const QString &nome);

// Upper-cased company name; "<Todas>" for 0 or less; empty when there is no such company.
QString NomeEmpresa(qint64 codigoEmpresa);
// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
// The login user; asked once per session.
QString UsuarioAtual();
int CodigoUsuarioAtual();

// The column's value in the first row whose key column equals the key value (sent as text),
// further restricted by `condicao` when it is not empty; a null QVariant when no row matches.
QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &campoChave,
                         const QString &condicao, const QVariant &valorChave);
// One parameter per column of the first matching row (named after the column, typed as the
// column, the value as text, empty for null); nullptr when no row matches. `campos` is a
// comma-separated column list or "*".
std::unique_ptr<kv::db::Params> BuscaRegistro(const QString &tabela, const QString &campos,
                                              const QString &campoChave, const QString &condicao,
                                              const QVariant &valorChave);
// A column of the configuration row; null when the table is empty. The row is read once per
// session (Database::sessionValue).
QVariant BuscaConfiguracao(const QString &campo);
int EmpresaAtual();
// Throws kv::Error "Sequence <name> não existe!" on any failure.
qint64 ProximoValorSequencia(const QString &sequencia);
// The same on a given database (for work that runs on a connection of its own).
qint64 ProximoValorSequencia(kv::db::Database &db, const QString &sequencia);
QDateTime DataHoraServidor();
// For the life of one (the first, when they nest), DataHoraServidor reads the server's clock
// once and answers that reading again: the steps of one operation, such as a window's show
// sequence, see one moment, and the server is asked once. Never kept across a user's wait.
class MesmaHoraServidor
{
public:
    MesmaHoraServidor();
    ~MesmaHoraServidor();
    MesmaHoraServidor(const MesmaHoraServidor &) = delete;
    MesmaHoraServidor &operator=(const MesmaHoraServidor &) = delete;
};
// True when the current record of an open dataset has unsaved changes.
bool DatasetAlterado(const kv::db::DataSet *dataSet);

void LimpaClausulaIn(int chave);
// Numbers (16/32-bit integers, bytes, float, double, kv::Money) go to NUMERO, dates to DATA,
// text to CARACTER; anything else raises "Tipo de dado inválido!" and writes nothing.
void InsereClausulaIn(int chave, const QVariant &valor);

// A new open query on "Data_Base", stored in `consulta` and returned.
kv::db::Query *AbreConsulta(std::unique_ptr<kv::db::Query> &consulta, const QString &sql);
// The entity's ATIVA (0 when there is no such entity).
int EntidadeAtiva(qint64 idEntidade);
int LiberacaoVencimento(qint64 codigoEmpresa, qint64 codigoFornecedor, const QString &numeroTitulo,
                        const QString &usuarioLiberado, const QDate &dataVencimento);
