/*
 * Builds the fixture for the cost allocation of a title: SetUp empties and refills the tables,
 * switches the session to kalvo_user, prepares a cached title query, wires the host callbacks and
 * creates the allocation inside a bare window. A test then stores rows with titulo and linha,
 * opens them through abre and compares what was saved using linhas. The callbacks work on fixture
 * members, so a test steers them through ativa, plano and falhaAoGravar, and reads what happened
 * from reabertos and origemAvulso. The order in SetUp matters: data goes in before the role
 * changes, and the host is filled before the allocation receives it.
 */
#include "tests/payables/BaseCusto.h"

#include "framework/Globais.h"
#include "platform/db/Field.h"

#include <QVBoxLayout>

void BaseCusto::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
    // One database serves every test of the process.
    exec(QStringLiteral(
        "TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.custo_titulo_pagar, kalvo_fin.especie_titulo, "
        "kalvo_fin.parametros, kalvo_fin.parametros_empenho, kalvo_fin.liberacao_vencimento_pagar, "
        "kalvo_ger.empenho, kalvo_ger.grupo_empenho, kalvo_ger.objeto_custo, "
        "kalvo_ger.objeto_custo_funcionario, kalvo_ger.empenho_conta, kalvo_ger.tabela_rateio, "
        "kalvo_ger.tabela_rateio_item, kalvo_rh.funcionario, kalvo_fis.conta_contabil, "
        "kalvo_fis.conta_contabil_objeto_custo, kalvo_fis.filial, kalvo_fis.historico, "
        "kalvo_fis.parametro_contabil, kalvo_fis.empresa, kalvo_mat.nota_entrada, "
        "kalvo_mat.nota_entrada_custo, kalvo.config_kalvo"));
    exec(QStringLiteral(
        "INSERT INTO kalvo.config_kalvo (id_config, aprovacao_pagamento) VALUES (1, 0)"));
    exec(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social) VALUES "
                        "(1, 'EMPRESA UM'), (2, 'EMPRESA DOIS')"));
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, "
        "descricao, obrigatorio_rateio_custo_pagar) VALUES (1, 'NF', 'NOTA', 1), "
        "(2, 'DP', 'DUPLICATA', 0)"));
    exec(QStringLiteral(
        "INSERT INTO kalvo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES "
        "(1, 'DESPESAS', 'D'), (2, 'RECEITAS', 'R')"));
    // 100 and 300 may be used, 200 belongs to a revenue group, 400 is not financial.
    exec(QStringLiteral(
        "INSERT INTO kalvo_ger.empenho (codigo_empenho, descricao, ativo, "
        "tipo_empenho_financeiro, codigo_grupo_empenho) VALUES "
        "(100, 'MATERIAL', 1, 1, 1), (200, 'VENDAS', 1, 1, 2), (300, 'SERVICOS', 1, 1, 1), "
        "(400, 'INTERNO', 1, 0, 1)"));
    // The user may use cost objects 10 and 20, not 30.
    exec(QStringLiteral(
        "INSERT INTO kalvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES "
        "(10, 'ADMINISTRACAO', 1), (20, 'FABRICA', 1), (30, 'DIRETORIA', 1)"));
    // The username comes from session_user, which SET ROLE leaves unchanged, so the row still
    // matches the connection once the role is switched further down.
    exec(QStringLiteral("INSERT INTO kalvo_rh.funcionario (codigo_funcionario, nome, username, "
                        "permite_excluir_distrib_fin, alterar_distribuicao) VALUES (7, 'USUARIO', "
                        "session_user, 1, 1)"));
    exec(QStringLiteral(
        "INSERT INTO kalvo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) "
        "VALUES (10, 7), (20, 7)"));
    // Commitment 100 has an account for all three cost objects, but 300 has one just for object
    // 30, which employee 7 is not linked to. Pairing 300 with object 10 therefore finds no account
    // row.
    exec(QStringLiteral(
        "INSERT INTO kalvo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, "
        "conta) VALUES (100, 1, 10, '3.1.01'), (100, 1, 20, '3.1.02'), (100, 1, 30, '3.1.03'), "
        "(200, 1, 10, '4.1.01'), (300, 1, 30, '3.2.01')"));
    // Of the accounts mapped above, 3.1.01 alone gets a chart entry, so commitment 100 with object
    // 10 has a description to find and 100 with object 20 has none.
    exec(QStringLiteral(
        "INSERT INTO kalvo_fis.conta_contabil (codigo_conta_contabil, conta, descricao, "
        "codigo_empresa, "
        "possui_centro_custo) VALUES (1, '3.1.01', 'MATERIAL ADMINISTRATIVO', 1, 1)"));
    // Everything above runs as the connecting role; from here on, statements have the privileges
    // of kalvo_user.
    exec(QStringLiteral("SET ROLE kalvo_user"));

    // The left joins keep the title in the result even when its species or local company has no
    // row. The key stays a parameter, so abre can move to another title without rebuilding the
    // text.
    Q_TituloPagar.SQL().Assign({
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, "
                       "T.CODIGO_EMPRESA_LOCAL, T.CODIGO_FORNECEDOR,"),
        QStringLiteral("       T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, "
                       "T.DATA_VENCIMENTO_ORIGINAL, T.VALOR,"),
        QStringLiteral("       T.DATA_BAIXA, T.SEQUENCIAL_NOTA_ENTRADA, "
                       "T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM,"),
        QStringLiteral(
            "       T.SITUACAO_APROVACAO, E.CODIGO_ESPECIE, L.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL"),
        QStringLiteral("  FROM KALVO_FIN.TITULO_PAGAR T"),
        QStringLiteral("  LEFT JOIN KALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                       "T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(
            "  LEFT JOIN KALVO_FIS.EMPRESA L ON L.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    });
    // Four columns are written back. A change to another field of the record, DATA_BAIXA for
    // instance, does not reach the table through this statement.
    Upd_TituloPagar.ModifySQL().Assign({
        QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR SET VALOR = :VALOR, DATA_VENCIMENTO = "
                       ":DATA_VENCIMENTO,"),
        QStringLiteral("       DATA_EMISSAO = :DATA_EMISSAO, ORIGEM = :ORIGEM"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"),
    });
    Q_TituloPagar.setCachedUpdates(true);
    Q_TituloPagar.setUpdateObject(&Upd_TituloPagar);

    host.titulo = &Q_TituloPagar;
    // Posts the pending edit, sends it to the table and returns to editing, so the caller finds
    // the record editable whether the save worked or not. Errors are passed on after the state is
    // restored.
    host.Gravar = [this] {
        try {
            if (Q_TituloPagar.State() != kv::db::DataSetState::Browse)
                Q_TituloPagar.Post();
            // The hook runs between Post and ApplyUpdates: a throw here simulates a save that
            // fails once the record is posted but before the table is touched.
            if (falhaAoGravar)
                falhaAoGravar();
            Q_TituloPagar.ApplyUpdates();
            Q_TituloPagar.CommitUpdates();
        } catch (...) {
            // After a successful Post the query is in Browse and has to be reopened for editing.
            // If Post itself threw while the record was still being edited, that edit is left as
            // it stands.
            if (Q_TituloPagar.State() == kv::db::DataSetState::Browse)
                Q_TituloPagar.Edit();
            throw;
        }
        Q_TituloPagar.Edit();
    };
    // Wraps Gravar in a transaction: Rollback takes back the database side, while Gravar has
    // already put the query back into edit. It looks up host.Gravar at call time, so replacing
    // that member changes this path too.
    host.grava = [this] {
        db->StartTransaction();
        try {
            host.Gravar();
            db->Commit();
        } catch (...) {
            db->Rollback();
            throw;
        }
    };
    // The value is read at each call, so a test can flip ativa after SetUp and the next query of
    // the host sees it.
    host.AtivaOuDesativa = [this] {
        return ativa;
    };
    host.plano_contas_unificado = [this] {
        return plano;
    };
    host.desabilita_origem_avulso = [this] {
        ++origemAvulso;
    };
    // The key is noted before the title is opened, so reabertos keeps the order of the requests
    // even if opening fails.
    host.ReabreTitulo = [this](qint64 chave) {
        reabertos << chave;
        abre(chave, true);
    };

    CriaDialogosPesquisa();
    janela = new kv::ui::Window(nullptr, QStringLiteral("F_Titulo_Pagar_Detalhe"));
    pagina = new QWidget(janela);
    new QVBoxLayout(janela);
    janela->layout()->addWidget(pagina);
    custo = CustoTituloPagar::Cria(*janela, pagina, host);
}

void BaseCusto::TearDown()
{
    // Qt deletes child widgets with their parent, so pagina goes with the window. The search
    // dialogs and the scripted dialogs are released afterwards, once the window can no longer use
    // them.
    delete janela;
    LiberaDialogosPesquisa();
    dialogos.reset();
}

void BaseCusto::comoDono(const QString &sql)
{
    exec(QStringLiteral("RESET ROLE"));
    exec(sql);
    exec(QStringLiteral("SET ROLE kalvo_user"));
}

// The amount is placed in the SQL without quotes, so it must be a literal with a decimal point,
// such as 100.50; a comma would read as one more value.
qint64 BaseCusto::titulo(const QString &valorTitulo, const QString &numero, const QString &extras)
{
    QString colunas =
        QStringLiteral("sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                       "codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, "
                       "data_vencimento_original, valor, sequencial_especie_titulo, origem");
    QString valores =
        QStringLiteral("nextval('kalvo_fin.sq_titulo_pagar'), 1, 1, 10, '%1', '2024-01-02', "
                       "'2024-02-01', '2024-02-01', %2, 1, 'M'")
            .arg(numero, valorTitulo);
    QString sql = QStringLiteral(
        "INSERT INTO kalvo_fin.titulo_pagar (%1) VALUES (%2) RETURNING sequencial_titulo_pagar")
                      .arg(colunas, valores);
    const qint64 chave = valor(sql).toLongLong();
    // A separate update lets extras override columns the insert has already filled:
    // "sequencial_especie_titulo = 2" turns the title into one whose species does not require an
    // allocation.
    if (!extras.isEmpty())
        exec(QStringLiteral(
            "UPDATE kalvo_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                 .arg(extras)
                 .arg(chave));
    return chave;
}

// Keys come from a sequence, so lines stored one after another keep that order in linhas. A null
// objeto and an empty origem are stored as NULL, not as zero or an empty string.
void BaseCusto::linha(qint64 tit, int empenho, const QVariant &objeto, const QString &valorLinha,
    const QString &origem)
{
    exec(QStringLiteral(
        "INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
        "codigo_empenho, codigo_objeto_custo, valor, origem) VALUES "
        "(nextval('kalvo_fin.sq_custo_titulo_pagar'), %1, %2, %3, %4, %5)")
             .arg(tit)
             .arg(empenho)
             .arg(objeto.isNull() ? QStringLiteral("NULL") : objeto.toString(), valorLinha,
                 origem.isEmpty() ? QStringLiteral("NULL") : "'" + origem + "'"));
}

// The title is positioned, and in edit if asked for, before the allocation loads its lines for the
// same key.
void BaseCusto::abre(qint64 chave, bool editar)
{
    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    Q_TituloPagar.Open();
    if (editar)
        Q_TituloPagar.Edit();
    custo->AbreCustos(chave);
}

QString BaseCusto::linhas(qint64 tit)
{
    return valor(QStringLiteral(
        "SELECT coalesce(string_agg(concat(codigo_empenho, '/', codigo_objeto_custo, '=', "
        "to_char(valor, 'FM999990.00')), ', ' ORDER BY id_custo_titulo_pagar), '<none>') FROM "
        "kalvo_fin.custo_titulo_pagar "
        "WHERE sequencial_titulo_pagar = %1")
                     .arg(tit));
}
