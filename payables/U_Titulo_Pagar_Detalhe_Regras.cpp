// The control rules of the title detail window: by the title's state and approval, by the
// company's parameters, by its origin, and the origin group's own handlers. A later rule wins
// over an earlier one for the same control; enabled and read-only are separate states.

#include "framework/RegistroAlterado.h"
#include "framework/U_Funcoes_Interface.h"
#include "payables/ConsultaDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/RowWrite.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <initializer_list>

using namespace kv::ui;
using kv::db::DataSetState;
using kv::db::Query;
using ConsultaDetalhe::consulta;

namespace {

using Controles = std::initializer_list<Control *>;

// Changes only the enabled state. A control that another rule made read-only stays read-only after
// this call, so that side has to be lifted with SetReadOnly.
void habilita(Controles controles, bool habilitado)
{
    for (Control *c : controles)
        c->SetEnabled(habilitado);
}

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The origins for which Label32 and the TabSheet6 tab are shown. RegrasEstado asks with the stored
// origin, RG_OrigemChange with the one picked on screen.
bool notaNaOrigem(const QString &origem)
{
    return origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
}

} // namespace

// Sets the company field and its button both ways, not just to locked. Called after another rule,
// it therefore replaces whatever that rule decided for DBEdit20 and b_Empresa, which makes its
// place in a sequence matter.
void TF_Titulo_Pagar_Detalhe::regraEmpresa()
{
    const bool replica = BuscaConfiguracao(s("UTILIZA_REPLICACAO_DADOS")).toLongLong() == 1;
    DBEdit20->SetEnabled(!replica);
    DBEdit20->SetReadOnly(replica);
    b_Empresa->SetEnabled(!replica);
}

// Reads the current user's permission over the distribution buttons and keeps it in
// altera_distribuicao, which AtivaDesativaControle consults later. When the query has no row, both
// the flag and the buttons stay as they were.
void TF_Titulo_Pagar_Detalhe::regraDistribuicao()
{
    const auto q = consulta(SQLTituloDetalhe::AlterarDistribuicao(), {{"USUARIO", UsuarioAtual()}});
    if (q->IsEmpty())
        return;
    altera_distribuicao = q->Fields(0).AsInteger() != 0;
    habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
}

// Picks one of four cases: a new title, a title not yet approved, an approved one, and an approved
// one of origin P. Approval counts only when APROVACAO_PAGAMENTO is 1; with any other value an
// existing title goes straight to the integration check at the end.
void TF_Titulo_Pagar_Detalhe::RegrasEstado()
{
    const QString origem = campo("ORIGEM").AsString();
    if (inserindo()) {
        habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
                  b_indice, DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        Label32->SetVisible(notaNaOrigem(origem));
        TabSheet6->SetTabVisible(notaNaOrigem(origem));
    } else if (BuscaConfiguracao(s("APROVACAO_PAGAMENTO")).toLongLong() == 1) {
        const QString situacao = campo("SITUACAO_APROVACAO").AsString();
        const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
        // Approved means A or V, so every other status, N included, lands here and opens the
        // document and value fields.
        if (!aprovado) {
            habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
                      DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
                     true);
            DBComboBox1->SetColor(colors::window());
            Label32->SetVisible(notaNaOrigem(origem));
            TabSheet6->SetTabVisible(notaNaOrigem(origem));
            regraEmpresa();
        } else if (origem != QLatin1String("P")) {
            // An approved title is locked field by field. DBEdit1 stays open, the two observation
            // memos stay writable, and TabSheet6 is shown whatever the origin, unlike in the
            // branches that ask notaNaOrigem.
            habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie}, false);
            DBEdit1->SetEnabled(true);
            habilita({DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor},
                     false);
            TabSheet6->SetTabVisible(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            habilita({AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4}, false);
            DBComboBox1->SetColor(colors::menu());
            regraEmpresa();
            regraDistribuicao();
        } else {
            // An approved title of origin P keeps its document fields open. DBEdit2 and
            // b_Fornecedor are not in this list, so they keep the state they had before.
            habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7},
                     true);
            TabSheet6->SetTabVisible(false);
            regraEmpresa();
            regraDistribuicao();
        }
    }
    // Has to come last: it reopens the origin group for an integrated title even when the approved
    // branch has just disabled it. Both conditions are needed, an integration date and a record
    // number other than 0.
    if (!campo("DATA_INTEGRACAO").IsNull() && campo("NUMERO_RECNO_DATAFLEX").AsInteger() != 0)
        RG_Origem->SetEnabled(true);
}

