/*
 * Builds the page once, in the constructor, from the frame that MolduraRelatorio::monta places on
 * it, and leaves the logo until BeforePrint runs at print time. The member pointers refer to
 * pieces of that frame.
 */
#include "framework/reports/U_Relatorio_Default.h"

TF_Relatorio_Default::TF_Relatorio_Default()
    : kv::report::Report(QStringLiteral("QuickRep1"))
{
    const MolduraRelatorio m = MolduraRelatorio::monta(
        *this, QStringLiteral("KALVO - Sistemas Corporativos"), QStringLiteral("QRShape1"),
        QStringLiteral("QRShape2"));
    QRBand2 = m.QRBand2;
    QRImage1 = m.QRImage1;
    QRLabel1 = m.QRLabel1;
    QRShape1 = m.LinhaCabecalho;
    QRBand4 = m.QRBand4;
    QRLabel4 = m.QRLabel4;
    QRLabel5 = m.QRLabel5;
    QRSysData1 = m.QRSysData1;
    QRLabel6 = m.QRLabel6;
    QRSysData2 = m.QRSysData2;
    QRShape2 = m.LinhaRodape;
    setPrintIfEmpty(false);
    BeforePrint = [this](kv::report::Report &) { QuickRepBeforePrint(); };
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::QuickRepBeforePrint()
{
    // The flag is a member, so it outlives one print run and is handed in again on the next.
    CarregaLogotipoUmaVez(*QRImage1, m_logotipoCarregado);
}
