/*
 * Checks the receipts printed for paid titles: the rules that choose the layout, the settlement
 * phrase and the accepted date, then the printed text of each layout. The fixture's helpers insert
 * titles and payments, selecao describes which titles are ticked and which is current, and
 * imprimeRecibo prints to a PDF and returns its text. Layouts that ask for a payment day open a
 * dialog during printing, so its reply is queued beforehand. Layouts B, C, E and F print two
 * copies of each receipt, which is why many counts are multiples of two. Refusals are checked
 * through the dialogs' log.
 */
#include "tests/payables/BaseRecibo.h"

#include "framework/GridControl.h"
#include "framework/reports/U_Preview.h"
#include "platform/db/DataSource.h"
#include "platform/report/Document.h"
#include "platform/text/DataExtenso.h"
#include "platform/text/Extenso.h"
#include "platform/ui/EditData.h"

#include <QFontMetricsF>
#include <QImage>
#include <QItemSelectionModel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

namespace {

// The two payment days used throughout. Settling a title on one or the other decides between the
// partial, final and total wording, so their order matters.
const QDate kDia1(2026, 3, 2);
const QDate kDia2(2026, 3, 16);

using Recibo = BaseRecibo;

TEST(ReciboRegras, LayoutEscolhidoPelaConfiguracao)
{
    // Declared before the window, so it is destroyed after it and the test dialogs stay in place
    // for the window's whole life.
    kv::ui::testing::TestDialogs dialogos;
    TF_Titulo_Pagar_DataPagamento j;
    // The setting is matched exactly, capitals included: an empty value, an unknown one or
    // layout_b falls back to ppReport4, the same report as LAYOUT_A.
    const std::pair<const char *, kv::report::Report *> casos[] = {
        {"LAYOUT_B", &j.ppReport1}, {"LAYOUT_C", &j.ppReport2}, {"LAYOUT_D", &j.ppReport3},
        {"LAYOUT_E", &j.ppReport5}, {"LAYOUT_F", &j.ppRLayout_F}, {"LAYOUT_A", &j.ppReport4},
        {"", &j.ppReport4},         {"layout_b", &j.ppReport4},
    };
    for (const auto &[valor, relatorio] : casos)
        EXPECT_EQ(&j.RelatorioDoLayout(QString::fromUtf8(valor)), relatorio) << valor;
    // Layouts C and D describe the payments of one day, so these two ask for the date before
    // printing.
    EXPECT_TRUE(TF_Titulo_Pagar_DataPagamento::LayoutComData(QStringLiteral("LAYOUT_C")));
    EXPECT_TRUE(TF_Titulo_Pagar_DataPagamento::LayoutComData(QStringLiteral("LAYOUT_D")));
    EXPECT_FALSE(TF_Titulo_Pagar_DataPagamento::LayoutComData(QStringLiteral("LAYOUT_B")));
}

// The phrase depends on the number of payments and on whether the settlement day equals the
// receipt's day. On the same day one payment gives total and several give final; another day, or a
// title not yet settled, gives parcial. With no payments the phrase is empty.
TEST(ReciboRegras, TextoDeQuitacao)
{
    struct Caso
    {
        int qtd;
        QDate baixa;
        const char *texto;
    };
    const Caso casos[] = {
        {1, kDia2, "referente ao pagamento total do(s):"},
        {1, kDia1, "referente ao pagamento parcial do(s):"},
        {1, QDate(), "referente ao pagamento parcial do(s):"},
        {2, kDia2, "referente ao pagamento final do(s):"},
        {3, kDia1, "referente ao pagamento parcial do(s):"},
        {2, QDate(), "referente ao pagamento parcial do(s):"},
        {0, kDia2, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TF_Titulo_Pagar_DataPagamento::TextoQuitacao(c.qtd, c.baixa, kDia2), QString::fromUtf8(c.texto))
            << c.qtd << ' ' << c.baixa.toString().toStdString();
}

TEST(ReciboRegras, DataDaConsultaEntre1970EDezAnosAFrente)
{
    // The upper limit is counted as 3650 days and not as ten calendar years: from 17/12/2026 it
    // falls on 14/12/2036, because three leap days lie between. Both limits are accepted
    // themselves, and anything outside becomes a null date.
    const QDate hoje(2026, 12, 17);
    const std::pair<QDate, QDate> casos[] = {
        {QDate(1969, 12, 31), QDate()},
        {QDate(1970, 1, 1), QDate(1970, 1, 1)},
        {hoje, hoje},
        {hoje.addDays(3650), hoje.addDays(3650)},
        {hoje.addDays(3651), QDate()},
        {QDate(), QDate()},
    };
    for (const auto &[digitada, esperada] : casos)
        EXPECT_EQ(TF_Titulo_Pagar_DataPagamento::DataConsulta(digitada, hoje), esperada)
            << digitada.toString().toStdString();
}

TEST_F(Recibo, NadaSelecionadoOuAtualForaDaSelecaoAvisaENaoImprime)
{
    layout(QStringLiteral("LAYOUT_B"));
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"));
    const qint64 b = titulo(10, QStringLiteral("NF-2"), QStringLiteral("50"));
    pagamento(a, kDia1, QStringLiteral("100"));
    int focos = 0;
    // Two ways to be refused: nothing ticked, or B ticked while the current title is A. Both give
    // the same notice and send the focus back to the grid.
    for (const SelecaoTitulos &s : {selecao({}, a), selecao({b}, a)}) {
        // The elements of a braced list are const, so a copy is needed to attach the focus
        // callback.
        SelecaoTitulos comFoco = s;
        comFoco.FocaGrade = [&focos] { ++focos; };
        janela->Recibo(comFoco, false);
    }
    EXPECT_EQ(dialogos->log(),
              QStringList({QStringLiteral("Information: ATENÇÃO: É necessário selecionar o(s) Título(s) !"),
                           QStringLiteral("Information: ATENÇÃO: É necessário selecionar o(s) Título(s) !")}));
    EXPECT_EQ(focos, 2);

    // An empty list ends without a word.
    exec(QStringLiteral("DELETE FROM kalvo_fin.titulo_pagar"));
    // With no titles in the list there is nothing to ask the user to tick, so the log stays at the
    // two earlier notices.
    janela->Recibo(selecao({a}, 0), false);
    EXPECT_EQ(dialogos->log().size(), 2);
}

// Titles are grouped by supplier. Supplier 10 has 100 + 50 = 150,00 on one receipt and supplier 20
// its own 2.345.678,90 on another, so neither total may show up on the other's page.
TEST_F(Recibo, LayoutBUmReciboPorFornecedorComSeuProprioTotalEmDuasVias)
{
    layout(QStringLiteral("LAYOUT_B"));
    const qint64 a1 = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"), kDia1);
    const qint64 a2 = titulo(10, QStringLiteral("NF-2"), QStringLiteral("50"), kDia1);
    const qint64 b1 = titulo(20, QStringLiteral("NF-9"), QStringLiteral("2345678.90"), kDia1);
    titulo(10, QStringLiteral("NF-3"), QStringLiteral("70")); // not selected
    pagamento(a1, kDia1, QStringLiteral("100"));
    pagamento(a2, kDia1, QStringLiteral("50"));
    pagamento(b1, kDia1, QStringLiteral("2345678.90"));

    const QString pdf = imprimeRecibo(selecao({a1, a2, b1}, a1));
    // imprimeRecibo marks a page break with this separator, so two parts mean one page per
    // supplier.
    const QStringList paginas = pdf.split(QStringLiteral(" | "));
    ASSERT_EQ(paginas.size(), 2) << pdf.toStdString();
    // Ordered by name: ALFA then BETA, each with both copies on its page.
    const QString &alfa = paginas[0];
    const QString &beta = paginas[1];
    EXPECT_EQ(ocorrencias(alfa, QStringLiteral("1ª Via")), 1);
    EXPECT_EQ(ocorrencias(alfa, QStringLiteral("2ª Via")), 1);
    EXPECT_EQ(ocorrencias(alfa, QStringLiteral("Recibo")), 2);
    EXPECT_EQ(ocorrencias(alfa,
                          QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma EMPRESA "
                                         "UM a importância líquida de R$ 150,00 (cento e cinquenta reais)")),
              2)
        << alfa.toStdString();
    EXPECT_EQ(ocorrencias(alfa, QStringLiteral("R$ 150,00")), 4); // figures and declaration, twice
    EXPECT_TRUE(alfa.contains(QStringLiteral("referente ao pagamento do(s):")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Título(s): NF-1, NF-2")));
    // NF-3 belongs to the same supplier but was not ticked: the grouping works on the selection
    // and does not pull in the supplier's other titles.
    EXPECT_FALSE(alfa.contains(QStringLiteral("NF-3")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Emissão(ões): 01/02/2026, 01/02/2026")));
    // Due dates are absent in layout B; layout E is the one checked for them.
    EXPECT_FALSE(alfa.contains(QStringLiteral("Vencimento(s):")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Empresa: EMPRESA UM")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Filial: RUA DAS FLORES 100 CAMPO GRANDE-79000-000")));
    // Layout B prints the company's number as stored, while the supplier's below is formatted.
    // Layout F formats the company's as well.
    EXPECT_TRUE(alfa.contains(QStringLiteral("CNPJ: 11222333000181 Inscr. Est.: 283456789")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("irrevogável quitação, nada mais tendo a receber.")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("CAMPO GRANDE, ") + kv::text::DataPorExtenso(hoje)));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Nome: FORNECEDOR ALFA")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Endereço: AV BRASIL 55")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("Cidade: DOURADOS - MS")));
    EXPECT_TRUE(alfa.contains(QStringLiteral("CPF/CNPJ: 12.345.678/0001-90")));

    EXPECT_TRUE(beta.contains(QStringLiteral(
        "R$ 2.345.678,90 (dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito reais "
        "e noventa centavos)")))
        << beta.toStdString();
    // Eleven digits get the CPF mask and fourteen the CNPJ mask, so one label serves people and
    // firms.
    EXPECT_TRUE(beta.contains(QStringLiteral("CPF/CNPJ: 123.456.789-09")));
    EXPECT_FALSE(beta.contains(QStringLiteral("150,00")));
}

// The title has supplier 10 but also client 30, and its payment is recorded through
// pagamentoFatura. The receipt names the client with the client's city, so the supplier must not
// be taken as the payee here.
TEST_F(Recibo, LayoutEMostraOsVencimentosEClienteComoFavorecido)
{
    layout(QStringLiteral("LAYOUT_E"));
    const qint64 t = titulo(10, QStringLiteral("NF-5"), QStringLiteral("40"), kDia1, 30);
    pagamentoFatura(t, kDia1, QStringLiteral("40"));
    const QString pdf = imprimeRecibo(selecao({t}, t));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("Vencimento(s): 10/03/2026")), 2) << pdf.toStdString();
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 40,00 (quarenta reais)")), 2);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Nome: CLIENTE GAMA")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Cidade: CAMPINAS - SP")));
}