// Switches the window between open and locked according to AtivaOuDesativa, and does nothing while
// aprovacao is set. The locked mode still lets some fields through, depending on the list's
// Q_BloqueiaAlteracaoTitulo and on altera_distribuicao.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    if (aprovacao)
        return;
    // An initializer_list does not own its elements. This one is valid because its array lives as
    // long as the name does; it must not be returned or stored beyond the method.
    const Controles taxas{DBEdit4, b_indice, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
                      DBEdit10, b_Banco, DBEdit11, DBEdit14, dbEdtTaxaBoleto};
    if (AtivaOuDesativa) {
        regraEmpresa();
        habilita({DBEdit13, B_Local}, true);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        habilita({b_parcela, b_adiciona, b_modifica, b_exclui, Adiciona1, Modifica1, Exclui1}, true);
        habilita({DBEdit1, b_Matricula}, true);
        habilita(taxas, true);
        habilita({b_add_ocorrencia, b_del_ocorrencia, cxGridAnexos}, true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        return;
    }
    habilita({DBEdit13, B_Local}, false);
    RG_Origem->SetReadOnly(true);
    b_parcela->SetEnabled(true);
    // With the permission, the three buttons keep the state they already had instead of being
    // opened here. The flag must have been read by regraDistribuicao beforehand. The matching menu
    // items go off below in either case.
    if (!altera_distribuicao)
        habilita({b_adiciona, b_modifica, b_exclui}, false);
    habilita({Novo1, Adiciona1, Modifica1, Exclui1, B_Novo}, false);
    habilita(taxas, false);

    qint64 alteraTitulo = 0;
    // A missing list, a list of another class, or a query that is closed or empty leaves the value
    // at 0, which leads to the fully locked branch.
    if (auto *lista = qobject_cast<TF_Titulo_Pagar *>(Lista.data())) {
        Query &b = lista->Q_BloqueiaAlteracaoTitulo;
        if (b.Active() && !b.IsEmpty())
            alteraTitulo = b.Fields(0).AsInteger();
    }
    regraEmpresa();
    const Controles documento{DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                          AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula};
    // A value other than 0 reopens the document fields although the window is in its locked mode.
    // The rate fields in taxas stay disabled, and the electronic payment memo is read-only in both
    // branches.
    if (alteraTitulo != 0) {
        habilita(documento, true);
        DBComboBox1->SetColor(colors::window());
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(true);
    } else {
        habilita(documento, false);
        DBDateEdit1->SetEnabled(false);
        DBComboBox1->SetColor(colors::menu());
        edmObservacao->SetReadOnly(true);
        edmObservacaoPagEletronico->SetReadOnly(true);
    }
}

