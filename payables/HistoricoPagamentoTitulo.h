#pragma once

#include "payables/LigacaoTitulo.h"
#include "platform/core/Money.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>

class GridControl;

namespace kv::report {
class Report;
}

// The tab "Histórico Pagamento" of the title detail window: every settlement of the title
// (payments, invoice payments, those awaiting approval, reversed payments and their reversals
// in red), the summary of the title's values by currency below it, and its print. The tab
// builds its controls on the page it is given and reads the title from the record it is
// linked to; the detail window opens it at each showing (Abre) and lays the currency panels
// out when the title's currency changes or the page shows (ExibePaineisMoeda).
class HistoricoPagamentoTitulo : public QObject
{
    Q_OBJECT

public:
    HistoricoPagamentoTitulo(QWidget *aba, const LigacaoTitulo &ligacao);
    ~HistoricoPagamentoTitulo() override;

    kv::db::Query Q_Baixa{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Baixa;
    // The currency symbols of the summary (national, first foreign, the title's payment currencies).
    kv::db::Query Q_Moedas{QStringLiteral("Data_Base")};
    kv::db::Query Q_ConfigKalvo{QStringLiteral("Data_Base")};
    kv::db::Query Q_Resumo{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Resumo;
    kv::db::DataSource DS_Titulo;

    GridControl *DBGrid1;
    kv::ui::SpeedButton *b_imprimir;
    kv::ui::PopupMenu *PopupHistorico;
    kv::ui::MenuItem *Imprime1;

    kv::ui::Panel *Panel3;
    kv::ui::Panel *pLegenda;
    kv::ui::Panel *pMoedaNacional;
    kv::ui::Panel *pCotacao;
    kv::ui::Panel *pMoedaEstrangeira;
    kv::ui::Label *lbMoedaNacional;
    kv::ui::Label *lbMoedaEstrangeira;
    kv::ui::Label *LbNacional;
    kv::ui::DBText *DBTextLiquidadoN;
    kv::ui::Label *LbEstrangeira1;
    kv::ui::DBText *DBTextLiquidado1E;
    kv::ui::Label *LbEstrangeira2;
    kv::ui::DBText *DBTextLiquidado2E;
    kv::ui::Label *LbEmAberto;
    kv::ui::DBText *DBText11;

    // The SQL text of Q_Baixa as the tab defines it; taken again at each opening.
    QString sql_baixa;

    // Reopens the history of the linked title: the currency captions and liquidated lines,
    // then Q_Baixa, Q_ConfigKalvo and Q_Resumo.
    void Abre();
    // What was paid outside modality lines: the gross values of the payments not tied to a
    // modality line and of the other settlements, less the reversals. Q_Baixa is not touched.
    kv::Money ValorPagoSemModalidade();
    // Reads the settlement list (Q_Baixa) again, alone.
    void ReabreBaixa();
    void ExibePaineisMoeda(bool mostraEstrangeira);
    // The currency symbol of an index code (empty when there is none).
    static QString CifraIndice(const QVariant &codigoMoeda);
    void b_imprimirClick();
    // The history report on the tab's queries, laid out as the summary lines show on screen.
    std::unique_ptr<kv::report::Report> RelatorioHistorico();

private:
    void legendasMoeda();
    void abreBaixa();
    void atualizaEmAberto();
    qint64 titulo() const;

    LigacaoTitulo m_ligacao;
    std::pair<kv::ui::Label *, kv::ui::DBText *> m_original{};
    std::pair<kv::ui::Label *, kv::ui::DBText *> m_atualizado{};
};
