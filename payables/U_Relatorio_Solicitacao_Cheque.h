#pragma once

#include "payables/SelecaoTitulos.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

class QPrinter;

// The cheque request of the payable-title list: an A4 portrait page per batch listing the
// selected titles with their interest and discount, from its query Q_Relatorio.
class TF_Relatorio_Solicitacao_Cheque : public kv::report::Report
{
public:
    TF_Relatorio_Solicitacao_Cheque();

    kv::db::Query Q_Relatorio;

    // Reads the titles of key list 0.
    void AbreTitulos();
};

// The list's cheque-request action: asks for the printer, prints the request of the selected
// titles and only then marks them as requested (PEDIDO_CHEQUE = 1). A cancelled dialog, an
// empty list or no selected title print nothing and mark nothing; a failed print marks nothing.
void SolicitacaoCheque(const SelecaoTitulos &selecao);
// The same on a printer already chosen (the dialog's answer), for callers that asked already.
void SolicitacaoCheque(const SelecaoTitulos &selecao, QPrinter &impressora);
