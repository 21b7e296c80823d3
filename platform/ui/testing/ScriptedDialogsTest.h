#pragma once

// For test suites only (includes gtest): a scripted dialog responder whose unexpected dialogs
// are test failures.

#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/testing/QtPrinters.h"

#include <gtest/gtest.h>

namespace kv::ui::testing {

class TestDialogs : public ScriptedDialogs
{
public:
    TestDialogs()
        : ScriptedDialogs([](const QString &text) { ADD_FAILURE() << text.toStdString(); })
    {
    }
};

} // namespace kv::ui::testing
