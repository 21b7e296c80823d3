// The DDA listing as it is written now (the open value over the joined title, the period on
// the file's stored date, the rows ordered by the client) against the form it replaced (the open
// value asked per row of the function as it was, the period on the file's date without its
// time, the rows ordered by the server), on a fixture of the cases where the two could part:
// every row, in order, every column.

#include "dda/SQLIntegracaoDDA.h"
#include "platform/core/Money.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "shell/U_Funcoes_SQL.h"
#include "tests/shell/BancoTeste.h"

#include <QDate>

namespace {

// The listing before: the same joins and columns (the row version the save checks included),
// the open value from the function as it was defined then (valor_aberto_anterior below), the
// period compared without the time.
const char *const ListagemAnterior = R"(
SELECT I.CODIGO_BANCO,
       II.ID_IMPORTACAO_DDA_ITEM, II.ID_IMPORTACAO_DDA, II.CODIGO_FORNECEDOR,
       II.CNPJ_FORNECEDOR, II.NOME_FORNECEDOR, II.CODIGO_BANCO_FORNECEDOR,
       CASE WHEN II.DIGITO_AGENCIA_FORNECEDOR IS NULL THEN II.AGENCIA_FORNECEDOR
            ELSE concat(II.AGENCIA_FORNECEDOR, '-', II.DIGITO_AGENCIA_FORNECEDOR)
       END AGENCIA_FORNECEDOR,
       CASE WHEN II.DIGITO_CONTA_FORNECEDOR IS NULL
            THEN CAST(II.NUMERO_CONTA_FORNECEDOR AS varchar)
            ELSE concat(II.NUMERO_CONTA_FORNECEDOR, '-', II.DIGITO_CONTA_FORNECEDOR)
       END CONTA_FORNECEDOR,
       II.NUMERO_PAGAMENTO, II.NOSSO_NUMERO, II.SEU_NUMERO, II.DATA_VENCIMENTO,
       II.DATA_EMISSAO_DOC, II.VALOR_DOC, II.VALOR_DESCONTO, II.VALOR_ACRESCIMO,
       II.VALOR_PAGAMENTO,
       CASE II.MODALIDADE_PAGAMENTO
            WHEN '01' THEN 'Crédito em c/c'
            WHEN '02' THEN 'Cheque OP'
            WHEN '05' THEN 'Crédito em c/c Real time'
            WHEN '03' THEN 'DOC COMPE'
            WHEN '08' THEN 'TED'
            WHEN '30' THEN
                 CASE WHEN I.CODIGO_BANCO = 237 AND CAST(:layout AS varchar) = 'CNAB240'
                      THEN 'Liquidação de Títulos do Próprio Banco'
                      WHEN I.CODIGO_BANCO = 237 THEN 'Rastreamento de Titulos (DDA)'
                      WHEN I.CODIGO_BANCO = 33 THEN 'Liquidação de Títulos do Próprio Banco'
                      ELSE 'Rastreamento de Titulos (DDA)' END
            WHEN '31' THEN
                 CASE WHEN I.CODIGO_BANCO = 237 AND CAST(:layout AS varchar) = 'CNAB240'
                      THEN 'Pagamento de Títulos de Outros Bancos'
                      WHEN I.CODIGO_BANCO = 237 THEN 'Títulos Terceiros'
                      WHEN I.CODIGO_BANCO = 33 THEN 'Liquidação de títulos outros Bancos'
                      ELSE 'Títulos Terceiros' END
       END MODALIDADE_PAGAMENTO,
       II.DATA_EFETIVACAO_PAG, II.MOEDA, II.SITUACAO_AGENDAMENTO, II.ATUALIZADO,
       II.ID_HISTORICO_OCORRENCIA, II.xmin VERSAO_REGISTRO,
       T.CODIGO_EMPRESA CODIGO_EMPRESA_TITULO, T.CODIGO_EMPRESA_LOCAL,
       T.SEQUENCIAL_TITULO_PAGAR CHAVE_TIT, T.NUMERO_TITULO NUMERO_TIT,
       T.DATA_EMISSAO DATA_EMISSAO_TIT, T.DATA_VENCIMENTO DATA_VENCIMENTO_TIT,
       T.CODIGO_FORNECEDOR CODIGO_FORNECEDOR_TIT, F.RAZAO_SOCIAL RAZAO_FORNECEDOR_TIT,
       T.VALOR VALOR_TIT,
       valor_aberto_anterior(T.SEQUENCIAL_TITULO_PAGAR, trunc(oracle.sysdate())) VALOR_ABERTO_TIT,
       NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE, NE.VALOR_TOTAL VALOR_TOTAL_NOTA,
       M.CODIGO CODIGO_MODELO_DOCUMENTO,
       TM.DESCRICAO_MODALIDADE MODALIDADE_PAGAMENTO_TIT, TM.VALOR VALOR_MODALIDADE,
       A.SEQUENCIAL_PAGAMENTO REMESSA,
       CASE A.RETORNO WHEN 'O' THEN 'OK' WHEN 'R' THEN 'RECUSADO' END RETORNO,
       to_char(P.DATA, 'DD/MM/YYYY HH24:MI') DATA, P.DATA_PAGAMENTO
  FROM KALVO_FIN.IMPORTACAO_DDA I
  JOIN KALVO_FIN.IMPORTACAO_DDA_ITEM II ON II.ID_IMPORTACAO_DDA = I.ID_IMPORTACAO_DDA
  LEFT JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = II.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KALVO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KALVO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NE.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KALVO_FIN.TITULO_PAGAR_MODALIDADE TM ON TM.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KALVO_FIN.ITEM_PAGAMENTO_ELETRONICO A ON A.ID_TITULO_PAGAR_MODALIDADE = TM.ID_TITULO_PAGAR_MODALIDADE
  LEFT JOIN KALVO_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = A.SEQUENCIAL_PAGAMENTO
 WHERE (I.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) OR CAST(:CODIGO_EMPRESA AS numeric) = 0)
   AND trunc(I.DATA_ARQUIVO) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND I.CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric)
 ORDER BY I.ID_IMPORTACAO_DDA, II.ID_IMPORTACAO_DDA_ITEM, TM.ID_TITULO_PAGAR_MODALIDADE,
          A.ID_ITEM_PAGAMENTO_ELETRONICO
)";

