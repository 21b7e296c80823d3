#pragma once

#include "framework/reports/MolduraRelatorio.h"
#include "platform/report/Report.h"

// The "2" generation's report page: the frame, nothing printed for an empty dataset.
class TF_Relatorio_Default : public kv::report::Report
{
public:
    TF_Relatorio_Default();
    ~TF_Relatorio_Default() override;

    kv::report::Band *QRBand2;
    kv::report::Image *QRImage1;
    kv::report::Label *QRLabel1;
    kv::report::Shape *QRShape1;
    kv::report::Band *QRBand4;
    kv::report::Label *QRLabel4;
    kv::report::Label *QRLabel5;
    kv::report::SysData *QRSysData1;
    kv::report::Label *QRLabel6;
    kv::report::SysData *QRSysData2;
    kv::report::Shape *QRShape2;

    // The engine's preview: maximised, the whole page in view, PDF offered first when saving.
    void Preview() { preview(); }

protected:
    void QuickRepBeforePrint();

private:
    bool m_logotipoCarregado = false;
};
