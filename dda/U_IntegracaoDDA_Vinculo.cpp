// The DDA window's link rules: picking or typing a title for a document, flagging it for
// payment (with the value-difference occurrence and the package calls), and the automatic link.

#include "dda/DiferencaValorDDA.h"
#include "dda/SQLIntegracaoDDA.h"
#include "dda/U_IntegracaoDDA.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/GridControl.h"
#include "framework/RegistroAlterado.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/RowWrite.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <memory>

using namespace kv::ui;

namespace {

// Shared by the three places that refuse to change a locked title: the picker, the typed key and
// the before-post rule.
const QString MensagemTituloAtualizado = QStringLiteral(
    "Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção "
    "Atualizar e repita a operação!");

// The title columns a link copies into the row: row field, title check column.
const std::pair<const char *, const char *> CamposTitulo[] = {
    {"CHAVE_TIT", "SEQUENCIAL_TITULO_PAGAR"},
    {"NUMERO_TIT", "NUMERO_TITULO"},
    {"DATA_EMISSAO_TIT", "DATA_EMISSAO"},
    {"DATA_VENCIMENTO_TIT", "DATA_VENCIMENTO"},
    {"CODIGO_FORNECEDOR_TIT", "CODIGO_FORNECEDOR"},
    {"RAZAO_FORNECEDOR_TIT", "RAZAO_SOCIAL"},
    {"VALOR_TIT", "VALOR"},
    {"VALOR_ABERTO_TIT", "VALOR_ABERTO"},
    {"CODIGO_EMPRESA_TITULO", "CODIGO_EMPRESA"},
    {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL"},
};

// Decides which rows count as unlinked for the automatic link: a null key, a blank one and a key
// of 0 are all pending. The null and blank tests come first, so the numeric read only happens when
// there is text to read.
bool vazioOuZero(const kv::db::Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsCurrency().isZero();
}

} // namespace

// Replaces the supplier list kept under ChaveClausulaInFornecedoresDDA with the suppliers for this
// document. The picker, the typed key and the automatic link each call it just before they search
// for a title, so the list belongs to the last document handled and must be loaded again for the
// next one.
void TF_IntegracaoDDA::CarregaFornecedoresCNPJ(const QString &cnpj, qint64 codigoFornecedor)
{
    LimpaClausulaIn(ChaveClausulaInFornecedoresDDA);
    // Takes the eight-digit root of the CNPJ, which the branches of one company share. Fourteen
    // characters give the first eight, so 12345678000195 becomes 12345678. Any other length skips
    // one leading character first, so 012345678000195 also becomes 12345678.
    const QString raiz = cnpj.size() == 14 ? cnpj.left(8) : cnpj.mid(1, 8);
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Assign(SQLIntegracaoDDA::InsereFornecedoresCNPJ());
    q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigoFornecedor);
    q.ParamByName(QStringLiteral("CNPJ")).setAsString(raiz);
    q.ExecSQL();
}

// Works on the old values, so the stored state decides and not the edit in progress. A row stored
// with ATUALIZADO "1" and key 500 stays locked while the user has only unticked it on screen; a
// tick not yet saved does not lock the row. A modality line locks it whatever the flag says.
bool TF_IntegracaoDDA::tituloTravado() const
{
    const kv::db::Field &modalidade = Q_IntegracaoDDA.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO_TIT"));
    const kv::db::Field &atualizado = Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO"));
    const kv::db::Field &chave = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));
    // A title flagged as stored is prepared for payment even before the listing shows its
    // modality line.
    return !modalidade.IsNull()
        || (atualizado.OldValue().toString() == QLatin1String("1") && !chave.OldValue().isNull());
}

