#include "payables/AnexoArquivo.h"

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/RowWrite.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder this process may write attachments into: a real folder (not a link to one) of this
// user that nobody else can read or write.
bool ehPastaPrivada(const struct stat &s)
{
    return S_ISDIR(s.st_mode) && s.st_uid == geteuid() && (s.st_mode & 07777) == 0700;
}

bool pastaPrivada(const QString &pasta)
{
    struct stat s = {};
    return lstat(QFile::encodeName(pasta).constData(), &s) == 0 && ehPastaPrivada(s);
}

// Closes a descriptor when it goes out of scope.
class Descritor
{
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    ~Descritor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int get() const { return m_fd; }
    int solta() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

[[noreturn]] void falhaGravacao(const QString &caminho, int erro)
{
    throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo \"") + caminho
                    + QStringLiteral("\": ") + QString::fromLocal8Bit(std::strerror(erro)));
}

// Writes a new file of that name inside the private folder. The folder is opened without
// following a link and checked again through its descriptor; a file already there under the
// name (or a link planted in its place) is removed, never written through, and the new one is
// created exclusively, so the content lands only in a file this call made.
void gravaArquivoNovo(const QString &caminho, const QByteArray &conteudo)
{
    const QFileInfo info(caminho);
    const QByteArray pasta = QFile::encodeName(info.absolutePath());
    const QByteArray nome = QFile::encodeName(info.fileName());
    Descritor dir(::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        falhaGravacao(caminho, errno);
    struct stat s = {};
    if (fstat(dir.get(), &s) != 0)
        falhaGravacao(caminho, errno);
    if (!ehPastaPrivada(s))
        falhaGravacao(caminho, EPERM);
    if (unlinkat(dir.get(), nome.constData(), 0) != 0 && errno != ENOENT)
        falhaGravacao(caminho, errno);
    Descritor arquivo(::openat(dir.get(), nome.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (arquivo.get() < 0)
        falhaGravacao(caminho, errno);
    qsizetype feito = 0;
    while (feito < conteudo.size()) {
        const ssize_t n = ::write(arquivo.get(), conteudo.constData() + feito,
                                  std::size_t(conteudo.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            falhaGravacao(caminho, n < 0 ? errno : EIO);
        feito += n;
    }
    if (::close(arquivo.solta()) != 0)
        falhaGravacao(caminho, errno);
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
    // Only the path is kept: the folder is checked again before every use, as anyone who can
    // write the system's temporary folder could have put something else under that name.
    static QString pasta;
    if (pasta.isEmpty() || !pastaPrivada(pasta)) {
        QByteArray modelo = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kalvo-anexos-XXXXXX"));
        // mkdtemp makes a new folder of mode 0700 or fails; it never takes one that exists.
        if (!mkdtemp(modelo.data()))
            throw kv::Error(QStringLiteral("Não foi possível criar a pasta temporária dos anexos: ")
                            + QString::fromLocal8Bit(std::strerror(errno)));
        pasta = QFile::decodeName(modelo);
    }
    return pasta;
}

QString CaminhoTemporarioAnexo(const QString &nomeArmazenado)
{
    return QDir(PastaTemporariaAnexos()).filePath(NomeArquivoSemPasta(nomeArmazenado));
}

void GravaConteudoAnexo(kv::db::DataSet &anexo, const QString &arquivo)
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
    q.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setValue(anexo.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    // The row was just written by the window's save: the content goes with that save.
    kv::db::ExecSQLOnRow(q, anexo);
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
    gravaArquivoNovo(caminho, conteudo);
    if (abridorAtual())
        abridorAtual()(caminho);
    else
        abreNoDesktop(caminho);
    return caminho;
}
