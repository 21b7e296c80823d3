/*
 * Fills the invoice tab of a payable title with three read-only views: the invoices tied to the
 * title, the titles settled against it when it is an advance, and a panel with the advance's
 * totals. The constructor wires each query to its data source and controls, and from then on
 * opening a query is enough to format its amounts and refresh what is bound to it. Abre loads
 * everything for one title, while AbreTotal and AbreNotas reload either half. Layout does not read
 * data; it arranges the page by the title's origin, so it has to be called separately when another
 * title is shown.
 */
#include "payables/NotaEntradaTitulo.h"

#include "framework/GridControl.h"
#include "payables/ConversaoAdiantamentoTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Guarded.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// The invoice columns of every branch, from N (the invoice) and C (its category).
const char *const ColunasNota =
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "       CASE WHEN C.CODIGO_CATEGORIA IS NOT NULL\n"
    "            THEN concat(C.CODIGO_CATEGORIA, ' - ', C.DESCRICAO) END AS DESC_CATEGORIA,\n"
    "       N.VALOR_TOTAL,\n";

// A left join, so an invoice without a category still gets its line; DESC_CATEGORIA is then null.
const char *const Categoria =
    "  LEFT JOIN KALVO_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CODIGO_CATEGORIA = N.CODIGO_CATEGORIA\n";

// Ends the select list of the first two branches, hence no trailing comma. The third branch fills
// the same column with the cattle order and its settlement date instead.
const char *const OrdensCompra =
    "       substr(PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) AS ORDEM_COMPRA\n";

// Starts with AND, so it can only follow an existing WHERE. It empties the first two branches for
// a title that pays a cattle settlement, whose invoices come from the third branch alone and would
// otherwise be listed twice.
const char *const ForaDeAcerto =
    "   AND NOT EXISTS (SELECT 1 FROM KALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP\n"
    "                    WHERE AFP.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric))\n";

// Joins three branches with UNION ALL, so their columns must keep the same number, order and
// compatible types; the names come from the first. No invoice comes from both of the first two
// branches: one demands that it has no due-date rows, the other starts from such a row.
QString sqlNotaEntrada()
{
    const QString colunas = QString::fromLatin1(ColunasNota);
    // UNION ALL also keeps repeated invoices on purpose. An invoice of 1000.00 with two due-date
    // rows of 600.00 and 400.00 on this title gives two lines, each with VALOR_TOTAL 1000.00 but
    // with VALOR_PAGO 600.00 and 400.00. ADIANTAMENTO in the second branch is computed for the
    // whole invoice, so it repeats on both lines as well.
    return QStringLiteral("/*PRG #4044*/\n")
        // 1. the title's own invoice, when the invoice has no due-date rows
        + colunas
        + QStringLiteral("       N.VALOR_TOTAL AS VALOR_PAGO,\n"
                         "       CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA VA\n"
                         "                                                WHERE VA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                         "            THEN T.VALOR ELSE 0 END AS ADIANTAMENTO,\n")
        + QString::fromLatin1(OrdensCompra)
        + QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR T\n"
                         "  JOIN KALVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n")
        + QString::fromLatin1(Categoria)
        + QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA VN\n"
                         "                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n")
        + QString::fromLatin1(ForaDeAcerto)
        // 2. the invoices whose due-date rows point at the title, once per row
        + QStringLiteral("UNION ALL\n") + colunas
        + QStringLiteral("       V.VALOR_PAGO,\n"
                         "       coalesce((SELECT sum(VA.VALOR_PAGO) FROM KALVO_MAT.VENCIMENTOS_NOTA VA\n"
                         "                   JOIN KALVO_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR\n"
                         "                  WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                         "                    AND TA.ORIGEM = 'A'), 0) AS ADIANTAMENTO,\n")
        + QString::fromLatin1(OrdensCompra)
        + QStringLiteral("  FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
                         "  JOIN KALVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n")
        + QString::fromLatin1(Categoria)
        + QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)\n")
        + QString::fromLatin1(ForaDeAcerto)
        // 3. the invoices of a cattle settlement the title pays
        + QStringLiteral("UNION ALL\n") + colunas
        + QStringLiteral("       N.VALOR_TOTAL AS VALOR_PAGO, A.VALOR_ADIANTAMENTO AS ADIANTAMENTO,\n"
                         "       concat(A.ORDEM_COMPRA_GADO, ' - ', to_char(A.DATA_ACERTO, 'DD/MM/YYYY')) AS ORDEM_COMPRA\n"
                         "  FROM KALVO_PEC.ACERTO A\n"
                         "  JOIN KALVO_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = A.ID_ACERTO\n"
                         "  JOIN KALVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA\n")
        + QString::fromLatin1(Categoria)
        + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM KALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP\n"
                         "                WHERE AFP.ID_ACERTO = A.ID_ACERTO\n"
                         "                  AND AFP.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric))");
}

