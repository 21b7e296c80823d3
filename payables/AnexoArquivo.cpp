#include "payables/AnexoArquivo.h"

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

AbridorArquivo &abridorAtual()
{
    static AbridorArquivo abridor;
    return abridor;
}

void abreNoDesktop(const QString &caminho)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

} // namespace

AbridorArquivo TrocaAbridorArquivo(AbridorArquivo abridor)
{
    AbridorArquivo anterior = std::move(abridorAtual());
    abridorAtual() = std::move(abridor);
    return anterior;
}

QString NomeArquivoSemPasta(const QString &nome)
{
    const qsizetype barra = std::max(nome.lastIndexOf(QLatin1Char('/')), nome.lastIndexOf(QLatin1Char('\\')));
    QString parte = nome.mid(barra + 1).trimmed();
    // A drive letter alone ("C:x.pdf") is a folder too.
    if (parte.size() > 2 && parte.at(1) == QLatin1Char(':') && parte.at(0).isLetter())
        parte = parte.mid(2);
    if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String(".."))
        return QStringLiteral("anexo");
    return parte;
}

QString PastaTemporariaAnexos()
{
    static std::unique_ptr<QTemporaryDir> pasta;
    if (!pasta || !pasta->isValid() || !QDir(pasta->path()).exists()) {
        pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kalvo-anexos-XXXXXX"));
        if (!pasta->isValid())
            throw kv::Error(QStringLiteral("Não foi possível criar a pasta temporária dos anexos: ")
                            + pasta->errorString());
        pasta->setAutoRemove(false);
    }
    return pasta->path();
}

QString CaminhoTemporarioAnexo(const QString &nomeArmazenado)
{
    return QDir(PastaTemporariaAnexos()).filePath(NomeArquivoSemPasta(nomeArmazenado));
}

void GravaConteudoAnexo(qint64 idTituloPagarAnexos, const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw kv::Error(QStringLiteral("Não foi possível ler o arquivo \"") + arquivo
                        + QStringLiteral("\": ") + f.errorString());
    const QByteArray conteudo = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw kv::Error(QStringLiteral("Não foi possível ler o arquivo \"") + arquivo
                        + QStringLiteral("\": ") + f.errorString());
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    q.SQL().Add(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR_ANEXOS"));
    q.SQL().Add(QStringLiteral("   SET ARQUIVO = :ARQUIVO"));
    q.SQL().Add(QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"));
    q.ParamByName(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
    q.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).setAsInteger(idTituloPagarAnexos);
    q.ExecSQL();
}

QString AbreAnexo(OrigemAnexo origem, qint64 id)
{
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    if (origem == OrigemAnexo::NotaEntrada) {
        q.SQL().Add(QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KALVO_MAT.NOTA_ENTRADA_ANEXOS"));
        q.SQL().Add(QStringLiteral(" WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"));
    } else {
        q.SQL().Add(QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KALVO_FIN.TITULO_PAGAR_ANEXOS"));
        q.SQL().Add(QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
    }
    q.ParamByName(QStringLiteral("ID")).setAsInteger(id);
    q.OpenSingleRow();
    const QString caminho = CaminhoTemporarioAnexo(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString());
    const QByteArray conteudo = q.FieldByName(QStringLiteral("ARQUIVO")).AsBlob();
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size()
        || !f.flush())
        throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo \"") + caminho
                        + QStringLiteral("\": ") + f.errorString());
    f.close();
    if (abridorAtual())
        abridorAtual()(caminho);
    else
        abreNoDesktop(caminho);
    return caminho;
}
