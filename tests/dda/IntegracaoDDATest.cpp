// The DDA window's listing: caption, companies, bank, period, modality decode, sums, bulk
// ticks, the title button and the import from the window.

#include "framework/GridControl.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/BaseJanelaDDA.h"

#include <QTest>

using kv::ui::ModalResult;

namespace {

// The class adds no state or set-up of its own. The window, the dialog recorder and the helpers
// that insert files, documents and titles come from BaseJanelaDDA, so a change there reaches these
// tests too.
class IntegracaoDDATest : public BaseJanelaDDA
{
};

TEST_F(IntegracaoDDATest, CaptionAndBankFollowTheParameters)
{
    struct Caso
    {
        const char *tipo;
        const char *titulo;
        const char *banco;
    };
    // An unknown type such as "XX" leaves the caption without a bank name, ending at the dash,
    // while the listing falls back to bank 237, as for "BR".
    const Caso casos[] = {{"BR", "Integração DDA - Bradesco", "237"},
                          {"SA", "Integração DDA - Santander", "33"},
                          {"XX", "Integração DDA - ", "237"}};
    // Both banks have a document in every pass of the loop, so seeing exactly one bank code shows
    // that the parameter filters the listing. With one bank stored, a missing filter would go
    // unnoticed.
    documento(arquivo(237), QStringLiteral("10"));
    documento(arquivo(33), QStringLiteral("20"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        parametros(QString::fromUtf8(c.tipo), QStringLiteral("CNAB240"));
        abre();
        EXPECT_EQ(janela->Caption(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(listagem({QStringLiteral("CODIGO_BANCO")}), QStringList{QString::fromUtf8(c.banco)});
        EXPECT_EQ(janela->lbl_Layout->text(), "CNAB240");
        // Each case needs a window opened after its own parameters were written. The pointer is
        // cleared at once so that it does not dangle between the delete and the next abre().
        delete janela;
        janela = nullptr;
    }
}

TEST_F(IntegracaoDDATest, CompaniesAllAndPeriodByFileDate)
{
    // The second argument of arquivo is the company and the third the age of the file in days.
    // Company 1 therefore has 10 of today, 30 of yesterday and 40 of three days ago, and company 2
    // only 20 of today.
    documento(arquivo(237, 1), QStringLiteral("10"));
    documento(arquivo(237, 2), QStringLiteral("20"));
    documento(arquivo(237, 1, 1), QStringLiteral("30")); // yesterday: inside the default period
    documento(arquivo(237, 1, 3), QStringLiteral("40")); // outside it
    abre();
    QStringList empresas;
    for (int i = 0; i < janela->Cmb_Empresa->count(); ++i)
        empresas << janela->Cmb_Empresa->itemText(i);
    EXPECT_EQ(empresas, QStringList({"( 00) TODAS", "( 01) EMPRESA UM", "( 02) EMPRESA DOIS"}));
    // The working company is chosen at show.
    EXPECT_EQ(janela->EmpresaFiltro(), 1);
    EXPECT_EQ(listagem({QStringLiteral("VALOR_DOC")}), QStringList({"10.00", "30.00"}));

    // Company 0 is the "TODAS" entry. It lifts only the company filter: 20.00 of company 2 joins
    // the list, but 40.00 stays out because the default period still applies.
    janela->SelecionaEmpresa(0);
    janela->B_Localiza->Click();
    EXPECT_EQ(listagem({QStringLiteral("VALOR_DOC")}), QStringList({"10.00", "20.00", "30.00"}));
    EXPECT_TRUE(janela->btnVincular->Enabled());

    // The 40.00 file, three days old, lies inside this period but belongs to company 1, and
    // company 2 has only a file of today. An empty result thus needs both filters at once;
    // dropping either one would list a row.
    janela->SelecionaEmpresa(2);
    janela->AdtInicialInstrucao->SetDate(diaServidor().addDays(-5));
    janela->AdtFinalInstrucao->SetDate(diaServidor().addDays(-2));
    janela->B_Localiza->Click();
    EXPECT_TRUE(listagem({QStringLiteral("VALOR_DOC")}).isEmpty());
    EXPECT_FALSE(janela->btnVincular->Enabled());
    EXPECT_FALSE(janela->b_detalhe->Enabled());
}

TEST_F(IntegracaoDDATest, ModalityDecodeByBankAndLayout)
{
    struct Caso
    {
        int banco;
        const char *layout;
        const char *codigo;
        const char *texto;
    };
    // The same code reads differently by bank and layout, so neither alone is enough to decode it.
    // Code 31 has three texts: one for 237 with CNAB240, one for 237 with CNAB500 and one for 33
    // with CNAB240. A code outside the table, such as 99, gives an empty text, not the raw code.
    const Caso casos[] = {
        {237, "CNAB500", "01", "Crédito em c/c"},
        {237, "CNAB500", "02", "Cheque OP"},
        {237, "CNAB500", "03", "DOC COMPE"},
        {237, "CNAB500", "05", "Crédito em c/c Real time"},
        {237, "CNAB500", "08", "TED"},
        {237, "CNAB500", "99", ""},
        {237, "CNAB240", "30", "Liquidação de Títulos do Próprio Banco"},
        {237, "CNAB500", "30", "Rastreamento de Titulos (DDA)"},
        {33, "CNAB240", "30", "Liquidação de Títulos do Próprio Banco"},
        {237, "CNAB240", "31", "Pagamento de Títulos de Outros Bancos"},
        {237, "CNAB500", "31", "Títulos Terceiros"},
        {33, "CNAB240", "31", "Liquidação de títulos outros Bancos"},
    };
    const qint64 bradesco = arquivo(237);
    const qint64 santander = arquivo(33);
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.layout + " " + std::to_string(c.banco));
        // Only the items are deleted; the two file records made before the loop stay, so their ids
        // remain usable. Without the delete, documents of earlier cases would be listed too and
        // the single-row comparison would fail.
        exec(QStringLiteral("DELETE FROM kalvo_fin.importacao_dda_item"));
        documento(c.banco == 33 ? santander : bradesco, QStringLiteral("1"), {}, {},
                  QString::fromUtf8(c.codigo));
        // The type must name the bank of the file just used, because the listing shows only the
        // documents of the bank in the parameters.
        parametros(c.banco == 33 ? QStringLiteral("SA") : QStringLiteral("BR"),
                   QString::fromUtf8(c.layout));
        abre();
        EXPECT_EQ(listagem({QStringLiteral("MODALIDADE_PAGAMENTO")}),
                  QStringList{QString::fromUtf8(c.texto)});
        delete janela;
        janela = nullptr;
    }
}

TEST_F(IntegracaoDDATest, FooterSumsAndTitleColumns)
{
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("1500.25"));
    // Only the first document is linked to the title. The document column adds both rows, 1000.25
    // + 2000.25 = 3000.50, while the title columns add the one linked row and stay at 1500.25.
    documento(a, QStringLiteral("1000.25"), {}, t);
    documento(a, QStringLiteral("2000.25"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, "
                        "descricao_modalidade, valor) VALUES (%1, 'BOLETO', 1500.25)")
             .arg(t));
    abre();
    const auto soma = [&](const char *campo) {
        return janela->cxGridDDA->footerText(*janela->cxGridDDA->columnByField(QString::fromUtf8(campo)));
    };
    EXPECT_EQ(soma("VALOR_DOC"), "3.000,50");
    EXPECT_EQ(soma("VALOR_TIT"), "1.500,25");
    EXPECT_EQ(soma("VALOR_ABERTO_TIT"), "1.500,25");
    EXPECT_EQ(soma("VALOR_MODALIDADE"), "1.500,25");
    // listagem joins the fields of a row with "|", so the document without a title appears as
    // "||", three empty fields, and still keeps its row.
    EXPECT_EQ(listagem({"CHAVE_TIT", "RAZAO_FORNECEDOR_TIT", "MODALIDADE_PAGAMENTO_TIT"}),
              QStringList({QString::number(t) + "|FORNECEDOR MATRIZ|BOLETO", "||"}));
    EXPECT_FALSE(janela->cxGridDDA->columnByField(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"))->isVisible());
}

TEST_F(IntegracaoDDATest, BulkTickAllowsExactlyAThousandRows)
{
    const qint64 a = arquivo(237);
    // The series gives the items the ids 1 to 1001, one row above the limit, so deleting id 1001
    // later leaves exactly 1000.
    exec(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, "
                        "id_importacao_dda, valor_doc, atualizado) SELECT n, %1, 1, '0' "
                        "FROM generate_series(1, 1001) n")
             .arg(a));
    abre();
    janela->b_SelecionarTodosEtqOV->Click();
    EXPECT_EQ(dialogos->log(),
              QStringList({"Error: Só é permitido Marcar Todos se tiver listado até 1000 registros. "
                           "Por favor, verifique os filtros! "}));
    // The refusal comes before any row is stored: no tick remains, not even on the first 1000
    // rows.
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo_fin.importacao_dda_item WHERE atualizado = '1'"), "0");

    exec(QStringLiteral("DELETE FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda_item = 1001"));
    janela->B_Localiza->Click();
    janela->b_SelecionarTodosEtqOV->Click();
    // Rows without a title are stored flagged, without any package call.
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo_fin.importacao_dda_item WHERE atualizado = '1'"), "1000");
    EXPECT_TRUE(chamadas().isEmpty());
    janela->b_DesmarcarTodosEtqOv->Click();
    EXPECT_EQ(valor("SELECT count(*) FROM kalvo_fin.importacao_dda_item WHERE atualizado = '0'"), "1000");
}

TEST_F(IntegracaoDDATest, InvertChangesAnItemListedTwiceOnce)
{
    const qint64 a = arquivo(237);
    const qint64 t = titulo(QStringLiteral("100"));
    const qint64 duplo = documento(a, QStringLiteral("100"), {}, t);
    const qint64 simples = documento(a, QStringLiteral("50"));
    // Two modalities for one title make the listing repeat the document once for each. Two items
    // therefore give three rows, which the row count below confirms before the inversion is tried.
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, "
                        "descricao_modalidade, valor) VALUES (%1, 'BOLETO', 60), (%1, 'BOLETO', 40)")
             .arg(t));
    abre();
    ASSERT_EQ(janela->cxGridDDA->rowCount(), 3);
    janela->cxGridDDA->setSortOrder(*janela->cxGridDDA->columnByField(QStringLiteral("VALOR_DOC")),
                                    kv::grid::SortOrder::Descending);
    // Inverting row by row would turn the repeated item on and then off again. It must end ticked,
    // with a single package call for its title; the item without a title is only flagged and makes
    // no call.
    janela->b_InverterSelecaoEtqOV->Click();
    EXPECT_EQ(item(duplo), "1|" + QString::number(t) + "|null");
    EXPECT_EQ(item(simples), "1|null|null");
    EXPECT_EQ(chamadas(), QStringList({"atualiza_titulo_dda " + QString::number(t) + " "
                                       + QString::number(a) + " 237"}));
}

