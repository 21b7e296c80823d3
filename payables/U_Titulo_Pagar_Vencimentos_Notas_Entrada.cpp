/*
 * Builds a read-only modal window that lists the payable titles of one entry invoice. The
 * constructor composes the SQL, binds query, data source and grid, and hooks the events, but loads
 * no rows. The caller sets pb_Sequencial_Nota_Entrada first; showing the window then reopens the
 * query, and its BeforeOpen hook copies that id into the parameter. An id assigned after the
 * window is shown has no effect until the next open.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "framework/GridControl.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"

namespace {

// One branch of the list: the titles of the invoice given by `condicao`.
QString titulos(const QString &condicao)
{
    // Both halves of the UNION use this select list, so their columns match by construction.
    // `condicao` must bring its own WHERE. An ORIGEM letter without a WHEN gives NULL, and the
    // LEFT JOIN keeps titles that have no matching species.
    return QStringLiteral(
               "SELECT CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos'\n"
               "                     WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas'\n"
               "                     WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'\n"
               "                     WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS ORIGEM,\n"
               "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO,\n"
               "       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
               "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_ABERTO,\n"
               "       PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_LIQUIDADO\n"
               "  FROM KALVO_FIN.TITULO_PAGAR T\n"
               "  LEFT JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n")
        + condicao;
}

} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"))
{
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    resize(760, 320);
    // A title with a row in VENCIMENTOS_NOTA is listed by that row, and its own invoice column
    // counts only when no such row exists. A title whose column says invoice 8 but whose row says
    // 7 shows under 7, not 8. The two halves therefore cannot return the same title.
    Q_VencimentosNotaEntrada.SQL().SetText(
        QStringLiteral("/*PRG #4044*/\n"
                       "SELECT X.* FROM (\n")
        + titulos(QStringLiteral(
            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)\n"
            "   AND NOT EXISTS (SELECT 1 FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
            "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"))
        + QStringLiteral("UNION\n")
        + titulos(QStringLiteral(
            " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KALVO_MAT.VENCIMENTOS_NOTA V\n"
            "                                      WHERE V.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))\n"))
        + QStringLiteral(") X\n"
                         " ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR"));
    Q_VencimentosNotaEntrada.BeforeOpen = [this](kv::db::DataSet &) { Q_VencimentosNotaEntradaBeforeOpen(); };
    // The format is set after the open, so a reopen applies it again to the current fields.
    Q_VencimentosNotaEntrada.AfterOpen = [](kv::db::DataSet &d) {
        for (const char *c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            d.FieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_VencimentosNotaEntrada.setDataSet(&Q_VencimentosNotaEntrada);

    DBGrid1 = new GridControl(this, QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_VencimentosNotaEntrada);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    const std::pair<const char *, const char *> colunas[] = {
        {"ORIGEM", "Origem"},       {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"CODIGO_ESPECIE", "Espécie"},
        {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"},         {"VALOR_ABERTO", "Aberto"},           {"VALOR_LIQUIDADO", "Liquidado"},
    };
    // The captions hold accented letters and are decoded as UTF-8; the field names are plain
    // ASCII.
    for (const auto &[campo, legenda] : colunas)
        DBGrid1->addColumn(QString::fromLatin1(campo), QString::fromUtf8(legenda)).setEditable(false);
    clientLayout()->addWidget(DBGrid1);
    OnShow = [this] { FormShow(); };
    Create();
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada()
{
    // This body runs before the members are destroyed, so the source lets go of the query while
    // both still exist.
    DS_VencimentosNotaEntrada.setDataSet(nullptr);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing first makes a second show run the query again with the current id.
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen()
{
    Q_VencimentosNotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setAsInteger(pb_Sequencial_Nota_Entrada);
}

void MostraVencimentosNotaEntrada(qint64 sequencialNotaEntrada, QWidget *owner)
{
    auto *janela = kv::ui::createWindow<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(owner);
    // Scope guard: Release runs on normal return and also when ShowModal throws.
    struct Libera
    {
        TF_Titulo_Pagar_Vencimentos_Notas_Entrada *janela;
        ~Libera() { janela->Release(); }
    } libera{janela};
    // Must come before ShowModal, because the query reads the id while the window is being shown.
    janela->pb_Sequencial_Nota_Entrada = sequencialNotaEntrada;
    janela->ShowModal();
}