// Has two ways to ask for a title, chosen by the similarity parameter: the similar-value window
// with a value range, or the general look-up dialog with a lower limit only. It changes nothing in
// the row; the caller checks the answer and saves it.
QVariant TF_IntegracaoDDA::escolheTitulo()
{
    const kv::Money valor = Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsCurrency();
    if (similaridade()) {
        const kv::Money margem = margemValor();
        // The margin is a percentage of the document value, applied to both sides. A document of
        // 1000.00 with a margin of 5 gives 50.00, so the window is prepared with the range 950.00
        // to 1050.00.
        const kv::Money folga = kv::Money::mulDiv(valor, margem, kv::Money(100));
        // The window is given up through Release() however this block is left, by return or by
        // exception. Result is copied into the return value before that happens.
        std::unique_ptr<TF_PesquisaTitulosComSimilaridade, void (*)(TF_PesquisaTitulosComSimilaridade *)>
            pesquisa(new TF_PesquisaTitulosComSimilaridade(this),
                     [](TF_PesquisaTitulosComSimilaridade *p) { p->Release(); });
        pesquisa->Prepara(EmpresaFiltro(), valor, valor - folga, valor + folga);
        pesquisa->ShowModal();
        return pesquisa->Result;
    }
    if (!F_PesquisaGlobal5)
        throw kv::Error(QStringLiteral("O diálogo de pesquisa não está disponível."));
    // The look-up dialog binds nothing of ours: the document value goes in as a number literal
    // written by us from an exact amount.
    QStringList sql = SQLIntegracaoDDA::SelecaoTitulos();
    // The placeholder must match the text in SelecaoTitulos() character for character and stand
    // whole within one line of the list, because the replacement works line by line. Otherwise the
    // parameter would stay in the SQL with nothing to bind it.
    sql.replaceInStrings(QStringLiteral("CAST(:CODIGO_EMPRESA AS numeric)"),
                         QString::number(EmpresaFiltro()));
    // The filter is appended as the end of the statement, so SelecaoTitulos() has to finish where
    // a WHERE can follow and expose its rows as tmp. Titles whose open value equals the document's
    // are offered as well as larger ones.
    sql << QStringLiteral(" WHERE tmp.\"Valor Aberto\" >= ") + valor.toString();
    sql << QStringLiteral(" ORDER BY tmp.\"Chave Título\"");
    return F_PesquisaGlobal5->Open(sql.join(QLatin1Char('\n')), 1, 2, 3, pgWordSearch);
}

// Loads the supplier list, lets the user pick, and only then tests the lock, so a locked row can
// still be browsed but not relinked. A null answer aborts before the row enters edit mode.
void TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesButtonClick()
{
    if (!Q_IntegracaoDDA.Active() || Q_IntegracaoDDA.IsEmpty())
        return;
    CarregaFornecedoresCNPJ(Q_IntegracaoDDA.FieldByName(QStringLiteral("CNPJ_FORNECEDOR")).AsString(),
                            Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger());
    const QVariant chave = escolheTitulo();
    if (chave.isNull())
        kv::Abort();
    if (tituloTravado()) {
        Dialogs::error(MensagemTituloAtualizado);
        return;
    }
    vinculaTitulo(chave);
}

// Both the picker and the typed key end here. The supplier list must already be loaded and the
// lock already tested by the caller. The Post sets off the post rules, which do the actual saving.
void TF_IntegracaoDDA::vinculaTitulo(const QVariant &chave)
{
    // A typed key arrives with the row already in edit mode, while the picker may arrive without
    // it.
    if (!kv::db::IsEditing(&Q_IntegracaoDDA))
        Q_IntegracaoDDA.Edit();
    kv::db::Field &campo = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));
    // Putting back this one column is enough: confereTitulo copies the other title columns only
    // after it has found the title, so a refusal leaves them untouched.
    const QVariant anterior = campo.Value();
    campo.setValue(chave);
    if (!confereTitulo(chave)) {
        // A key that failed the check never reaches the row's next save (an empty picker
        // answers 0): the row keeps the title it had.
        campo.setValue(anterior);
        kv::Abort();
    }
    Q_IntegracaoDDA.Post();
    Q_IntegracaoDDA.CommitUpdates();
}

