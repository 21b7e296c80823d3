// The supplier and title every document gets at import, against the rule stated one document at
// a time, and the plans that keep that matching linear.

#include "dda/ArquivoDDA.h"
#include "dda/ItensImportacaoDDA.h"
#include "dda/LeitorBradesco500.h"
#include "dda/U_ImportacaoDDABradesco.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "tests/dda/BaseImportacaoDDA.h"
#include "tests/support/TestDatabase.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

using gerador::Linha;

namespace {

struct Documento
{
    QByteArray raiz;
    qint64 centavos = 0;
    QByteArray vencimento; // yyyyMMdd, "00000000" for none
};

struct Fornecedor
{
    qint64 codigo;
    QByteArray raizCgc;    // empty: none
    QByteArray raizMatriz; // empty: none
};

struct Titulo
{
    qint64 chave;
    qint64 fornecedor;
    qint64 centavos;
    QByteArray vencimentoOriginal; // yyyyMMdd, empty: none
    QByteArray vencimento;         // yyyyMMdd, empty: none
    qint64 empresaLocal = 1;
    bool baixado = false;
    bool vinculadoAntes = false; // an earlier import points at it
};

QByteArray data(const QByteArray &yyyymmdd)
{
    return yyyymmdd.isEmpty() ? QByteArray("null")
                              : "'" + yyyymmdd.left(4) + "-" + yyyymmdd.mid(4, 2) + "-" + yyyymmdd.right(2) + "'";
}

// The rule as stated for one document after the other, in file order: the suppliers by root
// (own CNPJ before head office, then the lowest code), the first open title of theirs with the
// value and (when the document has one) the first due date, by current due date (none last) and
// key, among those no document took before.
QStringList regraPorDocumento(const std::vector<Documento> &docs, const std::vector<Fornecedor> &fornecedores,
                              const std::vector<Titulo> &titulos, qint64 empresaFiltro)
{
    std::set<qint64> tomados;
    for (const Titulo &t : titulos)
        if (t.vinculadoAntes)
            tomados.insert(t.chave);
    QStringList resultado;
    for (const Documento &d : docs) {
        std::vector<std::pair<int, qint64>> achados; // (order, code)
        for (const Fornecedor &f : fornecedores) {
            if (f.raizCgc == d.raiz)
                achados.push_back({1, f.codigo});
            else if (f.raizMatriz == d.raiz)
                achados.push_back({2, f.codigo});
        }
        std::sort(achados.begin(), achados.end());
        const Titulo *escolhido = nullptr;
        for (const Titulo &t : titulos) {
            const bool doFornecedor = std::any_of(achados.begin(), achados.end(),
                                                  [&](const auto &a) { return a.second == t.fornecedor; });
            if (!doFornecedor || t.centavos != d.centavos || t.baixado || tomados.count(t.chave)
                || (empresaFiltro != 0 && t.empresaLocal != empresaFiltro)
                || (d.vencimento != "00000000" && t.vencimentoOriginal != d.vencimento))
                continue;
            auto ordem = [](const Titulo &x) {
                return std::make_pair(x.vencimento.isEmpty() ? QByteArray("99999999") : x.vencimento, x.chave);
            };
            if (!escolhido || ordem(t) < ordem(*escolhido))
                escolhido = &t;
        }
        if (escolhido) {
            tomados.insert(escolhido->chave);
            resultado << QStringLiteral("%1/%2").arg(escolhido->chave).arg(escolhido->fornecedor);
        } else {
            resultado << (achados.empty() ? QStringLiteral("null/null")
                                          : QStringLiteral("null/%1").arg(achados.front().second));
        }
    }
    return resultado;
}

} // namespace

