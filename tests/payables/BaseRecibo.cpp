/*
 * Tests the payment receipt from stored rows to printed text. SetUp seeds the tables and creates
 * the payment-date window; titulo, pagamento and pagamentoFatura add the rows of a case, and
 * selecao wraps a title list and the marked keys in the form Recibo takes. imprimeRecibo then
 * accepts the print dialog, lets the window print and reads the PDF back as one string. The two
 * sides meet in dialogos->arquivo: DialogosPdf sends the printer there and imprimeRecibo reads
 * from the same path.
 */
#include "tests/payables/BaseRecibo.h"

#include "platform/db/Field.h"
#include "platform/ui/EditData.h"
#include "platform/ui/Guarded.h"
#include "tests/platform/report/PdfReader.h"

// The scripted answer of the base class decides first. A refused dialog leaves the printer
// untouched, so no file appears; an accepted one is redirected to a PDF before the caller starts
// to paint.
bool DialogosPdf::print(QPrinter &printer, const QString &title)
{
    const bool aceito = TestDialogs::print(printer, title);
    if (aceito) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // With falhaImpressao set, the output goes to a folder that does not exist, so printing
        // cannot open its file. arquivo stays absent and imprimeRecibo returns an empty string.
        printer.setOutputFileName(falhaImpressao ? QStringLiteral("/nonexistent/dir/x.pdf") : arquivo);
    }
    return aceito;
}

void BaseRecibo::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    // The receipt dates itself by the server's day, which differs from the machine's for the
    // hours the two clocks' time zones disagree about the date.
    hoje = QDate::fromString(valor(QStringLiteral("SELECT to_char(CURRENT_DATE, 'YYYY-MM-DD')")), Qt::ISODate);
    // One database serves every test of the process.
    exec(QStringLiteral(
        "TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.pagamento_titulo, kalvo_fin.pagamento_fatura, "
        "kalvo_fin.estorno_pagamento, kalvo_fin.estorno_pagamento_titulo, kalvo_fin.historico_ocorrencia, "
        "kalvo_fin.ocorrencia_pagar, kalvo_fin.movimento_bancario, kalvo_fin.conta_corrente, "
        "kalvo_fin.agencia, kalvo_fin.banco, kalvo_fin.tipo_baixa, kalvo_fin.indice, kalvo_fin.cliente, "
        "kalvo_fin.especie_titulo, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo.config_kalvo"));
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(1)"));
    exec(QStringLiteral(
        "INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, endereco, numero, cidade, uf, cep, "
        "fone, cgc, inscricao_estadual, codigo_indice) VALUES (1, 'EMPRESA UM', 'RUA DAS FLORES', '100', "
        "'CAMPO GRANDE', 'MS', '79000-000', '(67) 3333-4444', '11222333000181', '283456789', 1)"));
    // Supplier 10 is a company with a 14-digit number and a bank account; supplier 20 is a person
    // with an 11-digit number and no bank data. Between them they cover both document formats and
    // both the filled and the missing account.
    exec(QStringLiteral(
        "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, endereco, numero, "
        "cidade, uf, cgc, fone, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, "
        "digito_conta_corrente) VALUES "
        "(10, 'FORNECEDOR ALFA', 'J', 'AV BRASIL', '55', 'DOURADOS', 'MS', '12345678000190', '6799', "
        "237, '1234', '5', '98765', '4'), "
        "(20, 'FORNECEDOR BETA', 'F', 'RUA B', '7', 'CORUMBA', 'MS', '12345678909', '6788', NULL, NULL, "
        "NULL, NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cidade, uf, cgc) "
                        "VALUES (30, 'CLIENTE GAMA', 'J', 'CAMPINAS', 'SP', '99888777000166')"));
    // All three types are valid for payables and differ in tipo; pagamento() receives the code,
    // while pagamentoFatura() uses type 1.
    exec(QStringLiteral("INSERT INTO kalvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES "
                        "(1, 'PAGAMENTO BANCARIO', 1, 'B'), (29, 'COMPENSACAO', 1, 'C'), "
                        "(7, 'DEVOLUCAO', 1, 'X')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.indice (codigo_indice, descricao, cifra) VALUES "
                        "(1, 'REAL', 'R$'), (2, 'DOLAR', 'US$')"));
    // Currency 1 is the national one and 2 the first foreign one. Titles and payments stored by
    // the helpers here use 1.
    exec(QStringLiteral("INSERT INTO kalvo.config_kalvo (id_config, moeda_nacional, moeda_estrangeira1, "
                        "recibo_titulo_pagar) VALUES (1, 1, 2, 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                        "VALUES (1, 237, '0001')"));
    // pagamento() books its bank movements on this account, which leads through agency 1 to bank
    // 237.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                        "numero_conta, nome) VALUES (1, 1, '5555-0', 'CONTA MOVIMENTO')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, "
                        "descricao) VALUES (1, 'DUP', 'DUPLICATA')"));
    // The path is set before the window exists, so no print can start without a target.
    dialogos = std::make_unique<DialogosPdf>();
    dialogos->arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    janela = kv::ui::createWindow<TF_Titulo_Pagar_DataPagamento>();
}