// The open value as the function computed it, row by row, before it was written over the
// title's row.
const char *const ValorAbertoAnterior = R"(
CREATE OR REPLACE FUNCTION public.valor_aberto_anterior(p_sequencial_titulo_pagar numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data THEN 0
                ELSE coalesce(t.valor, 0) - coalesce(t.abatimento, 0) + coalesce(t.despesas, 0)
                     - coalesce((SELECT sum(p.valor_liquido) FROM kalvo_fin.pagamento_titulo p
                                  WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                    AND p.data_pagamento <= p_data), 0)
                     - coalesce((SELECT sum(f.valor_liquido) FROM kalvo_fin.pagamento_fatura f
                                  WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                    AND f.data_pagamento <= p_data), 0) END
      FROM kalvo_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
GRANT EXECUTE ON FUNCTION public.valor_aberto_anterior(numeric, date) TO kalvo_user;
)";

// Gives each test the same small set of titles, payments and files, the earlier open-value
// function, and a way to turn a listing into text. Both forms of the listing run on the same rows,
// so a difference in the text comes from the statements.
class ListagemDDATest : public kvtest::BancoTeste
{
protected:
    // Rows are dated from the server's current_date, so the cases hold on any day. The tables are
    // emptied first because each test inserts the same fixed keys. The joins decide how many rows
    // an item gives: title 5 has two modality lines with two payment items each, so item 1005
    // gives four; title 8 has one line with two and one with none, so item 1000 gives three. An
    // item without a title still gives one.
    void SetUp() override
    {
        // The lines below already use db, so the base set-up comes first.
        BancoTeste::SetUp();
        db->setLogEnabled(false);
        // CREATE OR REPLACE lets every test define the function again. The earlier listing calls
        // it for each row, so it must exist before that statement runs.
        kvtest::execSql(ValorAbertoAnterior);
        // Fixture rows are the owner's to write (payments and electronic payments included).
        kvtest::execSql(R"(
TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, kalvo_fin.titulo_pagar,
         kalvo_fin.titulo_pagar_modalidade, kalvo_fin.item_pagamento_eletronico,
         kalvo_fin.pagamento_eletronico, kalvo_fin.pagamento_titulo, kalvo_fin.pagamento_fatura,
         kalvo_mat.fornecedor, kalvo_mat.nota_entrada, kalvo_fis.modelo_documento_efd, kalvo_fis.empresa;
INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM'), (2, 'DOIS');
INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (10, 'DEZ'), (20, 'VINTE');
INSERT INTO kalvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55');
INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, id_modelo_documento_efd, nota_entrada,
    especie, serie, valor_total) VALUES (500, 1, 123, 'NF', '1', 999.99);
-- 1 open with abatement, expenses, a payment of yesterday and one of tomorrow, an invoice
--   payment of today; 2 settled yesterday; 3 settled tomorrow, paid in part; 4 without value,
--   abatement or expenses; 5 two modality lines, one paid electronically, one refused; 6 settled
--   today in the afternoon (a settlement with its time of day is not yet one at the day's start),
--   paid in part this morning; 8 two modality lines and two payment items on one of them, each
--   stored after the one with the next key, on a document stored after its file's others with
--   a lower key: where the rows lie is not the listing's order. Title 5's lines also carry an
--   item not yet sent (no payment run) and one whose run is not stored, its return ''.
INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
    codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor, abatimento, despesas,
    data_baixa, sequencial_nota_entrada) VALUES
    (1, 1, 1, 10, 'T1', current_date - 9, current_date + 9, 100.00, 10.00, 5.50, NULL, 500),
    (2, 1, 1, 10, 'T2', current_date - 9, current_date - 1, 200.00, NULL, NULL, current_date - 1, NULL),
    (3, 2, 2, 20, 'T3', current_date - 9, current_date + 1, 300.00, NULL, 1.00, current_date + 1, NULL),
    (4, 1, 1, 20, 'T4', current_date - 9, current_date + 9, NULL, NULL, NULL, NULL, NULL),
    (5, 1, 1, 10, 'T5', current_date - 9, current_date + 9, 50.25, NULL, NULL, NULL, NULL),
    (6, 1, 1, 20, 'T6', current_date - 9, current_date, 80.00, NULL, NULL,
     CAST(current_date AS timestamp) + interval '15 hours', NULL),
    (8, 1, 1, 10, 'T8', current_date - 9, current_date + 9, 40.00, NULL, NULL, NULL, NULL);
INSERT INTO kalvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    data_pagamento, valor_liquido) VALUES
    (1, 1, current_date - 1, 20.00), (2, 1, current_date + 1, 30.00), (3, 3, current_date, 100.00),
    (4, 5, current_date, 0.25), (5, 6, CAST(current_date AS timestamp) + interval '9 hours', 30.00);
INSERT INTO kalvo_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar,
    data_pagamento, valor_liquido) VALUES (1, 1, current_date, 7.00), (2, 3, current_date + 5, 9.00);
INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
    descricao_modalidade, valor) VALUES (1, 5, 'CREDITO', 30.00), (2, 5, 'BOLETO', 20.25), (3, 1, 'TED', 80.00),
    (5, 8, 'TED', 15.00), (4, 8, 'CREDITO', 25.00);
INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data, data_pagamento)
    VALUES (7, CAST(current_date AS timestamp) + interval '10 hours 5 minutes', current_date);
INSERT INTO kalvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, id_titulo_pagar_modalidade,
    sequencial_pagamento, retorno) VALUES (1, 1, 7, 'O'), (2, 2, 7, 'R'), (4, 4, 7, 'R'), (3, 4, 7, 'O'),
    (5, 1, NULL, NULL), (6, 2, 99, '');
-- Files: today at 10:30 and yesterday at 23:59 (company 1, Bradesco), two days ago (out of
-- the period), company 2 today, Santander today, tomorrow at midnight.
INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, numero_retorno_banco,
    data_arquivo) VALUES
    (101, 1, 237, 1, CAST(current_date AS timestamp) + interval '10 hours 30 minutes'),
    (102, 1, 237, 2, CAST(current_date AS timestamp) - interval '1 second'),
    (103, 1, 237, 3, current_date - 2),
    (104, 2, 237, 4, current_date),
    (105, 1, 33, 5, current_date),
    (106, 1, 237, 6, current_date + 1);
INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, sequencial_titulo_pagar,
    codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, agencia_fornecedor, digito_agencia_fornecedor,
    numero_conta_fornecedor, digito_conta_fornecedor, valor_doc, modalidade_pagamento, atualizado) VALUES
    (1001, 101, 1, 10, '12345678000190', 'DEZ', '1234', '5', 777, NULL, 90.00, '31', '0'),
    (1002, 101, 2, 10, '12345678000190', 'DEZ', '1234', NULL, 777, '9', 200.00, '30', '1'),
    (1003, 102, 3, 20, '98765432000110', 'VINTE', NULL, NULL, NULL, NULL, 300.00, '01', '0'),
    (1004, 102, 4, 20, '98765432000110', 'VINTE', '1', '2', 3, '4', 10.00, '08', '0'),
    (1005, 102, 5, 10, '12345678000190', 'DEZ', '9', NULL, 8, NULL, 50.25, '99', '0'),
    (1006, 101, NULL, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 1.00, '31', '0'),
    (1007, 103, NULL, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 2.00, '31', '0'),
    (1008, 104, NULL, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 3.00, '31', '0'),
    (1009, 105, NULL, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 4.00, '31', '0'),
    (1010, 106, NULL, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 5.00, '31', '0'),
    (1011, 101, 6, 20, '98765432000110', 'VINTE', NULL, NULL, NULL, NULL, 80.00, '30', '0'),
    (1000, 102, 8, 10, '12345678000190', 'DEZ', NULL, NULL, NULL, NULL, 40.00, '02', '0');
)");
    }

    // Every row of the statement, every column but those that only carry the order, one string per
    // row; in the order the rows come, or in `ordem` when given, as the window reads the listing.
    QStringList linhas(const QStringList &sql, int empresa, const QDate &de, const QDate &ate, int banco,
                       const char *layout, const QStringList &ordem = {})
    {
        // Runs either form with the same parameters, so that only the statement and the source of
        // the order differ. A period without rows gives an empty list.
        kv::db::Query q(*db);
        q.SQL().SetText(sql.join(QLatin1Char('\n')));
        // Left empty for the earlier statement, which brings its own ORDER BY.
        q.setRowOrder(ordem);
        // Bound once by name, although the earlier text uses it twice; 0 stands for all companies.
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
        // Days without a time, both ends included: a file stored yesterday at 23:59:59 belongs to
        // yesterday, and one stored tomorrow at 00:00 is outside a period that ends today.
        q.ParamByName(QStringLiteral("DATA_INICIAL")).setAsDate(de);
        q.ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(ate);
        q.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
        // In the earlier statement this changes only the wording of modalities 30 and 31 in files
        // of bank 237: 31 reads Pagamento de Títulos de Outros Bancos for CNAB240 and Títulos
        // Terceiros otherwise.
        q.ParamByName(QStringLiteral("layout")).setAsString(QString::fromLatin1(layout));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList valores;
            for (const kv::db::Field *f : q.FieldList()) {
                // Rows sorted by the client must bring their sort keys as columns. Those that
                // serve only for that are left out, since the earlier statement sorts on the
                // server and does not select them.
                if (SQLIntegracaoDDA::ColunasSoDeOrdem().contains(f->FieldName()))
                    continue;
                const QVariant v = f->Value();
                // The name goes with each value, so a renamed or moved column shows as a
                // difference. Null gets a word of its own, as its toString would equal that of an
                // empty text. Money uses its own toString because a QVariant gives an empty text
                // for a type it cannot convert, and two different amounts would then look alike.
                valores << f->FieldName() + QLatin1Char('=')
                        + (v.isNull() ? QStringLiteral("null")
                                      : v.metaType() == QMetaType::fromType<kv::Money>()
                                        ? v.value<kv::Money>().toString()
                                        : v.toString());
            }
            r << valores.join(QLatin1Char('|'));
        }
        return r;
    }
};

