/*
 * Shows the settlement history of one payable title on a tab and prints it as a report. The
 * constructor builds the grid, the summary panels and the queries, and Abre fills them for the
 * title that is current in the linked dataset. Currency captions and line visibility come first,
 * then the settlements in Q_Baixa, then the totals in Q_Resumo. The SQL text is assembled by free
 * functions, and the text last used for the list is kept so that the unfiltered list and a
 * filtered sum share it. The report reuses the open queries and the captions on screen, so it
 * depends on Abre having run.
 */
#include "payables/HistoricoPagamentoTitulo.h"

#include "framework/GridControl.h"
#include "framework/reports/MolduraRelatorio.h"
#include "framework/reports/U_Preview.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/report/ReportItems.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_SQL.h"

#include <QTableView>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// Given to the value fields of the history each time it opens; VALOR_LIQUIDADO then copies it from
// VALOR_ABERTO.
const QString FormatoValor = QStringLiteral("##,###,##0.00");
// Has to stay equal to the 'Aprovado' literals in the SQL: sqlBaixa compares SITUACAO with that
// word to decide which rows count as settled, so a different spelling here would take invoice
// payments out of the sum.
const QString Aprovado = QStringLiteral("Aprovado");

// The bank columns of a settlement made through a bank movement M (account CC, agency AG).
const char *const ColunasMovimento =
    "       coalesce(AG.CODIGO_BANCO, 0) CODIGO_BANCO, coalesce(AG.CODIGO_AGENCIA, '0') CODIGO_AGENCIA,\n"
    "       coalesce(CC.NUMERO_CONTA, '0') NUMERO_CONTA, concat('(', M.ESPECIE, ') ', M.DOCUMENTO) DOCUMENTO,\n";

// Supplies the aliases CC and AG that ColunasMovimento reads, and must come after the join that
// introduces M. The joins are LEFT so that a payment without a bank movement still appears, with
// bank 0 and account '0'.
const char *const JuncaoMovimento =
    "  LEFT JOIN KALVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN KALVO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n";

// An invoice payment from table `tabela`, alias F, with the situation shown.
QString fonteFatura(const QString &tabela, const QString &situacao, const QString &condicao)
{
    // The columns follow the order of the other selects in sqlBaixa, because UNION ALL matches
    // them by position; fields an invoice payment lacks are filled with 0, '0' or a typed NULL. A
    // payment offset by return note 4521 shows "(DEV-NF: 4521)", others show their kind and title
    // number. CONFIG_KALVO is joined on 1 = 1 and so must hold a single row, as a second would
    // double the payments. The condition goes after the WHERE, hence it has to begin with AND.
    return QStringLiteral(
               "SELECT 0 ESTORNO, '%1' SITUACAO, F.DATA_PAGAMENTO DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO,\n"
               "       F.DATA_CRIACAO, 0 CODIGO_BANCO, '0' CODIGO_AGENCIA, '0' NUMERO_CONTA,\n"
               "       CASE WHEN F.ID_NOTA_DEVOLUCAO_ABATIMENTO IS NOT NULL\n"
               "            THEN concat('(DEV-NF: ', ND.NUMERO_NOTA_SAIDA, ')')\n"
               "            ELSE concat('(', F.CODIGO_ESPECIE, ') ', F.NUMERO_TITULO) END DOCUMENTO,\n"
               "       coalesce(F.JUROS, 0) + coalesce(F.MULTA, 0) ACRESCIMOS,\n"
               "       coalesce(F.DESCONTO, 0) + coalesce(F.ABATIMENTO, 0) DESCONTOS,\n"
               "       F.VALOR_LIQUIDO, F.VALOR_BRUTO, T.DESCONTO_DIARIO, CAST(NULL AS varchar) CONCILIADO,\n"
               "       IT.CIFRA, 0 VALOR_COTACAO, F.OBSERVACAO\n"
               "  FROM %2 F\n"
               "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN KALVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA\n"
               "    ON NA.ID_NOTA_DEVOLUCAO_ABATIMENTO = F.ID_NOTA_DEVOLUCAO_ABATIMENTO\n"
               "  LEFT JOIN KALVO_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO\n"
               "  LEFT JOIN KALVO.CONFIG_KALVO CF ON 1 = 1\n"
               // Shown in the title's currency when it is the first foreign one, else in the national.
               "  LEFT JOIN KALVO_FIN.INDICE IT ON IT.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = CF.MOEDA_ESTRANGEIRA1\n"
               "                                     THEN T.CODIGO_INDICE ELSE CF.MOEDA_NACIONAL END\n"
               " WHERE F.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)\n")
               .arg(situacao, tabela)
        + condicao;
}

// A reversed payment (ESTORNO 0, the movement it made, its payment date) or its reversal
// (ESTORNO 1, the movement that reversed it, the reversal date).
QString fonteEstorno(bool estorno)
{
    // Both variants read the same ESTORNO_PAGAMENTO_TITULO rows and return the same positive
    // amounts; they differ in flag, date and bank movement. The sign is therefore left to whoever
    // adds the rows up, who must subtract those with ESTORNO 1. Each arg() call works on its own
    // literal before the pieces are joined, which is why %1 can mean the flag in the first and the
    // movement column in the later one.
    return QStringLiteral(
               "SELECT %1 ESTORNO, 'Aprovado' SITUACAO, %2 DATA, E.CODIGO_TIPO_BAIXA, E.USUARIO, E.DATA_CRIACAO,\n")
               .arg(estorno ? 1 : 0)
               .arg(estorno ? QStringLiteral("EP.DATA_ESTORNO") : QStringLiteral("E.DATA_PAGAMENTO"))
        + QString::fromLatin1(ColunasMovimento)
        + QStringLiteral(
               "       coalesce(E.JUROS, 0) + coalesce(E.MULTA, 0) ACRESCIMOS,\n"
               "       coalesce(E.DESCONTO, 0) + coalesce(E.ABATIMENTO, 0) DESCONTOS,\n"
               "       E.VALOR_LIQUIDO, E.VALOR_BRUTO, T.DESCONTO_DIARIO,\n"
               "       CASE WHEN M.SITUACAO = 'C' THEN '*' END CONCILIADO, I.CIFRA, E.VALOR_COTACAO, E.OBSERVACAO\n"
               "  FROM KALVO_FIN.ESTORNO_PAGAMENTO_TITULO E\n"
               "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = E.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN KALVO_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
               "  LEFT JOIN KALVO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = %1\n")
               .arg(estorno ? QStringLiteral("EP.SEQUENCIAL_MOVIMENTO_GERADO")
                            : QStringLiteral("E.SEQUENCIAL_MOVIMENTO_BANCARIO"))
        + QString::fromLatin1(JuncaoMovimento)
        + QStringLiteral("  LEFT JOIN KALVO_FIN.INDICE I ON I.CODIGO_INDICE = E.MOEDA_PAGAMENTO\n"
                         " WHERE E.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)\n");
}

