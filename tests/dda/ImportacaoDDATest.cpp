/*
 * Runs the three DDA importers against a real database, from generated file bytes to the stored
 * header and items. The fixture writes the bytes to a file, opens an import window on it and calls
 * the importer; tests then compare the dialog log, the window callbacks and the rows. The first
 * part covers one user: structure, company, re-import, conversion errors, lost connections and the
 * matching of suppliers and titles. The later fixtures add a second connection in a thread of its
 * own, and there the order of steps is forced by hooking the callback before the commit or the
 * open question. Such a thread is joined before the objects it uses go away.
 */
#include "dda/ArquivoDDA.h"
#include "dda/LinhaDDA.h"
#include "dda/U_ImportacaoDDABradesco.h"
#include "dda/U_ImportacaoDDABradescoCNAB240.h"
#include "dda/U_ImportacaoDDASantander.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "tests/dda/BaseImportacaoDDA.h"
#include "tests/support/ErroEsperado.h"
#include "tests/support/SessaoParalela.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using gerador::Linha;
using kv::ui::ModalResult;

namespace {

const QString Concluida = QStringLiteral("Information: Importação do Arquivo Concluída.");
const QString PerguntaReimportar = QStringLiteral(
    "Confirmation: Atenção! Este Arquivo já foi importado anteriormente! Deseja sobrepor as "
    "informações? ");

// The import time differs from run to run, so it is reduced to a comparison with the database
// clock, which reads true in the expected row.
const QString ColunasCabecalho = QStringLiteral(
    "SELECT codigo_empresa, codigo_banco, codigo_comunicacao, numero_retorno_banco, data_arquivo, "
    "codigo_convenio_banco, data_importacao <= oracle.sysdate() FROM kalvo_fin.importacao_dda "
    "ORDER BY id_importacao_dda");

// Ordering by the item key gives the documents in file order, because keys are drawn in that
// order. The expected rows depend on the sequence of columns here.
const QString ColunasItem = QStringLiteral(
    "SELECT sequencial_titulo_pagar, tipo_inscricao_fornecedor, codigo_fornecedor, "
    "cnpj_fornecedor, nome_fornecedor, cnpj_filial, codigo_banco_fornecedor, agencia_fornecedor, "
    "digito_agencia_fornecedor, numero_conta_fornecedor, digito_conta_fornecedor, "
    "numero_pagamento, carteira, nosso_numero, seu_numero, data_vencimento, data_emissao_doc, "
    "valor_doc, valor_pagamento, valor_desconto, valor_acrescimo, tipo_documento, "
    "numero_nota_fiscal, serie_nota_fiscal, modalidade_pagamento, data_efetivacao_pag, moeda, "
    "situacao_agendamento, codigo_movimento, tipo_movimento, finalidade_doc, tipo_conta, "
    "reconhecimento_divida, codigo_motivo_alegacao, digito_codigo_barra, campo_livre, "
    "codigo_barra_boleto, id_tipo_codbar, fator_vencimento, atualizado, id_historico_ocorrencia "
    "FROM kalvo_fin.importacao_dda_item i JOIN kalvo_fin.importacao_dda d USING (id_importacao_dda) "
    "ORDER BY id_importacao_dda_item");

QByteArray arquivo500(const QList<Linha> &documentos, const Linha &cabecalho = gerador::cabecalho500())
{
    QList<Linha> linhas{cabecalho};
    linhas += documentos;
    linhas += gerador::trailer500();
    return gerador::arquivo(linhas);
}

QByteArray arquivo240(const QList<Linha> &segmentos, const Linha &cabecalho = gerador::cabecalho240())
{
    QList<Linha> linhas{cabecalho, gerador::outroRegistro240('1')};
    linhas += segmentos;
    linhas += {gerador::outroRegistro240('5'), gerador::outroRegistro240('9')};
    return gerador::arquivo(linhas);
}

using Importador = void (*)(JanelaImportacaoDDA &);

} // namespace

class ImportacaoDDA : public BaseImportacaoDDA
{
protected:
    // Runs an importer as the window's handler does: false when it stopped silently.
    bool importa(Importador importador, const QByteArray &conteudo, qint64 empresaFiltro = 0)
    {
        JanelaImportacaoDDA j = janela(grava(conteudo), empresaFiltro);
        try {
            importador(j);
            return true;
        } catch (const kv::EAbort &) {
            // Only the silent abort becomes false. A conversion error passes through, and the
            // tests that expect one catch it outside this helper.
            return false;
        }
    }
    // The title belongs to company 1 and to the local company given. A null baixa leaves it open,
    // and a date there settles it. The two due dates are separate: the original one is compared
    // with the document's, the current one decides which candidate comes first.
    void titulo(qint64 chave, qint64 fornecedor, const char *valor, const char *vencimentoOriginal,
                const char *vencimento, qint64 empresaLocal = 1, const char *baixa = nullptr)
    {
        sql(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                           "codigo_empresa_local, codigo_fornecedor, numero_titulo, valor, "
                           "data_vencimento_original, data_vencimento, data_baixa) VALUES "
                           "(%1, 1, %2, %3, 'T%1', %4, '%5', '%6', %7)")
                .arg(chave)
                .arg(empresaLocal)
                .arg(fornecedor)
                .arg(QLatin1String(valor), QLatin1String(vencimentoOriginal), QLatin1String(vencimento),
                     baixa ? QStringLiteral("'%1'").arg(QLatin1String(baixa)) : QStringLiteral("null")));
    }
    // The import stops on the lost session and tells the user that nothing was stored.
    static void esperaConexaoPerdida(JanelaImportacaoDDA &j)
    {
        // Another exception type is not caught and fails the test on its own; finishing without an
        // exception is reported by ADD_FAILURE.
        try {
            ImportacaoDDABradesco(j);
            ADD_FAILURE() << "the import went on";
        } catch (const kv::db::EConexaoPerdida &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o banco de dados foi perdida e a "
                                                              "operação não foi concluída: nada foi gravado.")))
                << e.message().toStdString();
        }
    }
    // Gives title/supplier for each document in file order, such as 102/11, with null for a
    // missing side.
    QStringList titulosVinculados()
    {
        return linhas(QStringLiteral("SELECT coalesce(CAST(sequencial_titulo_pagar AS text), 'null') "
                                     "|| '/' || coalesce(CAST(codigo_fornecedor AS text), 'null') "
                                     "FROM kalvo_fin.importacao_dda_item ORDER BY id_importacao_dda_item"));
    }
};

