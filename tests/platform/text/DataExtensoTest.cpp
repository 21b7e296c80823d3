/*
 * Checks Portuguese month names and written-out dates: months outside 1 to 12 and an invalid date
 * give an empty string, and the day keeps two digits.
 */
#include "platform/text/DataExtenso.h"

#include "platform/ui/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kv::text;

TEST(DataExtenso, NomesDosMesesEDatas)
{
    EXPECT_EQ(NomeMes(1), QStringLiteral("janeiro"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("dezembro"));
    EXPECT_EQ(NomeMes(0), QString());
    EXPECT_EQ(NomeMes(13), QString());
    EXPECT_EQ(DataPorExtenso(QDate(2026, 3, 5)), QStringLiteral("05 de março de 2026"));
    EXPECT_EQ(DataPorExtenso(QDate()), QString());
}