// Builds a grid whose columns follow the order of the given pairs of field name and caption.
// Captions are read as UTF-8 because they carry accents; field names are plain ASCII.
GridControl *grade(QWidget *pai, const QString &nome, kv::db::DataSource *fonte,
                   std::initializer_list<std::pair<const char *, const char *>> colunas)
{
    auto *g = new GridControl(pai, nome, kv::grid::GridView::Kind::Table);
    g->setDataSource(fonte);
    g->setReadOnly(true);
    for (const auto &[campo, legenda] : colunas)
        g->addColumn(QString::fromLatin1(campo), QString::fromUtf8(legenda)).setEditable(false);
    return g;
}

} // namespace

// The tab page is the QObject parent, so this object is destroyed along with the page.
NotaEntradaTitulo::NotaEntradaTitulo(TabSheet *aba, const LigacaoTitulo &ligacao)
    : QObject(aba)
    , m_aba(aba)
    , m_ligacao(ligacao)
{
    Q_NotaEntrada.SQL().SetText(sqlNotaEntrada());
    // Read for every title shown: prepared once per session, its plan is made once (see
    // Q_TituloPagar).
    Q_NotaEntrada.setPrepared(true);
    // Runs at each opening, including one that returns no rows, so the attachments button also
    // follows an empty result.
    Q_NotaEntrada.AfterOpen = [this](kv::db::DataSet &d) {
        for (const char *c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            d.FieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        DS_NotaEntrada.notifyDataChanged(nullptr);
        estadoAnexos();
    };
    Q_NotaEntrada.AfterScroll = [this](kv::db::DataSet &) { estadoAnexos(); };
    // CHAVE has two meanings here: the parameter is the advance title being shown, while the
    // column of that name is the title that was paid with it.
    Q_TipoBaixa.SQL().SetText(QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT PA.SEQUENCIAL_TITULO_PAGAR AS CHAVE, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, PA.VALOR_PAGO\n"
        "  FROM KALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = CAST(:CHAVE AS numeric)\n"
        " ORDER BY PA.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO"));
    Q_TipoBaixa.AfterOpen = [this](kv::db::DataSet &d) {
        d.FieldByName(QStringLiteral("VALOR_PAGO")).setDisplayFormat(QStringLiteral(",0.00"));
        DS_TipoBaixa.notifyDataChanged(nullptr);
    };
    // The statement is defined elsewhere and must return the four columns named in the handler
    // below, which the totals panel binds to as well.
    Q_Total.SQL().SetText(SQLTotalAdiantamento());
    Q_Total.setPrepared(true);
    Q_Total.AfterOpen = [this](kv::db::DataSet &d) {
        for (const char *c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d.FieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        DS_Total.notifyDataChanged(nullptr);
    };
    DS_NotaEntrada.setDataSet(&Q_NotaEntrada);
    DS_TipoBaixa.setDataSet(&Q_TipoBaixa);
    DS_Total.setDataSet(&Q_Total);

    // A layout already on the page is reused, since a widget can hold only one. Layout adjusts the
    // stretch factors only if it is a QVBoxLayout.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);

    p_Total = new Panel(aba, QStringLiteral("p_Total"));
    auto *totais = new QHBoxLayout(p_Total);
    // Caption and column of each total; the column name also forms the names of the label and of
    // the value control.
    const std::pair<const char *, const char *> campos[] = {
        {"Valor Título", "VALOR_ADIANTAMENTO"}, {"Compensado", "T_COMPENSADO"},
        {"Ressarcido", "T_RESARCIDO"}, {"Saldo", "SALDO"},
    };
    for (const auto &[legenda, campo] : campos) {
        totais->addWidget(new Label(p_Total, QStringLiteral("lb_") + QString::fromLatin1(campo), QString::fromUtf8(legenda)));
        auto *valor = new DBText(p_Total, QStringLiteral("DBText_") + QString::fromLatin1(campo));
        valor->bind(&DS_Total, QString::fromLatin1(campo));
        totais->addWidget(valor);
    }
    totais->addStretch();
    layout->addWidget(p_Total);

    gbNotaEntrada = new GroupBox(aba, QStringLiteral("gbNotaEntrada"), QStringLiteral("Nota Entrada"));
    auto *nota = new QHBoxLayout(gbNotaEntrada);
    cxGridDBTableView2 = grade(gbNotaEntrada, QStringLiteral("cxGridDBTableView2"), &DS_NotaEntrada,
                               {{"NOTA_ENTRADA", "Nota Entrada"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"},
                                {"DATA_ENTRADA", "Data Entrada"}, {"DATA_EMISSAO", "Data Emissão"},
                                {"DESC_CATEGORIA", "Categoria"}, {"VALOR_TOTAL", "Valor Total"},
                                {"VALOR_PAGO", "Valor Pago"}, {"ADIANTAMENTO", "Valor Adiantamento"},
                                {"ORDEM_COMPRA", "Ordem Compra"}});
    cxGridDBTableView2->setShowFooter(true);
    // VALOR_PAGO is the column that can be summed: VALOR_TOTAL and ADIANTAMENTO may repeat for one
    // invoice on several lines, so adding them up would count them more than once.
    cxGridDBTableView2->columnByField(QStringLiteral("VALOR_PAGO"))->setSummary(kv::grid::SummaryKind::Sum,
                                                                                 QStringLiteral(",0.00"));
    nota->addWidget(cxGridDBTableView2, 1);
    auto *botoes = new QVBoxLayout();
    SpeedButton6 = new SpeedButton(gbNotaEntrada, QStringLiteral("SpeedButton6"), QStringLiteral("&Vencimentos"));
    B_AnexosNotaEntrada = new SpeedButton(gbNotaEntrada, QStringLiteral("B_AnexosNotaEntrada"), QStringLiteral(" &Anexos"));
    // Stays disabled until the first opening finds an invoice; estadoAnexos decides from then on.
    B_AnexosNotaEntrada->SetEnabled(false);
    botoes->addWidget(SpeedButton6);
    botoes->addWidget(B_AnexosNotaEntrada);
    botoes->addStretch();
    nota->addLayout(botoes);
    layout->addWidget(gbNotaEntrada);

    gbTipoBaixa = new GroupBox(aba, QStringLiteral("gbTipoBaixa"), QStringLiteral("Tipo Baixa"));
    cxGridDBTableView1 = grade(gbTipoBaixa, QStringLiteral("cxGridDBTableView1"), &DS_TipoBaixa,
                               {{"CHAVE", "Chave"}, {"NUMERO_TITULO", "Número"}, {"RAZAO_SOCIAL", "Fornecedor"},
                                {"DATA_BAIXA", "Data Baixa"}, {"VALOR_PAGO", "Valor Pago"}});
    cxGridDBTableView1->setShowFooter(true);
    cxGridDBTableView1->columnByField(QStringLiteral("VALOR_PAGO"))->setSummary(kv::grid::SummaryKind::Sum,
                                                                                 QStringLiteral(",0.00"));
    (new QVBoxLayout(gbTipoBaixa))->addWidget(cxGridDBTableView1);
    layout->addWidget(gbTipoBaixa);

    PopupNotaEntrada = new PopupMenu(aba, QStringLiteral("PopupNotaEntrada"));
    Vencimentos1 = new MenuItem(PopupNotaEntrada, QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"),
                                QKeySequence(Qt::ALT | Qt::Key_V));
    Vencimentos1->SetShortCutScope(cxGridDBTableView2);
    // Goes through the button instead of calling the handler, so disabling the button also blocks
    // the menu item and its shortcut.
    Vencimentos1->OnClick = [this] {
        if (SpeedButton6->Enabled())
            SpeedButton6->Click();
    };
    cxGridDBTableView2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridDBTableView2, &QWidget::customContextMenuRequested, PopupNotaEntrada,
            [this](const QPoint &p) { PopupNotaEntrada->popup(cxGridDBTableView2->mapToGlobal(p)); });

    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    B_AnexosNotaEntrada->OnClick = [this] { B_AnexosNotaEntradaClick(); };
    // A double click on either grid asks the owner to act. The callback is tested at click time,
    // so it may be assigned after construction or left empty.
    for (GridControl *g : {cxGridDBTableView2, cxGridDBTableView1})
        connect(g, &kv::grid::GridView::doubleClicked, this, guarded([this] {
                    if (OnModificaAnexo)
                        OnModificaAnexo();
                }));
    // Starts in the ordinary arrangement, without the advance panels, until the title's origin is
    // known.
    Layout(QString());
}

// Detaches the sources while the queries still exist, so none is left pointing at a destroyed data
// set, whatever the order in which the members go.
NotaEntradaTitulo::~NotaEntradaTitulo()
{
    DS_NotaEntrada.setDataSet(nullptr);
    DS_TipoBaixa.setDataSet(nullptr);
    DS_Total.setDataSet(nullptr);
}

// Origin "A" marks an advance: the totals and the settled titles appear, and the spare height goes
// to the latter. With any other origin, an empty one included, the invoices take the whole page.
void NotaEntradaTitulo::Layout(const QString &origem)
{
    const bool adiantamento = origem == QLatin1String("A");
    p_Total->SetVisible(adiantamento);
    gbTipoBaixa->SetVisible(adiantamento);
    if (adiantamento)
        gbNotaEntrada->setFixedHeight(132);
    else {
        // setFixedHeight sets both the minimum and the maximum, so both must be released;
        // otherwise the group would stay at 132 pixels after an advance had been shown.
        gbNotaEntrada->setMinimumHeight(0);
        gbNotaEntrada->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    auto *layout = qobject_cast<QVBoxLayout *>(m_aba->layout());
    if (layout)
        layout->setStretchFactor(gbNotaEntrada, adiantamento ? 0 : 1);
    if (layout)
        layout->setStretchFactor(gbTipoBaixa, adiantamento ? 1 : 0);
    m_aba->SetCaption(adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
}

// Reads the origin from the current title record, so the title must be loaded first. Without a
// title data set it falls back to the ordinary arrangement.
void NotaEntradaTitulo::Layout()
{
    Layout(m_ligacao.titulo ? m_ligacao.titulo->FieldByName(QStringLiteral("ORIGEM")).AsString() : QString());
}

// Can be called alone to refresh the totals without losing the current line of the invoice grid.
// The query is closed first so that Open runs it again with the new key.
void NotaEntradaTitulo::AbreTotal(qint64 sequencialTituloPagar)
{
    Q_Total.Close();
    Q_Total.ParamByName(QStringLiteral("Chave")).setAsInteger(sequencialTituloPagar);
    Q_Total.Open();
}

void NotaEntradaTitulo::Abre(qint64 sequencialTituloPagar)
{
    AbreTotal(sequencialTituloPagar);
    AbreNotas(sequencialTituloPagar);
}

// Both queries are opened whatever the title's origin, even though the settled titles are visible
// only for an advance. Reopening moves the invoice grid off its current line.
void NotaEntradaTitulo::AbreNotas(qint64 sequencialTituloPagar)
{
    Q_NotaEntrada.Close();
    Q_NotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(sequencialTituloPagar);
    Q_NotaEntrada.Open();
    Q_TipoBaixa.Close();
    Q_TipoBaixa.ParamByName(QStringLiteral("CHAVE")).setAsInteger(sequencialTituloPagar);
    Q_TipoBaixa.Open();
}

// Active is tested before IsEmpty, so a closed query simply disables the button. It is called
// after opening and after scrolling.
void NotaEntradaTitulo::estadoAnexos()
{
    B_AnexosNotaEntrada->SetEnabled(Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty());
}

// Nothing here disables this button when the list is empty, so the checks are made at the click:
// no open query, no line, or a key that is null or below 1 means nothing is shown.
void NotaEntradaTitulo::SpeedButton6Click()
{
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    const kv::db::Field &nota = Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.IsNull() || nota.AsInteger() < 1)
        return;
    MostraVencimentosNotaEntrada(nota.AsInteger(), SpeedButton6->window());
}

// Works on the current line of the grid, and repeats the test behind the button's state so that a
// direct call with no invoice does nothing.
void NotaEntradaTitulo::B_AnexosNotaEntradaClick()
{
    if (!Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    MostraAnexosNotaEntrada(Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger());
}
