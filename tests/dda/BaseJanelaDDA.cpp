/*
 * Prepares the data for tests of the DDA window and drives that window as a user would. SetUp
 * empties the tables and inserts companies, suppliers, occurrence types and the parameter row. A
 * test chains the ids: arquivo gives the file id that documento needs, and the document id goes to
 * vaiPara and item. abre has to come before listagem, vaiPara and escolheSimilar, which work on
 * janela. item, chamadas and ocorrencias read the tables directly, so they show what was stored
 * and not what the window displays.
 */
#include "tests/dda/BaseJanelaDDA.h"

#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "tests/dda/GeradorArquivoDDA.h"

#include <QFile>

void BaseJanelaDDA::SetUp()
{
    // The base class goes first because db and exec, used from here on, come from it.
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    novosDialogos();
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(1)"));
    // One database serves every test of the process.
    exec(QStringLiteral(
        "TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, kalvo_fin.titulo_pagar, "
        "kalvo_fin.titulo_pagar_modalidade, kalvo_fin.historico_ocorrencia, "
        "kalvo_fin.ocorrencia_pagar, kalvo_fin.parametro_dda_usuario, kalvo_mat.fornecedor, "
        "kalvo_fis.empresa, kalvo_fin.config_boleto, pkg_importacao_dda_item.chamadas"));
    exec(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc) VALUES "
                        "(1, 'EMPRESA UM', '11222333000181'), (2, 'EMPRESA DOIS', '99888777000166')"));
    // Suppliers 10 and 11 share the root 12345678, 10 through its own CNPJ and 11 only through its
    // head office (its own root is 55555555). Supplier 20 has an unrelated root, so its titles can
    // show what a search by root leaves out.
    exec(QStringLiteral(
        "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES "
        "(10, 'FORNECEDOR MATRIZ', '12.345.678/0001-90', NULL), "
        "(11, 'FORNECEDOR FILIAL', '55.555.555/0002-00', '12.345.678/0001-90'), "
        "(20, 'OUTRO FORNECEDOR', '98.765.432/0001-10', NULL)"));
    // These ids are the ones parametros writes as the discount and surcharge occurrences, so the
    // two must change together.
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) "
                        "VALUES (11, 'DESCONTO'), (12, 'ACRESCIMO')"));
    parametros(QStringLiteral("BR"), QStringLiteral("CNAB500"));
}

void BaseJanelaDDA::TearDown()
{
    // The window goes before the dialog script, so the scripted responder is still in place while
    // the window is destroyed.
    if (janela)
        delete janela;
    dialogos.reset();
}

