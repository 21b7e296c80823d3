#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

struct pg_conn;

// The host's side of the hand-over: its own database login and the session rows it leaves for
// the module. Throws std::runtime_error with libpq's message on failure.
class HostSession
{
public:
    struct Options
    {
        QString host;     // socket folder or host name; empty: libpq's default
        QString database; // dbname
        int language = 1;
        int company = 1;
    };

    explicit HostSession(const Options &options);
    ~HostSession();
    HostSession(const HostSession &) = delete;
    HostSession &operator=(const HostSession &) = delete;

    pg_conn *handle() const;
    // Writes the "*BDE*" rows of this connection: server, user, database, language, company.
    // Never a password.
    void writeHandOverRows();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
