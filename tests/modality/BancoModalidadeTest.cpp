#include "modality/BancoModalidade.h"
#include "tests/modality/BaseLinhaModalidade.h"

#include <gtest/gtest.h>

namespace {

using BancoModalidade = BaseLinhaModalidade;
using namespace banco_modalidade;

TEST_F(BancoModalidade, BancoPadraoDoFornecedorNaOrdemLinhaFornecedorConta)
{
    // Only the active account of the supplier's entity counts, the first by key.
    const qint64 t = titulo(QVariant());
    contaEntidade(104, false);
    contaEntidade(341);
    contaEntidade(237);
    editaLinha(t);
    EXPECT_EQ(BancoFornecedorPadrao(t, idLinha).value_or(-1).toInt(), 341);
    // The supplier's own bank comes before its accounts
    exec(QStringLiteral("UPDATE kalvo_mat.fornecedor SET codigo_banco = 1 WHERE codigo_fornecedor = %1")
             .arg(fornecedor));
    EXPECT_EQ(BancoFornecedorPadrao(t, idLinha).value_or(-1).toInt(), 1);
    // and the bank stored on the line before both
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 756 "
                        "WHERE id_titulo_pagar_modalidade = %1")
             .arg(idLinha));
    EXPECT_EQ(BancoFornecedorPadrao(t, idLinha).value_or(-1).toInt(), 756);
    // No source: a row with no bank; no title: no row
    const qint64 semBanco = titulo(QVariant());
    EXPECT_TRUE(BancoFornecedorPadrao(semBanco, -1).has_value());
    EXPECT_TRUE(BancoFornecedorPadrao(semBanco, -1)->isNull());
    EXPECT_FALSE(BancoFornecedorPadrao(-99, -1).has_value());
}

TEST_F(BancoModalidade, SaidaDoBancoNovaLinhaMantemBancoDigitadoEdicaoTomaOPadrao)
{
    banco(237, QStringLiteral("BRADESCO"), QStringLiteral("CNAB 240"));
    banco(341, QStringLiteral("ITAU"), QStringLiteral("CNAB 240"));
    const qint64 t = titulo(237);
    const QStringList cols{QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("BANCO_CREDITO"),
                           QStringLiteral("BANCO_MODALIDADE")};
    // A new line without a supplier bank takes the supplier's
    novaLinha(t, {{"CODIGO_BANCO_MODALIDADE", 341}});
    EXPECT_EQ(SaidaBancoModalidade(linha()).value_or(QStringLiteral("<abort>")), QStringLiteral("CNAB 240"));
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_BANCO_FORNECEDOR=237 | BANCO_CREDITO=BRADESCO | "
                                            "BANCO_MODALIDADE=ITAU"));
    // A new line with one keeps it
    novaLinha(t, {{"CODIGO_BANCO_MODALIDADE", 341}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    SaidaBancoModalidade(linha());
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_BANCO_FORNECEDOR=341 | BANCO_CREDITO=ITAU | "
                                            "BANCO_MODALIDADE=ITAU"));
    // An edited line takes the default whatever it had
    editaLinha(t, {{"CODIGO_BANCO_MODALIDADE", 341}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    SaidaBancoModalidade(linha());
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_BANCO_FORNECEDOR=237 | BANCO_CREDITO=BRADESCO | "
                                            "BANCO_MODALIDADE=ITAU"));
    // unless the column is read-only
    editaLinha(t, {{"CODIGO_BANCO_MODALIDADE", 341}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    q->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setReadOnly(true);
    SaidaBancoModalidade(linha());
    EXPECT_EQ(colunas(cols), QStringLiteral("CODIGO_BANCO_FORNECEDOR=341 | BANCO_CREDITO=ITAU | "
                                            "BANCO_MODALIDADE=ITAU"));
    EXPECT_TRUE(dialogos->shown().empty());
}

TEST_F(BancoModalidade, BancoSemRemessaEletronicaNaoLocalizado)
{
    banco(237, QStringLiteral("BRADESCO"), QStringLiteral("PAGFOR"));
    banco(1, QStringLiteral("BANCO DO BRASIL"), QStringLiteral("CNAB 240"), false);
    banco(104, QStringLiteral("CAIXA"), QString());
    const qint64 t = titulo();
    struct Caso
    {
        QVariant banco;
        QString resultado;
    };
    const Caso casos[] = {
        {237, QStringLiteral("PAGFOR")},
        {1, QStringLiteral("<abort>")},   // registered, not enabled for remittance
        {104, QStringLiteral("<abort>")}, // enabled without a layout
        {999, QStringLiteral("<abort>")}, // not registered
        {0, QString()},                   // no bank: the page choice runs on its own
        {QVariant(), QString()},
    };
    for (const Caso &c : casos) {
        editaLinha(t, {{"CODIGO_BANCO_MODALIDADE", c.banco}});
        EXPECT_EQ(SaidaBancoModalidade(linha()).value_or(QStringLiteral("<abort>")), c.resultado)
            << c.banco.toString().toStdString();
        if (c.banco == QVariant(999)) { // the bad code stays for the user to correct
            EXPECT_EQ(colunas({QStringLiteral("CODIGO_BANCO_MODALIDADE")}),
                      QStringLiteral("CODIGO_BANCO_MODALIDADE=999"));
        }
    }
    EXPECT_EQ(dialogos->log(),
              QStringList(3, QStringLiteral("Error: Banco não Localizado! Por favor, verifique!")));
}

TEST_F(BancoModalidade, PesquisaDeBancoListaSoOsDeRemessa)
{
    banco(237, QStringLiteral("BRADESCO"), QStringLiteral("PAGFOR"));
    banco(1, QStringLiteral("BANCO DO BRASIL"), QStringLiteral("CNAB 240"), false);
    banco(33, QStringLiteral("SANTANDER"), QStringLiteral("CNAB 240"));
    kv::db::Query p(*db);
    p.SQL().Add(SQLPesquisaBanco());
    p.ParamByName(QStringLiteral("WordSearch")).setAsString(QStringLiteral("%AN%"));
    p.Open();
    QStringList linhas;
    for (p.First(); !p.Eof(); p.Next())
        linhas << p.Fields(0).AsString() + QLatin1Char('=') + p.FieldByName(QStringLiteral("Código")).AsString();
    EXPECT_EQ(linhas, QStringList{QStringLiteral("SANTANDER=33")});
    EXPECT_EQ(ColunaResultadoPesquisaBanco, 2);
    // A cancelled search writes nothing
    editaLinha(titulo(), {{"CODIGO_BANCO_MODALIDADE", 237}});
    EXPECT_FALSE(AplicaBancoPesquisado(linha(), QVariant()));
    EXPECT_TRUE(AplicaBancoPesquisado(linha(), 33));
    EXPECT_EQ(colunas({QStringLiteral("CODIGO_BANCO_MODALIDADE")}), QStringLiteral("CODIGO_BANCO_MODALIDADE=33"));
}

} // namespace