TEST_F(IntegracaoDDATest, TitleButtonNeedsALinkedTitle)
{
    const qint64 a = arquivo(237);
    const qint64 sem = documento(a, QStringLiteral("10"));
    const qint64 com = documento(a, QStringLiteral("20"), {}, titulo(QStringLiteral("20")));
    abre();
    QStringList aberturas;
    // The hook takes the place of the real opening and records "company/key", so the test can tell
    // whether a title was opened and with which values.
    janela->AbreTitulo = [&](TF_IntegracaoDDA &, const QVariant &empresa, const QVariant &chave) {
        aberturas << empresa.toString() + QLatin1Char('/') + chave.toString();
    };
    vaiPara(sem);
    janela->b_detalhe->Click();
    EXPECT_TRUE(aberturas.isEmpty());
    vaiPara(com);
    janela->Titulo1->Click();
    // The log is read after both clicks. Its single message belongs to the row without a title,
    // which also shows that the linked one raised none.
    EXPECT_EQ(dialogos->log(), QStringList({"Error: Título não identificado! Por favor, verifique!"}));
    // The linked title goes to the opener with its company.
    EXPECT_EQ(aberturas, QStringList({"1/" + janela->Q_IntegracaoDDA.FieldByName(QStringLiteral("CHAVE_TIT")).AsString()}));
}

