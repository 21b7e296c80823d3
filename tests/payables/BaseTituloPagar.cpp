/*
 * Prepares a small payables database and drives the title list window for the tests built on it.
 * SetUp writes the reference rows, the titulo helpers add titles on top of them, and the window is
 * then created and queried either through lista, which uses the search button's handler, or
 * through posiciona, which sets the query's parameters directly. Rows have to be in place before
 * the query opens, and lista and numeros need cria to have run, while posiciona creates the window
 * itself when there is none.
 */
#include "tests/payables/BaseTituloPagar.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"

#include <algorithm>

void BaseTituloPagar::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    novosDialogos();
    exec(QStringLiteral("CALL pkg_kalvo.set_empresa(1)"));
    // One database serves every test of the process.
    exec(QStringLiteral(
        "TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.especie_titulo, kalvo_fin.especie_titulo_usuario, "
        "kalvo_fin.titulo_pagar_aprovacao, kalvo_fin.indice, kalvo_fin.cotacao_indice, "
        "kalvo_fin.parametros, kalvo_fin.historico_ocorrencia, kalvo_fin.ocorrencia_pagar, "
        "kalvo_fin.titulo_pagar_modalidade, kalvo_fin.item_pagamento_eletronico, "
        "kalvo_fin.pagamento_titulo, kalvo_fin.movimento_bancario, kalvo_fin.conta_corrente, "
        "kalvo_fin.agencia, kalvo_fin.conta_corrente_entidade, kalvo_fin.contrato, "
        "kalvo_fin.tipo_contrato, kalvo_fin.contrato_cambio, kalvo_mat.fornecedor, kalvo_fis.empresa, "
        "kalvo_fis.parametro_contabil, kalvo_rh.funcionario, kalvo.config_kalvo, kalvo_ven.entidade, "
        "kalvo_ven.ordem_venda, kalvo_ven.invoice, kalvo_mat.nota_entrada_invoice, kalvo_fin.parametro_local_cobranca, "
        "kalvo_mat.vencimentos_nota, kalvo_acad.matricula, kalvo_acad.serie, kalvo_acad.curso, "
        "kalvo_fin.titulo_pagar_anexos"));
    // moeda_nacional 1 points at index 1, REAL, inserted next, so a title with indice 1 is in
    // national currency and one with indice 2 is in dollars.
    exec(QStringLiteral("INSERT INTO kalvo.config_kalvo (id_config, moeda_nacional, aprovacao_pagamento) "
                        "VALUES (1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES "
                        "(1, 'REAL', '#,##0.00', 'R$'), (2, 'DOLAR', '#,##0.00', 'US$')"));
    exec(QStringLiteral("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES "
                        "(1, 'EMPRESA UM', 1), (2, 'EMPRESA DOIS', 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, "
                        "descricao) VALUES (1, 'NF', 'NOTA FISCAL'), (2, 'TIT', 'TITULO'), "
                        "(3, 'DUP', 'DUPLICATA')"));
    // unnest yields one row per array element, so species 1, 2 and 3 each get a row for the login
    // user, whose name is stored in upper case.
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) "
                        "SELECT e, upper(session_user) FROM unnest(ARRAY[1, 2, 3]) e"));
    exec(QStringLiteral("INSERT INTO kalvo_ven.entidade (id_entidade, nome, ativa) VALUES "
                        "(100, 'ENTIDADE ATIVA', 1), (200, 'ENTIDADE INATIVA', 0), (300, 'FAVORECIDA', 1)"));
    // Each supplier is a case of its own: 10 is active with an active entity, 20 is inactive and
    // has no entity, 30 is active but its entity 200 is not, and 40 has entity 300, which serves
    // as a payee.
    exec(QStringLiteral(
        "INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, "
        "situacao, id_entidade) VALUES "
        "(10, 'FORNECEDOR DEZ', 'DEZ', '12345678000190', 'J', 'A', 100), "
        "(20, 'FORNECEDOR INATIVO', 'VINTE', '98765432000110', 'J', 'I', NULL), "
        "(30, 'FORNECEDOR SEM ENTIDADE ATIVA', 'TRINTA', '45678901000123', 'J', 'A', 200), "
        "(40, 'FAVORECIDO QUARENTA', 'QUARENTA', '11111111000111', 'J', 'A', 300)"));
}

void BaseTituloPagar::TearDown()
{
    if (janela)
        delete janela;
    dialogos.reset();
}

// The reset comes first so that the old object is gone before the new one is constructed; a plain
// assignment would build the new one while the old one still lived and destroy the old one last.
void BaseTituloPagar::novosDialogos()
{
    dialogos.reset();
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
}

