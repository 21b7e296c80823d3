#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kv::ui {

// The application's exception handler: receives every exception that leaves an event handler,
// except the silent abort. The shell installs the exception window here; until then a default
// writes the message to stderr.
using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs a handler (an empty one restores the default) and returns the one it replaces.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Sends an exception to the installed handler. EAbort ends here without a trace. Never throws:
// a handler that fails is reported on stderr.
void handleException(std::exception_ptr error) noexcept;

// The text of an exception as the user would read it (kv::Error's message, what() otherwise).
QString exceptionMessage(std::exception_ptr error);

// Runs f; whatever it throws goes to handleException. Returns true when f finished normally.
template <class F>
bool runGuarded(F &&f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

// Wraps a handler so that no exception leaves it: the form every event handler of a window is
// connected through. Arguments the handler does not take are dropped, so a handler without
// parameters can be connected to a signal that has some.
template <class F>
auto guarded(F f)
{
    return [f = std::move(f)](auto &&...args) mutable noexcept {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                std::invoke(f, std::forward<decltype(args)>(args)...);
            else
                std::invoke(f);
        });
    };
}

// connect() through guarded().
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *context,
                                       F f)
{
    return QObject::connect(sender, signal, context, guarded(std::move(f)));
}

// Installs a handler for a scope and puts the previous one back at its end.
class ScopedExceptionHandler
{
public:
    explicit ScopedExceptionHandler(ExceptionHandler handler)
        : m_previous(setExceptionHandler(std::move(handler)))
    {
    }
    ~ScopedExceptionHandler() { setExceptionHandler(std::move(m_previous)); }
    ScopedExceptionHandler(const ScopedExceptionHandler &) = delete;
    ScopedExceptionHandler &operator=(const ScopedExceptionHandler &) = delete;

private:
    ExceptionHandler m_previous;
};

// A handler that keeps the messages it receives; for tests and for code that collects errors.
class RecordingExceptionHandler
{
public:
    RecordingExceptionHandler()
        : m_scope([this](std::exception_ptr e) { m_messages.push_back(exceptionMessage(e)); })
    {
    }
    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
    ScopedExceptionHandler m_scope;
};

} // namespace kv::ui
