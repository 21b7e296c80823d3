// The title detail window's life cycle: its creation and destruction, reopening the title,
// the close question, the save and the new title.

#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/RegistroAlterado.h"
#include "payables/CustoTituloPagar.h"
#include "payables/RegrasTituloDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Comum.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/RowWrite.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

using namespace kv::ui;
using kv::db::DataSetState;
using kv::db::Field;
using kv::db::Query;
using DetalheTituloComum::s;

// The base class step runs first, then the list's query becomes MainTable, and only then are the
// tabs and sub-windows built. With a parent of another type, Lista and TituloLista stay unset and
// no data source is bound here.
void TF_Titulo_Pagar_Detalhe::FormCreate()
{
    TF_DetailGrid2::FormCreate();
    // The list window that creates this one hands it its title query.
    if (auto *lista = qobject_cast<TF_Titulo_Pagar *>(parent())) {
        Lista = lista;
        TituloLista = &lista->Q_TituloPagar;
        MainTable = TituloLista;
        LigaTitulo(&lista->DS_TituloPagar);
    }
    nao_gravou = false;
    criaJanelaCusto();
    criaJanelaModalidade();
    criaJanelaParcelas();
    criaAbasOcorrenciaAnexos();
    criaAbasHistorico();
    criaItensOrigem();
    // IndiceOrigem looks the code up in the group as built, so this has to follow criaItensOrigem.
    RG_Origem->SetItemEnabled(IndiceOrigem(QLatin1Char('A')), AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::FormDestroy()
{
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->Release();
    // The remaining windows belong to their tabs and are only forgotten here. The modality pointer
    // is a raw one and would not clear itself.
    F_GerarParcelasContasPagar = nullptr;
    F_Titulo_Pagar_Detalhe_Custo = nullptr;
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

bool TF_Titulo_Pagar_Detalhe::editando() const
{
    return kv::db::IsEditing(MainTable);
}

bool TF_Titulo_Pagar_Detalhe::inserindo() const
{
    return MainTable && MainTable->State() == DataSetState::Insert;
}

// Throws when no title is attached, so callers can use the reference without a null check. It
// reads the current record of the list's query.
Field &TF_Titulo_Pagar_Detalhe::campo(const char *nome) const
{
    if (!MainTable)
        throw kv::Error(s("A janela do título não tem título."));
    return MainTable->FieldByName(s(nome));
}

// Closing comes before the text check, so a query without text ends up closed rather than keeping
// old rows.
void TF_Titulo_Pagar_Detalhe::reabre(Query &q, const QString &parametro)
{
    q.Close();
    // Queries whose work has not come yet have no text.
    if (q.SQL().Text().trimmed().isEmpty())
        return;
    q.ParamByName(parametro).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
}

// A null key converts to 0.
void TF_Titulo_Pagar_Detalhe::ReabreTotal(const QVariant &chave)
{
    Historico.notaEntrada->AbreTotal(chave.toLongLong());
}

// Compares the days returned for the typed issue and due dates with a minimum term. The company's
// minimum applies first, a changed title may have it replaced, and a title with a conversion row
// is exempt. MainTable must be set.
bool TF_Titulo_Pagar_Detalhe::prazoVencimentoAceito()
{
    const bool alterado = MainTable->UpdatesPending() || DatasetAlterado(MainTable);
    Query p(QStringLiteral("Data_Base"));
    p.SQL().SetText(SQLTituloDetalhe::PrazoMinimo());
    p.ParamByName(s("EMPRESA_LOCAL")).setValue(campo("CODIGO_EMPRESA_LOCAL").Value());
    p.ParamByName(s("VENCIMENTO")).setAsDate(campo("DATA_VENCIMENTO").AsDate());
    p.ParamByName(s("EMISSAO")).setAsDate(campo("DATA_EMISSAO").AsDate());
    p.Open();
    qint64 minimo = 0;
    qint64 dias = 0;
    if (!p.IsEmpty()) {
        minimo = p.FieldByName(s("DIAS_MINIMO_VENCIMENTO")).AsInteger();
        dias = p.FieldByName(s("DIAS")).AsInteger();
    }
    if (alterado) {
        Query e(QStringLiteral("Data_Base"));
        e.SQL().SetText(SQLTituloDetalhe::PrazoMinimoEmpenho());
        e.ParamByName(s("EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
        e.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
        e.Open();
        // A negative result keeps the company minimum, while zero or more replaces it. For
        // example, a minimum of 30 with 5 found here lets 12 days pass, and 0 switches the check
        // off.
        const qint64 empenho = e.Fields(0).AsInteger();
        if (empenho >= 0)
            minimo = empenho;
    }
    // The limit itself is accepted: with a minimum of 10, 10 days pass and 9 go on to the
    // conversion look-up.
    if (minimo <= 0 || dias >= minimo)
        return true;
    Q_Conversao.Close();
    Q_Conversao.ParamByName(s("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Conversao.Open();
    if (!Q_Conversao.IsEmpty())
        return true;
    Dialogs::information(s("O prazo de vencimento deve ser maior que ") + QString::number(minimo)
                         + s(" dias!"));
    PageControl1->SetActivePage(TabSheet1);
    // Focus moves to the due date only if the control can take it, since the rules of a showing
    // may have disabled it.
    if (DBDateEdit3->Enabled() && DBDateEdit3->isVisible())
        SetActiveControl(*DBDateEdit3);
    return false;
}

// Pending changes are settled first, then the allocation and the due term are checked, and the
// controls are reset last. Any refusal sets the action to None and leaves by an exception, so the
// reset is reached only when the window really closes.
void TF_Titulo_Pagar_Detalhe::FormClose(CloseAction &action)
{
    if (!MainTable)
        return;
    const bool prazo = AtivaOuDesativa && !aprovacao;
    // Set once the term has passed before a save, so the check further down does not run twice.
    // After a No it stays false, and the check then runs on the values left by Cancela.
    bool prazoVisto = false;
    // Esc in a field being typed into does not drop the typing unasked.
    const bool digitadoInvalido = !NO_Update && !EscreveDigitado();
    // Typed text that could not be written to its field counts as a change, so the question
    // appears even if the dataset reports none.
    const bool pendente = digitadoInvalido || MainTable->UpdatesPending() || DatasetAlterado(MainTable);
    if (!NO_Update && MainTable->CachedUpdates() && pendente) {
        const ModalResult r = Dialogs::confirmYesNoCancel(s("Dados alterados. Deseja gravar o registro?"));
        if (r == ModalResult::Cancel) {
            action = CloseAction::None;
            kv::Abort();
        }
        if (r == ModalResult::Yes) {
            // A title refused for its due term is not stored with it.
            if (prazo && !prazoVencimentoAceito()) {
                action = CloseAction::None;
                kv::Abort();
            }
            prazoVisto = prazo;
            Grava();
        } else {
            Cancela();
            nao_gravou = true;
        }
    }
    if (AtivaOuDesativa) {
        try {
            // The allocation check refuses by throwing. The handler keeps the window open and
            // passes the exception on.
            Verifica_Rateio();
        } catch (...) {
            action = CloseAction::None;
            throw;
        }
        // After installments were generated, the list is searched again by numero. The filters are
        // set before the click because the search runs from it.
        if (gerou_parcela == 1) {
            if (auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data())) {
                lista->Q_TituloPagar.Close();
                lista->Q_TituloPagar.ParamByName(s("chave")).setAsInteger(0);
                lista->SelecionaEmpresa(0);
                lista->CheckBox1->SetChecked(true);
                lista->CheckBox2->SetChecked(false);
                lista->CheckBox3->SetChecked(false);
                lista->ComboBox1->SetItemIndex(0);
                lista->ComboBox2->SetItemIndex(0);
                lista->Word_Search->SetText(numero);
                lista->B_Pesquisa->Click();
            }
        }
        if (prazo && !prazoVisto && !prazoVencimentoAceito()) {
            action = CloseAction::None;
            kv::Abort();
        }
    }
    Historico.historico->LbNacional->SetCaption(s("Liquidado"));
    Historico.historico->LbEstrangeira1->SetCaption(s("Liquidado"));
    Historico.historico->lbMoedaNacional->SetCaption(s("Moeda Nacional"));
    // Undoes the disabling done for this title, so it does not carry over to the next showing.
    habilitaDocumento();
    // The dataset belongs to the list and outlives this showing, so no edit state may be left open
    // in it.
    if (editando())
        MainTable->Cancel();
}

void TF_Titulo_Pagar_Detalhe::habilitaDocumento()
{
    for (Control *c : std::initializer_list<Control *>{
             DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
             DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento,
             B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco,
             DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1,
             AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    if (campo("NUMERO_TITULO").AsString().isEmpty()) {
        Dialogs::error(s("Numero do Titulo Precisa Ser Preenchido !"));
        return;
    }
    if (campo("CODIGO_ESPECIE").AsString().isEmpty()) {
        Dialogs::error(s("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        return;
    }
    // The minimum due term is checked before the title is stored, as the close question does,
    // on the dates as typed (the field being left has its text written first, its exit rule
    // still runs once, in the save).
    if (AtivaOuDesativa && !aprovacao) {
        // The focused field may not have lost focus yet, and without this the term check would
        // read its old value.
        if (auto *edit = dynamic_cast<DBEdit *>(Control::of(ActiveControl())))
            edit->link().updateRecord();
        if (!prazoVencimentoAceito())
            kv::Abort();
    }
    if (!editando())
        MainTable->Edit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    // The current title's allocation is regenerated and checked first, so a refusal stops the
    // command before the base class step.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!editando())
        MainTable->Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->isVisible())
        SetActiveControl(*RG_Origem);
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(colors::window());
    for (Control *c : std::initializer_list<Control *>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                        edmObservacaoPagEletronico})
        c->SetEnabled(true);
}

// Posts the row, applies and commits the cached updates, then reopens editing so the user can
// carry on. A record conflict is handed to RegistroAlterado and does not reach the caller, so a
// normal return does not prove the row was stored.
void TF_Titulo_Pagar_Detalhe::Gravar(Query &query)
{
    try {
        query.Post();
        query.ApplyUpdates();
        query.CommitUpdates();
        query.Edit();
    } catch (const kv::db::ERecordChanged &) {
        RegistroAlterado(*query.database(), [&query] {
            // Editing resumes only if the reread succeeded.
            if (kv::db::RereadAfterConflict(query))
                query.Edit();
        });
    } catch (...) {
        // Tries to restore the edit state so the typed values can be corrected. A failure in doing
        // so is swallowed, so the caller receives the original error.
        try {
            if (query.State() != DataSetState::Edit && query.State() != DataSetState::Insert)
                query.Edit();
        } catch (...) {
        }
        throw;
    }
}

kv::Money TF_Titulo_Pagar_Detalhe::ArredondaValor(int decimais, kv::Money valor)
{
    return RegrasTituloDetalhe::ArredondaValor(decimais, valor);
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    Custo->GeraCustoTituloPagar();
}

// Returns normally only when the allocation is accepted; FormClose and B_NovoClick rely on the
// exception to stop.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    Custo->Verifica_Rateio();
}