// Layout F groups by settlement state within the supplier. The open title gives a simple receipt
// of 80,00 and the settled one a full discharge of 300,00; adding them as 380,00 would discharge a
// title that is still open.
TEST_F(Recibo, LayoutFFornecedorComTitulosLiquidadosEAbertosTemDoisRecibosComTotaisProprios)
{
    layout(QStringLiteral("LAYOUT_F"));
    const qint64 liquidado = titulo(10, QStringLiteral("NF-1"), QStringLiteral("300"), kDia2, {},
                                    QStringLiteral("compra de sementes"));
    const qint64 aberto = titulo(10, QStringLiteral("NF-2"), QStringLiteral("200"));
    pagamento(liquidado, kDia2, QStringLiteral("300"), 1, QStringLiteral("000777"));
    pagamento(aberto, kDia1, QStringLiteral("80"), 1, QStringLiteral("000555"));

    const QString pdf = imprimeRecibo(selecao({liquidado, aberto}, aberto));
    // The open titles' receipt first (settlement state 0), then the settled one's.
    const qsizetype simples = pdf.indexOf(QStringLiteral("R$ 80,00 (oitenta reais)"));
    const qsizetype quitacao = pdf.indexOf(QStringLiteral("R$ 300,00 (trezentos reais)"));
    ASSERT_GE(simples, 0) << pdf.toStdString();
    // As simples is at least 0 here, this also proves that the second amount was found, before
    // both positions are used to cut the text.
    ASSERT_GT(quitacao, simples);
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 80,00 (oitenta reais)")), 2);
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 300,00 (trezentos reais)")), 2);
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("Por ser verdade, firmo o presente recibo. ")), 2);
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("recibo, dando ampla, geral e irrevogável quitação")), 2);
    // Four times: two receipts with two copies each.
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("ter recebido da empresa EMPRESA UM a importância")), 4);
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("Através das formas de Pagamento:")), 4);
    // Each receipt lists its own payments.
    const QString primeiro = pdf.mid(simples, quitacao - simples);
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Documento: (CH) 000555")));
    EXPECT_FALSE(primeiro.contains(QStringLiteral("000777")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Tipo: PAGAMENTO BANCARIO")));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Data: 02/03/2026 Valor : 80,00")));
    EXPECT_TRUE(pdf.mid(quitacao).contains(QStringLiteral("Documento: (CH) 000777")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Observação: compra de sementes")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("CNPJ: 11.222.333/0001-81 Inscrição Estadual: 283456789")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Endereço: RUA DAS FLORES 100 - CAMPO GRANDE-79000-000")));
}