TEST_F(ImportacaoDDA, bradesco500WritesHeaderItemsAndTheStoredFile)
{
    // This title fits the first document: value 1500.00 and original due date 20/03/2024. Its key
    // 500 is therefore expected in that row, although its current due date is the 25th.
    titulo(500, 10, "1500.00", "2024-03-20", "2024-03-25");
    Linha rastreado = gerador::documento500();
    // In Windows-1252 byte C9 is É and byte 80 is €, so the stored name shows whether the file was
    // decoded properly. The changed 98765 is the document value, 987.65; the payment value at
    // position 205 keeps 1500.00.
    rastreado.em(4, "55555555000100").em(18, QByteArray("CAF\xC9 \x80 LTDA").leftJustified(30)).em(96, "341").em(264, "30").numero(195, 10, 98765);
    // The modality decides how these positions are read. With 30, positions 374 to 398 are the
    // free field, followed by digit 7 and currency 9. With 31, as in the first document, the 05 at
    // position 381 becomes purpose 5 and the free field stays null.
    rastreado.em(374, "1234567890123456789012345").em(399, "7").em(400, "9").em(401, "01").em(403, "0012");
    const QByteArray conteudo = arquivo500({gerador::documento500(), rastreado});

    ASSERT_TRUE(importa(&ImportacaoDDABradesco, conteudo));

    EXPECT_EQ(dialogos->log(), QStringList{Concluida});
    EXPECT_EQ(linhas(ColunasCabecalho),
              QStringList{"1|237|12345678|42|2024-03-15|null|true"});
    EXPECT_EQ(linhas(ColunasItem),
              (QStringList{
                  "500|2|10|12345678000190|FORNECEDOR EXEMPLO LTDA|0001|237|01234|5|987654|7"
                  "|PAG0000000000001|009|000000012345|NF 1001|2024-03-20|2024-03-01|1500.00"
                  "|1500.00|0.00|0.00|DM|1001|1|31|null|009|01|01|1|5|1|null|null|null|null"
                  "|null|null|null|null|null",
                  "null|2|null|55555555000100|CAFÉ € LTDA|0001|341|01234|5|987654|7"
                  "|PAG0000000000001|009|000000012345|NF 1001|2024-03-20|2024-03-01|987.65"
                  "|1500.00|0.00|0.00|DM|1001|1|30|null|9|01|01|1|null|1|1|12|7"
                  "|1234567890123456789012345|null|null|null|null|null"}));
    // The whole file is kept with its header row, lines joined by line breaks, its Windows-1252
    // characters as they read.
    const QStringList guardado = linhas(QStringLiteral("SELECT arquivo FROM kalvo_fin.importacao_dda"));
    // The two bytes cut off are the CR LF after the trailer: the stored text keeps the breaks
    // between lines but has none at its end.
    EXPECT_EQ(guardado.value(0), decodificaWindows1252(conteudo.chopped(2)));
    // A successful import calls aplica and nothing else; edita shows up in the tests where the
    // import fails.
    EXPECT_EQ(chamadasJanela, QStringList{"aplica"});
}

// Runs the same records through both CNAB 240 importers. The results differ in bank, communication
// code, nosso número and bar code type; Bradesco stores 000077 and NOSSO9 where Santander stores
// null.
TEST_F(ImportacaoDDA, cnab240WritesHeaderAndItemsOfEachBank)
{
    struct Caso
    {
        const char *nome;
        Importador importador;
        QByteArray bancoBoleto;
        QStringList cabecalho;
        QStringList itens;
    } casos[] = {
        {"bradesco", &ImportacaoDDABradescoCNAB240, "237",
         {"1|237|000077|77|2024-03-15|CONV123|true"},
         {"null|2|10|12345678000190|FORNECEDOR EXEMPLO LTDA|null|237|01234|5|null|null"
          "|PAG000000000001|9|NOSSO9|PAG000000000001|2024-03-20|2024-03-01|1300.00|1234.56"
          "|12.35|null|null|null|null|30|null|9|null|null|null|3|1|null|null|4"
          "|1234567890123456789012345|23794965000001234561234567890123456789012345|3|9650"
          "|null|null"}},
        {"santander", &ImportacaoDDASantander, "033",
         {"1|33|null|77|2024-03-15|CONV123|true"},
         {"null|2|10|12345678000190|FORNECEDOR EXEMPLO LTDA|null|33|01234|5|null|null"
          "|PAG000000000001|9|null|PAG000000000001|2024-03-20|2024-03-01|1300.00|1234.56"
          "|12.35|null|null|null|null|30|null|9|null|null|null|3|1|null|null|4"
          "|1234567890123456789012345|03394965000001234561234567890123456789012345|5|9650"
          "|null|null"}},
    };
    for (const Caso &c : casos) {
        // A fresh fixture for each bank; the fixture's own TearDown ends the last.
        TearDown();
        SetUp();
        Linha h = gerador::segmentoH();
        // Code 2 makes the discount a rate, in hundredths of a per cent: 100 is 1.00%. It applies
        // to the bar code's 1234.56, giving 12.3456 and so 12.35, and not to the document's
        // 1300.00, which would give 13.00.
        h.em(74, "2").numero(83, 13, 100).em(161, "NOSSO9");
        // The header's bank positions say 237 in both files, so the 33 stored for Santander does
        // not come from them.
        ASSERT_TRUE(importa(c.importador, arquivo240({gerador::segmentoG(c.bancoBoleto), h}))) << c.nome;
        EXPECT_EQ(linhas(ColunasCabecalho), c.cabecalho) << c.nome;
        EXPECT_EQ(linhas(ColunasItem), c.itens) << c.nome;
    }
}

// A record must have the exact length of its layout: 499 bytes fail for 500, and 241 fail for 240.
// The break after the last record is accepted, but a second one makes an empty line, which is
// refused, as is an empty file.
TEST_F(ImportacaoDDA, badStructureWritesNothing)
{
    struct Caso
    {
        const char *nome;
        Importador importador;
        QByteArray conteudo;
    } casos[] = {
        {"500ShortLine", &ImportacaoDDABradesco,
         gerador::arquivo({gerador::cabecalho500(), Linha(gerador::documento500()).comTamanho(499),
                           gerador::trailer500()})},
        {"500EmptyLastLine", &ImportacaoDDABradesco, arquivo500({gerador::documento500()}) + "\r\n"},
        {"240LongLine", &ImportacaoDDABradescoCNAB240,
         arquivo240({Linha(gerador::segmentoG()).comTamanho(241)})},
        {"240EmptyLastLine", &ImportacaoDDASantander, arquivo240({gerador::segmentoG("033")}) + "\n"},
        {"emptyFile", &ImportacaoDDABradesco, QByteArray()},
    };
    // The count is checked after each case, so a case that wrote a header before stopping is named
    // in the failure.
    for (const Caso &c : casos) {
        novosDialogos();
        EXPECT_FALSE(importa(c.importador, c.conteudo)) << c.nome;
        EXPECT_EQ(dialogos->log(), QStringList{"Error: Estrutura do arquivo inválida!"}) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0) << c.nome;
    }
}

