/*
 * Gives exceptions that leave event handlers one place to end. handleException drops EAbort and
 * passes the rest to the handler held by installedHandler, which setExceptionHandler swaps; with
 * none set, the text from exceptionMessage goes to stderr.
 */
#include "platform/ui/Guarded.h"

#include "platform/core/Errors.h"

#include <cstdio>

namespace kv::ui {

namespace {

ExceptionHandler &installedHandler()
{
    // Built on the first call, so a handler can be installed even while other statics are being
    // initialised.
    static ExceptionHandler handler;
    return handler;
}

void reportToStderr(const QString &text)
{
    std::fprintf(stderr, "kalvo: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}

QString exceptionMessage(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const kv::Error &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

void handleException(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        // An exception_ptr shows its type only by being rethrown.
        std::rethrow_exception(error);
    } catch (const kv::EAbort &) {
        return;
    } catch (...) {
    }
    try {
        // Copy: the handler may install another one while it runs.
        ExceptionHandler handler = installedHandler();
        if (handler)
            handler(error);
        else
            reportToStderr(exceptionMessage(error));
    } catch (...) {
        // The function is noexcept, so a throw while building this report would end the program;
        // the last catch swallows it.
        try {
            reportToStderr(QStringLiteral("o tratamento de um erro falhou: ")
                           + exceptionMessage(std::current_exception()) + QStringLiteral(" (erro original: ")
                           + exceptionMessage(error) + QLatin1Char(')'));
        } catch (...) {
        }
    }
}

} // namespace kv::ui