void BaseRecibo::TearDown()
{
    // The window is destroyed while the list and the scripted dialogs it may have used still
    // exist.
    delete janela;
    lista.Close();
    dialogos.reset();
}

// The update needs no WHERE because SetUp leaves a single configuration row.
void BaseRecibo::layout(const QString &valor)
{
    configura(QStringLiteral("UPDATE kalvo.config_kalvo SET imprime_recibo_pagar = '%1'").arg(valor));
}

// Issue and due dates are fixed at 2026-02-01 and 2026-03-10, so a test chooses early or late
// payment by its payment date: 2026-03-15 is five days late. The casts give a type to placeholders
// that arrive as text or may be null, such as the amount and cliente.
qint64 BaseRecibo::titulo(int fornecedor, const QString &numero, const QString &valor, const QDate &baixa,
                          const QVariant &cliente, const QString &observacao)
{
    kv::db::Query q(*db);
    q.SQL().Add(QStringLiteral(
        "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
        "codigo_cliente, numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor, "
        "codigo_indice, data_baixa, observacao, sequencial_especie_titulo) VALUES "
        "(nextval('kalvo_fin.sq_titulo_pagar'), 1, :fornecedor, CAST(:cliente AS numeric), :numero, "
        "DATE '2026-02-01', DATE '2026-03-10', DATE '2026-03-10', CAST(:valor AS numeric), 1, "
        "CAST(:baixa AS date), :obs, 1) RETURNING sequencial_titulo_pagar"));
    q.ParamByName(QStringLiteral("fornecedor")).setAsInteger(fornecedor);
    q.ParamByName(QStringLiteral("cliente")).setValue(cliente);
    q.ParamByName(QStringLiteral("numero")).setAsString(numero);
    q.ParamByName(QStringLiteral("valor")).setAsString(valor);
    q.ParamByName(QStringLiteral("baixa")).setAsDate(baixa);
    q.ParamByName(QStringLiteral("obs")).setAsString(observacao);
    // RETURNING produces a row, so the insert is opened like a query and the new key read from its
    // first field.
    q.Open();
    return q.Fields(0).AsInteger();
}

// One statement inserts the bank movement and then the payment that refers to it, so the two are
// stored together or not at all. Each call makes its own movement, even when documento repeats. An
// empty observacao is stored as NULL through nullif.
void BaseRecibo::pagamento(qint64 tit, const QDate &data, const QString &valorPago, int tipo,
                           const QString &documento, const QString &observacao)
{
    kv::db::Query q(*db);
    q.SQL().Add(QStringLiteral(
        "WITH M AS (INSERT INTO kalvo_fin.movimento_bancario (sequencial_conta_corrente, especie, "
        "documento) VALUES (1, 'CH', :documento) RETURNING sequencial_movimento_bancario) "
        "INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, "
        "codigo_tipo_baixa, data_pagamento, valor_liquido, moeda_pagamento, observacao) "
        "SELECT :titulo, M.sequencial_movimento_bancario, :tipo, :data, CAST(:valor AS numeric), 1, "
        "nullif(:obs, '') FROM M"));
    q.ParamByName(QStringLiteral("documento")).setAsString(documento);
    q.ParamByName(QStringLiteral("titulo")).setAsInteger(tit);
    q.ParamByName(QStringLiteral("tipo")).setAsInteger(tipo);
    q.ParamByName(QStringLiteral("data")).setAsDate(data);
    q.ParamByName(QStringLiteral("valor")).setAsString(valorPago);
    q.ParamByName(QStringLiteral("obs")).setAsString(observacao);
    q.ExecSQL();
}

