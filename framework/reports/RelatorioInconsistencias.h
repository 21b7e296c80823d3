#pragma once

#include "platform/report/Report.h"

#include <memory>

class TF_ProcessarContabilizacaoInconsistencia;

// The printed list of the accounting inconsistencies: company and period in the header, one
// line per inconsistency with its full error text, which stretches as long as it needs.
class RelatorioInconsistencias : public kv::report::Report
{
public:
    explicit RelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia &janela);

    kv::report::Label *pplbEmpresa;
    kv::report::Label *pplbPeriodo;

    void RelatorioBeforePrint();

private:
    TF_ProcessarContabilizacaoInconsistencia &m_janela;
};

// What the window's print button runs: the report to the printer, through the print dialog.
void ImprimeRelatorioInconsistencias(TF_ProcessarContabilizacaoInconsistencia &janela);
