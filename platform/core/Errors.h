#pragma once

#include <QString>

#include <stdexcept>

namespace kv {

// The silent abort: an action ends here without any message. Handlers catch it and show nothing.
class EAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// Base of the errors this codebase raises itself; the text is meant for the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Throws EAbort; reads like the old code's Abort call.
[[noreturn]] inline void Abort()
{
    throw EAbort();
}

} // namespace kv
