// Writes the sample DDA return files of samples/ (one per layout) into the folder given:
//   kv_dda_amostras <folder>
// The files carry company 1's CNPJ of the demo data (11.222.333/0001-81), dated 15/03/2024; each
// brings documents of the demo's suppliers that show what its layout carries (samples/README.md
// says what each import lists).

#include "tests/dda/GeradorArquivoDDA.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using gerador::Linha;

bool grava(const QString &pasta, const QString &nome, const QByteArray &conteudo)
{
    QFile f(QDir(pasta).filePath(nome));
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

// One boleto of a CNAB 240 file: its segment G, and the segment H that follows it when the
// document brings further discounts or its nosso número.
struct Boleto
{
    QByteArray bancoBoleto;  // the bar code's bank: the file's own bank gives modality 30
    QByteArray cnpj;
    QByteArray nome;
    QByteArray vencimento;   // ddmmyyyy
    int fator;               // the bar code's due factor for that date
    qint64 centavos;         // the document's value, also the amount in its bar code
    QByteArray numero;       // "Número Pagamento" and "Seu Número"
    QByteArray agencia;
    char codigoDescontoG;    // '0' none, '1' value, '2' percentage
    qint64 descontoG;        // cents, or hundredths of a per cent
    bool comH;
    char codigoDescontoH;
    qint64 descontoH;
    QByteArray nossoNumero;  // segment H; read from Bradesco's files only
};

QList<Linha> segmentos(const QByteArray &bancoArquivo, const Boleto &b, int &sequencia)
{
    Linha g = gerador::segmentoG(b.bancoBoleto);
    g.em(1, bancoArquivo).numero(9, 5, sequencia++);
    const QByteArray livre = b.agencia + QByteArray::number(sequencia).rightJustified(20, '0');
    g.em(18, gerador::codigoBarras(b.bancoBoleto, '4', b.fator, b.centavos, livre));
    g.em(64, b.cnpj).em(78, b.nome.leftJustified(30, ' ', true)).em(108, b.vencimento);
    g.numero(116, 15, b.centavos).em(148, b.numero.leftJustified(15, ' ', true));
    g.em(163, b.agencia).em(182, "01032024");
    g.em(205, QByteArray(1, b.codigoDescontoG)).numero(214, 15, b.descontoG);
    if (!b.comH)
        return {g};
    Linha h = gerador::segmentoH();
    h.em(1, bancoArquivo).numero(9, 5, sequencia++);
    h.em(74, QByteArray(1, b.codigoDescontoH)).numero(83, 13, b.descontoH);
    h.em(161, b.nossoNumero.leftJustified(20, ' ', true));
    return {g, h};
}

QByteArray arquivo240(const QByteArray &bancoArquivo, const QList<Boleto> &boletos)
{
    Linha cabecalho = gerador::cabecalho240();
    cabecalho.em(1, bancoArquivo);
    Linha lote = gerador::outroRegistro240('1');
    lote.em(1, bancoArquivo);
    QList<Linha> linhas{cabecalho, lote};
    int sequencia = 1;
    for (const Boleto &b : boletos)
        linhas += segmentos(bancoArquivo, b, sequencia);
    for (char tipo : {'5', '9'}) {
        Linha fim = gerador::outroRegistro240(tipo);
        fim.em(1, bancoArquivo);
        linhas += fim;
    }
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
    // second only a title of a similar value.
    Linha primeiro = gerador::documento500();
    primeiro.em(18, QByteArray("PAPELARIA CENTRAL LTDA").leftJustified(40, ' '));
    Linha segundo = gerador::documento500();
    segundo.em(4, "98765432000110").em(18, QByteArray("TRANSPORTES RAPIDOS SA").leftJustified(40, ' '));
    segundo.em(120, "PAG0000000000002").em(139, "000000012346").em(151, "CTE 1130       ");

    // Bradesco's CNAB 240: a Bradesco boleto with a discount and its nosso número in segment H,
    // matching an open title; a boleto of another bank with a discount in per cent, matching
    // only a title of a similar value.
    const QList<Boleto> bradesco = {
        {"237", "45678901000123", "ENERGIA VERDE DISTRIBUIDORA", "25032024", 9666, 98000, "FAT0318",
         "02290", '0', 0, true, '1', 3000, "00000000000000012401"},
        {"341", "98765432000110", "TRANSPORTES RAPIDOS SA", "28032024", 9669, 210000, "CTE1180",
         "00912", '2', 200, false, '0', 0, {}},
    };
    // Santander's: a Santander boleto with a discount in segment H (its nosso número is not
    // read from Santander's files), matching an open title; a Bradesco boleto of a supplier
    // without a title of that value.
    const QList<Boleto> santander = {
        {"033", "12345678000190", "PAPELARIA CENTRAL LTDA", "22032024", 9663, 45500, "NF5133",
         "04455", '0', 0, true, '1', 500, "00000000000000055133"},
        {"237", "45678901000123", "ENERGIA VERDE DISTRIBUIDORA", "27032024", 9668, 132000, "FAT0327",
         "02290", '1', 2000, false, '0', 0, {}},
    };
    const bool ok =
        grava(pasta, QStringLiteral("bradesco-500.ret"),
              gerador::arquivo({gerador::cabecalho500(), primeiro, segundo, gerador::trailer500()}))
        && grava(pasta, QStringLiteral("bradesco-cnab240.ret"), arquivo240("237", bradesco))
        && grava(pasta, QStringLiteral("santander-cnab240.ret"), arquivo240("033", santander));
    return ok ? 0 : 1;
}
