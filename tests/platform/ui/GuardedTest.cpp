/*
 * Checks that runGuarded and connectGuarded catch what a callable throws and pass it to the
 * current exception handler, so that nothing escapes to the caller or the event loop. A
 * RecordingExceptionHandler is current for its own lifetime and keeps the messages in order.
 */
#include "platform/core/Errors.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/testing/QtPrinters.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kv::ui;

TEST(Guarded, RoutesEveryFailureButTheSilentAbortToTheHandler)
{
    RecordingExceptionHandler handler;

    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("falhou"); }));
    EXPECT_FALSE(runGuarded([] { throw kv::Error(QStringLiteral("Valor inválido")); }));
    // An abort also returns false but adds no message, so four failures leave three texts. The int
    // below carries no text and is reported as "Erro desconhecido".
    EXPECT_FALSE(runGuarded([] { kv::Abort(); }));
    EXPECT_FALSE(runGuarded([] { throw 42; }));
    EXPECT_TRUE(runGuarded([] {}));

    EXPECT_EQ(handler.messages(),
              QStringList({"falhou", "Valor inválido", "Erro desconhecido"}));
}

TEST(Guarded, ConnectedHandlerThatThrowsReachesTheHandlerAndNotTheEventLoop)
{
    RecordingExceptionHandler handler;
    QPushButton button;
    int runs = 0;
    // Given a clicked handler without parameters on a signal that has one
    connectGuarded(&button, &QPushButton::clicked, &button, [&] {
        ++runs;
        throw kv::Error(QStringLiteral("Erro no clique"));
    });
    // When the button is clicked twice
    button.click();
    button.click();
    // Then each failure reached the handler and the second click still ran
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(handler.messages(), QStringList({"Erro no clique", "Erro no clique"}));
}

TEST(Guarded, HandlerArgumentsArePassedWhenTaken)
{
    QPushButton button;
    // Only a checkable button emits toggled on a click; it starts unchecked, so one click passes
    // true.
    button.setCheckable(true);
    bool seen = false;
    connectGuarded(&button, &QPushButton::toggled, &button, [&](bool on) { seen = on; });
    button.click();
    EXPECT_TRUE(seen);
}

TEST(Guarded, AFailingHandlerIsContainedAndTheScopeRestoresThePrevious)
{
    RecordingExceptionHandler outer;
    {
        // This scope replaces the outer handler, so "primeiro" never reaches it; "segundo" does
        // once the scope has ended.
        ScopedExceptionHandler failing([](std::exception_ptr) { throw std::runtime_error("x"); });
        EXPECT_FALSE(runGuarded([] { throw std::runtime_error("primeiro"); }));
    }
    runGuarded([] { throw std::runtime_error("segundo"); });
    EXPECT_EQ(outer.messages(), QStringList({"segundo"}));
}
