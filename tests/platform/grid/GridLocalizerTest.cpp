#include "platform/grid/GridLocalizer.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

using kv::grid::GridLocalizer;
using kv::grid::GridText;

namespace {

TEST(GridLocalizer, ActiveLanguageOfTheFileReplacesBuiltInTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traducao.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; grid texts\n[English]\nInvalidValue=Bad value\n"
               "[Portugu\xC3\xAAs]\nInvalidValue=Valor inv\xC3\xA1lido\nUnknownName=x\n");
    file.close();

    GridLocalizer::reset();
    const QString builtIn = GridLocalizer::text(GridText::InvalidValue);
    ASSERT_TRUE(GridLocalizer::loadFromFile(path));
    EXPECT_EQ(GridLocalizer::languages(), QStringList({QStringLiteral("English"), QStringLiteral("Português")}));
    GridLocalizer::setLanguage(1);
    EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), builtIn); // not yet active
    GridLocalizer::setActive(true);
    EXPECT_EQ(GridLocalizer::text(GridText::InvalidValue), QStringLiteral("Valor inválido"));
    // A name the language does not give keeps the built-in text.
    EXPECT_FALSE(GridLocalizer::text(GridText::XlsRowLimit).isEmpty());
    GridLocalizer::reset();
}

TEST(GridLocalizer, MissingFileChangesNothing)
{
    GridLocalizer::reset();
    EXPECT_FALSE(GridLocalizer::loadFromFile(QStringLiteral("/nonexistent/traducao.ini")));
    EXPECT_TRUE(GridLocalizer::languages().isEmpty());
}

} // namespace