// The two layouts mark a return differently: 1 at position 106 in the 500 file and 2 at position
// 143 in the CNAB 240 one. Here they hold 0 and 1.
TEST_F(ImportacaoDDA, remittanceIsRefused)
{
    const QString aviso = QStringLiteral("Warning: Atenção! Arquivo não pode ser importado porque não é "
                                         "um arquivo de Retorno! Por favor, verifique! ");
    EXPECT_FALSE(importa(&ImportacaoDDABradesco,
                         arquivo500({gerador::documento500()}, Linha(gerador::cabecalho500()).em(106, "0"))));
    EXPECT_FALSE(importa(&ImportacaoDDASantander,
                         arquivo240({gerador::segmentoG("033")}, Linha(gerador::cabecalho240()).em(143, "1"))));
    EXPECT_EQ(dialogos->log(), (QStringList{aviso, aviso}));
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
}

// The file's CNPJ must belong to a registered company, and that company must be the one filtered
// in the window unless the filter is 0. The file of company 1 is refused with filter 2 and
// accepted with 0 and 1.
TEST_F(ImportacaoDDA, companyOfTheFile)
{
    const QString naoCadastrada = QStringLiteral(
        "Warning: O CNPJ da empresa do arquivo selecionado não pertence a nenhuma empresa "
        "cadastrada no Sistema! Por favor, verifique! ");
    const QString outraEmpresa = QStringLiteral(
        "Warning: A empresa do arquivo selecionado não é a mesma selecionada na tela! Por favor, "
        "verifique! ");
    const QByteArray daEmpresa1 = arquivo500({gerador::documento500()});

    EXPECT_FALSE(importa(&ImportacaoDDABradesco,
                         arquivo500({gerador::documento500()},
                                    Linha(gerador::cabecalho500()).em(11, "055666777000199"))));
    EXPECT_FALSE(importa(&ImportacaoDDABradesco, daEmpresa1, 2));
    EXPECT_EQ(dialogos->log(), (QStringList{naoCadastrada, outraEmpresa}));
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);

    // "( 00) TODAS" accepts any registered company; the filter's own company too.
    EXPECT_TRUE(importa(&ImportacaoDDABradesco, daEmpresa1, 0));
    // Without emptying the tables the same file would count as imported before, and the importer
    // would ask a question that has no scripted answer here.
    sql(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item"));
    EXPECT_TRUE(importa(&ImportacaoDDABradesco, daEmpresa1, 1));
}

// The key of the stored import is compared, not just the count, so a replacement by an identical
// copy would be noticed.
TEST_F(ImportacaoDDA, reimportAnsweredNoChangesNothing)
{
    const QByteArray conteudo = arquivo500({gerador::documento500()});
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, conteudo));
    const QStringList antes = linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda"));

    novosDialogos();
    dialogos->answer(ModalResult::No);
    EXPECT_FALSE(importa(&ImportacaoDDABradesco, conteudo));
    EXPECT_EQ(dialogos->log(), QStringList{PerguntaReimportar});
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda")), antes);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 1);
}

// Imports each file twice with Yes to the question and expects one import left, under a new key.
// The agreement code padded with blanks, or wholly blank, must still be recognised as the same
// file.
TEST_F(ImportacaoDDA, reimportAnsweredYesReplacesTheEarlierImport)
{
    struct Caso
    {
        const char *nome;
        Importador importador;
        QByteArray conteudo;
    } casos[] = {
        {"500", &ImportacaoDDABradesco, arquivo500({gerador::documento500()})},
        // The agreement code compares trimmed on both sides, also when blank.
        {"240Trailing", &ImportacaoDDABradescoCNAB240,
         arquivo240({gerador::segmentoG()}, Linha(gerador::cabecalho240()).em(33, "  CONV123   "))},
        {"240Blank", &ImportacaoDDASantander,
         arquivo240({gerador::segmentoG("033")},
                    Linha(gerador::cabecalho240()).em(33, QByteArray(20, ' ')))},
    };
    for (const Caso &c : casos) {
        sql(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item"));
        // The title fits the two CNAB 240 documents, worth 1300.00, but not the 500 one, worth
        // 1500.00. Replacement is thus also tried with a title that the earlier import can hold.
        titulo(900, 10, "1300.00", "2024-03-20", "2024-03-20");
        ASSERT_TRUE(importa(c.importador, c.conteudo)) << c.nome;
        const QString primeiro =
            linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda")).value(0);

        novosDialogos();
        dialogos->answer(ModalResult::Yes);
        ASSERT_TRUE(importa(c.importador, c.conteudo)) << c.nome;
        EXPECT_EQ(dialogos->log(), (QStringList{PerguntaReimportar, Concluida})) << c.nome;
        const QStringList ids = linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda"));
        ASSERT_EQ(ids.size(), 1) << c.nome;
        EXPECT_NE(ids[0], primeiro) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 1) << c.nome;
        // The table records calls to the package. Exactly one undo is expected, with the key of
        // the import being replaced.
        EXPECT_EQ(linhas(QStringLiteral("SELECT rotina || ' ' || id_importacao_dda FROM "
                                        "pkg_importacao_dda_item.chamadas")),
                  QStringList{"desfazer_importacao_dda " + primeiro})
            << c.nome;
        // The next case inserts title 900 again and expects a single logged call, so both
        // leftovers have to go.
        sql(QStringLiteral("DELETE FROM pkg_importacao_dda_item.chamadas; "
                           "DELETE FROM kalvo_fin.titulo_pagar"));
    }
}

