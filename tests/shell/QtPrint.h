#pragma once

// Readable gtest failure output for Qt values (text from the UI platform's printers).

#include "platform/ui/testing/QtPrinters.h"

#include <QVariant>

#include <ostream>

inline void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}
