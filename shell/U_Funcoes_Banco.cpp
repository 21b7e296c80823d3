/*
 * Answers short database questions: a routine typically builds a statement on the connection
 * registered as "Data_Base", binds the values, opens it and returns something from the first row.
 * Table, column and sequence names passed in are checked before they are joined to the SQL, so a
 * bad one throws before anything is sent. Two kinds of state outlast a call: the login user and
 * the configuration row, kept as session values on the Database object, and the clock reading
 * shared while a MesmaHoraServidor exists. AbreConsulta differs in leaving its query open in the
 * caller's hands.
 */
#include "shell/U_Funcoes_Banco.h"

#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"

#include <QLocale>
#include <QMetaType>

#include <optional>

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// Only ASCII letters, digits and '_' pass, and the first character may not be a digit: "ITEM_2" is
// accepted, "2ITEM" and "AÇÃO" are refused. The empty check also protects the front() call below.
bool parteValida(QStringView parte)
{
    if (parte.isEmpty())
        return false;
    const auto letra = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    };
    if (!letra(parte.front()))
        return false;
    for (QChar c : parte)
        if (!letra(c) && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}

// A name that reaches the SQL text must be one the program wrote; anything else is refused
// before a statement is built.
const QString &exigeNome(const QString &nome)
{
    if (!NomeSQLValido(nome))
        throw kv::Error(QStringLiteral("Nome inválido para o comando SQL: \"%1\"").arg(nome));
    return nome;
}

QString exigeListaCampos(const QString &campos)
{
    // A lone "*" goes through; otherwise each item must be a plain name, so expressions and
    // aliases are refused. "a , b" becomes "a, b", while "a,,b" throws because of its empty middle
    // item.
    if (campos.trimmed() == u"*")
        return QStringLiteral("*");
    QStringList nomes;
    for (const QString &campo : campos.split(u','))
        nomes << exigeNome(campo.trimmed());
    return nomes.join(QStringLiteral(", "));
}

// The key value as text, in machine form for numbers and dates.
QString comoTexto(const QVariant &valor)
{
    if (valor.isNull())
        return QString();
    // Money is a registered type with no constant id to use as a case label, so it is tested
    // before the switch.
    if (valor.metaType() == QMetaType::fromType<kv::Money>())
        return valor.value<kv::Money>().toString();
    switch (valor.typeId()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::Int:
        return QString::number(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Gives the fewest digits that read back as the same number, with a decimal point whatever
        // the user's locale: 0.1 becomes "0.1", not "0,1".
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        // Fractions of a second are dropped: 14:05:09.750 is sent as 14:05:09.
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor.toString();
    }
}

void montaBusca(kv::db::Query &q, const QString &tabela, const QString &campos,
                const QString &campoChave, const QString &condicao)
{
    // Parameter 1 is left unbound; the caller sets it before Open. The column list is pasted as it
    // comes, so callers check it first.
    q.SQL().Add(QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + exigeNome(tabela)
                + QStringLiteral(" WHERE ") + exigeNome(campoChave) + QStringLiteral(" = :1"));
    // The parentheses keep the key test in force for the whole condition. Without them "A = 1 OR B
    // = 2" would also return rows with B = 2 and another key.
    if (!condicao.isEmpty())
        q.SQL().Add(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
}

} // namespace

bool NomeSQLValido(const QString &nome)
{
    if (nome.isEmpty())
        return false;
    // The number of parts is not limited, but each must be valid on its own: "KALVO_FIS.EMPRESA"
    // passes, while "EMPRESA." fails on its empty second part.
    for (QStringView parte : QStringView(nome).split(u'.'))
        if (!parteValida(parte))
            return false;
    return true;
}

QString NomeEmpresa(qint64 codigoEmpresa)
{
    // Zero and negative codes stand for all companies and are answered without a query.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select RAZAO_SOCIAL NOME from KALVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.ParamByName(QStringLiteral("empresa")).setAsInteger(codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QImage LogotipoEmpresa()
{
    // The logo is decoration: no row, no picture or any failure leaves the report without it.
    try {
        kv::db::Query q(kDataBase);
        q.SQL().Add(QStringLiteral("SELECT LOGOTIPO FROM KALVO_FIS.EMPRESA"));
        q.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_kalvo.get_empresa()"));
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return QImage();
        // Bytes that Qt cannot recognise as a picture also give a null image, without an
        // exception.
        return QImage::fromData(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBlob());
    } catch (const std::exception &) {
        return QImage();
    }
}

QString UsuarioAtual()
{
    // The login user, as the ERP's USER gives it; after SET ROLE current_user would be the role.
    // It cannot change within a session, so the session asks once.
    kv::db::Database *db = kv::db::Database::byName(kDataBase);
    // When no database is registered under the name, the session value is neither read nor stored
    // and the query alone decides the outcome.
    const QString chave = QStringLiteral("session_user");
    if (db && db->hasSessionValue(chave))
        return db->sessionValue(chave).toString();
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select session_user \"USER\" from dual"));
    q.OpenSingleRow();
    const QString usuario = q.FieldByName(QStringLiteral("USER")).AsString();
    if (db)
        db->setSessionValue(chave, usuario);
    return usuario;
}

