/*
 * Builds the advance-balance SQL and feeds two tab pages and a quotation query for the title
 * detail window. The two tab objects own their queries and data sources, build the page's controls
 * in the constructor and are then driven by Abre, which closes, binds and reopens the queries for
 * one title and lets the returned rows decide whether the page shows. CotacaoTitulo has no page:
 * its query binds itself from the title record in BeforeOpen, so reopening it picks up the
 * record's present values. The destructors detach the data sources while the queries still exist.
 */
#include "payables/ConversaoAdiantamentoTitulo.h"

#include "framework/GridControl.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "shell/U_Funcoes_SQL.h"

#include <QFormLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

const QString FormatoSinal = QStringLiteral(",0.00;-,0.00");

// Sources 1 to 4 and 6 count only for an advance title not refused in approval, with
// allocation lines (whose commitment exists, unless `soLinhas`), that is no travel advance.
QString condicaoAdiantamento(bool soLinhas)
{
    // The text begins with AND and names the alias T, so it has to follow a WHERE over
    // TITULO_PAGAR T. The coalesce keeps titles with a null SITUACAO_APROVACAO: a bare NULL <> 'R'
    // is unknown and would drop them.
    return QStringLiteral(
               "   AND T.ORIGEM = 'A' AND coalesce(T.SITUACAO_APROVACAO, ' ') <> 'R'\n"
               "   AND EXISTS (SELECT 1 FROM KALVO_FIN.CUSTO_TITULO_PAGAR CT\n")
        + (soLinhas ? QString()
                    : QStringLiteral("                 JOIN KALVO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CT.CODIGO_EMPENHO\n"))
        + QStringLiteral(
               "                WHERE CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
               "   AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.ADIANTAMENTO_FORNECEDOR AV1\n"
               "                     JOIN KALVO_VEN.ADIANTAMENTO_VIAGEM AV2\n"
               "                       ON AV2.ID_ADIANTAMENTO_FORNECEDOR = AV1.ID_ADIANTAMENTO_FORNECEDOR\n"
               "                    WHERE AV1.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)\n");
}

// Both tab classes build their grids here. Editing is shut off on the grid and again on each
// column, so the grids only display what the queries return.
GridControl *grade(QWidget *pai, const QString &nome, kv::db::DataSource *fonte,
                   std::initializer_list<std::pair<const char *, const char *>> colunas)
{
    auto *g = new GridControl(pai, nome);
    g->setDataSource(fonte);
    g->setReadOnly(true);
    g->setRowSelect(true);
    // Field names are plain ASCII; the captions carry accents ("Número Título") and must be
    // decoded as UTF-8.
    for (const auto &[campo, legenda] : colunas)
        g->addColumn(QString::fromLatin1(campo), QString::fromUtf8(legenda)).setEditable(false);
    return g;
}

// One text serves both sides of a conversion, differing in the join column, the amount and the
// grouping. If origin titles A, B and C were turned into destination D by three items, the origin
// form gives three rows with the item amounts (I.VALOR) and the destination form gives one row
// with D's own value (T.VALOR). A title whose company differs from the conversion's is left out by
// the join.
QString sqlConversao(bool destino)
{
    const QString juncao = destino ? QStringLiteral("SEQUENCIAL_TITULO_DESTINO") : QStringLiteral("SEQUENCIAL_TITULO_ORIGEM");
    QString sql = QStringLiteral(
                      "/*PRG #4044*/\n"
                      "SELECT T.SEQUENCIAL_TITULO_PAGAR AS CHAVE, F.RAZAO_SOCIAL AS FORNECEDOR,\n"
                      "       T.DATA_EMISSAO AS EMISSAO, T.DATA_VENCIMENTO AS VENCIMENTO, %1 AS VALOR,\n"
                      "       T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO,\n"
                      "       C.SEQUENCIAL_CONVERSAO AS CONVERSAO, C.DATA, E.CODIGO_ESPECIE AS ESP\n"
                      "  FROM KALVO_FIN.CONVERSAO_TITULO_PAGAR C\n"
                      "  JOIN KALVO_FIN.ITEM_CONVERSAO_PAGAR I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
                      "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.%2\n"
                      "                               AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                      "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                      "  LEFT JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                      " WHERE C.SEQUENCIAL_CONVERSAO = CAST(:SEQUENCIAL_CONVERSAO AS numeric)\n")
                      .arg(destino ? QStringLiteral("T.VALOR") : QStringLiteral("I.VALOR"), juncao);
    // Grouping folds the items that share a destination title into one row. Each selected column
    // is listed, so a column added to the select belongs here too.
    if (destino)
        sql += QStringLiteral(" GROUP BY T.SEQUENCIAL_TITULO_PAGAR, F.RAZAO_SOCIAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
                              "          T.VALOR, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO,\n"
                              "          C.SEQUENCIAL_CONVERSAO, C.DATA, E.CODIGO_ESPECIE\n");
    // An origin title can come back once per item, so the item id settles the order of its rows.
    // The grouped form has no item id left to sort by.
    sql += destino ? QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
                   : QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR, I.ID_ITEM_CONVERSAO_PAGAR");
    return sql;
}

} // namespace

