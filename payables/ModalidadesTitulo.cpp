/*
 * Keeps the payment lines of one payable title: lists them, opens the window that adds, changes or
 * deletes one, and checks a line before it is posted. Abre stores the title's key and opens the
 * line query; its after-open handler works out how much of the title is still uncovered, sets the
 * "Adiciona" button and the title's VALOR_CARTEIRA, and may save the title. The button handlers
 * run the modality window and then read everything again, so amounts and buttons follow the stored
 * lines. The before-post handler is a fixed sequence of bank rules and amount checks, where a
 * refusal shows a message and aborts the post.
 */
#include "payables/ModalidadesTitulo.h"

#include "framework/C_DetailGrid2.h"
#include "framework/GridControl.h"
#include "framework/RegistroAlterado.h"
#include "payables/ChavePix.h"
#include "payables/RegrasTituloDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_Texto.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>


using kv::db::DataSetState;

namespace {

// Holds the single factory shared by DefineFabricaJanelaModalidade and janela(). As a local static
// it is built at first use, so installing a factory while the program loads does not depend on the
// order in which source files are initialised.
FabricaJanelaModalidade &fabrica()
{
    static FabricaJanelaModalidade f;
    return f;
}

// Every column of a line the insert and modify statements write, the key first.
const QStringList &colunasLinha()
{
    // One list feeds the insert, the update and the select, so the names and their parameters
    // cannot drift apart. A column added here is written by both statements and is also selected
    // from the line, unless colunasPadrao names it too.
    static const QStringList c = {
        "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "MODALIDADE_PAGAMENTO",
        "DESCRICAO_MODALIDADE", "CODIGO_BANCO_MODALIDADE", "CODIGO_BANCO", "CODIGO_COMPENSACAO",
        "CODIGO_INDICE", "MOEDA", "CODIGO_EMPRESA_LOCAL", "CODIGO_FILIAL", "HORA_CONSULTA_SALDO",
        "INDICATIVO_FORMA_PAGAMENTO", "COMP_TIPO_SERVICO", "FINALIDADE_DOC", "FINALIDADE_TED",
        "TIPO_DOCUMENTO", "INSTRUCAO", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
        "CNPJ_CPF_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
        "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA",
        "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "ID_TIPO_CODBAR", "CAMPO_LIVRE", "CARTEIRA",
        "NOSSO_NUMERO", "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA",
        "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
        "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR",
        "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO", "ID_PARAMETRO_PAGAMENTO_INSS",
        "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO",
        "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL",
        "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "RENAVAM", "NOVO_RENAVAM", "UNIDADE_FEDERATIVA",
        "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
        "VALOR_OUTRAS_ENTIDADES", "CODIGO_RASTREAMENTO", "PAGAMENTO_FGTS", "ID_FGTS",
        "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE",
    };
    return c;
}

// The columns the query shows defaulted from the supplier and its entity's account; the line's
// own copies stay out of the select so that one name means one column.
const QStringList &colunasPadrao()
{
    // sqlLinhas leaves these names out of its generated list and writes a coalesce expression for
    // each by hand. A name added here without its expression there would vanish from the result
    // while the insert and update still refer to it.
    static const QStringList c = {
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO",
        "TIPO_CHAVE", "CHAVE_PIX",
    };
    return c;
}

// The sum of the title's line values whose electronic payment item returned `retorno`.
QString somaRetorno(const QString &retorno)
{
    // EXISTS rather than a join, so a line with several electronic payment items of the same
    // return counts its value once. The return code is put into the text itself, not bound; the
    // callers pass the fixed codes O and R.
    return QStringLiteral(
               "(SELECT coalesce(sum(M2.VALOR), 0) FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M2\n"
               "  WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
               "    AND EXISTS (SELECT 1 FROM KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
               "                 WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE\n"
               "                   AND I.RETORNO = '%1'))")
        .arg(retorno);
}

// Builds the select of the title's lines: hand-written expressions for the defaulted columns, the
// line's remaining columns taken from colunasLinha, then names, totals and display pieces that are
// not stored in the line.
QString sqlLinhas()
{
    // The line's own columns, each with the M. prefix because several joined tables have columns
    // of the same name.
    QStringList proprias;
    for (const QString &c : colunasLinha())
        if (!colunasPadrao().contains(c))
            proprias << QStringLiteral("M.") + c;
    QStringList sql;
    // Each defaulted column takes the line's value, then the supplier's, then, for bank data, that
    // of the first active account of the supplier's entity. LIMIT 1 in the lateral join keeps a
    // supplier with several accounts from multiplying the lines, and the left joins keep lines
    // whose supplier or bank is absent. The VALOR_TOTAL columns are subqueries over the whole
    // title, so each row repeats the same totals. The 48-character LINHA_DIGITAVEL_BOLETO is shown
    // as four blocks of 12, starting at 1, 13, 25 and 37.
    sql << QStringLiteral("/*PRG #4044*/")
        << QStringLiteral("SELECT coalesce(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR,")
        << QStringLiteral("       coalesce(CAST(M.CODIGO_AGENCIA_FORNECEDOR AS text), F.CODIGO_AGENCIA, CCE.AGENCIA) CODIGO_AGENCIA_FORNECEDOR,")
        << QStringLiteral("       coalesce(M.DIGITO_AGENCIA_FORNECEDOR, F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_FORNECEDOR,")
        << QStringLiteral("       coalesce(CAST(M.CONTA_CORRENTE_FORNECEDOR AS text), F.CONTA_CORRENTE_FORNECEDOR, CCE.CONTA) CONTA_CORRENTE_FORNECEDOR,")
        << QStringLiteral("       coalesce(M.DIGITO_CONTA_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA) DIGITO_CONTA_FORNECEDOR,")
        << QStringLiteral("       coalesce(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,")
        << QStringLiteral("       coalesce(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,")
        << QStringLiteral("       coalesce(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,")
        << QStringLiteral("       ") + proprias.join(QStringLiteral(", ")) + QStringLiteral(",")
        << QStringLiteral("       M.xmin VERSAO_REGISTRO,")
        << QStringLiteral("       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,")
        << QStringLiteral("       P.CODIGO CODIGO_PARAMETRO_PAG_INSS,")
        << QStringLiteral("       substr(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,")
        << QStringLiteral("       ") + somaRetorno(QStringLiteral("O")) + QStringLiteral(" VALOR_TOTAL_LIQUIDADO,")
        << QStringLiteral("       ") + somaRetorno(QStringLiteral("R")) + QStringLiteral(" VALOR_TOTAL_REJEITADO,")
        << QStringLiteral("       (SELECT coalesce(sum(M3.VALOR), 0) FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M3")
        << QStringLiteral("         WHERE M3.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,")
        << QStringLiteral("       substr(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,")
        << QStringLiteral("       substr(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,")
        << QStringLiteral("       substr(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,")
        << QStringLiteral("       substr(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4")
        << QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M")
        << QStringLiteral("  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral("  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA, C.DIGITO_CONTA")
        << QStringLiteral("                       FROM KALVO_FIN.CONTA_CORRENTE_ENTIDADE C")
        << QStringLiteral("                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1")
        << QStringLiteral("                      ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE")
        << QStringLiteral("                      LIMIT 1) CCE ON true")
        << QStringLiteral("  LEFT JOIN KALVO_FIN.BANCO BC")
        << QStringLiteral("    ON BC.CODIGO_BANCO = coalesce(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO)")
        << QStringLiteral("  LEFT JOIN KALVO_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE")
        << QStringLiteral("  LEFT JOIN KALVO_RH.PARAMETRO_PAGAMENTO_INSS P")
        << QStringLiteral("    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS")
        << QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    return sql.join(QLatin1Char('\n'));
}

// Gives two sums over the title's lines: VALOR_TOTAL without the rejected ones (return R), and
// VALOR_MODALIDADE_BAIXADA for those that already have a payment. With lines of 300 open, 200 paid
// and 100 rejected they are 500 and 200, and callers subtract them to get 300 still covered.
// Because of the GROUP BY, a title without lines yields no row at all, which is why callers test
// IsEmpty before reading a field.
QString sqlTotal()
{
    return QStringList{
        QStringLiteral("/*PRG #4044*/"),
        QStringLiteral("SELECT sum(M.VALOR) - coalesce(sum(M.VALOR) FILTER (WHERE EXISTS ("),
        QStringLiteral("           SELECT 1 FROM KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO I"),
        QStringLiteral("            WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("              AND I.RETORNO = 'R')), 0) VALOR_TOTAL,"),
        QStringLiteral("       coalesce(sum(M.VALOR) FILTER (WHERE EXISTS ("),
        QStringLiteral("           SELECT 1 FROM KALVO_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral("            WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)), 0)"),
        QStringLiteral("       VALOR_MODALIDADE_BAIXADA"),
        QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" GROUP BY M.SEQUENCIAL_TITULO_PAGAR"),
    }
        .join(QLatin1Char('\n'));
}

