#pragma once

#include "framework/C_Consult_Form5.h"
#include "platform/core/Money.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"

#include <QVariant>

#include <functional>
#include <vector>

class EditData;
class GridControl;

namespace kv::grid {
class GridColumn;
}

// The DDA integration window: the documents of the bank's imported DDA return files beside the
// payable title each one is linked to. From here the user imports files, links documents to
// titles (by hand, through a picker, or automatically), flags linked documents for payment
// (recording a value difference as an occurrence of the title) and exports the listing.
//
// The bank and the layout come from the installation's DDA parameters, read when the window
// shows. Every change of a row is saved at once, in its own transaction.
class TF_IntegracaoDDA : public TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_IntegracaoDDA(QWidget *owner = nullptr);
    ~TF_IntegracaoDDA() override;

    kv::ui::SpeedButton *btnVincular;
    kv::ui::Label *Label_Empresa;
    kv::ui::ComboBox *Cmb_Empresa;
    kv::ui::Label *Label_Periodo;
    EditData *AdtInicialInstrucao;
    EditData *AdtFinalInstrucao;
    kv::ui::Label *Label_Layout;
    kv::ui::DBText *lbl_Layout;
    kv::ui::SpeedButton *b_SelecionarTodosEtqOV;
    kv::ui::SpeedButton *b_DesmarcarTodosEtqOv;
    kv::ui::SpeedButton *b_InverterSelecaoEtqOV;
    kv::ui::SpeedButton *btnExportaExcel;
    kv::ui::MenuItem *Localizar1;
    kv::ui::MenuItem *Titulo1;
    kv::ui::MenuItem *Importar1;
    GridControl *cxGridDDA;
    kv::grid::GridColumn *cxGridATUALIZADO;
    kv::grid::GridColumn *cxGridCHAVE_TIT;

    kv::db::Query Q_Empresa{QStringLiteral("Data_Base")};
    kv::db::Query Q_ParametrosDDA{QStringLiteral("Data_Base")};
    kv::db::Query Q_IntegracaoDDA{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL Upd_IntegracaoDDA;
    kv::db::DataSource Ds_Empresa;
    kv::db::DataSource Ds_ParametrosDDA;
    kv::db::DataSource DS_IntegracaoDDA;

    // Opens the linked title read-only: the title windows lie above this layer, so whoever
    // creates this window hands it the way to open them (the title's company and key).
    std::function<void(TF_IntegracaoDDA &janela, const QVariant &empresa, const QVariant &chave)> AbreTitulo;

    // The occurrence to delete after the next withdrawal (set by the before-post rules).
    qint64 v_id_Historico_Ocorrencia = 0;

    // Handlers.
    void FormShow();
    void B_LocalizaClick();
    void Q_IntegracaoDDAAfterOpen();
    void b_SelecionarTodosEtqOVClick();
    void b_DesmarcarTodosEtqOvClick();
    void b_InverterSelecaoEtqOVClick();
    void btnExportaExcelClick();
    void b_detalheClick();
    void b_imprimeClick();
    void btnVincularClick();
    void cxGridCHAVE_TITPropertiesButtonClick();
    void cxGridCHAVE_TITPropertiesValidate(QVariant &value, QString &errorText, bool &error);
    void Q_IntegracaoDDABeforePost();
    void Q_IntegracaoDDAAfterPost();
    void cxGridATUALIZADOPropertiesChange();

    // The company of Cmb_Empresa (0 = every company).
    qint64 EmpresaFiltro() const;
    // Selects a company of the list by its code; false when the list has no such company.
    bool SelecionaEmpresa(qint64 codigo);

private:
    enum class Marcacao { Marcar, Desmarcar, Inverter };
    void marca(Marcacao marcacao);
    void carregaEmpresas();
    void CarregaFornecedoresCNPJ(const QString &cnpj, qint64 codigoFornecedor);
    // The row's title may no longer change: it has a modality line, or it is flagged as stored.
    bool tituloTravado() const;
    // Pick steps 4 to 6: the chosen key into the row, the title check, the copy and the post.
    void vinculaTitulo(const QVariant &chave);
    // The title check; false after its warning when the title may not be linked.
    bool confereTitulo(const QVariant &chave);
    QVariant escolheTitulo();
    // Null when there is no such title.
    QVariant valorAberto(const QVariant &chave);
    void gravaOcorrencia(const QVariant &chave, kv::Money valorAberto);
    void aplicaAtualizacoes();
    void executaPacote(const QStringList &sql, const QVariant &chave, bool atualiza);
    QString parametro(const QString &campo) const;
    // The similar-value margin in percent, read as the number it is stored as.
    kv::Money margemValor() const;
    bool similaridade() const;

    std::vector<QVariant> m_codigosEmpresa;
    // While the occurrence id is written into the row, its post rules stay out.
    bool m_semRegrasDePost = false;
};
