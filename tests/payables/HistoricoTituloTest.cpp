// The payment history, entry-invoice, conversion and advance tabs of the title detail window,
// hosted by a bare window over the list window's title query, and the reload of the title from
// the database, on a private database as the module runs (kalvo_user).

#include "framework/GridControl.h"
#include "payables/AbasHistoricoTitulo.h"
#include "payables/AtualizaTituloDoBanco.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/grid/GridColumn.h"
#include "platform/report/Report.h"
#include "shell/U_Funcoes_Banco.h"
#include "tests/payables/BaseTituloPagar.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using kv::ui::ModalResult;

namespace {

// Tests the title detail tabs and the title reload by writing rows straight into the database and
// comparing what the screen objects then show: text, totals, colours, visibility. A test inserts
// its titles and settlements first; `abre` then runs the list query, makes one title current and
// builds the tabs on a bare window. Building the tabs loads nothing the tests rely on: they call
// `Abre` on the tab under test and read its datasets through `linhas`. The title must exist before
// `abre`, which has to find it in the list. The derived fixtures share this database state, the
// host window and the tab objects.
class HistoricoTituloTest : public BaseTituloPagar
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the statements below need its database. Emptying these
        // tables lets the tests insert fixed keys, such as invoice 501 or advance 9, without
        // meeting rows left by an earlier test.
        BaseTituloPagar::SetUp();
        kvtest::execSql(
            "TRUNCATE kalvo_fin.pagamento_fatura, kalvo_ger.pagamento_fatura_wf, "
            "kalvo_fin.estorno_pagamento_titulo, kalvo_fin.estorno_pagamento, kalvo_mat.nota_devolucao, kalvo_mat.nota_devolucao_abatimento, "
            "kalvo_mat.nota_entrada, kalvo_mat.categoria_nota_entrada, kalvo_mat.ordem_compra_entregue, "
            "kalvo_pec.acerto, kalvo_pec.acerto_forma_pagamento, kalvo_pec.acerto_nota_fiscal, "
            "kalvo_fin.pagamento_tit_com_adiantamento, kalvo_fin.adiantamento_fornecedor, "
            "kalvo_fin.adiantamento_resarcimento, kalvo_fin.titulo_receber, kalvo_ven.adiantamento_viagem, "
            "kalvo_fin.custo_titulo_pagar, kalvo_ger.empenho, kalvo_fin.conversao_titulo_pagar, "
            "kalvo_fin.item_conversao_pagar");
        // Bank 237, agency 1234 and account 55555 are what the history shows for a settlement that
        // has a bank movement on account 1. Settlements without a movement show 0 in the three
        // columns.
        exec(QStringLiteral("INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                            "VALUES (1, 237, '1234')"));
        exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                            "numero_conta) VALUES (1, 1, '55555')"));
    }

    void TearDown() override
    {
        // The quotation object is held by a `unique_ptr` in the fixture, so deleting the host
        // would not release it, and it was built on the list window's query. It goes first, then
        // the host, then whatever the base fixture owns. A test that never called `abre` leaves
        // `host` null, and deleting null does nothing.
        abas.cotacao.reset();
        delete host;
        BaseTituloPagar::TearDown();
    }

    // Inserts a title and returns its key. Only number, origin and value are chosen here; the
    // remaining columns keep the defaults of `Titulo`. A title made with the number alone has
    // origin D and is worth 1000.00, the base of the open values worked out in the history tests.
    qint64 tituloDe(const QString &numero, const QString &origem = QStringLiteral("D"), const QString &valor = QStringLiteral("1000.00"))
    {
        Titulo t;
        t.numero = numero;
        t.origem = origem;
        t.valor = valor;
        return titulo(t);
    }

    // The list's query on every title, the current one `chave`, and the tabs for it.
    void abre(qint64 chave)
    {
        // The switch to the module's user comes before the windows are created and the list is
        // queried, so these run with the module's rights. Tests still change rows afterwards
        // through `exec`, as the reload tests do.
        comoModulo();
        cria();
        lista(true, true, true);
        // The tabs work on whichever record of the list query is current, so the title has to be
        // located before they are built. The assertion leaves this function at once when the key
        // is not in the list, and then neither host nor tabs are created.
        ASSERT_TRUE(janela->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        host = new kv::ui::Window(nullptr, QStringLiteral("F_Titulo_Pagar_Detalhe"));
        auto *paginas = new kv::ui::PageControl(host, QStringLiteral("PageControl1"));
        PaginasHistoricoTitulo p;
        p.historicoPagamento = new kv::ui::TabSheet(paginas, QStringLiteral("TabSheet3"), QStringLiteral("Histórico Pagamento"));
        p.notaEntrada = new kv::ui::TabSheet(paginas, QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
        p.conversao = new kv::ui::TabSheet(paginas, QStringLiteral("tbs_Conversao"), QStringLiteral("Conversão"));
        p.titulosAdiantamento =
            new kv::ui::TabSheet(paginas, QStringLiteral("tabTitulosAdiantamento"), QStringLiteral("Títulos de Adiantamento"));
        // Kept so that tests can check the caption and the `TabVisible` state of the pages, which
        // the tab objects change.
        paginas_ = p;
        // The link holds the address of the list window's own query, not a copy, so the list
        // window has to stay alive as long as the tabs are used.
        ligacao.titulo = &janela->Q_TituloPagar;
        abas = CriaAbasHistoricoTitulo(p, ligacao);
    }

    // Column values of every row of a dataset, '|' between columns.
    static QStringList linhas(kv::db::DataSet &q, const QStringList &campos)
    {
        // Uses `DisplayText`, so amounts come out as the user sees them, as in `BRL-1|250,00`, and
        // a null column becomes an empty piece between two bars. An empty dataset gives an empty
        // list.
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString &c : campos)
                v << q.FieldByName(c).DisplayText();
            r << v.join(QLatin1Char('|'));
        }
        // Going back to the first row matters to callers: several read a field or a bound label
        // right after this and expect the first record, not the end of the set.
        q.First();
        return r;
    }

    // Exports the report and returns its text as `pdftotext -layout` prints it, which keeps the
    // columns side by side. The PDF lives in a temporary directory removed on return, so the text
    // is read before that. A failed export, or a tool that does not start, gives an empty string,
    // and the caller's text checks then fail.
    static QString pdfTexto(kv::report::Report &r)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("historico.pdf"));
        if (r.exportToPdf(pdf) < 1)
            return {};
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Filled by `abre` and handed to the factory. As a fixture member it lives through the whole
    // test, like the tabs built from it.
    LigacaoTitulo ligacao;
    // Null until `abre` creates it; `TearDown` deletes it, and the page control and tab sheets
    // were created under it.
    kv::ui::Window *host = nullptr;
    PaginasHistoricoTitulo paginas_;
    AbasHistoricoTitulo abas;
};

// ---- payment history -------------------------------------------------------------------------

