/*
 * Runs the attachment page of a title: a read-only grid over a cached-update query, with buttons,
 * menu items and a double click that lead to three handlers, which pass the row to the attachment
 * window. Abre has to give the title key first, since both the query and new rows take it from
 * m_titulo. A save sends the row through the update object, and the window's OnCommit then stores
 * the file content on that same row. A click on a file name goes the other way: the content is
 * read from the database and opened.
 */
#include "payables/AnexosTitulo.h"

#include "framework/GridControl.h"
#include "payables/AnexoArquivo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_Banco.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace kv::ui;

AnexosTitulo::AnexosTitulo(QWidget *aba, const LigacaoTitulo &ligacao)
    : QObject(aba)
    , m_ligacao(ligacao)
{
    // xmin is PostgreSQL's id of the transaction that wrote this version of the row, so it changes
    // when the row is updated and can serve as its version. ARQUIVO is left out, so listing the
    // attachments does not load their contents.
    Q_TituloPagarAnexos.SQL().SetText(QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT A.ID_TITULO_PAGAR_ANEXOS, A.SEQUENCIAL_TITULO_PAGAR, A.DESCRICAO, A.NOME_ARQUIVO,\n"
        "       A.xmin VERSAO_REGISTRO\n"
        "  FROM KALVO_FIN.TITULO_PAGAR_ANEXOS A\n"
        " WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY A.ID_TITULO_PAGAR_ANEXOS"));
    // The row is found by the OLD_ key, the value it was read with, because SET assigns the key
    // column as well. ARQUIVO is not among the columns: the content travels separately, through
    // GravaArquivoAnexado.
    UPD_TituloPagarAnexos.ModifySQL().SetText(QStringLiteral(
        "UPDATE KALVO_FIN.TITULO_PAGAR_ANEXOS\n"
        "   SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
        "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
        "       DESCRICAO = :DESCRICAO,\n"
        "       NOME_ARQUIVO = :NOME_ARQUIVO\n"
        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    UPD_TituloPagarAnexos.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO KALVO_FIN.TITULO_PAGAR_ANEXOS\n"
        "  (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)\n"
        "VALUES\n"
        "  (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"));
    UPD_TituloPagarAnexos.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM KALVO_FIN.TITULO_PAGAR_ANEXOS\n"
        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
    // Posted rows wait in the cache until they are applied, which lets the row and its file go in
    // one save.
    Q_TituloPagarAnexos.setCachedUpdates(true);
    Q_TituloPagarAnexos.setUpdateObject(&UPD_TituloPagarAnexos);
    Q_TituloPagarAnexos.AfterInsert = [this](kv::db::DataSet &) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos.BeforePost = [this](kv::db::DataSet &) { Q_TituloPagarAnexosBeforePost(); };
    DS_TituloPagarAnexos.setDataSet(&Q_TituloPagarAnexos);

    auto *barra = new Panel(aba, QStringLiteral("Panel_Anexos"));
    auto *botoes = new QHBoxLayout(barra);
    B_AdicionaAnexos = new SpeedButton(barra, QStringLiteral("B_AdicionaAnexos"), QStringLiteral("&Adiciona"));
    B_AdicionaAnexos->SetHint(QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos = new SpeedButton(barra, QStringLiteral("B_ModificaAnexos"), QStringLiteral("&Modifica"));
    B_ModificaAnexos->SetHint(QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos = new SpeedButton(barra, QStringLiteral("B_ExcluiAnexos"), QStringLiteral("E&xclui   "));
    B_ExcluiAnexos->SetHint(QStringLiteral("Exclui Anexo"));
    botoes->addWidget(B_AdicionaAnexos);
    botoes->addWidget(B_ModificaAnexos);
    botoes->addWidget(B_ExcluiAnexos);
    botoes->addStretch();

    cxGridAnexosDBTV = new GridControl(aba, QStringLiteral("cxGridAnexosDBTV"), kv::grid::GridView::Kind::Table);
    cxGridAnexosDBTV->setDataSource(&DS_TituloPagarAnexos);
    cxGridAnexosDBTV->setReadOnly(true);
    cxGridAnexosDBTV->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")).setWidth(300);
    kv::grid::GridColumn &arquivo = cxGridAnexosDBTV->addColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"));
    arquivo.setWidth(260);
    // The capture refers to the column object itself, not to a local of the constructor, so it
    // stays valid after the constructor returns for as long as the grid keeps the column.
    cxGridAnexosDBTV->onCustomDrawCell = [&arquivo](kv::grid::CellStyle &estilo) {
        // The file name reads as a link.
        if (estilo.column == &arquivo) {
            estilo.foreground = QColor(Qt::blue);
            estilo.font.setUnderline(true);
        }
    };

    // A widget takes only one layout, so an existing one is reused and the bar and grid are added
    // after what it already holds.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);
    layout->addWidget(barra);
    layout->addWidget(cxGridAnexosDBTV);

    PopupAnexos = new PopupMenu(aba, QStringLiteral("PopupAnexos"));
    MenuItem4 = new MenuItem(PopupAnexos, QStringLiteral("MenuItem4"), QStringLiteral("&Adiciona"),
                             QKeySequence(Qt::Key_Insert));
    MenuItem5 = new MenuItem(PopupAnexos, QStringLiteral("MenuItem5"), QStringLiteral("&Modifica"),
                             QKeySequence(Qt::ALT | Qt::Key_Return));
    MenuItem7 = new MenuItem(PopupAnexos, QStringLiteral("MenuItem7"), QStringLiteral("E&xclui"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Tied to the grid so that Insert or Ctrl+Delete typed in a field elsewhere in the window does
    // not add or delete an attachment.
    for (MenuItem *item : {MenuItem4, MenuItem5, MenuItem7})
        item->SetShortCutScope(cxGridAnexosDBTV);
    MenuItem4->clicks(*B_AdicionaAnexos);
    MenuItem5->clicks(*B_ModificaAnexos);
    MenuItem7->clicks(*B_ExcluiAnexos);
    cxGridAnexosDBTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridAnexosDBTV, &QWidget::customContextMenuRequested, PopupAnexos,
            [this](const QPoint &p) { PopupAnexos->popup(cxGridAnexosDBTV->mapToGlobal(p)); });

    // The buttons act only while enabled, whoever clicks them.
    B_AdicionaAnexos->OnClick = [this] {
        if (B_AdicionaAnexos->Enabled())
            B_AdicionaAnexosClick();
    };
    B_ModificaAnexos->OnClick = [this] {
        if (B_ModificaAnexos->Enabled())
            B_ModificaAnexosClick();
    };
    B_ExcluiAnexos->OnClick = [this] {
        if (B_ExcluiAnexos->Enabled())
            B_ExcluiAnexosClick();
    };
    connect(cxGridAnexosDBTV, &kv::grid::GridView::doubleClicked, this,
            guarded([this] { cxGridAnexosDBTVDblClick(); }));
    connect(cxGridAnexosDBTV->tableView(), &QAbstractItemView::clicked, this,
            guarded([this, &arquivo](const QModelIndex &indice) {
                if (cxGridAnexosDBTV->columnAt(indice.column()) != &arquivo)
                    return;
                // The link clicked is the one opened, even before the grid has moved its
                // record there (it does so once the click is over).
                cxGridAnexosDBTV->setFocusedRow(indice.row());
                NOME_ARQUIVOClick();
            }));

    // Created once with the detail window (owner the application) and reused.
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(DS_TituloPagarAnexos);
    // The file goes in after the row's statements and before the commit of the window's save.
    F_Titulo_Pagar_Detalhe_Anexos->OnCommit = [this](int operacao) {
        if (operacao == 0)
            GravaArquivoAnexado();
    };
    // The query is not open yet, so this leaves Modifica and Exclui disabled until Abre finds a
    // row.
    estadoBotoes();
}

// The attachment window is held by a QPointer, which reads null if the window has already been
// destroyed; deleting null does nothing.
AnexosTitulo::~AnexosTitulo()
{
    // The grid is a child of the page, not of this object, and can still be alive here. Emptying
    // the data source takes the rows away from it before the query is destroyed.
    DS_TituloPagarAnexos.setDataSet(nullptr);
    // The window goes at once: it is bound to this tab's data source.
    delete F_Titulo_Pagar_Detalhe_Anexos.data();
}

void AnexosTitulo::Abre(qint64 sequencialTituloPagar)
{
    m_titulo = sequencialTituloPagar;
    reabre();
}

// The key is bound between Close and Open because it takes effect when the query opens. The
// buttons are refreshed last, as the new list may be empty.
void AnexosTitulo::reabre()
{
    Q_TituloPagarAnexos.Close();
    Q_TituloPagarAnexos.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(m_titulo);
    Q_TituloPagarAnexos.Open();
    estadoBotoes();
}

void AnexosTitulo::estadoBotoes()
{
    const bool temAnexo = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
    B_ModificaAnexos->SetEnabled(temAnexo);
    B_ExcluiAnexos->SetEnabled(temAnexo);
}

void AnexosTitulo::TabShow()
{
    // Adiciona is enabled even for a title that is only browsed: its handler tests the title's
    // state and then merely reopens the list.
    B_AdicionaAnexos->SetEnabled(true);
    // A window locked for reading still lets the user choose an attachment and open its link:
    // the grid takes no typing in any case (read-only), so it is never locked any further.
    cxGridAnexosDBTV->SetEnabled(true);
    estadoBotoes();
}

// An attachment row refers to its title by key, so a title still in Insert is saved before the
// attachment window opens. If the save leaves the title out of editing, Edit puts it back so that
// the user can go on with it. A title in another state, or a link without `grava`, passes through
// untouched. An error thrown by the save also stops the caller, and no attachment window opens.
void AnexosTitulo::gravaTituloInserido()
{
    kv::db::DataSet *titulo = m_ligacao.titulo;
    if (!titulo || titulo->State() != kv::db::DataSetState::Insert || !m_ligacao.grava)
        return;
    m_ligacao.grava();
    if (!kv::db::IsEditing(titulo))
        titulo->Edit();
}

void AnexosTitulo::B_AdicionaAnexosClick()
{
    kv::db::DataSet *titulo = m_ligacao.titulo;
    // A title that is merely browsed gets no attachment.
    if (titulo && kv::db::IsEditing(titulo)) {
        gravaTituloInserido();
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        // Checked again because the attachment window's save may have taken the title out of
        // editing.
        if (!kv::db::IsEditing(titulo))
            titulo->Edit();
    }
    reabre();
}

void AnexosTitulo::B_ModificaAnexosClick()
{
    // Repeats the condition that enables the button, since this handler is public and can be
    // called without a click. Unlike the other two, it does not reopen the list afterwards.
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return;
    gravaTituloInserido();
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void AnexosTitulo::B_ExcluiAnexosClick()
{
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    reabre();
}

// Goes through the button, not straight to its handler, so a disabled Modifica blocks the double
// click as well.
void AnexosTitulo::cxGridAnexosDBTVDblClick()
{
    B_ModificaAnexos->Click();
}

void AnexosTitulo::NOME_ARQUIVOClick()
{
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty())
        return;
    const kv::db::Field &id = Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"));
    if (id.IsNull())
        return;
    // What opens is the content stored in the database, so a file chosen but not yet saved is not
    // what the user sees here.
    AbreAnexo(OrigemAnexo::Titulo, id.AsInteger());
}

// The key is taken when the row is created, not when it is saved, so the content can be written by
// that key within the same save. An abandoned insert leaves a gap in the numbering.
void AnexosTitulo::Q_TituloPagarAnexosAfterInsert()
{
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setAsInteger(ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(m_titulo);
}

// Abort ends the post after the message, so an incomplete row does not reach the cache. The file
// is checked first: a row lacking both file and description reports only the file.
void AnexosTitulo::Q_TituloPagarAnexosBeforePost()
{
    if (Q_TituloPagarAnexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().isEmpty()) {
        Dialogs::error(QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        kv::Abort();
    }
    if (Q_TituloPagarAnexos.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty()) {
        Dialogs::error(QStringLiteral(
            "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        kv::Abort();
    }
}

// The content goes in by an UPDATE on the row's key, so a new row must already have been inserted;
// run earlier, the statement would find no row to fill.
void AnexosTitulo::GravaArquivoAnexado()
{
    TF_Titulo_Pagar_Detalhe_Anexos *janela = F_Titulo_Pagar_Detalhe_Anexos;
    if (!janela || janela->arquivoAnexado.isEmpty())
        return;
    GravaConteudoAnexo(Q_TituloPagarAnexos, janela->arquivoAnexado);
    // The choice stays until the window shows again: a save that fails to commit writes the
    // file again when it is retried.
}