class CasamentoDDA : public BaseImportacaoDDA
{
protected:
    void cadastra(const std::vector<Fornecedor> &fornecedores, const std::vector<Titulo> &titulos)
    {
        sql(QStringLiteral("DELETE FROM kalvo_mat.fornecedor"));
        for (const Fornecedor &f : fornecedores)
            sql(QStringLiteral("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, cgc, cgc_matriz) "
                               "VALUES (%1, %2, %3)")
                    .arg(f.codigo)
                    .arg(f.raizCgc.isEmpty() ? QStringLiteral("null")
                                             : QStringLiteral("'%1/0001-00'").arg(QLatin1String(f.raizCgc)))
                    .arg(f.raizMatriz.isEmpty() ? QStringLiteral("null")
                                                : QStringLiteral("'%1/0001-00'").arg(QLatin1String(f.raizMatriz))));
        for (const Titulo &t : titulos) {
            sql(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                               "codigo_empresa_local, codigo_fornecedor, numero_titulo, valor, "
                               "data_vencimento_original, data_vencimento, data_baixa) VALUES "
                               "(%1, 1, %2, %3, 'T%1', %4 / 100.0, %5, %6, %7)")
                    .arg(t.chave)
                    .arg(t.empresaLocal)
                    .arg(t.fornecedor)
                    .arg(t.centavos)
                    .arg(QLatin1String(data(t.vencimentoOriginal)), QLatin1String(data(t.vencimento)),
                         t.baixado ? QStringLiteral("'2024-01-02'") : QStringLiteral("null")));
            if (t.vinculadoAntes)
                sql(QStringLiteral("INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, "
                                   "id_importacao_dda, sequencial_titulo_pagar) VALUES (%1, -1, %2)")
                        .arg(900000 + t.chave)
                        .arg(t.chave));
        }
    }

    QByteArray arquivo(const std::vector<Documento> &docs)
    {
        QList<Linha> linhas{gerador::cabecalho500()};
        for (const Documento &d : docs) {
            Linha l = gerador::documento500();
            l.em(4, d.raiz + "000199").numero(195, 10, d.centavos).em(166, d.vencimento);
            linhas << l;
        }
        linhas << gerador::trailer500();
        return gerador::arquivo(linhas);
    }

    QStringList importa(const std::vector<Documento> &docs, qint64 empresaFiltro)
    {
        JanelaImportacaoDDA j = janela(grava(arquivo(docs)), empresaFiltro);
        ImportacaoDDABradesco(j);
        return linhas(QStringLiteral(
            "SELECT coalesce(CAST(sequencial_titulo_pagar AS text), 'null') || '/' || "
            "coalesce(CAST(codigo_fornecedor AS text), 'null') FROM kalvo_fin.importacao_dda_item "
            "WHERE id_importacao_dda > 0 ORDER BY id_importacao_dda_item"));
    }
};

TEST_F(CasamentoDDA, competingDocumentsTakeTheTitlesOfTheFileOrder)
{
    const std::vector<Fornecedor> fornecedores = {
        {10, "12345678", ""}, {20, "55555555", ""}, {30, "66666666", ""}};
    const std::vector<Titulo> titulos = {
        // Supplier 10, 1500.00: three titles first due on 20 March, one on the 21st.
        {201, 10, 150000, "20240320", "20240325"},
        {202, 10, 150000, "20240320", "20240322"},
        {203, 10, 150000, "20240321", "20240321"},
        {204, 10, 150000, "20240320", "20240330"},
        // Supplier 20, 700.00, every document with a due date: the earlier current due date first.
        {301, 20, 70000, "20240401", "20240402"},
        {302, 20, 70000, "20240401", "20240401"},
        // Supplier 30, 800.00, no document with a due date; 403 is settled.
        {401, 30, 80000, "20240501", "20240501"},
        {402, 30, 80000, "20240415", "20240415"},
        {403, 30, 80000, "20240410", "20240410", 1, true},
    };
    cadastra(fornecedores, titulos);
    const std::vector<Documento> docs = {
        {"12345678", 150000, "20240320"}, // 202, the earliest current due date of the 20th
        {"55555555", 70000, "20240401"},  // 302
        {"12345678", 150000, "00000000"}, // any date: 203 is due first of those left
        {"66666666", 80000, "00000000"},  // 402
        {"12345678", 150000, "20240320"}, // 201
        {"12345678", 150000, "20240321"}, // the 21st's only title went to the document without date
        {"55555555", 70000, "20240401"},  // 301
        {"66666666", 80000, "00000000"},  // 401
        {"12345678", 150000, "20240320"}, // 204
        {"66666666", 80000, "00000000"},  // none left
    };
    const QStringList esperado = {"202/10", "302/20", "203/10", "402/30", "201/10",
                                  "null/10", "301/20", "401/30", "204/10", "null/30"};
    EXPECT_EQ(regraPorDocumento(docs, fornecedores, titulos, 0), esperado);
    EXPECT_EQ(importa(docs, 0), esperado);
}