// Runs the title query with the company filter, the document value, the margin and the similarity
// flag; no row back means the title is refused. On success it also fills the row's title columns,
// so the row must be in edit mode, and the caller still has to post it.
bool TF_IntegracaoDDA::confereTitulo(const QVariant &chave)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Assign(SQLIntegracaoDDA::TituloPagar());
    q.ParamByName(QStringLiteral("codigo_empresa_local")).setAsInteger(EmpresaFiltro());
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chave);
    q.ParamByName(QStringLiteral("valor"))
        .setAsCurrency(Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsCurrency());
    q.ParamByName(QStringLiteral("perc")).setAsCurrency(margemValor());
    q.ParamByName(QStringLiteral("similar")).setAsInteger(similaridade() ? 1 : 0);
    q.Open();
    if (q.IsEmpty()) {
        Dialogs::warning(QStringLiteral("Título do Fornecedor \"")
                         + Q_IntegracaoDDA.FieldByName(QStringLiteral("NOME_FORNECEDOR")).AsString()
                         + QStringLiteral("\" não encontrado !"));
        return false;
    }
    for (const auto &[campo, coluna] : CamposTitulo)
        Q_IntegracaoDDA.FieldByName(QString::fromUtf8(campo))
            .setValue(q.FieldByName(QString::fromUtf8(coluna)).Value());
    return true;
}

// Handles a key typed into the grid. Empty text removes the link, a number goes through the same
// check and save as the picker, and anything else is an error. Refusals leave by exception, so the
// error parameters are not used. A row with a modality line is skipped without a message.
void TF_IntegracaoDDA::cxGridCHAVE_TITPropertiesValidate(QVariant &value, QString &, bool &)
{
    if (!kv::db::IsEditing(&Q_IntegracaoDDA)
        || !Q_IntegracaoDDA.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO_TIT")).IsNull())
        return;
    const QString texto = value.toString().trimmed();
    if (texto.isEmpty()) {
        // Clears every column that a link fills, so no data of the former title stays beside an
        // empty key. The row is not posted here and the lock is not tested here;
        // Q_IntegracaoDDABeforePost tests it when the row is saved.
        for (const auto &[campo, coluna] : CamposTitulo)
            Q_IntegracaoDDA.FieldByName(QString::fromUtf8(campo)).Clear();
        return;
    }
    // The conversion fails for text such as "12a" or "12,5" and also for a number too large for 64
    // bits, so each of these ends in the error below.
    bool numero = false;
    const qint64 chave = texto.toLongLong(&numero);
    if (!numero)
        throw kv::Error(QStringLiteral("'") + texto + QStringLiteral("' não é um número válido"));
    if (tituloTravado()) {
        Dialogs::error(MensagemTituloAtualizado);
        kv::Abort();
    }
    CarregaFornecedoresCNPJ(Q_IntegracaoDDA.FieldByName(QStringLiteral("CNPJ_FORNECEDOR")).AsString(),
                            Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger());
    vinculaTitulo(chave);
}

// Guards a locked title against a change by whatever route, then settles which occurrence the
// after-post step may delete. Throwing here keeps the row from being posted.
void TF_IntegracaoDDA::Q_IntegracaoDDABeforePost()
{
    kv::db::Field &chave = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));
    const QVariant anterior = chave.OldValue();
    // Nulls are compared first, then the keys as numbers. From null to 500 is a change and so is
    // 500 to null, but 500 to 500 is not, even if the two values are held in different types.
    const bool chaveMudou = chave.IsNull() != anterior.isNull()
        || (!chave.IsNull() && chave.AsInteger() != anterior.toLongLong());
    if (chaveMudou && tituloTravado()) {
        Dialogs::error(MensagemTituloAtualizado);
        chave.setValue(anterior);
        kv::Abort();
    }
    kv::db::Field &ocorrencia = Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"));
    const QString atualizado = Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO")).AsString();
    // A ticked row keeps its occurrence id; it is only noted. Q_IntegracaoDDAAfterPost uses the
    // noted id only for unticked rows.
    if (atualizado != QLatin1String("0") && !atualizado.isEmpty()) {
        v_id_Historico_Ocorrencia = ocorrencia.IsNull() ? 0 : ocorrencia.AsInteger();
    } else if (ocorrencia.IsNull()) {
        // Zero means nothing to delete, and it also wipes the id left over from the row posted
        // before.
        v_id_Historico_Ocorrencia = 0;
    } else {
        // Unticking a row with occurrence 77 notes 77 and empties the column. The after-post step
        // then deletes occurrence 77 and saves the row without the reference, in one transaction.
        v_id_Historico_Ocorrencia = ocorrencia.AsInteger();
        ocorrencia.Clear();
    }
}

