/*
 * Sets up the payment-modality tab over a title whose amounts the test dictates. SetUp fills the
 * lookup tables, titulo and linha insert rows and return their generated keys, and abre then
 * builds the title query, the save callback, the window and the tab. abreLinhas comes last,
 * because it uses the tab and the key that abre leaves in aba and chaveTitulo. Rows that the tab
 * should show at its first load must be inserted before that call.
 */
#include "tests/payables/BaseModalidade.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"

namespace kvtest {

void BaseModalidade::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
    execSql("TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.titulo_pagar_modalidade, "
            "kalvo_fin.item_pagamento_eletronico, kalvo_fin.pagamento_titulo, kalvo_mat.fornecedor, "
            "kalvo_fin.conta_corrente_entidade, kalvo_fin.banco, kalvo_rh.parametro_pagamento_inss, "
            "kalvo_fis.empresa, kalvo.config_kalvo");
    exec(QStringLiteral("INSERT INTO kalvo.config_kalvo (id_config, validar_cnpj_cpf) VALUES (1, 0)"));
    exec(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa) "
                        "VALUES (1, 'EMPRESA PAGADORA', '11222333000181', 'J')"));
    // Banks enabled for electronic remittance, each with its file layout: only those pass the
    // bank-code entry of the modality window.
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome, leiaute_pagfor, "
                        "remessa_pagamento_eletronico) VALUES "
                        "(1, 'BANCO DO BRASIL', 'CNAB 240', 'S'), (33, 'SANTANDER', 'CNAB 240', 'S'), "
                        "(237, 'BRADESCO', 'PAGFOR', 'S'), (341, 'ITAU', 'CNAB 240', 'S'), "
                        "(399, 'HSBC', 'CNAB 240', 'S'), (409, 'UNIBANCO', 'CNAB 240', 'S'), "
                        "(104, 'CAIXA', 'CNAB 240', 'S'), (756, 'SICOOB', 'CNAB 240', 'S')"));
    // Supplier 500 has a complete account at bank 341, while 501 has every bank column NULL.
    // titulo() ties its titles to 500, so a test about 501 has to change the title's supplier
    // itself.
    exec(QStringLiteral("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, "
                        "id_entidade, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, "
                        "digito_conta_corrente, tipo_conta) VALUES "
                        "(500, 'FORNECEDOR CADASTRADO', '11444777000161', 'J', 70, 341, '1234', '5', '98765', '4', '2'), "
                        "(501, 'FORNECEDOR SEM CONTA', '22333444000181', 'J', 71, NULL, NULL, NULL, NULL, NULL, NULL)"));
}

void BaseModalidade::TearDown()
{
    // janela is a QPointer: it is null if abre was not called and becomes null if the window was
    // already destroyed, so neither case leads to a bad delete.
    if (janela)
        delete janela.data();
    dialogos.reset();
}

// An empty dataBaixa is stored as NULL, leaving the title unsettled; "2024-03-05" becomes DATE
// '2024-03-05'. The default favorecido is written as 0, not as NULL.
qint64 BaseModalidade::titulo(const QString &dataBaixa, qint64 favorecido)
{
    return valor(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                                "codigo_empresa_local, codigo_fornecedor, codigo_favorecido, numero_titulo, "
                                "valor, data_baixa) VALUES (nextval('kalvo_fin.sq_titulo_pagar'), 1, 1, 500, %1, "
                                "'NF-1', 100, %2) RETURNING sequencial_titulo_pagar")
                     .arg(favorecido)
                     .arg(dataBaixa.isEmpty() ? QStringLiteral("NULL") : "DATE '" + dataBaixa + "'"))
        .toLongLong();
}

// colunas and valores are appended to the fixed lists, so they must match in number and order, and
// text values need their own quotes. modalidade_pagamento is already set to '01'; naming it again
// in colunas would be rejected as a duplicate column.
qint64 BaseModalidade::linha(qint64 chave, double v, const QString &colunas, const QString &valores)
{
    return valor(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                "sequencial_titulo_pagar, valor, modalidade_pagamento%3) VALUES "
                                "(nextval('kalvo_fin.sq_titulo_pagar_modalidade'), %1, %2, '01'%4) "
                                "RETURNING id_titulo_pagar_modalidade")
                     .arg(chave)
                     .arg(v)
                     .arg(colunas.isEmpty() ? QString() : ", " + colunas,
                          valores.isEmpty() ? QString() : ", " + valores))
        .toLongLong();
}