// Builds the list from five selects: payments, invoice payments, invoice payments awaiting
// approval, reversed payments and their reversals. UNION ALL is needed because two settlements
// with identical values are still two settlements. A column added to one select has to be added at
// the same position in the others and in the outer list.
QString sqlBaixa()
{
    const QString pagamentos =
        QStringLiteral("SELECT 0 ESTORNO, 'Aprovado' SITUACAO, PAGAMENTO_TITULO.DATA_PAGAMENTO DATA,\n"
                       "       PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO,\n"
                       "       PAGAMENTO_TITULO.DATA_CRIACAO,\n")
        + QString::fromLatin1(ColunasMovimento)
        + QStringLiteral(
              "       coalesce(PAGAMENTO_TITULO.JUROS, 0) + coalesce(PAGAMENTO_TITULO.MULTA, 0) ACRESCIMOS,\n"
              "       coalesce(PAGAMENTO_TITULO.DESCONTO, 0) + coalesce(PAGAMENTO_TITULO.ABATIMENTO, 0) DESCONTOS,\n"
              "       PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO, T.DESCONTO_DIARIO,\n"
              "       CASE WHEN M.SITUACAO = 'C' THEN '*' END CONCILIADO, I.CIFRA,\n"
              "       PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO\n"
              "  FROM KALVO_FIN.PAGAMENTO_TITULO\n"
              "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR\n"
              "  LEFT JOIN KALVO_FIN.MOVIMENTO_BANCARIO M\n"
              "    ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO\n")
        + QString::fromLatin1(JuncaoMovimento)
        + QStringLiteral("  LEFT JOIN KALVO_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.MOEDA_PAGAMENTO\n"
                         " WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)\n"
                         "/*FILTRO*/\n");
    // VALOR_ABERTO does not depend on the settlement row, so it repeats on each one. For a title
    // in another currency it is the unpaid part times today's index: 1,000.00 less 400.00 settled,
    // at an index of 5.00, gives 3,000.00. VALOR_LIQUIDADO also repeats, as its window spans the
    // whole result: an approved 100.00, a reversed 50.00 (+50.00 and -50.00) and a pending 30.00
    // give 100.00. Ordering by ESTORNO last puts a reversal after its payment when both fall on
    // the same date, since they share DATA_CRIACAO.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT X.ESTORNO, X.SITUACAO, X.DATA, X.CODIGO_TIPO_BAIXA, X.USUARIO, X.DATA_CRIACAO,\n"
                          "       X.CODIGO_BANCO, X.CODIGO_AGENCIA, X.NUMERO_CONTA, X.DOCUMENTO, X.ACRESCIMOS,\n"
                          "       X.DESCONTOS, X.VALOR_LIQUIDO, X.VALOR_BRUTO, X.DESCONTO_DIARIO, X.CONCILIADO,\n"
                          "       X.CIFRA, X.VALOR_COTACAO, X.OBSERVACAO,\n"
                          "       CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL\n"
                          "            THEN (T.VALOR - ROUND(PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR,\n"
                          "                                  CAST(:HOJE AS date), T.CODIGO_INDICE), 2))\n"
                          "                 * KALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS date))\n"
                          "            ELSE PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,\n"
                          // A reversal takes back what its reversed payment had settled.
                          "       sum(CASE WHEN X.SITUACAO <> 'Aprovado' THEN 0\n"
                          "                WHEN X.ESTORNO = 1 THEN -coalesce(X.VALOR_LIQUIDO, 0)\n"
                          "                ELSE coalesce(X.VALOR_LIQUIDO, 0) END) OVER () VALOR_LIQUIDADO\n"
                          "  FROM (\n")
        + pagamentos + QStringLiteral("UNION ALL\n")
        + fonteFatura(QStringLiteral("KALVO_FIN.PAGAMENTO_FATURA"), Aprovado, {})
        + QStringLiteral("UNION ALL\n")
        + fonteFatura(QStringLiteral("KALVO_GER.PAGAMENTO_FATURA_WF"), QStringLiteral("Aguardando Aprovação"),
                      QStringLiteral("   AND F.SITUACAO = 'P'\n"))
        + QStringLiteral("UNION ALL\n") + fonteEstorno(false) + QStringLiteral("UNION ALL\n")
        + fonteEstorno(true)
        + QStringLiteral(") X\n"
                         "  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)\n"
                         "  LEFT JOIN KALVO.CONFIG_KALVO CFG ON 1 = 1\n"
                         " ORDER BY X.DATA, X.DATA_CRIACAO, X.ESTORNO");
}

// The title's payment currencies other than the national one, in the order of their first
// bank movement: the first and the second.
const char *const MoedasPagamento =
    "  LEFT JOIN LATERAL (SELECT MP.MOEDA, row_number() OVER (ORDER BY MP.PRIMEIRO) ORDEM\n"
    "                       FROM (SELECT P.MOEDA_PAGAMENTO MOEDA,\n"
    "                                    min(coalesce(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0)) PRIMEIRO\n"
    "                               FROM KALVO_FIN.PAGAMENTO_TITULO P\n"
    "                              WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS numeric)\n"
    "                                AND P.MOEDA_PAGAMENTO IS NOT NULL\n"
    "                                AND P.MOEDA_PAGAMENTO IS DISTINCT FROM C.MOEDA_NACIONAL\n"
    "                              GROUP BY P.MOEDA_PAGAMENTO) MP) M1 ON M1.ORDEM = 1\n"
    "  LEFT JOIN LATERAL (SELECT MP.MOEDA, row_number() OVER (ORDER BY MP.PRIMEIRO) ORDEM\n"
    "                       FROM (SELECT P.MOEDA_PAGAMENTO MOEDA,\n"
    "                                    min(coalesce(P.SEQUENCIAL_MOVIMENTO_BANCARIO, 0)) PRIMEIRO\n"
    "                               FROM KALVO_FIN.PAGAMENTO_TITULO P\n"
    "                              WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS numeric)\n"
    "                                AND P.MOEDA_PAGAMENTO IS NOT NULL\n"
    "                                AND P.MOEDA_PAGAMENTO IS DISTINCT FROM C.MOEDA_NACIONAL\n"
    "                              GROUP BY P.MOEDA_PAGAMENTO) MP) M2 ON M2.ORDEM = 2\n";

// Reads the currency symbols that Abre turns into captions. The symbols are scalar subqueries, so
// a currency that is not set or not found gives a null symbol and the row itself remains.
QString sqlMoedas()
{
    // MoedasPagamento refers to C.MOEDA_NACIONAL from inside its lateral joins, so CONFIG_KALVO
    // must come before it under the alias C. A payment without a bank movement counts as movement
    // 0 there, which ranks its currency ahead of those with a real movement.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT (SELECT I.CIFRA FROM KALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
                          "       (SELECT I.CIFRA FROM KALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
                          "       C.CONTA_MOEDA_INTERNACIONAL,\n"
                          "       (SELECT I.CIFRA FROM KALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = M1.MOEDA) CIFRA_PAGAMENTO1,\n"
                          "       (SELECT I.CIFRA FROM KALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = M2.MOEDA) CIFRA_PAGAMENTO2\n"
                          "  FROM KALVO.CONFIG_KALVO C\n")
        + QString::fromLatin1(MoedasPagamento);
}

