/*
 * Keeps the list of occurrences recorded against one payable title and lets the user add to it or
 * delete from it. Abre stores the title's key and opens the query; the grid, the entry window and
 * the dataset hooks then work on that same query. The buttons save a title under edit, hand the
 * record to the entry window, then call back to refresh the title and return it to edit mode. The
 * delete button tests the user's rights, while BeforePost and BeforeDelete test the record itself,
 * and a refusal ends in kv::Abort. Abre must come before an insertion, which takes its title key
 * from m_titulo.
 */
#include "payables/OcorrenciasTitulo.h"

#include "framework/GridControl.h"
#include "payables/TipoOcorrenciaPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// The fifth column ("Descrição") shows the observation when clicked.
constexpr int ColunaDescricao = 4;

// The left join keeps occurrences that have no logistics row; their ID_OCORRENCIA_LOGISTICA comes
// back null, which b_del_ocorrenciaClick reads as "not from logistics". OBSERVACAO is selected
// whole as well as cut to 250 characters, because BeforeDelete tests its beginning.
const QStringList &sqlOcorrencias()
{
    static const QStringList sql = {
        QStringLiteral("/*PRG #4044*/"),
        QStringLiteral("SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       H.DATA, H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO,"),
        QStringLiteral("       H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM, H.xmin VERSAO_REGISTRO,"),
        QStringLiteral("       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,"),
        QStringLiteral("       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,"),
        QStringLiteral("       L.ID_OCORRENCIA_LOGISTICA"),
        QStringLiteral("  FROM KALVO_FIN.HISTORICO_OCORRENCIA H"),
        QStringLiteral("  JOIN KALVO_FIN.OCORRENCIA_PAGAR O"),
        QStringLiteral("    ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral("  LEFT JOIN KALVO_FIN.OCORRENCIA_LOGISTICA L"),
        QStringLiteral("    ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA"),
        QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR, H.ID_HISTORICO_OCORRENCIA"),
    };
    return sql;
}

} // namespace