// Call this once per test: it creates a new window each time, and TearDown deletes the one janela
// points to.
void BaseModalidade::abre(qint64 chave, const ValoresTitulo &v)
{
    chaveTitulo = chave;
    qTitulo.setDatabase(db.get());
    // The four amounts are constants in the SELECT, so they can disagree with the stored row: with
    // aberto = 80 the record shows 80 open although titulo() stored 100. The casts give each field
    // the same numeric type whether the literal prints as 100 or 99.5. The payee's name and
    // account are constants as well, whatever codigo_favorecido holds, while the supplier's data
    // comes from the joined table.
    qTitulo.SQL().SetText(
        QStringLiteral(
            "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_BAIXA, T.CODIGO_FORNECEDOR, T.CODIGO_FAVORECIDO,\n"
            "       T.CODIGO_EMPRESA_LOCAL, T.VALOR_CARTEIRA, CAST(%1 AS numeric) VALOR, CAST(%2 AS numeric) VALOR_ABERTO,\n"
            "       CAST(%3 AS numeric) VALOR_ATUALIZADO, CAST(%4 AS numeric) VALOR_LIQUIDO,\n"
            "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR,\n"
            "       F.CGC CGC_FORNECEDOR, 'PAGO A TERCEIRO' RAZAO_FAVORECIDO, 'F' TIPO_PESSOA_FAVORECIDO_CCE,\n"
            "       '52998224725' CGC_FAVORECIDO, 1 CODIGO_BANCO_FAVORECIDO_CCE, '777' AGENCIA_FAVORECIDO_CCE,\n"
            "       '1' DIGITO_AGENCIA_CCE, '55555' CONTA_FAVORECIDO_CCE, '9' DIGITO_CONTA_FAVORECIDO_CCE,\n"
            "       'OBSERVAÇÃO DO PAGFOR' OBSERVACAO_PAGFOR\n"
            "  FROM KALVO_FIN.TITULO_PAGAR T\n"
            "  LEFT JOIN KALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
            " WHERE T.SEQUENCIAL_TITULO_PAGAR = :chave")
            .arg(v.valor)
            .arg(v.aberto)
            .arg(v.atualizado)
            .arg(v.liquido));
    // Just valor_carteira is saved, since the amounts above are not read from columns of the
    // table. A test can check this column to see what a save wrote.
    updTitulo.ModifySQL().SetText(QStringLiteral(
        "UPDATE kalvo_fin.titulo_pagar SET valor_carteira = :VALOR_CARTEIRA "
        "WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR"));
    qTitulo.setCachedUpdates(true);
    qTitulo.setUpdateObject(&updTitulo);
    qTitulo.ParamByName(QStringLiteral("chave")).setAsInteger(chave);
    qTitulo.Open();
    // The link is completed before the tab is constructed with it at the end of this method.
    ligacao.titulo = &qTitulo;
    // As the detail window's Gravar: post and apply, then back to editing.
    ligacao.grava = [this] {
        // Counting comes first, so an attempt that fails later is included in gravacoes.
        ++gravacoes;
        // Post is skipped when nothing is being edited; changes posted earlier are still handed on
        // to be applied.
        if (qTitulo.State() != kv::db::DataSetState::Browse)
            qTitulo.Post();
        aplicaEmTransacao(qTitulo);
    };

    // The window owns the page control and that owns the page, so deleting janela in TearDown
    // removes them together.
    janela = new kv::ui::Window(nullptr, QStringLiteral("F_Titulo_Pagar_Detalhe"));
    auto *paginas = new kv::ui::PageControl(janela, QStringLiteral("PageControl1"));
    pagina = new kv::ui::TabSheet(paginas, QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
    aba = new ModalidadesTitulo(pagina, ligacao);
}

} // namespace kvtest