bool editando(const kv::db::DataSet *q)
{
    return kv::db::IsEditing(q);
}

// Drops dots, dashes, slashes and spaces, so that a document can be typed with or without its
// marks: "123.456.789-09" becomes "12345678909".
QString somenteDigitos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// Modulo 11 check digit. Weights start at 2 on the rightmost digit, grow by one to the left and
// return to 2 after pesoMaximo. For "123456789" with a maximum of 11 the weights run from 10 down
// to 2, the sum is 210 and the remainder 1, which gives digit 0.
int digitoModulo11(const QString &digitos, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0. A
    // remainder of 3 gives 8.
    return resto < 2 ? 0 : 11 - resto;
}

// A modality code as a number for the ranges the checks name; -1 when it is not one.
int codigoNumerico(const QString &codigo)
{
    // "01" becomes 1. An empty or non-numeric code becomes -1, which lies outside the ranges the
    // bank rules exempt, so such a line still has its document checked.
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Both ends of a range are included; a single code is written as a range of itself, such as {22,
// 22}.
bool entre(int v, std::initializer_list<std::pair<int, int>> faixas)
{
    for (const auto &[de, ate] : faixas)
        if (v >= de && v <= ate)
            return true;
    return false;
}

// The "0.00" text of a value read back as a number.
double duasCasas(double valor)
{
    // Two amounts passed through the same two-decimal text end as the same double, so they can be
    // compared with ==. For instance 0.1 + 0.2 and 0.3 both become "0.30" and compare equal.
    return QString::number(valor, 'f', 2).toDouble();
}

// Tells the user, then aborts the operation in progress. Callers have no return after it: they
// count on Abort leaving the whole chain of checks, so the code below a check may assume that it
// passed.
void aviso(const QString &texto)
{
    kv::ui::Dialogs::warning(texto);
    kv::Abort();
}

// Same contract as aviso, with the error dialog in place of the warning.
void erro(const QString &texto)
{
    kv::ui::Dialogs::error(texto);
    kv::Abort();
}

} // namespace

// Replaces whatever factory was installed before. Tabs that already created their window keep it,
// since janela() asks the factory only while it has none.
void DefineFabricaJanelaModalidade(FabricaJanelaModalidade f)
{
    fabrica() = std::move(f);
}

// The function returned may be empty, when none has been installed; test it before calling it.
const FabricaJanelaModalidade &FabricaDaJanelaModalidade()
{
    return fabrica();
}

// Needs exactly 11 digits once the marks are removed. The second check digit is computed over the
// nine base digits plus the first digit as computed, not as typed. Base 123456789 gives 0 and then
// 9 (sum 255, remainder 2), so the document must end in 09.
bool CPFValido(const QString &documento)
{
    const QString d = somenteDigitos(documento);
    if (d.size() != 11)
        return false;
    const int d1 = digitoModulo11(d.left(9), 11);
    const int d2 = digitoModulo11(d.left(9) + QString::number(d1), 11);
    return d.at(9).digitValue() == d1 && d.at(10).digitValue() == d2;
}

// Same method as CPFValido over 14 digits, but the weights go back to 2 after 9. For base
// 112223330001 the sum is 102, the remainder 3 and the first check digit 8; the second is then
// computed over thirteen digits.
bool CNPJValido(const QString &documento)
{
    const QString d = somenteDigitos(documento);
    if (d.size() != 14)
        return false;
    const int d1 = digitoModulo11(d.left(12), 9);
    const int d2 = digitoModulo11(d.left(12) + QString::number(d1), 9);
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

// Prepares the queries and their write statements first, then builds the controls on the page, and
// connects the actions last. No line is read here: that waits for Abre, which supplies the title's
// key.
ModalidadesTitulo::ModalidadesTitulo(QWidget *aba, const LigacaoModalidade &ligacao)
    : QObject(aba)
    , m_ligacao(ligacao)
{
    Q_Titulo_Modalidade.SQL().SetText(sqlLinhas());
    // Read for every title shown: prepared once per session, its plan is made once (see
    // Q_TituloPagar).
    Q_Titulo_Modalidade.setPrepared(true);
    Q_Total_Modalidade.SQL().SetText(sqlTotal());

    // Parameter names and assignments are gathered in one pass over colunasLinha, so the VALUES
    // list has the same order as the column list it is paired with.
    QStringList valores;
    QStringList atribuicoes;
    for (const QString &c : colunasLinha()) {
        valores << QLatin1Char(':') + c;
        // The key goes into the insert but not into the SET list: the update uses it to find the
        // row.
        if (c != QLatin1String("ID_TITULO_PAGAR_MODALIDADE"))
            atribuicoes << QStringLiteral("       %1 = :%1").arg(c);
    }
    Upd_Titulo_Modalidade.InsertSQL().SetText(
        QStringLiteral("INSERT INTO KALVO_FIN.TITULO_PAGAR_MODALIDADE\n  (%1)\nVALUES\n  (%2)")
            .arg(colunasLinha().join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The OLD_ parameter stands for the key as it was read, so the stored row is the one found.
    // trimmed() removes the indentation of the first assignment, which follows SET on the same
    // line; the others keep theirs and line up below it.
    Upd_Titulo_Modalidade.ModifySQL().SetText(
        QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR_MODALIDADE\n   SET %1\n"
                       " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")
            .arg(atribuicoes.join(QStringLiteral(",\n")).trimmed()));
    Upd_Titulo_Modalidade.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE\n"
                       " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"));
    // The select joins other tables and computes columns, so the writes go through the three
    // statements above and touch the line's own table alone.
    Q_Titulo_Modalidade.setCachedUpdates(true);
    Q_Titulo_Modalidade.setUpdateObject(&Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.AfterInsert = [this](kv::db::DataSet &) { Q_Titulo_ModalidadeAfterInsert(); };
    // The formats go on the fields of the result at each opening, before the tab's own handler
    // runs.
    Q_Titulo_Modalidade.AfterOpen = [this](kv::db::DataSet &) {
        for (const char *campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA",
                                  "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
            Q_Titulo_Modalidade.FieldByName(QString::fromLatin1(campo))
                .setDisplayFormat(QStringLiteral("##,###,##0.00"));
        Q_Titulo_ModalidadeAfterOpen();
    };
    Q_Titulo_Modalidade.BeforePost = [this](kv::db::DataSet &) { Q_Titulo_ModalidadeBeforePost(); };
    DS_Titulo_Modalidade.setDataSet(&Q_Titulo_Modalidade);
    // The title record belongs to the host window; this source only lets DBText17 show
    // VALOR_CARTEIRA from it, and the destructor detaches it again.
    DS_Titulo.setDataSet(m_ligacao.titulo);

    using namespace kv::ui;
    auto *barra = new Panel(aba, QStringLiteral("Panel_Modalidade"));
    auto *linha = new QHBoxLayout(barra);
    auto *rotulo = new Label(barra, QStringLiteral("Label_Valor_Carteira"), QStringLiteral("Valor Carteira"));
    DBText17 = new DBText(barra, QStringLiteral("DBText17"));
    DBText17->bind(&DS_Titulo, QStringLiteral("VALOR_CARTEIRA"));
    SpeedButton1 = new SpeedButton(barra, QStringLiteral("SpeedButton1"), QStringLiteral("Ad&iciona"));
    SpeedButton2 = new SpeedButton(barra, QStringLiteral("SpeedButton2"), QStringLiteral("&Modifica"));
    SpeedButton3 = new SpeedButton(barra, QStringLiteral("SpeedButton3"), QStringLiteral("Excl&ui"));
    linha->addWidget(SpeedButton1);
    linha->addWidget(SpeedButton2);
    linha->addWidget(SpeedButton3);
    // The stretch keeps the buttons at the left and pushes the "Valor Carteira" caption and amount
    // to the right.
    linha->addStretch();
    linha->addWidget(rotulo);
    linha->addWidget(DBText17);

    DBGrid3 = new GridControl(aba, QStringLiteral("DBGrid3"));
    DBGrid3->setDataSource(&DS_Titulo_Modalidade);
    // Lines are not edited in the grid: changes go through the modality window, whose posts pass
    // the checks of Q_Titulo_ModalidadeBeforePost.
    DBGrid3->setReadOnly(true);
    DBGrid3->setRowSelect(true);
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_BANCO_MODALIDADE", "Banco"},
        {"MODALIDADE_PAGAMENTO", "Modalidade"},
        {"DESCRICAO_MODALIDADE", "Descrição"},
        {"VALOR", "Valor"},
        {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"},
        {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
        {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"},
    };
    // The captions carry accents and are stored as UTF-8, so reading them as Latin-1 would garble
    // "Descrição" and "Dígito". Field names are plain ASCII, where both readings agree.
    for (const auto &[campo, legenda] : colunas)
        DBGrid3->addColumn(QString::fromLatin1(campo), QString::fromUtf8(legenda));

    // A Qt widget holds one layout. A page that already has one gets the controls added to it,
    // since a second layout would be refused.
    QLayout *layout = aba->layout();
    if (!layout)
        layout = new QVBoxLayout(aba);
    layout->addWidget(barra);
    layout->addWidget(DBGrid3);

    PopupModalidade = new PopupMenu(aba, QStringLiteral("PopupModalidade"));
    MenuItem1 = new MenuItem(PopupModalidade, QStringLiteral("MenuItem1"), QStringLiteral("Ad&iciona"),
                             QKeySequence(Qt::Key_Insert));
    MenuItem2 = new MenuItem(PopupModalidade, QStringLiteral("MenuItem2"), QStringLiteral("&Modifica"),
                             QKeySequence(Qt::Key_Return));
    MenuItem3 = new MenuItem(PopupModalidade, QStringLiteral("MenuItem3"), QStringLiteral("Excl&ui"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The shortcuts belong to the grid alone: Insert and Return are ordinary keys in the other
    // controls of the window and must keep their usual meaning there.
    for (MenuItem *m : {MenuItem1, MenuItem2, MenuItem3})
        m->SetShortCutScope(DBGrid3);
    // Qt emits customContextMenuRequested under this policy only. The signal gives a point
    // relative to the widget, while popup needs screen coordinates, hence the mapping.
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid3, &QWidget::customContextMenuRequested, PopupModalidade,
            [this](const QPoint &p) { PopupModalidade->popup(DBGrid3->mapToGlobal(p)); });

    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    // Menu items click their buttons, and only enabled buttons act.
    MenuItem1->OnClick = [this] {
        if (SpeedButton1->Enabled())
            SpeedButton1->Click();
    };
    MenuItem2->OnClick = [this] {
        if (SpeedButton2->Enabled())
            SpeedButton2->Click();
    };
    MenuItem3->OnClick = [this] {
        if (SpeedButton3->Enabled())
            SpeedButton3->Click();
    };
    // A double click on a line does what "Modifica" does, under the same enabled test as the menu
    // item.
    connect(DBGrid3, &kv::grid::GridView::doubleClicked, this, [this] {
        if (SpeedButton2->Enabled())
            SpeedButton2->Click();
    });
}

// Gives the modality window, or null when no factory is installed or the factory returned none, so
// callers test the result. The before-post handler calls it too, which means that a post can be
// what first creates the window.
JanelaModalidade *ModalidadesTitulo::janela()
{
    // Created once, at first need, and reused for every line.
    if (!m_janela && fabrica()) {
        m_janela = fabrica()(*this);
        // The host hears of the window once, right after its creation. m_janela is already set by
        // then, so a call to janela() from inside the callback finds the window instead of
        // creating another.
        if (m_janela && m_ligacao.janelaCriada)
            m_ligacao.janelaCriada(*m_janela);
    }
    return m_janela.get();
}

ModalidadesTitulo::~ModalidadesTitulo()
{
    // The window goes first: it is bound to this tab's data source.
    m_janela.reset();
    // The grid and DBText17 are children of the page, not of this object, and may outlive it.
    // Detaching the data sets first keeps them from reaching a query that is being destroyed.
    DS_Titulo_Modalidade.setDataSet(nullptr);
    DS_Titulo.setDataSet(nullptr);
}

// Shows the lines of the given title. This is more than a read: the after-open handler can put the
// title record into edit, change its VALOR_CARTEIRA and save it.
void ModalidadesTitulo::Abre(qint64 sequencialTituloPagar)
{
    m_titulo = sequencialTituloPagar;
    reabre();
}

// Reads the lines again for the key stored by Abre. The query is closed before the parameter
// changes, because a new key takes effect at the next Open. Open runs
// Q_Titulo_ModalidadeAfterOpen, which may save the title, and the total is read after that.
void ModalidadesTitulo::reabre()
{
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(m_titulo);
    Q_Titulo_Modalidade.Open();
    ReabreTotal();
}

// Reads the sums from the database, so they cover the lines as stored. The value of a line still
// being edited is not in them; the before-post check adds it itself.
void ModalidadesTitulo::ReabreTotal()
{
    Q_Total_Modalidade.Close();
    Q_Total_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(m_titulo);
    Q_Total_Modalidade.Open();
}

// Saves the title through the host and puts it back into edit, so that the caller can go on
// changing it. If the save throws, the exception passes on and the title is not put into edit
// here.
void ModalidadesTitulo::gravaEEdita()
{
    if (m_ligacao.grava)
        m_ligacao.grava();
    if (m_ligacao.titulo && !editando(m_ligacao.titulo))
        m_ligacao.titulo->Edit();
}

// Adds a line. A line is started only when the title is already in edit; otherwise the click puts
// the title into edit and refreshes the tab. The final reabre recalculates the uncovered amount
// and the button state from what was really stored, also after the user cancels the window.
void ModalidadesTitulo::SpeedButton1Click()
{
    if (!SpeedButton1->Enabled())
        return;
    kv::db::DataSet *t = m_ligacao.titulo;
    if (editando(t)) {
        // The title is saved before its line is created: the line carries the title's key, and a
        // title still being inserted has no row yet for it to belong to.
        gravaEEdita();
        if (JanelaModalidade *j = janela())
            j->registro().NovoRegistro(Q_Titulo_Modalidade);
    }
    if (t && !editando(t))
        t->Edit();
    reabre();
}

// Changes the current line. The title is saved first only when it is still being inserted; for one
// already stored the window opens directly. Without a current line nothing is opened and the tab
// is just read again.
void ModalidadesTitulo::SpeedButton2Click()
{
    kv::db::DataSet *t = m_ligacao.titulo;
    if (t && t->State() == DataSetState::Insert)
        gravaEEdita();
    if (Q_Titulo_Modalidade.Active() && !Q_Titulo_Modalidade.IsEmpty())
        if (JanelaModalidade *j = janela())
            j->registro().AlteraRegistro(Q_Titulo_Modalidade);
    reabre();
}

// Deletes the current line through the window. If it was the last one, the reopening that follows
// finds no lines and gives VALOR_CARTEIRA of an unsettled title the whole remaining amount again.
void ModalidadesTitulo::SpeedButton3Click()
{
    if (!SpeedButton3->Enabled())
        return;
    if (Q_Titulo_Modalidade.Active() && !Q_Titulo_Modalidade.IsEmpty())
        if (JanelaModalidade *j = janela())
            j->registro().ExcluiRegistro(Q_Titulo_Modalidade);
    reabre();
}

// Fills a new line with its key, its title, a default modality and a suggested value, so the
// window opens on a line that is already largely usable.
void ModalidadesTitulo::Q_Titulo_ModalidadeAfterInsert()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    kv::db::DataSet *t = m_ligacao.titulo;
    // The key is taken from the database sequence now, so the line has its identity before it is
    // saved.
    q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))
        .setAsInteger(ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsInteger(t ? t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger() : m_titulo);
    // The code and its description are stored side by side in the line; a change of the default
    // has to change both.
    q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("01"));
    q.FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setAsString(QStringLiteral("Crédito Conta Corrente"));
    q.FieldByName(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).setAsFloat(0);
    q.FieldByName(QStringLiteral("PAGAMENTO_FGTS")).setAsInteger(0);
    q.FieldByName(QStringLiteral("VALOR_OUTRAS_ENTIDADES")).setAsFloat(0);
    q.FieldByName(QStringLiteral("CODIGO_INDICE")).setAsInteger(1);

    // The sums are read afresh, since lines may have been added or paid since the last opening.
    ReabreTotal();
    double coberto = 0;
    if (!Q_Total_Modalidade.IsEmpty())
        coberto = Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat()
            - Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat();
    const double atualizado = t ? t->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat() : 0;
    // Suggests what the open lines do not cover yet. With VALOR_ATUALIZADO 1000, VALOR_TOTAL 500
    // and VALOR_MODALIDADE_BAIXADA 200, the lines cover 300 and the suggestion is 700. The
    // suggestion is not limited here; the before-post check judges the final value.
    q.FieldByName(QStringLiteral("VALOR")).setAsFloat(atualizado - coberto);

    QString tipoConta;
    if (t) {
        kv::db::Query f(QStringLiteral("Data_Base"));
        f.SQL().Add(QStringLiteral("/*PRG #4044*/"));
        f.SQL().Add(QStringLiteral("SELECT TIPO_CONTA FROM KALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
        f.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .setValue(t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        f.Open();
        if (!f.IsEmpty())
            tipoConta = f.Fields(0).AsString().trimmed();
    }
    // Only a supplier marked "2" gives "2". A missing supplier, an empty type or another code
    // falls back to "1".
    q.FieldByName(QStringLiteral("TIPO_CONTA"))
        .setAsString(tipoConta == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// Brings the title in line with its payment lines at each opening. It computes d, what the lines
// have to cover, and m, what they cover, enables "Adiciona" while d exceeds m, stores the
// difference as VALOR_CARTEIRA and saves the title where that changes something. It therefore also
// runs after each add, change or delete, through reabre.
void ModalidadesTitulo::Q_Titulo_ModalidadeAfterOpen()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    kv::db::DataSet *t = m_ligacao.titulo;
    // A filled DATA_BAIXA means the title is settled: its net value counts as zero below, and its
    // record is neither edited nor saved.
    const bool baixado = t && !t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();

    // Without the detail window's own figures, the title record's net value stands for them.
    double liquido = 0;
    if (m_ligacao.valorLiquidoCalculado)
        liquido = m_ligacao.valorLiquidoCalculado();
    else if (t && !baixado)
        liquido = t->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    // Overrides the host's own figure too, so a settled title leaves nothing for a new line to
    // cover.
    if (baixado)
        liquido = 0;
    const double pagoSemModalidade = m_ligacao.valorPagoSemModalidade ? m_ligacao.valorPagoSemModalidade() : 0;
    // Payments made outside the lines reduce what the lines must cover. With a net value of 1000
    // and 200 paid that way, d is 800; it turns negative when more was paid than the net value.
    const double d = liquido - pagoSemModalidade;
    double m = 0;
    // The totals are repeated in each row, so the current row is enough; with no row there is
    // nothing to read and m stays 0. Rejected lines do not count as cover: 600 entered with 100
    // rejected gives 500.
    if (!q.IsEmpty())
        m = q.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).AsFloat()
            - q.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).AsFloat();
    if (m_ligacao.reabrePagamentos)
        m_ligacao.reabrePagamentos();

    // Compared in cents as money: the binary remainder of subtracting amounts must not count as a gap.
    SpeedButton1->SetEnabled(
        RegrasTituloDetalhe::ArredondaValor(2, kv::Money::fromDouble(d) - kv::Money::fromDouble(m)) > kv::Money());

    if (t && !baixado) {
        const bool semLinhas = q.IsEmpty();
        // A title without lines has its amount set again even when d is zero or negative. One with
        // lines is left alone in that case, since there is nothing to share out.
        if (semLinhas || d > 0) {
            if (!editando(t))
                t->Edit();
            const double carteira = semLinhas ? d : d - m;
            // Following the figures above, d of 800 less m of 500 leaves 300. Lines that cover
            // more than d would give a negative amount, which is stored as 0.
            t->FieldByName(QStringLiteral("VALOR_CARTEIRA")).setAsFloat(carteira < 0 ? 0 : carteira);
            if (m_ligacao.calculaValorLiquido)
                m_ligacao.calculaValorLiquido();
            // A title being inserted is not saved by merely showing the tab: only the Edit state
            // qualifies. With lines the save is wanted outright; without them the host's
            // atualizaModalidade decides, and it is not called in the other cases.
            const bool grava = t->State() == DataSetState::Edit
                && (!semLinhas || (m_ligacao.atualizaModalidade && m_ligacao.atualizaModalidade()));
            // A showing whose values are what is stored already writes nothing: a save
            // would still leave the row a new version and refuse the save of another user
            // who has the title open. A save that writes more than the row still runs.
            const bool alemDoTitulo = grava && m_ligacao.gravaAlemDoTitulo && m_ligacao.gravaAlemDoTitulo();
            // The order of the test matters: when the save has to write more than the title row,
            // SettleEditWithoutWrite is not called and the save runs even if the row itself is
            // unchanged.
            if (grava && (alemDoTitulo || !t->SettleEditWithoutWrite())) {
                try {
                    gravaEEdita();
                } catch (const ERegistroRecarregado &) {
                    // Another user changed the title since it was read: the save wrote
                    // nothing, the record shows what is stored, and the user has been told.
                    // The lines are shown all the same.
                }
            }
        }
    }

    // The argument is true while the title has no lines. This comes after the save, so an
    // exception other than the one caught above skips it.
    if (m_ligacao.habilitaFavorecido)
        m_ligacao.habilitaFavorecido(q.IsEmpty());
}

// Checks the payee's document when the configuration asks for it. Name and document both blank
// pass, as no payee was given; a name without a document is refused. Person type J is checked as a
// CNPJ, and any other type, blank included, as a CPF.
void ModalidadesTitulo::ValidaDocumentoFavorecido()
{
    if (BuscaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toString().trimmed() != QLatin1String("1"))
        return;
    kv::db::Query &q = Q_Titulo_Modalidade;
    const QString razao = q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).AsString().trimmed();
    const QString documento = q.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).AsString().trimmed();
    if (razao.isEmpty() && documento.isEmpty())
        return;
    if (q.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).AsString() == QLatin1String("J")) {
        if (documento.isEmpty() || !CNPJValido(documento))
            erro(QStringLiteral("CNPJ do Favorecido inválido !"));
    } else if (documento.isEmpty() || !CPFValido(documento)) {
        erro(QStringLiteral("CPF do Favorecido inválido !"));
    }
}

namespace {

// "1" and "2" become "01" and "02", as the PIX layouts write the account type.
void tipoContaDoisDigitos(kv::db::DataSet &q)
{
    // Values other than "1" and "2" stay as they are, so a line that already holds "01" is not
    // changed when it is posted again.
    kv::db::Field &f = q.FieldByName(QStringLiteral("TIPO_CONTA"));
    const QString v = f.AsString().trimmed();
    if (v == QLatin1String("1") || v == QLatin1String("2"))
        f.setAsString(QLatin1Char('0') + v);
}

// Text made of spaces alone counts as empty.
bool vazio(const kv::db::DataSet &q, const char *campo)
{
    return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed().isEmpty();
}

// A marked key type needs its key.
void checaChavePixInformada(kv::db::DataSet &q)
{
    // The reverse case, a key without its type, passes here and is caught by the required-field
    // test of modality 45.
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed();
    const QString chave = q.FieldByName(QStringLiteral("CHAVE_PIX")).AsString().trimmed();
    if (!tipo.isEmpty() && chave.isEmpty())
        aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
}

// The key's form: an e-mail key needs its "@", a CPF or CNPJ key 11 or 14 digits (marks such
// as dots and dashes are not counted).
void checaFormaChavePix(kv::db::DataSet &q)
{
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed();
    const QString chave = q.FieldByName(QStringLiteral("CHAVE_PIX")).AsString().trimmed();
    // Key types other than 02 and 03 have no check of their form here.
    if (tipo == QLatin1String("02") && !chave.contains(QLatin1Char('@')))
        erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."));
    if (tipo == QLatin1String("03")) {
        if (!ChavePixCpfCnpjValida(chave))
            erro(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."));
    }
}

} // namespace

// Applies to modality 45, paid by key, and 47, paid by QR code; others pass untouched. The precise
// messages about the key come before the general one on missing fields. The field the message
// calls "Tipo de serviço" is FINALIDADE_DOC.
void ModalidadesTitulo::checaPixBradesco()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    const QString modalidade = q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    if (modalidade == QLatin1String("45")) {
        checaChavePixInformada(q);
        checaFormaChavePix(q);
        tipoContaDoisDigitos(q);
        if (vazio(q, "TIPO_CHAVE") || vazio(q, "CHAVE_PIX") || vazio(q, "TIPO_CONTA") || vazio(q, "FINALIDADE_DOC"))
            aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                 "obrigatórios para a modalidade 45.\nFavor Verificar!"));
    } else if (modalidade == QLatin1String("47")) {
        tipoContaDoisDigitos(q);
        if (vazio(q, "PIX_QRCODE") || vazio(q, "TIPO_CONTA") || vazio(q, "FINALIDADE_DOC"))
            aviso(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                 "para a modalidade 47.\nFavor Verificar!"));
    }
}