// Unlike pagamento(), this stores a payment without a bank movement, so there is no document
// number or account behind it.
void BaseRecibo::pagamentoFatura(qint64 tit, const QDate &data, const QString &valorPago)
{
    kv::db::Query q(*db);
    q.SQL().Add(QStringLiteral(
        "INSERT INTO kalvo_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data_pagamento, "
        "valor_liquido) VALUES (:titulo, 1, :data, CAST(:valor AS numeric))"));
    q.ParamByName(QStringLiteral("titulo")).setAsInteger(tit);
    q.ParamByName(QStringLiteral("data")).setAsDate(data);
    q.ParamByName(QStringLiteral("valor")).setAsString(valorPago);
    q.ExecSQL();
}

// The list holds every title, and chaves marks those chosen. Given titles 5 and 7, selecao({5}, 7)
// stands on 7 with AtualSelecionado false, while selecao({5, 7}, 7) makes it true. With atual 0
// the list stays where Open left it.
SelecaoTitulos BaseRecibo::selecao(const QList<qint64> &chaves, qint64 atual)
{
    // The query is shared by all calls, and Add appends, so the old text must be cleared first.
    lista.Close();
    lista.SQL().Clear();
    lista.SQL().Add(QStringLiteral("SELECT sequencial_titulo_pagar, codigo_empresa, numero_titulo "
                                   "FROM kalvo_fin.titulo_pagar ORDER BY sequencial_titulo_pagar"));
    lista.Open();
    if (atual) {
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning SelecaoTitulos cannot do.
        EXPECT_TRUE(lista.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), atual));
    }
    SelecaoTitulos s;
    // The selection borrows the fixture's query. A later call to selecao moves the list under an
    // earlier selection too, so use each one before asking for the next.
    s.Titulos = &lista;
    s.Chaves = chaves;
    s.AtualSelecionado = chaves.contains(atual);
    return s;
}

QString BaseRecibo::imprimeRecibo(const SelecaoTitulos &s)
{
    // Without this, a call that prints nothing would return the text of the previous receipt.
    QFile::remove(dialogos->arquivo);
    // The answer must be queued beforehand, since the print dialog appears while Recibo is
    // running.
    dialogos->answerPrint(true);
    janela->Recibo(s, false);
    if (!QFile::exists(dialogos->arquivo))
        return {};
    QStringList paginas;
    // Form feeds separate the pages. simplified() turns line breaks and runs of spaces into single
    // spaces, so "A\n B" followed by a page "C" gives "A B | C" and expectations do not depend on
    // line wrapping.
    for (const QString &p : kvtest::pdfText(dialogos->arquivo).split(u'\f', Qt::SkipEmptyParts)) {
        // The PDF's fonts join "fi" and "fl" into one glyph; read them back as letters.
        QString pagina = p.simplified();
        pagina.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
        // A page holding just white space passes the split but is empty by now, so it is left out.
        if (!pagina.isEmpty())
            paginas << pagina;
    }
    return paginas.join(QStringLiteral(" | "));
}

// The handler runs later, when the modal window opens, hence the copy of texto. Writing text
// instead of a date lets a test enter invalid input, and clicking B_OK sends it through the
// window's own checks. If a different dialog opens, the reference cast throws instead of answering
// the wrong window.
void BaseRecibo::respondeData(const QString &texto)
{
    dialogos->answerModal([texto](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_DataPagamento &>(w);
        d.data_pagamento->setText(texto);
        d.B_OK->Click();
        return 0;
    });
}

// QString::count includes overlapping matches, so "aa" is found twice in "aaa".
int BaseRecibo::ocorrencias(const QString &texto, const QString &trecho) const
{
    return int(texto.count(trecho));
}