class HistoricoPagamentoTest : public HistoricoTituloTest
{
protected:
    // Every kind of settlement of one title, on days d-4 .. d.
    qint64 tituloComBaixas()
    {
        const qint64 t = tituloDe(QStringLiteral("HIST-1"));
        // Movement 10 is the cheque of the first payment and the one with situation C, which the
        // history marks with `*` under CONCILIADO. Movement 11 belongs to the payment that is
        // later reversed, and 12 is the movement generated by the reversal.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
            "especie, documento, situacao) VALUES (10, 1, 'CHQ', '000123', 'C'), (11, 1, 'TED', 'X1', NULL), "
            "(12, 1, 'EST', 'E1', NULL)"));
        // The cheque line settles 300 + 5 + 1 - 2 = 304: interest and fine appear together as
        // additions of 6, the discount as 2. The second line has a modality and no bank movement,
        // so its document shows as empty brackets, and it is the one `ValorPagoSemModalidade`
        // leaves out.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, "
            "id_titulo_pagar_modalidade, data_pagamento, juros, multa, desconto, abatimento, valor_bruto, "
            "valor_liquido, moeda_pagamento, data_criacao) VALUES "
            "(%1, 10, NULL, current_date - 3, 5, 1, 2, 0, 300, 304, 1, '2020-01-01 10:00'), "
            "(%1, NULL, 77, current_date - 2, 0, 0, 0, 0, 50, 50, 1, '2020-01-01 10:00')")
                 .arg(t));
        // The return note is reached in two steps: the invoice payment below names rebate 7,
        // rebate 7 names return 1, and return 1 carries the number 4321 shown as `(DEV-NF: 4321)`.
        exec(QStringLiteral("INSERT INTO kalvo_mat.nota_devolucao (id_nota_devolucao, numero_nota_saida) VALUES (1, 4321)"));
        exec(QStringLiteral("INSERT INTO kalvo_mat.nota_devolucao_abatimento (id_nota_devolucao_abatimento, id_nota_devolucao) VALUES (7, 1)"));
        // Two invoice payments on the same day, one naming a title and one naming a rebate, cover
        // both ways the document text is formed. Their creation times are an hour apart, in the
        // order in which the list is expected to show them.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_especie, numero_titulo, "
            "id_nota_devolucao_abatimento, data_pagamento, valor_bruto, valor_liquido, data_criacao) VALUES "
            "(%1, 'DUP', 'FAT-9', NULL, current_date - 1, 100, 100, '2020-01-01 10:00'), "
            "(%1, NULL, NULL, 7, current_date - 1, 20, 20, '2020-01-01 11:00')")
                 .arg(t));
        // Of the two workflow rows, the one in situation P is listed as awaiting approval. The one
        // in situation A must not appear, so the 9 of `FAT-OK` shows up in no list and no total.
        exec(QStringLiteral(
            "INSERT INTO kalvo_ger.pagamento_fatura_wf (sequencial_titulo_pagar, situacao, codigo_especie, "
            "numero_titulo, data_pagamento, valor_bruto, valor_liquido) VALUES "
            "(%1, 'P', 'DUP', 'FAT-WF', current_date, 70, 70), (%1, 'A', 'DUP', 'FAT-OK', current_date, 9, 9)")
                 .arg(t));
        exec(QStringLiteral("INSERT INTO kalvo_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, "
                            "sequencial_movimento_gerado) VALUES (3, current_date - 3, 12)"));
        // This single row produces two lines of history: the original payment of 40 on day d-4
        // with movement 11, and its reversal on day d-3 with movement 12, the date and movement
        // coming from reversal 3. Together they add nothing to the settled amount.
        exec(QStringLiteral(
            "INSERT INTO kalvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, "
            "sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_liquido, moeda_pagamento, "
            "data_criacao) VALUES (3, %1, 11, current_date - 4, 40, 40, 1, '2020-01-01 10:00')")
                 .arg(t));
        return t;
    }
};

TEST_F(HistoricoPagamentoTest, FiveSourcesInDateOrderWithReversalsInRed)
{
    const qint64 t = tituloComBaixas();
    abre(t);
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    // Seven lines from eight inserted settlement rows: the reversed payment counts twice and the
    // approved workflow row and the reversal header give no line of their own. ESTORNO is 1 on the
    // reversal alone, although its gross value is listed as a positive 40,00; the sign is applied
    // when totals are taken.
    EXPECT_EQ(linhas(h.Q_Baixa, {"ESTORNO", "SITUACAO", "DOCUMENTO", "CONCILIADO", "CODIGO_BANCO", "CODIGO_AGENCIA",
                                 "NUMERO_CONTA", "VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "CIFRA"}),
              (QStringList{
                  "0|Aprovado|(TED) X1||237|1234|55555|40,00|0,00|0,00|R$",
                  "0|Aprovado|(CHQ) 000123|*|237|1234|55555|300,00|6,00|2,00|R$",
                  "1|Aprovado|(EST) E1||237|1234|55555|40,00|0,00|0,00|R$",
                  "0|Aprovado|() ||0|0|0|50,00|0,00|0,00|R$",
                  "0|Aprovado|(DUP) FAT-9||0|0|0|100,00|0,00|0,00|R$",
                  "0|Aprovado|(DEV-NF: 4321)||0|0|0|20,00|0,00|0,00|R$",
                  "0|Aguardando Aprovação|(DUP) FAT-WF||0|0|0|70,00|0,00|0,00|R$",
              }));
    // The workflow row stays out of what was settled, and a reversal takes back its payment.
    EXPECT_EQ(h.Q_Baixa.FieldByName(QStringLiteral("VALOR_LIQUIDADO")).AsCurrency(), kv::Money::fromString("474"));
    // A national title owes its value less what its payments and invoice payments settled.
    EXPECT_EQ(h.Q_Baixa.FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText(), QStringLiteral("526,00"));
    // The label must agree with the query. Net settled is 304 + 50 + 100 + 20 + 40 - 40 = 474,
    // with the 70 awaiting approval left out, and the title is worth 1000, so 1000 - 474 = 526.
    EXPECT_EQ(h.DBText11->text(), QStringLiteral("526,00"));
    // The dated form the DDA window reads agrees; three days back only the cheque had settled.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_aberto(%1, CAST(trunc(oracle.sysdate()) AS date)) "
                                   "AS integer)").arg(t)),
              QStringLiteral("526"));
    // By day d-3 the 40 paid on d-4 has already been reversed, leaving the cheque's net 304: 1000
    // - 304 = 696. Using the gross 300 would give 700, so this also fixes that the net value is
    // what settles.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_aberto(%1, CAST(trunc(oracle.sysdate()) AS date) - 3) "
                                   "AS integer)").arg(t)),
              QStringLiteral("696"));
    // What the title still owes is the same whichever routine answers.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(pkg_titulo_pagar.valor_atualizado(%1, CAST(trunc(oracle.sysdate()) AS date)) "
                                   "AS integer)").arg(t)),
              QStringLiteral("526"));
    EXPECT_TRUE(h.b_imprimir->Enabled());

    GridControl &g = *h.DBGrid1;
    const kv::grid::GridColumn &data = *g.columnByField(QStringLiteral("DATA"));
    // Colours are collected for all rows, so the check fails both when the reversal, the third
    // line, is not red and when red spreads to another line.
    QStringList cores;
    for (int i = 0; i < g.rowCount(); ++i)
        cores << g.cellStyle(i, data, false).foreground.name();
    EXPECT_EQ(cores, (QStringList{"#000000", "#000000", "#ff0000", "#000000", "#000000", "#000000", "#000000"}));

    // Gross values outside modality lines, reversals subtracted: 300 + 100 + 20 + 70 + 40 - 40.
    // The list on screen stays whole while the sum is taken.
    EXPECT_EQ(h.ValorPagoSemModalidade(), kv::Money::fromString("490"));
    // Still seven after the sum, so neither the excluded modality line nor any other has been
    // filtered out of the dataset the grid shows.
    EXPECT_EQ(h.Q_Baixa.RecordCount(), 7);
}