// Reads the open value from the database, not from the copy in the row, which may be older. The
// null result is distinct from a title whose open value is zero: callers skip their comparison
// only for null.
QVariant TF_IntegracaoDDA::valorAberto(const QVariant &chave)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Assign(SQLIntegracaoDDA::ValorAberto());
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chave);
    q.Open();
    if (q.IsEmpty())
        return {};
    return QVariant::fromValue(q.FieldByName(QStringLiteral("Valor")).AsCurrency());
}

// Runs one package call for the title. With atualiza the import id and the bank of the current row
// are bound too; the undo call takes the title key alone. Commit and rollback are left to the
// caller.
void TF_IntegracaoDDA::executaPacote(const QStringList &sql, const QVariant &chave, bool atualiza)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Assign(sql);
    q.ParamByName(QStringLiteral("p_sequencial_titulo_pagar")).setValue(chave);
    if (atualiza) {
        q.ParamByName(QStringLiteral("p_id_importacao_dda"))
            .setAsInteger(Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA")).AsInteger());
        q.ParamByName(QStringLiteral("p_codigo_banco"))
            .setAsInteger(Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger());
    }
    // Inside the row's transaction: the package's effect stands or falls with the row.
    q.ExecSQL();
}

// Records the difference between the open value and the document value as an occurrence of the
// title, then notes its id in the row. Without a difference it does nothing. It expects the
// transaction that Q_IntegracaoDDAAfterPost has opened, and it leaves the row's change pending for
// the ApplyUpdates there.
void TF_IntegracaoDDA::gravaOcorrencia(const QVariant &chave, kv::Money aberto)
{
    const kv::Money documento = Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsCurrency();
    const std::optional<DiferencaValorDDA> diferenca = DiferencaValor(aberto, documento);
    if (!diferenca)
        return;
    const QString tipo = parametro(diferenca->tipo == DiferencaValorDDA::Tipo::Desconto
                                       ? QStringLiteral("OCORRENCIA_DESCONTO")
                                       : QStringLiteral("OCORRENCIA_ACRESCIMO"));
    // The id is drawn before the insert because it is needed twice: as the key of the occurrence
    // and as the reference in the row.
    const qint64 id = ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_HISTORICO_OCORRENCIA"));
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Assign(SQLIntegracaoDDA::InsereOcorrencia());
    q.ParamByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).setAsInteger(id);
    q.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setAsString(tipo);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    q.ParamByName(QStringLiteral("COMPLEMENTO")).setAsString(diferenca->complemento());
    q.ExecSQL();
    // The id goes into the row without running the post rules again.
    const bool antes = std::exchange(m_semRegrasDePost, true);
    try {
        Q_IntegracaoDDA.Edit();
        Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).setAsInteger(id);
        Q_IntegracaoDDA.Post();
    } catch (...) {
        m_semRegrasDePost = antes;
        throw;
    }
    m_semRegrasDePost = antes;
}