int CodigoUsuarioAtual()
{
    // Asked of the server on every call, unlike UsuarioAtual.
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select kalvo.uid() \"CODIGO_USER\" from dual"));
    q.OpenSingleRow();
    return int(q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger());
}

QVariant BuscaValorCampo(const QString &tabela, const QString &campo, const QString &campoChave,
                         const QString &condicao, const QVariant &valorChave)
{
    kv::db::Query q(kDataBase);
    montaBusca(q, tabela, exigeNome(campo), campoChave, condicao);
    // The key travels as text in machine form, so a double 12.5 is sent as "12.5". BuscaRegistro
    // binds the variant itself instead.
    q.ParamByName(QStringLiteral("1")).setAsString(comoTexto(valorChave));
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

std::unique_ptr<kv::db::Params> BuscaRegistro(const QString &tabela, const QString &campos,
                                              const QString &campoChave, const QString &condicao,
                                              const QVariant &valorChave)
{
    kv::db::Query q(kDataBase);
    montaBusca(q, tabela, exigeListaCampos(campos), campoChave, condicao);
    q.ParamByName(QStringLiteral("1")).setValue(valorChave);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    // The names are collected first because rebuild lays out the whole parameter list in one go;
    // the loop below then fills each parameter by name.
    QStringList nomes;
    for (const kv::db::Field *f : q.FieldList())
        nomes << f->FieldName();
    auto registro = std::make_unique<kv::db::Params>();
    registro->rebuild(nomes);
    for (const kv::db::Field *f : q.FieldList()) {
        kv::db::Param &p = registro->ParamByName(f->FieldName());
        p.setAsString(f->IsNull() ? QString() : f->AsString());
        // Set after the text, so the parameter ends up with the column's type. A null column and
        // an empty text both carry an empty string here.
        p.setDataType(f->DataType());
    }
    return registro;
}

QVariant BuscaConfiguracao(const QString &campo)
{
    // The configuration row is the installation's: read whole once per session, then each
    // column is answered from it (null for all of them when the table is empty). A name it has
    // no column of goes to the server as asked, which answers with its own error.
    exigeNome(campo);
    kv::db::Database *db = kv::db::Database::byName(kDataBase);
    const QString chave = QStringLiteral("kalvo.config_kalvo");
    // Only the first call in a session reads the table. A later change to the row is not seen
    // while the stored value lasts.
    if (db && !db->hasSessionValue(chave)) {
        kv::db::Query q(kDataBase);
        q.SQL().Add(QStringLiteral("SELECT * FROM kalvo.config_kalvo"));
        q.Open();
        QVariantHash linha;
        // The field list comes from the query's columns and not from its rows, so an empty table
        // still stores each column name, with a null value. Names are stored in upper case and
        // looked up the same way, so "Campo" and "CAMPO" find the same entry.
        for (const kv::db::Field *f : q.FieldList())
            linha.insert(f->FieldName().toUpper(), q.IsEmpty() ? QVariant() : f->Value());
        db->setSessionValue(chave, linha);
    }
    if (db) {
        const QVariantHash linha = db->sessionValue(chave).toHash();
        const auto coluna = linha.constFind(campo.toUpper());
        if (coluna != linha.constEnd())
            return *coluna;
    }
    // Reached when there is no registered database or the stored row lacks the column. The name
    // was checked at the top, so it can be joined to the text here.
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM kalvo.config_kalvo"));
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

int EmpresaAtual()
{
    // Not kept between calls, because TDataModule_Library::SetEmpresa can change the company
    // during the session.
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("select pkg_kalvo.get_empresa() EMPRESA from dual"));
    q.OpenSingleRow();
    return int(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger());
}

namespace {

qint64 proximoValorSequencia(kv::db::Query &q, const QString &sequencia)
{
    // The query must arrive with empty SQL, since the text is added without clearing. The name
    // check sits inside the try, so a malformed name gives the same message as a missing sequence.
    // A value drawn with nextval is not returned on rollback, so gaps in the numbers are normal.
    const QString nome = sequencia.trimmed();
    try {
        q.SQL().Add(QStringLiteral("SELECT nextval('") + exigeNome(nome)
                    + QStringLiteral("') SEQUENCIAL FROM dual"));
        q.OpenSingleRow();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger();
    } catch (const std::exception &) {
        throw kv::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

} // namespace

qint64 ProximoValorSequencia(const QString &sequencia)
{
    kv::db::Query q(kDataBase);
    return proximoValorSequencia(q, sequencia);
}

qint64 ProximoValorSequencia(kv::db::Database &db, const QString &sequencia)
{
    kv::db::Query q(db);
    return proximoValorSequencia(q, sequencia);
}

namespace {

// The operations in progress (see MesmaHoraServidor) and the clock reading they share.
int g_operacoes = 0;
// Empty until the first reading within an operation. Both variables belong to the whole process,
// so nested guards in different routines share one moment.
std::optional<QDateTime> g_horaDaOperacao;

} // namespace

MesmaHoraServidor::MesmaHoraServidor()
{
    // Only the outermost guard sees zero and clears the old reading. Nested, the count goes 0, 1,
    // 2, then back to 1 and 0, and the inner guard leaves the reading alone both times.
    if (g_operacoes++ == 0)
        g_horaDaOperacao.reset();
}

MesmaHoraServidor::~MesmaHoraServidor()
{
    if (--g_operacoes == 0)
        g_horaDaOperacao.reset();
}

QDateTime DataHoraServidor()
{
    // Outside any guard the server is asked on each call. Inside one, the reading is stored only
    // after the query succeeds, so a failed attempt is tried again by the next call.
    if (g_operacoes > 0 && g_horaDaOperacao)
        return *g_horaDaOperacao;
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("SELECT oracle.sysdate() \"Data\" FROM dual"));
    q.OpenSingleRow();
    const QDateTime agora = q.FieldByName(QStringLiteral("Data")).AsDateTime();
    if (g_operacoes > 0)
        g_horaDaOperacao = agora;
    return agora;
}

bool DatasetAlterado(const kv::db::DataSet *dataSet)
{
    if (!dataSet || !dataSet->Active())
        return false;
    const kv::db::DataSetState estado = dataSet->State();
    // A record being inserted counts even without a current row; in any other state, having no row
    // means there is nothing to compare.
    if (estado != kv::db::DataSetState::Insert && dataSet->currentRow() < 0)
        return false;
    for (const kv::db::Field *f : dataSet->FieldList()) {
        // Only fields of kind Data are compared; the other kinds are passed over.
        if (f->Kind() != kv::db::FieldKind::Data)
            continue;
        // Blobs rely on their modified flag instead of a comparison of contents, and this test
        // applies in whatever state the dataset is.
        if (f->DataType() == kv::db::FieldType::Blob) {
            if (f->Modified())
                return true;
        } else if (estado == kv::db::DataSetState::Edit) {
            // Compares formatted texts, so a value changed from 5 to 6 and back to 5 counts as
            // unchanged.
            if (f->formatValue(f->Value(), false) != f->formatValue(f->OldValue(), false))
                return true;
        } else if (estado == kv::db::DataSetState::Insert) {
            // A new record has no old values to compare with, so a single filled field is enough,
            // whoever filled it.
            if (!f->IsNull())
                return true;
        }
    }
    return false;
}

void LimpaClausulaIn(int chave)
{
    // Removes the whole list kept under that key. InsereClausulaIn only adds rows, so clear the
    // key before building a new list, or the earlier values remain in it.
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral("DELETE FROM kalvo.clausula_in WHERE CHAVE = :Chave"));
    q.ParamByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    // Stays empty for a null value and for types without a case, such as a 64-bit integer; the
    // check below then throws before any query is created.
    QString coluna;
    if (!valor.isNull()) {
        if (valor.metaType() == QMetaType::fromType<kv::Money>()) {
            coluna = QStringLiteral("NUMERO");
        } else {
            switch (valor.typeId()) {
            case QMetaType::Short:
            case QMetaType::Int:
            case QMetaType::UChar:
            case QMetaType::Float:
            case QMetaType::Double:
                coluna = QStringLiteral("NUMERO");
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                coluna = QStringLiteral("DATA");
                break;
            case QMetaType::QString:
                coluna = QStringLiteral("CARACTER");
                break;
            default:
                break;
            }
        }
    }
    if (coluna.isEmpty())
        throw kv::Error(QStringLiteral("Tipo de dado inválido!"));

    kv::db::Query q(kDataBase);
    // The column is one of three literals chosen above, so it needs no name check.
    q.SQL().Add(QStringLiteral("INSERT INTO kalvo.clausula_in ( CHAVE , ") + coluna + QStringLiteral(" ) "));
    q.SQL().Add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // Sent untyped, as text in machine form: the server converts it as the column needs.
    q.ParamByName(QStringLiteral("DADOS")).setAsString(comoTexto(valor));
    q.ExecSQL();
}

kv::db::Query *AbreConsulta(std::unique_ptr<kv::db::Query> &consulta, const QString &sql)
{
    // Replacing the pointer destroys the query held before, so a raw pointer returned by an
    // earlier call with the same variable must no longer be used. The caller's unique_ptr stays
    // the owner. The SQL is run as given, with no parameters bound.
    consulta = std::make_unique<kv::db::Query>(kDataBase);
    consulta->SQL().Clear();
    consulta->SQL().Add(sql);
    consulta->Open();
    return consulta.get();
}

int EntidadeAtiva(qint64 idEntidade)
{
    kv::db::Query q(kDataBase);
    q.SQL().Add(QStringLiteral(" select ativa "));
    q.SQL().Add(QStringLiteral("   from kalvo_ven.entidade "));
    q.SQL().Add(QStringLiteral("  where id_entidade = :id_entidade "));
    q.ParamByName(QStringLiteral("id_entidade")).setAsInteger(idEntidade);
    q.Open();
    // A missing entity and a stored 0 give the same answer, so callers cannot tell them apart.
    return q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("ativa")).AsInteger());
}

int LiberacaoVencimento(qint64 codigoEmpresa, qint64 codigoFornecedor, const QString &numeroTitulo,
                        const QString &usuarioLiberado, const QDate &dataVencimento)
{
    kv::db::Query q(kDataBase);
    // The function takes its arguments by position in this text, while the values below are bound
    // by name; the order that matters is the one in the SQL.
    q.SQL().Add(QStringLiteral("select pkg_titulo_pagar.liberacaovencimentopagar(:codigo_empresa, "
                               ":codigo_fornecedor, :numero_titulo, :usuario_liberado, "
                               ":data_vencimento) liberacao from kalvo.dual"));
    q.ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("codigo_fornecedor")).setAsInteger(codigoFornecedor);
    q.ParamByName(QStringLiteral("numero_titulo")).setAsString(numeroTitulo);
    q.ParamByName(QStringLiteral("usuario_liberado")).setAsString(usuarioLiberado);
    q.ParamByName(QStringLiteral("data_vencimento")).setAsDate(dataVencimento);
    q.OpenSingleRow();
    return int(q.FieldByName(QStringLiteral("liberacao")).AsInteger());
}
