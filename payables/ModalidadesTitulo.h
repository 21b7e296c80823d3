#pragma once

#include "payables/JanelaModalidade.h"
#include "payables/LigacaoTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"

#include <QObject>

#include <functional>
#include <memory>

class GridControl;

// Check digits of a CPF (11 digits) and a CNPJ (14 digits); marks and blanks are ignored.
bool CPFValido(const QString &documento);
bool CNPJValido(const QString &documento);

// What the modality tab needs of the title detail window beyond the title record, its save and
// its reload: the title's net value as computed on screen, the gross value of its settlements
// made without a modality line, the net value recomputation, the list window's flag that
// allows saving the portfolio value of a title without lines, the reopening of the settlement
// list and the payee controls that only a title without lines may change. Every callback may
// be left empty (see ModalidadesTitulo::AfterOpen for what an empty one means).
struct LigacaoModalidade : LigacaoTitulo
{
    std::function<double()> valorLiquidoCalculado;
    std::function<double()> valorPagoSemModalidade;
    std::function<void()> calculaValorLiquido;
    std::function<bool()> atualizaModalidade;
    std::function<void()> reabrePagamentos;
    std::function<void(bool)> habilitaFavorecido;
    // True when the title's save writes more than its row (its post generates the invoice's
    // allocation): such a save is never skipped for a row that already holds what it shows.
    std::function<bool()> gravaAlemDoTitulo;
    // Told when the modality window has been created.
    std::function<void(JanelaModalidade &)> janelaCriada;
};

// The tab "Modalidade Pagamento" of the title detail window: the title's payment-modality lines
// (Q_Titulo_Modalidade, edited through the modality window on DS_Titulo_Modalidade), their
// totals, the defaults of a new line and the checks before a line is posted. It builds its
// controls on the page it is given and creates the modality window once, through the factory
// the module installed, when a line is first added, changed, deleted or checked (a title only
// looked at never needs it, and it is the largest window of the module); the detail window
// opens the tab for the title (Abre) when it shows and each time the tab is shown.
class ModalidadesTitulo : public QObject
{
    Q_OBJECT

public:
    ModalidadesTitulo(QWidget *aba, const LigacaoModalidade &ligacao);
    ~ModalidadesTitulo() override;

    kv::db::Query Q_Titulo_Modalidade{QStringLiteral("Data_Base")};
    kv::db::UpdateSQL Upd_Titulo_Modalidade;
    kv::db::DataSource DS_Titulo_Modalidade;
    kv::db::Query Q_Total_Modalidade{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_Titulo;

    kv::ui::DBText *DBText17;
    kv::ui::SpeedButton *SpeedButton1;
    kv::ui::SpeedButton *SpeedButton2;
    kv::ui::SpeedButton *SpeedButton3;
    kv::ui::PopupMenu *PopupModalidade;
    kv::ui::MenuItem *MenuItem1;
    kv::ui::MenuItem *MenuItem2;
    kv::ui::MenuItem *MenuItem3;
    GridControl *DBGrid3;

    // The modality window (F_Titulo_Pagar_Detalhe_Modalidade), created at the first call; null
    // without an installed factory.
    JanelaModalidade *janela();
    kv::db::DataSet *titulo() const { return m_ligacao.titulo; }
    const LigacaoModalidade &ligacao() const { return m_ligacao; }

    // Opens (or reopens) the lines and the totals of the title.
    void Abre(qint64 sequencialTituloPagar);
    void ReabreTotal();

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeBeforePost();
    void ValidaDocumentoFavorecido();

private:
    void reabre();
    void gravaEEdita();
    void checaPixBradesco();
    void checaPixItau();
    void exigeBoletoCompleto();

    LigacaoModalidade m_ligacao;
    qint64 m_titulo = 0;
    std::unique_ptr<JanelaModalidade> m_janela;
};