// With no settlement there is no open value to read from the history, so the label falls back to
// the updated value of the title in the list query. Printing is refused in two ways: the button is
// disabled, and the click handler itself stops when called directly.
TEST_F(HistoricoPagamentoTest, EmptyHistoryShowsTheUpdatedValueAndRefusesThePrint)
{
    abre(tituloDe(QStringLiteral("SEM-BAIXA"), QStringLiteral("D"), QStringLiteral("812.50")));
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    EXPECT_TRUE(h.Q_Baixa.IsEmpty());
    EXPECT_FALSE(h.b_imprimir->Enabled());
    EXPECT_EQ(h.DBText11->text(), janela->Q_TituloPagar.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).DisplayText());
    EXPECT_EQ(h.ValorPagoSemModalidade(), kv::Money());
    // The reply has to be in place before the click, because the handler shows its message first
    // and only then leaves through `EAbort`. The exact text, trailing space included, is compared
    // below.
    dialogos->answer(ModalResult::OK);
    EXPECT_THROW(h.b_imprimirClick(), kv::EAbort);
    EXPECT_EQ(dialogos->log(), QStringList{"Information: Não há Dados para Imprimir! "});
}

// Checks the report object first, then the text of its exported PDF, and last the button that
// opens the preview. The title is the one with all the settlements, so the same 526,00 has to
// reach the printed summary.
TEST_F(HistoricoPagamentoTest, ReportListsTheSettlementsAndTheSummary)
{
    abre(tituloComBaixas());
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    std::unique_ptr<kv::report::Report> relatorio = h.RelatorioHistorico();
    // No foreign line on screen: the report hides its own and moves "Em Aberto" up.
    const kv::report::Band &resumo = *relatorio->band(QStringLiteral("ppSummaryBand1"));
    EXPECT_FALSE(resumo.item(QStringLiteral("ppLabelLiquidadoE"))->enabled());
    EXPECT_TRUE(resumo.item(QStringLiteral("ppLabelLiquidadoN"))->enabled());
    // The position is written in inches and compared in millimetres: 0.8646 * 25.4 is about 21.96
    // mm. With the foreign line hidden, a label left in its lower place would leave a gap in the
    // summary.
    EXPECT_NEAR(resumo.item(QStringLiteral("ppLabelEmAberto"))->top(), 0.8646 * 25.4, 0.01);
    const QString texto = pdfTexto(*relatorio);
    for (const char *esperado : {"Histórico Pagamento", "Empresa:", "EMPRESA UM", "N° Título:", "HIST-1", "Fornecedor:",
                                 "FORNECEDOR DEZ", "Vencimento:", "Conc.", "Acréscimos", "(CHQ) 000123", "(DEV-NF: 4321)",
                                 "Original", "Atualizado", "Liquidado", "Em Aberto", "526,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // The button previews it.
    int previas = 0;
    // The handler stands in for the user while the modal preview would be waiting. Counting its
    // calls shows that one click opens exactly one preview.
    dialogos->answerModal([&](QDialog &) {
        ++previas;
        return 0;
    });
    h.Imprime1->Click();
    EXPECT_EQ(previas, 1);
}

// The history print of a dollar title with every kind of settlement: no word printed over
// another (pdftotext's word boxes), the header's value on its own line above the column
// captions, each caption whole, and the dollar summary line marked "(US$)".
TEST_F(HistoricoPagamentoTest, PrintKeepsEveryTextApart)
{
    // The foreign currency must be configured before `abre`, so that the tab loads it and the US$
    // line of the summary becomes visible.
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET moeda_estrangeira1 = 2"));
    const qint64 t = tituloComBaixas();
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor = 2210 WHERE sequencial_titulo_pagar = %1").arg(t));
    // A nine-digit amount and a long user name on the same settlement put the narrow columns under
    // strain; the later checks look for both on one printed line.
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor_bruto, "
                        "valor_liquido, moeda_pagamento, usuario) VALUES (%1, current_date, 1234567.89, 1234567.89, 2, "
                        "'USUARIO.COMPRIDO')")
             .arg(t));
    abre(t);
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    // Without the foreign line on screen the report would hide its own, and the check for `(US$)`
    // further down would have nothing to find.
    ASSERT_TRUE(h.LbEstrangeira1->Visible());
    std::unique_ptr<kv::report::Report> relatorio = h.RelatorioHistorico();
    // Nothing cut at its frame: every caption, and every settlement's text in its column.
    QStringList cortados;
    // Compares the width of the text in the item's own font with the width of its frame, in
    // millimetres, with 0.01 of slack for rounding. Disabled items are passed over because they
    // are not printed. Misfits are gathered by name, so one run reports all of them.
    auto cabe = [&](const kv::report::Item &item, const QString &texto) {
        if (item.enabled() && kv::report::textWidthMm(item.font(), texto) > item.width() + 0.01)
            cortados << item.name() + QLatin1Char('=') + texto;
    };
    // Labels are measured once by caption. A field bound to the history is measured on each
    // settlement, since `text()` follows the current record and the widest value may be on any
    // row. Other bound fields are measured once, on their current record. For lines and shapes
    // both casts give null and nothing is measured.
    for (const auto &banda : relatorio->bands())
        for (const auto &item : banda->items()) {
            if (auto *rotulo = dynamic_cast<const kv::report::Label *>(item.get()))
                cabe(*rotulo, rotulo->caption());
            else if (auto *dado = dynamic_cast<const kv::report::DBText *>(item.get()); dado && dado->dataSet() == &h.Q_Baixa)
                for (h.Q_Baixa.First(); !h.Q_Baixa.Eof(); h.Q_Baixa.Next())
                    cabe(*dado, dado->text());
            else if (dado)
                cabe(*dado, dado->text());
        }
    EXPECT_EQ(cortados, QStringList());
    // Kept beside the test to be looked at.
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagarHistorico.pdf");
    // All the checks below read this file, so a failed export ends the test here.
    ASSERT_GE(relatorio->exportToPdf(pdf), 1);
    // Differs from `pdfTexto` in taking the options from the caller and reading a PDF that stays
    // on disk, since the same file is read once for word boxes and again for laid-out text.
    auto pdftotext = [&](const QStringList &opcoes) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), opcoes + QStringList{pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Every pair of words whose boxes cross.
    struct Palavra
    {
        QString texto;
        // Left, top, right and bottom as `pdftotext -bbox` reports them, with y growing downwards.
        QRectF caixa;
    };
    std::vector<Palavra> palavras;
    // Captures 1 to 4 are the corners xMin, yMin, xMax and yMax, and capture 5 is the word. A
    // change in the attribute order would match nothing, which the count check below turns into a
    // failure.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // The page of a word is not kept, so the comparison below treats all words as lying on one
    // page.
    for (auto m = word.globalMatch(pdftotext({QStringLiteral("-bbox")})); m.hasNext();) {
        const auto w = m.next();
        palavras.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                 QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    // An empty or unparsed listing has no crossing pairs and would pass the overlap check, so a
    // minimum number of words is required first.
    ASSERT_GT(palavras.size(), 50u);
    QStringList sobrepostas;
    // Starting `j` after `i` takes each pair once and never compares a word with itself. Boxes are
    // shrunk by 0.3 on every side, so neighbours that merely touch do not count. On one line,
    // boxes 10 to 20 and 19.5 to 30 become 10.3 to 19.7 and 19.8 to 29.7 and stay apart; a start
    // at 19.2 would be reported.
    for (size_t i = 0; i < palavras.size(); ++i)
        for (size_t j = i + 1; j < palavras.size(); ++j)
            if (palavras[i].caixa.adjusted(0.3, 0.3, -0.3, -0.3).intersects(palavras[j].caixa.adjusted(0.3, 0.3, -0.3, -0.3)))
                sobrepostas << palavras[i].texto + QStringLiteral(" x ") + palavras[j].texto;
    EXPECT_EQ(sobrepostas, QStringList());

    // From here on this local list hides the fixture's `linhas` function, so datasets can no
    // longer be listed by that name in this test.
    const QStringList linhas = pdftotext({QStringLiteral("-layout")}).split(QLatin1Char('\n'));
    // Returns the first line holding the text, with runs of blanks reduced to one so that column
    // spacing does not matter. When no line has it the result is an empty string, which fails the
    // comparisons below.
    auto linhaCom = [&](const QString &texto) {
        for (const QString &l : linhas)
            if (l.contains(texto))
                return l.simplified();
        return QString();
    };
    // Comparing the whole line, not just looking for the amount, shows that no caption or other
    // value shares the line with the title's value.
    EXPECT_EQ(linhaCom(QStringLiteral("Valor:")), QStringLiteral("Valor: 2.210,00"));
    EXPECT_EQ(linhaCom(QStringLiteral("Conc.")), QString::fromUtf8("Conc. Data Tipo Moeda Bruto Acréscimos Descontos "
                                                                   "Líquido Banco Agência Conta Documento Usuário"));
    // Amount and user name on one line show that neither was cut or wrapped away from its
    // settlement.
    EXPECT_TRUE(linhaCom(QStringLiteral("1.234.567,89")).contains(QStringLiteral("USUARIO.COMPRIDO")));
    EXPECT_TRUE(linhaCom(QStringLiteral("(US$)")).startsWith(QStringLiteral("Liquidado (US$)")))
        << pdftotext({QStringLiteral("-layout")}).toStdString();
}

// One row of the currency table: the first fields set up the database, the rest are what the
// window must show.
struct CasoMoedas
{
    const char *nome;
    // Pasted as text after `moeda_estrangeira1 =` in the UPDATE, which is why SQL's `NULL` can be
    // given here as well as a number.
    const char *config;   // moeda_estrangeira1, conta_moeda_internacional
    bool pagamentoDolar;  // a payment in US$
    // The currency index of the title itself. In the table it is the value that decides the
    // foreign panel, while the US$ line can also come from the configuration or from a payment.
    int indiceTitulo;
    bool nacional, estrangeira1, estrangeira2, painelEstrangeiro;
    // Compared only when the first foreign line is expected, so cases without that line leave it
    // empty. The trailing space is part of the caption.
    const char *legendaEstrangeira1;
};

class MoedasHistoricoTest : public HistoricoTituloTest, public ::testing::WithParamInterface<CasoMoedas>
{
};

// Configuration, title and payment are written before `abre`, and the visible parts are checked
// after `Abre`. The payment in currency 2 has to bring up the US$ line even when the configuration
// names no foreign currency.
TEST_P(MoedasHistoricoTest, LiquidatedLinesAndPanelsFollowTheCurrencies)
{
    const CasoMoedas &c = GetParam();
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET moeda_estrangeira1 = %1").arg(QString::fromLatin1(c.config)));
    Titulo t;
    t.numero = QStringLiteral("MOEDA");
    t.indice = c.indiceTitulo;
    const qint64 chave = titulo(t);
    if (c.pagamentoDolar)
        exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, "
                            "valor_bruto, valor_liquido, moeda_pagamento) VALUES (%1, current_date, 10, 10, 2)")
                 .arg(chave));
    abre(chave);
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    EXPECT_EQ(h.LbNacional->Visible(), c.nacional);
    EXPECT_EQ(h.LbEstrangeira1->Visible(), c.estrangeira1);
    EXPECT_EQ(h.LbEstrangeira2->Visible(), c.estrangeira2);
    EXPECT_EQ(h.pMoedaEstrangeira->Visible(), c.painelEstrangeiro);
    // The national panel takes the full 608 pixels when alone and gives way to 409 when the
    // foreign panel stands beside it.
    EXPECT_EQ(h.pMoedaNacional->width(), c.painelEstrangeiro ? 409 : 608);
    EXPECT_EQ(h.lbMoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
    // The caption of a hidden line is not fixed by these cases.
    if (c.estrangeira1) {
        EXPECT_EQ(h.LbEstrangeira1->Caption(), QString::fromUtf8(c.legendaEstrangeira1));
    }
    // "Em Aberto" sits under the last liquidated line shown.
    int ultima = h.LbNacional->y();
    // Takes the lowest of the visible lines, starting from the national one, which is shown in all
    // the cases. Hidden lines are skipped because they keep a position that must not push the open
    // value down.
    for (kv::ui::Label *l : {h.LbEstrangeira1, h.LbEstrangeira2})
        if (l->Visible())
            ultima = std::max(ultima, l->y());
    EXPECT_EQ(h.LbEmAberto->y(), ultima + 20);
}