// Removing the old import and storing the new one succeed or fail together: after Yes, a stop at
// any later point tested here must leave the old items as they were.
TEST_F(ImportacaoDDA, replacingKeepsTheEarlierImportWhenTheNewOneStops)
{
    const QByteArray conteudo = arquivo500({gerador::documento500()});
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, conteudo));
    const QStringList antes = linhas(ColunasItem);

    // Yes, then the company check fails.
    novosDialogos();
    // The Yes is given before the importer compares the company, so the refusal for filter 2 comes
    // when the replacement has already been agreed to.
    dialogos->answer(ModalResult::Yes);
    EXPECT_FALSE(importa(&ImportacaoDDABradesco, conteudo, 2));
    EXPECT_EQ(linhas(ColunasItem), antes);

    // Yes, then a document that cannot be read.
    Linha ruim = gerador::documento500();
    // The letter sits in the note number of the second document. The first one is readable, so
    // this also shows that a document already processed is not kept.
    ruim.em(252, "12A4567890");
    const QByteArray comErro = arquivo500({gerador::documento500(), ruim});
    novosDialogos();
    dialogos->answer(ModalResult::Yes);
    chamadasJanela.clear();
    EXPECT_THROW(importa(&ImportacaoDDABradesco, comErro), EConversaoDDA);
    EXPECT_EQ(dialogos->log(), QStringList{PerguntaReimportar}); // and no success message
    // The failed import calls edita but not aplica, because it stopped before the pending changes
    // of the window were to be written.
    EXPECT_EQ(chamadasJanela, QStringList{"edita"});
    EXPECT_EQ(linhas(ColunasItem), antes);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(ImportacaoDDA, unreadableFieldStopsWithLineAndPositionAndWritesNothing)
{
    Linha g = gerador::segmentoG();
    g.em(62, "X");
    const QString erro = kvtest::mensagemDoErro<EConversaoDDA>(
        [&] { importa(&ImportacaoDDABradescoCNAB240, arquivo240({gerador::segmentoG(), g})); });
    EXPECT_EQ(erro,
              QStringLiteral("Arquivo inválido: na linha 4, posições 62 a 62, era esperado um número e foi "
                             "encontrado \"X\". Nada foi importado."));
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 0);

    // The first unreadable field in file order is the one named, also when a later document's
    // amount cannot be read either.
    Linha tipo = gerador::documento500();
    tipo.em(2, "X");
    Linha valor = gerador::documento500();
    valor.em(195, "00001X0000");
    const QString primeiro = kvtest::mensagemDoErro<EConversaoDDA>(
        [&] { importa(&ImportacaoDDABradesco, arquivo500({gerador::documento500(), tipo, valor})); });
    EXPECT_TRUE(primeiro.startsWith(QStringLiteral("Arquivo inválido: na linha 3, posições 2 a 2,"))) << primeiro.toStdString();
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 0);
}

// Bank 104 has no bar code layout configured. The readable 237 document before it must not be
// stored either.
TEST_F(ImportacaoDDA, missingBoletoLayoutWarnsAndWritesNothing)
{
    EXPECT_FALSE(importa(&ImportacaoDDABradescoCNAB240,
                         arquivo240({gerador::segmentoG(), gerador::segmentoG("104")})));
    EXPECT_EQ(dialogos->log(),
              QStringList{"Warning: Boleto não configurado, Banco: 104! Por favor, verifique! "});
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 0);
}

// Counts the committed items at the moment the success box opens. Had the message come before the
// commit, the count would be 0 instead of 2.
TEST_F(ImportacaoDDA, successIsShownOnlyOnceCommitted)
{
    class Verificador : public kv::ui::testing::TestDialogs
    {
    public:
        std::function<void()> aoInformar;
        ModalResult message(const kv::ui::MessageRequest &r) override
        {
            // The hook runs before the box is logged and answered, while the importer is still
            // waiting inside this call.
            if (r.kind == kv::ui::MessageKind::Information && aoInformar)
                aoInformar();
            return TestDialogs::message(r);
        }
    };
    // The old script is destroyed before the next one is constructed, so two of them do not exist
    // at the same time.
    dialogos.reset();
    auto verificador = std::make_unique<Verificador>();
    // Starting at -1 tells a success box that was not shown apart from one shown with nothing
    // committed.
    int vistos = -1;
    verificador->aoInformar = [&] { vistos = contaComitado(QStringLiteral("kalvo_fin.importacao_dda_item")); };
    dialogos = std::move(verificador);
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo500({gerador::documento500(), gerador::documento500()})));
    EXPECT_EQ(vistos, 2);
    EXPECT_FALSE(db->InTransaction());
}

// The server ends the session just before the import commits: nothing is stored and the user
// reads why in Portuguese, not the driver's text.
TEST_F(ImportacaoDDA, aConnectionLostBeforeTheCommitImportsNothing)
{
    // The callback that writes the window's pending changes is the last hook before the commit, so
    // ending the session there loses an import whose rows were already sent.
    JanelaImportacaoDDA j = janela(grava(arquivo500({gerador::documento500()})));
    j.aplicaAtualizacoes = [&] {
        chamadasJanela << QStringLiteral("aplica");
        // The process id is asked for over the connection the import uses. The 5000 lets the
        // server function wait up to five seconds for that session to end, so the commit does not
        // race with the termination.
        kvtest::execSql("SELECT pg_terminate_backend(" + linhas(QStringLiteral("SELECT pg_backend_pid()")).value(0).toStdString()
                        + ", 5000)");
    };
    esperaConexaoPerdida(j);
    // aplica ran and then the commit failed, so edita follows. The empty dialog log shows that no
    // success message was given.
    EXPECT_EQ(chamadasJanela, (QStringList{"aplica", "edita"}));
    EXPECT_EQ(dialogos->log(), QStringList());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(contaComitado(QStringLiteral("kalvo_fin.importacao_dda")), 0);
    EXPECT_EQ(contaComitado(QStringLiteral("kalvo_fin.importacao_dda_item")), 0);
}

// The session ends while the items stream in (at the file's second document): the same.
TEST_F(ImportacaoDDA, aConnectionLostWhileTheItemsAreCopiedImportsNothing)
{
    // The trigger ends the session from within the insert of the document whose payment number is
    // SEGUNDO, after a first document has gone through. SECURITY DEFINER runs the function with
    // the rights of its owner.
    kvtest::execSql("CREATE FUNCTION public.encerra_no_segundo() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS "
                    "$$BEGIN IF NEW.numero_pagamento = 'SEGUNDO' THEN PERFORM pg_terminate_backend(pg_backend_pid()); "
                    "END IF; RETURN NEW; END$$; "
                    "CREATE TRIGGER encerra_no_segundo BEFORE INSERT ON kalvo_fin.importacao_dda_item "
                    "FOR EACH ROW EXECUTE FUNCTION public.encerra_no_segundo()");
    // The trigger is committed in the shared schema, so it must be dropped even when an assertion
    // leaves the test early.
    const auto semGatilho = qScopeGuard([] {
        kvtest::execSql("DROP TRIGGER encerra_no_segundo ON kalvo_fin.importacao_dda_item");
    });
    Linha segundo = gerador::documento500();
    // The padding covers all 16 positions of the field. Without it the end of the sample number
    // would remain, giving SEGUNDO000000001, and the trigger would not fire.
    segundo.em(120, QByteArray("SEGUNDO").leftJustified(16));
    JanelaImportacaoDDA j = janela(grava(arquivo500({gerador::documento500(), segundo, gerador::documento500()})));
    esperaConexaoPerdida(j);
    // The session ended while items were being copied, which comes before aplica, so that call is
    // missing here.
    EXPECT_EQ(chamadasJanela, QStringList{"edita"});
    EXPECT_EQ(dialogos->log(), QStringList());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(contaComitado(QStringLiteral("kalvo_fin.importacao_dda")), 0);
    EXPECT_EQ(contaComitado(QStringLiteral("kalvo_fin.importacao_dda_item")), 0);
}

