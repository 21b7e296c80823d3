#pragma once

#include "platform/report/Report.h"

// The page frame both generations of report bases share: A4 portrait with 10 mm margins, a
// header with the company logo and the title, a footer with the system's name, the printing
// date and time and the page number. The company logo is read once per report object.
struct MolduraRelatorio
{
    kv::report::Band *QRBand2 = nullptr;
    kv::report::Image *QRImage1 = nullptr;
    kv::report::Label *QRLabel1 = nullptr;
    kv::report::Shape *LinhaCabecalho = nullptr;
    kv::report::Band *QRBand4 = nullptr;
    kv::report::Label *QRLabel4 = nullptr;
    kv::report::Label *QRLabel5 = nullptr;
    kv::report::SysData *QRSysData1 = nullptr;
    kv::report::Label *QRLabel6 = nullptr;
    kv::report::SysData *QRSysData2 = nullptr;
    kv::report::Shape *LinhaRodape = nullptr;

    // Builds the frame on an empty report; the names of the two lines are the frame's own.
    static MolduraRelatorio monta(kv::report::Report &report, const QString &nomeSistema,
                                  const QString &linhaCabecalho, const QString &linhaRodape);
};

// Fills the logo the first time it is asked on this report object (Tag marks it), when the
// image is enabled; a company without a logo, or any failure, leaves it empty.
void CarregaLogotipoUmaVez(kv::report::Image &imagem, bool &carregado);