// The reversed payment counts once as 60 and once as -60, leaving 100 + 60 - 60 + 25,50 = 125,50.
// Dropping either half would give 65,50 or 185,50.
TEST_F(Recibo, PagoSomaEstornosEOcorrenciasDeValor)
{
    layout(QStringLiteral("LAYOUT_B"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("500"));
    pagamento(t, kDia1, QStringLiteral("100"));
    // A reversed payment of 60: listed with the reversed movement and again, negative, with
    // the movement of the reversal.
    exec(QStringLiteral("INSERT INTO kalvo_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, "
                        "sequencial_movimento_gerado) VALUES (1, DATE '2026-03-05', NULL)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, "
                        "sequencial_titulo_pagar, codigo_tipo_baixa, data_pagamento, valor_liquido) "
                        "VALUES (1, %1, 1, DATE '2026-03-03', 60)")
             .arg(t));
    // An abatement occurrence of 25,50 counts; a kind that does not update the title does not.
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
                        "tipo_complemento, campo_modificacao, atualiza_titulo) VALUES "
                        "(1, 'ABATIMENTO', 1, 'N', 'A', 1), (2, 'NOTA', 1, 'N', 'A', 0)"));
    // The amounts are text with a decimal comma, and both occurrences hang on the same title. 999
    // belongs to the kind with atualiza_titulo = 0, so it would stand out at once in the total.
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, "
                        "id_ocorrencia_pagar, sequencial_titulo_pagar, data, complemento) VALUES "
                        "(1, 1, %1, TIMESTAMP '2026-03-04 10:00:00', '25,50'), "
                        "(2, 2, %1, TIMESTAMP '2026-03-04 10:00:00', '999')")
             .arg(t));
    const QString pdf = imprimeRecibo(selecao({t}, t));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 125,50 (cento e vinte e cinco reais e cinquenta centavos)")), 2)
        << pdf.toStdString();
}