// Suppliers are compared by the first eight digits of the CNPJ, with or without punctuation.
// Supplier 35 has the root in its own CNPJ too, stored as bare digits; 30, the lower code of those
// two, is the one expected.
TEST_F(ImportacaoDDA, supplierByCnpjRoot)
{
    // 30 matches by its own CNPJ, 20 only by its head office's: 30 wins though its code is higher.
    sql(QStringLiteral("DELETE FROM kalvo_mat.fornecedor; "
                       "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, cgc, cgc_matriz) VALUES "
                       "(20, '98.765.432/0001-00', '12.345.678/0001-90'), "
                       "(30, '12.345.678/0002-71', null), (35, '12345678000352', null), "
                       "(40, '77.777.777/0001-77', null)"));
    Linha semFornecedor = gerador::documento500();
    semFornecedor.em(4, "99999999000199");
    Linha soMatriz = gerador::documento500();
    // Supplier 40 now has a head office of another root than its own, so the third document can
    // reach it only through cgc_matriz.
    sql(QStringLiteral("UPDATE kalvo_mat.fornecedor SET cgc_matriz = '55.444.333/0001-22' WHERE codigo_fornecedor = 40"));
    soMatriz.em(4, "55444333000122");
    ASSERT_TRUE(importa(&ImportacaoDDABradesco,
                        arquivo500({gerador::documento500(), semFornecedor, soMatriz})));
    // A document never keeps the previous document's supplier.
    EXPECT_EQ(titulosVinculados(), (QStringList{"null/30", "null/null", "null/40"}));
}

// Each document clears key list 0 and fills it with the suppliers of its CNPJ root: after the
// import the list holds those of the last document, and nothing that was there before.
TEST_F(ImportacaoDDA, keyList0EndsWithTheLastDocumentsSuppliers)
{
    // Two suppliers share root 12345678, 20 through its head office and 30 directly, and 40 stands
    // alone under 77777777. The order of documents in the file therefore decides what the list
    // holds at the end.
    sql(QStringLiteral("DELETE FROM kalvo_mat.fornecedor; "
                       "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, cgc, cgc_matriz) VALUES "
                       "(20, '98.765.432/0001-00', '12.345.678/0001-90'), "
                       "(30, '12.345.678/0002-71', null), (40, '77.777.777/0001-77', null)"));
    Linha semFornecedor = gerador::documento500();
    semFornecedor.em(4, "99999999000199");
    Linha outraRaiz = gerador::documento500();
    outraRaiz.em(4, "77777777000177");
    struct Caso
    {
        const char *nome;
        QList<Linha> documentos;
        QStringList lista;
    };
    const QList<Caso> casos{
        {"last has two suppliers", {outraRaiz, gerador::documento500()}, {"20", "30"}},
        {"last has one supplier", {gerador::documento500(), outraRaiz}, {"40"}},
        {"last has none", {gerador::documento500(), semFornecedor}, {}},
        // No document: nothing cleared the list.
        {"no document", {}, {"999"}},
    };
    // Each case gets a return number of its own, 51 to 54; with a repeated one the importer would
    // take the file for an earlier import and ask.
    int retorno = 50;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The 999 is a marker that no supplier has. If it is still there after an import with
        // documents, the list was not cleared.
        sql(QStringLiteral("DELETE FROM kalvo.clausula_in WHERE chave = 0; "
                           "INSERT INTO kalvo.clausula_in (chave, numero) VALUES (0, 999)"));
        ASSERT_TRUE(importa(&ImportacaoDDABradesco,
                            arquivo500(c.documentos, Linha(gerador::cabecalho500()).numero(74, 5, ++retorno))));
        EXPECT_EQ(linhas(QStringLiteral("SELECT CAST(numero AS text) FROM kalvo.clausula_in "
                                        "WHERE chave = 0 ORDER BY numero")),
                  c.lista);
    }
}

// A title is a candidate when it is open, not yet linked, and agrees in supplier root, value,
// original due date and, under a filter, local company. The titles 103 to 106 each miss one of
// these conditions for the first import.
TEST_F(ImportacaoDDA, titleMatchAtImport)
{
    sql(QStringLiteral("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, cgc_matriz) "
                       "VALUES (11, '12.345.678/0001-90')"));
    // Candidates for value 1500.00 due 2024-03-20: the earliest current due date comes first.
    titulo(101, 10, "1500.00", "2024-03-20", "2024-04-10");
    // Supplier 11 shares the root through its head office. This title falls due on 05/04, before
    // title 101 on 10/04, so the first document takes it and is stored with supplier 11.
    titulo(102, 11, "1500.00", "2024-03-20", "2024-04-05");
    titulo(103, 10, "1500.00", "2024-03-20", "2024-04-01", 1, "2024-03-01"); // settled
    titulo(104, 10, "1500.00", "2024-03-21", "2024-03-21");                 // other due date
    titulo(105, 10, "1500.01", "2024-03-20", "2024-03-20");                 // other value
    titulo(106, 10, "1500.00", "2024-03-20", "2024-03-30", 2);              // other local company

    const Linha doc = gerador::documento500();
    // Three equal documents: each takes its own title; the third finds none left (filter 1).
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo500({doc, doc, doc}), 1));
    // Title 103 would come before both by its date of 01/04 but is settled, and 106, due on 30/03,
    // belongs to local company 2 while the filter is 1. The third document keeps supplier 10
    // without a title.
    EXPECT_EQ(titulosVinculados(), (QStringList{"102/11", "101/10", "null/10"}));

    // In a later import the titles linked before are skipped; with every company allowed the
    // other company's title is free, and without a due date the value alone decides.
    Linha semVencimento = gerador::documento500();
    // Eight zeros mean that the document has no due date.
    semVencimento.em(166, "00000000");
    // Removes the third document, which found no title, so that the final list holds just the two
    // earlier links and the two new ones.
    sql(QStringLiteral("DELETE FROM kalvo_fin.importacao_dda_item WHERE sequencial_titulo_pagar IS NULL"));
    ASSERT_TRUE(importa(&ImportacaoDDABradesco,
                        arquivo500({doc, semVencimento}, Linha(gerador::cabecalho500()).numero(74, 5, 43)), 0));
    // With filter 0 the dated document takes 106. The undated one ignores the original due date
    // and takes 104, the only open title of 1500.00 left; 103 is settled and 105 is worth 1500.01.
    EXPECT_EQ(titulosVinculados(), (QStringList{"102/11", "101/10", "106/10", "104/10"}));
}

