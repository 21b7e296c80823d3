#pragma once

// Another user's session beside the module's own, for tests of two users at the same moment:
// it holds a transaction open, commits it when the module's session has to wait for it, or
// tries what a key must refuse.

#include <QString>

#include <functional>
#include <thread>

struct pg_conn;

namespace kvtest {

class SessaoParalela
{
public:
    // Modulo: another user, as the module role. Dono: the database owner, who sees what every
    // session waits for.
    enum class Papel { Modulo, Dono };

    explicit SessaoParalela(Papel papel = Papel::Modulo);
    ~SessaoParalela();
    SessaoParalela(const SessaoParalela &) = delete;
    SessaoParalela &operator=(const SessaoParalela &) = delete;

    // Runs `sql`; a failure fails the test. Returns the first column of the first row, or an
    // empty text when there is none.
    QString roda(const QString &sql);
    // Runs `sql` expecting it may fail; returns its SQLSTATE, empty when it went through.
    QString estadoDe(const QString &sql);

    pg_conn *conexao() const { return m_conexao; }

private:
    pg_conn *m_conexao;
};

// Whether a session of this test database waits for a lock another session holds. `dono` must
// be an owner session: the module role does not see what other logins wait for.
bool alguemEsperaTrava(SessaoParalela &dono);

// Runs `depois` in a thread of its own as soon as a session of this test database waits for a
// lock, or after about ten seconds when none does; the caller joins the thread.
std::thread quandoAlguemEsperar(std::function<void()> depois);

} // namespace kvtest
