/*
 * Lays out a listing's columns as pairs, a caption on the header band and a field on the detail
 * band, for the report classes that pass in their bands and a column list. No running position is
 * kept: each column starts from the items already on the header, so a pair that is removed gives
 * its place back to the next one. Pixel widths become millimetres before they are compared with
 * the page.
 */
#include "framework/reports/ColunasListagem.h"

#include "platform/report/PageSetup.h"

using namespace kv::report;

namespace {

// Slack in millimetres, so that a column ending exactly on the band's edge is not turned away by
// rounding in the converted sums.
constexpr double kFolga = 1e-6;
const double kInicio = pixelsToMm(1);
const double kEspaco = pixelsToMm(10);
// What an A4 sheet gains in width on screen when it lies down.
const double kGanhoPaisagem = pixelsToMm(328);

// The -1 stands for a band without items, which gives kInicio instead of a gap after nothing.
double proximaPosicao(const Band &band)
{
    double direita = -1;
    for (const auto &item : band.items())
        direita = std::max(direita, item->right());
    return direita < 0 ? kInicio : direita + kEspaco;
}

} // namespace

void MontaColunasListagem(Report &report, const BandasListagem &bandas, kv::db::DataSet *dataSet,
                          const std::vector<ColunaListagem> &colunas)
{
    Band &cabecalho = *bandas.cabecalho;
    Band &detalhe = *bandas.detalhe;
    int numero = 0;
    for (const ColunaListagem &coluna : colunas) {
        ++numero;
        const double left = proximaPosicao(cabecalho);
        const double largura = pixelsToMm(coluna.larguraPx);

        auto &titulo = cabecalho.add<Label>(QStringLiteral("QRLabelColuna%1").arg(numero));
        titulo.setCaption(coluna.titulo);
        // Half a millimetre is left free above and below: a 6 mm header gives a caption 5 mm high.
        titulo.setGeometry(left, 0.5, largura, cabecalho.height() - 1);
        QFont negrito = titulo.font();
        negrito.setBold(true);
        titulo.setFont(negrito);
        titulo.setTransparent(true);
        titulo.setAutoSize(false);
        titulo.setAlignment(coluna.alinhamentoTitulo | Qt::AlignVCenter);

        auto &dado = detalhe.add<DBText>(QStringLiteral("QRDBTextColuna%1").arg(numero));
        dado.setDataSet(dataSet);
        dado.setFieldName(coluna.campo);
        dado.setGeometry(titulo.left(), 0, titulo.width(), detalhe.height());
        dado.setAutoSize(false);
        dado.setAlignment(coluna.alinhamentoDado | Qt::AlignVCenter);

        // The orientation check lets the page turn at most once, so the footer items are shifted
        // once however many columns run over.
        if (dado.right() > detalhe.width() + kFolga
            && report.page().orientation == Orientation::Portrait) {
            report.page().orientation = Orientation::Landscape;
            for (Item *item : bandas.rodapeDireita)
                item->setLeft(item->left() + kGanhoPaisagem);
        }
        // Tested again after a possible turn, so the column that caused it gets a second chance.
        // Caption and field go together, or the caption would still push later columns right. Its
        // number is not reused: if column 3 is dropped, the next is still named 4.
        if (dado.right() > detalhe.width() + kFolga) {
            cabecalho.remove(titulo);
            detalhe.remove(dado);
        }
    }
}
