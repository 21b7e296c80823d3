#pragma once

#include "framework/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"

#include <QPointer>

// The detail window of a payable title, as far as the title list and its record events reach
// into it: the editing switch, the origin choices, the company, issue-date, discount-date and
// species editors, the installment button, the allocation lines and the advance totals. Its
// own pages, show sequence and saving come with the detail window's work; until then it
// shows the current title of the list's query in an empty record window.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe(QWidget *owner = nullptr);

    // True when the list's own new and change commands open the window.
    bool AtivaOuDesativa = false;
    // The origin "Adiantamento" may be chosen.
    bool AdiantamentoFornecedorDetalhe = false;

    // The eight origins of a title, in the order of its ORIGEM codes.
    kv::ui::RadioGroup *RG_Origem;
    kv::ui::DBEdit *DBEdit20;
    kv::ui::SpeedButton *b_Empresa;
    kv::ui::DBDateEdit *DBDateEdit1;
    kv::ui::DBDateEdit *DBDateEdit4;
    kv::ui::DBEdit *DBEdit15;
    kv::ui::SpeedButton *b_parcela;

    // The allocation lines of the title, and the advance balance (parameter Chave).
    kv::db::Query Q_Custo_Titulo_Pagar{QStringLiteral("Data_Base")};
    kv::db::Query Q_Total{QStringLiteral("Data_Base")};

    // The list whose query the window edits; set by the list when it creates the window.
    QPointer<kv::ui::Window> Lista;
    kv::db::Query *TituloLista = nullptr;

    // The invoice allocation of the title; the allocation work fills it.
    void GeraCustoTituloPagar();
    // On the list window only, a loose or forecast title may take no other origin than
    // "Outras Despesas".
    void desabilita_origem_avulso();
    // Reopens the advance totals for the title (nothing to open while they have no text).
    void ReabreTotal(const QVariant &chave);
};