// Ranks the payment currencies with the same fragment as sqlMoedas but returns their codes, which
// Abre hands to Q_Resumo as parameters.
QString sqlConfigKalvo()
{
    // With a single foreign payment currency M2 finds no row, and MOEDA_INTERNACIONAL2 comes back
    // null while the row is still returned.
    return QStringLiteral("/*PRG #4044*/\n"
                          "SELECT C.CONTA_MOEDA_INTERNACIONAL, M1.MOEDA MOEDA_INTERNACIONAL1, M2.MOEDA MOEDA_INTERNACIONAL2\n"
                          "  FROM KALVO.CONFIG_KALVO C\n")
        + QString::fromLatin1(MoedasPagamento);
}

// The liquidated totals: payments by their currency, invoice payments by the title's.
QString sqlResumo()
{
    // The payments are joined to the configuration with LEFT JOIN ON 1 = 1, so a title without
    // payments still yields a row of zeros. A payment without a currency counts as national. With
    // CONTA_MOEDA_INTERNACIONAL at 0, a first foreign currency that sums to 500.00 gives 500.00;
    // if it sums to zero, or the setting is not 0, the sum for :moeda_internacional1 is taken
    // instead. A null parameter equals no currency, so that sum becomes 0.
    return QStringLiteral(
        "/*PRG #4044*/\n"
        "SELECT coalesce(sum(CASE WHEN X.MOEDA = C.MOEDA_NACIONAL THEN X.VALOR END), 0) VALOR_LIQUIDADO_N,\n"
        "       CASE WHEN coalesce(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0\n"
        "             AND coalesce(sum(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA1 THEN X.VALOR END), 0) <> 0\n"
        "            THEN coalesce(sum(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA1 THEN X.VALOR END), 0)\n"
        "            ELSE coalesce(sum(CASE WHEN X.MOEDA = CAST(:moeda_internacional1 AS numeric) THEN X.VALOR END), 0)\n"
        "       END VALOR_LIQUIDADO1_E,\n"
        "       CASE WHEN coalesce(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0\n"
        "             AND coalesce(sum(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA2 THEN X.VALOR END), 0) <> 0\n"
        "            THEN coalesce(sum(CASE WHEN X.MOEDA = C.MOEDA_ESTRANGEIRA2 THEN X.VALOR END), 0)\n"
        "            ELSE coalesce(sum(CASE WHEN X.MOEDA = CAST(:moeda_internacional2 AS numeric) THEN X.VALOR END), 0)\n"
        "       END VALOR_LIQUIDADO2_E\n"
        "  FROM KALVO.CONFIG_KALVO C\n"
        "  LEFT JOIN (SELECT coalesce(P.MOEDA_PAGAMENTO, CN.MOEDA_NACIONAL) MOEDA, P.VALOR_LIQUIDO VALOR\n"
        "               FROM KALVO_FIN.PAGAMENTO_TITULO P\n"
        "               LEFT JOIN KALVO.CONFIG_KALVO CN ON 1 = 1\n"
        "              WHERE P.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)\n"
        "             UNION ALL\n"
        "             SELECT T.CODIGO_INDICE, F.VALOR_LIQUIDO\n"
        "               FROM KALVO_FIN.PAGAMENTO_FATURA F\n"
        "               JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
        "              WHERE F.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial AS numeric)) X ON 1 = 1\n"
        " GROUP BY C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2, C.CONTA_MOEDA_INTERNACIONAL");
}

// One summary line of a panel: its caption at the left, its value at the right.
struct Linha
{
    // Both controls are created with the panel as parent; this struct merely carries the pointers.
    Label *rotulo;
    DBText *valor;
};

// Creates the pair without binding or placing it: the caller binds the value to a field, and
// posiciona or legendasMoeda gives both their geometry.
Linha linha(Panel *painel, const QString &nome, const QString &legenda, const QString &nomeValor)
{
    auto *rotulo = new Label(painel, nome, legenda);
    auto *valor = new DBText(painel, nomeValor);
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return {rotulo, valor};
}

// Places the label at the left margin and the value against the right one. In a panel 409 wide the
// value runs from 283 to 403, which leaves the same margin of 6 as the label has on its side.
void posiciona(const Linha &l, int topo, int largura)
{
    l.rotulo->setGeometry(6, topo, 150, 17);
    l.valor->setGeometry(largura - 126, topo, 120, 17);
}

// Fields the dataset does not have are passed over, so a list may name more columns than a query
// returns. It works on existing field objects and therefore has to run after the dataset opens.
void formata(kv::db::DataSet &q, std::initializer_list<const char *> campos, const QString &formato)
{
    for (const char *c : campos)
        if (kv::db::Field *f = q.FindField(QString::fromLatin1(c)))
            f->setDisplayFormat(formato);
}

} // namespace

