#pragma once

#include "payables/LigacaoTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"

#include <QObject>
#include <QString>

#include <functional>

class GridControl;

// The tab "Nota Entrada" of the title detail window, read-only: the entry invoices the title
// pays (its own invoice, the invoices whose due dates point at it, the invoices of a cattle
// settlement it pays), and for an advance ("Compensação") the titles the advance settled and
// its balance. Its buttons open the invoice's due dates and attachments. The detail window
// lays the tab out by origin (Layout) and opens it for the title (Abre) at each showing.
class NotaEntradaTitulo : public QObject
{
    Q_OBJECT

public:
    NotaEntradaTitulo(kv::ui::TabSheet *aba, const LigacaoTitulo &ligacao);
    ~NotaEntradaTitulo() override;

    kv::db::Query Q_NotaEntrada{QStringLiteral("Data_Base")};
    kv::db::Query Q_TipoBaixa{QStringLiteral("Data_Base")};
    // The advance balance (parameter Chave).
    kv::db::Query Q_Total{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_NotaEntrada;
    kv::db::DataSource DS_TipoBaixa;
    kv::db::DataSource DS_Total;

    kv::ui::GroupBox *gbNotaEntrada;
    GridControl *cxGridDBTableView2;
    kv::ui::SpeedButton *SpeedButton6;
    kv::ui::SpeedButton *B_AnexosNotaEntrada;
    kv::ui::PopupMenu *PopupNotaEntrada;
    kv::ui::MenuItem *Vencimentos1;
    kv::ui::GroupBox *gbTipoBaixa;
    GridControl *cxGridDBTableView1;
    kv::ui::Panel *p_Total;

    // Double-clicking either grid runs the attachment tab's "&Modifica" (the detail window
    // binds it to AnexosTitulo::cxGridAnexosDBTVDblClick).
    std::function<void()> OnModificaAnexo;

    // Advance titles (origin A) show the balance and the settled titles, captioned
    // "Compensação"; any other origin only the invoices, captioned "Nota Entrada".
    void Layout(const QString &origem);
    void Layout();
    // Reopens the balance (Q_Total), the invoices and the settled titles of the title.
    void AbreTotal(qint64 sequencialTituloPagar);
    void Abre(qint64 sequencialTituloPagar);
    // The invoices and the settled titles alone (the balance opened already).
    void AbreNotas(qint64 sequencialTituloPagar);

    void SpeedButton6Click();
    void B_AnexosNotaEntradaClick();

private:
    void estadoAnexos();

    kv::ui::TabSheet *m_aba;
    LigacaoTitulo m_ligacao;
};
