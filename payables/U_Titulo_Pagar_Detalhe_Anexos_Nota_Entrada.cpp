/*
 * Lists the attachments of an entry invoice together with those of its related titles, and opens
 * the one whose file name is clicked. MostraAnexosNotaEntrada creates the window, calls Abre to
 * run the query for one invoice, and shows the window only if rows came back. The constructor ties
 * query, data source and grid together, so it must finish before Abre. A click focuses the row
 * first, because NOME_ARQUIVOClick reads the query's current record.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "framework/GridControl.h"
#include "payables/AnexoArquivo.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"

#include <QTableView>

namespace {

// The title columns of the title branches; each branch adds its own joins and conditions.
const char *const ColunasTitulo =
    "SELECT 'T' TIPO, CONCAT('Título', ' - ', T.NUMERO_TITULO) ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       CAST(NULL AS NUMERIC) ID_NOTA_ENTRADA_ANEXOS, CAST(NULL AS NUMERIC) SEQUENCIAL_NOTA_ENTRADA,\n"
    "       A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
    "  FROM KALVO_FIN.TITULO_PAGAR_ANEXOS A\n"
    "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n";

} // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner)
    : TF_Single_Form(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"))
{
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    B_Sair->SetHint(QStringLiteral("Sair da Tela"));
    resize(640, 320);
    const QString titulo = QString::fromUtf8(ColunasTitulo);
    // A title may reach the invoice by more than one road (a due date of it and a settlement
    // paying it): UNION lists each attachment once.
    Q_NotaEntradaAnexos.SQL().SetText(
        QStringLiteral("/*PRG #4044*/\n"
                       "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, N.DESCRICAO, N.NOME_ARQUIVO,\n"
                       "       N.ID_NOTA_ENTRADA_ANEXOS, N.SEQUENCIAL_NOTA_ENTRADA,\n"
                       "       N.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
                       "  FROM KALVO_MAT.NOTA_ENTRADA_ANEXOS N\n"
                       " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                       "UNION\n")
        + titulo
        + QStringLiteral(
            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
            "   AND NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
            "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)\n"
            "   AND NOT EXISTS (SELECT 1 FROM KALVO_PEC.ACERTO_FORMA_PAGAMENTO F\n"
            "                    WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
            "UNION\n")
        + titulo
        + QStringLiteral(
            " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR\n"
            "                                      FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
            "                                     WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
            "UNION\n")
        + titulo
        + QStringLiteral(
            " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT F.SEQUENCIAL_TITULO_PAGAR\n"
            "                                      FROM KALVO_PEC.ACERTO AC\n"
            "                                      JOIN KALVO_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = AC.ID_ACERTO\n"
            "                                      JOIN KALVO_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = AC.ID_ACERTO\n"
            "                                     WHERE NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"));
    DS_NotaEntradaAnexos.setDataSet(&Q_NotaEntradaAnexos);

    cxGridAnexosNotaEntrada = new GridControl(this, QStringLiteral("cxGridAnexosNotaEntrada"),
                                              kv::grid::GridView::Kind::Table);
    cxGridAnexosNotaEntrada->setDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexosNotaEntrada->setReadOnly(true);
    cxGridAnexosNotaEntrada->addColumn(QStringLiteral("ORIGEM"), QStringLiteral("Origem"));
    cxGridAnexosNotaEntrada->addColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    // The drawing and click handlers both recognise the link column by the address of this object,
    // so it must live as long as they can run.
    kv::grid::GridColumn &arquivo =
        cxGridAnexosNotaEntrada->addColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"));
    cxGridAnexosNotaEntrada->onCustomDrawCell = [&arquivo](kv::grid::CellStyle &estilo) {
        if (estilo.column == &arquivo) {
            estilo.foreground = QColor(Qt::blue);
            estilo.font.setUnderline(true);
        }
    };
    clientLayout()->addWidget(cxGridAnexosNotaEntrada);
    connect(cxGridAnexosNotaEntrada->tableView(), &QAbstractItemView::clicked, this,
            kv::ui::guarded([this, &arquivo](const QModelIndex &indice) {
                if (cxGridAnexosNotaEntrada->columnAt(indice.column()) != &arquivo)
                    return;
                // The link clicked is the one opened, before the grid moves its record there.
                cxGridAnexosNotaEntrada->setFocusedRow(indice.row());
                NOME_ARQUIVOClick();
            }));
    Create();
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada()
{
    // The grid is a child widget and is deleted by the base destructor, after the query and source
    // members are gone. The source is detached here, while all three still exist.
    DS_NotaEntradaAnexos.setDataSet(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(qint64 sequencialNotaEntrada)
{
    // The query is closed before the parameter changes, so that Open runs it again for the new
    // invoice. One assignment serves every branch, since they share the parameter name.
    Q_NotaEntradaAnexos.Close();
    Q_NotaEntradaAnexos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsInteger(sequencialNotaEntrada);
    Q_NotaEntradaAnexos.Open();
    cxGridAnexosNotaEntrada->widenToFit();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::NOME_ARQUIVOClick()
{
    // With a closed or empty query there is no current record to read.
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    // ID_ANEXO comes from two tables, so the number alone is ambiguous: 7 may be an invoice
    // attachment and also a title attachment. TIPO tells which table it belongs to.
    const OrigemAnexo origem = Q_NotaEntradaAnexos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N")
        ? OrigemAnexo::NotaEntrada
        : OrigemAnexo::Titulo;
    AbreAnexo(origem, Q_NotaEntradaAnexos.FieldByName(QStringLiteral("ID_ANEXO")).AsInteger());
}

void MostraAnexosNotaEntrada(qint64 sequencialNotaEntrada)
{
    auto *janela = kv::ui::createWindow<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
    // The destructor releases the window on every way out: the early return, the normal end, or an
    // exception from Abre.
    struct Libera
    {
        TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *janela;
        ~Libera() { janela->Release(); }
    } libera{janela};
    janela->Abre(sequencialNotaEntrada);
    // The check comes before ShowModal, so the user gets a message instead of an empty list.
    if (janela->Q_NotaEntradaAnexos.IsEmpty()) {
        kv::ui::Dialogs::warning(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
        return;
    }
    janela->ShowModal();
}
