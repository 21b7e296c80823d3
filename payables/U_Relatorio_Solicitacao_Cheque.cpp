/*
 * Prints the cheque request for the titles selected in a list and marks them as requested.
 * SolicitacaoCheque asks for a printer, takes the selected keys and puts them in key list 0;
 * AbreTitulos then opens the report's query, which finds its titles through that list, and the
 * generated document goes to the printer. The closing UPDATE reads the same list, so the list must
 * not be refilled in between. An empty selection, a cancelled dialog or a document without pages
 * ends the run before the UPDATE.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "platform/db/Field.h"
#include "platform/report/Band.h"
#include "platform/report/ReportItems.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_SQL.h"

#include <QFont>
#include <QPrinter>

using namespace kv::report;

namespace {

// One printed column. campo names both the query field and the item in the detail band, and numero
// aligns caption and value to the right. The texts go through fromUtf8 because captions such as
// "Número" hold characters outside ASCII.
struct Coluna
{
    const char *campo;
    const char *titulo;
    double largura;
    bool numero;
};

// The widths add up to 190 (10 + 18 + 25 + 52 + 20 + 22 + 20 + 23), the width of the title and of
// the rule under the captions. Widening one column means narrowing another, or the row runs past
// the rule.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Emp.", 10, false},       {"SEQUENCIAL_TITULO_PAGAR", "Chave", 18, false},
    {"NUMERO_TITULO", "Número", 25, false},      {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 52, false},
    {"DATA_VENCIMENTO", "Vencimento", 20, false}, {"VALOR", "Valor", 22, true},
    {"VALOR_MORA", "Mora", 20, true},            {"VALOR_DESCONTO", "Desconto", 23, true},
};

QFont fonte(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque()
    : Report(QStringLiteral("TF_Relatorio_Solicitacao_Cheque"))
{
    setTitle(QStringLiteral("Solicitação de Cheque"));
    setDataSet(&Q_Relatorio);
    setPrintIfEmpty(false);
    // DESCONTO is a percentage: a VALOR of 200 with a DESCONTO of 5 gives a VALOR_DESCONTO of 10.
    // coalesce makes a missing rate count as 0, where the product would otherwise be null. The
    // name comes from the client when the title has a client code, otherwise from the supplier.
    Q_Relatorio.SQL().Add(
        QStringLiteral("/*PRG #4043*/\n"
                       "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO,\n"
                       "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END\n"
                       "           AS RAZAO_SOCIAL_FORNECEDOR,\n"
                       "       T.DATA_VENCIMENTO, T.VALOR,\n"
                       "       coalesce(T.MORA_DIARIA, 0) * ")
        + SqlDiasEntre(QStringLiteral("T.DATA_VENCIMENTO"), SqlDiaServidor())
        + QStringLiteral(" AS VALOR_MORA,\n"
                         "       T.VALOR * coalesce(T.DESCONTO, 0) / 100 AS VALOR_DESCONTO\n"
                         "  FROM kalvo_fin.titulo_pagar T\n"
                         "  LEFT JOIN kalvo_mat.fornecedor F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                         "  LEFT JOIN kalvo_fin.cliente C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
                         " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT CI.NUMERO FROM kalvo.clausula_in CI WHERE CI.CHAVE = 0)\n"
                         " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR"));

    Band &cabecalho = addBand(BandType::PageHeader, QStringLiteral("Cabecalho"), 16);
    auto &titulo = cabecalho.add<Label>(QStringLiteral("Titulo"));
    titulo.setGeometry(0, 0, 190, 8);
    titulo.setFont(fonte(14, true));
    titulo.setAlignment(Qt::AlignCenter);
    titulo.setCaption(QStringLiteral("Solicitação de Cheque"));
    double x = 0;
    Band &detalhe = addBand(BandType::Detail, QStringLiteral("Detalhe"), 5);
    // x carries the left edge from one column to the next, so a caption and its values share a
    // position: the first column starts at 0, the second at 10, the third at 28. In the header the
    // captions take 10 to 15 and the rule 15 to 16, which fills the band's height of 16.
    for (const Coluna &c : kColunas) {
        const Qt::Alignment alinhamento = (c.numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        auto &rotulo = cabecalho.add<Label>(QStringLiteral("T_") + QString::fromUtf8(c.campo));
        rotulo.setGeometry(x, 10, c.largura, 5);
        rotulo.setFont(fonte(8, true));
        rotulo.setAlignment(alinhamento);
        rotulo.setCaption(QString::fromUtf8(c.titulo));
        auto &campo = detalhe.add<DBText>(QString::fromUtf8(c.campo));
        campo.setGeometry(x, 0, c.largura, 5);
        campo.setFont(fonte(8));
        campo.setAlignment(alinhamento);
        campo.setDataSet(&Q_Relatorio);
        campo.setFieldName(QString::fromUtf8(c.campo));
        x += c.largura;
    }
    auto &linha = cabecalho.add<Shape>(QStringLiteral("Linha"));
    linha.setGeometry(0, 15, 190, 1);
}

void TF_Relatorio_Solicitacao_Cheque::AbreTitulos()
{
    Q_Relatorio.Close();
    Q_Relatorio.Open();
    // The formats are set after Open, once the query's fields can be looked up by name.
    for (const char *campo : {"VALOR", "VALOR_MORA", "VALOR_DESCONTO"})
        Q_Relatorio.FieldByName(QString::fromUtf8(campo)).setDisplayFormat(QStringLiteral(",0.00"));
}

void SolicitacaoCheque(const SelecaoTitulos &selecao)
{
    if (selecao.ListaVazia())
        return;
    QPrinter PrintDialog1(QPrinter::HighResolution);
    if (!kv::ui::Dialogs::printDialog(PrintDialog1, QStringLiteral("Solicitação de Cheque")))
        return;
    SolicitacaoCheque(selecao, PrintDialog1);
}

void SolicitacaoCheque(const SelecaoTitulos &selecao, QPrinter &impressora)
{
    // Tested here as well, because a caller that already has a printer does not pass through the
    // other overload.
    if (selecao.ListaVazia())
        return;
    {
        // The list walks back to its first row with its controls still.
        kv::db::ControlsFrozen parado(*selecao.Titulos);
        selecao.Titulos->First();
    }
    // A list with rows may still have none selected, so the keys need their own test.
    if (selecao.Chaves.isEmpty())
        return;

    PreencheClausulaIn(selecao.Chaves);
    TF_Relatorio_Solicitacao_Cheque relatorio;
    relatorio.AbreTitulos();
    const std::unique_ptr<Document> documento = relatorio.generate();
    // Pairs with setPrintIfEmpty(false): when no title came back there is nothing to print, and
    // nothing may be marked.
    if (documento->pageCount() == 0)
        return;
    printTo(*documento, impressora);

    // Marked only once the request went to the printer; the keys go by the key list.
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4043*/\n"
                               "UPDATE kalvo_fin.titulo_pagar SET PEDIDO_CHEQUE = 1\n"
                               " WHERE SEQUENCIAL_TITULO_PAGAR IN\n"
                               "       (SELECT CI.NUMERO FROM kalvo.clausula_in CI WHERE CI.CHAVE = 0)"));
    q.ExecSQL();
}