// Six sources joined by UNION ALL each yield advance value, compensated and reimbursed, and the
// outer query adds them up per advance value. For an advance of 1000 with due dates paying 300 and
// 200 and 100 reimbursed, the row reads 500, 100 and a balance of 400. UNION ALL matters: a plain
// UNION would merge two equal payments into one.
QString SQLTotalAdiantamento()
{
    // These two pieces are repeated in each source, so :CHAVE occurs six times but is one
    // parameter. The alias T in them is what condicaoAdiantamento relies on.
    const QString titulo = QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR T\n");
    const QString chave = QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS numeric)\n");
    // Source 1 counts the settled part of a receivable: 500 with 200 still open gives 300. Source
    // 3 fills up what source 2 leaves: with 300 in due dates on an advance of 1000 it adds 700,
    // bringing the balance to 0. Source 4 requires that the title has no due dates, so the same
    // invoice is not counted through both. Source 1 takes the advance value from
    // ADIANTAMENTO_FORNECEDOR and the others from the title; should they differ, the result has
    // one row for each.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT X.VALOR_ADIANTAMENTO, sum(coalesce(X.COMPENSADO, 0)) AS T_COMPENSADO,\n"
                          "       sum(coalesce(X.RESARCIDO, 0)) AS T_RESARCIDO,\n"
                          "       X.VALOR_ADIANTAMENTO - (sum(coalesce(X.COMPENSADO, 0)) + sum(coalesce(X.RESARCIDO, 0))) AS SALDO\n"
                          "  FROM (\n"
                          // 1. reimbursed through receivable titles
                          "SELECT AF.VALOR_ADIANTAMENTO, CAST(NULL AS numeric) AS COMPENSADO,\n"
                          "       TR.VALOR - PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, trunc(oracle.sysdate())) AS RESARCIDO\n")
        + titulo
        + QStringLiteral("  JOIN KALVO_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
                         "  JOIN KALVO_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
                         "  JOIN KALVO_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n")
        + chave + condicaoAdiantamento(false)
        // 2. compensated by invoice due dates
        + QStringLiteral("UNION ALL\n"
                         "SELECT T.VALOR, V.VALOR_PAGO, NULL\n")
        + titulo
        + QStringLiteral("  JOIN KALVO_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n")
        + chave + condicaoAdiantamento(false)
        // 3. compensated by the company's advance occurrence
        + QStringLiteral("UNION ALL\n"
                         "SELECT T.VALOR, T.VALOR - coalesce((SELECT sum(V.VALOR_PAGO) FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
                         "                                     WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), NULL\n")
        + titulo
        + QStringLiteral("  JOIN KALVO_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                         "  JOIN KALVO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                         "                             AND P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR\n")
        + chave + condicaoAdiantamento(true)
        // 4. compensated by the one invoice the title points to; an invoice without a total
        //    compensates nothing (the smaller of a missing total and the value is unknown)
        + QStringLiteral("UNION ALL\n"
                         "SELECT T.VALOR, ")
        + SqlMenor(QStringLiteral("N.VALOR_TOTAL"), QStringLiteral("T.VALOR"))
        + QStringLiteral(", NULL\n")
        + titulo
        + QStringLiteral("  JOIN KALVO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n")
        + chave
        + QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
                         "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n")
        + condicaoAdiantamento(false)
        // 5. compensated by settling other titles, whatever the advance's state
        + QStringLiteral("UNION ALL\n"
                         "SELECT T.VALOR, PA.VALOR_PAGO, NULL\n")
        + titulo
        + QStringLiteral("  JOIN KALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
                         "    ON PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR\n")
        + chave
        // 6. an advance without invoice and without reimbursements: its value, nothing compensated
        + QStringLiteral("UNION ALL\n"
                         "SELECT T.VALOR, NULL, NULL\n")
        + titulo + chave
        + QStringLiteral("   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
                         "   AND NOT EXISTS (SELECT 1 FROM KALVO_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
                         "                    WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)\n")
        + condicaoAdiantamento(false)
        + QStringLiteral(") X\n"
                         " GROUP BY X.VALOR_ADIANTAMENTO\n"
                         " ORDER BY X.VALOR_ADIANTAMENTO");
}