// `ConfiguredForeignCurrency` and `PaidInDollars` reach the same screen by different ways: the
// first from the configuration with no payment, the second from a payment with no configuration.
// Both titles have index 1, so neither shows the foreign panel; `DollarTitle` has index 2 and
// does.
const CasoMoedas CasosMoedas[] = {
    {"NationalOnly", "NULL", false, 1, true, false, false, false, ""},
    {"ConfiguredForeignCurrency", "2", false, 1, true, true, false, false, "Liquidado (US$) "},
    {"PaidInDollars", "NULL", true, 1, true, true, false, false, "Liquidado (US$) "},
    {"DollarTitle", "2", false, 2, true, true, false, true, "Liquidado (US$) "},
};

// The case name becomes part of the test name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Moedas, MoedasHistoricoTest, ::testing::ValuesIn(CasosMoedas),
                         [](const ::testing::TestParamInfo<CasoMoedas> &c) { return std::string(c.param.nome); });

// Totals in the summary are split by the currency of each payment, not by that of the title. The
// account setting used here also has to give the window its first foreign currency.
TEST_F(HistoricoTituloTest, SummaryTotalsByPaymentCurrency)
{
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET conta_moeda_internacional = 1"));
    const qint64 t = tituloDe(QStringLiteral("RESUMO"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, "
                        "data_pagamento, valor_liquido, moeda_pagamento) VALUES "
                        "(%1, 1, current_date, 100, 1), (%1, 2, current_date, 30, 2), (%1, 3, current_date, 5, 2)")
             .arg(t));
    // Invoice payments are inserted without a currency, and the 7 is expected in the national
    // total.
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento, "
                        "valor_liquido) VALUES (%1, current_date, 7)")
             .arg(t));
    abre(t);
    HistoricoPagamentoTitulo &h = *abas.historico;
    h.Abre();
    // One foreign currency is found and the second slot stays null, which is why the second
    // foreign line is hidden at the end of the test.
    EXPECT_EQ(h.Q_ConfigKalvo.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).AsInteger(), 2);
    EXPECT_TRUE(h.Q_ConfigKalvo.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).IsNull());
    // National is 100 + 7 = 107, the first foreign currency is 30 + 5 = 35, and the second has
    // nothing and shows 0,00, not an empty field.
    EXPECT_EQ(linhas(h.Q_Resumo, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}),
              QStringList{"107,00|35,00|0,00"});
    EXPECT_EQ(h.lbMoedaEstrangeira->Caption(), QStringLiteral("R$ (US$) "));
    EXPECT_TRUE(h.LbEstrangeira1->Visible());
    EXPECT_FALSE(h.LbEstrangeira2->Visible());
}