// The title's dataset in `ligacao` is borrowed and used without a null check, so it must be set
// and must outlive this object. The controls are created on the tab itself, and this object is a
// child of that tab too.
HistoricoPagamentoTitulo::HistoricoPagamentoTitulo(QWidget *aba, const LigacaoTitulo &ligacao)
    : QObject(aba)
    , m_ligacao(ligacao)
{
    Q_Baixa.SQL().SetText(sqlBaixa());
    // Read for every title shown: prepared once per session, its plan is made once (see
    // Q_TituloPagar).
    Q_Baixa.setPrepared(true);
    // Formats given once the fields exist; the controls then show the formatted values.
    Q_Baixa.AfterOpen = [this](kv::db::DataSet &q) {
        formata(q, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                    "VALOR_COTACAO"},
                FormatoValor);
        // Copies the format just given to VALOR_ABERTO, so it has to stay after the formata call
        // above.
        q.FieldByName(QStringLiteral("VALOR_LIQUIDADO"))
            .setDisplayFormat(q.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayFormat());
        DS_Baixa.notifyDataChanged(nullptr);
    };
    Q_Moedas.SQL().SetText(sqlMoedas());
    Q_ConfigKalvo.SQL().SetText(sqlConfigKalvo());
    Q_Resumo.SQL().SetText(sqlResumo());
    Q_Resumo.AfterOpen = [this](kv::db::DataSet &q) {
        formata(q, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, QStringLiteral(",0.00"));
        DS_Resumo.notifyDataChanged(nullptr);
    };
    DS_Baixa.setDataSet(&Q_Baixa);
    DS_Resumo.setDataSet(&Q_Resumo);
    // The original and updated values and the quotations are read straight from the caller's
    // dataset, and follow its current record without a query here.
    DS_Titulo.setDataSet(m_ligacao.titulo);

    // A tab that already has a layout keeps it and the controls are appended; a second layout on
    // the same widget would be refused by Qt.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);

    auto *barra = new Panel(aba, QStringLiteral("Panel_Historico"));
    auto *botoes = new QHBoxLayout(barra);
    b_imprimir = new SpeedButton(barra, QStringLiteral("b_imprimir"), QStringLiteral("Im&prime"));
    b_imprimir->SetHint(QStringLiteral("Imprime Histórico Pagamento"));
    // Stays disabled until abreBaixa finds at least one settlement.
    b_imprimir->SetEnabled(false);
    botoes->addWidget(b_imprimir);
    botoes->addStretch();
    layout->addWidget(barra);

    DBGrid1 = new GridControl(aba, QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Baixa);
    DBGrid1->setReadOnly(true);
    // The order here is the order of the columns on screen. The report has its own list in
    // ColunasRelatorio, so a column added here does not appear in print by itself.
    const std::pair<const char *, const char *> colunas[] = {
        {"CONCILIADO", "Conc."},          {"DATA", "Data"},
        {"CODIGO_TIPO_BAIXA", "Tipo"},    {"CIFRA", "Moeda"},
        {"VALOR_BRUTO", "Bruto"},         {"ACRESCIMOS", "Acréscimos"},
        {"DESCONTOS", "Descontos"},       {"VALOR_LIQUIDO", "Líquido"},
        {"VALOR_COTACAO", "Cotação"},     {"CODIGO_BANCO", "Banco"},
        {"CODIGO_AGENCIA", "Agência"},    {"NUMERO_CONTA", "Conta"},
        {"SITUACAO", "Situação"},         {"DOCUMENTO", "Documento"},
        {"OBSERVACAO", "Observações"},    {"USUARIO", "Usuário"},
        {"DATA_CRIACAO", "Data Criação"},
    };
    // The captions hold accented letters and are decoded as UTF-8; the field names are plain
    // ASCII, for which Latin-1 is enough.
    for (const auto &[campo, legenda] : colunas)
        DBGrid1->addColumn(QString::fromLatin1(campo), QString::fromUtf8(legenda)).setEditable(false);
    // Reversals in red; the selected cell of the focused grid as usual.
    DBGrid1->onCustomDrawCell = [this](kv::grid::CellStyle &s) {
        if (s.selected && DBGrid1->tableView()->hasFocus()) {
            s.foreground = Qt::white;
            return;
        }
        // The value is looked up by the row being drawn, translated from grid row to data row,
        // because the current record is in general another one. Reading the field directly would
        // colour the whole grid by the selected settlement.
        const QVariant estorno =
            Q_Baixa.valueAt(DBGrid1->dataRow(s.row), Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).Index());
        s.foreground = estorno.toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
    };
    layout->addWidget(DBGrid1);

    PopupHistorico = new PopupMenu(aba, QStringLiteral("PopupHistorico"));
    Imprime1 = new MenuItem(PopupHistorico, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    // Ties Ctrl+P to the grid, so the shortcut is meant for when the user is in the history and
    // not elsewhere in the window.
    Imprime1->SetShortCutScope(DBGrid1);
    // The menu and the shortcut go through the button, so its enabled state governs all three ways
    // of printing.
    Imprime1->OnClick = [this] {
        if (b_imprimir->Enabled())
            b_imprimir->Click();
    };
    // Qt emits customContextMenuRequested only under this policy; without it the popup would not
    // open.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the grid's coordinates and popup() expects screen coordinates. The menu
    // is the context object, so the connection ends when the menu is destroyed.
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupHistorico,
            [this](const QPoint &p) { PopupHistorico->popup(DBGrid1->mapToGlobal(p)); });
    b_imprimir->OnClick = [this] { b_imprimirClick(); };

    // The summary: legend, national currency, quotation and foreign currency side by side.
    Panel3 = new Panel(aba, QStringLiteral("Panel3"));
    Panel3->setMinimumHeight(130);
    layout->addWidget(Panel3);
    pLegenda = new Panel(Panel3, QStringLiteral("pLegenda"));
    pLegenda->setGeometry(0, 0, 192, 130);
    auto *liquidacao = new Label(pLegenda, QStringLiteral("lbLiquidacao"), QStringLiteral("Liquidação"));
    liquidacao->setGeometry(8, 8, 170, 17);
    auto *estorno = new Label(pLegenda, QStringLiteral("lbEstorno"), QStringLiteral("Estorno"));
    estorno->setGeometry(8, 28, 170, 17);
    estorno->setStyleSheet(QStringLiteral("color: red"));

    pMoedaNacional = new Panel(Panel3, QStringLiteral("pMoedaNacional"));
    lbMoedaNacional = new Label(pMoedaNacional, QStringLiteral("lbMoedaNacional"), QStringLiteral("Moeda Nacional"));
    // The lines of this panel get no position here: legendasMoeda stacks them, since how many are
    // shown depends on the title.
    const Linha original = linha(pMoedaNacional, QStringLiteral("lbOriginal"), QStringLiteral("Original"),
                                 QStringLiteral("DBTextOriginal"));
    original.valor->bind(&DS_Titulo, QStringLiteral("VALOR_TITULO"));
    // Kept as members because legendasMoeda places this line again whenever the panel's width or
    // the set of visible lines changes.
    m_original = {original.rotulo, original.valor};
    const Linha atualizado = linha(pMoedaNacional, QStringLiteral("lbAtualizado"), QStringLiteral("Atualizado"),
                                   QStringLiteral("DBTextAtualizado"));
    atualizado.valor->bind(&DS_Titulo, QStringLiteral("VALOR_ATUALIZADO"));
    m_atualizado = {atualizado.rotulo, atualizado.valor};
    const Linha nacional = linha(pMoedaNacional, QStringLiteral("LbNacional"), QStringLiteral("Liquidado"),
                                 QStringLiteral("DBTextLiquidadoN"));
    LbNacional = nacional.rotulo;
    DBTextLiquidadoN = nacional.valor;
    DBTextLiquidadoN->bind(&DS_Resumo, QStringLiteral("VALOR_LIQUIDADO_N"));
    const Linha e1 = linha(pMoedaNacional, QStringLiteral("LbEstrangeira1"), QStringLiteral("Liquidado"),
                           QStringLiteral("DBTextLiquidado1E"));
    LbEstrangeira1 = e1.rotulo;
    DBTextLiquidado1E = e1.valor;
    DBTextLiquidado1E->bind(&DS_Resumo, QStringLiteral("VALOR_LIQUIDADO1_E"));
    const Linha e2 = linha(pMoedaNacional, QStringLiteral("LbEstrangeira2"), QStringLiteral("Liquidado"),
                           QStringLiteral("DBTextLiquidado2E"));
    LbEstrangeira2 = e2.rotulo;
    DBTextLiquidado2E = e2.valor;
    DBTextLiquidado2E->bind(&DS_Resumo, QStringLiteral("VALOR_LIQUIDADO2_E"));
    const Linha aberto = linha(pMoedaNacional, QStringLiteral("LbEmAberto"), QStringLiteral("Em Aberto"),
                               QStringLiteral("DBText11"));
    // Left unbound here, as its source changes with the title: atualizaEmAberto binds it after
    // each read of the settlements.
    LbEmAberto = aberto.rotulo;
    DBText11 = aberto.valor;

    pCotacao = new Panel(Panel3, QStringLiteral("pCotacao"));
    pCotacao->setGeometry(602, 0, 76, 130);
    new Label(pCotacao, QStringLiteral("lbCotacao"), QStringLiteral("Cotação"));
    auto *cambio = new DBText(pCotacao, QStringLiteral("DBTextValorCambio"));
    cambio->setGeometry(4, 44, 70, 17);
    cambio->bind(&DS_Titulo, QStringLiteral("VALOR_CAMBIO"));
    auto *cotacaoHoje = new DBText(pCotacao, QStringLiteral("DBTextCotacaoHoje"));
    cotacaoHoje->setGeometry(4, 64, 70, 17);
    cotacaoHoje->bind(&DS_Titulo, QStringLiteral("COTACAO_HOJE"));

    pMoedaEstrangeira = new Panel(Panel3, QStringLiteral("pMoedaEstrangeira"));
    pMoedaEstrangeira->setGeometry(680, 0, 200, 130);
    // The caption is a starting text; Abre replaces it with the symbol of the title's currency.
    lbMoedaEstrangeira = new Label(pMoedaEstrangeira, QStringLiteral("lbMoedaEstrangeira"), QStringLiteral("U$"));
    lbMoedaEstrangeira->setGeometry(6, 4, 190, 17);
    const Linha originalE = linha(pMoedaEstrangeira, QStringLiteral("lbOriginalE"), QStringLiteral("Original"),
                                  QStringLiteral("DBTextOriginalE"));
    originalE.valor->bind(&DS_Titulo, QStringLiteral("VALOR_TOTAL"));
    posiciona(originalE, 24, 200);
    const Linha atualizadoE = linha(pMoedaEstrangeira, QStringLiteral("lbAtualizadoE"),
                                    QStringLiteral("Atualizado"), QStringLiteral("DBTextAtualizadoE"));
    atualizadoE.valor->bind(&DS_Titulo, QStringLiteral("VALOR_ATUALIZADO_DOLAR"));
    posiciona(atualizadoE, 44, 200);
    // Has to come after all the summary labels are created, because it ends in legendasMoeda,
    // which dereferences each of them. The foreign panels stay hidden until Abre meets a title in
    // another currency.
    ExibePaineisMoeda(false);
}

