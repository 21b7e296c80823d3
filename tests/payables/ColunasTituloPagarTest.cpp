// The computed and joined columns of the title query: values by currency, the payments' bank,
// agency, account and document, the modality description, approvals, the payee account, and
// the sales orders behind the entry invoice (also searched).

#include "tests/payables/BaseTituloPagar.h"

#include "platform/db/Field.h"

namespace {

// colunas reads from the list window's query, so a test must insert its rows, then call cria and
// lista, before using it. A title the list leaves out gives "<not listed>" instead of the values
// of some other row.
class ColunasTituloPagarTest : public BaseTituloPagar
{
protected:
    // The named columns of the title's row, joined by '|'.
    QString colunas(qint64 chave, const QStringList &nomes)
    {
        kv::db::Query &q = janela->Q_TituloPagar;
        if (!q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave))
            return QStringLiteral("<not listed>");
        QStringList r;
        // A null is spelled out so that it differs from an empty text: a null and then an empty
        // column give "null|".
        for (const QString &n : nomes)
            r << (q.FieldByName(n).IsNull() ? QStringLiteral("null") : q.FieldByName(n).AsString());
        return r.join(QLatin1Char('|'));
    }
};

TEST_F(ColunasTituloPagarTest, ValuesByCurrencyAndExchangeContract)
{
    // Two quotations for the dollar, 5 three days ago and 5.5 today, so that using the older one
    // would show up in the values. Index 1 gets none.
    exec(QStringLiteral("INSERT INTO kalvo_fin.cotacao_indice VALUES (2, current_date - 3, 5), (2, current_date, 5.5)"));
    Titulo dolar;
    dolar.numero = QStringLiteral("DOLAR");
    dolar.indice = 2;
    const qint64 d = titulo(dolar);
    // Copied from the dollar title, so it keeps index 2 and the value 100; the number and the
    // origin 'T' are what differ.
    Titulo contrato = dolar;
    contrato.numero = QStringLiteral("CONTRATO");
    contrato.origem = QStringLiteral("T");
    const qint64 c = titulo(contrato);
    // Contract 2 is inserted before contract 1, so taking the first row stored would give 4,9
    // where key order gives 4,8.
    exec(QStringLiteral("INSERT INTO kalvo_fin.contrato_cambio VALUES (2, %1, 4.9), (1, %1, 4.8)").arg(c));
    const qint64 r = titulo(QStringLiteral("REAL"), QDate::currentDate().addDays(3));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, "
                        "valor_liquido) VALUES (%1, current_date, 40), (%2, current_date, 30)")
             .arg(d)
             .arg(r));
    cria();
    lista(true, true, true);
    // The expected texts follow this order. For the dollar title: 100 x 5.5 = 550, the open 100 -
    // 40 = 60 dollars, and 60 x 5.5 = 330. For the contract title: 100 x 4.8 = 480 at the
    // contract's rate, while the updated value stays at today's rate, 100 x 5.5 = 550;
    // CONTRATO_CAMBIO shows 2 for its two contracts.
    const QStringList nomes{"VALOR_CAMBIO", "VALOR_TITULO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
                            "VALOR_LIQUIDO_DOLAR", "CONTRATO_CAMBIO", "CIFRA"};
    // 100 dollars, 40 paid, at 5,5 today.
    EXPECT_EQ(colunas(d, nomes), "5,5|550|330|60|40|0|US$");
    // The first exchange contract in key order gives the rate; the title is listed once.
    EXPECT_EQ(colunas(c, nomes), "4,8|480|550|100|0|2|US$");
    EXPECT_EQ(janela->Q_TituloPagar.RecordCount(), 3);
    // A national title: the package's updated value, at an index worth 1.
    EXPECT_EQ(colunas(r, nomes), "1|100|70|70|30|0|R$");
    // No quotation was inserted for index 1, so the 1,000 here cannot come from a stored rate.
    EXPECT_TRUE(colunas(r, {"COTACAO_DIA"}).endsWith(" - 1,000"));
}