// A first due date stored with a time of day (a title entered at some hour) is not the document's
// date, which has none: a dated document passes it by, one without a date takes it, and the
// import goes through either way.
TEST_F(ImportacaoDDA, firstDueDateWithATimeOfDayMatchesOnlyAnUndatedDocument)
{
    // Title 701 has the earlier current due date, so it would win the first document if the time
    // of day were ignored. Instead that document takes 702, the second finds nothing, and the
    // undated third gets 701.
    titulo(701, 10, "1500.00", "2024-03-20 14:30:00", "2024-03-20");
    titulo(702, 10, "1500.00", "2024-03-20 00:00:00", "2024-03-25");
    Linha semVencimento = gerador::documento500();
    semVencimento.em(166, "00000000");
    const Linha doc = gerador::documento500();
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo500({doc, doc, semVencimento})));
    EXPECT_EQ(titulosVinculados(), (QStringList{"702/10", "null/10", "701/10"}));
}

// Each document's key is the sequence's next value in file order, also when the values it gives
// are not consecutive (as when another session draws from it meanwhile).
TEST_F(ImportacaoDDA, itemKeysFollowTheSequenceInFileOrder)
{
    // From 500 in steps of 7 the four documents must get 500, 507, 514 and 521. An importer that
    // drew one value and counted on by one would give 501 to the second.
    kvtest::execSql("ALTER SEQUENCE kalvo_fin.sq_importacao_dda_item INCREMENT BY 7 RESTART WITH 500");
    // The guard restores the step of 1 even when an assertion ends the test early, so later tests
    // do not inherit the step of 7.
    const auto volta = qScopeGuard([] { kvtest::execSql("ALTER SEQUENCE kalvo_fin.sq_importacao_dda_item INCREMENT BY 1"); });
    QList<Linha> documentos;
    for (int i = 1; i <= 4; ++i)
        documentos << Linha(gerador::documento500()).em(120, QByteArray("DOC").append(QByteArray::number(i)).leftJustified(16));
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo500(documentos)));
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_importacao_dda_item, numero_pagamento FROM kalvo_fin.importacao_dda_item "
                                    "ORDER BY id_importacao_dda_item")),
              (QStringList{"500|DOC1", "507|DOC2", "514|DOC3", "521|DOC4"}));
}

// A discount given as a rate may be at most 100.00 per cent. Both segments are checked, and the
// message must name the line and positions of the segment holding the rate, not of the document's
// first segment.
TEST_F(ImportacaoDDA, discountRateAboveTheWholeAmountStopsAndWritesNothing)
{
    Linha rateG = gerador::segmentoG();
    // Fifteen nines in hundredths of a per cent make an extreme rate, which must end in the
    // conversion error and not in an overflow while the amount is worked out.
    rateG.em(205, "2").numero(214, 15, 999999999999999LL);
    Linha rateH = gerador::segmentoH();
    rateH.em(74, "6").em(83, "9999999999999");
    Linha rate101 = gerador::segmentoG();
    // 10100 is 101.00 per cent, just over the limit of 10000. Code 5 counts as a rate, as code 2
    // does in this segment and 6 in segment H.
    rate101.em(205, "5").numero(214, 15, 10100);
    struct Caso
    {
        const char *nome;
        QList<Linha> segmentos;
        const char *onde;
    } casos[] = {
        {"rateInG", {gerador::segmentoG(), rateG}, "na linha 4, posições 214 a 228"},
        {"rateInH", {gerador::segmentoG(), gerador::segmentoG(), rateH}, "na linha 5, posições 83 a 95"},
        {"rate101", {rate101}, "na linha 3, posições 214 a 228"},
    };
    for (const Caso &c : casos) {
        novosDialogos();
        const QString erro = kvtest::mensagemDoErro<EConversaoDDA>(
            [&] { importa(&ImportacaoDDABradescoCNAB240, arquivo240(c.segmentos)); });
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.onde))) << c.nome << ": " << erro.toStdString();
        EXPECT_TRUE(erro.contains(u"percentual de desconto de no máximo 100,00"))
            << c.nome << ": " << erro.toStdString();
        EXPECT_EQ(dialogos->log(), QStringList{}) << c.nome; // no success message
        EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 0) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 0) << c.nome;
    }
}

// Two users import at once, each on a connection of its own: the second import waits for the
// first and then finds what the first stored.
class ImportacoesAoMesmoTempo : public ImportacaoDDA
{
protected:
    // Both imports show their boxes through the one script, from two threads.
    class DialogosDeDuasLinhas : public kv::ui::testing::TestDialogs
    {
    public:
        ModalResult message(const kv::ui::MessageRequest &r) override
        {
            // The boxes of both importing threads use the same log and the same queue of answers,
            // so they are let in one at a time.
            const std::lock_guard<std::mutex> vez(m_vez);
            return TestDialogs::message(r);
        }

    private:
        std::mutex m_vez;
    };

    void SetUp() override
    {
        // The base fixture sets up a plain script first; it is then replaced by the locking one
        // before a test starts a thread.
        ImportacaoDDA::SetUp();
        dialogos.reset();
        dialogos = std::make_unique<DialogosDeDuasLinhas>();
    }

    // The second user: a connection of its own and the import window on it, reading `arquivo`.
    struct OutroUsuario
    {
        explicit OutroUsuario(const QString &arquivo)
        {
            // base works on the connection of sessao. The destructor takes the handle away again
            // before base itself is destroyed.
            base.setHandle(sessao.conexao());
            janela.nomeArquivo = arquivo;
        }
        ~OutroUsuario() { base.setHandle(nullptr); }
        OutroUsuario(const OutroUsuario &) = delete;
        OutroUsuario &operator=(const OutroUsuario &) = delete;

        // The order of these members matters: janela is constructed from base, so base has to
        // stand before it. They are destroyed in the opposite order.
        kvtest::SessaoParalela sessao;
        kv::db::Database base{QStringLiteral("Outro_Usuario")};
        JanelaImportacaoDDA janela{base};
    };

