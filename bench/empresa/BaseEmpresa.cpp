/*
 * Gives a benchmark a database of its own: the constructor clones the test template, fills it with
 * a SQL script sized by the title and document counts, and the destructor drops it. Connections to
 * it are opened as the owner or under the module's role, and the caller must close them. The free
 * functions run SQL over such a connection and throw on a refused statement, whereas psql() runs a
 * script in a separate process and reports failure as false.
 */
#include "bench/empresa/BaseEmpresa.h"

#include "tests/support/TestDatabase.h"

#include <libpq-fe.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace bench {

namespace {

std::string texto(const char *arquivo)
{
    std::ifstream in(arquivo);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + arquivo);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A single-quoted word of the shell: psql gets the connection string as it is.
std::string paraShell(const std::string &s)
{
    // A quote cannot be escaped inside single quotes, so the word is closed, an escaped quote
    // added and the word reopened: a'b becomes 'a'\''b'.
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

} // namespace

void executa(pg_conn *conexao, const std::string &sql)
{
    kvtest::runSql(conexao, sql);
}

// Returns the first column of the first row as text. No row and a NULL both give an empty string.
std::string valor(pg_conn *conexao, const std::string &sql)
{
    PGresult *r = PQexec(conexao, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string erro = PQerrorMessage(conexao);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

long long copiaParaFora(pg_conn *conexao, const std::string &select)
{
    // The query is wrapped in parentheses, so it must not end in a semicolon.
    const std::string sql = "COPY (" + select + ") TO STDOUT";
    PGresult *r = PQexec(conexao, sql.c_str());
    if (PQresultStatus(r) != PGRES_COPY_OUT) {
        const std::string erro = PQerrorMessage(conexao);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    PQclear(r);
    long long bytes = 0;
    char *linha = nullptr;
    int n;
    while ((n = PQgetCopyData(conexao, &linha, 0)) > 0) {
        bytes += n;
        PQfreemem(linha);
    }
    // The connection accepts a new command only after its results have been read up to the null
    // one.
    while ((r = PQgetResult(conexao)))
        PQclear(r);
    return bytes;
}

bool psql(const std::string &conexao, const std::string &sql)
{
    // The script goes through a file: psql reads it and writes its rows to a pipe we drain.
    char nome[] = "/tmp/kv_bench_psql_XXXXXX";
    const int fd = mkstemp(nome);
    if (fd < 0)
        return false;
    if (write(fd, sql.data(), sql.size()) != ssize_t(sql.size())) {
        close(fd);
        unlink(nome);
        return false;
    }
    close(fd);
    // Without ON_ERROR_STOP psql would carry on after a failed statement and still exit with 0; -X
    // keeps a user's psqlrc out of the measurement.
    const std::string cmd = "psql -X -q -v ON_ERROR_STOP=1 " + paraShell(conexao) + " -f " + nome;
    FILE *pipe = popen(cmd.c_str(), "r");
    bool ok = false;
    if (pipe) {
        char buffer[65536];
        // The output is thrown away, but it must be read or psql would block on a full pipe.
        while (fread(buffer, 1, sizeof buffer, pipe) > 0) {
        }
        ok = pclose(pipe) == 0;
    }
    unlink(nome);
    return ok;
}

BaseEmpresa::BaseEmpresa(int titulos, int documentos)
    : m_nome("kvb_" + std::to_string(getpid()) + "_" + std::to_string(titulos))
    , m_titulos(titulos)
{
    const auto inicio = Relogio::now();
    kvtest::cloneTemplate(m_nome);
    pg_conn *dono = conectaDono();
    try {
        // These settings belong to the session, so the script has to run on this same connection.
        executa(dono, "SET bench.titulos = " + std::to_string(titulos));
        executa(dono, "SET bench.documentos = " + std::to_string(documentos));
        executa(dono, texto(KV_BENCH_EMPRESA_SQL));
        // What autovacuum would have done to tables that grew over years.
        executa(dono, "VACUUM ANALYZE");
    } catch (...) {
        PQfinish(dono);
        throw;
    }
    PQfinish(dono);
    std::fprintf(stderr, "%s: %d titles, %d DDA documents in the period, built in %.1f s\n", m_nome.c_str(),
                 titulos, documentos, ms(inicio) / 1000.0);
}

BaseEmpresa::~BaseEmpresa()
{
    // An exception leaving a destructor would end the process, so a failed drop is only reported.
    try {
        kvtest::dropDatabase(m_nome);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s not dropped: %s\n", m_nome.c_str(), e.what());
    }
}

std::string BaseEmpresa::conexaoDono() const
{
    return kvtest::ownerConnectionStringFor(m_nome);
}

pg_conn *BaseEmpresa::conectaDono() const
{
    return kvtest::connectAsOwnerTo(m_nome);
}

pg_conn *BaseEmpresa::conectaModulo() const
{
    pg_conn *c = conectaDono();
    try {
        // The role is switched first, so the company is set, and later statements run, with the
        // module's rights.
        executa(c, std::string("SET ROLE ") + kvtest::moduleRole);
        executa(c, "CALL pkg_kalvo.set_empresa(1)");
    } catch (...) {
        PQfinish(c);
        throw;
    }
    return c;
}

} // namespace bench