// One row for each source: a bank payment, an invoice payment, a reversed payment, its reversal
// and an occurrence. Their sum is 100 + 50 + 60 - 60 + 7 = 157,00.
TEST_F(Recibo, LayoutFListaAsFormasDasCincoFontesPorData)
{
    layout(QStringLiteral("LAYOUT_F"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("500"));
    pagamento(t, QDate(2026, 3, 1), QStringLiteral("100"), 1, QStringLiteral("000111"));
    pagamentoFatura(t, QDate(2026, 3, 2), QStringLiteral("50"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.movimento_bancario (sequencial_movimento_bancario, especie, "
                        "documento) VALUES (900, 'TED', '000900'), (901, 'EST', '000901')"));
    // Movement 901 is the one generated by the reversal, and 900, given below, is the one that
    // made the payment. The receipt lists the 60 under 900 on its payment day and the -60 under
    // 901 on the day of the reversal.
    exec(QStringLiteral("INSERT INTO kalvo_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, "
                        "sequencial_movimento_gerado) VALUES (1, DATE '2026-03-05', 901)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, "
                        "sequencial_titulo_pagar, sequencial_movimento_bancario, codigo_tipo_baixa, "
                        "data_pagamento, valor_liquido) VALUES (1, %1, 900, 1, DATE '2026-03-03', 60)")
             .arg(t));
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, complemento, "
                        "tipo_complemento, campo_modificacao, atualiza_titulo) VALUES (1, 1, 'N', 'A', 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, "
                        "id_ocorrencia_pagar, sequencial_titulo_pagar, data, complemento) VALUES "
                        "(1, 1, %1, TIMESTAMP '2026-03-04 10:00:00', '7')")
             .arg(t));
    const QString pdf = imprimeRecibo(selecao({t}, t));
    // Cut to the first copy, because the second repeats the same lines and would blur the order
    // check.
    const QString via = pdf.left(pdf.indexOf(QStringLiteral("2ª Via")));
    const QStringList esperadas = {
        QStringLiteral("Documento: (CH) 000111 Data: 01/03/2026 Valor : 100,00"),
        QStringLiteral("Documento: (DUP) NF-1 Data: 02/03/2026 Valor : 50,00"),
        QStringLiteral("Documento: (TED) 000900 Data: 03/03/2026 Valor : 60,00"),
        QStringLiteral("Documento: (OCOR.) Data: 04/03/2026 Valor : 7,00"),
        QStringLiteral("Documento: (EST) 000901 Data: 05/03/2026 Valor : -60,00"),
    };
    // Each line has to start after the previous one, which proves the order by date. A missing
    // line gives -1 and fails, and the max keeps the last good position so that the following
    // lines are still checked against it.
    qsizetype depois = 0;
    for (const QString &linha : esperadas) {
        const qsizetype onde = via.indexOf(linha);
        EXPECT_GT(onde, depois) << linha.toStdString() << "\n" << via.toStdString();
        depois = std::max(depois, onde);
    }
    EXPECT_TRUE(via.contains(QStringLiteral("R$ 157,00 (cento e cinquenta e sete reais)")));
}

TEST_F(Recibo, LayoutFFormasDePagamentoEmColunasAlinhadas)
{
    layout(QStringLiteral("LAYOUT_F"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("500"));
    pagamento(t, QDate(2026, 3, 1), QStringLiteral("100"), 1, QStringLiteral("000111"));
    // Type, document length and amount all differ from the first payment's, so columns that merely
    // followed the text before them would shift.
    pagamento(t, QDate(2026, 3, 2), QStringLiteral("1250"), 29, QStringLiteral("9"));
    // Printed first because it writes the PDF that pdftotext opens below.
    ASSERT_FALSE(imprimeRecibo(selecao({t}, t)).isEmpty());
    QProcess p;
    // The -layout option keeps horizontal positions as spaces, which makes a character offset in
    // the line stand for a column. The final dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialogos->arquivo, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished());
    QStringList linhas;
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.contains(QStringLiteral("Documento:")))
            linhas << l;
    // Two payments on two copies. The check comes before the loop, since with no lines the column
    // comparison would pass without looking at anything.
    ASSERT_EQ(linhas.size(), 4) << linhas.join(u'\n').toStdString();
    // Each column starts where it starts on the first line.
    for (const QString &l : linhas)
        for (const QString &coluna : {QStringLiteral("Documento:"), QStringLiteral("Data:"), QStringLiteral("Valor :")})
            EXPECT_EQ(l.indexOf(coluna), linhas.first().indexOf(coluna)) << linhas.join(u'\n').toStdString();
}

