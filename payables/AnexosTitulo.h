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
class TF_Titulo_Pagar_Detalhe_Anexos;

// The tab "Anexos" of the title detail window: the title's attachments, added, changed and
// deleted through the attachment window, and opened from the "Arquivo" column. The tab builds
// its controls on the page it is given and creates the attachment window once; the detail
// window opens it for the title at each showing (Abre) and calls TabShow when the page shows.
class AnexosTitulo : public QObject
{
    Q_OBJECT

public:
    AnexosTitulo(QWidget *aba, const LigacaoTitulo &ligacao);
    ~AnexosTitulo() override;

    kv::db::Query Q_TituloPagarAnexos{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL UPD_TituloPagarAnexos;
    kv::db::DataSource DS_TituloPagarAnexos;
    GridControl *cxGridAnexosDBTV;
    kv::ui::SpeedButton *B_AdicionaAnexos;
    kv::ui::SpeedButton *B_ModificaAnexos;
    kv::ui::SpeedButton *B_ExcluiAnexos;
    kv::ui::PopupMenu *PopupAnexos;
    kv::ui::MenuItem *MenuItem4;
    kv::ui::MenuItem *MenuItem5;
    kv::ui::MenuItem *MenuItem7;
    QPointer<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

    // Opens (or reopens) the attachments of the title.
    void Abre(qint64 sequencialTituloPagar);
    void TabShow();

    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    // Also bound by the detail window to the two grids of the "Nota Entrada" tab.
    void cxGridAnexosDBTVDblClick();
    // The link of the "Arquivo" column: opens the current attachment.
    void NOME_ARQUIVOClick();
    void Q_TituloPagarAnexosAfterInsert();
    void Q_TituloPagarAnexosBeforePost();
    // Inside the attachment window's save transaction, once the row is written: the chosen
    // file becomes the row's content. Changing only the description keeps the content.
    void GravaArquivoAnexado();

private:
    void reabre();
    void estadoBotoes();
    void gravaTituloInserido();

    LigacaoTitulo m_ligacao;
    qint64 m_titulo = 0;
};