OcorrenciasTitulo::OcorrenciasTitulo(QWidget *aba, const LigacaoTitulo &ligacao)
    : QObject(aba)
    , m_ligacao(ligacao)
{
    Q_HistoricoOcorrencia.SQL().SetText(sqlOcorrencias().join(QLatin1Char('\n')));
    // Names only columns of HISTORICO_OCORRENCIA, not the joined ones. SEQUENCIAL_NOTA_ENTRADA and
    // ORIGEM are left out, so a record added here gets whatever the table itself gives them.
    Upd_HistoricoOcorrencia.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO KALVO_FIN.HISTORICO_OCORRENCIA\n"
        "  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO,\n"
        "   COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
        "VALUES\n"
        "  (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,\n"
        "   :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"));
    // DATA_CRIACAO is not updated: BeforeDelete orders the occurrences by it, and an edit must not
    // move a record in that order.
    Upd_HistoricoOcorrencia.ModifySQL().SetText(QStringLiteral(
        "UPDATE KALVO_FIN.HISTORICO_OCORRENCIA\n"
        "   SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,\n"
        "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
        "       DATA = :DATA,\n"
        "       USUARIO = :USUARIO,\n"
        "       COMPLEMENTO = :COMPLEMENTO,\n"
        "       OBSERVACAO = :OBSERVACAO\n"
        " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
    Upd_HistoricoOcorrencia.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM KALVO_FIN.HISTORICO_OCORRENCIA\n"
        " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
    Q_HistoricoOcorrencia.setCachedUpdates(true);
    // The query is a join, so its changes are written through these three statements, which touch
    // only the history table.
    Q_HistoricoOcorrencia.setUpdateObject(&Upd_HistoricoOcorrencia);
    // The hooks hang on the dataset rather than on the buttons, so they also cover what the entry
    // window does through the same query.
    Q_HistoricoOcorrencia.AfterInsert = [this](kv::db::DataSet &) { Q_HistoricoOcorrenciaAfterInsert(); };
    Q_HistoricoOcorrencia.BeforePost = [this](kv::db::DataSet &) { Q_HistoricoOcorrenciaBeforePost(); };
    Q_HistoricoOcorrencia.BeforeDelete = [this](kv::db::DataSet &) { Q_HistoricoOcorrenciaBeforeDelete(); };
    DS_HistoricoOcorrencia.setDataSet(&Q_HistoricoOcorrencia);

    auto *barra = new Panel(aba, QStringLiteral("Panel_Ocorrencias"));
    auto *botoes = new QHBoxLayout(barra);
    b_add_ocorrencia = new SpeedButton(barra, QStringLiteral("b_add_ocorrencia"), QStringLiteral("Adiciona"));
    b_del_ocorrencia = new SpeedButton(barra, QStringLiteral("b_del_ocorrencia"), QStringLiteral("Exclui"));
    botoes->addWidget(b_add_ocorrencia);
    botoes->addWidget(b_del_ocorrencia);
    botoes->addStretch();

    DBGrid4 = new GridControl(aba, QStringLiteral("DBGrid4"));
    DBGrid4->setDataSource(&DS_HistoricoOcorrencia);
    DBGrid4->setReadOnly(true);
    DBGrid4->setRowSelect(true);
    // The order counts: ColunaDescricao (4) is the 0-based place of DESCRICAO_OCORRENCIA here. A
    // column added or moved before it needs that constant changed too, or clicks will answer on
    // the wrong column.
    const struct
    {
        const char *campo;
        const char *legenda;
        int largura;
    } colunas[] = {
        {"ID_HISTORICO_OCORRENCIA", "Id", 60},
        {"DATA", "Data", 80},
        {"USUARIO", "Usuário", 100},
        {"ID_OCORRENCIA_PAGAR", "Ocorrência", 85},
        {"DESCRICAO_OCORRENCIA", "Descrição", 230},
        {"COMPLEMENTO", "Complemento", 140},
        {"OBSERVACAO_MOSTRAR", "Observação", 400},
    };
    // Field names are plain ASCII, but the captions carry accents and must be decoded as UTF-8.
    for (const auto &c : colunas)
        DBGrid4->addColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.legenda)).setWidth(c.largura);

    // A widget holds a single layout, so one the page already has is reused.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);
    layout->addWidget(barra);
    layout->addWidget(DBGrid4);

    PopupOcorrencia = new PopupMenu(aba, QStringLiteral("PopupOcorrencia"));
    Adiciona2 = new MenuItem(PopupOcorrencia, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"),
                             QKeySequence(Qt::Key_Insert));
    Exclui2 = new MenuItem(PopupOcorrencia, QStringLiteral("Exclui2"), QStringLiteral("Exclui"),
                           QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Limits both keys to the grid, so that Insert or Ctrl+Delete pressed in another field of the
    // window does not add or delete an occurrence.
    Adiciona2->SetShortCutScope(DBGrid4);
    Exclui2->SetShortCutScope(DBGrid4);
    DBGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid4, &QWidget::customContextMenuRequested, PopupOcorrencia,
            [this](const QPoint &p) { PopupOcorrencia->popup(DBGrid4->mapToGlobal(p)); });

    b_add_ocorrencia->OnClick = [this] { b_add_ocorrenciaClick(); };
    b_del_ocorrencia->OnClick = [this] { b_del_ocorrenciaClick(); };
    // The menu items go through the buttons, so disabling a button also disables its menu item and
    // its shortcut.
    Adiciona2->OnClick = [this] {
        if (b_add_ocorrencia->Enabled())
            b_add_ocorrencia->Click();
    };
    Exclui2->OnClick = [this] {
        if (b_del_ocorrencia->Enabled())
            b_del_ocorrencia->Click();
    };
    // Turns the clicked index into the column's place in the grid by finding the same column
    // object in the list; if none matches, the click does nothing.
    connect(DBGrid4->tableView(), &QAbstractItemView::clicked, this,
            guarded([this](const QModelIndex &indice) {
                const kv::grid::GridColumn *coluna = DBGrid4->columnAt(indice.column());
                for (int i = 0; i < DBGrid4->columnCount(); ++i)
                    if (&DBGrid4->column(i) == coluna)
                        DBGrid4CellClick(i);
            }));

    // Created once with the detail window (owner the application) and reused.
    F_Titulo_Pagar_Detalhe_Ocorrencia =
        new TF_Titulo_Pagar_Detalhe_Ocorrencia(DS_HistoricoOcorrencia, m_ligacao);
}

// The window pointer is a QPointer: if the window was destroyed earlier it reads null, and
// deleting null does nothing.
OcorrenciasTitulo::~OcorrenciasTitulo()
{
    DS_HistoricoOcorrencia.setDataSet(nullptr);
    // The window goes at once: it is bound to this tab's data source.
    delete F_Titulo_Pagar_Detalhe_Ocorrencia.data();
}

void OcorrenciasTitulo::Abre(qint64 sequencialTituloPagar)
{
    m_titulo = sequencialTituloPagar;
    reabre();
}

// Closes before setting the parameter so that Open runs the select again for the current m_titulo,
// both for another title and to reread the same one.
void OcorrenciasTitulo::reabre()
{
    Q_HistoricoOcorrencia.Close();
    Q_HistoricoOcorrencia.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setAsInteger(m_titulo);
    Q_HistoricoOcorrencia.Open();
}