TEST_F(Recibo, LayoutFTodasAsFormasDePagamentoAntesDoFechamento)
{
    // Seven payments: the list of forms grows and the closing sentence moves below it.
    layout(QStringLiteral("LAYOUT_F"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("700"));
    for (int dia = 1; dia <= 7; ++dia)
        pagamento(t, QDate(2026, 3, dia), QStringLiteral("100"), 1, QStringLiteral("00000%1").arg(dia));
    const QString pdf = imprimeRecibo(selecao({t}, t));
    // Splitting at the marker leaves one piece per copy, each starting right after its own number;
    // mid(1) drops what comes before the first marker.
    for (const QString &via : pdf.split(QStringLiteral("ª Via")).mid(1)) {
        const qsizetype fechamento = via.indexOf(QStringLiteral("Por ser verdade"));
        // A position of -1 would make the comparisons below meaningless, so the closing sentence
        // must be found first.
        ASSERT_GT(fechamento, 0) << via.toStdString();
        for (int dia = 1; dia <= 7; ++dia) {
            const qsizetype linha = via.indexOf(QStringLiteral("Data: 0%1/03/2026").arg(dia));
            EXPECT_GT(linha, 0) << dia << "\n" << via.toStdString();
            EXPECT_LT(linha, fechamento) << dia << "\n" << via.toStdString();
        }
    }
}

TEST_F(Recibo, LayoutEMuitosTitulosListadosPorInteiro)
{
    // Twenty-five titles of one supplier: their numbers, issue and due dates take several lines
    // each, and every line is printed before what follows.
    layout(QStringLiteral("LAYOUT_E"));
    QList<qint64> chaves;
    for (int i = 1; i <= 25; ++i) {
        // Numbers are padded to two digits, so NF-LONGO-25 is the last of the list and cannot
        // match part of another number.
        chaves << titulo(10, QStringLiteral("NF-LONGO-%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("10"));
        pagamento(chaves.last(), kDia1, QStringLiteral("10"));
    }
    const QString pdf = imprimeRecibo(selecao(chaves, chaves.first()));
    // Both copies are checked, each from its own marker on, so a list cut short in just one of
    // them is noticed.
    for (const QString &via : pdf.split(QStringLiteral("ª Via")).mid(1)) {
        const qsizetype emissoes = via.indexOf(QStringLiteral("Emissão(ões):"));
        const qsizetype vencimentos = via.indexOf(QStringLiteral("Vencimento(s):"));
        ASSERT_GT(emissoes, 0) << via.toStdString();
        EXPECT_LT(via.indexOf(QStringLiteral("NF-LONGO-25")), emissoes) << via.toStdString();
        // A number that was not printed gives -1, which would pass the comparison above, so its
        // presence is checked separately.
        EXPECT_GT(via.indexOf(QStringLiteral("NF-LONGO-25")), 0) << via.toStdString();
        // The slice between the two labels holds the issue dates alone; 25 of them mean that no
        // line of the list was cut.
        EXPECT_EQ(via.mid(emissoes, vencimentos - emissoes).count(QStringLiteral("/02/2026")), 25) << via.toStdString();
    }
}

TEST_F(Recibo, TextosQueCrescemCabemNoQuadroEEmpurramOQueVemDepois)
{
    // A long company name and a high amount make the declaration three lines long.
    layout(QStringLiteral("LAYOUT_B"));
    exec(QStringLiteral("UPDATE kalvo_fis.empresa SET razao_social = "
                        "'COOPERATIVA AGROINDUSTRIAL DOS PRODUTORES RURAIS DO VALE DO RIO PARDO LTDA'"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("2345678.90"));
    pagamento(t, kDia1, QStringLiteral("2345678.90"));
    ASSERT_FALSE(imprimeRecibo(selecao({t}, t)).isEmpty());
    // Generated again from the same report, which still has the data of the print just made, to
    // get the position and size of each text and not just its wording.
    const std::unique_ptr<kv::report::Document> doc =
        janela->RelatorioDoLayout(QStringLiteral("LAYOUT_B")).generate();
    // Serves only as a measuring surface of 1200 dots per inch; QImage takes dots per metre, hence
    // the division by 0.0254. At this resolution the rounding of glyph widths weighs little.
    QImage medida(1, 1, QImage::Format_RGB32);
    medida.setDotsPerMeterX(qRound(1200 / 0.0254));
    medida.setDotsPerMeterY(qRound(1200 / 0.0254));
    int declaracoes = 0;
    for (const kv::report::Page &pagina : doc->pages) {
        // Reset for each page, so a sentence is compared with a declaration on its own page.
        const kv::report::PageOp *declaracao = nullptr;
        for (const kv::report::PageOp &op : pagina.ops) {
            if (op.kind != kv::report::PageOp::Kind::Text)
                continue;
            if (op.text.startsWith(QStringLiteral("DECLARO"))) {
                declaracao = &op;
                ++declaracoes;
                // Rectangles are in millimetres, so width / 25.4 * 1200 gives dots. The
                // practically unlimited height lets the text wrap to as many lines as it needs,
                // and the result is turned back into millimetres for the comparison.
                const QRectF r = QFontMetricsF(doc->font(op.font), &medida)
                                     .boundingRect(QRectF(0, 0, op.rect.width() / 25.4 * 1200, 1e9),
                                                   int(Qt::AlignLeft | Qt::TextWordWrap), op.text);
                // The 0.01 mm leaves room for rounding in the conversion; a line that did not fit
                // would exceed it by far.
                EXPECT_LE(r.height() * 25.4 / 1200, op.rect.height() + 0.01) << op.text.toStdString();
            } else if (declaracao && op.text.startsWith(QStringLiteral("referente"))) {
                // The sentence has to start below the grown declaration. Clearing the pointer
                // afterwards pairs the second copy's sentence with its own declaration.
                EXPECT_GE(op.rect.top(), declaracao->rect.bottom() - 0.01);
                declaracao = nullptr;
            }
        }
    }
    // Guards the loop itself: had no declaration been found, the checks inside would never have
    // run.
    EXPECT_EQ(declaracoes, 2);
}

// Both titles are unpaid, and the warning names NF-2 because it is the current one, not the first
// ticked.
TEST_F(Recibo, SemPagamentoAvisaPeloTituloAtual)
{
    layout(QStringLiteral("LAYOUT_E"));
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("500"));
    const qint64 b = titulo(10, QStringLiteral("NF-2"), QStringLiteral("500"));
    janela->Recibo(selecao({a, b}, b), false);
    EXPECT_EQ(dialogos->log(), QStringList{QStringLiteral("Warning: Não existe pagamento para o título NF-2!")});
}

TEST_F(Recibo, PagamentoDeUmTituloDoFornecedorBastaMesmoComOutroAindaSemPagamento)
{
    // The check before printing weighs the first receipt's supplier as a whole: its open title
    // without payment, listed first, does not hide the settled one's payment.
    layout(QStringLiteral("LAYOUT_B"));
    const qint64 liquidado = titulo(10, QStringLiteral("NF-1"), QStringLiteral("300"), kDia2);
    const qint64 aberto = titulo(10, QStringLiteral("NF-2"), QStringLiteral("200"));
    pagamento(liquidado, kDia2, QStringLiteral("300"));
    const QString pdf = imprimeRecibo(selecao({liquidado, aberto}, aberto));
    // The log holds the print alone, so no warning came before it.
    EXPECT_EQ(dialogos->log(), QStringList{QStringLiteral("Print: Recibo")});
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 300,00 (trezentos reais)")), 2) << pdf.toStdString();
}

// Layout C covers a single payment day. On 16/03 the receipt joins the second part of NF-1 and the
// whole of NF-2, 600 + 250 = 850,00, and says final because there are several payments and both
// titles were settled that day.
TEST_F(Recibo, LayoutCFraseEValorPorDiaDePagamento)
{
    layout(QStringLiteral("LAYOUT_C"));
    const qint64 parcelado = titulo(10, QStringLiteral("NF-1"), QStringLiteral("1000"), kDia2);
    const qint64 avista = titulo(10, QStringLiteral("NF-2"), QStringLiteral("250"), kDia2);
    pagamento(parcelado, kDia1, QStringLiteral("400"), 1, QStringLiteral("000100"), QStringLiteral("primeira parte"));
    pagamento(parcelado, kDia2, QStringLiteral("600"), 1, QStringLiteral("000200"), QStringLiteral("segunda parte"));
    pagamento(avista, kDia2, QStringLiteral("250"), 29, QStringLiteral("000300"), QStringLiteral("acerto"));

    // The dialog offers the current title's last payment day.
    QString oferecida;
    // Queued before printing, since the date dialog opens from inside it. The offered date is
    // noted and accepted unchanged, so this first receipt is for that day.
    dialogos->answerModal([&oferecida](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_DataPagamento &>(w);
        oferecida = d.data_pagamento->text();
        d.B_OK->Click();
        return 0;
    });
    QString pdf = imprimeRecibo(selecao({parcelado, avista}, parcelado));
    EXPECT_EQ(oferecida, QStringLiteral("16/03/2026"));
    EXPECT_EQ(dialogos->shown().front().caption, QStringLiteral("Informe a data"));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("referente ao pagamento final do(s):")), 2) << pdf.toStdString();
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 850,00 (oitocentos e cinquenta reais)")), 2);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Título(s): NF-1, NF-2")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("CAMPO GRANDE, 16 de março de 2026")));
    // The value is stated for NF-1, which was paid in two parts; NF-2 has a single payment and
    // leaves it out.
    EXPECT_TRUE(pdf.contains(
        QStringLiteral("PAGAMENTO BANCARIO Nº 000200 do Banco 237 - BRADESCO no valor de R$600,00")));
    // Type 29 leaves the document out; a single payment states no value.
    EXPECT_TRUE(pdf.contains(QStringLiteral("COMPENSACAO do Banco 237 - BRADESCO")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("000300")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("BRADESCO no valor de R$250,00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Observações:")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("segunda parte")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("acerto")));
    // This remark belongs to the payment of 02/03, so it stays off the receipt for 16/03.
    EXPECT_FALSE(pdf.contains(QStringLiteral("primeira parte")));

    // The first day: a partial payment of the first title only.
    respondeData(QStringLiteral("02/03/2026"));
    // The selection is the same, but NF-2 has no payment on 02/03 and drops out. NF-1 was settled
    // later, on 16/03, so the 400,00 are partial.
    pdf = imprimeRecibo(selecao({parcelado, avista}, parcelado));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("referente ao pagamento parcial do(s):")), 2) << pdf.toStdString();
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("R$ 400,00 (quatrocentos reais)")), 2);
    // The space after the number matters: with a second title a comma would follow it.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Título(s): NF-1 ")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("NF-2")));

    // A single payment that settles the title.
    respondeData(QStringLiteral("16/03/2026"));
    // One payment that also settles the title gives total, where the two of the first receipt gave
    // final.
    pdf = imprimeRecibo(selecao({avista}, avista));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("referente ao pagamento total do(s):")), 2) << pdf.toStdString();
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(Recibo, SeisMovimentosNoDiaQuatroNoLayoutCTodosNoLayoutD)
{
    // Settled on the day of the six payments of 10, so the day's total is 60,00 and the wording is
    // final although there is one title: the payments are counted, not the titles.
    const qint64 t = titulo(20, QStringLiteral("NF-7"), QStringLiteral("60"), kDia1);
    for (int i = 1; i <= 6; ++i)
        pagamento(t, kDia1, QStringLiteral("10"), 1, QStringLiteral("DOC%1").arg(i));

    layout(QStringLiteral("LAYOUT_C"));
    respondeData(QStringLiteral("02/03/2026"));
    QString pdf = imprimeRecibo(selecao({t}, t));
    // Twice for each document because layout C prints two copies. It has room for four movements,
    // so DOC5 must be absent while the second copy still appears.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ocorrencias(pdf, QStringLiteral("Nº DOC%1 do Banco 237 - BRADESCO no valor de R$10,00").arg(i)), 2)
            << i << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("DOC5")));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("2ª Via")), 1);

    layout(QStringLiteral("LAYOUT_D"));
    respondeData(QStringLiteral("02/03/2026"));
    pdf = imprimeRecibo(selecao({t}, t));
    // Layout D prints one copy and has no limit of four, so each document is found once. The space
    // after the number keeps the match to that document.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(ocorrencias(pdf, QStringLiteral("Nº DOC%1 ").arg(i)), 1) << i << pdf.toStdString();
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("1ª Via")), 1);
    EXPECT_FALSE(pdf.contains(QStringLiteral("2ª Via")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("R$ 60,00 (sessenta reais)")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("referente ao pagamento final do(s):")));
}