// Works as checaPixBradesco does, except that the account type is not required here. Since the
// account type is rewritten before the key's form is checked, a refused key leaves the line with
// the two-digit type already in it.
void ModalidadesTitulo::checaPixItau()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    const QString modalidade = q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    if (modalidade == QLatin1String("45")) {
        // Itaú takes the two-digit account type before it looks at the key's form.
        checaChavePixInformada(q);
        tipoContaDoisDigitos(q);
        checaFormaChavePix(q);
        if (vazio(q, "TIPO_CHAVE") || vazio(q, "CHAVE_PIX") || vazio(q, "FINALIDADE_DOC"))
            aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                 "para a modalidade 45.\nFavor Verificar!"));
    } else if (modalidade == QLatin1String("47")) {
        tipoContaDoisDigitos(q);
        if (vazio(q, "PIX_QRCODE") || vazio(q, "FINALIDADE_DOC"))
            aviso(QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                                 "modalidade 47.\nFavor Verificar!"));
    }
}

// Stops at the first missing item, so the user is told of one at a time: the bar code, then the
// due date, then the payment date.
void ModalidadesTitulo::exigeBoletoCompleto()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    if (vazio(q, "CODIGO_BARRA_BOLETO"))
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    // A date left at day 0 of the old engine's calendar (30/12/1899) was never filled.
    auto semData = [&](const char *campo) {
        const kv::db::Field &f = q.FieldByName(QString::fromLatin1(campo));
        if (f.IsNull())
            return true;
        const QDate d = f.AsDate();
        return !d.isValid() || d == QDate(1899, 12, 30);
    };
    if (semData("DATA_VENCIMENTO_BOLETO"))
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (semData("DATA_PAGAMENTO_BOLETO"))
        erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
}