// The grid and texts belong to the tab and not to this object, so they may still exist while its
// members are being destroyed. Detaching the sources first cuts their link to queries that are
// about to go, and to the borrowed title dataset.
HistoricoPagamentoTitulo::~HistoricoPagamentoTitulo()
{
    DS_Baixa.setDataSet(nullptr);
    DS_Resumo.setDataSet(nullptr);
    DS_Titulo.setDataSet(nullptr);
}

// Read from the current record at each call, so every query gets the title the dataset stands on
// at that moment; moving that dataset halfway through a load would mix two titles.
qint64 HistoricoPagamentoTitulo::titulo() const
{
    return m_ligacao.titulo->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
}

// Returns an empty string when the code matches no currency. A null code matches none either, as
// an SQL comparison with null is never true.
QString HistoricoPagamentoTitulo::CifraIndice(const QVariant &codigoMoeda)
{
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    q.SQL().Add(QStringLiteral("SELECT I.CIFRA FROM KALVO_FIN.INDICE I"));
    q.SQL().Add(QStringLiteral(" WHERE I.CODIGO_INDICE = CAST(:CODIGO_MOEDA AS numeric)"));
    q.ParamByName(QStringLiteral("CODIGO_MOEDA")).setValue(codigoMoeda);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// Switches between the narrow and the wide layout of the national panel, then stacks its lines
// again. The captions are not touched, so Abre sets the foreign one afterwards.
void HistoricoPagamentoTitulo::ExibePaineisMoeda(bool mostraEstrangeira)
{
    pLegenda->SetVisible(true);
    pMoedaNacional->SetVisible(true);
    pCotacao->SetVisible(mostraEstrangeira);
    pMoedaEstrangeira->SetVisible(mostraEstrangeira);
    // Beside the 192 wide legend the panel takes 409 and ends at 601, just before the quotation at
    // 602; with no foreign panels it takes 608 and ends at 800. It must precede legendasMoeda,
    // which reads the new width to align the values.
    pMoedaNacional->setGeometry(192, 0, mostraEstrangeira ? 409 : 608, 130);
    pCotacao->move(602, 0);
    pMoedaEstrangeira->move(680, 0);
    legendasMoeda();
}

// The summary lines one under the other; "Em Aberto" under the last liquidated line shown.
void HistoricoPagamentoTitulo::legendasMoeda()
{
    const int largura = pMoedaNacional->width();
    lbMoedaNacional->setGeometry(6, 4, largura - 12, 17);
    int topo = 24;
    // A hidden label takes no space, so the lines below it move up. Only the label is tested,
    // which means label and value have to be shown and hidden together. With one foreign line
    // visible the tops are 24, 44, 64, 84 and 104 for "Em Aberto"; without it "Em Aberto" stands
    // at 84.
    const auto coloca = [&](Label *rotulo, DBText *valor) {
        if (!rotulo->Visible())
            return;
        posiciona({rotulo, valor}, topo, largura);
        topo += 20;
    };
    coloca(m_original.first, m_original.second);
    coloca(m_atualizado.first, m_atualizado.second);
    coloca(LbNacional, DBTextLiquidadoN);
    coloca(LbEstrangeira1, DBTextLiquidado1E);
    coloca(LbEstrangeira2, DBTextLiquidado2E);
    coloca(LbEmAberto, DBText11);
}

// Loads everything for the title's current record, which must exist when this is called.
// Visibility and captions are settled before the data, and the settlements before the totals;
// ReabreBaixa repeats just the settlement part.
void HistoricoPagamentoTitulo::Abre()
{
    const qint64 chave = titulo();
    kv::db::DataSet &t = *m_ligacao.titulo;
    const QVariant moedaTitulo = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();

    // Currency captions.
    Q_Moedas.Close();
    // The queries keep their text between titles; each is closed, given the new key and opened
    // again.
    Q_Moedas.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setAsInteger(chave);
    Q_Moedas.Open();
    const bool temMoedas = !Q_Moedas.IsEmpty();
    if (temMoedas) {
        lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional") + QStringLiteral(" (")
                                    + Q_Moedas.FieldByName(QStringLiteral("CIFRA_NACIONAL")).AsString()
                                    + QStringLiteral(") "));
        // Uses FindField because the linked dataset need not have a CIFRA column; the caption then
        // stays as it was.
        if (kv::db::Field *cifra = t.FindField(QStringLiteral("CIFRA")))
            lbMoedaEstrangeira->SetCaption(cifra->AsString());
    }
    // A title without a currency is treated as national. If the national currency is not
    // configured, a title that has a currency counts as foreign.
    const QVariant moedaNacional = BuscaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const bool estrangeiro = !moedaTitulo.isNull()
        && (moedaNacional.isNull() || moedaTitulo.toLongLong() != moedaNacional.toLongLong());
    if (estrangeiro) {
        ExibePaineisMoeda(true);
        // Overrides the caption set above with the symbol looked up by the title's own currency
        // code.
        lbMoedaEstrangeira->SetCaption(CifraIndice(moedaTitulo));
    } else {
        ExibePaineisMoeda(false);
    }

    // The liquidated lines.
    if (temMoedas) {
        const QString cifraE1 = Q_Moedas.FieldByName(QStringLiteral("CIFRA_ESTRANGEIRA1")).AsString();
        const int conta = int(Q_Moedas.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger());
        const QString pag1 = Q_Moedas.FieldByName(QStringLiteral("CIFRA_PAGAMENTO1")).AsString();
        const QString pag2 = Q_Moedas.FieldByName(QStringLiteral("CIFRA_PAGAMENTO2")).AsString();
        // A null symbol reads as an empty string, so this is true as soon as one payment currency
        // other than the national one has a symbol.
        const bool pagamentoEstrangeiro = !pag1.isEmpty() || !pag2.isEmpty();
        // Label and value change together, as legendasMoeda looks at the label alone when it
        // assigns the places.
        const auto mostra = [](Label *rotulo, DBText *valor, bool visivel) {
            rotulo->SetVisible(visivel);
            valor->SetVisible(visivel);
        };
        // Nothing foreign to show: no symbol for the first foreign currency, a setting of 0 and no
        // foreign payment.
        if (cifraE1.isEmpty() && conta == 0 && !pagamentoEstrangeiro) {
            mostra(LbEstrangeira1, DBTextLiquidado1E, false);
            mostra(LbEstrangeira2, DBTextLiquidado2E, false);
        } else if (conta != 1 && !pagamentoEstrangeiro) {
            // No foreign payment yet, so the line names the configured first foreign currency:
            // with symbol US$ it reads "Liquidado (US$) ".
            mostra(LbEstrangeira1, DBTextLiquidado1E, true);
            LbEstrangeira1->SetCaption(QStringLiteral("Liquidado") + QStringLiteral(" (") + cifraE1
                                       + QStringLiteral(") "));
            mostra(LbEstrangeira2, DBTextLiquidado2E, false);
        } else {
            lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + QStringLiteral(" (") + pag1
                                           + QStringLiteral(") "));
            // Here the lines follow the currencies actually paid in. With payments in EUR alone,
            // the first line reads "Liquidado (EUR) " and the second is hidden; with none, both
            // are hidden.
            mostra(LbEstrangeira1, DBTextLiquidado1E, !pag1.isEmpty());
            if (!pag1.isEmpty())
                LbEstrangeira1->SetCaption(QStringLiteral("Liquidado") + QStringLiteral(" (") + pag1
                                           + QStringLiteral(") "));
            mostra(LbEstrangeira2, DBTextLiquidado2E, !pag2.isEmpty());
            if (!pag2.isEmpty())
                LbEstrangeira2->SetCaption(QStringLiteral("Liquidado") + QStringLiteral(" (") + pag2
                                           + QStringLiteral(") "));
        }
    } else {
        LbEstrangeira1->SetVisible(false);
        DBTextLiquidado1E->SetVisible(false);
    }
    // ExibePaineisMoeda stacked the lines before their visibility was decided, so they are stacked
    // once more to close or open the gaps.
    legendasMoeda();

    // The settlements, then the totals.
    abreBaixa();
    // Must be opened before Q_Resumo, whose two currency parameters come from its row.
    Q_ConfigKalvo.Close();
    Q_ConfigKalvo.ParamByName(QStringLiteral("sequencial_titulo_pagar")).setAsInteger(chave);
    Q_ConfigKalvo.Open();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("sequencial")).setAsInteger(chave);
    // Without a configuration row a null is passed, which matches no payment and so adds nothing
    // to the total.
    Q_Resumo.ParamByName(QStringLiteral("moeda_internacional1"))
        .setValue(Q_ConfigKalvo.IsEmpty() ? QVariant() : Q_ConfigKalvo.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value());
    Q_Resumo.ParamByName(QStringLiteral("moeda_internacional2"))
        .setValue(Q_ConfigKalvo.IsEmpty() ? QVariant() : Q_ConfigKalvo.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value());
    Q_Resumo.Open();
}