// Saves the title before an occurrence is added or deleted. A title in Edit is saved only while
// DATA_BAIXA is null; one in Insert only if tambemInserindo is true, which the add button passes
// and the delete button does not. In any other state, or without a title or a save callback,
// nothing happens. After saving, the title goes back to Edit if the save left that mode.
void OcorrenciasTitulo::gravaTituloEmEdicao(bool tambemInserindo)
{
    kv::db::DataSet *titulo = m_ligacao.titulo;
    if (!titulo || !m_ligacao.grava)
        return;
    const bool emAberto = titulo->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    const bool grava = (titulo->State() == kv::db::DataSetState::Edit && emAberto)
        || (tambemInserindo && titulo->State() == kv::db::DataSetState::Insert);
    if (!grava)
        return;
    m_ligacao.grava();
    if (!kv::db::IsEditing(titulo))
        titulo->Edit();
}

void OcorrenciasTitulo::b_add_ocorrenciaClick()
{
    gravaTituloEmEdicao(true);
    // The entry window receives this tab's own query, so a record it inserts there gets its
    // defaults from AfterInsert and its checks from BeforePost.
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // Follows the entry window because an occurrence type may be set to update the title, whose
    // data on screen could then be out of date.
    if (m_ligacao.atualizaTituloDoBanco)
        m_ligacao.atualizaTituloDoBanco();
    if (m_ligacao.titulo && !kv::db::IsEditing(m_ligacao.titulo))
        m_ligacao.titulo->Edit();
    // Rereads the list so the new record shows its joined description and takes its place in
    // creation order.
    reabre();
}