// ---- entry invoices and compensation ---------------------------------------------------------

class NotaEntradaTest : public HistoricoTituloTest
{
protected:
    // Two contrasting invoices: 501 is worth 900 and has a category and two purchase orders; 502
    // is worth 400 and has neither, so its category and order columns must come out empty.
    void notas()
    {
        exec(QStringLiteral("INSERT INTO kalvo_mat.categoria_nota_entrada (codigo_categoria, descricao) VALUES (3, 'REVENDA')"));
        exec(QStringLiteral(
            "INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, valor_total, "
            "data_entrada, data_emissao, codigo_categoria) VALUES "
            "(501, 9001, 'NFE', '1', 900, current_date, current_date - 1, 3), "
            "(502, 9002, 'NFE', '2', 400, current_date, current_date - 1, NULL)"));
        // Two orders on one invoice must be joined in one column as `77, 78`; a plain join would
        // list the invoice twice and double its footer sum.
        exec(QStringLiteral("INSERT INTO kalvo_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra) VALUES (501, 77), (501, 78)"));
    }
};

// Invoice 501 has three due-date rows, two for the opened title and one for another. The tab must
// show the title's two rows, each with its own paid value, and leave out the 350 of the other
// title.
TEST_F(NotaEntradaTest, InvoiceWithDueDatesIsListedOncePerRowOfTheTitle)
{
    notas();
    const qint64 t = tituloDe(QStringLiteral("NF-9001"), QStringLiteral("M"));
    const qint64 outro = tituloDe(QStringLiteral("NF-9001-B"), QStringLiteral("M"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 501 WHERE sequencial_titulo_pagar IN (%1, %2)")
             .arg(t)
             .arg(outro));
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar, valor_pago) VALUES (1, 501, %1, 300), (2, 501, %1, 250), "
                        "(3, 501, %2, 350)")
             .arg(t)
             .arg(outro));
    abre(t);
    NotaEntradaTitulo &n = *abas.notaEntrada;
    // Called before `Abre` in the tests that look at the grid footer or at the groups around it.
    // The test that reads only the dataset and the button calls `Abre` alone.
    n.Layout();
    n.Abre(t);
    QStringList listadas = linhas(n.Q_NotaEntrada, {"NOTA_ENTRADA", "DESC_CATEGORIA", "VALOR_TOTAL", "VALOR_PAGO",
                                                    "ADIANTAMENTO", "ORDEM_COMPRA"});
    // Sorted here so that the check does not depend on the order of the two rows, which differ
    // only in the paid value; as text, 250,00 comes before 300,00.
    listadas.sort();
    EXPECT_EQ(listadas,
              (QStringList{"9001|3 - REVENDA|900,00|250,00|0,00|77, 78", "9001|3 - REVENDA|900,00|300,00|0,00|77, 78"}));
    // The footer adds the rows shown, 300 + 250 = 550, while the invoice total of 900 is repeated
    // on both.
    EXPECT_EQ(n.cxGridDBTableView2->footerText(*n.cxGridDBTableView2->columnByField(QStringLiteral("VALOR_PAGO"))),
              QStringLiteral("550,00"));
    EXPECT_TRUE(n.B_AnexosNotaEntrada->Enabled());
    // A title of origin M keeps the plain caption and hides the balance and settlement groups. The
    // advance test further down expects the opposite of all three.
    EXPECT_EQ(paginas_.notaEntrada->Caption(), QStringLiteral("Nota Entrada"));
    EXPECT_FALSE(n.p_Total->Visible());
    EXPECT_FALSE(n.gbTipoBaixa->Visible());

    // "&Vencimentos" lists the invoice's titles.
    QStringList listados;
    // The window's query is read inside the handler, while the dialog is open. Casting to a
    // reference throws if the menu opened some other window. Both titles are expected, since this
    // list goes by invoice and not by the current title.
    dialogos->answerModal([&](QDialog &w) {
        auto &v = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(w);
        listados = linhas(v.Q_VencimentosNotaEntrada, {"NUMERO_TITULO"});
        return 0;
    });
    n.Vencimentos1->Click();
    EXPECT_EQ(listados, (QStringList{"NF-9001", "NF-9001-B"}));
}