// Unlike layout F, layout D does not separate settled titles from open ones: both go on the
// supplier's single receipt, 300 + 80 = 380,00.
TEST_F(Recibo, LayoutDUmaViaPorFornecedorComTodosOsEstados)
{
    layout(QStringLiteral("LAYOUT_D"));
    const qint64 liquidado = titulo(10, QStringLiteral("NF-1"), QStringLiteral("300"), kDia1);
    const qint64 aberto = titulo(10, QStringLiteral("NF-2"), QStringLiteral("200"));
    pagamento(liquidado, kDia1, QStringLiteral("300"));
    pagamento(aberto, kDia1, QStringLiteral("80"));
    respondeData(QStringLiteral("02/03/2026"));
    const QString pdf = imprimeRecibo(selecao({liquidado, aberto}, liquidado));
    EXPECT_EQ(ocorrencias(pdf, QStringLiteral("1ª Via")), 1) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("R$ 380,00 (trezentos e oitenta reais)")));
}

TEST_F(Recibo, LayoutsDoDiaSemPagamentoDataForaDoIntervaloEDataVazia)
{
    layout(QStringLiteral("LAYOUT_C"));
    const qint64 semPagamento = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"));
    const qint64 pago = titulo(10, QStringLiteral("NF-2"), QStringLiteral("100"), kDia1);
    pagamento(pago, kDia1, QStringLiteral("100"));
    // A payment does exist on this day, but its type is not one the receipts take, so the title
    // counts as unpaid.
    pagamento(semPagamento, kDia1, QStringLiteral("5"), 7); // a type no receipt names

    // Refused before the date dialog opens, so no reply is queued and the log starts with the
    // warning.
    janela->Recibo(selecao({semPagamento}, semPagamento), false);
    // One day before the earliest accepted date. The query then runs without a valid day and finds
    // nothing, so the outcome is the missing payment warning for NF-2 and not a complaint about
    // the date.
    respondeData(QStringLiteral("31/12/1969"));
    janela->Recibo(selecao({pago}, pago), false);
    // An empty field is treated differently from a date out of range: it is reported as an invalid
    // date.
    respondeData(QStringLiteral(""));
    janela->Recibo(selecao({pago}, pago), false);
    // Cancelling ends quietly, so the last log entry is the dialog itself with no message after
    // it.
    dialogos->answerModal([](QDialog &w) {
        dynamic_cast<TF_Titulo_Pagar_DataPagamento &>(w).B_Cancela->Click();
        return 0;
    });
    janela->Recibo(selecao({pago}, pago), false);

    EXPECT_EQ(dialogos->log(),
              QStringList({QStringLiteral("Warning: Não existe Pagamento nesta data!"),
                           QStringLiteral("Modal: TF_Titulo_Pagar_DataPagamento"),
                           QStringLiteral("Warning: Não existe pagamento para o título NF-2!"),
                           QStringLiteral("Modal: TF_Titulo_Pagar_DataPagamento"),
                           QStringLiteral("Error: Informe uma data válida !"),
                           QStringLiteral("Modal: TF_Titulo_Pagar_DataPagamento")}));
    // None of the four calls may leave a file behind.
    EXPECT_FALSE(QFile::exists(dialogos->arquivo));
}