// Random files against the rule: roots that share a supplier (found by its own CNPJ under one
// root and by its head office under another), due dates present and absent (first due dates
// too), settled titles,
// titles of another local company and titles an earlier import took.
TEST_F(CasamentoDDA, randomFilesMatchTheRuleOneDocumentAtATime)
{
    const std::vector<Fornecedor> fornecedores = {
        {1, "11111111", ""}, {2, "22222222", "11111111"}, {3, "22222222", ""},
        {4, "33333333", "44444444"}, {5, "44444444", ""}};
    const QList<QByteArray> raizes = {"11111111", "22222222", "33333333", "44444444", "99999999"};
    const QList<QByteArray> datas = {"20240301", "20240302", "20240303"};
    const QList<qint64> valores = {10000, 20000, 30000};
    for (quint32 semente = 1; semente <= 12; ++semente) {
        QRandomGenerator aleatorio(semente);
        auto escolhe = [&](const auto &lista) { return lista[int(aleatorio.bounded(int(lista.size())))]; };
        std::vector<Titulo> titulos;
        for (qint64 chave = 1; chave <= 40; ++chave) {
            Titulo t{chave, qint64(aleatorio.bounded(1, 6)), escolhe(valores),
                     aleatorio.bounded(6) == 0 ? QByteArray() : escolhe(datas),
                     aleatorio.bounded(5) == 0 ? QByteArray() : escolhe(datas)};
            t.empresaLocal = aleatorio.bounded(6) == 0 ? 2 : 1;
            t.baixado = aleatorio.bounded(8) == 0;
            t.vinculadoAntes = aleatorio.bounded(8) == 0;
            titulos.push_back(t);
        }
        std::vector<Documento> docs;
        for (int i = 0; i < 50; ++i)
            docs.push_back({escolhe(raizes), escolhe(valores),
                            aleatorio.bounded(3) == 0 ? QByteArray("00000000") : escolhe(datas)});
        const qint64 filtro = semente % 2;
        sql(QStringLiteral("TRUNCATE kalvo_fin.importacao_dda, kalvo_fin.importacao_dda_item, "
                           "kalvo_fin.titulo_pagar"));
        cadastra(fornecedores, titulos);
        EXPECT_EQ(importa(docs, filtro), regraPorDocumento(docs, fornecedores, titulos, filtro))
            << "seed " << semente;
    }
}