// The page is both the parent of this object and the parent of the controls created below, so Qt
// deletes them with it.
ConversaoTitulo::ConversaoTitulo(TabSheet *aba)
    : QObject(aba)
    , m_aba(aba)
{
    // The texts are fixed here and Abre changes just the parameter, which is what lets a prepared
    // statement serve title after title.
    Q_ConversaoOrigem.SQL().SetText(sqlConversao(false));
    Q_ConversaoDestino.SQL().SetText(sqlConversao(true));
    // Read for every title shown: prepared once per session, its plan is made once (see
    // Q_TituloPagar).
    Q_ConversaoOrigem.setPrepared(true);
    Q_ConversaoDestino.setPrepared(true);
    // The lambda copies the data source pointer by value, because the pair it comes from is gone
    // once the loop ends.
    for (auto [q, ds] : {std::pair{&Q_ConversaoOrigem, &DS_ConversaoOrigem}, std::pair{&Q_ConversaoDestino, &DS_ConversaoDestino}})
        q->AfterOpen = [ds = ds](kv::db::DataSet &d) {
            d.FieldByName(QStringLiteral("VALOR")).setDisplayFormat(FormatoSinal);
            ds->notifyDataChanged(nullptr);
        };
    DS_ConversaoOrigem.setDataSet(&Q_ConversaoOrigem);
    DS_ConversaoDestino.setDataSet(&Q_ConversaoDestino);

    // A Qt widget holds one layout, so a layout the page already has is extended instead of being
    // replaced.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);
    auto *cabecalho = new Panel(aba, QStringLiteral("pConversao"));
    auto *linha = new QHBoxLayout(cabecalho);
    // The header texts read the destination query. CONVERSAO and DATA are the same on each of its
    // rows, but VALOR belongs to a single destination title and is not a total.
    const auto campo = [&](const QString &nome, const QString &legenda, const QString &nomeCampo) {
        linha->addWidget(new Label(cabecalho, QStringLiteral("lb") + nome, legenda));
        auto *t = new DBText(cabecalho, QStringLiteral("DBText") + nome);
        t->bind(&DS_ConversaoDestino, nomeCampo);
        linha->addWidget(t);
        return t;
    };
    DBTextConversao = campo(QStringLiteral("Conversao"), QStringLiteral("Conversão"), QStringLiteral("CONVERSAO"));
    DBTextData = campo(QStringLiteral("Data"), QStringLiteral("Data"), QStringLiteral("DATA"));
    DBTextValor = campo(QStringLiteral("Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR"));
    linha->addStretch();
    layout->addWidget(cabecalho);

    // One column list suits both grids because sqlConversao gives both results the same field
    // names.
    const std::initializer_list<std::pair<const char *, const char *>> colunas = {
        {"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"}, {"CHAVE", "Chave"},
        {"ESP", "Esp"}, {"NUMERO_TITULO", "Número Título"}, {"EMISSAO", "Emissão"},
        {"VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"},
    };
    auto *origem = new GroupBox(aba, QStringLiteral("gbOrigem"), QStringLiteral("Origem"));
    dbg_Origem = grade(origem, QStringLiteral("dbg_Origem"), &DS_ConversaoOrigem, colunas);
    (new QVBoxLayout(origem))->addWidget(dbg_Origem);
    auto *destino = new GroupBox(aba, QStringLiteral("gbDestino"), QStringLiteral("Destino"));
    dbg_Destino = grade(destino, QStringLiteral("dbg_Destino"), &DS_ConversaoDestino, colunas);
    (new QVBoxLayout(destino))->addWidget(dbg_Destino);
    layout->addWidget(origem);
    layout->addWidget(destino);

    // The current title in bold navy; a selected row of the focused grid as usual.
    for (auto [g, q] : {std::pair{dbg_Origem, &Q_ConversaoOrigem}, std::pair{dbg_Destino, &Q_ConversaoDestino}}) {
        // Painting covers rows other than the current record, so the key is fetched by row with
        // valueAt. The comparison uses m_titulo as it stands at paint time.
        g->onCustomDrawCell = [this, g = g, q = q](kv::grid::CellStyle &s) {
            // This test comes first so that white text wins on the highlighted row, even for the
            // current title. A selected row in a grid without focus falls through to the normal
            // colours.
            if (s.selected && g->tableView()->hasFocus()) {
                s.foreground = Qt::white;
                return;
            }
            const QVariant chave = q->valueAt(g->dataRow(s.row), q->FieldByName(QStringLiteral("CHAVE")).Index());
            // The null test is needed because a null key converts to 0, which is also the starting
            // value of m_titulo.
            const bool atual = !chave.isNull() && chave.toLongLong() == m_titulo;
            s.foreground = atual ? QColor(Qt::darkBlue) : QColor(Qt::black);
            s.font.setBold(atual);
        };
    }
}