// Refuses in turn: a user without the delete right, a type the user may not use, and an occurrence
// that belongs to logistics. Only then does the entry window delete, and BeforeDelete adds its own
// checks on the record.
void OcorrenciasTitulo::b_del_ocorrenciaClick()
{
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty())
        return;
    const QString usuario = UsuarioAtual();
    kv::db::Query direito;
    direito.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    direito.SQL().Add(QStringLiteral("SELECT F.PERMITE_EXCLUIR_OCORRENCIA FROM KALVO_RH.FUNCIONARIO F"));
    // Stored as the other title windows store it: the case of the name does not count.
    direito.SQL().Add(QStringLiteral(" WHERE upper(F.USERNAME) = upper(TRIM(:USUARIO))"));
    // If several employees share the user name, the one with the lowest code decides, since only
    // the first row is read.
    direito.SQL().Add(QStringLiteral(" ORDER BY F.CODIGO_FUNCIONARIO"));
    direito.ParamByName(QStringLiteral("USUARIO")).setAsString(usuario);
    direito.Open();
    // A user with no employee row is treated like one whose right is 0.
    if (direito.IsEmpty() || direito.Fields(0).AsInteger() == 0) {
        Dialogs::information(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
        kv::Abort();
    }
    const std::optional<TipoOcorrenciaPagar> tipo = LeTipoOcorrenciaPagar(
        Q_HistoricoOcorrencia.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    // Only a type that was found and is not permitted refuses; when no type is returned, the
    // deletion goes on.
    if (tipo && !tipo->permitido) {
        Dialogs::error(QStringLiteral("Operação não permitida! Usuário: \"") + usuario
                       + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"));
        kv::Abort();
    }
    gravaTituloEmEdicao(false);
    const kv::db::Field &logistica = Q_HistoricoOcorrencia.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA"));
    // Null and 0 both mean no logistics occurrence; a value such as 57 refuses and is shown in the
    // message.
    if (!logistica.IsNull() && logistica.AsInteger() > 0) {
        Dialogs::information(
            QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (")
            + logistica.AsString()
            + QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."));
        kv::Abort();
    }
    F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
    if (m_ligacao.atualizaTituloDoBanco)
        m_ligacao.atualizaTituloDoBanco();
    if (m_ligacao.titulo && !kv::db::IsEditing(m_ligacao.titulo))
        m_ligacao.titulo->Edit();
}

// Fills the new record's defaults. One server time feeds both dates, so they agree on the day: at
// 14:35 DATA gets 00:00 of that day and DATA_CRIACAO keeps 14:35, which the deletion order needs.
// The key is drawn from the sequence at once, so an abandoned insertion leaves a gap.
void OcorrenciasTitulo::Q_HistoricoOcorrenciaAfterInsert()
{
    kv::db::Query &q = Q_HistoricoOcorrencia;
    const QDateTime agora = DataHoraServidor();
    q.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .setAsInteger(ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_HISTORICO_OCORRENCIA")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(m_titulo);
    q.FieldByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual());
    q.FieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    q.FieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(agora);
}

// Returns the focus to DBEdit1 after a refused post, if the entry window is visible and the field
// enabled. An abort raised by the focus change is swallowed so that the caller still reaches its
// own kv::Abort.
void OcorrenciasTitulo::focaTipo()
{
    TF_Titulo_Pagar_Detalhe_Ocorrencia *janela = F_Titulo_Pagar_Detalhe_Ocorrencia;
    if (!janela || !janela->isVisible() || !janela->DBEdit1->isEnabled())
        return;
    try {
        janela->SetActiveControl(janela->DBEdit1);
    } catch (const kv::EAbort &) { // NOLINT(bugprone-empty-catch): the refusal below is the message
    }
}

// Checks the type's permission first, then that the complement is filled, then its date when the
// type's tipoComplemento is "D". Without a type found, only the complement check applies.
void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforePost()
{
    kv::db::Query &q = Q_HistoricoOcorrencia;
    const std::optional<TipoOcorrenciaPagar> tipo =
        LeTipoOcorrenciaPagar(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (tipo && !tipo->permitido) {
        Dialogs::error(MensagemSemPermissaoTipo(UsuarioAtual(), tipo->descricao));
        focaTipo();
        kv::Abort();
    }
    const QString complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
    if (complemento.isEmpty()) {
        Dialogs::warning(QStringLiteral("Por Favor informe o Complemento!"));
        focaTipo();
        kv::Abort();
    }
    // A date complement that is no date would mislead whoever reads the title's history.
    if (tipo && tipo->temComplemento && tipo->tipoComplemento == QLatin1String("D")
        && !ComplementoDataValido(complemento)) {
        Dialogs::warning(QStringLiteral("Por Favor informe uma data válida no Complemento!"));
        focaTipo();
        kv::Abort();
    }
}

void OcorrenciasTitulo::Q_HistoricoOcorrenciaBeforeDelete()
{
    kv::db::Query &q = Q_HistoricoOcorrencia;
    // All three marks must be present together; a record with an invoice but another origin or
    // observation passes on to the order check.
    if (!q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()
        && q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A")
        && q.FieldByName(QStringLiteral("OBSERVACAO")).AsString().startsWith(QLatin1String("(CVF)"))) {
        Dialogs::error(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente "
                                      "conforme Regra de Vencimento em dias Fixo. Por favor verifique."));
        kv::Abort();
    }
    const std::optional<TipoOcorrenciaPagar> tipo =
        LeTipoOcorrenciaPagar(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    // Types that do not update the title may be deleted in any order. Say 10 and 11 update it and
    // 12, the newest, does not: 12 can go at once, 11 can go, but 10 is refused until 11 is gone.
    if (!tipo || !tipo->atualizaTitulo)
        return;
    // Title-updating occurrences go newest first: by creation time, and by key within a second.
    kv::db::Query ultima;
    ultima.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    ultima.SQL().Add(QStringLiteral("SELECT H.ID_HISTORICO_OCORRENCIA"));
    ultima.SQL().Add(QStringLiteral("  FROM KALVO_FIN.HISTORICO_OCORRENCIA H"));
    ultima.SQL().Add(QStringLiteral("  JOIN KALVO_FIN.OCORRENCIA_PAGAR O"));
    ultima.SQL().Add(QStringLiteral("    ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"));
    ultima.SQL().Add(QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    ultima.SQL().Add(QStringLiteral("   AND O.ATUALIZA_TITULO = 1"));
    // In PostgreSQL a descending sort puts nulls first; NULLS LAST keeps a record without creation
    // time from passing as the newest.
    ultima.SQL().Add(QStringLiteral(" ORDER BY H.DATA_CRIACAO DESC NULLS LAST, H.ID_HISTORICO_OCORRENCIA DESC"));
    ultima.SQL().Add(QStringLiteral(" FETCH FIRST 1 ROWS ONLY"));
    ultima.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    ultima.Open();
    if (!ultima.IsEmpty()
        && ultima.Fields(0).AsInteger()
            != q.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsInteger()) {
        Dialogs::error(QStringLiteral(
            "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
            "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
            "deverá ser a primeira a ser excluída."));
        kv::Abort();
    }
}

void OcorrenciasTitulo::DBGrid4CellClick(int coluna)
{
    if (coluna != ColunaDescricao || !Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty())
        return;
    const QString observacao = Q_HistoricoOcorrencia.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (observacao.isEmpty())
        return;
    auto *visor = createWindow<TF_Titulo_Pagar_Ocorrencia>();
    // Releases the viewer on leaving the method, even if ShowModal throws.
    struct Libera
    {
        TF_Titulo_Pagar_Ocorrencia *janela;
        ~Libera() { janela->Release(); }
    } libera{visor};
    visor->mObservacao->SetText(observacao);
    visor->ShowModal();
    if (Q_HistoricoOcorrencia.State() == kv::db::DataSetState::Browse)
        Q_HistoricoOcorrencia.Edit();
}
