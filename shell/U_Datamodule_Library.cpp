#include "shell/U_Datamodule_Library.h"

#include "platform/db/Query.h"
#include "platform/db/Segredos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kPrefixo = QStringLiteral("*BDE*");

// "DEFAULT COMPANY" as a number; 1 when missing or not a number.
double empresaPadrao(const kv::db::Database &database)
{
    bool ok = false;
    const double empresa = TDataModule_Library::ValorParametro(database.Params(),
                                                               QStringLiteral("DEFAULT COMPANY"))
                               .trimmed()
                               .toDouble(&ok);
    return ok ? empresa : 1;
}

void chamaSetEmpresa(kv::db::Query &q, double empresa)
{
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("CALL pkg_kalvo.set_empresa(:empresa)"));
    q.ParamByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.ExecSQL();
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject *owner)
    : QObject(owner)
    , siLangDispatcher_Main(kv::lang::LangDispatcher::main())
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.AfterConnect = [this](kv::db::Database &sender) { Database1AfterConnect(sender); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // An adopted handle belongs to the host: let it go before the database closes.
    Database1.setHandle(nullptr);
    kv::grid::GridLocalizer::reset();
}

QString TDataModule_Library::ValorParametro(const kv::db::Strings &parametros, const QString &nome)
{
    for (const QString &linha : parametros.lines()) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return QString();
}

QStringList TDataModule_Library::ConnectionParams() const
{
    QStringList linhas;
    for (const QString &linha : Database1.Params().lines()) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).trimmed().compare(u"PASSWORD", Qt::CaseInsensitive) == 0)
            linhas << linha.left(igual + 1) + QStringLiteral("****");
        else
            // A connection text or URI in any other line (CONNECT STRING=...) may carry one too.
            linhas << kv::db::OcultaSenhas(linha);
    }
    return linhas;
}

QString TDataModule_Library::SincronizaSessaoBDE()
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("select * from kalvo.kalvo_session where name like '*BDE*%' order by n_value"));
    q.Open();
    QString linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("name")).AsString().remove(kPrefixo);
        linhas += nome + u'=' + q.FieldByName(QStringLiteral("c_value")).AsString() + u'\n';
    }
    q.Close();
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("delete from kalvo.kalvo_session where name like '*BDE*%'"));
    q.ExecSQL();
    return linhas;
}

void TDataModule_Library::Database1AfterConnect(kv::db::Database &Sender)
{
    // The role needs no password here: a member of kalvo_user enables it with SET ROLE, so the
    // module holds no secret of its own.
    kv::db::Query q(Sender);
    q.SQL().Add(QStringLiteral("SET ROLE kalvo_user"));
    q.ExecSQL();
    q.SQL().Clear();
    q.SQL().Add(QStringLiteral("CALL kalvo.set_nls_parameters()"));
    q.ExecSQL();
    chamaSetEmpresa(q, empresaPadrao(Sender));
}

void TDataModule_Library::DataModuleCreate()
{
    CarregaLocalizador(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("traducaodevexpress.ini")));
}

void TDataModule_Library::CarregaLocalizador(const QString &arquivo)
{
    if (!QFileInfo::exists(arquivo) || !kv::grid::GridLocalizer::loadFromFile(arquivo))
        return;
    // The file's second language is the one the module shows.
    kv::grid::GridLocalizer::setLanguage(1);
    kv::grid::GridLocalizer::setActive(true);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    chamaSetEmpresa(q, codigo_empresa);
}