// One title has a single payment and the other has two, because the payment columns show the
// actual bank, account and document in the first case and a fixed word in the second.
TEST_F(ColunasTituloPagarTest, PaymentsModalitiesApprovalsAndPayee)
{
    const qint64 um = titulo(QStringLiteral("UM-PAGAMENTO"), QDate::currentDate());
    const qint64 dois = titulo(QStringLiteral("DOIS-PAGAMENTOS"), QDate::currentDate());
    exec(QStringLiteral("INSERT INTO kalvo_fin.agencia VALUES (1, 237, '1234', 'CENTRO'), (2, 341, '0501', 'SUL')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente VALUES (1, 1, '98765-0', 'A'), (2, 2, '11223-4', 'B')"));
    // Movement 3 has no account. The title with two payments thus has a known account for only one
    // of them, and its bank, agency and account columns must still read DIVERSOS or DIVERSAS.
    exec(QStringLiteral("INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, "
                        "sequencial_conta_corrente, especie, documento) VALUES (1, 1, 'TED', '451'), "
                        "(2, 2, 'CHQ', '888'), (3, NULL, 'DIN', '1')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, "
                        "sequencial_movimento_bancario, data_pagamento, valor_liquido) VALUES "
                        "(%1, 1, current_date, 10), (%2, 2, current_date, 10), (%2, 3, current_date, 5)")
             .arg(um)
             .arg(dois));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                        "sequencial_titulo_pagar, descricao_modalidade) VALUES (1, %1, 'TED'), (2, %2, 'TED'), "
                        "(3, %2, 'BOLETO')")
             .arg(um)
             .arg(dois));
    // Two 'V' rows and one 'A' row: the columns must show the later 'V', by BIA, while
    // EXISTE_VISTO gives the number of them, 2, and EXISTE_APROVACAO gives 1.
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) "
                        "VALUES (%1, 'V', 'ANA', '2026-01-02 10:00:00'), (%1, 'V', 'BIA', '2026-01-03 11:30:00'), "
                        "(%1, 'A', 'DIR', '2026-01-04 09:15:00')")
             .arg(um));
    // SetUp does not empty the bank table, so the row may already be there when this runs.
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco VALUES (237, 'BRADESCO') ON CONFLICT DO NOTHING"));
    // Ties entity 100, that of supplier 10, to the payee entity 300, that of supplier 40. The
    // title is linked to both the payee and this account by the update that follows.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta) "
                        "VALUES (5, 100, 300, 237, '1234', '5', '98765', '0')"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET codigo_favorecido = 40, id_conta_corrente_entidade = 5 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(um));
    exec(QStringLiteral("UPDATE kalvo_mat.fornecedor SET cgc = '11111111000111' WHERE codigo_fornecedor = 40"));
    cria();
    lista(true, true, true);
    const QStringList pagamento{"CODIGO_BANCO_PAGAMENTO", "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO",
                                "DOCUMENTO_PAGAMENTO", "DESCRICAO_MODALIDADE_PAGAMENTO"};
    // The document column is built from the movement's kind and number: 'TED' and '451' give
    // "(TED) 451".
    EXPECT_EQ(colunas(um, pagamento), "237|1234|98765-0|(TED) 451|TED");
    EXPECT_EQ(colunas(dois, pagamento), "DIVERSOS|DIVERSAS|DIVERSAS|DIVERSOS|DIVERSAS");
    EXPECT_EQ(colunas(um, {"USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO", "DATA_APROVACAO",
                           "EXISTE_VISTO", "EXISTE_APROVACAO"}),
              "BIA|03/01/2026 11:30:00|DIR|04/01/2026 09:15:00|2|1");
    EXPECT_EQ(colunas(um, {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                           "CONTA_CORRENTE_FAV"}),
              "FAVORECIDO QUARENTA|11111111000111|237-BRADESCO|1234-5|98765-0");
    // Without approvals the two counts are 0, not null, whereas the name of a payee that was never
    // set is null.
    EXPECT_EQ(colunas(dois, {"EXISTE_VISTO", "EXISTE_APROVACAO", "RAZAO_FAVORECIDO"}), "0|0|null");
}

// Two titles share entry invoice 500 but must show different sales orders, and a third has no
// entry invoice. The searches at the end must follow the same rule as the columns.
TEST_F(ColunasTituloPagarTest, SalesOrdersOfTheEntryInvoiceListedAndSearched)
{
    Titulo direto;
    direto.numero = QStringLiteral("DIRETO");
    const qint64 d = titulo(direto);
    Titulo parcela = direto;
    parcela.numero = QStringLiteral("PARCELA");
    const qint64 p = titulo(parcela);
    titulo(QStringLiteral("SEM-ORDEM"), QDate::currentDate().addDays(1));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 500 "
                        "WHERE sequencial_titulo_pagar IN (%1, %2)")
             .arg(d)
             .arg(p));
    exec(QStringLiteral("INSERT INTO kalvo_ven.ordem_venda VALUES (71, 'FRG-1', 'CLI-1'), (72, 'FRG-2', 'CLI-2'), "
                        "(73, 'FRG-3', 'CLI-3')"));
    // Invoices 91, 92 and 93 belong to orders 71, 72 and 73 in turn.
    exec(QStringLiteral("INSERT INTO kalvo_ven.invoice VALUES (91, 71), (92, 72), (93, 73)"));
    // Invoice 93 is left out on purpose: order 73 can then be reached only through the due-date
    // split below.
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada_invoice VALUES (500, 91), (500, 92)"));
    // The second title is a due-date split of the invoice: its own order only.
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar, id_invoice) VALUES (1, 500, %1, 93)")
             .arg(p));
    cria();
    lista(true, true, true);
    const QStringList ov{"NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"};
    // Several orders are joined by commas, and the three columns list them in the same sequence,
    // so 71 goes with FRG-1 and CLI-1.
    EXPECT_EQ(colunas(d, ov), "71,72|FRG-1,FRG-2|CLI-1,CLI-2");
    EXPECT_EQ(colunas(p, ov), "73|FRG-3|CLI-3");

    janela->ComboBox1->SetItemIndex(12); // No. Referência Frigorifico
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QStringLiteral("Contendo")));
    // Typed in lower case while 'FRG-2' is stored in upper case, so the match has to ignore case.
    // PARCELA shares the entry invoice that leads to FRG-2 and must still not be found.
    janela->Word_Search->SetText(QStringLiteral("frg-2"));
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros(), QStringList{"DIRETO"});
    janela->ComboBox1->SetItemIndex(11);
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->findText(QStringLiteral("=")));
    // Order 73 belongs to the split alone; DIRETO, with 71 and 72, must drop out.
    janela->Word_Search->SetText(QStringLiteral("73"));
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros(), QStringList{"PARCELA"});
    // Searching by key lists that title alone.
    janela->ComboBox1->SetItemIndex(1);
    janela->Word_Search->SetText(QString::number(d));
    janela->B_PesquisaClick();
    EXPECT_EQ(numeros(), QStringList{"DIRETO"});
}

} // namespace