// Reads the settlements and brings along what depends on them: the print button and the source of
// "Em Aberto". Abre and ReabreBaixa both go through here.
void HistoricoPagamentoTitulo::abreBaixa()
{
    // The text is kept in the member so that ValorPagoSemModalidade can start from the very same
    // statement.
    sql_baixa = sqlBaixa();
    Q_Baixa.Close();
    Q_Baixa.SQL().SetText(sql_baixa);
    Q_Baixa.ParamByName(QStringLiteral("sequencial")).setAsInteger(titulo());
    // The day at which a foreign title's open balance is converted. ValorPagoSemModalidade takes
    // it from the same function, so both statements run with the same notion of today.
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).setAsDate(DataHoraServidor().date());
    Q_Baixa.Open();
    b_imprimir->SetEnabled(!Q_Baixa.IsEmpty());
    atualizaEmAberto();
}

// "Em Aberto": what the history computes when the title has settlements, else its updated value.
void HistoricoPagamentoTitulo::atualizaEmAberto()
{
    // VALOR_ABERTO is a column of the settlement rows, so a title without settlements has no row
    // to read it from. That is why the binding, and not just the value, changes.
    if (Q_Baixa.Active() && !Q_Baixa.IsEmpty())
        DBText11->bind(&DS_Baixa, QStringLiteral("VALOR_ABERTO"));
    else
        DBText11->bind(&DS_Titulo, QStringLiteral("VALOR_ATUALIZADO"));
}