// A layout name that is not known prints one receipt per title. No payment is inserted, so this
// layout does not depend on one.
TEST_F(Recibo, LayoutPadraoUmReciboPorTitulo)
{
    layout(QStringLiteral("QUALQUER"));
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"));
    const qint64 b = titulo(20, QStringLiteral("NF-2"), QStringLiteral("1000"));
    // Shares the number NF-2 with the title above but has another supplier, so a grouping by
    // number would print two receipts and not three.
    const qint64 mesmoNumero = titulo(10, QStringLiteral("NF-2"), QStringLiteral("30"));
    // Interest is added and the abatement taken off for the net line: 100 + 12,50 - 2,50 = 110,00.
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_juros = 12.5, abatimento = 2.5 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(a));
    const QString pdf = imprimeRecibo(selecao({a, b, mesmoNumero}, a));
    // The letter-spaced title may come back with or without its spaces.
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("R ?E ?C ?I ?B ?O VALOR"))), 3) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("A Importância de : (trinta reais)")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("A Importância de : (cem reais)")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("A Importância de : (mil reais)")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("LÍQUIDO................... R$ 110,00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Referente a: NF-1")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("BANCO: 237 AGENCIA: 1234-5 C/ CORRENTE: 98765-4")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("CNPJ/CPF: 12.345.678/0001-90 FONE: 6799")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Recebemos de EMPRESA UM")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("CAMPO GRANDE, 10 de março de 2026")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("1ª Via")));
}

