#include "shell/U_Funcoes_Banco.h"

#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "tests/shell/BancoTeste.h"

#include <QBuffer>
#include <QImage>

#include <libpq-fe.h>

namespace {

using kvtest::BancoTeste;

class FuncoesBanco : public BancoTeste
{};

TEST_F(FuncoesBanco, NomeEmpresa)
{
    exec("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social) VALUES (5, 'Acme Comércio Ltda')");
    EXPECT_EQ(NomeEmpresa(5), "ACME COMÉRCIO LTDA");
    EXPECT_EQ(NomeEmpresa(99), "");
    db->clearStatementLog();
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-5), "<Todas>");
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(FuncoesBanco, LogotipoEmpresaOfTheCurrentCompany)
{
    QImage imagem(3, 2, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    exec("INSERT INTO kalvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Sem logo'), (2, 'Com logo')");
    kv::db::Query q(*db);
    q.SQL().Add("UPDATE kalvo_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 2");
    q.ParamByName("logo").setAsBlob(png);
    q.ExecSQL();

    // No company set yet: no row.
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    exec("CALL pkg_kalvo.set_empresa(1)");
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    exec("CALL pkg_kalvo.set_empresa(2)");
    EXPECT_EQ(LogotipoEmpresa().size(), QSize(3, 2));
    // Any failure gives no logo instead of an error.
    db.reset();
    EXPECT_TRUE(LogotipoEmpresa().isNull());
}

TEST_F(FuncoesBanco, UsuarioECodigoDoLogin)
{
    const QString login = valor("SELECT session_user");
    const QString oid = valor("SELECT CAST(oid AS integer) FROM pg_roles WHERE rolname = session_user");
    exec("SET ROLE kalvo_user");
    EXPECT_EQ(UsuarioAtual(), login);
    EXPECT_EQ(CodigoUsuarioAtual(), oid.toInt());
}

TEST_F(FuncoesBanco, BuscaValorCampoSqlAndValues)
{
    exec("INSERT INTO kalvo_ven.entidade (id_entidade, nome, ativa) VALUES (10, 'Dez', 1), (11, NULL, 0)");

    db->clearStatementLog();
    EXPECT_EQ(BuscaValorCampo("kalvo_ven.entidade", "nome", "id_entidade", "", 10), QVariant("Dez"));
    EXPECT_EQ(enviados(), QStringList{"SELECT nome FROM kalvo_ven.entidade WHERE id_entidade = :1\n"});

    db->clearStatementLog();
    EXPECT_EQ(BuscaValorCampo("kalvo_ven.entidade", "nome", "id_entidade", "ativa = 0", 10), QVariant());
    EXPECT_EQ(enviados(), QStringList{"SELECT nome FROM kalvo_ven.entidade WHERE id_entidade = :1\n"
                                      "AND (ativa = 0)\n"});

    // The key travels as text; a null column and a missing row are both null.
    EXPECT_TRUE(BuscaValorCampo("kalvo_ven.entidade", "nome", "id_entidade", "", "11").isNull());
    EXPECT_TRUE(BuscaValorCampo("kalvo_ven.entidade", "nome", "id_entidade", "", 12).isNull());
    EXPECT_EQ(BuscaValorCampo("kalvo_ven.entidade", "ativa", "id_entidade", "", 11.0).toInt(), 0);
}

struct NomeInvalido
{
    const char *tabela;
    const char *campo;
    const char *chave;
    friend void PrintTo(const NomeInvalido &c, std::ostream *os) { *os << c.tabela << "|" << c.campo << "|" << c.chave; }
};

class NomesRecusados : public BancoTeste, public ::testing::WithParamInterface<NomeInvalido>
{};

TEST_P(NomesRecusados, NothingIsSent)
{
    const auto &c = GetParam();
    db->clearStatementLog();
    EXPECT_THROW(BuscaValorCampo(c.tabela, c.campo, c.chave, "", 1), kv::Error);
    EXPECT_THROW(BuscaRegistro(c.tabela, c.campo, c.chave, "", 1), kv::Error);
    EXPECT_TRUE(enviados().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NomesRecusados,
    ::testing::Values(NomeInvalido{"kalvo_ven.entidade; DROP TABLE x", "nome", "id_entidade"},
                      NomeInvalido{"kalvo_ven.entidade", "nome FROM pg_authid --", "id_entidade"},
                      NomeInvalido{"kalvo_ven.entidade", "nome", "1=1 OR id_entidade"},
                      NomeInvalido{"kalvo_ven..entidade", "nome", "id_entidade"},
                      NomeInvalido{"", "nome", "id_entidade"},
                      NomeInvalido{"kalvo_ven.entidade", "\"nome\"", "id_entidade"}));

TEST_F(FuncoesBanco, BuscaRegistroOneParamPerColumn)
{
    exec("INSERT INTO kalvo_ven.entidade (id_entidade, nome, ativa) VALUES (20, NULL, 1)");
    auto registro = BuscaRegistro("kalvo_ven.entidade", "id_entidade, nome,ativa", "id_entidade", "", 20);
    ASSERT_TRUE(registro);
    ASSERT_EQ(registro->Count(), 3);
    EXPECT_EQ((*registro)[0].Name().toLower(), "id_entidade");
    EXPECT_EQ((*registro)[0].AsString(), "20");
    ASSERT_NE(registro->FindParam("nome"), nullptr);
    EXPECT_EQ(registro->ParamByName("nome").AsString(), "");
    EXPECT_EQ(registro->ParamByName("ativa").AsInteger(), 1);

    EXPECT_EQ(BuscaRegistro("kalvo_ven.entidade", "*", "id_entidade", "", 21), nullptr);
    EXPECT_EQ(BuscaRegistro("kalvo_ven.entidade", "*", "id_entidade", "ativa = 0", 20), nullptr);
}

TEST_F(FuncoesBanco, BuscaConfiguracao)
{
    EXPECT_TRUE(BuscaConfiguracao("mascara_cpf").isNull());
    // The row is the session's from its first reading: a later change shows in the next session.
    exec("INSERT INTO kalvo.config_kalvo (mascara_cpf, aprovacao_pagamento) VALUES ('999.999.999-99', 1)");
    EXPECT_TRUE(BuscaConfiguracao("MASCARA_CPF").isNull());
    db->Close();
    db->Open();
    db->clearStatementLog();
    EXPECT_EQ(BuscaConfiguracao("MASCARA_CPF").toString(), "999.999.999-99");
    EXPECT_EQ(BuscaConfiguracao("aprovacao_pagamento").toInt(), 1);
    EXPECT_EQ(db->statementLog().size(), 1) << "one reading of the row per session";
    // A column the row has not is the server's error; a text that is no name never reaches it.
    EXPECT_THROW(BuscaConfiguracao("coluna_que_nao_existe"), kv::db::EDatabaseError);
    EXPECT_THROW(BuscaConfiguracao("mascara_cpf FROM pg_user --"), kv::Error);
}

TEST_F(FuncoesBanco, UsuarioAtualOncePerSession)
{
    const QString usuario = UsuarioAtual();
    EXPECT_FALSE(usuario.isEmpty());
    db->clearStatementLog();
    EXPECT_EQ(UsuarioAtual(), usuario);
    EXPECT_TRUE(db->statementLog().isEmpty());

    // A connection the host hands over is another session, maybe of another user: asked again,
    // and again once the module logs in by itself.
    pg_conn *outro = PQconnectdb(kvtest::userLoginConnectionString().c_str());
    ASSERT_EQ(PQstatus(outro), CONNECTION_OK);
    PQclear(PQexec(outro, "SET ROLE kalvo_user"));
    db->setHandle(outro);
    EXPECT_EQ(UsuarioAtual(), QStringLiteral("kalvo_demo"));
    db->setHandle(nullptr);
    PQfinish(outro);
    db->Open();
    EXPECT_EQ(UsuarioAtual(), usuario);
}

// Within an operation the server's clock is read once; outside one, at every call.
TEST_F(FuncoesBanco, DataHoraServidorOncePerOperation)
{
    db->clearStatementLog();
    {
        const MesmaHoraServidor operacao;
        const QDateTime primeira = DataHoraServidor();
        {
            const MesmaHoraServidor dentro;
            EXPECT_EQ(DataHoraServidor(), primeira);
        }
        EXPECT_EQ(DataHoraServidor(), primeira);
    }
    EXPECT_EQ(db->statementLog().size(), 1);
    DataHoraServidor();
    DataHoraServidor();
    EXPECT_EQ(db->statementLog().size(), 3);
}

TEST_F(FuncoesBanco, EmpresaAtual)
{
    exec("CALL pkg_kalvo.set_empresa(3)");
    EXPECT_EQ(EmpresaAtual(), 3);
}

TEST_F(FuncoesBanco, ProximoValorSequencia)
{
    const qint64 primeiro = ProximoValorSequencia("KALVO_FIN.SQ_IMPORTACAO_DDA");
    EXPECT_EQ(ProximoValorSequencia(" kalvo_fin.sq_importacao_dda "), primeiro + 1);
    // Given a database, that one is asked, not the one registered as "Data_Base".
    {
        kv::db::Database outra(QStringLiteral("Outra"));
        outra.Params().Add(kvtest::connectString());
        outra.Open();
        db->Close();
        EXPECT_EQ(ProximoValorSequencia(outra, "kalvo_fin.sq_importacao_dda"), primeiro + 2);
    }

    struct Caso
    {
        const char *nome;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"  KALVO_FIN.SQ_NAO_EXISTE  ", "Sequence KALVO_FIN.SQ_NAO_EXISTE não existe!"},
        {"kalvo_fin.sq_x') FROM dual; --", "Sequence kalvo_fin.sq_x') FROM dual; -- não existe!"},
    };
    for (const Caso &c : casos) {
        try {
            ProximoValorSequencia(c.nome);
            ADD_FAILURE() << c.nome;
        } catch (const kv::Error &e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
}

TEST_F(FuncoesBanco, DataHoraServidorKeepsTheServersWallClock)
{
    // Read twice the same way the server shows it; a time-zone shift would be hours off.
    const QString antes = valor("SELECT to_char(oracle.sysdate(), 'YYYY-MM-DD HH24:MI:SS')");
    const QDateTime servidor = DataHoraServidor();
    const QDateTime lido = QDateTime::fromString(antes, "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(servidor.date(), lido.date());
    EXPECT_LE(std::abs(servidor.time().secsTo(lido.time())), 2);
}

TEST_F(FuncoesBanco, DatasetAlterado)
{
    exec("INSERT INTO kalvo_ven.entidade (id_entidade, nome, ativa) VALUES (30, 'Trinta', 1)");
    EXPECT_FALSE(DatasetAlterado(nullptr));

    kv::db::Query q(*db);
    q.setCachedUpdates(true);
    q.SQL().Add("SELECT id_entidade, nome, ativa FROM kalvo_ven.entidade WHERE id_entidade = :id");
    q.ParamByName("id").setAsInteger(30);
    EXPECT_FALSE(DatasetAlterado(&q)); // closed
    q.Open();
    EXPECT_FALSE(DatasetAlterado(&q)); // browsing

    q.Edit();
    q.FieldByName("nome").setAsString("Outro");
    EXPECT_TRUE(DatasetAlterado(&q));
    q.FieldByName("nome").setAsString("Trinta");
    EXPECT_FALSE(DatasetAlterado(&q)); // set back to the value as read
    q.Cancel();

    q.Insert();
    EXPECT_FALSE(DatasetAlterado(&q));
    q.FieldByName("nome").setAsString("Novo");
    EXPECT_TRUE(DatasetAlterado(&q));
    q.Cancel();

    q.ParamByName("id").setAsInteger(31);
    q.Close();
    q.Open();
    EXPECT_FALSE(DatasetAlterado(&q)); // no current record
}

struct ClausulaCase
{
    const char *nome;
    QVariant valor;
    const char *linha; // NUMERO|DATA|CARACTER as the table holds it
    friend void PrintTo(const ClausulaCase &c, std::ostream *os) { *os << c.nome; }
};

class ClausulaIn : public BancoTeste, public ::testing::WithParamInterface<ClausulaCase>
{};

TEST_P(ClausulaIn, ColumnByType)
{
    InsereClausulaIn(7, GetParam().valor);
    EXPECT_EQ(valor("SELECT concat(numero, '|', to_char(data, 'DD/MM/YYYY HH24:MI'), '|', caracter) "
                    "FROM kalvo.clausula_in WHERE chave = 7"),
              GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ClausulaIn,
    ::testing::Values(ClausulaCase{"inteiro", QVariant(5), "5||"},
                      ClausulaCase{"pequeno", QVariant::fromValue<short>(-3), "-3||"},
                      ClausulaCase{"byte", QVariant::fromValue<uchar>(200), "200||"},
                      ClausulaCase{"double", QVariant(2.5), "2.5||"},
                      ClausulaCase{"dinheiro", QVariant::fromValue(kv::Money::fromCents(1025)), "10.25||"},
                      ClausulaCase{"data", QVariant(QDate(2024, 2, 29)), "|29/02/2024 00:00|"},
                      ClausulaCase{"dataHora", QVariant(QDateTime(QDate(2024, 3, 1), QTime(13, 45))),
                                   "|01/03/2024 13:45|"},
                      ClausulaCase{"texto", QVariant(QString("ABC")), "||ABC"}),
    [](const ::testing::TestParamInfo<ClausulaCase> &caso) { return std::string(caso.param.nome); });

TEST_F(FuncoesBanco, InsereClausulaInRefusesOtherTypes)
{
    const QVariant recusados[] = {QVariant(), QVariant(true), QVariant(qlonglong(5)),
                                  QVariant::fromValue<ushort>(5), QVariant(QByteArray("x"))};
    db->clearStatementLog();
    for (const QVariant &v : recusados) {
        try {
            InsereClausulaIn(1, v);
            ADD_FAILURE() << v.typeName();
        } catch (const kv::Error &e) {
            EXPECT_EQ(e.message(), "Tipo de dado inválido!");
        }
    }
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(FuncoesBanco, LimpaClausulaInClearsOneList)
{
    InsereClausulaIn(ChaveClausulaInPadrao, 1);
    InsereClausulaIn(ChaveClausulaInPadrao, 2);
    InsereClausulaIn(ChaveClausulaInFornecedoresDDA, 3);
    LimpaClausulaIn(ChaveClausulaInPadrao);
    EXPECT_EQ(valor("SELECT string_agg(concat(chave, ':', numero), ',') FROM kalvo.clausula_in"), "10:3");
}

TEST_F(FuncoesBanco, AbreConsulta)
{
    std::unique_ptr<kv::db::Query> consulta;
    kv::db::Query *q = AbreConsulta(consulta, "SELECT 1 AS um FROM dual");
    EXPECT_EQ(q, consulta.get());
    ASSERT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName("um").AsInteger(), 1);
}

TEST_F(FuncoesBanco, EntidadeAtiva)
{
    exec("INSERT INTO kalvo_ven.entidade (id_entidade, ativa) VALUES (40, 1), (41, 0)");
    EXPECT_EQ(EntidadeAtiva(40), 1);
    EXPECT_EQ(EntidadeAtiva(41), 0);
    EXPECT_EQ(EntidadeAtiva(42), 0);
}

TEST_F(FuncoesBanco, LiberacaoVencimento)
{
    exec("INSERT INTO kalvo_fin.liberacao_vencimento_pagar VALUES (1, 500, 'NF-12', 'ANA', DATE '2024-05-10')");
    EXPECT_EQ(LiberacaoVencimento(1, 500, "NF-12", "ana", QDate(2024, 5, 10)), 1);
    EXPECT_EQ(LiberacaoVencimento(1, 500, "NF-12", "ana", QDate(2024, 5, 11)), 0);
    EXPECT_EQ(LiberacaoVencimento(2, 500, "NF-12", "ana", QDate(2024, 5, 10)), 0);
}

} // namespace
