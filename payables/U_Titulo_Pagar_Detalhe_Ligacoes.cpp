// The title detail window's tabs and the windows it opens: the allocation, the modalities, the
// installments, the history, the occurrences and attachments, and each tab read when it shows.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/GridControl.h"
#include "payables/AtualizaTituloDoBanco.h"
#include "payables/CustoTituloPagar.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Comum.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "shell/U_Funcoes_Banco.h"

using namespace kv::ui;
using kv::db::Field;
using kv::db::Query;
using DetalheTituloComum::s;

LigacaoTitulo TF_Titulo_Pagar_Detalhe::ligacao()
{
    LigacaoTitulo l;
    l.titulo = TituloLista;
    l.grava = [this] { Grava(); };
    l.atualizaTituloDoBanco = [this] { AtualizaTituloDoBanco(); };
    return l;
}

TituloPagarHospedeiro TF_Titulo_Pagar_Detalhe::hospedeiro()
{
    TituloPagarHospedeiro h;
    static_cast<LigacaoTitulo &>(h) = ligacao();
    h.Gravar = [this] { Gravar(*TituloLista); };
    h.AtivaOuDesativa = [this] { return AtivaOuDesativa; };
    h.plano_contas_unificado = [this] { return plano_contas_unificado; };
    h.desabilita_origem_avulso = [this] { desabilita_origem_avulso(); };
    // The value being typed reaches its field where the focus is: moving the focus to post it
    // would take Enter to "% Multa" where Tab goes to the discount, or nowhere when "% Multa"
    // is locked (a title only looked at).
    h.PostaValorDigitado = [this] {
        if (ActiveControl() == DBEdit7)
            DBEdit7->link().updateRecord();
    };
    h.DataVencimentoTela = [this] { return DBDateEdit3->Date(); };
    h.DataVencimentoOriginalTela = [this] { return DBDateEdit2->Date(); };
    h.ValorDigitado = [this] { return !DBEdit7->Text().trimmed().isEmpty(); };
    h.FocaMoeda = [this] {
        if (DBEdit4->isVisible() && DBEdit4->isEnabled())
            SetActiveControl(*DBEdit4);
    };
    h.ReabreTitulo = [this](qint64 chave) {
        Query &q = *TituloLista;
        q.Close();
        // The list's text as it was shown, before any filter: a filter that leaves the new
        // installment out would leave the window on no title.
        auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
        if (lista && !lista->GetSQLPrincipal().isEmpty())
            q.SQL().SetText(lista->GetSQLPrincipal());
        if (kv::db::Param *usuario = q.FindParam(s("USUARIO")))
            usuario->setAsString(UsuarioAtual().trimmed());
        q.ParamByName(s("EMPRESA")).setAsInteger(0);
        q.ParamByName(s("CHAVE")).setAsInteger(chave);
        for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(s(p)).setAsString(s("S"));
        q.Open();
        if (!q.IsEmpty())
            q.Edit();
    };
    h.AposGerarParcelas = [this] {
        PageControl1->SetActivePage(TabSheet1);
        if (DBDateEdit2->isVisible() && DBDateEdit2->isEnabled())
            SetActiveControl(*DBDateEdit2);
        gerou_parcela = 1;
    };
    return h;
}

// The allocation tab with its line window; the rules reach its buttons and table panel.
void TF_Titulo_Pagar_Detalhe::criaJanelaCusto()
{
    Custo = CustoTituloPagar::Cria(*this, TabSheet2, hospedeiro());
    Panel12 = Custo->Panel12;
    b_adiciona = Custo->b_adiciona;
    b_modifica = Custo->b_modifica;
    b_exclui = Custo->b_exclui;
    F_Titulo_Pagar_Detalhe_Custo = Custo->F_Titulo_Pagar_Detalhe_Custo.data();
    // The detail lines' menu belongs to the allocation grid: Ins, Alt+Enter, Ctrl+Del and its
    // pop-up there click the tab's buttons, and only while they are enabled.
    AssociaMenuDetalhe(Custo->DBGrid2);
    const std::pair<MenuItem *, SpeedButton *> itens[] = {
        {Adiciona1, b_adiciona}, {Modifica1, b_modifica}, {Exclui1, b_exclui}};
    for (const auto &[item, botao] : itens)
        item->OnClick = [botao = botao] {
            if (botao->Enabled())
                botao->Click();
        };
}

// The modality lines tab and, through the factory the module installed, the modality window.
void TF_Titulo_Pagar_Detalhe::criaJanelaModalidade()
{
    LigacaoModalidade l;
    static_cast<LigacaoTitulo &>(l) = ligacao();
    l.valorLiquidoCalculado = [this] { return ValorLiquidoCalculado().toDouble(); };
    l.valorPagoSemModalidade = [this] { return Historico.historico->ValorPagoSemModalidade().toDouble(); };
    l.calculaValorLiquido = [this] { Calcula_Valor_Liquido(); };
    l.atualizaModalidade = [this] {
        auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data());
        return lista && lista->v_atualiza_modalidade;
    };
    // The settlement list is read again after the lines, but not within the show sequence,
    // which read it a moment before.
    l.reabrePagamentos = [this] {
        if (!m_mostrando)
            Historico.historico->ReabreBaixa();
    };
    l.habilitaFavorecido = [this](bool habilita) {
        edtFavorecido->SetEnabled(habilita);
        btnFavorecido->SetEnabled(habilita);
    };
    // The title's post generates an invoice's allocation that is due.
    l.gravaAlemDoTitulo = [this] { return Custo && Custo->GeraCustoPendente(); };
    // The tab creates the modality window when a line is first worked on.
    l.janelaCriada = [this](JanelaModalidade &janela) { F_Titulo_Pagar_Detalhe_Modalidade = &janela.registro(); };
    Modalidades = new ModalidadesTitulo(TabSheet4, l);
    SpeedButton2 = Modalidades->SpeedButton2;
    SpeedButton3 = Modalidades->SpeedButton3;
}

