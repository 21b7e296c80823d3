// Writes the sample DDA return files of samples/ (one per layout) into the folder given:
//   kv_dda_amostras <folder>
// The files carry company 1's CNPJ of the demo data (11.222.333/0001-81), dated 15/03/2024.

#include "tests/dda/GeradorArquivoDDA.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool grava(const QString &pasta, const QString &nome, const QByteArray &conteudo)
{
    QFile f(QDir(pasta).filePath(nome));
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

QByteArray arquivo240(const QByteArray &banco)
{
    using gerador::Linha;
    QList<Linha> linhas{gerador::cabecalho240(), gerador::outroRegistro240('1')};
    Linha segundo = gerador::segmentoG(banco);
    segundo.em(74, "2");
    linhas += {gerador::segmentoG(banco), gerador::segmentoH(), segundo, gerador::segmentoH()};
    linhas += {gerador::outroRegistro240('5'), gerador::outroRegistro240('9')};
    return gerador::arquivo(linhas);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_dda_amostras <folder>\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(pasta);
    // Two suppliers of the demo data: the first document matches an open title of its own, the
    // second only a title of a similar value (see samples/README.md).
    gerador::Linha primeiro = gerador::documento500();
    primeiro.em(18, QByteArray("PAPELARIA CENTRAL LTDA").leftJustified(40, ' '));
    gerador::Linha segundo = gerador::documento500();
    segundo.em(4, "98765432000110").em(18, QByteArray("TRANSPORTES RAPIDOS SA").leftJustified(40, ' '));
    segundo.em(120, "PAG0000000000002").em(139, "000000012346").em(151, "CTE 1130       ");
    const bool ok =
        grava(pasta, QStringLiteral("bradesco-500.ret"),
              gerador::arquivo({gerador::cabecalho500(), primeiro, segundo, gerador::trailer500()}))
        && grava(pasta, QStringLiteral("bradesco-cnab240.ret"), arquivo240("237"))
        && grava(pasta, QStringLiteral("santander-cnab240.ret"), arquivo240("033"));
    return ok ? 0 : 1;
}