// The placeholders are filled from the lowest number up, so the arg calls must keep the order of
// the numbers: company, supplier, the seven texts for %3 to %9, then the index for %10. %1 and %4
// occur twice, which makes the local company equal the company and the original due date equal the
// due date.
qint64 BaseTituloPagar::titulo(const Titulo &t)
{
    // An invalid date becomes NULL, which for the settlement date means an open title.
    auto data = [](const QDate &d) {
        return d.isValid() ? QStringLiteral("'") + d.toString(Qt::ISODate) + QStringLiteral("'")
                           : QStringLiteral("NULL");
    };
    return valor(QStringLiteral(
                     "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                     "codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao, "
                     "data_vencimento, data_vencimento_original, valor, data_baixa, "
                     "sequencial_especie_titulo, origem, usuario_criacao, codigo_indice, tipo_desconto) "
                     "VALUES (nextval('kalvo_fin.sq_titulo_pagar'), %1, %1, %2, '%3', current_date - 5, "
                     "%4, %4, %5, %6, %7, '%8', %9, %10, 'P') RETURNING sequencial_titulo_pagar")
                     .arg(t.empresa)
                     .arg(t.fornecedor)
                     .arg(t.numero, data(t.vencimento), t.valor, data(t.baixa), t.especie, t.origem,
                          t.usuario.isEmpty() ? QStringLiteral("session_user")
                                              : QStringLiteral("'") + t.usuario + QStringLiteral("'"))
                     .arg(t.indice))
        .toLongLong();
}

// Everything not passed keeps the defaults of Titulo: company 1, supplier 10, value 100.00, index
// 1.
qint64 BaseTituloPagar::titulo(const QString &numero, const QDate &vencimento, const QDate &baixa)
{
    Titulo t;
    t.numero = numero;
    t.vencimento = vencimento;
    t.baixa = baixa;
    return titulo(t);
}

void BaseTituloPagar::comoModulo()
{
    // SET ROLE changes current_user but not session_user, so the rights and titles stored under
    // session_user still belong to the connected user afterwards.
    exec(QStringLiteral("SET ROLE kalvo_user"));
}

qint64 BaseTituloPagar::tituloLimpo(const Titulo &t)
{
    const qint64 chave = titulo(t);
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_fechamento_cambio = 0 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    return chave;
}

qint64 BaseTituloPagar::tituloLimpo()
{
    return tituloLimpo(Titulo{});
}

// The column goes into the SELECT as SQL text, so an expression works as well as a plain name.
QString BaseTituloPagar::armazenado(qint64 chave, const QString &coluna)
{
    return valor(QStringLiteral("SELECT %1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                     .arg(coluna)
                     .arg(chave));
}

QStringList BaseTituloPagar::mensagens() const
{
    QStringList r;
    // The log mixes message boxes with modal runs; entries that begin with "Modal:" are the runs
    // and are dropped.
    for (const QString &l : dialogos->log())
        if (!l.startsWith(QLatin1String("Modal:")))
            r << l;
    return r;
}

kv::db::Query &BaseTituloPagar::q()
{
    return janela->Q_TituloPagar;
}

TF_Titulo_Pagar_Detalhe *BaseTituloPagar::d()
{
    return janela->F_Titulo_Pagar_Detalhe;
}

void BaseTituloPagar::posiciona(qint64 chave)
{
    if (!janela)
        cria();
    // Closed before the parameters change, so that Open runs the query again with the new key.
    q().Close();
    q().ParamByName(QStringLiteral("EMPRESA")).setAsInteger(0);
    q().ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // All three states are switched on so that the key alone decides, whether the title is open,
    // settled or overdue.
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q().ParamByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    q().Open();
    // A failed ASSERT leaves only this method; the calling test goes on unless it checks for fatal
    // failures itself.
    ASSERT_EQ(q().RecordCount(), 1);
}

void BaseTituloPagar::cria()
{
    janela = new TF_Titulo_Pagar();
}

// The search field, operator and text are left as they are, so a search set earlier by the test
// still applies.
void BaseTituloPagar::lista(bool aberto, bool liquidado, bool vencido)
{
    janela->CheckBox1->SetChecked(aberto);
    janela->CheckBox2->SetChecked(liquidado);
    janela->CheckBox3->SetChecked(vencido);
    janela->CheckBox4->SetChecked(false);
    janela->B_PesquisaClick();
}

// Walks the whole query, which leaves its cursor at the end. Sorting the pairs by key makes the
// result independent of the window's own order; as keys come from a sequence, titles appear in the
// order they were inserted.
QStringList BaseTituloPagar::numeros()
{
    QStringList r;
    kv::db::Query &q = janela->Q_TituloPagar;
    std::vector<std::pair<qint64, QString>> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas.emplace_back(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(),
                            q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    std::sort(linhas.begin(), linhas.end());
    for (const auto &l : linhas)
        r << l.second;
    return r;
}
