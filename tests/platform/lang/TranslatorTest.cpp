/*
 * Checks that a Translator gives widgets and named constants the text of the language held by a
 * LangDispatcher. Table entries find their widget by object name, so names are set before apply()
 * runs. After that first call, a change in the dispatcher alone is expected to update the texts.
 */
#include "platform/lang/LangDispatcher.h"
#include "platform/lang/Translator.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kv::lang;

namespace {

// The dispatcher and window are declared before the pointers because the initializers below take
// their addresses. The buttons are children of the window, which deletes them.
struct TranslatedWindow
{
    LangDispatcher dispatcher;
    QWidget window;
    QPushButton *novo = new QPushButton(QStringLiteral("&Novo"), &window);
    QPushButton *grava = new QPushButton(QStringLiteral("&Grava"), &window);
    Translator *translator = new Translator(&window, &dispatcher);

    TranslatedWindow()
    {
        novo->setObjectName(QStringLiteral("B_Novo"));
        grava->setObjectName(QStringLiteral("B_Grava"));
        // Texts stand in the order of the language numbers 1 to 3: Portuguese, Spanish, English.
        // The empty entries for B_Grava mean that no translation is given, so the button keeps its
        // present text.
        translator->add("B_Novo", "text", {"&Novo", "&Nuevo", "&New"})
            .add("B_Grava", "text", {"&Grava", "", ""})
            .addConstant("IDS_0",
                         {"Deseja excluir registro?", "Desea borrar el registro?",
                          "Do you delete record?"});
        translator->apply();
    }
};

} // namespace

TEST(Translator, LanguageChangeTranslatesOnlyWhatTheTableGives)
{
    TranslatedWindow w;
    EXPECT_EQ(w.novo->text(), "&Novo");

    ASSERT_TRUE(w.dispatcher.setLanguage(3));
    EXPECT_EQ(w.novo->text(), "&New");
    EXPECT_EQ(w.grava->text(), "&Grava");
    EXPECT_EQ(w.translator->constant("IDS_0"), "Do you delete record?");

    w.dispatcher.setLanguage(Language::Spanish);
    EXPECT_EQ(w.novo->text(), "&Nuevo");
    EXPECT_EQ(w.translator->constant("IDS_0"), "Desea borrar el registro?");
    EXPECT_EQ(w.translator->constant("nenhuma"), "");
}

TEST(Translator, InvalidLanguageNumbersChangeNothing)
{
    TranslatedWindow w;
    w.dispatcher.setLanguage(3);
    // 0 and 4 lie just outside the valid range 1 to 3. A refused number must leave both the
    // language and the texts as they were.
    for (int bad : {0, 4, -1}) {
        EXPECT_FALSE(w.dispatcher.setLanguage(bad));
        EXPECT_EQ(w.dispatcher.languageNumber(), 3);
    }
    EXPECT_EQ(w.novo->text(), "&New");
}

TEST(Translator, AppliedAtCreationInTheActiveLanguage)
{
    LangDispatcher dispatcher;
    dispatcher.setLanguage(2);
    QWidget window;
    auto *sair = new QPushButton(QStringLiteral("&Sair"), &window);
    sair->setObjectName(QStringLiteral("B_Sair"));
    Translator translator(&window, &dispatcher);
    // No widget is called "Missing"; apply() has to pass over that entry and still translate the
    // button.
    translator.add("B_Sair", "text", {"&Sair", "&Salir", "E&xit"})
        .add("Missing", "text", {"a", "b", "c"});
    translator.apply();
    EXPECT_EQ(sair->text(), "&Salir");
}