    // The first file is imported on the shared connection; held just before its commit, the
    // second is imported whole on another connection, in a thread of its own, as far as it gets
    // before it has to wait; then the first commits and the second ends. Returns whether the
    // second completed (false: it stopped after a message).
    bool importaDuas(const QByteArray &primeiro, const QByteArray &segundo)
    {
        // A third connection is needed to watch for lock waits, because the other two are busy
        // with the imports.
        kvtest::SessaoParalela observador(kvtest::SessaoParalela::Papel::Dono);
        OutroUsuario outro(grava(segundo, QStringLiteral("segundo.ret")));

        // This flag is polled while the thread runs, hence atomic. completou and erro are read
        // only after the join and need no such protection.
        std::atomic<bool> terminou{false};
        bool completou = false;
        std::exception_ptr erro;
        std::thread segunda;
        JanelaImportacaoDDA j1 = janela(grava(primeiro, QStringLiteral("primeiro.ret")));
        // The first import reaches this callback with its rows written but not committed. Holding
        // it here is what makes the second import run into the first one's locks.
        j1.aplicaAtualizacoes = [&] {
            segunda = std::thread([&] {
                try {
                    ImportacaoDDABradesco(outro.janela);
                    completou = true;
                } catch (const kv::EAbort &) {
                } catch (...) {
                    // An exception leaving a thread function would end the whole program, so it is
                    // kept and thrown again in the test's thread. A silent abort is not kept and
                    // just leaves completou false.
                    erro = std::current_exception();
                }
                terminou = true;
            });
            // Waits at most 400 times 25 ms, ten seconds, until the second import has ended or is
            // seen waiting for a lock. Returning lets the first one commit, which frees the
            // second.
            for (int i = 0; i < 400 && !terminou && !kvtest::alguemEsperaTrava(observador); ++i)
                QThread::msleep(25);
        };
        try {
            ImportacaoDDABradesco(j1);
        } catch (...) {
            // Destroying a std::thread that is still joinable terminates the program, so the
            // second import is awaited before the exception goes on.
            if (segunda.joinable())
                segunda.join();
            throw;
        }
        if (segunda.joinable())
            segunda.join();
        if (erro)
            std::rethrow_exception(erro);
        return completou;
    }
};

// The files differ in return number, 42 and 43, so both are stored. Having waited, the second
// import finds title 900 linked and stores its document without a title.
TEST_F(ImportacoesAoMesmoTempo, TwoFilesThatFitOneTitleLinkItOnce)
{
    titulo(900, 10, "1500.00", "2024-03-20", "2024-03-20");
    const QByteArray primeiro = arquivo500({gerador::documento500()});
    const QByteArray segundo = arquivo500({gerador::documento500()}, Linha(gerador::cabecalho500()).numero(74, 5, 43));

    EXPECT_TRUE(importaDuas(primeiro, segundo));

    EXPECT_EQ(dialogos->log(), (QStringList{Concluida, Concluida}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT d.numero_retorno_banco, i.sequencial_titulo_pagar "
                                    "FROM kalvo_fin.importacao_dda_item i JOIN kalvo_fin.importacao_dda d "
                                    "USING (id_importacao_dda) ORDER BY d.numero_retorno_banco")),
              (QStringList{"42|900", "43|null"}));
}

TEST_F(ImportacoesAoMesmoTempo, TheSameFileTwiceAsksTheSecondUser)
{
    const QByteArray arquivo = arquivo500({gerador::documento500()});
    // One answer is enough: the first import shows just its success box, and the question comes to
    // the second, which looks for the file after the first has committed.
    dialogos->answer(ModalResult::No);

    EXPECT_FALSE(importaDuas(arquivo, arquivo));

    QStringList log = dialogos->log();
    // The boxes come from two threads, so they are compared sorted and not in the order of their
    // arrival.
    log.sort();
    EXPECT_EQ(log, (QStringList{PerguntaReimportar, Concluida}));
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda")), 1);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 1);
}

// A user who leaves the re-import question open holds up nobody: another user's import runs
// whole meanwhile. Should that import have replaced the same file, the first user is asked
// again, and the answer holds for what is stored now.
class PerguntaAberta : public ImportacoesAoMesmoTempo
{
protected:
    // While the first user's question is open, runs `segundo` on another connection; returns
    // whether it ended before the question was answered (false: it waited for a lock).
    bool outroImportaDuranteAPergunta(const QByteArray &primeiro, const QByteArray &segundo,
                                      std::function<void()> responde)
    {
        struct Dialogos : kv::ui::testing::TestDialogs
        {
            ModalResult message(const kv::ui::MessageRequest &r) override
            {
                // The hook is emptied before it is called, so neither the other user's question
                // nor a repeated one starts it again. It runs before the lock is taken, because it
                // waits for the other thread, whose own boxes need that lock.
                if (aoPerguntar && r.kind == kv::ui::MessageKind::Confirmation)
                    std::exchange(aoPerguntar, {})();
                const std::lock_guard<std::mutex> vez(m_vez);
                return TestDialogs::message(r);
            }
            std::function<void()> aoPerguntar;
            std::mutex m_vez;
        };
        dialogos.reset();
        auto proprios = std::make_unique<Dialogos>();
        Dialogos &d = *proprios;
        dialogos = std::move(proprios);
        // The answers are queued only now because they must go into the script just installed, not
        // the one it replaced.
        responde();

        kvtest::SessaoParalela observador(kvtest::SessaoParalela::Papel::Dono);
        OutroUsuario outro(grava(segundo, QStringLiteral("segundo.ret")));
        std::atomic<bool> terminou{false};
        bool antes = false;
        std::thread segunda;
        d.aoPerguntar = [&] {
            segunda = std::thread([&] {
                try {
                    // How this import ends is not reported from the thread; the tests read it from
                    // the dialog log and the stored rows.
                    ImportacaoDDABradesco(outro.janela);
                } catch (...) {
                }
                terminou = true;
            });
            // Until it ends, or is seen waiting for a lock for a while
            int esperando = 0;
            // Twenty polls in a row that see a lock wait, about half a second, count as being held
            // up. One poll without a wait sets the count back to 0, so a short wait in passing is
            // not mistaken for a blocked import.
            while (!terminou && esperando < 20) {
                esperando = kvtest::alguemEsperaTrava(observador) ? esperando + 1 : 0;
                QThread::msleep(25);
            }
            // Taken while the question is still open. If the other import is blocked this is
            // false, and returning from the hook lets the first user answer and release it.
            antes = terminou;
        };
        // Declared after the connection and the flag that the thread uses, the guard runs before
        // they are destroyed, on an exception as well.
        const auto fim = qScopeGuard([&] {
            if (segunda.joinable())
                segunda.join();
        });
        JanelaImportacaoDDA j1 = janela(grava(primeiro, QStringLiteral("primeiro.ret")));
        try {
            ImportacaoDDABradesco(j1);
        } catch (const kv::EAbort &) {
        }
        return antes;
    }
    // Keys grow with each import, so this order shows which one was stored last.
    QStringList importacoes()
    {
        return linhas(QStringLiteral("SELECT numero_retorno_banco FROM kalvo_fin.importacao_dda "
                                     "ORDER BY id_importacao_dda"));
    }
};

TEST_F(PerguntaAberta, AnotherFileIsImportedMeanwhile)
{
    // Return 42 is stored beforehand, so importing it again opens the question. The other user's
    // file is return 43, which does not touch the stored one.
    const QByteArray primeiro = arquivo500({gerador::documento500()});
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, primeiro));
    const QByteArray segundo = arquivo500({gerador::documento500()}, Linha(gerador::cabecalho500()).numero(74, 5, 43));

    EXPECT_TRUE(outroImportaDuranteAPergunta(primeiro, segundo, [&] { dialogos->answer(ModalResult::Yes); }));

    // (the other user's boxes are logged first: the question is logged once it is answered)
    EXPECT_EQ(dialogos->log(), (QStringList{Concluida, PerguntaReimportar, Concluida}));
    // The replaced 42 gets a new key, higher than that of the 43 imported during the question, and
    // therefore comes second.
    EXPECT_EQ(importacoes(), (QStringList{"43", "42"}));
}

