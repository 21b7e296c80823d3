/*
 * Builds its page from the frame MolduraRelatorio::monta makes, prints even when the dataset is
 * empty, and asks for the logo from two hooks: the report's own BeforePrint and that of QRBand2.
 */
#include "framework/reports/U_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : kv::report::Report(QStringLiteral("QuickRep1"))
{
    const MolduraRelatorio m = MolduraRelatorio::monta(
        *this, QStringLiteral(" KALVO - Sistemas Corporativos"), QStringLiteral("QRShape2"),
        QStringLiteral("ShapeRodape"));
    QRBand2 = m.QRBand2;
    QRImage1 = m.QRImage1;
    QRLabel1 = m.QRLabel1;
    QRShape2 = m.LinhaCabecalho;
    QRBand4 = m.QRBand4;
    QRLabel4 = m.QRLabel4;
    QRLabel5 = m.QRLabel5;
    QRSysData1 = m.QRSysData1;
    QRLabel6 = m.QRLabel6;
    QRSysData2 = m.QRSysData2;
    ShapeRodape = m.LinhaRodape;
    setTitle(QStringLiteral("Visualização"));
    setPrintIfEmpty(true);
    // Both hooks capture this, so the object must stay where it is while they can still run.
    BeforePrint = [this](kv::report::Report &) { QuickRepBeforePrint(); };
    QRBand2->BeforePrint = [this](kv::report::Band &, bool &) { QRBand2BeforePrint(); };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipoUmaVez(*QRImage1, m_logotipoCarregado);
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    // Same image and same flag as QuickRepBeforePrint, so both hooks work from one state.
    CarregaLogotipoUmaVez(*QRImage1, m_logotipoCarregado);
}