// Adds the billing rules for DBEdit13 and B_Local under METODO_C, then the payment rule for
// DBEdit4, and last the company field of a new title. The last two apply under any calculation
// method.
void TF_Titulo_Pagar_Detalhe::RegrasFaturamento()
{
    if (BuscaConfiguracao(s("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")) {
        const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
        const auto a = consulta(SQLTituloDetalhe::TituloArmazenado(),
                                {{"CHAVE", chave}, {"VENCIMENTO_ORIGINAL", QVariant()}});
        // This first lookup passes no original due date. A stored record number opens the location
        // and supplier fields, whether or not the title is being edited.
        if (!a->IsEmpty() && !a->FieldByName(s("NUMERO_RECNO_DATAFLEX")).IsNull()) {
            habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
            DBEdit2->SetColor(colors::window());
        }
        if (editando()) {
            const QDate original = campo("DATA_VENCIMENTO_ORIGINAL").AsDate();
            // The same query again, now narrowed by the original due date. An invalid date is
            // passed as null, not as an empty date.
            const auto b = consulta(SQLTituloDetalhe::TituloArmazenado(),
                                    {{"CHAVE", chave},
                                     {"VENCIMENTO_ORIGINAL", original.isValid() ? QVariant(original) : QVariant()}});
            const bool recno = !b->IsEmpty() && !b->FieldByName(s("NUMERO_RECNO_DATAFLEX")).IsNull();
            const bool edita = MainTable->State() == DataSetState::Edit;
            // A record number opens the fields in any state. Without one, the day count decides,
            // and only in the Edit state: DIAS of 2 opens them, DIAS of 1 or no row at all closes
            // them.
            if (recno)
                habilita({DBEdit13, B_Local}, true);
            else if (edita)
                habilita({DBEdit13, B_Local}, !b->IsEmpty() && b->FieldByName(s("DIAS")).AsInteger() > 1);
            // Runs after the day count so that it can undo it: with DIAS of 1 the fields were just
            // closed, and a stored status of N opens them again.
            if (edita && !b->IsEmpty() && b->FieldByName(s("SITUACAO_APROVACAO")).AsString() == QLatin1String("N"))
                habilita({DBEdit13, B_Local}, true);
        }
    }
    // The test on Enabled lets this rule close the field but not open one that an earlier rule
    // disabled. A single settlement row is enough to close it and turn it grey.
    if (DBEdit4->Enabled()) {
        const Query &baixas = Historico.historico->Q_Baixa;
        const bool pago = baixas.Active() && !baixas.IsEmpty();
        habilita({DBEdit4, b_indice}, !pago);
        DBEdit4->SetColor(pago ? colors::btnFace() : colors::window());
    }
    // A new title may always choose its company, even with replication on. This must follow any
    // call to regraEmpresa, which would close the field again.
    if (inserindo()) {
        DBEdit20->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
}

// For a title tied to an entry taxation record, closes the whole window and then reopens a short
// list. Closing has to come first, since it would otherwise take the exceptions with it.
void TF_Titulo_Pagar_Detalhe::RegraTributacao()
{
    if (campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull())
        return;
    HabilitaControles(*Panel1, false);
    HabilitaControles(*PageControl1, false);
    habilita({b_modifica, SpeedButton2}, true);
    habilita({b_adiciona, b_exclui, b_parcela}, false);
    habilita({edmObservacao, edmObservacaoPagEletronico, SpeedButton3, TabSheet5, b_add_ocorrencia,
              b_del_ocorrencia},
             true);
}

// Keeps origins O and L out of the user's reach. O cannot be picked on other titles, and a title
// that already has it gets the whole group disabled; L cannot be picked while editing.
void TF_Titulo_Pagar_Detalhe::RegrasOrigem()
{
    const QString origem = campo("ORIGEM").AsString();
    if (origem != QLatin1String("O"))
        RG_Origem->SetItemEnabled(IndiceOrigem(QLatin1Char('O')), false);
    else
        RG_Origem->SetEnabled(false);
    if (editando())
        RG_Origem->SetItemEnabled(IndiceOrigem(QLatin1Char('L')), false);
    // A title of origin L is closed almost entirely. Only the electronic payment memo is made
    // writable here.
    if (origem == QLatin1String("L")) {
        habilita({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc,
                  dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto,
                  dbdtDocumento, B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice,
                  b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, DBComboBox1,
                  AdrockDBCalcEdit4, RG_Origem},
                 false);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
}

// Item A can be chosen only while AdiantamentoFornecedorDetalhe is set. A title already of that
// origin keeps its origin, supplier and instalments fixed.
void TF_Titulo_Pagar_Detalhe::RegrasAdiantamento()
{
    RG_Origem->SetItemEnabled(IndiceOrigem(QLatin1Char('A')), AdiantamentoFornecedorDetalhe);
    if (campo("ORIGEM").AsString() == QLatin1String("A"))
        habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
}

// Lets a P title being edited be turned into origin D, provided its status is N or V. It compares
// the origin chosen on screen, not the stored one.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    if (MainTable->State() != DataSetState::Edit || OrigemEscolhida() != QLatin1String("P")
        || (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (Control *c : Controles{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
        c->SetEnabled(true);
        c->SetColor(colors::window());
    }
    habilita({B_Especie, edmObservacao, edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem},
             true);
    // Among the first seven items only the position of D stays selectable. The Count test ends the
    // loop early for a shorter group: with five items it stops after index 4.
    const int outras = IndiceOrigem(QLatin1Char('D'));
    for (int i = 0; i <= 6 && i < RG_Origem->Count(); ++i)
        RG_Origem->SetItemEnabled(i, i == outras);
}

// Applies the same restriction to D, but judges by the record of the list window. A hidden list, a
// closed record set or an origin other than D or P leaves the group untouched.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!Lista || !Lista->isVisible() || !TituloLista || !TituloLista->Active())
        return;
    const QString origem = TituloLista->FieldByName(s("ORIGEM")).AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P"))
        return;
    const int outras = IndiceOrigem(QLatin1Char('D'));
    for (int i = 0; i <= 6 && i < RG_Origem->Count(); ++i)
        RG_Origem->SetItemEnabled(i, i == outras);
}

// Adjusts what is visible to the origin picked on screen: the note tab, the contract fields for T
// without an exchange contract, and the academic fields for C. MainTable is tested before the
// contract field is read.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange()
{
    const QString origem = OrigemEscolhida();
    Label32->SetVisible(notaNaOrigem(origem));
    TabSheet6->SetTabVisible(notaNaOrigem(origem));
    const bool contrato = origem == QLatin1String("T") && MainTable
        && campo("CONTRATO_CAMBIO").AsInteger() == 0;
    for (Control *c : Controles{Label40, DBEdit18, B_Contrato})
        c->SetVisible(contrato);
    const bool academico = origem == QLatin1String("C");
    dbdtDocumento->widget()->move(622, 100);
    lblDocumento->widget()->move(565, 104);
    b_Matricula->widget()->move(698, 99);
    for (Control *c : Controles{lblDocumento, dbdtDocumento, b_Matricula})
        c->SetVisible(academico);
}

// Remembers the choice held when focus entered the group. RG_OrigemClick returns to this index
// when the user answers No, even if other items were picked in between without leaving the group.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter()
{
    oldOrigem = RG_Origem->ItemIndex();
}

// Handles a new choice by position: sets the note tab and company field, refreshes colours and
// collection location, and then, when the choice is past index 2 and notes are linked, asks before
// unlinking them. No restores the earlier choice.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    if (m_restaurandoOrigem)
        return;
    const int indice = RG_Origem->ItemIndex();
    if (indice == 0) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
        if (editando())
            campo("ORIGEM").setAsString(s("M"));
    } else if (indice == 4) {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    } else if (indice == 1 || indice == 2) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
    } else {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    }
    // While editing, the replication rule replaces the company state set by position above. The
    // positional state therefore lasts only outside Edit, for example during an insert.
    if (MainTable && MainTable->State() == DataSetState::Edit)
        regraEmpresa();
    // Must follow the rules above, because the colour is taken from the final enabled state.
    for (Control *c : Controles{DBEdit2, DBEdit20})
        c->SetColor(c->Enabled() ? colors::window() : colors::btnFace());
    PreencheLocalCobranca();
    const Query &notas = Historico.notaEntrada->Q_NotaEntrada;
    // Indexes 0 to 2 keep their notes, so only a later index with at least one linked note leads
    // to the question.
    if (indice <= 2 || !notas.Active() || notas.IsEmpty())
        return;
    const ModalResult r = Dialogs::messageBox(
        MessageKind::Warning, s("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"),
        MessageButtons::YesNo);
    if (r == ModalResult::Yes) {
        const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
        Query desvincula(QStringLiteral("Data_Base"));
        desvincula.SQL().SetText(SQLTituloDetalhe::DesvinculaNota());
        desvincula.ParamByName(s("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        try {
            // The title the window holds is written here as well: only if no one changed it.
            kv::db::ExecSQLOnRow(desvincula, *MainTable);
        } catch (const kv::db::ERecordChanged &) {
            RegistroAlterado(*MainTable->database(), [this] {
                if (kv::db::RereadAfterConflict(*MainTable))
                    MainTable->Edit();
            });
        }
        // The title row was written directly by the statement above, so the link is also cleared
        // in the record the window holds.
        MainTable->SetFieldWithoutChange(s("SEQUENCIAL_NOTA_ENTRADA"), QVariant());
        Query q(QStringLiteral("Data_Base"));
        q.SQL().SetText(SQLTituloDetalhe::ExcluiVencimentosNota());
        q.ParamByName(s("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        q.ExecSQL();
        // Reopens the notes for the same title so that the grid reflects the removal.
        Historico.notaEntrada->Abre(chave.toLongLong());
        return;
    }
    // Putting the choice back is no new choice: nothing of the above runs for it.
    m_restaurandoOrigem = true;
    // The destructor clears the flag on every way out, including an exception. Left set, it would
    // make RG_OrigemClick ignore all later choices.
    struct Fim
    {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_restaurandoOrigem};
    RG_Origem->SetItemIndex(oldOrigem);
    RG_Origem->update();
    if (RG_Origem->isVisible() && RG_Origem->isEnabled())
        SetActiveControl(*RG_Origem);
}

// On leaving the group, sends focus to the contract field under the same condition that makes
// RG_OrigemChange show it. A hidden or disabled field is skipped.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit()
{
    if (OrigemEscolhida() == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0
        && DBEdit18->isVisible() && DBEdit18->isEnabled())
        SetActiveControl(*DBEdit18);
}