// Compares the two forms as text for each period. The row version can take part because nothing is
// written between the two runs, so xmin is the same in both.
TEST_F(ListagemDDATest, SameRowsOrderAndValuesAsBefore)
{
    struct Caso
    {
        const char *nome;
        int empresa;
        // Counted back from today, so 1 is yesterday and -1 tomorrow.
        int de; // days before today
        int ate;
        int banco;
        const char *layout;
        // Rows after the joins, not items.
        int linhas;
    };
    // The default period takes files 101 and 102. File 101 gives one row for each of its four
    // items; 102 gives 1 + 1 + 4 + 3 = 9 for items 1003, 1004, 1005 and 1000; together 13.
    // AllCompanies adds item 1008 of company 2, making 14, and the wider period also takes in the
    // files of two days ago and of tomorrow, making 16. EmptyPeriod runs from today back to
    // yesterday, so no date lies in it.
    const Caso casos[] = {
        {"DefaultPeriod", 1, 1, 0, 237, "CNAB500", 13},
        {"AllCompanies", 0, 1, 0, 237, "CNAB500", 14},
        {"TodayOnly", 1, 0, 0, 237, "CNAB240", 4},
        {"YesterdayOnly", 1, 1, 1, 237, "CNAB500", 9},
        {"WiderPeriodWithTomorrow", 0, 5, -1, 237, "CNAB240", 16},
        {"Santander", 0, 1, 0, 33, "CNAB500", 1},
        {"EmptyPeriod", 1, 0, 1, 237, "CNAB500", 0},
    };
    QStringList anterior;
    // The statement holds accented modality names, hence fromUtf8. It is cut into lines only
    // because linhas takes a list, which it joins again with the same line break.
    for (const QString &l : QString::fromUtf8(ListagemAnterior).split(QLatin1Char('\n')))
        anterior << l;
    // Today is asked of the server, which also dated the fixture; the client's date could differ
    // around midnight or in another time zone.
    const QDate hoje = QDate::fromString(valor(QStringLiteral("SELECT to_char(oracle.sysdate(), 'YYYY-MM-DD')")),
                                         Qt::ISODate);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList antes = linhas(anterior, c.empresa, hoje.addDays(-c.de), hoje.addDays(-c.ate), c.banco,
                                         c.layout);
        // Sorted by the client with OrdemListagem. Some rows are stored after others with a higher
        // key, such as item 1000 after 1011, so an order taken from where the rows lie would not
        // match the earlier one.
        const QStringList agora = linhas(SQLIntegracaoDDA::Listagem(), c.empresa, hoje.addDays(-c.de),
                                         hoje.addDays(-c.ate), c.banco, c.layout, SQLIntegracaoDDA::OrdemListagem());
        // Fixed apart from the comparison below, as two statements that both lost a row would
        // still agree.
        EXPECT_EQ(agora.size(), c.linhas);
        // Joined into one text, so a row in another place fails just as a changed value does.
        EXPECT_EQ(agora.join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString());
    }
}

// The open value by key keeps its answers: the function as it was and as it is now, for every
// title of the fixture and a missing one, on days around its payments and settlement.
TEST_F(ListagemDDATest, OpenValueByKeyKeepsItsAnswers)
{
    // One text with 7 x 9 = 63 answers, each written as title@day=now/before. Title 7 has no row,
    // and its null is spelled out so that it stays visible. The days cross the changes: title 1
    // owes 95.50 two days ago, 75.50 yesterday, 68.50 today and 38.50 tomorrow, while title 3 goes
    // from 201.00 today to 0 tomorrow, when it is settled.
    const QString sql = QStringLiteral(
        "SELECT string_agg(concat(k, '@', d, '=', coalesce(CAST(pkg_titulo_pagar.valor_aberto(k, current_date + d) "
        "AS text), 'null'), '/', coalesce(CAST(valor_aberto_anterior(k, current_date + d) AS text), 'null')), ' ' "
        "ORDER BY k, d) FROM generate_series(1, 7) k, generate_series(-2, 6) d");
    const QString r = valor(sql);
    for (const QString &par : r.split(QLatin1Char(' '))) {
        // In a piece such as 1@0=68.50/68.50 both answers follow the equals sign, the present one
        // first. They are compared as text, so 0 and 0.00 would count as different.
        const QString valores = par.section(QLatin1Char('='), 1);
        EXPECT_EQ(valores.section(QLatin1Char('/'), 0, 0), valores.section(QLatin1Char('/'), 1, 1)) << par.toStdString();
    }
    // Known answers: title 1 today owes 100 - 10 + 5.50 - 20 - 7; title 2 nothing; title 6,
    // paid and settled today at a time of day, owes its whole value at the day's start.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_aberto(1, CAST(trunc(oracle.sysdate()) "
                                   "AS date)) AS text)")),
              QStringLiteral("68.50"));
    // Title 2 was settled yesterday. The earlier function answers a settled title with a bare 0
    // and not with a computed amount, hence the text without decimals.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_aberto(2, CAST(trunc(oracle.sysdate()) "
                                   "AS date)) AS text)")),
              QStringLiteral("0"));
    // The day's start comes before both the payment of 30.00 at 09:00 and the settlement at 15:00,
    // so neither counts yet. One day later the title is settled and owes 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_aberto(6, CAST(trunc(oracle.sysdate()) "
                                   "AS date)) AS text)")),
              QStringLiteral("80.00"));
}

} // namespace