// Covers the ways to an invoice that do not use due-date rows: the key on the title itself, a
// cattle settlement paid by the title, and none at all.
TEST_F(NotaEntradaTest, OwnInvoiceCattleSettlementAndNoInvoice)
{
    notas();
    // An advance that points at an invoice without due dates: the invoice total as paid.
    const qint64 a = tituloDe(QStringLiteral("ADT-1"), QStringLiteral("A"), QStringLiteral("150.00"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 502 WHERE sequencial_titulo_pagar = %1").arg(a));
    // A title paying a cattle settlement: the settlement's invoices.
    const qint64 g = tituloDe(QStringLiteral("GADO-1"), QStringLiteral("M"));
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto (id_acerto, valor_adiantamento, ordem_compra_gado, data_acerto) "
                        "VALUES (1, 60, 'OCG-5', DATE '2024-03-09')"));
    // The path from title to invoice runs through settlement 1: this row ties the title to it and
    // the next one ties invoice 501 to it. The advance of 60 and the order text come from the
    // settlement as well.
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, "
                        "sequencial_titulo_pagar) VALUES (1, 1, %1)").arg(g));
    exec(QStringLiteral("INSERT INTO kalvo_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, "
                        "sequencial_nota_entrada) VALUES (1, 1, 501)"));
    const qint64 nenhuma = tituloDe(QStringLiteral("SEM-NOTA"));
    abre(a);
    NotaEntradaTitulo &n = *abas.notaEntrada;
    // For the advance, paid equals the invoice total of 400 and the advance column is the title's
    // own 150. For the cattle title the order column holds the settlement's order and date in
    // place of `77, 78`. The title without invoice comes last, because the button checks after the
    // loop need an empty list.
    const std::pair<qint64, QStringList> casos[] = {
        {a, {"9002||400,00|400,00|150,00|"}},
        {g, {"9001|3 - REVENDA|900,00|900,00|60,00|OCG-5 - 09/03/2024"}},
        {nenhuma, {}},
    };
    // `Abre` goes by the key it is given: the list's current record stays on the first title while
    // the three are opened in turn. Each call must also clear what the one before had listed.
    for (const auto &[chave, esperado] : casos) {
        n.Abre(chave);
        EXPECT_EQ(linhas(n.Q_NotaEntrada, {"NOTA_ENTRADA", "DESC_CATEGORIA", "VALOR_TOTAL", "VALOR_PAGO",
                                           "ADIANTAMENTO", "ORDEM_COMPRA"}),
                  esperado)
            << chave;
    }
    // No invoice listed: the buttons do nothing.
    EXPECT_FALSE(n.B_AnexosNotaEntrada->Enabled());
    // Called directly, past the disabled button, so the handler's own check for an empty list is
    // what keeps any dialog from appearing.
    n.SpeedButton6Click();
    EXPECT_TRUE(dialogos->log().isEmpty());
}

// Follows one payment of 120 from both ends: the advance lists the title it paid and what is left
// of it, and the paid title lists the advance.
TEST_F(NotaEntradaTest, AdvanceShowsCompensationAndBalance)
{
    const qint64 a = tituloDe(QStringLiteral("ADT-2"), QStringLiteral("A"), QStringLiteral("500.00"));
    const qint64 pago = tituloDe(QStringLiteral("PAGO-COM-ADT"), QStringLiteral("D"), QStringLiteral("120.00"));
    // The paying advance goes in `sequencial_titulo_adiantamento` and the title it settles in
    // `sequencial_titulo_pagar`. Swapping the two would turn both tabs round.
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
                        "sequencial_titulo_adiantamento, valor_pago) VALUES (%1, %2, 120)")
             .arg(pago)
             .arg(a));
    abre(a);
    NotaEntradaTitulo &n = *abas.notaEntrada;
    n.Layout();
    n.Abre(a);
    EXPECT_EQ(paginas_.notaEntrada->Caption(), QStringLiteral("Compensação"));
    EXPECT_TRUE(n.p_Total->Visible());
    EXPECT_TRUE(n.gbTipoBaixa->Visible());
    // In compensation mode the invoice group is capped at 132 pixels, which leaves room for the
    // settlement group shown with it.
    EXPECT_EQ(n.gbNotaEntrada->maximumHeight(), 132);
    EXPECT_EQ(linhas(n.Q_TipoBaixa, {"NUMERO_TITULO", "RAZAO_SOCIAL", "VALOR_PAGO"}),
              QStringList{"PAGO-COM-ADT|FORNECEDOR DEZ|120,00"});
    // Without allocation lines only the settlement counts, against the advance's value.
    EXPECT_EQ(linhas(n.Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}),
              QStringList{"500,00|120,00|0,00|380,00"});

    // The paid title lists the advance under "Títulos de Adiantamento".
    abas.titulosAdiantamento->Abre(pago);
    EXPECT_TRUE(paginas_.titulosAdiantamento->TabVisible());
    EXPECT_EQ(abas.titulosAdiantamento->DBTextTotalPago->text(), QStringLiteral("120,00"));
    // Opened again for the advance, which no other advance has paid, the page must hide itself.
    // Going from shown to hidden proves that each call sets the state afresh.
    abas.titulosAdiantamento->Abre(a);
    EXPECT_FALSE(paginas_.titulosAdiantamento->TabVisible());
}

// One row of the balance table. The flags choose which sources of compensation are inserted; the
// result is what the total query must return.
struct CasoSaldo
{
    const char *nome;
    // Written to the title's approval situation. Among the cases, R is the one where due dates and
    // reimbursement are inserted and yet must not count.
    const char *situacao;
    bool vencimentos;       // two due-date rows of 200 and 300
    bool ressarcimento;     // a reimbursement of 80 received out of 100
    bool liquidacao;        // a title settled with 50 of the advance
    // Advance value, compensated, reimbursed and balance, in display format, where balance is the
    // first less the other two.
    const char *esperado;
};

class SaldoAdiantamentoTest : public HistoricoTituloTest, public ::testing::WithParamInterface<CasoSaldo>
{
};

// Builds an advance of 500, adds the sources the case asks for and reads the total query alone.
// `AbreTotal` needs just the key, so the invoice list is not opened.
TEST_P(SaldoAdiantamentoTest, BalanceBySource)
{
    const CasoSaldo &c = GetParam();
    const qint64 a = tituloDe(QStringLiteral("ADT-S"), QStringLiteral("A"), QStringLiteral("500.00"));
    // Number 9 links the title to the supplier advance inserted below, and through it to the
    // reimbursement. The two rows must keep the same number.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = '%1', id_adiantamento_fornecedor = 9 "
                        "WHERE sequencial_titulo_pagar = %2")
             .arg(QString::fromLatin1(c.situacao))
             .arg(a));
    exec(QStringLiteral("INSERT INTO kalvo_ger.empenho (codigo_empenho) VALUES (31)"));
    // Gives the advance one cost line, the allocation that `AdvanceShowsCompensationAndBalance`
    // goes without.
    exec(QStringLiteral("INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho) VALUES (1, %1, 31)").arg(a));
    exec(QStringLiteral("INSERT INTO kalvo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento) "
                        "VALUES (9, 500)"));
    // No invoice rows are inserted for 501 and 502 in this test; the amounts come from the
    // due-date rows themselves, 200 + 300 = 500.
    if (c.vencimentos)
        exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                            "sequencial_titulo_pagar, valor_pago) VALUES (1, 501, %1, 200), (2, 502, %1, 300)")
                 .arg(a));
    if (c.ressarcimento) {
        // Value and amount received differ on purpose of the check: 80 must count as reimbursed,
        // not the 100 the receivable is worth.
        exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_receber (sequencial_titulo_receber, valor, valor_recebido) VALUES (1, 100, 80)"));
        exec(QStringLiteral("INSERT INTO kalvo_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (1, 9, 1)"));
    }
    // The settled title is created while the statement's arguments are built, so it exists before
    // the insert runs. It is worth the default 1000, but the 50 paid is what counts against the
    // advance.
    if (c.liquidacao)
        exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
                            "sequencial_titulo_adiantamento, valor_pago) VALUES (%1, %2, 50)")
                 .arg(tituloDe(QStringLiteral("PAGO")))
                 .arg(a));
    abre(a);
    abas.notaEntrada->AbreTotal(a);
    // Joining the rows into one string makes a missing or an extra row fail the comparison, as
    // well as a wrong amount.
    EXPECT_EQ(linhas(abas.notaEntrada->Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}).join(' '),
              QString::fromLatin1(c.esperado));
}

