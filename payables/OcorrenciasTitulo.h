#pragma once

#include "payables/LigacaoTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"

#include <QObject>
#include <QPointer>

class GridControl;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;

// The tab "Ocorrências" of the title detail window: the title's occurrences, adding one through
// the entry window and deleting one under the rules that keep title-updating occurrences in
// order. The tab builds its controls on the page it is given and creates the entry window once;
// the detail window opens it for the title at each showing (Abre).
class OcorrenciasTitulo : public QObject
{
    Q_OBJECT

public:
    OcorrenciasTitulo(QWidget *aba, const LigacaoTitulo &ligacao);
    ~OcorrenciasTitulo() override;

    kv::db::Query Q_HistoricoOcorrencia{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL Upd_HistoricoOcorrencia;
    kv::db::DataSource DS_HistoricoOcorrencia;
    GridControl *DBGrid4;
    kv::ui::SpeedButton *b_add_ocorrencia;
    kv::ui::SpeedButton *b_del_ocorrencia;
    kv::ui::PopupMenu *PopupOcorrencia;
    kv::ui::MenuItem *Adiciona2;
    kv::ui::MenuItem *Exclui2;
    QPointer<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

    // Opens (or reopens) the occurrences of the title.
    void Abre(qint64 sequencialTituloPagar);
    qint64 Titulo() const { return m_titulo; }

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // A click on a cell of the grid; `coluna` is the column's 0-based place in the grid.
    void DBGrid4CellClick(int coluna);
    void Q_HistoricoOcorrenciaAfterInsert();
    void Q_HistoricoOcorrenciaBeforePost();
    void Q_HistoricoOcorrenciaBeforeDelete();

private:
    void reabre();
    void gravaTituloEmEdicao(bool tambemInserindo);
    void focaTipo();

    LigacaoTitulo m_ligacao;
    qint64 m_titulo = 0;
};
