/*
 * Builds the header and footer that report bases have in common and loads the logo later, on
 * demand. The returned struct only points at bands and items living in the report, so it must not
 * be used after that report is gone. Positions are in millimetres and meet the right margin of a
 * portrait page.
 */
#include "framework/reports/MolduraRelatorio.h"

#include "shell/U_Funcoes_Banco.h"

using namespace kv::report;

MolduraRelatorio MolduraRelatorio::monta(Report &report, const QString &nomeSistema,
                                         const QString &linhaCabecalho, const QString &linhaRodape)
{
    MolduraRelatorio m;
    // The page is reset before the bands are added, because the title and both lines take their
    // widths from the bands.
    report.page() = PageSetup{};

    m.QRBand2 = &report.addBand(BandType::PageHeader, QStringLiteral("QRBand2"), 20);
    m.QRImage1 = &m.QRBand2->add<Image>(QStringLiteral("QRImage1"));
    m.QRImage1->setGeometry(0, 0, 45, 17);
    m.QRImage1->setStretch(true);
    m.QRLabel1 = &m.QRBand2->add<Label>(QStringLiteral("QRLabel1"));
    m.QRLabel1->setCaption(QStringLiteral("Título do Relatório"));
    // The title begins 5 mm after the logo's right edge and takes the rest: on a 190 mm band it is
    // 140 wide.
    m.QRLabel1->setGeometry(50, 5, m.QRBand2->width() - 50, 8);
    m.QRLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont titulo = m.QRLabel1->font();
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    m.QRLabel1->setFont(titulo);
    m.LinhaCabecalho = &m.QRBand2->add<Shape>(linhaCabecalho);
    m.LinhaCabecalho->setGeometry(0, 18, m.QRBand2->width(), 2);

    m.QRBand4 = &report.addBand(BandType::PageFooter, QStringLiteral("QRBand4"), 7);
    m.LinhaRodape = &m.QRBand4->add<Shape>(linhaRodape);
    m.LinhaRodape->setGeometry(0, 0, m.QRBand4->width(), 1);
    // Shared placement for the footer texts: they run from 1.5 to 6 mm in a 7 mm band, clear of
    // the line above.
    const auto texto = [&](Item &item, double left, double width) {
        item.setGeometry(left, 1.5, width, 4.5);
        QFont f = item.font();
        f.setPointSizeF(7);
        item.setFont(f);
    };
    m.QRLabel4 = &m.QRBand4->add<Label>(QStringLiteral("QRLabel4"));
    m.QRLabel4->setCaption(nomeSistema);
    texto(*m.QRLabel4, 0, 60);
    m.QRLabel5 = &m.QRBand4->add<Label>(QStringLiteral("QRLabel5"));
    m.QRLabel5->setCaption(QStringLiteral("Emissão:"));
    // Each caption ends where its value starts: 104 + 14 = 118 for the date, 160 + 14 = 174 for
    // the page number, which ends at 174 + 16 = 190.
    texto(*m.QRLabel5, 104, 14);
    m.QRSysData1 = &m.QRBand4->add<SysData>(QStringLiteral("QRSysData1"));
    m.QRSysData1->setData(SysDataKind::DateTime);
    texto(*m.QRSysData1, 118, 32);
    m.QRLabel6 = &m.QRBand4->add<Label>(QStringLiteral("QRLabel6"));
    m.QRLabel6->setCaption(QStringLiteral("Página:"));
    texto(*m.QRLabel6, 160, 14);
    m.QRSysData2 = &m.QRBand4->add<SysData>(QStringLiteral("QRSysData2"));
    m.QRSysData2->setData(SysDataKind::PageNumber);
    texto(*m.QRSysData2, 174, 16);
    m.QRSysData2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return m;
}

void CarregaLogotipoUmaVez(Image &imagem, bool &carregado)
{
    if (!imagem.enabled() || carregado)
        return;
    // Marked before the load, so an empty or failed result is not fetched again for every page or
    // print. A disabled image returns earlier and leaves the mark unset, so it can still load once
    // enabled.
    carregado = true;
    imagem.setPicture(LogotipoEmpresa());
}
