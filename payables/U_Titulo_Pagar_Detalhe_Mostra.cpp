// The title detail window as it shows a title: the show sequence, the size it opens with, the
// lock of a title only looked at, and what of the record the user changed since it showed.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/GridControl.h"
#include "payables/CustoTituloPagar.h"
#include "payables/RegrasTituloDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Comum.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QScreen>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

using namespace kv::ui;
using kv::db::Field;
using kv::db::Query;
using DetalheTituloComum::s;

namespace {

// The window opens wide enough for its tabs and for the payment history's summary (its panels
// end at 880), and as high as a 1366x768 screen less its task bar, within the screen it is on.
constexpr int LarguraMinima = 900;
constexpr int LarguraMaxima = 1340;
constexpr int AlturaPadrao = 722;

} // namespace

void TF_Titulo_Pagar_Detalhe::FormShow()
{
    // One reading of the server's clock serves the whole sequence.
    const MesmaHoraServidor hora;
    struct Mostrando
    {
        bool &flag;
        explicit Mostrando(bool &f) : flag(f) { flag = true; }
        ~Mostrando() { flag = false; }
    } mostrando(m_mostrando);
    if (TituloLista)
        MainTable = TituloLista;
    const QString origem = campo("ORIGEM").AsString();
    pgcObservacao->SetActivePage(tbsObservacao);
    ReabreTotal(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Historico.notaEntrada->Layout(origem);
    aprovacao = false;
    sql_baixa = Historico.historico->Q_Baixa.SQL().Text();
    if (BuscaConfiguracao(s("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"))
        Label6->SetCaption(s("Movimento"));
    if (RG_Origem->Enabled())
        FirstTabField = RG_Origem;
    else if (DBEdit13->Enabled())
        FirstTabField = DBEdit13;
    else if (DBEdit20->Enabled())
        FirstTabField = DBEdit20;
    else
        FirstTabField = DBEdit15;
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = int(BuscaConfiguracao(s("PLANO_CONTAS_UNIFICADO")).toLongLong());
    PageControl1->SetActivePage(TabSheet1);
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                          "DESCONTO", "DESCONTO_DIARIO"})
        if (Field *f = MainTable->FindField(s(c)))
            f->setDisplayFormat(formato);
    const QVariant indice = campo("CODIGO_INDICE").Value();
    Historico.historico->ExibePaineisMoeda(indice.toLongLong() != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong());
    const bool cotacao = !campo("CODIGO_INDICE").IsNull()
        && indice.toLongLong() != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong()
        && indice.toLongLong() != BuscaConfiguracao(s("MOEDA_ESTRANGEIRA1")).toLongLong();
    Label45->SetVisible(cotacao);
    DBText28->SetVisible(cotacao);
    const qint64 chave = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    Historico.historico->Abre();
    Historico.cotacao->Abre();
    Custo->AbreCustos(chave);
    Modalidades->Abre(chave);
    // The occurrences, attachments, approval history and cancelled settlements only fill their
    // own tabs: each is read when its tab is first shown in this showing.
    m_abasPorLer = {TabSheet5, tabAnexos, tbsHistoricoAprovacao, tbHistoricoCancelamentoBaixa};
    reabre(Q_HistoricoCancelamentoPagFor, s("CHAVE"));
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
    Q_Parametros.Close();
    Q_Parametros.ParamByName(s("EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    tbsHistoricoAprovacao->SetTabVisible(!Q_Parametros.IsEmpty() && Q_Parametros.Fields(0).AsInteger() > 1);
    // The balance was opened at the start of the sequence.
    Historico.notaEntrada->AbreNotas(chave);
    if (editando() && campo("ORIGEM").AsString().isEmpty())
        campo("ORIGEM").setAsString(s("M"));
    {
        Query q(QStringLiteral("Data_Base"));
        q.SQL().SetText(SQLTituloDetalhe::TituloArmazenado());
        q.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        q.ParamByName(s("VENCIMENTO_ORIGINAL")).setValue(QVariant());
        q.Open();
        if (!q.IsEmpty() && q.FieldByName(s("PEDIDO_CHEQUE")).AsInteger() == 1)
            Dialogs::information(s("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    }
    RegrasEstado();
    gerou_parcela = 0;
    AtivaDesativaControle();
    RegrasFaturamento();
    PreencheLocalCobranca();
    Custo->AjustaPlanoContas(plano_contas_unificado);
    RegrasOrigem();
    ExibeFechamentoCambio();
    RegrasAdiantamento();
    RegraTributacao();
    habilita_origem_previsao();
    Historico.conversao->Abre(chave);
    Historico.titulosAdiantamento->Abre(chave);
    // The origin as it is now: a title without one has become an invoice title above.
    const QString origemAtual = campo("ORIGEM").AsString();
    if (origemAtual == QLatin1String("T")) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        B_Grava->widget()->move(0, B_Grava->widget()->y());
        B_Sair->widget()->move(76, B_Sair->widget()->y());
        Divisor_ToolBar->widget()->move(152, Divisor_ToolBar->widget()->y());
        b_parcela->widget()->move(160, b_parcela->widget()->y());
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut(QKeySequence());
    }
    if (origemAtual == QLatin1String("M")) {
        for (Control *c : std::initializer_list<Control *>{DBEdit20, b_Empresa, DBEdit2, b_Fornecedor})
            c->SetEnabled(false);
    }
    coresCabecalho();
    // The issue date opens only where the list allows it for this title.
    auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
    const bool emissao = lista && lista->habilitarDataEmissao(*MainTable);
    DBDateEdit1->SetEnabled(emissao);
    DBDateEdit1->SetColor(emissao ? colors::window() : colors::btnFace());
    // Every list of the window, its tabs' included, wide enough for its captions and this
    // title's rows (a tab read later widens its own).
    for (GridControl *g : findChildren<GridControl *>())
        g->widenToFit();
    leAba(PageControl1->ActivePage());
    ajustaTamanho();
}

void TF_Titulo_Pagar_Detalhe::ajustaTamanho()
{
    if (QScreen *tela = screen())
        AjustaTamanhoTela(tela->availableGeometry());
}

void TF_Titulo_Pagar_Detalhe::AjustaTamanhoTela(const QRect &disponivel)
{
    // Room around the page control: the window's margins and the page frame.
    const int moldura = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 8;
    const int abas = PageControl1->tabBar()->sizeHint().width() + moldura;
    const int largura = std::clamp(abas, LarguraMinima, LarguraMaxima);
    // The window manager's frame is known once the window was on screen; before that, room
    // for a title bar.
    const QSize margens = (frameGeometry().size() - size()).expandedTo(QSize(16, 40));
    // Only grows, so a window the user made larger stays so; but never higher than the screen's
    // free height: there the document scrolls within its page.
    QSize tamanho = size().expandedTo(QSize(largura, AlturaPadrao));
    tamanho.setHeight(std::min(tamanho.height(), disponivel.height() - margens.height()));
    if (tamanho != size())
        resize(tamanho);
}

void TF_Titulo_Pagar_Detalhe::coresCabecalho()
{
    for (Control *c : std::initializer_list<Control *>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2,
                                                        DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
        c->SetColor(c->Enabled() ? colors::window() : colors::btnFace());
}