TEST_F(PerguntaAberta, TheSameFileReplacedMeanwhileIsAskedAgain)
{
    const QByteArray arquivo = arquivo500({gerador::documento500()});
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo));
    const QString original = linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda")).value(0);

    // The other user, asked too, replaces the file first; the first user says "Sim", is asked
    // again and says "Não"
    EXPECT_TRUE(outroImportaDuranteAPergunta(arquivo, arquivo, [&] {
        // The answers are taken in the order the boxes are shown. The first user's question is
        // still held by the hook, so the first Yes goes to the other user; the second Yes and the
        // No go to the first user.
        dialogos->answer(ModalResult::Yes).answer(ModalResult::Yes).answer(ModalResult::No);
    }));

    // The first success belongs to the other user. After it come the first user's two questions,
    // with no success, since the No stopped that import.
    EXPECT_EQ(dialogos->log(), (QStringList{PerguntaReimportar, Concluida, PerguntaReimportar, PerguntaReimportar}));
    const QStringList ids = linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda"));
    ASSERT_EQ(ids.size(), 1);
    // The import left is the other user's replacement: its key differs from the one stored at the
    // start, and the first user's No left it alone.
    EXPECT_NE(ids[0], original);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.importacao_dda_item")), 1);
}

// One user flags a document (occurrence, the package's modality line, the row) while another
// replaces its import with "Sim": the replacing waits for the flag's transaction and then undoes
// what it wrote to the title, instead of leaving its line and occurrence behind.
TEST_F(ImportacoesAoMesmoTempo, ReplacingWaitsForAFlagInProgressAndUndoesIt)
{
    // The title fits the document, so the import links the two, and the flag written below finds
    // its item by title 900.
    titulo(900, 10, "1500.00", "2024-03-20", "2024-03-20");
    const QByteArray arquivo = arquivo500({gerador::documento500()});
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo));
    const QString importacao = linhas(QStringLiteral("SELECT id_importacao_dda FROM kalvo_fin.importacao_dda")).value(0);

    // The other user's flag, as the window writes it, not yet committed
    kvtest::SessaoParalela outro;
    // The explicit transaction keeps the row locks of the following statements until the COMMIT,
    // which is sent from another thread.
    outro.roda(QStringLiteral("BEGIN"));
    outro.roda(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, "
                              "id_ocorrencia_pagar, sequencial_titulo_pagar, complemento) VALUES (77, 11, 900, '30')"));
    outro.roda(QStringLiteral("CALL pkg_importacao_dda_item.atualiza_titulo_dda(900, %1, 237)").arg(importacao));
    // This update locks the item that the replacement has to remove, so the two meet on the same
    // row.
    outro.roda(QStringLiteral("UPDATE kalvo_fin.importacao_dda_item SET atualizado = '1', "
                              "id_historico_ocorrencia = 77 WHERE sequencial_titulo_pagar = 900"));
    // ...committed once the replacing waits for it
    std::thread confirma = kvtest::quandoAlguemEsperar([&] { outro.roda(QStringLiteral("COMMIT")); });
    novosDialogos();
    dialogos->answer(ModalResult::Yes);
    // The result is kept and checked after the join. An assertion that returned here would destroy
    // a joinable thread and end the program.
    const bool importou = importa(&ImportacaoDDABradesco, arquivo);
    confirma.join();

    EXPECT_TRUE(importou);
    // The flag was committed while the replacement waited, so its modality line and occurrence
    // existed by then; counts of 0 show that the undo saw them. Title 900 is free again and linked
    // to the new item.
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.titulo_pagar_modalidade")), 0);
    EXPECT_EQ(conta(QStringLiteral("kalvo_fin.historico_ocorrencia")), 0);
    EXPECT_EQ(titulosVinculados(), QStringList{"900/10"});
}

// What holds the two apart even should an import get past the lock: the file's identity and
// the linked title are keys of their own.
TEST_F(ImportacoesAoMesmoTempo, TheKeysRefuseASecondStoredFileAndASecondLink)
{
    titulo(900, 10, "1500.00", "2024-03-20", "2024-03-20");
    // The 500 document, worth 1500.00, takes title 900. The CNAB 240 one, worth 1300.00, stays
    // without a title and is the row that the later update tries to link.
    ASSERT_TRUE(importa(&ImportacaoDDABradesco, arquivo500({gerador::documento500()})));
    ASSERT_TRUE(importa(&ImportacaoDDABradescoCNAB240,
                        arquivo240({gerador::segmentoG()}, Linha(gerador::cabecalho240()).em(33, "  CONV123   ")),
                        0));
    kvtest::SessaoParalela outro;
    // Gives the SQLSTATE of the statement, or an empty text when it succeeds. 23505 is
    // PostgreSQL's code for a unique violation. The copied 500 header has no agreement code and is
    // refused all the same, so two missing codes count as equal in that key.
    const auto falha = [&](const char *sql) { return outro.estadoDe(QString::fromUtf8(sql)); };
    // The 500 file again, and the CNAB 240 one with its agreement code spaced otherwise
    EXPECT_EQ(falha("INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_banco, codigo_comunicacao, "
                    "numero_retorno_banco, data_arquivo) SELECT 900, codigo_banco, codigo_comunicacao, "
                    "numero_retorno_banco, data_arquivo FROM kalvo_fin.importacao_dda WHERE codigo_comunicacao "
                    "= '12345678'"),
              "23505");
    // The leading blanks differ from what the import stored, yet the row is refused, so the key
    // compares the agreement code trimmed, as the re-import check does.
    EXPECT_EQ(falha("INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, codigo_banco, codigo_comunicacao, "
                    "numero_retorno_banco, data_arquivo, codigo_convenio_banco) SELECT 901, codigo_banco, "
                    "codigo_comunicacao, numero_retorno_banco, data_arquivo, '  CONV123' FROM "
                    "kalvo_fin.importacao_dda WHERE codigo_convenio_banco IS NOT NULL"),
              "23505");
    // A second document pointing at the linked title
    EXPECT_EQ(falha("UPDATE kalvo_fin.importacao_dda_item SET sequencial_titulo_pagar = 900 "
                    "WHERE sequencial_titulo_pagar IS NULL"),
              "23505");
    // Documents without a title are many
    EXPECT_EQ(falha("INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item) VALUES (901), (902)"), "");
}
