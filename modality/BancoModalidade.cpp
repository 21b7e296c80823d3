/*
 * Finds the banks and the PIX key a payment line needs, and writes the bank columns of the line.
 * Both ways of defaulting the supplier bank fetch it through padraoDaLinha and finish by
 * refreshing the bank's name; they differ in what they may overwrite. SaidaBancoModalidade applies
 * that default first, then looks up the modality bank, and its result tells the caller whether to
 * go on. AplicaBancoPesquisado does not test the line's state before writing, so its caller has
 * to.
 */
#include "modality/BancoModalidade.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

namespace banco_modalidade {

const char *const MensagemBancoNaoLocalizado = "Banco não Localizado! Por favor, verifique!";

QString SQLBancoFornecedorPadrao()
{
    // The line's own bank is a subquery inside coalesce, so a line not stored yet gives null and
    // the next source is tried. LEFT JOIN LATERAL with ON TRUE keeps the title's row when the
    // supplier has no active account; an inner join would drop it and the title would seem not to
    // exist. With active accounts of ids 7 and 9, the bank of 7 is taken.
    return QStringLiteral(
        "SELECT coalesce((SELECT M.CODIGO_BANCO_FORNECEDOR\n"
        "                   FROM KALVO_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "                  WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade\n"
        "                  LIMIT 1),\n"
        "                F.CODIGO_BANCO, C.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR\n"
        "  FROM KALVO_FIN.TITULO_PAGAR T\n"
        "  JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN LATERAL (SELECT CC.CODIGO_BANCO\n"
        "                       FROM KALVO_FIN.CONTA_CORRENTE_ENTIDADE CC\n"
        "                      WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "                        AND CC.ATIVA = 1\n"
        "                      ORDER BY CC.ID_CONTA_CORRENTE_ENTIDADE\n"
        "                      LIMIT 1) C ON TRUE\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo");
}

std::optional<QVariant> BancoFornecedorPadrao(const QVariant &titulo, const QVariant &linha)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(SQLBancoFornecedorPadrao());
    q.ParamByName(QStringLiteral("titulo")).setValue(titulo);
    q.ParamByName(QStringLiteral("titulo_modalidade")).setValue(linha);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0).Value();
}

QString NomeBanco(const QVariant &codigoBanco)
{
    if (codigoBanco.isNull())
        return {};
    return BuscaValorCampo(QStringLiteral("KALVO_FIN.BANCO"), QStringLiteral("NOME"),
                           QStringLiteral("CODIGO_BANCO"), QString(), codigoBanco)
        .toString();
}

namespace {

void escreveNomeBancoCredito(const LinhaModalidade &linha)
{
    const QString nome = NomeBanco(linha.campo("CODIGO_BANCO_FORNECEDOR").Value());
    // With no name found the column is emptied, so the name of an earlier bank does not stay
    // beside a new code.
    if (nome.isEmpty())
        linha.limpa("BANCO_CREDITO");
    else
        linha.escreve("BANCO_CREDITO", nome);
}

std::optional<QVariant> padraoDaLinha(const LinhaModalidade &linha)
{
    return BancoFornecedorPadrao(linha.campo("SEQUENCIAL_TITULO_PAGAR").Value(),
                                 linha.campo("ID_TITULO_PAGAR_MODALIDADE").Value());
}

} // namespace

void AplicaBancoFornecedorPadrao(const LinhaModalidade &linha)
{
    if (!linha.emEdicao())
        return;
    const std::optional<QVariant> padrao = padraoDaLinha(linha);
    if (!padrao)
        return;
    kv::db::Field &banco = linha.campo("CODIGO_BANCO_FORNECEDOR");
    // While inserting, a bank already entered stays. While editing, the default wins: its first
    // source is the stored line, so a stored bank 5 replaces a 9 that was typed but not saved.
    if (((linha.inserindo() && banco.IsNull()) || linha.editando()) && !banco.ReadOnly())
        banco.setValue(*padrao);
    // Runs even when the code was left alone, so the name follows whatever code the column now
    // holds.
    escreveNomeBancoCredito(linha);
}

void ImpoeBancoFornecedorPadrao(const LinhaModalidade &linha)
{
    if (!linha.emEdicao())
        return;
    const std::optional<QVariant> padrao = padraoDaLinha(linha);
    if (!padrao)
        return;
    // Neither the current value nor ReadOnly is tested here, and a null default is written as
    // well.
    linha.campo("CODIGO_BANCO_FORNECEDOR").setValue(*padrao);
    escreveNomeBancoCredito(linha);
}

BancoRemessa BancoDeRemessa(const QVariant &codigoBanco)
{
    const QString tabela = QStringLiteral("KALVO_FIN.BANCO");
    const QString chave = QStringLiteral("CODIGO_BANCO");
    // Banks not enabled for electronic remittance cannot pay a line.
    const QString condicao = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
    BancoRemessa banco;
    // Both look-ups use the same key and condition, so the name and the layout come from the same
    // bank.
    banco.nome = BuscaValorCampo(tabela, QStringLiteral("NOME"), chave, condicao, codigoBanco)
                     .toString();
    banco.leiaute =
        BuscaValorCampo(tabela, QStringLiteral("LEIAUTE_PAGFOR"), chave, condicao, codigoBanco)
            .toString();
    return banco;
}

std::optional<QString> SaidaBancoModalidade(const LinhaModalidade &linha)
{
    const kv::db::Field &codigo = linha.campo("CODIGO_BANCO_MODALIDADE");
    if (codigo.IsNull() || linha.numero("CODIGO_BANCO_MODALIDADE") == 0)
        return QString();
    // Comes before the check of the modality bank, so the supplier default is applied even when
    // that bank is then refused.
    AplicaBancoFornecedorPadrao(linha);
    const BancoRemessa banco = BancoDeRemessa(codigo.Value());
    if (linha.emEdicao()) {
        // Settled before the refusal below, so a refused code does not keep the name of the
        // previous bank. A bank with a name but a blank layout shows its name and is still
        // refused.
        if (banco.nome.isEmpty())
            linha.limpa("BANCO_MODALIDADE");
        else
            linha.escreve("BANCO_MODALIDADE", banco.nome);
    }
    if (!banco.encontrado()) {
        kv::ui::Dialogs::error(QString::fromUtf8(MensagemBancoNaoLocalizado));
        return std::nullopt;
    }
    return banco.leiaute;
}

QString SQLPesquisaBanco()
{
    // CODIGO_BANCO has to stay the second column, because ColunaResultadoPesquisaBanco picks the
    // result by position, counting from 1.
    return QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                          "  FROM KALVO_FIN.BANCO\n"
                          " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL\n"
                          "   AND UPPER(NOME) LIKE :WordSearch\n"
                          " ORDER BY NOME");
}

bool AplicaBancoPesquisado(const LinhaModalidade &linha, const QVariant &valor)
{
    if (valor.isNull())
        return false;
    linha.campo("CODIGO_BANCO_MODALIDADE").setValue(valor);
    return true;
}

ChavePix ChavePixFornecedor(const QVariant &codigoFornecedor)
{
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT TIPO_CHAVE, CHAVE_PIX FROM KALVO_MAT.FORNECEDOR\n"
                               " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigoFornecedor);
    q.Open();
    if (q.IsEmpty())
        return {};
    // Read by position: the SELECT gives the type and then the key, the order of the members of
    // ChavePix. Swapping the columns would swap the two.
    return {q.Fields(0).AsString(), q.Fields(1).AsString()};
}

} // namespace banco_modalidade