void TF_Titulo_Pagar_Detalhe::criaJanelaParcelas()
{
    // The installments window is made at the first click: a title only looked at never needs it.
    b_parcela->OnClick = [this] {
        if (!F_GerarParcelasContasPagar)
            F_GerarParcelasContasPagar = CriaGerarParcelas(*Custo);
        b_parcelaClick(*Custo, static_cast<TF_GerarParcelasContasPagar &>(*F_GerarParcelasContasPagar));
    };
}

void TF_Titulo_Pagar_Detalhe::criaAbasHistorico()
{
    PaginasHistoricoTitulo paginas;
    paginas.historicoPagamento = TabSheet3;
    paginas.notaEntrada = TabSheet6;
    paginas.conversao = tbs_Conversao;
    paginas.titulosAdiantamento = tabTitulosAdiantamento;
    Historico = CriaAbasHistoricoTitulo(paginas, ligacao(), [this] { return OrigemEscolhida(); });
    if (Abas.anexos)
        Historico.notaEntrada->OnModificaAnexo = [this] {
            leAba(tabAnexos);
            Abas.anexos->cxGridAnexosDBTVDblClick();
        };
}

void TF_Titulo_Pagar_Detalhe::AtualizaTituloDoBanco()
{
    if (!TituloLista)
        return;
    ::AtualizaTituloDoBanco(*TituloLista, [this] {
        Custo->AbreCustos(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
        for (Control *c : std::initializer_list<Control *>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie,
                                                            DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                                                            DBEdit7, DBEdit2, b_Fornecedor})
            c->SetEnabled(false);
        const bool nota = OrigemMostraNotaEntrada(campo("ORIGEM").AsString());
        TabSheet6->SetTabVisible(nota);
        Label32->SetVisible(nota);
    });
}

// The occurrence tab first, then the attachments; each creates its own window.
void TF_Titulo_Pagar_Detalhe::criaAbasOcorrenciaAnexos()
{
    LigacaoTitulo ligacao;
    ligacao.titulo = TituloLista;
    ligacao.grava = [this] { Grava(); };
    Abas = CriaAbasOcorrenciaAnexos(TabSheet5, tabAnexos, ligacao);
    b_add_ocorrencia = Abas.ocorrencias->b_add_ocorrencia;
    b_del_ocorrencia = Abas.ocorrencias->b_del_ocorrencia;
    cxGridAnexos = Abas.anexos->cxGridAnexosDBTV;
    F_Titulo_Pagar_Detalhe_Ocorrencia = Abas.ocorrencias->F_Titulo_Pagar_Detalhe_Ocorrencia.data();
    F_Titulo_Pagar_Detalhe_Anexos = Abas.anexos->F_Titulo_Pagar_Detalhe_Anexos.data();
}

void TF_Titulo_Pagar_Detalhe::leAba(TabSheet *aba)
{
    if (!aba || !m_abasPorLer.contains(aba))
        return;
    m_abasPorLer.remove(aba);
    const qint64 chave = campo("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    if (aba == TabSheet5)
        Abas.ocorrencias->Abre(chave);
    else if (aba == tabAnexos)
        Abas.anexos->Abre(chave);
    else if (aba == tbsHistoricoAprovacao)
        reabre(Q_HistoricoAprovacao, s("CHAVE"));
    else if (aba == tbHistoricoCancelamentoBaixa)
        reabre(Q_HistoricoCancelamento, s("CHAVE"));
    for (GridControl *g : aba->findChildren<GridControl *>())
        g->widenToFit();
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    TabSheet *p = PageControl1->ActivePage();
    leAba(p);
    if (p == TabSheet4) {
        Modalidades->Abre(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger());
    } else if (p == TabSheet2) {
        GeraCustoTituloPagar();
    } else if (p == TabSheet3) {
        Historico.historico->ExibePaineisMoeda(campo("CODIGO_INDICE").AsInteger()
                                               != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong());
        Field *aberto = MainTable->FindField(s("VALOR_ABERTO"));
        Field *hoje = MainTable->FindField(s("COTACAO_HOJE"));
        if (aberto && hoje && !aberto->IsNull() && aberto->AsCurrency().isZero() && editando())
            hoje->setAsInteger(0);
    } else if (p == tabAnexos) {
        Abas.anexos->TabShow();
    } else if (p == tbFavorecido) {
        const QString tipo = campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
        lblCNPJ->SetCaption(tipo == QLatin1String("J") ? s("CNPJ") : s("CPF"));
        MascaraFavorecido(tipo);
    }
}
