/*
 * Lists accounting inconsistencies in a modal window with a read-only grid, and prints them
 * through a callback installed from outside. ExibeInconsistenciasContabeis creates the window,
 * runs its creation step, opens the query and shows the window only when there are rows. The print
 * button passes the whole window to the callback, or throws while none is installed.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/core/Errors.h"
#include "platform/ui/Format.h"
#include "shell/U_Funcoes_Banco.h"

#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace kv::ui;

namespace {

// On the heap behind a plain pointer: the unload handler reaches it after the static objects
// have gone, and frees it last.
ImprimeInconsistencias *g_impressao = nullptr;

ImprimeInconsistencias &impressao()
{
    // Created on first use, also by a print click before any installation, so the emptiness test
    // there has an object to look at.
    if (!g_impressao)
        g_impressao = new ImprimeInconsistencias;
    return *g_impressao;
}

} // namespace

void DefineImpressaoInconsistencias(ImprimeInconsistencias imprime)
{
    impressao() = std::move(imprime);
}

void LiberaImpressaoInconsistencias()
{
    // The pointer is cleared as it is handed to delete, so a second call deletes null and a later
    // installation creates a new holder.
    delete std::exchange(g_impressao, nullptr);
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"))
{
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SQL().Add(QStringLiteral("select i.*,"));
    // The alias feeds the grid's DESCRICAO column with at most 250 characters of the error text.
    Q_Inconsistencia.SQL().Add(QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"));
    Q_Inconsistencia.SQL().Add(QStringLiteral("from kalvo_fis.inconsistencia_contabilizacao i"));
    Q_Inconsistencia.SQL().Add(QStringLiteral("order by i.data, i.especie"));
    DS_Inconsistencia.setDataSet(&Q_Inconsistencia);

    B_Imprime = BotaoToolBar(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                             QStringLiteral("Imprimir o relatório"), 65);
    cxGrid1 = new GridControl(this, QStringLiteral("cxGrid1"), kv::grid::GridView::Kind::Table);
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(&DS_Inconsistencia);
    struct Coluna
    {
        const char *campo;
        const char *titulo;
    };
    static constexpr Coluna colunas[] = {
        {"CODIGO_EMPRESA", "Empresa"}, {"DATA", "Data"},           {"CHAVE", "Chave"},
        {"ESPECIE", "Espécie"},        {"DOCUMENTO", "Documento"}, {"DESCRICAO", "Descrição"},
    };
    // The titles hold accented letters and need the UTF-8 conversion; the field names are plain
    // ASCII.
    for (const Coluna &c : colunas)
        cxGrid1->addColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    cxGrid1->columnByField(QStringLiteral("CODIGO_EMPRESA"))
        ->setSummary(kv::grid::SummaryKind::Count, QStringLiteral("Total:,0"));
    cxGrid1->setShowFooter(true);
    clientLayout()->addWidget(cxGrid1, 1);
    resize(760, 420);

    B_Imprime->OnClick = [this] { B_ImprimeClick(); };
    // The capture copies the handler already in OnCreate before the assignment replaces it, so the
    // earlier one runs first and the lambda does not call itself. OnShow below is chained the same
    // way.
    OnCreate = [this, herdado = OnCreate] {
        if (herdado)
            herdado();
        FormCreate();
    };
    OnShow = [this, herdado = OnShow] {
        if (herdado)
            herdado();
        FormShow();
    };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The grid reads the query while it goes.
    delete cxGrid1;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    const QString hoje = formatDate(DataHoraServidor().date());
    // Both ends of the period are the same day.
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    if (!impressao())
        throw kv::Error(QStringLiteral("A impressão de relatórios não está disponível."));
    impressao()(*this);
}

void ExibeInconsistenciasContabeis()
{
    auto *janela = new TF_ProcessarContabilizacaoInconsistencia;
    F_ProcessarContabilizacaoInconsistencia = janela;
    // Deletes the window when the function ends, whether or not it was shown.
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> dono(janela);
    janela->Create();
    // Closed first, so that Open starts from a closed query even if the creation step had opened
    // it.
    janela->Q_Inconsistencia.Close();
    janela->Q_Inconsistencia.Open();
    if (!janela->Q_Inconsistencia.IsEmpty())
        janela->ShowModal();
    F_ProcessarContabilizacaoInconsistencia = nullptr;
}
