/*
 * Rereads one title from the database and lays the stored values over the record a dataset already
 * holds, without marking it as changed. The statement is built from the column table, run with the
 * record's own key, and its result is copied across by field name, so the dataset is not reopened.
 * The caller's `depois` runs at the end through a scope guard, whether the title was found, was
 * missing or the reload failed.
 */
#include "payables/AtualizaTituloDoBanco.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace {

// The stored columns of the title as the record names them.
const char *const Colunas[] = {
    "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
    "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO",
    "DATA_DESCONTO", "DATA_BAIXA", "VALOR_PAGO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "JUSTIFICATIVA",
    "USUARIO_BAIXA", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE", "NUMERO_TITULO_BANCO",
    "CODIGO_TIPO_BAIXA", "NUMERO_RECNO_DATAFLEX", "CODIGO_USUARIO", "CODIGO_BANCO", "DESCONTO_DIARIO",
    "SEQUENCIAL_NOTA_ENTRADA", "JUROS_MULTA", "JUROS_MORA", "FINALIDADE_CHEQUE", "OBSERVACAO",
    "FINALIDADE_TITULO", "CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "PEDIDO_CHEQUE", "CODIGO_BANCO_FORNECEDOR",
    "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR", "NOSSO_NUMERO", "ANO_NOSSO_NUMERO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR",
    "CARTEIRA", "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "FINALIDADE_DOC",
    "DIGITO_CODIGO_BARRA", "TIPO_DOCUMENTO", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "INSTRUCAO",
    "ID_CONTRATO", "VALOR_JUROS", "SITUACAO_APROVACAO", "DOCUMENTO", "USUARIO_CRIACAO", "CODIGO_EMPRESA_LOCAL",
    "TIPO_CONTA", "USUARIO_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO",
    "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "VALOR_CARTEIRA",
    "EXCLUIR_FLUXO_CAIXA", "DATA_REDIRECIONAMENTO", "TAXA_BOLETO", "TIPO_DESCONTO", "DATA_FECHAMENTO_CAMBIO",
    "VALOR_FECHAMENTO_CAMBIO", "COMPRA_GADO_APROVADA", "ID_INTEGRACAO_CONTABIL", "ID_BOLETIM_OCORRENCIA_DEV",
    "ID_BOLETIM_OCORRENCIA_GNRE", "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM",
    "TITULO_ICMS_FRETE", "ID_ADIANTAMENTO_FORNECEDOR", "PAGAMENTO_ANTECIPADO_LIBERADO", "SEQUENCIAL_ROMANEIO",
    "OBSERVACAO_PAGFOR",
};

// Each name gets the T. prefix, so the list starts "T.SEQUENCIAL_TITULO_PAGAR,
// T.CODIGO_OBJETO_CUSTO". The LEFT JOIN keeps a title without a matching ESPECIE_TITULO row; an
// inner join would make it look missing.
QString sqlAtualizacao()
{
    QStringList colunas;
    for (const char *c : Colunas)
        colunas << QStringLiteral("T.") + QString::fromLatin1(c);
    return QStringLiteral("/*PRG #4043*/\n"
                          "SELECT ")
        + colunas.join(QStringLiteral(",\n       "))
        + QStringLiteral(
            ",\n       T.xmin VERSAO_REGISTRO,"
            "\n       E.CODIGO_ESPECIE,\n"
            "       PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, trunc(oracle.sysdate())) VALOR_LIQUIDO,\n"
            "       PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, trunc(oracle.sysdate())) VALOR_ATUALIZADO\n"
            "  FROM KALVO_FIN.TITULO_PAGAR T\n"
            "  LEFT JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:sequencial_titulo_pagar AS numeric)");
}

// Holds a reference, so the function must outlive the guard. Destructors are noexcept by default,
// and without noexcept(false) an error from `acao` would end the program. An exception leaving
// this destructor during unwinding would do the same, hence the catch in that branch.
struct Depois
{
    const std::function<void()> &acao;
    ~Depois() noexcept(false)
    {
        if (!acao)
            return;
        // An error of the reload outranks one of the window's part.
        if (std::uncaught_exceptions() > 0) {
            try {
                acao();
            } catch (...) { // NOLINT(bugprone-empty-catch)
            }
        } else {
            acao();
        }
    }
};

} // namespace

void AtualizaTituloDoBanco(kv::db::DataSet &titulo, const std::function<void()> &depois)
{
    // Declared before the query, so it is destroyed after it: `depois` runs once q is gone.
    Depois final{depois};
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().SetText(sqlAtualizacao());
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .setValue(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.Open();
    // Tested before anything is cancelled, so a title no longer in the table leaves the record and
    // its edits as they were.
    if (q.IsEmpty())
        return;
    // The stored values replace whatever the record was editing: nothing of it is to be applied.
    if (titulo.State() == kv::db::DataSetState::Edit)
        titulo.Cancel();
    // Cancel drops only the edit in progress; changes already posted to the cache are undone here.
    if (titulo.UpdateStatus() != kv::db::UpdateStatus::Unmodified)
        titulo.RevertRecord();
    QList<QPair<QString, QVariant>> valores;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const kv::db::Field &coluna = q.Fields(i);
        // Columns the record does not have are skipped, so a dataset with fewer fields can be
        // refreshed too.
        if (titulo.FindField(coluna.FieldName()))
            valores.append({coluna.FieldName(), coluna.Value()});
    }
    titulo.SetFieldsWithoutChange(valores);
}

// The match is exact: "M" gives true, while "m" or an empty text gives false.
bool OrigemMostraNotaEntrada(const QString &origem)
{
    return origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
}
