#pragma once

// A company-sized database of the benchmarks: a clone of the template filled by empresa.sql
// with a number of payable titles and of DDA documents in the listing's period, dropped when
// the process ends. Several may live side by side (the modality tab is timed at two sizes).

#include <chrono>
#include <string>

struct pg_conn;

namespace bench {

class BaseEmpresa
{
public:
    // Builds the database (as the owner, set-wise: seconds) and prints how long it took.
    BaseEmpresa(int titulos, int documentos);
    ~BaseEmpresa();
    BaseEmpresa(const BaseEmpresa &) = delete;
    BaseEmpresa &operator=(const BaseEmpresa &) = delete;

    const std::string &nome() const { return m_nome; }
    int titulos() const { return m_titulos; }
    // "host=... dbname=..." of the owner's login.
    std::string conexaoDono() const;
    // A connection as the host hands the module its own: logged in, then SET ROLE kalvo_user,
    // with the working company 1. The caller owns it (PQfinish).
    pg_conn *conectaModulo() const;
    pg_conn *conectaDono() const;

private:
    std::string m_nome;
    int m_titulos;
};

// Runs SQL that returns no rows or rows nobody reads; throws std::runtime_error on failure.
void executa(pg_conn *conexao, const std::string &sql);
// The first column of the first row.
std::string valor(pg_conn *conexao, const std::string &sql);
// Reads a COPY ... TO STDOUT to its end; returns the bytes read.
long long copiaParaFora(pg_conn *conexao, const std::string &select);
// Runs a psql process on the database with the SQL given on its standard input, reading
// everything it writes; returns false when psql failed.
bool psql(const std::string &conexao, const std::string &sql);

using Relogio = std::chrono::steady_clock;
inline double ms(Relogio::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - desde).count();
}

} // namespace bench