void BaseJanelaDDA::parametros(const QString &tipoBanco, const QString &layout, int similaridade,
                               const QString &margem)
{
    // The old row is deleted first, so a test can call this again to change the settings and still
    // have a single row. margem goes into the SQL unquoted and needs a dot as its decimal
    // separator.
    exec(QStringLiteral("DELETE FROM kalvo_fin.parametro_eletronico_dda"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametro_eletronico_dda (id_parametro_eletronico_dda, "
                        "utiliza_dda, tipo_banco, layout, utiliza_similaridade, margem_valor, "
                        "ocorrencia_desconto, ocorrencia_acrescimo) VALUES (1, 1, '%1', '%2', %3, %4, "
                        "11, 12)")
             .arg(tipoBanco, layout)
             .arg(similaridade)
             .arg(margem));
}

qint64 BaseJanelaDDA::arquivo(int banco, int empresa, int dias)
{
    // Each arg call fills the lowest marker left, so the company goes in before the bank, the
    // reverse of the parameter order.
    return valor(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda (id_importacao_dda, "
                                "codigo_empresa, codigo_banco, data_arquivo) VALUES "
                                "(nextval('kalvo_fin.sq_importacao_dda'), %1, %2, "
                                "oracle.sysdate() - %3) RETURNING id_importacao_dda")
                     .arg(empresa)
                     .arg(banco)
                     .arg(dias))
        .toLongLong();
}

qint64 BaseJanelaDDA::documento(qint64 arquivo, const QString &valorDoc, const QString &vencimento,
                                const QVariant &tit, const QString &modalidade)
{
    // An empty due date and a null title become SQL NULL. The amount is spliced in unquoted, as
    // 1500.00, while the date gets its quotes here.
    return valor(QStringLiteral(
                     "INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, "
                     "id_importacao_dda, codigo_fornecedor, cnpj_fornecedor, nome_fornecedor, "
                     "valor_doc, data_vencimento, sequencial_titulo_pagar, modalidade_pagamento, "
                     "atualizado) VALUES (nextval('kalvo_fin.sq_importacao_dda_item'), %1, 10, "
                     "'12345678000190', 'FORNECEDOR DDA', %2, %3, %4, '%5', '0') "
                     "RETURNING id_importacao_dda_item")
                     .arg(arquivo)
                     .arg(valorDoc,
                          vencimento.isEmpty() ? QStringLiteral("NULL") : "'" + vencimento + "'",
                          tit.isNull() ? QStringLiteral("NULL") : tit.toString(), modalidade))
        .toLongLong();
}

qint64 BaseJanelaDDA::titulo(const QString &valorTitulo, const QString &vencimento, int fornecedor,
                             int empresaLocal)
{
    // currval reads the number nextval has just drawn for the same row, so title 7 is numbered
    // NF-7. The marker %3 appears twice, which gives the current and the original due date the
    // same value; a test that needs them to differ must update the row.
    return valor(QStringLiteral(
                     "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                     "codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao, "
                     "data_vencimento, data_vencimento_original, valor) VALUES "
                     "(nextval('kalvo_fin.sq_titulo_pagar'), 1, %1, %2, 'NF-' || "
                     "currval('kalvo_fin.sq_titulo_pagar'), '2024-01-02', '%3', '%3', %4) "
                     "RETURNING sequencial_titulo_pagar")
                     .arg(empresaLocal)
                     .arg(fornecedor)
                     .arg(vencimento, valorTitulo))
        .toLongLong();
}

void BaseJanelaDDA::abre(int dias)
{
    janela = kv::ui::createWindow<TF_IntegracaoDDA>();
    janela->FormShow();
    // With the default of 1 the period stays as FormShow left it. Any other value moves the start
    // date back, for instance 30 days for abre(30), and the search button is then clicked to list
    // again.
    if (dias != 1) {
        janela->AdtInicialInstrucao->SetDate(diaServidor().addDays(-dias));
        janela->B_Localiza->Click();
    }
}

QStringList BaseJanelaDDA::listagem(const QStringList &campos)
{
    kv::db::Query &q = janela->Q_IntegracaoDDA;
    QStringList r;
    for (int row = 0; row < janela->cxGridDDA->rowCount(); ++row) {
        QStringList valores;
        for (const QString &c : campos) {
            const QVariant v = janela->cxGridDDA->value(row, c);
            // Money is a custom type, for which QVariant::toString gives an empty string unless a
            // converter is registered, so its own toString is called.
            valores << (v.metaType() == QMetaType::fromType<kv::Money>() ? v.value<kv::Money>().toString()
                                                                          : v.toString());
        }
        r << valores.join(QLatin1Char('|'));
    }
    Q_UNUSED(q);
    return r;
}

void BaseJanelaDDA::vaiPara(qint64 id)
{
    // A document that isn't listed fails the test here, but ASSERT_TRUE leaves only this helper:
    // the caller's next lines still run.
    ASSERT_TRUE(janela->Q_IntegracaoDDA.Locate(QStringLiteral("ID_IMPORTACAO_DDA_ITEM"), id));
}

QStringList BaseJanelaDDA::chavesTitulo(kv::db::Query &lista)
{
    // The walk moves the list's cursor and doesn't put it back.
    QStringList chaves;
    for (lista.First(); !lista.Eof(); lista.Next())
        chaves << lista.FieldByName(QStringLiteral("Chave Título")).AsString();
    return chaves;
}

QStringList BaseJanelaDDA::escolheSimilar()
{
    QStringList similares;
    // The answer must be registered before the click below, because the picker is modal and runs
    // inside that click. This is also why the lambda can capture similares by reference. A
    // different dialog makes the dynamic_cast throw std::bad_cast, and if no dialog opens the
    // returned list is empty.
    dialogos->answerModal([&](QDialog &w) {
        auto &p = dynamic_cast<TF_PesquisaTitulosComSimilaridade &>(w);
        similares = chavesTitulo(p.Q_Similares);
        p.grd_Similares->setFocus();
        p.B_Sair->Click();
        return 0;
    });
    kv::ui::runGuarded([&] { janela->cxGridDDA->clickButton(*janela->cxGridCHAVE_TIT); });
    return similares;
}

QString BaseJanelaDDA::item(qint64 id)
{
    // concat_ws leaves out nulls, so each column is coalesced to keep three positions: a document
    // at '0' linked to title 7 without an occurrence reads "0|7|null".
    return valor(QStringLiteral("SELECT concat_ws('|', coalesce(atualizado, 'null'), "
                                "coalesce(CAST(sequencial_titulo_pagar AS text), 'null'), "
                                "coalesce(CAST(id_historico_ocorrencia AS text), 'null')) "
                                "FROM kalvo_fin.importacao_dda_item WHERE id_importacao_dda_item = %1")
                     .arg(id));
}

QStringList BaseJanelaDDA::chamadas()
{
    // Here nulls are left out together with their separator: a call with no title, for file 5 and
    // bank 237, reads as the routine name followed by "5 237".
    return primeiraColuna(QStringLiteral("SELECT concat_ws(' ', rotina, sequencial_titulo_pagar, "
                                         "id_importacao_dda, codigo_banco) FROM pkg_importacao_dda_item.chamadas "
                                         "ORDER BY id"));
}

QStringList BaseJanelaDDA::ocorrencias()
{
    // As in chamadas, a null complemento or observacao shortens the line instead of leaving an
    // empty field.
    return primeiraColuna(QStringLiteral("SELECT concat_ws('|', id_ocorrencia_pagar, sequencial_titulo_pagar, "
                                         "complemento, observacao) FROM kalvo_fin.historico_ocorrencia "
                                         "ORDER BY id_historico_ocorrencia"));
}

void BaseJanelaDDA::novosDialogos()
{
    dialogos.reset();
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
}

QString BaseJanelaDDA::retornoGerado()
{
    // The name is fixed, so a second call in the same test overwrites the first file.
    const QString nome = temporaria.filePath(QStringLiteral("retorno.ret"));
    QFile f(nome);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gerador::arquivo({gerador::cabecalho500(), gerador::documento500(), gerador::trailer500()}));
    return nome;
}