// Saves the posted row together with its effects. An unticked row with a title gets the undo call
// and loses its noted occurrence; a ticked one gets an occurrence if needed and then the update
// call; a row without a title is just saved. A newly linked row that is not ticked also takes the
// undo path.
void TF_IntegracaoDDA::Q_IntegracaoDDAAfterPost()
{
    // Read before anything can put the row back.
    const kv::db::Field &chave = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));
    const QVariant titulo = chave.Value();
    const QString chaveTexto = chave.AsString();
    const bool marcado = Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO")).AsString()
        == QLatin1String("1");

    // The row's occurrence, its package calls and its own update are one transaction: a failure
    // anywhere leaves neither a stray occurrence nor a half-done package call behind.
    kv::db::Database *db = Q_IntegracaoDDA.database();
    // Only the code that opened the transaction ends it. Inside a transaction already open, this
    // method neither commits nor rolls back, and passes general failures up to the owner.
    const bool propria = !db->InTransaction();
    bool ocorrencia = false;
    try {
        if (propria)
            db->StartTransaction();
        if (!titulo.isNull()) {
            if (!marcado) {
                executaPacote(SQLIntegracaoDDA::DesfazerTituloDDA(), titulo, false);
                if (v_id_Historico_Ocorrencia > 0) {
                    kv::db::Query q(QStringLiteral("Data_Base"));
                    q.SQL().Assign(SQLIntegracaoDDA::ExcluiOcorrencia());
                    q.ParamByName(QStringLiteral("id_historico_ocorrencia")).setAsInteger(v_id_Historico_Ocorrencia);
                    q.ExecSQL();
                }
            } else {
                // A ticked row that already has an occurrence is posted again without getting a
                // second one.
                if (Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).IsNull()) {
                    const QVariant aberto = valorAberto(titulo);
                    if (!aberto.isNull()) {
                        // The flag is up only while the occurrence is being written, so the
                        // general handler can tell that failure from one in the package call or
                        // the row update and name the title in its message.
                        ocorrencia = true;
                        gravaOcorrencia(titulo, aberto.value<kv::Money>());
                        ocorrencia = false;
                    }
                }
                executaPacote(SQLIntegracaoDDA::AtualizaTituloDDA(), titulo, true);
            }
        }
        Q_IntegracaoDDA.ApplyUpdates();
        if (propria)
            db->Commit();
    } catch (const kv::db::ERecordChanged &) {
        // Another user changed or relinked the document since it was listed.
        if (propria && db->InTransaction())
            db->Rollback();
        // The rollback comes first, then the pending change is dropped, and only then is the row
        // read again, so the reread meets neither the failed transaction nor the user's rejected
        // edit.
        Q_IntegracaoDDA.CancelUpdates();
        RegistroAlterado(*db, [this] { kv::db::RereadAfterConflict(Q_IntegracaoDDA); });
    } catch (...) {
        if (propria && db->InTransaction())
            db->Rollback();
        // The row shows what is stored again, and nothing of it waits for a later save.
        Q_IntegracaoDDA.CancelUpdates();
        if (ocorrencia) {
            const QString erro = exceptionMessage(std::current_exception());
            Dialogs::error(QStringLiteral("Falha ao processar a Ocorrência para o Título (Chave: ") + chaveTexto
                           + QStringLiteral("). Todo o processo será abortado!\nErro: ") + erro);
            kv::Abort();
        }
        throw;
    }
    // The pending changes are marked as done only after the database has accepted them; doing it
    // earlier would leave nothing to cancel after a failure.
    Q_IntegracaoDDA.CommitUpdates();
}

// Saves whatever is still pending in the listing, with no package call or occurrence. It returns
// at once when the after-post step has already saved the row. A conflict is handled here, while
// other errors are thrown on after the pending changes are dropped.
void TF_IntegracaoDDA::aplicaAtualizacoes()
{
    if (!Q_IntegracaoDDA.UpdatesPending())
        return;
    kv::db::Database *db = Q_IntegracaoDDA.database();
    const bool propria = !db->InTransaction();
    try {
        if (propria)
            db->StartTransaction();
        Q_IntegracaoDDA.ApplyUpdates();
        if (propria)
            db->Commit();
    } catch (const kv::db::ERecordChanged &) {
        if (propria && db->InTransaction())
            db->Rollback();
        Q_IntegracaoDDA.CancelUpdates();
        RegistroAlterado(*db, [this] { kv::db::RereadAfterConflict(Q_IntegracaoDDA); });
    } catch (...) {
        if (propria && db->InTransaction())
            db->Rollback();
        Q_IntegracaoDDA.CancelUpdates();
        throw;
    }
    Q_IntegracaoDDA.CommitUpdates();
}