// Decides whether a line may be posted and completes some of its fields on the way. The numbered
// steps depend on their order: the boleto fields are copied in before the amounts are compared,
// and the steps after that work on the copied values. A refusal aborts at once, and what earlier
// steps wrote stays in the line being edited.
void ModalidadesTitulo::Q_Titulo_ModalidadeBeforePost()
{
    kv::db::Query &q = Q_Titulo_Modalidade;
    kv::db::DataSet *t = m_ligacao.titulo;
    const kv::db::Field &fBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A line without a paying bank counts as bank 0, matches no bank rule, and is refused in step
    // 6.
    const qint64 banco = fBanco.IsNull() ? 0 : fBanco.AsInteger();
    // Read anew at each call, because step 2 lets the window write into the line after the first
    // reading.
    auto modalidade = [&] { return q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed(); };
    const int codigo = codigoNumerico(modalidade());

    // 1. The bank's own rules.
    switch (banco) {
    case 237:
        checaPixBradesco();
        ValidaDocumentoFavorecido();
        break;
    case 399:
        if (q.FieldByName(QStringLiteral("FINALIDADE_DOC")).AsString().trimmed() != QLatin1String("22"))
            ValidaDocumentoFavorecido();
        break;
    case 1:
        // The ranges name the modalities exempt from the payee check. Here 18 is exempt, while 20
        // is checked; the cases below work in the same way with their own ranges.
        if (!entre(codigo, {{11, 11}, {16, 18}, {21, 24}}))
            ValidaDocumentoFavorecido();
        break;
    case 275:
        if (!entre(codigo, {{16, 18}, {22, 27}}))
            ValidaDocumentoFavorecido();
        break;
    case 409:
        if (!entre(codigo, {{5, 7}}))
            ValidaDocumentoFavorecido();
        break;
    case 341:
        if (!entre(codigo, {{16, 19}, {22, 22}, {25, 25}, {27, 28}}))
            ValidaDocumentoFavorecido();
        checaPixItau();
        break;
    // Other banks have no check at this point; bank 756 has its payee checked in step 10.
    default:
        break;
    }

    // 2. The boleto field grid of the window goes into the line.
    if (JanelaModalidade *j = janela())
        j->SetaValorCampoBoleto(true);

    // 3. The lines may not cover more than the title's net value.
    ReabreTotal();
    // The sums come from the stored lines: those not rejected, less those already paid. The line
    // being posted is added further down.
    double coberto = 0;
    if (!Q_Total_Modalidade.IsEmpty())
        coberto = Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat()
            - Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat();
    // The amount is taken to cents once, the module's way (halves to even), before it is
    // checked: the two-decimal column would otherwise round it again its own way and store
    // another amount than the one checked (100,005 checked as 100,00, stored as 100,01).
    kv::db::Field &fValor = q.FieldByName(QStringLiteral("VALOR"));
    if (!fValor.IsNull()) {
        const kv::Money centavos = RegrasTituloDetalhe::ArredondaValor(2, fValor.AsCurrency());
        // The field is written only when rounding changed it, so a value already in whole cents is
        // left untouched.
        if (centavos != fValor.AsCurrency())
            fValor.setAsCurrency(centavos);
    }
    coberto += fValor.AsFloat();
    // For a changed line the stored total still contains its old value, which has to come off.
    // With stored lines of 300 and 200 and the second changed to 350, the cover is 500 + 350 - 200
    // = 650. A new line is not in the total, so nothing is taken off.
    if (q.State() == DataSetState::Edit) {
        // The old value may arrive as Money or as a plain number, and each needs its own
        // conversion to double.
        const QVariant antigo = fValor.OldValue();
        coberto -= antigo.canConvert<kv::Money>() ? antigo.value<kv::Money>().toDouble() : antigo.toDouble();
    }
    // Without a title record the limit is 0, so a positive amount is refused.
    const double liquido = t ? t->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat() : 0;
    // Compared in cents, so that a binary remainder does not refuse lines that add up exactly to
    // the net value; covering it in full is allowed.
    if (RegrasTituloDetalhe::ArredondaValor(2, kv::Money::fromDouble(coberto))
        > RegrasTituloDetalhe::ArredondaValor(2, kv::Money::fromDouble(liquido))) {
        kv::ui::Dialogs::warning(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
        // The focus is moved before Abort, since nothing after Abort runs.
        if (JanelaModalidade *j = janela())
            j->focaValor();
        kv::Abort();
    }

    // 4. The boleto's value must be one of the title's values.
    const kv::db::Field &fBancoForn = q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const qint64 bancoFornecedor = fBancoForn.IsNull() ? 0 : fBancoForn.AsInteger();
    const double documento = duasCasas(q.FieldByName(QStringLiteral("VALOR_DOCUMENTO")).AsFloat());
    // The check is skipped for supplier bank 33, for a line without a document value and when
    // there is no title record.
    if (bancoFornecedor != 33 && documento > 0 && t) {
        bool confere = false;
        // One match is enough. With VALOR 1000, VALOR_ABERTO 800 and VALOR_ATUALIZADO 820, a
        // boleto of 820 passes and one of 810 is refused.
        for (const char *campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            if (duasCasas(t->FieldByName(QString::fromLatin1(campo)).AsFloat()) == documento)
                confere = true;
        if (!confere) {
            kv::ui::Dialogs::warning(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido "
                                                    "na linha digitável do Boleto. Verifique!"));
            if (JanelaModalidade *j = janela())
                j->focaModalidadePagfor();
            kv::Abort();
        }
    }

    // 5. A Bradesco account paid through a boleto of another bank takes its check digits here.
    if (bancoFornecedor == 237 && modalidade() == QLatin1String("31")) {
        // The check digit is computed from this text as it stands, so an account containing a dot
        // or a dash is refused first.
        const QString conta = q.FieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).AsString();
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-')))
            aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                  + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        // Both check digits are replaced by computed ones, whatever the line or the supplier's
        // defaults held.
        q.FieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))
            .setAsString(DigitoConta7(q.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).AsString()));
        q.FieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).setAsString(DigitoConta7(conta));
    }

    // 6. The paying bank.
    if (fBanco.IsNull() || fBanco.AsString().trimmed().isEmpty())
        erro(QStringLiteral("É necessário informar o Banco! "));

    // 7. Transfers allowed only within one bank, or only between banks.
    const QString mod = modalidade();
    if (banco == 399) {
        const QStringList mesmoBanco = {"01", "02", "05", "07", "34", "30"};
        const QStringList outroBanco = {"03", "31"};
        // A supplier without a bank counts as bank 0: it is refused here, as it differs from the
        // paying bank, but passes the next test.
        if (mesmoBanco.contains(mod) && bancoFornecedor != banco)
            aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (outroBanco.contains(mod) && bancoFornecedor == banco)
            aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    } else if (banco == 409) {
        if (QStringList{"02", "03", "04"}.contains(mod) && bancoFornecedor != 409)
            aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                                 "409-Unibanco!."));
    }

    // 8. Santander keeps a bar code only for the forms that pay one.
    if (banco == 33 && !QStringList{"11", "30", "31"}.contains(mod))
        q.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();

    // 9. Bradesco CNAB 240.
    JanelaModalidade *j = janela();
    // Without a window the layout is unknown and stays empty, so step 9 does not apply.
    const QString leiaute = j ? j->leiautePagfor() : QString();
    if (banco == 237 && leiaute == QLatin1String("CNAB 240")) {
        // The paying bank fills CODIGO_BANCO only when it is blank; a bank already given there is
        // kept.
        if (vazio(q, "CODIGO_BANCO"))
            q.FieldByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
        if (mod == QLatin1String("11"))
            exigeBoletoCompleto();
    }

    // 10. SICOOB.
    if (banco == 756) {
        // Checked here because the switch of step 1 has no case for this bank.
        ValidaDocumentoFavorecido();
        if (vazio(q, "CODIGO_BANCO"))
            q.FieldByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
        if (mod == QLatin1String("11"))
            exigeBoletoCompleto();
        // Modality 16 keeps its tax data; the others lose it, so nothing remains from an earlier
        // choice of modality. The INSS parameter's code and description come from a joined table
        // and are cleared for display, while the other two are columns of the line and are stored
        // empty.
        if (mod != QLatin1String("16"))
            for (const char *campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                      "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                q.FieldByName(QString::fromLatin1(campo)).Clear();
    }
}