// Detaching here, before the members are destroyed, means that no data source still points at a
// query being torn down.
ConversaoTitulo::~ConversaoTitulo()
{
    DS_ConversaoOrigem.setDataSet(nullptr);
    DS_ConversaoDestino.setDataSet(nullptr);
}

// Works in two steps: find the title's conversion, then open both sides of it. The title may stand
// on either side, and the lowest number wins: in conversions 7 and 12, it shows 7.
void ConversaoTitulo::Abre(qint64 sequencialTituloPagar)
{
    // Stored before the queries reopen, since the grids compare against it when they repaint.
    m_titulo = sequencialTituloPagar;
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    q.SQL().Add(QStringLiteral("SELECT I.SEQUENCIAL_CONVERSAO FROM KALVO_FIN.ITEM_CONVERSAO_PAGAR I"));
    q.SQL().Add(QStringLiteral(" WHERE I.SEQUENCIAL_TITULO_ORIGEM = CAST(:CHAVE AS numeric)"));
    q.SQL().Add(QStringLiteral("    OR I.SEQUENCIAL_TITULO_DESTINO = CAST(:CHAVE AS numeric)"));
    q.SQL().Add(QStringLiteral(" ORDER BY I.SEQUENCIAL_CONVERSAO"));
    q.SQL().Add(QStringLiteral(" FETCH FIRST 1 ROWS ONLY"));
    q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(sequencialTituloPagar);
    q.Open();
    // The conditional covers the whole "or": no row and a null number both give 0.
    m_conversao = q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    // The queries are reopened with 0 as well, so the rows of the title shown before do not stay
    // in the grids.
    for (kv::db::Query *c : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        c->Close();
        c->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setAsInteger(m_conversao);
        c->Open();
    }
    m_aba->SetTabVisible(!Q_ConversaoDestino.IsEmpty());
}

TitulosAdiantamentoTitulo::TitulosAdiantamentoTitulo(TabSheet *aba)
    : QObject(aba)
    , m_aba(aba)
{
    // The window sum repeats the grand total on each row. Two payments of 300 and 200 both carry
    // 500 in TOTAL_PAGO, so the footer can bind to the current row and show the same total
    // wherever the user stands.
    Q_TitulosAdiantamento.SQL().SetText(QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT PA.SEQUENCIAL_TITULO_ADIANTAMENTO, TA.NUMERO_TITULO, TA.VALOR, TA.DATA_BAIXA, F.RAZAO_SOCIAL,\n"
        "       PA.VALOR_PAGO, sum(PA.VALOR_PAGO) OVER () AS TOTAL_PAGO\n"
        "  FROM KALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "  JOIN KALVO_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TA.CODIGO_FORNECEDOR\n"
        " WHERE PA.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS numeric)\n"
        " ORDER BY PA.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO"));
    Q_TitulosAdiantamento.AfterOpen = [this](kv::db::DataSet &d) {
        d.FieldByName(QStringLiteral("VALOR_PAGO")).setDisplayFormat(FormatoSinal);
        d.FieldByName(QStringLiteral("TOTAL_PAGO")).setDisplayFormat(FormatoSinal);
        DS_TitulosAdiantamento.notifyDataChanged(nullptr);
    };
    DS_TitulosAdiantamento.setDataSet(&Q_TitulosAdiantamento);
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);
    DBGrid7 = grade(aba, QStringLiteral("DBGrid7"), &DS_TitulosAdiantamento,
                    {{"SEQUENCIAL_TITULO_ADIANTAMENTO", "Chave"}, {"NUMERO_TITULO", "Número Título"},
                     {"VALOR", "Valor Título"}, {"DATA_BAIXA", "Data Baixa"}, {"RAZAO_SOCIAL", "Fornecedor"},
                     {"VALOR_PAGO", "Valor Pago"}});
    layout->addWidget(DBGrid7);
    auto *rodape = new Panel(aba, QStringLiteral("pTotalPago"));
    auto *linha = new QHBoxLayout(rodape);
    linha->addStretch();
    linha->addWidget(new Label(rodape, QStringLiteral("lbTotalPago"), QStringLiteral("Total Pago")));
    DBTextTotalPago = new DBText(rodape, QStringLiteral("DBTextTotalPago"));
    DBTextTotalPago->bind(&DS_TitulosAdiantamento, QStringLiteral("TOTAL_PAGO"));
    linha->addWidget(DBTextTotalPago);
    layout->addWidget(rodape);
}