// Reacts to the tick while the row may still be in edit mode. It takes the tick back when there is
// no title, cancels it when a similar value is not permitted, and otherwise posts the row, which
// sets off the package call.
void TF_IntegracaoDDA::cxGridATUALIZADOPropertiesChange()
{
    if (!Q_IntegracaoDDA.Active() || Q_IntegracaoDDA.IsEmpty())
        return;
    const QVariant item = Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Value();
    const bool marcado = Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO")).AsString()
        == QLatin1String("1");
    const kv::db::Field &chave = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));

    if (chave.IsNull()) {
        // The row is saved with what else was pending in it (a cleared title link), then the
        // tick is taken back by a second save; without a title neither calls the package.
        if (kv::db::IsEditing(&Q_IntegracaoDDA))
            Q_IntegracaoDDA.Post();
        Dialogs::error(QStringLiteral("Não existe título referente ao DDA selecionado para ser "
                                      "gerado o PAGFOR! Por favor, verifique!"));
        Q_IntegracaoDDA.Edit();
        Q_IntegracaoDDA.FieldByName(QStringLiteral("ATUALIZADO")).setAsString(QStringLiteral("0"));
        Q_IntegracaoDDA.Post();
        return;
    }
    // The similar-value refusal comes before anything is saved: it writes and calls nothing.
    if (marcado && similaridade()
        && parametro(QStringLiteral("PERMISSAO_SIMILAR_USUARIO")).toLongLong() == 0) {
        const QVariant aberto = valorAberto(chave.Value());
        const kv::Money documento = Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsCurrency();
        if (!aberto.isNull() && aberto.value<kv::Money>() != documento) {
            // Cancel drops every unsaved change of the row, not just the tick.
            if (kv::db::IsEditing(&Q_IntegracaoDDA))
                Q_IntegracaoDDA.Cancel();
            Dialogs::warning(QStringLiteral(
                "Usuário não possui permissão para vincular títulos similares ao Documento DDA. "
                "Por favor, verifique  a parametrização nos Parametros Pagamento Eletrônico!"));
            return;
        }
    }
    if (kv::db::IsEditing(&Q_IntegracaoDDA))
        Q_IntegracaoDDA.Post();
    // Saving can leave the listing on another row, so the one the user ticked is found again by
    // its item id.
    if (Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Value() != item)
        Q_IntegracaoDDA.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), item);
}

// Works in two passes: it first collects the item ids of the unlinked rows, then finds and links
// them one by one. Posting while still walking the listing could move or change the rows being
// walked.
void TF_IntegracaoDDA::btnVincularClick()
{
    if (Dialogs::confirm(QStringLiteral("Deseja vincular os registros pendentes? "))) {
        BusyCursor ampulheta;
        int vinculados = 0;
        std::vector<QVariant> pendentes;
        // The reference follows the listing's current row, so after each Locate it reads and
        // writes the key of the row just found.
        kv::db::Field &chave = Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT"));
        for (Q_IntegracaoDDA.First(); !Q_IntegracaoDDA.Eof(); Q_IntegracaoDDA.Next())
            if (vazioOuZero(chave))
                pendentes.push_back(Q_IntegracaoDDA.FieldByName(QStringLiteral("ID_IMPORTACAO_DDA_ITEM")).Value());
        for (const QVariant &item : pendentes) {
            Q_IntegracaoDDA.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), item);
            // A row listed twice was linked on its first appearance.
            if (!vazioOuZero(chave))
                continue;
            CarregaFornecedoresCNPJ(
                Q_IntegracaoDDA.FieldByName(QStringLiteral("CNPJ_FORNECEDOR")).AsString(),
                Q_IntegracaoDDA.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger());
            const kv::db::Field &vencimento = Q_IntegracaoDDA.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
            kv::db::Query q(QStringLiteral("Data_Base"));
            // A document without a due date is searched by the variant without that condition, and
            // the date parameter is then not bound.
            q.SQL().Assign(SQLIntegracaoDDA::TitulosParaVincular(!vencimento.IsNull()));
            q.ParamByName(QStringLiteral("VALOR"))
                .setAsCurrency(Q_IntegracaoDDA.FieldByName(QStringLiteral("VALOR_DOC")).AsCurrency());
            if (!vencimento.IsNull())
                q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento.AsDate());
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsInteger(EmpresaFiltro());
            q.Open();
            if (q.IsEmpty())
                continue;
            Q_IntegracaoDDA.Edit();
            // The first title of the result is taken, so with several candidates the order of the
            // query decides. Only the key is written on this path; the other title columns are not
            // copied.
            chave.setValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
            Q_IntegracaoDDA.Post();
            // Each row is saved before the next one is tried. An error thrown here ends the loop,
            // but rows already committed keep their links.
            aplicaAtualizacoes();
            ++vinculados;
        }
        if (vinculados > 0)
            Dialogs::warning(QStringLiteral("Títulos Vinculados com Sucesso!"));
        else
            Dialogs::warning(QStringLiteral(
                "Para os registros pendentes de vínculo não foram encontrado títulos para a "
                "Empresa Local, Fornecedor, Data Vencimento e Valor Documento!"));
    }
    // Runs whether the user confirmed or declined.
    B_LocalizaClick();
}