// Adds up the gross values, subtracting the reversals. A reversed payment of 100.00 enters once as
// +100.00 and once as -100.00 and leaves the total unchanged.
kv::Money HistoricoPagamentoTitulo::ValorPagoSemModalidade()
{
    // The settlement list's own text with the filter, on a query of its own: the list on screen
    // stays as it is and need not be read again.
    kv::db::Query q(QStringLiteral("Data_Base"));
    // Before the first abreBaixa the member is still empty, and the text is built afresh.
    q.SQL().SetText(sql_baixa.isEmpty() ? sqlBaixa() : sql_baixa);
    q.setPrepared(true);
    // The condition begins with AND because the marker stands right after the WHERE of the
    // payments select. It restricts that select alone; the other four have no marker and return
    // their rows as before.
    SubstituiTextoSQL(q, QStringLiteral("/*FILTRO*/"),
                      QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    q.ParamByName(QStringLiteral("sequencial")).setAsInteger(titulo());
    q.ParamByName(QStringLiteral("HOJE")).setAsDate(DataHoraServidor().date());
    q.Open();
    kv::Money total;
    for (; !q.Eof(); q.Next()) {
        const kv::Money bruto = q.FieldByName(QStringLiteral("VALOR_BRUTO")).AsCurrency();
        // The rows carry positive amounts whatever their kind, so the sign has to be decided here
        // from ESTORNO.
        if (q.FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0)
            total -= bruto;
        else
            total += bruto;
    }
    return total;
}

// Refreshes the settlement list, the print button and "Em Aberto". The currency captions and the
// totals of Q_Resumo keep what the last Abre read.
void HistoricoPagamentoTitulo::ReabreBaixa()
{
    abreBaixa();
}

// Repeats the check behind the disabled button, since the query may have been closed or emptied
// since. The report is built anew for each print and takes its captions from the screen at that
// moment.
void HistoricoPagamentoTitulo::b_imprimirClick()
{
    if (!Q_Baixa.Active() || Q_Baixa.IsEmpty()) {
        Dialogs::information(QStringLiteral("Não há Dados para Imprimir! "));
        kv::Abort();
    }
    std::unique_ptr<kv::report::Report> relatorio = RelatorioHistorico();
    auto *visualizador = new TF_Preview(b_imprimir->window());
    // Releases the preview even if Execute throws. It is declared after the report, so it is
    // destroyed first and the preview is released while the report it was given still exists.
    struct Libera
    {
        TF_Preview *p;
        ~Libera() { p->Release(); }
    } libera{visualizador};
    visualizador->Execute(*relatorio);
}

namespace {

// Millimetres in an inch. The bands are laid out in millimetres, while the summary states its
// positions in inches and converts them with this.
constexpr double Polegada = 25.4;
// Height of a printed line in millimetres, shared by the labels, the fields and the detail band,
// so that a change here moves the header as well.
constexpr double LinhaRelatorio = 4.5;

// The report's small print, on the engine's own face.
QFont fonteRelatorio(const QFont &base, bool negrito)
{
    // Works on a copy of the item's own font, which keeps the face and changes size and weight
    // alone.
    QFont f = base;
    f.setPointSizeF(7);
    f.setBold(negrito);
    return f;
}

// The band owns the new label; the reference returned lets the caller align or move it afterwards.
kv::report::Label &rotuloRelatorio(kv::report::Band &banda, const QString &nome, const QString &texto,
                                   double left, double top, double width, bool negrito = false)
{
    auto &l = banda.add<kv::report::Label>(nome);
    l.setCaption(texto);
    l.setGeometry(left, top, width, LinhaRelatorio);
    l.setFont(fonteRelatorio(l.font(), negrito));
    return l;
}

// Like rotuloRelatorio, but bound to a dataset field. Pass `valor` for amounts, so that they align
// at the right and their decimals stand under each other.
kv::report::DBText &campoRelatorio(kv::report::Band &banda, const QString &nome, kv::db::DataSet *dados,
                                   const QString &campo, double left, double top, double width,
                                   bool valor = false)
{
    auto &t = banda.add<kv::report::DBText>(nome);
    t.setDataSet(dados);
    t.setFieldName(campo);
    t.setGeometry(left, top, width, LinhaRelatorio);
    t.setFont(fonteRelatorio(t.font(), false));
    if (valor)
        t.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

// A column of the settlement lines: its caption, its field and the widest text it usually
// holds; the report gives it the width of the wider of the two.
struct ColunaRelatorio
{
    // An empty `amostra` has a meaning of its own: posicoesColunas gives such a column whatever
    // width is left on the page.
    const char *titulo;
    const char *campo;
    const char *amostra;
    bool valor;
};

// The order is the printing order, and RelatorioHistorico pairs each entry with its position by
// index. The entry with the empty sample has to remain last, because it uses up the line.
constexpr ColunaRelatorio ColunasRelatorio[] = {
    {"Conc.", "CONCILIADO", "*", false},
    {"Data", "DATA", "00/00/0000", false},
    {"Tipo", "CODIGO_TIPO_BAIXA", "999", false},
    {"Moeda", "CIFRA", "US$", false},
    {"Bruto", "VALOR_BRUTO", "9.999.999,99", true},
    {"Acréscimos", "ACRESCIMOS", "99.999,99", true},
    {"Descontos", "DESCONTOS", "99.999,99", true},
    {"Líquido", "VALOR_LIQUIDO", "9.999.999,99", true},
    {"Banco", "CODIGO_BANCO", "999", false},
    {"Agência", "CODIGO_AGENCIA", "99999", false},
    {"Conta", "NUMERO_CONTA", "9999999999", false},
    {"Documento", "DOCUMENTO", "(DEV-NF: 999999)", false},
    // The last column takes the rest of the line.
    {"Usuário", "USUARIO", "", false},
};

// Gap between neighbouring columns, in millimetres.
constexpr double EspacoColunas = 1.5;

// Left edge and width of each column, side by side from the left margin.
std::vector<std::pair<double, double>> posicoesColunas(const QFont &titulo, const QFont &dado, double larguraPagina)
{
    // Each column starts where the previous one ended plus the gap: widths of 10 and 18 put the
    // first three columns at 0, 11.5 and 31. The caption is measured in the bold font and the
    // sample in the regular one, as each will be printed.
    std::vector<std::pair<double, double>> r;
    double esquerda = 0;
    for (const ColunaRelatorio &c : ColunasRelatorio) {
        double largura = std::max(kv::report::textWidthMm(titulo, QString::fromUtf8(c.titulo)),
                                  kv::report::textWidthMm(dado, QString::fromUtf8(c.amostra)));
        // Stretches the column to the right margin: on a body of 277 with 240 already used it gets
        // 37. If less is left than its caption needs, the caption's width stands.
        if (*c.amostra == '\0')
            largura = std::max(largura, larguraPagina - esquerda);
        r.emplace_back(esquerda, largura);
        esquerda += largura + EspacoColunas;
    }
    return r;
}

} // namespace

// Builds the report over datasets that it does not own, so it has to be printed before this object
// or the title's dataset goes away. Q_Baixa drives it, giving one detail line per settlement, and
// the summary takes the liquidated totals from Q_Resumo.
std::unique_ptr<kv::report::Report> HistoricoPagamentoTitulo::RelatorioHistorico()
{
    auto r = std::make_unique<kv::report::Report>(QStringLiteral("RB_Relatorio"));
    r->setTitle(QStringLiteral("Histórico Pagamento"));
    // Thirteen columns with a value of millions, the bank document and a user name of up to 30
    // letters: across the sheet they print whole, side by side.
    r->page().orientation = kv::report::Orientation::Landscape;
    r->setDataSet(&Q_Baixa);
    kv::db::DataSet *t = m_ligacao.titulo;

    // The height given here is provisional; it is set again once the position of the column
    // captions is known.
    kv::report::Band &cabecalho = r->addBand(kv::report::BandType::PageHeader, QStringLiteral("ppHeaderBand1"), 40);
    auto &logo = cabecalho.add<kv::report::Image>(QStringLiteral("ppImage1"));
    logo.setGeometry(0, 0, 30, 15);
    rotuloRelatorio(cabecalho, QStringLiteral("ppLabelTitulo"), QStringLiteral("Histórico Pagamento"), 60, 2, 80, true);
    // The number of entries determines where the column captions go, so a line added here pushes
    // them down by itself.
    const std::pair<const char *, const char *> dados[] = {
        {"Empresa:", "RAZAO_SOCIAL_EMPRESA"}, {"N° Título:", "NUMERO_TITULO"},
        {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR"}, {"Vencimento:", "DATA_VENCIMENTO"}, {"Valor:", "VALOR"},
    };
    double topo = 16;
    int n = 0;
    for (const auto &[legenda, campo] : dados) {
        ++n;
        rotuloRelatorio(cabecalho, QStringLiteral("ppLabelDado%1").arg(n), QString::fromUtf8(legenda), 0, topo, 20, true);
        campoRelatorio(cabecalho, QStringLiteral("ppDBDado%1").arg(n), t, QString::fromLatin1(campo), 21, topo, 120);
        topo += LinhaRelatorio;
    }
    // The column captions a line below the title's data, each as wide as its text or its data.
    const double topoColunas = topo + LinhaRelatorio / 2;
    // With five data lines from 16 on, topo ends at 38.5, the captions stand at 40.75 and the band
    // becomes 46.25 high, 1 mm more than the captions need.
    cabecalho.setHeight(topoColunas + LinhaRelatorio + 1);
    // Takes the font from a label already created, so the widths are measured with the face and
    // size that will be printed.
    const QFont &negrito = cabecalho.item(QStringLiteral("ppLabelTitulo"))->font();
    const auto colunas = posicoesColunas(negrito, fonteRelatorio(negrito, false), r->page().bodyWidthMm());
    n = 0;
    for (size_t i = 0; i < std::size(ColunasRelatorio); ++i) {
        const ColunaRelatorio &c = ColunasRelatorio[i];
        kv::report::Label &l = rotuloRelatorio(cabecalho, QStringLiteral("ppTituloColuna%1").arg(++n),
                                               QString::fromUtf8(c.titulo), colunas[i].first, topoColunas,
                                               colunas[i].second, true);
        // Captions of amounts align right, over figures that campoRelatorio aligns the same way.
        if (c.valor)
            l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    kv::report::Band &detalhe = r->addBand(kv::report::BandType::Detail, QStringLiteral("ppDetailBand1"), LinhaRelatorio);
    n = 0;
    for (size_t i = 0; i < std::size(ColunasRelatorio); ++i) {
        const ColunaRelatorio &c = ColunasRelatorio[i];
        // Uses the same positions as the captions, which keeps each field under its title.
        campoRelatorio(detalhe, QStringLiteral("ppDBText%1").arg(++n), &Q_Baixa, QString::fromLatin1(c.campo),
                       colunas[i].first, 0, colunas[i].second, c.valor);
    }

    // Summary lines at their places in inches: the liquidated lines follow the screen.
    kv::report::Band &resumo = r->addBand(kv::report::BandType::Summary, QStringLiteral("ppSummaryBand1"), 1.3 * Polegada);
    // Creates a label and its value on the same height and returns both, because the lines may
    // still be recaptioned, switched off or moved below. The top is given in inches.
    const auto linhaResumo = [&](const QString &nome, const QString &legenda, kv::db::DataSet *dadosLinha,
                                 const QString &campo, double polegadas) -> std::pair<kv::report::Label *, kv::report::DBText *> {
        kv::report::Label &l = rotuloRelatorio(resumo, QStringLiteral("ppLabel") + nome, legenda, 100, polegadas * Polegada, 40, true);
        kv::report::DBText &v = campoRelatorio(resumo, QStringLiteral("ppDB") + nome, dadosLinha, campo, 145, polegadas * Polegada,
                                   40, true);
        return {&l, &v};
    };
    // The five places are a sixth of an inch apart, about 4.2 mm. The numbers recur below when a
    // line is left out, so a change here has to be made there too.
    linhaResumo(QStringLiteral("Original"), QStringLiteral("Original"), t, QStringLiteral("VALOR"), 0.3646);
    linhaResumo(QStringLiteral("Atualizado"), QStringLiteral("Atualizado"), t, QStringLiteral("VALOR_LIQUIDO"), 0.5312);
    auto [rotuloN, valorN] = linhaResumo(QStringLiteral("LiquidadoN"), QStringLiteral("Liquidado"), &Q_Resumo,
                                         QStringLiteral("VALOR_LIQUIDADO_N"), 0.6979);
    auto [rotuloE, valorE] = linhaResumo(QStringLiteral("LiquidadoE"), QStringLiteral("Liquidado"), &Q_Resumo,
                                         QStringLiteral("VALOR_LIQUIDADO1_E"), 0.8646);
    // VALOR_ABERTO is the same on each settlement row, so it does not matter which row is current
    // when the summary prints.
    auto [rotuloA, valorA] = linhaResumo(QStringLiteral("EmAberto"), QStringLiteral("Em Aberto"), &Q_Baixa,
                                         QStringLiteral("VALOR_ABERTO"), 1.0312);
    // Each liquidated line is captioned as on screen, so the foreign one says its currency
    // ("Liquidado (US$) ") beside the national one.
    rotuloN->setCaption(LbNacional->Caption());
    rotuloE->setCaption(LbEstrangeira1->Caption());
    // Without the foreign line, "Em Aberto" moves up from 1.0312 into its place at 0.8646, as it
    // does on screen.
    if (!LbEstrangeira1->Visible()) {
        rotuloE->setEnabled(false);
        valorE->setEnabled(false);
        rotuloA->setTop(0.8646 * Polegada);
        valorA->setTop(0.8646 * Polegada);
    } else if (!LbNacional->Visible()) {
        // Without the national line the two below it each move up one place.
        rotuloN->setEnabled(false);
        valorN->setEnabled(false);
        rotuloE->setTop(0.6979 * Polegada);
        valorE->setTop(0.6979 * Polegada);
        rotuloA->setTop(0.8646 * Polegada);
        valorA->setTop(0.8646 * Polegada);
    }

    // The handler runs after this function has returned, so the flag lives on the heap and is held
    // by the lambda; copies of the handler share it, and the logo is loaded once. The image is
    // owned by the report's header band, which keeps the captured reference valid as long as the
    // report exists.
    auto carregado = std::make_shared<bool>(false);
    r->BeforePrint = [&logo, carregado](kv::report::Report &) { CarregaLogotipoUmaVez(logo, *carregado); };
    return r;
}