// The plans the matching relies on, with the item table in the state that misled the planner
// before: it held rows, was emptied and vacuumed, and keeps its pages while its statistics say
// it has none. Every look-up into the ERP's tables must stay an index probe.
TEST_F(CasamentoDDA, lookUpsStayIndexProbesWhateverTheItemTableLooksLike)
{
    // Suppliers and titles enough that reading them whole is never the cheap way.
    cadastra({}, {});
    kvtest::execSql("INSERT INTO kalvo_mat.fornecedor (codigo_fornecedor, cgc) "
                    "SELECT i, lpad(CAST(i AS text), 8, '0') || '000100' FROM generate_series(1, 5000) i; "
                    "INSERT INTO kalvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                    "codigo_empresa_local, codigo_fornecedor, numero_titulo, valor, data_vencimento_original, "
                    "data_vencimento) SELECT i * 4 + k, 1, 1, i, 'T' || i, 100 + k, DATE '2024-03-20', "
                    "DATE '2024-03-20' FROM generate_series(1, 5000) i, generate_series(0, 3) k; "
                    "ANALYZE kalvo_mat.fornecedor, kalvo_fin.titulo_pagar");
    struct Estado
    {
        const char *nome;
        const char *preparo;
    } estados[] = {
        {"truncated", "TRUNCATE kalvo_fin.importacao_dda_item"},
        {"emptiedAndVacuumed",
         "INSERT INTO kalvo_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, "
         "sequencial_titulo_pagar) SELECT i, -1, i FROM generate_series(1, 20000) i; "
         "DELETE FROM kalvo_fin.importacao_dda_item"},
    };
    for (const Estado &e : estados) {
        kvtest::execSql(e.preparo);
        kvtest::execSql("VACUUM (TRUNCATE false, ANALYZE) kalvo_fin.importacao_dda_item");
        if (QLatin1String(e.nome) == QLatin1String("emptiedAndVacuumed")) {
            EXPECT_EQ(linhas(QStringLiteral("SELECT relpages > 0, reltuples FROM pg_class "
                                            "WHERE oid = CAST('kalvo_fin.importacao_dda_item' AS regclass)")),
                      QStringList{"true|0"});
        }

        const ArquivoDDA arquivo(gerador::arquivo(
            {gerador::cabecalho500(), gerador::documento500(), gerador::documento500(), gerador::trailer500()}));
        LeitorBradesco500 leitor(arquivo);
        ASSERT_TRUE(leitor.estruturaValida());
        db->StartTransaction();
        ItensImportacaoDDA itens(*db, 1, 0);
        itens.copia(leitor);
        itens.casa();
        auto plano = [&](const QString &select) {
            kv::db::Query q(*db);
            q.SQL().Add(QStringLiteral("EXPLAIN (COSTS OFF)"));
            q.SQL().Add(select);
            if (select.contains(QStringLiteral(":CODIGO_EMPRESA_LOCAL")))
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsInteger(0);
            q.Open();
            QString texto;
            for (q.First(); !q.Eof(); q.Next())
                texto += q.Fields(0).AsString() + QLatin1Char('\n');
            return texto;
        };
        const QString fornecedores = plano(ItensImportacaoDDA::sqlFornecedores());
        const QString candidatos = plano(ItensImportacaoDDA::sqlCandidatos());
        db->Rollback();

        EXPECT_TRUE(fornecedores.contains(u"Index Scan using fornecedor_raiz_cgc on fornecedor"))
            << e.nome << "\n" << fornecedores.toStdString();
        EXPECT_TRUE(fornecedores.contains(u"Index Scan using fornecedor_raiz_cgc_matriz on fornecedor"))
            << e.nome << "\n" << fornecedores.toStdString();
        EXPECT_TRUE(candidatos.contains(u"Index Scan using titulo_pagar_fornecedor_valor on titulo_pagar t"))
            << e.nome << "\n" << candidatos.toStdString();
        // The "already linked" check: one probe per title, on the title it is asked about.
        EXPECT_TRUE(candidatos.contains(QRegularExpression(
            QStringLiteral("Index (Only )?Scan using importacao_dda_item_titulo on importacao_dda_item ii\\n"
                           "\\s*Index Cond: \\(sequencial_titulo_pagar = t\\.sequencial_titulo_pagar\\)"))))
            << e.nome << "\n" << candidatos.toStdString();
        for (const QString &p : {fornecedores, candidatos})
            EXPECT_FALSE(p.contains(QRegularExpression(
                QStringLiteral("Seq Scan on (fornecedor|titulo_pagar|importacao_dda_item)"))))
                << e.nome << "\n" << p.toStdString();
    }
}