// The partial case gives 500 - 50 - 80 = 370. The refused case has all three sources inserted, yet
// the 500 of due dates and the 80 reimbursed are ignored, leaving 500 - 50 = 450.
const CasoSaldo CasosSaldo[] = {
    // Settlement 50 and the base row.
    {"NoInvoiceNoReimbursement", "N", false, false, true, "500,00|50,00|0,00|450,00"},
    // Fully compensated by the two due-date rows.
    {"CompensatedByDueDates", "A", true, false, false, "500,00|500,00|0,00|0,00"},
    // Reimbursed what the receivable received.
    {"PartialReimbursement", "A", false, true, true, "500,00|50,00|80,00|370,00"},
    // Refused in approval: only the settlement counts.
    {"RefusedCountsOnlySettlements", "R", true, true, true, "500,00|50,00|0,00|450,00"},
};

INSTANTIATE_TEST_SUITE_P(Saldo, SaldoAdiantamentoTest, ::testing::ValuesIn(CasosSaldo),
                         [](const ::testing::TestParamInfo<CasoSaldo> &c) { return std::string(c.param.nome); });

// An advance on an invoice whose total is not known yet: the smaller of a missing total and the
// advance is unknown, as on the ERP's database, so nothing counts as compensated.
TEST_F(HistoricoTituloTest, AdvanceOnAnInvoiceWithoutTotalStaysOpen)
{
    const qint64 a = tituloDe(QStringLiteral("ADT-N"), QStringLiteral("A"), QStringLiteral("500.00"));
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, "
                        "valor_total) VALUES (503, 9003, 'NFE', '3', NULL)"));
    // There are no due-date rows, settlements or reimbursements here, so the invoice's missing
    // total is the only thing that could affect the balance.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = 'A', sequencial_nota_entrada = 503 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(a));
    exec(QStringLiteral("INSERT INTO kalvo_ger.empenho (codigo_empenho) VALUES (31)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                        "codigo_empenho) VALUES (1, %1, 31)")
             .arg(a));
    abre(a);
    abas.notaEntrada->AbreTotal(a);
    // PostgreSQL's own `LEAST` skips nulls: `LEAST(NULL, 500)` is 500, which would count the whole
    // advance as compensated and leave a balance of 0. The expected 0,00 and 500,00 guard against
    // using it unprotected.
    EXPECT_EQ(linhas(abas.notaEntrada->Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}).join(' '),
              QStringLiteral("500,00|0,00|0,00|500,00"));
}

// ---- conversion and quotation ----------------------------------------------------------------

TEST_F(HistoricoTituloTest, ConversionTabShowsOriginAndDestinationWithTheTitleInBoldNavy)
{
    const qint64 origem = tituloDe(QStringLiteral("USD-1"), QStringLiteral("D"), QStringLiteral("100.00"));
    const qint64 destino1 = tituloDe(QStringLiteral("BRL-1"), QStringLiteral("O"), QStringLiteral("250.00"));
    const qint64 destino2 = tituloDe(QStringLiteral("BRL-2"), QStringLiteral("O"), QStringLiteral("260.00"));
    // Belongs to no conversion, so the tab must hide for it.
    const qint64 fora = tituloDe(QStringLiteral("FORA"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.conversao_titulo_pagar (sequencial_conversao, data, codigo_empresa) VALUES (5, DATE '2024-05-02', 1)"));
    // One origin title split over two destinations. The item values 49 and 51 add up to the
    // origin's 100 and differ from the destination titles' own 250 and 260, so the lists below
    // show which value each one uses.
    exec(QStringLiteral("INSERT INTO kalvo_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, "
                        "sequencial_titulo_destino, valor) VALUES (5, %1, %2, 49), (5, %1, %3, 51)")
             .arg(origem)
             .arg(destino1)
             .arg(destino2));
    abre(destino2);
    ConversaoTitulo &c = *abas.conversao;
    // The title outside any conversion is opened first and the converted one after it, so the page
    // has to come back after being hidden.
    c.Abre(fora);
    EXPECT_FALSE(paginas_.conversao->TabVisible());
    c.Abre(destino2);
    EXPECT_TRUE(paginas_.conversao->TabVisible());
    // The origin appears once per item, with the item's value; the destinations appear with the
    // value of the title itself.
    EXPECT_EQ(linhas(c.Q_ConversaoOrigem, {"NUMERO_TITULO", "VALOR", "ESP"}), (QStringList{"USD-1|49,00|NF", "USD-1|51,00|NF"}));
    EXPECT_EQ(linhas(c.Q_ConversaoDestino, {"NUMERO_TITULO", "VALOR"}), (QStringList{"BRL-1|250,00", "BRL-2|260,00"}));
    EXPECT_EQ(c.DBTextConversao->text(), QStringLiteral("5"));
    EXPECT_EQ(c.DBTextData->text(), QStringLiteral("02/05/2024"));
    // Row 0 is `BRL-1` and row 1 is `BRL-2`, the title opened, so the style must follow the key
    // and not the position in the grid.
    const kv::grid::GridColumn &chave = *c.dbg_Destino->columnByField(QStringLiteral("CHAVE"));
    const kv::grid::CellStyle outro = c.dbg_Destino->cellStyle(0, chave, false);
    const kv::grid::CellStyle atual = c.dbg_Destino->cellStyle(1, chave, false);
    EXPECT_FALSE(outro.font.bold());
    EXPECT_TRUE(atual.font.bold());
    EXPECT_EQ(atual.foreground, QColor(Qt::darkBlue));
}

TEST_F(HistoricoTituloTest, QuotationTakesTheContractValueOnlyForContractTitles)
{
    // Two quotations on either side of the issue date set below, so the result tells which date
    // was used to look them up.
    exec(QStringLiteral("INSERT INTO kalvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, current_date - 30, 4.5), (2, current_date - 5, 5.25)"));
    Titulo t;
    t.numero = QStringLiteral("COTACAO");
    t.indice = 2;
    const qint64 chave = titulo(t);
    // Day d-20 lies between the quotations of d-30 and d-5. The latest one on or before it is 4.5;
    // 5.25 would mean that today's date was used.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET data_emissao = current_date - 20 WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    abre(chave);
    // A reference to the fixture's own pointer, so the object left after the loop is the one
    // `TearDown` releases. Each assignment destroys the one before.
    std::unique_ptr<CotacaoTitulo> &cotacao = abas.cotacao;
    for (const auto &[origem, cambio] : {std::pair{"T", "VALOR_CAMBIO"}, std::pair{"D", "COTACAO_HOJE"}}) {
        // The origin reaches the object through the callback, so one stored title serves both
        // cases. The capture is by name and copy because C++17 does not let a lambda capture a
        // structured binding directly.
        cotacao = std::make_unique<CotacaoTitulo>(janela->Q_TituloPagar, [o = origem] { return QString::fromLatin1(o); });
        cotacao->Abre();
        // Comparing through `std::string` looks at the characters; two `const char *` would be
        // compared by address. For origin T the exchange value is that of the title record,
        // otherwise the quotation found by date.
        const QString esperado = origem == std::string("T")
            ? janela->Q_TituloPagar.FieldByName(QStringLiteral("VALOR_CAMBIO")).AsString()
            : QStringLiteral("4.5");
        EXPECT_EQ(kv::Money::fromString(cotacao->Q_Cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).AsString()),
                  kv::Money::fromString(esperado))
            << origem << cambio;
        // The quotation itself is the same for both origins; what changes with the origin is
        // VALOR_CAMBIO alone.
        EXPECT_EQ(cotacao->Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).DisplayText(), QStringLiteral("4,50"));
    }
}

