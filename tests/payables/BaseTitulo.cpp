/*
 * Sets up the records and the window that the tests of the two tabs run on. SetUp empties the
 * tables and seeds occurrence types and rights for the login user, titulo adds a payable title,
 * and abre opens a cached query on one title, hands it to the tabs through ligacao and loads both
 * tabs for the same key. A title must therefore be inserted before abre is called. Both callbacks
 * in ligacao count their calls, and the saving one also writes the cached changes to the database.
 */
#include "tests/payables/BaseTitulo.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"

void BaseTitulo::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
    // Emptied first because the inserts below use fixed keys. This goes through execSql instead of
    // the fixture's exec, whose role may not truncate.
    kvtest::execSql(
        "TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.historico_ocorrencia, kalvo_fin.ocorrencia_pagar, "
        "kalvo_fin.ocorrencia_pagar_usuario, kalvo_fin.ocorrencia_logistica, kalvo_rh.funcionario, "
        "kalvo_fin.titulo_pagar_anexos, kalvo_mat.nota_entrada_anexos, kalvo_mat.vencimentos_nota, "
        "kalvo_pec.acerto, kalvo_pec.acerto_forma_pagamento, kalvo_pec.acerto_nota_fiscal");
    // The rows differ so that a test can pick its case by key: type 1 takes no complement, the
    // others cover tipo_complemento V, C, D and U, campo_modificacao is set on 3, 4 and 5, and
    // atualiza_titulo is 1 on 3, 6 and 11.
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
        "tipo_complemento, campo_modificacao, atualiza_titulo) VALUES "
        "(1, 'CONFERIDO', 0, NULL, NULL, 0), (2, 'SUSTAÇÃO', 1, 'V', NULL, 0), "
        "(3, 'NOVO NÚMERO', 1, 'C', 'U', 1), (4, 'NÚMERO NO BANCO', 1, 'C', 'R', 0), "
        "(5, 'PROTESTO', 1, 'C', 'G', 0), (6, 'PRORROGAÇÃO', 1, 'D', NULL, 1), "
        "(7, 'OBSERVAÇÃO', 1, 'U', NULL, 0), (11, 'DESCONTO DDA', 1, 'U', NULL, 1), "
        "(8, 'RESTRITA', 1, 'U', NULL, 0)"));
    // Type 8 alone gets a row here, with permissao 0 for the login user.
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario, "
                        "permissao) VALUES (8, session_user, 0)"));
    exec(QStringLiteral("INSERT INTO kalvo_rh.funcionario (codigo_funcionario, username, "
                        "permite_excluir_ocorrencia) VALUES (1, session_user, 1)"));
}

void BaseTitulo::TearDown()
{
    // A QPointer turns null when its window is destroyed, so a test that already closed the window
    // causes no second delete.
    if (janela)
        delete janela.data();
    dialogos.reset();
}

qint64 BaseTitulo::titulo(const QString &numero, const QString &numeroBanco, const QString &dataBaixa,
                          const QString &notaEntrada)
{
    // An empty argument becomes SQL NULL, so titulo("T-1") stores a title with no bank number, no
    // settlement date and no entry invoice.
    auto texto = [](const QString &v) { return v.isEmpty() ? QStringLiteral("NULL") : "'" + v + "'"; };
    return valor(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, "
                                "codigo_empresa, numero_titulo, numero_titulo_banco, data_baixa, "
                                "sequencial_nota_entrada, valor) VALUES "
                                "(nextval('kalvo_fin.sq_titulo_pagar'), 1, %1, %2, %3, %4, 100) "
                                "RETURNING sequencial_titulo_pagar")
                     .arg(texto(numero), texto(numeroBanco), texto(dataBaixa),
                          notaEntrada.isEmpty() ? QStringLiteral("NULL") : notaEntrada))
        .toLongLong();
}

void BaseTitulo::abre(qint64 chave)
{
    qTitulo.setDatabase(db.get());
    qTitulo.SQL().SetText(QStringLiteral(
        "SELECT sequencial_titulo_pagar, numero_titulo, numero_titulo_banco, data_baixa, valor "
        "FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave"));
    // OLD_ binds the key as it was read. Just the number and the value are written, so edits to
    // the other selected columns do not reach the table through this statement.
    updTitulo.ModifySQL().SetText(QStringLiteral(
        "UPDATE kalvo_fin.titulo_pagar SET numero_titulo = :NUMERO_TITULO, valor = :VALOR "
        "WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR"));
    // With cached updates a post stays in memory until it is applied, which is why grava below has
    // to apply the query itself.
    qTitulo.setCachedUpdates(true);
    qTitulo.setUpdateObject(&updTitulo);
    qTitulo.ParamByName(QStringLiteral("chave")).setAsInteger(chave);
    qTitulo.Open();
    ligacao.titulo = &qTitulo;
    // As the detail window's Grava: post and apply in a transaction of its own.
    ligacao.grava = [this] {
        ++gravacoes;
        aplicaEmTransacao(qTitulo);
    };
    // Counts only: qTitulo is not read again, so it keeps the values it had.
    ligacao.atualizaTituloDoBanco = [this] { ++atualizacoes; };

    janela = new kv::ui::Window(nullptr, QStringLiteral("F_Titulo_Pagar_Detalhe"));
    auto *paginas = new kv::ui::PageControl(janela, QStringLiteral("PageControl1"));
    abaOcorrencias = new kv::ui::TabSheet(paginas, QStringLiteral("TabSheet5"), QStringLiteral("Ocorrências"));
    abaAnexos = new kv::ui::TabSheet(paginas, QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
    abas = CriaAbasOcorrenciaAnexos(abaOcorrencias, abaAnexos, ligacao);
    abas.ocorrencias->Abre(chave);
    abas.anexos->Abre(chave);
}

QString BaseTitulo::usuario()
{
    return valor(QStringLiteral("SELECT session_user"));
}