TitulosAdiantamentoTitulo::~TitulosAdiantamentoTitulo()
{
    DS_TitulosAdiantamento.setDataSet(nullptr);
}

// The parameter is changed while the query is closed, and the reopened result decides about the
// page: a title paid by no advance hides it.
void TitulosAdiantamentoTitulo::Abre(qint64 sequencialTituloPagar)
{
    Q_TitulosAdiantamento.Close();
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setAsInteger(sequencialTituloPagar);
    Q_TitulosAdiantamento.Open();
    m_aba->SetTabVisible(!Q_TitulosAdiantamento.IsEmpty());
}

// Keeps a reference to the title record, which must therefore outlive this object. The origin
// function may be empty; the record's own ORIGEM is then used.
CotacaoTitulo::CotacaoTitulo(kv::db::DataSet &titulo, std::function<QString()> origem)
    : m_titulo(titulo)
    , m_origem(std::move(origem))
{
    // For origin 'T' the exchange value is the one bound in :VALOR; for other origins both columns
    // make the same VALOR_INDICE call and come out equal.
    Q_Cotacao.SQL().SetText(QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT CASE WHEN CAST(:ORIGEM AS varchar) = 'T' THEN CAST(:VALOR AS numeric)\n"
        "            ELSE KALVO_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS numeric), CAST(:HOJE AS date)) END AS VALOR_CAMBIO,\n"
        "       KALVO_FIN.VALOR_INDICE(CAST(:CODIGO_INDICE AS numeric), CAST(:HOJE AS date)) AS COTACAO_HOJE\n"
        "  FROM DUAL"));
    // Binding inside BeforeOpen ties the parameters to the opening itself, so no caller can open
    // the query with the previous title's values.
    Q_Cotacao.BeforeOpen = [this](kv::db::DataSet &) { Q_CotacaoBeforeOpen(); };
    Q_Cotacao.AfterOpen = [](kv::db::DataSet &d) {
        d.FieldByName(QStringLiteral("VALOR_CAMBIO")).setDisplayFormat(QStringLiteral(",0.00"));
        d.FieldByName(QStringLiteral("COTACAO_HOJE")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Cotacao.setDataSet(&Q_Cotacao);
}

CotacaoTitulo::~CotacaoTitulo()
{
    DS_Cotacao.setDataSet(nullptr);
}

void CotacaoTitulo::Q_CotacaoBeforeOpen()
{
    Q_Cotacao.ParamByName(QStringLiteral("ORIGEM"))
        .setAsString(m_origem ? m_origem() : m_titulo.FieldByName(QStringLiteral("ORIGEM")).AsString());
    // VALOR_CAMBIO is looked up with FindField because the record may lack it. Null is bound in
    // that case, and a title of origin 'T' gets a null exchange value.
    const kv::db::Field *cambio = m_titulo.FindField(QStringLiteral("VALOR_CAMBIO"));
    Q_Cotacao.ParamByName(QStringLiteral("VALOR")).setValue(cambio ? cambio->Value() : QVariant());
    // Despite its name, :HOJE receives the title's issue date, so both lookups, COTACAO_HOJE
    // included, are made for that day.
    Q_Cotacao.ParamByName(QStringLiteral("HOJE")).setAsDate(m_titulo.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate());
    Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE"))
        .setValue(m_titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
}

// The close is what makes the next Open run BeforeOpen again and read the values typed since.
void CotacaoTitulo::Abre()
{
    Q_Cotacao.Close();
    Q_Cotacao.Open();
}