// ---- invoice due dates -----------------------------------------------------------------------

TEST_F(HistoricoTituloTest, DueDatesOfAnInvoiceListEachTitleOnce)
{
    // Three origins for one invoice: T is labelled `Contatos`, M `Notas de Entradas`, and X has no
    // label and shows an empty column. The fourth title, left without the invoice, must stay out
    // of the list.
    const qint64 contrato = tituloDe(QStringLiteral("CONTRATO"), QStringLiteral("T"), QStringLiteral("300.00"));
    const qint64 vencimento = tituloDe(QStringLiteral("VENC"), QStringLiteral("M"), QStringLiteral("200.00"));
    const qint64 pago = tituloDe(QStringLiteral("PAGO"), QStringLiteral("X"), QStringLiteral("100.00"));
    tituloDe(QStringLiteral("OUTRA-NOTA"));
    // The contract falls due a day before the other two, which puts it first in the expected
    // order.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 700, data_emissao = current_date - 9, "
                        "data_vencimento = current_date + CASE WHEN sequencial_titulo_pagar = %1 THEN 1 ELSE 2 END "
                        "WHERE sequencial_titulo_pagar IN (%1, %2, %3)")
             .arg(contrato)
             .arg(vencimento)
             .arg(pago));
    // The due-date title is also the invoice's own title: listed once.
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar, valor_pago) VALUES (1, 700, %1, 200)")
             .arg(vencimento));
    // A partial payment separates the two amounts: 100 - 40 leaves 60 open and 40 settled.
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor_liquido) "
                        "VALUES (%1, current_date, 40)")
             .arg(pago));
    comoModulo();
    // This window needs neither the list nor the tabs, so the test switches user itself and does
    // not call `abre`; the host stays null.
    auto *janelaVenc = kv::ui::createWindow<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>();
    // The invoice key must be set before `FormShow`, which opens the query for it. The event is
    // called directly because the window is never displayed.
    janelaVenc->pb_Sequencial_Nota_Entrada = 700;
    janelaVenc->FormShow();
    EXPECT_EQ(linhas(janelaVenc->Q_VencimentosNotaEntrada,
                     {"ORIGEM", "NUMERO_TITULO", "CODIGO_ESPECIE", "VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"}),
              (QStringList{"Contatos|CONTRATO|NF|300,00|300,00|0,00", "Notas de Entradas|VENC|NF|200,00|200,00|0,00",
                           "|PAGO|NF|100,00|60,00|40,00"}));
    delete janelaVenc;
}

// ---- reload of the title from the database ---------------------------------------------------

TEST_F(HistoricoTituloTest, ReloadShowsTheStoredValuesWithoutWritingAnything)
{
    const qint64 chave = tituloDe(QStringLiteral("ANTES"), QStringLiteral("D"), QStringLiteral("100.00"));
    abre(chave);
    kv::db::Query &q = janela->Q_TituloPagar;
    // The update statement and the number of rows in `clausula_in` are noted before the reload and
    // compared after it, so the reload may leave neither changed.
    const QString modifica = janela->UpdateSQL1.ModifySQL().Text();
    const QString chaves = valor(QStringLiteral("SELECT count(*) FROM kalvo.clausula_in"));
    // The database's rules change the title; the user meanwhile typed into the record.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor = 250, numero_titulo = 'DEPOIS', despesas = 10 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    // Leaves the record in edit mode with an unsaved text, the state in which a reload could
    // either post the text or keep it by mistake.
    q.Edit();
    q.FieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("digitado"));
    // The log is cleared and covers just the reload, because the writes made to set up the test
    // would fail the search for UPDATE and INSERT below.
    db->setLogEnabled(true);
    db->clearStatementLog();
    int depois = 0;
    AtualizaTituloDoBanco(q, [&] { ++depois; });
    const QStringList sql = enviados();
    db->setLogEnabled(false);
    // With no statements logged, the loop that looks for writes would pass without checking
    // anything.
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_TRUE(sql.join(' ').contains(QStringLiteral("/*PRG #4043*/")));
    for (const QString &s : sql)
        EXPECT_FALSE(s.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive)
                     || s.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive))
            << s.toStdString();

    EXPECT_EQ(depois, 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("250"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("DEPOIS"));
    // Updated and net value are both 250 + 10 of expenses = 260, so the calculated columns are
    // refreshed together with the stored ones.
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency(), kv::Money::fromString("260"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency(), kv::Money::fromString("260"));
    // The typed text is discarded in favour of the stored null, and the dataset returns to
    // browsing with nothing pending. A later save therefore has nothing of it to send.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("OBSERVACAO")).IsNull());
    EXPECT_EQ(q.State(), kv::db::DataSetState::Browse);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_FALSE(DatasetAlterado(&q));
    EXPECT_EQ(janela->UpdateSQL1.ModifySQL().Text(), modifica);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo.clausula_in")), chaves);
    // Read from the table itself, so a text posted by the reload would be seen even if the record
    // on screen looked right.
    EXPECT_EQ(valor(QStringLiteral("SELECT CAST(observacao IS NULL AS int) FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(chave)),
              QStringLiteral("1"));
}

// The callback carries the window's part of the reload and must run in both cases: when the title
// no longer exists and when the reload throws.
TEST_F(HistoricoTituloTest, ReloadOfAVanishedTitleOrAFailureStillRunsTheWindowPart)
{
    const qint64 chave = tituloDe(QStringLiteral("SOME"));
    abre(chave);
    kv::db::Query &q = janela->Q_TituloPagar;
    exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave));
    int depois = 0;
    AtualizaTituloDoBanco(q, [&] { ++depois; });
    EXPECT_EQ(depois, 1);
    // Nothing was found to load, so the record keeps the values it had before the title was
    // deleted.
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("SOME"));

    // A record without the title key fails, after the window's part ran.
    kv::db::Query semChave(*db);
    semChave.SQL().Add(QStringLiteral("SELECT 1 AS X"));
    semChave.Open();
    EXPECT_THROW(AtualizaTituloDoBanco(semChave, [&] { ++depois; }), kv::db::EDatabaseError);
    // The count goes from 1 to 2 although the call threw, so the callback ran before the exception
    // reached the caller.
    EXPECT_EQ(depois, 2);

    // Origins M, T and A are the ones that show the invoice tab. An empty origin counts as not
    // showing it, the same as D and P.
    for (const char *o : {"M", "T", "A"})
        EXPECT_TRUE(OrigemMostraNotaEntrada(QString::fromLatin1(o)));
    for (const char *o : {"D", "P", ""})
        EXPECT_FALSE(OrigemMostraNotaEntrada(QString::fromLatin1(o)));
}

} // namespace