// "Localizar" that fails (the connection ended) leaves an empty listing, and "&Título" and
// "&Vincular Títulos" follow it: a click on them meets no closed listing. The next "Localizar"
// logs in again and lists.
TEST_F(IntegracaoDDATest, ListingLostWithTheConnectionDisablesTitleAndLink)
{
    // What set_empresa stores belongs to the database session and ends with it. The hook sets the
    // company again whenever a connection is made, including the new login at the end of this
    // test.
    db->AfterConnect = [](kv::db::Database &d) { d.Execute(QStringLiteral("CALL pkg_kalvo.set_empresa(1)")); };
    documento(arquivo(237), QStringLiteral("10"));
    abre();
    ASSERT_TRUE(janela->btnVincular->Enabled());
    // The process id is that of the session under test, and 5000 is the time in milliseconds
    // PostgreSQL waits for it to end, so the connection is already gone when "Localizar" is
    // clicked.
    kvtest::execSql("SELECT pg_terminate_backend(" + valor(QStringLiteral("SELECT pg_backend_pid()")).toStdString()
                    + ", 5000)");
    {
        // The handler collects the error that runGuarded catches, so the lost connection becomes a
        // message to check and does not end the test.
        kv::ui::RecordingExceptionHandler erros;
        kv::ui::runGuarded([&] { janela->B_Localiza->Click(); });
        ASSERT_EQ(erros.messages().size(), 1);
        EXPECT_TRUE(erros.messages().first().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
            << erros.messages().first().toStdString();
        EXPECT_FALSE(janela->b_detalhe->Enabled());
        EXPECT_FALSE(janela->btnVincular->Enabled());
        // The user's clicks reach nothing (enabled, "Vincular" asked and then failed on the
        // closed listing with an English text).
        dialogos->answer(ModalResult::Yes);
        // A mouse event, unlike a direct call to Click(), is ignored by a disabled button, so this
        // follows the user's path. The count of one error below is still the one from "Localizar".
        QTest::mouseClick(janela->btnVincular, Qt::LeftButton);
        QTest::mouseClick(janela->b_detalhe, Qt::LeftButton);
        EXPECT_EQ(erros.messages().size(), 1) << erros.messages().join('\n').toStdString();
        EXPECT_TRUE(dialogos->log().isEmpty()) << dialogos->log().join('\n').toStdString();
    }
    // The Yes queued above was never asked for. New dialogs drop it, so it cannot answer a later
    // question.
    novosDialogos();
    janela->B_Localiza->Click();
    EXPECT_EQ(listagem({QStringLiteral("VALOR_DOC")}), QStringList{"10.00"});
    EXPECT_TRUE(janela->b_detalhe->Enabled());
    EXPECT_TRUE(janela->btnVincular->Enabled());
}

TEST_F(IntegracaoDDATest, ImportFromTheWindowListsTheNewFile)
{
    const QString nome = retornoGerado();
    abre();
    // The generated file is dated in March 2024, far outside the default period around today.
    // Without these dates the import would succeed but its row would not be listed.
    janela->AdtInicialInstrucao->SetDate(QDate(2024, 3, 1));
    janela->AdtFinalInstrucao->SetDate(QDate(2024, 3, 31));
    dialogos->answerFile(nome);
    janela->Importar1->Click();
    EXPECT_EQ(dialogos->log().last(), "Information: Importação do Arquivo Concluída.");
    // "Localizar" is not clicked after the import: the window refreshes its listing itself.
    EXPECT_EQ(listagem({QStringLiteral("VALOR_DOC"), QStringLiteral("NOME_FORNECEDOR")}).size(), 1);
}

} // namespace