// Parts left empty in the registry: as on the ERP's database, a missing part drops out of the
// joined text and the rest stays (the agency without its check digit, the city without postal
// code, the address without number).
TEST_F(Recibo, PartesVaziasNaoApagamOTextoJunto)
{
    exec(QStringLiteral("UPDATE kalvo_mat.fornecedor SET digito_agencia = NULL, numero = NULL "
                        "WHERE codigo_fornecedor = 10"));
    exec(QStringLiteral("UPDATE kalvo_fis.empresa SET cep = NULL"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"));
    pagamento(t, kDia1, QStringLiteral("100"));

    layout(QStringLiteral("QUALQUER"));
    const QString padrao = imprimeRecibo(selecao({t}, t));
    // The dash before the check digit is fixed text and stays, so the agency reads 1234- with
    // nothing after it.
    EXPECT_TRUE(padrao.contains(QStringLiteral("BANCO: 237 AGENCIA: 1234- C/ CORRENTE: 98765-4")))
        << padrao.toStdString();
    EXPECT_TRUE(padrao.contains(QStringLiteral("AV BRASIL DOURADOS"))) << padrao.toStdString();

    // Checked on a second layout because it joins the company's city and postal code, which the
    // text above does not show.
    layout(QStringLiteral("LAYOUT_B"));
    const QString b = imprimeRecibo(selecao({t}, t));
    EXPECT_TRUE(b.contains(QStringLiteral("Filial: RUA DAS FLORES 100 CAMPO GRANDE-"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Endereço: AV BRASIL"))) << b.toStdString();
}

TEST_F(Recibo, NaTelaAbreOVisualizadorComOsRecibos)
{
    layout(QStringLiteral("LAYOUT_B"));
    const qint64 t = titulo(10, QStringLiteral("NF-1"), QStringLiteral("100"));
    pagamento(t, kDia1, QStringLiteral("100"));
    QStringList textos;
    dialogos->answerModal([&textos](QDialog &w) {
        auto &p = dynamic_cast<TF_Preview &>(w);
        if (p.ppViewer1->document())
            textos = p.ppViewer1->document()->pageTexts(0);
        p.B_Sair->Click();
        return 0;
    });
    // With true the receipt opens in the viewer and is not sent to the printer, so the handler
    // reads the document there and closes the window.
    janela->Recibo(selecao({t}, t), true);
    // On a string list contains compares whole entries, so the amount must be a text of its own
    // and not just part of the declaration.
    EXPECT_TRUE(textos.contains(QStringLiteral("R$ 100,00"))) << textos.join(u'|').toStdString();
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(Recibo, SelecaoDaGradeDaLista)
{
    const qint64 a = titulo(10, QStringLiteral("NF-1"), QStringLiteral("1"));
    const qint64 b = titulo(10, QStringLiteral("NF-2"), QStringLiteral("2"));
    const qint64 c = titulo(10, QStringLiteral("NF-3"), QStringLiteral("3"));
    // Called for its effect on lista, which it fills with the three titles; the returned selection
    // is not needed, since the grid builds its own.
    selecao({}, a);
    // Declared before the grid, so it outlives it and the grid never holds a source that is gone.
    kv::db::DataSource fonte;
    fonte.setDataSet(&lista);
    GridControl grade(nullptr, QStringLiteral("DBGrid1"));
    grade.setDataSource(&fonte);
    grade.setMultiSelect(true);
    grade.addColumn(QStringLiteral("NUMERO_TITULO"));
    auto *modelo = grade.tableView()->selectionModel();
    const auto marca = [&](int linha) {
        modelo->select(grade.tableView()->model()->index(linha, 0),
                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    marca(1);
    marca(2);
    // The focused row is left out of the ticked ones on purpose: the keys come from the ticks,
    // while AtualSelecionado tells whether the focused title is among them.
    grade.setFocusedRow(0);
    SelecaoTitulos s = SelecaoDaGrade(grade);
    EXPECT_EQ(s.Chaves, (QList<qint64>{b, c}));
    EXPECT_FALSE(s.AtualSelecionado);
    grade.setFocusedRow(2);
    // The rows are ticked again after the focus moves, so the result does not depend on what
    // moving the focus does to the selection.
    marca(1);
    marca(2);
    s = SelecaoDaGrade(grade);
    EXPECT_TRUE(s.AtualSelecionado);
    // The selection points at the grid's own data set and not at a copy, so it is valid only while
    // that data set exists.
    EXPECT_EQ(s.Titulos, &lista);
}

} // namespace
